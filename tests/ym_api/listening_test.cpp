// A track's audio and lyrics, stations and reports, against the stand-in.

#include "ym_api/audio.hpp"
#include "ym_api/labels.hpp"
#include "ym_api/lyrics.hpp"
#include "ym_api/operations.hpp"
#include "ym_api/radio.hpp"

namespace ym_api {
namespace {

using namespace std::chrono_literals;
using service::Deployment;
using stand_in::Format;
using testing::StartsWith;

class TrackAudio : public Operations {
protected:
  // Member initialisers run before this body, so `music` is already filled here although it is
  // declared further down.
  TrackAudio() { server.deliver(known::track, {.bytes = music}); }

  // "100101" is the text form of known::track, so a load asks for the same track that the
  // constructor delivers.
  auto load(Quality quality) { return load_track_audio(client, "100101", quality); }

  // 70,001 is 4,375 × 16 + 1, so the body leaves one byte over after its last whole 16-byte piece,
  // and an encrypted delivery has to come back with that odd end intact.
  const std::string music = std::string(70'001, 'm');
};

TEST_F(TrackAudio, EachQualityGivesItsFile) {
  // An empty delivery replaces the fixture's `music`, so each result can be compared with
  // server.file() for the format and bitrate of its case.
  server.deliver(known::track, {});
  const std::tuple<Quality, std::string, Format, int> cases[] = {
      {Quality::Lossless, "FLAC", Format::Flac, 0},
      {Quality::Best, "MP3 320", Format::Mp3, 320},
      {Quality::Balanced, "MP3 192", Format::Mp3, 192},
      {Quality::DataSaver, "MP3 128", Format::Mp3, 128},
  };
  for (const auto& [quality, label, format, bitrate] : cases) {
    const auto audio = ok(load(quality));
    EXPECT_EQ(codec_label(audio.stream), label);
    EXPECT_TRUE(audio.bytes.view() == server.file(known::track, format, bitrate)) << label;
  }
  // Looks back at what all four loads sent. A request to the API origin must carry the
  // authorization header and one to any other origin must not, which keeps the user's token with
  // the API.
  for (const auto& request : server.requests()) {
    EXPECT_EQ(stand_in::value_of(request.headers, "authorization").has_value(),
              request.origin == stand_in::Origin::Api);
  }
}

TEST_F(TrackAudio, ArrivesWholeWithEitherKeyOrNoneAndFromADirectAddress) {
  // A size of 0 stands for a delivery without encryption, as the check of `encrypted` shows. Keys
  // of 16 and 32 bytes must both lead back to the same plain bytes.
  for (const int key_bytes : {0, 16, 32}) {
    server.deliver(known::track, {.key_bytes = key_bytes, .bytes = music});
    const auto audio = ok(load(Quality::Lossless));
    EXPECT_TRUE(audio.bytes.view() == music) << key_bytes;
    EXPECT_EQ(audio.stream.encrypted, key_bytes != 0);
  }
  server.deliver(known::track, {.direct = true, .preview_only = true, .bytes = music});
  // The salt is emptied before the load, which must succeed all the same: a direct address does
  // not need it. For an ordinary MP3 delivery the same gap is an error, as BadInputIsAClearError
  // shows.
  unconfigure(&Deployment::download_salt);
  const auto preview = ok(load(Quality::Best));
  EXPECT_TRUE(preview.bytes.view() == music);
  EXPECT_TRUE(preview.stream.preview);
}

TEST_F(TrackAudio, LosslessFallsBackExceptWithoutTokenOrNetwork) {
  // The fault covers one request and the fixture allows no retries, so the load reports this very
  // status instead of getting past it on a second try.
  fail_once("/get-file-info", 401);
  EXPECT_THAT(failure(load(Quality::Lossless)), StartsWith("unauthorized"));
  fail_once("/get-file-info", 429);
  EXPECT_THAT(failure(load(Quality::Lossless)), StartsWith("network"));
  // No request for the MP3 list means that neither 401 nor 429 led to a fallback. The check must
  // stay ahead of the cases below, which do fall back.
  EXPECT_THAT(server.requests("*/download-info"), IsEmpty());

  // A 404, an answer without addresses and an empty file_info_key each end in "MP3 320", the label
  // that Quality::Best gives.
  fail_once("/get-file-info", 404);
  EXPECT_EQ(codec_label(ok(load(Quality::Lossless)).stream), "MP3 320");
  answer_once("/get-file-info", R"({"downloadInfo": {"codec": "flac", "urls": []}})");
  EXPECT_EQ(codec_label(ok(load(Quality::Lossless)).stream), "MP3 320");
  unconfigure(&Deployment::file_info_key);
  EXPECT_EQ(codec_label(ok(load(Quality::Lossless)).stream), "MP3 320");
}

TEST_F(TrackAudio, ADeadOrShortMirrorGivesWayToTheNext) {
  // The last fault is a success by its status, but its body has 5 bytes instead of 70,001. The
  // load has to look at what arrived and not only at the status to move on to the next mirror.
  const stand_in::Fault faults[] = {stand_in::Drop{}, stand_in::CutBody{}, stand_in::error(403),
                                    stand_in::Answer{200, "short"}};
  for (const auto& fault : faults) {
    // Without a count the fault stays until clear_faults(), so the first mirror remains broken for
    // the whole load.
    server.inject("/mirror-1/*", fault);
    EXPECT_TRUE(ok(load(Quality::Lossless)).bytes.view() == music) << fault.index();
    server.clear_faults();
  }
}

TEST_F(TrackAudio, TheLastMirrorsRefusalIsTheErrorAndSignsNobodyOut) {
  // The two statuses differ so that the message tells which refusal was kept: 401 from the second
  // mirror, not 502 from the first. It is reported as "api", while a 401 from /get-file-info is
  // "unauthorized", because a file host has no say over the sign-in.
  server.inject("/mirror-1/*", stand_in::error(502));
  server.inject("/mirror-2/*", stand_in::error(401));
  EXPECT_THAT(failure(load(Quality::Lossless)), StartsWith("api: http 401"));
  // Two requests for two mirrors: each is tried once, and the list is not gone through again.
  EXPECT_THAT(server.requests("/mirror-*"), SizeIs(2));
  fail_once("/download-info/*", 403);
  EXPECT_THAT(failure(load(Quality::Best)), StartsWith("api: http 403"));
}

TEST_F(TrackAudio, BadInputIsAClearError) {
  // A key that cannot be used is reported and does not lead to the MP3 fallback, unlike the empty
  // list of addresses in the fallback test.
  answer_once("/get-file-info", R"({"codec": "flac", "key": "xyz", "url": "http://127.0.0.1:1"})");
  EXPECT_THAT(failure(load(Quality::Lossless)), HasSubstr("decryption key"));
  // Each fault here lasts for one request, so it is gone when the next load starts, and that load
  // gets as far as the fault meant for it.
  server.inject("/download-info/*", stand_in::Answer{200, "<download-info><host>"}, 1);
  EXPECT_THAT(failure(load(Quality::Best)), HasSubstr("not XML"));
  server.inject("/get-mp3/*", stand_in::Answer{200, ""}, 1);
  EXPECT_THAT(failure(load(Quality::Best)), HasSubstr("the file is empty"));
  answer_once("*/download-info", "[]");
  EXPECT_EQ(failure(load(Quality::Best)), "api: id missing: download info");
  EXPECT_EQ(failure(download_stream(client, {}, std::nullopt)),
            "api: id missing: download address");
  // This case comes last because the salt stays empty for the rest of the test, and every later
  // MP3 load would stop at it.
  unconfigure(&Deployment::download_salt);
  EXPECT_EQ(failure(load(Quality::Best)), "api: download_salt is not configured");
}

TEST_F(TrackAudio, AWrongSecretIsRefusedAndNoFileIsServed) {
  // Takes a pointer to the member, so one lambda serves both settings. The value is present but
  // wrong, so the MP3 load is refused with 403 instead of ending at "not configured".
  const auto misconfigure = [](std::string Deployment::*value) {
    test_support::change_deployment(
        [&](Deployment& deployment) { deployment.*value = "not-the-secret"; });
  };
  // Both values are spoiled before the first load, since a lossless load that fails may still
  // succeed through the MP3 fallback if the salt is right.
  misconfigure(&Deployment::file_info_key);
  misconfigure(&Deployment::download_salt);
  EXPECT_FALSE(run(load(Quality::Lossless)));
  // The file host refuses it, and only the API itself can sign the user out.
  EXPECT_THAT(failure(load(Quality::Best)), StartsWith("api: http 403"));
  EXPECT_THAT(server.requests("/mirror-*"), IsEmpty());
}

// A test arranges faults or lrclib answers and then calls outcome(), which boils one lookup down
// to a short text such as "own synced" and leaves the lyrics in `last` for closer checks.
class TrackLyrics : public Operations {
protected:
  // Where the lyrics came from and of which kind they are, or the kind of the error.
  std::string outcome(stand_in::Id id) {
    const auto track = server.track(id);
    const auto lyrics =
        run(load_lyrics(client, {.id = std::to_string(id),
                                 .title = track.title,
                                 .artists = {{server.artist(track.artists[0]).name}},
                                 .lyrics_available = track.lyrics == stand_in::Lyrics::Synced ||
                                                     track.lyrics == stand_in::Lyrics::Plain}));
    // There are two layers to open: the outer result holds an error, and the optional inside it is
    // empty when the search worked but found nothing, which is "none" and not a failure.
    if (!lyrics) return lyrics.error().kind == ClientError::Network ? "network error" : "error";
    if (!*lyrics) return "none";
    // Set only when lyrics were found, so after "none" or an error it still holds those of an
    // earlier call.
    last = **lyrics;
    return std::string(last.source == LyricsSource::Yandex ? "own" : "lrclib") +
           (last.synced ? " synced" : " plain");
  }

  // Sends the JSON as the plain body, whereas answer_once() passes it through result() first. It
  // serves one request, so each call prepares one lookup.
  void lrclib_answers(std::string json) {
    server.inject("/lrclib/*", stand_in::Answer{200, std::move(json)}, 1);
  }

  Lyrics last;
};

TEST_F(TrackLyrics, ComeFromTheServiceFirstAndLrclibSecond) {
  EXPECT_EQ(outcome(known::track), "own synced");
  EXPECT_FALSE(last.writers.empty());
  // Synchronised lyrics from the service end the search. This is checked before the next lookup
  // because plain lyrics do send it on to lrclib in search of better ones.
  EXPECT_THAT(server.requests("/lrclib/*"), IsEmpty());
  EXPECT_EQ(outcome(known::plain_lyrics_track), "own plain");

  // Forgets the lookups above, which did use /tracks/, so that the last check speaks only for the
  // two tracks below.
  server.clear_requests();
  EXPECT_EQ(outcome(known::lrclib_track), "lrclib synced");
  EXPECT_EQ(outcome(known::no_lyrics_track), "none");
  EXPECT_THAT(server.requests("/tracks/*"), IsEmpty());
}

TEST_F(TrackLyrics, SynchronisedBeatPlainAndTheServiceWinsATie) {
  // The service has only plain text for this track, so synchronised lyrics from lrclib win. In the
  // next case lrclib has plain text too, and the service's own is kept.
  lrclib_answers(R"({"syncedLyrics": "[00:01]la", "plainLyrics": "la"})");
  EXPECT_EQ(outcome(known::plain_lyrics_track), "lrclib synced");
  lrclib_answers(R"({"syncedLyrics": null, "plainLyrics": "la"})");
  EXPECT_EQ(outcome(known::plain_lyrics_track), "own plain");
  // An empty string counts as no synchronised lyrics, just like null, and the plain text is taken.
  lrclib_answers(R"({"syncedLyrics": "", "plainLyrics": "la"})");
  EXPECT_EQ(outcome(known::no_lyrics_track), "lrclib plain");
  // The instrumental flag outweighs the text beside it, which would otherwise be shown as lyrics.
  lrclib_answers(R"({"instrumental": true, "plainLyrics": "Instrumental"})");
  EXPECT_EQ(outcome(known::no_lyrics_track), "none");
}

TEST_F(TrackLyrics, ARefusalMovesOnAndAnOutageIsAnErrorOnlyWhenNothingIsFound) {
  fail_once("/tracks/*/lyrics", 403);
  EXPECT_EQ(outcome(known::track), "lrclib synced");
  fail_once("/lrclib/*", 502);
  EXPECT_EQ(outcome(known::plain_lyrics_track), "own plain");
  // A refusal by lrclib means that it has nothing, so the result is "none". The 503 for the same
  // track below is an outage, and there the lookup must not claim that no lyrics exist.
  fail_once("/lrclib/*", 401);
  EXPECT_EQ(outcome(known::no_lyrics_track), "none");

  fail_once("/lyrics/*", 502);
  EXPECT_EQ(outcome(known::plain_lyrics_track), "network error");
  fail_once("/lrclib/*", 503);
  EXPECT_EQ(outcome(known::no_lyrics_track), "error");

  // Kept for the end, as the key stays empty for the rest of the test.
  unconfigure(&Deployment::lyrics_key);
  EXPECT_EQ(outcome(known::track), "lrclib synced");
}

TEST_F(TrackLyrics, AWrongSignatureIsRefusedAndLrclibAnswersInstead) {
  test_support::change_deployment(
      [](Deployment& deployment) { deployment.lyrics_key = "not-the-secret"; });
  EXPECT_EQ(outcome(known::track), "lrclib synced");
  // One request for the signed step and none for the text itself show that the service was asked
  // and turned the signature down.
  EXPECT_THAT(server.requests("/tracks/*/lyrics"), SizeIs(1));
  EXPECT_THAT(server.requests("/lyrics/*"), IsEmpty());
}

class Radio : public Operations {
protected:
  // Without `session` a new one is started, otherwise the given one is continued. The "1:2" is the
  // queue, which turns up in the body of the continuing request.
  auto batch(std::optional<std::string> session = {}, std::optional<WaveSettings> settings = {}) {
    return load_wave_batch(client, {std::string(my_wave_id), session, {"1:2"}}, settings);
  }
};

TEST_F(Radio, StationsNeedAnIdAndTakeOnlyHashColours) {
  const auto all = ok(load_stations(client));
  EXPECT_THAT(stations_without_my_wave(all), SizeIs(all.size() - 1));

  // The first station has a type but no tag, so it has no id and is left out. The second becomes
  // "a:b", gets the name "Station" for want of one, and loses the colour "red". In the third,
  // customName beats name.
  answer_once("*/dashboard", R"({"stations": [{"station": {"id": {"type": "genre"}}},
      {"station": {"id": {"type": "a", "tag": "b"}, "icon": {"backgroundColor": "red"}}},
      {"station": {"id": {"type": "c", "tag": "d"}, "name": "Own"}, "customName": "Custom"}]})");
  const auto stations = ok(load_stations(client));
  ASSERT_THAT(stations, SizeIs(2));
  EXPECT_EQ(stations[0].id + " " + stations[0].name, "a:b Station");
  EXPECT_FALSE(stations[0].color);
  EXPECT_EQ(stations[1].name, "Custom");
}

TEST_F(Radio, SettingsAreSavedInTheServicesWordsAndReadBack) {
  // Each pair holds settings and the words that the account must contain after saving them.
  // Default settings match empty words.
  const std::pair<WaveSettings, stand_in::WaveSettings> cases[] = {
      {{WaveMood::Energetic, WaveCharacter::Favourite, WaveLanguage::Russian},
       {"active", "favorite", "russian"}},
      {{WaveMood::Cheerful, WaveCharacter::Unfamiliar, WaveLanguage::Foreign},
       {"fun", "discover", "not-russian"}},
      {{WaveMood::Sad, WaveCharacter::Popular}, {"sad", "popular"}},
      {{}, {}},
  };
  for (const auto& [settings, words] : cases) {
    ok(save_wave_settings(client, settings));
    EXPECT_EQ(server.account().wave, words);
    EXPECT_EQ(ok(load_wave_settings(client)), settings);
  }
  // The words are matched exactly: "Russian" is not "russian", so the language keeps its default
  // while "calm" beside it is still read.
  answer_once("*/info", R"([{"settings": {"moodEnergy": "calm", "language": "Russian"}}])");
  EXPECT_EQ(ok(load_wave_settings(client)), WaveSettings{WaveMood::Calm});
  answer_once("*/info", "[]");
  EXPECT_EQ(ok(load_wave_settings(client)), WaveSettings{});
}

TEST_F(Radio, ASessionIsSeededAndContinued) {
  const auto first = ok(batch({}, WaveSettings{.mood = WaveMood::Calm}));
  const auto second = ok(batch(first.session_id));
  const auto session = server.account().sessions.at(0);
  EXPECT_THAT(session.seeds, ElementsAre("user:onyourwave", "settingMoodEnergy:calm"));
  EXPECT_EQ(second.session_id, session.id);
  EXPECT_NE(second.batch_id, first.batch_id);
  // `served` holds the tracks of both batches in the order they went out. The first five belong to
  // the first batch, so the second must equal the rest.
  EXPECT_EQ(ids_of(second.tracks), Ids(session.served.begin() + 5, session.served.end()));
  EXPECT_EQ(server.requests("/rotor/*/tracks").at(0).body, R"({"queue":["1:2"]})");

  // 5 and {} hold no track, and a title that is a number spoils track 2. Tracks 1 and 4 have no
  // title at all and still count.
  answer_once("/rotor/*/tracks", R"({"sequence": [{"track": {"id": 1}}, 5, {},
      {"track": {"id": 2, "title": 3}}, {"track": {"id": 4}}]})");
  EXPECT_THAT(ids_of(ok(batch(first.session_id)).tracks), ElementsAre(1, 4));
}

TEST_F(Radio, AForgottenSessionIsStartedAnewButAnOutageIsNot) {
  // The service does not know this session, so a new one is started and its id comes back with the
  // batch.
  const auto renewed = ok(batch("forgotten"));
  EXPECT_EQ(renewed.session_id, server.account().sessions.at(0).id);

  fail_once("/rotor/*/tracks", 503);
  EXPECT_THAT(failure(batch(renewed.session_id)), StartsWith("network"));
  answer_once("/rotor/session/new", R"({"sequence": []})");
  EXPECT_THAT(failure(batch("forgotten")), HasSubstr("no session"));
  // The one session is that of the first call: neither the outage nor the answer without an id
  // added another.
  EXPECT_THAT(server.account().sessions, SizeIs(1));
}

TEST_F(Radio, FeedbackAndPlaysReachTheService) {
  const auto first = ok(batch());
  // Every event is sent with 1500ms, but only "trackFinished" and "skip" may pass it on, as 1.5
  // seconds. "trackStarted" goes without a time and "radioStarted" without a track.
  for (const auto event : {WaveEvent::RadioStarted, WaveEvent::TrackStarted,
                           WaveEvent::TrackFinished, WaveEvent::Skip}) {
    run(send_wave_feedback(client, {event, first.session_id, first.batch_id, "1:2", 1500ms}));
  }
  // 2500ms and 7s arrive as 2.5 and 7 seconds in the recorded play.
  run(report_play(client, {"100101", known::album, 9s, 2500ms, 7s}));

  using testing::_;
  using testing::FieldsAre;
  const auto account = server.account();
  EXPECT_THAT(account.feedback, ElementsAre(FieldsAre(_, first.batch_id, "radioStarted", "", _),
                                            FieldsAre(_, _, "trackStarted", "1:2", std::nullopt),
                                            FieldsAre(_, _, "trackFinished", "1:2", 1.5),
                                            FieldsAre(_, _, "skip", "1:2", 1.5)));
  EXPECT_THAT(account.plays, ElementsAre(FieldsAre(known::track, 2.5, 7)));
}

TEST_F(Radio, FailedReportsGoToStandardError) {
  fail_once("*/feedback", 503);
  // The request succeeds, yet null is no acknowledgement, so it is reported as a failure like the
  // 503 above.
  answer_once("/play-audio", "null");
  testing::internal::CaptureStderr();
  run(send_wave_feedback(client, {WaveEvent::Skip, "s", "b", "1"}));
  run(report_play(client, {"1"}));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "wave feedback skip (batch b): network: /rotor/session/s/feedback: 503\n"
            "play report: api: the api did not acknowledge the mutation: null\n");
}

}  // namespace
}  // namespace ym_api

// Stations, their sessions and feedback, and play reports.
#include <charconv>

#include <time.h>

#include "stand_in/routes/wire.hpp"

namespace stand_in {
namespace {

constexpr std::string_view my_wave = "user:onyourwave";
constexpr std::size_t batch_size = 5;

// The dashboard shows these in this order. Each must be known to find_genre, whose result is used
// there without a check.
constexpr std::string_view station_genres[] = {"indie", "electronic", "jazz", "pop",
                                               "rock",  "hiphop",     "soul", "ambient"};

Json station_json(const Call& call, std::string_view type, std::string_view tag,
                  std::string_view name, std::string_view colour) {
  // The picture's key is the colour without its "#", so "#e8489b" becomes "e8489b". The colour
  // must not be empty, or substr throws.
  const Json icon = {{"backgroundColor", colour},
                     {"imageUrl", cover_uri(call, "station", colour.substr(1))}};
  const Json id = {{"type", type}, {"tag", tag}};
  return {{"station", {{"id", id}, {"name", call.translate(name)}, {"icon", icon}}}};
}

Json my_wave_json(const Call& call) {
  Json json = station_json(call, "user", "onyourwave", "My Wave|Моя волна", "#e8489b");
  // Copying the settings lets the lock go before the answer is built.
  const WaveSettings wave = call.account()->wave;
  json["settings2"] = {
      {"moodEnergy", wave.mood_energy}, {"diversity", wave.diversity}, {"language", wave.language}};
  return json;
}

Json dashboard(const Call& call) {
  Json stations = Json::array({my_wave_json(call)});
  for (const std::string_view id : station_genres) {
    const Genre genre = *find_genre(id);
    stations.push_back(station_json(call, "genre", id, genre.title, genre.colour));
  }
  return {{"dashboardId", "stand-in"}, {"stations", std::move(stations)}};
}

Json wave_info(const Call& call) {
  return Json::array({my_wave_json(call)});
}

// The match is exact, and a value that is not a string makes get throw.
std::string one_of(const Json& value, std::initializer_list<std::string_view> allowed) {
  auto text = value.get<std::string>();
  if (!contains(allowed, text)) refuse(400, "validate", "unknown value " + text);
  return text;
}

Json save_settings(const Call& call) {
  const Json body = call.json_body();
  // The three values are checked before the account is touched, so one bad value leaves the old
  // settings whole.
  const WaveSettings wave{
      one_of(body.at("moodEnergy"), {"all", "active", "fun", "calm", "sad"}),
      one_of(body.at("diversity"), {"default", "favorite", "discover", "popular"}),
      one_of(body.at("language"), {"any", "russian", "not-russian"})};
  call.account()->wave = wave;
  return "ok";
}

// What a session plays, in order: its genre first, and only in the language that it asks for.
std::vector<Id> programme(const RadioSession& session) {
  // The seeds must not be empty, which new_session ensures. The text after the colon is handed on
  // as the genre: "genre:jazz" gives "jazz".
  const std::string& station = session.seeds.front();
  auto songs =
      pick_songs(seed_of(session.id), core_songs().size(), station.substr(station.find(':') + 1));
  // A song's language is judged by its title. The seed "settingLanguage:not-russian" removes songs
  // with Russian titles, "settingLanguage:russian" removes the others, and with neither seed
  // nothing is removed.
  std::erase_if(songs, [&](Id song) {
    return contains(session.seeds, is_russian(find_track(song)->title)
                                       ? "settingLanguage:not-russian"
                                       : "settingLanguage:russian");
  });
  return songs;
}

Json next_batch(const Call& call, RadioSession& session) {
  // The programme is not stored but worked out again for each batch, so it must come out in the
  // same order for the same session. The number of songs served is the position in it.
  const std::vector<Id> songs = programme(session);
  Json sequence = Json::array();
  while (sequence.size() < batch_size) {
    // The position wraps round: with 12 songs and 10 served, a batch takes those at 10, 11, 0, 1
    // and 2. The programme must hold at least one song, or the remainder would divide by zero.
    session.served.push_back(songs[session.served.size() % songs.size()]);
    sequence.push_back({{"type", "track"}, {"track", track_json(call, session.served.back())}});
  }
  // Each batch adds five songs to those served, so the first batch ends in ".1" and the second in
  // ".2".
  return {{"batchId", session.id + "." + std::to_string(session.served.size() / batch_size)},
          {"sequence", std::move(sequence)}};
}

Json new_session(const Call& call) {
  RadioSession session{.id = "session-" + unique_text(),
                       .seeds = call.json_body().at("seeds").get<std::vector<std::string>>()};
  const std::string station = session.seeds.empty() ? "" : session.seeds.front();
  if (station != my_wave && !station.starts_with("genre:")) {
    refuse(400, "validate", "the first seed is no station");
  }
  // The first batch is made while the session is still local, without the account's lock. The id
  // is copied into the answer before the session is moved into the account.
  Json batch = next_batch(call, session);
  batch["radioSessionId"] = session.id;
  call.account()->sessions.push_back(std::move(session));
  return batch;
}

// The reference points into the account's vector, so it holds good only under the caller's lock
// and until a session is added.
RadioSession& session_in_path(const Call& call, Account& account) {
  const auto found = std::ranges::find(account.sessions, call.captures[0], &RadioSession::id);
  if (found == account.sessions.end()) refuse(404, "not-found", "no such session");
  return *found;
}

Json more_tracks(const Call& call) {
  // The queue has to be present and a list, but its contents do not affect what is played next.
  if (!call.json_body().at("queue").is_array()) refuse(400, "validate", "the queue is no list");
  // The temporary lock lasts until next_batch has returned, which covers its changes to the
  // session.
  return next_batch(call, session_in_path(call, *call.account()));
}

void check_timestamp(const std::string& text) {
  tm parsed{};
  // Text after the seconds, such as a fraction or a time zone, is accepted, because the place
  // where strptime stopped is not examined.
  if (!strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &parsed)) {
    refuse(400, "validate", "a timestamp is not ISO 8601");
  }
}

Json feedback(const Call& call) {
  const Json body = call.json_body();
  const Json& event = body.at("event");
  check_timestamp(event.at("timestamp"));
  Feedback feedback{
      .session = call.captures[0],
      .batch = body.value("batchId", ""),
      .type = one_of(event.at("type"), {"radioStarted", "trackStarted", "trackFinished", "skip"})};
  // The start of a station concerns no track, so trackId is required for the other types alone.
  // The time played is required just for the two that end a track.
  if (feedback.type != "radioStarted") feedback.track = event.at("trackId");
  if (feedback.type == "trackFinished" || feedback.type == "skip") {
    feedback.played_seconds = event.at("totalPlayedSeconds").get<double>();
  }
  const auto account = call.account();
  // Called for its refusal: feedback on an unknown session gets 404 and is not recorded.
  session_in_path(call, *account);
  account->feedback.push_back(std::move(feedback));
  return "ok";
}

double seconds(const Call& call, std::string_view name) {
  const std::string text = call.form(name);
  // When nothing can be parsed, from_chars leaves the value alone, so the -1 remains and is
  // refused below.
  double value = -1;
  std::from_chars(text.data(), text.data() + text.size(), value);
  // Written as a negation so that NaN, which from_chars can produce and which fails every
  // comparison, is refused as well.
  if (!(value >= 0)) refuse(400, "validate", "a time is not a number of seconds");
  return value;
}

Json play_report(const Call& call) {
  // The values are parsed before the account is locked, and nothing is recorded until the uid has
  // matched too.
  const Play play{to_id(call.form("track-id")), seconds(call, "total-played-seconds"),
                  seconds(call, "end-position-seconds")};
  const auto account = call.account();
  if (to_id(call.form("uid")) != account->uid) refuse(400, "validate", "wrong uid");
  account->plays.push_back(play);
  // The newest play comes first, and a track played again is listed again, unlike in the lists of
  // likes.
  account->history.insert(account->history.begin(), play.track);
  return "ok";
}

}  // namespace

Routes radio_routes() {
  return {{"GET", "/rotor/stations/dashboard", dashboard},
          {"GET", "/rotor/station/user:onyourwave/info", wave_info},
          {"POST", "/rotor/station/user:onyourwave/settings3", save_settings},
          {"POST", "/rotor/session/new", new_session},
          {"POST", "/rotor/session/{}/tracks", more_tracks},
          {"POST", "/rotor/session/{}/feedback", feedback},
          {"POST", "/play-audio", play_report}};
}

}  // namespace stand_in

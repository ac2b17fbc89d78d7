/*
 * Asks the service for stations, wave settings and batches of wave tracks, and tells it what has
 * been listened to. Word tables translate enumerations to the service's strings in both
 * directions, small builders make the JSON bodies, and `wave_batch` checks each session answer
 * before it becomes a `WaveBatch`. A request that names a session continues it, and a new session
 * starts when there is none or the service refuses it. The loading and saving functions return
 * their errors, while feedback and play reports log them and return nothing.
 */
#include "ym_api/radio.hpp"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "base/log.hpp"
#include "service/api/clock.hpp"
#include "service/api/pick.hpp"
#include "service/api/radio.hpp"
#include "service/api/tracks.hpp"
#include "service/params.hpp"
#include "ym_api/answer.hpp"
#include "ym_api/convert.hpp"
#include "ym_api/json_post.hpp"

namespace ym_api {
namespace {

using base::Json;

// The service's words for the values of an enumeration, in their order.
template <class Enum, std::size_t count>
struct Words {
  std::array<std::string_view, count> words;

  // There is no bounds check: the enumerator's number is the index, so each enumerator needs its
  // word, in declaration order, and `count` has to grow with them.
  std::string_view of(Enum value) const { return words[static_cast<std::size_t>(value)]; }

  // The first value for a word that is none of them.
  Enum read(const std::optional<std::string>& word) const {
    const auto found = std::ranges::find(words, word.value_or(""));
    // The position is the value: "calm" is at index 3 of `moods`, so it reads as the enumerator
    // numbered 3.
    return found == words.end() ? Enum{} : static_cast<Enum>(found - words.begin());
  }
};

// In the three settings tables the first word stands for no preference. `read` falls back to that
// value and `new_session_body` leaves it out, so it has to stay at index 0.
constexpr Words<WaveMood, 5> moods{{"all", "active", "fun", "calm", "sad"}};
constexpr Words<WaveCharacter, 4> characters{{"default", "favorite", "discover", "popular"}};
constexpr Words<WaveLanguage, 3> languages{{"any", "russian", "not-russian"}};
constexpr Words<WaveEvent, 4> events{{"radioStarted", "trackStarted", "trackFinished", "skip"}};

// Looks at the first station alone and prefers `settings2` to `settings`. With no station, or
// neither of the two, the result is the default settings and not an error.
WaveSettings wave_settings_from_station(const std::vector<service::StationResult>& info) {
  if (info.empty()) return {};
  const auto& settings = info.front().settings2 ? info.front().settings2 : info.front().settings;
  if (!settings) return {};
  return {moods.read(settings->mood_energy), characters.read(settings->diversity),
          languages.read(settings->language)};
}

// The station is the first seed, and each setting that differs from its default adds one more.
// With the mood at index 2 and the rest at their defaults, the seeds are the station and
// "settingMoodEnergy:fun".
Json new_session_body(const std::string& station, WaveSettings settings) {
  auto seeds = Json::array({station});
  const auto add = [&]<class Enum>(std::string_view name, const auto& words, Enum value) {
    if (value != Enum{}) seeds.push_back(fmt::format("{}:{}", name, words.of(value)));
  };
  add("settingMoodEnergy", moods, settings.mood);
  add("settingDiversity", characters, settings.character);
  add("settingLanguage", languages, settings.language);
  return {{"seeds", seeds},
          {"includeTracksInResponse", true},
          {"includeWaveModel", true},
          {"interactive", true}};
}

// A started radio has no track to name yet, and only the two events that end a track carry the
// time played.
Json feedback_body(const WaveFeedback& feedback) {
  Json event{{"type", events.of(feedback.event)}, {"timestamp", service::iso_8601_now()}};
  if (feedback.event != WaveEvent::RadioStarted) event["trackId"] = feedback.track;
  if (feedback.event == WaveEvent::TrackFinished || feedback.event == WaveEvent::Skip) {
    // Seconds as a double keep the fraction, so 1500 ms is sent as 1.5.
    event["totalPlayedSeconds"] = std::chrono::duration<double>(feedback.played).count();
  }
  return {{"batchId", feedback.batch_id}, {"event", event}};
}

// The id is encoded because a slash or question mark in it would change the path.
std::string session_path(std::string_view session_id, std::string_view action) {
  return fmt::format("/rotor/session/{}/{}", service::percent_encode(session_id), action);
}

std::optional<TrackSummary> sequence_track(const Json& entry) {
  const auto track = service::from_value<service::Track>(base::member(entry, "track"));
  return track ? track_summary(*track) : std::nullopt;
}

// The caller supplies the session id, because a new session reads it from the answer while a
// continued one already has it. The array check has to come before `get_ref`, which throws on any
// other JSON type. A missing `batchId` is tolerated and becomes an empty string.
Result<WaveBatch> wave_batch(const Json& answer, std::string session_id) {
  const auto& sequence = base::member(answer, "sequence");
  if (session_id.empty()) return fail(ClientError::Api, "the station's answer has no session");
  if (!sequence.is_array()) return fail(ClientError::Api, "the station's answer has no tracks");
  return WaveBatch{std::move(session_id),
                   convert_all(sequence.get_ref<const Json::array_t&>(), sequence_track),
                   service::pick_text(answer, "batchId").value_or("")};
}

base::Async<Result<WaveBatch>> start_session(YmClient client, std::string station,
                                             WaveSettings settings) {
  const auto answer =
      AWAIT(post_json_signed_in(client, "/rotor/session/new", new_session_body(station, settings)));
  if (!answer) co_return base::fail(answer.error());
  co_return wave_batch(*answer, service::pick_text(*answer, "radioSessionId").value_or(""));
}

base::Async<Result<WaveBatch>> continue_session(YmClient client, std::string session_id,
                                                std::vector<std::string> recent) {
  const auto answer =
      AWAIT(post_json_signed_in(client, session_path(session_id, "tracks"), {{"queue", recent}}));
  if (!answer) co_return base::fail(answer.error());
  co_return wave_batch(*answer, session_id);
}

}  // namespace

base::Async<Result<std::vector<StationSummary>>> load_stations(YmClient client) {
  return converted(service::stations_dashboard(client.api), [](const auto& dashboard) {
    return convert_all(dashboard.stations, station_summary);
  });
}

base::Async<Result<WaveSettings>> load_wave_settings(YmClient client) {
  return converted(service::station_info(client.api, my_wave_id), wave_settings_from_station);
}

// Unlike the seeds of a new session, default values are sent too, so a setting can be put back to
// "all", "default" or "any".
base::Async<Result<void>> save_wave_settings(YmClient client, WaveSettings settings) {
  const auto path = fmt::format("/rotor/station/{}/settings3", my_wave_id);
  const auto answer = AWAIT(post_json_signed_in(client, path,
                                                {{"moodEnergy", moods.of(settings.mood)},
                                                 {"diversity", characters.of(settings.character)},
                                                 {"language", languages.of(settings.language)},
                                                 {"type", "rotor"}}));
  if (!answer) co_return base::fail(answer.error());
  co_return Result<void>();
}

// `settings` matter only when a new session starts, and without them it is seeded by the station
// alone. When continuing fails for a reason other than `Api`, such as the network, that error is
// returned and no new session is tried.
base::Async<Result<WaveBatch>> load_wave_batch(YmClient client, WaveRequest request,
                                               std::optional<WaveSettings> settings) {
  if (request.session_id) {
    auto next = AWAIT(continue_session(client, *request.session_id, request.recent));
    // How the service says that it has forgotten a session is not settled, so any refusal counts.
    if (next || next.error().kind != ClientError::Api) co_return next;
  }
  auto first = AWAIT(start_session(client, request.station, settings.value_or(WaveSettings())));
  co_return first;
}

base::Async<void> send_wave_feedback(YmClient client, WaveFeedback feedback) {
  const auto answer = AWAIT(post_json_signed_in(
      client, session_path(feedback.session_id, "feedback"), feedback_body(feedback)));
  if (answer) co_return;
  base::log("wave feedback {} (batch {}): {}", events.of(feedback.event), feedback.batch_id,
            display_text(answer.error()));
}

base::Async<void> report_play(YmClient client, PlayReport report) {
  const service::Play play{track_ref(report.track_id, report.album_id), report.length,
                           report.played, report.end_position};
  const auto answer = AWAIT(acknowledged(service::play_audio(client.api, play)));
  if (!answer) base::log("play report: {}", display_text(answer.error()));
}

}  // namespace ym_api

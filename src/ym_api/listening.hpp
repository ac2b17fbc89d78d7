// The records of listening: a track's audio and lyrics, stations, and what is reported back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ym_api/summaries.hpp"

namespace ym_api {

BOOST_DEFINE_ENUM_CLASS(Quality, Lossless, Best, Balanced, DataSaver)

struct Stream {
  std::string codec;  // such as "mp3", "aac", "flac", "aac-mp4", "flac-mp4"
  std::uint32_t bitrate_kbps = 0;
  bool preview = false;
  std::vector<std::string> mirrors;
  bool encrypted = false;
};
// The mirrors are signed addresses, so they stay out of the debug text.
BOOST_DESCRIBE_STRUCT(Stream, (), (codec, bitrate_kbps, preview, encrypted))

// A downloaded track, decrypted.
struct Audio {
  Stream stream;
  base::SharedBytes bytes;
};
BOOST_DESCRIBE_STRUCT(Audio, (), (stream, bytes))

struct LyricLine {
  std::optional<Duration> at;  // none for an untimed line
  std::string text;
};
BOOST_DESCRIBE_STRUCT(LyricLine, (), (at, text))

BOOST_DEFINE_ENUM_CLASS(LyricsSource, Yandex, Lrclib)

struct Lyrics {
  base::SharedList<LyricLine> lines;
  bool synced = false;
  std::vector<std::string> writers;
  LyricsSource source = LyricsSource::Yandex;
};
BOOST_DESCRIBE_STRUCT(Lyrics, (), (lines, synced, writers, source))

inline constexpr std::string_view my_wave_id = "user:onyourwave";

BOOST_DEFINE_ENUM_CLASS(WaveMood, Any, Energetic, Cheerful, Calm, Sad)
BOOST_DEFINE_ENUM_CLASS(WaveCharacter, Default, Favourite, Unfamiliar, Popular)
BOOST_DEFINE_ENUM_CLASS(WaveLanguage, Any, Russian, Foreign)

struct WaveSettings {
  WaveMood mood = WaveMood::Any;
  WaveCharacter character = WaveCharacter::Default;
  WaveLanguage language = WaveLanguage::Any;

  bool operator==(const WaveSettings&) const = default;
};
BOOST_DESCRIBE_STRUCT(WaveSettings, (), (mood, character, language))

struct WaveRequest {
  std::string station;
  std::optional<std::string> session_id;  // none starts a session
  std::vector<std::string> recent;        // the `track_key`s of the latest tracks
};

struct WaveBatch {
  std::string session_id;  // not the one asked for when the service had forgotten that
  std::vector<TrackSummary> tracks;
  std::string batch_id;
};
BOOST_DESCRIBE_STRUCT(WaveBatch, (), (session_id, tracks, batch_id))

BOOST_DEFINE_ENUM_CLASS(WaveEvent, RadioStarted, TrackStarted, TrackFinished, Skip)

struct WaveFeedback {
  WaveEvent event = WaveEvent::RadioStarted;
  std::string session_id;
  std::string batch_id;
  std::string track;  // its `track_key`; empty for RadioStarted
  Duration played{};  // of TrackFinished and Skip
};

struct PlayReport {
  std::string track_id;
  std::optional<std::uint64_t> album_id;
  Duration length{};
  Duration played{};  // really heard, whatever was skipped or repeated
  Duration end_position{};
};

}  // namespace ym_api

// The decoder against the ffmpeg command, and against bytes that are not what they claim to be.
#include "player/decoder.hpp"

#include <algorithm>
#include <cstring>
#include <random>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include "support/audio.hpp"

namespace player {
namespace {

using test_support::AudioFile;
using test_support::AudioRecipe;

// Drains the decoder: peek() shows the next bytes without using them up, consume() moves on by a
// count of frames, and an empty piece marks the end.
std::string read(Decoder& decoder, std::size_t at_least = std::string::npos) {
  std::string samples;
  for (auto piece = decoder.peek(); !piece.empty() && samples.size() < at_least;
       piece = decoder.peek()) {
    samples.append(reinterpret_cast<const char*>(piece.data()), piece.size());
    decoder.consume(piece.size() / decoder.format().frame_bytes());
  }
  return samples;
}

// Between two runs of 16-bit samples, as far as both go.
int largest_difference(std::string_view one, std::string_view other) {
  int largest = 0;
  for (std::size_t at = 0; at < std::min(one.size(), other.size()); at += 2) {
    std::int16_t a, b;
    std::memcpy(&a, &one[at], 2);
    std::memcpy(&b, &other[at], 2);
    largest = std::max(largest, std::abs(a - b));
  }
  return largest;
}

class EveryFormat : public testing::TestWithParam<AudioRecipe> {
protected:
  const AudioFile file{GetParam()};
  // With 0 the two decodings must agree exactly, which also serves the 24-bit recipe although its
  // bytes are compared in pairs. The lossy codecs may be off by one.
  const int rounding = GetParam().codec.starts_with("flac") ? 0 : 1;
};

TEST_P(EveryFormat, DecodesAndSeeksToTheSamplesThatFfmpegGives) {
  const AudioRecipe& recipe = GetParam();
  const std::string expected = file.decoded();
  // A wrong hint must not matter.
  auto decoder = Decoder::open(base::SharedBytes(file.bytes()), "mp3").value();
  EXPECT_EQ(decoder.format(), (PcmFormat{recipe.rate, recipe.channels, recipe.bits == 24}));
  EXPECT_NEAR(decoder.duration().count(), recipe.seconds * 1000, 100);

  const std::string whole = read(decoder);
  // largest_difference() stops at the shorter run, so the lengths need a check of their own.
  EXPECT_EQ(whole.size(), expected.size());
  EXPECT_LE(largest_difference(whole, expected), rounding);

  const std::size_t frame_bytes = decoder.format().frame_bytes();
  const Frames length = expected.size() / frame_bytes;
  // The targets jump back and forth on a decoder that has already reached its end. The last one,
  // length itself, must leave nothing to read; going further is tried apart, since substr() throws
  // past the end of expected.
  for (const Frames target : {length / 2, Frames{0}, length - 7, Frames{16'385}, Frames{32'769},
                              length * 3 / 4 + 1, length}) {
    SCOPED_TRACE(target);
    decoder.seek(target);
    const std::string rest = read(decoder);
    EXPECT_EQ(rest.size(), (length - target) * frame_bytes);
    EXPECT_LE(largest_difference(rest, expected.substr(target * frame_bytes)), rounding);
  }
  decoder.seek(length * 10);
  EXPECT_TRUE(decoder.peek().empty());
}

TEST_P(EveryFormat, CutOrDamagedBytesFailOrEndEarly) {
  const std::string whole = file.bytes();
  std::mt19937 random(1);
  for (int round = 0; round < 40; ++round) {
    // Even rounds cut the file, possibly to nothing, and odd ones keep its length. The round is
    // also the number of bytes overwritten, so round 0 is only cut. In rounds 1, 5, 9 and so on
    // the damage stays within 2000 bytes of either end.
    std::string bytes = round % 2 ? whole : whole.substr(0, random() % whole.size());
    const std::size_t reach = round % 4 == 1 ? 2000 : bytes.size();
    for (int flips = 0; flips < round && !bytes.empty(); ++flips) {
      const std::size_t at = random() % std::min(reach, bytes.size());
      bytes[flips % 2 ? at : bytes.size() - 1 - at] = static_cast<char>(random());
    }
    auto decoder = Decoder::open(base::SharedBytes(bytes), GetParam().codec);
    // Refusing the bytes is a valid outcome, but a decoder that opens must give some sound. The
    // seek may land past the end, as 3 s at 22050 Hz are only 66,150 frames, and the read after it
    // just has to return.
    if (!decoder) continue;
    EXPECT_FALSE(read(*decoder).empty());
    decoder->seek(random() % 200'000);
    read(*decoder);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Decoder, EveryFormat,
    testing::Values(AudioRecipe{"mp3", 3}, AudioRecipe{"mp3", 3, 22050, 1}, AudioRecipe{"aac", 3},
                    AudioRecipe{"aac-mp4", 3, 48000}, AudioRecipe{"flac", 3},
                    AudioRecipe{"flac", 2, 96000, 1, 24}, AudioRecipe{"flac-mp4", 3}),
    [](const auto& info) {
      std::string name = fmt::format("{}_{}", info.param.codec, info.param.rate);
      std::ranges::replace(name, '-', '_');
      return name;
    });

TEST(Decoder, KeepsItsFormatWhenTheFileChangesItsOwn) {
  const auto bytes = AudioFile({"aac", 1}).bytes() + AudioFile({"aac", 1, 22050, 1}).bytes();
  auto decoder = Decoder::open(base::SharedBytes(bytes), "aac").value();
  const std::size_t frames = read(decoder).size() / decoder.format().frame_bytes();
  // Two seconds at the first file's rate are 88,200 frames. Counting the second file at its own
  // rate would give about 66,150, far outside the tolerance.
  EXPECT_NEAR(frames, 2 * 44100, 8000);
}

TEST(Decoder, RefusesWhatIsNoAudioAndOpensNoOtherFile) {
  const AudioFile other({"mp3"});
  const int watcher = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(inotify_add_watch(watcher, other.path().c_str(), IN_OPEN), 0);

  std::string noise(100'000, 0);
  // A remainder of 251 never reaches 0xFF, the first byte of an MPEG or ADTS frame header, so the
  // noise cannot contain one.
  std::ranges::generate(noise, [random = std::mt19937(1)]() mutable { return random() % 251; });
  for (const std::string& bytes :
       {std::string(), noise, std::string("<html>Not found</html>"),
        fmt::format("ffconcat version 1.0\nfile '{}'\n", other.path()),
        fmt::format("#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\nfile://{}\n#EXT-X-ENDLIST\n",
                    other.path())}) {
    for (const char* hint : {"mp3", "aac", "flac", "aac-mp4", "m3u8"}) {
      EXPECT_FALSE(Decoder::open(base::SharedBytes(bytes), hint)) << hint << bytes.substr(0, 12);
    }
  }
  char events[256];
  // The watch does not block, so the read fails at once if the other file was never opened. The ::
  // is needed because the helper read() above hides the system call.
  EXPECT_LT(::read(watcher, events, sizeof events), 0);
  close(watcher);
}

}  // namespace
}  // namespace player

/*
 * Runs the ffmpeg command to synthesise tracks and to decode them again, so that a test can
 * compare its samples with those of an independent decoder. The encoding happens in the
 * constructor, so a test either gets a finished file or an exception. The sound device exists as
 * ALSA configuration alone, and the path of that configuration must already be in the environment.
 */
#include "support/audio.hpp"

#include <cstdlib>
#include <ranges>
#include <vector>

#include <fmt/core.h>

#include "base/files.hpp"
#include "support/process.hpp"

namespace test_support {
namespace {

// Splits at each single space, so no argument, paths included, may contain one.
std::string ffmpeg(std::string_view arguments) {
  std::vector<std::string> words{"ffmpeg", "-nostdin", "-v", "error"};
  for (const auto word : std::views::split(arguments, ' ')) {
    words.emplace_back(word.begin(), word.end());
  }
  return output_of(std::move(words));
}

std::string encoder(const AudioRecipe& recipe) {
  if (recipe.codec == "mp3") return "libmp3lame";
  // Noise substitution is random, and would decode differently after a seek.
  if (recipe.codec.starts_with("aac")) return "aac -aac_pns 0";
  // ffmpeg has no 24-bit sample format, so such samples travel in 32-bit ones.
  return fmt::format("flac -sample_fmt s{}", recipe.bits == 16 ? 16 : 32);
}

std::string container(const AudioRecipe& recipe) {
  if (recipe.codec.ends_with("mp4")) return "mp4 -strict experimental";
  return recipe.codec == "aac" ? "adts" : recipe.codec;
}

}  // namespace

AudioFile::AudioFile(const AudioRecipe& recipe) : recipe_(recipe) {
  // The value stays between 0.1 and 0.7. The pitch is the derivative of the phase, 220 + 80t: 220
  // Hz at first, 300 Hz after a second.
  const auto sweep = [](int hertz) { return fmt::format("0.4+0.3*sin(2*PI*t*({}+40*t))", hertz); };
  const auto channels = recipe.channels == 1 ? sweep(220) : sweep(220) + "|" + sweep(331);
  ffmpeg(fmt::format("-f lavfi -i aevalsrc={}:s={}:d={} -c:a {} -f {} {}", channels, recipe.rate,
                     recipe.seconds, encoder(recipe), container(recipe), path()));
  if (recipe.repeats == 0) return;
  // ffmpeg can't read the file that it is writing, so the first copy moves aside. With `repeats` 2
  // the result holds three copies.
  std::filesystem::rename(path(), folder_ / "once");
  ffmpeg(fmt::format("-stream_loop {} -i {} -c copy -f {} {}", recipe.repeats, folder_ / "once",
                     container(recipe), path()));
}

std::string AudioFile::bytes() const {
  return base::read_file(path()).value();
}

std::string AudioFile::decoded() const {
  return ffmpeg(fmt::format("-i {} -f s{}le -", path(), recipe_.bits == 16 ? 16 : 32));
}

FileDevice::FileDevice() {
  base::replace_file(
      std::getenv("ALSA_CONFIG_PATH"),
      fmt::format("pcm.!default {{ type file file \"{}\" format raw slave.pcm {{ type null }} }}\n",
                  folder_ / "written"));
}

std::string FileDevice::written() const {
  return base::read_file(folder_ / "written").value_or("");
}

}  // namespace test_support

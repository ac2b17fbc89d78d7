// Audio files made and decoded by the ffmpeg command, and a sound device that is a file.
#pragma once

#include <ostream>
#include <string>

#include "support/environment.hpp"

namespace test_support {

struct AudioRecipe {
  std::string codec = "flac";  // as a stream names it: mp3, aac, flac, aac-mp4 or flac-mp4
  double seconds = 1;
  int rate = 44100;
  int channels = 2;
  int bits = 16;    // of FLAC: 16 or 24
  int repeats = 0;  // copies after the first, which make a long file without encoding it all
};

inline void PrintTo(const AudioRecipe& recipe, std::ostream* out) {
  *out << recipe.codec << " at " << recipe.rate;
}

// A sweep in each channel that stays above zero, so that no stretch of it repeats and lossless
// sound can be told from silence.
class AudioFile {
public:
  explicit AudioFile(const AudioRecipe& recipe);

  std::string path() const { return folder_ / "track"; }
  std::string bytes() const;
  // Signed samples of 16 bits, or of 32 for a file of 24.
  std::string decoded() const;

private:
  TempFolder folder_;
  AudioRecipe recipe_;
};

// Makes ALSA's default device one that takes any format, as fast as it is written, into a file.
class FileDevice {
public:
  FileDevice();

  // What has been written since the device was last opened.
  std::string written() const;

private:
  TempFolder folder_;
};

}  // namespace test_support

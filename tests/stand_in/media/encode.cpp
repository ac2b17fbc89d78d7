/*
 * Encodes samples by running ffmpeg as a child process between two in-memory files. encode()
 * writes the raw samples to one, run_ffmpeg() gives the child both as its standard input and
 * output and waits for it, and encode() then reads the result back. A child that cannot start or
 * ends badly, and a short read or write, make check() throw.
 */
#include "stand_in/media/encode.hpp"

#include <stdexcept>

#include <fmt/core.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "stand_in/tools.hpp"

namespace stand_in {
namespace {

struct Encoding {
  std::string_view name;
  std::string_view arguments;
};

// In the order of Format. The settings favour speed; without noise substitution, an AAC frame
// decodes to the same samples wherever decoding began.
constexpr Encoding encodings[] = {
    {"mp3", "-c:a libmp3lame -compression_level 9 -f mp3"},
    {"aac", "-c:a aac -aac_coder fast -aac_pns 0 -f adts"},
    {"flac", "-c:a flac -compression_level 2 -f flac"},
    {"aac-mp4", "-c:a aac -aac_coder fast -aac_pns 0 -f mp4"},
    {"flac-mp4", "-c:a flac -compression_level 2 -strict experimental -f mp4"},
};

void check(bool succeeded) {
  if (!succeeded) throw std::runtime_error("could not encode a track with " FFMPEG_PROGRAM);
}

// Unlike a pipe, it lets the encoder go back and complete its headers.
struct MemoryFile {
  // The descriptor's initialiser has run by now, so a failed memfd_create shows as -1 and throws
  // before there is anything to close.
  MemoryFile() { check(descriptor >= 0); }
  MemoryFile(const MemoryFile&) = delete;
  ~MemoryFile() { close(descriptor); }

  const int descriptor = memfd_create("stand-in", MFD_CLOEXEC);
};

void run_ffmpeg(std::string_view arguments, const MemoryFile& input, const MemoryFile& output) {
  std::vector<std::string> words = split(arguments, ' ');
  words.insert(words.begin(), FFMPEG_PROGRAM);
  std::vector<char*> pointers;
  // These point into the strings of words, which must not change from here until the spawn.
  for (std::string& word : words) pointers.push_back(word.data());
  pointers.push_back(nullptr);
  char* no_environment[] = {nullptr};

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The copies on descriptors 0 and 1 lack the close-on-exec flag, so the child keeps these two
  // and not the originals.
  posix_spawn_file_actions_adddup2(&actions, input.descriptor, STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, output.descriptor, STDOUT_FILENO);
  pid_t child = 0;
  const int failure =
      posix_spawn(&child, FFMPEG_PROGRAM, &actions, nullptr, pointers.data(), no_environment);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  // waitpid runs only if the spawn worked, and a zero status means a normal exit with code 0.
  check(failure == 0 && TEMP_FAILURE_RETRY(waitpid(child, &status, 0)) == child && status == 0);
}

}  // namespace

std::string_view codec_name(Format format) {
  return encodings[static_cast<int>(format)].name;
}

bool is_lossless(Format format) {
  return format == Format::Flac || format == Format::FlacMp4;
}

std::string encode(const Samples& samples, Format format, int bitrate_kbps) {
  const MemoryFile input;
  const MemoryFile output;
  const ssize_t size = std::ssize(samples) * sizeof(samples[0]);
  // pwrite leaves the file offset at 0, and the child shares that offset, so it reads from the
  // first sample.
  check(pwrite(input.descriptor, samples.data(), size, 0) == size);
  // -y is needed because the output already exists, and opening it by its /proc path gives ffmpeg
  // a file it can seek in.
  run_ffmpeg(fmt::format("-nostdin -v error -f s16le -ar {} -ac {} -i pipe:0 -b:a {}k {} "
                         "-fflags +bitexact -flags:a +bitexact -y /proc/self/fd/1",
                         sample_rate, channels, bitrate_kbps,
                         encodings[static_cast<int>(format)].arguments),
             input, output);
  std::string file(lseek(output.descriptor, 0, SEEK_END), '\0');
  check(pread(output.descriptor, file.data(), file.size(), 0) == std::ssize(file));
  return file;
}

}  // namespace stand_in

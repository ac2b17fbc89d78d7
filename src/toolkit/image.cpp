/*
 * Numbers images and tells encoded formats by their leading bytes.
 */
#include "toolkit/image.hpp"

#include <atomic>
#include <utility>

namespace toolkit {
namespace {

std::atomic<std::uint64_t> last_id = 0;

}  // namespace

const char* image_format(std::string_view encoded) {
  if (encoded.starts_with("\x89PNG")) return "png";
  if (encoded.starts_with("\xFF\xD8\xFF")) return "jpeg";
  if (encoded.starts_with("RIFF")) return "webp";
  return nullptr;
}

// The atomic pre-increment gives images made on different threads distinct ids, starting at 1;
// copies keep theirs.
Image::Image(base::SharedBytes encoded, std::optional<Blur> blur)
    : id_(++last_id), encoded_(std::move(encoded)), blur_(blur) {}

}  // namespace toolkit

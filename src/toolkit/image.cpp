#include "toolkit/image.hpp"

#include <atomic>
#include <utility>

namespace toolkit {
namespace {

std::atomic<std::uint64_t> last_id = 0;

}  // namespace

Image::Image(base::SharedBytes encoded, std::optional<Blur> blur)
    : id_(++last_id), encoded_(std::move(encoded)), blur_(blur) {}

}  // namespace toolkit

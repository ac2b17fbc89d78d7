#include "toolkit/quick/pictures.hpp"

#include <algorithm>

#include "toolkit/quick/decode.hpp"
#include "toolkit/quick/rasters.hpp"

namespace toolkit::quick {
namespace {

constexpr qsizetype spare_bytes = 8 << 20;
constexpr int worker_count = 2;

}  // namespace

Pictures::Pictures(std::function<void()> on_decoded)
    : on_decoded_(std::move(on_decoded)), cache_(spare_bytes) {
  workers_.setMaxThreadCount(worker_count);
}

Pictures::~Pictures() {
  workers_.clear();
  workers_.waitForDone();
}

QImage Pictures::find(const Image& image, QSize size, float radius) {
  const CacheKey key(image.id(), size, radius);
  if (const QImage* cached = cache_.find(key)) {
    return this_frame_.emplace_back(Decoded{image.id(), *cached}).pixels;
  }
  start_decoding(image, key, size, radius);
  // A much smaller copy is too coarse to stand in.
  const auto found = std::ranges::find_if(last_frame_, [&](const Decoded& shown) {
    return shown.id == image.id() && shown.pixels.width() * 2 > size.width();
  });
  return found == last_frame_.end() ? QImage() : this_frame_.emplace_back(*found).pixels;
}

void Pictures::end_frame() {
  cache_.end_frame();
  last_frame_ = std::exchange(this_frame_, {});
}

// One size of an image at a time, so that resizing the window queues no sizes that are already
// past; and the latest request first, since after a fast scroll that is the one on screen.
void Pictures::start_decoding(const Image& image, const CacheKey& key, QSize size, float radius) {
  if (!decoding_.insert(image.id()).second) return;
  const auto work = [=, this] {
    const QImage pixels = decode(image, size);
    const Decoded decoded{image.id(),
                          pixels.isNull() ? pixels : with_round_corners(pixels, radius)};
    QMetaObject::invokeMethod(&workers_, [this, key, decoded] {
      decoding_.erase(decoded.id);
      cache_.store(key, decoded.pixels);
      last_frame_.insert(last_frame_.begin(), decoded);
      on_decoded_();
    });
  };
  workers_.start(work, next_priority_++);
}

}  // namespace toolkit::quick

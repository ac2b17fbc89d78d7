// The images on screen, decoded off the GUI thread at the size shown, and kept within a bound.
#pragma once

#include <QImage>
#include <QThreadPool>
#include <cstdint>
#include <functional>
#include <unordered_set>
#include <vector>

#include "toolkit/image.hpp"
#include "toolkit/quick/cache.hpp"

namespace toolkit::quick {

class Pictures {
public:
  // `on_decoded` is called on the GUI thread when `find` has something new to give.
  explicit Pictures(std::function<void()> on_decoded);
  ~Pictures();

  // Starts decoding when need be. Until that is done it gives the image at the size it had in the
  // last frame, or a null one.
  QImage find(const Image& image, QSize size, float radius);

  void end_frame();

private:
  struct Decoded {
    std::uint64_t id;
    QImage pixels;
  };

  void start_decoding(const Image& image, const CacheKey& key, QSize size, float radius);

  std::function<void()> on_decoded_;
  ImageCache cache_;
  std::vector<Decoded> last_frame_;
  std::vector<Decoded> this_frame_;
  std::unordered_set<std::uint64_t> decoding_;
  int next_priority_ = 0;
  QThreadPool workers_;
};

}  // namespace toolkit::quick

// Bounded caches of things that are slow to make, keyed by the values they are made from.
#pragma once

#include <QCache>
#include <QImage>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "base/match.hpp"
#include "toolkit/appearance.hpp"

namespace toolkit::quick {

// The bytes of the values, one after the other.
class CacheKey {
public:
  template <class... Parts>
  explicit CacheKey(const Parts&... parts) {
    bytes_.reserve(usual_size);
    (add(parts), ...);
  }

  bool operator==(const CacheKey&) const = default;
  friend std::size_t qHash(const CacheKey& key, std::size_t seed = 0) {
    return std::hash<std::string>()(key.bytes_) ^ seed;
  }

private:
  static constexpr std::size_t usual_size = 120;

  // Only for types without padding bytes.
  template <class Plain>
  requires std::is_trivially_copyable_v<Plain>
  void add(const Plain& part) { bytes_.append(reinterpret_cast<const char*>(&part), sizeof part); }

  void add(std::string_view text) {
    add(text.size());
    bytes_ += text;
  }

  void add(const TextStyle& style) {
    add(style.font.family);
    add(style.font.weight);
    add(style.size);
    add(style.line_height);
  }

  void add(const Background& background) {
    base::match(
        background, [this](Color color) { add(color); },
        [this](const Gradient& gradient) {
          add(gradient.angle);
          for (const ColorStop& stop : gradient.stops) add(stop);
        });
  }

  std::string bytes_;
};

// Keeps whatever the last frame used, however large, and `spare_bytes` of what was used before.
class ImageCache {
public:
  explicit ImageCache(qsizetype spare_bytes) : spare_bytes_(spare_bytes) {}

  const QImage* find(const CacheKey& key) {
    const QImage* image = images_.object(key);
    if (image) frame_bytes_ += cost(*image);
    return image;
  }

  void store(const CacheKey& key, const QImage& image) {
    images_.insert(key, new QImage(image), cost(image));
  }

  void end_frame() {
    images_.setMaxCost(std::exchange(frame_bytes_, 0) + spare_bytes_);
    images_.setMaxCost(no_limit);
  }

private:
  static constexpr qsizetype no_limit = std::numeric_limits<qsizetype>::max() / 2;
  static constexpr qsizetype entry_bytes = 400;

  static qsizetype cost(const QImage& image) { return image.sizeInBytes() + entry_bytes; }

  QCache<CacheKey, QImage> images_{no_limit};
  qsizetype spare_bytes_;
  qsizetype frame_bytes_ = 0;
};

}  // namespace toolkit::quick

// A raster image as views name it. The renderer decodes it off the GUI thread when it is shown.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/shared.hpp"

namespace toolkit {

class Image {
public:
  // The whole picture averaged down to `side` × `side` pixels, then given a Gaussian blur.
  struct Blur {
    int side = 0;
    float sigma = 0;
  };

  // PNG, JPEG or WebP. Bytes that do not decode draw nothing.
  explicit Image(base::SharedBytes encoded, std::optional<Blur> blur = std::nullopt);

  // Unique to this image and its copies.
  std::uint64_t id() const { return id_; }
  const base::SharedBytes& encoded() const { return encoded_; }
  const std::optional<Blur>& blur() const { return blur_; }

private:
  std::uint64_t id_;
  base::SharedBytes encoded_;
  std::optional<Blur> blur_;
};

// "png", "jpeg" or "webp", as the bytes' signature says; null for anything else, such as a page
// that a network served in place of the picture.
const char* image_format(std::string_view encoded);

}  // namespace toolkit

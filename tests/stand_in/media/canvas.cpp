/*
 * Turns the painted floats into image files held in memory. Both encoders take their pixels from
 * bytes(), as rows of red, green and blue from the top down with no padding.
 */
#include "stand_in/media/canvas.hpp"

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>
#include <png.h>

namespace stand_in {

std::vector<unsigned char> Canvas::bytes() const {
  std::vector<unsigned char> bytes;
  bytes.reserve(pixels_.size() * 3);
  for (const Colour& pixel : pixels_) {
    for (const float value : {pixel.red, pixel.green, pixel.blue}) {
      // Adding a half makes the cast round instead of cutting off. The clamp is needed because
      // painting, grain above all, can leave the range of a byte.
      bytes.push_back(static_cast<unsigned char>(std::clamp(value + .5f, 0.f, 255.f)));
    }
  }
  return bytes;
}

std::string Canvas::jpeg() const {
  constexpr int quality = 92;
  jpeg_error_mgr errors;
  jpeg_compress_struct encoder{.err = jpeg_std_error(&errors)};
  jpeg_create_compress(&encoder);
  unsigned char* output = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&encoder, &output, &size);
  encoder.image_width = encoder.image_height = side_;
  encoder.input_components = 3;
  encoder.in_color_space = JCS_RGB;
  // Reads in_color_space, so that is set before, and fills in comp_info, which is changed after.
  jpeg_set_defaults(&encoder);
  jpeg_set_quality(&encoder, quality, TRUE);
  // Colour at full resolution keeps the edges of flat shapes clean.
  encoder.comp_info[0].h_samp_factor = encoder.comp_info[0].v_samp_factor = 1;

  jpeg_start_compress(&encoder, TRUE);
  auto input = bytes();
  for (JSAMPROW row = input.data(); row != input.data() + input.size(); row += side_ * 3) {
    jpeg_write_scanlines(&encoder, &row, 1);
  }
  jpeg_finish_compress(&encoder);
  jpeg_destroy_compress(&encoder);
  std::string file(output, output + size);
  // jpeg_mem_dest allocated this with malloc and leaves freeing it to the caller.
  std::free(output);
  return file;
}

std::string Canvas::png() const {
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(side_),
                  .height = static_cast<png_uint_32>(side_),
                  .format = PNG_FORMAT_RGB,
                  .flags = PNG_IMAGE_FLAG_FAST};
  // An upper bound for the buffer; writing replaces it by the true size, to which the string is
  // then cut.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string file(size, '\0');
  png_image_write_to_memory(&image, file.data(), &size, 0, bytes().data(), 0, nullptr);
  file.resize(size);
  return file;
}

}  // namespace stand_in

#include "style/assets.hpp"

// The assembler copies the files in, which costs the compiler nothing. It lays out one `Embedded`
// for each name in TULVO_ASSETS, then one with no path.
asm(R"(
  .pushsection .data.rel.ro, "aw"
  .balign 8
tulvo_assets:
  .irp path, )" TULVO_ASSETS R"(
    .dc.a 1f, 2f, 3f
    .pushsection .rodata
      1: .asciz "\path"
      .balign 8
      2: .incbin "\path"
      3:
    .popsection
  .endr
  .dc.a 0, 0, 0
  .popsection
)");

namespace style {

struct Embedded {
  const char* path;
  const char* begin;
  const char* end;
};
extern "C" [[gnu::visibility("hidden")]] const Embedded tulvo_assets[];

std::string_view asset(std::string_view path) {
  for (const Embedded* file = tulvo_assets; file->path; ++file) {
    if (path == file->path) return {file->begin, file->end};
  }
  return {};
}

std::vector<std::string_view> font_files() {
  return {asset("fonts/Onest-Regular.ttf"), asset("fonts/Onest-Medium.ttf"),
          asset("fonts/Onest-SemiBold.ttf"), asset("fonts/Unbounded-SemiBold.ttf")};
}

std::string_view window_icon_png() {
  return asset("tulvo.png");
}

}  // namespace style

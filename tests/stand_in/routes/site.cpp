// The cover host, and the web page of clips.
#include "stand_in/media/covers.hpp"
#include "stand_in/routes/call.hpp"

namespace stand_in {
namespace {

Response cover(const Call& call) {
  constexpr Id largest_side = 2000;
  const auto sides = split(call.captures[1], 'x');
  // Only squares are drawn: "200x200" gives 200, while "200x300" or "200" gives 0 and is refused
  // below.
  const Id side = sides.size() == 2 && sides[0] == sides[1] ? to_id(sides[0]) : 0;
  // The upper bound keeps a request from asking for an arbitrarily large picture.
  if (side == 0 || side > largest_side) refuse(404, "not-found", "no cover of that size");
  Picture picture = draw_cover(call.captures[0], static_cast<int>(side));
  return {.content_type = picture.content_type, .body = share(std::move(picture.bytes))};
}

Response clip_page(const Call&) {
  return page_response("The real service would play the clip here.");
}

}  // namespace

Routes site_routes() {
  return {{"GET", "/covers/{}/{}", cover, Origin::Files},
          {"GET", "/site/video", clip_page, Origin::Files}};
}

}  // namespace stand_in

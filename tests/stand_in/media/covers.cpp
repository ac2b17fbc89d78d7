/*
 * Draws a cover from nothing but its name, so that the same name always gives the same picture.
 * The name seeds the dice, and the number at its end chooses a palette and a style. A style paints
 * shapes on the canvas from back to front, each hiding what lies under it. Shapes are functions
 * that give the distance to an edge, negative inside, and paints are colours or functions of a
 * point. Since all randomness comes from one Dice, adding or moving a draw changes everything
 * drawn after it.
 */
#include "stand_in/media/covers.hpp"

#include <array>
#include <charconv>

#include "stand_in/media/canvas.hpp"
#include "stand_in/tools.hpp"

namespace stand_in {
namespace {

// From dark to light.
using Palette = std::array<Colour, 5>;

// Each row has to run from dark to light: tone() blends neighbours, and the styles count on [0]
// and [4] being the extremes.
constexpr std::uint32_t palettes[][5] = {
    {0x14213d, 0x3d5a98, 0xe76f6f, 0xf6b26b, 0xfdf0d5},
    {0x0b2b33, 0x1b6b6f, 0x3fb8a0, 0xf2c14e, 0xf7f3e3},
    {0x1d1135, 0x5b2a86, 0xd6409f, 0xff8f6b, 0xffe8c2},
    {0x2b1a17, 0x8c3b2a, 0xd9713c, 0xe9b872, 0xf6ead4},
    {0x0a1128, 0x1446a0, 0x3c91e6, 0x9fd8f5, 0xf4faff},
    {0x17261e, 0x3a6247, 0x8aa864, 0xe3c77b, 0xf5f1dc},
    {0x151515, 0x3b3f46, 0xe63b2e, 0xd9d2c5, 0xf7f4ee},
    {0x2d1e3e, 0x6f5aa8, 0xb98fd6, 0xf5b8cf, 0xfff2ee},
    {0x101820, 0x23486a, 0xf25c3b, 0xf7b32b, 0xf2ede4},
    {0x300f22, 0x861d45, 0xe0475b, 0xf9a08b, 0xffeadb},
    {0x0d0b2b, 0x3423a6, 0x7161ef, 0x4fe0cb, 0xe8fff9},
    {0x22303c, 0x557285, 0xc98b7a, 0xe8c4a8, 0xf8f1e7},
    {0x06281f, 0x0c7c59, 0xf08a8a, 0xf9c9b6, 0xfff7ec},
};

constexpr Point middle{.5f, .5f};

// A shape with no edge: each point counts as well inside, so the paint covers the whole canvas.
float everywhere(Point) {
  return -1;
}

auto disc(Point centre, float radius) {
  return [=](Point at) { return distance(at, centre) - radius; };
}

// The width is split between both sides of the radius: .27 and .008 cover .266 to .274.
auto ring(Point centre, float radius, float width) {
  return [=](Point at) { return std::abs(distance(at, centre) - radius) - width / 2; };
}

// An upright bar with round ends.
auto bar(float x, float top, float bottom, float radius) {
  // Measures to the nearest point of an upright line, so the round ends reach a radius beyond top
  // and bottom. A bottom of 2 puts the lower end out of sight.
  return [=](Point at) { return distance(at, {x, std::clamp(at.y, top, bottom)}) - radius; };
}

// Flat above `top` and below `bottom`, as mix() clamps the share. The two must differ.
auto fade(Colour upper, Colour lower, float top = 0, float bottom = 1) {
  return [=](Point at) { return mix(upper, lower, (at.y - top) / (bottom - top)); };
}

// The palette as one gradient, from 0 to 1.
Colour tone(const Palette& colours, float share) {
  // Stopping at .999 keeps the index at 3 or less, so that index + 1 exists. A share of .6 gives
  // 2.4: colour 2, moved .4 of the way to colour 3.
  const float place = std::clamp(share, 0.f, .999f) * (colours.size() - 1);
  const auto index = static_cast<std::size_t>(place);
  return mix(colours[index], colours[index + 1], place - index);
}

Point somewhere(Dice& dice, float margin) {
  return {dice.between(margin, 1 - margin), dice.between(margin, 1 - margin)};
}

// Four layers from far to near, each lower and darker: levels go from .54 to .87, shares of the
// palette from .48 down to .03.
void hills(Canvas& canvas, const Palette& colours, Dice& dice) {
  canvas.fill(everywhere, [&](Point at) { return tone(colours, .3f + at.y * .95f); });
  const Point sun{dice.between(.25f, .75f), dice.between(.3f, .42f)};
  canvas.fill(disc(sun, dice.between(.1f, .19f)), colours[4]);
  for (int layer = 0; layer < 4; ++layer) {
    const float level = .54f + .11f * layer;
    const float shift = dice.between(0, 6);
    const float pace = dice.between(4, 8);
    const auto ground = [=](Point at) {
      return level - at.y + .045f * std::sin(at.x * pace + shift) +
             .015f * std::sin(at.x * pace * 2.3f + 2 * shift);
    };
    const float light = .48f - .15f * layer;
    canvas.fill(ground, fade(tone(colours, light), tone(colours, light - .1f), level, level + .2f));
  }
}

void sea(Canvas& canvas, const Palette& colours, Dice& dice) {
  const float horizon = dice.between(.56f, .66f);
  const Point sun{dice.between(.35f, .65f), horizon - dice.between(.04f, .2f)};
  canvas.fill(everywhere, [&](Point at) { return tone(colours, .05f + at.y * .9f); });
  canvas.fill(disc(sun, .21f), fade(colours[4], colours[3], sun.y - .2f, sun.y + .2f));
  // Painted after the sun, so the water hides whatever part of it hangs below the horizon.
  canvas.fill([=](Point at) { return horizon - at.y; }, fade(colours[1], colours[0], horizon));
  for (int row = 0; row < 7; ++row) {
    const float y = horizon + .03f + .045f * row;
    const float x = sun.x + dice.between(-.03f, .03f);
    const float reach = .2f - .025f * row;
    const auto glint = [=](Point at) {
      // A bar laid flat: x is clamped instead of y.
      return distance(at, {std::clamp(at.x, x - reach, x + reach), y}) - .007f;
    };
    canvas.fill(glint, colours[3], .9f - .1f * row);
  }
}

void tiles(Canvas& canvas, const Palette& colours, Dice& dice) {
  const int count = 2 + dice.below(3);
  const float size = 1.f / count;
  for (int cell = 0; cell < count * count; ++cell) {
    const int column = cell % count, row = cell / count;
    const Point centre{(column + .5f) * size, (row + .5f) * size};
    // One of the cell's four corners. A disc around it as wide as the cell shows as a quarter
    // circle.
    const Point corner{centre.x + (dice.below(2) - .5f) * size,
                       centre.y + (dice.below(2) - .5f) * size};
    const auto inks = dice.shuffled(colours);
    // Reaches over the cells that are painted later, so that no seam shows.
    const auto square = [=](Point at) {
      return std::max(centre.x - at.x, centre.y - at.y) - size / 2;
    };
    const auto figure = dice.chance(.3) ? disc(centre, size * .36f) : disc(corner, size);
    canvas.fill(square, inks[0]);
    // The larger of two distances is the overlap of two shapes, so the figure can't spill over the
    // cell's left or upper edge.
    canvas.fill([=](Point at) { return std::max(square(at), figure(at)); }, inks[1]);
  }
}

void aurora(Canvas& canvas, const Palette& colours, Dice& dice) {
  const float shift = dice.between(0, 6);
  const float pace = dice.between(3, 6);
  canvas.fill(everywhere, [&](Point at) {
    const float flow = at.y + .22f * std::sin(at.x * pace + shift) +
                       .12f * std::sin((at.x + at.y) * 6 + 2 * shift);
    // Stays between .02 and .86 of the palette, so tone() never has to clamp and leave flat
    // patches.
    return tone(colours, .44f + .42f * std::sin(flow * 3.6f + shift));
  });
  canvas.fill(ring(middle, .27f, .008f), colours[4]);
}

void ripples(Canvas& canvas, const Palette& colours, Dice& dice) {
  const Point eye = somewhere(dice, .25f);
  const int count = 7 + dice.below(4);
  canvas.fill(everywhere, colours[0]);
  // Discs shrink from the outside in, down to a radius of .06, while their centres slide from the
  // middle to the eye. The order matters, as a larger one would cover those before it.
  for (int i = 1; i <= count; ++i) {
    const float share = static_cast<float>(i) / count;
    const Point centre{std::lerp(.5f, eye.x, share), std::lerp(.5f, eye.y, share)};
    canvas.fill(disc(centre, .72f - .66f * share), tone(colours, share));
  }
}

void arches(Canvas& canvas, const Palette& colours, Dice& dice) {
  const float x = dice.chance(.5) ? .5f : .38f;
  const float top = dice.between(.52f, .62f);
  canvas.fill(everywhere, colours[4]);
  for (int i = 0; i < 5; ++i) canvas.fill(bar(x, top, 2, .38f - .075f * i), colours[i]);
  canvas.fill(disc({.85f, .15f}, .065f), colours[2]);
}

void halftone(Canvas& canvas, const Palette& colours, Dice& dice) {
  const float count = 11.f + dice.below(6);
  const Point focus = somewhere(dice, .25f);
  const auto dots = [=](Point at) {
    const Point centre{(std::floor(at.x * count) + .5f) / count,
                       (std::floor(at.y * count) + .5f) / count};
    // Dots touch at the focus, with a radius of half a cell, and shrink away from it. Beyond about
    // .8 the radius is negative and nothing is painted.
    return distance(at, centre) - (.5f - .62f * distance(centre, focus)) / count;
  };
  canvas.fill(everywhere, fade(colours[0], mix(colours[0], colours[1], .6f)));
  canvas.fill(dots, [&](Point at) { return tone(colours, 1 - distance(at, focus)); });
}

void ribbons(Canvas& canvas, const Palette& colours, Dice& dice) {
  const float shift = dice.between(0, 6);
  const float slope = dice.between(-.35f, .35f);
  canvas.fill(everywhere, colours[4]);
  // Each wave fills all that lies below it, so it must go from the top down for the upper ones to
  // stay visible as bands.
  for (int i = 0; i < 9; ++i) {
    const auto below = [=](Point at) {
      return .1f + .105f * i - at.y + slope * (at.x - .5f) +
             .07f * std::sin(at.x * 7 + shift + .45f * i);
    };
    canvas.fill(below, tone(colours, .88f - .11f * i));
  }
}

void planet(Canvas& canvas, const Palette& colours, Dice& dice) {
  // The margin leaves just enough room for the moon: .42 - .39 - .03 = 0, so it never crosses the
  // edge.
  const Point centre = somewhere(dice, .42f);
  const Point light{centre.x - .16f, centre.y - .18f};
  canvas.fill(everywhere,
              [&](Point at) { return mix(colours[1], colours[0], distance(at, centre) * 1.7f); });
  canvas.fill(ring(centre, .39f, .004f), colours[3], .7f);
  canvas.fill(disc(centre, .28f),
              [&](Point at) { return tone(colours, 1 - distance(at, light) * 1.8f); });
  const float angle = dice.between(0, 6);
  canvas.fill(disc({centre.x + .39f * std::cos(angle), centre.y + .39f * std::sin(angle)}, .03f),
              colours[4]);
}

void overprint(Canvas& canvas, const Palette& colours, Dice& dice) {
  const float start = dice.between(0, 6);
  canvas.fill(everywhere, fade(colours[4], mix(colours[4], colours[3], .4f)));
  for (int i = 0; i < 3; ++i) {
    // 2.1 radians is about a third of a turn, which spreads the three discs evenly. They are
    // slightly see-through, so overlaps show.
    const float angle = start + 2.1f * i;
    const Point centre{.5f + .16f * std::cos(angle), .5f + .16f * std::sin(angle)};
    canvas.fill(disc(centre, dice.between(.22f, .29f)), colours[3 - i], .95f - .1f * i);
  }
}

void columns(Canvas& canvas, const Palette& colours, Dice& dice) {
  constexpr int count = 9;
  canvas.fill(everywhere, colours[0]);
  for (int i = 0; i < count; ++i) {
    const float reach = dice.between(.45f, 1) * (.36f - .06f * std::abs(i - count / 2));
    canvas.fill(bar(.14f + .09f * i, .5f - reach, .5f + reach, .03f),
                [&](Point at) { return tone(colours, 1.05f - .6f * at.y - .25f * at.x); });
  }
}

void portrait(Canvas& canvas, const Palette& colours, Dice& dice) {
  canvas.fill(everywhere, [&](Point at) { return tone(colours, .75f - .25f * (at.x + at.y)); });
  canvas.fill(disc({dice.between(.42f, .58f), .42f}, .31f), fade(colours[4], colours[3], .1f, .7f));
  // One figure, or a band with its leader in front.
  const std::vector<float> line_ups[] = {{0}, {.14f, -.14f}, {-.24f, .24f, 0}};
  // The last place in a line-up is the leader's, since whoever is painted last stands in front.
  const auto& places = dice.pick(line_ups);
  for (std::size_t i = 0; i < places.size(); ++i) {
    const bool in_front = i + 1 == places.size();
    const float size = (places.size() == 1 ? 1.25f : .95f) * (in_front ? 1 : .88f);
    const float x = .5f + places[i];
    // A larger figure has its head higher: .42 for one alone at size 1.25, .516 for a band's
    // leader at .95.
    const float eyes = .82f - .32f * size;
    const auto ink = fade(tone(colours, in_front ? .1f : .28f), colours[0], eyes, 1.1f);
    const float hair = dice.between(.085f, .125f) * size;
    canvas.fill(disc({x, eyes - .02f * size}, hair), ink);
    canvas.fill(bar(x, eyes - .02f * size, eyes + .04f * size, .085f * size), ink);
    canvas.fill(bar(x, eyes, 1, .042f * size), ink);
    canvas.fill(bar(x, eyes + .37f * size, 2, .21f * size), ink);
  }
}

void emblem(Canvas& canvas, Colour colour, Dice& dice) {
  constexpr Colour white = rgb(0xffffff);
  canvas.fill(everywhere, colour);
  canvas.fill(disc(middle, .44f), white, .08f);
  canvas.fill(disc(middle, .33f), white, .12f);
  for (int i = -2; i <= 2; ++i) {
    const float reach = dice.between(.2f, 1) * (.18f - .05f * std::abs(i));
    canvas.fill(bar(.5f + .085f * i, .5f - reach, .5f + reach, .024f), white);
  }
}

// The same amount goes to all three channels, so only brightness changes. Values may leave 0 to
// 255 here; Canvas::bytes() clamps them.
void add_grain(Canvas& canvas, Dice& dice) {
  canvas.shade([&](Point, Colour colour) {
    const float grain = dice.between(-3.5f, 3.5f);
    return Colour{colour.red + grain, colour.green + grain, colour.blue + grain};
  });
}

// With 11 styles and 13 palettes, which share no factor, a pairing returns only after 143 numbers.
constexpr std::array sleeves = {sea,      tiles,   aurora,  arches,    planet, hills,
                                halftone, ribbons, ripples, overprint, columns};

std::uint32_t number_in(std::string_view name, int base) {
  std::uint32_t number = 0;
  // Without a dash rfind gives npos, and adding 1 wraps to 0, so the whole name is read. If no
  // number can be read, it stays 0.
  std::from_chars(name.begin() + (name.rfind('-') + 1), name.end(), number, base);
  return number;
}

}  // namespace

Picture draw_cover(std::string_view name, int side) {
  Canvas canvas(side);
  Dice dice(seed_of(name));
  if (name.starts_with("station-")) {
    emblem(canvas, rgb(number_in(name, 16)), dice);
    return {"image/png", canvas.png()};
  }
  // Styles and palettes take turns, so that neighbours never look alike.
  const std::uint32_t number = number_in(name, 10);
  Palette colours;
  std::ranges::transform(palettes[number % std::size(palettes)], colours.begin(), rgb);
  // The number's choice stands unless the prefix overrules it. A number of 24 gives style 2,
  // aurora, and palette 11.
  auto* draw = sleeves[number % sleeves.size()];
  if (name.starts_with("artist-")) draw = portrait;
  if (name.starts_with("clip-")) draw = number % 2 ? hills : sea;
  draw(canvas, colours, dice);
  // Leaves before the grain, which would spoil the flat areas that PNG packs well.
  if (draw == tiles) return {"image/png", canvas.png()};
  add_grain(canvas, dice);
  return {"image/jpeg", canvas.jpeg()};
}

}  // namespace stand_in

// The pixels of a real window, on Qt's platform without a display.
#include <QBuffer>
#include <QPainter>

#include <gtest/gtest.h>

#include "gallery.hpp"
#include "support/environment.hpp"
#include "support/waiting.hpp"
#include "toolkit/elements.hpp"
#include "toolkit/quick/decode.hpp"
#include "toolkit/quick/main_window.hpp"
#include "toolkit/quick/platform.hpp"
#include "toolkit/quick/rasters.hpp"

namespace toolkit::quick {
namespace {

constexpr QRgb red = 0xFFFF0000;
constexpr QRgb blue = 0xFF0000FF;

// Quality 100 keeps the colours of the lossy formats close enough to red for the tests that
// compare them.
std::string encoded(const QImage& image, const char* format) {
  QBuffer buffer;
  image.save(&buffer, format, 100);
  return buffer.data().toStdString();
}

// Blue, with a red square in the middle.
QImage banner() {
  QImage image(300, 100, QImage::Format_RGB32);
  image.fill(blue);
  QPainter(&image).fillRect(100, 0, 100, 100, red);
  return image;
}

Image image_of(std::string bytes, std::optional<Image::Blur> blur = std::nullopt) {
  return Image(base::SharedBytes(std::move(bytes)), blur);
}

// Shows whatever `scene` gives, on black, each time it is poked.
struct Stage : Application {
  // Scenes here only need to be seen, so their messages and window events are dropped.
  void post(const AnyMessage&) override {}
  void report(const WindowEvent&) override {}
  // Reports a change once for each poke, and clears the mark so that later turns are idle.
  bool turn() override { return std::exchange(poked, false); }
  Element view() const override { return scene; }
  std::string title() const override { return {}; }
  Color background() const override { return black; }

  Element scene;
  bool poked = false;
};

// Runs a real window whose scene a test can swap, and reads back its pixels. A test goes through
// look_at() or ink_of(), or calls show() once and then look() again and again while something is
// still loading.
class Drawing : public testing::Test {
protected:
  Drawing() {
    window_.resize(400, 300);
    window_.start([this](Window&, std::function<void()> wake) {
      auto stage = std::make_unique<Stage>();
      // The window owns the stage from here on, and the bare pointer is kept only to change its
      // scene.
      stage_ = stage.get();
      wake_ = std::move(wake);
      return stage;
    });
  }

  void show(Element scene) {
    // The scene and the mark are set before the wake, so that the turn it leads to finds both.
    stage_->scene = std::move(scene);
    stage_->poked = true;
    wake_();
  }

  QImage look() {
    // Handles what is queued, such as the wake from show(), before the pixels are taken.
    QCoreApplication::processEvents();
    return window_.grabWindow();
  }

  QImage look_at(Element scene) {
    show(std::move(scene));
    return look();
  }

  // The smallest rectangle around everything that is not black.
  QRect ink_of(Element scene) {
    const QImage image = look_at(std::move(scene));
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        // Uniting with an empty rectangle gives the pixel itself, so no start value is needed, and
        // a black window gives an empty result. Note that right() and bottom() name the last inked
        // pixel: ink 100 wide from 0 has a right() of 99.
        if (qGray(image.pixel(x, y)) > 0) ink |= QRect(x, y, 1, 1);
      }
    }
    return ink;
  }

private:
  // The order of these members matters. Qt reads both variables as it starts, so they are set
  // before the platform opens, and the window needs the platform. They are destroyed in the
  // reverse order.
  test_support::ScopedVariable no_display_{"QT_QPA_PLATFORM", "offscreen"};
  test_support::ScopedVariable software_{"QT_QUICK_BACKEND", "software"};
  std::unique_ptr<Platform> platform_ = Platform::open("test").value();
  MainWindow window_;
  Stage* stage_ = nullptr;
  std::function<void()> wake_;
};

// Draws the box once in one go as the model and expects the window to match it in every pixel,
// corners and border included. The clipped box then loses its right and lower edges, and the first
// pixels past the clip must be black. Formats are converted because images of different formats
// don't compare equal.
TEST_F(Drawing, ALongBoxIsPiecedTogetherExactly) {
  const BoxStyle style{.background = rgb(0xFF0000), .border = {white, 2}, .radius = 12};
  QImage whole(400, 300, QImage::Format_RGB32);
  whole.fill(Qt::black);
  QPainter(&whole).drawImage(0, 0, box_image({300, 200}, style.background, style.border, 12));
  const Element box = container().style(style).width(300).height(200);
  EXPECT_EQ(look_at(box).convertToFormat(whole.format()), whole);

  const QImage clipped = look_at(container(box).width(295).height(100).clip());
  EXPECT_EQ(clipped.copy(0, 0, 295, 100).convertToFormat(whole.format()),
            whole.copy(0, 0, 295, 100));
  EXPECT_EQ(qGray(clipped.pixel(295, 50)) + qGray(clipped.pixel(50, 100)), 0);
}

// Draws each row twice: first after an empty window, then straight after the row before it. The
// sequence adds, removes, repeats and reorders cells, so anything kept from the last frame by
// mistake shows as a difference.
TEST_F(Drawing, AFrameOwesNothingToTheOneBefore) {
  const auto scene = [](std::string_view cells) {
    Flex all = row();
    for (const char cell : cells) {
      // Each letter gets its own grey, counted from the character before "a": "a" is 0x202020 and
      // "c" is 0x606060. A cell that keeps its neighbour's background is thus noticed.
      all.push(container(text({cell}, {}).color(white))
                   .style({.background = rgb(0x202020u * static_cast<unsigned>(cell - '`'))})
                   .size(40));
    }
    return all;
  };
  const std::string_view sequence[] = {"abc", "abxc", "c", "aac", "", "ca", "caca", "ac"};
  std::vector<QImage> fresh;
  for (const auto cells : sequence) {
    look_at(space());
    fresh.push_back(look_at(scene(cells)));
  }
  for (std::size_t index = 0; index < fresh.size(); ++index) {
    EXPECT_EQ(look_at(scene(sequence[index])), fresh[index]) << sequence[index];
  }
}

TEST_F(Drawing, TextStaysInsideItsBounds) {
  const std::string words = "several words\nthat are far too many for the little room they have";
  const auto sample = [&] { return text(words, {.size = 13.5f, .line_height = 2}).color(white); };
  for (const int lines : {1, 3}) {
    const QRect ink = ink_of(sample().wrap(lines).max_width(110));
    EXPECT_LE(ink.right(), 110) << lines;
    EXPECT_GT(ink.right(), 70) << lines;
    EXPECT_EQ(ink.bottom() / 27, lines - 1);
  }
  // Twenty-five letters add up the small difference of half a point, which would vanish if sizes
  // were rounded to whole numbers.
  const auto width = [&](float size) {
    return ink_of(text(std::string(25, 'm'), {.size = size}).color(white)).width();
  };
  EXPECT_LT(width(12), width(12.5f));
  EXPECT_LT(width(12.5f), width(13));
}

// The second comparison guards the first: if no font could be found, every sample would look the
// same and the first would pass for nothing.
TEST_F(Drawing, TheFirstFontSetsTheTextsThatNameNone) {
  Platform::add_fonts(gallery::window_settings().fonts);
  const auto sample = [this](Font font) {
    return look_at(text("Tulvo, волна", {.font = font, .size = 20}).color(white));
  };
  EXPECT_EQ(sample({}), sample({"Onest", 400}));
  EXPECT_NE(sample({}), sample({"Unbounded", 600}));
}

TEST_F(Drawing, StrokesMayLeaveTheirCanvas) {
  const auto draw = [](Size) {
    return std::vector<Stroke>{{{{-50, -900}, {20, 900}, {20, 5}, {900, -5}}, 3, white},
                               {{{0, 50}, {900, 50}}, 2, rgb(0xFF0000)}};
  };
  // The points go far outside the canvas, but ink may not pass its last column, 99. The red line
  // is 2 thick around y = 50 and so covers rows 49 and 50.
  EXPECT_EQ(ink_of(canvas(draw).size(100)).right(), 99);
  EXPECT_EQ(look().pixel(70, 49), red);
}

// A stroke 2 thick at y covers rows y - 1 and y. If the one at 10 were still there when 30 is
// drawn, the ink would span rows 9 to 30 and not two.
TEST_F(Drawing, AMovingStrokeLeavesNoTrail) {
  for (const int y : {10, 30, 50, 70, 90}) {
    const auto draw = [y = static_cast<float>(y)](Size) {
      return std::vector<Stroke>{{{{0, y}, {100, y}}, 2, white}};
    };
    EXPECT_EQ(ink_of(canvas(draw).size(100)), QRect(0, y - 1, 100, 2));
  }
}

TEST_F(Drawing, AnImageArrivesRoundedAndABadOneLeavesItsStandIn) {
  show(row({image(image_of("not an image"), 0, rgb(0x0000FF)).size(50),
            image(image_of(encoded(banner(), "png")), 25, rgb(0x0000FF)).size(50)}));
  EXPECT_TRUE(test_support::wait_until([this] { return look().pixel(75, 25) == red; }));
  EXPECT_EQ(qGray(look().pixel(52, 2)), 0);
  EXPECT_EQ(look().pixel(25, 25), blue);
}

// One banner's pixels take 120,000 bytes against the limit of 1000 given here. The images looked
// up before end_frame() stay all the same, while 2, stored but not looked up, is dropped.
TEST(ImageCache, KeepsAllOfTheLastFrameAndLittleElse) {
  ImageCache cache(1000);
  for (const int key : {1, 2, 3}) cache.store(CacheKey(key), banner());
  cache.find(CacheKey(1));
  cache.find(CacheKey(3));
  cache.end_frame();
  EXPECT_TRUE(cache.find(CacheKey(1)) && cache.find(CacheKey(3)));
  EXPECT_FALSE(cache.find(CacheKey(2)));
}

// Covering 20 by 20 takes the middle 100 columns of the banner, all of them red. Were it squeezed
// in whole, the pixel at 2,2 would be blue. The margin below 255 is for the loss in jpeg and webp.
TEST_F(Drawing, EveryFormatIsCutToCoverItsBounds) {
  for (const char* format : {"png", "jpeg", "webp"}) {
    const QImage pixels = decode(image_of(encoded(banner(), format)), {20, 20});
    ASSERT_EQ(pixels.size(), QSize(20, 20)) << format;
    EXPECT_GT(qRed(pixels.pixel(2, 2)), 240) << format;
  }
  // With a blur the whole banner is squeezed into 32 by 32, so red spans about 10.7 to 21.3.
  // Column 10 lies on that edge and comes out near half red, while the far corner stays pure blue.
  const QImage blurred = decode(image_of(encoded(banner(), "png"), Image::Blur{32, 3}), {32, 32});
  EXPECT_NEAR(qRed(blurred.pixel(10, 16)), 128, 20) << "the whole banner, its edges smeared";
  EXPECT_EQ(blurred.pixel(0, 0), blue);
}

TEST_F(Drawing, CorruptEnormousAndForeignImagesAreRefused) {
  // One bit for each pixel keeps the file small, though it stands for 25 million pixels. The size
  // of the bytes alone would not give it away.
  QImage enormous(5000, 5000, QImage::Format_Mono);
  enormous.fill(0);
  // In turn: nothing at all, two bare beginnings of a file, a png cut short, the enormous one, and
  // a sound image in a format that is not among the accepted three.
  const std::string refused[] = {"",
                                 "RIFF",
                                 "\xFF\xD8\xFF",
                                 encoded(banner(), "png").substr(0, 90),
                                 encoded(enormous, "png"),
                                 encoded(banner(), "bmp")};
  for (const std::string& bytes : refused) {
    EXPECT_TRUE(decode(image_of(bytes), {40, 40}).isNull()) << bytes.size() << " bytes";
  }
}

}  // namespace
}  // namespace toolkit::quick

/*
 * Supplies the translated names and hints of the quality settings and turns the language setting
 * into the flag that the interface language follows. Both text functions draw on one table of
 * English texts and translate at each call.
 */
#include "app/settings.hpp"

#include "i18n/translate.hpp"

namespace app {
namespace {

struct QualityTexts {
  std::string_view label;
  std::string_view hint;
};

QualityTexts texts_of(ym_api::Quality quality) {
  using enum ym_api::Quality;
  switch (quality) {
    case Lossless:
      return {"Lossless",
              "FLAC when Yandex offers it for your subscription and region, otherwise the best it "
              "allows. About 3–5 times the data of MP3, and tracks take longer to start."};
    case Balanced: return {"Balanced", "Up to 192 kbps. About 40% less data."};
    case DataSaver: return {"Data saver", "Up to 128 kbps, for slow or metered connections."};
    // Leaves the switch for the return below, which also serves a value outside the enumeration,
    // so there is always a text.
    case Best: break;
  }
  return {"Best", "Highest MP3 bitrate Yandex offers, up to 320 kbps."};
}

}  // namespace

std::string_view quality_label(ym_api::Quality quality) {
  return i18n::tr(texts_of(quality).label);
}

std::string_view quality_hint(ym_api::Quality quality) {
  return i18n::tr(texts_of(quality).hint);
}

void apply_language(Language language) {
  // System asks for the user's preference at the time of this call; English gives false and
  // Russian true.
  i18n::ui_russian =
      language == Language::System ? i18n::prefers_russian() : language == Language::Russian;
}

}  // namespace app

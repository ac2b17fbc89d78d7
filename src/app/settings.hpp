// The user's settings, and what they are called.
#pragma once

#include <string_view>

#include <boost/describe/enum.hpp>

#include "ym_api/listening.hpp"

namespace app {

BOOST_DEFINE_ENUM_CLASS(Appearance, System, Light, Dark)
BOOST_DEFINE_ENUM_CLASS(Language, System, English, Russian)

struct Settings {
  ym_api::Quality quality = ym_api::Quality::Best;
  Appearance appearance = Appearance::System;
  Language language = Language::System;
  float volume = 0.7f;  // from 0 to 1

  bool operator==(const Settings&) const = default;
};

// Both in the interface language.
std::string_view quality_label(ym_api::Quality quality);
std::string_view quality_hint(ym_api::Quality quality);

// Sets the interface language.
void apply_language(Language language);

}  // namespace app

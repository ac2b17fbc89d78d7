/*
 * Picks the interface language from the environment and fills translated patterns. `tr` consults
 * the shared `ui_russian` flag, while `prefers_russian` reports a preference without setting it.
 */
#include "i18n/translate.hpp"

#include <cstdlib>

#include "base/text.hpp"

namespace i18n {

bool prefers_russian() {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    // LANGUAGE is a list such as "ru:en"; a locale may read "ru_RU.UTF-8" or "ru.UTF-8".
    const std::string_view locales = value;
    // The first variable that is set and not empty decides alone: with LANGUAGE "en" and LANG
    // "ru_RU.UTF-8" the answer is false.
    return base::ascii_lower(locales.substr(0, locales.find_first_of("_-:.@"))) == "ru";
  }
  return false;
}

std::string_view tr(std::string_view english) {
  return ui_russian ? translate(english).value_or(english) : english;
}

std::string tr_format(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
  constexpr std::string_view placeholder = "{}";
  std::string text;
  std::string_view rest = tr(pattern);
  const auto* argument = arguments.begin();
  for (auto at = rest.find(placeholder); at != rest.npos; at = rest.find(placeholder)) {
    text += rest.substr(0, at);
    // A placeholder without an argument vanishes, and a "{}" inside an argument stays as text,
    // since only `rest` is searched.
    if (argument != arguments.end()) text += *argument++;
    rest.remove_prefix(at + placeholder.size());
  }
  return text.append(rest);
}

}  // namespace i18n

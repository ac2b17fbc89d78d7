// The interface language. Every fixed text is an English literal, shown through `tr`.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace i18n {

// Read and written on the GUI thread only.
inline bool ui_russian = false;

// Whether the system's most preferred locale is Russian.
bool prefers_russian();

// The Russian for an English text, whatever the interface language.
std::optional<std::string_view> translate(std::string_view english);

// The text to show for an English literal. One without a translation stays as it is.
std::string_view tr(std::string_view english);

// `tr` of the pattern, with the arguments, as they stand, in place of its "{}"s.
std::string tr_format(std::string_view pattern, std::initializer_list<std::string_view> arguments);

}  // namespace i18n

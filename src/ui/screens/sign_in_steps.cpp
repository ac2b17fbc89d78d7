/*
 * Draws the three numbered steps of confirming a code and, below them, a row with the time left
 * and a way to cancel. The device code supplies the address and the code to enter, which are
 * shortened or spaced for reading. The buttons' messages carry neither, so those altered forms go
 * no further than the labels.
 */
#include "ui/screens/sign_in_steps.hpp"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "base/text.hpp"
#include "ui/vocabulary.hpp"
#include "ui/widgets/time_text.hpp"

namespace ui {
namespace {

// "ABCD EFGH", for the usual code of eight letters and digits.
std::string shown_code(const std::string& code) {
  constexpr std::size_t half = 4;
  // As an unsigned value, a byte of a multi-byte character is 0x80 or above, and the first test
  // rejects it before is_letter_or_digit is asked.
  const auto plain = [](unsigned char byte) {
    return byte < 0x80 && base::is_letter_or_digit(byte);
  };
  // size() counts bytes, which equal characters once each byte is plain ASCII, so cutting at 4
  // can't split a character. "ABC-1234" has the length but also a dash, and is returned as it is,
  // like a code of another length.
  if (code.size() != 2 * half || !std::ranges::all_of(code, plain)) return code;
  return code.substr(0, half) + ' ' + code.substr(half);
}

// For reading only. The result is a view into url, so the string behind it has to live as long as
// the result is used.
std::string_view shown_address(std::string_view url) {
  for (const std::string_view scheme : {"https://", "http://"}) {
    if (url.starts_with(scheme)) url.remove_prefix(scheme.size());
  }
  while (url.ends_with('/')) url.remove_suffix(1);
  return url;
}

// Takes a Flex because the padding is set on it here; the 4 on top lowers the content a little
// beside the badge.
Element sign_in_step(const AppPalette& palette, int number, Flex content) {
  const Element badge = container(label(std::to_string(number), semibold(14), palette.text_muted))
                            .style(outline_pill_style(palette))
                            .center()
                            .size(30);
  return row({badge, content.padding({4, 0, 0, 0})}).spacing(14);
}

Element instruction(std::string_view words) {
  return label(words, medium(14)).wrap();
}

Element remark(const AppPalette& palette, std::string_view words) {
  return paragraph(words, 13.5, palette.text_muted);
}

Flex open_step(const AppPalette& palette, const ym_api::DeviceCode& code) {
  return column(
             {instruction(tr_format("Open {}", {shown_address(code.verification_url)})),
              remark(palette, tr("On this computer or your phone. You can also scan the QR code.")),
              icon_pill_button(palette, UiIcon::Globe, tr("Open in browser"),
                               msg::sign_in::OpenPage{})})
      .spacing(6);
}

Flex code_step(const AppPalette& palette, const app::PendingCode& pending) {
  const Element code =
      container(label(shown_code(pending.code.user_code), display(30, 1.5f)).wrap())
          .style(card_style(palette))
          .padding({11, 18});
  const auto copy_title = app::just_copied(pending) ? tr("Copied") : tr("Copy code");
  const Element copy =
      icon_pill_button(palette, UiIcon::Copy, copy_title, msg::sign_in::CopyCode{});
  return column({instruction(tr("Enter this code")),
                 row({code, copy}).spacing(14).align(Align::Center)})
      .spacing(10);
}

Flex return_step(const AppPalette& palette) {
  return column({instruction(tr("Come back here")),
                 remark(palette, tr("Tulvo signs you in as soon as you allow access."))})
      .spacing(4);
}

Element waiting_row(const AppPalette& palette, const app::PendingCode& pending) {
  // The time left is read while building, so the countdown moves on only when this row is built
  // again.
  const std::string countdown = tr_format("Waiting for confirmation · code expires in {}",
                                          {time_text(app::time_left(pending))});
  return row({container().style(accent_pill_style(palette)).size(9),
              label(countdown, regular(13.5), palette.text_muted), space().width(12),
              link_button(palette, tr("Cancel"), medium(13.5), msg::sign_in::Cancel{})})
      .spacing(10)
      .align(Align::Center);
}

}  // namespace

Element sign_in_steps(const AppPalette& palette, const app::PendingCode& pending) {
  return column({sign_in_step(palette, 1, open_step(palette, pending.code)),
                 sign_in_step(palette, 2, code_step(palette, pending)),
                 sign_in_step(palette, 3, return_step(palette)), waiting_row(palette, pending)})
      .spacing(20);
}

}  // namespace ui

/*
 * Draws the signed-in account with its plan and a sign-out button. The plan line is made in
 * stages: plan_text checks for Plus, written_date turns the start of the end timestamp into a
 * date, and take_number reads that date's parts one after another.
 */
#include "ui/views/account_card.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "base/number.hpp"
#include "ui/vocabulary.hpp"
#include "ui/widgets/brand.hpp"
#include "ui/widgets/page_pieces.hpp"

namespace ui {
namespace {

// As they are written in a date.
constexpr std::array english_months = {"January",   "February", "March",    "April",
                                       "May",       "June",     "July",     "August",
                                       "September", "October",  "November", "December"};
// Same order and length as the English names: the month number indexes either array, and choosing
// between them by reference needs both to have one type.
constexpr std::array russian_months = {"января",   "февраля", "марта",  "апреля",
                                       "мая",      "июня",    "июля",   "августа",
                                       "сентября", "октября", "ноября", "декабря"};

// Removes the text up to the next dash, and reads it as a number.
std::optional<unsigned> take_number(std::string_view& text) {
  // Without a dash, find gives npos and substr takes the whole rest. For a last part of "05" the
  // length plus a dash would be 3, so min keeps remove_prefix within the 2 characters left.
  const std::string_view digits = text.substr(0, text.find('-'));
  text.remove_prefix(std::min(digits.size() + 1, text.size()));
  return base::parse_integer<unsigned>(digits);
}

// "5 March 2026" for a text that begins with "2026-03-05".
std::optional<std::string> written_date(std::string_view timestamp) {
  constexpr std::size_t date_length = 10;
  if (timestamp.size() < date_length) return std::nullopt;
  // Cutting the time off first lets the day end the text: from "2026-03-05T10:00" it is read as
  // "05", not "05T10:00". The three calls below must keep their order, as each one removes the
  // part it reads.
  std::string_view date = timestamp.substr(0, date_length);
  const auto year = take_number(date);
  const auto month = take_number(date);
  const auto day = take_number(date);
  const auto& months = i18n::ui_russian ? russian_months : english_months;
  // The month is checked before it becomes an index: 1 gives months[0], 12 gives months[11], while
  // 0 and 13 give no date.
  if (!year || !month || !day || *month < 1 || *month > months.size()) return std::nullopt;
  return fmt::format("{} {} {}", *day, months[*month - 1], *year);
}

std::string plan_text(const ym_api::AccountSummary& account) {
  if (!account.has_plus) {
    return std::string(tr("No Plus subscription. Tracks play as 30-second previews."));
  }
  // A missing end becomes an empty text, too short for a date, and the plan is then named without
  // one.
  const auto end = written_date(account.subscription_end.value_or(""));
  return end ? tr_format("Yandex Plus until {}", {*end}) : std::string(tr("Yandex Plus"));
}

}  // namespace

Element account_card(const PageContext& page) {
  const AppPalette& palette = page.palette;
  // Needs a signed-in session, since the result of signed_in is dereferenced here.
  const ym_api::AccountSummary& account = app::signed_in(page.app)->account;
  const Color plan_color = account.has_plus ? palette.success : palette.text_muted;
  const Element words = column({section_title(palette, account.name),
                                label(account.login, regular(14), palette.text_muted),
                                label(plan_text(account), medium(13), plan_color).wrap()})
                            .spacing(4)
                            .width(fill);
  const Element identity =
      row({avatar_view(palette, account, 56, 22), words}).spacing(18).align(Align::Center);
  const Element sign_out =
      icon_pill_button(palette, UiIcon::LogOut, tr("Sign out"), msg::SignOut{});
  return container(side_by_side(page, identity, sign_out, 18, Align::Center))
      .style(card_style(palette))
      .padding(24);
}

}  // namespace ui

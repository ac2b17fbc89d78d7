/*
 * Builds the sign-in screen as two panes drawn from one SignInScreen: the form, then the QR code.
 * The phase drives both: Idle and Requesting show a button, while PendingCode shows the numbered
 * steps and gives the second pane an address to encode. The token form is another way in, opened
 * and closed by a link whatever the phase. Presses and typing leave as messages, and a later build
 * shows their outcome.
 */
#include "ui/screens/sign_in.hpp"

#include <string>
#include <variant>

#include "base/match.hpp"
#include "base/text.hpp"
#include "ui/screens/sign_in_steps.hpp"
#include "ui/vocabulary.hpp"
#include "ui/widgets/brand.hpp"
#include "ui/widgets/divider.hpp"
#include "ui/widgets/qr_code.hpp"

namespace ui {
namespace {

using app::PendingCode;
using app::SignInScreen;

constexpr float side_margin = 56;
constexpr float narrowest_form = 630;  // holds the code beside its button, in both languages
constexpr float roomy_height = 760;    // holds the steps under the whole introduction

constexpr float qr_side = 200;
constexpr Color qr_lock_color = rgb(0x686178);
constexpr Color qr_caption_color = rgb(0x4A4458);

// The error is drawn apart from the phase, so it can stand beneath the button as well as beneath
// the steps.
Element action_column(const AppPalette& palette, const SignInScreen& screen) {
  const Element body = base::match(
      screen.phase,
      [&](SignInScreen::Idle) -> Element {
        return accent_pill_button(palette, tr("Get sign-in code"), msg::sign_in::GetCode{});
      },
      [&](SignInScreen::Requesting) -> Element {
        // An empty message, so pressing again during the request sends no second GetCode.
        return accent_pill_button(palette, tr("Getting a code…"), {});
      },
      [&](const PendingCode& pending) { return sign_in_steps(palette, pending); });
  const Element error =
      screen.error ? paragraph(*screen.error, 14, palette.danger).max_width(500) : Element();
  return column({body, error}).spacing(16);
}

Element token_form(const AppPalette& palette, const std::string& token) {
  // The button and the field's submit share this message. A token of nothing but spaces trims to
  // empty and leaves both without one. UseToken carries no text itself: the token travels in
  // TokenChanged as it is typed.
  const AnyMessage use = base::trim(token).empty() ? AnyMessage() : msg::sign_in::UseToken{};
  const Element field =
      text_input("token", token, regular(16))
          .placeholder(std::string(tr("Paste OAuth token")))
          .password()
          .style(text_field_style(palette))
          .padding({10, 14})
          .width(320)
          .on_input([](std::string typed) { return msg::sign_in::TokenChanged{std::move(typed)}; })
          .on_submit(use);
  return row({field, outline_pill_button(palette, tr("Sign in"), use)})
      .spacing(8)
      .align(Align::Center);
}

Element token_part(const AppPalette& palette, const SignInScreen& screen) {
  const auto link =
      screen.show_token ? tr("Hide token sign-in") : tr("Sign in with an existing token instead");
  return column({link_button(palette, link, regular(13.5), msg::sign_in::ToggleToken{}),
                 screen.show_token ? token_form(palette, screen.token) : Element()})
      .spacing(10);
}

// In a low window the introduction makes way for the steps, and what is still too long scrolls.
Element form_pane(const AppPalette& palette, const SignInScreen& screen, Size room) {
  // Both conditions count: at a height of 700 the pending steps drop the introduction and shrink
  // heading and margins, while the lone button leaves them as they are.
  const bool crowded =
      std::holds_alternative<PendingCode>(screen.phase) && room.height < roomy_height;
  const float margin = crowded ? 24 : 44;
  const auto introduction =
      tr("Tulvo plays your Yandex Music library, My Wave and playlists. You confirm sign-in on "
         "Yandex's own page, so your password never passes through this app.");
  const auto footer =
      tr("Tulvo is an unofficial client and isn't affiliated with Yandex. Your sign-in token is "
         "kept in the system keychain.");
  const Element form =
      column({brand_header_view(palette),
              label(tr("Sign in with your Yandex account"), display(crowded ? 22 : 34, 1.12f))
                  .wrap()
                  .max_width(520),
              crowded ? Element() : paragraph(introduction, 15, palette.text_muted).max_width(500),
              action_column(palette, screen), token_part(palette, screen)})
          .spacing(crowded ? 20 : 26)
          .padding({margin, side_margin, 0, side_margin});
  // The footer stands outside the scrollable, so it stays in view while the form scrolls. The form
  // has no bottom padding; the footer's 12 on top makes the gap.
  return column({
      scrollable(form).style(thin_scrollbar_style(palette)),
      container(paragraph(footer, 12.5, palette.text_muted).max_width(520))
          .padding({12, side_margin, margin, side_margin})
          .width(fill),
  });
}

Element qr_pane(const AppPalette& palette, const SignInScreen& screen) {
  const auto* pending = std::get_if<PendingCode>(&screen.phase);
  const auto modules =
      pending ? qr_modules(pending->code.verification_url) : base::SharedList<bool>();
  // Picture and caption both go by the modules rather than the phase, so they agree even if an
  // address yields no modules.
  const Element picture =
      modules.empty()
          ? Element(container(icon_view(UiIcon::Lock, qr_lock_color)).center().size(qr_side))
          : qr_code(modules, ink, white).size(qr_side);
  const auto caption = modules.empty() ? tr("A QR code appears with your sign-in code")
                                       : tr("Scan to open the sign-in page");
  const Element content =
      column({picture,
              label(caption, regular(12.5), qr_caption_color).wrap().center().max_width(qr_side)})
          .spacing(10)
          .align(Align::Center);
  return container(container(content).style(qr_card_style(palette)).padding(18))
      .style(sign_in_backdrop_style(palette))
      .center()
      .width(fill_portion(20))
      .height(fill);
}

}  // namespace

Element sign_in_view(const AppPalette& palette, const SignInScreen& screen) {
  // Holds references, so palette and screen have to outlive the calls that responsive makes to it.
  const auto form = [&palette, &screen](Size room) { return form_pane(palette, screen, room); };
  // The panes share the width 21 to 20. Leaving the divider aside, the form's share is 630 at a
  // width of 1230; in a narrower window min_width holds it there at the QR pane's cost.
  return row({
      responsive(form).width(fill_portion(21)).min_width(narrowest_form),
      vertical_divider(palette),
      qr_pane(palette, screen),
  });
}

}  // namespace ui

/*
 * Draws the open playlist dialog as a centred card over a scrim that closes it. The kind of dialog
 * held in the variant selects a dialog_view overload, which fills the shared card with its own
 * text, field and buttons. The field shows the name held by the dialog and sends each edit out as
 * a message, so nothing typed is stored here.
 */
#include "ui/views/dialogs.hpp"

#include <string>
#include <string_view>

#include "app/widget_ids.hpp"
#include "base/match.hpp"
#include "base/text.hpp"
#include "ui/vocabulary.hpp"

namespace ui {
namespace {

namespace dialog = app::dialog;

// A name of nothing but blanks trims to empty and yields an empty message, so there is nothing to
// submit. The trimmed text is used for this test only.
AnyMessage if_named(std::string_view name, AnyMessage message) {
  return base::trim(name).empty() ? AnyMessage() : std::move(message);
}

Element sheet_card(const AppPalette& palette, std::string_view title, Element content) {
  const Element header = row({
      section_title(palette, title).wrap(3).width(fill),
      icon_button(palette, UiIcon::X, msg::CloseSheet{}).padding(6),
  });
  return container(column({header, std::move(content)}).spacing(14))
      .style(dialog_card_style(palette))
      .padding(18)
      .width(380);
}

// `submit` is what the Enter key sends, and may be the empty message from if_named.
Element sheet_text_field(const AppPalette& palette, const std::string& name, AnyMessage submit) {
  return text_input(app::sheet_input_id, name, regular(16))
      .placeholder(std::string(tr("Playlist name")))
      .style(text_field_style(palette))
      .padding({10, 14})
      .on_input([](std::string typed) { return msg::SheetText{std::move(typed)}; })
      .on_submit(std::move(submit));
}

Element sheet_actions(const AppPalette& palette, Button action) {
  // The stretching space pushes both buttons to the right end.
  return row({space().width(fill), outline_pill_button(palette, tr("Cancel"), msg::CloseSheet{}),
              action.padding({10, 18})})
      .spacing(8);
}

Element dialog_view(const AppPalette& palette, const dialog::NewPlaylist& dialog) {
  // One message serves both the field and the button, so Enter and a press obey the same check on
  // the name. `dialog.add` changes only the help text.
  const AnyMessage create = if_named(dialog.name, msg::CreatePlaylist{});
  const auto help = dialog.add ? tr("The track goes in once it's created.")
                               : tr("Only you can see it until you make it public.");
  const Element content =
      column({sheet_text_field(palette, dialog.name, create),
              paragraph(help, 13, palette.text_muted),
              sheet_actions(palette, accent_pill_button(palette, tr("Create"), create))})
          .spacing(14)
          .width(fill);
  return sheet_card(palette, tr("New playlist"), content);
}

Element dialog_view(const AppPalette& palette, const dialog::Rename& dialog) {
  const AnyMessage rename = if_named(dialog.name, msg::RenamePlaylist{});
  const Element content =
      column({sheet_text_field(palette, dialog.name, rename),
              sheet_actions(palette, accent_pill_button(palette, tr("Rename"), rename))})
          .spacing(14);
  return sheet_card(palette, tr("Rename playlist"), content);
}

Element dialog_view(const AppPalette& palette, const dialog::ConfirmDelete& dialog) {
  const auto warning =
      tr("The playlist and its track order go away for good. The tracks stay in Yandex Music.");
  // The id travels inside the message, unlike in the other two dialogs, whose messages carry
  // nothing. The danger style is set after the accent one to replace it.
  const Button confirm = accent_pill_button(palette, tr("Delete"), msg::DeletePlaylist{dialog.id})
                             .style(danger_pill_style(palette));
  const Element content =
      column({note_text_view(palette, warning), sheet_actions(palette, confirm)})
          .spacing(16)
          .width(fill);
  return sheet_card(palette, tr_format("Delete “{}”?", {dialog.title}), content);
}

}  // namespace

Element playlist_dialogs_view(const AppPalette& palette, const app::PlaylistDialog& dialog) {
  // Each kind of dialog the variant can hold needs its own dialog_view overload for this to
  // compile.
  const Element card =
      base::match(dialog, [&](const auto& open) { return dialog_view(palette, open); });
  // The scrim comes first so that the card lies over it. The card is opaque, which stops a press
  // on it from falling through and closing the dialog.
  return stack({
      mouse_area(container().style(scrim_style()).size(fill)).on_press(msg::CloseSheet{}),
      container(opaque(card)).center().size(fill),
  });
}

}  // namespace ui

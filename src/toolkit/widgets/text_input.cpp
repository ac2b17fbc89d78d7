// The text field. Editing is the window's business; without the focus the value is plain text.
#include "base/text.hpp"
#include "toolkit/controls.hpp"
#include "toolkit/widget.hpp"

namespace toolkit {
namespace {

class TextInputWidget : public Widget {
public:
  TextInputWidget(std::string id, std::string value, TextStyle text_style)
      : Widget(fill, shrink), id_(std::move(id)), value_(std::move(value)), text_(text_style) {}

  // Adds one mask sign for each character rather than each byte. The mask is set even for an empty
  // value, because its presence is what tells the editor to hide the text. Starting afresh makes a
  // second call harmless.
  void hide_value() {
    mask_.emplace();
    for (auto left = base::characters(value_).size(); left > 0; --left) *mask_ += password_mask;
  }

  // The height is one line of text whatever the value, so nothing has to be measured.
  Size arrange(std::vector<Node>&, const Room&, TextMeasurer&) const override {
    return {0, text_.size * text_.line_height};
  }

  void place(Node& node, Place place) const override {
    const bool focused = place.memory.focused == id_;
    // Replaces the identity from the tree with the field's name before listening, so that the
    // field is known by its id wherever it stands.
    place.identity = named_identity(id_);
    place.listen(node.element);
    place.draw_box(focused ? style.focused : style.active);

    const Rect line = place.content_bounds(node);
    // An empty field shows the placeholder even with the focus. Otherwise the value is drawn here
    // only without the focus, or it would appear twice, once under the editor.
    if (value_.empty()) {
      place.draw(line, shape::Text{placeholder, text_, style.placeholder});
    } else if (!focused) {
      place.draw(line, shape::Text{mask_ ? *mask_ : value_, text_, style.value});
    }
    // The editor gets the real value and a flag for hiding it, not the mask, since it has to edit
    // the actual text.
    if (focused) {
      place.draw(
          line, shape::Editor{id_, value_, text_, style.value, style.selection, mask_.has_value()});
    }
  }

  // A press only moves the focus, which shows at the next placing. Edits go out as messages and
  // leave value_ as it was, so new text appears once a field is built with it. Without on_input an
  // edit is passed on.
  Reply handle(const Event& event, const Input& input) const override {
    if (is_press(event, MouseButton::Left)) {
      input.memory.focused = id_;
      return Reply::Hold;
    }
    if (const auto* edit = std::get_if<event::Edit>(&event); edit && on_input) {
      return input.send(on_input(edit->text));
    }
    return std::holds_alternative<event::Submit>(event) ? input.send(on_submit) : Reply::Pass;
  }

  std::optional<Cursor> cursor() const override { return Cursor::Text; }

  TextInputStyle style;
  std::string placeholder;
  Callback<std::string> on_input;
  AnyMessage on_submit;

private:
  std::string id_;
  std::string value_;
  TextStyle text_;
  std::optional<std::string> mask_;
};

}  // namespace

TextInput& TextInput::style(TextInputStyle style) {
  return set(widget<TextInputWidget>().style, std::move(style));
}

TextInput& TextInput::placeholder(std::string text) {
  return set(widget<TextInputWidget>().placeholder, std::move(text));
}

TextInput& TextInput::password() {
  widget<TextInputWidget>().hide_value();
  return *this;
}

TextInput& TextInput::on_input(Callback<std::string> with_text) {
  return set(widget<TextInputWidget>().on_input, std::move(with_text));
}

TextInput& TextInput::on_submit(AnyMessage message) {
  return set(widget<TextInputWidget>().on_submit, std::move(message));
}

TextInput text_input(std::string id, std::string value, TextStyle style) {
  return TextInput(std::make_shared<TextInputWidget>(std::move(id), std::move(value), style));
}

}  // namespace toolkit

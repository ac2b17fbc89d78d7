/*
 * Translates between BusValue and libdbus's iterators, with BusMessage owning one reference to the
 * message. Outgoing values go through `append`, which picks the wire type from the variant's
 * alternative and recurses for lists and properties. Incoming ones go through `read`, which knows
 * fewer types and unwraps variants. Views returned by the accessors point into the message and
 * last no longer than it does.
 */
#include "desktop/bus_message.hpp"

#include <array>
#include <optional>

#include <dbus/dbus.h>

#include "base/match.hpp"
#include "base/text.hpp"

namespace desktop {
namespace {

// Declared early because of a cycle: properties hold variants, and a variant can hold any value,
// properties included.
void append(DBusMessageIter& to, const BusValue& value);

// libdbus reads through a pointer to the value, so T must have exactly the wire type's size; that
// is why a bool is passed as dbus_bool_t. For texts the value is itself a char pointer.
template <class T>
void append_basic(DBusMessageIter& to, int type, T value) {
  dbus_message_iter_append_basic(&to, type, &value);
}

// Nothing may be appended to `to` until the container is closed, so `fill` must write to `inside`
// alone. The signature describes the contents; a dictionary entry takes null.
template <class Fill>
void append_container(DBusMessageIter& to, int type, const char* signature, Fill fill) {
  DBusMessageIter inside;
  dbus_message_iter_open_container(&to, type, signature, &inside);
  fill(inside);
  dbus_message_iter_close_container(&to, &inside);
}

// libdbus aborts the process on invalid UTF-8.
void append_text(DBusMessageIter& to, const std::string& text) {
  // The converted text is a temporary that lasts until the call ends, by which time libdbus has
  // copied it.
  append_basic(to, DBUS_TYPE_STRING, base::valid_utf8(text).c_str());
}

void append_variant(DBusMessageIter& to, const BusValue& value) {
  append_container(to, DBUS_TYPE_VARIANT, signature_of(value).c_str(),
                   [&](auto& inside) { append(inside, value); });
}

void append_property(DBusMessageIter& to, const BusProperty& property) {
  // An entry holds exactly one key and one value, in this order.
  append_container(to, DBUS_TYPE_DICT_ENTRY, nullptr, [&](auto& entry) {
    append_text(entry, property.name);
    append_variant(entry, property.value);
  });
}

// The signature is that of one element, given up front so that an empty list still has a type.
template <class Items, class Append>
void append_array(DBusMessageIter& to, const char* signature, const Items& items, Append add) {
  append_container(to, DBUS_TYPE_ARRAY, signature, [&](auto& inside) {
    for (const auto& item : items) add(inside, item);
  });
}

void append(DBusMessageIter& to, const BusValue& value) {
  // Object paths go out unconverted, unlike texts, so they must already be valid D-Bus paths.
  base::match(
      value, [&](bool flag) { append_basic<dbus_bool_t>(to, DBUS_TYPE_BOOLEAN, flag); },
      [&](std::uint32_t number) { append_basic(to, DBUS_TYPE_UINT32, number); },
      [&](std::int64_t number) { append_basic(to, DBUS_TYPE_INT64, number); },
      [&](double number) { append_basic(to, DBUS_TYPE_DOUBLE, number); },
      [&](const std::string& text) { append_text(to, text); },
      [&](const ObjectPath& path) { append_basic(to, DBUS_TYPE_OBJECT_PATH, path.path.c_str()); },
      [&](const std::vector<std::string>& texts) { append_array(to, "s", texts, append_text); },
      [&](const BusProperties& all) { append_array(to, "{sv}", all, append_property); });
}

// None means either the end of the arguments or a type not listed here; booleans, doubles and
// arrays can be sent but not read. Texts are copied, as libdbus's pointers belong to the message.
std::optional<BusValue> read(DBusMessageIter& from) {
  const auto basic = [&] {
    DBusBasicValue value;
    dbus_message_iter_get_basic(&from, &value);
    return value;
  };
  switch (dbus_message_iter_get_arg_type(&from)) {
    case DBUS_TYPE_UINT32: return std::uint32_t{basic().u32};
    case DBUS_TYPE_INT64: return std::int64_t{basic().i64};
    case DBUS_TYPE_STRING: return std::string(basic().str);
    case DBUS_TYPE_OBJECT_PATH: return ObjectPath{basic().str};
    case DBUS_TYPE_VARIANT: {
      DBusMessageIter inside;
      dbus_message_iter_recurse(&from, &inside);
      // The inner value comes back bare, so a variant holding 7 as UINT32 reads the same as a
      // plain 7.
      return read(inside);
    }
    default: return std::nullopt;
  }
}

// A string_view must not be built from null, which libdbus returns for a missing field.
std::string_view or_empty(const char* text) {
  return text ? text : "";
}

}  // namespace

std::string signature_of(const BusValue& value) {
  // In the order of BusValue's alternatives: a double has index 3 and gives "d". The assertion
  // compares only the counts, so a reordering must be made in both places.
  constexpr std::array signatures{"b", "u", "x", "d", "s", "o", "as", "a{sv}"};
  static_assert(signatures.size() == std::variant_size_v<BusValue>);
  return signatures[value.index()];
}

void BusMessage::Release::operator()(DBusMessage* message) const {
  dbus_message_unref(message);
}

// Takes over the caller's reference. The early return matters for `borrow`, whose message may be a
// received one that must not be written to.
BusMessage::BusMessage(DBusMessage* owned, const Arguments& arguments) : message_(owned) {
  if (arguments.empty()) return;
  DBusMessageIter to;
  dbus_message_iter_init_append(owned, &to);
  for (const auto& argument : arguments) append(to, argument);
}

BusMessage BusMessage::call(const BusObject& object, const char* method,
                            const Arguments& arguments) {
  return {dbus_message_new_method_call(object.service, object.path, object.interface, method),
          arguments};
}

BusMessage BusMessage::signal(const char* path, const char* interface, const char* name,
                              const Arguments& arguments) {
  return {dbus_message_new_signal(path, interface, name), arguments};
}

BusMessage BusMessage::borrow(DBusMessage* message) {
  // The added reference is the one that Release gives back, so libdbus's own stays untouched.
  return {dbus_message_ref(message), {}};
}

BusMessage BusMessage::reply(const Arguments& arguments) const {
  // libdbus takes the serial and the addressee of the answer from this message, which must be a
  // call that was received.
  return {dbus_message_new_method_return(get()), arguments};
}

BusMessage BusMessage::reply_in_variant(const BusValue& value) const {
  // Starts without arguments, since `reply({value})` would append the value bare: a number would
  // have the signature "u" where this gives "v".
  BusMessage answer = reply({});
  DBusMessageIter to;
  dbus_message_iter_init_append(answer.get(), &to);
  append_variant(to, value);
  return answer;
}

BusMessage BusMessage::error_reply(const char* name, const char* text) const {
  // Both texts reach libdbus as they are, without the conversion in `append_text`, so they must be
  // valid UTF-8 and `name` a valid error name.
  return {dbus_message_new_error(get(), name, text), {}};
}

bool BusMessage::is_call() const {
  return dbus_message_get_type(get()) == DBUS_MESSAGE_TYPE_METHOD_CALL;
}

bool BusMessage::is_signal() const {
  return dbus_message_get_type(get()) == DBUS_MESSAGE_TYPE_SIGNAL;
}

std::string_view BusMessage::path() const {
  return or_empty(dbus_message_get_path(get()));
}

std::string_view BusMessage::interface() const {
  return or_empty(dbus_message_get_interface(get()));
}

std::string_view BusMessage::member() const {
  return or_empty(dbus_message_get_member(get()));
}

std::string_view BusMessage::signature() const {
  return or_empty(dbus_message_get_signature(get()));
}

BusMessage::Arguments BusMessage::arguments() const {
  Arguments values;
  DBusMessageIter from;
  dbus_message_iter_init(get(), &from);
  // Stops at the first value that `read` does not know, so positions match the message: with the
  // signature "usbu" the result holds the first two, and the last number is left out.
  while (auto value = read(from)) {
    values.push_back(std::move(*value));
    dbus_message_iter_next(&from);
  }
  return values;
}

}  // namespace desktop

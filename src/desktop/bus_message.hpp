// D-Bus messages, with the few types of value that Tulvo sends and reads.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

struct DBusMessage;

namespace desktop {

struct ObjectPath {
  std::string path;

  bool operator==(const ObjectPath&) const = default;
};

struct BusProperty;
using BusProperties = std::vector<BusProperty>;  // a{sv}

// Texts need not be valid UTF-8.
using BusValue = std::variant<bool, std::uint32_t, std::int64_t, double, std::string, ObjectPath,
                              std::vector<std::string>, BusProperties>;

struct BusProperty {
  std::string name;
  BusValue value;

  bool operator==(const BusProperty&) const = default;
};

std::string signature_of(const BusValue& value);

struct BusObject {
  const char* service;
  const char* path;
  const char* interface;
};

class BusMessage {
public:
  using Arguments = std::vector<BusValue>;

  static BusMessage call(const BusObject& object, const char* method, const Arguments& arguments);
  static BusMessage signal(const char* path, const char* interface, const char* name,
                           const Arguments& arguments);
  // Takes a reference of its own.
  static BusMessage borrow(DBusMessage* message);

  BusMessage reply(const Arguments& arguments) const;
  BusMessage reply_in_variant(const BusValue& value) const;
  BusMessage error_reply(const char* name, const char* text) const;

  bool is_call() const;
  bool is_signal() const;
  // Empty where the message has none.
  std::string_view path() const;
  std::string_view interface() const;
  std::string_view member() const;
  std::string_view signature() const;

  // The leading arguments that are whole numbers, texts or paths, taken out of their variants.
  Arguments arguments() const;

  DBusMessage* get() const { return message_.get(); }

private:
  struct Release {
    void operator()(DBusMessage* message) const;
  };

  BusMessage(DBusMessage* owned, const Arguments& arguments);

  std::unique_ptr<DBusMessage, Release> message_;
};

}  // namespace desktop

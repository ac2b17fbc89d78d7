#include "desktop/keyring.hpp"

#include <memory>
#include <vector>

#include <fmt/core.h>
#include <libsecret/secret.h>

namespace desktop {
namespace {

using base::fail;
using base::Result;

template <auto release>
struct Releaser {
  template <class T>
  void operator()(T* pointer) const {
    release(pointer);
  }
};

template <class T, auto release = g_object_unref>
using Owned = std::unique_ptr<T, Releaser<release>>;
using Attributes = Owned<GHashTable, g_hash_table_unref>;
using Value = Owned<SecretValue, secret_value_unref>;

// Calls a GLib function whose last parameters are a cancellable and a place for its error.
template <class Function, class... Arguments>
auto call(Function function, Arguments... arguments) {
  GError* raised = nullptr;
  const auto value = function(arguments..., nullptr, &raised);
  const Owned<GError, g_error_free> error(raised);
  using Outcome = Result<std::remove_const_t<decltype(value)>>;
  return error ? Outcome(fail(error->message)) : Outcome(value);
}

// Makes a call that gives false, without an error, when the user dismisses its prompt.
template <class... Call>
Result<void> change(Call... function_and_arguments) {
  const auto done = call(function_and_arguments...);
  if (!done) return fail(done.error());
  if (!*done) return fail("the keyring refused the change");
  return {};
}

Attributes attributes_of(KeyringEntry entry) {
  Attributes attributes(g_hash_table_new(g_str_hash, g_str_equal));
  g_hash_table_insert(attributes.get(), const_cast<char*>("service"),
                      const_cast<char*>(entry.service));
  g_hash_table_insert(attributes.get(), const_cast<char*>("user"), const_cast<char*>(entry.user));
  return attributes;
}

// GLib hands signals and clean-ups to the main context of the calling thread. Without one of its
// own that is the GUI thread's.
void leave_context(GMainContext* context) {
  while (g_main_context_iteration(context, false)) continue;
  g_main_context_pop_thread_default(context);
  g_main_context_unref(context);
}

Owned<GMainContext, leave_context> enter_own_context() {
  GMainContext* context = g_main_context_new();
  g_main_context_push_thread_default(context);
  return Owned<GMainContext, leave_context>(context);
}

// A connection lasts for one operation, so a keyring that starts late or starts again is found.
struct Opened {
  Owned<GMainContext, leave_context> context;
  Owned<GDBusConnection> bus;
  Owned<SecretService> service;
  std::vector<Owned<SecretItem>> items;  // those that match the entry
};

Result<Opened> connect() {
  Opened opened{.context = enter_own_context()};
  const auto bus = call(g_bus_get_sync, G_BUS_TYPE_SESSION);
  if (!bus) return fail(bus.error());
  opened.bus.reset(*bus);
  // By default GLib ends the process when the bus goes away.
  g_dbus_connection_set_exit_on_close(*bus, false);

  const auto service =
      call(secret_service_open_sync, SECRET_TYPE_SERVICE, nullptr, SECRET_SERVICE_OPEN_SESSION);
  if (!service) return fail(service.error());
  opened.service.reset(*service);
  return opened;
}

// libsecret's simple lookup and removal would take a locked entry for a missing one.
Result<Opened> open(KeyringEntry entry) {
  auto opened = connect();
  if (!opened) return opened;
  const auto found =
      call(secret_service_search_sync, opened->service.get(), nullptr, attributes_of(entry).get(),
           static_cast<SecretSearchFlags>(SECRET_SEARCH_ALL | SECRET_SEARCH_UNLOCK));
  if (!found) return fail(found.error());

  const Owned<GList, g_list_free> list(*found);
  for (const GList* link = list.get(); link; link = link->next) {
    opened->items.emplace_back(static_cast<SecretItem*>(link->data));
  }
  return opened;
}

}  // namespace

Result<std::optional<std::string>> read_secret(KeyringEntry entry) {
  const auto opened = open(entry);
  if (!opened) return fail(opened.error());
  if (opened->items.empty()) return std::nullopt;

  SecretItem* item = opened->items.front().get();
  if (const auto loaded = call(secret_item_load_secret_sync, item); !loaded) {
    return fail(loaded.error());
  }
  const Value value(secret_item_get_secret(item));
  if (!value) return fail("the keyring withheld the secret");
  gsize size = 0;
  const char* bytes = secret_value_get(value.get(), &size);
  return std::string(bytes, size);
}

Result<void> write_secret(KeyringEntry entry, const std::string& secret) {
  const auto opened = open(entry);
  if (!opened) return fail(opened.error());
  const Value value(
      secret_value_new(secret.data(), static_cast<gssize>(secret.size()), "text/plain"));

  if (opened->items.empty()) {
    const auto label = fmt::format("{} ({})", entry.service, entry.user);
    return change(secret_service_store_sync, opened->service.get(), nullptr,
                  attributes_of(entry).get(), SECRET_COLLECTION_DEFAULT, label.c_str(),
                  value.get());
  }
  // Storing anew could leave an entry of another schema beside ours.
  for (const auto& item : opened->items) {
    if (auto done = change(secret_item_set_secret_sync, item.get(), value.get()); !done)
      return done;
  }
  return {};
}

Result<void> delete_secret(KeyringEntry entry) {
  const auto opened = open(entry);
  if (!opened) return fail(opened.error());
  for (const auto& item : opened->items) {
    if (auto done = change(secret_item_delete_sync, item.get()); !done) return done;
  }
  return {};
}

base::Async<Result<void>> keyring_task(std::function<Result<void>()> task) {
  // Never destroyed: a frozen keyring may hold it while the process exits.
  static auto& turn = *new base::Semaphore(1);
  const auto permit = AWAIT(turn.acquire());
  co_return AWAIT(base::run_blocking([&task]() -> Result<void> {
    try {
      return task();
    } catch (...) {
      return fail("keychain task panicked");
    }
  }));
}

}  // namespace desktop

// The application as the toolkit's loop runs it.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/message.hpp"
#include "app/state.hpp"
#include "toolkit/subscription.hpp"
#include "toolkit/task.hpp"

namespace app {

using Task = toolkit::Task<Message>;
using Subscription = toolkit::Subscription<Message>;

std::pair<App, Task> app_boot();

// The only way in which the state changes. An arm that turns its message into another calls it too.
Task update_entry(App& app, const Message& message);

std::vector<Subscription> app_subscription(const App& app);

std::string app_title(const App& app);

}  // namespace app

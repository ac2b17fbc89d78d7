// An edit changes the state at once, as if the service had agreed. The service's answer, `Edited`,
// then shows a toast and reloads what has become stale.
//
// Edits go to the service one at a time, since each counts on what those before it have done. The
// reloading waits for the last of them, or it would take back what the others already show.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/update/arms.hpp"
#include "ym_api/edit.hpp"

namespace app {

struct Aftermath {
  std::string_view done;  // the toasts: English patterns, with `name` in place of a "{}"
  std::string_view failed;
  std::string name;
  std::vector<RefreshTarget> refresh;
};

Task edit_task(App& app, ym_api::Edit edit, const Aftermath& aftermath);

}  // namespace app

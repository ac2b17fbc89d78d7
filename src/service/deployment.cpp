#include "service/deployment.hpp"

#include <algorithm>
#include <forward_list>
#include <mutex>

#include <nlohmann/json.hpp>

#include "base/files.hpp"
#include "base/json.hpp"
#include "base/log.hpp"
#include "service/compiled_deployment.hpp"

namespace service {
namespace {

struct Key {
  std::string_view name;
  std::string Deployment::*value;
};

constexpr Key keys[] = {
    {"api_url", &Deployment::api_url},
    {"oauth_url", &Deployment::oauth_url},
    {"site_url", &Deployment::site_url},
    {"lrclib_url", &Deployment::lrclib_url},
    {"token_domain", &Deployment::token_domain},
    {"client_id", &Deployment::client_id},
    {"client_secret", &Deployment::client_secret},
    {"file_info_key", &Deployment::file_info_key},
    {"lyrics_key", &Deployment::lyrics_key},
    {"download_salt", &Deployment::download_salt},
};

// The process's deployment, then those that it replaced, which a task may still be reading.
struct History {
  std::mutex mutex;
  std::forward_list<Deployment> deployments;
};

// Never destroyed: a worker may still be reading while the process exits.
History& history() {
  static auto& history = *new History;
  return history;
}

}  // namespace

base::Result<Deployment> parse_deployment(std::string_view json) {
  const auto overrides = base::parse_json(json);
  if (!overrides) return base::fail(overrides.error());
  if (!overrides->is_object()) return base::fail("not a JSON object");

  auto parsed = compiled_deployment();
  for (const auto& [name, value] : keys) {
    const auto& given = base::member(*overrides, name);
    if (given.is_null()) continue;
    if (!given.is_string()) return base::fail(fmt::format("{} is not a string", name));
    auto& text = parsed.*value = given.get<std::string>();
    if (name.ends_with("_url") && text.ends_with('/')) text.pop_back();
  }
  return parsed;
}

Deployment read_deployment() {
  const auto folder = base::config_folder();
  if (!folder) return compiled_deployment();
  const auto path = *folder / "deployment.json";
  std::error_code unknown;
  if (!std::filesystem::exists(path, unknown) && !unknown) return compiled_deployment();

  auto parsed = base::read_file(path).and_then(parse_deployment);
  if (parsed) return std::move(*parsed);
  base::log("deployment: {}", parsed.error());
  return compiled_deployment();
}

const Deployment& deployment() {
  auto& [mutex, deployments] = history();
  const std::lock_guard lock(mutex);
  if (deployments.empty()) deployments.push_front(read_deployment());
  return deployments.front();
}

void set_deployment(Deployment replacement) {
  auto& [mutex, deployments] = history();
  const std::lock_guard lock(mutex);
  deployments.push_front(std::move(replacement));
}

ApiError not_configured(std::string Deployment::*value) {
  const auto name = std::ranges::find(keys, value, &Key::value)->name;
  ApiError error{ApiError::NotConfigured, std::string(name)};
  base::log_line(display_text(error));
  return error;
}

Result<std::string> configured(std::string Deployment::*value) {
  if (const auto& text = deployment().*value; !text.empty()) return text;
  return base::fail(not_configured(value));
}

}  // namespace service

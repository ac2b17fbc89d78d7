// The status of the signed-in user's account.
#pragma once

#include "service/models/subscription.hpp"

namespace service {

struct PassportPhone {
  std::optional<std::string> phone;
};

struct Account {
  std::optional<std::string> now;
  std::optional<bool> service_available;
  std::optional<std::int64_t> region;
  std::optional<std::int64_t> uid;
  std::optional<std::string> login;
  std::optional<std::string> full_name;
  std::optional<std::string> second_name;
  std::optional<std::string> first_name;
  std::optional<std::string> display_name;
  std::optional<bool> hosted_user;
  std::optional<std::string> birthday;
  std::vector<PassportPhone> passport_phones;
  std::optional<std::string> registered_at;
  std::optional<bool> has_info_for_app_metrica;
  std::optional<bool> child;
  std::optional<std::string> region_code;
  std::optional<bool> non_owner_family_member;
};

struct Permissions {
  std::optional<std::string> until;
  std::vector<std::string> values;
  std::vector<std::string> default_;
};

struct Plus {
  std::optional<bool> has_plus;
  std::optional<bool> is_tutorial_completed;
  std::optional<bool> migrated;
};

using FlagOrList = std::variant<bool, std::vector<RawJson>>;
template <>
inline constexpr auto choice_name<FlagOrList> = "FlagOrList";

struct Status {
  Box<Account> account;
  Box<Permissions> permissions;
  std::optional<std::string> advertisement;
  Box<Subscription> subscription;
  std::optional<std::int64_t> cache_limit;
  std::optional<bool> subeditor;
  std::optional<std::int64_t> subeditor_level;
  Box<Plus> plus;
  std::optional<std::string> default_email;
  std::optional<std::int64_t> skips_per_hour;
  std::optional<bool> station_exists;
  RawJson station_data;
  RawJson bar_below;
  std::optional<std::int64_t> premium_region;
  std::optional<std::int64_t> experiment;
  std::optional<bool> pretrial_active;
  std::optional<std::string> userhash;
  RawJson masterhub;
  std::optional<FlagOrList> has_options;
};

}  // namespace service

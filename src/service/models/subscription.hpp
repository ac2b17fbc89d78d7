// The signed-in user's subscription.
#pragma once

#include "service/models/user.hpp"

namespace service {

struct Price {
  // A double, so an amount with a fraction, such as 1.5, keeps it.
  std::optional<double> amount;
  std::optional<std::string> currency;
};

// Text and url are each optional, so a part may be plain text without a link.
struct LicenceTextPart {
  std::optional<std::string> text;
  std::optional<std::string> url;
};

// Everything but the lists can be absent, and an absent flag is not the same as false: callers
// must choose what absence means.
struct Product {
  std::optional<std::string> product_id;
  std::optional<std::string> type;
  std::optional<std::int64_t> duration;
  std::optional<std::int64_t> trial_duration;
  std::optional<std::string> feature;
  std::optional<bool> debug;
  std::optional<bool> plus;
  Box<Price> price;
  // The period durations are strings, kept as they were sent, unlike duration and trial_duration
  // above, which are integers.
  std::optional<std::string> common_period_duration;
  std::optional<bool> cheapest;
  std::optional<std::string> title;
  std::optional<bool> family_sub;
  std::optional<std::string> fb_image;
  std::optional<std::string> fb_name;
  std::optional<bool> family;
  std::vector<std::string> features;
  std::optional<std::string> description;
  std::optional<bool> available;
  std::optional<bool> trial_available;
  std::optional<std::string> trial_period_duration;
  std::optional<std::string> intro_period_duration;
  // Three prices may stand side by side: price, intro_price and start_price. Each Box is empty on
  // its own account.
  Box<Price> intro_price;
  std::optional<std::string> start_period_duration;
  Box<Price> start_price;
  std::vector<LicenceTextPart> licence_text_parts;
  std::optional<bool> vendor_trial_available;
  std::optional<std::string> button_text;
  std::optional<std::string> button_additional_text;
  std::vector<std::string> payment_method_types;
};

// The same record serves a subscription of the user's own and one in family_auto_renewable.
struct AutoRenewable {
  std::optional<std::string> expires;
  std::optional<std::string> vendor;
  std::optional<std::string> vendor_help_url;
  Box<Product> product;
  std::optional<bool> finished;
  Box<User> master_info;
  // Stands apart from the product's own product_id, so it can be present when product is empty.
  std::optional<std::string> product_id;
  std::optional<std::int64_t> order_id;
};

// Both ends stay text: reading does not check that they are dates or that start comes before end.
struct NonAutoRenewable {
  std::optional<std::string> start;
  std::optional<std::string> end;
};

// An absent days differs from zero days, and the Box around this record adds a third case, no
// remainder at all.
struct RenewableRemainder {
  std::optional<std::int64_t> days;
};

struct Deactivation {
  std::optional<std::string> method;
  std::optional<std::string> instructions;
};

// A subscription through a mobile operator.
struct Operator {
  std::optional<std::string> product_id;
  std::optional<std::string> phone;
  std::optional<std::string> payment_regularity;
  std::vector<Deactivation> deactivation;
  std::optional<std::string> title;
  std::optional<bool> suspended;
};

struct Subscription {
  Box<RenewableRemainder> non_auto_renewable_remainder;
  // An entry that does not read fails the whole Subscription, not just itself.
  std::vector<AutoRenewable> auto_renewable;
  std::vector<AutoRenewable> family_auto_renewable;
  std::optional<bool> had_any_subscription;
  // The underscore avoids the C++ keyword; the key that is read is "operator". Despite the
  // singular name it is a list.
  std::vector<Operator> operator_;
  Box<NonAutoRenewable> non_auto_renewable;
  std::optional<bool> can_start_trial;
  std::optional<bool> mcdonalds;
  std::optional<std::string> end;
};

}  // namespace service

// Radio stations and their settings.
#pragma once

#include "service/models/genre.hpp"

namespace service {

// Names the station "type:tag".
struct StationId {
  // Failures call this record "Id", the same word that choice_name gives the variant Id, though
  // the two are different types.
  static constexpr auto record_name = "Id";

  std::optional<std::string> type;
  std::optional<std::string> tag;
};

// Serves both as one entry of an Enum and as either bound of a DiscreteScale.
struct RestrictionValue {
  std::optional<std::string> value;
  std::optional<std::string> name;
  std::optional<std::string> image_url;
  std::optional<std::string> serialized_seed;
  std::optional<bool> unspecified;
};

// A setting that offers a list of values.
struct Enum {
  std::optional<std::string> type;
  std::optional<std::string> name;
  std::vector<RestrictionValue> possible_values;
};

// A setting that offers a scale between two bounds.
struct DiscreteScale {
  std::optional<std::string> type;
  std::optional<std::string> name;
  // The bounds are absent independently of each other, so test each before use.
  Box<RestrictionValue> min;
  Box<RestrictionValue> max;
};

// The kinds line up with StationSettings: mood and energy are scales here and integers there,
// while language, diversity and mood_energy are lists here and strings there.
struct Restrictions {
  Box<Enum> language;
  Box<Enum> diversity;
  Box<DiscreteScale> mood;
  Box<DiscreteScale> energy;
  Box<Enum> mood_energy;
};

struct Station {
  Box<StationId> id;
  std::optional<std::string> name;
  Box<Icon> icon;
  Box<Icon> mts_icon;
  Box<Icon> geocell_icon;
  std::optional<std::string> id_for_from;
  Box<Restrictions> restrictions;
  // Read separately from restrictions: either may be present without the other, and nothing here
  // merges them.
  Box<Restrictions> restrictions2;
  std::optional<std::string> full_image_url;
  std::optional<std::string> mts_full_image_url;
  // Only the identifier of the parent, so a Station does not contain another Station.
  Box<StationId> parent_id;
};

struct StationSettings {
  std::optional<std::string> language;
  std::optional<std::int64_t> mood;
  std::optional<std::int64_t> energy;
  std::optional<std::string> mood_energy;
  std::optional<std::string> diversity;
};

struct AdParams {
  // Keeps the form that was sent: 42 is held as an integer and "42" as a string, so compare both
  // alternatives.
  std::optional<Id> partner_id;
  std::optional<Id> category_id;
  std::optional<std::string> page_ref;
  std::optional<std::string> target_ref;
  std::optional<std::string> other_params;
  std::optional<std::int64_t> ad_volume;
  std::optional<std::string> genre_id;
  std::optional<std::string> genre_name;
};

struct StationResult {
  Box<Station> station;
  Box<StationSettings> settings;
  Box<StationSettings> settings2;
  Box<AdParams> ad_params;
  std::optional<std::string> explanation;
  // Left raw, so that its contents cannot fail the station.
  RawJson prerolls;
  std::optional<std::string> rup_title;
  std::optional<std::string> rup_description;
  std::optional<std::string> custom_name;
};

struct Dashboard {
  std::optional<std::string> dashboard_id;
  // One station that does not read fails the whole dashboard. A repair of its settings' mood also
  // reaches the other stations: if 0.5 failed it becomes null, and a 1.0 elsewhere becomes 1.
  std::vector<StationResult> stations;
  std::optional<bool> pumpkin;
};

}  // namespace service

// The records nested in a playlist.
#pragma once

#include "service/models/media.hpp"
#include "service/models/user.hpp"

namespace service {

// A name in the six grammatical cases of Russian.
struct CaseForms {
  std::optional<std::string> nominative;
  std::optional<std::string> genitive;
  std::optional<std::string> dative;
  std::optional<std::string> accusative;
  std::optional<std::string> instrumental;
  std::optional<std::string> prepositional;
};

struct MadeFor {
  Box<User> user_info;
  Box<CaseForms> case_forms;
};

struct PlayCounter {
  std::optional<std::int64_t> value;
  std::optional<std::string> description;
  std::optional<bool> updated;
};

struct PlaylistAbsence {
  std::optional<std::int64_t> kind;
  std::optional<std::string> reason;
};

struct OpenGraphData {
  std::optional<std::string> title;
  std::optional<std::string> description;
  Box<Cover> image;
};

struct Brand {
  std::optional<std::string> image;
  std::optional<std::string> background;
  std::optional<std::string> reference;
  std::vector<std::string> pixels;
  std::optional<std::string> theme;
  std::optional<std::string> playlist_theme;
  std::optional<std::string> button;
};

struct PlaylistAvailability {
  std::optional<bool> available;
};

struct Contest {
  std::optional<std::string> contest_id;
  std::optional<std::string> status;
  std::optional<bool> can_edit;
  std::optional<std::string> sent;
  std::optional<std::string> withdrawn;
};

}  // namespace service

/*
 * Answers the calls made to the media player object and works out which signals a new state calls
 * for. One table of methods drives both the dispatch and the introspection text, and one set of
 * property builders serves reads, change signals and introspection. A call is checked for its
 * method, argument types and path before it reaches the properties or becomes a command for the
 * sink. The stored state changes only in the update; between updates the position is computed from
 * the clock.
 */
#include "desktop/mpris_object.hpp"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

namespace desktop {
namespace {

using namespace std::literals;
using std::chrono::microseconds;
using std::chrono::milliseconds;
using Texts = std::vector<std::string>;

constexpr auto object_path = "/org/mpris/MediaPlayer2";
constexpr auto root_interface = "org.mpris.MediaPlayer2";
constexpr auto player_interface = "org.mpris.MediaPlayer2.Player";
constexpr auto properties_interface = "org.freedesktop.DBus.Properties";
constexpr auto introspectable_interface = "org.freedesktop.DBus.Introspectable";

// Every type that a method takes is one letter long.
struct Method {
  std::string_view interface, name, takes, gives;
};
// The argument types listed here are what incoming calls are checked against, so code that handles
// a method may index and unpack its arguments without checks of its own. A new method needs a row
// here and a branch that handles it.
constexpr Method methods[] = {
    {root_interface, "Raise"},
    {root_interface, "Quit"},
    {player_interface, "Play"},
    {player_interface, "Pause"},
    {player_interface, "PlayPause"},
    {player_interface, "Stop"},
    {player_interface, "Next"},
    {player_interface, "Previous"},
    {player_interface, "Seek", "x"},
    {player_interface, "SetPosition", "ox"},
    {player_interface, "OpenUri", "s"},
    {properties_interface, "Get", "ss", "v"},
    {properties_interface, "GetAll", "s", "a{sv}"},
    {properties_interface, "Set", "ssv"},
    {introspectable_interface, "Introspect", "", "s"},
};

struct Signal {
  std::string_view interface, xml;
};
constexpr Signal signals[] = {
    {player_interface, R"(<signal name="Seeked"><arg type="x"/></signal>)"},
    {properties_interface, R"(<signal name="PropertiesChanged">)"
                           R"(<arg type="s"/><arg type="a{sv}"/><arg type="as"/></signal>)"},
};

const Method* find_method(const BusMessage& call) {
  const auto found = std::ranges::find_if(methods, [&](const Method& method) {
    // D-Bus lets a caller leave out the interface; the name alone then decides, and the first row
    // that has it wins.
    return method.name == call.member() &&
           (call.interface().empty() || method.interface == call.interface());
  });
  return found == std::end(methods) ? nullptr : found;
}

std::string method_xml(const Method& method) {
  std::string arguments;
  // One element per letter, so "ox" becomes two arguments. The result type stays whole, since
  // "a{sv}" is a single argument.
  for (const char type : method.takes) arguments += fmt::format(R"(<arg type="{}"/>)", type);
  if (!method.gives.empty()) {
    arguments += fmt::format(R"(<arg type="{}" direction="out"/>)", method.gives);
  }
  return fmt::format(R"(<method name="{}">{}</method>)", method.name, arguments);
}

// The nodes above the object, which tools walk down to find it.
std::string ancestor_xml(std::string_view path) {
  // The slash at the end makes only whole path elements match. For "/org" the prefix is "/org/",
  // what remains is "mpris/MediaPlayer2", and the child named is "mpris".
  const std::string prefix = path == "/" ? "/" : std::string(path) + "/";
  std::string_view below = object_path;
  if (!below.starts_with(prefix)) return "<node/>";
  below.remove_prefix(prefix.size());
  return fmt::format(R"(<node><node name="{}"/></node>)", below.substr(0, below.find('/')));
}

BusMessage refusal(const BusMessage& call, std::string_view kind, const char* text) {
  return call.error_reply(fmt::format("org.freedesktop.DBus.Error.{}", kind).c_str(), text);
}

// A path allows few characters, and an id any.
ObjectPath track_path(const MediaTrack& track) {
  // The id follows in hexadecimal, so "a1" ends the path as "t6131". The "t" keeps the path valid
  // for an empty id, as a path may not end in a slash. Bytes are read as unsigned, or those above
  // 0x7F would print with a minus sign.
  std::string path = "/app/tulvo/track/t";
  for (const unsigned char byte : track.id) path += fmt::format("{:02x}", byte);
  return {path};
}

BusProperties metadata(const std::optional<MediaTrack>& track) {
  if (!track) return {};
  BusProperties fields{{"mpris:trackid", track_path(*track)},
                       {"xesam:title", track->title},
                       {"xesam:artist", Texts{track->artists}}};
  if (track->album) fields.push_back({"xesam:album", *track->album});
  if (track->cover_url) fields.push_back({"mpris:artUrl", *track->cover_url});
  // An unknown duration is left out rather than sent as a length of zero. MPRIS counts in
  // microseconds, so 3000 ms goes out as 3000000.
  if (track->duration > 0ms) {
    fields.push_back({"mpris:length", microseconds(track->duration).count()});
  }
  return fields;
}

BusProperties root_properties() {
  return {{"Identity", "Tulvo"s},
          {"DesktopEntry", std::string(TULVO_APP_ID)},
          {"CanQuit", false},
          {"CanRaise", false},
          {"HasTrackList", false},
          {"SupportedUriSchemes", Texts{}},
          {"SupportedMimeTypes", Texts{}}};
}

// All but the position, whose changes are not announced.
BusProperties announced_properties(const NowPlaying& now) {
  BusProperties all{{"Metadata", metadata(now.track)},
                    {"PlaybackStatus", !now.track    ? "Stopped"s
                                       : now.playing ? "Playing"s
                                                     : "Paused"s},
                    {"CanControl", true}};
  for (const char* name : {"Rate", "MinimumRate", "MaximumRate", "Volume"}) {
    all.push_back({name, 1.0});
  }
  for (const char* name : {"CanPlay", "CanPause", "CanSeek", "CanGoNext", "CanGoPrevious"}) {
    // Without a track these are all false, so a change from no track to one announces them
    // together with the metadata.
    all.push_back({name, now.track.has_value()});
  }
  return all;
}

milliseconds time_argument(const BusValue& value) {
  // Rounds towards zero: 1999 microseconds become 1 ms. The value must hold a 64-bit integer, or
  // std::get throws; the signature check in answer ensures it.
  return std::chrono::duration_cast<milliseconds>(microseconds(std::get<std::int64_t>(value)));
}

}  // namespace

std::vector<BusMessage> MprisObject::update(NowPlaying now, Clock::time_point since, bool seeked) {
  // Has to be built before the new state overwrites the old one, or nothing would ever differ.
  const BusProperties before = announced_properties(now_);
  now_ = std::move(now);
  since_ = since;
  BusProperties changed = announced_properties(now_);
  // Drops what has the same name and value as before. If only playing flips while a track is
  // loaded, PlaybackStatus alone remains.
  std::erase_if(changed, [&](const auto& one) { return std::ranges::count(before, one) > 0; });

  std::vector<BusMessage> announcements;
  if (!changed.empty()) {
    announcements.push_back(BusMessage::signal(object_path, properties_interface,
                                               "PropertiesChanged",
                                               {std::string(player_interface), changed, Texts{}}));
  }
  // Position is not among the announced properties, so a jump needs this signal of its own. It
  // carries the position as published, without the time that has passed since.
  if (seeked) {
    announcements.push_back(BusMessage::signal(object_path, player_interface, "Seeked",
                                               {microseconds(now_.position).count()}));
  }
  return announcements;
}

BusMessage MprisObject::answer(const BusMessage& call) const {
  const Method* method = find_method(call);
  if (!method) return refusal(call, "UnknownMethod", "No such method");
  // Later steps rely on this: past it, the number and types of the arguments are those in the
  // table.
  if (call.signature() != method->takes) return refusal(call, "InvalidArgs", "Wrong arguments");

  const bool ours = call.path() == object_path;
  // Introspection comes before the path check because tools also ask the nodes above the object;
  // other methods are answered on the object's own path alone.
  if (method->interface == introspectable_interface) {
    return call.reply({ours ? introspection() : ancestor_xml(call.path())});
  }
  if (!ours) return refusal(call, "UnknownObject", "No such object");
  if (method->interface == properties_interface) return answer_properties(call);
  carry_out(method->name, call.arguments());
  return call.reply({});
}

BusMessage MprisObject::answer_properties(const BusMessage& call) const {
  const auto arguments = call.arguments();
  // An interface without properties gives an empty list: GetAll then replies with an empty map,
  // while Get and Set report an unknown property.
  const BusProperties all = properties(std::get<std::string>(arguments[0]));
  if (call.member() == "GetAll") return call.reply({all});
  const auto found =
      std::ranges::find(all, std::get<std::string>(arguments[1]), &BusProperty::name);
  if (found == all.end()) return refusal(call, "UnknownProperty", "No such property");
  if (call.member() == "Set") return refusal(call, "PropertyReadOnly", "It cannot be changed");
  return call.reply_in_variant(found->value);
}

// The methods not named here are those that the properties declare unsupported.
void MprisObject::carry_out(std::string_view method, const BusMessage::Arguments& arguments) const {
  if (method == "Play") return commands_(media::Play{});
  // Stop only pauses, so the track stays and the status becomes "Paused" once the player publishes
  // it.
  if (method == "Pause" || method == "Stop") return commands_(media::Pause{});
  if (method == "PlayPause") return commands_(media::Toggle{});
  if (method == "Next") return commands_(media::Next{});
  if (method == "Previous") return commands_(media::Previous{});
  if (method == "Seek") {
    const milliseconds offset = time_argument(arguments[0]);
    // The sign moves into the flag: -5000000 microseconds become 5000 ms with forward false.
    return commands_(media::SeekBy{offset >= 0ms, std::chrono::abs(offset)});
  }
  // The caller names the track it means. If the track has changed meanwhile, the request is
  // dropped, though the caller still gets an ordinary reply.
  if (method == "SetPosition" && now_.track && arguments[0] == BusValue(track_path(*now_.track))) {
    const milliseconds target = time_argument(arguments[1]);
    const milliseconds length = now_.track->duration;
    // Targets outside the track are ignored, not clamped. The end itself is allowed, and a length
    // of 0 means unknown, so it sets no upper limit.
    if (target >= 0ms && (length == 0ms || target <= length)) commands_(media::SeekTo{target});
  }
}

BusProperties MprisObject::properties(std::string_view interface) const {
  if (interface == root_interface) return root_properties();
  if (interface != player_interface) return {};
  BusProperties all = announced_properties(now_);
  all.push_back({"Position", position().count()});
  return all;
}

microseconds MprisObject::position() const {
  if (!now_.track || !now_.advancing) return now_.position;
  // Published at 10 s and asked 3 s later, this gives 13 s, or 12 s if the track lasts only that
  // long. The clock is a steady one, so setting the system time does not move the position.
  const auto reached = now_.position + std::chrono::floor<microseconds>(Clock::now() - since_);
  const microseconds length = now_.track->duration;
  return length > 0ms ? std::min(reached, length) : reached;
}

std::string MprisObject::introspection() const {
  std::string xml = "<node>\n";
  for (const std::string_view interface :
       {root_interface, player_interface, properties_interface, introspectable_interface}) {
    xml += fmt::format("<interface name=\"{}\">\n", interface);
    for (const Method& method : methods) {
      if (method.interface == interface) xml += method_xml(method) + "\n";
    }
    for (const Signal& signal : signals) {
      if (signal.interface == interface) xml.append(signal.xml) += "\n";
    }
    // Types are taken from the present values, so they need no table of their own and match what
    // Get sends.
    for (const auto& [name, value] : properties(interface)) {
      xml += fmt::format("<property name=\"{}\" type=\"{}\" access=\"read\"/>\n", name,
                         signature_of(value));
    }
    xml += "</interface>\n";
  }
  return xml + "</node>\n";
}

}  // namespace desktop

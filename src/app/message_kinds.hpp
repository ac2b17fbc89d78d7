// Everything that can happen to the application: view events, answers and subscription items.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <boost/mp11/list.hpp>

#include "app/content.hpp"
#include "app/overlays.hpp"
#include "app/route.hpp"
#include "app/search.hpp"
#include "app/settings.hpp"
#include "app/shortcut.hpp"
#include "app/sign_in.hpp"
#include "desktop/color_scheme.hpp"
#include "player/media.hpp"

namespace app {

namespace refresh {

// Targets compare by value: two of these are equal when their keys are, so a repeated playlist can
// be recognized.
struct Playlist {
  ym_api::PlaylistKey key;
  bool operator==(const Playlist&) const = default;
};
// Has no fields, so two of them are always equal; which alternative the variant holds says
// everything.
struct Playlists {
  bool operator==(const Playlists&) const = default;
};
struct Liked {
  bool operator==(const Liked&) const = default;
};
// Separate from Liked because the ids and the tracks are loaded by different messages, so an edit
// can name either one or both.
struct LikedIds {
  bool operator==(const LikedIds&) const = default;
};
// The lists that are loaded only when they are shown.
BOOST_DEFINE_ENUM_CLASS(List, Albums, Artists, Clips)

}  // namespace refresh

// What an edit has made stale.
using RefreshTarget = std::variant<refresh::Playlist, refresh::Playlists, refresh::Liked,
                                   refresh::LikedIds, refresh::List>;

namespace msg {

// The session and the desktop.

struct ThemeChanged {
  desktop::SchemeMode scheme;
};
// A kind must also stand in Kinds below, since Message accepts a payload only of a listed type.
// Message stores the position in that list: ThemeChanged is 0, Restore 1, Restored 2.
struct Restore {};
struct Restored {
  ym_api::SessionState state;
};
// Message wraps sign-in messages in this by itself, so a view can send one of the inner kinds
// directly.
struct SignIn {
  SignInMessage message;
};
struct Connected {
  ym_api::Result<ym_api::SignedIn> result;
};
struct AccountRefreshed {
  ym_api::Result<ym_api::AccountSummary> result;
};
// The user's own sign-out, or that of a token that the service refused.
BOOST_DEFINE_ENUM_CLASS(SignOutCause, Asked, Refused)
struct SignOut {
  // A plain SignOut{} counts as the user's own, so a refused token has to be named explicitly.
  SignOutCause cause = SignOutCause::Asked;
};
struct SignedOut {};
struct WindowOpened {};
struct MediaWindow {
  std::uint64_t raw_id;
};

// Navigation and pages.

struct Navigate {
  Route route;
};
struct Back {};
// The search has its own variant inside this one kind: msg::search::Submit{} given to Message
// becomes Search{Submit{}}. A new search message therefore goes into that variant, not into Kinds.
struct Search {
  SearchMessage message;
};
// The route travels with the answer, so a page that arrives after the user has moved on can still
// be matched to what was asked for.
struct PageLoaded {
  Route route;
  ym_api::Result<ym_api::DetailPage> result;
};
struct PlayRoute {
  Route route;
  bool shuffle = false;
};
// Boost.Describe sees just the members listed here, so a new field must be added to the list too.
// The empty parentheses stand for no base classes.
BOOST_DESCRIBE_STRUCT(PlayRoute, (), (route, shuffle))

// The collection.

struct LoadLiked {};
struct LikedLoaded {
  ym_api::Result<ym_api::TrackList> result;
};
struct CollectionTab {
  LibraryTab tab;
};
struct LoadLibrary {
  LibraryTab tab;
};
// The library's answers are separate kinds because each carries a list of a different type.
struct AlbumsLoaded {
  ym_api::Result<AlbumList> result;
};
struct ArtistsLoaded {
  ym_api::Result<ArtistList> result;
};
struct PlaylistsLoaded {
  ym_api::Result<ym_api::LibraryPlaylists> result;
};
struct ClipsLoaded {
  ym_api::Result<ClipList> result;
};
struct LoadLikedIds {};
struct LikedIdsLoaded {
  ym_api::Result<ym_api::LikedIds> result;
};

// Browsing.

struct LoadHome {};
struct HomeLoaded {
  ym_api::Result<ym_api::Home> result;
};
struct LoadRecent {};
struct RecentLoaded {
  ym_api::Result<ym_api::TrackList> result;
};
struct LoadGenres {};
struct GenresLoaded {
  ym_api::Result<std::vector<ym_api::GenreSummary>> result;
};
// The result does not say which genre it belongs to, so the index comes along with it.
struct GenreLoaded {
  std::size_t index;
  ym_api::Result<PlaylistList> result;
};
struct LoadPodcasts {};
struct PodcastsLoaded {
  ym_api::Result<AlbumList> result;
};

// My Wave and the other stations.

struct PlayWave {
  std::string station;
};
struct LoadWave {};
struct WaveSettingsLoaded {
  ym_api::Result<ym_api::WaveSettings> result;
};
struct StationsLoaded {
  ym_api::Result<StationList> result;
};
struct SetWaveSettings {
  ym_api::WaveSettings settings;
};
// Result<void> holds no value on success, so the settings that were sent are repeated here for the
// handler.
struct WaveSettingsSaved {
  ym_api::WaveSettings settings;
  ym_api::Result<void> result;
};
struct WaveTick {};

// Playback.

struct Player {
  player::QueueMessage message;
};
struct PlayTracks {
  // Message shares its payload as const, so a handler cannot move the tracks out and has to copy
  // what it keeps.
  ym_api::TrackList tracks;
  std::size_t start = 0;
  bool shuffle = false;
};
BOOST_DESCRIBE_STRUCT(PlayTracks, (), (tracks, start, shuffle))
struct PlayNext {
  ym_api::TrackSummary track;
};
struct SkipFromMenu {};
struct AddToQueue {
  ym_api::TrackSummary track;
};
struct PlaySimilar {
  ym_api::TrackSummary track;
};
struct SimilarLoaded {
  ym_api::TrackSummary seed;
  ym_api::Result<ym_api::TrackList> result;
};
// There are three outcomes: an error, success with no lyrics, and success with lyrics. The track
// id tells which track they are for, as another may be playing by then.
struct LyricsLoaded {
  std::string track_id;
  ym_api::Result<std::optional<ym_api::Lyrics>> result;
};
struct RetryLyrics {};
struct Media {
  player::MediaCommand command;
};
struct Shortcut {
  // Qualified because inside this struct the bare name means the struct itself, not the variant of
  // key actions.
  app::Shortcut shortcut;
};

// Likes and playlist edits.

struct LikeTrack {
  ym_api::TrackSummary track;
  // The wanted state, not a flip: true likes and false takes the like back, whatever the state was
  // before.
  bool like;
};
struct DislikeTrack {
  ym_api::TrackSummary track;
  bool dislike;
};
struct LikeAlbum {
  std::uint64_t id;
  bool like;
};
struct LikeArtist {
  std::uint64_t id;
  bool like;
};
struct LikePlaylist {
  ym_api::PlaylistKey key;
  bool like;
};
struct LikeClip {
  ym_api::ClipSummary clip;
  bool like;
};
struct OpenClip {
  ym_api::ClipSummary clip;
};
struct ClipNotOpened {
  std::string error;
};
struct AddToPlaylist {
  ym_api::PlaylistKey key;
  ym_api::TrackSummary track;
};
// These two act on the open dialog.
struct CreatePlaylist {};
struct RenamePlaylist {};
struct SetPlaylistPublic {
  ym_api::PlaylistKey key;
  bool is_public;
};
struct DeletePlaylist {
  ym_api::PlaylistKey key;
};
// An index alone goes stale when the list changes. With the track id, row 3 can be checked to hold
// the same track still.
struct RemoveFromPlaylist {
  ym_api::PlaylistKey key;
  std::size_t index;
  std::string track_id;  // of the track that the user saw there
};
struct MovePlaylistTrack {
  ym_api::PlaylistKey id;
  ym_api::TrackSummary track;
  std::size_t from;
  std::size_t to;
};
BOOST_DESCRIBE_STRUCT(MovePlaylistTrack, (), (id, track, from, to))
struct Edited {
  // Both toasts are made before the outcome is known, so the handler can choose by this result
  // without knowing which edit it was.
  ym_api::Result<void> result;
  std::string done;  // the toasts, translated
  std::string failed;
  // May name several lists, since one edit can touch more than one; empty when nothing has to be
  // loaded again.
  std::vector<RefreshTarget> refresh;
};
BOOST_DESCRIBE_STRUCT(Edited, (), (result, done, failed, refresh))

// Overlays.

struct ToggleDrawer {
  PanelTab tab;
};
struct CloseDrawer {};
struct ShowNowPlaying {
  bool shown;
};
struct OpenSheet {
  PlaylistDialog dialog;
};
struct SheetText {
  std::string text;
};
struct CloseSheet {};
struct OpenMenu {
  Menu menu;
};
struct CloseMenu {};
struct MenuHover {
  std::size_t row;
};
struct MenuSubHover {
  std::size_t row;
};
struct MenuSub {
  bool open;
};
// Only declared here, because Message is built on the Kinds list and cannot be complete yet.
// message.hpp defines this after the class; a type list accepts an incomplete type.
struct MenuPick;  // holds a Message
struct DragStart {
  ym_api::PlaylistKey playlist;
  ym_api::TrackSummary track;
  std::size_t index;
};
BOOST_DESCRIBE_STRUCT(DragStart, (), (playlist, track, index))
struct DragOver {
  std::size_t row;
};
struct DragEnd {};
struct ToastTick {};

// Settings and covers.

struct SetQuality {
  ym_api::Quality quality;
};
struct SetAppearance {
  Appearance appearance;
};
struct SetLanguage {
  Language language;
};
// Success brings a whole client rather than a bare confirmation, so the handler receives the one
// to go on with.
struct LanguageSwitched {
  ym_api::Result<ym_api::YmClient> result;
};
struct SaveSettings {};
struct SettingsSaved {
  base::Result<void> result;
};
struct ClearCoverCache {};
struct CoverCacheCleared {
  base::Result<void> result;
};
struct CoverWanted {
  std::string url;
};
// The url ties the bytes to the cover that was asked for, as several can be under way at once.
struct CoverLoaded {
  std::string url;
  // None when there are no bytes to show; the reason is not carried.
  std::optional<base::SharedBytes> bytes;
};
struct CoversTick {};

using Kinds = boost::mp11::mp_list<
    ThemeChanged, Restore, Restored, SignIn, Connected, AccountRefreshed, SignOut, SignedOut,
    WindowOpened, MediaWindow, Navigate, Back, Search, PageLoaded, PlayRoute, LoadLiked,
    LikedLoaded, CollectionTab, LoadLibrary, AlbumsLoaded, ArtistsLoaded, PlaylistsLoaded,
    ClipsLoaded, LoadLikedIds, LikedIdsLoaded, LoadHome, HomeLoaded, LoadRecent, RecentLoaded,
    LoadGenres, GenresLoaded, GenreLoaded, LoadPodcasts, PodcastsLoaded, PlayWave, LoadWave,
    WaveSettingsLoaded, StationsLoaded, SetWaveSettings, WaveSettingsSaved, WaveTick, Player,
    PlayTracks, PlayNext, SkipFromMenu, AddToQueue, PlaySimilar, SimilarLoaded, LyricsLoaded,
    RetryLyrics, Media, Shortcut, LikeTrack, DislikeTrack, LikeAlbum, LikeArtist, LikePlaylist,
    LikeClip, OpenClip, ClipNotOpened, AddToPlaylist, CreatePlaylist, RenamePlaylist,
    SetPlaylistPublic, DeletePlaylist, RemoveFromPlaylist, MovePlaylistTrack, Edited, ToggleDrawer,
    CloseDrawer, ShowNowPlaying, OpenSheet, SheetText, CloseSheet, OpenMenu, CloseMenu, MenuHover,
    MenuSubHover, MenuSub, MenuPick, DragStart, DragOver, DragEnd, ToastTick, SetQuality,
    SetAppearance, SetLanguage, LanguageSwitched, SaveSettings, SettingsSaved, ClearCoverCache,
    CoverCacheCleared, CoverWanted, CoverLoaded, CoversTick>;

}  // namespace msg
}  // namespace app

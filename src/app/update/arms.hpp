// The arms of the update, one overload of `handle` for each kind of message, and what else their
// files offer each other.
#pragma once

#include <cstddef>
#include <string_view>

#include "app/program.hpp"

namespace app {

// session.cpp
Task handle(App&, const msg::ThemeChanged&);
Task handle(App&, const msg::Restore&);
Task handle(App&, const msg::Restored&);
Task handle(App&, const msg::Connected&);
Task handle(App&, const msg::AccountRefreshed&);
Task handle(App&, const msg::SignOut&);
Task handle(App&, const msg::SignedOut&);
Task handle(App&, const msg::WindowOpened&);
Task handle(App&, const msg::MediaWindow&);
Task restore_task(const App& app);

// sign_in.cpp
Task handle(App&, const msg::SignIn&);

// navigation.cpp
Task handle(App&, const msg::Navigate&);
Task handle(App&, const msg::Back&);
Task handle(App&, const msg::PageLoaded&);
Task handle(App&, const msg::PlayRoute&);
// Starts whatever the current route needs and does not have.
Task load_route(App& app);
// Nothing for a page that is there or on its way, and for a route without such a page.
Task load_detail_task(App& app, const Route& route);

// search.cpp
Task handle(App&, const msg::Search&);
Task focus_search_task();

// collection.cpp
Task handle(App&, const msg::LoadLiked&);
Task handle(App&, const msg::LikedLoaded&);
Task handle(App&, const msg::CollectionTab&);
Task handle(App&, const msg::LoadLibrary&);
Task handle(App&, const msg::AlbumsLoaded&);
Task handle(App&, const msg::ArtistsLoaded&);
Task handle(App&, const msg::PlaylistsLoaded&);
Task handle(App&, const msg::ClipsLoaded&);
Task handle(App&, const msg::LoadLikedIds&);
Task handle(App&, const msg::LikedIdsLoaded&);
Task load_collection_tab(App& app);

// browse.cpp
Task handle(App&, const msg::LoadHome&);
Task handle(App&, const msg::HomeLoaded&);
Task handle(App&, const msg::LoadRecent&);
Task handle(App&, const msg::RecentLoaded&);
Task handle(App&, const msg::LoadGenres&);
Task handle(App&, const msg::GenresLoaded&);
Task handle(App&, const msg::GenreLoaded&);
Task handle(App&, const msg::LoadPodcasts&);
Task handle(App&, const msg::PodcastsLoaded&);
Task load_genre_page(App& app, std::size_t index);

// wave.cpp
Task handle(App&, const msg::PlayWave&);
Task handle(App&, const msg::LoadWave&);
Task handle(App&, const msg::WaveSettingsLoaded&);
Task handle(App&, const msg::StationsLoaded&);
Task handle(App&, const msg::SetWaveSettings&);
Task handle(App&, const msg::WaveSettingsSaved&);
Task handle(App&, const msg::WaveTick&);

// playback.cpp
Task handle(App&, const msg::Player&);
Task handle(App&, const msg::PlayTracks&);
Task handle(App&, const msg::PlayNext&);
Task handle(App&, const msg::SkipFromMenu&);
Task handle(App&, const msg::AddToQueue&);
Task handle(App&, const msg::PlaySimilar&);
Task handle(App&, const msg::SimilarLoaded&);
Task handle(App&, const msg::Media&);

// lyrics.cpp
Task handle(App&, const msg::LyricsLoaded&);
Task handle(App&, const msg::RetryLyrics&);
// Loads those of the current entry, when they can be seen and are not known yet.
Task request_lyrics(App& app);
// Scrolls the panel to the line being sung.
Task follow_lyrics(App& app);

// shortcuts.cpp
Task handle(App&, const msg::Shortcut&);

// likes.cpp
Task handle(App&, const msg::LikeTrack&);
Task handle(App&, const msg::DislikeTrack&);
Task handle(App&, const msg::LikeAlbum&);
Task handle(App&, const msg::LikeArtist&);
Task handle(App&, const msg::LikePlaylist&);
Task handle(App&, const msg::LikeClip&);
Task handle(App&, const msg::OpenClip&);
Task handle(App&, const msg::ClipNotOpened&);

// playlists.cpp
Task handle(App&, const msg::AddToPlaylist&);
Task handle(App&, const msg::CreatePlaylist&);
Task handle(App&, const msg::RenamePlaylist&);
Task handle(App&, const msg::SetPlaylistPublic&);
Task handle(App&, const msg::DeletePlaylist&);
Task handle(App&, const msg::RemoveFromPlaylist&);
Task handle(App&, const msg::MovePlaylistTrack&);

// edit.cpp
Task handle(App&, const msg::Edited&);

// menu.cpp
Task handle(App&, const msg::OpenMenu&);
Task handle(App&, const msg::CloseMenu&);
Task handle(App&, const msg::MenuHover&);
Task handle(App&, const msg::MenuSubHover&);
Task handle(App&, const msg::MenuSub&);
Task handle(App&, const msg::MenuPick&);
Task press_menu_key(App& app, shortcut::MenuKey key);

// overlays.cpp
Task handle(App&, const msg::ToggleDrawer&);
Task handle(App&, const msg::CloseDrawer&);
Task handle(App&, const msg::ShowNowPlaying&);
Task handle(App&, const msg::OpenSheet&);
Task handle(App&, const msg::SheetText&);
Task handle(App&, const msg::CloseSheet&);
Task handle(App&, const msg::DragStart&);
Task handle(App&, const msg::DragOver&);
Task handle(App&, const msg::DragEnd&);
Task handle(App&, const msg::ToastTick&);
// Takes a translated text.
void show_toast(App& app, std::string_view text);

// settings.cpp
Task handle(App&, const msg::SetQuality&);
Task handle(App&, const msg::SetAppearance&);
Task handle(App&, const msg::SetLanguage&);
Task handle(App&, const msg::LanguageSwitched&);
Task handle(App&, const msg::SaveSettings&);
Task handle(App&, const msg::SettingsSaved&);

// covers.cpp
Task handle(App&, const msg::ClearCoverCache&);
Task handle(App&, const msg::CoverCacheCleared&);
Task handle(App&, const msg::CoverWanted&);
Task handle(App&, const msg::CoverLoaded&);
Task handle(App&, const msg::CoversTick&);

// effects.cpp
// Drops the effects unless the user is signed in.
Task run_effects(const App& app, const player::Effects& effects);

}  // namespace app

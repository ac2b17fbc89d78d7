// What the service's editors made of the catalogue: genres and playlists.
#include <fmt/core.h>

#include "stand_in/catalogue/catalogue.hpp"
#include "stand_in/tools.hpp"

namespace stand_in {
namespace {

// Holds views only, so the texts must outlive it. Literals do; the title that make_playlists
// formats lives just until the end of its loop's turn, which suffices because make_playlist copies
// each text out.
struct WrittenPlaylist {
  std::string_view title;
  std::string_view description;
  // An id from genres(), compared whole, which decides the songs that come first. May be left out.
  std::string_view genre;
};

constexpr WrittenPlaylist featured[] = {
    {"Fresh This Week|Новинки недели",
     "The new songs our editors keep going back to.|Новые песни, к которым возвращается редакция."},
    {"Rainy Window|Дождь за окном",
     "Soft guitars for watching the street get wet.|Тихие гитары для серого дня.", "indie"},
    {"Deep Focus Hours|Полное погружение",
     "No words, no surprises, just the work.|Без слов и неожиданностей: только работа.", "ambient"},
    {"Kitchen Disco|Дискотека на кухне", "Dinner can wait.|Ужин подождёт.", "dance"},
    {"Night Drive|Ночная трасса", "Empty roads and green lights.|Пустые дороги и зелёный свет.",
     "electronic"},
    {"Slow Sunday|Ленивое воскресенье", "Coffee first.|Сначала кофе.", "soul"},
    {"Open Road|В дорогу", "Windows down, volume up.|Окна вниз, звук погромче.", "rock"},
    {"Campfire Stories|У костра", "Songs that smell of smoke.|Песни с запахом дыма.", "folk"},
};

constexpr WrittenPlaylist personal[] = {
    {"Daily Blend|Микс дня", "Made for you every morning|Обновляется каждое утро"},
    {"Just Landed|Только что вышло", "New from artists you like|Новое от любимых артистов"},
    {"Not Heard Yet|Ещё не слышали", "Songs you may have missed|То, что вы могли пропустить"},
    {"Back in Rotation|Снова в эфире", "Old favourites, dusted off|Забытые любимые песни"},
};

// Each half needs its own "{}", since the language is chosen before the genre's title goes in:
// "New in {}|{}: новинки" gives "New in Rock" or "Рок: новинки". The number of forms sets the step
// between genres' kinds, so adding one moves the playlists of each genre but the first.
constexpr std::string_view genre_titles[] = {
    "{} Essentials|{}: главное", "New in {}|{}: новинки",      "{} After Dark|{} после полуночи",
    "{} Deep Cuts|{}: редкое",   "{} on Repeat|{} на повторе",
};

// The kind is both the key and the seed, so a playlist keeps its songs and their number in either
// language.
Playlist make_playlist(Id kind, const WrittenPlaylist& written, Language language) {
  return {.key = {editorial_uid, kind},
          .title = in_language(written.title, language),
          .description = in_language(written.description, language),
          .is_public = true,
          .tracks = pick_songs(kind, 16 + Dice(kind).below(24), written.genre)};
}

// Kinds are handed out by counting, so the order of the tables is part of each playlist's
// identity. Genres are the outer loop and forms the inner one, which genre_playlists relies on to
// work out keys without building anything.
std::vector<Playlist> make_playlists(Language language) {
  std::vector<Playlist> playlists;
  Id kind = known::editorial_playlist.kind;
  for (const auto& written : featured)
    playlists.push_back(make_playlist(kind++, written, language));
  kind = first_personal_kind;
  for (const auto& written : personal)
    playlists.push_back(make_playlist(kind++, written, language));
  kind = first_genre_kind;
  for (const Genre& genre : genres()) {
    for (const std::string_view form : genre_titles) {
      // The form is known only at run time, hence fmt::runtime; a malformed one would throw here
      // rather than fail to compile.
      const std::string title = fmt::format(fmt::runtime(in_language(form, language)),
                                            in_language(genre.title, language));
      // The title is already in one language and has no bar, so in_language leaves it whole. A
      // subgenre borrows its parent's id to pick songs: "punk" gets those of "rock".
      const WrittenPlaylist written{title, "Chosen by our editors.|Выбор редакции.",
                                    genre.parent.empty() ? genre.id : genre.parent};
      playlists.push_back(make_playlist(kind++, written, language));
    }
  }
  return playlists;
}

}  // namespace

// A genre's place fixes the kinds of its playlists, so a new one belongs at the end. Built once
// and never changed, it lets views of its strings last.
const std::vector<Genre>& genres() {
  static const std::vector<Genre> all = {
      {"pop", "Pop|Поп", "#ff6665"},
      {"synthpop", "Synth-pop|Синти-поп", "#f0679e", "pop"},
      {"ruspop", "Russian pop|Русская поп-музыка", "#ff8a5c", "pop"},
      {"indie", "Indie|Инди", "#3fa58f"},
      {"dreampop", "Dream pop|Дрим-поп", "#7f8fe0", "indie"},
      {"shoegaze", "Shoegaze|Шугейз", "#a072c4", "indie"},
      {"lofi", "Lo-fi|Лоу-фай", "#c9925b", "indie"},
      {"rock", "Rock|Рок", "#d9483b"},
      {"postrock", "Post-rock|Построк", "#5b7c99", "rock"},
      {"punk", "Punk|Панк", "#e0356f", "rock"},
      {"electronic", "Electronic|Электроника", "#6c5ce7"},
      {"house", "House|Хаус", "#3f8efc", "electronic"},
      {"techno", "Techno|Техно", "#4a4e8c", "electronic"},
      {"hiphop", "Hip-hop|Хип-хоп", "#e8952e"},
      {"jazz", "Jazz|Джаз", "#2f6fb5"},
      {"bebop", "Bebop|Бибоп", "#2b8ca3", "jazz"},
      {"soul", "Soul|Соул", "#b5527d"},
      {"dance", "Dance|Танцевальная", "#d94fd0"},
      {"folk", "Folk|Фолк", "#7d9a3c"},
      {"classical", "Classical|Классика", "#a8794f"},
      {"ambient", "Ambient|Эмбиент", "#4aa3c7"},
      {"metal", "Metal|Метал", "#596070"},
      {"soundtrack", "Soundtracks|Саундтреки", "#c7a22e"},
  };
  return all;
}

std::optional<Genre> find_genre(std::string_view id) {
  const auto found = std::ranges::find(genres(), id, &Genre::id);
  return found == genres().end() ? std::nullopt : std::optional(*found);
}

std::vector<Id> pick_songs(std::uint64_t seed, std::size_t count, std::string_view genre) {
  std::vector<Id> songs;
  std::vector<Id> others;
  // Splits the shuffled songs in two without disturbing their order, so others only fill up what
  // the genre leaves. The album is found by position, which needs the core's album ids to run
  // without gaps.
  for (const Id song : Dice(seed).shuffled(core_songs())) {
    (core_albums()[album_of(song) - known::album].genre == genre ? songs : others).push_back(song);
  }
  songs.insert(songs.end(), others.begin(), others.end());
  return slice(songs, 0, count);
}

// Each language's list is built on its first request, once even if threads race for it, and the
// reference stays good afterwards.
const std::vector<Playlist>& editorial_playlists(Language language) {
  if (language == Language::Russian) {
    static const auto russian = make_playlists(language);
    return russian;
  }
  static const auto english = make_playlists(language);
  return english;
}

std::vector<PlaylistKey> genre_playlists(std::string_view genre) {
  // An unknown genre gives the size of the list, so the loop below never starts and no keys come
  // back. For "rock", at index 7, the kinds are 1001 + 7 * 5 + i, that is 1036 to 1040.
  const Id index = std::ranges::find(genres(), genre, &Genre::id) - genres().begin();
  std::vector<PlaylistKey> keys;
  for (Id i = 0; index < genres().size() && i < std::size(genre_titles); ++i) {
    keys.push_back({editorial_uid, first_genre_kind + index * std::size(genre_titles) + i});
  }
  return keys;
}

}  // namespace stand_in

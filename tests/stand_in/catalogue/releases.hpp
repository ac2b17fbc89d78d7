// The artists and albums of the catalogue's core, as written. All of them are invented.
#pragma once

#include <string_view>

#include "stand_in/records.hpp"

namespace stand_in {

// An artist's id is its place in the table below: the first is 101 and the sixth, Marisol Okoro
// Trio, 106. Albums refer to these numbers, so a new artist goes at the end; one put in the middle
// would hand the albums of all that follow to the wrong names.
struct WrittenArtist {
  // Has a single form, in Latin or Cyrillic letters, unlike the titles of genres with their two
  // halves.
  std::string_view name;
  // Must be an id from genres(), spelled exactly, because ids are compared whole. An album has no
  // such field of its own here.
  std::string_view genre;
};

// Ids count up from known::artist.
inline constexpr WrittenArtist written_artists[] = {
    {"Glass Harbour", "indie"},      {"The Velvet Almanac", "rock"},
    {"Noa Lindqvale", "pop"},        {"Северный Трамвай", "indie"},  // 104
    {"Oriel Vance", "electronic"},   {"Marisol Okoro Trio", "jazz"},
    {"Ая Светлова", "pop"},          {"The Orchard Thieves' Union", "folk"},  // 108
    {"Kitefield", "electronic"},     {"Dov Amari", "hiphop"},
    {"Тихие Маяки", "rock"},         {"Ilse Varnhagen", "classical"},  // 112
    {"Juniper Rae Collins", "soul"}, {"Slow Meridian", "ambient"},
    {"Лёва Гранат", "hiphop"},       {"The Copper Foxgloves", "indie"},  // 116
    {"Полынь и Мёд", "folk"},        {"Neon Cartography", "dance"},
    {"Ashen Parallel", "metal"},     {"Teodor Wexley", "soundtrack"},  // 120
};

// The place in the table gives the id here too, so new albums go at the end, even those of an
// earlier artist. A track's id is its album's times 100 plus a number below 100, as album_of
// undoes it, which limits how many tracks one entry can list. In that list a comma belongs to the
// title, as in "Goodnight, Harbour", while a semicolon ends it. Long lists are several literals
// that the compiler joins with nothing between, so the space or semicolon at a break has to stand
// inside the quotes.
struct WrittenAlbum {
  // Otherwise an id from written_artists, 101 to 120, written out as a number and so not following
  // known::artist if that changes. Since 0 has two meanings, it takes `kind` to tell a podcast
  // from a compilation.
  Id artist;  // 0 for a podcast, or a compilation whose tracks take the artists in turn.
  // "A Map of Quiet Places~Deluxe Edition" is the title "A Map of Quiet Places" in the version
  // "Deluxe Edition", so "~" can't be part of a title proper. Colons and commas have no special
  // meaning.
  std::string_view title;
  // The table isn't sorted by it: the first three entries are of 2025, 2022 and 2026. Whatever
  // wants the newest first has to sort.
  int year;
  // Separated by ";". A version follows its title after "~", in an album's title too.
  std::string_view tracks;
  // Comes last so that a full album can leave it out. It doesn't follow from the number of tracks:
  // "Lumen" is a single with two. Podcast matters beyond the label, as core_songs leaves such
  // episodes out and they never get into a picked playlist.
  AlbumKind kind = AlbumKind::Album;
};

// Ids count up from known::album.
inline constexpr WrittenAlbum written_albums[] = {
    {101, "Low Tide Radio", 2025,
     "Paper Lanterns;Salt on the Window;Every Ferry Home;Interlude in Blue;Borrowed Weather;The "
     "Lighthouse Shift;Small Hours;Postcards from the Breakwater;Undertow Waltz;Leave the Porch "
     "Light On"},
    {101, "A Map of Quiet Places~Deluxe Edition", 2022,
     "North of Sleep;The Long Way Round;Bad Habits of the Heart;Field Notes;Lost Property;What We "
     "Said to Each Other on the Last Night Bus Before the City Turned Off All of Its Lights;North "
     "of Sleep~Acoustic;The Long Way Round~Live;Kitchen Radio~Demo;Field Notes~Reprise;Winter "
     "Timetable;Goodnight, Harbour"},
    {101, "Halfway to June", 2026, "Halfway to June", AlbumKind::Single},
    {0, "Night Ferry: The Harbour Sessions", 2024,
     "Deck Lights;Sleeper Cabin;Duty Free Heart;Огни на воде;Open Water;Foghorn Serenade;До "
     "причала;The Morning Crossing",
     AlbumKind::Compilation},
    {0, "How Songs Are Built", 2026,
     "The Four Chords Everyone Borrows;Why Bass Lines Walk;A Short History of the Fade-Out;What "
     "a Producer Does All Day",
     AlbumKind::Podcast},
    {102, "Thunder in the Archive", 2026,
     "Marginalia;Wolves at the Library;Second-Hand Crown;Static Bloom;The Errata;Run the Red "
     "Ink;Last Edition"},
    {103, "Soft Machinery of Summer", 2026,
     "Peach Season;Call Me from the Airport;Glitter Tax;Swimming Lessons;Almost Famous to "
     "You;Rooftop Arithmetic;Afterglow Avenue"},
    {104, "Кольцевая", 2026,
     "Последний вагон;Окна во двор;Снег на проводах;Депо;Два билета до весны;Город спит "
     "стоя;Конечная"},
    {105, "Parallax Garden", 2026,
     "Chlorophyll;Soft Reset;Moths and Modems;Greenhouse Signal;Pollen Count;Night-Blooming"},
    {106, "Blue Hour at the Alcazar", 2025,
     "Table for Three;Rain Check;Ninth Street Stroll;Ballad for a Late Waiter;Cardamom;Closing "
     "Time Samba"},
    {107, "Тёплый воздух", 2026,
     "Июль в кармане;Не гаси;Абрикосы;Сообщение удалено;Босиком по крышам;Море подождёт"},
    {108, "Windfall", 2025,
     "The Cider House Door;Barley and Bone;Hedgerow Hymn;Crows Know the Way;Lantern "
     "Night;First Frost"},
    {109, "Updraft", 2026, "Thermals;String Theory Picnic;Crosswind;Paper Engine;Altitude Blush"},
    {110, "Corner Store Philosophy", 2025,
     "Open Late;Receipts;Mother's Maiden Name;Loose Change;Stoop Sermon;Exact Fare"},
    {111, "Штормовое предупреждение", 2024,
     "Девять баллов;Смотритель;Соль;Радиомолчание;Берег, которого нет;Якоря"},
    {112, "Twelve Rooms: Miniatures for Piano, Strings and an Open Window in Early Autumn", 2023,
     "I. The Hallway;II. The Study;III. A Room with the Blinds Down;IV. The Stairs;V. The Attic"},
    {113, "Honey & Thunder", 2026,
     "Sunday Shoes;Take the Long Kiss Home;Sugar in the Rain;Good Trouble Woman;Slow Burn "
     "Letter;Amen, Anyway"},
    {114, "Weather for Sleeping", 2024, "Isobar;Fog Index;Distant Rain;Snow Light;Clearing Later"},
    {115, "Спальный район", 2025,
     "Пятый этаж;Домофон;Мелочь на проезд;Двор помнит;Без пересадок;Свои"},
    {116, "Everything Is Fine in the Garden", 2026,
     "Bee Sting Kiss;The Neighbours;Deckchair Diplomacy;Weeds;Tomato Summer;The Shed at the End "
     "of the World"},
    {117, "Травник", 2023, "Иван-чай;За рекой туман;Колыбельная для ветра;Зверобой;Дорога к дому"},
    {118, "Grid Reference", 2025,
     "You Are Here;Contour Lines;Midnight Compass;Scale 1:1;True North~Extended Mix"},
    {119, "Iron Orchard", 2024, "Rust Harvest;The Furnace Choir;Black Blossom;Roots of Wire;Anvil"},
    {120, "The Cartographer's Daughter~Original Score", 2025,
     "Main Title;The Blank Corner;Leaving Port;Here Be Nothing;Ink and Stars;End Credits"},
    {102, "The Year of Small Fires", 2021,
     "Matchbook;Kindling;Smoke Signals for Beginners;The Arsonist's Umbrella;Embers;Ash "
     "Wednesday Dance"},
    {103, "Polaroid Weather", 2023,
     "Overexposed;Keep the Negative;Flash;Blurry on Purpose;Shake It till It Shows"},
    {104, "Маршрут перестроен", 2022, "Пересадка;Чужие зонты;Мосты;Проездной;Тише едешь"},
    {116, "The Polite Riot", 2023,
     "Sorry to Bother You All;Queue Jumper;Tea and Barricades;Strongly Worded;After You"},
    {105, "Lumen", 2026, "Lumen;Lumen~Kitefield Remix", AlbumKind::Single},
    {107, "Первый снег", 2026, "Первый снег", AlbumKind::Single},
    {101, "Signals & Semaphore", 2019,
     "Morse for Beginners;The Coastguard's Wife;Flags;Shipping News;Over and Out"},
    {0, "Slow Science", 2026, "Why Ice Is Slippery;The Secret Life of Moss;How Far Is Far?",
     AlbumKind::Podcast},
    {0, "Город на слух", 2026, "Как звучит метро;Дворы и эхо;Кто придумал гудок",
     AlbumKind::Podcast},
    {0, "The Kitchen Table", 2025, "Bread, Slowly;In Defence of Leftovers;Soup for Strangers",
     AlbumKind::Podcast},
    {0, "Истории на полях", 2025, "Закладка;Письмо без адреса;Черновик", AlbumKind::Podcast},
    {0, "Maps and Mistakes", 2024, "The Island That Never Was;Paper Towns;Which Way Is Up?",
     AlbumKind::Podcast},
};

}  // namespace stand_in

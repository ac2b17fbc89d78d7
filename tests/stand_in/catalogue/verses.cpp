/*
 * Gives a track its timed lyrics out of a handful of written songs. The title's language chooses
 * the set and the track's id the song within it, so the same track has the same words each time.
 * The verses are laid out with a returning chorus, cut into lines, and only then timed, because
 * the step between lines depends on how many there are.
 */
#include "stand_in/catalogue/verses.hpp"

#include "stand_in/catalogue/catalogue.hpp"
#include "stand_in/tools.hpp"

namespace stand_in {
namespace {

// Lines are separated by "/".
struct Song {
  std::string_view first_verse;
  std::string_view chorus;
  std::string_view second_verse;
};

// May grow freely, as the choice goes by the array's size, though that changes which words a track
// gets.
constexpr Song english[] = {
    {"We folded up the evening news/And hung it from a wire/The harbour wore its working "
     "blues/The windows caught on fire",
     "So let the paper lanterns go/Out where the ferries turn/There's nothing that we need to "
     "know/That's brighter when it burns",
     "You wrote a street name on my sleeve/The rain took half away/I've had a hundred ways to "
     "leave/And one good one to stay"},
    {"The kettle knows the time of night/The stairs know who is late/I left a little square of "
     "light/Beside the garden gate",
     "Come in, come in, the weather's turned/Your coat is still on loan/Of all the roads I ever "
     "learned/I only hum the one home",
     "The radio has lost the plot/It's reading out the tides/I'm keeping what the day "
     "forgot/And sleeping on both sides"},
    {"Ten floors up and the lift is out/I count the doors by heart/The city clears its throat to "
     "shout/And can't think where to start",
     "Run with me till the streetlights blink/Till the morning calls our bluff/We're closer than "
     "the maps would think/And close is close enough",
     "A taxi draws a yellow line/Through everything we said/I'll keep your half, and you keep "
     "mine/Of the summer up ahead"},
};

constexpr Song russian[] = {
    {"Последний вагон уплывает в метель/Кондуктор считает огни/У города снова не убрана "
     "тень/И мы в этом свете одни",
     "Вези меня мимо закрытых дверей/По кругу, по кромке зимы/Чем дальше от центра, тем окна "
     "теплей/И тем разговорчивей мы",
     "На стёклах дыханием пишется год/Стирается на мосту/А кто-то на дальней конечной нас "
     "ждёт/И греет в ладонях звезду"},
    {"Июль залежался в кармане плаща/Билетом на утренний рейс/Мы вышли из дома, ключами "
     "бренча/И сразу попали в рассвет",
     "Не гаси, не гаси этот тёплый этаж/Пусть горит до начала дождей/Этот двор, этот воздух "
     "пока ещё наш/И не нужно других новостей",
     "На крыше антенны поймали прибой/Хоть море за тысячу вёрст/Я всё, что умею, оставлю с "
     "тобой/И сдачу из маленьких звёзд"},
};

}  // namespace

std::vector<LyricLine> lyric_lines(const Track& track) {
  // Counts from the first track's id, so that neighbours in an album take different songs in turn.
  const Id turn = track.id - known::track;
  const Song& song = is_russian(track.title) ? russian[turn % std::size(russian)]
                                             : english[turn % std::size(english)];
  std::vector<LyricLine> lines;
  for (const auto verse : {song.first_verse, song.chorus, song.second_verse, song.chorus,
                           song.first_verse, song.chorus}) {
    // An empty line parts two verses; there is none before the first. It takes up a step of time
    // like the others.
    if (!lines.empty()) lines.emplace_back();
    for (const std::string& text : split(verse, '/')) lines.push_back({.text = text});
  }
  // Dividing by 10 and multiplying back drops the odd milliseconds. Six verses of four lines and
  // five gaps make 29 lines: for 200000 ms that is 6896, then 6465, then 6460.
  const Milliseconds step = track.length / std::ssize(lines) * 15 / 16 / 10 * 10;
  Milliseconds at{0};
  // The first line starts one step in, not at zero, and the last no later than 15/16 of the track:
  // 29 * 6460 = 187340 ms.
  for (LyricLine& line : lines) line.at = at += step;
  return lines;
}

}  // namespace stand_in

/*
 * Composes a piece from one random source and renders it into a float buffer. Constructing a Band
 * draws the tempo, key, phrases, instruments and rhythms, plays the harmony and tune for the whole
 * length, adds the echo, and then plays bass and drums, which therefore stay dry. recording()
 * limits, fades and dithers the sum into 16-bit samples. The draws share one Dice in a fixed
 * order, so adding, removing or moving one changes what follows it for a given seed.
 */
#include "stand_in/media/music.hpp"

#include <array>
#include <cmath>
#include <numbers>

#include "stand_in/tools.hpp"

namespace stand_in {
namespace {

constexpr float turn = 2 * std::numbers::pi_v<float>;
constexpr int bar_steps = 16;  // A step is a sixteenth note.
constexpr int phrase_bars = 4;

// The strengths of an instrument's harmonics, and its envelope in seconds.
struct Instrument {
  std::array<float, 6> harmonics;
  float attack;
  float decay;
  float release;
};

constexpr Instrument pad{{1, .45f, .25f, .12f, .08f, .04f}, .25f, 6, .25f};
constexpr Instrument bass{{1, .5f, .2f, .08f}, .006f, .7f, .03f};
constexpr Instrument keys[] = {
    {{1, .3f, .08f, .12f}, .004f, .45f, .08f},           // electric piano
    {{1, .6f, .4f, .25f, .15f, .1f}, .003f, .2f, .06f},  // plucked string
    {{1, 0, 0, .35f}, .002f, .22f, .1f},                 // marimba
};
constexpr Instrument leads[] = {
    {{1, .2f, .1f, .03f}, .03f, 1.6f, .07f},             // flute
    {{1, 0, .33f, 0, .15f}, .01f, .9f, .06f},            // reed
    {{1, .45f, .1f, .25f, 0, .08f}, .003f, .55f, .15f},  // bell
};

// Semitones above the tonic, and chords as degrees of the scale.
constexpr std::array<int, 7> scales[] = {{0, 2, 4, 5, 7, 9, 11}, {0, 2, 3, 5, 7, 8, 10}};
using Progression = std::array<int, phrase_bars>;
constexpr Progression progressions[] = {{0, 4, 5, 3}, {0, 5, 3, 4}, {5, 3, 0, 4},
                                        {0, 2, 5, 3}, {3, 0, 4, 5}, {0, 3, 5, 4}};

// A bar of steps: "x" starts a note and "-" holds it.
using Rhythm = std::string_view;
constexpr Rhythm kick_rhythms[] = {"x...x...x...x...", "x.....x.x.......", "x......x..x....."};
constexpr Rhythm snare_rhythm = "....x.......x...";
constexpr Rhythm hat_rhythms[] = {"x.x.x.x.x.x.x.x.", "..x...x...x...xx", "x.xxx.x.x.xxx.x."};
constexpr Rhythm bass_rhythms[] = {"x--.x-x.x--.x-x.", "x-----x-x-----x-", "x--x--x-..x-x-x."};
constexpr Rhythm keys_rhythms[] = {"x-x-x-x-x-x-x-x-", "x--x--x-x--x--x-", "x-xx-xx-x-xx-xx-"};
constexpr Rhythm tune_rhythms[] = {"x--x--x-x---x---", "x---x-x-x-----..", "..x-x-x-x--x--x-",
                                   "x-----x-x-x-x---", "x-x-x---..x-x---"};
constexpr Rhythm cadence_rhythm = "x---x-x-------..";

struct Note {
  int step;
  int steps;
  int degree = 0;
};

// A rhythm needs sixteen characters and must not begin with "-", as there would be no note to
// lengthen. "x--.x-x." opens a bar with notes of 3, 2 and 1 steps, at steps 0, 4 and 6.
std::vector<Note> notes_of(Rhythm rhythm) {
  std::vector<Note> notes;
  for (int step = 0; step < bar_steps; ++step) {
    if (rhythm[step] == 'x') notes.push_back({step, 1});
    if (rhythm[step] == '-') ++notes.back().steps;
  }
  return notes;
}

// Four bars of harmony with their melody.
struct Phrase {
  Progression chords;
  std::array<std::vector<Note>, phrase_bars> tune;
};

// The melody wanders by small steps, and lands on a note of the chord on beats and long notes.
Phrase compose_phrase(Dice& dice, int centre) {
  Phrase phrase{dice.pick(progressions)};
  const Rhythm motif = dice.pick(tune_rhythms);
  const Rhythm rhythms[] = {motif, dice.pick(tune_rhythms), motif, cadence_rhythm};
  int degree = centre;
  for (int bar = 0; bar < phrase_bars; ++bar) {
    const auto in_chord = [&] {
      // Adding 14 keeps the remainder from going negative. Degree 7 over chord 5 gives 16 % 7 = 2,
      // the third; 0 is the root and 4 the fifth.
      const int above_root = (degree - phrase.chords[bar] + 14) % 7;
      return above_root == 0 || above_root == 2 || above_root == 4;
    };
    phrase.tune[bar] = notes_of(rhythms[bar]);
    for (Note& note : phrase.tune[bar]) {
      // The pull towards the centre grows with distance: three degrees above it, the chance of
      // rising is .5 - .39 = .11.
      const int direction = dice.chance(.5 + (centre - degree) * .13) ? 1 : -1;
      // A note moves by at least one degree. Where a chord note is wanted it goes on the same way,
      // for at most two more, since neighbouring chord notes are no more than three degrees apart.
      degree += direction;
      while ((note.step % 8 == 0 || note.steps > 2) && !in_chord()) degree += direction;
      note.degree = degree;
    }
  }
  return phrase;
}

// The factor per sample of a level that falls to 1/e in that time.
float falling(float seconds) {
  return std::exp(-1 / (seconds * sample_rate));
}

// A stereo recording that sounds are added to. Times are in seconds, and `pan` is 0 at the left
// and 1 at the right.
class Tape {
public:
  explicit Tape(std::size_t frames) : samples_(frames * channels) {}

  void add_note(const Instrument& instrument, float start, float length, float pitch, float level,
                float pan) {
    constexpr int table_bits = 11;
    std::array<float, 1 << table_bits> table;
    static const auto sines = [] {
      decltype(table) all;
      for (std::size_t i = 0; i < all.size(); ++i) all[i] = std::sin(turn * i / all.size());
      return all;
    }();
    table.fill(0);
    for (std::size_t h = 0; h < instrument.harmonics.size(); ++h) {
      // Harmonic h + 1 steps through the sine table h + 1 times as fast, so the finished table
      // holds one cycle of the whole timbre.
      for (std::size_t i = 0; i < table.size(); ++i) {
        table[i] += instrument.harmonics[h] * sines[i * (h + 1) % table.size()];
      }
    }
    const float hertz = 440 * std::exp2((pitch - 69) / 12);
    // The phase is a 32-bit fraction of a cycle: i * stride wraps at a full cycle by unsigned
    // overflow, and its top 11 bits index the table.
    const auto stride = static_cast<std::uint32_t>(hertz / sample_rate * 0x1p32);
    const float rise = 1 / (instrument.attack * sample_rate);
    const float decay = falling(instrument.decay);
    const float release = falling(instrument.release);
    const int held = static_cast<int>(length * sample_rate);
    // Five release times after the note is let go, its level is down to e^-5, under 1% of what it
    // was, so it can stop there without a click.
    add(start, length + 5 * instrument.release, pan, [&](int i) {
      level *= i < held ? decay : release;
      return level * std::min(1.f, i * rise) * table[i * stride >> (32 - table_bits)];
    });
  }

  void add_kick(float start, float level) {
    const float decay = falling(.07f);
    const float sink = falling(.025f);
    float phase = 0;
    float extra_hertz = 110;
    add(start, .4f, .5f, [&](int) {
      // Adding up the phase keeps the wave continuous while its frequency sinks from about 158 Hz
      // towards 48.
      phase += turn * (48 + (extra_hertz *= sink)) / sample_rate;
      return (level *= decay) * std::sin(phase);
    });
  }

  // Noise without its lows: a snare when `brightness` is near 0, a hi-hat when near 1.
  void add_noise(Dice& dice, float start, float ring, float brightness, float level, float pan) {
    const float decay = falling(ring);
    float lows = 0;
    add(start, 6 * ring, pan, [&](int) {
      const float noise = dice.between(-1, 1);
      lows += brightness * (noise - lows);
      return (level *= decay) * (noise - lows);
    });
  }

  // Each side is heard again, later and softer, on the other.
  void add_echo(float delay, float level) {
    const std::size_t back = static_cast<std::size_t>(delay * sample_rate) * channels;
    // Going forwards in place lets echoes echo: at level .3 the second repeat has .09 and is back
    // on its first side. back is even, so ^ 1 swaps left and right.
    for (std::size_t i = back; i < samples_.size(); ++i) {
      samples_[i] += level * samples_[(i - back) ^ 1];
    }
  }

  // The dither also keeps any two stretches from being equal.
  Samples master(Dice& dice) const {
    constexpr float ceiling = 29'000;
    Samples out(samples_.size());
    const float fade_per_sample = 20.f / out.size();
    for (std::size_t i = 0; i < out.size(); ++i) {
      // With 2,000 values the factor per sample is .01, so the fade begins 100 values from the end
      // and is at .5 with 50 left.
      const float fade = std::min(1.f, (out.size() - i) * fade_per_sample);
      // Bends the level into the range from -1 to 1, so 1 becomes about .71; the ceiling then
      // leaves room for the dither within 16 bits.
      const float limited = samples_[i] / std::sqrt(1 + samples_[i] * samples_[i]);
      out[i] = static_cast<std::int16_t>(limited * fade * ceiling + dice.between(-2, 2));
    }
    return out;
  }

private:
  template <class Sound>
  void add(float start, float length, float pan, Sound sound) {
    const auto first = static_cast<std::ptrdiff_t>(start * sample_rate);
    // A sound is cut at the end of the tape, and one that starts beyond it gets a negative count
    // and adds nothing.
    const auto count =
        std::min<std::ptrdiff_t>(length * sample_rate, std::ssize(samples_) / channels - first);
    // The sounds carry their level and phase from call to call, so they must be called once per
    // frame, in order.
    for (int i = 0; i < count; ++i) {
      const float value = sound(i);
      samples_[(first + i) * channels] += value * (1 - pan);
      samples_[(first + i) * channels + 1] += value * pan;
    }
  }

  std::vector<float> samples_;
};

// Who plays, phrase by phrase; then it starts again.
struct Section {
  bool is_chorus;
  bool has_tune;
  bool has_drums;
};
constexpr Section form[] = {{false, false, true}, {false, true, true}, {false, true, true},
                            {true, true, true},   {true, true, true},  {false, true, false}};

class Band {
public:
  Band(std::uint64_t seed, Milliseconds length)
      : dice_(seed), tape_(length.count() * sample_rate / 1000) {
    // The extra bar covers what the division drops: at .15 s a step, a bar is 2.4 s, so 61 s takes
    // 25 + 1 bars.
    const int bars = static_cast<int>(length.count() / (1000 * step_ * bar_steps)) + 1;
    for (int bar = 0; bar < bars; ++bar) play_harmony(bar);
    tape_.add_echo(3 * step_, .3f);
    for (int bar = 0; bar < bars; ++bar) play_rhythm(bar);
  }

  Samples recording() { return tape_.master(dice_); }

private:
  // The form spans 6 * 4 = 24 bars. Bar 13 falls in section 3, a chorus, and takes the second
  // chord of its phrase.
  const Section& section(int bar) const { return form[bar / phrase_bars % std::size(form)]; }
  const Phrase& phrase(int bar) const { return section(bar).is_chorus ? chorus_ : verse_; }
  int root(int bar) const { return phrase(bar).chords[bar % phrase_bars]; }
  float time(int bar, int step) const { return static_cast<float>(bar * bar_steps + step) * step_; }
  float touch(float level) { return level * dice_.between(.8f, 1.1f); }

  // A MIDI note number. Degrees from -14 on are allowed.
  float pitch(int degree) const {
    // The 14 keeps division and remainder from going negative, and - 24 takes its two octaves
    // back. With tonic 60 in major, degree -3 gives 60 + 12 - 24 + 7 = 55.
    const int octave = (degree + 14) / 7;
    return static_cast<float>(tonic_ + octave * 12 - 24 + scale_[(degree + 14) % 7]);
  }

  void play(const Instrument& instrument, int bar, Note note, float level, float pan) {
    // Slightly out of tune, as players are.
    const float played = pitch(note.degree) + dice_.between(-.04f, .04f);
    tape_.add_note(instrument, time(bar, note.step), note.steps * step_, played, touch(level), pan);
  }

  void play_harmony(int bar) {
    constexpr int arpeggio[] = {0, 4, 7, 9, 4, 7, 2, 4};
    for (int voice = 0; voice < 3; ++voice) {
      // The remainder folds the chord into one octave: root 5 sounds degrees 5, 0 and 2.
      play(pad, bar, {0, bar_steps, (root(bar) + 2 * voice) % 7}, .11f, .15f + .35f * voice);
    }
    for (std::size_t count = 0; Note note : notes_of(keys_rhythm_)) {
      note.degree = root(bar) - (root(bar) > 3 ? 7 : 0) + arpeggio[count++ % std::size(arpeggio)];
      play(keys_, bar, note, .17f, count % 2 ? .3f : .7f);
    }
    if (!section(bar).has_tune) return;
    for (const Note note : phrase(bar).tune[bar % phrase_bars]) play(lead_, bar, note, .33f, .5f);
  }

  void play_rhythm(int bar) {
    for (Note note : notes_of(bass_rhythm_)) {
      // Root 0 gives -14, the lowest degree that pitch() takes. A note on step 14 plays the fifth
      // instead of the root.
      note.degree = root(bar) - 14 + (note.step == 14 ? 4 : 0);
      play(bass, bar, note, .36f, .5f);
    }
    for (int step = 0; section(bar).has_drums && step < bar_steps; ++step) {
      const float at = time(bar, step);
      const bool is_fill = bar % phrase_bars == phrase_bars - 1 && step > 13;
      if (kick_rhythm_[step] == 'x') tape_.add_kick(at, touch(.8f));
      if (hat_rhythm_[step] == 'x') tape_.add_noise(dice_, at, .018f, .75f, touch(.45f), .62f);
      if (snare_rhythm[step] == 'x' || is_fill) {
        tape_.add_noise(dice_, at, .045f, .08f, touch(is_fill ? .18f : .34f), .46f);
      }
    }
  }

  // Members are initialised in the order they are declared, so dice_ must come before those that
  // draw from it, and reordering these changes the music.
  Dice dice_;
  Tape tape_;
  // A beat is four steps, hence 60 / 4 = 15: at 120 beats a minute a step is .125 s.
  const float step_ = 15 / dice_.between(84, 126);  // Seconds, from beats a minute.
  const int tonic_ = 55 + dice_.below(9);
  const std::array<int, 7> scale_ = dice_.pick(scales);
  const Phrase verse_ = compose_phrase(dice_, 7);
  const Phrase chorus_ = compose_phrase(dice_, 10);
  const Instrument keys_ = dice_.pick(keys);
  const Instrument lead_ = dice_.pick(leads);
  const Rhythm keys_rhythm_ = dice_.pick(keys_rhythms);
  const Rhythm bass_rhythm_ = dice_.pick(bass_rhythms);
  const Rhythm kick_rhythm_ = dice_.pick(kick_rhythms);
  const Rhythm hat_rhythm_ = dice_.pick(hat_rhythms);
};

}  // namespace

Samples synthesise(std::uint64_t seed, Milliseconds length) {
  return Band(seed, length).recording();
}

}  // namespace stand_in

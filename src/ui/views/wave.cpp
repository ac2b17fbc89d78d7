/*
 * Draws the My Wave panel and the page that tunes it. The panel stacks the title, a line
 * describing the tuning and a play button over an animated canvas, and can be built in two sizes.
 * The page adds the tuning choices and the other stations, each with its own loading state. Queue
 * state drives the button and the canvas, while the wave settings in the app state drive the
 * description and the choices; a change is sent as a whole new set of settings.
 */
#include "ui/views/wave.hpp"

#include <algorithm>
#include <optional>
#include <string>

#include "base/text.hpp"
#include "ui/vocabulary.hpp"
#include "ui/widgets/cards.hpp"
#include "ui/widgets/choices.hpp"
#include "ui/widgets/wave_canvas.hpp"
#include "ym_api/labels.hpp"

namespace ui {
namespace {

using ym_api::my_wave_id;
using ym_api::WaveSettings;

// The energy of the strokes while My Wave is not playing; they run at 1 when it is.
constexpr float resting_energy = 0.45f;

Choices<ym_api::WaveMood> moods() {
  using enum ym_api::WaveMood;
  return {{Any, tr("Any")},
          {Energetic, tr("Energetic")},
          {Cheerful, tr("Cheerful")},
          {Calm, tr("Calm")},
          {Sad, tr("Sad")}};
}

Choices<ym_api::WaveCharacter> characters() {
  using enum ym_api::WaveCharacter;
  // The default character is labelled as "Any", like the open choice in the other two lists, so
  // the tuning line says "any tracks" for it.
  return {{Default, tr("Any")},
          {Favourite, tr("Favourite")},
          {Unfamiliar, tr("Unfamiliar")},
          {Popular, tr("Popular")}};
}

Choices<ym_api::WaveLanguage> languages() {
  using enum ym_api::WaveLanguage;
  return {{Any, tr("Any")}, {Russian, tr("Russian")}, {Foreign, tr("Foreign")}};
}

// Finds the label of a value and puts it in lower case to fit inside a sentence. The value must be
// among the choices, so a new enum value needs an entry in its list as well.
template <class Value>
std::string word_for(const Choices<Value>& choices, Value value) {
  return base::lower_case(std::ranges::find(choices, value, &Choice<Value>::value)->label);
}

std::string tuning_line(const WaveSettings& settings) {
  // Settings equal to the defaults get the general description. Otherwise all three words are
  // named, even those left open: in English, a calm mood with the default character and any
  // language reads "Tuned to: calm mood, any tracks, any language."
  if (settings == WaveSettings()) {
    return std::string(tr("An endless stream picked from what you play, like and skip."));
  }
  return tr_format("Tuned to: {} mood, {} tracks, {} language.",
                   {word_for(moods(), settings.mood), word_for(characters(), settings.character),
                    word_for(languages(), settings.language)});
}

Element wave_button(const PageContext& page) {
  const auto pill = [&](UiIcon icon, std::string_view title, AnyMessage message) -> Element {
    return icon_label_button(icon, title, primary_button(page.palette), std::move(message))
        .padding({11, 18});
  };
  const player::PlayQueue& queue = page.app.queue;
  // This check comes first because Toggle acts on whatever the queue holds. If that is something
  // else, the button has to start the wave instead of pausing or resuming the other music.
  if (!player::tuned_to(queue, my_wave_id)) {
    return pill(UiIcon::Play, tr("Play My Wave"), msg::PlayWave{std::string(my_wave_id)});
  }
  return player::plays_or_will_play(queue)
             ? pill(UiIcon::Pause, tr("Pause"), player::msg::Toggle{})
             : pill(UiIcon::Play, tr("Resume"), player::msg::Toggle{});
}

Element waves(const PageContext& page) {
  const player::PlayQueue& queue = page.app.queue;
  // Both conditions are needed: music from another source, or a wave that is paused or loading,
  // leaves the strokes at rest.
  const bool playing =
      player::tuned_to(queue, my_wave_id) && queue.state == player::PlaybackState::Playing;
  const WaveCanvas wave{page.palette.accent, page.app.wave_phase, playing ? 1 : resting_energy};
  // On a narrow page the words stand higher, and the strokes must not cross the small ones.
  const float kept_clear = page.narrow() ? 100 : 0;
  return canvas([wave](Size size) { return wave_visual(wave, size); })
      .padding({0, 0, kept_clear, 0});
}

// No chip reacts while a change is being saved.
template <class Value>
Element tuning_block(const PageContext& page, std::string_view title, const Choices<Value>& choices,
                     const WaveSettings& shown, Value WaveSettings::*setting) {
  // Copies all the shown settings and replaces one member, so choosing a mood sends the character
  // and language along unchanged. While a save is under way each choice yields an empty message.
  const auto choose = [&](Value value) {
    WaveSettings changed = shown;
    changed.*setting = value;
    return page.app.wave_page.saving ? AnyMessage() : msg::SetWaveSettings{changed};
  };
  return column({label(title, medium(14), page.palette.text_muted),
                 choice_row(page.palette, choices, shown.*setting, choose)})
      .spacing(10);
}

Element tuning_section(const PageContext& page) {
  const auto shown = app::shown_wave_settings(page.app.wave_page);
  // Without settings there is nothing to mark as chosen, so the loading or error state takes the
  // place of the choices.
  if (!shown) {
    return load_state_view(
        page, page.app.wave_page.settings.error(),
        {tr("your station settings"), tr("Loading your settings…"), msg::LoadWave{}});
  }
  return wrapping_row(
      {tuning_block(page, tr("Mood"), moods(), *shown, &WaveSettings::mood),
       tuning_block(page, tr("Character"), characters(), *shown, &WaveSettings::character),
       tuning_block(page, tr("Language"), languages(), *shown, &WaveSettings::language)},
      28, 18);
}

Element stations_section(const PageContext& page) {
  const Awaited awaited{tr("stations"), tr("Loading stations…"), msg::LoadWave{}};
  const auto show = [&](const app::StationList& stations) {
    // My Wave already has its own panel above, so it is left out here. The check for an empty
    // result comes after the filtering, because a list holding nothing but My Wave would otherwise
    // give an empty grid.
    const auto others = ym_api::stations_without_my_wave(stations.items());
    return others.empty()
               ? note_text_view(page.palette, tr("No other stations suggested right now."))
               : station_grid(page, others);
  };
  return section(page, tr("Stations"),
                 when_loaded(page, page.app.wave_page.stations, awaited, show));
}

}  // namespace

Element wave_view(const PageContext& page, HeroSize size) {
  const AppPalette& palette = page.palette;
  const bool large = size == HeroSize::Large;
  // Until settings are there the defaults stand in, so the panel can be drawn at once with the
  // general description.
  const auto settings = app::shown_wave_settings(page.app.wave_page).value_or(WaveSettings());
  // The big title needs both the large panel and a wide page; a large panel on a narrow page falls
  // back to 34.
  const Element words =
      column({label(tr("My Wave"), display(large && !page.narrow() ? 46 : 34), palette.text),
              note_text_view(palette, tuning_line(settings)).max_width(420)})
          .spacing(6);
  const Element front = container(side_by_side(page, words, wave_button(page), 28, Align::End))
                            .size(fill)
                            .padding({26, 28})
                            .align_y(Align::End);
  // The canvas comes first in the stack and so lies beneath the words and the button. Clipping
  // keeps the strokes within the panel.
  return container(stack({waves(page), front}))
      .style(wave_panel_style(palette))
      .height(large ? 340 : 260)
      .clip();
}

Element wave_settings_view(const PageContext& page) {
  return column({wave_view(page, HeroSize::Large), tuning_section(page), stations_section(page)})
      .spacing(34);
}

}  // namespace ui

// What the application keeps on disk: the settings and the covers.
#include "base/files.hpp"

#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "app/cover_store.hpp"
#include "app/fixture/scenario.hpp"
#include "app/store.hpp"
#include "support/environment.hpp"
#include "support/run.hpp"
#include "toolkit/image.hpp"
#include "ym_api/labels.hpp"

namespace app {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace stand_in;
using namespace testing;
using ym_api::Quality;

// Reading goes one of two ways: a text is taken whole, with defaults for the fields it lacks, or
// refused whole. One bad value therefore costs the good ones beside it as well: {"volume": 0.2,
// "appearance": "Dark"} yields nothing rather than a volume of 0.2.
TEST(SettingsText, IsReadLenientlyButFailsAsAWhole) {
  // An unknown key such as "theme" is passed over, an array fills the fields in order, and a name
  // may come as {"dark": null}. A volume of 3.5 is kept, so the range is not checked at this
  // stage. Refused are a wrongly cased name, a repeated key, a fifth array item, text after the
  // end, and a byte that is not UTF-8, even under an unknown key.
  const std::pair<std::string, std::optional<Settings>> cases[] = {
      {R"( {"volume": 1, "theme": [{}], "language": "russian"} )",
       Settings{.language = Language::Russian, .volume = 1}},
      {R"(["data-saver", {"dark": null}])", Settings{Quality::DataSaver, Appearance::Dark}},
      {R"({"volume": 3.5})", Settings{.volume = 3.5}},
      {R"({"volume": 0.2, "appearance": "Dark"})", std::nullopt},
      {R"({"volume": 0.2, "volume": 0.3})", std::nullopt},
      {R"({"volume": null})", std::nullopt},
      {R"({"quality": {"best": 1}})", std::nullopt},
      {R"(["best", "dark", "system", 0.5, 0])", std::nullopt},
      {R"({"volume": 0.2} x)", std::nullopt},
      {"{\"other\": \"\xFF\"}", std::nullopt},
      {"0.5", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(read_settings(text), expected) << text;
}

TEST(SettingsText, IsWrittenInAFixedForm) {
  EXPECT_EQ(write_settings({}), R"({
  "quality": "best",
  "appearance": "system",
  "language": "system",
  "volume": 0.7
})");
  // This volume comes out of float arithmetic rather than a literal, and the round trip has to
  // return an equal value, with no tolerance.
  const Settings odd{Quality::Balanced, Appearance::Light, Language::English, 0.7f - 0.05f * 14};
  EXPECT_EQ(read_settings(write_settings(odd)), odd);
  // JSON has no infinity, so it is written as null. The reader refuses null for the volume, as the
  // cases above show, so an infinite volume would make the saved text unreadable.
  EXPECT_THAT(write_settings({.volume = INFINITY}), HasSubstr(R"("volume": null)"));
}

// What counts is the order in which save_settings was called, not the order in which the saves
// run. Each call therefore has to take its place at once, before its Async is started.
TEST(SettingsFile, HoldsTheLatestSaveWhicheverRunsLast) {
  std::vector<base::Async<base::Result<void>>> saves;
  for (int step = 0; step <= 20; ++step) saves.push_back(save_settings({.volume = step / 20.0f}));
  // After the reversal the save made last, with 20 / 20.0f = 1, comes first and the one with 0
  // comes last. If the last one to run won, the file would end up with an older volume.
  std::ranges::reverse(saves);
  for (const auto& saved : test_support::run(base::side_by_side(std::move(saves), 8))) {
    EXPECT_TRUE(saved) << saved.error();
  }
  EXPECT_EQ(load_settings().volume, 1);
}

// The kernel ends the process at the moment when a file would grow beyond a few bytes.
void die_while_saving(const Settings& settings) {
  // Even the default settings take far more than 10 bytes, so the write is sure to cross this
  // limit.
  const rlimit few_bytes{10, 10};
  const rlimit no_core{0, 0};
  // With the signal ignored, the write would merely fail with an error and the process would live
  // on. The default action is what kills it.
  std::signal(SIGXFSZ, SIG_DFL);
  setrlimit(RLIMIT_FSIZE, &few_bytes);
  setrlimit(RLIMIT_CORE, &no_core);
  std::ignore = base::replace_file(*settings_path(), write_settings(settings));
}

// A save writes a neighbouring ".tmp" file first, so a process killed halfway leaves the settings
// file as it was.
TEST(SettingsFileDeathTest, IsWholeAfterAKillInTheMiddleOfASave) {
  const Settings before{.volume = 0.25f};
  const Settings after{.volume = 0.5f};
  ASSERT_TRUE(base::replace_file(*settings_path(), write_settings(before)));
  // The statement runs in a child process, so the limits and the signal setting end with it and
  // the saves below are not affected.
  EXPECT_EXIT(die_while_saving(after), KilledBySignal(SIGXFSZ), "");
  // Exactly 10 bytes show that the kill came during the write, neither before it began nor after
  // it was complete.
  EXPECT_EQ(fs::file_size(settings_path()->native() + ".tmp"), 10);
  EXPECT_EQ(load_settings(), before);

  // The leftover ".tmp" file must not stand in the way of the next save.
  EXPECT_TRUE(test_support::run(save_settings(after)));
  EXPECT_EQ(load_settings(), after);
}

TEST(Start, NeedsNoHomeDirectory) {
  // No directory can be made under /proc, and without the two XDG variables HOME is what remains
  // to derive the folders from. The variables are declared before the scenario, so they are in
  // force when it is built and are restored after it is gone.
  const test_support::ScopedVariable variables[] = {{"HOME", "/proc/nobody"},
                                                    {"XDG_CONFIG_HOME", std::nullopt},
                                                    {"XDG_CACHE_HOME", std::nullopt}};
  test_support::Scenario app;
  app.sign_in();
  EXPECT_TRUE(app.state().browse.home.value());
  // The failed save is reported in a toast, and the application goes on running.
  app.run(msg::SetAppearance{Appearance::Light});
  EXPECT_EQ(app.toast(), "Couldn't save your settings. They'll apply until Tulvo quits.");
}

struct SettingsTest : Test, test_support::Scenario {};

// The text breaks off inside a key, so the volume before it is dropped too. Starting must not
// write the defaults over the file, and so its bytes are compared afterwards.
TEST_F(SettingsTest, AGarbledFileGivesTheDefaultsAndIsLeftAlone) {
  ASSERT_TRUE(base::replace_file(*settings_path(), R"({"volume": 0.2, "qual)"));
  sign_in();
  EXPECT_EQ(state().settings, Settings{});
  EXPECT_EQ(base::read_file(*settings_path()), R"({"volume": 0.2, "qual)");
}

// 1e300 does not fit a float, whose largest value is about 3.4e38. Left unbounded it would become
// infinity, be written as null by the next save, and make that file unreadable. It is brought down
// to 1 instead.
TEST_F(SettingsTest, AVolumeOutOfRangeCannotSpoilTheNextSave) {
  ASSERT_TRUE(base::replace_file(*settings_path(), R"({"volume": 1e300})"));
  boot();
  run(msg::SetQuality{Quality::Lossless});
  EXPECT_EQ(load_settings(), (Settings{.quality = Quality::Lossless, .volume = 1}));
}

TEST_F(SettingsTest, ApplyAgainAtTheNextStartAndTheVolumeIsSavedOnceItRests) {
  boot();
  run(msg::SetLanguage{Language::Russian});
  send(player::msg::SetVolume{0.3f});
  ASSERT_TRUE(state().volume_unsaved_since);
  // A stamp an hour ahead keeps the volume from counting as at rest, however slowly the test runs.
  // The change of appearance then waits along with it: the file still holds just the language.
  state().volume_unsaved_since = Clock::now() + 1h;
  run(msg::SetAppearance{Appearance::Light});
  EXPECT_EQ(load_settings(), Settings{.language = Language::Russian});

  // By 800ms after the last change the volume counts as at rest, so this save goes through, takes
  // the waiting appearance with it and clears the stamp.
  state().volume_unsaved_since = Clock::now() - 800ms;
  run(msg::SaveSettings{});
  EXPECT_FALSE(state().volume_unsaved_since);
  // The language lives outside the state. Without this switch the Russian title below could be a
  // leftover of the earlier choice instead of coming from the file.
  apply_language(Language::English);
  boot();
  EXPECT_EQ(state().queue.volume, 0.3f);
  EXPECT_EQ(state().theme, style::Theme::Light);
  EXPECT_EQ(route_title(route::Home{}), "Главная");
}

TEST_F(SettingsTest, TheThemeFollowsTheDesktopOnlyWhenAskedTo) {
  using desktop::SchemeMode;
  using style::Theme;
  // Each step starts from the state the one before it left. The desktop's Light, reported while
  // the user's choice is Dark, changes nothing at that point but is remembered, so going back to
  // System gives Light. A desktop with no preference gives Dark.
  const std::pair<Message, Theme> steps[] = {{msg::ThemeChanged{SchemeMode::Light}, Theme::Light},
                                             {msg::SetAppearance{Appearance::Dark}, Theme::Dark},
                                             {msg::ThemeChanged{SchemeMode::Light}, Theme::Dark},
                                             {msg::SetAppearance{Appearance::System}, Theme::Light},
                                             {msg::ThemeChanged{SchemeMode::None}, Theme::Dark}};
  boot();
  for (const auto& [message, theme] : steps) {
    send(message);
    EXPECT_EQ(state().theme, theme) << message.debug_text();
  }
}

TEST_F(SettingsTest, AFullDiskShowsAToastAndLeavesTheFileWhole) {
  boot();
  run(msg::SetQuality{Quality::Balanced});
  // Writes to /dev/full fail for want of space. With the link in place of the temporary file the
  // save fails before the settings file is replaced, so the disk keeps Balanced while the running
  // application uses Lossless.
  fs::create_symlink("/dev/full", settings_path()->native() + ".tmp");
  run(msg::SetQuality{Quality::Lossless});
  EXPECT_EQ(toast(), "Couldn't save your settings. They'll apply until Tulvo quits.");
  EXPECT_EQ(state().settings.quality, Quality::Lossless);
  EXPECT_EQ(load_settings().quality, Quality::Balanced);
}

struct CoverTest : Test, test_support::Scenario {
  // The sign-in loads the liked tracks, which cover_url() reads without a check.
  CoverTest() { sign_in(); }

  // Every size has its own address, so a single track supplies as many different covers as a test
  // needs.
  std::string cover_url(int size) {
    return *ym_api::cover_url_sized(state().collection.liked.value()->tracks[0].cover_uri, size);
  }
  // Waits until the work has settled, so false means that the cover failed, not that it is still
  // on its way.
  bool fetch(int size = 100) {
    run(msg::CoverWanted{cover_url(size)});
    return loaded_cover(state().covers, cover_url(size)).has_value();
  }
  // Forgets the covers in memory and keeps those on disk. Requests made by the sign-in do not show
  // up in the log, which is why the tests can count from nought afterwards.
  void restart() {
    boot();
    sign_in();
  }

  const fs::path folder = *base::cache_folder() / "covers";
};

// Pins the naming scheme. With another hash or suffix, covers already on disk would no longer be
// found and would be downloaded again.
TEST(CoverFile, IsNamedByTheHashOfItsAddress) {
  EXPECT_EQ(cover_file_name("abc"), "e71fa2190541574b.img");
}

// As a network that wants a sign-in serves in place of any address.
constexpr std::string_view portal_page = "<html>Sign in to this network</html>";

TEST_F(CoverTest, IsDownloadedOnceAndThenComesFromTheDiskUnlessItsFileHoldsNoPicture) {
  // This request is sent without waiting, so the first fetch() asks for a cover that is already on
  // its way. The second finds it loaded. Together they cost one download.
  send(msg::CoverWanted{cover_url(100)});
  EXPECT_TRUE(fetch() && fetch());
  EXPECT_THAT(service.requests(), SizeIs(1));

  restart();
  EXPECT_TRUE(fetch());
  EXPECT_THAT(service.requests(), IsEmpty());

  const auto file = folder / cover_file_name(cover_url(100));
  // An empty file and a web page both have the right name and no picture inside. Each has to be
  // noticed after a restart, downloaded anew and overwritten with a real image.
  for (const std::string_view stored : {std::string_view(), portal_page}) {
    ASSERT_TRUE(base::replace_file(file, stored));
    restart();
    EXPECT_TRUE(fetch());
    EXPECT_TRUE(toolkit::image_format(base::read_file(file).value())) << stored;
  }
}

TEST_F(CoverTest, APageServedInPlaceOfThePictureIsNeitherShownNorStored) {
  // The status is 200, so success of the request alone does not make the answer a cover.
  service.inject("/covers/*",
                 Answer{200, std::string(portal_page), {{"content-type", "text/html"}}});
  EXPECT_FALSE(fetch());
  EXPECT_FALSE(fs::exists(folder / cover_file_name(cover_url(100))));
}

TEST_F(CoverTest, ACutDownloadIsNeitherStoredNorTriedAgainUntilTheCacheIsCleared) {
  // This cover makes sure that the folder exists and that one picture is in memory before the
  // cache is cleared.
  ASSERT_TRUE(fetch(50));
  service.inject("/covers/*", CutBody{});
  EXPECT_FALSE(fetch());
  EXPECT_FALSE(fs::exists(folder / cover_file_name(cover_url(100))));
  service.clear_faults();
  // The service is well again, yet the failure is remembered and the address is not asked for a
  // second time.
  EXPECT_FALSE(fetch());

  run(msg::ClearCoverCache{});
  EXPECT_EQ(toast(), "Cover cache cleared");
  EXPECT_FALSE(fs::exists(folder));
  // Clearing removes the files and the remembered failures, but pictures already loaded stay on
  // show.
  EXPECT_TRUE(loaded_cover(state().covers, cover_url(50)));
  EXPECT_TRUE(fetch());
}

TEST_F(CoverTest, EightDownloadAtATimeWhileStoredOnesPassThem) {
  ASSERT_TRUE(fetch());
  restart();
  service.inject("/covers/*", Hold{});
  // Twenty downloads are wanted, sizes 10 to 29, and none can finish. The cover of size 100 is
  // asked for last and comes from the disk, so it must not queue behind them.
  for (int size = 10; size < 30; ++size) send(msg::CoverWanted{cover_url(size)});
  send(msg::CoverWanted{cover_url(100)});
  // Waiting for "at least 8" and checking for exactly 8 afterwards makes a ninth download fail the
  // test instead of hanging it.
  turn_until([&] { return service.held() >= 8 && state().covers.loaded.size() == 1; });
  EXPECT_EQ(service.held(), 8);
  service.clear_faults();
  settle();
  EXPECT_THAT(state().covers.loaded, SizeIs(21));
}

TEST_F(CoverTest, ShowWithAFolderThatIsUnusableOrMissing) {
  // With a plain file where the cache folder belongs, "covers" cannot be created. The picture is
  // shown all the same.
  ASSERT_TRUE(base::replace_file(folder.parent_path(), "a file in the folder's way"));
  EXPECT_TRUE(fetch(50));
  fs::remove(folder.parent_path());
  // A link to itself cannot be resolved. That is an error and not merely a missing folder, so
  // clearing has to report it.
  fs::create_symlink(folder.parent_path(), folder.parent_path());
  run(msg::ClearCoverCache{});
  EXPECT_EQ(toast(), "Couldn't clear the cover cache.");

  // With no folder at all covers still download, and clearing succeeds because there is nothing on
  // disk to remove.
  state().covers.store->folder.reset();
  EXPECT_TRUE(fetch());
  run(msg::ClearCoverCache{});
  EXPECT_EQ(toast(), "Cover cache cleared");
}

TEST_F(CoverTest, NowPlayingGetsItsBackdropOnceTheCoverHasCome) {
  const auto url = cover_url(now_playing_cover_size);
  run(msg::PlayTracks{state().collection.liked.value()->tracks});
  run(msg::ShowNowPlaying{true});
  EXPECT_FALSE(cover_handle(state().covers, url));
  fetch(now_playing_cover_size);
  const auto backdrop = cover_handle(state().covers, url);
  ASSERT_TRUE(backdrop && backdrop->blur());
  hear(1s);
  // The same id after the position has moved means that the handle is kept and not built again as
  // the track plays.
  EXPECT_EQ(cover_handle(state().covers, url)->id(), backdrop->id());
}

}  // namespace
}  // namespace app

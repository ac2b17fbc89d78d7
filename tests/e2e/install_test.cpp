// What `cmake --install` leaves in a prefix.
#include <optional>
#include <string>

#include <gmock/gmock.h>

#include "base/files.hpp"
#include "support/process.hpp"

namespace {

using namespace test_support;
using namespace testing;

TEST(Install, GivesTheProgramADesktopEntryAnIconAndTheLicences) {
  const TempFolder prefix;
  // CMake puts `DESTDIR` in front of the prefix, which would send the files elsewhere.
  const ScopedVariable no_staging("DESTDIR", std::nullopt);
  output_of({CMAKE, "--install", BUILD_FOLDER, "--prefix", prefix.path()});
  const auto contents = [&](const std::string& path) {
    // A missing file reads as empty and so fails the match on its content.
    return base::read_file(prefix / path).value_or("");
  };

  // No display is started here, so a program that loads and runs gets as far as this message.
  EXPECT_THAT(execute({{prefix / "bin/tulvo"}}).errors, HasSubstr("no display"));

  const std::string entry = "share/applications/" TULVO_APP_ID ".desktop";
  EXPECT_EQ(output_of({"desktop-file-validate", prefix / entry}), "");
  // The line breaks on both sides pin whole lines: `TryExec=tulvo` would not pass for
  // `Exec=tulvo`.
  EXPECT_THAT(contents(entry),
              AllOf(HasSubstr("\nExec=tulvo\n"), HasSubstr("\nIcon=" TULVO_APP_ID "\n"),
                    HasSubstr("\nStartupWMClass=" TULVO_APP_ID "\n")));
  EXPECT_THAT(contents("share/icons/hicolor/scalable/apps/" TULVO_APP_ID ".svg"),
              HasSubstr("<svg"));

  for (const std::string asset : {"Onest", "Unbounded", "Lucide"}) {
    EXPECT_THAT(contents("share/doc/tulvo/LICENSE-" + asset + ".txt"), HasSubstr("Copyright"));
  }
}

}  // namespace

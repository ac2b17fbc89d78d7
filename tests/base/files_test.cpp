/*
 * Checks that the app's folders follow the environment, and that replace_file writes to a
 * neighbouring .tmp file first, so a failed write leaves the old content alone.
 */
#include "base/files.hpp"

#include <gtest/gtest.h>

#include "support/environment.hpp"

namespace base {
namespace {

namespace fs = std::filesystem;
using test_support::ScopedVariable;
using test_support::TempFolder;

TEST(Folders, FollowOnlyAbsoluteXdgVariables) {
  const ScopedVariable home("HOME", "/home/ann");
  const ScopedVariable config("XDG_CONFIG_HOME", "/etc/ann");
  // A relative path is passed over, so the cache falls back to .cache under HOME.
  const ScopedVariable cache("XDG_CACHE_HOME", "relative");

  EXPECT_EQ(config_folder(), "/etc/ann/tulvo");
  EXPECT_EQ(cache_folder(), "/home/ann/.cache/tulvo");
}

TEST(ReplaceFile, CreatesFoldersAndLeavesOnlyTheFile) {
  const TempFolder folder;
  // Made of zero bytes, so content that was treated as a C string would come back empty.
  const std::string large(100'000, '\0');

  ASSERT_TRUE(replace_file(folder / "a/b/file", "first"));
  ASSERT_TRUE(replace_file(folder / "a/b/file", large));

  EXPECT_EQ(read_file(folder / "a/b/file"), large);
  EXPECT_FALSE(fs::exists(folder / "a/b/file.tmp"));
}

TEST(ReplaceFile, KeepsTheOldContentWhenTheDiskIsFull) {
  const TempFolder folder;
  ASSERT_TRUE(replace_file(folder / "file", "old"));
  // Writes to /dev/full fail for lack of space, so the link makes the temporary file fail before
  // the real one is touched.
  fs::create_symlink("/dev/full", folder / "file.tmp");

  EXPECT_EQ(replace_file(folder / "file", "new"), fail("No space left on device"));
  EXPECT_EQ(read_file(folder / "file"), "old");
}

}  // namespace
}  // namespace base

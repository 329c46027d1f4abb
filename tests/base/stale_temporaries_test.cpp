// SPDX-License-Identifier: GPL-3.0-or-later
#include "stale_temporaries.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace parlavo {
namespace {

namespace fs = std::filesystem;

TEST(StaleTemporaries, OnlyTheWriteTemporariesOfOurOwnFilesGo) {
  const fs::path folder = fs::temp_directory_path() / ("parlavo-stale-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  const struct {
    const char* name;
    bool removed;
  } cases[] = {
      // What a whole-file write of ours makes, and only that, goes.
      {"Results.txt.parlavo-save-Ab3xZ9.tmp", true},
      {"Parlavo.ini.parlavo-save-000000.tmp", true},
      {"Results.txt", false},
      {"Parlavo.ini", false},
      // A learner's own copies, whatever their name: all of these were once taken
      // for temporaries and deleted without a word.
      {"Results.txt.backup", false},
      {"Results.txt.200101", false},
      {"Parlavo.ini.backup", false},
      {"Results.txt.bak", false},
      // Earlier builds' temporaries look like a person's names: left alone.
      {"Results.txt.Ab3xZ9", false},
      // Near misses of our own pattern.
      {"Results.txt.parlavo-save-Ab3xZ.tmp", false},
      {"Results.txt.parlavo-save-Ab3xZ90.tmp", false},
      {"Results.txt.parlavo-save-Ab-xZ9.tmp", false},
      {"Results.txt.parlavo-save-Ab3xZ9.tmp.bak", false},
      {"Results.txt.parlavo-save-Ab3xZ9", false},
      {"Other.txt.parlavo-save-Ab3xZ9.tmp", false},
      {"results.txt.parlavo-save-Ab3xZ9.tmp", false},
      {"xResults.txt.parlavo-save-Ab3xZ9.tmp", false},
  };
  for (const auto& c : cases) std::ofstream(folder / c.name) << "x";
  // Never a folder or a link, whatever its name: the link's target stays too.
  fs::create_directory(folder / "Results.txt.parlavo-save-Folder.tmp");
  fs::create_symlink(folder / "Results.txt", folder / "Results.txt.parlavo-save-Link00.tmp");

  const auto removed = RemoveStaleTemporaries(folder.string(), {"Results.txt", "Parlavo.ini"});
  EXPECT_EQ(removed.size(), 2u);
  for (const auto& c : cases) EXPECT_EQ(!fs::exists(folder / c.name), c.removed) << c.name;
  EXPECT_TRUE(fs::is_directory(folder / "Results.txt.parlavo-save-Folder.tmp"));
  EXPECT_TRUE(fs::is_symlink(folder / "Results.txt.parlavo-save-Link00.tmp"));
  EXPECT_TRUE(RemoveStaleTemporaries((folder / "missing").string(), {"Results.txt"}).empty());
  fs::remove_all(folder);
}

// The writer and the clean-up share one naming rule: what mkstemps makes of the
// template is what the clean-up takes for a temporary.
TEST(StaleTemporaries, TheWritersTemplateMakesARemovableName) {
  std::string made = TemporaryTemplateFor("Results.txt");
  made.replace(made.find("XXXXXX"), 6, "q1W2e3");
  EXPECT_TRUE(IsTemporaryOf(made, "Results.txt")) << made;
  EXPECT_EQ(made.size() - made.rfind("q1W2e3") - 6, static_cast<std::size_t>(kTemporarySuffixLength));
}

}  // namespace
}  // namespace parlavo

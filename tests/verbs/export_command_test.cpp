// SPDX-License-Identifier: GPL-3.0-or-later
#include "export_command.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "atomic_file.h"
#include "unprivileged.h"
#include "verb_fixtures.h"

namespace parlavo {
namespace {

namespace fs = std::filesystem;

// Runs the command inside a scratch folder, as the program would in its own.
class ExportCommandTest : public ::testing::Test {
 protected:
  // Each test gets a fresh folder named after the process id, so separate test processes never
  // share one. remove_all clears anything left there by an earlier run with the same id. Changing
  // into the folder makes the command's relative names, verb.ini and the two listings, resolve
  // inside it.
  void SetUp() override {
    old = fs::current_path();
    dir = fs::path(::testing::TempDir()) / ("export_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::current_path(dir);
  }
  // Leaves the folder before deleting it. Owner permissions are restored first because
  // UnwritableFolderLeavesNoFile strips write access, and remove_all could not delete the folder's
  // entries without it.
  void TearDown() override {
    fs::current_path(old);
    fs::permissions(dir, fs::perms::owner_all);
    fs::remove_all(dir);
  }
  // An ASSERT inside a helper returns only from the helper, so a failed write does not stop the
  // calling test.
  void WriteVerbIni(const std::string& stored) {
    ASSERT_EQ(WriteFileAtomically("verb.ini", [&](std::ostream& o) { o << stored; }), Status::Ok());
  }
  // Clears err first so each call's message is compared on its own; MissingOrDamagedVerbIniSaysWhy
  // runs the command twice per case on the same stream.
  int Run(ExportKind kind) {
    err.str("");
    return RunExportCommand(kind, err);
  }
  fs::path old, dir;
  std::ostringstream err;
};

// The window's message, then the loader's reason on a line of its own.
TEST_F(ExportCommandTest, MissingOrDamagedVerbIniSaysWhy) {
  const std::string good = ComposeVerbFile(fixtures::CrLf({"@ser;to be", ""}));
  const struct {
    const char* name;
    std::string stored;  // "" for no file
    std::string reason;
  } cases[] = {
      {"missing", "", "Cannot read 'verb.ini': No such file or directory"},
      {"wrong marker", good.substr(1), "line 1 is not the opening marker; count mismatch: expected 42, found 43"},
      {"bad tense code", ComposeVerbFile(fixtures::CrLf({"@ser;to be", "x1:soy", ""})),
       "line 3: the tense code 'x1' is not a number"},
  };
  for (const auto& c : cases) {
    fs::remove("verb.ini");
    // The file was just removed, so the "missing" case, whose stored text is empty, runs with no
    // verb.ini at all.
    if (!c.stored.empty()) WriteVerbIni(c.stored);
    // Both kinds must fail the same way, with exit code 1 and the identical two-line message, and
    // must create neither listing.
    for (ExportKind kind : {ExportKind::AllVerbs, ExportKind::SpecialVerbs}) {
      EXPECT_EQ(Run(kind), 1) << c.name;
      EXPECT_EQ(err.str(), "No verb datafile found.  Unable to continue\n" + c.reason + "\n") << c.name;
    }
    EXPECT_FALSE(fs::exists("AllVerbs.txt"));
    EXPECT_FALSE(fs::exists("SpecialVerbs.txt"));
  }
}

// The verb data has two blocks with the same infinitive, so the listing must merge them.
TEST_F(ExportCommandTest, WritesBothListings) {
  WriteVerbIni(ComposeVerbFile(fixtures::CrLf({"@ser;to be", "", "@ser;to exist", ""})));
  ASSERT_EQ(Run(ExportKind::AllVerbs), 0) << err.str();
  ASSERT_EQ(Run(ExportKind::SpecialVerbs), 0) << err.str();
  std::string all, special;
  ASSERT_TRUE(ReadWholeFile("AllVerbs.txt", all));
  ASSERT_TRUE(ReadWholeFile("SpecialVerbs.txt", special));
  EXPECT_EQ(all.rfind("****", 0), 0u);
  // The duplicated infinitive is one block that lists the items of both verbs.
  std::size_t blocks = 0;
  // Counts every occurrence of the block header by restarting the search one character past each
  // match.
  for (std::size_t at = 0; (at = all.find("*  SER : to be\r\n", at)) != std::string::npos; ++at) ++blocks;
  EXPECT_EQ(blocks, 1u);
  // Pins the exact line count of the listing.
  EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), 5 + 2 * (153 + 45) + 3);
  EXPECT_EQ(std::count(special.begin(), special.end(), '\n'), 307);
}

// An installed program reads its verb data from elsewhere and still writes the
// listing into the working folder.
TEST_F(ExportCommandTest, VerbDataFromAnotherFolderListingHere) {
  fs::create_directories("shared");
  ASSERT_EQ(WriteFileAtomically("shared/verb.ini",
                                [](std::ostream& o) {
                                  o << ComposeVerbFile(fixtures::CrLf({"@ser;to be", ""}));
                                }),
            Status::Ok());
  // The third argument points the command at verb data outside the working folder; the output path
  // stays relative to the working folder.
  EXPECT_EQ(RunExportCommand(ExportKind::SpecialVerbs, err, (dir / "shared" / "verb.ini").string()), 0) << err.str();
  EXPECT_TRUE(fs::exists("SpecialVerbs.txt"));
  EXPECT_FALSE(fs::exists("shared/SpecialVerbs.txt"));
}

TEST_F(ExportCommandTest, UnwritableFolderLeavesNoFile) {
  WriteVerbIni(ComposeVerbFile(fixtures::CrLf({"@ser;to be", ""})));
  // Leaves the folder readable and searchable but not writable, so no new file can be created in
  // it.
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
  // Privileged users ignore permission bits, so the run happens without privilege or the test is
  // skipped. Exit code 2 marks a write failure, as opposed to 1 for unreadable verb data.
  if (!fixtures::RunUnprivileged([&] { EXPECT_EQ(Run(ExportKind::AllVerbs), 2); }))
    GTEST_SKIP() << fixtures::kCannotDropPrivilege;
  EXPECT_NE(err.str().find("AllVerbs.txt"), std::string::npos) << err.str();
  EXPECT_NE(err.str().find("Permission denied"), std::string::npos) << err.str();
  fs::permissions(dir, fs::perms::owner_all);
  EXPECT_FALSE(fs::exists("AllVerbs.txt"));
  // Only verb.ini remains: no listing and no temporary file is left after the failed write.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(ExportCommandTest, FailedWriteKeepsNoPartialFile) {
  WriteVerbIni(ComposeVerbFile(fixtures::CrLf({"@ser;to be", ""})));
  // A non-empty directory already holds the listing's name, so the final file cannot be put in its
  // place.
  fs::create_directories("SpecialVerbs.txt/inner");
  EXPECT_EQ(Run(ExportKind::SpecialVerbs), 2);
  EXPECT_NE(err.str().find("SpecialVerbs.txt"), std::string::npos) << err.str();
  // The two entries are verb.ini and the blocking directory: the failed write leaves no partial or
  // temporary file.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
}

}  // namespace
}  // namespace parlavo

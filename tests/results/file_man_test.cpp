// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_man.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>

#include "status_failure.h"
#include "temp_files.h"

namespace parlavo {
namespace {

using namespace fixtures;
using Lines = std::vector<std::string>;

// The fixture supplies the scratch file path `path_` and `Put`, which fills it.
class FileManTest : public ScratchFileTest {};

TEST_F(FileManTest, MissingFileIsCreatedEmptyAndStaysEmpty) {
  {
    // Constructing on a missing file creates it, and saving no lines writes zero bytes.
    TFileMan results(path_);
    EXPECT_TRUE(std::filesystem::exists(path_));
    EXPECT_TRUE(results.ResultLines.empty());
    EXPECT_EQ(results.LoadStatus(), Status::Ok());
    EXPECT_TRUE(results.Save());
  }
  // The destructor's save also leaves the file empty.
  EXPECT_EQ(ReadBytes(path_), "");
}

// Without Close the destructor makes the last save; after it, the file is not
// written again.
TEST_F(FileManTest, ClosingSavesOnceAndTheDestructorNoMore) {
  {
    // No Close here, so the line reaches the file only through the destructor, ended by CR LF.
    TFileMan results(path_);
    results.ResultLines.push_back("tengo,tener,1,1,1,10,4");
  }
  EXPECT_EQ(ReadBytes(path_), "tengo,tener,1,1,1,10,4\r\n");
  {
    TFileMan results(path_);
    results.ResultLines.push_back("como,comer,1,1,0,9,3");
    // Close saves. The file is then removed, and the closed object's destructor must not write it
    // again.
    EXPECT_TRUE(results.Close());
    EXPECT_EQ(ReadBytes(path_), "tengo,tener,1,1,1,10,4\r\ncomo,comer,1,1,0,9,3\r\n");
    std::filesystem::remove(path_);
  }
  EXPECT_FALSE(std::filesystem::exists(path_));
}

// A last line without its line end, such as "b,2", is dropped as cut short. LF-only lines are read
// and written back with CR LF. Blank lines and single high bytes pass through unchanged.
TEST_F(FileManTest, LoadsEveryLineAndSavesThemWithCrLf) {
  const struct {
    const char* bytes;
    Lines lines;
  } cases[] = {
      {"", {}},
      {"a,1\r\nb,2\r\n", {"a,1", "b,2"}},
      {"a,1\r\nb,2", {"a,1"}},  // a last line without its line end was cut short
      {"a,1\nb,2\n", {"a,1", "b,2"}},
      {"a\r\n\r\nb\r\n", {"a", "", "b"}},  // a blank line is kept for the statistics to find
      {"\xE9l habl\xF3,hablar\r\n", {"\xE9l habl\xF3,hablar"}},
  };
  for (const auto& c : cases) {
    Put(c.bytes);
    TFileMan results(path_);
    EXPECT_EQ(results.ResultLines, c.lines) << c.bytes;
    // Saving rewrites every loaded line, each followed by CR LF.
    ASSERT_TRUE(results.Save());
    std::string expected;
    for (const std::string& line : c.lines) expected += line + "\r\n";
    EXPECT_EQ(ReadBytes(path_), expected) << c.bytes;
  }
}

// Save writes the first added line at once. The second arrives only through the destructor, and
// reloading shows all three in order.
TEST_F(FileManTest, AppendedLinesReachTheFileOnSaveAndAtTheEnd) {
  Put("hablo,hablar,1,1,0,10,4\r\n");
  {
    TFileMan results(path_);
    results.ResultLines.push_back("como,comer,1,1,0,9,3");
    ASSERT_TRUE(results.Save());
    EXPECT_EQ(ReadBytes(path_), "hablo,hablar,1,1,0,10,4\r\ncomo,comer,1,1,0,9,3\r\n");
    results.ResultLines.push_back("vivo,vivir,1,1,0,7,8");
  }  // the last save happens on destruction
  EXPECT_EQ(TFileMan(path_).ResultLines,
            (Lines{"hablo,hablar,1,1,0,10,4", "como,comer,1,1,0,9,3", "vivo,vivir,1,1,0,7,8"}));
}

TEST_F(FileManTest, TestedFormsAreFoundIgnoringCaseAccentsIncluded) {
  // The index takes only the first field, trimmed of spaces. It folds case, including the accented
  // bytes, so "Hablo" and "hablo" are one entry.
  Put("Hablo,hablar,1,1,0,10,4\r\n"
      "\xC9l habl\xF3,hablar,4,2,0,10,4\r\n"
      "hablo,hablar,1,1,0,9,6\r\n"
      "  ha hablado ,haber,1,4,0,10,4\r\n");
  TFileMan results(path_);
  results.BuildTestedIndex();
  const struct {
    const char* form;
    bool tested;
  } cases[] = {
      {"hablo", true},        {"HABLO", true}, {"\xE9l habl\xD3", true},
      {"ha hablado", true},   {"habl", false}, {"hablar", false},
      {"\xC9l hablo", false}, {"", false},     {"zzz", false},
  };
  // Only whole forms match: the prefix "habl", the second field "hablar", a different accent and
  // the empty string are not found.
  for (const auto& c : cases) EXPECT_EQ(results.IsTested(c.form), c.tested) << c.form;
  // Three forms: the hablo spellings, the accented form and "ha hablado".
  EXPECT_EQ(results.TestedIndex().size(), 3u) << "one entry per form, whatever its case";

  // The index does not follow ResultLines until BuildTestedIndex runs again.
  results.ResultLines.push_back("como,comer,1,1,0,10,2");
  EXPECT_FALSE(results.IsTested("como")) << "the index is a snapshot";
  results.BuildTestedIndex();
  EXPECT_TRUE(results.IsTested("COMO"));
}

// SelectLine loads a line into the buffer that NextToken splits on the given separator.
TEST_F(FileManTest, SelectLineFeedsTheTokenReaderAndBeyondTheEndSaysError) {
  Put("hablo,hablar,1,1,0,10,4\r\n");
  TFileMan results(path_);
  EXPECT_EQ(results.SelectLine(0), "hablo,hablar,1,1,0,10,4");
  EXPECT_EQ(results.NextToken(','), "hablo");
  // An index past the end returns "ERROR" and keeps the buffer, so the next token is still
  // "hablar".
  EXPECT_EQ(results.SelectLine(1), "ERROR");
  EXPECT_EQ(results.NextToken(','), "hablar") << "the buffer is left as it was";
}

// Parameterised by the way writing is made to fail, once for each WriteFailure listed below.
class FileManSaveFailure : public ::testing::TestWithParam<WriteFailure> {};

TEST_P(FileManSaveFailure, KeepsThePreviousFileAndTheLinesAndReportsOnce) {
  TempDir dir;
  const std::string path = dir.File("Results.txt");
  WriteBytes(path, "hablo,hablar,1,1,0,10,4\r\n");
  TFileMan results(path);
  results.ResultLines.push_back("como,comer,1,1,0,9,3");
  // Runs the body without privileges, so that a read-only folder stops the write. It returns false
  // where privileges cannot be dropped, and the test is then skipped.
  const bool ran = fixtures::RunUnprivileged([&] {
    FailingWrites failing(GetParam(), dir.Path());
    ASSERT_TRUE(failing.Works());
    EXPECT_FALSE(results.Save());
    // SaveFailedNewly is true only for the first failure of a run of failures. The repeat below
    // keeps a message but is not new.
    EXPECT_TRUE(results.SaveFailedNewly());
    EXPECT_NE(FailureMessage(results.SaveStatus()).find(path), std::string::npos) << results.SaveStatus();
    EXPECT_FALSE(results.Save());
    EXPECT_FALSE(results.SaveFailedNewly()) << "a lasting failure is reported once";
    EXPECT_NE(FailureMessage(results.SaveStatus()), "");
  });
  if (!ran) GTEST_SKIP() << fixtures::kCannotDropPrivilege;
  // The failing condition is gone by now: the old file is intact and both lines are still in
  // memory.
  EXPECT_EQ(ReadBytes(path), "hablo,hablar,1,1,0,10,4\r\n");
  EXPECT_EQ(results.ResultLines.size(), 2u);
  // The save that succeeds clears the status back to Ok.
  EXPECT_TRUE(results.Save());
  EXPECT_EQ(results.SaveStatus(), Status::Ok());
  EXPECT_EQ(ReadBytes(path), "hablo,hablar,1,1,0,10,4\r\ncomo,comer,1,1,0,9,3\r\n");
}

// Each instance is named by Describe of its failure.
INSTANTIATE_TEST_SUITE_P(Ways, FileManSaveFailure,
                         ::testing::Values(WriteFailure::kReadOnlyFolder, WriteFailure::kDiskFull),
                         [](const auto& info) { return Describe(info.param); });

// A results file whose mode grants no writing is left alone by an append as by a
// rewrite, even for root (which passes every access check): the same rule as the
// settings and the history files. The answers wait in memory.
TEST_F(FileManTest, AFileWithoutWritePermissionIsNotAppendedTo) {
  // Mode 0444 grants no writing. The append refuses on the mode itself, not on an access check.
  WriteBytes(path_, "hablo,hablar,1,1,0,10,4\r\n");
  ASSERT_EQ(::chmod(path_.c_str(), 0444), 0);
  TFileMan results(path_);
  results.ResultLines.push_back("como,comer,1,1,0,9,3");
  EXPECT_FALSE(results.SaveNew());
  EXPECT_NE(FailureMessage(results.SaveStatus()).find("read-only"), std::string::npos) << results.SaveStatus();
  EXPECT_EQ(ReadBytes(path_), "hablo,hablar,1,1,0,10,4\r\n");
  // The refused line is still waiting in memory.
  EXPECT_EQ(results.UnsavedLines(), Lines{"como,comer,1,1,0,9,3"});
  // With writing allowed again, Close appends the waiting line after the existing one.
  ASSERT_EQ(::chmod(path_.c_str(), 0644), 0);
  EXPECT_TRUE(results.Close());
  EXPECT_EQ(ReadBytes(path_), "hablo,hablar,1,1,0,10,4\r\ncomo,comer,1,1,0,9,3\r\n");
}

TEST_F(FileManTest, UnreadableFileIsNeverOverwrittenAndIsMergedOnceReadable) {
  // Loading fails with a status naming the path, and the object starts with no lines.
  std::filesystem::create_directory(path_);  // stands for a file that cannot be read
  auto results = std::make_unique<TFileMan>(path_);
  EXPECT_NE(FailureMessage(results->LoadStatus()).find(path_), std::string::npos) << results->LoadStatus();
  EXPECT_TRUE(results->ResultLines.empty());
  results->ResultLines.push_back("como,comer,1,1,0,9,3");

  // Saving is refused while the file cannot be read, so the directory is not replaced.
  EXPECT_FALSE(results->Save());
  EXPECT_TRUE(results->SaveFailedNewly());
  EXPECT_TRUE(std::filesystem::is_directory(path_));

  // The file can be read again: its lines come first, this run's follow.
  std::filesystem::remove(path_);
  WriteBytes(path_, "hablo,hablar,1,1,0,10,4\r\n");
  // Once readable, the save merges: the file's line comes first, then the line added in memory.
  EXPECT_TRUE(results->Save());
  EXPECT_EQ(results->ResultLines, (Lines{"hablo,hablar,1,1,0,10,4", "como,comer,1,1,0,9,3"}));
  // Destroying the object must not write the merged lines a second time.
  results.reset();
  EXPECT_EQ(ReadBytes(path_), "hablo,hablar,1,1,0,10,4\r\ncomo,comer,1,1,0,9,3\r\n");
}

// At the end, answers that cannot reach the results file go to a file of their own
// beside it, named after the time; when even that fails the caller hears why.
TEST(UnsavedAnswers, GoToAFileOfTheirOwnBesideTheResults) {
  TempDir dir;
  const std::string path = dir.File("Results.txt");
  // Close fails, and both lines count as unsaved because none is in the file.
  std::filesystem::create_directory(path);  // a results file that can never be read or written
  TFileMan results(path);
  results.ResultLines = {"hablo,hablar,1,1,0,10,4", "como,comer,1,1,0,9,3"};
  EXPECT_FALSE(results.Close());
  EXPECT_EQ(results.UnsavedLines().size(), 2u);

  // std::tm counts years from 1900 and months from 0, so tm_mon 11 appears as 12 in the file name,
  // followed by the hour, minute and second digits.
  std::tm now{};
  now.tm_year = 2026 - 1900;
  now.tm_mon = 11;
  now.tm_mday = 10;
  now.tm_hour = 14;
  now.tm_min = 5;
  now.tm_sec = 9;
  const TFileMan::UnsavedLinesFile first = results.WriteUnsavedLines(now);
  EXPECT_EQ(first.status, Status::Ok());
  EXPECT_EQ(first.path, dir.File("Results-unsaved-20261210-140509.txt"));
  EXPECT_EQ(ReadBytes(first.path), "hablo,hablar,1,1,0,10,4\r\ncomo,comer,1,1,0,9,3\r\n");
  // A second file within the same second gets "-2" added, so the first is not overwritten.
  EXPECT_EQ(results.WriteUnsavedLines(now).path, dir.File("Results-unsaved-20261210-140509-2.txt"))
      << "an earlier file of the same second is kept";

  // A read-only folder makes this write fail. It then returns an empty path and an error naming
  // the file it tried to create.
  const bool ran = fixtures::RunUnprivileged([&] {
    FailingWrites failing(WriteFailure::kReadOnlyFolder, dir.Path());
    ASSERT_TRUE(failing.Works());
    now.tm_sec = 10;
    const TFileMan::UnsavedLinesFile failed = results.WriteUnsavedLines(now);
    EXPECT_EQ(failed.path, "");
    const std::string error = FailureMessage(failed.status);
    EXPECT_NE(error.find("Results-unsaved-20261210-140510.txt"), std::string::npos) << error;
  });
  if (!ran) GTEST_SKIP() << fixtures::kCannotDropPrivilege;
}

// Only the answers that are not in the file count as unsaved.
TEST(UnsavedAnswers, AreTheLinesNotYetInTheFile) {
  TempDir dir;
  const std::string path = dir.File("Results.txt");
  WriteBytes(path, "hablo,hablar,1,1,0,10,4\r\n");
  TFileMan results(path);
  // Straight after loading, every line is in the file, so nothing is unsaved.
  EXPECT_TRUE(results.UnsavedLines().empty());
  results.ResultLines.push_back("como,comer,1,1,0,9,3");
  EXPECT_EQ(results.UnsavedLines(), (Lines{"como,comer,1,1,0,9,3"}));
  {
    // The disk-full condition lasts only while `failing` is in scope.
    FailingWrites failing(WriteFailure::kDiskFull, dir.Path());
    EXPECT_FALSE(results.SaveNew());
  }
  EXPECT_EQ(results.UnsavedLines(), (Lines{"como,comer,1,1,0,9,3"}));
  // With the condition gone, SaveNew writes the line and nothing stays unsaved.
  EXPECT_TRUE(results.SaveNew());
  EXPECT_TRUE(results.UnsavedLines().empty());
}

}  // namespace
}  // namespace parlavo

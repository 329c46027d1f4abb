// SPDX-License-Identifier: GPL-3.0-or-later
#include "atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>
#include <stdexcept>

#include "status_failure.h"
#include "unprivileged.h"

namespace parlavo {
namespace {

namespace fs = std::filesystem;

// Each test gets a folder named after the process id under gtest's temporary folder, emptied first
// so entries from an earlier run do not count.
class AtomicFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::path(::testing::TempDir()) / ("atomic_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    path = (dir / "out.txt").string();
  }
  void TearDown() override {
    // Write access is given back first, since a test may leave the folder read-only and remove_all
    // could then not delete what is in it.
    fs::permissions(dir, fs::perms::owner_all);
    fs::remove_all(dir);
  }
  // A failed read is reported through EXPECT and the test goes on with whatever bytes holds.
  std::string Read() {
    std::string bytes;
    EXPECT_TRUE(ReadWholeFile(path, bytes));
    return bytes;
  }
  // Counts the folder's direct entries; a count equal to the files the test made shows that no
  // temporary was left behind.
  std::size_t Entries() { return std::distance(fs::directory_iterator(dir), fs::directory_iterator()); }
  fs::path dir;
  std::string path;
};

TEST_F(AtomicFileTest, WritesAndReplaces) {
  EXPECT_EQ(WriteFileAtomically(path, [](std::ostream& o) { o << "first\r\n"; }), Status::Ok());
  EXPECT_EQ(Read(), "first\r\n");
  // The three-byte string keeps its NUL in the middle, so the written file must hold all three
  // bytes, not stop at the NUL.
  EXPECT_EQ(WriteFileAtomically(path, [](std::ostream& o) { o << std::string("a\0b", 3); }), Status::Ok());
  EXPECT_EQ(Read(), std::string("a\0b", 3));
  EXPECT_EQ(Entries(), 1u);
}

// The replaced file's mode, here owner read and write plus group read, must carry over to the new
// contents.
TEST_F(AtomicFileTest, KeepsModeOfReplacedFile) {
  ASSERT_EQ(WriteFileAtomically(path, [](std::ostream& o) { o << "x"; }), Status::Ok());
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_EQ(WriteFileAtomically(path, [](std::ostream& o) { o << "y"; }), Status::Ok());
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(AtomicFileTest, FailingWriterLeavesOldFile) {
  ASSERT_EQ(WriteFileAtomically(path, [](std::ostream& o) { o << "old"; }), Status::Ok());
  // The writer throws after some output: the failure names the file and carries the exception
  // text, the old contents stay and the temporary is removed, leaving one entry.
  const std::string error = FailureMessage(WriteFileAtomically(path, [](std::ostream& o) {
    o << "partial";
    throw std::runtime_error("disk full");
  }));
  EXPECT_NE(error.find("out.txt"), std::string::npos);
  EXPECT_NE(error.find("disk full"), std::string::npos);
  EXPECT_EQ(Read(), "old");
  EXPECT_EQ(Entries(), 1u);
}

TEST_F(AtomicFileTest, UnwritableFolderNamesFileAndReason) {
  // An owner who may read and enter but not write the folder cannot create the temporary; root
  // ignores these bits, so the write runs without privilege or the test is skipped.
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
  std::string error;
  const auto write = [&] { error = FailureMessage(WriteFileAtomically(path, [](std::ostream& o) { o << "x"; })); };
  if (!fixtures::RunUnprivileged(write)) GTEST_SKIP() << fixtures::kCannotDropPrivilege;
  EXPECT_NE(error.find("out.txt"), std::string::npos) << error;
  EXPECT_NE(error.find("Permission denied"), std::string::npos) << error;
  fs::permissions(dir, fs::perms::owner_all);
  // No entries at all: neither the file nor a temporary came to be.
  EXPECT_EQ(Entries(), 0u);
}

TEST_F(AtomicFileTest, FailedRenameRemovesTheTemporary) {
  // A folder in the way cannot be replaced by a file, not even by root.
  fs::create_directories(dir / "out.txt" / "inner");
  const std::string error = FailureMessage(WriteFileAtomically(path, [](std::ostream& o) { o << "x"; }));
  EXPECT_NE(error.find("out.txt"), std::string::npos) << error;
  EXPECT_NE(error.find("directory"), std::string::npos) << error;
  // The one entry is the out.txt folder; the temporary written beside it is gone.
  EXPECT_EQ(Entries(), 1u);
}

// People keep dotfiles as links into another folder: the write must land in the
// file the link names, leave the link in place and leave no temporary anywhere.
TEST_F(AtomicFileTest, WritesThroughSymbolicLinks) {
  const struct {
    const char* name;
    std::vector<std::pair<std::string, std::string>> links;  // link -> what it names
    std::string target;                                      // where the bytes must land
    bool targetExists;
  } cases[] = {
      {"relative link", {{"out.txt", "real.txt"}}, "real.txt", true},
      {"link into another folder", {{"out.txt", "DIR/dotfiles/real.ini"}}, "dotfiles/real.ini", true},
      {"chain of links", {{"out.txt", "hop"}, {"hop", "dotfiles/real.ini"}}, "dotfiles/real.ini", true},
      {"link to a file not there yet", {{"out.txt", "dotfiles/new.ini"}}, "dotfiles/new.ini", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir);
    fs::create_directories(dir / "dotfiles");
    if (c.targetExists) {
      std::ofstream(dir / c.target) << "old";
      fs::permissions(dir / c.target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    }
    for (const auto& [link, named] : c.links) {
      std::string to = named;
      // A DIR/ prefix becomes an absolute path into the test folder, so that case's link is
      // absolute while the others stay relative to the folder they are in.
      if (to.rfind("DIR/", 0) == 0) to = (dir / to.substr(4)).string();
      fs::create_symlink(to, dir / link);
    }

    ASSERT_EQ(WriteFileAtomically(path, [](std::ostream& o) { o << "new"; }), Status::Ok());
    EXPECT_TRUE(fs::is_symlink(dir / "out.txt"));
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile((dir / c.target).string(), bytes));
    EXPECT_EQ(bytes, "new");
    EXPECT_EQ(Read(), "new");
    if (c.targetExists) {
      EXPECT_EQ(fs::status(dir / c.target).permissions() & fs::perms::all,
                fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    }
    // The links, plus one for dotfiles, plus the target itself when it lies directly in the
    // folder: for the relative link, out.txt, real.txt and dotfiles make 3; for the chain,
    // out.txt, hop and dotfiles make 3.
    EXPECT_EQ(Entries(), c.links.size() + 1 + (fs::path(c.target).has_parent_path() ? 0 : 1));
    // dotfiles holds exactly the target when the target lives there, and nothing else.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "dotfiles"), fs::directory_iterator()),
              fs::path(c.target).has_parent_path() ? 1 : 0);
  }
}

TEST_F(AtomicFileTest, LinkLoopIsAnErrorAndChangesNothing) {
  // out.txt names b and b names out.txt, so resolving never ends; the failure mentions symbolic
  // links and the two links remain the only entries.
  fs::create_symlink("b", dir / "out.txt");
  fs::create_symlink("out.txt", dir / "b");
  const std::string error = FailureMessage(WriteFileAtomically(path, [](std::ostream& o) { o << "x"; }));
  EXPECT_NE(error.find("out.txt"), std::string::npos) << error;
  EXPECT_NE(error.find("symbolic links"), std::string::npos) << error;
  EXPECT_EQ(Entries(), 2u);
}

// The mode is what counts, so the refusal holds for root as well.
TEST_F(AtomicFileTest, ReadOnlyFileIsRefusedAndLeftAlone) {
  // Run on the file and through a link to it: in both, the target's mode alone decides, and its
  // contents, mode and the entry count stay as they were.
  for (const bool throughLink : {false, true}) {
    SCOPED_TRACE(throughLink ? "through a link" : "the file itself");
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / (throughLink ? "real.txt" : "out.txt");
    std::ofstream(file) << "kept";
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    if (throughLink) fs::create_symlink("real.txt", dir / "out.txt");

    const Status written = WriteFileAtomically(path, [](std::ostream& o) { o << "new"; });
    EXPECT_TRUE(written.IsReadOnly()) << written;
    const std::string error = FailureMessage(written);
    EXPECT_NE(error.find("out.txt"), std::string::npos) << error;
    EXPECT_NE(error.find("read-only"), std::string::npos) << error;
    EXPECT_EQ(Read(), "kept");
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(Entries(), throughLink ? 2u : 1u);
  }
}

TEST_F(AtomicFileTest, ReadErrors) {
  std::string bytes = "stale";
  // A missing file gives NotFound, empties the stale output and reports the path with the system's
  // reason text; a folder gives NotRegular instead.
  Status read = ReadWholeFile((dir / "none").string(), bytes);
  EXPECT_TRUE(read.IsNotFound()) << read;
  EXPECT_EQ(bytes, "");
  EXPECT_EQ(FailureMessage(read), "Cannot read '" + (dir / "none").string() + "': No such file or directory");
  read = ReadWholeFile(dir.string(), bytes);
  EXPECT_TRUE(read.IsNotRegular()) << read;
  const std::string error = FailureMessage(read);
  EXPECT_NE(error.find("directory"), std::string::npos) << error;
}

// Only regular files are read: a FIFO would wait for a writer forever and a device
// such as /dev/zero never ends. A file over its limit is refused before a byte is read.
TEST_F(AtomicFileTest, ReadsOnlyRegularFilesUpToTheirLimit) {
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0644), 0);
  fs::create_symlink("/dev/zero", dir / "zero");
  // big is one byte over the 2 MB limit and fits is exactly at it, so the limit itself is allowed.
  std::ofstream(dir / "big") << std::string(2 * kMegabyte + 1, 'x');
  std::ofstream(dir / "fits") << std::string(2 * kMegabyte, 'x');
  const struct {
    const char* name;
    const char* told;  // "" when it is read
    bool tooLarge;     // else not a regular file
  } cases[] = {
      {"fifo", "it is not a regular file", false},
      {"zero", "it is not a regular file", false},
      {"big", "it is larger than 2 MB", true},
      {"fits", "", false},
  };
  for (const auto& c : cases) {
    std::string bytes = "stale";
    const Status read = ReadWholeFile((dir / c.name).string(), bytes, 2 * kMegabyte);
    if (*c.told == '\0') {
      EXPECT_TRUE(read.ok()) << read;
      EXPECT_EQ(bytes.size(), 2 * kMegabyte);
      continue;
    }
    // Each refused case is exactly one of too large or not regular, and its message names the file
    // and the reason.
    EXPECT_EQ(read.IsTooLarge(), c.tooLarge) << read;
    EXPECT_EQ(read.IsNotRegular(), !c.tooLarge) << read;
    const std::string error = FailureMessage(read);
    EXPECT_NE(error.find(c.told), std::string::npos) << error;
    EXPECT_NE(error.find(c.name), std::string::npos) << error;
    EXPECT_EQ(bytes, "") << c.name;
  }
  // Nor is such a file replaced by a write.
  const std::string error =
      FailureMessage(WriteFileAtomically((dir / "fifo").string(), [](std::ostream& o) { o << "x"; }));
  // The write is refused too, and the FIFO is left in place rather than replaced by a regular
  // file.
  EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
  EXPECT_TRUE(fs::is_fifo(dir / "fifo"));
}

}  // namespace
}  // namespace parlavo

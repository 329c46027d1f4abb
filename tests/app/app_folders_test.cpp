// SPDX-License-Identifier: GPL-3.0-or-later
// Portable and installed mode: which folders the program uses, decided from the
// program's folder, the working folder and the XDG variables.
#include "app_folders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

#include "status_failure.h"
#include "unprivileged.h"

namespace parlavo {
namespace {

// An installed tree <root>/usr/{bin,share/parlavo}, a home, XDG folders and a working
// folder, all inside one temporary folder; the environment and working folder are put
// back afterwards.
class AppFoldersTest : public ::testing::Test {
 protected:
  // The tree is built before the working folder and environment change; the old working folder and
  // each variable's prior state are recorded before being overwritten so TearDown can restore
  // them.
  void SetUp() override {
    ASSERT_TRUE(root_.isValid());
    for (const char* folder : {"usr/bin", "usr/share/parlavo", "home", "work"})
      ASSERT_TRUE(QDir(root_.path()).mkpath(folder));
    // Each shipped file holds "shipped " plus its own name, so a test can tell by content which
    // copy was read or seeded.
    for (const char* name : {"verb.ini", "Parlavo.ini", "Parlavo.hlp"})
      Write(Shared() + name, QByteArray("shipped ") + name);
    oldCurrent_ = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(Path("work")));
    // A variable that was unset is saved as nullopt, so TearDown unsets it again rather than
    // setting it to an empty value.
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
      saved_.push_back({name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt});
    // The config and data folders named here are not created, so tests can check whether
    // preparation makes them.
    qputenv("HOME", Path("home").toUtf8());
    qputenv("XDG_CONFIG_HOME", Path("config").toUtf8());
    qputenv("XDG_DATA_HOME", Path("data").toUtf8());
  }
  void TearDown() override {
    QDir::setCurrent(oldCurrent_);
    // Every saved variable is restored, including those a test unset itself, as the XDG fallback
    // test does.
    for (const auto& [name, value] : saved_) value ? qputenv(name, *value) : qunsetenv(name);
  }

  // Bin and Shared end with "/" so a file name can be appended directly.
  QString Path(const QString& relative) const { return root_.path() + "/" + relative; }
  QString Bin() const { return Path("usr/bin/"); }
  QString Shared() const { return Path("usr/share/parlavo/"); }
  // A failed ASSERT_TRUE here returns from this helper only; gtest records the failure and the
  // test goes on.
  static void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  static QByteArray Read(const QString& path) {
    QFile file(path);
    // An absent or unreadable file reads as "<missing>", so it never matches expected content,
    // including an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }
  // Every file and folder under the tree, to show what a run wrote.
  QStringList Tree(const QString& relative) const {
    QStringList entries;
    QDir dir(Path(relative));
    // Hidden entries are listed too, so dot-folders such as home/.config count as written.
    for (const QString& entry : dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
      entries << relative + "/" + entry;
      // Recurses into folders, giving entries like "home/.config" followed by
      // "home/.config/Parlavo".
      if (QFileInfo(dir.filePath(entry)).isDir()) entries << Tree(relative + "/" + entry);
    }
    return entries;
  }

  QTemporaryDir root_;
  QString oldCurrent_;
  std::vector<std::pair<const char*, std::optional<QByteArray>>> saved_;
};

// Each case first removes all three files beside the program, so earlier cases do not leak into
// later ones.
TEST_F(AppFoldersTest, ModeFollowsWhatLiesBesideTheProgram) {
  struct Case {
    const char* name;
    std::vector<const char*> beside;
    FolderMode mode;
  };
  const Case cases[] = {
      {"nothing beside: installed", {}, FolderMode::Installed},
      {"settings beside: portable", {"Parlavo.ini"}, FolderMode::Portable},
      {"verb data beside: portable", {"verb.ini"}, FolderMode::Portable},
      {"help alone does not make a portable folder", {"Parlavo.hlp"}, FolderMode::Installed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* name : {"Parlavo.ini", "verb.ini", "Parlavo.hlp"}) QFile::remove(Bin() + name);
    for (const char* name : c.beside) Write(Bin() + name, "x");
    EXPECT_EQ(DecideAppFolders(Bin()).mode, c.mode);
  }
}

// A privileged process could write the read-only file anyway, so DecideAppFolders runs
// unprivileged; where privilege cannot be dropped the test is skipped.
TEST_F(AppFoldersTest, ReadOnlySettingsBesideTheProgramMeanInstalled) {
  Write(Bin() + "Parlavo.ini", "read-only copy");
  ASSERT_TRUE(QFile::setPermissions(Bin() + "Parlavo.ini", QFile::ReadOwner));
  AppFolders folders;
  if (!fixtures::RunUnprivileged([&] { folders = DecideAppFolders(Bin()); }))
    GTEST_SKIP() << fixtures::kCannotDropPrivilege;
  EXPECT_EQ(folders.mode, FolderMode::Installed);
  EXPECT_EQ(folders.shippedSettings, Bin() + "Parlavo.ini");  // the copy beside it seeds the learner's
}

// Portable mode keeps settings and help beside the program and leaves verb data and data files as
// bare names; preparing must create neither XDG folder.
TEST_F(AppFoldersTest, PortableKeepsTheClassicLayoutAndWritesNothing) {
  Write(Bin() + "Parlavo.ini", "mine");
  const AppFolders folders = DecideAppFolders(Bin());
  ASSERT_EQ(folders.mode, FolderMode::Portable);
  EXPECT_EQ(folders.files.settingsFile, Bin() + "Parlavo.ini");
  EXPECT_EQ(folders.files.helpFile, Bin() + "Parlavo.hlp");
  EXPECT_EQ(folders.files.verbFile, "verb.ini");
  EXPECT_EQ(folders.files.DataFile("Results.txt"), "Results.txt");
  EXPECT_EQ(PrepareAppFolders(folders), Status::Ok());
  EXPECT_FALSE(QFileInfo::exists(Path("config")));
  EXPECT_FALSE(QFileInfo::exists(Path("data")));
}

// With the XDG variables set, the learner's files go under <XDG folder>/Parlavo and verb data and
// help come from the shared folder.
TEST_F(AppFoldersTest, InstalledUsesTheXdgFoldersAndTheSharedData) {
  const AppFolders folders = DecideAppFolders(Bin());
  ASSERT_EQ(folders.mode, FolderMode::Installed);
  EXPECT_EQ(folders.files.settingsFile, Path("config/Parlavo/Parlavo.ini"));
  EXPECT_EQ(folders.files.DataFile("Results.txt"), Path("data/Parlavo/Results.txt"));
  EXPECT_EQ(folders.files.verbFile, Shared() + "verb.ini");
  EXPECT_EQ(folders.files.helpFile, Shared() + "Parlavo.hlp");
  EXPECT_EQ(folders.shippedSettings, Shared() + "Parlavo.ini");
}

// With the XDG variables unset, the folders fall back to HOME's .config and .local/share.
TEST_F(AppFoldersTest, InstalledWithoutXdgVariablesUsesTheHomeFolder) {
  qunsetenv("XDG_CONFIG_HOME");
  qunsetenv("XDG_DATA_HOME");
  const AppFolders folders = DecideAppFolders(Bin());
  EXPECT_EQ(folders.files.settingsFile, Path("home/.config/Parlavo/Parlavo.ini"));
  EXPECT_EQ(folders.files.dataFolder, Path("home/.local/share/Parlavo/"));
}

// The cases check the priority: the working folder first, then the learner's data folder, then the
// shipped copy.
TEST_F(AppFoldersTest, VerbDataOfTheWorkingFolderWinsThenTheLearnersThenTheShippedOne) {
  struct Case {
    const char* name;
    bool inWorkingFolder;
    bool inDataFolder;
    QString expected;
  };
  const Case cases[] = {
      {"only shipped", false, false, Shared() + "verb.ini"},
      {"learner's own", false, true, Path("data/Parlavo/verb.ini")},
      {"working folder first", true, true, "verb.ini"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both locations are cleared each round so the previous case's files cannot decide the next
    // one.
    QFile::remove(Path("work/verb.ini"));
    QDir(Path("data")).removeRecursively();
    if (c.inWorkingFolder) Write(Path("work/verb.ini"), "x");
    if (c.inDataFolder) {
      ASSERT_TRUE(QDir().mkpath(Path("data/Parlavo")));
      Write(Path("data/Parlavo/verb.ini"), "x");
    }
    EXPECT_EQ(DecideAppFolders(Bin()).files.verbFile, c.expected);
  }
}

TEST_F(AppFoldersTest, FirstStartSeedsWritableSettingsAndWritesOnlyInTheXdgFolders) {
  // The shipped settings are made read-only, yet the seeded copy must be owner-writable, so
  // copying the file with its permissions unchanged would fail the test.
  ASSERT_TRUE(QFile::setPermissions(Shared() + "Parlavo.ini", QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
  // Snapshot taken before preparing, to show afterwards that nothing under the installed tree
  // changed.
  const QStringList installedBefore = Tree("usr");
  const AppFolders folders = DecideAppFolders(Bin());
  EXPECT_EQ(PrepareAppFolders(folders), Status::Ok());
  EXPECT_EQ(Read(folders.files.settingsFile), "shipped Parlavo.ini");
  EXPECT_TRUE(QFileInfo(folders.files.settingsFile).permissions() & QFile::WriteOwner);
  EXPECT_TRUE(QFileInfo(folders.files.dataFolder).isDir());
  EXPECT_EQ(Tree("usr"), installedBefore);
  // With XDG set, nothing may land in the working folder or directly in the home folder.
  EXPECT_EQ(Tree("work"), QStringList());
  EXPECT_EQ(Tree("home"), QStringList());
}

// An existing learner settings file is kept as it is and not replaced by the shipped one.
TEST_F(AppFoldersTest, LaterStartsKeepTheLearnersSettings) {
  const AppFolders folders = DecideAppFolders(Bin());
  ASSERT_TRUE(QDir().mkpath(folders.configFolder));
  Write(folders.files.settingsFile, "[Options]\r\nbeep=0\r\n");
  EXPECT_EQ(PrepareAppFolders(folders), Status::Ok());
  EXPECT_EQ(Read(folders.files.settingsFile), "[Options]\r\nbeep=0\r\n");
}

// Without shipped settings, preparing still succeeds and creates no settings file.
TEST_F(AppFoldersTest, WithoutShippedSettingsTheFirstStartBeginsEmpty) {
  QFile::remove(Shared() + "Parlavo.ini");
  const AppFolders folders = DecideAppFolders(Bin());
  EXPECT_EQ(PrepareAppFolders(folders), Status::Ok());
  EXPECT_FALSE(QFileInfo::exists(folders.files.settingsFile));
}

// A plain file at the XDG config path makes creating config/Parlavo fail, and the failure message
// must contain that folder's path.
TEST_F(AppFoldersTest, AConfigFolderThatCannotBeMadeIsNamed) {
  Write(Path("config"), "a file where the folder should be");
  const AppFolders folders = DecideAppFolders(Bin());
  const std::string problem = FailureMessage(PrepareAppFolders(folders));
  EXPECT_NE(problem.find(Path("config/Parlavo").toStdString()), std::string::npos) << problem;
}

TEST_F(AppFoldersTest, TheDescriptionNamesTheFoldersInUse) {
  const QString installed = DescribeAppFolders(DecideAppFolders(Bin()));
  for (const QString& path : {Path("config/Parlavo/Parlavo.ini"), Path("data/Parlavo"), Shared() + "verb.ini"})
    EXPECT_TRUE(installed.contains(path)) << installed.toStdString();
  // Verb data beside the program switches to portable mode, whose description names the settings
  // file beside the program.
  Write(Bin() + "verb.ini", "x");
  const QString portable = DescribeAppFolders(DecideAppFolders(Bin()));
  EXPECT_TRUE(portable.contains(Bin() + "Parlavo.ini")) << portable.toStdString();
}

}  // namespace
}  // namespace parlavo

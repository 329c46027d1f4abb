// SPDX-License-Identifier: GPL-3.0-or-later
// The instance lock: held by one copy at a time, whatever text a lock file holds,
// given back when its holder dies, and shared by folders whose files link to one file.
#include "instance_lock.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace parlavo {
namespace {

bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

class InstanceLockTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  QString Folder(const QString& name) {
    QDir(dir_.path()).mkpath(name);
    return dir_.filePath(name);
  }
  QTemporaryDir dir_;
};

TEST_F(InstanceLockTest, OneHolderAtATimeAndTheFileGoesWithIt) {
  const QString a = Folder("a");
  const QString b = Folder("b");
  {
    const InstanceLock first({a, b});
    ASSERT_TRUE(first.Held());
    EXPECT_TRUE(QFile::exists(a + "/Parlavo.lock"));
    const InstanceLock second({Folder("c"), b});
    EXPECT_FALSE(second.Held());
    EXPECT_EQ(second.BusyFolder(), b);
    // The second gave back the lock it had taken on its way.
    const InstanceLock third({Folder("c")});
    EXPECT_TRUE(third.Held());
  }
  EXPECT_FALSE(QFile::exists(a + "/Parlavo.lock"));
  EXPECT_TRUE(InstanceLock({a, b}).Held());
}

// The text in the file is for people: a file left by a power cut (empty), damaged,
// from another host, or naming a process that runs (this one) never blocks a start.
TEST_F(InstanceLockTest, WhateverALeftLockFileSaysItIsTakenOver) {
  const QByteArray texts[] = {
      "", "\x01\xff garbled", "12345\nParlavo\nanother-host\n",
      QByteArray::number(static_cast<qint64>(::getpid())) + "\nParlavo\n" + "localhost\n"};
  for (const QByteArray& text : texts) {
    const QString folder = Folder("left");
    ASSERT_TRUE(WriteFile(folder + "/Parlavo.lock", text));
    const InstanceLock lock({folder});
    EXPECT_TRUE(lock.Held()) << text.toStdString();
    QFile file(folder + "/Parlavo.lock");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readLine().trimmed().toLongLong(), ::getpid()) << "the holder is named for people";
  }
}

// A read-only lock file is still a lock (locking needs no write access); a FIFO by
// that name must not hang the start.
TEST_F(InstanceLockTest, AReadOnlyLockFileStillLocksAndAFifoDoesNotHang) {
  const QString readOnly = Folder("ro");
  ASSERT_TRUE(WriteFile(readOnly + "/Parlavo.lock", ""));
  ASSERT_EQ(::chmod(QFile::encodeName(readOnly + "/Parlavo.lock").constData(), 0444), 0);
  const InstanceLock first({readOnly});
  EXPECT_TRUE(first.Held());
  EXPECT_FALSE(InstanceLock({readOnly}).Held());

  const QString fifo = Folder("fifo");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo + "/Parlavo.lock").constData(), 0644), 0);
  EXPECT_TRUE(InstanceLock({fifo}).Held());
}

// A holder killed outright leaves its file, but the kernel takes its lock away.
TEST_F(InstanceLockTest, AKilledHoldersLockIsFree) {
  const QString folder = Folder("killed");
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    const InstanceLock lock({folder});
    const char held = lock.Held() ? 'y' : 'n';
    [[maybe_unused]] const ssize_t n = ::write(ready[1], &held, 1);
    for (;;) ::pause();
  }
  char held = 0;
  ASSERT_EQ(::read(ready[0], &held, 1), 1);
  EXPECT_EQ(held, 'y');
  EXPECT_FALSE(InstanceLock({folder}).Held()) << "the child holds it";
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  ::close(ready[0]);
  ::close(ready[1]);
  EXPECT_TRUE(QFile::exists(folder + "/Parlavo.lock"));
  EXPECT_TRUE(InstanceLock({folder}).Held());
}

// Two folders whose settings (or results) link to one file are one set of files:
// the second copy is refused, naming the folder the file lives in.
TEST_F(InstanceLockTest, FilesLinkedToOneFileShareTheLock) {
  const QString shared = Folder("shared");
  const QString one = Folder("one");
  const QString two = Folder("two");
  ASSERT_TRUE(WriteFile(shared + "/Parlavo.ini", "[Options]\r\n"));
  ASSERT_TRUE(QFile::link(shared + "/Parlavo.ini", one + "/Parlavo.ini"));
  // A chain of links, the last one relative, to a file not made yet.
  ASSERT_TRUE(QFile::link("../shared/Results.txt", two + "/link.txt"));
  ASSERT_TRUE(QFile::link(two + "/link.txt", two + "/Results.txt"));

  EXPECT_EQ(LockFoldersFor({one + "/Parlavo.ini"}), (QStringList{one, shared}));
  EXPECT_EQ(LockFoldersFor({two + "/Results.txt"}), (QStringList{two, shared}));
  EXPECT_EQ(LockFoldersFor({one + "/Results.txt"}), (QStringList{one}));

  const InstanceLock first(QStringList{one} + LockFoldersFor({one + "/Parlavo.ini", one + "/Results.txt"}));
  ASSERT_TRUE(first.Held());
  const InstanceLock second(QStringList{two} + LockFoldersFor({two + "/Parlavo.ini", two + "/Results.txt"}));
  EXPECT_FALSE(second.Held());
  EXPECT_EQ(second.BusyFolder(), shared);
}

}  // namespace
}  // namespace parlavo

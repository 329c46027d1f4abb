// SPDX-License-Identifier: GPL-3.0-or-later
// One program per set of files: two copies on the same settings or results files
// would each rewrite them, and the later save would drop the other's answers. The
// program holds a lock file in each folder it writes to for as long as it runs,
// and in the folder of every file's real target when the file is a symbolic link,
// so two folders whose files link to one file are one set.
//
// The lock is the kernel's (flock on "Parlavo.lock"): it goes when its holder ends,
// however it ends, so a lock file left by a crash, an empty one from a power cut,
// or one with any text in it never blocks a start. The text in the file (the
// holder's pid, the program's name and the host) is only for a person to read.
#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace parlavo {

// The name of the lock file in each folder.
inline constexpr const char* kLockFileName = "Parlavo.lock";

class InstanceLock {
 public:
  // Takes the lock of every folder in `folders` (the same folder given twice, or
  // through a link, counts once). When another running copy holds one, no lock is
  // kept and Held() is false. A folder where no lock file can be made (read-only)
  // is passed over: a second copy cannot write there either, and its own write
  // errors will say so.
  explicit InstanceLock(const QStringList& folders);
  // Gives the locks back and removes their files.
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  bool Held() const { return held_; }
  // The folder whose lock another copy holds, when not Held().
  const QString& BusyFolder() const { return busyFolder_; }

 private:
  struct FolderLock {
    int fd;
    std::string path;
  };
  void Release();

  std::vector<FolderLock> locks_;
  bool held_ = false;
  QString busyFolder_;
};

// The folders a program on `files` must lock: the folder of each file and, where
// the file is a symbolic link, the folder of its final target (which need not
// exist yet).
QStringList LockFoldersFor(const QStringList& files);

// What the learner is told when another copy runs on the folder.
QString AlreadyRunningMessage(const QString& folder);

}  // namespace parlavo

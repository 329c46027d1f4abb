// SPDX-License-Identifier: GPL-3.0-or-later
#include "instance_lock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace parlavo {

namespace {

enum class Outcome { kHeld, kBusy, kUnavailable };

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Opens `path` for locking without ever blocking (a FIFO by that name must not
// hang the start); read-only when the file may not be written, since a lock needs
// no write access.
int OpenLockFile(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0 && (errno == EACCES || errno == EROFS)) fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  return fd;
}

// The text for a person who looks at the file; a failure to write it changes nothing.
void WriteOwner(int fd) {
  const QByteArray text = QByteArray::number(static_cast<qint64>(::getpid())) + "\nParlavo\n" +
                          QSysInfo::machineHostName().toUtf8() + '\n';
  if (::ftruncate(fd, 0) != 0) return;
  [[maybe_unused]] const ssize_t n = ::pwrite(fd, text.constData(), static_cast<std::size_t>(text.size()), 0);
}

Outcome TryLock(const std::string& path, int& held) {
  // A holder that ends removes its file: whoever opened the old file just before
  // then locks a file without a name, so the lock counts only while the name still
  // leads to the file locked; otherwise it is taken again on the new file.
  for (int attempt = 0; attempt < 100; ++attempt) {
    const int fd = OpenLockFile(path);
    if (fd < 0) return Outcome::kUnavailable;
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
      ::close(fd);
      return Outcome::kUnavailable;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      ::close(fd);
      return error == EWOULDBLOCK ? Outcome::kBusy : Outcome::kUnavailable;
    }
    struct stat named {};
    if (::stat(path.c_str(), &named) == 0 && SameFile(opened, named)) {
      WriteOwner(fd);
      held = fd;
      return Outcome::kHeld;
    }
    ::close(fd);
  }
  return Outcome::kUnavailable;
}

QString CanonicalFolder(const QString& folder) {
  const QString canonical = QFileInfo(folder).canonicalFilePath();
  return canonical.isEmpty() ? QDir::cleanPath(QDir(folder).absolutePath()) : canonical;
}

}  // namespace

InstanceLock::InstanceLock(const QStringList& folders) {
  QStringList seen;
  for (const QString& folder : folders) {
    const QString key = CanonicalFolder(folder);
    if (seen.contains(key)) continue;
    seen << key;
    const std::string path = QFile::encodeName(QDir(key).filePath(kLockFileName)).toStdString();
    int fd = -1;
    switch (TryLock(path, fd)) {
      case Outcome::kHeld: locks_.push_back({fd, path}); break;
      case Outcome::kBusy:
        Release();  // the locks taken so far are given back
        busyFolder_ = folder;
        return;
      case Outcome::kUnavailable: break;
    }
  }
  held_ = true;
}

InstanceLock::~InstanceLock() { Release(); }

void InstanceLock::Release() {
  for (const FolderLock& lock : locks_) {
    // Removed while still held, and only while the name still leads to our file.
    struct stat opened {}, named {};
    if (::fstat(lock.fd, &opened) == 0 && ::stat(lock.path.c_str(), &named) == 0 && SameFile(opened, named))
      ::unlink(lock.path.c_str());
    ::close(lock.fd);
  }
  locks_.clear();
}

QStringList LockFoldersFor(const QStringList& files) {
  QStringList folders;
  for (const QString& file : files) {
    const QFileInfo info(file);
    folders << info.absolutePath();
    if (!info.isSymLink()) continue;
    // The end of the chain of links, even when the file it names is not there yet.
    QFileInfo target(info.symLinkTarget());
    for (int hops = 0; target.isSymLink() && hops < 40; ++hops) target = QFileInfo(target.symLinkTarget());
    folders << target.absolutePath();
  }
  return folders;
}

QString AlreadyRunningMessage(const QString& folder) {
  return QString(
             "Parlavo is already running on the files in '%1'.\n\nUse the window that is open; this "
             "one closes without touching any file.")
      .arg(QDir::toNativeSeparators(folder));
}

}  // namespace parlavo

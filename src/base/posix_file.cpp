// SPDX-License-Identifier: GPL-3.0-or-later
#include "posix_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace parlavo {

// Example: "a/b.txt" gives "a", "/b.txt" gives "/" because a slash at index 0 is the root itself,
// and "b.txt" gives ".".
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      // An interrupted write is retried with the same bytes, since nothing was written.
      if (errno == EINTR) continue;
      return errno;
    }
    // A write of a non-empty buffer that returns 0 would loop forever, so it ends the loop as
    // ENOSPC.
    if (n == 0) return ENOSPC;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

bool IsReadOnly(const std::string& path) {
  struct stat st {};
  // A file that cannot be stat'ed, a missing one above all, is not read-only, so a new file may
  // still be created.
  if (::stat(path.c_str(), &st) != 0) return false;
  return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0;
}

Status ReadOnlyFileError(const std::string& path) {
  return Status::ReadOnly("Cannot write '" + path + "': the file is read-only");
}

Status SystemError(const std::string& action, const std::string& path, int error) {
  std::string message = "Cannot " + action + " '" + path + "': " + std::strerror(error);
  // Only these three errno values get their own code; any other keeps the same message under a
  // plain error.
  switch (error) {
    case ENOENT:
      return Status::NotFound(std::move(message));
    case EISDIR:
      return Status::NotRegular(std::move(message));
    case EROFS:
      return Status::ReadOnly(std::move(message));
    default:
      return Status::Error(std::move(message));
  }
}

int SyncFolder(const std::string& path) {
  const int dir = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return errno;
  // The folder's descriptor is closed whether or not fsync failed; only the fsync error is
  // returned.
  const int error = ::fsync(dir) == 0 ? 0 : errno;
  ::close(dir);
  return error;
}

}  // namespace parlavo

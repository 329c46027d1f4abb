// SPDX-License-Identifier: GPL-3.0-or-later
// The few POSIX steps that every careful write here is made of, each returning 0
// or the errno of the step that failed, so callers word the message themselves.
#pragma once

#include <string>
#include <string_view>

#include "status.h"

namespace parlavo {

// The folder that holds `path` ("." for a bare name).
std::string FolderOf(const std::string& path);

// Writes all of `bytes`, going on after a short write or an interrupted call; a
// write that makes no progress counts as a full disk.
int WriteAll(int fd, std::string_view bytes);

// Whether an existing file at `path` is to be left unwritten: its mode grants
// nobody writing (the owner's way of saying "leave it alone", which root passes
// by, as it passes every access check), or the user may not write it. One rule for
// every file the program writes, whole or by appending.
bool IsReadOnly(const std::string& path);
// The error for such a file.
Status ReadOnlyFileError(const std::string& path);

// "Cannot <action> '<path>': <the system's reason>", coded by the errno `error` where
// a caller acts on it: no such file, a folder by that name, a read-only file system.
Status SystemError(const std::string& action, const std::string& path, int error);

// Flushes the folder that holds `path`, so a file just created or renamed there
// keeps its name after a crash.
int SyncFolder(const std::string& path);

}  // namespace parlavo

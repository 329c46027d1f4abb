// SPDX-License-Identifier: GPL-3.0-or-later
#include "history_file.h"

#include "atomic_file.h"
#include "text_lines.h"

namespace parlavo {

// The note is set only when the read succeeds; an unreadable file leaves loadNote_ empty and
// reports through loadStatus_ instead.
THistoryFile::THistoryFile(std::string fileName) : fileName_(std::move(fileName)) {
  if (Read()) loadNote_ = DamagedHistoryMessage(history_, fileName_);
}

bool THistoryFile::Read() {
  unreadable_ = false;
  std::string bytes;
  const Status read = ReadWholeFile(fileName_, bytes, kLargestHistoryFile);
  // A missing file leaves lines_ and history_ empty, so the first Save writes only the run's
  // lines.
  if (read.IsNotFound()) return true;  // no history yet
  if (!read) {
    unreadable_ = true;
    loadStatus_ = read.WithMessage(read.message() + "; it is left as it is, and earlier answers count as long ago.");
    return false;
  }
  // Every line is kept as read, damaged ones too, because Save writes lines_ back in front of the
  // run's lines.
  lines_ = SplitLines(bytes);
  history_ = ParseHistory(lines_);
  return true;
}

std::vector<HistoryEntry> THistoryFile::EntriesWith(const HistoryEntry& run) const {
  std::vector<HistoryEntry> entries = history_.entries;
  if (run.count > 0) entries.push_back(run);
  return entries;
}

Status THistoryFile::Save(const HistoryEntry& run) { return Save(std::vector<HistoryEntry>{run}); }

Status THistoryFile::Save(const std::vector<HistoryEntry>& runLines) {
  std::vector<std::string> lines;
  for (const HistoryEntry& run : runLines)
    if (run.count > 0) lines.push_back(FormatHistoryLine(run));
  if (lines.empty()) return saveStatus_ = Status::Ok();
  // An unreadable file is read once more before writing; writing over it without its old lines
  // would lose them.
  if (unreadable_ && !Read()) {
    return saveStatus_ = Status::LeftUnread("\"" + fileName_ + "\" could not be read, so it is left as it is");
  }
  // Each Save starts again from the start-up lines, so the run's lines from an earlier Save are
  // replaced rather than repeated.
  lines.insert(lines.begin(), lines_.begin(), lines_.end());
  return saveStatus_ = WriteFileAtomically(fileName_, [&](std::ostream& out) { WriteLinesCrLf(out, lines); });
}

}  // namespace parlavo

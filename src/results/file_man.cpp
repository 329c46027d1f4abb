// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_man.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "atomic_file.h"
#include "durable_append.h"
#include "result_line.h"
#include "text.h"
#include "text_lines.h"

namespace parlavo {

namespace {

bool Missing(const std::string& path) {
  std::error_code ec;
  return std::filesystem::status(path, ec).type() == std::filesystem::file_type::not_found;
}

}  // namespace

std::vector<std::string> ResultLinesFromBytes(std::string_view bytes, std::string* damaged) {
  if (damaged) damaged->clear();
  const std::size_t lastEnd = bytes.find_last_of('\n');
  const std::size_t tailStart = lastEnd == std::string_view::npos ? 0 : lastEnd + 1;
  std::vector<std::string> lines = SplitLines(bytes.substr(0, tailStart));
  std::string_view tail = bytes.substr(tailStart);
  if (!tail.empty() && tail.back() == '\r') tail.remove_suffix(1);
  if (tail.empty()) return lines;
  // A last line without its line end is still an answer when it reads as one (an
  // editor or another program left the line end out); only a fragment is left out.
  ResultFields fields;
  if (ParseResultFields(tail, fields))
    lines.emplace_back(tail);
  else if (damaged)
    damaged->assign(tail);
  return lines;
}

std::string DamagedLinesPath(const std::string& resultsPath) {
  const std::size_t slash = resultsPath.find_last_of('/');
  return resultsPath.substr(0, slash == std::string::npos ? 0 : slash + 1) + "Results-damaged.txt";
}

TFileMan::TFileMan(std::string fileName) : fileName_(std::move(fileName)) {
  OpenFile();
  Load();
}

TFileMan::~TFileMan() {
  if (!closed_) (void)SaveNew();  // nobody is left to tell
}

Status TFileMan::Close() {
  closed_ = true;
  return SaveNew();
}

void TFileMan::OpenFile() {
  if (!Missing(fileName_)) return;
  loadStatus_ = WriteFileAtomically(fileName_, [](std::ostream&) {});
}

void TFileMan::Load() {
  ResultLines.clear();
  savedCount_ = 0;
  std::vector<std::string> lines;
  if (ReadLines(lines)) ResultLines = std::move(lines);
  savedCount_ = ResultLines.size();
}

bool TFileMan::ReadLines(std::vector<std::string>& lines) {
  unreadable_ = false;
  rewriteNeeded_ = false;
  std::string bytes;
  Status read = ReadWholeFile(fileName_, bytes, kLargestResultsFile);
  if (read.IsNotFound()) return true;  // nothing to lose; the first save creates it
  if (!read) {
    unreadable_ = true;
    loadStatus_ = std::move(read);
    return false;
  }
  lines = ResultLinesFromBytes(bytes, &damaged_);
  // Without its line end the file takes no append: the next save writes it whole.
  rewriteNeeded_ = !bytes.empty() && bytes.back() != '\n';
  if (!damaged_.empty()) {
    // clang-format off
    loadNote_ = "The last line of '" + fileName_ + "' is not a complete answer (the program was stopped while "
                "writing it, or the file was edited) and is left out. It is kept in '" + DamagedLinesPath(fileName_) +
                "' when the results are next saved: " + Cp1252ToUtf8(damaged_);
    // clang-format on
  }
  return true;
}

Status TFileMan::Saved(Status saved) {
  if (saved) savedCount_ = ResultLines.size();
  saveFailedNewly_ = !saved && saveStatus_;
  saveStatus_ = std::move(saved);
  return saveStatus_;
}

Status TFileMan::SaveNew() {
  // A file that vanished while the program ran gets all the lines, not only the new.
  if (unreadable_ || rewriteNeeded_ || (savedCount_ > 0 && Missing(fileName_))) return Save();
  if (savedCount_ >= ResultLines.size()) return Saved(Status::Ok());
  std::string bytes;
  for (std::size_t i = savedCount_; i < ResultLines.size(); ++i) bytes += ResultLines[i] + "\r\n";
  const AppendResult appended = AppendLinesDurably(fileName_, bytes);
  if (appended.status == AppendStatus::kUnterminated) {
    // The file changed underneath since it was read; only a whole rewrite is safe.
    rewriteNeeded_ = true;
    return Save();
  }
  if (appended.fileChanged) rewriteNeeded_ = true;
  return Saved(appended.error);
}

Status TFileMan::Save() {
  Status saved;
  if (unreadable_) {
    // Only this run's lines are in memory: writing them would destroy the file.
    std::vector<std::string> earlier;
    if (ReadLines(earlier)) {
      ResultLines.insert(ResultLines.begin(), earlier.begin(), earlier.end());
      savedCount_ = earlier.size();
    } else {
      saved = Status::LeftUnread(loadStatus_.message() +
                                 "; it is left as it is and this run's results are kept in memory");
    }
  }
  if (saved && !damaged_.empty()) {
    // The fragment leaves the results file only once it is safe in a file of its own.
    const AppendResult kept = AppendLinesDurably(DamagedLinesPath(fileName_), damaged_ + "\r\n", true);
    if (kept.status == AppendStatus::kAppended)
      damaged_.clear();
    else
      saved = kept.error;
  }
  if (saved) {
    saved = WriteFileAtomically(fileName_, [this](std::ostream& out) { WriteLinesCrLf(out, ResultLines); });
    // After a failure the file may or may not hold the lines (the folder flush comes
    // after the rename): the next attempt writes it whole again, never appends.
    rewriteNeeded_ = !saved;
  }
  return Saved(std::move(saved));
}

std::vector<std::string> TFileMan::UnsavedLines() const {
  const std::size_t first = std::max(unreadable_ ? 0 : savedCount_, keptElsewhere_);
  return {ResultLines.begin() + static_cast<std::ptrdiff_t>(std::min(first, ResultLines.size())), ResultLines.end()};
}

Status TFileMan::WriteUnsavedLinesTo(const std::string& path) {
  const std::vector<std::string> lines = UnsavedLines();
  Status written = WriteFileAtomically(path, [&lines](std::ostream& out) { WriteLinesCrLf(out, lines); });
  if (written) keptElsewhere_ = ResultLines.size();
  return written;
}

std::string UnsavedLinesFileName(const std::tm& now) {
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &now);
  return std::string("Results-unsaved-") + stamp + ".txt";
}

TFileMan::UnsavedLinesFile TFileMan::WriteUnsavedLines(const std::tm& now) {
  const std::size_t slash = fileName_.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "" : fileName_.substr(0, slash + 1);
  const std::string name = UnsavedLinesFileName(now);
  std::string path = folder + name;
  for (int n = 2; n < 100 && !Missing(path); ++n)
    path = folder + name.substr(0, name.size() - 4) + "-" + std::to_string(n) + ".txt";
  if (Status written = WriteUnsavedLinesTo(path); !written) return {std::move(written), ""};
  return {Status::Ok(), std::move(path)};
}

void TFileMan::BuildTestedIndex() {
  testedIndex_.clear();
  testedIndex_.reserve(ResultLines.size());
  TokenReader reader;
  for (const std::string& line : ResultLines) {
    reader.Buffer = line;
    testedIndex_.push_back(reader.NextToken(','));
  }
  auto less = [](const std::string& a, const std::string& b) { return CompareIgnoringCase(a, b) < 0; };
  std::stable_sort(testedIndex_.begin(), testedIndex_.end(), less);
  auto same = [](const std::string& a, const std::string& b) { return EqualsIgnoringCase(a, b); };
  testedIndex_.erase(std::unique(testedIndex_.begin(), testedIndex_.end(), same), testedIndex_.end());
}

bool TFileMan::IsTested(std::string_view form) const {
  const auto it = std::lower_bound(
      testedIndex_.begin(), testedIndex_.end(), form,
      [](const std::string& entry, std::string_view key) { return CompareIgnoringCase(entry, key) < 0; });
  return it != testedIndex_.end() && CompareIgnoringCase(*it, form) == 0;
}

std::string TFileMan::SelectLine(std::size_t i) {
  if (i >= ResultLines.size()) return std::string(kError);
  tokens_.Buffer = ResultLines[i];
  return tokens_.Buffer;
}

}  // namespace parlavo

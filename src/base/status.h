// SPDX-License-Identifier: GPL-3.0-or-later
// The outcome of an operation on a file: ok, or a message for the learner that
// names the file and the reason ("Cannot write 'Results.txt': No space left on
// device"), with a code for the few failures a caller acts on. One type for every
// such outcome, so a caller never has to know whether "" means success or whether
// an out-parameter was filled, and never reads what happened from the words.
#pragma once

#include <ostream>
#include <string>
#include <utility>

namespace parlavo {

class [[nodiscard]] Status {
 public:
  Status() = default;  // ok
  static Status Ok() { return Status(); }
  // Any other failure: the message says what it was.
  static Status Error(std::string message) { return Status(Code::kError, std::move(message)); }
  // There is no file by that name.
  static Status NotFound(std::string message) { return Status(Code::kNotFound, std::move(message)); }
  // Something else than a file has the name: a folder, a FIFO, a device.
  static Status NotRegular(std::string message) { return Status(Code::kNotRegular, std::move(message)); }
  // The file holds more than such a file ever does, and is not read.
  static Status TooLarge(std::string message) { return Status(Code::kTooLarge, std::move(message)); }
  // The file is not to be written (its mode, or the user's rights, say so).
  static Status ReadOnly(std::string message) { return Status(Code::kReadOnly, std::move(message)); }
  // A file that could not be read is left as it is rather than written with less
  // than it holds: the same failure as its read, already told when the read failed.
  static Status LeftUnread(std::string message) { return Status(Code::kLeftUnread, std::move(message)); }

  bool ok() const { return code_ == Code::kOk; }
  explicit operator bool() const { return ok(); }
  bool IsNotFound() const { return code_ == Code::kNotFound; }
  bool IsNotRegular() const { return code_ == Code::kNotRegular; }
  bool IsTooLarge() const { return code_ == Code::kTooLarge; }
  bool IsReadOnly() const { return code_ == Code::kReadOnly; }
  bool IsLeftUnread() const { return code_ == Code::kLeftUnread; }
  // "" when ok. A failure stays a failure even with an empty message.
  const std::string& message() const { return message_; }
  // The same failure told in other words (the code kept), for a caller that adds
  // what the failure means to it.
  Status WithMessage(std::string message) const { return ok() ? *this : Status(code_, std::move(message)); }

  bool operator==(const Status&) const = default;

 private:
  enum class Code { kOk, kError, kNotFound, kNotRegular, kTooLarge, kReadOnly, kLeftUnread };
  Status(Code code, std::string message) : code_(code), message_(std::move(message)) {}

  Code code_ = Code::kOk;
  std::string message_;
};

// "ok", or the message: what a failed test assertion shows.
inline std::ostream& operator<<(std::ostream& out, const Status& status) {
  return out << (status.ok() ? std::string("ok") : "error: " + status.message());
}

}  // namespace parlavo

// SPDX-License-Identifier: GPL-3.0-or-later
#include "status.h"

#include <gtest/gtest.h>

#include <sstream>

namespace parlavo {
namespace {

// Goes through the stream operator, so the printed column checks operator<< and not message().
std::string Printed(const Status& status) {
  std::ostringstream out;
  out << status;
  return out.str();
}

TEST(Status, OkAndErrors) {
  const struct {
    const char* name;
    Status status;
    bool ok;
    std::string message;
    std::string printed;
  } cases[] = {
      {"ok", Status::Ok(), true, "", "ok"},
      {"default is ok", Status(), true, "", "ok"},
      {"error keeps its text byte for byte", Status::Error("Cannot read 'Resultados\xe1.txt': Permission denied"),
       false, "Cannot read 'Resultados\xe1.txt': Permission denied",
       "error: Cannot read 'Resultados\xe1.txt': Permission denied"},
      // Success is never read from the text: a failure without words is still one.
      {"error without a message", Status::Error(""), false, "", "error: "},
  };
  // Each case checks that ok(), the bool conversion, message() and the printed text all agree, and
  // SCOPED_TRACE names the case that fails.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.status.ok(), c.ok);
    EXPECT_EQ(static_cast<bool>(c.status), c.ok);
    EXPECT_EQ(c.status.message(), c.message);
    EXPECT_EQ(Printed(c.status), c.printed);
  }
}

// Each code answers its own question only, and a failure told in other words keeps
// its code: callers decide by the code, never by the text.
TEST(Status, CodesSayWhatHappened) {
  using Maker = Status (*)(std::string);
  using Question = bool (Status::*)() const;
  // Pairs each coded factory with its own predicate, so one loop can check every code against
  // every other.
  const struct {
    const char* name;
    Maker make;
    Question is;
  } codes[] = {
      {"not found", &Status::NotFound, &Status::IsNotFound},
      {"not regular", &Status::NotRegular, &Status::IsNotRegular},
      {"too large", &Status::TooLarge, &Status::IsTooLarge},
      {"read-only", &Status::ReadOnly, &Status::IsReadOnly},
      {"left unread", &Status::LeftUnread, &Status::IsLeftUnread},
  };
  for (const auto& c : codes) {
    SCOPED_TRACE(c.name);
    const Status status = c.make("Cannot read 'x'");
    EXPECT_FALSE(status.ok());
    EXPECT_EQ(status.message(), "Cannot read 'x'");
    // Compares table entries by address, so only the status's own predicate may answer true and
    // every other must answer false.
    for (const auto& other : codes) EXPECT_EQ((status.*other.is)(), &other == &c) << other.name;
    const Status retold = status.WithMessage("Cannot read 'x'; it is left as it is");
    EXPECT_TRUE((retold.*c.is)());
    EXPECT_EQ(retold.message(), "Cannot read 'x'; it is left as it is");
    // Equality takes the code into account: a coded failure and a plain Error with the same words
    // differ.
    EXPECT_NE(status, Status::Error("Cannot read 'x'"));  // same words, another failure
  }
  // Neither success nor an uncoded error answers yes to any code predicate.
  for (const Status& uncoded : {Status::Ok(), Status::Error("Cannot read 'x'")})
    for (const auto& c : codes) EXPECT_FALSE((uncoded.*c.is)()) << c.name;
  EXPECT_EQ(Status::Ok().WithMessage("words"), Status::Ok());  // success stays silent
}

TEST(Status, Equality) {
  EXPECT_EQ(Status::Ok(), Status());
  EXPECT_EQ(Status::Error("a"), Status::Error("a"));
  EXPECT_NE(Status::Error("a"), Status::Error("b"));
  // Ok and an error with an empty message differ, so equality is not decided by the text alone.
  EXPECT_NE(Status::Ok(), Status::Error(""));
  EXPECT_NE(Status::Ok(), Status::Error("a"));
}

}  // namespace
}  // namespace parlavo

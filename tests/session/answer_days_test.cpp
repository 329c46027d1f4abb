// SPDX-License-Identifier: GPL-3.0-or-later
// The day each answer counts for, with a fake calendar: a run that goes on past
// midnight, a run left open for days, and a history line dated in the future.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "daily_practice.h"
#include "file_man.h"
#include "session.h"
#include "temp_files.h"
#include "verb_file.h"

namespace parlavo {
namespace {

using fixtures::ReadBytes;
using fixtures::TempDir;
using fixtures::WriteBytes;

const Day kDec10 = DayOf(2026, 12, 10);
constexpr int kHour = 3600;

class AnswerDaysTest : public ::testing::Test {
 protected:
  AnswerDaysTest() { WriteBytes(dir_.File("verb.ini"), ComposeVerbFile("@hablar;to speak\r\n\r\n")); }

  // A session on the scratch folder whose calendar reads now_.
  Session& Start() {
    session_ = std::make_unique<Session>(
        SessionFiles{dir_.File("Results.txt"), dir_.File("History.txt"), dir_.File("Parlavo.ini"),
                     dir_.File("verb.ini")},
        [] { return 0.5; }, [this] { return now_; });
    notices_ = session_->OpenResults();
    session_->ReadSettings();
    session_->LoadVerbs(nullptr, notices_);
    session_->NewTest(session_->Select(ResetFilter(true)));
    session_->FillQuestionList(kMostVerbsInTest, false);
    session_->StartTest();
    return *session_;
  }
  // The question on display answered right at `when`, recorded and saved.
  void AnswerAt(LocalDateTime when) {
    now_ = when;
    Session& s = *session_;
    const QuizUpdate typed = s.TextChanged(s.Loop().ExpectedForm());
    const QuizUpdate ended = s.PauseEnded();
    ASSERT_TRUE(typed.recorded || ended.recorded) << "the answer was recorded";
    ASSERT_TRUE(typed.saved && ended.saved);
  }
  // How the tester page's "Today" line and streak see the answers.
  DayFigures TodayFigures() const {
    const std::vector<std::string>& lines = session_->Results()->ResultLines;
    return AnswersOn(session_->Today(), lines, ResultDays(lines.size(), session_->HistoryNow()));
  }
  int Streak() const {
    const std::vector<std::string>& lines = session_->Results()->ResultLines;
    return StreakDays(AnswersByDay(lines, ResultDays(lines.size(), session_->HistoryNow())), session_->Today());
  }

  TempDir dir_;
  LocalDateTime now_{kDec10, 23 * kHour + 59 * 60};
  std::unique_ptr<Session> session_;
  Notices notices_;
};

TEST_F(AnswerDaysTest, AnswersAfterMidnightCountForTheNewDay) {
  Session& session = Start();  // 23:59
  AnswerAt({kDec10, 23 * kHour + 59 * 60 + 30});
  AnswerAt({kDec10 + 1, 60});
  AnswerAt({kDec10 + 1, 90});

  EXPECT_EQ(ReadBytes(dir_.File("History.txt")),
            "2026-12-10T23:59:00,1,1,1,10.00\r\n"
            "2026-12-11T00:01:00,2,3,2,10.00\r\n")
      << "a line for each day, the new day's dated at its first answer";
  EXPECT_EQ(TodayFigures().answers, 2);
  EXPECT_EQ(Streak(), 2);
  // Right once, so each form is due a day after it was answered: only the one of
  // yesterday is due, not the two just answered.
  EXPECT_EQ(session.Review(ReviewKind::kDue, 100).rows.size(), 1u);
}

TEST_F(AnswerDaysTest, ARunWhoseFirstAnswerComesAfterMidnightIsDatedThen) {
  Start();  // 23:59
  AnswerAt({kDec10 + 1, 120});
  EXPECT_EQ(ReadBytes(dir_.File("History.txt")), "2026-12-11T00:02:00,1,1,1,10.00\r\n");
  EXPECT_EQ(TodayFigures().answers, 1);
}

TEST_F(AnswerDaysTest, ARunLeftOpenForDaysCountsEachDay) {
  now_ = {kDec10, 10 * kHour};
  Start();
  for (int day = 0; day < 4; ++day) AnswerAt({kDec10 + day, 11 * kHour});
  AnswerAt({kDec10 + 3, 12 * kHour});
  EXPECT_EQ(ReadBytes(dir_.File("History.txt")),
            "2026-12-10T10:00:00,1,1,1,10.00\r\n"
            "2026-12-11T11:00:00,2,2,1,10.00\r\n"
            "2026-12-12T11:00:00,3,3,1,10.00\r\n"
            "2026-12-13T11:00:00,4,5,2,10.00\r\n");
  EXPECT_EQ(TodayFigures().answers, 2);
  EXPECT_EQ(Streak(), 4);

  // The next start reads the days back as this run wrote them.
  session_->Close(ResetFilter(true));
  now_ = {kDec10 + 3, 18 * kHour};
  Start();
  EXPECT_TRUE(notices_.empty());
  EXPECT_EQ(TodayFigures().answers, 2);
  EXPECT_EQ(Streak(), 4);
}

// A clock once set a year ahead left a line that claims the lines this run
// writes; it dates nothing, it is told once, and the file keeps it.
TEST_F(AnswerDaysTest, AHistoryLineDatedInTheFutureDatesNothing) {
  const std::string future = "2027-12-10T10:00:00,1,9,9,10.00\r\n";
  WriteBytes(dir_.File("History.txt"), future);
  WriteBytes(dir_.File("Results.txt"), "hablo,hablar,1,1,0,10,3\r\n");
  now_ = {kDec10, 10 * kHour};
  Start();
  ASSERT_EQ(notices_.size(), 1u);
  EXPECT_NE(notices_[0].text.find("1 line is dated after now"), std::string::npos) << notices_[0].text;

  AnswerAt({kDec10, 10 * kHour + 60});
  AnswerAt({kDec10, 10 * kHour + 120});
  EXPECT_EQ(TodayFigures().answers, 2);
  EXPECT_EQ(Streak(), 1) << "today only: the future day is no part of it";
  const std::vector<std::string>& lines = session_->Results()->ResultLines;
  EXPECT_EQ(ResultDays(lines.size(), session_->HistoryNow()), (std::vector<Day>{kUndated, kDec10, kDec10}));
  EXPECT_EQ(ReadBytes(dir_.File("History.txt")), future + "2026-12-10T10:00:00,2,3,2,10.00\r\n");
}

}  // namespace
}  // namespace parlavo

// SPDX-License-Identifier: GPL-3.0-or-later
// "Results.txt" loading on a thread of its own: the "Today" line before it ends,
// the consumers that wait for it, an answer given while it runs, and what the
// load tells. The load is held at a gate the test opens, never timed.
#include <gtest/gtest.h>

#include <future>
#include <thread>
#include <string>
#include <vector>

#include "file_man.h"
#include "session.h"
#include "temp_files.h"
#include "verb_file.h"

namespace parlavo {
namespace {

using fixtures::ReadBytes;
using fixtures::TempDir;
using fixtures::WriteBytes;

const Day kToday = DayOf(2026, 12, 12);

// Opened by the test; the loading thread waits at it before it reads anything.
class Gate {
 public:
  void Open() { open_.set_value(); }
  std::function<void()> Wait() {
    return [this] { opened_.wait(); };
  }

 private:
  std::promise<void> open_;
  std::shared_future<void> opened_ = open_.get_future().share();
};

class ResultsLoadTest : public ::testing::Test {
 protected:
  ResultsLoadTest() {
    WriteBytes(dir_.File("verb.ini"), ComposeVerbFile("@hablar;to speak\r\n\r\n"));
    // Yesterday one answer, today two (scores 10 and 6).
    WriteBytes(dir_.File("Results.txt"),
               "hablo,hablar,1,1,1,8,4\r\nhablas,hablar,2,1,1,10,4\r\nhabla,hablar,3,1,1,6,4\r\n");
    WriteBytes(dir_.File("History.txt"),
               "2026-12-11T09:00:00,1,1,1,8.00\r\n2026-12-12T08:00:00,2,3,2,8.00\r\n");
  }

  // Started as the window starts: the history now, the results on their thread.
  Session& Start(const std::function<void()>& beforeLoad) {
    session_ = std::make_unique<Session>(
        SessionFiles{dir_.File("Results.txt"), dir_.File("History.txt"), dir_.File("Parlavo.ini"),
                     dir_.File("verb.ini")},
        [] { return 0.5; }, [] { return LocalDateTime{kToday, 10 * 3600}; });
    EXPECT_TRUE(session_->OpenResults(true).empty());
    session_->ReadSettings();
    Notices verbs;
    session_->LoadVerbs(nullptr, verbs);
    session_->LoadResultsInBackground([this] { loaded_.set_value(); }, beforeLoad);
    return *session_;
  }
  void AnswerOne() {
    Session& s = *session_;
    s.NewTest(s.Select(ResetFilter(true)));
    s.FillQuestionList(kMostVerbsInTest, false);
    s.StartTest();
    const QuizUpdate typed = s.TextChanged(s.Loop().ExpectedForm());
    const QuizUpdate ended = s.PauseEnded();
    ASSERT_TRUE(typed.recorded || ended.recorded) << "the answer was recorded";
    ASSERT_TRUE(typed.saved && ended.saved);
  }

  TempDir dir_;
  std::unique_ptr<Session> session_;
  std::promise<void> loaded_;
};

TEST_F(ResultsLoadTest, TheTodayLineIsRightWhileTheLoadIsHeld) {
  Gate gate;
  Session& s = Start(gate.Wait());
  EXPECT_TRUE(s.ResultsLoading());
  EXPECT_EQ(s.FiguresOfToday(), (TodayFigures{{kToday, 2, 8, 16}, 2}));
  EXPECT_TRUE(s.ResultsLoading()) << "the figures did not wait for the load";
  gate.Open();
  loaded_.get_future().wait();
  EXPECT_FALSE(s.ResultsLoading());
  EXPECT_EQ(s.FiguresOfToday(), (TodayFigures{{kToday, 2, 8, 16}, 2})) << "the loaded lines agree";
  EXPECT_EQ(s.ResultLines().size(), 3u);
}

// An answer given while the load runs waits for it: it is in the file and in the
// loaded lines once, behind the earlier ones, and counts for today.
TEST_F(ResultsLoadTest, AnAnswerGivenWhileTheLoadRunsIsKeptOnce) {
  Gate gate;
  Session& s = Start(gate.Wait());
  std::thread opener([&gate] { gate.Open(); });
  AnswerOne();
  opener.join();
  loaded_.get_future().wait();
  const std::vector<std::string>& lines = s.ResultLines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "hablo,hablar,1,1,1,8,4");
  const std::string file = ReadBytes(dir_.File("Results.txt"));
  EXPECT_EQ(file.find(lines[3]), file.rfind(lines[3]));
  EXPECT_EQ(file, "hablo,hablar,1,1,1,8,4\r\nhablas,hablar,2,1,1,10,4\r\nhabla,hablar,3,1,1,6,4\r\n" + lines[3] + "\r\n");
  EXPECT_EQ(s.FiguresOfToday().today.answers, 3);
  s.Close(ResetFilter(true));
  EXPECT_EQ(ReadBytes(dir_.File("Results.txt")), file) << "the close adds nothing";
}

// What the load tells comes once, when it is taken, not with the start.
TEST_F(ResultsLoadTest, ADamagedLineIsToldOnceTheLoadEnds) {
  WriteBytes(dir_.File("Results.txt"), "hablo,hablar,1,1,1,8,4\r\nhab");
  Gate gate;
  Session& s = Start(gate.Wait());
  EXPECT_EQ(s.FiguresOfToday().today.answers, 0) << "the fragment is no answer";
  gate.Open();
  const Notices told = s.TakeResultNotices();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].kind, NoticeKind::kInformation);
  EXPECT_NE(told[0].text.find("hab"), std::string::npos);
  EXPECT_TRUE(s.TakeResultNotices().empty());
  EXPECT_EQ(s.ResultLines(), (std::vector<std::string>{"hablo,hablar,1,1,1,8,4"}));
}

// "Only ask untested verbs" waits for the load and see every line.
TEST_F(ResultsLoadTest, TheConsumersWaitForTheLoad) {
  Gate gate;
  Session& s = Start(gate.Wait());
  s.Options().untested = true;
  std::thread opener([&gate] { gate.Open(); });
  const TestList untested = s.Select(ResetFilter(true));
  opener.join();
  EXPECT_FALSE(s.ResultsLoading());
  s.Options().untested = false;
  const TestList all = s.Select(ResetFilter(true));
  EXPECT_LT(untested.size(), all.size());
  for (const TVerb* item : untested)
    for (const char* tested : {"hablo", "hablas", "habla"}) EXPECT_NE(item->Form(), tested) << "a tested form is left out";
}

}  // namespace
}  // namespace parlavo

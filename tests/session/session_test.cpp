// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start-up and shutdown without a window: what each step reads and
// writes, and what it tells the learner.
#include "session.h"

#include <filesystem>
#include <optional>

#include <gtest/gtest.h>

#include "file_man.h"
#include "load_observer.h"
#include "temp_files.h"
#include "verb_file.h"

namespace parlavo {
namespace {

using fixtures::FailingWrites;
using fixtures::ReadBytes;
using fixtures::TempDir;
using fixtures::WriteBytes;
using fixtures::WriteFailure;

// Each test gets a fresh TempDir, so a file the test does not write is absent when the Session
// starts, and what a test reads back comes only from that session.
class SessionTest : public ::testing::Test {
 protected:
  // The four paths in the order the Session constructor takes them: results, history, settings,
  // verbs.
  SessionFiles Files() const {
    return {dir_.File("Results.txt"), dir_.File("History.txt"), dir_.File("Parlavo.ini"), dir_.File("verb.ini")};
  }
  // A single infinitive; the first test expects it to give 153 items.
  void PutVerbs() { WriteBytes(dir_.File("verb.ini"), ComposeVerbFile("@hablar;to speak\r\n\r\n")); }

  // The start-up's steps as the window takes them; the notices of them all.
  Notices Start(Session& session) {
    // The order of the calls sets the order of the notices: what OpenResults tells comes first,
    // and LoadVerbs appends to the same list.
    Notices notices = session.OpenResults();
    session.ReadSettings();
    // No observer is passed, so nothing follows the load's progress.
    session.LoadVerbs(nullptr, notices);
    return notices;
  }

  // Asks the first question of a test of every item, types its answer and lets the
  // pause end; what the session made of it all.
  static QuizUpdate AnswerOne(Session& session) {
    // Every question is drawn from every item, so the first question always has an expected form
    // to type.
    session.NewTest(session.Select(AllOf()));
    session.FillQuestionList(kMostVerbsInTest, false);
    session.StartTest();
    QuizUpdate answered = session.TextChanged(session.Loop().ExpectedForm());
    const QuizUpdate ended = session.PauseEnded();
    // Typing records the answer when the pause is on, and PauseEnded does when it is off, so both
    // updates' notices are merged to see everything the answer caused.
    answered.notices.insert(answered.notices.end(), ended.notices.begin(), ended.notices.end());
    // Only the update that recorded the answer says whether it was saved; an ended pause that
    // recorded nothing leaves the typed update's verdict.
    if (ended.recorded) answered.saved = ended.saved;
    answered.recorded = answered.recorded || ended.recorded;
    return answered;
  }
  static TFilter AllOf() { return ResetFilter(true); }

  // Owns the test's folder; Files() and PutVerbs name files inside it.
  TempDir dir_;
};

// A start with only a verb file and no results, history or settings must tell nothing, and Close
// must create the other three files.
TEST_F(SessionTest, AFirstStartTellsNothingAndCloseWritesEveryFile) {
  PutVerbs();
  Session session(Files(), [] { return 0.5; });
  EXPECT_TRUE(Start(session).empty());
  EXPECT_TRUE(session.VerbsLoaded());
  EXPECT_EQ(session.Verbs().size(), 153u);

  AnswerOne(session);
  session.Options().country = kArgentina;
  EXPECT_TRUE(session.Close(AllOf()).empty());

  EXPECT_NE(ReadBytes(dir_.File("Results.txt")).find(",hablar,"), std::string::npos) << "the answer is in the results";
  EXPECT_NE(ReadBytes(dir_.File("History.txt")).find(",1,1,1,"), std::string::npos) << "the run's line";
  const std::string answered = ReadBytes(dir_.File("Results.txt"));
  // After the close a further keystroke records nothing, so the results file stays byte for byte
  // as the close left it.
  const QuizUpdate wrong = session.TextChanged("#");
  EXPECT_FALSE(wrong.recorded);
  EXPECT_EQ(ReadBytes(dir_.File("Results.txt")), answered);
  const std::string settings = ReadBytes(dir_.File("Parlavo.ini"));
  // The page's autosaved filter is stored under "Current Filter" keys, with the filter part's name
  // appended.
  EXPECT_NE(settings.find("Current FilterPEOPLE"), std::string::npos);
  EXPECT_NE(settings.find("country=2"), std::string::npos);
}

// After the first close the settings file is removed, so any later write would show up as a new
// file.
TEST_F(SessionTest, CloseTwiceWritesOnce) {
  PutVerbs();
  Session session(Files(), [] { return 0.5; });
  Start(session);
  session.Close(AllOf());
  std::filesystem::remove(dir_.File("Parlavo.ini"));
  EXPECT_TRUE(session.Close(AllOf()).empty());
  Notices notices;
  session.WriteSettings(AllOf(), notices);
  EXPECT_FALSE(std::filesystem::exists(dir_.File("Parlavo.ini"))) << "nothing is written after the close";
}

// Without "verb.ini" the load fails with one exclamation notice, and the empty results and history
// add none.
TEST_F(SessionTest, AMissingVerbFileIsToldAndNothingLoads) {
  Session session(Files(), [] { return 0.5; });
  const Notices notices = Start(session);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0], (Notice{"Error", "No verb datafile found.  Unable to continue", NoticeKind::kExclamation}));
  EXPECT_FALSE(session.VerbsLoaded());
  EXPECT_TRUE(session.Verbs().empty());
}

// What a load tells the splash, in order, as text (the positions apart: a plain load
// moves them once per line).
class LoadLog : public LoadObserver {
 public:
  // Every call is logged as text except the load position, where only the last value is kept,
  // because a plain load moves it once per line.
  void LoadStarted() override { log += "started;"; }
  void SetFinalPosition(int position) override { log += "final " + std::to_string(position) + ";"; }
  void AddInfinitive(const std::string& infinitive) override { log += infinitive + ";"; }
  void SetLoadPosition(int position) override { last = position; }
  std::string log;
  int last = -1;
};

// What one start shows from the outside, so a plain load and an early load can be compared field
// by field.
struct LoadSeen {
  bool loaded;
  Notices notices;
  std::string log;
  int last;
  std::vector<std::string> items;
};

// Each file case is loaded twice, once plainly and once after PrefetchVerbs, and the two must
// agree in everything the caller can see.
TEST_F(SessionTest, ALoadStartedEarlyEndsAsALoadInItsPlace) {
  const struct {
    const char* name;
    std::optional<std::string> file;  // none: there is no "verb.ini"
  } cases[] = {
      {"two verbs", ComposeVerbFile("@hablar;to speak\r\n\r\n@comer;to eat\r\n\r\n")},
      {"no file", std::nullopt},
      {"damaged file", std::string("not a verb file\r\n")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Removing the file first keeps an earlier case's file out of the "no file" case.
    std::filesystem::remove(dir_.File("verb.ini"));
    if (c.file) WriteBytes(dir_.File("verb.ini"), *c.file);
    const auto load = [&](bool early) {
      Session session(Files(), [] { return 0.5; });
      if (early) session.PrefetchVerbs();
      LoadLog log;
      // The OpenResults notices start the list so that LoadVerbs appends to them, as at a real
      // start.
      LoadSeen seen{false, session.OpenResults(), "", 0, {}};
      session.ReadSettings();
      seen.loaded = session.LoadVerbs(&log, seen.notices);
      seen.log = log.log;
      seen.last = log.last;
      for (const TVerb& item : session.Verbs()) seen.items.push_back(item.DisplayLine());
      return seen;
    };
    const LoadSeen plain = load(false);
    const LoadSeen early = load(true);
    EXPECT_EQ(early.loaded, plain.loaded);
    EXPECT_EQ(early.notices, plain.notices);
    EXPECT_EQ(early.log, plain.log);
    EXPECT_EQ(early.last, plain.last);
    EXPECT_EQ(early.items, plain.items);
    // Only the two-verb file gives items, 2 × kItemsPerVerb; a damaged file loads nothing, like a
    // missing one.
    EXPECT_EQ(plain.items.size(), c.file == cases[0].file ? std::size_t{2 * kItemsPerVerb} : 0u);
    EXPECT_EQ(plain.log.rfind("started;", 0), 0u) << "the splash shows even when nothing loads";
  }
}

// A prefetch the session never takes must end with the session, leaving the verb file unchanged.
TEST_F(SessionTest, ALoadStartedEarlyAndNeverTakenEndsWithTheSession) {
  PutVerbs();
  {
    Session session(Files(), [] { return 0.5; });
    session.PrefetchVerbs();
  }
  EXPECT_EQ(ReadBytes(dir_.File("verb.ini")), ComposeVerbFile("@hablar;to speak\r\n\r\n"));
}

TEST_F(SessionTest, DamagedFilesAreToldInOrderAndKept) {
  PutVerbs();
  // The second line stops after four fields, with no line end.
  const std::string cutShort = "hablo,hablar,1,1,0,10,3\r\nhablas,hablar,2,1";
  WriteBytes(dir_.File("Results.txt"), cutShort);
  WriteBytes(dir_.File("History.txt"), "not a history line\r\n");
  Session session(Files(), [] { return 0.5; });
  const Notices notices = Start(session);
  // The results notice comes before the history notice, and each is only information.
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_EQ(notices[0].kind, NoticeKind::kInformation) << "the line cut short";
  EXPECT_NE(notices[0].text.find("Results.txt"), std::string::npos) << notices[0].text;
  EXPECT_EQ(notices[1].kind, NoticeKind::kInformation) << "the damaged history line";
  // The whole first line is kept; the cut-short one is dropped from the loaded lines.
  EXPECT_EQ(session.Results()->ResultLines.size(), 1u);
  EXPECT_EQ(ReadBytes(dir_.File("History.txt")), "not a history line\r\n") << "read only";
}

// The answers of the run are safe in the results file, so an unreadable history is
// information at the start; its failed save is told once; the file is never overwritten.
TEST_F(SessionTest, UnreadableHistoryIsToldAsInformationAndLeftAlone) {
  PutVerbs();
  // A folder at the file's path makes the read fail with "Is a directory".
  std::filesystem::create_directory(dir_.File("History.txt"));  // cannot be read as a file
  Session session(Files(), [] { return 0.5; });
  const Notices notices = Start(session);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0], (Notice{"Information",
                                "Cannot read '" + dir_.File("History.txt") +
                                    "': Is a directory; it is left as it is, and earlier answers count as long ago.",
                                NoticeKind::kInformation}));
  // The answer goes to the results file, so saved is true; the history line of the run cannot be
  // written and is told once as an error.
  const QuizUpdate first = AnswerOne(session);
  EXPECT_TRUE(first.saved) << "the answers are in the results file";
  ASSERT_EQ(first.notices.size(), 1u);
  EXPECT_EQ(first.notices[0].kind, NoticeKind::kError);
  EXPECT_EQ(first.notices[0].text.rfind(
                "\"" + dir_.File("History.txt") + "\" could not be read, so it is left as it is\n\n", 0),
            0u)
      << first.notices[0].text;
  // A second answer is still recorded and saved, and the history failure is not told again.
  const QuizUpdate second = AnswerOne(session);
  EXPECT_TRUE(second.recorded);
  EXPECT_TRUE(second.saved);
  EXPECT_TRUE(second.notices.empty()) << "told once";
  EXPECT_TRUE(std::filesystem::is_directory(dir_.File("History.txt")));
}

TEST_F(SessionTest, UnreadableResultsAreToldAndNeverOverwritten) {
  PutVerbs();
  // A folder at the results path makes the start fail to read it; the session then never writes
  // there.
  std::filesystem::create_directory(dir_.File("Results.txt"));  // cannot be read as a file
  Session session(Files(), [] { return 0.5; });
  const Notices notices = Start(session);
  ASSERT_FALSE(notices.empty());
  EXPECT_EQ(notices[0].kind, NoticeKind::kError);
  EXPECT_NE(notices[0].text.find("The file is not overwritten."), std::string::npos);

  const QuizUpdate answered = AnswerOne(session);
  EXPECT_TRUE(answered.recorded);
  // The answer is kept in memory only; the notice was already given at the start.
  EXPECT_FALSE(answered.saved);
  EXPECT_TRUE(answered.notices.empty()) << "told once, at the start";

  // Close counts the unsaved answers (here 1) and tells where they were put instead.
  const Notices closing = session.Close(AllOf());
  ASSERT_EQ(closing.size(), 1u);
  EXPECT_NE(closing[0].text.find("1 answer of this session could not be saved"), std::string::npos);
  EXPECT_NE(closing[0].text.find("They have been saved in"), std::string::npos) << closing[0].text;
  EXPECT_TRUE(std::filesystem::is_directory(dir_.File("Results.txt")));
}

TEST_F(SessionTest, AFullDiskLosesTheAnswersOnlyWithAClearNotice) {
  PutVerbs();
  Session session(Files(), [] { return 0.5; });
  Start(session);
  QuizUpdate answered;
  {
    // While this object lives, writes in the folder fail as if the disk were full.
    FailingWrites full(WriteFailure::kDiskFull, dir_.Path());
    answered = AnswerOne(session);
    EXPECT_TRUE(answered.recorded);
    EXPECT_FALSE(answered.saved);
    Notices again;
    // A direct save fails again but adds no notice.
    EXPECT_FALSE(session.SaveResults(again));
    EXPECT_TRUE(again.empty()) << "a failure is told once until a save succeeds";
    const Notices closing = session.Close(AllOf());
    ASSERT_GE(closing.size(), 1u);
    // Closing with the disk still full tells that the answers are lost.
    EXPECT_NE(closing[0].text.find("They are lost."), std::string::npos) << closing[0].text;
  }
  // The notice of the first failure told the learner that the answers were still held.
  ASSERT_EQ(answered.notices.size(), 1u);
  EXPECT_NE(answered.notices[0].text.find("Your answers are kept"), std::string::npos);
}

// The rule the window relies on: an answer the loop records is in the results file
// (and the run's history line) when Apply returns; an answer the disk refuses waits
// in memory and goes with the next save; events that record nothing write nothing.
TEST_F(SessionTest, EveryRecordedAnswerIsOnTheDiskWhenApplyReturns) {
  PutVerbs();
  double now = 0.5;
  // The clock is in days, so answer(3) below moves it by 3/86400 day, three seconds.
  Session session(Files(), [&now] { return now; });
  Start(session);
  // Without the pause each typed answer is recorded at once, so one TextChanged is one answer.
  session.Options().pause = false;
  session.NewTest(session.Select(AllOf()));
  session.FillQuestionList(kMostVerbsInTest, false);
  session.StartTest();
  const auto answer = [&](double seconds) {
    now += seconds / 86400.0;
    return session.TextChanged(session.Loop().ExpectedForm());
  };
  // True when the file holds exactly the in-memory lines, each ended by CRLF, in order.
  const auto onDisk = [&] {
    std::string lines;
    for (const std::string& line : session.Results()->ResultLines) lines += line + "\r\n";
    return ReadBytes(dir_.File("Results.txt")) == lines;
  };

  const QuizUpdate first = answer(3);
  EXPECT_TRUE(first.recorded);
  EXPECT_TRUE(first.saved);
  EXPECT_TRUE(first.notices.empty());
  ASSERT_EQ(session.Results()->ResultLines.size(), 1u);
  EXPECT_TRUE(session.Results()->ResultLines[0].ends_with(",10,3")) << "timed by the session's clock";
  EXPECT_TRUE(onDisk());
  EXPECT_NE(ReadBytes(dir_.File("History.txt")).find(",1,1,1,"), std::string::npos) << "the run's line";
  const std::string answered = ReadBytes(dir_.File("Results.txt"));
  const QuizUpdate wrong = session.TextChanged("#");
  EXPECT_FALSE(wrong.recorded);
  EXPECT_EQ(ReadBytes(dir_.File("Results.txt")), answered);

  {
    FailingWrites full(WriteFailure::kDiskFull, dir_.Path());
    // The first refused save is told once; the second is recorded but adds no notice while the
    // disk stays full.
    const QuizUpdate refused = answer(1);
    EXPECT_TRUE(refused.recorded);
    EXPECT_FALSE(refused.saved);
    EXPECT_EQ(refused.notices.size(), 1u);
    const QuizUpdate again = answer(1);
    EXPECT_FALSE(again.saved);
    EXPECT_TRUE(again.notices.empty()) << "told once while the disk stays full";
  }
  // Three answers are in memory, but the file still holds only the first.
  EXPECT_EQ(session.Results()->ResultLines.size(), 3u);
  EXPECT_FALSE(onDisk());
  // The next save after the disk frees writes all four lines, including the two that waited.
  const QuizUpdate freed = answer(1);
  EXPECT_TRUE(freed.saved);
  EXPECT_EQ(session.Results()->ResultLines.size(), 4u);
  EXPECT_TRUE(onDisk()) << "the answers that waited went with this one";
}

// An answer completed just before CLOSE, a signal or a kill is in the file: it is
// recorded and saved as it is completed, and the pause after it only delays the
// next question.
TEST_F(SessionTest, AnAnswerCompletedInThePauseIsKeptByTheClose) {
  PutVerbs();
  Session session(Files(), [] { return 0.5; });
  Start(session);
  session.Options().pause = true;
  // A pause of 10 seconds comes back as 10000 milliseconds.
  session.Options().pausetime = 10;
  session.NewTest(session.Select(AllOf()));
  session.FillQuestionList(kMostVerbsInTest, false);
  session.StartTest();
  const QuizUpdate typed = session.TextChanged(session.Loop().ExpectedForm());
  ASSERT_EQ(typed.pauseMs, 10000) << "the pause runs";
  EXPECT_TRUE(typed.recorded);
  ASSERT_EQ(session.Results()->ResultLines.size(), 1u);
  const std::string answer = session.Results()->ResultLines[0] + "\r\n";
  // The answer is saved when it is typed, not when the pause ends.
  EXPECT_EQ(ReadBytes(dir_.File("Results.txt")), answer) << "on the disk already: a kill loses nothing";

  EXPECT_TRUE(session.Close(AllOf()).empty());
  EXPECT_EQ(ReadBytes(dir_.File("Results.txt")), answer);
  EXPECT_NE(ReadBytes(dir_.File("History.txt")).find(",1,1,1,"), std::string::npos) << "the run's line";
  // The timer may still fire while the window closes: the answer is not recorded twice.
  EXPECT_FALSE(session.PauseEnded().recorded);
  EXPECT_EQ(session.Results()->ResultLines.size(), 1u);
}

TEST_F(SessionTest, AFailedSettingsWriteIsToldOnceUntilOneSucceeds) {
  PutVerbs();
  Session session(Files(), [] { return 0.5; });
  Start(session);
  Notices first, second, third;
  {
    FailingWrites full(WriteFailure::kDiskFull, dir_.Path());
    // Two failed writes in a row: the first tells one notice and the second tells none.
    session.WriteSettings(AllOf(), first);
    session.WriteSettings(AllOf(), second);
  }
  EXPECT_EQ(first.size(), 1u);
  EXPECT_TRUE(second.empty());
  // Once the disk is free, a write succeeds silently and stores the filter.
  session.WriteSettings(AllOf(), third);
  EXPECT_TRUE(third.empty());
  EXPECT_NE(ReadBytes(dir_.File("Parlavo.ini")).find("Current FilterPEOPLE"), std::string::npos);
}

TEST_F(SessionTest, SavedFiltersAreCheckedStoredAndDeleted) {
  Session session(Files(), [] { return 0.5; });
  Start(session);
  Notices notices;
  // The name is trimmed before it is stored, so "  mine " is saved as "mine".
  EXPECT_TRUE(session.SaveFilter("  mine ", AllOf(), notices));
  EXPECT_TRUE(notices.empty());
  const struct {
    const char* name;
    const char* title;
  } refused[] = {{"MINE", "Duplicate Name Error"},
                 {"  ", "Error - No Filter Name"},
                 {"[x", "Filter Name Error"},
                 {"Current Filter", "Filter Name Error"},
                 {"\xCE\xA9", "Filter Name Error"}};
  for (const auto& c : refused) {
    Notices told;
    EXPECT_FALSE(session.SaveFilter(c.name, ResetFilter(false), told)) << c.name;
    ASSERT_EQ(told.size(), 1u) << c.name;
    EXPECT_EQ(told[0].title, c.title);
  }
  EXPECT_EQ(session.SavedFilterNames(), std::vector<std::string>{"mine"});
  // The refused saves passed a different filter, yet "mine" still reads back as the filter first
  // saved under it.
  EXPECT_EQ(session.ReadFilter("mine"), AllOf()) << "a refused name overwrites nothing";
  session.DeleteFilter("mine", notices);
  EXPECT_TRUE(session.SavedFilterNames().empty());
  EXPECT_TRUE(notices.empty());
}

// CodePageNotice returns nothing for 437 and 850, and an exclamation notice for 1252 and for 0.
TEST(SessionCodePage, OnlyTheTwoEnglishCodePagesPass) {
  const struct {
    int codePage;
    bool told;
  } cases[] = {{437, false}, {850, false}, {1252, true}, {0, true}};
  for (const auto& c : cases) {
    const std::optional<Notice> notice = Session::CodePageNotice(c.codePage);
    EXPECT_EQ(notice.has_value(), c.told) << c.codePage;
    if (notice) {
      EXPECT_EQ(notice->kind, NoticeKind::kExclamation);
    }
  }
}

}  // namespace
}  // namespace parlavo

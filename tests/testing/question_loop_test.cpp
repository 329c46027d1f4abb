// SPDX-License-Identifier: GPL-3.0-or-later
#include "question_loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "testing_fixtures.h"

namespace parlavo {
namespace {

using fixtures::AddItem;

// The loop as its owner drives it: the lines each event records are kept, in order,
// where the tests read them. Every event that may record goes through here.
class KeptLoop : public QuestionLoop {
 public:
  // Only a pointer to lines is kept. The fixture declares lines before loop, so the vector is
  // destroyed after the loop that writes to it.
  KeptLoop(const TOptions& options, std::vector<std::string>& lines, TimeOfDay clock)
      : QuestionLoop(options, std::move(clock)), lines_(&lines) {}
  // These wrappers hide the base methods rather than override them. Lines are kept only when a
  // call goes through a KeptLoop, which is why the fixture holds a unique_ptr<KeptLoop>.
  LoopUpdate StartTest(TestList rows) { return Keep(QuestionLoop::StartTest(std::move(rows))); }
  LoopUpdate TextChanged(const std::string& text, int caret = -1) {
    return Keep(QuestionLoop::TextChanged(text, caret));
  }
  LoopUpdate OptionsChanged() { return Keep(QuestionLoop::OptionsChanged()); }
  LoopUpdate AnswerClicked() { return Keep(QuestionLoop::AnswerClicked()); }
  LoopUpdate NextLetterClicked(int caret) { return Keep(QuestionLoop::NextLetterClicked(caret)); }
  LoopUpdate InsertAccent(const std::string& caption, int start, int length) {
    return Keep(QuestionLoop::InsertAccent(caption, start, length));
  }
  LoopUpdate MoveQuestion(int delta) { return Keep(QuestionLoop::MoveQuestion(delta)); }
  LoopUpdate RowClicked(int row) { return Keep(QuestionLoop::RowClicked(row)); }
  LoopUpdate PauseEnded() { return Keep(QuestionLoop::PauseEnded()); }

 private:
  // Appends the update's recorded lines in order and hands the update back unchanged. That is why
  // tests can compare done.recorded with lines.
  LoopUpdate Keep(LoopUpdate update) {
    lines_->insert(lines_->end(), update.recorded.begin(), update.recorded.end());
    return update;
  }
  std::vector<std::string>* lines_;
};

class QuestionLoopTest : public ::testing::Test {
 protected:
  QuestionLoopTest() {
    options.pause = false;  // most cases look at what happens once the answer is in
    // clang-format off
    AddItem(items, "tener", "tengo", true, kYo, kPresent, "to have");
    AddItem(items, "tener", "ten\xED" "a", false, kYo, kImperfect, "to have");
    AddItem(items, "ser", "soy", true, kYo, kPresent, "to be");
    AddItem(items, "hablar", "ha hablado", false, kEl, kPerfect, "to speak");
    // clang-format on
  }

  // Starts a test of the given rows of `items` (all of them by default).
  void Start(std::vector<int> rows = {0, 1, 2, 3}) {
    // The clock returns the fixture's now, a fraction of a day read at each call, so Wait moves
    // the loop's time.
    loop = std::make_unique<KeptLoop>(options, lines, [this] { return now; });
    TestList test;
    for (int row : rows) test.push_back(&items[row]);
    loop->StartTest(test);
  }

  // Types `text` one character at a time at the end of the box; returns the update of
  // the last keystroke.
  LoopUpdate Type(const std::string& text) {
    LoopUpdate last;
    for (char c : text) {
      const std::string box = loop->View().boxText;
      // A plain key is reported at the end of the box before each change, so the loop's caret
      // tracking sees ordinary typing. An empty text returns a default LoopUpdate.
      loop->KeyDown(static_cast<int>(box.size()), 'A');
      last = loop->TextChanged(box + c);
    }
    return last;
  }

  // The clock counts in days, so 3 seconds add 3/86400.
  void Wait(double seconds) { now += seconds / 86400.0; }

  const std::string& Box() const { return loop->View().boxText; }

  TOptions options;
  std::vector<std::string> lines;
  double now = 0.5;
  VerbList items;
  std::unique_ptr<KeptLoop> loop;
};

const std::vector<Step> kBeeps = {Step::Beep, Step::Beep, Step::Beep};
std::vector<Step> Then(std::vector<Step> first, const std::vector<Step>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}
const std::vector<Step> kMoveOn = {Step::ClearBox, Step::MoveQuestion};
// A completed answer with no pause records, clears the box and moves on. With beeps on, three Beep
// steps come first.
const std::vector<Step> kFinish = Then({Step::RecordResult}, kMoveOn);

TEST_F(QuestionLoopTest, RightAnswerTypedLetterByLetter) {
  Start();
  EXPECT_EQ(loop->View().lbTense, "Present");
  EXPECT_EQ(loop->View().lbPerson, "Yo");
  EXPECT_EQ(loop->View().lbVerb, "tener");
  // Every right prefix stays black at score 10. Only the full form is correct.
  for (std::string prefix : {"t", "te", "ten", "teng"}) {
    const LoopUpdate update = Type(prefix.substr(prefix.size() - 1));
    EXPECT_FALSE(update.correct) << prefix;
    EXPECT_EQ(update.colours, (std::vector<ColourRun>{{0, prefix.size(), kBlack}})) << prefix;
    EXPECT_EQ(update.score, 10);
  }
  // The 3 seconds here become the last field of the recorded line.
  Wait(3);
  const LoopUpdate done = Type("o");
  EXPECT_TRUE(done.correct);
  EXPECT_EQ(done.colours, (std::vector<ColourRun>{{0, 5, kGreen}}));
  EXPECT_EQ(done.steps, Then(kBeeps, kFinish));
  // The line reads: form, infinitive, person, tense, flag, score, seconds.
  EXPECT_EQ(lines, (std::vector<std::string>{"tengo,tener,1,1,1,10,3"}));
  EXPECT_EQ(done.recorded, lines);
  EXPECT_EQ(loop->View().currentRow, 1);
  EXPECT_EQ(loop->View().lbTense, "Imperfect");
  EXPECT_EQ(Box(), "");
  EXPECT_EQ(loop->Score(), 10);
}

TEST_F(QuestionLoopTest, MissingAccentCostsOnePoint) {
  Start({1});
  const LoopUpdate update = Type("tenia");
  EXPECT_FALSE(update.correct);
  // An unaccented letter in place of the accented one is coloured teal and costs one point,
  // leaving 9.
  EXPECT_EQ(update.colours, (std::vector<ColourRun>{{0, 3, kBlack}, {3, 1, kTeal}, {4, 1, kBlack}}));
  EXPECT_EQ(update.score, 9);
  loop->TextChanged("ten");
  // clang-format off
  EXPECT_TRUE(Type("\xED" "a").correct);
  // Going back to "ten" and typing the accented letter does not win the point back: the line
  // records 9.
  EXPECT_EQ(lines, (std::vector<std::string>{"ten\xED" "a,tener,1,3,0,9,0"}));
  // clang-format on
}

TEST_F(QuestionLoopTest, CapitalLetterIsWrongUntilCorrected) {
  Start({0});
  const LoopUpdate update = Type("Tengo");
  EXPECT_FALSE(update.correct);
  EXPECT_EQ(update.colours.front(), (ColourRun{0, 1, kRed}));
  // A capital letter is red and costs three points. The later right answer keeps the 7.
  EXPECT_EQ(update.score, 7);
  EXPECT_TRUE(loop->TextChanged("tengo").correct);
  EXPECT_EQ(lines, (std::vector<std::string>{"tengo,tener,1,1,1,7,0"}));
}

// In letter mode with errors shown, typing and pasting both record 10. In whole-word mode, or with
// errors hidden, the answer records 7, both typed and pasted, with or without a pause.
TEST_F(QuestionLoopTest, RecordedScoreByModeAndWayOfTyping) {
  struct Case {
    const char* name;
    bool word, showerr, pasted;
    int recorded;
  };
  // clang-format off
  for (const Case& c : {Case{"letters typed", false, true, false, 10},
                        Case{"letters pasted", false, true, true, 10},
                        Case{"whole word typed", true, true, false, 7},
                        Case{"whole word pasted", true, true, true, 7},
                        Case{"errors hidden typed", false, false, false, 7},
                        Case{"errors hidden pasted", false, false, true, 7}}) {
    // clang-format on
    for (bool pause : {false, true}) {
      SCOPED_TRACE(pause ? "with a pause" : "without a pause");
      options.pause = pause;
      options.word = c.word;
      options.letters = !c.word;
      options.showerr = c.showerr;
      lines.clear();
      Start({0, 2});
      loop->MoveQuestion(+1);
      // Two rows moved twice bring the test back to row 0. The score is checked at 10 before
      // anything is typed.
      loop->MoveQuestion(+1);  // a question started by moving begins at 10
      ASSERT_EQ(loop->Score(), 10) << c.name;
      if (c.word && c.showerr) {
        // In whole-word mode with errors shown, an unfinished word is all red. It is then cleared
        // before the answer is given.
        EXPECT_EQ(Type("te").colours, (std::vector<ColourRun>{{0, 2, kRed}})) << c.name;
        loop->TextChanged("");
      }
      const LoopUpdate done = c.pasted ? loop->TextChanged("tengo") : Type("tengo");
      EXPECT_TRUE(done.correct) << c.name;
      ASSERT_EQ(lines.size(), 1u) << c.name;
      EXPECT_EQ(lines[0], "tengo,tener,1,1,1," + std::to_string(c.recorded) + ",0") << c.name;
    }
  }
}

TEST_F(QuestionLoopTest, ExactLengthCutsWhatIsTyped) {
  options.move = false;
  Start({2});
  // With the exact length, the box allows as many characters as the form has, here 3 for soy.
  EXPECT_EQ(loop->View().maxLength, 3);
  const LoopUpdate update = loop->TextChanged("soyx");
  EXPECT_EQ(Box(), "soy");
  EXPECT_TRUE(update.correct);
  // The window writes the cut text back; that echo is not a new answer.
  const LoopUpdate echo = loop->TextChanged(Box());
  EXPECT_TRUE(echo.steps.empty());
  EXPECT_EQ(loop->View().boxColours, (std::vector<ColourRun>{{0, 3, kGreen}}));
}

TEST_F(QuestionLoopTest, WithoutExactLengthExtraLettersAreRed) {
  options.exact = false;
  Start({2});
  // Without the exact length, the limit is 50. The extra letter is red and costs three points.
  EXPECT_EQ(loop->View().maxLength, 50);
  const LoopUpdate update = loop->TextChanged("soyx");
  EXPECT_FALSE(update.correct);
  EXPECT_EQ(update.colours, (std::vector<ColourRun>{{0, 3, kBlack}, {3, 1, kRed}}));
  EXPECT_EQ(update.score, 7);
}

TEST_F(QuestionLoopTest, NextLetterFixesOrExtendsAndCostsFivePoints) {
  Start({0});
  // The first Next Letter on an empty box sets the score to -5 at once.
  LoopUpdate update = loop->NextLetterClicked(0);
  EXPECT_EQ(Box(), "t");
  EXPECT_EQ(update.score, -5);

  struct Case {
    std::string typed;
    int caret;
    std::string after;
    int caretAfter;
  };
  // A wrong letter at the caret is replaced and the caret stays put, as in "tXng" at 4 and at 1.
  // At the end of a right prefix the next letter is appended and the caret moves past it.
  for (const Case& c :
       {Case{"ten", 3, "teng", 4}, Case{"tXng", 4, "teng", 4}, Case{"tXng", 1, "teng", 1}, Case{"", 0, "t", 1}}) {
    loop->TextChanged(c.typed);
    loop->NextLetterClicked(c.caret);
    EXPECT_EQ(Box(), c.after) << c.typed;
    EXPECT_EQ(loop->View().caret, c.caretAfter) << c.typed;
  }
  // A complete answer comes back unchanged.
  EXPECT_EQ(loop->InsertNextLetter("tengo"), "tengo");

  loop->TextChanged("tenga");
  // The caret at 5 sits after the wrong last letter, which is replaced to complete the answer. The
  // record shows -5 after several Next Letter clicks.
  EXPECT_TRUE(loop->NextLetterClicked(5).correct);
  EXPECT_EQ(lines, (std::vector<std::string>{"tengo,tener,1,1,1,-5,0"}));
}

TEST_F(QuestionLoopTest, AnswerButtonShowsTheFormAndCostsTenPoints) {
  Start({0, 2});
  const LoopUpdate update = loop->AnswerClicked();
  // Answer sets the score to -10, and that is what the first answer records.
  EXPECT_EQ(update.score, -10);
  EXPECT_TRUE(loop->View().lbAnswerVisible);
  EXPECT_EQ(loop->View().lbAnswer, "tengo");
  EXPECT_TRUE(Type("tengo").correct);
  EXPECT_FALSE(loop->View().lbAnswerVisible) << "hidden again for the next question";

  // On soy, Answer followed by Next Letter records -5, not -10, so the later help's score is the
  // one kept.
  loop->AnswerClicked();
  loop->NextLetterClicked(0);
  Type("oy");
  EXPECT_EQ(lines, (std::vector<std::string>{"tengo,tener,1,1,1,-10,0", "soy,ser,1,1,1,-5,0"}));
}

TEST_F(QuestionLoopTest, WithoutMoveOnNothingIsRecorded) {
  options.move = false;
  Start({0, 2});
  const LoopUpdate done = Type("tengo");
  EXPECT_TRUE(done.correct);
  // With move off, a right answer only beeps. It records nothing and stays on row 0.
  EXPECT_EQ(done.steps, kBeeps);
  EXPECT_TRUE(lines.empty());
  EXPECT_TRUE(loop->Answered());
  EXPECT_EQ(loop->View().currentRow, 0);
  // Further edits never count as right again, but are still checked.
  loop->TextChanged("tenga");
  EXPECT_EQ(loop->Score(), 7);
  EXPECT_FALSE(loop->TextChanged("tengo").correct);
  loop->MoveQuestion(+1);
  EXPECT_EQ(loop->Score(), 10);
  EXPECT_FALSE(loop->Answered());
  EXPECT_TRUE(Type("soy").correct);
  EXPECT_TRUE(lines.empty());
}

TEST_F(QuestionLoopTest, BeepOnlyWhenAsked) {
  options.beep = false;
  Start({0});
  // The one question of the test answered: the test is done too.
  EXPECT_EQ(Type("tengo").steps, Then(kFinish, {Step::TestDone}));
}

TEST_F(QuestionLoopTest, SecondsTakenAreRoundedAndClamped) {
  struct Case {
    double seconds;
    int recorded;
  };
  // The clock is read as a fraction of a day. Recorded seconds are rounded to whole seconds and
  // capped at 30, so 45 records 30.
  for (const Case& c : {Case{2.5, 2}, Case{3.5, 4}, Case{12.2, 12}, Case{45, 30}}) {
    lines.clear();
    Start({0});
    Wait(c.seconds);
    Type("tengo");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "tengo,tener,1,1,1,10," + std::to_string(c.recorded)) << c.seconds;
  }
}

TEST_F(QuestionLoopTest, QuestionOverMidnightRecords30) {
  // The answer comes 1.5 seconds later but after midnight, so the clock goes backwards. 30 is
  // recorded.
  now = 86399.5 / 86400.0;
  Start({0});
  now = 1.0 / 86400.0;
  Type("tengo");
  EXPECT_EQ(lines, (std::vector<std::string>{"tengo,tener,1,1,1,10,30"}));
}

// The answer is recorded as it is completed, so closing or a signal during the
// pause cannot lose it; the pause only holds the green answer before moving on.
TEST_F(QuestionLoopTest, PauseDelaysOnlyTheNextQuestion) {
  options.pause = true;
  options.pausetime = 0.5f;
  Start({0, 2});
  Wait(2);
  const LoopUpdate done = Type("tengo");
  EXPECT_TRUE(done.correct);
  // With a pause, the answer is recorded at once. Clearing the box and moving on wait for
  // PauseEnded.
  EXPECT_EQ(done.steps, Then(kBeeps, {Step::RecordResult, Step::StartPause}));
  EXPECT_EQ(done.pauseMs, 500);
  EXPECT_TRUE(loop->Pausing());
  EXPECT_EQ(lines, (std::vector<std::string>{"tengo,tener,1,1,1,10,2"}));
  EXPECT_EQ(done.recorded, lines);
  EXPECT_EQ(Box(), "tengo");
  EXPECT_EQ(loop->View().boxColours, (std::vector<ColourRun>{{0, 5, kGreen}}));
  EXPECT_EQ(loop->View().currentRow, 0);

  Wait(0.5);
  // The answer was already recorded, so PauseEnded only clears and moves. A second call finds no
  // pause and does nothing.
  const LoopUpdate after = loop->PauseEnded();
  EXPECT_EQ(after.steps, kMoveOn);
  EXPECT_TRUE(after.recorded.empty()) << "recorded once, at completion";
  EXPECT_FALSE(loop->Pausing());
  EXPECT_EQ(loop->View().currentRow, 1);
  EXPECT_EQ(Box(), "");

  EXPECT_TRUE(loop->PauseEnded().steps.empty()) << "a stale timer does nothing";
  EXPECT_EQ(lines.size(), 1u);
}

// The summary of a test the answer completed waits for the pause, however it ends,
// and a new list started during the pause has no summary of the old one.
TEST_F(QuestionLoopTest, TheLastAnswersSummaryComesAfterThePause) {
  struct Case {
    const char* name;
    std::function<LoopUpdate(KeptLoop&)> end;
    bool summary;
  };
  // The test summary, TestDone, follows the pause when the timer or Next-> ends it. ReplaceRows
  // during the pause drops it, though PauseEnded still moves on.
  for (const Case& c : {Case{"the timer", [](KeptLoop& l) { return l.PauseEnded(); }, true},
                        Case{"Next->", [](KeptLoop& l) { return l.MoveQuestion(+1); }, true},
                        Case{"a new list (Randomise)",
                             [](KeptLoop& l) {
                               l.ReplaceRows(l.Rows());
                               return l.PauseEnded();
                             },
                             false}}) {
    options.pause = true;
    Start({0});
    const LoopUpdate done = Type("tengo");
    EXPECT_EQ(done.steps, Then(kBeeps, {Step::RecordResult, Step::StartPause})) << c.name;
    const LoopUpdate ended = c.end(*loop);
    EXPECT_EQ(!ended.steps.empty() && ended.steps.back() == Step::TestDone, c.summary) << c.name;
    EXPECT_NE(std::find(ended.steps.begin(), ended.steps.end(), Step::MoveQuestion), ended.steps.end())
        << c.name << ": moved on";
  }
}

TEST_F(QuestionLoopTest, PauseLengthInMilliseconds) {
  struct Case {
    float pausetime;
    int ms;  // 0: no pause at all
  };
  // The pause is in seconds, turned into milliseconds and rounded: 0.0006 gives 1 and 0.0004 gives
  // 0. Zero, negative and NaN times mean no pause, and 1e12 is capped at 1 << 30. The answer is
  // recorded each time.
  for (const Case& c : {Case{0.5f, 500}, Case{2.25f, 2250}, Case{0.0006f, 1}, Case{0.0004f, 0}, Case{0, 0}, Case{-1, 0},
                        Case{std::numeric_limits<float>::quiet_NaN(), 0}, Case{1e12f, 1 << 30}}) {
    options.pause = true;
    options.pausetime = c.pausetime;
    lines.clear();
    Start({0});
    const LoopUpdate done = Type("tengo");
    EXPECT_EQ(done.pauseMs, c.ms) << c.pausetime;
    EXPECT_EQ(loop->Pausing(), c.ms > 0) << c.pausetime;
    EXPECT_EQ(lines.size(), 1u) << c.pausetime;
  }
}

TEST_F(QuestionLoopTest, HelpDuringThePauseLeavesTheRecordedAnswerAlone) {
  options.pause = true;
  Start({0, 2});
  Type("tengo");
  // Next Letter and Answer during the pause change neither the box nor the recorded line.
  loop->NextLetterClicked(5);
  EXPECT_EQ(Box(), "tengo") << "no letter is inserted during the pause";
  loop->AnswerClicked();
  loop->PauseEnded();
  EXPECT_EQ(lines, (std::vector<std::string>{"tengo,tener,1,1,1,10,0"}));
  EXPECT_EQ(loop->Score(), 10) << "the next question starts afresh";
}

TEST_F(QuestionLoopTest, MovingDuringThePauseRecordsOnceAndMovesOnce) {
  struct Case {
    const char* name;
    std::function<LoopUpdate(KeptLoop&)> act;
    int row;
  };
  // From row 0 of four rows, previous wraps to row 3. Each way ends the pause, and a later timer
  // neither records nor moves.
  for (const Case& c : {Case{"next", [](KeptLoop& l) { return l.MoveQuestion(+1); }, 1},
                        Case{"previous", [](KeptLoop& l) { return l.MoveQuestion(-1); }, 3},
                        Case{"row click", [](KeptLoop& l) { return l.RowClicked(2); }, 2}}) {
    options.pause = true;
    lines.clear();
    Start();
    Wait(4);
    Type("tengo");
    ASSERT_TRUE(loop->Pausing());
    ASSERT_EQ(lines.size(), 1u) << c.name;
    const LoopUpdate update = c.act(*loop);
    EXPECT_FALSE(loop->Pausing()) << c.name;
    EXPECT_EQ(lines, (std::vector<std::string>{"tengo,tener,1,1,1,10,4"})) << c.name;
    EXPECT_EQ(loop->View().currentRow, c.row) << c.name;
    loop->PauseEnded();  // the timer may still fire
    EXPECT_EQ(lines.size(), 1u) << c.name;
    EXPECT_EQ(loop->View().currentRow, c.row) << c.name;
  }
}

TEST_F(QuestionLoopTest, NewTestDuringThePauseRecordsTheAnsweredQuestion) {
  options.pause = true;
  Start({0});
  Type("tengo");
  // A new test during the pause keeps the single recorded line and shows the new test's first
  // question.
  loop->StartTest({&items[2]});
  EXPECT_EQ(lines, (std::vector<std::string>{"tengo,tener,1,1,1,10,0"}));
  EXPECT_EQ(loop->ExpectedForm(), "soy");
  EXPECT_FALSE(loop->Pausing());
}

TEST_F(QuestionLoopTest, MovingWrapsAroundBothWays) {
  Start({0, 1, 2});
  loop->MoveQuestion(-1);
  EXPECT_EQ(loop->View().currentRow, 2);
  EXPECT_EQ(loop->ExpectedForm(), "soy");
  loop->MoveQuestion(+1);
  EXPECT_EQ(loop->View().currentRow, 0);
  EXPECT_EQ(loop->ExpectedForm(), "tengo");
}

// Help taken on one question never costs the next: every way to a new question
// starts it at 10 with its own clock, and a perfect answer then records 10.
TEST_F(QuestionLoopTest, EveryNewQuestionStartsAtTenWithItsOwnClock) {
  // Each way reaches the question soy after help was taken on the question before it.
  const struct {
    const char* way;
    std::function<void(KeptLoop&, VerbList&)> reach;  // reaches "soy"
  } ways[] = {
      // clang-format off
      {"row click", [](KeptLoop& l, VerbList&) { l.RowClicked(1); }},
      {"click on the selected row", [](KeptLoop& l, VerbList&) { l.RowClicked(0); }},
      {"new test (GO, Randomise)", [](KeptLoop& l, VerbList& i) { l.StartTest({&i[2], &i[0]}); }},
      {"Next->", [](KeptLoop& l, VerbList&) { l.MoveQuestion(+1); }},
      // clang-format on
  };
  for (const auto& help : {std::string("Answer"), std::string("Next Letter")}) {
    for (const auto& way : ways) {
      lines.clear();
      // For this way, soy is row 0 and is already shown. Clicking that same row must still reset
      // the score and the clock.
      const bool same = std::string(way.way) == "click on the selected row";
      Start(same ? std::vector<int>{2, 0} : std::vector<int>{0, 2});
      // 20 seconds pass before the help and 2 after it. A recorded 2 shows that the new question's
      // clock starts over.
      Wait(20);
      if (help == "Answer")
        loop->AnswerClicked();
      else
        loop->NextLetterClicked(0);
      way.reach(*loop, items);
      EXPECT_EQ(loop->ExpectedForm(), "soy") << help << ", " << way.way;
      EXPECT_EQ(loop->Score(), 10) << help << ", " << way.way;
      EXPECT_EQ(Box(), "") << help << ", " << way.way;
      Wait(2);
      Type("soy");
      EXPECT_EQ(lines, (std::vector<std::string>{"soy,ser,1,1,1,10,2"})) << help << ", " << way.way;
    }
  }
}

// Whole-word mode lowers the score on the empty box a new question checks; the new
// question still starts at 10.
TEST_F(QuestionLoopTest, NewQuestionInWholeWordModeStartsAtTen) {
  options.word = true;
  options.letters = false;
  Start({0, 2});
  // Answer lowers the score to -10. After the row click, the score must read 10.
  loop->AnswerClicked();
  loop->RowClicked(1);
  EXPECT_EQ(loop->Score(), 10);
}

TEST_F(QuestionLoopTest, TheGerundShowsNoPerson) {
  // Row 4 is a gerund asked with kYo. Its panel shows no person, yet its line records person 1 and
  // tense 15.
  AddItem(items, "hablar", "hablando", false, kYo, kGerund, "to speak");
  Start({4, 0});
  EXPECT_EQ(loop->View().lbTense, "Gerund");
  EXPECT_EQ(loop->View().lbPerson, "");
  Type("hablando");
  EXPECT_EQ(lines, (std::vector<std::string>{"hablando,hablar,1,15,0,10,0"})) << "the line keeps its person";
  EXPECT_EQ(loop->View().lbPerson, "Yo");
}

TEST_F(QuestionLoopTest, RowClickRestartsTheClock) {
  Start({0, 1, 2});
  Wait(20);
  // Clicking the current row after 20 seconds restarts its clock, so 1 second is recorded.
  loop->RowClicked(0);
  Wait(1);
  Type("tengo");
  EXPECT_EQ(lines, (std::vector<std::string>{"tengo,tener,1,1,1,10,1"}));
}

TEST_F(QuestionLoopTest, TimeAwayIsNotCounted) {
  Start({0});
  Wait(2);
  // Time counts only while the loop is active on its own page: 2 + 3 = 5 seconds. A second
  // Deactivate keeps the first stop time, and Activate(false) keeps the clock stopped.
  loop->Deactivate();
  Wait(60);
  loop->Deactivate();  // a second pause keeps the first one's time
  Wait(60);
  loop->Activate(false);  // another page is current: still stopped
  Wait(60);
  loop->Activate(true);
  Wait(3);
  Type("tengo");
  EXPECT_EQ(lines, (std::vector<std::string>{"tengo,tener,1,1,1,10,5"}));
}

TEST_F(QuestionLoopTest, ComingBackDuringThePauseKeepsTheAnswersTime) {
  options.pause = true;
  Start({0});
  Wait(6);
  Type("tengo");
  loop->Deactivate();
  Wait(30);
  // The time was fixed when the answer was completed, so 30 seconds away during the pause are not
  // added.
  loop->Activate(true);
  loop->PauseEnded();
  EXPECT_EQ(lines, (std::vector<std::string>{"tengo,tener,1,1,1,10,6"}));
}

TEST_F(QuestionLoopTest, EmptyTestAcceptsNothing) {
  Start({0});
  loop->StartTest({});
  // An empty test shows row -1 and empty labels. Every event after it is accepted without effect
  // and records nothing.
  EXPECT_EQ(loop->View().currentRow, -1);
  EXPECT_EQ(loop->View().lbVerb, "");
  EXPECT_EQ(loop->View().lbTense, "");
  EXPECT_EQ(loop->CurrentItem(), nullptr);
  // The loop reads the fixture's options, as OptionsChanged shows by taking no argument. The text
  // is checked against no item.
  options.exact = false;
  EXPECT_FALSE(loop->TextChanged("tengo").correct);
  loop->MoveQuestion(+1);
  loop->MoveQuestion(-1);
  loop->RowClicked(0);
  loop->NextLetterClicked(0);
  EXPECT_FALSE(loop->TextChanged("tengo").correct);
  EXPECT_TRUE(lines.empty());
}

TEST_F(QuestionLoopTest, NullRowIsSkippedNotFollowed) {
  Start({});
  // A null row is never used as an item. Next skips to soy, and clicking the null row leaves soy
  // on display.
  loop->StartTest({nullptr, &items[2]});
  EXPECT_EQ(loop->CurrentItem(), nullptr);
  loop->MoveQuestion(+1);
  EXPECT_EQ(loop->ExpectedForm(), "soy");
  loop->RowClicked(0);
  EXPECT_EQ(loop->ExpectedForm(), "soy") << "the row shows nothing new";
}

TEST_F(QuestionLoopTest, RandomiseKeepsTheQuestionOnDisplay) {
  Start({0, 1, 2});
  loop->MoveQuestion(+1);
  // The question on display, tenía, stays although it is not in the new list. The current row
  // becomes 0.
  loop->ReplaceRows({&items[3], &items[2]});
  // clang-format off
  EXPECT_EQ(loop->ExpectedForm(), "ten\xED" "a");
  // clang-format on
  EXPECT_EQ(loop->View().currentRow, 0);
  loop->MoveQuestion(+1);  // counts from row 0 of the new list
  EXPECT_EQ(loop->ExpectedForm(), "soy");
}

TEST_F(QuestionLoopTest, AccentButtonsInsertAtTheCaret) {
  Start({1});
  Type("ten");
  // The accent is put in at the given start, replacing length characters, and the caret lands
  // after it. The score is unchanged.
  LoopUpdate update = loop->InsertAccent("\xED", 3, 0);
  EXPECT_EQ(Box(), "ten\xED");
  EXPECT_EQ(loop->View().caret, 4);
  EXPECT_EQ(update.score, 10);
  EXPECT_TRUE(Type("a").correct);

  Start({1});
  loop->TextChanged("tenXa");
  // The selected X is replaced, completing the answer. The three points the X cost remain, so 7 is
  // recorded.
  update = loop->InsertAccent("\xED", 3, 1);  // replaces the selected X
  EXPECT_TRUE(update.correct);
  // clang-format off
  EXPECT_EQ(lines.back(), "ten\xED" "a,tener,1,3,0,7,0");
  // clang-format on

  Start({1});
  loop->TextChanged("te");
  // A start and length past the end of the box place the accent at the end.
  loop->InsertAccent("\xED", 99, 99);  // a stale selection goes to the end
  EXPECT_EQ(Box(), "te\xED");
}

// "ten" "i" "'" "a" types ten\xEDa: the pair is checked as the accent button would
// be, also when the exact length leaves no room for the mark.
TEST_F(QuestionLoopTest, AccentTypedAfterItsLetter) {
  for (bool exact : {true, false}) {
    options.exact = exact;
    Start({1});
    std::string box;
    // A letter followed by an apostrophe is checked as the accented letter and costs nothing. This
    // holds even when the exact length would leave no room for the mark.
    for (char c : std::string("teni'a")) {
      const std::string typed = box + c;
      const LoopUpdate update = loop->TextChanged(typed, static_cast<int>(typed.size()));
      box = loop->View().boxText;
      EXPECT_EQ(update.score, 10) << typed;
    }
    ASSERT_FALSE(lines.empty());
    // clang-format off
    EXPECT_EQ(lines.back(), "ten\xED" "a,tener,1,3,0,10,0") << exact;
    // clang-format on
  }
  // Typed with the caret at the end, one character at a time; the recorded score.
  auto typeAnswer = [this](const std::string& keys) {
    lines.clear();
    for (char c : keys) {
      // '<' stands for Backspace and drops the last character, with the caret moved to the new
      // end.
      if (c == '<') {  // Backspace
        const std::string box = loop->View().boxText;
        loop->TextChanged(box.substr(0, box.size() - 1), static_cast<int>(box.size()) - 1);
        continue;
      }
      const std::string typed = loop->View().boxText + c;
      loop->TextChanged(typed, static_cast<int>(typed.size()));
    }
    return lines.empty() ? std::string("nothing recorded") : lines.back();
  };
  options.exact = true;
  // clang-format off
  AddItem(items, "avergonzar", "averg\xFC" "enzo", true, kYo, kPresent, "to shame");
  Start({4});
  // A u followed by a colon is taken as the same letter with a diaeresis, and costs nothing.
  EXPECT_EQ(typeAnswer("avergu:enzo"), "averg\xFC" "enzo,avergonzar,1,1,1,10,0") << "u: is \xFC";
  Start({1});
  // The unaccented i costs its point once a letter follows it without the mark. Deleting it and
  // typing the accented letter does not win the point back.
  EXPECT_EQ(typeAnswer("tenia<<\xED" "a"), "ten\xED" "a,tener,1,3,0,9,0") << "no mark came: the i costs";
  Start({1});
  EXPECT_EQ(typeAnswer("tenx<i'a"), "ten\xED" "a,tener,1,3,0,7,0") << "a wrong letter still costs";
  // clang-format on
}

// With the exact length a character beyond the answer is cut off before the check,
// so an answered question stays answered and green.
TEST_F(QuestionLoopTest, TextBeyondTheExactLengthIsCutBeforeTheCheck) {
  options.exact = true;
  options.move = false;
  Start({0});
  loop->TextChanged("teng", 4);
  loop->TextChanged("tengo", 5);
  EXPECT_TRUE(loop->Answered());
  const LoopUpdate update = loop->TextChanged("tengox", 6);
  // The sixth character is cut before the check, so the caret is clamped to 5. The answer stays
  // answered and green, with no points lost.
  EXPECT_EQ(Box(), "tengo");
  EXPECT_EQ(loop->View().caret, 5);
  EXPECT_EQ(update.score, 10);
  EXPECT_TRUE(loop->Answered());
  EXPECT_EQ(loop->View().boxColours, (std::vector<ColourRun>{{0, 5, kGreen}})) << "the answer stays green";
}

TEST_F(QuestionLoopTest, CaretFollowsTheKeys) {
  Start({0});
  struct Case {
    int caret, key, caretPos;
  };
  // A plain key moves the caret one place right and Delete leaves it in place. Backspace moves it
  // one place left.
  for (const Case& c : {Case{2, 'A', 3}, Case{2, kVkDelete, 2}, Case{2, kVkBack, 1}}) {
    loop->KeyDown(c.caret, c.key);
    EXPECT_EQ(loop->CaretPos(), c.caretPos);
  }
  loop->KeyDown(0, kVkBack);
  loop->TextChanged("te");
  // The tracked caret is clamped to 0 at the start and to the text's length at the end.
  EXPECT_EQ(loop->View().caret, 0) << "never before the text";
  loop->KeyDown(40, 'A');
  loop->TextChanged("ten");
  EXPECT_EQ(loop->View().caret, 3) << "never past its end";

  // A paste moves the caret further than one key would; the box knows where.
  loop->TextChanged("");
  loop->KeyDown(0, 'V');
  // For a paste, the caret the box reports is used, since the tracked caret has moved only one
  // place.
  loop->TextChanged("teng", 4);
  EXPECT_EQ(loop->View().caret, 4);
}

TEST_F(QuestionLoopTest, PanelFollowsTheLanguageOptions) {
  items.clear();
  AddItem(items, "tener", "tengo", true, kYo, kPresent, "to have, to hold, to own, to possess");
  Start({0});
  // The translation of 36 characters is shown as its first 32 followed by "...".
  EXPECT_EQ(loop->View().lbTrans, "to have, to hold, to own, to pos...");
  EXPECT_TRUE(loop->View().lbVerbVisible);
  options.eng = true;
  // With eng on, the verb label is swapped for its hidden form. With span on, the translation is
  // swapped for the no-translation label.
  loop->OptionsChanged();
  EXPECT_FALSE(loop->View().lbVerbVisible);
  EXPECT_TRUE(loop->View().lbVerbHiddenVisible);
  options.eng = false;
  options.span = true;
  loop->OptionsChanged();
  EXPECT_FALSE(loop->View().lbTransVisible);
  EXPECT_TRUE(loop->View().lbNoTranVisible);
}

TEST_F(QuestionLoopTest, OptionClickRechecksTheBox) {
  options.exact = false;
  options.move = false;
  Start({0});
  EXPECT_FALSE(loop->TextChanged("tengoo").correct);
  options.exact = true;
  // Turning the exact length on cuts "tengoo" to the answer's length, and the cut text is checked
  // again as correct.
  EXPECT_TRUE(loop->OptionsChanged().correct) << "the cut text is the answer";
  EXPECT_EQ(Box(), "tengo");
}

// ---- Other right forms ----

class OtherFormsTest : public QuestionLoopTest {
 protected:
  OtherFormsTest() {
    // clang-format off
    AddItem(items, "hablar", "hablara", false, kYo, kSubjImperfect, "to speak");  // row 4
    AddItem(items, "criar", "crio", true, kEl, kSimplePast, "to raise");          // row 5
    AddItem(items, "imprimir", "he impreso", true, kYo, kPerfect, "to print");    // row 6
    AddItem(items, "predecir", "predir\xE9", true, kYo, kFuture, "to predict");  // row 7
    // clang-format on
  }
};

TEST_F(OtherFormsTest, TheSeFormScoresTenAndNamesTheRaForm) {
  Start({4, 0});
  // "hablas" has left "hablara" at its sixth letter: checked against "hablase" it
  // is all right, and costs nothing.
  LoopUpdate update = Type("hablas");
  EXPECT_EQ(update.colours, (std::vector<ColourRun>{{0, 6, kBlack}}));
  EXPECT_EQ(update.score, 10);
  // Only the extra letter is red. "hablas" still fits the other form, so it stays black.
  EXPECT_EQ(Type("x").colours, (std::vector<ColourRun>{{0, 6, kBlack}, {6, 1, kRed}}));  // red against hablase only
  loop->TextChanged("hablas");
  update = Type("e");
  EXPECT_TRUE(update.correct);
  EXPECT_EQ(update.colours, (std::vector<ColourRun>{{0, 7, kGreen}}));
  // The result names what was asked, scored as the asked form would be.
  EXPECT_EQ(lines, (std::vector<std::string>{"hablara,hablar,1,10,0,7,0"}));
  // The line records the asked form, with the 7 left by the red x. The other right form is named
  // beside the next question.
  EXPECT_EQ(loop->View().lbAlsoRight, "Also right: hablara");
  // The line stays beside the next question until the learner types again.
  EXPECT_EQ(loop->View().lbVerb, "tener");
  // The next keystroke clears the "Also right" line.
  Type("t");
  EXPECT_EQ(loop->View().lbAlsoRight, "");
}

TEST_F(OtherFormsTest, EachRightFormNamesTheOthers) {
  struct Case {
    int row;
    const char* typed;
    const char* alsoRight;
  };
  // clang-format off
  for (const Case& c : {Case{4, "hablara", "Also right: hablase"},
                        Case{5, "cri\xF3", "Also right: crio (since 2010, no accent)"},
                        Case{5, "crio", ""},
                        Case{6, "he imprimido", "Also right: he impreso"},
                        Case{6, "he impreso", "Also right: he imprimido"}}) {
    // clang-format on
    SCOPED_TRACE(c.typed);
    lines.clear();
    Start({c.row});
    // Any right form is correct. The line names the other form, and it is empty when the asked
    // crio is typed.
    EXPECT_TRUE(loop->TextChanged(c.typed).correct);
    EXPECT_EQ(loop->View().lbAlsoRight, c.alsoRight);
    ASSERT_EQ(lines.size(), 1u);
    // The recorded line always starts with the asked form, whichever right form was typed.
    EXPECT_EQ(lines[0].substr(0, lines[0].find(',')), items[c.row].Form());
  }
}

TEST_F(OtherFormsTest, ExactLengthTakesTheLongestRightForm) {
  ASSERT_TRUE(options.exact);
  Start({6});
  // With the exact length, the box allows for the longest right form: "he imprimido" has 12
  // characters.
  EXPECT_EQ(loop->View().maxLength, 12);
  EXPECT_TRUE(Type("he imprimido").correct);
}

TEST_F(OtherFormsTest, NextLetterAndAccentMarkFollowTheFormBeingTyped) {
  Start({4, 7});
  // The next letter follows the form the text is heading for. When the text fits both forms, as
  // "habla" does, the asked form wins.
  EXPECT_EQ(loop->InsertNextLetter("hablas"), "hablase");
  EXPECT_EQ(loop->InsertNextLetter("habla"), "hablar");  // the asked form, when both fit
  loop->MoveQuestion(+1);
  // "predecire" is on its way to "predeciré": its last "e" waits for the mark that
  // makes it "é", as it would in the asked form, and costs nothing once it comes.
  LoopUpdate update;
  // "predecire" followed by the mark is taken as the accented ending of the other right form. It
  // is recorded as the asked form, at 10.
  for (char c : std::string("predecire'")) {
    const std::string typed = Box() + c;
    update = loop->TextChanged(typed, static_cast<int>(typed.size()));
  }
  EXPECT_TRUE(update.correct);
  EXPECT_EQ(lines, (std::vector<std::string>{"predir\xE9,predecir,1,6,1,10,0"}));
}

}  // namespace
}  // namespace parlavo

// SPDX-License-Identifier: GPL-3.0-or-later
// When the tester explains a form: once the answer is out, never while it is typed.
#include "answer_explainer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "result_line.h"
#include "testing_fixtures.h"

namespace parlavo {
namespace {

class AnswerExplainerTest : public ::testing::Test {
 protected:
  AnswerExplainerTest() : items(fixtures::SmallVerbList()), explainer(items) { options.pause = false; }

  // A test of tener's yo and tú present, then hablar's yo present.
  void Start() {
    loop = std::make_unique<QuestionLoop>(options, [] { return 0.5; });
    After(loop->StartTest({fixtures::FindItem(items, "tener", kPresent, kYo),
                           fixtures::FindItem(items, "tener", kPresent, kTu),
                           fixtures::FindItem(items, "hablar", kPresent, kYo)}));
  }
  // Hands the explainer what the window hands it after an event.
  const ExplanationLine& After(const LoopUpdate& update) {
    if (!update.recorded.empty()) recorded = update.recorded.back();
    return explainer.AfterEvent(*loop, update.recorded.empty() ? nullptr : &recorded);
  }
  const ExplanationLine& Type(const std::string& text) {
    const ExplanationLine* line = nullptr;
    for (char c : text) line = &After(loop->TextChanged(loop->View().boxText + c));
    return *line;
  }
  std::string Highlighted(const ExplanationLine& line) const {
    return line.text.substr(line.highlightBegin, line.highlightEnd - line.highlightBegin);
  }

  VerbList items;
  AnswerExplainer explainer;
  TOptions options;
  std::unique_ptr<QuestionLoop> loop;
  std::string recorded;
};

TEST_F(AnswerExplainerTest, NothingWhileTheQuestionIsTyped) {
  Start();
  EXPECT_FALSE(explainer.Line().visible);
  EXPECT_FALSE(Type("tenx").visible) << "a wrong letter gives nothing away";
  EXPECT_FALSE(After(loop->NextLetterClicked(3)).visible) << "a letter given is still no answer";
  EXPECT_EQ(loop->View().boxText, "teng");
}

TEST_F(AnswerExplainerTest, AnswerShowsWhyUntilTheNextLetterOfTheNextQuestion) {
  Start();
  const ExplanationLine& revealed = After(loop->AnswerClicked());
  ASSERT_TRUE(revealed.visible);
  EXPECT_EQ(revealed.text, "tener \xBB tengo: the yo form of the present takes a g.");
  EXPECT_EQ(Highlighted(revealed), "g");
  // The answer is out: typing it keeps the line.
  EXPECT_TRUE(Type("ten").visible);
  // Completed, recorded at -10, and the next question is shown: the line of the
  // recorded answer waits while its box is empty...
  const ExplanationLine& done = Type("go");
  ASSERT_EQ(recorded, "tengo,tener,1,1,1,-10,0");
  EXPECT_EQ(loop->View().lbPerson, "T\xFA");
  EXPECT_TRUE(done.visible);
  EXPECT_EQ(done.text, "tener \xBB tengo: the yo form of the present takes a g.");
  // ...and goes with the first letter of the next answer.
  EXPECT_FALSE(Type("t").visible);
}

TEST_F(AnswerExplainerTest, AnAnswerRecordedBelowTenIsExplained) {
  Start();
  Type("tenx");  // a wrong letter costs points
  After(loop->TextChanged("ten"));
  const ExplanationLine& done = Type("go");
  ResultFields fields;
  ASSERT_TRUE(ParseResultFields(recorded, fields)) << recorded;
  EXPECT_EQ(fields.answer, "tengo");
  EXPECT_LT(fields.score, 10);
  EXPECT_TRUE(done.visible);
  EXPECT_EQ(Highlighted(done), "g");

  // Right at once: recorded with 10, nothing to explain.
  recorded.clear();
  const ExplanationLine& right = Type("tienes");
  ASSERT_EQ(recorded, "tienes,tener,2,1,1,10,0");
  EXPECT_FALSE(right.visible);
}

TEST_F(AnswerExplainerTest, TheLineWaitsThroughThePause) {
  options.pause = true;
  Start();
  After(loop->AnswerClicked());
  const ExplanationLine& done = Type("tengo");
  ASSERT_TRUE(loop->Pausing());
  EXPECT_TRUE(done.visible);
  EXPECT_TRUE(After(loop->PauseEnded()).visible);
  EXPECT_EQ(loop->View().lbPerson, "T\xFA");
  EXPECT_FALSE(Type("t").visible);
}

// A regular form says so, split into stem and ending.
TEST_F(AnswerExplainerTest, RegularFormsAreSplit) {
  const ExplanationLine line = ExplainItem(items, "hablar", kPresent, kYo);
  EXPECT_TRUE(line.visible);
  EXPECT_EQ(line.text, "hablo: regular, stem habl- and ending -o.");
  EXPECT_EQ(line.highlightBegin, line.highlightEnd);
  EXPECT_FALSE(ExplainItem(items, "nadar", kPresent, kYo).visible);
}

}  // namespace
}  // namespace parlavo

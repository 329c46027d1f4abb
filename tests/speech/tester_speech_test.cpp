// SPDX-License-Identifier: GPL-3.0-or-later
#include "tester_speech.h"

#include <gtest/gtest.h>

#include <memory>

#include "testing_fixtures.h"

namespace parlavo {
namespace {

// A question loop driven as the window drives it, each update handed to the speech
// rule as the window hands it; what was said unasked is kept in order.
class TesterSpeechTest : public ::testing::Test {
 protected:
  // Rows 0 and 1 ask tener and ser with a person, and row 2 asks hablar's Gerund for a form said
  // without a pronoun. The pause is off here, so a completed answer moves straight on unless a
  // test turns it on.
  TesterSpeechTest() {
    options.pause = false;
    fixtures::AddItem(items, "tener", "tengo", true, kYo, kPresent, "to have");
    fixtures::AddItem(items, "ser", "fueron", true, kEllos, kSimplePast, "to be");
    fixtures::AddItem(items, "hablar", "hablando", false, kYo, kGerund, "to speak");
  }

  // Each call builds a new loop, so a test may Start again with other rows. The callback handed to
  // the loop always returns 0.5, so repeated runs behave the same.
  void Start(std::vector<int> rows = {0, 1}) {
    loop = std::make_unique<QuestionLoop>(options, [] { return 0.5; });
    TestList test;
    for (int row : rows) test.push_back(&items[row]);
    // The update from starting the test also goes through Apply, which is how listening gets the
    // first question said.
    Apply(loop->StartTest(test));
  }
  void Apply(const LoopUpdate& update) {
    // Only updates for which the speech rule returns an utterance add to unasked, so its order is
    // the order things were said.
    if (auto said = speech.After(*loop, update.correct, options)) unasked.push_back(*said);
  }
  void Type(const std::string& text) { Apply(loop->TextChanged(text)); }
  // Asked is what the learner hears on request, and it never adds to unasked.
  std::optional<Utterance> Asked() const { return speech.Asked(*loop, options); }

  TOptions options;
  VerbList items;
  std::unique_ptr<QuestionLoop> loop;
  TesterSpeech speech;
  // unasked survives a new Start, so tests clear it themselves where earlier speech must not
  // count.
  std::vector<Utterance> unasked;
};

// An infinitive is said alone and a form with its pronoun, both in the Spain voice the default
// options give.
const Utterance kTener{"tener", kSpainVoice};
const Utterance kYoTengo{"yo tengo", kSpainVoice};
const Utterance kSer{"ser", kSpainVoice};
const Utterance kEllosFueron{"ellos fueron", kSpainVoice};

TEST_F(TesterSpeechTest, AskedSaysTheInfinitiveUntilTheFormIsCompleteOrShown) {
  options.pause = true;  // the completed answer stays on the page until PauseEnded
  Start();
  EXPECT_EQ(Asked(), kTener);
  Type("teng");
  EXPECT_EQ(Asked(), kTener) << "an unfinished answer gives nothing away";
  Type("tengo");
  EXPECT_EQ(Asked(), kYoTengo);
  // With the pause on, the loop stays on tener until PauseEnded is applied.
  Apply(loop->PauseEnded());
  EXPECT_EQ(Asked(), kSer) << "the next question";
  Apply(loop->AnswerClicked());
  EXPECT_EQ(Asked(), kEllosFueron) << "shown by \"Answer\"";
  EXPECT_TRUE(unasked.empty()) << "nothing is said unasked with both options off";
}

TEST_F(TesterSpeechTest, AskedFollowsTheCountryAndSaysNothingWithoutAQuestion) {
  options.country = kLatinAmerica;
  // An empty test has no question, so Asked has nothing to say.
  Start({});
  EXPECT_EQ(Asked(), std::nullopt);
  Start({2});
  EXPECT_EQ(Asked(), (Utterance{"hablar", kLatinAmericaVoice}));
  Apply(loop->AnswerClicked());
  EXPECT_EQ(Asked(), (Utterance{"hablando", kLatinAmericaVoice})) << "the Gerund has no pronoun";
}

TEST_F(TesterSpeechTest, EachRightAnswerIsSaidAsItIsCompleted) {
  options.speakright = true;
  // Both loop modes must say the completed answer once, whichever question the loop has moved on
  // to.
  for (bool pause : {true, false}) {
    SCOPED_TRACE(pause ? "with the pause" : "moving on at once");
    options.pause = pause;
    unasked.clear();
    Start();
    Type("tengo");
    // Without a pause the loop has already moved to ser: the answer said is still tener's.
    EXPECT_EQ(unasked, std::vector<Utterance>{kYoTengo});
    // Only with the pause does the loop wait on tener before ser's question.
    if (pause) Apply(loop->PauseEnded());
    Apply(loop->AnswerClicked());
    Type("fueron");
    EXPECT_EQ(unasked, (std::vector<Utterance>{kYoTengo, kEllosFueron})) << "a shown answer typed in counts too";
    Type("fuero");
    EXPECT_EQ(unasked.size(), 2u) << "a wrong text says nothing";
  }
}

TEST_F(TesterSpeechTest, ListeningSaysEachNewQuestionAndHidesWhatWouldGiveItAway) {
  options.listen = true;
  options.pause = true;
  Start();
  EXPECT_EQ(unasked, std::vector<Utterance>{kYoTengo}) << "said as the question starts";
  EXPECT_EQ(Asked(), kYoTengo) << "Ctrl+L repeats the form, never the infinitive";
  // Shown returns a changed copy of the loop's view. Until the answer is complete, the verb label
  // becomes the listening prompt and the tense, person and translation labels are emptied.
  const QuestionView hidden = speech.Shown(loop->View(), *loop, options);
  EXPECT_EQ(hidden.lbVerb, kListeningPrompt);
  EXPECT_EQ(hidden.lbTense, "");
  EXPECT_EQ(hidden.lbPerson, "");
  EXPECT_EQ(hidden.lbTrans, "");
  EXPECT_EQ(loop->View().lbVerb, "tener") << "the loop's own view is left alone";

  Type("tengo");
  EXPECT_EQ(speech.Shown(loop->View(), *loop, options).lbVerb, "tener") << "shown once complete";
  // Ending the pause starts ser's question, which listening says at once.
  Apply(loop->PauseEnded());
  EXPECT_EQ(unasked, (std::vector<Utterance>{kYoTengo, kEllosFueron}));
  // Shown reads the option on each call, so turning listen off mid-question reveals the labels
  // straight away.
  options.listen = false;
  EXPECT_EQ(speech.Shown(loop->View(), *loop, options).lbVerb, "ser") << "the option off shows all at once";
}

TEST_F(TesterSpeechTest, ListeningWithoutAPauseSaysTheNextQuestionRatherThanTheAnswer) {
  options.listen = true;
  options.speakright = true;
  // With one row and no pause, completing tengo starts the same question again at once. That
  // question is said a second time, and tener's answer is not said as well, even with speakright
  // on.
  Start({0});  // one row: the same question comes round again
  Type("tengo");
  EXPECT_EQ(unasked, (std::vector<Utterance>{kYoTengo, kYoTengo})) << "asked again after its answer";
  Start();
  // Clearing after Start drops the first question's speech, leaving only what typing the answer
  // causes: ser's question rather than tener's answer.
  unasked.clear();
  Type("tengo");
  EXPECT_EQ(unasked, std::vector<Utterance>{kEllosFueron});
}

TEST_F(TesterSpeechTest, WhileListeningTheQuestionListGivesNothingAway) {
  const TestList rows = {&items[0], &items[1]};
  // Without listening each row shows its own RowText in the test's order; with it the rows are
  // numbered from 1, so nothing of the verb shows.
  EXPECT_EQ(QuestionListTexts(rows, options), (std::vector<std::string>{RowText(items[0]), RowText(items[1])}));
  options.listen = true;
  EXPECT_EQ(QuestionListTexts(rows, options), (std::vector<std::string>{"Question 1", "Question 2"}));
  // An empty list gives no texts.
  EXPECT_TRUE(QuestionListTexts({}, options).empty());
}

}  // namespace
}  // namespace parlavo

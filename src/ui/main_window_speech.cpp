// SPDX-License-Identifier: GPL-3.0-or-later
// Speech: the speaker buttons and Ctrl+L of the tester and the conjugator, and what
// the tester says unasked, through the platform's Speaker. What is said when is the
// core's (TesterSpeech); here it is only carried out. Without a speech program none
// of it is shown.
#include <utility>

#include "conjugator_page.h"
#include "main_window.h"
#include "options_page.h"
#include "page_control.h"
#include "platform.h"
#include "speaker.h"
#include "tester_page.h"

namespace parlavo {

void TfrmVerbTester::WireSpeech() {
  Speaker& speaker = platform_.Speech();
  // Only a look along PATH: the program itself first runs when something is said.
  const bool available = speaker.Available();
  tsVerb->ShowSpeaker(available);
  tsConjugator->ShowSpeaker(available);
  tsOptions->ShowSpeechOptions(available);
  if (!available) return;
  // The speech rule reads the question from the loop; it changes nothing there.
  connect(tsVerb, &TesterPage::speakClicked, this, [this] {
    if (session_->HasLoop()) Say(testerSpeech_.Asked(session_->Loop(), session_->Options()));
  });
  connect(tsConjugator, &ConjugatorPage::formChosen, this,
          [this](const TVerb* item) { Say(FormUtterance(*item, session_->Options().country)); });
  connect(tsConjugator, &ConjugatorPage::infinitiveChosen, this, [this](const std::string& infinitive) {
    Say(InfinitiveUtterance(infinitive, session_->Options().country));
  });
  // "Listen and write" hides or shows the question and the list's rows at once.
  connect(tsOptions, &OptionsPage::optionClicked, this, [this] {
    if (!session_->HasLoop() || listening_ == session_->Options().listen) return;
    ShowQuestionRows(session_->Loop().Rows());
    ShowQuestionView();
  });
  connect(&speaker, &Speaker::failed, this, [this](const QString& why) {
    // Once a run: a learner pressing Ctrl+L again and again needs telling once.
    if (std::exchange(speechNoted_, true)) return;
    if (tsParlavo->currentWidget() == tsConjugator)
      tsConjugator->ShowSpeechNote(why);
    else
      tsVerb->ShowSpeechNote(why);
  });
}

void TfrmVerbTester::ShowQuestionRows(const TestList& rows) {
  listening_ = session_->Options().listen;
  tsVerb->ShowRows(QuestionListTexts(rows, session_->Options()));
}

void TfrmVerbTester::Say(const std::optional<Utterance>& utterance) {
  Speaker& speaker = platform_.Speech();
  if (utterance && speaker.Available()) speaker.Say(*utterance);
}

}  // namespace parlavo

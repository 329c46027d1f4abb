// SPDX-License-Identifier: GPL-3.0-or-later
#include "tester_speech.h"

namespace parlavo {

bool FormKnown(const QuestionLoop& loop) { return loop.Answered() || loop.View().lbAnswerVisible; }

std::vector<std::string> QuestionListTexts(const TestList& rows, const TOptions& options) {
  std::vector<std::string> texts;
  texts.reserve(rows.size());
  for (const TVerb* item : rows) {
    texts.push_back(options.listen ? "Question " + std::to_string(texts.size() + 1) : RowText(*item));
  }
  return texts;
}

std::optional<Utterance> TesterSpeech::Asked(const QuestionLoop& loop, const TOptions& options) const {
  const TVerb* item = loop.CurrentItem();
  if (item == nullptr) return std::nullopt;
  if (options.listen || FormKnown(loop)) return FormUtterance(*item, options.country);
  return InfinitiveUtterance(item->Infinitive(), options.country);
}

std::optional<Utterance> TesterSpeech::After(const QuestionLoop& loop, bool completed, const TOptions& options) {
  const TVerb* answered = onDisplay_;
  const TVerb* item = loop.CurrentItem();
  // A new question: another item, or the same one asked again after its answer (a
  // one-row list wraps round to it).
  const bool newQuestion = item != nullptr && (item != onDisplay_ || (knownOnDisplay_ && !FormKnown(loop)));
  onDisplay_ = item;
  knownOnDisplay_ = item != nullptr && FormKnown(loop);
  // The question the learner must now write outranks the answer just given, which
  // without a pause has already gone from the page.
  if (options.listen && newQuestion) return FormUtterance(*item, options.country);
  if (options.speakright && completed && answered != nullptr) return FormUtterance(*answered, options.country);
  return std::nullopt;
}

QuestionView TesterSpeech::Shown(const QuestionView& view, const QuestionLoop& loop, const TOptions& options) const {
  if (!options.listen || loop.CurrentItem() == nullptr || FormKnown(loop)) return view;
  QuestionView hidden = view;
  hidden.lbTense.clear();
  hidden.lbPerson.clear();
  hidden.lbVerb = kListeningPrompt;
  hidden.lbVerbVisible = true;  // also where "MAIN VERB HIDDEN" would stand
  hidden.lbVerbHiddenVisible = false;
  hidden.lbTrans.clear();
  return hidden;
}

}  // namespace parlavo

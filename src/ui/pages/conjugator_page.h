// SPDX-License-Identifier: GPL-3.0-or-later
// The "Verb Conjugator" page: a verb chosen from the list, all its forms below. Its
// controls are made, and the list filled, when the page is first shown.
#pragma once

#include <QStringList>
#include <string>
#include <vector>

#include "lazy_page.h"
#include "verb_list.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTextEdit;

namespace parlavo {

class ConjugatorController;
class SpeakerButton;
class SpeechNote;
class ExplanationLabel;

class ConjugatorPage : public LazyPage {
  Q_OBJECT
 public:
  // `items` are the loaded verbs the page conjugates; they must outlive the page.
  explicit ConjugatorPage(const VerbList& items, QWidget* parent = nullptr);

  // The infinitives offered, in the data file's order.
  void SetInfinitives(const QStringList& infinitives);
  std::vector<std::string> Infinitives() const;

  // The speaker button beside the verb box, Ctrl+L, Enter and double clicks on a
  // form, only when speech is available.
  void ShowSpeaker(bool shown);
  void ShowSpeechNote(const QString& why);

 signals:
  // A form to say: Ctrl+L, Enter or a double click on its line.
  void formChosen(const parlavo::TVerb* item);
  // The speaker button: the verb in the box, else the verb shown (Windows-1252).
  void infinitiveChosen(const std::string& infinitive);

 protected:
  void Build(QWidget* holder) override;

 private:
  const VerbList& items_;
  QStringList infinitives_;
  QLabel* Label11 = nullptr;
  QComboBox* cbConj = nullptr;
  QPushButton* bnConjugate = nullptr;
  QTextEdit* reConj = nullptr;
  ConjugatorController* controller_ = nullptr;
  SpeakerButton* bnSpeak = nullptr;
  SpeechNote* lbSpeechNote = nullptr;
  bool speakerShown_ = false;
  QString noteBeforeBuilt_;
  ExplanationLabel* lbFormExplanation = nullptr;  // the explanation of the form in reConj's selection
};

}  // namespace parlavo

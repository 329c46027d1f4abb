// SPDX-License-Identifier: GPL-3.0-or-later
// The conjugator ("Verb Conjugator" page) and the regular endings table
// ("Conjugations" page): both write styled lines into a read-only QTextEdit.
//
// What the main window calls:
//   - at start-up, after the verb data file is read: BuildRegularTable(reConjugations);
//   - bnConjugate's clicked(): bnConjugateClick(cbConj, reConj, verbItems);
//   - Enter in cbConj: cbConjKeyDown(cbConj, reConj, verbItems, key).
// Or, simpler, construct one ConjugatorController on the three controls, which
// does the last two wiring steps itself.
#pragma once

#include <QObject>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "verb_list.h"

class QComboBox;
class QPushButton;
class QTextEdit;

namespace parlavo {

class ExplanationLabel;

// Tense codes in the order both views (and the window's tense lists) show them.
inline constexpr std::array<int, kTenseCount> kTenseDisplayOrder = {
    kPresent,     kSimplePast,    kImperfect,   kPerfect,        kPluperfect,
    kFuture,      kFuturePerfect, kConditional, kCondPerfect,    kImperative,
    kSubjPresent, kSubjImperfect, kSubjPerfect, kSubjPluperfect, kGerund};

// The lines of the forms shown: each paragraph number with the item it shows.
using FormLines = std::vector<std::pair<int, const TVerb*>>;

// Clears reConj and writes every form of `verb` (Windows-1252, found by
// FindInfinitive: trimmed, any case), grouped by tense, irregular forms marked, the
// irregular part of each in colour, after one line naming the verb's patterns. Each
// form's line keeps why the form is what it is (kExplanationHtml, kExplanationText).
// A verb not found gives the title and one empty line.
FormLines ShowConjugations(QTextEdit* reConj, const VerbList& items, const std::string& verb);

// Block properties of a form's line: its explanation as rich text (the irregular part
// coloured) and as plain text.
inline constexpr int kExplanationHtml = 0x100003;  // QTextFormat::UserProperty + 3
inline constexpr int kExplanationText = 0x100004;

// The explanation kept with the line at `position` of reConj's document, "" for a
// line without one.
QString ExplanationHtmlAt(QTextEdit* reConj, int position);

// "Go": conjugates the text of cbConj; an empty text leaves the previous output
// (and gives nothing).
std::optional<FormLines> bnConjugateClick(QComboBox* cbConj, QTextEdit* reConj, const VerbList& items);
// A key pressed in cbConj: Enter (Return or the keypad's Enter) conjugates, even an
// empty text. Gives the lines shown when the key was handled.
std::optional<FormLines> cbConjKeyDown(QComboBox* cbConj, QTextEdit* reConj, const VerbList& items, int key);

// Clears reConjugations and writes the endings of hablar, comer and subir for
// every tense and person, from the conjugation engine alone.
void BuildRegularTable(QTextEdit* reConjugations);

// Wires the conjugator page: "Go" clicks and Enter in the box run the handlers
// above, and a verb picked from the drop-down list is conjugated at once. It makes cbConj editable and stops it from
// adding typed text to its list on Enter, since that list must hold exactly the loaded infinitives. `items` must
// outlive the controller; the controller is a child of cbConj.
class ConjugatorController : public QObject {
  Q_OBJECT
 public:
  ConjugatorController(QComboBox* cbConj, QPushButton* bnConjugate, QTextEdit* reConj, const VerbList& items);
  // A form's explanation goes in a tooltip over the form, and into `label` when the
  // caret or the selection is in its line.
  void ExplainFormsIn(ExplanationLabel* label);

  // The form on the caret's line, or null when that line shows none.
  const TVerb* FormAtCaret() const;
  // The infinitive of the verb shown, or "" before one is.
  std::string ShownInfinitive() const;

 signals:
  // Enter or a double click on a line of reConj that shows a form.
  void formChosen(const parlavo::TVerb* item);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QComboBox* cbConj_;
  void Show(std::optional<FormLines> lines);
  const TVerb* FormAtLine(int line) const;

  QTextEdit* reConj_;
  const VerbList& items_;
  FormLines lines_;
  ExplanationLabel* label_ = nullptr;
};

}  // namespace parlavo

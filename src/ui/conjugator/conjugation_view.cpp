// SPDX-License-Identifier: GPL-3.0-or-later
#include "conjugation_view.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QHelpEvent>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolTip>
#include <QTimer>
#include <vector>

#include "alternatives.h"
#include "explanation_label.h"
#include "form_explanation.h"
#include "rich_text_writer.h"
#include "text.h"
#include "text_codec.h"
#include "unused_items.h"
#include "verb_lookup.h"
#include "verb_forms.h"
#include "verb_maker.h"
#include "verb_patterns.h"

namespace parlavo {

namespace {

constexpr char kConjugatorTitle[] = "Verb Conjugations for : ";
constexpr char kRegularTitle[] = "Regular Verb Conjugations";

// Opens a tense block: heading at indent 10 without bullet, forms at indent 20
// with bullets.
void OpenTenseBlock(RichTextWriter& out, std::string_view tenseName) {
  out.SetFirstIndentPoints(10);
  out.SetBullet(false);
  out.AddLine("");
  out.AddLine("");
  out.TenseHeadingStyle();
  out.AddLine(tenseName);
}

void StartForms(RichTextWriter& out) {
  out.SetFirstIndentPoints(20);
  out.SetBullet(true);
}

// Colours the irregular part of the form in `line` (a display line: person, tab,
// form) and keeps the form's explanation with the line.
void ExplainLine(RichTextWriter& out, const VerbForms& forms, const TVerb& item, const std::string& line) {
  const FormExplanation e = ExplainForm(forms, item.Tense, item.Person);
  if (e.form.empty()) return;
  const std::size_t formAt = line.find('\t') + 1;
  if (!e.IsRegular())
    out.HighlightLastLine(formAt + e.irregularBegin, formAt + e.irregularEnd, QColor(kIrregularPartColour));
  const std::string sentence = ExplanationSentence(e, forms);
  const std::size_t at = sentence.find(e.form + ":");
  const bool marked = at != std::string::npos && !e.IsRegular();
  out.TagLastLine(kExplanationHtml,
                  HighlightedHtml(sentence, marked ? at + e.irregularBegin : 0, marked ? at + e.irregularEnd : 0));
  out.TagLastLine(kExplanationText, ToQString(sentence));
}

}  // namespace

FormLines ShowConjugations(QTextEdit* reConj, const VerbList& items, const std::string& verb) {
  FormLines lines;
  RichTextWriter out(reConj);
  out.Clear();
  out.BaseHeight = 14;
  // What the learner typed finds its verb whatever the case and blanks around it;
  // the verb is then shown as the data spells it.
  const std::string found = FindInfinitive(items, verb);
  const std::string upper = UpperAZ(found.empty() ? Trim(verb) : found);

  out.TitleStyle();
  out.SetAlignment(Qt::AlignHCenter);
  out.AddLine(kConjugatorTitle + upper);

  // One pass sorts the verb's items by tense, keeping list order within a tense;
  // walking the tenses in display order then gives the same lines as scanning
  // the whole list once per tense.
  std::array<std::vector<const TVerb*>, kTenseCount + 1> byTense;
  for (const TVerb& item : items) {
    if (item.Tense >= 1 && item.Tense <= kTenseCount && !found.empty() && item.Infinitive() == found)
      byTense[item.Tense].push_back(&item);
  }

  // The rules are worked out for the verb shown only, when it is shown.
  const VerbForms forms = found.empty() ? VerbForms() : FormsOfVerb(items, found);
  bool first = true;
  int last = -1;
  for (int tense : kTenseDisplayOrder) {
    for (const TVerb* item : byTense[tense]) {
      if (first) {
        first = false;
        out.AddLine("");
        out.VerbHeaderStyle();
        out.AddLine(upper + " : " + std::string(item->Translation()));
        out.SetItalic(true);
        out.SetHeightPixels(out.BaseHeight - 2);
        out.AddLine(PatternLine(forms));
        out.SetItalic(false);
        out.SetAlignment(Qt::AlignLeft);
        out.SetBullet(true);
        out.SetFirstIndentPoints(10);
      }
      if (item->Tense != last) {
        OpenTenseBlock(out, item->TenseName());
        StartForms(out);
        last = item->Tense;
      }
      if (item->Irregular)
        out.IrregularFormStyle();
      else
        out.RegularFormStyle();
      out.ConjugationTabs();
      std::string line = DisplayLineWithAlternatives(*item);
      if (IsUnusedItem(item->Infinitive(), item->Tense)) line += " (rare)";
      out.AddLine(line);
      lines.emplace_back(out.LastLine(), item);
      ExplainLine(out, forms, *item, line);
      if (tense == kGerund) break;  // the Gerund is shown once
    }
  }
  out.AddLine("");
  out.CaretToStart();
  return lines;
}

QString ExplanationHtmlAt(QTextEdit* reConj, int position) {
  const QTextBlock block = reConj->document()->findBlock(position);
  return block.isValid() ? block.blockFormat().property(kExplanationHtml).toString() : QString();
}

std::optional<FormLines> bnConjugateClick(QComboBox* cbConj, QTextEdit* reConj, const VerbList& items) {
  const QString text = cbConj->currentText();
  if (text.isEmpty()) return std::nullopt;
  return ShowConjugations(reConj, items, FromQString(text));
}

std::optional<FormLines> cbConjKeyDown(QComboBox* cbConj, QTextEdit* reConj, const VerbList& items, int key) {
  if (key != Qt::Key_Return && key != Qt::Key_Enter) return std::nullopt;
  return ShowConjugations(reConj, items, FromQString(cbConj->currentText()));
}

void BuildRegularTable(QTextEdit* reConjugations) {
  RichTextWriter out(reConjugations);
  out.Clear();
  out.BaseHeight = 14;

  out.TitleStyle();
  out.SetAlignment(Qt::AlignHCenter);
  out.AddLine(kRegularTitle);
  out.SetAlignment(Qt::AlignLeft);

  TVerbMaker engine;
  for (int tense : kTenseDisplayOrder) {
    OpenTenseBlock(out, TenseNameOf(tense));
    out.TenseHeadingStyle();
    out.ConjugationTabs();
    out.AddLine("\tAR\tER\tIR");
    StartForms(out);

    const bool compound = IsCompoundTense(tense);
    const bool imperative = tense == kImperative;
    const int lastPerson = tense == kGerund ? 1 : kPersonCount;
    std::string auxiliary;
    for (int person = 1; person <= lastPerson; ++person) {
      if (imperative && (person == kYo || person == kNosotros)) continue;
      // Vos has endings of its own only in the Present and the Imperative.
      const int q = (person == kVos && tense != kPresent && tense != kImperative) ? kTu : person;
      if (compound) auxiliary = engine.AuxiliaryOf(tense, q);
      std::string row = "   ";
      if (tense != kGerund) row += PersonNameOf(person);
      if (!auxiliary.empty()) row += " (" + auxiliary + ")";
      for (const char* model : {"hablar", "comer", "subir"}) row += "\t" + engine.Conjugate(model, q, tense, false);
      out.EndingsRow(row);
    }
  }
  out.SetBullet(false);
  out.AddLine("");
  out.AddLine("");
  out.CaretToStart();
}

ConjugatorController::ConjugatorController(QComboBox* cbConj, QPushButton* bnConjugate, QTextEdit* reConj,
                                           const VerbList& items)
    : QObject(cbConj), cbConj_(cbConj), reConj_(reConj), items_(items) {
  cbConj_->setEditable(true);
  cbConj_->setInsertPolicy(QComboBox::NoInsert);
  cbConj_->installEventFilter(this);
  if (cbConj_->lineEdit() != nullptr) cbConj_->lineEdit()->installEventFilter(this);
  // Enter and a double click on a form's line say it.
  reConj_->installEventFilter(this);
  reConj_->viewport()->installEventFilter(this);
  connect(bnConjugate, &QPushButton::clicked, this, [this] { Show(bnConjugateClick(cbConj_, reConj_, items_)); });
  // A verb picked from the list is conjugated at once.
  connect(cbConj_, &QComboBox::activated, this,
          [this](int index) { Show(ShowConjugations(reConj_, items_, FromQString(cbConj_->itemText(index)))); });
}

void ConjugatorController::Show(std::optional<FormLines> lines) {
  if (lines) lines_ = std::move(*lines);
}

const TVerb* ConjugatorController::FormAtLine(int line) const {
  for (const auto& [number, item] : lines_) {
    if (number == line) return item;
  }
  return nullptr;
}

const TVerb* ConjugatorController::FormAtCaret() const { return FormAtLine(reConj_->textCursor().blockNumber()); }

std::string ConjugatorController::ShownInfinitive() const {
  return lines_.empty() ? std::string() : std::string(lines_.front().second->Infinitive());
}

void ConjugatorController::ExplainFormsIn(ExplanationLabel* label) {
  label_ = label;  // the viewport's events come through eventFilter already
  connect(reConj_, &QTextEdit::cursorPositionChanged, this, [this] {
    const QString html = ExplanationHtmlAt(reConj_, reConj_->textCursor().position());
    if (html.isEmpty()) return;  // a heading keeps the last form's explanation
    const QTextBlock block = reConj_->document()->findBlock(reConj_->textCursor().position());
    label_->ShowHtml(html, block.blockFormat().property(kExplanationText).toString());
  });
}

bool ConjugatorController::eventFilter(QObject* watched, QEvent* event) {
  if (label_ != nullptr && watched == reConj_->viewport() && event->type() == QEvent::ToolTip) {
    const auto* help = static_cast<QHelpEvent*>(event);
    const QTextBlock block = reConj_->document()->findBlock(reConj_->cursorForPosition(help->pos()).position());
    const QString text = block.isValid() ? block.blockFormat().property(kExplanationText).toString() : QString();
    if (text.isEmpty())
      QToolTip::hideText();
    else
      QToolTip::showText(help->globalPos(), text, reConj_->viewport());
    return true;
  }
  // Entering the box selects its text, so a verb typed replaces the one shown. Deferred,
  // because a mouse click places the caret after the focus arrives.
  QLineEdit* edit = cbConj_->lineEdit();
  if (event->type() == QEvent::FocusIn && edit != nullptr && (watched == edit || watched == cbConj_))
    QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
  if (event->type() == QEvent::KeyPress && watched == reConj_) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      if (const TVerb* item = FormAtCaret()) emit formChosen(item);
      return true;
    }
  } else if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (auto lines = cbConjKeyDown(cbConj_, reConj_, items_, key->key())) {
      Show(std::move(lines));
      return true;
    }
  } else if (event->type() == QEvent::MouseButtonDblClick && watched == reConj_->viewport()) {
    const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
    if (const TVerb* item = FormAtLine(reConj_->cursorForPosition(at).blockNumber())) emit formChosen(item);
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace parlavo

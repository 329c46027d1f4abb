// SPDX-License-Identifier: GPL-3.0-or-later
#include "conjugator_page.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTextEdit>

#include "conjugation_view.h"
#include "explanation_label.h"
#include "fonts.h"
#include "place.h"
#include "speaker_button.h"
#include "text_codec.h"
#include "verb_lookup.h"

namespace parlavo {

// Only a reference to `items` is kept; the controls are made later, in Build.
ConjugatorPage::ConjugatorPage(const VerbList& items, QWidget* parent) : LazyPage(parent), items_(items) {}

void ConjugatorPage::Build(QWidget* page) {
  // Controls are placed at fixed pixel positions; ShowSpeaker later narrows the verb box and "Go"
  // when the speaker button is shown.
  PLACE(Label11, QLabel, page, 196, 13, 84, 16);
  Label11->setText("Select the verb");
  SetTextColour(Label11, Qt::white);
  Label11->setFont(PixelFont("MS Sans Serif", 11, true));
  PLACE(cbConj, QComboBox, page, 282, 9, 172, 23);
  // Editable, but NoInsert keeps typed text out of the list, so Infinitives reports only what
  // SetInfinitives gave.
  cbConj->setEditable(true);
  cbConj->setInsertPolicy(QComboBox::NoInsert);
  PLACE(bnConjugate, QPushButton, page, 460, 9, 48, 23);
  bnConjugate->setText("Go");
  PLACE(reConj, QTextEdit, page, 0, 40, 554, 300);
  reConj->setReadOnly(true);
  reConj->setFont(PixelFont("Tahoma", 16));
  reConj->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Fills the box with every infinitive gathered by SetInfinitives calls made before the page was
  // built.
  cbConj->addItems(infinitives_);
  controller_ = new ConjugatorController(cbConj, bnConjugate, reConj, items_);
  // Under the forms: why the form in the selection is what it is.
  PLACE(lbFormExplanation, ExplanationLabel, page, 0, 342, 554, 36);
  lbFormExplanation->setFont(PixelFont("Tahoma", 11));
  lbFormExplanation->ShowSentence("Click a form, or point at it, to see why it is what it is.", 0, 0);
  controller_->ExplainFormsIn(lbFormExplanation);
  bnSpeak = new SpeakerButton("Say the verb; Ctrl+L, Enter or a double click says a form", page);
  bnSpeak->setObjectName("bnSpeakVerb");
  lbSpeechNote = new SpeechNote(page);
  lbSpeechNote->setGeometry(0, 354, 538, 24);
  connect(bnSpeak, &QPushButton::clicked, this, [this] {
    // The typed text is looked up first; if it names no known verb, the verb the controller is
    // showing is used, and nothing is emitted when both are empty.
    std::string infinitive = FindInfinitive(items_, FromQString(cbConj->currentText()));
    if (infinitive.empty()) infinitive = controller_->ShownInfinitive();
    if (!infinitive.empty()) emit infinitiveChosen(infinitive);
  });
  connect(controller_, &ConjugatorController::formChosen, this, [this](const TVerb* item) {
    // Forms are passed on only while the speaker is shown, so with speech off a double click or
    // Enter says nothing.
    if (speakerShown_) emit formChosen(item);
  });
  auto* speak =
      new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), page, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
  connect(speak, &QShortcut::activated, this, [this] {
    const TVerb* item = controller_->FormAtCaret();
    if (speakerShown_ && item != nullptr) emit formChosen(item);
  });
  // Applies the speaker state and any speech note set before the page existed.
  ShowSpeaker(speakerShown_);
  if (!noteBeforeBuilt_.isEmpty()) ShowSpeechNote(noteBeforeBuilt_);
}

void ConjugatorPage::ShowSpeaker(bool shown) {
  speakerShown_ = shown;
  // Before building, only the flag is kept; Build applies it.
  if (!Built()) return;
  // The verb box and "Go" give up a little width to the button, clear of the
  // window's caption buttons.
  cbConj->setGeometry(282, 9, shown ? 150 : 172, 23);
  bnConjugate->setGeometry(shown ? 436 : 460, 9, shown ? 44 : 48, 23);
  // With the button shown the verb box ends at x 432, "Go" spans 436 to 480 and the button 484 to
  // 510; hidden, the box ends at 454 and "Go" spans 460 to 508.
  bnSpeak->setGeometry(484, 9, 26, 23);
  bnSpeak->setVisible(shown);
}

void ConjugatorPage::ShowSpeechNote(const QString& why) {
  // Before building, only the latest note is kept and Build shows it.
  if (Built())
    lbSpeechNote->Tell(why);
  else
    noteBeforeBuilt_ = why;
}

void ConjugatorPage::SetInfinitives(const QStringList& infinitives) {
  // Calls add to the list and never replace it, and duplicates are kept; once built, the new names
  // also go straight into the box.
  infinitives_ += infinitives;
  if (cbConj) cbConj->addItems(infinitives);
}

std::vector<std::string> ConjugatorPage::Infinitives() const {
  // The list offers exactly these: typed text never joins it.
  std::vector<std::string> infinitives;
  // One string per infinitive offered, converted back from QString.
  infinitives.reserve(infinitives_.size());
  for (const QString& infinitive : infinitives_) infinitives.push_back(FromQString(infinitive));
  return infinitives;
}

}  // namespace parlavo

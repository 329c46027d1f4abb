// SPDX-License-Identifier: GPL-3.0-or-later
#include "tester_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextEdit>
#include <algorithm>

#include "also_right_line.h"
#include "button_tabs.h"
#include "explanation_label.h"
#include "fonts.h"
#include "lazy_page.h"
#include "place.h"
#include "presets.h"
#include "question_loop.h"
#include "speaker_button.h"
#include "filter.h"
#include "text_codec.h"
#include "today_line.h"

namespace parlavo {

namespace {

// Maps Qt's two deletion keys to the virtual-key codes that answerKeyDown carries. Every other key
// gives 0, so listeners can tell only Backspace and Delete apart from the rest.
int VirtualKey(int qtKey) {
  if (qtKey == Qt::Key_Backspace) return kVkBack;
  if (qtKey == Qt::Key_Delete) return kVkDelete;
  return 0;
}

}  // namespace

// Builds every control at fixed pixels and only then connects them, since the lambdas below read
// members such as reVerb and lbVerbs that must already exist. The SINGLE tab's controls are the
// exception: they stay null until BuildSingleVerbTests runs.
TesterPage::TesterPage(QWidget* parent) : QWidget(parent) {
  QWidget* page = this;
  PLACE(bnStatistics, QPushButton, page, 436, 9, 76, 22);
  bnStatistics->setText("Statistics");
  bnStatistics->setFocusPolicy(Qt::NoFocus);  // the caret stays in the answer box
  bnStatistics->setToolTip("Your results so far (Ctrl+Shift+S)");
  lbToday = new TodayLine(page);
  lbToday->setGeometry(250, 2, 180, 36);
  SetTextColour(lbToday, Qt::white);  // on the header band's dark picture
  PLACE(gbCurrentVerb, QGroupBox, page, 8, 44, 337, 244);
  gbCurrentVerb->setTitle("Current Verb Being Tested");
  QWidget* g = gbCurrentVerb;
  const QFont bold = PixelFont("MS Sans Serif", 13, true);
  PLACE(lbTenseCaption, QLabel, g, 12, 24, 56, 18);
  lbTenseCaption->setText("Tense:");
  PLACE(lbTense, QLabel, g, 70, 24, 258, 18);
  lbTense->setText("Present");
  lbTense->setFont(bold);
  PLACE(lbPersonCaption, QLabel, g, 12, 46, 56, 18);
  lbPersonCaption->setText("Person:");
  PLACE(lbPerson, QLabel, g, 70, 46, 258, 18);
  lbPerson->setText("First Person (YO)");
  lbPerson->setFont(bold);
  PLACE(lbVerbCaption, QLabel, g, 12, 68, 56, 18);
  lbVerbCaption->setText("Verb:");
  PLACE(lbVerb, QLabel, g, 70, 68, 258, 18);
  lbVerb->setText("TENER");
  lbVerb->setFont(bold);
  PLACE(lbVerbHidden, QLabel, g, 70, 68, 258, 18);
  lbVerbHidden->setText("MAIN VERB HIDDEN");
  lbVerbHidden->setFont(bold);
  lbVerbHidden->hide();
  PLACE(lbTrans, QLabel, g, 12, 92, 316, 18);
  lbTrans->setText("TENER means ");
  lbTrans->setFont(PixelFont("MS Sans Serif", 12));
  PLACE(lbNoTran, QLabel, g, 12, 92, 316, 18);
  lbNoTran->setText("Verb Translation Turned Off");
  lbNoTran->hide();
  PLACE(lbAnswerCaption, QLabel, g, 12, 116, 80, 16);
  lbAnswerCaption->setText("Answer:");
  lbAlsoRight = new AlsoRightLine(g);
  lbAlsoRight->setGeometry(70, 116, 258, 16);
  PLACE(reVerb, QTextEdit, g, 10, 134, 316, 47);
  reVerb->setFont(PixelFont("Arial", 33));
  reVerb->document()->setDocumentMargin(2);  // one line of 33 pixels fits without scrolling
  reVerb->setLineWrapMode(QTextEdit::NoWrap);
  // Tab moves the focus out of the box instead of typing a tab character into the answer.
  reVerb->setTabChangesFocus(true);
  reVerb->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  reVerb->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // "ü" (averiguar, apaciguar, avergonzar) is the seventh, for keyboards without it.
  const char* const accents[7] = {"\u00e1", "\u00e9", "\u00ed", "\u00f3", "\u00fa", "\u00f1", "\u00fc"};
  // Holds the members' addresses so the loop below can fill bnAAcute to bnUDiaeresis. The three
  // arrays stay index-aligned: entry i of each describes the same button.
  QPushButton** accentButtons[7] = {&bnAAcute, &bnEAcute, &bnIAcute, &bnOAcute, &bnUAcute, &bnNTilde, &bnUDiaeresis};
  const char* const accentNames[7] = {"bnAAcute", "bnEAcute", "bnIAcute",    "bnOAcute",
                                      "bnUAcute", "bnNTilde", "bnUDiaeresis"};
  for (int i = 0; i < 7; ++i) {
    // Buttons 22 wide, 24 apart: i = 6 lands at x = 154 and ends at 176, just left of "Next
    // Letter" at 180.
    QPushButton* button = Place<QPushButton>(g, accentNames[i], 10 + i * 24, 188, 22, 22);
    button->setText(QString::fromUtf8(accents[i]));
    button->setFocusPolicy(Qt::NoFocus);  // the caret stays in the answer box
    *accentButtons[i] = button;
  }
  PLACE(bnNextLetter, QPushButton, g, 180, 188, 72, 22);
  bnNextLetter->setText("Next Letter");
  PLACE(bnAnswer, QPushButton, g, 256, 188, 70, 22);
  bnAnswer->setText("Answer");
  // Hidden with no geometry of its own until ShowSpeaker places it and shows it.
  bnSpeak = new SpeakerButton("Say it (Ctrl+L): the verb, or the form once you have it", g);
  bnSpeak->setObjectName("bnSpeak");
  bnSpeak->hide();
  lbSpeechNote = new SpeechNote(g);
  lbSpeechNote->setGeometry(10, 216, 316, 24);
  // Made after lbSpeechNote in the same rectangle, so it lies above the note; ShowSpeechNote
  // raises it again to keep that order.
  PLACE(lbAnswer, QLabel, g, 10, 216, 316, 24);
  lbAnswer->setText("Answer");
  lbAnswer->setFont(PixelFont("Arial", 16, true));
  lbAnswer->setAutoFillBackground(true);
  QPalette yellow = lbAnswer->palette();
  yellow.setColor(QPalette::Window, Qt::yellow);
  lbAnswer->setPalette(yellow);
  lbAnswer->hide();

  // cbAdvanced and cbNewOnly share one hidden spot; they are still set and read through
  // ShowChecks, AdvancedChecked and NewOnlyChecked.
  PLACE(cbAdvanced, QCheckBox, page, 8, 300, 160, 17);
  cbAdvanced->setText("Display advanced tab");
  cbAdvanced->hide();
  PLACE(cbNewOnly, QCheckBox, page, 8, 300, 160, 17);
  cbNewOnly->setText("Only ask untested verbs");
  cbNewOnly->hide();

  PLACE(gbMultiTests, QGroupBox, page, 8, 292, 337, 82);
  gbMultiTests->setTitle("MULTI Verb Tests");
  PLACE(lbMultiPrompt, QLabel, gbMultiTests, 10, 20, 320, 16);
  lbMultiPrompt->setText("Select the type of verbs you want to be tested against:");
  PLACE(cbSimple, QComboBox, gbMultiTests, 10, 42, 270, 24);
  // Editable with NoInsert: typed text stays in the edit line and never becomes an entry, which is
  // why ChosenEntry compares the text with the entry.
  cbSimple->setEditable(true);
  cbSimple->setInsertPolicy(QComboBox::NoInsert);
  cbSimple->setEditText("Present - Regular - ar verbs");
  PLACE(bnGo, QPushButton, gbMultiTests, 286, 42, 42, 24);
  bnGo->setText("GO");
  bnGo->setFont(PixelFont("MS Sans Serif", 11, true));

  PLACE(pcDisplay, ButtonTabs, page, 352, 44, 196, 330);
  tsVerbList = new QWidget;
  tsVerbList->setObjectName("tsVerbList");
  // A tab few runs open: its 36 buttons are made when it is first shown.
  tsSingleVerb = new LazyPart([this](QWidget* holder) { BuildSingleVerbTests(holder); });
  tsSingleVerb->setObjectName("tsSingleVerb");
  pcDisplay->addTab(tsVerbList, "Verb List");
  pcDisplay->addTab(tsSingleVerb, "SINGLE Verb Tests");

  PLACE(lbVerbTitle, QLabel, tsVerbList, 4, 4, 184, 16);
  lbVerbTitle->setText("List of verbs in the test.");
  PLACE(lbVerbs, QListWidget, tsVerbList, 4, 22, 184, 218);
  PLACE(bnPrevious, QPushButton, tsVerbList, 4, 244, 90, 24);
  bnPrevious->setText("<- Previous");
  PLACE(bnNext, QPushButton, tsVerbList, 98, 244, 90, 24);
  bnNext->setText("Next->");
  PLACE(bnRandomise, QPushButton, tsVerbList, 4, 272, 184, 24);
  bnRandomise->setText("Randomise");

  // Each accent sends its letter with the box's selection as start and length, for example 3 and 0
  // for a bare caret after three characters. The focus then goes back to the box.
  for (QPushButton* accent : {bnAAcute, bnEAcute, bnIAcute, bnOAcute, bnUAcute, bnNTilde, bnUDiaeresis})
    connect(accent, &QPushButton::clicked, this, [this, accent] {
      const QTextCursor cursor = reVerb->textCursor();
      emit accentClicked(FromQString(accent->text()), cursor.selectionStart(),
                         cursor.selectionEnd() - cursor.selectionStart());
      reVerb->setFocus();
    });
  connect(bnAnswer, &QPushButton::clicked, this, &TesterPage::answerClicked);
  connect(bnSpeak, &QPushButton::clicked, this, &TesterPage::speakClicked);
  // WidgetWithChildrenShortcut makes Ctrl+L fire only while the focus is inside this page. The
  // hidden check keeps it silent when speech is unavailable.
  auto* speak =
      new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
  connect(speak, &QShortcut::activated, this, [this] {
    if (!bnSpeak->isHidden()) emit speakClicked();
  });
  connect(bnNextLetter, &QPushButton::clicked, this, [this] {
    emit nextLetterClicked(reVerb->textCursor().position());
    reVerb->setFocus();
  });
  connect(reVerb, &QTextEdit::textChanged, this, &TesterPage::AnswerEdited);
  reVerb->installEventFilter(this);
  lbVerbs->viewport()->installEventFilter(this);
  // The showing_ guard keeps the page's own setCurrentRow calls from counting as clicks. Row -1,
  // which clear() gives, is skipped too.
  connect(lbVerbs, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!showing_ && row >= 0) emit rowClicked(row);
  });
  // QComboBox::activated fires only on the learner's pick, so ChooseTest and ShowTests never emit
  // testChosen.
  connect(cbSimple, &QComboBox::activated, this, &TesterPage::testChosen);
  connect(cbAdvanced, &QAbstractButton::clicked, this, &TesterPage::advancedClicked);
  connect(cbNewOnly, &QAbstractButton::clicked, this, &TesterPage::newOnlyClicked);
  connect(bnNext, &QPushButton::clicked, this, [this] { emit moveClicked(+1); });
  connect(bnPrevious, &QPushButton::clicked, this, [this] { emit moveClicked(-1); });
  connect(bnRandomise, &QPushButton::clicked, this, &TesterPage::randomiseClicked);
  connect(bnGo, &QPushButton::clicked, this, &TesterPage::goClicked);
  connect(bnStatistics, &QPushButton::clicked, this, &TesterPage::statisticsClicked);
}

// Run by the LazyPart the first time the SINGLE tab is shown. Until then cbTenses and
// SingleVerbButtons are null, and nothing else in this file touches them.
void TesterPage::BuildSingleVerbTests(QWidget* holder) {
  PLACE(lbSingleTense, QLabel, holder, 6, 8, 40, 16);
  lbSingleTense->setText("Tense:");
  PLACE(cbTenses, QComboBox, holder, 46, 4, 142, 22);
  cbTenses->setEditable(true);
  cbTenses->setInsertPolicy(QComboBox::NoInsert);
  for (std::string_view tense : kSpecificTenseCaptions) cbTenses->addItem(ToQString(tense));
  cbTenses->setCurrentIndex(0);
  PLACE(pcRegIreg, ButtonTabs, holder, 2, 32, 186, 264);
  tsRegular = new QWidget;
  tsRegular->setObjectName("tsRegular");
  tsIrregular = new QWidget;
  tsIrregular->setObjectName("tsIrregular");
  pcRegIreg->addTab(tsRegular, "Regular");
  pcRegIreg->addTab(tsIrregular, "Irregular");
  // Indices 0 to 17 are regular and 18 to 35 irregular. k is the index within its tab, so
  // SingleVerbButtons keeps regular buttons first.
  for (int i = 0; i < 36; ++i) {
    const bool regular = i < 18;
    const int k = i % 18;
    const QString caption = ToQString(regular ? kRegularVerbButtons[k] : kIrregularVerbButtons[k]);
    // Row by row, left column first.
    const int x = 20 + (k % 2) * 74;
    // Two columns 74 apart, rows 23 apart: k = 5 gives x = 94, y = 52; the last, k = 17, gives y =
    // 190.
    const int y = 6 + (k / 2) * 23;
    QPushButton* button = Place<QPushButton>(regular ? tsRegular : tsIrregular,
                                             ("bnSingle" + caption).toLatin1().constData(), x, y, 68, 20);
    button->setText(caption);
    SingleVerbButtons[i] = button;
  }
  for (QPushButton* verb : SingleVerbButtons)
    connect(verb, &QPushButton::clicked, this, [this, verb] {
      // Typed text in the tense box is no position: it counts as Present.
      const int position = cbTenses->findText(cbTenses->currentText(), Qt::MatchExactly) == cbTenses->currentIndex()
                               ? cbTenses->currentIndex()
                               : -1;
      emit singleVerbClicked(FromQString(verb->text()), position);
    });
}

// Raises showing_ for the whole update so textChanged and currentRowChanged, fired by the writes
// below, are not reported as input. The previous value is restored rather than cleared, so nested
// calls keep the guard.
void TesterPage::Show(const QuestionView& view) {
  const bool wasShowing = showing_;
  showing_ = true;
  lbTense->setText(ToQString(view.lbTense));
  lbPerson->setText(ToQString(view.lbPerson));
  lbVerb->setText(ToQString(view.lbVerb));
  lbTrans->setText(ToQString(view.lbTrans));
  lbAnswer->setText(ToQString(view.lbAnswer));
  lbVerb->setVisible(view.lbVerbVisible);
  lbVerbHidden->setVisible(view.lbVerbHiddenVisible);
  lbTrans->setVisible(view.lbTransVisible);
  lbNoTran->setVisible(view.lbNoTranVisible);
  lbAnswer->setVisible(view.lbAnswerVisible);
  lbAlsoRight->ShowLine(view.lbAlsoRight);
  if (view.currentRow >= 0 && view.currentRow < lbVerbs->count()) lbVerbs->setCurrentRow(view.currentRow);

  const QString text = ToQString(view.boxText);
  // The document is replaced only when the text really differs.
  if (reVerb->toPlainText() != text) reVerb->setPlainText(text);
  // Everything goes black first, so colours from a previous check never linger outside the new
  // runs.
  QTextCursor cursor(reVerb->document());
  cursor.select(QTextCursor::Document);
  QTextCharFormat plain;
  plain.setForeground(Qt::black);
  cursor.mergeCharFormat(plain);
  for (const ColourRun& run : view.boxColours) {
    // Runs are clipped to the text: start 4 with length 10 on a 6-character text colours only
    // characters 4 and 5.
    const int start = std::min<int>(static_cast<int>(run.start), text.size());
    const int end = std::min<int>(static_cast<int>(run.start + run.length), text.size());
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    QTextCharFormat colour;
    colour.setForeground(QColor(run.colour.r, run.colour.g, run.colour.b));
    cursor.mergeCharFormat(colour);
  }
  QTextCursor caret = reVerb->textCursor();
  // The caret is clamped to 0..length, so a stale caret past the end lands at the end.
  caret.setPosition(std::clamp(view.caret, 0, static_cast<int>(text.size())));
  reVerb->setTextCursor(caret);
  // Typing goes on in black; only the check colours the text.
  QTextCharFormat typing;
  typing.setForeground(Qt::black);
  reVerb->setCurrentCharFormat(typing);
  showing_ = wasShowing;
}

// Ignores changes the page makes itself. Otherwise it reports the text without line breaks and
// moves the caret back by one for each break before it: in "ab\ncd" with the caret at 4, the
// learner's "abcd" is sent with caret 3.
void TesterPage::AnswerEdited() {
  if (showing_) return;
  QString text = reVerb->toPlainText();
  int caret = reVerb->textCursor().position();
  caret -= static_cast<int>(text.left(caret).count('\n'));
  text.remove('\n');  // a pasted line break never becomes part of the answer
  emit answerEdited(FromQString(text), caret);
}

// The filter runs before the widget handles the event. answerKeyDown therefore reports the caret
// as it was before the key acted, and returning true for Return and Enter keeps them out of the
// box.
bool TesterPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == reVerb) {
    if (event->type() == QEvent::KeyPress) {
      auto* key = static_cast<QKeyEvent*>(event);
      // Return is no input; the answer is one line.
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) return true;
      emit answerKeyDown(reVerb->textCursor().position(), VirtualKey(key->key()));
    } else if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
      // A focus change sends the current text through the same path as an edit, under the same
      // showing_ check.
      AnswerEdited();
    }
  } else if (watched == lbVerbs->viewport() && event->type() == QEvent::MouseButtonPress) {
    // A click on the row already selected changes no row, so currentRowChanged stays
    // silent; the learner asks for that question again all the same.
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // A press below the last row hits no item, and row >= 0 rules it out.
    const int row = lbVerbs->row(lbVerbs->itemAt(mouse->position().toPoint()));
    if (mouse->button() == Qt::LeftButton && row >= 0 && row == lbVerbs->currentRow()) emit rowClicked(row);
  }
  // Every other event, and every key that was reported, goes on to the watched widget as usual.
  return QWidget::eventFilter(watched, event);
}

// Selecting row 0 under the showing_ guard emits no rowClicked, so filling the list never asks a
// question.
void TesterPage::ShowRows(const std::vector<std::string>& rows) {
  const bool wasShowing = showing_;
  showing_ = true;  // filling the rows is no click on a row
  lbVerbs->clear();
  for (const std::string& row : rows) new QListWidgetItem(ToQString(row), lbVerbs);
  if (lbVerbs->count() > 0) lbVerbs->setCurrentRow(0);
  showing_ = wasShowing;
}

int TesterPage::RowCount() const { return lbVerbs->count(); }

void TesterPage::ShowTitle(const std::string& title) { lbVerbTitle->setText(ToQString(title)); }

void TesterPage::ShowQuestionList() { pcDisplay->setCurrentWidget(tsVerbList); }

// Entry 0 is the current filter, which ShowTests always puts first. So position 0 opens tab 1
// (SINGLE), and any other position, or -1 with nothing chosen, opens tab 0 (Verb List).
void TesterPage::ShowStartTab() { pcDisplay->setCurrentIndex(cbSimple->currentIndex() == 0 ? 1 : 0); }

void TesterPage::ShowTests(const std::vector<std::string>& saved, const std::vector<std::string>& presets,
                           const std::vector<std::string>& more) {
  cbSimple->clear();
  // Positions are fixed: 0 is the current filter, then the saved filters from 1, then the presets,
  // then `more`. Callers index the list by these positions.
  cbSimple->addItem(kCurrentFilterName);
  for (const auto* names : {&saved, &presets, &more})
    for (const std::string& name : *names) cbSimple->addItem(ToQString(name));
  // Clears the edit line too, so no entry is chosen until ChooseTest or the learner picks one.
  cbSimple->setCurrentIndex(-1);
}

int TesterPage::TestCount() const { return cbSimple->count(); }

// Emits no testChosen, since activated fires only on the learner's own pick.
void TesterPage::ChooseTest(int position) { cbSimple->setCurrentIndex(position); }

int TesterPage::ChosenTest() const { return cbSimple->currentIndex(); }

int TesterPage::ChosenEntry() const {
  // A position that is no entry of the list (typed text) names a saved filter.
  const int position = cbSimple->currentIndex();
  // After entry 2 is picked and the learner types over it, currentIndex stays 2 but the text no
  // longer matches its item, so the answer is -1.
  return position >= 0 && cbSimple->currentText() == cbSimple->itemText(position) ? position : -1;
}

std::string TesterPage::ChosenTestText() const { return FromQString(cbSimple->currentText()); }

void TesterPage::ShowChecks(bool advanced, bool newOnly) {
  cbAdvanced->setChecked(advanced);
  cbNewOnly->setChecked(newOnly);
}

bool TesterPage::AdvancedChecked() const { return cbAdvanced->isChecked(); }

bool TesterPage::NewOnlyChecked() const { return cbNewOnly->isChecked(); }

void TesterPage::FocusAnswer() {
  if (window()->isVisible()) reVerb->setFocus();
}

void TesterPage::ClearAnswer() { reVerb->clear(); }

// Hidden: "Next Letter" is 180 to 252 and "Answer" 256 to 326, as the constructor placed them.
// Shown: "Answer" is 251 to 299, leaving 302 to 326 for the speaker.
void TesterPage::ShowSpeaker(bool shown) {
  // "Next Letter" and "Answer" give up a little width to the button.
  bnNextLetter->setGeometry(180, 188, shown ? 68 : 72, 22);
  bnAnswer->setGeometry(shown ? 251 : 256, 188, shown ? 48 : 70, 22);
  bnSpeak->setGeometry(302, 188, 24, 22);
  bnSpeak->setVisible(shown);
}

void TesterPage::ShowSpeechNote(const QString& why) {
  // lbAnswer is raised again after the note is told, so a shown answer keeps covering the note.
  lbSpeechNote->Tell(why);
  lbAnswer->raise();
}

// The label is created only on the first non-empty sentence. Empty sentences before that make
// nothing, and later ones go to the existing label.
void TesterPage::ShowExplanation(std::string_view sentence, std::size_t begin, std::size_t end) {
  // Made when first needed: nothing of it at the start.
  if (lbExplanation == nullptr) {
    if (sentence.empty()) return;
    PLACE(lbExplanation, ExplanationLabel, this, 8, 285, 337, 48);
    lbExplanation->setFont(PixelFont("Tahoma", 11));
  }
  lbExplanation->ShowSentence(sentence, begin, end);
}

}  // namespace parlavo

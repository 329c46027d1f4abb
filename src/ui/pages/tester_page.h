// SPDX-License-Identifier: GPL-3.0-or-later
// The "VERB TESTER" page: the question asked, the answer box with its accent
// buttons, the MULTI test list, and the list of the test's questions beside the
// SINGLE verb tests. The page lays itself out, shows plain data (the question
// loop's view, the rows, the test names) and speaks in signals; what it shows
// itself never comes back as the learner's input.
#pragma once

#include <QWidget>
#include <array>
#include <string>
#include <string_view>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTextEdit;

namespace parlavo {

struct QuestionView;
class AlsoRightLine;
class SpeakerButton;
class SpeechNote;
class TodayLine;
class ExplanationLabel;

class TesterPage : public QWidget {
  Q_OBJECT
 public:
  explicit TesterPage(QWidget* parent = nullptr);

  // The labels, the selected row, and the answer box's text, colours and caret as
  // the question loop describes them.
  void Show(const QuestionView& view);
  // The rows of the question list (Windows-1252), row 0 selected.
  void ShowRows(const std::vector<std::string>& rows);
  int RowCount() const;
  // lbVerbTitle (Windows-1252).
  void ShowTitle(const std::string& title);
  // The question list's tab, where a new test is seen.
  void ShowQuestionList();
  // The tab a start shows: the SINGLE verb tests while the MULTI list is at the
  // current filter, which is no ready-made test, the question list otherwise.
  void ShowStartTab();

  // The MULTI test list: the current filter, the saved filters, the presets, then
  // `more` (Windows-1252); nothing chosen.
  void ShowTests(const std::vector<std::string>& saved, const std::vector<std::string>& presets,
                 const std::vector<std::string>& more);
  int TestCount() const;
  void ChooseTest(int position);
  // The entry chosen last (also while the box holds typed text).
  int ChosenTest() const;
  // The entry the box shows, -1 when it holds typed text that is no entry.
  int ChosenEntry() const;
  std::string ChosenTestText() const;  // Windows-1252
  // The two check boxes kept with the options.
  void ShowChecks(bool advanced, bool newOnly);
  bool AdvancedChecked() const;
  bool NewOnlyChecked() const;

  // The answer box.
  void FocusAnswer();
  void ClearAnswer();
  TodayLine* Today() const { return lbToday; }
  // The line under the answer box that says why the right form is what it is
  // (Windows-1252, its bytes [begin, end) the irregular part); "" hides it.
  void ShowExplanation(std::string_view sentence, std::size_t begin, std::size_t end);

  // The speaker button beside "Answer", and Ctrl+L, only when speech is available.
  void ShowSpeaker(bool shown);
  // Why nothing was heard, under the answer box until the answer is shown there.
  void ShowSpeechNote(const QString& why);

 signals:
  // The learner's text (Windows-1252, one line) and the caret after the change; also
  // when the box gains or loses the focus.
  void answerEdited(const std::string& text, int caret);
  // A key went down in the box: where the caret was, and the virtual key.
  void answerKeyDown(int caret, int virtualKey);
  // "á" ... "ñ", "ü", with the box's selection.
  void accentClicked(const std::string& accent, int selectionStart, int selectionLength);
  void answerClicked();               // "Answer"
  void speakClicked();                // the speaker button or Ctrl+L
  void nextLetterClicked(int caret);  // "Next Letter", the box's caret
  void moveClicked(int step);         // "Next->" +1, "<- Previous" -1
  void rowClicked(int row);           // a row of the question list, the selected one too
  void randomiseClicked();            // "Randomise"
  void goClicked();                   // "GO" beside the MULTI test list
  void testChosen();                  // an entry of the MULTI test list picked
  void advancedClicked();             // "Display advanced tab"
  void newOnlyClicked();              // "Only ask untested verbs"
  void statisticsClicked();           // "Statistics"
  // A SINGLE verb test button: its verb, and the tense box's position (-1 for typed
  // text, which counts as Present).
  void singleVerbClicked(const std::string& verb, int tensePosition);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void AnswerEdited();
  // The "SINGLE Verb Tests" tab's controls, made in `holder` when it is first shown.
  void BuildSingleVerbTests(QWidget* holder);

  bool showing_ = false;  // the page writes its controls: no input signalled
  QGroupBox* gbCurrentVerb = nullptr;
  QLabel *lbTenseCaption = nullptr, *lbTense = nullptr, *lbPersonCaption = nullptr, *lbPerson = nullptr,
         *lbVerbCaption = nullptr, *lbVerb = nullptr, *lbVerbHidden = nullptr, *lbTrans = nullptr, *lbNoTran = nullptr,
         *lbAnswer = nullptr, *lbAnswerCaption = nullptr;
  QTextEdit* reVerb = nullptr;
  QCheckBox* cbAdvanced = nullptr;
  QGroupBox* gbMultiTests = nullptr;
  QLabel* lbMultiPrompt = nullptr;
  QComboBox* cbSimple = nullptr;
  QCheckBox* cbNewOnly = nullptr;
  QTabWidget* pcDisplay = nullptr;
  QWidget *tsVerbList = nullptr, *tsSingleVerb = nullptr;
  QLabel* lbVerbTitle = nullptr;
  QListWidget* lbVerbs = nullptr;
  QLabel* lbSingleTense = nullptr;
  TodayLine* lbToday = nullptr;               // "Today: ..." beside bnStatistics
  AlsoRightLine* lbAlsoRight = nullptr;       // beside "Answer:", over the answer box
  ExplanationLabel* lbExplanation = nullptr;  // under lbAnswer, over the MULTI group's caption; made when first shown
  QTabWidget* pcRegIreg = nullptr;
  QWidget *tsRegular = nullptr, *tsIrregular = nullptr;
  // The accents "á" to "ñ", then "Answer" (bnAnswer) and "Next Letter" (bnNextLetter).
  QPushButton *bnAAcute = nullptr, *bnEAcute = nullptr, *bnIAcute = nullptr, *bnOAcute = nullptr, *bnUAcute = nullptr,
              *bnNTilde = nullptr, *bnAnswer = nullptr, *bnNextLetter = nullptr;
  QPushButton* bnUDiaeresis = nullptr;  // "ü", beside the six accent buttons
  SpeakerButton* bnSpeak = nullptr;     // after "Answer", narrowed to make room
  SpeechNote* lbSpeechNote = nullptr;   // under lbAnswer, which covers it when shown
  QPushButton* bnGo = nullptr;
  QPushButton *bnPrevious = nullptr, *bnNext = nullptr, *bnRandomise = nullptr;  // "<- Previous", "Next->", "Randomise"
  QPushButton* bnStatistics = nullptr;  // "Statistics", in the tester's header band
  // The "SINGLE Verb Tests" tab's controls (lbSingleTense, pcRegIreg, tsRegular and
  // tsIrregular too) are null until the tab is first shown.
  QComboBox* cbTenses = nullptr;
  // The 36 single-verb buttons, regular ones first, in the order of their captions.
  std::array<QPushButton*, 36> SingleVerbButtons{};
};

}  // namespace parlavo

// SPDX-License-Identifier: GPL-3.0-or-later
// The "Options" page: the learner's options shown and read back as a TOptions, and
// the two export buttons. The page keeps its controls; the window hears its signals.
// The controls are made when the page is first shown or read.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "lazy_page.h"
#include "options.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace parlavo {

class TNewIntEdit;
class TNewRealEdit;

class OptionsPage : public LazyPage {
  Q_OBJECT
 public:
  explicit OptionsPage(QWidget* parent = nullptr);

  // The options this page shows; the rest of `options` belongs to other pages.
  void Show(const TOptions& options);
  // Copies the page into its part of `options`. Blank or unreadable pause text keeps
  // the pause time `options` holds (reading the field updates its last value).
  void Read(TOptions& options);
  // "Verbs in test" as typed (TNewIntEdit::Value), or nothing before the page is
  // made, when it can only show what Show gave it. Read keeps only a count that
  // IsVerbsInTest allows.
  std::optional<std::int32_t> TypedVerbsInTest();
  // The field shows `count` again (the count in force after a refused entry).
  void ShowVerbsInTest(std::int32_t count);
  // "Daily goal" as typed, or nothing before the page is made.
  std::optional<std::int32_t> TypedDailyGoal();
  void ShowDailyGoal(std::int32_t answers);
  // "Speak each right answer" and "Listen and write", only when speech is available.
  void ShowSpeechOptions(bool shown);

 signals:
  // Any option check box or radio button, clicked by the learner.
  void optionClicked();
  // One of the seven check boxes: the answer is checked again, so a changed option shows.
  void answerCheckChanged();
  void pauseTimeEdited();
  // "Verbs in test" was edited and left (or Enter pressed).
  void verbsInTestEdited();
  // "Daily goal" was edited and left.
  void dailyGoalEdited();
  void exportAllClicked();      // "Output all verbs to text file"
  void exportSpecialClicked();  // "Special Verb Output"
  // A numeric field refused its text: "Input error" and why (lines end in CR LF).
  void inputError(const QString& text);

 protected:
  void Build(QWidget* page) override;

 private:
  void ShowOnControls(const TOptions& options);
  Country ChosenCountry() const;
  // The pause field's number, or nothing for blank or unreadable text.
  std::optional<float> ReadablePause();

  std::vector<TOptions> shownBeforeBuilt_;
  float pauseInForce_ = TOptions{}.pausetime;  // what the field shows again after unreadable text

  QLabel* Label13 = nullptr;
  QCheckBox *cbExactL = nullptr, *cbErrShow = nullptr, *cbBeep = nullptr, *cbAutoRandom = nullptr,
            *cbPauseCorr = nullptr, *cbMoveOn = nullptr, *CheckBox1 = nullptr;
  QRadioButton *rbWholeWord = nullptr, *rbLetters = nullptr;
  TNewRealEdit* reTimeDelay = nullptr;
  QLabel* Label1 = nullptr;
  TNewIntEdit* reVIT = nullptr;
  QLabel* lbDailyGoal = nullptr;
  TNewIntEdit* reDailyGoal = nullptr;  // answers a day, shown on the tester page and the progress chart
  QLabel* lbDailyGoalUnit = nullptr;
  QGroupBox *gbDisplay = nullptr, *gbCountry = nullptr;
  QRadioButton *rbEng = nullptr, *rbSpan = nullptr, *rbEngSpan = nullptr;
  QRadioButton *rbdpSp = nullptr, *rbdpLA = nullptr, *rbdpArg = nullptr, *rbdpAll = nullptr;
  QPushButton *bnVerbToFile = nullptr, *bnSpecialOutput = nullptr;
  QCheckBox *cbSpeakRight = nullptr, *cbListen = nullptr;
  bool speechShown_ = false;
};

}  // namespace parlavo

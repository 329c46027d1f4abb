// SPDX-License-Identifier: GPL-3.0-or-later
#include "options_page.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <utility>

#include "fonts.h"
#include "num_edit.h"
#include "number_text.h"
#include "place.h"
#include "text_codec.h"

namespace parlavo {

// Nothing is made here; Build runs on the first show or the first Read.
OptionsPage::OptionsPage(QWidget* parent) : LazyPage(parent) {}

void OptionsPage::Build(QWidget* page) {
  PLACE(Label13, QLabel, page, 8, 48, 300, 16);
  Label13->setText("Select the configuration of the Verb Tutor:");
  Label13->setFont(PixelFont("MS Sans Serif", 11, true));

  // Each box is made at x 8, 270 wide and ticked; boxes whose text wraps or sits beside a field
  // get their geometry set again afterwards.
  auto check = [&](QCheckBox*& box, const char* name, int y, int h, const QString& text) {
    box = Place<QCheckBox>(page, name, 8, y, 270, h);
    box->setText(text);
    box->setChecked(true);
  };
  check(cbExactL, "cbExactL", 70, 17, "Only allow exact number of characters for the\nconjugation");
  // The text has a line break, so the box is made 30 high instead of the 17 given to check.
  cbExactL->setGeometry(8, 70, 270, 30);
  check(cbErrShow, "cbErrShow", 104, 17, "Show errors as you are typing:");
  PLACE(rbWholeWord, QRadioButton, page, 26, 122, 252, 17);
  rbWholeWord->setText("Colour the whole word red if incorrect");
  PLACE(rbLetters, QRadioButton, page, 26, 140, 252, 17);
  rbLetters->setText("Colour just the incorrect letters red");
  rbLetters->setChecked(true);
  check(cbBeep, "cbBeep", 162, 17, "Beep when the conjugation is correct");
  check(cbAutoRandom, "cbAutoRandom", 182, 30, "When selecting a new test, put all the verbs in\nrandom order");
  check(cbPauseCorr, "cbPauseCorr", 218, 17, "Pause ");
  // Narrowed to 56 so the box ends just before the pause field at x 64.
  cbPauseCorr->setGeometry(8, 218, 56, 17);
  reTimeDelay = Place<TNewRealEdit>(page, "reTimeDelay", 64, 216, 40, 20);
  reTimeDelay->setAlignment(Qt::AlignRight);
  reTimeDelay->setText("0.5");
  PLACE(Label1, QLabel, page, 110, 219, 170, 16);
  Label1->setText("secs when the verb is correct");
  check(cbMoveOn, "cbMoveOn", 242, 17, "Automatically move on to the next verb");
  check(CheckBox1, "CheckBox1", 264, 17, "Verbs in test:");
  // Narrowed to 96 so reVIT, made at x 104 by countField, sits to its right on the same row.
  CheckBox1->setGeometry(8, 264, 96, 17);
  // A count from 1 to `most`; leaving the field hands it to the window to check.
  auto countField = [&](const char* name, int y, std::int32_t most, std::int32_t shown, void (OptionsPage::*left)()) {
    // With both bounds on, the field accepts 1 to `most` (for reVIT, 1 to kMostVerbsInTest) and
    // starts with the default TOptions value passed as `shown`.
    auto* field = Place<TNewIntEdit>(page, name, 104, y, 50, 20);
    field->setHasMin(true);
    field->setHasMax(true);
    field->setMin(1);
    field->setMax(most);
    field->setAlignment(Qt::AlignRight);
    field->setText(QString::number(shown));
    // Leaving the field only raises the page's signal; the window checks the count and may call
    // ShowVerbsInTest or ShowDailyGoal to put back the count in force.
    connect(field, &QLineEdit::editingFinished, this, left);
    return field;
  };
  reVIT = countField("reVIT", 262, kMostVerbsInTest, TOptions{}.verbsintest, &OptionsPage::verbsInTestEdited);
  PLACE(lbDailyGoal, QLabel, page, 26, 290, 78, 16);
  lbDailyGoal->setText("Daily goal:");
  reDailyGoal = countField("reDailyGoal", 288, kMostDailyGoal, TOptions{}.dailygoal, &OptionsPage::dailyGoalEdited);
  PLACE(lbDailyGoalUnit, QLabel, page, 160, 290, 120, 16);
  lbDailyGoalUnit->setText("answers a day");
  check(cbSpeakRight, "cbSpeakRight", 316, 17, "Speak each right answer");
  check(cbListen, "cbListen", 336, 30, "Listen and write: the form is spoken, not\nshown (Ctrl+L repeats it)");
  cbListen->setGeometry(8, 336, 270, 30);
  // Speech options start unticked, and their visibility follows speechShown_, which
  // ShowSpeechOptions may have set before the page was built.
  for (QCheckBox* speech : {cbSpeakRight, cbListen}) {
    speech->setChecked(false);
    speech->setVisible(speechShown_);
  }
  // All three numeric fields report refused text through the one inputError signal.
  for (TNewXEdit* field : std::initializer_list<TNewXEdit*>{reTimeDelay, reVIT, reDailyGoal})
    connect(field, &TNewXEdit::inputError, this, &OptionsPage::inputError);

  PLACE(gbDisplay, QGroupBox, page, 290, 66, 256, 80);
  gbDisplay->setTitle("Verb Display Options");
  PLACE(rbEng, QRadioButton, gbDisplay, 10, 18, 240, 17);
  rbEng->setText("Only show the verb in English");
  PLACE(rbSpan, QRadioButton, gbDisplay, 10, 37, 240, 17);
  rbSpan->setText("Only show the verb in Spanish");
  PLACE(rbEngSpan, QRadioButton, gbDisplay, 10, 56, 240, 17);
  rbEngSpan->setText("Show the verb in Spanish and English");
  rbEngSpan->setChecked(true);

  PLACE(gbCountry, QGroupBox, page, 290, 152, 256, 98);
  gbCountry->setTitle("Country Setting");
  PLACE(rbdpSp, QRadioButton, gbCountry, 10, 18, 240, 17);
  rbdpSp->setText(QString::fromUtf8("SPAIN: T\u00fa, Vosotros"));
  rbdpSp->setChecked(true);
  PLACE(rbdpLA, QRadioButton, gbCountry, 10, 37, 240, 17);
  rbdpLA->setText(QString::fromUtf8("LATIN AMERICA: T\u00fa, no Vosotros"));
  PLACE(rbdpArg, QRadioButton, gbCountry, 10, 56, 240, 17);
  rbdpArg->setText("ARGENTINA: Vos, no Vosotros");
  PLACE(rbdpAll, QRadioButton, gbCountry, 10, 75, 240, 17);
  rbdpAll->setText(QString::fromUtf8("ALL: T\u00fa, Vos, Vosotros"));

  PLACE(bnVerbToFile, QPushButton, page, 290, 262, 256, 26);
  bnVerbToFile->setText("Output all verbs to text file");
  PLACE(bnSpecialOutput, QPushButton, page, 290, 294, 256, 26);
  bnSpecialOutput->setText("Special Verb Output");

  // Only a learner's click emits clicked, not setChecked, so ShowOnControls never raises
  // optionClicked.
  for (QAbstractButton* option : std::initializer_list<QAbstractButton*>{
           cbExactL, cbErrShow, rbWholeWord, rbLetters, cbBeep, cbAutoRandom, cbPauseCorr, cbMoveOn, CheckBox1, rbEng,
           rbSpan, rbEngSpan, rbdpSp, rbdpLA, rbdpArg, rbdpAll, cbSpeakRight, cbListen})
    connect(option, &QAbstractButton::clicked, this, &OptionsPage::optionClicked);
  // Connected after optionClicked: the options are read before the answer is checked.
  for (QCheckBox* option : {cbExactL, cbErrShow, cbBeep, cbAutoRandom, cbPauseCorr, cbMoveOn, CheckBox1})
    connect(option, &QCheckBox::clicked, this, &OptionsPage::answerCheckChanged);
  connect(reTimeDelay, &QLineEdit::textEdited, this, [this] {
    // Each keystroke that leaves a readable number makes it the pause in force; the signal is
    // emitted even when the text is unreadable.
    if (const std::optional<float> seconds = ReadablePause()) pauseInForce_ = *seconds;
    emit pauseTimeEdited();
  });
  // Text that is no number ("+-1") never becomes the pause: once the learner leaves
  // the field it shows the pause in force again, rather than a value nothing uses.
  connect(reTimeDelay, &QLineEdit::editingFinished, this, [this] {
    // setText is not a learner edit, so it does not raise textEdited and pauseTimeEdited again.
    if (!ReadablePause()) reTimeDelay->setText(ToQString(FormatSingle(pauseInForce_)));
  });
  connect(bnVerbToFile, &QPushButton::clicked, this, &OptionsPage::exportAllClicked);
  connect(bnSpecialOutput, &QPushButton::clicked, this, &OptionsPage::exportSpecialClicked);

  // The options shown before, in turn: a radio button left alone by one keeps what
  // the one before chose, as on a page made at once.
  for (const TOptions& options : std::exchange(shownBeforeBuilt_, {})) ShowOnControls(options);
}

void OptionsPage::Show(const TOptions& options) {
  // Before the controls exist, calls are queued in order and Build replays them all.
  if (Built())
    ShowOnControls(options);
  else
    shownBeforeBuilt_.push_back(options);
}

void OptionsPage::ShowOnControls(const TOptions& options) {
  cbExactL->setChecked(options.exact);
  cbErrShow->setChecked(options.showerr);
  rbWholeWord->setChecked(options.word);
  rbLetters->setChecked(options.letters);
  cbBeep->setChecked(options.beep);
  cbAutoRandom->setChecked(options.random);
  cbPauseCorr->setChecked(options.pause);
  reTimeDelay->setText(ToQString(FormatSingle(options.pausetime)));
  // Showing options also resets what the pause field falls back to after unreadable text.
  pauseInForce_ = options.pausetime;
  cbMoveOn->setChecked(options.move);
  reVIT->setText(QString::number(options.verbsintest));
  reDailyGoal->setText(QString::number(options.dailygoal));
  cbSpeakRight->setChecked(options.speakright);
  cbListen->setChecked(options.listen);
  // With eng alone rbEng is picked, with span alone rbSpan, and with both rbEngSpan, since it is
  // set last; with neither, the buttons keep their last choice.
  if (options.eng) rbEng->setChecked(true);
  if (options.span) rbSpan->setChecked(true);
  if (options.eng && options.span) rbEngSpan->setChecked(true);
  // Any value besides the three named countries, kAllCountries included, selects ALL.
  switch (options.country) {
    case kSpain: rbdpSp->setChecked(true); break;
    case kLatinAmerica: rbdpLA->setChecked(true); break;
    case kArgentina: rbdpArg->setChecked(true); break;
    default: rbdpAll->setChecked(true); break;
  }
}

void OptionsPage::Read(TOptions& options) {
  // A page never shown is built here, so the values read are the defaults with any queued Show
  // calls replayed over them.
  EnsureBuilt();
  options.exact = cbExactL->isChecked();
  options.showerr = cbErrShow->isChecked();
  options.word = rbWholeWord->isChecked();
  options.letters = rbLetters->isChecked();
  options.beep = cbBeep->isChecked();
  options.random = cbAutoRandom->isChecked();
  options.pause = cbPauseCorr->isChecked();
  // The field's own reading, so the options never take a number the field calls
  // unreadable.
  if (const std::optional<float> seconds = ReadablePause()) options.pausetime = pauseInForce_ = *seconds;
  options.move = cbMoveOn->isChecked();
  // A count is taken only if the field's reading equals its last value and IsVerbsInTest accepts
  // it; otherwise options.verbsintest keeps what it held.
  if (const std::int32_t count = reVIT->Value(); count == reVIT->LastValue() && IsVerbsInTest(count))
    options.verbsintest = count;
  // The same rule as the verb count, with IsDailyGoal as the test.
  if (const std::int32_t goal = reDailyGoal->Value(); goal == reDailyGoal->LastValue() && IsDailyGoal(goal))
    options.dailygoal = goal;
  options.eng = rbEng->isChecked();
  options.span = rbSpan->isChecked();
  options.country = ChosenCountry();
  options.speakright = cbSpeakRight->isChecked();
  options.listen = cbListen->isChecked();
}

Country OptionsPage::ChosenCountry() const {
  // The buttons are tried in order, and ALL is the answer when none of the first three is checked.
  if (rbdpSp->isChecked()) return kSpain;
  if (rbdpLA->isChecked()) return kLatinAmerica;
  if (rbdpArg->isChecked()) return kArgentina;
  return kAllCountries;
}

std::optional<float> OptionsPage::ReadablePause() {
  const double seconds = reTimeDelay->Value();
  // A reading counts only when Value() agrees with LastValue() and is not kNoValue; for example,
  // 0.5 and 0.5 give 0.5f.
  if (seconds != reTimeDelay->LastValue() || seconds == kNoValue) return std::nullopt;
  return static_cast<float>(seconds);
}

std::optional<std::int32_t> OptionsPage::TypedVerbsInTest() {
  // Without controls there is no typed text to report, so the result is empty rather than a
  // default.
  if (!Built()) return std::nullopt;
  return reVIT->Value();
}

void OptionsPage::ShowVerbsInTest(std::int32_t count) {
  // Before building there is nothing to update: Build starts the field at the default and then
  // replays Show's queued options.
  if (Built()) reVIT->setText(QString::number(count));
}

std::optional<std::int32_t> OptionsPage::TypedDailyGoal() {
  if (!Built()) return std::nullopt;
  return reDailyGoal->Value();
}

void OptionsPage::ShowDailyGoal(std::int32_t answers) {
  if (Built()) reDailyGoal->setText(QString::number(answers));
}

void OptionsPage::ShowSpeechOptions(bool shown) {
  // The flag is kept for Build; once built, the two boxes are shown or hidden at once.
  speechShown_ = shown;
  if (!Built()) return;
  cbSpeakRight->setVisible(shown);
  cbListen->setVisible(shown);
}

}  // namespace parlavo

// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: navigation faces, keyboard page stepping, the question clock,
// help topics, the web link and the two export buttons.
#include <algorithm>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRadioButton>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <memory>

#include "atomic_file.h"
#include "clickable_label.h"
#include "fake_platform.h"
#include "file_man.h"
#include "text_codec.h"
#include "find_child.h"
#include "fonts.h"
#include "main_window.h"
#include "num_edit.h"
#include "page_control.h"
#include "question_loop.h"
#include "run_out.h"
#include "verb_ini_fixture.h"

using namespace parlavo;
using parlavo::fixtures::Child;
using parlavo::fixtures::FakePlatform;
using parlavo::fixtures::RunOut;

// Registers the vector with the meta-type system, which it needs before it can serve as a QTest
// data column in the navigation and Ctrl+Tab tables.
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

// One second on the fake platform's clock. Tests move time forward by adding multiples of it to
// platform_.now.
constexpr double kSecond = FakePlatform::kSecond;

void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

// Going backward sends Backtab with Ctrl+Shift, the key Qt reports for Shift+Tab, rather than Tab
// with Shift added.
void CtrlTab(QWidget* focus, bool back = false) {
  if (back)
    QTest::keyClick(focus, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
  else
    QTest::keyClick(focus, Qt::Key_Tab, Qt::ControlModifier);
}

// Types text key by key, accented letters included.
void Type(QWidget* widget, const QString& text) {
  // Each character goes out as a press and release with key code 0 and the character as the event
  // text. This lets letters that have no Qt::Key value still reach the widget as typed text.
  for (QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &release);
  }
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  // This temporary folder becomes the working directory for the whole run, so verb.ini,
  // Parlavo.ini, Results.txt and the exports are all written inside it.
  QTemporaryDir dir_;
  QString oldCurrent_;
  // The fake platform records messages, beeps, help contexts and web pages, and it supplies the
  // clock. It is rebuilt in init so nothing recorded carries over between tests.
  FakePlatform platform_;
  std::unique_ptr<TfrmVerbTester> window_;

  // The grey (upper) faces that are showing; the current page's is hidden.
  std::vector<int> PagesWithGreyFace() const {
    // Each of the six upper faces that is not hidden adds its Tag. On the tester this gives {1, 2,
    // 3, 4, 5}, because the face for page 0 is hidden. The list is sorted so the comparison does
    // not depend on the loop order.
    std::vector<int> pages;
    for (const char* upper : {"imgVTutor", "imgAdv", "imgReg", "imgconj", "imgOpt", "imgHelp"})
      if (!Child<ClickableLabel>(window_, upper)->isHidden())
        pages.push_back(Child<ClickableLabel>(window_, upper)->Tag);
    std::sort(pages.begin(), pages.end());
    return pages;
  }

  // Sends Ctrl+Tab to the page widget at the given index, which is how the tests leave a page
  // using the keyboard.
  void StepFromPage(int page) { CtrlTab(Child<TPageControl>(window_, "tsParlavo")->widget(page)); }
  double StartTime() const { return window_->Session().Loop().StartTime(); }
  double AnswerTime() const { return window_->Session().Loop().AnswerTime(); }
  // The tests treat equal start and answer times as a running clock. A pause leaves the answer
  // time at the moment the clock was paused.
  bool ClockRuns() const { return StartTime() == AnswerTime(); }

 private slots:
  void initTestCase() {
    InstallFontSubstitutes();  // as the program does before its first window
    QVERIFY(dir_.isValid());
    oldCurrent_ = QDir::currentPath();
    QDir::setCurrent(dir_.path());
    // The verb file holds two verbs, ser and ir, separated by CRLF and blank lines. This is why
    // the conjugator list later has exactly two entries.
    QVERIFY(parlavo::fixtures::WriteVerbIni("verb.ini", "@ser;to be\r\n\r\n@ir;to go\r\n\r\n"));
  }
  void cleanupTestCase() { QDir::setCurrent(oldCurrent_); }

  void init() {
    // Every window saves its settings and results on the way out; start afresh.
    QFile::remove("Parlavo.ini");
    QFile::remove("Results.txt");
    platform_ = FakePlatform{};
    // The program folder is the temporary folder with a trailing slash, so paths built from it
    // land in that folder.
    platform_.programFolder = dir_.path() + "/";
    window_ = std::make_unique<TfrmVerbTester>(platform_);
    window_->show();
    // The window has to be exposed before mouse clicks and focus changes sent to it take effect.
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }
  void cleanup() { window_.reset(); }

  void startsOnTheTesterWithItsButtonBlue() {
    QCOMPARE(Child<TPageControl>(window_, "tsParlavo")->currentIndex(), int(TfrmVerbTester::kVerbPage));
    QCOMPARE(window_->ShownPage(), int(TfrmVerbTester::kVerbPage));
    QCOMPARE(PagesWithGreyFace(), (std::vector<int>{1, 2, 3, 4, 5}));
    QVERIFY(platform_.messages.empty());
    // The conjugator's list is filled only when its page first shows, so the face is clicked
    // before the count is checked.
    Click(Child<ClickableLabel>(window_, "imgconj"));  // the conjugator fills its list when first shown
    QCOMPARE(Child<QComboBox>(window_, "cbConj")->count(), 2);
    QCOMPARE(Child<QComboBox>(window_, "cbConj")->itemText(1), QString("ir"));
  }

  // Nothing shows the regular endings before their page does; they are written on
  // the way there, by a click or by code.
  void regularEndingsAreWrittenWhenTheirPageIsFirstShown() {
    QVERIFY(Child<QTextEdit>(window_, "reConjugations")->toPlainText().isEmpty());
    Click(Child<ClickableLabel>(window_, "imgReg"));
    QVERIFY(Child<QTextEdit>(window_, "reConjugations")->toPlainText().contains("AR\tER\tIR"));

    window_.reset();
    // This second window is never shown. Setting the page index from code alone must still write
    // the endings.
    window_ = std::make_unique<TfrmVerbTester>(platform_);
    Child<TPageControl>(window_, "tsParlavo")->setCurrentIndex(TfrmVerbTester::kConjugationPage);
    QVERIFY(Child<QTextEdit>(window_, "reConjugations")->toPlainText().contains("AR\tER\tIR"));
  }

  void navigationImageShowsItsPage_data() {
    QTest::addColumn<QString>("image");
    QTest::addColumn<int>("page");
    QTest::addColumn<std::vector<int>>("grey");
    // Each row gives an image, the page index it shows, and the faces that should then be grey:
    // every page except the one now current.
    QTest::newRow("Options") << "imgOpt" << 3 << std::vector<int>{0, 1, 2, 4, 5};
    QTest::newRow("Advanced Tests") << "imgAdv" << 2 << std::vector<int>{0, 1, 3, 4, 5};
    QTest::newRow("Regular Endings") << "imgReg" << 1 << std::vector<int>{0, 2, 3, 4, 5};
    QTest::newRow("Verb Conjugator") << "imgconj" << 5 << std::vector<int>{0, 1, 2, 3, 4};
    QTest::newRow("Help") << "imgHelp" << 4 << std::vector<int>{0, 1, 2, 3, 5};
  }
  void navigationImageShowsItsPage() {
    QFETCH(QString, image);
    QFETCH(int, page);
    QFETCH(std::vector<int>, grey);
    Click(window_->findChild<ClickableLabel*>(image));
    QCOMPARE(Child<TPageControl>(window_, "tsParlavo")->currentIndex(), page);
    QCOMPARE(PagesWithGreyFace(), grey);
    // Back to the tester: its button blue again, the other grey again.
    Click(Child<ClickableLabel>(window_, "imgVTutor"));
    QCOMPARE(Child<TPageControl>(window_, "tsParlavo")->currentIndex(), 0);
    QCOMPARE(PagesWithGreyFace(), (std::vector<int>{1, 2, 3, 4, 5}));
  }

  void clickingTheBlueButtonChangesNothing() {
    Click(Child<ClickableLabel>(window_, "imgOpt"));
    const double startBefore = StartTime(), answerBefore = AnswerTime();
    platform_.now += 30 * kSecond;
    // After thirty seconds on the fake clock, clicking the face of the page already current leaves
    // the page, the faces and both clock times unchanged.
    Click(Child<ClickableLabel>(window_, "Image15"));  // the blue face of "Options", now on top
    QCOMPARE(Child<TPageControl>(window_, "tsParlavo")->currentIndex(), 3);
    QCOMPARE(window_->ShownPage(), 3);
    QCOMPARE(PagesWithGreyFace(), (std::vector<int>{0, 1, 2, 4, 5}));
    QCOMPARE(StartTime(), startBefore);
    QCOMPARE(AnswerTime(), answerBefore);
  }

  void statisticsHasNoNavigationImage() {
    // Every clickable label in the navigation strip is checked, and none may carry the statistics
    // page's tag. A failure names the offending label.
    for (ClickableLabel* image : Child<QFrame>(window_, "Panel1")->findChildren<ClickableLabel*>())
      QVERIFY2(image->Tag != TfrmVerbTester::kStatsPage, qPrintable(image->objectName()));
  }

  void ctrlTabVisitsVisibleTabsOnly_data() {
    QTest::addColumn<bool>("advanced");
    QTest::addColumn<bool>("back");
    QTest::addColumn<std::vector<int>>("visits");
    // With the advanced tab hidden, stepping forward from 0 skips page 2: it visits 1, 3, 4, 5 and
    // then wraps to 0. Stepping backward visits 5, 4, 3, 1, 0.
    QTest::newRow("forward") << false << false << std::vector<int>{1, 3, 4, 5, 0};
    QTest::newRow("backward") << false << true << std::vector<int>{5, 4, 3, 1, 0};
    QTest::newRow("forward, advanced tab") << true << false << std::vector<int>{1, 2, 3, 4, 5, 0};
    QTest::newRow("backward, advanced tab") << true << true << std::vector<int>{5, 4, 3, 2, 1, 0};
  }
  void ctrlTabVisitsVisibleTabsOnly() {
    QFETCH(bool, advanced);
    QFETCH(bool, back);
    QFETCH(std::vector<int>, visits);
    // The advanced tab's visibility is set for each row before stepping, so the same loop covers
    // both layouts.
    Child<TPageControl>(window_, "tsParlavo")->setPageTabVisible(TfrmVerbTester::kAdvancedPage, advanced);
    std::vector<int> seen;
    for (std::size_t i = 0; i < visits.size(); ++i) {
      CtrlTab(Child<TPageControl>(window_, "tsParlavo")->currentWidget(), back);
      seen.push_back(Child<TPageControl>(window_, "tsParlavo")->currentIndex());
    }
    QCOMPARE(seen, visits);
    // Stepping with the keyboard leaves the navigation faces as they were.
    QCOMPARE(window_->ShownPage(), 0);
  }

  void ctrlTabWorksFromInsideTheAnswerBox() {
    Child<QTextEdit>(window_, "reVerb")->setFocus();
    // Ctrl+Tab pressed inside the answer box must change the page and must not leave a tab
    // character in the box.
    CtrlTab(Child<QTextEdit>(window_, "reVerb"));
    QCOMPARE(Child<TPageControl>(window_, "tsParlavo")->currentIndex(), 1);
    QVERIFY(Child<QTextEdit>(window_, "reVerb")->toPlainText().isEmpty());
  }

  void clockPausedWhileAwayWithCtrlTab() {
    const double start = StartTime();
    // Ten seconds pass on the tester, and then Ctrl+Tab leaves it, which pauses the clock.
    platform_.now += 10 * kSecond;
    StepFromPage(0);  // to "Conjugations": pause
    QVERIFY(!ClockRuns());
    platform_.now += 120 * kSecond;
    // Starting from page 1 with the advanced tab hidden, four steps go 3, 4, 5 and then 0,
    // arriving back on the tester.
    for (int i = 0; i < 4; ++i)
      StepFromPage(Child<TPageControl>(window_, "tsParlavo")->currentIndex());  // round to the tester
    QCOMPARE(Child<TPageControl>(window_, "tsParlavo")->currentIndex(), 0);
    QVERIFY(ClockRuns());
    // Only the ten seconds before leaving count.
    QVERIFY(qAbs((platform_.now - StartTime()) - 10 * kSecond) < 1e-9);
    QVERIFY(StartTime() > start);
  }

  void navigationImagesNeitherPauseNorResume() {
    const double start = StartTime();
    platform_.now += 5 * kSecond;
    // Moving by image keeps the clock running and leaves the start time where it was.
    Click(Child<ClickableLabel>(window_, "imgOpt"));
    QVERIFY(ClockRuns());
    QCOMPARE(StartTime(), start);
    // Paused by leaving with Ctrl+Tab, then back by image: stays paused.
    Click(Child<ClickableLabel>(window_, "imgVTutor"));
    StepFromPage(0);
    const double pausedAt = AnswerTime();
    platform_.now += 60 * kSecond;
    // The clock was paused by Ctrl+Tab. Coming back through an image leaves it paused, with the
    // answer time still at the moment it stopped.
    Click(Child<ClickableLabel>(window_, "imgVTutor"));
    QVERIFY(!ClockRuns());
    QCOMPARE(AnswerTime(), pausedAt);
  }

  void applicationFocusPausesAndResumes() {
    // Invokes the application's applicationStateChanged signal directly, which imitates the
    // program losing or regaining focus without any real window-system event.
    auto state = [](Qt::ApplicationState s) {
      QMetaObject::invokeMethod(qApp, "applicationStateChanged", Qt::DirectConnection, Q_ARG(Qt::ApplicationState, s));
    };
    platform_.now += 7 * kSecond;
    state(Qt::ApplicationInactive);
    QVERIFY(!ClockRuns());
    const double pausedAt = AnswerTime();
    platform_.now += 3 * kSecond;
    // A second pause while already paused must not move the recorded pause time.
    state(Qt::ApplicationHidden);  // a second pause keeps the first one's time
    QCOMPARE(AnswerTime(), pausedAt);

    // Back while another page is current: still paused.
    Click(Child<ClickableLabel>(window_, "imgHelp"));
    platform_.now += 100 * kSecond;
    state(Qt::ApplicationActive);
    QVERIFY(!ClockRuns());

    // Until the tester is reached by the keyboard.
    for (int guard = 0; guard < 6 && Child<TPageControl>(window_, "tsParlavo")->currentIndex() != 0; ++guard)
      StepFromPage(Child<TPageControl>(window_, "tsParlavo")->currentIndex());
    QVERIFY(ClockRuns());
    // Only the seven seconds before the application went inactive count toward the elapsed time.
    QVERIFY(qAbs((platform_.now - StartTime()) - 7 * kSecond) < 1e-9);
  }

  void helpButtonsOpenTheirTopics_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("context");
    // Each row pairs a Help page button with the help context it must request. Options and Country
    // share context 13.
    const std::pair<const char*, int> topics[] = {
        {"bnHelpIndex", 9999}, {"bnHelpOptions", 13},     {"bnHelpMainScreen", 4},   {"bnHelpWelcome", 1},
        {"bnHelpCountry", 13}, {"bnHelpTester", 5},       {"bnHelpIntroduction", 2}, {"bnHelpFeatures", 3},
        {"bnHelpVerbList", 6}, {"bnHelpStartSingle", 10}, {"bnHelpSingleTests", 7},  {"bnHelpStartList", 11},
        {"bnHelpTestList", 8}, {"bnHelpStartSaving", 12}, {"bnHelpSavingTests", 14}, {"bnHelpReviewing", 18}};
    for (const auto& [name, context] : topics) QTest::newRow(name) << QString(name) << context;
  }
  void helpButtonsOpenTheirTopics() {
    QFETCH(QString, button);
    QFETCH(int, context);
    Click(Child<ClickableLabel>(window_, "imgHelp"));
    auto* widget = Child<QWidget>(window_, "tsHelp")->findChild<QPushButton*>(button);
    QVERIFY(widget);
    Click(widget);
    // Exactly one help request is expected, carrying that button's context.
    QCOMPARE(platform_.helpContexts, std::vector<int>{context});
  }

  void webLinkOpensThePageAndNeverComplains() {
    // The fake reports that the page failed to open. The window still records the request and
    // shows no message.
    platform_.webPageOpens = false;
    Click(Child<ClickableLabel>(window_, "imgHelp"));
    Click(Child<ClickableLabel>(window_, "Label7"));
    QCOMPARE(platform_.webPages, std::vector<QString>{"https://www.gnu.org/licenses/gpl-3.0.html"});
    QVERIFY(platform_.messages.empty());
  }

  void closeButtonsCloseTheWindow_data() {
    QTest::addColumn<QString>("image");
    QTest::newRow("CLOSE") << "Image7";
    QTest::newRow("close glyph") << "Image18";
  }
  void closeButtonsCloseTheWindow() {
    QFETCH(QString, image);
    Click(window_->findChild<ClickableLabel*>(image));
    QVERIFY(!window_->isVisible());
  }

  void aRightAnswerBeepsPausesRecordsAndMovesOn() {
    // Preset 0 uses the Advanced page's filter. Clearing that filter selects every tense and
    // person, and GO then builds a 100-row test.
    Child<QComboBox>(window_, "cbSimple")->setCurrentIndex(0);  // "Current Filter": the Advanced page
    Click(Child<QPushButton>(window_, "bnClearSettings"));      // cleared: every tense and person
    Click(Child<QPushButton>(window_, "bnGo"));                 // GO
    QCOMPARE(Child<QListWidget>(window_, "lbVerbs")->count(), 100);
    QCOMPARE(Child<QLabel>(window_, "lbVerbTitle")->text(), QString("100 conjugations in the test"));
    QCOMPARE(Child<QListWidget>(window_, "lbVerbs")->currentRow(), 0);
    const QString expected = ToQString(window_->Session().Loop().ExpectedForm());
    QVERIFY(!expected.isEmpty());

    Child<QTextEdit>(window_, "reVerb")->setFocus();
    // Typing the expected form gives three beeps and starts the tm500 pause. The row stays at 0
    // until the timer runs out, and then one result line is recorded and the box is emptied.
    Type(Child<QTextEdit>(window_, "reVerb"), expected);
    QCOMPARE(platform_.beeps, 3);
    QVERIFY(Child<QTimer>(window_, "tm500")->isActive());
    QCOMPARE(Child<QListWidget>(window_, "lbVerbs")->currentRow(), 0);  // the pause holds the question
    QVERIFY(RunOut(Child<QTimer>(window_, "tm500")));
    QCOMPARE(Child<QListWidget>(window_, "lbVerbs")->currentRow(), 1);
    QCOMPARE(window_->Session().Results()->ResultLines.size(), std::size_t(1));
    // Calling rfind with a start position of 0 is a starts-with check: the result line must begin
    // with the form followed by a comma.
    QVERIFY(window_->Session().Results()->ResultLines[0].rfind(FromQString(expected) + ",", 0) == 0);
    QVERIFY(Child<QTextEdit>(window_, "reVerb")->toPlainText().isEmpty());
  }

  void wrongLettersTurnRed() {
    Child<QComboBox>(window_, "cbSimple")->setCurrentIndex(0);
    Click(Child<QPushButton>(window_, "bnClearSettings"));
    Click(Child<QPushButton>(window_, "bnGo"));
    Child<QTextEdit>(window_, "reVerb")->setFocus();
    Type(Child<QTextEdit>(window_, "reVerb"), "qq");
    QTextCursor cursor(Child<QTextEdit>(window_, "reVerb")->document());
    // A cursor's char format is taken from the character before it, so position 1 reads the format
    // of the first letter typed.
    cursor.setPosition(1);  // the format of the first letter
    QCOMPARE(cursor.charFormat().foreground().color(), QColor(255, 0, 0));
    QVERIFY(window_->Session().Loop().Score() < 10);
  }

  void savedFilterNamesMustBeGivenAndUnique() {
    Click(Child<ClickableLabel>(window_, "imgAdv"));
    Child<QLineEdit>(window_, "edSave")->clear();
    // The first save has an empty name and must be refused with an "Error - No Filter Name"
    // message.
    Click(Child<QPushButton>(window_, "bnSave"));
    Child<QLineEdit>(window_, "edSave")->setText("Mine");
    Click(Child<QPushButton>(window_, "bnSave"));
    QCOMPARE(Child<QListWidget>(window_, "lbSettings")->count(), 1);
    QCOMPARE(Child<QComboBox>(window_, "cbSimple")->itemText(1), QString("Mine"));
    QCOMPARE(window_->FirstPresetIndex(), 2);
    // "MINE" differs from "Mine" only in case, yet it is refused as a duplicate. That leaves one
    // saved filter and two messages, in order.
    Child<QLineEdit>(window_, "edSave")->setText("MINE");
    Click(Child<QPushButton>(window_, "bnSave"));
    QCOMPARE(Child<QListWidget>(window_, "lbSettings")->count(), 1);
    QCOMPARE(platform_.messages.size(), std::size_t(2));
    QCOMPARE(platform_.messages[0].title, QString("Error - No Filter Name"));
    QCOMPARE(platform_.messages[1].title, QString("Duplicate Name Error"));
    // Deleting needs a selection.
    Click(Child<QPushButton>(window_, "bnDelete"));
    QCOMPARE(Child<QListWidget>(window_, "lbSettings")->count(), 1);
    Child<QListWidget>(window_, "lbSettings")->setCurrentRow(0);
    Click(Child<QPushButton>(window_, "bnDelete"));
    QCOMPARE(Child<QListWidget>(window_, "lbSettings")->count(), 0);
  }

  void draggingTheStripOrABandMovesTheWindow_data() {
    QTest::addColumn<QString>("handle");
    QTest::newRow("navigation strip") << "Panel1";
    QTest::newRow("header band") << "tsVerbBand";
  }
  void draggingTheStripOrABandMovesTheWindow() {
    QFETCH(QString, handle);
    auto* widget = window_->findChild<QWidget*>(handle);
    QVERIFY(widget);
    const QPoint before = window_->pos();
    const QPoint grip(5, 20);
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, grip);
    // The move event is built by hand so that its button state carries the held left button. The
    // window must follow the drag by the same (30, 20) offset.
    QMouseEvent move(QEvent::MouseMove, QPointF(grip + QPoint(30, 20)),
                     widget->mapToGlobal(QPointF(grip + QPoint(30, 20))), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, grip + QPoint(30, 20));
    QCOMPARE(window_->pos(), before + QPoint(30, 20));
  }

  void optionClicksReachTheOptionsRecord() {
    Click(Child<ClickableLabel>(window_, "imgOpt"));
    QVERIFY(window_->Session().Options().beep);
    Click(Child<QCheckBox>(window_, "cbBeep"));
    QVERIFY(!window_->Session().Options().beep);
    Click(Child<QRadioButton>(window_, "rbdpArg"));
    QCOMPARE(window_->Session().Options().country, kArgentina);
    // Text that is not a number leaves the last good pause time, 0.5, in place when the next
    // option click copies the settings.
    Child<TNewRealEdit>(window_, "reTimeDelay")->setText("--");  // no number: the last good pause time stays
    Click(Child<QCheckBox>(window_, "cbBeep"));
    QCOMPARE(window_->Session().Options().pausetime, 0.5f);
  }

  void advancedOptionShowsTheAdvancedTab() {
    // The checkbox is shown first so that the mouse click reaches it.
    Child<QCheckBox>(window_, "cbAdvanced")->show();
    Click(Child<QCheckBox>(window_, "cbAdvanced"));
    QVERIFY(window_->Session().Options().adv);
    QVERIFY(Child<TPageControl>(window_, "tsParlavo")->isPageTabVisible(TfrmVerbTester::kAdvancedPage));
    QCOMPARE(Child<TPageControl>(window_, "tsParlavo")->currentIndex(), int(TfrmVerbTester::kAdvancedPage));
    QCOMPARE(window_->ShownPage(), 0);  // the navigation faces stay as they were
  }

  void exportsWriteTheirFilesAndConfirm_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("firstLine");
    // clang-format off
    QTest::newRow("all verbs") << "bnVerbToFile" << "AllVerbs.txt" << QByteArray(64, '*');
    QTest::newRow("special") << "bnSpecialOutput" << "SpecialVerbs.txt"
                             << QByteArray(R"("Count","Verb","Translation","Tense","Conjugation","Irregular","Person")");
    // clang-format on
  }
  void exportsWriteTheirFilesAndConfirm() {
    QFETCH(QString, button);
    QFETCH(QString, file);
    QFETCH(QByteArray, firstLine);
    QFile::remove(file);
    // The button name is converted to Latin-1 bytes because Child looks widgets up by a char
    // pointer.
    Click(Child<QPushButton>(window_, button.toLatin1().constData()));
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readLine(), firstLine + "\r\n");
    QCOMPARE(platform_.messages.size(), std::size_t(1));
    QCOMPARE(platform_.messages[0].title, QString("Complete"));
    QCOMPARE(platform_.messages[0].text, QString("The file '%1' can be found in the Parlavo directory.").arg(file));
    QCOMPARE(platform_.messages[0].icon, MessageIcon::Exclamation);
  }

  // Installed, the window reads and writes only where it is told: settings in one
  // folder, results and exports in another, and the export message names that folder.
  void installedLayoutKeepsFilesInTheFoldersGiven() {
    window_.reset();
    QTemporaryDir places;
    QVERIFY(QDir(places.path()).mkpath("config") && QDir(places.path()).mkpath("data"));
    // Settings go to a config folder and results and exports to a data folder, while the verb file
    // is still read from the working folder.
    FileLocations files;
    files.settingsFile = places.filePath("config/Parlavo.ini");
    files.dataFolder = places.filePath("data") + "/";
    files.verbFile = dir_.filePath("verb.ini");
    platform_.files = files;
    // The working folder's files are listed before the window opens. After shutdown the list must
    // be unchanged, which proves nothing was written there.
    const QStringList workBefore = QDir().entryList(QDir::Files);
    window_ = std::make_unique<TfrmVerbTester>(platform_);
    Click(Child<QPushButton>(window_, "bnSpecialOutput"));
    QVERIFY(QFile::exists(places.filePath("data/SpecialVerbs.txt")));
    QCOMPARE(platform_.messages.size(), std::size_t(1));
    // The confirmation names the data folder using the platform's native separators.
    QCOMPARE(platform_.messages[0].text, QString("The file 'SpecialVerbs.txt' can be found in the folder '%1'.")
                                             .arg(QDir::toNativeSeparators(places.filePath("data"))));
    window_.reset();  // shutdown writes the settings
    QVERIFY(QFile::exists(files.settingsFile));
    QCOMPARE(QDir().entryList(QDir::Files), workBefore);
  }

  void specialExportHasALinePerItem() {
    Click(Child<QPushButton>(window_, "bnSpecialOutput"));
    QFile written("SpecialVerbs.txt");
    QVERIFY(written.open(QIODevice::ReadOnly));
    // The file must hold one header line plus 2 × 153 further lines, 307 line ends in total.
    QCOMPARE(written.readAll().count('\n'), qsizetype(1 + 2 * 153));
  }

  void failedExportNamesTheFailureAndDoesNotConfirm() {
    QFile::remove("AllVerbs.txt");
    // A folder sits where the export file should go, so writing it fails. The folder is removed
    // straight after the click and before the checks, so a failed check cannot leave it in place
    // to block later tests.
    QVERIFY(QDir().mkpath("AllVerbs.txt/blocked"));  // a folder where the file should go
    Click(Child<QPushButton>(window_, "bnVerbToFile"));
    QDir("AllVerbs.txt").removeRecursively();
    QCOMPARE(platform_.messages.size(), std::size_t(1));
    QCOMPARE(platform_.messages[0].title, QString("Error"));
    // The error text must name the file, and a failure prints the whole message.
    QVERIFY2(platform_.messages[0].text.contains("AllVerbs.txt"), qPrintable(platform_.messages[0].text));
  }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"

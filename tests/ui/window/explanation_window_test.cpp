// SPDX-License-Identifier: GPL-3.0-or-later
// Why a form is what it is, as the learner meets it in the window: the tester's line
// once the answer is out, never while it is being typed; practice and statistics by
// pattern.
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include "explanation_label.h"
#include "find_child.h"
#include "fonts.h"
#include "main_window.h"
#include "question_loop.h"
#include "run_out.h"
#include "text_codec.h"
#include "window_session.h"

using namespace parlavo;
using parlavo::fixtures::Child;
using parlavo::fixtures::RunOut;
using parlavo::fixtures::Type;
using parlavo::fixtures::WindowSession;

class ExplanationWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InstallFontSubstitutes(); }

  void theTesterExplainsOnceTheAnswerIsOut() {
    WindowSession session;
    QVERIFY(session.Valid());
    QVERIFY(session.WriteVerbs());
    TfrmVerbTester* w = &session.Open();
    // A single-verb test of tener's present; the question asking tengo.
    Child<QTabWidget>(w, "pcDisplay")->setCurrentIndex(1);
    Child<QComboBox>(w, "cbTenses")->setCurrentIndex(0);
    QTest::mouseClick(Child<QPushButton>(w, "bnSingleTener"), Qt::LeftButton);
    const TestList& rows = w->Session().Loop().Rows();
    const auto tengo = std::find_if(rows.begin(), rows.end(), [](const TVerb* item) { return item->Person == kYo; });
    QVERIFY(tengo != rows.end());
    Child<QListWidget>(w, "lbVerbs")->setCurrentRow(static_cast<int>(tengo - rows.begin()));
    QCOMPARE(ToQString(w->Session().Loop().ExpectedForm()), QString("tengo"));
    auto* box = Child<QTextEdit>(w, "reVerb");
    box->setFocus();

    Type(box, "tem");
    // Made when first needed: not there while the question is typed.
    QVERIFY(w->findChild<ExplanationLabel*>("lbExplanation") == nullptr);
    QTest::mouseClick(Child<QPushButton>(w, "bnAnswer"), Qt::LeftButton);
    auto* line = Child<ExplanationLabel>(w, "lbExplanation");
    QVERIFY(line->isVisibleTo(w));
    const QString why = QString::fromUtf8("tener \u00bb tengo: the yo form of the present takes a g.");
    QCOMPARE(line->PlainText(), why);
    QVERIFY(line->text().contains("<span"));  // the g in colour

    // The answer typed after it is recorded below 10: the line stays through the
    // pause and the next question's empty box, and goes at its first letter.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Backspace);
    Type(box, "ngo");
    QCOMPARE(w->Session().Results()->ResultLines.size(), std::size_t(1));
    QVERIFY(line->isVisibleTo(w));
    auto* pause = Child<QTimer>(w, "tm500");
    if (pause->isActive()) QVERIFY(RunOut(pause));
    QVERIFY(ToQString(w->Session().Loop().ExpectedForm()) != QString("tengo"));
    QVERIFY(line->isVisibleTo(w));
    QCOMPARE(line->PlainText(), why);
    Type(box, "t");
    QVERIFY(!line->isVisibleTo(w));
  }

  // "Stem change e>ie" from the MULTI list asks only tener's e>ie forms; answered,
  // they are counted under "By Pattern", whose button asks them again.
  void practiceAndStatisticsByPattern() {
    WindowSession session;
    QVERIFY(session.Valid());
    QVERIFY(session.WriteVerbs());
    TfrmVerbTester* w = &session.Open();
    auto* tests = Child<QComboBox>(w, "cbSimple");
    tests->setCurrentIndex(tests->findText("Stem change e>ie"));
    QCOMPARE(tests->currentIndex(), w->FirstReviewIndex() + 2);
    QTest::mouseClick(Child<QPushButton>(w, "bnGo"), Qt::LeftButton);
    QStringList asked;
    for (const TVerb* item : w->Session().Loop().Rows()) asked << ToQString(item->Form());
    asked.sort();
    asked.removeDuplicates();
    QCOMPARE(asked, QStringList({"tiene", "tienen", "tienes"}));
    QVERIFY(w->Session().Loop().Rows().size() > 3);

    auto* box = Child<QTextEdit>(w, "reVerb");
    box->setFocus();
    Type(box, ToQString(w->Session().Loop().ExpectedForm()));
    QCOMPARE(w->Session().Results()->ResultLines.size(), std::size_t(1));

    w->ShowStatistics();
    auto* byPattern = Child<QWidget>(w, "tsStats")->findChild<QRadioButton*>("rbPattern");
    QVERIFY(byPattern);
    byPattern->click();
    auto* grid = Child<QWidget>(w, "tsStats")->findChild<QTableWidget*>("sgPattern");
    QVERIFY(grid && grid->isVisible());
    QCOMPARE(grid->rowCount(), 1);
    QCOMPARE(grid->verticalHeaderItem(0)->text(), QString("Stem change e>ie"));
    QCOMPARE(grid->item(0, 0)->text(), QString("1"));
    QCOMPARE(grid->item(0, 1)->text(), QString("10.0"));
    QVERIFY(!Child<QWidget>(w, "tsStats")->findChild<QTableWidget*>("sgVerb")->isVisible());

    QTest::mouseClick(Child<QWidget>(w, "tsStats")->findChild<QPushButton*>("bnPractisePattern"), Qt::LeftButton);
    QCOMPARE(Child<QTabWidget>(w, "tsParlavo")->currentWidget(), Child<QWidget>(w, "tsVerb"));
    for (const TVerb* item : w->Session().Loop().Rows()) QVERIFY(ToQString(item->Form()).startsWith("tien"));
  }
};

QTEST_MAIN(ExplanationWindowTest)
#include "explanation_window_test.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// The splash and the progress window: how their bars count.
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QTest>

#include "loading_progress.h"
#include "loading_splash.h"
#include "round_half_even.h"

using namespace parlavo;

class LoadingWindowsTest : public QObject {
  Q_OBJECT
 private slots:
  // Ties go to the even neighbour, so 500.5 rounds down to 500 while 501.5 rounds up to 502;
  // values off the half round to the nearest integer as usual.
  void roundsHalfToEven_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("rounded");
    QTest::newRow("half down to even") << 500.5 << 500;
    QTest::newRow("half up to even") << 501.5 << 502;
    QTest::newRow("below half") << 2.4 << 2;
    QTest::newRow("above half") << 2.6 << 3;
    QTest::newRow("whole") << 7.0 << 7;
    QTest::newRow("zero") << 0.0 << 0;
  }
  void roundsHalfToEven() {
    QFETCH(double, value);
    QFETCH(int, rounded);
    QCOMPARE(RoundHalfEven(value), rounded);
  }

  // Each row gives a starting position, the position after one tick and the bar value. Positions
  // of 400 and 500 do not move, 700 gains one and 4000 gains four. The bar shows the position held
  // within 0 to 1000, so 4004 shows as 1000 and -20 shows as 0.
  void splashTickCreepsAndClamps_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("next");
    QTest::addColumn<int>("bar");
    QTest::newRow("small positions stay") << 400 << 400 << 400;
    QTest::newRow("tie at 500 stays even") << 500 << 500 << 500;
    QTest::newRow("above 500 creeps") << 700 << 701 << 701;
    QTest::newRow("beyond the range clamps") << 4000 << 4004 << 1000;
    QTest::newRow("negative clamps to 0") << -20 << -20 << 0;
  }
  void splashTickCreepsAndClamps() {
    QFETCH(int, position);
    QFETCH(int, next);
    QFETCH(int, bar);
    TfrmLoadingSplash splash;
    // The timer is stopped so that the one direct call to tmLoaderTimer below is the only tick the
    // checks can see.
    splash.tmLoader->stop();
    splash.SetLoadPosition(position);
    splash.tmLoaderTimer();
    QCOMPARE(splash.LoadPosition, next);
    QCOMPARE(splash.prLoading->value(), bar);
  }

  void splashHandsInfinitivesOn() {
    TfrmLoadingSplash splash;
    std::vector<std::string> seen;
    // The callback records every infinitive it is handed, so the comparison checks both that each
    // one is passed on and the order they arrive in.
    splash.OnInfinitive = [&](const std::string& infinitive) { seen.push_back(infinitive); };
    splash.AddInfinitive("ser");
    splash.AddInfinitive("ir");
    QCOMPARE(seen, (std::vector<std::string>{"ser", "ir"}));
  }

  void progressCountsWithTitle() {
    TfrmLoading progress;
    progress.tmLoader->stop();
    // With the fourth argument true, the counter is added to the title. After twelve steps and a
    // tick the title reads "12 of 153" and the bar shows 12. The next test passes false and the
    // title stays unchanged.
    progress.ShowProgress("Updating conjugation : ", 0, 153, true, true);
    for (int i = 0; i < 12; ++i) progress.StepProgress();
    progress.tmLoaderTimer();
    QCOMPARE(progress.lbTitle->text(), QString("Updating conjugation : 12 of 153"));
    QCOMPARE(progress.prLoading->value(), 12);
  }

  void progressWithoutCounterKeepsTitle() {
    TfrmLoading progress;
    progress.tmLoader->stop();
    progress.ShowProgress("Selecting verbs", 0, 40, false, true);
    progress.StepProgress();
    progress.tmLoaderTimer();
    QCOMPARE(progress.lbTitle->text(), QString("Selecting verbs"));
  }

  void progressTakesItsVisibilityAtTheFirstStep() {
    TfrmLoading progress;
    // With the last argument false, ShowProgress still shows the window. The first StepProgress
    // hides it, but a show() after that first step survives the second step.
    progress.ShowProgress("Selecting verbs", 0, 40, false, false);
    QVERIFY(progress.isVisible());
    progress.StepProgress();
    QVERIFY(!progress.isVisible());
    progress.show();
    progress.StepProgress();  // only the first step sets it
    QVERIFY(progress.isVisible());
  }
};

QTEST_MAIN(LoadingWindowsTest)
#include "loading_windows_test.moc"

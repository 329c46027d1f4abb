// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's message box shows what files hold as the very text, never as markup;
// a shutdown signal closes a box that is open and keeps any more from opening.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <csignal>

#include "desktop_platform.h"
#include "shutdown_signals.h"

using namespace parlavo;

class DesktopPlatformTest : public QObject {
  Q_OBJECT

 private slots:
  void messageTextIsShownAsPlainText_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("html line of Results.txt")
        << "Line 3 of 'Results.txt': x,y,<h1 style=color:red>big</h1><img src=/some/local/file.png>,1,0,10,3";
    QTest::newRow("entity and bold") << "&lt;b&gt; <b>bold</b>";
    QTest::newRow("plain") << "Cannot write 'Parlavo.ini': the file is read-only";
  }
  void messageTextIsShownAsPlainText() {
    QFETCH(QString, text);
    const auto box = DesktopPlatform::MessageBox("Error", text, MessageIcon::Error);
    QCOMPARE(box->textFormat(), Qt::PlainText);
    QCOMPARE(box->text(), text);
    QCOMPARE(box->windowTitle(), QString("Error"));
    const auto* label = box->findChild<QLabel*>("qt_msgbox_label");
    QVERIFY(label != nullptr);
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(label->text(), text);
  }

  // A box at the start waits for OK; a SIGTERM then must end it (a logout would
  // otherwise need SIGKILL), and nothing after it waits on anybody.
  void aShutdownSignalClosesTheOpenBoxAndLaterOnesNeverOpen() {
    DesktopPlatform platform(AppFolders{}, false);
    int signalled = 0;
    ShutdownSignals shutdown([&] {
      ++signalled;
      platform.EndMessages();
    });
    bool boxWasOpen = false;
    QTimer::singleShot(0, [&] {
      boxWasOpen = QApplication::activeModalWidget() != nullptr;
      ::raise(SIGTERM);
    });
    platform.ShowMessage("Error", "A message at the start", MessageIcon::Error);  // returns once closed
    QVERIFY(boxWasOpen);
    QCOMPARE(signalled, 1);

    // Any box that still opened would be found and closed by this, and counted.
    int opened = 0;
    int checks = 0;
    const auto closeAny = [&] {
      ++checks;
      for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible()) {
          ++opened;
          dialog->reject();
        }
    };
    QTimer::singleShot(0, closeAny);
    platform.ShowMessage("Error", "After the signal", MessageIcon::Error);
    QTimer::singleShot(0, closeAny);
    QCOMPARE(platform.AskUnsavedAnswers("1 answer could not be saved"), UnsavedAnswersChoice::CloseAnyway);
    QCOMPARE(platform.AskSaveFileName("Save Answers As", "answers.txt"), QString());
    QCoreApplication::processEvents();
    QCOMPARE(checks, 2);  // the guards ran, and found nothing to close
    QCOMPARE(opened, 0);
  }
};

QTEST_MAIN(DesktopPlatformTest)
#include "desktop_platform_test.moc"

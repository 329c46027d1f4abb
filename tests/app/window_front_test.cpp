// SPDX-License-Identifier: GPL-3.0-or-later
// A second start knocks at the running program, which brings its window to the
// front and answers; with nobody listening the knock fails and the second start
// says that the program runs. The second start is a thread here: it blocks, as it
// does before it has a window, while this thread's event loop serves the knock.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <future>

#include "window_front.h"

using parlavo::BringRunningWindowToFront;
using parlavo::FrontDoor;
using parlavo::FrontDoorName;

class WindowFrontTest : public QObject {
  Q_OBJECT

 private:
  // Knocks from another thread and serves the knock here until it is answered.
  static bool Knock(const QString& folder) {
    std::future<bool> knock = std::async(std::launch::async, [folder] { return BringRunningWindowToFront(folder); });
    while (knock.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return knock.get();
  }

 private slots:
  void aKnockBringsTheWindowToTheFront() {
    QTemporaryDir settings, data;
    int fronts = 0;
    FrontDoor door({settings.path(), data.path(), settings.path() + "/."}, [&fronts] { ++fronts; });
    QCOMPARE(door.Listening(), 2);  // one door per folder, however it is written
    QVERIFY(Knock(settings.path()));
    QCOMPARE(fronts, 1);
    QVERIFY(Knock(data.path() + "/"));
    QCOMPARE(fronts, 2);
  }

  void nobodyListeningIsNoAnswer() {
    QTemporaryDir folder;
    QVERIFY(!BringRunningWindowToFront(folder.path(), 200));
    // A door that closed (its program ended) answers no more.
    { FrontDoor door({folder.path()}, [] {}); }
    QVERIFY(!BringRunningWindowToFront(folder.path(), 200));
  }

  // A socket left by a killed copy is replaced: the lock says it is nobody's.
  void aLeftOverSocketIsReplaced() {
    QTemporaryDir folder;
    // Where a killed copy's socket file stays.
    QFile leftOver(QDir(QDir::tempPath()).filePath(FrontDoorName(folder.path())));
    QVERIFY(leftOver.open(QIODevice::WriteOnly));
    leftOver.close();
    int fronts = 0;
    FrontDoor door({folder.path()}, [&fronts] { ++fronts; });
    QCOMPARE(door.Listening(), 1);
    QVERIFY(Knock(folder.path()));
    QCOMPARE(fronts, 1);
  }

  void namesDifferByFolderAndStayShort() {
    QTemporaryDir a, b;
    QCOMPARE(FrontDoorName(a.path()), FrontDoorName(a.path() + "/"));
    QVERIFY(FrontDoorName(a.path()) != FrontDoorName(b.path()));
    QVERIFY(FrontDoorName(a.path() + QString(300, 'x')).size() < 80);
  }
};

QTEST_GUILESS_MAIN(WindowFrontTest)
#include "window_front_test.moc"

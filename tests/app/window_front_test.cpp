// SPDX-License-Identifier: GPL-3.0-or-later
// A second start knocks at the running program, which brings its window to the
// front and answers; with nobody listening the knock fails and the second start
// says that the program runs. The second start is a thread here: it blocks, as it
// does before it has a window, while this thread's event loop serves the knock.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <future>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "window_front.h"

using parlavo::BringRunningWindowToFront;
using parlavo::FrontDoor;
using parlavo::FrontDoorName;

class WindowFrontTest : public QObject {
  Q_OBJECT

 private:
  // Knocks from another thread and serves the knock here until it is answered.
  // Connects, says `says`, closes its sending side and returns all it heard.
  static QByteArray Call(const QByteArray& path, const QByteArray& says) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    QByteArray heard;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
      if (!says.isEmpty()) ::send(fd, says.constData(), static_cast<std::size_t>(says.size()), MSG_NOSIGNAL);
      ::shutdown(fd, SHUT_WR);
      char bytes[64];
      for (ssize_t n; (n = ::recv(fd, bytes, sizeof bytes, 0)) > 0;) heard.append(bytes, n);
    } else {
      heard = "no connection";
    }
    ::close(fd);
    return heard;
  }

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

  // Only the knock brings the window up: a caller that says something else, says
  // too much or says nothing is hung up on, and the door still answers the next knock.
  void aStrangerIsHungUpOn() {
    QTemporaryDir folder;
    int fronts = 0;
    FrontDoor door({folder.path()}, [&fronts] { ++fronts; });
    const QByteArray path = QFile::encodeName(QDir(QDir::tempPath()).filePath(FrontDoorName(folder.path())));
    const struct {
      const char* what;
      QByteArray says;
    } strangers[] = {{"another line", "hello\n"}, {"no line end, too long", QByteArray(200, 'x')}, {"nothing", ""}};
    for (const auto& stranger : strangers) {
      std::future<QByteArray> call = std::async(std::launch::async, [&] { return Call(path, stranger.says); });
      while (call.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
      QVERIFY2(call.get().isEmpty(), stranger.what);
    }
    QCOMPARE(fronts, 0);
    QVERIFY(Knock(folder.path()));
    QCOMPARE(fronts, 1);
  }

  void theSocketIsTheUsersAlone() {
    QTemporaryDir folder;
    FrontDoor door({folder.path()}, [] {});
    QCOMPARE(door.Listening(), 1);
    const QFileInfo socket(QDir(QDir::tempPath()).filePath(FrontDoorName(folder.path())));
    QVERIFY(socket.exists());
    QCOMPARE(socket.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
             QFile::Permissions());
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

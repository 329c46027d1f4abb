// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_front.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace parlavo {

namespace {

constexpr char kKnock[] = "front\n";
constexpr char kAnswer[] = "ok\n";
// A caller says no more than the knock; anything longer is not one of ours.
constexpr std::size_t kLongestLine = 64;

QByteArray SocketPath(const QString& name) { return QFile::encodeName(QDir(QDir::tempPath()).filePath(name)); }

// The address of a socket file, or false when the path does not fit.
bool AddressOf(const QByteArray& path, sockaddr_un& address) {
  address = {};
  address.sun_family = AF_UNIX;
  if (path.size() >= static_cast<qsizetype>(sizeof address.sun_path)) return false;
  std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
  return true;
}

}  // namespace

struct FrontDoor::Door {
  int fd = -1;
  QByteArray path;
  std::unique_ptr<QSocketNotifier> notifier;
  ~Door() {
    notifier.reset();
    ::close(fd);
    ::unlink(path.constData());
  }
};

struct FrontDoor::Caller {
  int fd = -1;
  QByteArray heard;
  std::unique_ptr<QSocketNotifier> notifier;
  ~Caller() {
    notifier.reset();
    ::close(fd);
  }
};

QString FrontDoorName(const QString& folder) {
  const QString canonical = QFileInfo(folder).canonicalFilePath();
  const QString key = canonical.isEmpty() ? QDir::cleanPath(QDir(folder).absolutePath()) : canonical;
  // A hash, not the path: a socket's path has a short limit, and the name says
  // nothing about the learner's folders to other users.
  const QByteArray hash = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex().left(24);
  return QStringLiteral("parlavo-%1-%2").arg(QString::fromLocal8Bit(qgetenv("USER")), QString::fromLatin1(hash));
}

FrontDoor::FrontDoor(const QStringList& folders, std::function<void()> toFront, QObject* parent)
    : QObject(parent), toFront_(std::move(toFront)) {
  QStringList names;
  for (const QString& folder : folders) {
    const QString name = FrontDoorName(folder);
    if (names.contains(name)) continue;
    names << name;
    auto door = std::make_unique<Door>();
    door->path = SocketPath(name);
    sockaddr_un address;
    if (!AddressOf(door->path, address)) continue;
    door->fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (door->fd < 0) continue;
    // The lock is ours, so a socket file here is a killed copy's.
    ::unlink(door->path.constData());
    if (::bind(door->fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
      door->path.clear();  // not ours: never removed
      continue;
    }
    if (::chmod(door->path.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(door->fd, 4) != 0) continue;
    door->notifier = std::make_unique<QSocketNotifier>(door->fd, QSocketNotifier::Read);
    Door* listening = door.get();
    connect(door->notifier.get(), &QSocketNotifier::activated, this, [this, listening] { Accept(*listening); });
    doors_.push_back(std::move(door));
  }
}

FrontDoor::~FrontDoor() = default;

void FrontDoor::Accept(Door& door) {
  for (;;) {
    const int fd = ::accept4(door.fd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) return;  // EAGAIN: nobody else waits (or a caller gave up)
    auto caller = std::make_unique<Caller>();
    caller->fd = fd;
    caller->notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    Caller* heard = caller.get();
    connect(caller->notifier.get(), &QSocketNotifier::activated, this, [this, heard] { Hear(*heard); });
    callers_.push_back(std::move(caller));
  }
}

void FrontDoor::Hear(Caller& caller) {
  char bytes[kLongestLine];
  const ssize_t n = ::recv(caller.fd, bytes, sizeof bytes, 0);
  if (n < 0 && (errno == EAGAIN || errno == EINTR)) return;
  if (n <= 0) return HangUp(caller);  // gone, or failed
  caller.heard.append(bytes, n);
  const qsizetype end = caller.heard.indexOf('\n');
  if (end < 0) {
    if (static_cast<std::size_t>(caller.heard.size()) > kLongestLine) HangUp(caller);
    return;
  }
  if (caller.heard.left(end + 1) == kKnock) {
    if (toFront_) toFront_();
    ::send(caller.fd, kAnswer, sizeof kAnswer - 1, MSG_NOSIGNAL);
  }
  HangUp(caller);
}

void FrontDoor::HangUp(Caller& caller) {
  // Later, from the event loop: the notifier that called us is the caller's own.
  caller.notifier->setEnabled(false);
  const auto it = std::find_if(callers_.begin(), callers_.end(), [&](const auto& c) { return c.get() == &caller; });
  if (it == callers_.end()) return;
  QSocketNotifier* notifier = it->get()->notifier.release();
  notifier->deleteLater();
  callers_.erase(it);
}

bool BringRunningWindowToFront(const QString& folder, int timeoutMs) {
  sockaddr_un address;
  if (!AddressOf(SocketPath(FrontDoorName(folder)), address)) return false;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  // Every step waits at most timeoutMs: a program that hangs never holds this one.
  const timeval limit{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
  ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  bool answered = false;
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
      ::send(fd, kKnock, sizeof kKnock - 1, MSG_NOSIGNAL) == static_cast<ssize_t>(sizeof kKnock - 1)) {
    QByteArray heard;
    char bytes[kLongestLine];
    while (!heard.contains('\n') && heard.size() < static_cast<qsizetype>(kLongestLine)) {
      const ssize_t n = ::recv(fd, bytes, sizeof bytes, 0);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      heard.append(bytes, n);
    }
    answered = heard == kAnswer;
  }
  ::close(fd);
  return answered;
}

}  // namespace parlavo

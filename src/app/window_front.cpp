// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_front.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

namespace parlavo {

namespace {

constexpr char kKnock[] = "front\n";
constexpr char kAnswer[] = "ok\n";

}  // namespace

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
    auto server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    // The lock is ours, so a socket file here is a killed copy's.
    QLocalServer::removeServer(name);
    if (!server->listen(name)) continue;
    QLocalServer* listening = server.get();
    connect(listening, &QLocalServer::newConnection, this, [this, listening] {
      while (QLocalSocket* socket = listening->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
          if (!socket->canReadLine()) return;
          if (socket->readLine() != kKnock) return;
          if (toFront_) toFront_();
          socket->write(kAnswer);
          socket->flush();
        });
      }
    });
    servers_.push_back(std::move(server));
  }
}

FrontDoor::~FrontDoor() = default;

bool BringRunningWindowToFront(const QString& folder, int timeoutMs) {
  QLocalSocket socket;
  socket.connectToServer(FrontDoorName(folder));
  if (!socket.waitForConnected(timeoutMs)) return false;
  socket.write(kKnock);
  if (!socket.waitForBytesWritten(timeoutMs)) return false;
  while (!socket.canReadLine())
    if (!socket.waitForReadyRead(timeoutMs)) return false;
  return socket.readLine() == kAnswer;
}

}  // namespace parlavo

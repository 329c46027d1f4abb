// SPDX-License-Identifier: GPL-3.0-or-later
// A second start on the same files (a second click on the menu entry) brings the
// open window to the front, as desktop programs do, instead of telling the learner
// to go and find it. The running program listens on a local socket named after
// each folder it holds the lock of; a second start that finds a folder locked
// knocks there and ends.
//
// The socket is a plain Unix socket watched by the event loop, not QLocalServer:
// Qt's network module and the Kerberos libraries it brings cost 1.4 MB of
// resident memory at every start, for a knock that comes once in a while.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QSocketNotifier;

namespace parlavo {

// The socket's name for `folder`: one per folder, whatever path leads to it, short
// enough for any folder, and the user's own. The socket file lies in the
// temporary folder under this name, readable and writable by the user alone.
QString FrontDoorName(const QString& folder);

class FrontDoor : public QObject {
 public:
  // Listens for every folder in `folders` (the ones whose lock this program holds,
  // so a socket file left by a killed copy can be replaced); `toFront` runs at each
  // knock. A folder where listening fails is left out: a second start then says
  // that the program runs, as before.
  FrontDoor(const QStringList& folders, std::function<void()> toFront, QObject* parent = nullptr);
  ~FrontDoor() override;

  // How many folders it listens for.
  int Listening() const { return static_cast<int>(doors_.size()); }

 private:
  struct Door;
  struct Caller;
  void Accept(Door& door);
  void Hear(Caller& caller);
  void HangUp(Caller& caller);

  std::vector<std::unique_ptr<Door>> doors_;
  std::vector<std::unique_ptr<Caller>> callers_;
  std::function<void()> toFront_;
};

// Knocks at the program that holds `folder`: true once it answered that its window
// is in front, false when nobody listens or it does not answer within `timeoutMs`.
// Blocks; runs before the second start has a window.
bool BringRunningWindowToFront(const QString& folder, int timeoutMs = 3000);

}  // namespace parlavo

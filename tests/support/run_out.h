// SPDX-License-Identifier: GPL-3.0-or-later
// A window's timer run out at once: the test goes on as soon as the timer's timeout
// has been handled, never after the real pause, retry or delay it stands for.
#pragma once

#include <QSignalSpy>
#include <QTimer>

namespace parlavo::fixtures {

// Starts `timer` with no interval and waits for its timeout, so the window does
// what it does when the interval is over. False if the timeout never came. The
// timer keeps its interval for later starts, unless the timeout's handler set another.
[[nodiscard]] inline bool RunOut(QTimer* timer) {
  const int interval = timer->interval();
  QSignalSpy fired(timer, &QTimer::timeout);
  timer->start(0);
  if (!fired.wait()) return false;
  if (timer->interval() == 0) timer->setInterval(interval);
  return true;
}

}  // namespace parlavo::fixtures

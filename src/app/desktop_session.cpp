// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop_session.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace parlavo {

namespace {

constexpr std::string_view kTry = " To try it without one, run: xvfb-run parlavo";

// A null pointer and an empty value both count as unset.
bool Set(const char* value) { return value != nullptr && *value != '\0'; }

// The handler that was in place before, kept so that messages not about the display still reach
// it.
QtMessageHandler previousHandler = nullptr;

bool AboutTheDisplay(const QString& message) {
  // Matches on the message text only, as case-sensitive substrings.
  return message.contains(QLatin1String("display")) || message.contains(QLatin1String("platform plugin"));
}

void Handler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  // std::_Exit ends at once without flushing streams or running exit handlers, hence the explicit
  // fflush. Returning would let Qt go on to its abort.
  if (type == QtFatalMsg && AboutTheDisplay(message)) {
    std::fprintf(stderr, "%s\n", UnreachableDesktopMessage().c_str());
    std::fflush(stderr);
    std::_Exit(1);
  }
  // The platform's warnings on the way to that end would only bury the one line.
  const bool platformWarning = context.category != nullptr && std::string_view(context.category).starts_with("qt.qpa") &&
                               AboutTheDisplay(message);
  // When no previous handler was returned, messages that reach this point are dropped.
  if (!platformWarning && previousHandler) previousHandler(type, context, message);
}

}  // namespace

std::string MissingDesktopMessage(const char* qpaPlatform, const char* display, const char* waylandDisplay,
                                  bool platformArgument) {
  // Qt's own "-platform" choice is not second-guessed here.
  if (platformArgument) return "";
  const std::string_view platform = Set(qpaPlatform) ? qpaPlatform : "";
  const bool x11 = Set(display), wayland = Set(waylandDisplay);
  std::string missing;
  if (platform.empty()) {
    // With no platform named, either display is enough: a set DISPLAY with no WAYLAND_DISPLAY
    // gives "".
    if (x11 || wayland) return "";
    missing = "no display was found (DISPLAY and WAYLAND_DISPLAY are not set).";
  } else if (platform.starts_with("xcb")) {
    if (x11) return "";
    missing = "no X display was found (DISPLAY is not set).";
  } else if (platform.starts_with("wayland")) {
    if (wayland) return "";
    missing = "no Wayland display was found (WAYLAND_DISPLAY is not set).";
  } else {
    return "";  // offscreen, minimal, vnc...: a platform that needs no display of ours
  }
  // For "wayland" with WAYLAND_DISPLAY unset, the result names the missing Wayland display,
  // followed by the xvfb-run hint.
  return "Parlavo needs a desktop session to show its window, and " + missing + std::string(kTry);
}

std::string UnreachableDesktopMessage() {
  return "Parlavo needs a desktop session to show its window, and the display could not be opened." +
         std::string(kTry);
}

// This must run before the display is opened, or the fatal message arrives while Qt's default
// handling is still in place.
void EndPoliteWithoutDisplay() { previousHandler = qInstallMessageHandler(Handler); }

}  // namespace parlavo

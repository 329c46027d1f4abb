// SPDX-License-Identifier: GPL-3.0-or-later
// Started where there is no display (over ssh, on a console, from a script), Qt
// ends the program with a core dump and advice to reinstall it. The learner is
// told instead, in one line, what is missing and how to try the program anyway,
// and the program ends with status 1.
#pragma once

#include <string>

namespace parlavo {

// What a start lacks to open its window, from the environment and the command
// line (Qt's "-platform" chooses a platform of its own): "" when a display is
// there, or when a platform that needs none (offscreen, vnc...) was chosen.
std::string MissingDesktopMessage(const char* qpaPlatform, const char* display, const char* waylandDisplay,
                                  bool platformArgument);

// The one line for a display Qt could not open after all (a DISPLAY that leads
// nowhere).
std::string UnreachableDesktopMessage();

// From here on a fatal message of Qt about the display or the platform plugin ends
// the program with UnreachableDesktopMessage on standard error and status 1,
// instead of an abort. Other messages go where they went before.
void EndPoliteWithoutDisplay();

}  // namespace parlavo

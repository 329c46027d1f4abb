// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop_session.h"

#include <gtest/gtest.h>

namespace parlavo {
namespace {

// Each case gives MissingDesktopMessage a platform name, the DISPLAY and WAYLAND_DISPLAY values
// and whether a platform argument was passed; empty strings count as unset, xcb or wayland asks
// only for its own variable, and offscreen, vnc or the argument need no display at all.
TEST(DesktopSession, SaysWhatIsMissingOrNothing) {
  const struct {
    const char* name;
    const char *platform, *display, *wayland;
    bool argument;
    const char* missing;  // a part of the message; nullptr: no message
  } cases[] = {
      {"an X display", nullptr, ":0", nullptr, false, nullptr},
      {"a Wayland display", nullptr, nullptr, "wayland-0", false, nullptr},
      {"nothing at all", nullptr, nullptr, nullptr, false, "DISPLAY and WAYLAND_DISPLAY are not set"},
      {"empty values are none", "", "", "", false, "DISPLAY and WAYLAND_DISPLAY are not set"},
      {"xcb without X", "xcb", nullptr, "wayland-0", false, "DISPLAY is not set"},
      {"wayland without Wayland", "wayland", ":0", nullptr, false, "WAYLAND_DISPLAY is not set"},
      {"offscreen needs none", "offscreen", nullptr, nullptr, false, nullptr},
      {"vnc needs none", "vnc", nullptr, nullptr, false, nullptr},
      {"-platform decides", nullptr, nullptr, nullptr, true, nullptr},
  };
  for (const auto& c : cases) {
    const std::string message = MissingDesktopMessage(c.platform, c.display, c.wayland, c.argument);
    if (!c.missing) {
      EXPECT_EQ(message, "") << c.name;
      continue;
    }
    // rfind from position 0 only matches at the very start, so this checks the prefix; the message
    // must also name what is missing, mention xvfb-run parlavo and fit on one line.
    EXPECT_EQ(message.rfind("Parlavo needs a desktop session", 0), 0u) << c.name;
    EXPECT_NE(message.find(c.missing), std::string::npos) << c.name << ": " << message;
    EXPECT_NE(message.find("xvfb-run parlavo"), std::string::npos) << c.name;
    EXPECT_EQ(message.find('\n'), std::string::npos) << "one line";
  }
}

}  // namespace
}  // namespace parlavo

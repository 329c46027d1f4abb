// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a piece of a test as an ordinary user meets file permissions, also when the
// tests run as root (as CI does), so a read-only folder refuses it there too.
#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <functional>
#include <thread>

namespace parlavo::fixtures {

// Root passes every permission check on files through two capabilities, and Linux
// holds capabilities per thread: `body` runs on a thread of its own that gives them
// up for good (from its permitted set too, which access() consults for root), while
// the rest of the process keeps them. Returns false, without running `body`, where
// the thread cannot give them up; the caller then skips, saying so.
inline bool RunUnprivileged(const std::function<void()>& body) {
  bool dropped = false;
  std::thread([&] {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};  // 0: this thread
    __user_cap_data_struct caps[_LINUX_CAPABILITY_U32S_3] = {};
    if (::syscall(SYS_capget, &header, caps) != 0) return;
    for (const int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
      caps[CAP_TO_INDEX(cap)].effective &= ~CAP_TO_MASK(cap);
      caps[CAP_TO_INDEX(cap)].permitted &= ~CAP_TO_MASK(cap);
    }
    if (::syscall(SYS_capset, &header, caps) != 0) return;
    dropped = true;
    body();
  }).join();
  return dropped;
}

inline constexpr const char* kCannotDropPrivilege =
    "this thread cannot give up root's file capabilities, so no folder refuses it";

}  // namespace parlavo::fixtures

// SPDX-License-Identifier: GPL-3.0-or-later
// Reads "Results.txt" on a thread of its own once the window is up: a year of
// answers takes longer to parse than the window takes to appear, and the first
// screen needs none of them (the "Today" line reads only today's lines). Whoever
// needs the lines waits for them with Take, as the tester waits for the verbs.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace parlavo {

class TFileMan;

class ResultsPrefetch {
 public:
  // Starts loading `resultsFile` (TFileMan's creation and load) at once, on the
  // calling thread if no thread can be made. `loaded` is called on the loading
  // thread when the load has ended; `beforeLoad` runs there first (tests hold the
  // load with it).
  ResultsPrefetch(std::string resultsFile, std::function<void()> loaded, std::function<void()> beforeLoad = {});
  ~ResultsPrefetch();  // waits for the load: it writes into this object
  ResultsPrefetch(const ResultsPrefetch&) = delete;
  ResultsPrefetch& operator=(const ResultsPrefetch&) = delete;

  // Whether the load has ended (Take then does not wait).
  bool Finished() const { return finished_.load(std::memory_order_acquire); }
  // Waits for the load and hands over the loaded file. Only once.
  std::unique_ptr<TFileMan> Take();

 private:
  void Load();

  std::string resultsFile_;
  std::function<void()> loaded_;
  std::function<void()> beforeLoad_;
  std::unique_ptr<TFileMan> results_;
  std::atomic<bool> finished_{false};
  std::thread thread_;
};

}  // namespace parlavo

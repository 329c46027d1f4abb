// SPDX-License-Identifier: GPL-3.0-or-later
#include "results_prefetch.h"

#include <system_error>
#include <utility>

#include "file_man.h"

namespace parlavo {

ResultsPrefetch::ResultsPrefetch(std::string resultsFile, std::function<void()> loaded,
                                 std::function<void()> beforeLoad)
    : resultsFile_(std::move(resultsFile)), loaded_(std::move(loaded)), beforeLoad_(std::move(beforeLoad)) {
  try {
    thread_ = std::thread([this] { Load(); });
  } catch (const std::system_error&) {
    Load();  // no thread to be had: load now, the start only waits longer
  }
}

ResultsPrefetch::~ResultsPrefetch() {
  if (thread_.joinable()) thread_.join();
}

void ResultsPrefetch::Load() {
  if (beforeLoad_) beforeLoad_();
  try {
    results_ = std::make_unique<TFileMan>(resultsFile_);
  } catch (...) {
    // Only memory can run out here (the file's problems are its LoadStatus); Take
    // loads again on the caller's thread, where a failure is told as ever.
    results_.reset();
  }
  finished_.store(true, std::memory_order_release);
  if (loaded_) loaded_();
}

std::unique_ptr<TFileMan> ResultsPrefetch::Take() {
  if (thread_.joinable()) thread_.join();
  if (!results_) results_ = std::make_unique<TFileMan>(resultsFile_);
  return std::move(results_);
}

}  // namespace parlavo

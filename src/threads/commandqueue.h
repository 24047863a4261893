// The main-thread command queue: filled from any thread under its lock, drained on the main
// thread by a 15 ms timer. A tick takes every queued command out before running them, so a
// tick that comes while an earlier one still runs commands (a modal box) never runs one twice.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "threads/tscriptsafecommand.h"
#include "toolkit/backend/widgetbackend.h"

namespace qv {

class CommandQueue {
 public:
  static CommandQueue& instance();
  static constexpr int kIntervalMs = 15;

  void add(std::unique_ptr<TScriptSafeCommand> command);
  // Main thread: runs the commands queued so far, in order, each once.
  void tick();
  // Main thread: starts the timer (once).
  void start();
  size_t pending();

 private:
  std::mutex lock_;
  std::vector<std::unique_ptr<TScriptSafeCommand>> queue_;
  bool timerAsked_ = false;            // under lock_
  std::unique_ptr<TTimerPeer> timer_;  // main thread only
};

}  // namespace qv

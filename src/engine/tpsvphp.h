// An executor: runs code text in the engine context of the thread that uses it, with a
// request that opens on the first run and stays open.
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/binding.h"

namespace qv {

class TPHPEngine;

class TpsvPHP {
 public:
  explicit TpsvPHP(TPHPEngine* engine);
  ~TpsvPHP();
  TpsvPHP(const TpsvPHP&) = delete;
  TpsvPHP& operator=(const TpsvPHP&) = delete;

  bool UseDelimiters = true;

  // Runs code text; returns what it printed. Nothing runs while the engine is down.
  std::string RunCode(const std::string& code);
  // Runs code text whose printed output is not captured: it goes to the process's
  // standard output when PassOutput is on, and nowhere otherwise.
  void RunScript(const std::string& code);
  // Output printed outside RunCode's capture (RunScript, callbacks, the end of the
  // request) goes to the process's standard output.
  void SetPassOutput(bool on);
  // $argv and $argc of the code this executor runs (none when empty).
  void SetArguments(std::vector<std::string> argv);
  // True when the last run ended normally (no fatal error, uncaught exception or exit).
  bool lastRunCompleted() const { return lastCompleted_; }
  void EndRequest();

  // Calls a callable with arguments on this executor (see Binding::call).
  bool Call(const StoredValue& callable, std::vector<StoredValue>& args, StoredValue* result = nullptr);

  // Called after every run or call on this executor; the host reports the errors that
  // ended the code there, once the engine has unwound it.
  std::function<void(TpsvPHP*)> AfterRun;

  // The script thread this executor serves, if any.
  void* scriptThread = nullptr;
  // Nesting depth of runs and calls on this executor.
  int depth() const { return depth_; }

  TPHPEngine* engine() const { return engine_; }
  // Drops the engine state of this executor (the engine is shutting down); on the thread
  // that uses it, as a request is only ever ended on its own thread.
  void releaseEngineState();
  // Whether the executor has engine state, and the thread it belongs to; any thread.
  bool hasEngineState() const { return hasState_.load(std::memory_order_acquire); }
  std::thread::id engineThread() const { return thread_; }

 private:
  BindingExecutor* state() { return state_ ? state_ : makeState(); }
  BindingExecutor* makeState();
  std::string run(const std::string& code, bool capture);

  TPHPEngine* engine_;
  BindingExecutor* state_ = nullptr;
  std::thread::id thread_;  // written before hasState_ is set
  std::atomic<bool> hasState_{false};
  bool lastCompleted_ = true;
  int depth_ = 0;
  bool passOutput_ = false;
  std::vector<std::string> arguments_;
};

}  // namespace qv

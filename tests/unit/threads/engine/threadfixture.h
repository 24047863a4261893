// One engine for the thread tests, with direct functions through which worker code reports
// back, keeps values for the test, and tells on which OS thread it runs.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/tphpengine.h"
#include "engine/tpsvphp.h"
#include "threads/workercontextcall.h"

namespace qvtest {

struct ErrorSeen {
  std::string message;
  int type;
  bool inThread;  // reported for an executor that serves a script thread
};

struct ThreadEngine {
  qv::TPHPEngine engine;
  qv::TpsvPHP* main = nullptr;
  std::thread::id mainThread;

  std::mutex lock;
  std::vector<std::string> reports;  // t_report()
  std::vector<ErrorSeen> errors;
  qv::StoredValue kept;  // t_keep()

  static ThreadEngine& get();
  std::string run(const std::string& code) { return main->RunCode(code); }
  std::vector<std::string> takeReports();
  std::vector<ErrorSeen> takeErrors();

  // A worker-context call of `callable` with the thread handle `handle`, on a new OS thread.
  bool runInThread(const qv::ThreadCallable& callable, int64_t handle, bool classes = true, bool constants = true);
  qv::WorkerContextCall makeCall(const qv::ThreadCallable& callable, int64_t handle, bool classes, bool constants);
};

qv::ThreadCallable functionNamed(const std::string& name);
// What t_interrupts() returns.
extern std::atomic<int>* gInterruptCount;

}  // namespace qvtest

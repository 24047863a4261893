/*
 * Builds the one engine that the thread tests share, together with the direct functions that
 * scripts call to reach the test. ThreadEngine::get creates the engine once. It records the thread
 * that first calls it as the main thread, registers the t_ functions and an error handler, and
 * then starts the engine. The plain callbacks reach the engine through gEngine. They append under
 * the engine's lock, and takeReports and takeErrors drain those lists under the same lock.
 * makeCall captures a snapshot on the calling thread, and runInThread runs that call on a new OS
 * thread and waits for it.
 */
#include "threadfixture.h"

#include <memory>

namespace qvtest {
namespace {

// Set inside get() before the functions that read it are registered, because the callbacks
// dereference it without a check.
ThreadEngine* gEngine = nullptr;

void report(qv::DirectCall& c) {
  // Worker threads append here while the test thread may be draining the reports, which is why the
  // lock is needed.
  std::lock_guard<std::mutex> g(gEngine->lock);
  gEngine->reports.push_back(c.strArg(0));
}

void keep(qv::DirectCall& c) {
  std::lock_guard<std::mutex> g(gEngine->lock);
  // Only the latest value is kept, because each call replaces the previous one.
  gEngine->kept = qv::gValueOps->keep(c.arg(0));
}

void mainOrWorker(qv::DirectCall& c) {
  // Compares with the thread that first called get(), and both t_where and t_local_where use this
  // function.
  c.returnString(std::this_thread::get_id() == gEngine->mainThread ? "main" : "worker");
}

// Starts a script thread from a script thread: the snapshot is taken in the caller's context.
void nested(qv::DirectCall& c) {
  // The snapshot is captured on the script thread that serves the outer call, and the inner call
  // runs on a new OS thread that is joined here, so the outer script blocks until the inner call
  // ends.
  qv::WorkerContextCall call = gEngine->makeCall(functionNamed(c.strArg(0)), c.intArg(1), true, true);
  bool ok = false;
  std::thread([&] { ok = call.run(); }).join();
  c.returnBool(ok);
}

}  // namespace

std::atomic<int>* gInterruptCount = nullptr;

// Returns 0 until a test points gInterruptCount at a counter.
void interrupts(qv::DirectCall& c) { c.returnInt(gInterruptCount ? gInterruptCount->load() : 0); }

qv::ThreadCallable functionNamed(const std::string& name) {
  qv::ThreadCallable c;
  c.kind = qv::ThreadCallable::Function;
  c.name = name;
  return c;
}

ThreadEngine& ThreadEngine::get() {
  // The static initializer runs only once, so the main thread is whichever thread calls get()
  // first.
  static std::unique_ptr<ThreadEngine> e = [] {
    auto eng = std::make_unique<ThreadEngine>();
    gEngine = eng.get();
    eng->mainThread = std::this_thread::get_id();
    eng->engine.DLLFolder = QV_BUILD_DIR;
    eng->engine.setBindingPath(std::string(QV_BUILD_DIR) + "/libquorvale_engine.so");
    // inThread is true only when an executor is given and its scriptThread is set.
    eng->engine.OnScriptError = [raw = eng.get()](qv::TpsvPHP* ex, const std::string& m, int t, const std::string&,
                                                  int) {
      std::lock_guard<std::mutex> g(raw->lock);
      raw->errors.push_back({m, t, ex && ex->scriptThread});
    };
    eng->engine.addFunction("t_report", report, 1);
    eng->engine.addFunction("t_keep", keep, 1);
    eng->engine.addFunction("t_where", mainOrWorker, 0);
    eng->engine.addFunction("t_local_where", mainOrWorker, 0);
    eng->engine.addFunction("t_nested", nested, 2);
    eng->engine.addFunction("t_interrupts", interrupts, 0);
    eng->main = new qv::TpsvPHP(&eng->engine);
    eng->engine.StartupEngine();
    return eng;
  }();
  return *e;
}

std::vector<std::string> ThreadEngine::takeReports() {
  std::lock_guard<std::mutex> g(lock);
  // Hands back the collected list and leaves it empty, so each call sees only what arrived since
  // the previous one.
  return std::exchange(reports, {});
}

std::vector<ErrorSeen> ThreadEngine::takeErrors() {
  std::lock_guard<std::mutex> g(lock);
  return std::exchange(errors, {});
}

qv::WorkerContextCall ThreadEngine::makeCall(const qv::ThreadCallable& callable, int64_t handle, bool classes,
                                             bool constants) {
  qv::WorkerContextCall call;
  call.engine = &engine;
  call.snapshot = engine.binding()->captureThreadSnapshot(classes, constants);
  call.callable = callable;
  call.args = {qv::PortableValue::integer(handle)};
  call.threadHandle = handle;
  // Every call gets the address of this same static, so scriptThread is non-null and identical
  // across calls.
  static int marker;
  call.scriptThread = &marker;
  return call;
}

bool ThreadEngine::runInThread(const qv::ThreadCallable& callable, int64_t handle, bool classes, bool constants) {
  qv::WorkerContextCall call = makeCall(callable, handle, classes, constants);
  bool ok = false;
  // The thread is joined at once, so call and ok, which it captures by reference, outlive it.
  std::thread([&] { ok = call.run(); }).join();
  return ok;
}

}  // namespace qvtest

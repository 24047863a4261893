// Many script threads at once, many start/end cycles, and native functions that a script
// thread calls running on the main thread.
#include "threadfixture.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>

using qvtest::functionNamed;
using qvtest::ThreadEngine;

namespace {

TEST(ThreadParallel, ManyThreadsAtOnceEachInItsOwnContext) {
  ThreadEngine& e = ThreadEngine::get();
  e.run(R"(
        function crunch($t) {
            static $calls = 0; $calls++;
            $s = 0; for ($i = 0; $i < 20000; $i++) { $s += $i % 7; }
            $a = []; for ($i = 0; $i < 200; $i++) { $a["k$i"] = str_repeat('x', $i % 5); }
            t_report("$t:$s:" . count($a) . ":$calls");
        }
    )");
  constexpr int kThreads = 12;
  std::vector<qv::WorkerContextCall> calls;
  for (int i = 0; i < kThreads; ++i) calls.push_back(e.makeCall(functionNamed("crunch"), i, true, true));
  std::atomic<int> ok{0};
  std::vector<std::thread> workers;
  for (int i = 0; i < kThreads; ++i) workers.emplace_back([&, i] { ok += calls[i].run(); });
  for (auto& w : workers) w.join();
  EXPECT_EQ(ok.load(), kThreads);
  auto reports = e.takeReports();
  ASSERT_EQ(reports.size(), size_t(kThreads));
  std::sort(reports.begin(), reports.end());
  for (const auto& r : reports) EXPECT_EQ(r.substr(r.find(':')), ":59997:200:1") << r;
}

TEST(ThreadParallel, StartEndCyclesLeaveNothingBehind) {
  ThreadEngine& e = ThreadEngine::get();
  e.run("function tick($t) { t_report('t'); }");
  for (int round = 0; round < 200; ++round) ASSERT_TRUE(e.runInThread(functionNamed("tick"), round));
  EXPECT_EQ(e.takeReports().size(), 200u);
  EXPECT_TRUE(e.takeErrors().empty());
}

// The main thread's side of native calls made by script threads: a queue it drains itself.
struct MainQueue {
  std::mutex lock;
  std::condition_variable cv;
  std::deque<std::function<void()>> work;

  static MainQueue& get() {
    static MainQueue q;
    return q;
  }
  static void runner(void (*fn)(void*), void* data) {
    MainQueue& q = get();
    std::mutex doneLock;
    std::condition_variable doneCv;
    bool done = false;
    {
      std::lock_guard<std::mutex> g(q.lock);
      q.work.push_back([&] {
        fn(data);
        std::lock_guard<std::mutex> d(doneLock);
        done = true;
        doneCv.notify_one();
      });
    }
    q.cv.notify_one();
    std::unique_lock<std::mutex> d(doneLock);
    doneCv.wait(d, [&] { return done; });
  }
  // Serves queued calls until `finished` is true.
  void serve(const std::atomic<bool>& finished) {
    std::unique_lock<std::mutex> g(lock);
    while (!finished) {
      cv.wait_for(g, std::chrono::milliseconds(5), [&] { return !work.empty(); });
      while (!work.empty()) {
        auto job = std::move(work.front());
        work.pop_front();
        g.unlock();
        job();
        g.lock();
      }
    }
  }
};

TEST(ThreadParallel, NativeCallsFromThreadsRunOnTheMainThreadUnlessLocal) {
  ThreadEngine& e = ThreadEngine::get();
  e.engine.binding()->setMainThreadRunner(&MainQueue::runner, {"T_LOCAL_WHERE"});
  e.run("function where($t) { t_report(t_where() . '/' . t_local_where()); t_report(function () {}); }");
  std::vector<qv::WorkerContextCall> calls;
  for (int i = 0; i < 4; ++i) calls.push_back(e.makeCall(functionNamed("where"), i, true, true));
  std::atomic<bool> finished{false};
  std::vector<std::thread> workers;
  std::atomic<int> left{4};
  for (auto& c : calls)
    workers.emplace_back([&] {
      c.run();
      if (--left == 0) finished = true;
    });
  MainQueue::get().serve(finished);
  for (auto& w : workers) w.join();
  e.engine.binding()->setMainThreadRunner(nullptr, {});
  auto reports = e.takeReports();
  ASSERT_EQ(reports.size(), 4u);
  // t_report itself went through the main thread too; its argument arrived intact.
  for (const auto& r : reports) EXPECT_EQ(r, "main/worker");
  // A closure cannot cross: the call is refused with a warning, not made with null.
  auto errors = e.takeErrors();
  ASSERT_EQ(errors.size(), 4u);
  for (const auto& err : errors)
    EXPECT_NE(err.message.find("t_report(): argument 1 cannot be passed"), std::string::npos);
  EXPECT_EQ(e.run("echo t_where();"), "main");
}

}  // namespace

namespace {

std::atomic<int> gInterrupts{0};
std::thread::id gInterruptedOn;

bool onInterrupt() {
  gInterruptedOn = std::this_thread::get_id();
  ++gInterrupts;
  return false;
}

std::atomic<void*> gWorkerToken{nullptr};
bool endRunningCode() { return true; }

// A thread stops a busy main script at a safe point, where the main thread serves it.
TEST(ThreadParallel, InterruptReachesABusyMainScript) {
  ThreadEngine& e = ThreadEngine::get();
  auto* b = e.engine.binding();
  b->setInterruptHandler(onInterrupt);
  void* mainToken = b->interruptToken();
  ASSERT_NE(mainToken, nullptr);
  gInterrupts = 0;
  qvtest::gInterruptCount = &gInterrupts;
  std::thread poker([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    b->interrupt(mainToken);
  });
  std::string out = e.run(
      "$n = 0; $until = microtime(true) + 5; while (microtime(true) < $until) { $n++; "
      "if (t_interrupts() > 0) break; } echo $n > 0 ? 'stopped' : 'never ran';");
  poker.join();
  b->setInterruptHandler(nullptr);
  EXPECT_EQ(out, "stopped");
  EXPECT_EQ(gInterrupts.load(), 1);
  EXPECT_EQ(gInterruptedOn, e.mainThread);
}

}  // namespace

namespace {

// Ending a thread's code at a safe point (host shutdown): the endless body stops as exit()
// would stop it, and its context is released normally.
TEST(ThreadParallel, InterruptCanEndAThreadsCode) {
  ThreadEngine& e = ThreadEngine::get();
  auto* b = e.engine.binding();
  e.run("function endless($t) { t_report('looping'); for (;;) { $x = 1; } }");
  qv::WorkerContextCall call = e.makeCall(functionNamed("endless"), 1, true, true);
  call.onExecutor = [b](qv::TpsvPHP* ex) { gWorkerToken = ex ? b->interruptToken() : nullptr; };
  std::atomic<bool> finished{false};
  std::thread worker([&] {
    call.run();
    finished = true;
  });
  while (e.takeReports().empty()) std::this_thread::yield();
  b->setInterruptHandler(endRunningCode);
  b->interrupt(gWorkerToken.load());
  worker.join();
  b->setInterruptHandler(nullptr);
  EXPECT_TRUE(finished);
  EXPECT_TRUE(e.takeErrors().empty());
  EXPECT_EQ(e.run("echo 'main goes on';"), "main goes on");
}

}  // namespace

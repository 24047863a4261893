// Work of other threads reaches the main thread through the backend's event loop alone: posted
// calls, and the command queue whose timer the first queued command starts.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "threads/commandqueue.h"
#include "threads/mainthreadqueue.h"
#include "threads/tscriptsafecommand.h"
#include "toolkit/backend/widgetbackend.h"

namespace {
using namespace qv;

// Runs the event loop until done() holds or five seconds pass.
template <class Pred>
bool PumpUntil(Pred done) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    WidgetBackend::ProcessEvents(false);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

std::atomic<int> gRuns{0};
std::atomic<bool> gOnMain{true};

struct Noted : TScriptSafeCommand {
  void Execute() override {
    if (std::this_thread::get_id() != mainId) gOnMain = false;
    ++gRuns;
  }
  static inline std::thread::id mainId;
};

TEST(MainLoop, WorkersPostThroughTheBackendAndQueuedCommandsRunFromTheLoop) {
  // No event loop yet: nothing is taken, nothing runs on the calling thread.
  bool ran = false;
  EXPECT_FALSE(WidgetBackend::PostFromAnyThread([&] { ran = true; }));
  EXPECT_FALSE(ran);

  int argc = 1;
  char arg0[] = "mainloop_test";
  char* argv[] = {arg0, nullptr};
  QCoreApplication app(argc, argv);
  const std::thread::id mainId = std::this_thread::get_id();

  std::atomic<bool> posted{false};
  std::atomic<bool> onMain{false};
  std::thread([&] {
    posted = WidgetBackend::PostFromAnyThread([&] { onMain = std::this_thread::get_id() == mainId; });
  }).join();
  EXPECT_TRUE(posted);
  EXPECT_FALSE(onMain);  // not before the loop runs
  ASSERT_TRUE(PumpUntil([&] { return onMain.load(); }));

  // The main-thread queue is woken as the thread host wakes it; the first command, queued by
  // a worker, has the main thread start the timer, and every tick runs from the loop.
  MainThreadQueue& q = MainThreadQueue::instance();
  q.setMainThread();
  q.wake = [] { WidgetBackend::PostFromAnyThread([] { MainThreadQueue::instance().serve(); }); };
  Noted::mainId = mainId;
  std::thread([] { TScriptSafeCommand::Queue(std::make_unique<Noted>()); }).join();
  ASSERT_TRUE(PumpUntil([] { return gRuns.load() == 1; }));
  std::thread([] {
    for (int i = 0; i < 10; ++i) TScriptSafeCommand::Queue(std::make_unique<Noted>());
  }).join();
  ASSERT_TRUE(PumpUntil([] { return gRuns.load() == 11; }));
  EXPECT_TRUE(gOnMain);
  EXPECT_EQ(CommandQueue::instance().pending(), 0u);
  q.wake = nullptr;
}

}  // namespace

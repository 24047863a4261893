// The main-thread command queue, work handed to the main thread, the thread limit and
// critical sections, with real threads.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "bridge/objecthandles.h"
#include "threads/commandqueue.h"
#include "threads/mainthreadqueue.h"
#include "threads/tcriticalsection.h"
#include "threads/threadcounter.h"
#include "threads/tscriptthreadhelper.h"

namespace {
using namespace qv;

// Written only on the thread that ticks the queue, and read by the test afterwards without a lock.
std::vector<int> gRan;
std::thread::id gRanOn;

// Records its id and the thread it ran on; with nestedTick it also queues id plus 100 and ticks
// again from inside its own Execute.
struct Recorded : TScriptSafeCommand {
  explicit Recorded(int id, bool nestedTick = false) : id(id), nestedTick(nestedTick) {}
  void Execute() override {
    gRan.push_back(id);
    gRanOn = std::this_thread::get_id();
    // A tick that comes while this one still runs (a modal box) runs only newer commands.
    if (nestedTick) {
      TScriptSafeCommand::Queue(std::make_unique<Recorded>(100 + id));
      CommandQueue::instance().tick();
    }
  }
  int id;
  bool nestedTick;
};

TEST(CommandQueue, EachCommandRunsOnceInOrderOnTheTickingThread) {
  gRan.clear();
  std::vector<std::thread> workers;
  for (int w = 0; w < 4; ++w)
    workers.emplace_back([w] {
      for (int i = 0; i < 25; ++i) TScriptSafeCommand::Queue(std::make_unique<Recorded>(w * 25 + i));
    });
  for (auto& w : workers) w.join();
  // Serving the main-thread queue starts the timer that the first worker asked for, and the tick
  // after it then runs all queued commands.
  MainThreadQueue::instance().serve();  // the timer start a worker asked for
  CommandQueue::instance().tick();
  // 4 workers times 25 commands gives 100 ids, and id / 25 recovers the worker, so id 57 came from
  // worker 2.
  ASSERT_EQ(gRan.size(), 100u);
  for (int w = 0; w < 4; ++w) {  // each thread's commands in the order it queued them
    std::vector<int> mine;
    for (int id : gRan)
      if (id / 25 == w) mine.push_back(id);
    for (size_t i = 1; i < mine.size(); ++i) EXPECT_LT(mine[i - 1], mine[i]);
  }
  EXPECT_EQ(gRanOn, std::this_thread::get_id());
  // A second tick finds nothing left, which shows that each command ran only once.
  CommandQueue::instance().tick();
  EXPECT_EQ(gRan.size(), 100u);

  gRan.clear();
  TScriptSafeCommand::Queue(std::make_unique<Recorded>(1, true));
  TScriptSafeCommand::Queue(std::make_unique<Recorded>(2));
  CommandQueue::instance().tick();
  // Command 1 ticks from inside itself: that nested tick runs 101, which was queued during the
  // tick, but not 2, which was queued earlier, so 2 runs only when the outer tick resumes.
  EXPECT_EQ(gRan, (std::vector<int>{1, 101, 2}));
  EXPECT_EQ(CommandQueue::instance().pending(), 0u);
}

TEST(MainThreadQueue, WorkersWaitForTheMainThreadWhichServesWhileItWaits) {
  MainThreadQueue& q = MainThreadQueue::instance();
  // Marks the test thread as the main thread, so run() called from other threads hands work to it
  // and blocks until that work is done.
  q.setMainThread();
  std::atomic<int> done{0};
  std::vector<std::thread::id> ranOn;
  std::vector<std::thread> workers;
  for (int i = 0; i < 6; ++i)
    workers.emplace_back([&] {
      // ranOn has no lock; the test relies on every lambda running on the serving main thread, one
      // at a time.
      q.run([&] { ranOn.push_back(std::this_thread::get_id()); });
      ++done;
    });
  // The main thread serves queued work while it waits, and this is what lets the six blocked
  // workers return and raise done to 6.
  q.waitServing([&] { return done.load() == 6; });
  for (auto& w : workers) w.join();
  ASSERT_EQ(ranOn.size(), 6u);
  for (auto id : ranOn) EXPECT_EQ(id, std::this_thread::get_id());
  bool now = false;
  // Called from the main thread itself, run executes the work inline rather than queueing it, so
  // the main thread never waits on itself.
  q.run([&] { now = true; });  // on the main thread: at once
  EXPECT_TRUE(now);
}

TEST(ThreadCounter, LimitIsSixteenBitsKeptWithinOneToFiveHundred) {
  ThreadCounter& c = ThreadCounter::instance();
  // The values are taken modulo 65536 and then clamped to 1..500: 65539 becomes 3, 65536 becomes 0
  // and then 1, and -1 becomes 65535 and then 500.
  const std::pair<int64_t, int> cases[] = {{0, 1},      {1, 1},    {2, 2},         {500, 500}, {501, 500},
                                           {1000, 500}, {-1, 500}, {65536 + 3, 3}, {65536, 1}};
  for (auto [n, want] : cases) {
    c.setMaximum(n);
    EXPECT_EQ(c.maximum(), want) << n;
  }
  c.setMaximum(300);
  // Other tests may leave threads counted, so the check compares with this starting value rather
  // than with zero.
  uint16_t before = c.running();
  std::vector<std::thread> t;
  // 8 threads each do 1000 paired count-ins and count-outs, which must leave the count unchanged
  // if every update is atomic.
  for (int i = 0; i < 8; ++i)
    t.emplace_back([&] {
      for (int k = 0; k < 1000; ++k) {
        c.countIn();
        c.countOut();
      }
    });
  for (auto& x : t) x.join();
  EXPECT_EQ(c.running(), before);
}

TEST(TCriticalSection, ExcludesOtherThreadsAndLetsItsHolderIn) {
  auto* cs = new TCriticalSection;
  // The threads reach the section only through this handle, which lets Enter and Leave still be
  // called after the object is deleted.
  int64_t h = bridge::handleOf(cs);
  int inside = 0, most = 0;
  std::vector<std::thread> t;
  for (int i = 0; i < 4; ++i)
    t.emplace_back([&] {
      for (int k = 0; k < 200; ++k) {
        TCriticalSection::Enter(h);
        TCriticalSection::Enter(h);  // re-entrant
        // most keeps the peak number of threads inside at once; a value of 1 shows exclusion even
        // though the yield invites a switch.
        most = std::max(most, ++inside);
        std::this_thread::yield();
        --inside;
        TCriticalSection::Leave(h);
        TCriticalSection::Leave(h);
        TCriticalSection::Leave(h);  // one too many: nothing
      }
    });
  for (auto& x : t) x.join();
  EXPECT_EQ(most, 1);
  // A waiter outlives the section it waits on.
  TCriticalSection::Enter(h);
  std::atomic<bool> waiting{false};
  std::thread waiter([&] {
    waiting = true;
    TCriticalSection::Enter(h);
    TCriticalSection::Leave(h);
  });
  while (!waiting) std::this_thread::yield();
  // Gives the waiter time to block in Enter before the section is released.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  TCriticalSection::Leave(h);
  waiter.join();
  delete cs;
  TCriticalSection::Enter(h);  // gone: nothing
}

TEST(TCriticalSection, FreeingASectionReleasesThreadsWaitingToEnter) {
  auto* cs = new TCriticalSection;
  int64_t h = bridge::handleOf(cs);
  TCriticalSection::Enter(h);
  std::atomic<int> waiting{0}, released{0};
  std::vector<std::thread> waiters;
  for (int i = 0; i < 3; ++i)
    waiters.emplace_back([&] {
      ++waiting;
      TCriticalSection::Enter(h);
      ++released;
    });
  while (waiting < 3) std::this_thread::yield();
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(released, 0);
  // Deleting the section while it is held must release all three waiters; the loop below gives
  // them up to five seconds.
  delete cs;  // held by this thread, never left
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (released < 3 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_EQ(released, 3);
  for (auto& w : waiters) {
    if (released == 3)
      w.join();
    else
      w.detach();  // still blocked: the test has failed
  }
}

TEST(TScriptThreadHelper, DataTableIgnoresCaseAcrossThreads) {
  // 987654 serves only as the key under which Find looks up the registered helper.
  auto h = std::make_shared<TScriptThreadHelper>(987654);
  TScriptThreadHelper::Register(h);
  std::vector<std::thread> t;
  for (int i = 0; i < 4; ++i)
    t.emplace_back([i] {
      auto found = TScriptThreadHelper::Find(987654);
      // Each thread writes only its own key, 100 times, so the last value written, 99, is what
      // remains.
      for (int k = 0; k < 100; ++k) found->SetData("Key" + std::to_string(i), std::to_string(k));
    });
  for (auto& x : t) x.join();
  // The keys are read back with different case from how they were written, which passes only if
  // lookups ignore case.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(h->Data("KEY" + std::to_string(i)), "99");
  EXPECT_TRUE(h->Isset("key0"));
  h->Unset("kEy0");
  EXPECT_FALSE(h->Isset("key0"));
  // A missing key reads as an empty string.
  EXPECT_EQ(h->Data("nothing"), "");
  TScriptThreadHelper::Unregister(987654);
  EXPECT_EQ(TScriptThreadHelper::Find(987654), nullptr);
}

TEST(TScriptThreadHelper, SuspendedWorkerParksAtItsSafePointsUntilResumed) {
  auto h = std::make_shared<TScriptThreadHelper>(987655);
  std::atomic<int> turns{0};
  std::atomic<bool> stop{false};
  // The worker loop counts a turn and reaches SafePoint on each pass, where a suspended helper
  // parks.
  ASSERT_TRUE(h->Start([&] {
    while (!stop) {
      ++turns;
      TScriptThreadHelper::Current()->SafePoint();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }));
  // A second Start on a helper that has already started is refused.
  EXPECT_FALSE(h->Start([] {}));
  while (turns < 3) std::this_thread::yield();
  h->Suspend();
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  int parked = turns;
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  // At most one turn may be counted after the snapshot, from a pass that was in flight when
  // Suspend took effect.
  EXPECT_LE(turns - parked, 1);
  h->Resume();
  while (turns < parked + 3) std::this_thread::yield();
  stop = true;
  h->WaitFinished();
  EXPECT_TRUE(h->Finished());
  // Released only after WaitFinished has confirmed that the worker ended.
  h->Release();
}

}  // namespace

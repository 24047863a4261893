// A worker made ready ahead of a script thread: it serves a thread whose declarations extend
// what it replayed, adding what the main script declared since, and no other thread.
#include "threadfixture.h"
#include "threads/warmcontext.h"

using qvtest::ThreadEngine;

namespace {

TEST(ThreadWarmStart, AReadyWorkerServesOnlyThreadsThatExtendItsDeclarations) {
  ThreadEngine& e = ThreadEngine::get();
  auto* b = e.engine.binding();
  // What a thread sees. The closures below only call this: a closure's code is found again by
  // its size, which names the compiler knows in one context and not in another would change.
  e.run(R"(
        function warm_early() { return 'early'; }
        const WARM_EARLY = 'E';
        class WarmEarly { const K = 'ke'; }
        function warm_seen($id, $t) {
            $late = "warm_late$id"; $class = "WarmLate$id"; $const = "WARM_LATE$id";
            return implode('|', [warm_early(), $late(),
                class_exists('WarmEarly', false) && class_exists($class, false)
                    ? WarmEarly::K . ' ' . constant("$class::K") : 'none',
                defined('WARM_EARLY') && defined($const) ? WARM_EARLY . ' ' . constant($const) : 'none',
                $GLOBALS['THREAD_SELF']]);
        }
    )");
  struct Case {
    bool prepClasses, prepConstants;  // the ready worker's
    bool discard;                     // the engine's kept worker is ended before the start
    bool classes, constants;          // the thread's
    bool took;
    const char* expected;  // early function | late function | classes | constants | handle
  };
  const Case cases[] = {
      {true, true, false, true, true, true, "early|late|ke kl|E L|40"},
      {false, true, false, false, true, true, "early|late|none|E L|41"},
      {true, false, false, true, false, true, "early|late|ke kl|none|42"},
      {true, true, false, false, true, false, "early|late|none|E L|43"},
      {true, true, false, true, false, false, "early|late|ke kl|none|44"},
      {true, true, true, true, true, false, "early|late|ke kl|E L|45"},
  };
  int n = 0;
  for (const Case& c : cases) {
    qv::WarmContext::Prepare(&e.engine, b->captureThreadSnapshot(c.prepClasses, c.prepConstants));
    // Declared after the worker got ready: a closure, a function, a class and a constant.
    std::string id = std::to_string(n++);
    e.run("$id = " + id + "; function warm_late" + id + "() { return 'late'; } const WARM_LATE" + id +
          " = 'L'; class WarmLate" + id + " { const K = 'kl'; }\n" +
          "t_keep(function ($t) use ($id) { t_report(warm_seen($id, $t)); });");
    if (c.discard) qv::WarmContext::Discard();
    qv::ThreadCallable closure;
    std::string why;
    ASSERT_TRUE(b->exportCallable(e.kept, closure, why)) << why;
    qv::WorkerContextCall call = e.makeCall(closure, 40 + n - 1, c.classes, c.constants);
    bool took = false, ok = false;
    std::thread worker = qv::WarmContext::Launch(
        call.snapshot, [&] { ok = call.run(); }, &took);
    worker.join();
    EXPECT_EQ(took, c.took) << "case " << id;
    EXPECT_TRUE(ok) << "case " << id;
    EXPECT_EQ(e.takeReports(), std::vector<std::string>{c.expected}) << "case " << id;
    for (const auto& err : e.takeErrors()) ADD_FAILURE() << "case " << id << ": " << err.message;
    qv::WarmContext::Discard();
  }
  // The main context is untouched.
  EXPECT_EQ(e.run("echo warm_early(), warm_late0(), WarmLate0::K, WARM_LATE0;"), "earlylateklL");
}

// Many workers made ready and ended, some while they replay, some taken at once.
TEST(ThreadWarmStart, ReadyWorkersComeAndGoCleanly) {
  ThreadEngine& e = ThreadEngine::get();
  auto* b = e.engine.binding();
  e.run("function warm_tick($t) { t_report('tick'); }");
  qv::ThreadCallable tick;
  tick.kind = qv::ThreadCallable::Function;
  tick.name = "warm_tick";
  int taken = 0;
  for (int round = 0; round < 30; ++round) {
    qv::WarmContext::Prepare(&e.engine, b->captureThreadSnapshot(true, true));
    if (round % 3 == 0) continue;  // the next Prepare keeps it
    if (round % 3 == 1) {
      qv::WarmContext::Discard();
      continue;
    }
    qv::WorkerContextCall call = e.makeCall(tick, round, true, true);
    bool took = false;
    std::thread worker = qv::WarmContext::Launch(
        call.snapshot, [&] { call.run(); }, &took);
    worker.join();
    taken += took;
  }
  qv::WarmContext::Discard();
  EXPECT_EQ(taken, 10);
  EXPECT_EQ(e.takeReports(), std::vector<std::string>(10, "tick"));
  EXPECT_TRUE(e.takeErrors().empty());
}

}  // namespace

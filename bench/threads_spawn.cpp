// Cost of starting a script thread: a worker-context call replays the main script's
// declarations (one compile of each declaring unit) in a fresh engine context. Prints the
// mean time per call for main scripts of growing size, and the time of many at once.
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "engine/tphpengine.h"
#include "engine/tpsvphp.h"
#include "threads/workercontextcall.h"

namespace {

double msSince(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

qv::WorkerContextCall makeCall(qv::TPHPEngine& engine) {
  qv::WorkerContextCall call;
  call.engine = &engine;
  call.snapshot = engine.binding()->captureThreadSnapshot(true, true);
  call.callable.kind = qv::ThreadCallable::Function;
  call.callable.name = "body";
  call.args = {qv::PortableValue::integer(1)};
  call.threadHandle = 1;
  return call;
}

}  // namespace

// Usage: bench_threads_spawn [build folder] (default: the folder above this program's).
int main(int argc, char** argv) {
  std::string build = argc > 1 ? argv[1] : std::string(argv[0]).substr(0, std::string(argv[0]).rfind('/') + 1) + "..";
  qv::TPHPEngine engine;
  engine.DLLFolder = build;
  engine.setBindingPath(build + "/libquorvale_engine.so");
  qv::TpsvPHP main(&engine);
  engine.StartupEngine();
  main.RunCode("function body($t) { $s = 0; for ($i = 0; $i < 1000; $i++) $s += $i; return $s; }");
  int declared = 1;
  for (int target : {1, 100, 1000, 5000}) {
    std::string code;
    for (; declared < target; ++declared)
      code += "function f" + std::to_string(declared) + "($a) { return $a + " + std::to_string(declared) +
              "; }\n"
              "class C" +
              std::to_string(declared) + " { const K = " + std::to_string(declared) + "; }\n";
    if (!code.empty()) main.RunCode(code);
    const int rounds = 40;
    auto t0 = std::chrono::steady_clock::now();
    for (int r = 0; r < rounds; ++r) {
      qv::WorkerContextCall call = makeCall(engine);
      std::thread([&] { call.run(); }).join();
    }
    std::printf("main script with %5d functions and classes: %8.3f ms per thread call\n", target, msSince(t0) / rounds);
  }
  for (int parallel : {2, 8, 32}) {
    std::vector<qv::WorkerContextCall> calls;
    for (int i = 0; i < parallel; ++i) calls.push_back(makeCall(engine));
    auto t0 = std::chrono::steady_clock::now();
    std::vector<std::thread> workers;
    for (auto& c : calls) workers.emplace_back([&c] { c.run(); });
    for (auto& w : workers) w.join();
    std::printf("%2d thread calls at once (5000 declarations): %8.3f ms in all\n", parallel, msSince(t0));
  }
  engine.ShutdownEngine();
  return 0;
}

// Work that other threads hand to the main thread: synchronised calls and native functions
// that touch toolkit objects. The main thread serves the queue from its message loop (a
// posted event), at the safe points of a busy main script (an engine interrupt), and in
// every wait of its own, so a worker waiting on it never waits for ever.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace qv {

class MainThreadQueue {
 public:
  static MainThreadQueue& instance();

  // Records the calling thread as the main thread.
  void setMainThread() { main_ = std::this_thread::get_id(); }
  bool onMainThread() const { return std::this_thread::get_id() == main_.load(); }
  // Asks the main thread to serve the queue soon (set by the thread host).
  std::function<void()> wake;

  // Runs `work` on the main thread and returns once it has run; on the main thread it runs
  // at once.
  void run(const std::function<void()>& work);
  // Runs `work` on the main thread later, without waiting.
  void post(std::function<void()> work);
  // Main thread: runs what is queued now (jobs queued meanwhile too).
  void serve();
  // Main thread: waits until `done()` holds, serving the queue meanwhile.
  void waitServing(const std::function<bool()>& done);
  // Releases a waiting main thread so it looks at its condition again.
  void nudge();

 private:
  struct Job {
    std::function<void()> work;
    bool waited = false;
    bool done = false;
  };
  std::atomic<std::thread::id> main_{};
  std::mutex lock_;
  std::condition_variable queued_;  // the main thread waits here
  std::condition_variable ran_;     // workers wait here
  std::deque<std::shared_ptr<Job>> jobs_;
};

}  // namespace qv

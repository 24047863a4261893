/*
 * Implements the queue of jobs that other threads hand to the main thread. run and post append a
 * job under lock_ and signal queued_ and the wake hook. run then blocks on ran_ until serve marks
 * its job done. serve pops and runs jobs one at a time until the deque is empty, and waitServing
 * repeats serve with short waits until its condition holds.
 */
#include "threads/mainthreadqueue.h"

#include <chrono>

namespace qv {

MainThreadQueue& MainThreadQueue::instance() {
  static MainThreadQueue* q = new MainThreadQueue;  // lives as long as any worker
  return *q;
}

void MainThreadQueue::run(const std::function<void()>& work) {
  if (onMainThread()) {
    work();
    return;
  }
  auto job = std::make_shared<Job>();
  job->work = work;
  job->waited = true;
  {
    std::lock_guard<std::mutex> g(lock_);
    jobs_.push_back(job);
  }
  queued_.notify_all();
  if (wake) wake();
  std::unique_lock<std::mutex> g(lock_);
  // The job is shared, so it outlives the copy serve pops; the predicate checks done again after
  // any spurious wakeup.
  ran_.wait(g, [&] { return job->done; });
}

void MainThreadQueue::post(std::function<void()> work) {
  auto job = std::make_shared<Job>();
  job->work = std::move(work);
  {
    std::lock_guard<std::mutex> g(lock_);
    jobs_.push_back(std::move(job));
  }
  queued_.notify_all();
  if (wake) wake();
}

void MainThreadQueue::serve() {
  for (;;) {
    std::shared_ptr<Job> job;
    {
      std::lock_guard<std::mutex> g(lock_);
      if (jobs_.empty()) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    // lock_ is not held while the work runs, so the work itself may queue more jobs.
    try {
      job->work();
    } catch (...) {
    }
    job->work = nullptr;  // what the work held goes on this thread
    std::lock_guard<std::mutex> g(lock_);
    job->done = true;
    if (job->waited) ran_.notify_all();
  }
}

void MainThreadQueue::waitServing(const std::function<bool()>& done) {
  for (;;) {
    serve();
    if (done()) return;
    std::unique_lock<std::mutex> g(lock_);
    queued_.wait_for(g, std::chrono::milliseconds(2), [&] { return !jobs_.empty(); });
  }
}

void MainThreadQueue::nudge() { queued_.notify_all(); }

}  // namespace qv

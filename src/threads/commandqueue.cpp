#include "threads/commandqueue.h"

#include "threads/mainthreadqueue.h"

namespace qv {

CommandQueue& CommandQueue::instance() {
  static CommandQueue* q = new CommandQueue;  // workers may queue until the process ends
  return *q;
}

void CommandQueue::add(std::unique_ptr<TScriptSafeCommand> command) {
  if (!command) return;
  bool startTimer = false;
  {
    std::lock_guard<std::mutex> g(lock_);
    queue_.push_back(std::move(command));
    startTimer = !timerAsked_;  // the timer belongs to the main thread; workers only ask for it
    timerAsked_ = true;
  }
  if (!startTimer) return;
  if (MainThreadQueue::instance().onMainThread())
    start();
  else
    MainThreadQueue::instance().post([this] { start(); });
}

void CommandQueue::start() {
  if (timer_) return;
  timer_ = WidgetBackend::CreateTimer([this] { tick(); });  // none without an event loop
  if (!timer_) {
    std::lock_guard<std::mutex> g(lock_);
    timerAsked_ = false;  // asked again by the next command
    return;
  }
  timer_->Start(kIntervalMs);
}

void CommandQueue::tick() {
  std::vector<std::unique_ptr<TScriptSafeCommand>> taken;
  {
    std::lock_guard<std::mutex> g(lock_);
    taken.swap(queue_);
  }
  for (auto& c : taken) {
    try {
      c->Execute();
    } catch (...) {
    }
    c.reset();
  }
}

size_t CommandQueue::pending() {
  std::lock_guard<std::mutex> g(lock_);
  return queue_.size();
}

}  // namespace qv

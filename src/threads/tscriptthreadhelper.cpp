/*
 * Holds each script thread's worker state shared across threads. One mutex guards all of it, and a
 * condition variable wakes waiters on resume, cancel and finish. A process-wide table maps handles
 * to weak helpers, and a thread-local pointer tells a worker which helper is its own. Start
 * launches the body once through WarmContext, records the OS thread id for priorities, and marks
 * the run finished when the body returns. Suspend and Cancel set flags and interrupt the engine
 * context registered through SetExecutor; the worker parks in SafePoint until it is resumed or
 * cancelled.
 */
#include "threads/tscriptthreadhelper.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <unordered_map>

#include "engine/tphpengine.h"
#include "threads/mainthreadqueue.h"
#include "threads/warmcontext.h"

namespace qv {
namespace {

struct Helpers {
  std::mutex lock;
  std::unordered_map<int64_t, std::weak_ptr<TScriptThreadHelper>> byHandle;
};
Helpers& helpers() {
  // The table is allocated and never freed, so it outlives static destruction while threads may
  // still unregister.
  static Helpers* h = new Helpers;
  return *h;
}

thread_local TScriptThreadHelper* tCurrent = nullptr;

// The script priorities 0 … 6 and the OS priorities they stand for.
constexpr int kOsPriority[] = {-15, -2, -1, 0, 1, 2, 15};

std::string lower(std::string s) {
  // Casting to unsigned char keeps tolower defined for bytes above 127.
  for (char& c : s) c = char(tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

TScriptThreadHelper::~TScriptThreadHelper() {
  if (thread_.joinable()) {
    // When the last reference drops on the worker itself, joining itself would fail, so the thread
    // is detached.
    if (thread_.get_id() == std::this_thread::get_id())
      thread_.detach();
    else
      thread_.join();
  }
}

void TScriptThreadHelper::Register(const std::shared_ptr<TScriptThreadHelper>& h) {
  std::lock_guard<std::mutex> g(helpers().lock);
  helpers().byHandle[h->Handle()] = h;
}

void TScriptThreadHelper::Unregister(int64_t handle) {
  std::lock_guard<std::mutex> g(helpers().lock);
  helpers().byHandle.erase(handle);
}

std::shared_ptr<TScriptThreadHelper> TScriptThreadHelper::Find(int64_t handle) {
  std::lock_guard<std::mutex> g(helpers().lock);
  auto it = helpers().byHandle.find(handle);
  return it == helpers().byHandle.end() ? nullptr : it->second.lock();
}

TScriptThreadHelper* TScriptThreadHelper::Current() { return tCurrent; }

bool TScriptThreadHelper::Start(std::function<void()> body, const std::shared_ptr<const ThreadSnapshot>& snapshot) {
  std::lock_guard<std::mutex> g(lock_);
  // started_ is set under the lock before launching, so a second or concurrent Start returns false
  // instead of launching twice.
  if (started_) return false;
  started_ = true;
  suspended_ = false;
  // The worker keeps its helper alive until it ends.
  thread_ = WarmContext::Launch(snapshot, [self = shared_from_this(), body = std::move(body)]() mutable {
    tCurrent = self.get();
    {
      std::lock_guard<std::mutex> g(self->lock_);
      // setpriority on Linux takes the per-thread id. The stored priority is applied here, so a
      // SetPriority made before start still takes effect.
      self->tid_ = long(syscall(SYS_gettid));
      self->applyPriority();
    }
    body();
    // The body and its captures are destroyed on the worker before waiters see finished_.
    body = nullptr;
    {
      std::lock_guard<std::mutex> g(self->lock_);
      self->finished_ = true;
      self->changed_.notify_all();
    }
    tCurrent = nullptr;
    // The nudge wakes the main thread's queue, so a waitServing there checks its condition again.
    MainThreadQueue::instance().nudge();
  });
  return true;
}

bool TScriptThreadHelper::Started() {
  std::lock_guard<std::mutex> g(lock_);
  return started_;
}

bool TScriptThreadHelper::Finished() {
  std::lock_guard<std::mutex> g(lock_);
  return finished_;
}

void TScriptThreadHelper::Resume() {
  std::lock_guard<std::mutex> g(lock_);
  suspended_ = false;
  changed_.notify_all();
}

void TScriptThreadHelper::Suspend() {
  void* token = nullptr;
  {
    std::lock_guard<std::mutex> g(lock_);
    // Before the start or after the finish this does nothing, so suspended_ is set only for a live
    // worker.
    if (!started_ || finished_) return;
    suspended_ = true;
    token = token_;
  }
  if (tCurrent == this) {
    SafePoint();
    return;
  }
  TPHPEngine* engine = TPHPEngine::instance();
  // Another thread interrupts the engine context, and the worker parks at its next safe point.
  // Without a token yet, SetExecutor parks the worker once its next call registers.
  if (token && engine && engine->active()) engine->binding()->interrupt(token);
}

void TScriptThreadHelper::Terminate() {
  std::lock_guard<std::mutex> g(lock_);
  terminated_ = true;
}

bool TScriptThreadHelper::Terminated() {
  std::lock_guard<std::mutex> g(lock_);
  return terminated_;
}

bool TScriptThreadHelper::SafePoint() {
  std::unique_lock<std::mutex> g(lock_);
  // A cancel also wakes a suspended worker, which then returns true.
  changed_.wait(g, [&] { return !suspended_ || cancelled_; });
  return cancelled_;
}

void TScriptThreadHelper::Cancel() {
  void* token = nullptr;
  {
    std::lock_guard<std::mutex> g(lock_);
    cancelled_ = true;
    token = token_;
    changed_.notify_all();
  }
  TPHPEngine* engine = TPHPEngine::instance();
  if (token && engine && engine->active()) engine->binding()->interrupt(token);
}

bool TScriptThreadHelper::Cancelled() {
  std::lock_guard<std::mutex> g(lock_);
  return cancelled_;
}

std::vector<std::shared_ptr<TScriptThreadHelper>> TScriptThreadHelper::All() {
  std::vector<std::shared_ptr<TScriptThreadHelper>> out;
  std::lock_guard<std::mutex> g(helpers().lock);
  for (auto& [handle, weak] : helpers().byHandle)
    if (auto h = weak.lock()) out.push_back(std::move(h));
  return out;
}

void TScriptThreadHelper::Release() {
  // Resume runs first, so a worker parked in SafePoint is not left waiting.
  Resume();  // a parked worker goes on to its end
  std::lock_guard<std::mutex> g(lock_);
  // Only a finished worker is joined. Any other is detached, so the owner's destructor never
  // blocks and the helper's destructor finds nothing to join.
  if (thread_.joinable() && finished_)
    thread_.join();
  else if (thread_.joinable())
    thread_.detach();
  data_.clear();
}

void TScriptThreadHelper::WaitFinished() {
  auto done = [this] {
    std::lock_guard<std::mutex> g(lock_);
    return !started_ || finished_;
  };
  // On the main thread the wait serves queued work, since a worker may need the main thread before
  // it can finish.
  if (MainThreadQueue::instance().onMainThread()) {
    MainThreadQueue::instance().waitServing(done);
    return;
  }
  std::unique_lock<std::mutex> g(lock_);
  changed_.wait(g, [&] { return !started_ || finished_; });
}

int TScriptThreadHelper::Priority() {
  std::lock_guard<std::mutex> g(lock_);
  // This maps the OS value back to a script index: an OS value of 2 gives 5. A value set outside
  // 0…6 matches none and reads as 3.
  for (int i = 0; i < 7; ++i)
    if (kOsPriority[i] == osPriority_) return i;
  return 3;
}

void TScriptThreadHelper::SetPriority(int priority) {
  std::lock_guard<std::mutex> g(lock_);
  // Indexes 0…6 go through the table and any other value is stored as an OS priority itself: 6
  // gives 15, and 42 stays 42.
  osPriority_ = priority >= 0 && priority <= 6 ? kOsPriority[priority] : priority;
  applyPriority();
}

// Linux orders the other way (a lower nice value runs first); raising a thread above
// normal needs the right to, and without it the thread stays where it is.
void TScriptThreadHelper::applyPriority() {
  // Before the worker records its tid, the value is only stored; Start applies it later.
  if (!tid_ || finished_) return;
  int nice = -osPriority_;
  // For example, an OS value of 15 gives nice -15, and 42 gives -42, clamped to -20.
  nice = nice < -20 ? -20 : nice > 19 ? 19 : nice;
  setpriority(PRIO_PROCESS, id_t(tid_), nice);
}

void TScriptThreadHelper::SetExecutor(TpsvPHP* executor, void* interruptToken) {
  bool park = false, cancel = false;
  {
    std::lock_guard<std::mutex> g(lock_);
    executor_ = executor;
    token_ = interruptToken;
    // Only registering a real executor parks or interrupts it; the null sent at the end does
    // neither.
    park = suspended_ && executor;
    cancel = cancelled_ && executor;
  }
  TPHPEngine* engine = TPHPEngine::instance();
  // A cancel made before this executor existed is delivered now.
  if (cancel && engine && engine->active())
    engine->binding()->interrupt(interruptToken);  // ends at its first safe point
  if (park && tCurrent == this) SafePoint();
}

TpsvPHP* TScriptThreadHelper::Executor() {
  std::lock_guard<std::mutex> g(lock_);
  return executor_;
}

std::string TScriptThreadHelper::Data(const std::string& name) {
  std::lock_guard<std::mutex> g(lock_);
  auto it = data_.find(lower(name));
  // A missing name reads as an empty string; Isset tells it apart from a stored empty value.
  return it == data_.end() ? std::string() : it->second;
}

void TScriptThreadHelper::SetData(const std::string& name, const std::string& value) {
  std::lock_guard<std::mutex> g(lock_);
  data_[lower(name)] = value;
}

bool TScriptThreadHelper::Isset(const std::string& name) {
  std::lock_guard<std::mutex> g(lock_);
  return data_.count(lower(name)) != 0;
}

void TScriptThreadHelper::Unset(const std::string& name) {
  std::lock_guard<std::mutex> g(lock_);
  data_.erase(lower(name));
}

void TScriptThreadHelper::ClearData() {
  std::lock_guard<std::mutex> g(lock_);
  data_.clear();
}

void TScriptThreadHelper::SetSync(const std::string& name, const std::string& data) {
  std::lock_guard<std::mutex> g(lock_);
  // Each call replaces the pending name and data.
  syncName_ = name;
  syncData_ = data;
}

}  // namespace qv

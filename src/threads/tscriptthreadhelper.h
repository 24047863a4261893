// The OS worker of a script thread and the state it shares with other threads: created
// suspended, started by the first resume, parked at the engine's safe points while
// suspended. Threads reach it by the script thread's handle through a table of their own, so
// a worker never touches the script thread component, which belongs to the main thread.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace qv {

class TpsvPHP;
struct ThreadSnapshot;

class TScriptThreadHelper : public std::enable_shared_from_this<TScriptThreadHelper> {
 public:
  explicit TScriptThreadHelper(int64_t handle) : handle_(handle) {}
  ~TScriptThreadHelper();

  // The helpers of live script threads, by handle.
  static void Register(const std::shared_ptr<TScriptThreadHelper>& h);
  static void Unregister(int64_t handle);
  static std::shared_ptr<TScriptThreadHelper> Find(int64_t handle);
  // The helper whose worker is the calling thread, if any.
  static TScriptThreadHelper* Current();

  int64_t Handle() const { return handle_; }

  // Starts the worker running `body` once; false when it was started before. A worker made
  // ready ahead for declarations that `snapshot` extends runs it (see WarmContext).
  bool Start(std::function<void()> body, const std::shared_ptr<const ThreadSnapshot>& snapshot = nullptr);
  bool Started();
  bool Finished();
  void Resume();
  // On its own worker the caller parks at once; otherwise the worker parks at its next
  // safe point.
  void Suspend();
  void Terminate();
  bool Terminated();
  // Worker: parks while suspended; true when the run is to end (host shutdown).
  bool SafePoint();
  // Ends the run at the worker's next safe point.
  void Cancel();
  bool Cancelled();
  // Every live script thread's helper.
  static std::vector<std::shared_ptr<TScriptThreadHelper>> All();
  // The owner is gone: the worker ends on its own (free on terminate).
  void Release();
  // Waits until the run has ended; the main thread serves workers meanwhile.
  void WaitFinished();

  // 0 idle … 6 time-critical.
  int Priority();
  void SetPriority(int priority);

  // The worker's engine context (the executor of the current call and its interrupt).
  void SetExecutor(TpsvPHP* executor, void* interruptToken);
  TpsvPHP* Executor();

  // The data table: names compared without regard to case.
  std::string Data(const std::string& name);
  void SetData(const std::string& name, const std::string& value);
  bool Isset(const std::string& name);
  void Unset(const std::string& name);
  void ClearData();

  // The pending synchronised call.
  void SetSync(const std::string& name, const std::string& data);

 private:
  void applyPriority();

  const int64_t handle_;
  std::mutex lock_;
  std::condition_variable changed_;
  std::thread thread_;
  bool started_ = false, finished_ = false, suspended_ = false, terminated_ = false, cancelled_ = false;
  int osPriority_ = 0;
  long tid_ = 0;
  TpsvPHP* executor_ = nullptr;
  void* token_ = nullptr;
  std::map<std::string, std::string> data_;  // by lower-cased name
  std::string syncName_, syncData_;
};

}  // namespace qv

// A critical section for scripts: re-entrant for the thread that holds it. Threads reach it
// by handle through a table of their own, never through the object, so a section destroyed
// on one thread while another waits on it frees nothing the waiter still uses.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

#include "toolkit/kernel/tobject.h"

namespace qv {

class TCriticalSection : public TObject {
  QV_CLASS(TCriticalSection)
 public:
  TCriticalSection();
  ~TCriticalSection() override;

  // By handle, from any thread; a handle that names no section does nothing, and a section
  // freed while a thread waits in Enter releases the waiter.
  static void Enter(int64_t handle);
  static void Leave(int64_t handle);  // by a thread that does not hold it: nothing

  struct Lock {
    std::mutex m;
    std::condition_variable cv;
    std::thread::id owner;
    int depth = 0;
    bool gone = false;  // the section was freed: Enter returns at once
  };

 private:
  static std::shared_ptr<Lock> find(int64_t handle);
  int64_t handle_;
};

}  // namespace qv

// The process-wide count of running script threads and its limit. The count changes under
// its lock; the limit is read and written without one.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

namespace qv {

class ThreadCounter {
 public:
  static ThreadCounter& instance();

  void countIn();
  void countOut();
  uint16_t running() const { return running_.load(); }
  uint16_t maximum() const { return maximum_.load(); }
  // n taken as a 16-bit unsigned number, then kept within 1 … 500.
  void setMaximum(int64_t n);
  bool overLimit() const { return running_.load() > maximum_.load(); }

 private:
  std::mutex lock_;
  std::atomic<uint16_t> running_{0};
  std::atomic<uint16_t> maximum_{300};
};

}  // namespace qv

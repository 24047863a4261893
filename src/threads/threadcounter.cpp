/*
 * Counts running script threads under a mutex, never below zero, and keeps the limit within 1 to
 * 500.
 */
#include "threads/threadcounter.h"

#include <algorithm>

namespace qv {

ThreadCounter& ThreadCounter::instance() {
  static ThreadCounter c;
  return c;
}

void ThreadCounter::countIn() {
  std::lock_guard<std::mutex> g(lock_);
  running_.store(uint16_t(running_.load() + 1));
}

void ThreadCounter::countOut() {
  std::lock_guard<std::mutex> g(lock_);
  if (running_.load() > 0) running_.store(uint16_t(running_.load() - 1));
}

void ThreadCounter::setMaximum(int64_t n) {
  auto n16 = static_cast<uint16_t>(n);
  // Examples: 70000 becomes 4464 and then 500, -1 becomes 65535 and then 500, and 0 becomes 1.
  maximum_.store(std::clamp<uint16_t>(n16, 1, 500));
}

}  // namespace qv

// Room in the C heap for the engine's start, made ready ahead of it.
#pragma once

#include <cstddef>

namespace qv {

// The engine's start takes a few MB of the C heap in small pieces. Taking each fresh page from
// the system on its first write costs a fault; populating the same pages in one call costs a
// fraction of that (on virtual machines a fault costs several microseconds). prepare() takes a
// block of that size, populates its pages and frees it behind a small fence block that keeps
// it from returning to the system, so the start's pieces are carved out of ready pages.
// release() frees the fence, after which unused room goes back as usual.
class StartHeap {
 public:
  StartHeap() = default;
  StartHeap(const StartHeap&) = delete;
  StartHeap& operator=(const StartHeap&) = delete;
  ~StartHeap() { release(); }

  void prepare(std::size_t bytes);
  void release();

 private:
  void* fence_ = nullptr;
};

}  // namespace qv

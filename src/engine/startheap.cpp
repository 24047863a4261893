#include "engine/startheap.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif

namespace qv {
namespace {
// Below the size from which the C library maps a block of its own, so every piece comes from
// the heap itself.
constexpr std::size_t kPiece = 64 * 1024;
}  // namespace

void StartHeap::prepare(std::size_t bytes) {
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
  if (fence_ || bytes < 2 * kPiece) return;
  std::vector<void*> pieces;
  pieces.reserve(bytes / kPiece);
  for (std::size_t i = 0; i < bytes / kPiece; ++i)
    if (void* p = std::malloc(kPiece)) pieces.push_back(p);
  if (pieces.size() < 2) {
    for (void* p : pieces) std::free(p);
    return;
  }
  std::sort(pieces.begin(), pieces.end());
  // Whole pages from the first piece to the end of the last: pieces taken from the heap's end
  // lie side by side; any other block in between only has its own pages made present.
  const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
  auto from = (std::uintptr_t(pieces.front()) + page - 1) & ~(page - 1);
  auto to = (std::uintptr_t(pieces.back()) + kPiece) & ~(page - 1);
  if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
  // The highest piece stays as the fence; the others merge into one free block.
  fence_ = pieces.back();
  pieces.pop_back();
  for (void* p : pieces) std::free(p);
#else
  (void)bytes;
#endif
}

void StartHeap::release() {
  std::free(fence_);
  fence_ = nullptr;
}

}  // namespace qv

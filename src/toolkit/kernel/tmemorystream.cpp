#include "toolkit/kernel/tmemorystream.h"

#include <unistd.h>

#include <cstring>
#include <new>
#include <stdexcept>
#include "toolkit/kernel/etoolkiterror.h"
#include "toolkit/kernel/publish.h"
#include "toolkit/kernel/tfilestream.h"

namespace qv {

QV_DEFINE_CLASS(TMemoryStream, TStream, {})

namespace {
[[noreturn]] void Expanding() { throw EToolkitError("EStreamError", "Out of memory while expanding memory stream"); }
[[noreturn]] void BadPosition() { throw EToolkitError("EStreamError", "Stream seek error"); }

// The largest block: the machine's memory (a larger request could only fail, or succeed on
// paper and end the process when the zero fill touches it).
int64_t MaxBlock() {
  static const int64_t limit = [] {
    long pages = ::sysconf(_SC_PHYS_PAGES), page = ::sysconf(_SC_PAGESIZE);
    int64_t bytes = 0;
    if (pages <= 0 || page <= 0 || __builtin_mul_overflow(int64_t(pages), int64_t(page), &bytes)) return INT64_MAX;
    return bytes;
  }();
  return limit;
}
}  // namespace

// Grows the block to hold `size` bytes; a size the block cannot reach is the stream's error.
void TMemoryStream::Reserve(int64_t size) {
  if (size <= Size()) return;
  if (size > MaxBlock() || uint64_t(size) > data_.max_size()) Expanding();
  try {
    data_.resize(size_t(size));
  } catch (const std::bad_alloc&) {
    Expanding();
  } catch (const std::length_error&) {
    Expanding();
  }
}

int64_t TMemoryStream::Read(void* buffer, int64_t count) {
  if (count <= 0 || pos_ >= Size()) return 0;
  int64_t n = std::min(count, Size() - pos_);
  std::memcpy(buffer, data_.data() + pos_, size_t(n));
  pos_ += n;
  return n;
}

int64_t TMemoryStream::Write(const void* buffer, int64_t count) {
  if (count <= 0) return 0;
  int64_t end = 0;
  if (__builtin_add_overflow(pos_, count, &end)) Expanding();
  Reserve(end);
  std::memcpy(data_.data() + pos_, buffer, size_t(count));
  pos_ += count;
  return count;
}

// A position past the end is kept (a later write fills the gap with zeros); one that the
// arithmetic cannot hold is refused and the position stays.
int64_t TMemoryStream::Seek(int64_t offset, int origin) {
  if (origin < soFromBeginning || origin > soFromEnd) return pos_;
  int64_t base = origin == soFromCurrent ? pos_ : origin == soFromEnd ? Size() : 0;
  int64_t pos = 0;
  if (__builtin_add_overflow(base, offset, &pos)) BadPosition();
  pos_ = pos < 0 ? 0 : pos;
  return pos_;
}

void TMemoryStream::SetSize(int64_t size) {
  if (size < 0) size = 0;
  if (size > Size())
    Reserve(size);
  else
    data_.resize(size_t(size));
  if (pos_ > size) pos_ = size;
}

void TMemoryStream::Clear() {
  data_.clear();
  pos_ = 0;
}

void TMemoryStream::LoadFromStream(TStream* stream) {
  stream->SetPosition(0);
  int64_t n = stream->Size();
  SetSize(n);
  if (n) stream->ReadBuffer(data_.data(), n);
  pos_ = 0;
}

void TMemoryStream::SaveToStream(TStream* stream) { stream->WriteBuffer(data_.data(), Size()); }

void TMemoryStream::LoadFromFile(const std::string& path) {
  TFileStream f(path, fmOpenRead | fmShareDenyWrite);
  LoadFromStream(&f);
}

void TMemoryStream::SaveToFile(const std::string& path) {
  TFileStream f(path, fmCreate);
  SaveToStream(&f);
}

}  // namespace qv

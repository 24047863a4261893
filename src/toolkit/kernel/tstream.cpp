/*
 * Builds the exact-transfer helpers, copying and Size on top of the Read, Write and Seek that each
 * stream class supplies.
 */
#include "toolkit/kernel/tstream.h"

#include <vector>
#include "toolkit/kernel/etoolkiterror.h"
#include "toolkit/kernel/publish.h"

namespace qv {

QV_DEFINE_CLASS(TStream, TObject, {})

int64_t TStream::Size() {
  // Size is found by seeking to the end and back, so the position moves briefly.
  int64_t pos = Seek(0, soFromCurrent);
  int64_t size = Seek(0, soFromEnd);
  Seek(pos, soFromBeginning);
  return size;
}

void TStream::ReadBuffer(void* buffer, int64_t count) {
  if (count != 0 && Read(buffer, count) != count) throw EToolkitError("EReadError", "Stream read error");
}

void TStream::WriteBuffer(const void* buffer, int64_t count) {
  if (count != 0 && Write(buffer, count) != count) throw EToolkitError("EWriteError", "Stream write error");
}

int64_t TStream::CopyFrom(TStream* source, int64_t count) {
  if (count == 0) {
    source->SetPosition(0);
    count = source->Size();
  }
  if (count <= 0) return 0;
  // Copies in chunks of at most 0xF000 bytes; a count of 100000 moves 61440 bytes, then 38560.
  std::vector<char> buf(size_t(std::min<int64_t>(count, 0xF000)));
  int64_t left = count;
  while (left > 0) {
    int64_t n = std::min<int64_t>(left, int64_t(buf.size()));
    source->ReadBuffer(buf.data(), n);
    WriteBuffer(buf.data(), n);
    left -= n;
  }
  return count;
}

std::string TStream::ReadString(int64_t count) {
  std::string s(size_t(count > 0 ? count : 0), '\0');
  // A short read shrinks the string to the bytes actually read.
  int64_t n = count > 0 ? Read(s.data(), count) : 0;
  s.resize(size_t(n));
  return s;
}

}  // namespace qv

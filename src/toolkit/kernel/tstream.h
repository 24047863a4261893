// Byte streams: reading, writing and seeking with the toolkit's origins.
#pragma once
#include <cstdint>
#include <string>
#include "toolkit/kernel/tobject.h"

namespace qv {

enum : int { soFromBeginning = 0, soFromCurrent = 1, soFromEnd = 2 };

class TStream : public TObject {
  QV_CLASS(TStream)
 public:
  // Return the number of bytes moved (fewer at the end of the stream).
  virtual int64_t Read(void* buffer, int64_t count) = 0;
  virtual int64_t Write(const void* buffer, int64_t count) = 0;
  // Returns the new position; origin is soFromBeginning, soFromCurrent or soFromEnd.
  virtual int64_t Seek(int64_t offset, int origin) = 0;

  int64_t Position() { return Seek(0, soFromCurrent); }
  void SetPosition(int64_t pos) { Seek(pos, soFromBeginning); }
  virtual int64_t Size();
  virtual void SetSize(int64_t size) = 0;
  // Exact transfers; throw EReadError "Stream read error" / EWriteError "Stream write error".
  void ReadBuffer(void* buffer, int64_t count);
  void WriteBuffer(const void* buffer, int64_t count);
  // Copies count bytes from source (all of it from its start when count is 0).
  int64_t CopyFrom(TStream* source, int64_t count);
  std::string ReadString(int64_t count);
};

}  // namespace qv

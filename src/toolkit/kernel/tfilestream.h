// A stream over an open file.
#pragma once
#include <string>
#include "toolkit/kernel/tstream.h"

namespace qv {

// Open modes and share words as the toolkit numbers them (share words are accepted and ignored:
// POSIX files have no share locks).
enum : uint32_t {
  fmCreate = 0xFF00,
  fmOpenRead = 0x0000,
  fmOpenWrite = 0x0001,
  fmOpenReadWrite = 0x0002,
  fmShareCompat = 0x0000,
  fmShareExclusive = 0x0010,
  fmShareDenyWrite = 0x0020,
  fmShareDenyRead = 0x0030,
  fmShareDenyNone = 0x0040
};

class TFileStream : public TStream {
  QV_CLASS(TFileStream)
 public:
  // Throws EFCreateError "Cannot create file \"%s\"" or EFOpenError "Cannot open file \"%s\"".
  TFileStream(const std::string& fileName, uint32_t mode);
  ~TFileStream() override;
  int64_t Read(void* buffer, int64_t count) override;
  int64_t Write(const void* buffer, int64_t count) override;
  int64_t Seek(int64_t offset, int origin) override;
  void SetSize(int64_t size) override;
  const std::string& FileName() const { return fileName_; }
  int Handle() const { return fd_; }

 private:
  std::string fileName_;
  int fd_ = -1;
};

}  // namespace qv

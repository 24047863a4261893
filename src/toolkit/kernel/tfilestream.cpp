/*
 * Wraps a POSIX file descriptor as a toolkit stream. The constructor maps the toolkit's open modes
 * to open flags, Read and Write loop over short transfers, Seek maps origins to lseek, and SetSize
 * truncates or extends through ftruncate.
 */
#include "toolkit/kernel/tfilestream.h"

#include <fcntl.h>
#include <unistd.h>
#include "toolkit/kernel/etoolkiterror.h"
#include "toolkit/kernel/publish.h"

namespace qv {

QV_DEFINE_CLASS(TFileStream, TStream, {})

TFileStream::TFileStream(const std::string& fileName, uint32_t mode) : fileName_(fileName) {
  // The second test accepts fmCreate combined with share bits. For example, 0xFF10 masked with
  // 0xFFFF gives 0xFF10, which does not match, but masked with 0xFF00 it gives 0xFF00, so the file
  // is created.
  if ((mode & 0xFFFF) == fmCreate || (mode & 0xFF00) == fmCreate) {
    fd_ = ::open(fileName.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd_ < 0) throw EToolkitError("EFCreateError", FormatMessage("Cannot create file \"%s\"", fileName));
    return;
  }
  int flags = O_CLOEXEC;
  // The low two bits select access. A value of 3 falls to the default, read-only.
  switch (mode & 3) {
    case fmOpenWrite: flags |= O_WRONLY; break;
    case fmOpenReadWrite: flags |= O_RDWR; break;
    default: flags |= O_RDONLY; break;
  }
  fd_ = ::open(fileName.c_str(), flags);
  if (fd_ < 0) throw EToolkitError("EFOpenError", FormatMessage("Cannot open file \"%s\"", fileName));
}

TFileStream::~TFileStream() {
  if (fd_ >= 0) ::close(fd_);
}

int64_t TFileStream::Read(void* buffer, int64_t count) {
  int64_t total = 0;
  // Partial transfers are retried until count is met. End of file or an error stops the loop, and
  // the bytes moved so far are returned.
  while (count > 0) {
    ssize_t n = ::read(fd_, static_cast<char*>(buffer) + total, size_t(count));
    if (n <= 0) break;
    total += n;
    count -= n;
  }
  return total;
}

int64_t TFileStream::Write(const void* buffer, int64_t count) {
  int64_t total = 0;
  while (count > 0) {
    ssize_t n = ::write(fd_, static_cast<const char*>(buffer) + total, size_t(count));
    if (n <= 0) break;
    total += n;
    count -= n;
  }
  return total;
}

int64_t TFileStream::Seek(int64_t offset, int origin) {
  int whence = origin == soFromCurrent ? SEEK_CUR : origin == soFromEnd ? SEEK_END : SEEK_SET;
  off_t r = ::lseek(fd_, off_t(offset), whence);
  // A position the file system cannot hold (past its largest file, or before the start).
  if (r < 0) throw EToolkitError("EStreamError", "Stream seek error");
  return int64_t(r);
}

void TFileStream::SetSize(int64_t size) {
  int64_t pos = Position();
  if (size < 0 || ::ftruncate(fd_, off_t(size)) != 0) throw EToolkitError("EStreamError", "Stream write error");
  // The position is pulled back inside the file. For example, at position 100, SetSize(40) leaves
  // the position at 40.
  if (pos > size) Seek(size, soFromBeginning);
}

}  // namespace qv

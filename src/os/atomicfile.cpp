#include "os/atomicfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

namespace qv {
namespace {

std::string createError(const std::string& path, int err) {
  return "Cannot create file \"" + path + "\". " + std::strerror(err);
}

bool writeAll(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left > (1u << 30) ? (1u << 30) : left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

// A fresh short name beside the target that no other writer picks. Its length does not
// depend on the target's, so any name the folder accepts can be written.
std::string tempName(const std::string& folder) {
  static std::atomic<unsigned> counter{0};
  static thread_local std::mt19937_64 rng{std::random_device{}() ^ (uint64_t(::getpid()) << 32)};
  char name[24];
  std::snprintf(name, sizeof name, ".qv%08x%04x~", unsigned(rng()), counter++ & 0xFFFF);
  return folder + name;
}

}  // namespace

bool AtomicFile::write(const std::string& path, std::string_view bytes, std::string* error) {
  return writeImpl(path, bytes, -1, error);
}

bool AtomicFile::write(const std::string& path, std::string_view bytes, unsigned mode, std::string* error) {
  return writeImpl(path, bytes, static_cast<int>(mode & 0777), error);
}

bool AtomicFile::writeImpl(const std::string& path, std::string_view bytes, int mode, std::string* error) {
  auto fail = [&](int err) {
    if (error) *error = createError(path, err);
    return false;
  };
  size_t slash = path.rfind('/');
  std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  if (base.empty() || base == "." || base == "..") return fail(EISDIR);

  // An existing file keeps its permission bits unless the caller names them; either way they
  // are set with fchmod, so the umask does not take bits away.
  int keepMode = mode;
  struct stat st;
  if (mode < 0 && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) keepMode = st.st_mode & 0777;

  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temp = tempName(folder);
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, keepMode >= 0 ? 0600 : 0666);
    if (fd < 0 && errno != EEXIST) return fail(errno);
  }
  if (fd < 0) return fail(EEXIST);

  int err = 0;
  if (!writeAll(fd, bytes)) err = errno;
  if (!err && keepMode >= 0 && ::fchmod(fd, static_cast<mode_t>(keepMode)) != 0) err = errno;
  if (!err && ::fsync(fd) != 0) err = errno;
  if (::close(fd) != 0 && !err) err = errno;
  if (!err && ::rename(temp.c_str(), path.c_str()) != 0) err = errno;
  if (err) {
    ::unlink(temp.c_str());
    return fail(err);
  }
  // Make the rename itself durable; failure here loses nothing already written.
  int dirFd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  return true;
}

}  // namespace qv

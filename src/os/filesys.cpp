#include "os/filesys.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>
#include <vector>

namespace qv {

bool FileSys::read(const std::string& path, std::string& out, std::string* error, bool noFollow) {
  auto fail = [&](int err) {
    if (error) *error = "Cannot open file \"" + path + "\". " + std::strerror(err);
    return false;
  };
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | (noFollow ? O_NOFOLLOW : 0));
  if (fd < 0) return fail(errno);
  struct stat st;
  if (::fstat(fd, &st) != 0) {
    int err = errno;
    ::close(fd);
    return fail(err);
  }
  if (S_ISDIR(st.st_mode)) {
    ::close(fd);
    return fail(EISDIR);
  }
  std::string data;
  int err = 0;
  try {
    // The size is a hint only: files under /proc report 0, others may grow while read.
    size_t hint = st.st_size > 0 ? static_cast<size_t>(st.st_size) : 0;
    data.resize(hint > 0 ? hint + 1 : 65536);
    size_t used = 0;
    for (;;) {
      if (used == data.size()) data.resize(data.size() * 2);
      ssize_t n = ::read(fd, data.data() + used, data.size() - used);
      if (n < 0) {
        if (errno == EINTR) continue;
        err = errno;
        break;
      }
      if (n == 0) break;
      used += static_cast<size_t>(n);
    }
    data.resize(used);
  } catch (const std::bad_alloc&) {
    err = ENOMEM;
  }
  ::close(fd);
  if (err) return fail(err);
  out.swap(data);
  return true;
}

bool FileSys::isDirectory(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool FileSys::isRegularFile(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

int FileSys::permissions(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 0777) : -1;
}

bool FileSys::makeFolders(const std::string& path, std::string* error) {
  std::string partial;
  size_t pos = 0;
  while (pos < path.size()) {
    size_t end = path.find('/', pos);
    if (end == std::string::npos) end = path.size();
    partial = path.substr(0, end);
    pos = end + 1;
    if (partial.empty() || partial.back() == '/' || isDirectory(partial)) continue;
    if (::mkdir(partial.c_str(), 0777) != 0 && !(errno == EEXIST && isDirectory(partial))) {
      if (error) *error = "Unable to create directory \"" + partial + "\". " + std::strerror(errno);
      return false;
    }
  }
  if (isDirectory(path)) return true;
  if (error) *error = "Unable to create directory \"" + path + "\". " + std::strerror(ENOTDIR);
  return false;
}

std::string FileSys::folderPart(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string FileSys::absoluteFolder(const std::string& path) {
  std::string folder = folderPart(path);
  if (!folder.empty() && folder[0] == '/') return folder;
  std::vector<char> cwd(4096);
  while (!::getcwd(cwd.data(), cwd.size())) {
    if (errno != ERANGE) return folder;
    cwd.resize(cwd.size() * 2);
  }
  std::string base = cwd.data();
  if (base.back() != '/') base += '/';
  return base + folder;
}

}  // namespace qv

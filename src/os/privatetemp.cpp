/*
 * Finds or makes a temporary folder that only this user can reach. folder tries $XDG_RUNTIME_DIR
 * as it is, then a fixed per-user name under $TMPDIR or /tmp whose mode it repairs. As a last
 * resort it makes a mkdtemp folder, which is shared across calls under a mutex and removed at
 * exit. Each candidate is opened without following links and then judged through its descriptor.
 * makeSubfolders applies the same check one level at a time below a base folder.
 */
#include "os/privatetemp.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>

namespace qv {
namespace {

// Drops trailing slashes but keeps a lone "/", so "/run/x//" becomes "/run/x"; a null value gives
// "".
std::string trimmed(const char* value) {
  std::string s = value ? value : "";
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

// Checks an open folder: owned by this user; group and others get no access (fixed when
// `repair`). Sets errno on refusal.
bool privateFolder(int fd, bool repair) {
  struct stat st;
  // Checks the object behind the open descriptor, so the folder actually opened is the one being
  // judged.
  if (::fstat(fd, &st) != 0) return false;
  if (!S_ISDIR(st.st_mode)) {
    errno = ENOTDIR;
    return false;
  }
  if (st.st_uid != ::geteuid()) {
    errno = EPERM;
    return false;
  }
  // Any group or other permission bit causes a refusal. For example, mode 0755 fails unless repair
  // succeeds in changing it to 0700.
  if ((st.st_mode & 077) != 0) {
    if (!repair || ::fchmod(fd, 0700) != 0) {
      errno = EACCES;
      return false;
    }
  }
  return true;
}

bool usable(const std::string& path, bool repair) {
  int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = privateFolder(fd, repair);
  // Saves errno from the check, because close may overwrite it.
  int err = errno;
  ::close(fd);
  errno = err;
  return ok;
}

std::mutex fallbackLock;
std::string fallbackFolder;  // made once per process when the per-user folder is refused

void removeFallback() {
  std::lock_guard<std::mutex> guard(fallbackLock);
  if (fallbackFolder.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(fallbackFolder, ignored);  // links inside are removed, never followed
  fallbackFolder.clear();
}

}  // namespace

std::string PrivateTemp::folder(std::string* error) {
  std::string runtime = trimmed(std::getenv("XDG_RUNTIME_DIR"));
  // No repair is done here, so the runtime folder is used only when it is already private.
  if (!runtime.empty() && runtime[0] == '/' && usable(runtime, false)) return runtime == "/" ? runtime : runtime + "/";

  std::string base = trimmed(std::getenv("TMPDIR"));
  struct stat st;
  if (base.empty() || base[0] != '/' || ::stat(base.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) base = "/tmp";
  if (base != "/") base += "/";
  std::string own = base + "quorvale-" + std::to_string(::geteuid());
  // An existing entry is accepted too, but only after usable confirms it is a real folder of this
  // user and fixes its mode.
  if (::mkdir(own.c_str(), 0700) == 0 || errno == EEXIST) {
    if (usable(own, true)) return own + "/";
  }

  std::lock_guard<std::mutex> guard(fallbackLock);
  // Reuses this process's fallback folder as long as it still passes the check.
  if (!fallbackFolder.empty() && usable(fallbackFolder, false)) return fallbackFolder + "/";
  std::string pattern = own + "-XXXXXX";
  if (!::mkdtemp(pattern.data())) {
    if (error) *error = "Cannot create folder \"" + pattern + "\". " + std::strerror(errno);
    return {};
  }
  fallbackFolder = pattern;
  // The exit handler is registered once per process, on the first fallback.
  static bool registered = std::atexit(removeFallback) == 0;
  (void)registered;
  return fallbackFolder + "/";
}

void PrivateTemp::removeCreated() { removeFallback(); }

std::string PrivateTemp::makeSubfolders(const std::string& base, std::string_view relative, std::string* error) {
  std::string path = base;
  if (path.empty() || path.back() != '/') path += '/';
  auto fail = [&](const std::string& where, int err) {
    if (error) *error = "Cannot create folder \"" + where + "\". " + std::strerror(err);
    return std::string();
  };
  // The base itself may be a link. Only the levels below it are opened with O_NOFOLLOW.
  int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return fail(path, errno);
  size_t pos = 0;
  // The <= lets the part after the final slash be handled. Empty parts, such as those from "a//b"
  // or a trailing "/", are skipped.
  while (pos <= relative.size()) {
    size_t end = relative.find('/', pos);
    if (end == std::string_view::npos) end = relative.size();
    std::string part(relative.substr(pos, end - pos));
    pos = end + 1;
    if (part.empty()) continue;
    path += part + "/";
    // "." and ".." are refused because they would repeat a level or leave the base.
    if (part == "." || part == "..") {
      ::close(fd);
      return fail(path, EINVAL);
    }
    // An existing entry is accepted here; the openat with O_NOFOLLOW and privateFolder then reject
    // links, non-folders and folders owned by others.
    if (::mkdirat(fd, part.c_str(), 0700) != 0 && errno != EEXIST) {
      int err = errno;
      ::close(fd);
      return fail(path, err);
    }
    int next = ::openat(fd, part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    // errno is saved before close may change it. Each level's descriptor is closed once the next
    // level is open.
    int err = errno;
    ::close(fd);
    if (next < 0) return fail(path, err);
    fd = next;
    if (!privateFolder(fd, true)) {
      err = errno;
      ::close(fd);
      return fail(path, err);
    }
  }
  ::close(fd);
  return path;
}

}  // namespace qv

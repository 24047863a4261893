/*
 * Starts child processes, waits for them, and reads the running processes from /proc.
 * splitCommandLine turns a line into argv words for spawn, which uses posix_spawnp with the signal
 * state reset. The caller then either waits with wait or hands the pid to reapLater, so that the
 * child does not remain a zombie. snapshot lists the pid, owner and executable of every numeric
 * /proc entry, and killByName and existsByName filter that list with matches.
 */
#include "os/processes.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace qv::os {
namespace {

// Compares byte by byte after tolower, so only single-byte letters fold. The cast to unsigned char
// avoids passing negative values to tolower.
bool equalNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

std::string readLink(const std::string& path) {
  char buf[4096];
  ssize_t n = ::readlink(path.c_str(), buf, sizeof buf);
  // readlink does not add a terminating zero, so exactly n bytes are taken. A failure gives "".
  return n > 0 ? std::string(buf, size_t(n)) : std::string();
}

// Reads the whole file in binary; a file that cannot be opened yields "".
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

uid_t ownerOf(pid_t pid) {
  std::istringstream status(readFile("/proc/" + std::to_string(pid) + "/status"));
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("Uid:", 0) == 0) return uid_t(std::strtoul(line.c_str() + 4, nullptr, 10));
  return uid_t(-1);
}

int exitCodeOf(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  // A process killed by signal 9 gives 137, the same value a shell reports.
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

}  // namespace

std::vector<std::string> Processes::splitCommandLine(std::string_view line) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;
  for (size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    // Blanks end the current word, and runs of blanks make no empty words. A lone '' still yields
    // an empty word, because the quote sets inWord.
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
      if (inWord) words.push_back(std::move(word));
      word.clear();
      inWord = false;
    } else if (c == '\'') {
      inWord = true;
      while (++i < line.size() && line[i] != '\'') word += line[i];
    } else if (c == '"') {
      inWord = true;
      while (++i < line.size() && line[i] != '"') {
        if (line[i] == '\\' && i + 1 < line.size() && std::strchr("\"\\$`", line[i + 1])) ++i;
        word += line[i];
      }
    } else if (c == '\\' && i + 1 < line.size()) {
      inWord = true;
      word += line[++i];
    } else {
      inWord = true;
      word += c;
    }
  }
  if (inWord) words.push_back(std::move(word));
  return words;
}

pid_t Processes::spawn(const std::vector<std::string>& argv, const std::string& dir, std::string* error) {
  if (argv.empty() || argv[0].empty()) {
    if (error) *error = "no program";
    return -1;
  }
  std::vector<char*> args;
  // These are pointers into argv's strings, which stay alive for the whole call.
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!dir.empty()) posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  // The child starts with default signal handling and no blocked signals.
  sigset_t none, all;
  sigemptyset(&none);
  sigfillset(&all);
  posix_spawnattr_setsigmask(&attr, &none);
  // Without these settings the child would inherit the parent's blocked mask and its ignored
  // signals.
  posix_spawnattr_setsigdefault(&attr, &all);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  pid_t pid = -1;
  // posix_spawnp returns an error number rather than setting errno, hence strerror(rc).
  int rc = posix_spawnp(&pid, args[0], &actions, &attr, args.data(), environ);
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    if (error) *error = std::strerror(rc);
    return -1;
  }
  return pid;
}

bool Processes::wait(pid_t pid, int timeoutMs, int* exitCode) {
  if (pid <= 0) return false;
  int status = 0;
  if (timeoutMs < 0) {
    pid_t r;
    while ((r = ::waitpid(pid, &status, 0)) < 0 && errno == EINTR) {
    }
    // Here r is not pid only when waitpid failed. ECHILD, meaning already reaped or not our child,
    // counts as ended and leaves exitCode untouched.
    if (r != pid) return r < 0 && errno == ECHILD;
    if (exitCode) *exitCode = exitCodeOf(status);
    return true;
  }
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    pid_t r = ::waitpid(pid, &status, WNOHANG);
    if (r == pid) {
      if (exitCode) *exitCode = exitCodeOf(status);
      return true;
    }
    // ECHILD counts as ended here as well; any other error counts as not ended.
    if (r < 0 && errno != EINTR) return errno == ECHILD;
    if (std::chrono::steady_clock::now() >= end) return false;
    // Polls every 5 ms, or more often when the timeout is shorter. With timeoutMs 0 it makes one
    // check and then returns false.
    std::this_thread::sleep_for(std::chrono::milliseconds(std::min(5, timeoutMs)));
  }
}

void Processes::reapLater(pid_t pid) {
  if (pid <= 0) return;
  // The detached thread holds only a copy of the pid. It ends once waitpid reaps the child or
  // fails with an error other than EINTR.
  std::thread([pid] {
    int status;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
}

bool Processes::terminate(pid_t pid) { return pid > 0 && ::kill(pid, SIGKILL) == 0; }

std::vector<Processes::Entry> Processes::snapshot() {
  std::vector<Entry> out;
  DIR* d = ::opendir("/proc");
  if (!d) return out;
  while (dirent* e = ::readdir(d)) {
    char* end = nullptr;
    long pid = std::strtol(e->d_name, &end, 10);
    // Only names that are whole positive numbers are processes; "self" and other entries are
    // skipped.
    if (pid <= 0 || *end) continue;
    std::string base = "/proc/" + std::string(e->d_name);
    Entry entry{pid_t(pid), ownerOf(pid_t(pid)), readLink(base + "/exe")};
    // When exe cannot be read, comm is used with its trailing newline removed.
    if (entry.exe.empty()) {
      entry.exe = readFile(base + "/comm");
      while (!entry.exe.empty() && entry.exe.back() == '\n') entry.exe.pop_back();
    }
    // A process that vanishes during the scan gives empty strings and is left out.
    if (!entry.exe.empty()) out.push_back(std::move(entry));
  }
  ::closedir(d);
  return out;
}

bool Processes::matches(const Entry& e, std::string_view name) {
  if (name.empty()) return false;
  std::string_view exe = e.exe;
  // The file name is the part after the last slash, so "/usr/bin/Foo" matches both "foo" and
  // "/USR/BIN/FOO".
  std::string_view file = exe.substr(exe.rfind('/') == std::string_view::npos ? 0 : exe.rfind('/') + 1);
  return equalNoCase(exe, name) || equalNoCase(file, name);
}

int Processes::killByName(std::string_view name) {
  int n = 0;
  // Uses the real uid, and ownerOf also reads the real uid, so the two are compared like for like.
  uid_t me = ::getuid();
  for (const Entry& e : snapshot())
    if (e.uid == me && matches(e, name) && terminate(e.pid)) ++n;
  return n;
}

bool Processes::existsByName(std::string_view name) {
  for (const Entry& e : snapshot())
    if (matches(e, name)) return true;
  return false;
}

std::string Processes::ownExecutable() { return readLink("/proc/self/exe"); }

std::vector<std::string> Processes::ownCommandLine() {
  // cmdline ends each argument with a NUL byte. The tail check keeps a last argument that has no
  // terminating NUL.
  std::string all = readFile("/proc/self/cmdline");
  std::vector<std::string> out;
  size_t start = 0;
  for (size_t i = 0; i < all.size(); ++i)
    if (all[i] == '\0') {
      out.push_back(all.substr(start, i - start));
      start = i + 1;
    }
  if (start < all.size()) out.push_back(all.substr(start));
  return out;
}

}  // namespace qv::os

// Processes: command lines split as a shell splits them (without running one), programs
// started with posix_spawn, waited for, and the running processes read from /proc.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

namespace qv::os {

class Processes {
 public:
  // Words of a command line: blanks separate words; '...' keeps everything literally,
  // "..." keeps blanks and takes \" \\ \$ \` as the character; outside quotes a backslash
  // takes the next character literally. Quotes joined to other text join one word ("a"b).
  static std::vector<std::string> splitCommandLine(std::string_view line);
  // Starts argv[0] (looked up on PATH when it has no "/") in folder dir (empty: the current
  // one). The pid, or -1 with the reason in error.
  static pid_t spawn(const std::vector<std::string>& argv, const std::string& dir = {}, std::string* error = nullptr);
  // Waits up to timeoutMs (negative: without limit) for the child to end and reaps it.
  // True when it ended; its exit status in exitCode (128 + signal when killed).
  static bool wait(pid_t pid, int timeoutMs, int* exitCode = nullptr);
  // Reaps the child in the background once it ends (for programs nobody waits for).
  static void reapLater(pid_t pid);
  // Ends a process of this user at once (SIGKILL).
  static bool terminate(pid_t pid);

  struct Entry {
    pid_t pid;
    uid_t uid;
    std::string exe;  // the executable's path; for kernel threads and others unreadable, the command name
  };
  static std::vector<Entry> snapshot();
  // Whether the process's executable matches name, ignoring case: the whole path or its
  // file name alone.
  static bool matches(const Entry& e, std::string_view name);
  // Ends every process of this user whose executable matches name; the number ended.
  // Processes of other users are left running.
  static int killByName(std::string_view name);
  static bool existsByName(std::string_view name);

  // This program's path and its command line as it was started.
  static std::string ownExecutable();
  static std::vector<std::string> ownCommandLine();
};

}  // namespace qv::os

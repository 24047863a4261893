/*
 * Maps shell requests onto a Unix desktop. execute uses the operation and isProgram to choose
 * between starting the file directly, printing it with lp and handing it to xdg-open.
 * specialFolder turns a Windows folder number into a folder taken from XDG variables or Qt's
 * standard locations. Environment values pass through env, which accepts only absolute paths.
 */
#include "os/shell.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QStandardPaths>
#include <cstdlib>

#include "os/processes.h"

namespace qv::os {
namespace {

// A value that does not start with '/' counts as unset, so HOME="" and PATH=".:/usr/bin" both give
// the fallback.
std::string env(const char* name, const std::string& fallback) {
  const char* v = std::getenv(name);
  return v && *v == '/' ? std::string(v) : fallback;
}

std::string home() { return env("HOME", "/"); }

// An empty path stays empty, so a location Qt cannot determine still yields an empty result rather
// than "/".
std::string withSlash(std::string p) {
  if (!p.empty() && p.back() != '/') p += '/';
  return p;
}

std::string location(QStandardPaths::StandardLocation l) { return QStandardPaths::writableLocation(l).toStdString(); }

// The first folder of a colon-separated list variable.
std::string firstOf(const char* name, const std::string& fallback) {
  // Without a colon, find gives npos and substr keeps the whole value: "/etc/xdg:/usr/etc" gives
  // "/etc/xdg", and "/etc/xdg" stays as it is.
  std::string v = env(name, fallback);
  return v.substr(0, v.find(':'));
}

}  // namespace

bool Shell::isProgram(const std::string& file) {
  if (file.empty()) return false;
  // A bare name is tried in each PATH entry in order; the recursive call's path contains a slash,
  // so it goes to the stat test below. Empty entries are skipped rather than read as the current
  // folder.
  if (file.find('/') == std::string::npos) {
    std::string path = env("PATH", "/usr/bin:/bin");
    size_t start = 0;
    while (start <= path.size()) {
      size_t end = path.find(':', start);
      std::string dir = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
      if (!dir.empty() && isProgram(dir + "/" + file)) return true;
      if (end == std::string::npos) break;
      start = end + 1;
    }
    return false;
  }
  struct stat st;
  // stat follows symbolic links, and S_ISREG rules out directories, whose search permission would
  // otherwise pass the X_OK test.
  return ::stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(file.c_str(), X_OK) == 0;
}

bool Shell::execute(const std::string& operation, const std::string& file, const std::string& parameters,
                    const std::string& dir) {
  std::vector<std::string> argv;
  // "print" is excluded here so that an executable file is printed, not run, when asked to print.
  // Parameters reach only a directly started program.
  if (operation != "print" && isProgram(file)) {
    argv.push_back(file);
    for (std::string& a : Processes::splitCommandLine(parameters)) argv.push_back(std::move(a));
  } else if (operation == "print") {
    // The "--" keeps a file name that begins with '-' from being read as an lp option.
    argv = {"lp", "--", file};
  } else if (operation.empty() || operation == "open" || operation == "edit" || operation == "explore") {
    argv = {"xdg-open", file};
  } else {
    return false;
  }
  pid_t pid = Processes::spawn(argv, dir);
  Processes::reapLater(pid);
  // True as soon as a positive process id comes back; nothing here waits for the child to finish.
  return pid > 0;
}

std::string Shell::specialFolder(int number) {
  std::string data = env("XDG_DATA_HOME", home() + "/.local/share");
  std::string config = env("XDG_CONFIG_HOME", home() + "/.config");
  // Only the low byte selects the folder, so 0x8005 gives the same documents folder as 0x05.
  // Numbers without a case return an empty string.
  switch (number & 0xFF) {  // the high bits are flags (create, don't verify)
    case 0x00:              // desktop
    case 0x10: return withSlash(location(QStandardPaths::DesktopLocation));    // desktop folder
    case 0x05: return withSlash(location(QStandardPaths::DocumentsLocation));  // documents
    case 0x0D: return withSlash(location(QStandardPaths::MusicLocation));
    case 0x0E: return withSlash(location(QStandardPaths::MoviesLocation));
    case 0x27: return withSlash(location(QStandardPaths::PicturesLocation));
    case 0x15: return withSlash(location(QStandardPaths::TemplatesLocation));            // templates
    case 0x28: return withSlash(home());                                                 // profile
    case 0x1A: return withSlash(config);                                                 // application data
    case 0x1C: return withSlash(data);                                                   // local application data
    case 0x23: return withSlash(firstOf("XDG_CONFIG_DIRS", "/etc/xdg"));                 // common application data
    case 0x20: return withSlash(env("XDG_CACHE_HOME", home() + "/.cache"));              // internet cache
    case 0x02:                                                                           // programs
    case 0x0B: return withSlash(data + "/applications");                                 // start menu
    case 0x07: return withSlash(config + "/autostart");                                  // startup
    case 0x14: return withSlash(data + "/fonts");                                        // fonts
    case 0x16:                                                                           // common start menu
    case 0x17: return "/usr/share/applications/";                                        // common programs
    case 0x18: return withSlash(firstOf("XDG_CONFIG_DIRS", "/etc/xdg")) + "autostart/";  // common startup
    case 0x26: return "/opt/";                                                           // program files
    case 0x24: return "/";                                                               // windows
    case 0x25: return "/usr/bin/";                                                       // system
  }
  return {};
}

}  // namespace qv::os

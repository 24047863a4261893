// Shell, processes and system: documents opened by the desktop, programs started and
// waited for, processes found and ended by name, special and temporary folders, command-line
// arguments, application fonts, and shutdown through the login manager.
#include <unistd.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/tphpengine.h"
#include "engine/tpsvphp.h"
#include "library/calls.h"
#include "library/libraries.h"
#include "os/appwindows.h"
#include "os/loginmanager.h"
#include "os/privatetemp.h"
#include "os/processes.h"
#include "os/shell.h"
#include "threads/threadhost.h"
#include "toolkit/forms/tapplication.h"

namespace qv::lib {
namespace {

using os::LoginManager;
using os::Processes;

// "\" is taken as the separator "/" (scripts written with either separator work).
std::string slashes(std::string s) {
  std::replace(s.begin(), s.end(), '\\', '/');
  return s;
}

std::string text(const FunctionParam& p) { return p.value.isNull() ? std::string() : p.value.toString(); }

// Privileges this process holds, by name. A privilege is granted when the login manager
// allows the action it stands for.
std::set<std::string>& privileges() {
  static std::set<std::string> held;
  return held;
}

bool grantable(const std::string& name) {
  if (name == "SeShutdownPrivilege" || name == "SeRemoteShutdownPrivilege")
    return LoginManager::allowed(LoginManager::Action::PowerOff) ||
           LoginManager::allowed(LoginManager::Action::Reboot) || LoginManager::allowed(LoginManager::Action::Suspend);
  return false;
}

bool adjustPrivilege(const std::string& name, bool enable) {
  if (!enable) {
    privileges().erase(name);
    return true;
  }
  if (!grantable(name)) return false;
  privileges().insert(name);
  return true;
}

void winSetPrivilege(DeclaredCall& c) { adjustPrivilege(text(c[0]), c[1].value.toBool()); }

// Exit flags: 0 log off, 1 shut down, 2 restart, 8 power off; 4 and 0x10 (forced) change nothing here.
void winExitWindows(DeclaredCall& c) {
  uint32_t flags = uint32_t(c[0].asInteger()) & ~uint32_t(0x14);
  bool ok = false;
  if (flags == 0) {
    ok = LoginManager::terminateSession();
  } else if (privileges().count("SeShutdownPrivilege")) {
    if (flags & 2)
      ok = LoginManager::request(LoginManager::Action::Reboot);
    else if (flags & (1 | 8))
      ok = LoginManager::request(LoginManager::Action::PowerOff);
  }
  c.result = Variant::boolean(ok);
}

void winSleep(DeclaredCall&) {
  if (adjustPrivilege("SeShutdownPrivilege", true)) LoginManager::request(LoginManager::Action::Suspend);
}

void winLocalPath(DeclaredCall& c) { c.result = Variant::bytes(os::Shell::specialFolder(int(c[0].asInteger()))); }

void winAddFont(DeclaredCall& c) { c.result = Variant::int32(os::AppWindows::addFonts(slashes(text(c[0])))); }
void winDelFont(DeclaredCall& c) { c.result = Variant::boolean(os::AppWindows::removeFonts(slashes(text(c[0])))); }
void winTempDir(DeclaredCall& c) { c.result = Variant::bytes(PrivateTemp::folder()); }

void paramStr(DeclaredCall& c) {
  int64_t i = c[0].asInteger();
  std::vector<std::string> args = Processes::ownCommandLine();
  if (i == 0)
    c.result = Variant::bytes(Processes::ownExecutable());
  else if (i > 0 && i < int64_t(args.size()))
    c.result = Variant::bytes(args[size_t(i)]);
  else
    c.result = Variant::bytes(std::string());
}

void shellExecute(DeclaredCall& c) { os::Shell::execute(text(c[1]), text(c[2]), text(c[3]), text(c[4])); }

// Waits for the child: with messages, in steps of 100 ms, serving the host's messages after
// each; ending the child when the application is told to terminate.
void waitServing(pid_t pid) {
  TApplication* app = TApplication::Instance();
  if (!app || !os::AppWindows::onGuiThread()) {
    Processes::wait(pid, -1);
    return;
  }
  while (!Processes::wait(pid, 100)) {
    app->ProcessMessages();
    if (app->Terminated()) {
      Processes::terminate(pid);
      Processes::wait(pid, -1);
      return;
    }
  }
}

void shellExecuteWait(DeclaredCall& c) {
  pid_t pid = Processes::spawn(Processes::splitCommandLine(slashes(text(c[0]))));
  if (pid < 0) return;
  TApplication* app = TApplication::Instance();
  bool onMain = os::AppWindows::onGuiThread();
  if (!c[1].value.toBool()) {
    waitServing(pid);
    return;
  }
  if (app && onMain) app->Minimize();
  Processes::wait(pid, -1);
  if (app && onMain) {
    app->Restore();
    app->BringToFront();
  }
}

void shellExecuteWait2(DeclaredCall& c) {
  std::vector<std::string> argv{slashes(text(c[0]))};
  for (std::string& a : Processes::splitCommandLine(text(c[1]))) argv.push_back(std::move(a));
  pid_t pid = Processes::spawn(argv);
  if (pid > 0) Processes::wait(pid, -1);
}

// The first "\" becomes "/", then every doubled "/" a single one.
std::string taskName(std::string name) {
  if (size_t p = name.find('\\'); p != std::string::npos) name[p] = '/';
  std::replace(name.begin(), name.end(), '\\', '/');
  for (size_t p; (p = name.find("//")) != std::string::npos;) name.erase(p, 1);
  return name;
}

void killTask(DeclaredCall& c) { Processes::killByName(taskName(text(c[0]))); }
void existsTask(DeclaredCall& c) { c.result = Variant::boolean(Processes::existsByName(text(c[0]))); }

void selectDirectory(DeclaredCall& c) {
  if (auto folder = os::AppWindows::selectFolder(text(c[0]), slashes(text(c[1])))) c.result = Variant::bytes(*folder);
}

// The process's folder (what started programs inherit) and the calling script's own, which
// the engine keeps per thread.
void setCurrentDir(DeclaredCall& c) {
  std::string dir = slashes(text(c[0]));
  bool ok = !dir.empty() && ::chdir(dir.c_str()) == 0;
  if (ok && c.executor && c.executor->engine() && c.executor->engine()->active()) {
    Binding* b = c.executor->engine()->binding();
    std::vector<StoredValue> args{b->makeValue(Variant::bytes(dir))};
    c.executor->Call(b->makeValue(Variant::bytes("chdir")), args);
  }
  c.result = Variant::boolean(ok);
}

constexpr Declared kDeclared[] = {
    {Lib::OSApi, "win_set_privilege", "uu", winSetPrivilege},
    {Lib::OSApi, "win_exit_windows", "uu", winExitWindows},
    {Lib::OSApi, "win_sleep", "", winSleep},
    {Lib::OSApi, "__winlocalpath", "u", winLocalPath},
    {Lib::OSApi, "win_addfont", "u", winAddFont},
    {Lib::OSApi, "win_delfont", "u", winDelFont},
    {Lib::OSApi, "win_tempdir", "", winTempDir},
    {Lib::OSApi, "param_str", "u", paramStr},
    {Lib::OSApi, "shell_execute", "uuuuuu", shellExecute},
    {Lib::OSApi, "shell_execute_wait", "uuu", shellExecuteWait},
    {Lib::OSApi, "kill_task", "u", killTask},
    {Lib::OSApi, "select_directory", "uu", selectDirectory},
    {Lib::OSApi, "setcurrentdir", "u", setCurrentDir},
    {Lib::OSApi, "exists_task", "u", existsTask},
    {Lib::OSApi, "shell_execute_wait2", "uu", shellExecuteWait2},
};

// Called from a script thread these run in that thread: the script's folder is its own, and
// a wait without messages holds up only that thread.
void setupShell() {
  ThreadHost::AddLocalFunctions(
      {"setcurrentdir", "shell_execute_wait2", "kill_task", "exists_task", "param_str", "win_tempdir"});
}

}  // namespace

extern const Family shellFamily{kDeclared, {}, setupShell};

}  // namespace qv::lib

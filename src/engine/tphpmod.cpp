/*
 * Hosts the engine for the process. The constructor routes engine errors, log messages and the
 * after-run flush of the main executor to this object. configure picks the engine folder and
 * configuration, registers functions, starts the engine and sets folder globals; the run methods
 * then feed code text to the main executor. Fatal errors raised inside a run are held until that
 * executor's AfterRun, then each error goes to the script's fatal handler, run on a matching
 * executor, or to a message box. shutdown ends the main request, stops the engine and exits
 * without returning.
 */
#include "engine/tphpmod.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>

#include "os/messagebox.h"
#include "os/privatetemp.h"

namespace qv {
namespace {
// Set by the constructor; the destructor clears it only while it still points at that object, so
// instance() is null before any host exists.
TphpMOD* gMod = nullptr;

bool fileExists(const std::string& p) {
  struct stat st;
  // Only regular files count, and an empty path is rejected before stat is called.
  return !p.empty() && stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool fatalType(int type) {
  // E_ERROR, E_PARSE, E_CORE_ERROR, E_COMPILE_ERROR, E_USER_ERROR, E_RECOVERABLE_ERROR
  return type & (1 | 4 | 16 | 64 | 256 | 4096);
}

std::string programName() {
  char buf[4096];
  // readlink does not terminate the buffer, so the length it returns bounds the string; on failure
  // the fallback name is used.
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  std::string exe = n > 0 ? std::string(buf, size_t(n)) : std::string("quorvale");
  // With no slash, rfind gives npos and npos + 1 wraps to 0, keeping the whole text.
  return exe.substr(exe.rfind('/') + 1);
}

void replaceAll(std::string& s, const std::string& from, const std::string& to) {
  // The search resumes after the inserted text, so a replacement that contains the pattern (one
  // backslash doubled into two, in quote) is not scanned again and the loop ends.
  for (size_t pos = 0; (pos = s.find(from, pos)) != std::string::npos; pos += to.size())
    s.replace(pos, from.size(), to);
}
}  // namespace

std::vector<std::pair<std::string, int32_t>> colourConstants() {
  std::vector<std::pair<std::string, int32_t>> c = {
      {"clBlack", 0x000000},  {"clMaroon", 0x000080},  {"clGreen", 0x008000}, {"clOlive", 0x008080},
      {"clNavy", 0x800000},   {"clPurple", 0x800080},  {"clTeal", 0x808000},  {"clGray", 0x808080},
      {"clSilver", 0xC0C0C0}, {"clRed", 0x0000FF},     {"clLime", 0x00FF00},  {"clYellow", 0x00FFFF},
      {"clBlue", 0xFF0000},   {"clFuchsia", 0xFF00FF}, {"clAqua", 0xFFFF00},  {"clWhite", 0xFFFFFF},
  };
  const char* system[] = {
      "clScrollBar",    "clBackground",     "clActiveCaption", "clInactiveCaption", "clMenu",
      "clWindow",       "clWindowFrame",    "clMenuText",      "clWindowText",      "clCaptionText",
      "clActiveBorder", "clInactiveBorder", "clAppWorkSpace",  "clHighlight",       "clHighlightText",
      "clBtnFace",      "clBtnShadow",      "clGrayText",      "clBtnText",         "clInactiveCaptionText",
      "clBtnHighlight", "cl3DDkShadow",     "cl3DLight",       "clInfoText",        "clInfoBk"};
  // The 16 fixed colours come first, then the 25 system names on consecutive values upward from
  // 0xFF000000 in list order (clScrollBar 0xFF000000, clInfoBk 0xFF000018), then clNone: 42
  // entries.
  for (int i = 0; i < 25; ++i) c.emplace_back(system[i], int32_t(0xFF000000u + unsigned(i)));
  c.emplace_back("clNone", 0x1FFFFFFF);
  return c;
}

// PHPEngine is declared before psvPHP and so is already constructed when the executor registers
// itself with it here.
TphpMOD::TphpMOD() : psvPHP(&PHPEngine) {
  gMod = this;
  std::srand(unsigned(std::time(nullptr)));
  terminating = false;
  PHPEngine.OnScriptError = [this](TpsvPHP* e, const std::string& m, int t, const std::string& f, int l) {
    scriptError(e, m, t, f, l);
  };
  PHPEngine.OnLogMessage = [](const std::string& text) { os::messageBox(text, "PHP4Tarnwick"); };
  // After every run or call on the main executor, the fatal errors held while it was inside the
  // engine are reported.
  psvPHP.AfterRun = [this](TpsvPHP* e) { flushReports(e); };
  PHPEngine.setConstants(colourConstants());
}

TphpMOD::~TphpMOD() {
  if (gMod == this) gMod = nullptr;
}

TphpMOD* TphpMOD::instance() { return gMod; }

std::string TphpMOD::findIniPath(const std::string& libraryFolder) const {
  // The engine folder wins and yields the file itself; the next two places yield the folder
  // holding php.ini, and the library folder is the fallback even when it holds none.
  if (fileExists(paths.engineDir + "php.ini")) return paths.engineDir + "php.ini";
  if (!paths.extractedConfigDir.empty() && fileExists(paths.extractedConfigDir + "php.ini"))
    return paths.extractedConfigDir;
  if (fileExists(paths.progDir + "php.ini")) return paths.progDir;
  return libraryFolder;
}

bool TphpMOD::configure(const std::string& folder) {
  PHPEngine.HandleErrors = true;
  std::string dir = folder;
  // With no folder given, the executable's own folder is used, or "./" when readlink fails, so dir
  // is never empty and back() below is valid.
  if (dir.empty()) {
    char buf[4096];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    std::string exe = n > 0 ? std::string(buf, size_t(n)) : std::string("./");
    dir = exe.substr(0, exe.rfind('/') + 1);
  }
  if (dir.back() != '/') dir += '/';
  PHPEngine.DLLFolder = dir;
  PHPEngine.IniPath = findIniPath(dir);
  // The object library travels beside the executable, in phplib/.
  PHPEngine.IncludePath = ".:" + dir + "phplib";
  // A packed application only runs on the engine library it was packed for: the payload
  // records the library's size in bytes.
  if (paths.packed && paths.integrity != PHPEngine.engineLibrarySize()) {
    // Reached for a packed application whose recorded size differs from the library on disk, a
    // missing library (size 0) included; nothing is registered and the exit status becomes 1.
    reportEngineMismatch();
    exitStatus = 1;
    if (terminateApplication) terminateApplication();
    return false;
  }
  if (registerClasses) registerClasses();
  // Clearing first lets configure run again without colliding with the names already added, since
  // addFunction takes each name once.
  PHPEngine.clearFunctions();
  if (addDirectFunctions) addDirectFunctions(PHPEngine);
  try {
    // The globals below need the running engine, as runCode does nothing while it is down; a
    // failed start therefore returns before them.
    PHPEngine.StartupEngine();
  } catch (const EngineError& e) {
    os::messageBox(e.what(), messageCaption, os::MB_ICONHAND);
    return false;
  }
  setGlobal("progDir", paths.progDir);
  setGlobal("moduleDir", paths.moduleDir);
  setGlobal("engineDir", paths.engineDir);
  return true;
}

// Says why a packed application does not start: on standard error, and in a box.
void TphpMOD::reportEngineMismatch() {
  std::string library = PHPEngine.engineLibraryPath();
  long long size = PHPEngine.engineLibrarySize();
  // A size of 0 means the library file is missing; any other size is shown beside the one recorded
  // at packing.
  std::string text = size == 0 ? "The engine library " + library + " is missing."
                               : "The engine library " + library + " (" + std::to_string(size) +
                                     " bytes) is not the one this program was packed with (" +
                                     std::to_string(paths.integrity) + " bytes).";
  text += " The program cannot start.";
  std::string line = programName() + ": " + text + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
  os::messageBox(text, messageCaption, os::MB_ICONHAND);
}

// With delimiters off the opening tag is added here; with them on, run() itself wraps text that
// has no "<?".
void TphpMOD::runCode(const std::string& code) { psvPHP.RunCode(psvPHP.UseDelimiters ? code : "<? " + code); }

void TphpMOD::runScript(const std::string& code) {
  psvPHP.SetPassOutput(true);
  psvPHP.RunScript(psvPHP.UseDelimiters ? code : "<? " + code);
}

void TphpMOD::runFile(const std::string& path, const std::vector<std::string>& argv) {
  std::ifstream in(path, std::ios::binary);
  // A path that cannot be opened or is not a regular file is skipped silently; the file's text
  // runs as is, without the prefix runCode adds.
  if (!in || !fileExists(path)) return;
  std::ostringstream text;
  text << in.rdbuf();
  // An empty argv leaves the executor's earlier arguments in place.
  if (!argv.empty()) psvPHP.SetArguments(argv);
  psvPHP.SetPassOutput(true);
  psvPHP.RunScript(text.str());
}

std::string TphpMOD::quote(const std::string& s) {
  std::string q = s;
  // Backslashes are doubled before quotes are escaped, so the backslash added before a quote is
  // not doubled again: it's becomes it\'s. Each "<?" becomes a concatenation of "<" and chr(63),
  // so the generated code never holds the opening tag that run() looks for.
  replaceAll(q, "\\", "\\\\");
  replaceAll(q, "'", "\\'");
  replaceAll(q, "<?", "'.\"<\".chr(63).'");
  return q;
}

// The quoting rule alone makes the literal read back as the value, backslashes included.
void TphpMOD::setGlobal(const std::string& name, const std::string& value) {
  runCode("$GLOBALS[\"" + name + "\"]= '" + quote(value) + "'; ?>");
}

void TphpMOD::setFatalHandler(const std::string& name) {
  std::lock_guard<std::mutex> lock(stateLock_);
  fatalHandler_ = name;
}

std::string TphpMOD::fatalHandler() {
  std::lock_guard<std::mutex> lock(stateLock_);
  return fatalHandler_;
}

void TphpMOD::scriptError(TpsvPHP* executor, const std::string& message, int type, const std::string& file, int line) {
  Report r{executor, message, type, file, line};
  // A fatal error is reported once the engine has unwound the code it ended.
  if (fatalType(type) && executor && executor->depth() > 0) {
    std::lock_guard<std::recursive_mutex> lock(reportsLock_);
    deferred_.push_back(std::move(r));
    anyDeferred_.store(true, std::memory_order_release);
    return;
  }
  report(r);
}

void TphpMOD::flushReports(TpsvPHP* executor) {
  if (!anyDeferred_.load(std::memory_order_acquire)) return;
  std::vector<Report> mine;
  {
    std::lock_guard<std::recursive_mutex> lock(reportsLock_);
    // stable_partition keeps other executors' reports in front and moves this executor's to the
    // end, both in arrival order; these are reported after the lock is released.
    auto it = std::stable_partition(deferred_.begin(), deferred_.end(),
                                    [executor](const Report& r) { return r.executor != executor; });
    mine.assign(std::make_move_iterator(it), std::make_move_iterator(deferred_.end()));
    deferred_.erase(it, deferred_.end());
    anyDeferred_.store(!deferred_.empty(), std::memory_order_release);
  }
  for (const Report& r : mine) report(r);
}

void TphpMOD::report(const Report& r) {
  // Reports with no executor, or from one that serves no script thread, run the handler on the
  // main executor.
  TpsvPHP* target = r.executor && r.executor->scriptThread ? r.executor : &psvPHP;
  std::string handler;
  bool busy;
  {
    // Errors may be reported by several threads at once; no code runs under this lock.
    std::lock_guard<std::mutex> lock(stateLock_);
    handler = fatalHandler_;
    busy = std::find(inHandler_.begin(), inHandler_.end(), target) != inHandler_.end();
    // Marking the target before leaving the lock makes a second error on the same executor, raised
    // while its handler runs, find it busy.
    if (!handler.empty() && !busy) inHandler_.push_back(target);
  }
  // An error raised by the fatal handler itself goes to the box, so it cannot loop.
  if (handler.empty() || busy) {
    std::string text = r.file + ": line " + std::to_string(r.line) + "\r" + r.message;
    {
      std::lock_guard<std::mutex> lock(stateLock_);
      lastError = text;
    }
    os::messageBox(text, messageCaption, os::MB_ICONHAND);
    return;
  }
  std::string code = handler + "(" + std::to_string(r.type) + ",'" + quote(r.message) + "', '" + quote(r.file) + "', " +
                     std::to_string(r.line) + ");";
  if (target == &psvPHP)
    runCode(code);
  else
    target->RunCode(code);
  std::lock_guard<std::mutex> lock(stateLock_);
  inHandler_.erase(std::find(inHandler_.begin(), inHandler_.end(), target));
}

void TphpMOD::shutdown() {
  terminating = true;
  // The terminate call runs only when the script defines TApplication, while the engine is still
  // up.
  runCode("if (class_exists(\"TApplication\")) TApplication::doTerminate();");
  if (closeWindows) closeWindows();  // also stops script threads, waiting a bounded time
  try {
    // The main request ends here, on its own thread. A worker still busy after the wait is
    // left alone: its request never ends (its shutdown functions, destructors and unflushed
    // output are lost) and the engine is not shut down under it; the process just ends.
    psvPHP.EndRequest();
    // Exceptions from ending the request or stopping the engine are swallowed so the cleanup and
    // the exit below still happen.
    if (PHPEngine.active()) PHPEngine.ShutdownEngine();
  } catch (...) {
  }
  if (releasePlatform) releasePlatform();
  PrivateTemp::removeCreated();
  std::fflush(stdout);
  std::fflush(stderr);
  // _exit skips static destructors and atexit handlers, which is why both standard streams are
  // flushed just before it.
  _exit(exitStatus);
}

}  // namespace qv

// The engine host: configures and starts the engine, runs code text and sets script
// globals on the main executor, reports engine errors, and shuts the process down.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/tphpengine.h"
#include "engine/tpsvphp.h"

namespace qv {

// Folders and payload facts computed at launch.
struct HostPaths {
  std::string progDir, moduleDir, engineDir;  // each ends with "/" (progDir may be empty)
  std::string extractedConfigDir;             // empty when the payload has no configuration
  bool packed = false;
  long long integrity = -1;  // "phpts.size" of the payload
};

class TphpMOD {
 public:
  TphpMOD();
  ~TphpMOD();
  static TphpMOD* instance();

  TPHPEngine PHPEngine;
  TpsvPHP psvPHP;  // the main executor

  HostPaths paths;
  bool terminating = false;
  std::string lastError;
  // The script function errors go to instead of the box ("" for the box); any thread.
  void setFatalHandler(const std::string& name);
  std::string fatalHandler();
  std::string messageCaption = "Quorvale";
  int exitStatus = 0;        // the process's exit status at shutdown
  bool idleEnabled = false;  // set by idle_enable; nothing reads it

  // Steps that belong to other layers, installed by the entry.
  std::function<void()> registerClasses;
  std::function<void(TPHPEngine&)> addDirectFunctions;  // the direct groups, in order
  std::function<void()> terminateApplication;
  std::function<void()> closeWindows;     // shutdown: hide forms, destroy the application
  std::function<void()> releasePlatform;  // shutdown: browser runtime, tray icon
  std::function<void()> showConsole;      // console mode: the console becomes the main form
  std::function<void()> stripConsole;     // packed mode: the console loses its controls

  // Engine configuration; false when the engine did not start (the error was shown).
  bool configure(const std::string& folder);
  // Where the configuration file is taken from (file or folder).
  std::string findIniPath(const std::string& libraryFolder) const;

  void runCode(const std::string& code);
  // Runs the application's main script: what it prints, now and later from its
  // callbacks, goes to the process's standard output.
  void runScript(const std::string& code);
  // Runs a script file as the main script; `argv` becomes its $argv (none when empty).
  void runFile(const std::string& path, const std::vector<std::string>& argv = {});
  void setGlobal(const std::string& name, const std::string& value);
  // The quoting rule for a single-quoted script literal.
  static std::string quote(const std::string& s);

  // Ends the process through the shutdown sequence (exit status `exitStatus`, normally
  // 0); never returns.
  [[noreturn]] void shutdown();

  // The engine's error path.
  void scriptError(TpsvPHP* executor, const std::string& message, int type, const std::string& file, int line);

 private:
  struct Report {
    TpsvPHP* executor;
    std::string message;
    int type;
    std::string file;
    int line;
  };
  void report(const Report& r);
  void reportEngineMismatch();
  void flushReports(TpsvPHP* executor);

  std::recursive_mutex reportsLock_;
  std::vector<Report> deferred_;
  std::atomic<bool> anyDeferred_{false};  // lets the flush after every call skip the lock
  std::mutex stateLock_;                  // inHandler_, lastError and fatalHandler_ across threads
  std::string fatalHandler_;
  std::vector<TpsvPHP*> inHandler_;
};

// The 42 colour constants the engine registers.
std::vector<std::pair<std::string, int32_t>> colourConstants();

}  // namespace qv

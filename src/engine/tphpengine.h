// The engine component: loads the engine library at first start, collects the functions to
// register, and starts and shuts down the one engine of the process.
#pragma once

#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/binding.h"

namespace qv {

class TPHPLibrary;
class TpsvPHP;

struct EngineError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class TPHPEngine : public BindingHost {
 public:
  using ErrorHandler =
      std::function<void(TpsvPHP*, const std::string& message, int type, const std::string& file, int line)>;

  TPHPEngine();  // throws EngineError for a second instance
  ~TPHPEngine() override;
  static TPHPEngine* instance();
  // Starts opening the engine library beside the executable on a helper thread, so the
  // loader's work overlaps the rest of start-up; the first start waits for it. Once the library
  // is open the helper starts the TLS library it uses, then runs `then`.
  static void preload(void (*then)() = nullptr);

  std::string DLLFolder;     // where the engine library is loaded from
  std::string IniPath;       // configuration file or folder
  std::string IncludePath;   // default include_path (a configuration file may replace it)
  bool HandleErrors = true;  // engine errors reach OnScriptError
  bool RegisterGlobals = false;
  bool ReportDLLError = false;
  ErrorHandler OnScriptError;
  std::function<void(const std::string&)> OnLogMessage;
  // Called first when the engine stops: what keeps engine contexts on other threads ends them.
  std::function<void()> BeforeShutdown;

  // Where the binding module is; by default beside the executable.
  void setBindingPath(std::string path) { bindingPath_ = std::move(path); }

  // Adds a direct function; each name once (ignoring case). Effective at the next start.
  void addFunction(const std::string& name, DirectHandler handler, int minArgs);
  void clearFunctions() { direct_.clear(); }
  // How the object library's native base class reads plain published properties.
  void setPropertyReader(DirectHandler reader) { propertyReader_ = reader; }
  void setConstants(std::vector<std::pair<std::string, int32_t>> c) { constants_ = std::move(c); }

  // Throws EngineError: "PHP engine already active", "PHP engine is not loaded".
  void StartupEngine();
  // Throws EngineError "Only active engine can be stopped"; engine errors are swallowed.
  // While another thread's executor still has engine state (a worker is inside the
  // engine), nothing is shut down and the result is false: the engine stays up for it.
  bool ShutdownEngine();
  bool active() const { return binding_ && binding_->active(); }
  // Counts the engine's starts: values made before the last start are dead.
  uint64_t starts() const { return starts_; }

  Binding* binding() const { return binding_; }
  // Size in bytes of the engine library that would be loaded (0 when missing).
  long long engineLibrarySize() const;
  std::string engineLibraryPath() const;

  void registerExecutor(TpsvPHP* e);
  void unregisterExecutor(TpsvPHP* e);

  // BindingHost
  void scriptError(TpsvPHP* executor, const std::string& message, int type, const std::string& file, int line) override;
  void logMessage(const std::string& text) override;

 private:
  bool load();

  std::string bindingPath_;
  Binding* binding_ = nullptr;
  std::vector<DirectFunction> direct_;
  DirectHandler propertyReader_ = nullptr;
  std::vector<std::pair<std::string, int32_t>> constants_;
  EngineStartup startup_;
  std::mutex executorsLock_;  // executors are made and freed on worker threads too
  std::vector<TpsvPHP*> executors_;
  uint64_t starts_ = 0;
};

}  // namespace qv

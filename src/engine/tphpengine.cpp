#include "engine/tphpengine.h"

#include <dlfcn.h>
#include <openssl/ssl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/startheap.h"
#include "engine/tphplibrary.h"
#include "engine/tpsvphp.h"

namespace qv {
namespace {
TPHPEngine* gInstance = nullptr;

std::string executableFolder() {
  char buf[4096];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return "./";
  std::string p(buf, size_t(n));
  return p.substr(0, p.rfind('/') + 1);
}

std::string withSlash(std::string f) {
  if (!f.empty() && f.back() != '/') f += '/';
  return f;
}

bool equalNoCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}
}  // namespace

TPHPEngine::TPHPEngine() {
  if (gInstance) throw EngineError("Only one instance of PHP engine per application");
  gInstance = this;
}

TPHPEngine::~TPHPEngine() {
  if (gInstance == this) gInstance = nullptr;
}

TPHPEngine* TPHPEngine::instance() { return gInstance; }

void TPHPEngine::addFunction(const std::string& name, DirectHandler handler, int minArgs) {
  for (const DirectFunction& d : direct_)
    if (equalNoCase(d.name, name)) return;
  direct_.push_back({name, handler, minArgs});
}

std::string TPHPEngine::engineLibraryPath() const {
  return withSlash(DLLFolder.empty() ? executableFolder() : DLLFolder) + "libphp.so";
}

long long TPHPEngine::engineLibrarySize() const {
  struct stat st;
  return stat(engineLibraryPath().c_str(), &st) == 0 && S_ISREG(st.st_mode) ? st.st_size : 0;
}

namespace {
// The engine finds its own symbols in itself first: most of what it binds at load is its own,
// and a search that starts in the toolkit's libraries costs far more. A sanitizer must see the
// engine's allocations through the usual search order.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr int kOwnFirst = 0;
#else
constexpr int kOwnFirst = RTLD_DEEPBIND;
#endif

// The helper thread's opening of the engine library. Never destroyed: the helper may still
// be loading when the process ends.
struct Preload {
  std::mutex lock;
  std::condition_variable done;
  bool running = false;
};

// The TLS library's own start (its configuration file, its tables), which the engine's
// openssl extension asks for at engine start. It is thread-safe and done once per process,
// so the helper does it ahead while the main thread starts the engine; the extension's call
// then finds it done.
void startTlsLibrary(void* engine) {
  using InitSsl = decltype(&OPENSSL_init_ssl);
  if (auto init = reinterpret_cast<InitSsl>(dlsym(engine, "OPENSSL_init_ssl"))) init(OPENSSL_INIT_LOAD_CONFIG, nullptr);
}

Preload& preloadState() {
  static Preload* state = new Preload;
  return *state;
}

void waitForPreload() {
  Preload& p = preloadState();
  std::unique_lock<std::mutex> guard(p.lock);
  p.done.wait(guard, [&] { return !p.running; });
}
}  // namespace

void TPHPEngine::preload(void (*then)()) {
  Preload& p = preloadState();
  {
    std::lock_guard<std::mutex> guard(p.lock);
    if (p.running) return;
    p.running = true;
  }
  std::string path = executableFolder() + "libphp.so";
  try {
    std::thread([path, then] {
      // The same flags as the start's own opening, which then finds it loaded.
      void* engine = dlopen(path.c_str(), RTLD_LAZY | RTLD_GLOBAL | kOwnFirst);
      {
        Preload& p = preloadState();
        std::lock_guard<std::mutex> guard(p.lock);
        p.running = false;
        p.done.notify_all();
      }
      if (engine) startTlsLibrary(engine);
      if (then) then();
    }).detach();
  } catch (...) {
    std::lock_guard<std::mutex> guard(p.lock);
    p.running = false;
  }
}

// Opens the engine library from DLLFolder, then the binding module. Once loaded, both stay
// loaded for the life of the process; the engine cannot be unloaded safely.
bool TPHPEngine::load() {
  if (binding_) return true;
  waitForPreload();
  // The engine's own calls bind on first use: binding all of its few thousand at once means as
  // many symbol searches through every library of the toolkit, a large part of start-up. The
  // binding module still binds at once, so an engine library that lacks what it needs is
  // refused here.
  if (!dlopen(engineLibraryPath().c_str(), RTLD_LAZY | RTLD_GLOBAL | kOwnFirst)) return false;
  std::string module = bindingPath_.empty() ? executableFolder() + "libquorvale_engine.so" : bindingPath_;
  void* h = dlopen(module.c_str(), RTLD_NOW | RTLD_GLOBAL);
  if (!h) return false;
  auto entry = reinterpret_cast<BindingEntry>(dlsym(h, kBindingEntryName));
  if (!entry) return false;
  binding_ = entry();
  return binding_ != nullptr;
}

void TPHPEngine::StartupEngine() {
  if (active()) throw EngineError("PHP engine already active");
  // Most of what the engine's start takes from the C heap (its function, class and constant
  // tables: about 2.7 MB), made ready while the engine library may still be loading. More
  // leaves ready pages unused, which costs resident memory for little gain.
  constexpr std::size_t kStartHeap = 1792 * 1024;
  StartHeap heap;
  if (starts_ == 0) heap.prepare(kStartHeap);
  if (!load()) throw EngineError("PHP engine is not loaded");
  startup_ = EngineStartup();
  startup_.iniPath = IniPath;
  startup_.includePath = IncludePath;
  startup_.declared = buildDeclaredIndex(TPHPLibrary::all());
  startup_.direct = direct_;
  startup_.propertyReader = propertyReader_;
  startup_.constants = constants_;
  startup_.host = this;
  ++starts_;
  std::string err = binding_->startup(startup_);
  if (!err.empty()) throw EngineError(err);
  gValueOps = binding_->valueOps();
}

bool TPHPEngine::ShutdownEngine() {
  if (!active()) throw EngineError("Only active engine can be stopped");
  try {
    if (BeforeShutdown) BeforeShutdown();
    std::vector<TpsvPHP*> mine;
    {
      std::lock_guard<std::mutex> lock(executorsLock_);
      for (TpsvPHP* e : executors_) {
        if (!e->hasEngineState()) continue;
        if (e->engineThread() != std::this_thread::get_id()) return false;
        mine.push_back(e);
      }
    }
    for (TpsvPHP* e : mine) e->releaseEngineState();
    binding_->shutdown();
  } catch (...) {
  }
  return true;
}

void TPHPEngine::registerExecutor(TpsvPHP* e) {
  std::lock_guard<std::mutex> lock(executorsLock_);
  executors_.push_back(e);
}

void TPHPEngine::unregisterExecutor(TpsvPHP* e) {
  std::lock_guard<std::mutex> lock(executorsLock_);
  executors_.erase(std::remove(executors_.begin(), executors_.end(), e), executors_.end());
}

void TPHPEngine::scriptError(TpsvPHP* executor, const std::string& message, int type, const std::string& file,
                             int line) {
  if (HandleErrors && OnScriptError) OnScriptError(executor, message, type, file, line);
}

void TPHPEngine::logMessage(const std::string& text) {
  if (OnLogMessage) OnLogMessage(text);
}

}  // namespace qv

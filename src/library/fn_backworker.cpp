// The _BackWorker library: texts shared by all threads, named code run with thread_eval, a
// random number source and the shutdown flag. Most of its thread functions are placeholders
// that do nothing. Everything here is safe on any thread.
#include <cstdlib>
#include <mutex>
#include <vector>

#include "engine/tphpengine.h"
#include "engine/tphpmod.h"
#include "library/libraries.h"
#include "threads/threadhost.h"

namespace qv::lib {
namespace {

// One mutex guards all three texts, and every function that reads or writes any of them takes it
// first.
struct SharedTexts {
  std::mutex lock;
  std::string vars;                                       // threads_vars
  std::string engineFile;                                 // thread_enginefile: stored, never read
  std::vector<std::pair<std::string, std::string>> code;  // thread_var, in first-stored order
};

SharedTexts& texts() {
  // Allocated on first use and never deleted, so its destructor never runs at program exit.
  static SharedTexts* t = new SharedTexts;
  return *t;
}

// ASCII case-insensitive comparison: "Job" and "JOB" match, while "job" and "jobs" fail at the
// size check. Each byte goes through unsigned char because tolower is undefined for negative char
// values.
bool sameName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (tolower(static_cast<unsigned char>(a[i])) != tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

void nothing(DeclaredCall&) {}
void threadStart(DeclaredCall& c) { c.result = Variant::boolean(true); }

// Getter and setter in one call. A null first argument writes the stored text to the caller's
// writer, and any other value replaces the text.
void threadsVars(DeclaredCall& c) {
  SharedTexts& t = texts();
  std::lock_guard<std::mutex> g(t.lock);
  if (c[0].value.isNull())
    c.writer.setString(t.vars);
  else
    t.vars = c[0].asString();
}

void engineFile(DeclaredCall& c) {
  SharedTexts& t = texts();
  std::lock_guard<std::mutex> g(t.lock);
  t.engineFile = c[0].asString();
}

void isTerminating(DeclaredCall& c) {
  // Gives false when no module instance exists, and otherwise the module's terminating flag.
  TphpMOD* mod = TphpMOD::instance();
  c.result = Variant::boolean(mod && mod->terminating);
}

// rand has shared hidden state, so this static mutex serialises every call. The argument is
// converted before the lock is taken. When n is 6 the result is 0 to 5, and when n is 0 or
// negative the result is 0.
void random(DeclaredCall& c) {
  static std::mutex lock;
  int64_t n = c[0].asInteger();
  std::lock_guard<std::mutex> g(lock);
  c.result = Variant::int32(n > 0 ? int32_t(std::rand() % n) : 0);
}

void threadVar(DeclaredCall& c) {
  SharedTexts& t = texts();
  std::string name = c[0].asString();
  std::lock_guard<std::mutex> g(t.lock);
  // Linear search by name, ignoring case. The stored name keeps the casing it was first stored
  // with, and later writes under another casing update the same entry.
  for (auto& [n, code] : t.code) {
    if (!sameName(n, name)) continue;
    // A null second argument reads the code into the writer, and any other value overwrites it.
    if (c[1].value.isNull())
      c.writer.setString(code);
    else
      code = c[1].asString();
    return;
  }
  // An unknown name is added only when a value is given, so reading an unknown name writes
  // nothing.
  if (!c[1].value.isNull()) t.code.emplace_back(name, c[1].asString());
}

// Runs the named code in the caller's engine context; its output goes to the caller's.
void threadEval(DeclaredCall& c) {
  // The code is copied out under the lock and evaluated after the lock is released. std::mutex is
  // not recursive, so evaluated code that calls thread_var would block forever if the lock were
  // still held.
  std::string code;
  bool found = false;
  {
    SharedTexts& t = texts();
    std::lock_guard<std::mutex> g(t.lock);
    for (const auto& [n, text] : t.code)
      if (sameName(n, c[0].asString())) {
        code = text;
        found = true;
        break;
      }
  }
  TPHPEngine* engine = TPHPEngine::instance();
  // An unknown name, a missing engine or an inactive engine each end the call without output.
  if (!found || !engine || !engine->active()) return;
  // Only the two characters "<?" are removed, and only at the very start of the text.
  if (code.compare(0, 2, "<?") == 0) code.erase(0, 2);
  engine->binding()->evalCode(code);
}

constexpr Declared kDeclared[] = {
    {Lib::BackWorker, "backworker_execute", "u", nothing},
    {Lib::BackWorker, "backworker_stop", "u", nothing},
    {Lib::BackWorker, "backworker_create", "u", nothing},
    {Lib::BackWorker, "threads_vars", "u", threadsVars},
    {Lib::BackWorker, "thread_enginefile", "u", engineFile},
    {Lib::BackWorker, "is_termited", "", isTerminating},
    {Lib::BackWorker, "random", "u", random},
    {Lib::BackWorker, "thread_init", "u", nothing},
    {Lib::BackWorker, "thread_start", "u", threadStart},
    {Lib::BackWorker, "thread_code", "uu", nothing},
    {Lib::BackWorker, "thread_stop", "u", nothing},
    {Lib::BackWorker, "thread_terminate", "u", nothing},
    {Lib::BackWorker, "thread_priority", "uu", nothing},
    {Lib::BackWorker, "thread_run", "u", nothing},
    {Lib::BackWorker, "thread_working", "u", nothing},
    {Lib::BackWorker, "thread_suspend", "u", nothing},
    {Lib::BackWorker, "thread_resume", "u", nothing},
    {Lib::BackWorker, "thread_terminateandwaitfor", "u", nothing},
    {Lib::BackWorker, "thread_free", "u", nothing},
    {Lib::BackWorker, "thread_var", "uu", threadVar},
    {Lib::BackWorker, "thread_eval", "s", threadEval},
    {Lib::BackWorker, "thread_create", "u", nothing},
};

// Every function of the library runs on the calling thread.
void setupBackWorker() {
  std::vector<std::string> local;
  // Collects the name of every function in the library, including the placeholders, so that all of
  // them run on the caller's thread.
  for (const TPHPFunction& f : library(Lib::BackWorker).functions()) local.push_back(f.name);
  ThreadHost::AddLocalFunctions(local);
}

}  // namespace

extern const Family backWorkerFamily{kDeclared, {}, setupBackWorker};

}  // namespace qv::lib

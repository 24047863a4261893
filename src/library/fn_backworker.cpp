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
using P = ParamType;

struct SharedTexts {
  std::mutex lock;
  std::string vars;                                       // threads_vars
  std::string engineFile;                                 // thread_enginefile: stored, never read
  std::vector<std::pair<std::string, std::string>> code;  // thread_var, in first-stored order
};

SharedTexts& texts() {
  static SharedTexts* t = new SharedTexts;
  return *t;
}

bool sameName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (tolower(static_cast<unsigned char>(a[i])) != tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

void nothing(DeclaredCall&) {}
void threadStart(DeclaredCall& c) { c.result = Variant::boolean(true); }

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
  TphpMOD* mod = TphpMOD::instance();
  c.result = Variant::boolean(mod && mod->terminating);
}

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
  for (auto& [n, code] : t.code) {
    if (!sameName(n, name)) continue;
    if (c[1].value.isNull())
      c.writer.setString(code);
    else
      code = c[1].asString();
    return;
  }
  if (!c[1].value.isNull()) t.code.emplace_back(name, c[1].asString());
}

// Runs the named code in the caller's engine context; its output goes to the caller's.
void threadEval(DeclaredCall& c) {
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
  if (!found || !engine || !engine->active()) return;
  if (code.compare(0, 2, "<?") == 0) code.erase(0, 2);
  engine->binding()->evalCode(code);
}

}  // namespace

void declareBackWorkerFunctions() {
  TPHPLibrary& lib = library("_BackWorker");
  const std::vector<P> one = {P::tpUnknown}, two = {P::tpUnknown, P::tpUnknown};
  lib.add({"backworker_execute", one, nothing});
  lib.add({"backworker_stop", one, nothing});
  lib.add({"backworker_create", one, nothing});
  lib.add({"threads_vars", one, threadsVars});
  lib.add({"thread_enginefile", one, engineFile});
  lib.add({"is_termited", {}, isTerminating});
  lib.add({"random", one, random});
  lib.add({"thread_init", one, nothing});
  lib.add({"thread_start", one, threadStart});
  lib.add({"thread_code", two, nothing});
  lib.add({"thread_stop", one, nothing});
  lib.add({"thread_terminate", one, nothing});
  lib.add({"thread_priority", two, nothing});
  lib.add({"thread_run", one, nothing});
  lib.add({"thread_working", one, nothing});
  lib.add({"thread_suspend", one, nothing});
  lib.add({"thread_resume", one, nothing});
  lib.add({"thread_terminateandwaitfor", one, nothing});
  lib.add({"thread_free", one, nothing});
  lib.add({"thread_var", two, threadVar});
  lib.add({"thread_eval", {P::tpString}, threadEval});
  lib.add({"thread_create", one, nothing});
  std::vector<std::string> local;
  for (const TPHPFunction& f : lib.functions()) local.push_back(f.name);
  ThreadHost::AddLocalFunctions(local);
}

}  // namespace qv::lib

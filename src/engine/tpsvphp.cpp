/*
 * Wraps one binding executor state, made lazily by the first run or call on the calling thread,
 * with the stored output and argument settings replayed into it. Runs and calls go through the
 * engine's binding; nesting depth is counted around each so the host can tell an error raised
 * inside one, and AfterRun is invoked when each returns. The executor registers with its engine
 * for its lifetime and drops its state before unregistering.
 */
#include "engine/tpsvphp.h"

#include "engine/tphpengine.h"

namespace qv {

TpsvPHP::TpsvPHP(TPHPEngine* engine) : engine_(engine) {
  if (engine_) engine_->registerExecutor(this);
}

TpsvPHP::~TpsvPHP() {
  releaseEngineState();
  if (engine_) engine_->unregisterExecutor(this);
}

BindingExecutor* TpsvPHP::makeState() {
  if (engine_ && engine_->active()) {
    Binding* b = engine_->binding();
    state_ = b->createExecutor(this);
    // The thread id is written before the release store of hasState_, so a thread that sees
    // hasEngineState() true through the acquire load also sees this id.
    thread_ = std::this_thread::get_id();
    b->setPassOutput(state_, passOutput_);
    if (!arguments_.empty()) b->setArguments(state_, arguments_);
    hasState_.store(true, std::memory_order_release);
  }
  // While the engine is down no state is made and this stays null; the next run or call tries
  // again.
  return state_;
}

void TpsvPHP::SetPassOutput(bool on) {
  // Kept so a state made later receives the setting too.
  passOutput_ = on;
  if (state_ && engine_ && engine_->binding()) engine_->binding()->setPassOutput(state_, on);
}

void TpsvPHP::SetArguments(std::vector<std::string> argv) {
  arguments_ = std::move(argv);
  if (state_ && engine_ && engine_->active()) engine_->binding()->setArguments(state_, arguments_);
}

void TpsvPHP::releaseEngineState() {
  if (!state_) return;
  if (engine_ && engine_->binding()) engine_->binding()->destroyExecutor(state_);
  state_ = nullptr;
  hasState_.store(false, std::memory_order_release);
}

std::string TpsvPHP::RunCode(const std::string& code) { return run(code, true); }

void TpsvPHP::RunScript(const std::string& code) { run(code, false); }

std::string TpsvPHP::run(const std::string& code, bool capture) {
  // Nothing runs when the engine is down or no state could be made; the run counts as not
  // completed and yields empty output.
  if (!engine_ || !engine_->active() || !state()) {
    lastCompleted_ = false;
    return {};
  }
  std::string text = code;
  if (UseDelimiters && code.find("<?") == std::string::npos) text = "<? " + code + " ?>";
  // The depth is raised around the binding call so scriptError sees it nonzero and holds fatal
  // errors; AfterRun comes after the decrement.
  ++depth_;
  RunResult r = engine_->binding()->run(state_, text, capture);
  --depth_;
  lastCompleted_ = r.completed;
  if (AfterRun) AfterRun(this);
  return std::move(r.output);
}

void TpsvPHP::EndRequest() {
  if (state_ && engine_ && engine_->active()) engine_->binding()->endRequest(state_);
}

bool TpsvPHP::Call(const StoredValue& callable, std::vector<StoredValue>& args, StoredValue* result) {
  if (!engine_ || !engine_->active() || !state()) return false;
  ++depth_;
  bool ok = engine_->binding()->call(state_, callable, args, result);
  --depth_;
  if (AfterRun) AfterRun(this);
  return ok;
}

}  // namespace qv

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

BindingExecutor* TpsvPHP::state() {
  if (!state_ && engine_ && engine_->active()) {
    state_ = engine_->binding()->createExecutor(this);
    thread_ = std::this_thread::get_id();
    hasState_.store(true, std::memory_order_release);
  }
  return state_;
}

void TpsvPHP::releaseEngineState() {
  if (!state_) return;
  if (engine_ && engine_->binding()) engine_->binding()->destroyExecutor(state_);
  state_ = nullptr;
  hasState_.store(false, std::memory_order_release);
}

std::string TpsvPHP::RunCode(const std::string& code) {
  if (!engine_ || !engine_->active() || !state()) {
    lastCompleted_ = false;
    return {};
  }
  std::string text = code;
  if (UseDelimiters && code.find("<?") == std::string::npos) text = "<? " + code + " ?>";
  ++depth_;
  RunResult r = engine_->binding()->run(state_, text);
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

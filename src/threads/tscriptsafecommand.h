// Work any thread leaves for the main thread: the command queue runs each command once, on
// the main thread, at its next tick, and frees it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "toolkit/kernel/tobject.h"

namespace qv {

class TScriptSafeCommand : public TObject {
 public:
  virtual void Execute() = 0;
  // Appends the command to the main-thread command queue, which owns it from then on.
  static void Queue(std::unique_ptr<TScriptSafeCommand> command);
};

// Frees an object on the main thread, after removing its event bindings. The object is held
// by handle, so one freed meanwhile is left alone.
class TScriptSafeCommand_Destroy : public TScriptSafeCommand {
 public:
  explicit TScriptSafeCommand_Destroy(int64_t target) : Target(target) {}
  void Execute() override;
  int64_t Target;
};

// Shows a message box on the main thread.
class TScriptSafeCommand_Message : public TScriptSafeCommand {
 public:
  explicit TScriptSafeCommand_Message(std::string target) : Target(std::move(target)) {}
  void Execute() override;
  std::string Target;
};

// Removes a script thread's event bindings on the main thread; the thread itself stays.
class TScriptSafeCommand_ThreadDestroy : public TScriptSafeCommand {
 public:
  explicit TScriptSafeCommand_ThreadDestroy(int64_t target) : Target(target) {}
  void Execute() override;
  int64_t Target;
};

}  // namespace qv

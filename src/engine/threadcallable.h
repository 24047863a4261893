// What a script thread calls, in a form that does not depend on the engine context that
// bound it: a function name, a static method, or a closure found again by where its code
// stands, with copies of its bound variables.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/portablevalue.h"

namespace qv {

// The creator's declarations as a worker replays them (built by the binding).
struct ThreadSnapshot;

struct ThreadCallable {
  enum Kind : uint8_t { None, Function, StaticMethod, Closure };
  Kind kind = None;
  std::string name;       // function or method name
  std::string className;  // StaticMethod: the class; Closure: its scope ("" for none)
  // Closure: where its code stands, and its bound (use) and static variables.
  std::string file;
  uint32_t lineStart = 0, lineEnd = 0, opcodes = 0;
  std::vector<std::pair<std::string, PortableValue>> bound;
};

}  // namespace qv

/*
 * Gives the bridge one shared table of hooks, created on first use.
 */
#include "bridge/bridgehooks.h"

namespace qv::bridge {

Hooks& hooks() {
  // A function-local static is constructed once, thread-safely, on the first call.
  static Hooks h;
  return h;
}

}  // namespace qv::bridge

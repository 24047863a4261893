// Helpers of the streaming tests.
#pragma once

#include <functional>
#include <string>
#include "toolkit/kernel/etoolkiterror.h"

namespace qv::test {

// A short string of the binary format: its length byte, then its bytes.
inline std::string Str(const std::string& s) { return char(s.size()) + s; }

// The message of the toolkit error fn raises; "(no error)" when it raises none.
inline std::string ErrorOf(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const EToolkitError& e) {
    return e.what();
  }
  return "(no error)";
}

}  // namespace qv::test

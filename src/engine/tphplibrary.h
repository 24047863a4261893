// Native function libraries: named collections of function declarations, kept in a
// process-wide register in creation order. The engine reads the register when it starts.
#pragma once

#include <string>
#include <vector>

#include "engine/nativecall.h"

namespace qv {

class TPHPLibrary {
 public:
  // Registers itself with the library register; removes itself when destroyed.
  explicit TPHPLibrary(std::string componentName, std::string libraryName = {});
  ~TPHPLibrary();
  TPHPLibrary(const TPHPLibrary&) = delete;
  TPHPLibrary& operator=(const TPHPLibrary&) = delete;

  const std::string& name() const { return name_; }
  const std::string& libraryName() const { return libraryName_; }
  // Declarations are part of the library's definition; they are added once, at creation.
  void add(TPHPFunction f) { functions_.push_back(std::move(f)); }
  const std::vector<TPHPFunction>& functions() const { return functions_; }

  static const std::vector<TPHPLibrary*>& all();

 private:
  std::string name_;
  std::string libraryName_;
  std::vector<TPHPFunction> functions_;
};

// Builds the declared-function index: libraries in register order; a library any of whose
// names (ignoring case) is already indexed is skipped whole.
std::vector<const TPHPFunction*> buildDeclaredIndex(const std::vector<TPHPLibrary*>& libraries);

}  // namespace qv

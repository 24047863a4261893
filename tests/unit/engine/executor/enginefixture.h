// One engine for the whole test program, with test libraries and direct functions that
// record what they receive, and a record of every engine error.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tphpengine.h"
#include "engine/tphplibrary.h"
#include "engine/tpsvphp.h"

namespace qvtest {

struct ErrorRecord {
  std::string message;
  int type;
  std::string file;
  int line;
};

struct Engine {
  qv::TPHPEngine engine;
  qv::TpsvPHP* executor = nullptr;
  std::vector<ErrorRecord> errors;

  static Engine& get();
  void start();  // (re)starts with the test functions
  void stop();
  // Runs code; returns what it printed.
  std::string run(const std::string& code);
  std::vector<ErrorRecord> takeErrors();
};

// The values a recording function saw last.
struct Seen {
  std::vector<qv::Variant> values;        // `Value` of each declared parameter
  std::vector<std::string> typedStrings;  // typed string read of each parameter
  std::vector<int64_t> typedInts;
  std::vector<double> typedFloats;
  std::vector<bool> typedBools;
  std::vector<int64_t> readerInts;  // direct function readers
  std::vector<std::string> readerStrings;
  std::vector<bool> readerBools;
  std::vector<qv::Variant> list;  // list read of the first argument
  int calls = 0;
};
Seen& seen();
// What the test functions return next.
qv::Variant& nextResult();

}  // namespace qvtest

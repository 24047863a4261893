// A value that may cross threads: a deep native copy of null, booleans, numbers, byte
// strings and arrays of those. Engine values never cross threads; these do.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace qv {

struct PortableValue {
  enum Kind : uint8_t { Null, Bool, Int, Float, Bytes, Map };
  struct Key {
    bool isInt = true;
    int64_t i = 0;
    std::string s;
  };

  Kind kind = Null;
  int64_t i = 0;  // Bool and Int
  double d = 0;
  std::string s;
  std::vector<std::pair<Key, PortableValue>> map;  // in the array's order

  static PortableValue integer(int64_t v) {
    PortableValue p;
    p.kind = Int;
    p.i = v;
    return p;
  }
  static PortableValue bytes(std::string v) {
    PortableValue p;
    p.kind = Bytes;
    p.s = std::move(v);
    return p;
  }
};

}  // namespace qv

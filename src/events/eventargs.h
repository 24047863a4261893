// The typed argument list an adapter hands to a firing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qv {
class TObject;
}

namespace qv::events {

// One argument, tagged by kind: integer, boolean, Int64 and object kinds use i, Float uses d, and
// the character and string kinds use s.
struct EventArg {
  enum Kind { Integer, Boolean, Char, Float, String8, WString, Object, Int64 } kind;
  int64_t i = 0;
  double d = 0;
  std::string s;  // strings and characters, UTF-8

  static EventArg integer(int64_t v) { return {Integer, v}; }
  // The boolean is stored in i as 1 or 0.
  static EventArg boolean(bool v) { return {Boolean, v}; }
  static EventArg character(std::string c) { return {Char, 0, 0, std::move(c)}; }
  static EventArg real(double v) { return {Float, 0, v}; }
  static EventArg string(std::string v) { return {String8, 0, 0, std::move(v)}; }
  static EventArg wide(std::string v) { return {WString, 0, 0, std::move(v)}; }
  // Stores the object's bridge handle in i, not the pointer.
  static EventArg object(const TObject* o);
  // Kept apart from Integer: the registry hands it to scripts as a floating value.
  static EventArg int64(int64_t v) { return {Int64, v}; }
};
using EventArgs = std::vector<EventArg>;

}  // namespace qv::events

// The calling convention of native functions, as the host's handlers see it. Script values
// stay opaque here: every reading and writing of them goes through the value operations
// that the engine binding installs (engine/binding/values.cpp).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/variant.h"

namespace qv {

struct ScriptValue;  // an engine value; only the binding looks inside

// A script value kept beyond the call that passed it (value copy). Copies are cheap to move;
// the engine value is released when the last copy goes.
class StoredValue {
 public:
  StoredValue() = default;
  explicit StoredValue(std::shared_ptr<ScriptValue> v) : v_(std::move(v)) {}
  const ScriptValue* get() const { return v_.get(); }
  bool isNull() const;

 private:
  std::shared_ptr<ScriptValue> v_;
};

// Operations on engine values, filled in by the binding when it is loaded.
struct ValueOps {
  // Kinds, for the dispatcher's checks and the handlers that branch on them.
  int (*kind)(const ScriptValue*);  // one of ScriptKind
  // True with the integer when the value is one.
  bool (*intValue)(const ScriptValue*, int64_t*);
  // `Value` of a declared parameter.
  Variant (*toVariant)(const ScriptValue*);
  // Typed reads of a declared parameter.
  std::string (*typedString)(const ScriptValue*);
  int64_t (*typedInt)(const ScriptValue*);
  double (*typedFloat)(const ScriptValue*);
  bool (*typedBool)(const ScriptValue*);
  // Readers of direct functions.
  int64_t (*readInt)(const ScriptValue*);
  std::string (*readString)(const ScriptValue*);
  bool (*readBool)(const ScriptValue*);
  double (*readFloat)(const ScriptValue*);
  // List from a script array (elements by the element table); map entries as (key, value).
  std::vector<Variant> (*readList)(const ScriptValue*);
  std::vector<std::pair<std::string, Variant>> (*readMap)(const ScriptValue*);
  // Value copy.
  StoredValue (*copy)(const ScriptValue*);
  // A copy that keeps objects (callbacks: closures, [object, method] arrays).
  StoredValue (*keep)(const ScriptValue*);
  // Copies of the values at keys 0 to n-1 of an array (a missing key gives null).
  std::vector<StoredValue> (*copyList)(const ScriptValue*);
  // Writers of a result slot.
  void (*setNull)(ScriptValue*);
  void (*setBool)(ScriptValue*, bool);
  void (*setInt)(ScriptValue*, int64_t);
  void (*setFloat)(ScriptValue*, double);
  void (*setString)(ScriptValue*, const char*, size_t);
  void (*setVariant)(ScriptValue*, const Variant&);  // by the result table
  void (*setStored)(ScriptValue*, const StoredValue&);
  void (*setList)(ScriptValue*, const std::vector<Variant>&);
  void (*setMap)(ScriptValue*, const std::vector<std::string>&, const std::vector<Variant>&);
  // The bytes of a script string, in place; false for any other kind.
  bool (*stringView)(const ScriptValue*, std::string_view*);
};
extern const ValueOps* gValueOps;

enum class ScriptKind { Null, Integer, Float, Boolean, String, Array, Object, Resource };

// Declared parameter kinds.
enum class ParamType : uint8_t { tpString, tpInteger, tpFloat, tpBoolean, tpArray, tpUnknown };

// `Value` of a declared function's argument: converted to a Variant when first asked,
// so that the common reads (null or not, an integer) cost no conversion at all.
class ArgValue {
 public:
  ArgValue() = default;
  explicit ArgValue(const ScriptValue* v) : v_(v) {}
  bool isNull() const {
    if (cache_ || !v_) return get().isNull();
    auto k = ScriptKind(gValueOps->kind(v_));
    return k != ScriptKind::Integer && k != ScriptKind::Float && k != ScriptKind::Boolean && k != ScriptKind::String;
  }
  int32_t toInt() const {
    int64_t i;
    if (!isScriptInt(i)) return get().toInt();
    if (i < INT32_MIN || i > INT32_MAX) throw ConvertError("value out of the integer range");
    return int32_t(i);
  }
  // True with the integer when the argument is a script integer, not yet converted.
  bool isScriptInt(int64_t& out) const { return !cache_ && v_ && gValueOps->intValue(v_, &out); }
  double toFloat() const { return get().toFloat(); }
  bool toBool() const { return get().toBool(); }
  std::string toString() const { return get().toString(); }
  VarType type() const { return get().type(); }
  const Variant& get() const {
    if (!cache_) cache_.emplace(v_ ? gValueOps->toVariant(v_) : Variant());
    return *cache_;
  }
  operator const Variant&() const { return get(); }
  void set(Variant v) {
    cache_ = std::move(v);
    v_ = nullptr;
  }

 private:
  const ScriptValue* v_ = nullptr;
  mutable std::optional<Variant> cache_;
};

// One argument of a declared function, bound to its parameter.
class FunctionParam {
 public:
  FunctionParam() = default;
  FunctionParam(const ScriptValue* v) : v_(v), value(v) {}
  std::string asString() const { return v_ ? gValueOps->typedString(v_) : value.toString(); }
  int64_t asInteger() const { return v_ ? gValueOps->typedInt(v_) : value.toInt(); }
  double asFloat() const { return v_ ? gValueOps->typedFloat(v_) : value.toFloat(); }
  bool asBoolean() const { return v_ ? gValueOps->typedBool(v_) : value.toBool(); }
  const ScriptValue* script() const { return v_; }
  // Assigning `value` replaces the argument for the rest of the call.
  void assign(Variant v) {
    value.set(std::move(v));
    v_ = nullptr;
  }

 private:
  const ScriptValue* v_ = nullptr;

 public:
  ArgValue value;
};

// Writes the script result of a declared function directly.
class ResultWriter {
 public:
  explicit ResultWriter(ScriptValue* rv) : rv_(rv) {}
  void setBoolean(bool b) {
    gValueOps->setBool(rv_, b);
    written_ = true;
  }
  void setInteger(int64_t i) {
    gValueOps->setInt(rv_, i);
    written_ = true;
  }
  void setString(const std::string& s) {
    gValueOps->setString(rv_, s.data(), s.size());
    written_ = true;
  }
  void setVariant(const Variant& v) {
    gValueOps->setVariant(rv_, v);
    written_ = true;
  }
  void setList(const std::vector<Variant>& v) {
    gValueOps->setList(rv_, v);
    written_ = true;
  }
  void setMap(const std::vector<std::string>& k, const std::vector<Variant>& v) {
    gValueOps->setMap(rv_, k, v);
    written_ = true;
  }
  bool written() const { return written_; }

 private:
  ScriptValue* rv_;
  bool written_ = false;
};

class TpsvPHP;

// Everything a declared function's handler receives.
struct DeclaredCall {
  FunctionParam* params;
  int count;
  Variant result;  // empty on entry
  ResultWriter& writer;
  TpsvPHP* executor;  // the executor serving the calling thread
  FunctionParam& operator[](int i) { return params[i]; }
};
using DeclaredHandler = void (*)(DeclaredCall&);

struct TPHPFunction {
  const char* name;
  std::vector<ParamType> params;
  DeclaredHandler handler;  // null: the declaration has no handler
};

// Everything a direct function's callback receives.
class DirectCall {
 public:
  DirectCall(ScriptValue* const* args, int argc, ScriptValue* rv, TpsvPHP* ex)
      : args_(args), argc_(argc), rv_(rv), executor(ex) {}
  int argc() const { return argc_; }
  const ScriptValue* arg(int i) const { return i < argc_ ? args_[i] : nullptr; }
  int64_t intArg(int i) const { return i < argc_ ? gValueOps->readInt(args_[i]) : 0; }
  std::string strArg(int i) const { return i < argc_ ? gValueOps->readString(args_[i]) : std::string(); }
  // The same read in place when the argument is a string; `spare` holds any other's text.
  std::string_view strView(int i, std::string& spare) const {
    std::string_view v;
    if (i < argc_ && gValueOps->stringView(args_[i], &v)) return v;
    spare = strArg(i);
    return spare;
  }
  bool boolArg(int i) const { return i < argc_ && gValueOps->readBool(args_[i]); }
  double floatArg(int i) const { return i < argc_ ? gValueOps->readFloat(args_[i]) : 0; }
  StoredValue copyArg(int i) const { return i < argc_ ? gValueOps->copy(args_[i]) : StoredValue(); }

  void returnBool(bool b) { gValueOps->setBool(rv_, b); }
  void returnInt(int64_t i) { gValueOps->setInt(rv_, i); }
  void returnFloat(double d) { gValueOps->setFloat(rv_, d); }
  void returnString(const std::string& s) { gValueOps->setString(rv_, s.data(), s.size()); }
  void returnBytes(const char* p, size_t n) { gValueOps->setString(rv_, p, n); }
  // By the result table of declared functions.
  void returnVariant(const Variant& v) { gValueOps->setVariant(rv_, v); }
  void returnStored(const StoredValue& v) { gValueOps->setStored(rv_, v); }
  void returnList(const std::vector<Variant>& v) { gValueOps->setList(rv_, v); }
  void returnMap(const std::vector<std::string>& k, const std::vector<Variant>& v) { gValueOps->setMap(rv_, k, v); }

 private:
  ScriptValue* const* args_;
  int argc_;
  ScriptValue* rv_;

 public:
  TpsvPHP* executor;
};
using DirectHandler = void (*)(DirectCall&);

struct DirectFunction {
  std::string name;
  DirectHandler handler;
  int minArgs;
};

}  // namespace qv

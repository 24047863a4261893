// Native values: what declared-function handlers receive from their arguments and place in
// their result, with the conversions handlers apply to them.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

enum class VarType : uint8_t {
  Empty,
  Null,
  Int16,
  Int32,
  UInt8,
  UInt16,
  UInt32,
  Int64,
  Int8,
  Single,
  Double,
  Date,
  Currency,
  Bytes,
  Wide,
  Bool,
  Error,
  Array
};

// Raised inside a handler when a value cannot be converted; the dispatcher turns it into a
// null result without a message.
struct ConvertError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Variant {
 public:
  Variant() = default;
  static Variant null() {
    Variant v;
    v.type_ = VarType::Null;
    return v;
  }
  static Variant int32(int32_t i) { return ofInt(VarType::Int32, i); }
  static Variant int64(int64_t i) { return ofInt(VarType::Int64, i); }
  static Variant ofInt(VarType t, int64_t i) {
    Variant v;
    v.type_ = t;
    v.i_ = i;
    return v;
  }
  static Variant real(double d, VarType t = VarType::Double) {
    Variant v;
    v.type_ = t;
    v.d_ = d;
    return v;
  }
  static Variant date(double days) { return real(days, VarType::Date); }
  static Variant boolean(bool b) {
    Variant v;
    v.type_ = VarType::Bool;
    v.i_ = b;
    return v;
  }
  static Variant bytes(std::string s) {
    Variant v;
    v.type_ = VarType::Bytes;
    v.s_ = std::move(s);
    return v;
  }
  static Variant wide(std::u16string w);
  // A wide string given as UTF-8 (the host keeps wide text as UTF-8).
  static Variant wideUtf8(std::string s) {
    Variant v;
    v.type_ = VarType::Wide;
    v.s_ = std::move(s);
    return v;
  }
  static Variant array(std::vector<Variant> items);
  Variant(const Variant& o);
  Variant(Variant&&) noexcept = default;
  Variant& operator=(const Variant& o);
  Variant& operator=(Variant&&) noexcept = default;
  ~Variant() = default;

  VarType type() const { return type_; }
  bool isEmpty() const { return type_ == VarType::Empty; }
  bool isNull() const { return type_ == VarType::Null; }
  bool isIntegerKind() const;
  bool isFloatKind() const;

  // Raw content, by kind.
  int64_t rawInt() const { return i_; }
  double rawFloat() const { return d_; }
  const std::string& rawBytes() const { return s_; }  // Bytes; Wide is held as UTF-8
  const std::vector<Variant>& items() const;

  // Handler conversions: throw ConvertError where a value does not convert.
  int32_t toInt() const;
  double toFloat() const;
  bool toBool() const;
  std::string toString() const;

 private:
  VarType type_ = VarType::Empty;
  int64_t i_ = 0;
  double d_ = 0;
  std::string s_;
  std::unique_ptr<std::vector<Variant>> a_;  // arrays only: keeps the common kinds small
};

namespace values {

// The user's decimal separator, used to read and write floats as text.
char decimalSeparator();
void setDecimalSeparator(char c);

// General float format: 15 significant digits, the user's decimal separator.
std::string formatFloat(double d);
// Integer literal after optional blanks and sign: decimal, or hex after "$" or "0x".
bool parseIntLiteral(std::string_view s, int64_t& out);
// A number in the user's format (digits, optional sign, decimal separator, exponent).
bool parseLocaleNumber(std::string_view s, double& out);
// Round to nearest, halves to even.
double roundHalfEven(double d);

}  // namespace values
}  // namespace qv

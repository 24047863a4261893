/*
 * Implements Variant, a tagged value holding an integer, a double, text or an owned array, with
 * conversions to int, float, bool and string that throw ConvertError when the kind or range does
 * not fit. Wide text is stored as UTF-8, so both text kinds share one field. The values helpers
 * format and parse numbers with a process-wide decimal separator, read through an atomic so any
 * thread may use it; the conversions parse text through them, so changing the separator changes
 * how the same text converts.
 */
#include "engine/variant.h"

#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace qv {

namespace {
// Relaxed ordering: only the character itself is shared, with no other data tied to it.
std::atomic<char> gDecimal{'.'};

bool equalsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

std::string utf16ToUtf8(const std::u16string& w) {
  std::string out;
  for (size_t i = 0; i < w.size(); ++i) {
    uint32_t c = w[i];
    // A high surrogate followed by a low one combines into one code point: D83D DE00 gives 0x10000
    // + (0x3D << 10) + 0x200 = 0x1F600, written as four bytes. An unpaired surrogate is written as
    // a three-byte sequence.
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < w.size() && w[i + 1] >= 0xDC00 && w[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (w[i + 1] - 0xDC00);
      ++i;
    }
    if (c < 0x80)
      out += char(c);
    else if (c < 0x800) {
      out += char(0xC0 | (c >> 6));
      out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += char(0xE0 | (c >> 12));
      out += char(0x80 | ((c >> 6) & 0x3F));
      out += char(0x80 | (c & 0x3F));
    } else {
      out += char(0xF0 | (c >> 18));
      out += char(0x80 | ((c >> 12) & 0x3F));
      out += char(0x80 | ((c >> 6) & 0x3F));
      out += char(0x80 | (c & 0x3F));
    }
  }
  return out;
}

int32_t checked32(double d) {
  // Halves go to the even neighbour (2.5 gives 2, 3.5 gives 4) before the range check; NaN fails
  // both comparisons and throws.
  double r = values::roundHalfEven(d);
  if (!(r >= std::numeric_limits<int32_t>::min() && r <= std::numeric_limits<int32_t>::max()))
    throw ConvertError("value out of the integer range");
  return static_cast<int32_t>(r);
}
}  // namespace

Variant Variant::wide(std::u16string w) {
  Variant v;
  v.type_ = VarType::Wide;
  v.s_ = utf16ToUtf8(w);
  return v;
}

Variant Variant::array(std::vector<Variant> items) {
  Variant v;
  v.type_ = VarType::Array;
  v.a_ = std::make_unique<std::vector<Variant>>(std::move(items));
  return v;
}

Variant::Variant(const Variant& o) : type_(o.type_), i_(o.i_), d_(o.d_), s_(o.s_) {
  // The array is copied deeply, so two Variants never share one vector.
  if (o.a_) a_ = std::make_unique<std::vector<Variant>>(*o.a_);
}

Variant& Variant::operator=(const Variant& o) {
  // Assigns from a fresh copy, which leaves self-assignment a no-op.
  if (this != &o) *this = Variant(o);
  return *this;
}

const std::vector<Variant>& Variant::items() const {
  static const std::vector<Variant> none;
  // Non-array values yield a shared empty vector instead of throwing.
  return a_ ? *a_ : none;
}

bool Variant::isIntegerKind() const {
  switch (type_) {
    case VarType::Int16:
    case VarType::Int32:
    case VarType::UInt8:
    case VarType::UInt16:
    case VarType::UInt32:
    case VarType::Int64:
    case VarType::Int8:
    // Error values carry an integer and convert like one.
    case VarType::Error: return true;
    default: return false;
  }
}

bool Variant::isFloatKind() const {
  return type_ == VarType::Single || type_ == VarType::Double || type_ == VarType::Date || type_ == VarType::Currency;
}

int32_t Variant::toInt() const {
  if (type_ == VarType::Empty) return 0;
  if (isIntegerKind()) {
    if (i_ < std::numeric_limits<int32_t>::min() || i_ > std::numeric_limits<int32_t>::max())
      throw ConvertError("value out of the integer range");
    return static_cast<int32_t>(i_);
  }
  if (isFloatKind()) return checked32(d_);
  // True gives -1 here, while the text "True" below gives 1.
  if (type_ == VarType::Bool) return i_ ? -1 : 0;
  if (type_ == VarType::Bytes || type_ == VarType::Wide) {
    double d;
    // A number in the current locale is tried first, so "2.5" gives 2 and "3.5" gives 4; only text
    // that fails it is read as an integer literal such as "$1F" (31).
    if (values::parseLocaleNumber(s_, d)) return checked32(d);
    int64_t lit;
    if (values::parseIntLiteral(s_, lit)) {
      if (lit < std::numeric_limits<int32_t>::min() || lit > std::numeric_limits<int32_t>::max())
        throw ConvertError("value out of the integer range");
      return static_cast<int32_t>(lit);
    }
    if (equalsNoCase(s_, "True")) return 1;
    if (equalsNoCase(s_, "False")) return 0;
  }
  throw ConvertError("value is not an integer");
}

double Variant::toFloat() const {
  if (type_ == VarType::Empty) return 0;
  if (isIntegerKind()) return static_cast<double>(i_);
  if (isFloatKind()) return d_;
  if (type_ == VarType::Bool) return i_ ? -1 : 0;
  if (type_ == VarType::Bytes || type_ == VarType::Wide) {
    double d;
    // Only locale numbers are accepted here, so hex literals such as "$1F" throw.
    if (values::parseLocaleNumber(s_, d)) return d;
  }
  throw ConvertError("value is not a number");
}

bool Variant::toBool() const {
  if (type_ == VarType::Empty) return false;
  if (isIntegerKind()) return i_ != 0;
  if (isFloatKind()) return d_ != 0;
  if (type_ == VarType::Bool) return i_ != 0;
  if (type_ == VarType::Bytes || type_ == VarType::Wide) {
    // The words match in any case; otherwise a locale number is nonzero-tested.
    if (equalsNoCase(s_, "True")) return true;
    if (equalsNoCase(s_, "False")) return false;
    double d;
    if (values::parseLocaleNumber(s_, d)) return d != 0;
  }
  throw ConvertError("value is not a boolean");
}

std::string Variant::toString() const {
  if (type_ == VarType::Empty) return {};
  if (isIntegerKind()) return std::to_string(i_);
  if (isFloatKind()) return values::formatFloat(d_);
  if (type_ == VarType::Bool) return i_ ? "True" : "False";
  if (type_ == VarType::Bytes || type_ == VarType::Wide) return s_;
  // Arrays and any other kinds have no text form and throw.
  throw ConvertError("value is not a string");
}

namespace values {

char decimalSeparator() { return gDecimal.load(std::memory_order_relaxed); }
// A zero character restores the default '.'.
void setDecimalSeparator(char c) { gDecimal.store(c ? c : '.', std::memory_order_relaxed); }

std::string formatFloat(double d) {
  if (std::isnan(d)) return "NAN";
  if (std::isinf(d)) return d > 0 ? "INF" : "-INF";
  char buf[64];
  // %.15G gives at most 15 significant digits and uppercase exponents.
  std::snprintf(buf, sizeof buf, "%.15G", d);
  std::string s = buf;
  // Exponent form as the toolkit writes it: "1.5E+20", no zero padding of the exponent.
  auto e = s.find('E');
  if (e != std::string::npos) {
    std::string mant = s.substr(0, e), exp = s.substr(e + 1);
    char sign = exp[0];
    // Leading exponent zeros are dropped but the last digit is kept: 1e-5 prints as "1E-05" and
    // becomes "1E-5".
    size_t k = 1;
    while (k + 1 < exp.size() && exp[k] == '0') ++k;
    s = mant + "E" + sign + exp.substr(k);
  }
  char sep = decimalSeparator();
  // The separator is swapped after formatting, so with ',' the text 1.5 becomes "1,5".
  if (sep != '.')
    for (char& c : s)
      if (c == '.') c = sep;
  return s;
}

bool parseIntLiteral(std::string_view s, int64_t& out) {
  size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  bool neg = false;
  // Leading spaces and tabs are skipped but trailing ones are not, so "12 " fails.
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
  int base = 10;
  if (i < s.size() && s[i] == '$') {
    base = 16;
    ++i;
  } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  // A bare sign or prefix with no digits, and empty text, fail.
  if (i >= s.size()) return false;
  uint64_t v = 0;
  for (; i < s.size(); ++i) {
    int d;
    char c = s[i];
    if (c >= '0' && c <= '9')
      d = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f')
      d = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F')
      d = c - 'A' + 10;
    else
      return false;
    // Overflow is checked before multiplying, so a 65-bit value fails rather than wrapping.
    if (v > (std::numeric_limits<uint64_t>::max() - d) / base) return false;
    v = v * base + d;
  }
  // Decimal values stop at the int64 maximum, or one past it when negative so
  // "-9223372036854775808" is accepted; hex literals are limited only to 64 bits.
  if (base == 10 && v > uint64_t(std::numeric_limits<int64_t>::max()) + (neg ? 1 : 0)) return false;
  out = neg ? static_cast<int64_t>(0 - v) : static_cast<int64_t>(v);
  return true;
}

bool parseLocaleNumber(std::string_view s, double& out) {
  size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
  // Text of only spaces and tabs fails.
  if (b == e) return false;
  std::string t;
  char sep = decimalSeparator();
  size_t i = b;
  if (s[i] == '+' || s[i] == '-') t += s[i++];
  bool digits = false, seenSep = false;
  for (; i < e; ++i) {
    char c = s[i];
    if (c >= '0' && c <= '9') {
      t += c;
      digits = true;
    } else if (c == sep && !seenSep) {
      t += '.';
      seenSep = true;
    } else
      break;
  }
  if (!digits) return false;
  // An exponent needs at least one digit: with ',' the text " -1,5e3 " becomes "-1.5e3" and gives
  // -1500, while "1e" fails.
  if (i < e && (s[i] == 'e' || s[i] == 'E')) {
    std::string ex = "e";
    size_t j = i + 1;
    if (j < e && (s[j] == '+' || s[j] == '-')) ex += s[j++];
    bool expDigits = false;
    for (; j < e && s[j] >= '0' && s[j] <= '9'; ++j) {
      ex += s[j];
      expDigits = true;
    }
    if (!expDigits) return false;
    t += ex;
    i = j;
  }
  // All of the trimmed text must be consumed, so "12abc" fails.
  if (i != e) return false;
  out = std::strtod(t.c_str(), nullptr);
  return true;
}

double roundHalfEven(double d) {
  return std::nearbyint(d);  // the default rounding mode is to nearest, ties to even
}

}  // namespace values
}  // namespace qv

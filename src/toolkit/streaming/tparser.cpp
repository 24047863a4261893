/*
 * Tokenizes the text component form. NextToken classifies the text at pos_ and records the token's
 * bounds, and TokenString and its numeric readers work from those bounds. String tokens are the
 * exception: ReadStringToken decodes them into a byte form and a UTF-16 form. SkipBlanks counts
 * newlines for the line number that Error reports. TokenComponentIdent and HexToBinary read on
 * from pos_ past the current token and adjust the token state themselves.
 */
#include "toolkit/streaming/tparser.h"

#include <charconv>
#include <cstdlib>
#include "toolkit/kernel/classinfo.h"
#include "toolkit/kernel/etoolkiterror.h"
#include "toolkit/kernel/tutf16.h"

namespace qv {

namespace {
// Underscore counts as a letter, so identifiers may start with it.
bool IsAlpha(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHex(char c) { return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }
// c | 0x20 lowercases A-F so one formula covers both cases; it is only meaningful after IsHex.
int HexValue(char c) { return IsDigit(c) ? c - '0' : (c | 0x20) - 'a' + 10; }
}  // namespace

// start is true at the beginning and after each dot, so an empty string, a leading dot, a trailing
// dot or "a..b" all end up rejected.
bool TParser::IsIdent(std::string_view s, bool dotted) {
  bool start = true;
  for (char c : s) {
    if (c == '.' && dotted && !start) {
      start = true;
    } else if (start ? IsAlpha(c) : (IsAlpha(c) || IsDigit(c))) {
      start = false;
    } else {
      return false;
    }
  }
  return !start;
}

bool TParser::IsSetElement(std::string_view s) {
  if (IsIdent(s)) return true;
  // One leading '-' or '$' is allowed; hex digits only follow '$', and a lone "-" or "$" fails the
  // size check below.
  size_t i = !s.empty() && (s[0] == '-' || s[0] == '$') ? 1 : 0;
  bool hex = i == 1 && s[0] == '$';
  if (i == s.size()) return false;
  for (; i < s.size(); ++i)
    if (!(hex ? IsHex(s[i]) : IsDigit(s[i]))) return false;
  return true;
}

TParser::TParser(std::string_view text) : text_(text) {
  // Skips a UTF-8 byte order mark.
  if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
  // Priming the first token makes Token() valid right after construction.
  NextToken();
}

void TParser::Error(const std::string& message) const {
  throw EToolkitError("EParserError", message + " on line " + std::to_string(line_));
}

void TParser::SkipBlanks() {
  // Every byte up to space, control bytes included, is blank; only '\n' advances the line count.
  while (pos_ < text_.size() && uint8_t(text_[pos_]) <= ' ') {
    if (text_[pos_] == '\n') ++line_;
    ++pos_;
  }
}

void TParser::ReadStringToken() {
  bytes_.clear();
  wide_.clear();
  // A high surrogate with no low half after it becomes U+FFFD in bytes_, while wide_ keeps the raw
  // unit.
  uint32_t pendingHigh = 0;  // a #nnn high surrogate waiting for its low half
  auto flushHigh = [&] {
    if (pendingHigh) TUtf16::AppendUtf8(bytes_, 0xFFFD);
    pendingHigh = 0;
  };
  bool wide = false;
  for (;;) {
    char c = Peek();
    if (c == '#') {
      ++pos_;
      uint32_t v = 0;
      size_t start = pos_;
      if (Peek() == '$') {
        ++pos_;
        while (IsHex(Peek()) && v <= 0xFFFF) v = v * 16 + uint32_t(HexValue(text_[pos_++]));
      } else {
        while (IsDigit(Peek()) && v <= 0xFFFF) v = v * 10 + uint32_t(text_[pos_++] - '0');
      }
      // The digit loops stop once v passes 0xFFFF, so long digit runs cannot overflow. Here "#"
      // with no digits, "#$" with no hex digits and values above 0xFFFF are rejected.
      if (pos_ == start || (text_[start] == '$' && pos_ == start + 1) || v > 0xFFFF) Error("Invalid string constant");
      wide_ += char16_t(v);
      // Only #nnn codes of 0x80 and above make the token wide; quoted runs are taken as UTF-8 and
      // converted by FromUtf8.
      if (v >= 0x80) wide = true;
      if (v >= 0xD800 && v <= 0xDBFF) {
        flushHigh();
        pendingHigh = v;
      } else if (v >= 0xDC00 && v <= 0xDFFF && pendingHigh) {
        TUtf16::AppendUtf8(bytes_, 0x10000 + ((pendingHigh - 0xD800) << 10) + (v - 0xDC00));
        pendingHigh = 0;
      } else {
        flushHigh();
        if (v < 0x80)
          bytes_ += char(v);
        else
          TUtf16::AppendUtf8(bytes_, v);
      }
    } else if (c == '\'') {
      flushHigh();
      ++pos_;
      std::string run;
      for (;;) {
        // A quoted run cannot reach the end of text or cross a line break.
        if (pos_ >= text_.size() || text_[pos_] == '\n' || text_[pos_] == '\r' || text_[pos_] == '\0')
          Error("Invalid string constant");
        char ch = text_[pos_++];
        // A doubled quote stands for one quote character inside the run.
        if (ch == '\'') {
          if (Peek() != '\'') break;
          ++pos_;
        }
        run += ch;
      }
      bytes_ += run;
      wide_ += TUtf16::FromUtf8(run);
    } else {
      break;
    }
  }
  flushHigh();
  token_ = wide ? toWString : toString;
}

int TParser::NextToken() {
  SkipBlanks();
  tokenStart_ = pos_;
  floatType_ = 0;
  if (pos_ >= text_.size()) {
    token_ = toEOF;
  } else {
    char c = text_[pos_];
    if (IsAlpha(c)) {
      while (IsAlpha(Peek()) || IsDigit(Peek())) ++pos_;
      token_ = toSymbol;
    } else if (c == '#' || c == '\'') {
      ReadStringToken();
    } else if (c == '$') {
      ++pos_;
      while (IsHex(Peek())) ++pos_;
      token_ = toInteger;
    } else if (c == '-' || IsDigit(c)) {
      ++pos_;
      while (IsDigit(Peek())) ++pos_;
      token_ = toInteger;
      // After the leading digits, any digit, '.', e, E, + or - extends the token and makes it a
      // float; TokenFloat validates it later. For example "3-4" becomes one float token that
      // TokenFloat rejects.
      while (IsDigit(Peek()) || Peek() == '.' || Peek() == 'e' || Peek() == 'E' || Peek() == '+' || Peek() == '-') {
        ++pos_;
        token_ = toFloat;
      }
      char s = Peek();
      // The suffix letter is stored in lowercase and left out of TokenString.
      if (s == 'c' || s == 'C' || s == 'd' || s == 'D' || s == 's' || s == 'S') {
        token_ = toFloat;
        floatType_ = char(s | 0x20);
        ++pos_;
      }
    } else {
      // Any other byte is its own token, coded as its byte value. Bytes 0 to 5 are consumed as
      // blanks, so these tokens never clash with the enum codes.
      token_ = uint8_t(c);
      ++pos_;
    }
  }
  tokenEnd_ = pos_;
  return token_;
}

std::string TParser::TokenString() const {
  // String tokens return their decoded bytes, not the quoted source.
  if (token_ == toString || token_ == toWString) return bytes_;
  size_t end = tokenEnd_;
  if (token_ == toFloat && floatType_) --end;
  return std::string(text_.substr(tokenStart_, end - tokenStart_));
}

std::string TParser::TokenComponentIdent() {
  CheckToken(toSymbol);
  // Extends the token's end past dotted parts, so "Form1.Button1" becomes one identifier.
  while (Peek() == '.') {
    ++pos_;
    if (!IsAlpha(Peek())) Error("Identifier expected");
    while (IsAlpha(Peek()) || IsDigit(Peek())) ++pos_;
  }
  tokenEnd_ = pos_;
  return TokenString();
}

bool TParser::TokenSymbolIs(std::string_view s) const { return token_ == toSymbol && SameText(TokenString(), s); }

int64_t TParser::TokenInt() const {
  std::string s = TokenString();
  // Hex is parsed as unsigned and then cast, so $FFFFFFFFFFFFFFFF yields -1.
  bool hex = !s.empty() && s[0] == '$';
  const char* b = s.data() + (hex ? 1 : 0);
  const char* e = s.data() + s.size();
  int64_t v = 0;
  std::from_chars_result r{};
  if (hex) {
    uint64_t u = 0;
    r = std::from_chars(b, e, u, 16);
    v = int64_t(u);
  } else {
    r = std::from_chars(b, e, v, 10);
  }
  // The check b == e catches a lone "$".
  if (b == e || r.ec != std::errc() || r.ptr != e)
    throw EToolkitError("EConvertError", FormatMessage("'%s' is not a valid integer value", s));
  return v;
}

double TParser::TokenFloat() const {
  std::string s = TokenString();
  double v = 0;
  const char* b = s.data();
  if (!s.empty() && s[0] == '+') ++b;
  auto r = std::from_chars(b, s.data() + s.size(), v);
  if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size())
    throw EToolkitError("EConvertError", FormatMessage("'%s' is not a valid floating point value", s));
  return v;
}

// Whitespace is allowed only between hex-digit pairs, and an odd digit count is an error.
std::string TParser::HexToBinary() {
  std::string out;
  SkipBlanks();
  while (Peek() != '}') {
    // Peek returns '\0' at the end of text, so text ending before '}' raises an error instead of
    // looping.
    if (!IsHex(Peek()) || !IsHex(Peek(1))) Error("Invalid binary value");
    while (IsHex(Peek()) && IsHex(Peek(1))) {
      out += char(HexValue(text_[pos_]) * 16 + HexValue(text_[pos_ + 1]));
      pos_ += 2;
    }
    SkipBlanks();
  }
  // The parser stands on '}', so NextToken makes it the current token.
  NextToken();
  return out;
}

void TParser::CheckToken(int t) const {
  if (token_ == t) return;
  // Error never returns, so no case falls through into the next.
  switch (t) {
    case toSymbol: Error("Identifier expected");
    case toString:
    case toWString: Error("String expected");
    case toInteger:
    case toFloat: Error("Number expected");
    default: Error(std::string("'") + char(t) + "' expected");
  }
}

void TParser::CheckTokenSymbol(std::string_view s) const {
  if (!TokenSymbolIs(s)) Error(std::string(s) + " expected");
}

}  // namespace qv

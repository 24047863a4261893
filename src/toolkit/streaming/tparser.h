// Tokens of the toolkit's text component form: symbols, strings ('…' and #nnn), integers
// (decimal or $hex), floats with an optional s/c/d suffix, and single characters.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

class TParser {
 public:
  enum : int { toEOF = 0, toSymbol = 1, toString = 2, toInteger = 3, toFloat = 4, toWString = 5 };

  explicit TParser(std::string_view text);

  int Token() const { return token_; }
  int NextToken();
  int SourceLine() const { return line_; }
  // Offset of the current token in the text.
  size_t TokenStart() const { return tokenStart_; }

  std::string TokenString() const;
  // A dotted name (Owner.Component) continuing the current symbol.
  std::string TokenComponentIdent();
  bool TokenSymbolIs(std::string_view s) const;
  int64_t TokenInt() const;
  double TokenFloat() const;
  char FloatType() const { return floatType_; }
  // String tokens: bytes (#nnn below 128 as bytes, above as UTF-8) and UTF-16 forms.
  const std::string& TokenBytes() const { return bytes_; }
  const std::u16string& TokenWide() const { return wide_; }
  // Reads hex digit pairs up to "}" (the current token is "{"); leaves "}" as the token.
  std::string HexToBinary();

  // Whether the text reads back as one symbol: an identifier, or with `dotted` identifiers
  // joined by dots (Owner.Component, Font.Style).
  static bool IsIdent(std::string_view s, bool dotted = false);
  // Whether a set element reads back as itself: an identifier or an integer (decimal or $hex).
  static bool IsSetElement(std::string_view s);

  void CheckToken(int t) const;
  void CheckTokenSymbol(std::string_view s) const;
  [[noreturn]] void Error(const std::string& message) const;

 private:
  void SkipBlanks();
  void ReadStringToken();
  char Peek(size_t k = 0) const { return pos_ + k < text_.size() ? text_[pos_ + k] : '\0'; }

  std::string_view text_;
  size_t pos_ = 0;
  size_t tokenStart_ = 0, tokenEnd_ = 0;
  int token_ = toEOF;
  int line_ = 1;
  char floatType_ = 0;
  std::string bytes_;
  std::u16string wide_;
};

}  // namespace qv

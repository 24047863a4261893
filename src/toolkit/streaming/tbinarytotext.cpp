/*
 * Turns one binary component into its text form by walking the stream with a TBinaryReader and
 * appending to out_. ConvertObject writes a header, then its properties, then child objects
 * recursively, closing each list at a vaNull. ConvertProperty and ConvertValue write name = value
 * pairs, including lists, sets and collections, whose items recurse back into ConvertProperty.
 * nesting_ sets the two-blank indent and is raised and lowered around each nested block, while
 * depth bounds recursion at MaxFilerDepth. Names from the stream are checked as identifiers before
 * they are written, and out_ is checked against limit_ at each indented line and once more at the
 * end.
 */
#include "toolkit/streaming/tbinarytotext.h"

#include <charconv>
#include <cmath>
#include "toolkit/kernel/classinfo.h"
#include "toolkit/kernel/etoolkiterror.h"
#include "toolkit/kernel/tutf16.h"
#include "toolkit/streaming/tbinaryreader.h"
#include "toolkit/streaming/tparser.h"
#include "toolkit/streaming/tvaluetype.h"

namespace qv {

namespace {
// Bytes or code units of a string per text line before it continues with " +".
constexpr size_t kLineLength = 64;
// 32 bytes of binary per line, written as 64 hex digits.
constexpr size_t kBytesPerLine = 32;
// The limit is this many bytes of text per input byte plus the fixed allowance below, so 1000
// input bytes allow 64 000 + 65 536 = 129 536 bytes.
constexpr size_t kOutputPerInputByte = 64;
constexpr size_t kOutputAllowance = 64 * 1024;

// A name that would not read back as the same symbol is refused: written raw, it could
// make the text read back as other objects.
void CheckName(std::string_view name, bool dotted = false) {
  if (!TParser::IsIdent(name, dotted)) throw EToolkitError("EReadError", "Invalid stream format");
}

// The words that end a property list in the text form cannot start a property name there.
bool EndsProperties(std::string_view name, bool inItem) {
  // Only the part before the first dot counts; when there is no dot, find returns npos and the
  // whole name is kept. So "End.Width" and "end" both match, case-insensitively. Inside a
  // collection item only "end" closes the list.
  std::string_view first = name.substr(0, name.find('.'));
  if (inItem) return SameText(first, "end");
  for (const char* word : {"end", "object", "inherited", "inline"})
    if (SameText(first, word)) return true;
  return false;
}
}  // namespace

size_t TBinaryToText::OutputLimit(size_t inputSize) {
  // Guards inputSize * 64 + allowance against overflow by returning SIZE_MAX instead.
  if (inputSize > (SIZE_MAX - kOutputAllowance) / kOutputPerInputByte) return SIZE_MAX;
  return inputSize * kOutputPerInputByte + kOutputAllowance;
}

std::string TBinaryToText::Convert(std::string_view data, size_t* consumed) {
  TBinaryReader reader(data);
  reader.ReadSignature();
  TBinaryToText conv(reader, OutputLimit(data.size()));
  conv.ConvertObject(0);
  // The checks at each indent do not cover what was appended after the last one, such as the final
  // "end", so the size is checked once more.
  conv.CheckOutput();
  // The position just after the root's closing marker; any trailing bytes stay unread.
  if (consumed) *consumed = reader.Position();
  return std::move(conv.out_);
}

void TBinaryToText::CheckOutput() const {
  if (out_.size() > limit_) throw EToolkitError("EReadError", "Text form too large");
}

namespace {
// Exponents as "E5", "E-5".
std::string WithExponent(std::string s) {
  // to_chars writes forms like "1e+20" and "1.5e-07"; these become "1E20" and "1.5E-7", and an
  // all-zero exponent becomes "E0".
  size_t e = s.find('e');
  if (e == std::string::npos) return s;
  std::string mant = s.substr(0, e), exp = s.substr(e + 1), sign;
  if (!exp.empty() && (exp[0] == '+' || exp[0] == '-')) {
    if (exp[0] == '-') sign = "-";
    exp.erase(0, 1);
  }
  size_t nz = exp.find_first_not_of('0');
  exp = nz == std::string::npos ? "0" : exp.substr(nz);
  return mant + "E" + sign + exp;
}

template <class F>
std::string ShortestText(F v) {
  if (std::isnan(v)) return "NAN";  // no text form reads these back
  if (std::isinf(v)) return v < 0 ? "-INF" : "INF";
  char buf[64];
  // to_chars with no format or precision gives the shortest text that converts back to the same
  // value.
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return WithExponent(std::string(buf, r.ptr));
}
}  // namespace

std::string TBinaryToText::FloatText(double v) { return ShortestText(v); }
std::string TBinaryToText::SingleText(float v) { return ShortestText(v); }

// Checks the limit at the start of every indented line, so oversized output is caught as
// conversion proceeds, not only at the end.
void TBinaryToText::WriteIndent() {
  CheckOutput();
  out_.append(size_t(nesting_) * 2, ' ');
}

void TBinaryToText::NewLine() {
  out_ += "\r\n";
  WriteIndent();
}

// Both names are read before either is checked. An empty object name drops the "Name: " part, and
// ffInherited takes precedence over ffInline. With ffChildPos and position 3, the header ends in "
// [3]".
void TBinaryToText::ConvertHeader() {
  uint8_t flags = 0;
  int64_t position = 0;
  reader_.ReadPrefix(flags, position);
  std::string className = reader_.ReadStr();
  objectName_ = reader_.ReadStr();
  CheckName(className);
  if (!objectName_.empty()) CheckName(objectName_);
  WriteIndent();
  if (flags & ffInherited)
    out_ += "inherited ";
  else if (flags & ffInline)
    out_ += "inline ";
  else
    out_ += "object ";
  if (!objectName_.empty()) out_ += objectName_ + ": ";
  out_ += className;
  if (flags & ffChildPos) out_ += " [" + std::to_string(position) + "]";
  out_ += "\r\n";
}

void TBinaryToText::ConvertBinary() {
  std::string data = reader_.ReadBinary();
  static const char hex[] = "0123456789ABCDEF";
  out_ += '{';
  ++nesting_;
  // Under 32 bytes the hex stays on the brace line. At 32 or more, each chunk gets its own line
  // one level deeper, so 40 bytes give lines of 64 and 16 hex digits. Empty data gives "{}".
  bool multiLine = data.size() >= kBytesPerLine;
  for (size_t i = 0; i < data.size(); i += kBytesPerLine) {
    if (multiLine) NewLine();
    for (size_t k = i; k < data.size() && k < i + kBytesPerLine; ++k) {
      out_ += hex[uint8_t(data[k]) >> 4];
      out_ += hex[uint8_t(data[k]) & 15];
    }
  }
  --nesting_;
  out_ += '}';
}

// 8-bit strings: printable bytes (UTF-8 sequences kept whole) quoted, control bytes and
// quotes as #nnn, lines of 64 continued with " +".
void TBinaryToText::ConvertBytes(std::string_view s) {
  if (s.empty()) {
    out_ += "''";
    return;
  }
  ++nesting_;
  // Strings over 64 bytes start on a fresh indented line.
  if (s.size() > kLineLength) NewLine();
  // i is the next input byte and k is the input index where the current text line began, so i - k
  // measures that line.
  size_t i = 0, k = 0;
  while (i < s.size()) {
    bool lineBreak = false;
    // Every byte from 0x20 up is quoted, UTF-8 lead and continuation bytes included; only control
    // bytes and the quote become numbers.
    if (uint8_t(s[i]) >= ' ' && s[i] != '\'') {
      size_t j = i;
      do {
        ++i;
      } while (i < s.size() && uint8_t(s[i]) >= ' ' && s[i] != '\'' && i - k < kLineLength);
      // A run that reaches 64 bytes since k forces a break. If the byte at i is a continuation
      // byte, i moves back to the sequence's lead so the next run starts with it, and a run made
      // only of continuation bytes keeps its cut.
      if (i - k >= kLineLength) {
        lineBreak = true;
        // Do not split a UTF-8 sequence.
        size_t back = i;
        while (back > j && back < s.size() && (uint8_t(s[back]) & 0xC0) == 0x80) --back;
        if (back > j) i = back;
      }
      out_ += '\'';
      out_.append(s.substr(j, i - j));
      out_ += '\'';
    } else {
      // For example, a tab becomes #9 and a quote #39.
      out_ += '#' + std::to_string(uint8_t(s[i]));
      ++i;
      if (i - k >= kLineLength) lineBreak = true;
    }
    // The break is written only while input remains, so the last line gets no " +".
    if (lineBreak && i < s.size()) {
      out_ += " +";
      NewLine();
      k = i;
    }
  }
  --nesting_;
}

// Wide strings: ASCII quoted, everything else as #nnn code units.
void TBinaryToText::ConvertWide(std::u16string_view w) {
  if (w.empty()) {
    out_ += "''";
    return;
  }
  ++nesting_;
  if (w.size() > kLineLength) NewLine();
  size_t i = 0, k = 0;
  // Stricter than ConvertBytes: only 0x20 to 0x7F other than the quote is quoted. An é becomes
  // #233, and a character outside the BMP becomes two numbers, one per surrogate.
  auto plain = [](char16_t c) { return c >= ' ' && c != '\'' && c <= 127; };
  while (i < w.size()) {
    bool lineBreak = false;
    if (plain(w[i])) {
      out_ += '\'';
      do {
        out_ += char(w[i]);
        ++i;
      } while (i < w.size() && plain(w[i]) && i - k < kLineLength);
      out_ += '\'';
      if (i - k >= kLineLength) lineBreak = true;
    } else {
      out_ += '#' + std::to_string(unsigned(w[i]));
      ++i;
      if (i - k >= kLineLength) lineBreak = true;
    }
    if (lineBreak && i < w.size()) {
      out_ += " +";
      NewLine();
      k = i;
    }
  }
  --nesting_;
}

void TBinaryToText::ConvertValue(int depth) {
  if (depth > MaxFilerDepth) throw EToolkitError("EReadError", "Invalid stream format");
  // Peeks so each case can leave the type byte to readers that consume it themselves, such as
  // ReadInt64, ReadFloat and ReadSingle.
  TValueType t = reader_.NextValue();
  switch (t) {
    case vaList:
      reader_.ReadValue();
      out_ += '(';
      ++nesting_;
      while (!reader_.EndOfList()) {
        NewLine();
        ConvertValue(depth + 1);
      }
      reader_.ReadListEnd();
      --nesting_;
      out_ += ')';
      return;
    case vaInt8:
    case vaInt16:
    case vaInt32:
    case vaInt64: out_ += std::to_string(reader_.ReadInt64()); return;
    case vaExtended: {
      // A whole number keeps a decimal point so that it reads back as a float, not an integer.
      std::string text = FloatText(reader_.ReadFloat());
      // 1 prints as "1.0" and -0 as "-0.0"; texts such as "1.5" or "1E20" already hold other
      // characters and stay as they are.
      if (text.find_first_not_of("-0123456789") == std::string::npos) text += ".0";
      out_ += text;
      return;
    }
    case vaSingle: out_ += SingleText(reader_.ReadSingle()) + "s"; return;
    // Writes the raw scaled integer, so a currency value of 1.5 appears as 15000c.
    case vaCurrency: out_ += std::to_string(reader_.ReadCurrencyRaw()) + "c"; return;
    case vaDate: out_ += FloatText(reader_.ReadDate()) + "d"; return;
    case vaWString:
      reader_.ReadValue();
      ConvertWide(reader_.ReadWidePayload());
      return;
    case vaString:
    case vaLString:
    case vaUTF8String:
      reader_.ReadValue();
      ConvertBytes(reader_.ReadStringPayload(t));
      return;
    case vaIdent:
    case vaFalse:
    case vaTrue:
    case vaNil:
    case vaNull: {
      std::string ident = reader_.ReadIdent();
      // Only vaIdent text comes from the stream; the literals have fixed spellings from ReadIdent.
      if (t == vaIdent) CheckName(ident, true);
      out_ += ident;
      return;
    }
    case vaBinary: ConvertBinary(); return;
    case vaSet: {
      reader_.ReadValue();
      out_ += '[';
      bool first = true;
      for (const std::string& s : reader_.ReadSetNames()) {
        // Each set name must pass IsSetElement before it goes between the brackets.
        if (!TParser::IsSetElement(s)) throw EToolkitError("EReadError", "Invalid stream format");
        if (!first) out_ += ", ";
        out_ += s;
        first = false;
      }
      out_ += ']';
      return;
    }
    case vaCollection:
      reader_.ReadValue();
      out_ += '<';
      ++nesting_;
      while (!reader_.EndOfList()) {
        NewLine();
        out_ += "item";
        TValueType n = reader_.NextValue();
        // An optional integer before an item's list becomes " [n]" after "item".
        if (n == vaInt8 || n == vaInt16 || n == vaInt32) out_ += " [" + std::to_string(reader_.ReadInteger()) + "]";
        out_ += "\r\n";
        reader_.ReadListBegin();
        ++nesting_;
        while (!reader_.EndOfList()) ConvertProperty(depth + 1, true);
        reader_.ReadListEnd();
        --nesting_;
        WriteIndent();
        out_ += "end";
      }
      reader_.ReadListEnd();
      --nesting_;
      out_ += '>';
      return;
  }
  // Unhandled value types end here; the message names the current object and property and gives
  // the type as a number.
  throw EToolkitError("EReadError", "Error reading " + objectName_ + (propName_.empty() ? "" : ".") + propName_ + ": " +
                                        std::to_string(int(t)));
}

void TBinaryToText::ConvertProperty(int depth, bool inItem) {
  WriteIndent();
  // Kept in a member so that an error in ConvertValue can name the property.
  propName_ = reader_.ReadStr();
  CheckName(propName_, true);
  // Refused even when it is a valid identifier, because the text reader would take it as the end
  // of the property list.
  if (EndsProperties(propName_, inItem)) throw EToolkitError("EReadError", "Invalid stream format");
  out_ += propName_ + " = ";
  ConvertValue(depth);
  out_ += "\r\n";
}

void TBinaryToText::ConvertObject(int depth) {
  // depth counts object nesting, which bounds the recursion through child objects.
  if (depth > MaxFilerDepth) throw EToolkitError("EReadError", "Invalid stream format");
  ConvertHeader();
  ++nesting_;
  while (!reader_.EndOfList()) ConvertProperty(depth);
  reader_.ReadListEnd();
  while (!reader_.EndOfList()) ConvertObject(depth + 1);
  reader_.ReadListEnd();
  --nesting_;
  WriteIndent();
  out_ += "end\r\n";
}

}  // namespace qv

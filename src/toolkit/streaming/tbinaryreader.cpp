/*
 * Decodes the binary component format from a byte view with a single cursor, pos_, which every
 * read advances and which NextValue and IsStringValue only peek at. Each value starts with a type
 * byte. The typed readers either consume it themselves through ReadValue or CheckValue, or peek
 * first and dispatch to a reader that does. Multi-byte numbers are little-endian through Le. Every
 * read checks the remaining length first, mostly through Need, so a short buffer raises "Stream
 * read error" instead of reading past the view. SkipValue walks the same layout without building
 * results, and its recursion is bounded by MaxFilerDepth.
 */
#include "toolkit/streaming/tbinaryreader.h"

#include <bit>
#include "toolkit/kernel/etoolkiterror.h"
#include "toolkit/kernel/tutf16.h"
#include "toolkit/streaming/textended.h"

namespace qv {

void TBinaryReader::ReadError() { throw EToolkitError("EReadError", "Stream read error"); }
void TBinaryReader::PropValueError() { throw EToolkitError("EReadError", "Invalid property value"); }

// Compares n with the bytes left instead of computing pos_ + n, so a huge n cannot wrap around.
// pos_ never passes data_.size(), so the subtraction cannot underflow.
void TBinaryReader::Need(size_t n) const {
  if (n > data_.size() - pos_) ReadError();
}

// Lengths above INT32_MAX are refused, the same bound TBinaryWriter enforces before writing them.
uint32_t TBinaryReader::ReadLength() {
  uint32_t n = Le<uint32_t>();
  if (n > INT32_MAX) ReadError();
  return n;
}

// Checks before advancing, so a failed check leaves the cursor where it was.
void TBinaryReader::ReadSignature() {
  if (data_.size() - pos_ < 4 || data_.substr(pos_, 4) != std::string_view(FilerSignature, 4))
    throw EToolkitError("EReadError", "Invalid stream format");
  pos_ += 4;
}

// A byte whose high nibble is 0xF marks a prefix and its low nibble holds the flags, so 0xF5 gives
// 5. Without a prefix nothing is consumed, flags become 0 and childPos keeps the caller's value.
// The child position follows only when ffChildPos is set.
void TBinaryReader::ReadPrefix(uint8_t& flags, int64_t& childPos) {
  flags = 0;
  if (pos_ < data_.size() && (uint8_t(data_[pos_]) & 0xF0) == 0xF0) {
    flags = uint8_t(data_[pos_++]) & 0x0F;
    if (flags & ffChildPos) childPos = ReadInteger();
  }
}

TValueType TBinaryReader::ReadValue() { return TValueType(Le<uint8_t>()); }

TValueType TBinaryReader::NextValue() const {
  Need(1);
  return TValueType(uint8_t(data_[pos_]));
}

void TBinaryReader::CheckValue(TValueType v) {
  if (ReadValue() != v) PropValueError();
}

// The casts sign-extend, so a vaInt8 byte 0xFF yields -1 and a vaInt16 0x8000 yields -32768. Any
// other type throws, vaInt64 included.
int64_t TBinaryReader::ReadInteger() {
  switch (ReadValue()) {
    case vaInt8: return int8_t(Le<uint8_t>());
    case vaInt16: return int16_t(Le<uint16_t>());
    case vaInt32: return int32_t(Le<uint32_t>());
    default: PropValueError();
  }
}

int64_t TBinaryReader::ReadInt64() {
  // Peeks so that only vaInt64 is consumed here. The smaller integer types fall through to
  // ReadInteger, which takes the type byte itself.
  if (NextValue() == vaInt64) {
    ReadValue();
    return int64_t(Le<uint64_t>());
  }
  return ReadInteger();
}

std::string TBinaryReader::ReadBytes(size_t n) {
  Need(n);
  std::string s(data_.substr(pos_, n));
  pos_ += n;
  return s;
}

// No type byte, only a length byte, so the result has at most 255 bytes.
std::string TBinaryReader::ReadStr() { return ReadBytes(Le<uint8_t>()); }

bool TBinaryReader::IsStringValue() const {
  TValueType v = NextValue();
  return v == vaString || v == vaLString || v == vaWString || v == vaUTF8String;
}

// vaWString is not handled here; ReadString and ReadWideString route it to ReadWidePayload first.
std::string TBinaryReader::ReadStringPayload(TValueType type) {
  switch (type) {
    case vaString: return ReadBytes(Le<uint8_t>());
    case vaLString:
    case vaUTF8String: return ReadBytes(ReadLength());
    default: PropValueError();
  }
}

// The length counts UTF-16 code units. All 2n bytes are checked before reserving, so an oversized
// length fails before any allocation.
std::u16string TBinaryReader::ReadWidePayload() {
  uint32_t n = ReadLength();
  Need(size_t(n) * 2);
  std::u16string s;
  s.reserve(n);
  for (uint32_t i = 0; i < n; ++i) s += char16_t(Le<uint16_t>());
  return s;
}

std::string TBinaryReader::ReadString() {
  TValueType t = ReadValue();
  if (t == vaWString) return TUtf16::ToUtf8(ReadWidePayload());
  return ReadStringPayload(t);
}

std::u16string TBinaryReader::ReadWideString() {
  TValueType t = ReadValue();
  if (t == vaWString) return ReadWidePayload();
  return TUtf16::FromUtf8(ReadStringPayload(t));
}

// The literal value types map to fixed spellings; only vaIdent carries text from the stream.
std::string TBinaryReader::ReadIdent() {
  switch (ReadValue()) {
    case vaIdent: return ReadStr();
    case vaFalse: return "False";
    case vaTrue: return "True";
    case vaNil: return "nil";
    case vaNull: return "Null";
    default: PropValueError();
  }
}

// Peeks because ReadSingle, ReadDate and ReadCurrencyRaw consume and check the type byte
// themselves. Currency divides the raw value, so 12345 gives 1.2345. Any other type goes through
// ReadInt64, which throws for non-integers.
double TBinaryReader::ReadFloat() {
  switch (NextValue()) {
    case vaExtended: {
      ReadValue();
      Need(10);
      uint8_t ext[10];
      for (int i = 0; i < 10; ++i) ext[i] = uint8_t(data_[pos_ + i]);
      pos_ += 10;
      return TExtended::ToDouble(ext);
    }
    case vaSingle: return ReadSingle();
    case vaDate: return ReadDate();
    case vaCurrency: return double(ReadCurrencyRaw()) / 10000.0;
    default: return double(ReadInt64());
  }
}

float TBinaryReader::ReadSingle() {
  CheckValue(vaSingle);
  return std::bit_cast<float>(Le<uint32_t>());
}

int64_t TBinaryReader::ReadCurrencyRaw() {
  CheckValue(vaCurrency);
  return int64_t(Le<uint64_t>());
}

double TBinaryReader::ReadDate() {
  CheckValue(vaDate);
  return std::bit_cast<double>(Le<uint64_t>());
}

// Reads no type byte. Names continue up to an empty one, so an empty name can never be an element,
// and a missing terminator ends in the read error.
std::vector<std::string> TBinaryReader::ReadSetNames() {
  std::vector<std::string> names;
  for (;;) {
    std::string s = ReadStr();
    if (s.empty()) return names;
    names.push_back(std::move(s));
  }
}

std::string TBinaryReader::ReadBinary() {
  CheckValue(vaBinary);
  return ReadBytes(ReadLength());
}

// depth grows with each nested list or collection, which keeps hostile nesting from exhausting the
// stack.
void TBinaryReader::SkipValue(int depth) {
  if (depth > MaxFilerDepth) throw EToolkitError("EReadError", "Invalid stream format");
  TValueType t = ReadValue();
  switch (t) {
    case vaNull:
    case vaFalse:
    case vaTrue:
    case vaNil: return;
    // A list holds values until its vaNull end marker.
    case vaList:
      while (!EndOfList()) SkipValue(depth + 1);
      ReadListEnd();
      return;
    case vaInt8:
      Need(1);
      pos_ += 1;
      return;
    case vaInt16:
      Need(2);
      pos_ += 2;
      return;
    case vaInt32:
    case vaSingle:
      Need(4);
      pos_ += 4;
      return;
    case vaInt64:
    case vaCurrency:
    case vaDate:
      Need(8);
      pos_ += 8;
      return;
    case vaExtended:
      Need(10);
      pos_ += 10;
      return;
    case vaString:
    case vaIdent: ReadStr(); return;
    case vaLString:
    case vaUTF8String:
    case vaBinary: {
      uint32_t n = ReadLength();
      Need(n);
      pos_ += n;
      return;
    }
    case vaWString: {
      uint32_t n = ReadLength();
      Need(size_t(n) * 2);
      pos_ += size_t(n) * 2;
      return;
    }
    case vaSet: ReadSetNames(); return;
    // Each item may start with an integer index, followed by its own list of name/value pairs
    // closed by vaNull. A final vaNull closes the collection.
    case vaCollection:
      while (!EndOfList()) {
        TValueType v = NextValue();
        if (v == vaInt8 || v == vaInt16 || v == vaInt32) ReadInteger();
        ReadListBegin();
        while (!EndOfList()) {
          ReadStr();
          SkipValue(depth + 1);
        }
        ReadListEnd();
      }
      ReadListEnd();
      return;
  }
  // Any type byte not listed above ends up here.
  PropValueError();
}

}  // namespace qv

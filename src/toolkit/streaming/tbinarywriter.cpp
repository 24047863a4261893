/*
 * Builds the binary component form by appending to data_: a type byte from WriteValue, then a
 * little-endian payload through Le. Each method picks the value type and length field that the
 * matching TBinaryReader method expects. WriteString, WriteWideString, WriteUTF8String and
 * WriteBinary throw EWriteError for lengths over the reader's limits before appending anything of
 * the value.
 */
#include "toolkit/streaming/tbinarywriter.h"

#include <bit>
#include "toolkit/kernel/etoolkiterror.h"
#include "toolkit/streaming/textended.h"

namespace qv {

void TBinaryWriter::WritePrefix(uint8_t flags, int64_t childPos) {
  // Zero flags write nothing, so the reader finds no 0xF high nibble and sees no prefix. Only the
  // low four bits of flags are kept.
  if (!flags) return;
  data_ += char(0xF0 | (flags & 0x0F));
  if (flags & ffChildPos) WriteInteger(childPos);
}

// 100 gives vaInt8, 200 vaInt16, 40000 vaInt32 and 2^31 vaInt64.
void TBinaryWriter::WriteInteger(int64_t v) {
  if (v >= -128 && v <= 127) {
    WriteValue(vaInt8);
    Le(uint8_t(v));
  } else if (v >= -32768 && v <= 32767) {
    WriteValue(vaInt16);
    Le(uint16_t(v));
  } else if (v >= INT32_MIN && v <= INT32_MAX) {
    WriteValue(vaInt32);
    Le(uint32_t(v));
  } else {
    WriteValue(vaInt64);
    Le(uint64_t(v));
  }
}

void TBinaryWriter::WriteStr(std::string_view s) {
  // Drops everything past the first 255 bytes so the length fits in one byte.
  if (s.size() > 255) s = s.substr(0, 255);
  data_ += char(s.size());
  data_.append(s);
}

void TBinaryWriter::WriteString(std::string_view s) {
  // Exactly 255 bytes still uses vaString.
  if (s.size() <= 255) {
    WriteValue(vaString);
    Le(uint8_t(s.size()));
  } else {
    if (s.size() > INT32_MAX) throw EToolkitError("EWriteError", "Stream write error");
    WriteValue(vaLString);
    Le(uint32_t(s.size()));
  }
  data_.append(s);
}

void TBinaryWriter::WriteWideString(std::u16string_view s) {
  // Halved so that the 2n bytes of payload also stay within INT32_MAX.
  if (s.size() > INT32_MAX / 2) throw EToolkitError("EWriteError", "Stream write error");
  WriteValue(vaWString);
  Le(uint32_t(s.size()));
  for (char16_t c : s) Le(uint16_t(c));
}

void TBinaryWriter::WriteUTF8String(std::string_view s) {
  if (s.size() > INT32_MAX) throw EToolkitError("EWriteError", "Stream write error");
  WriteValue(vaUTF8String);
  Le(uint32_t(s.size()));
  data_.append(s);
}

void TBinaryWriter::WriteIdent(std::string_view ident) {
  // Compares case-insensitively by ORing 0x20 into both sides, so "TRUE" and "True" both become
  // vaTrue.
  auto same = [&](std::string_view w) {
    if (w.size() != ident.size()) return false;
    for (size_t i = 0; i < w.size(); ++i)
      if ((ident[i] | 0x20) != (w[i] | 0x20)) return false;
    return true;
  };
  if (same("false"))
    WriteValue(vaFalse);
  else if (same("true"))
    WriteValue(vaTrue);
  else if (same("null"))
    WriteValue(vaNull);
  else if (same("nil"))
    WriteValue(vaNil);
  else {
    WriteValue(vaIdent);
    WriteStr(ident);
  }
}

void TBinaryWriter::WriteFloat(double v) {
  uint8_t ext[10];
  TExtended::FromDouble(v, ext);
  WriteValue(vaExtended);
  WriteRaw(ext, 10);
}

void TBinaryWriter::WriteSingle(float v) {
  WriteValue(vaSingle);
  Le(std::bit_cast<uint32_t>(v));
}

// v is taken as the already scaled value and is written unchanged.
void TBinaryWriter::WriteCurrency(int64_t v) {
  WriteValue(vaCurrency);
  Le(uint64_t(v));
}

void TBinaryWriter::WriteDate(double v) {
  WriteValue(vaDate);
  Le(std::bit_cast<uint64_t>(v));
}

void TBinaryWriter::WriteBinary(std::string_view bytes) {
  if (bytes.size() > INT32_MAX) throw EToolkitError("EWriteError", "Stream write error");
  WriteValue(vaBinary);
  Le(uint32_t(bytes.size()));
  data_.append(bytes);
}

}  // namespace qv

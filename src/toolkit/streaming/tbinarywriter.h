// Encodes values of the binary component format into a byte string.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include "toolkit/streaming/tvaluetype.h"

namespace qv {

class TBinaryWriter {
 public:
  const std::string& Data() const { return data_; }
  std::string Take() { return std::move(data_); }

  void WriteSignature() { data_.append(FilerSignature, 4); }
  void WritePrefix(uint8_t flags, int64_t childPos);
  void WriteValue(TValueType v) { data_ += char(v); }
  void WriteListBegin() { WriteValue(vaList); }
  void WriteListEnd() { WriteValue(vaNull); }
  // Smallest of vaInt8, vaInt16, vaInt32, vaInt64 that holds the value.
  void WriteInteger(int64_t v);
  // Short string: length byte and at most 255 bytes.
  void WriteStr(std::string_view s);
  // vaString up to 255 bytes, vaLString beyond.
  void WriteString(std::string_view s);
  // vaWString: UTF-16 code units.
  void WriteWideString(std::u16string_view s);
  void WriteUTF8String(std::string_view s);
  // True, False, nil and Null become their own value types; anything else vaIdent.
  void WriteIdent(std::string_view ident);
  void WriteFloat(double v);  // vaExtended
  void WriteSingle(float v);
  void WriteCurrency(int64_t v);  // value × 10000
  void WriteDate(double v);
  void WriteBinary(std::string_view bytes);
  void WriteRaw(const void* p, size_t n) { data_.append(static_cast<const char*>(p), n); }

 private:
  template <class T>
  void Le(T v) {
    for (size_t i = 0; i < sizeof(T); ++i) data_ += char((uint64_t(v) >> (8 * i)) & 0xFF);
  }
  std::string data_;
};

}  // namespace qv

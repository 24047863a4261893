// Decodes values of the binary component format from a byte string. Running past the end
// raises EReadError "Stream read error"; a value of the wrong type "Invalid property value".
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>
#include "toolkit/streaming/tvaluetype.h"

namespace qv {

class TBinaryReader {
 public:
  explicit TBinaryReader(std::string_view data) : data_(data) {}

  size_t Position() const { return pos_; }
  bool AtEnd() const { return pos_ >= data_.size(); }

  // Throws "Invalid stream format" unless the next four bytes are "TPF0".
  void ReadSignature();
  void ReadPrefix(uint8_t& flags, int64_t& childPos);
  TValueType ReadValue();
  TValueType NextValue() const;
  bool EndOfList() const { return NextValue() == vaNull; }
  void ReadListBegin() { CheckValue(vaList); }
  void ReadListEnd() { CheckValue(vaNull); }
  void CheckValue(TValueType v);

  int64_t ReadInteger();  // vaInt8, vaInt16, vaInt32
  int64_t ReadInt64();    // also the smaller integers
  std::string ReadStr();  // short string
  // Any string value; wide strings come back as UTF-8.
  std::string ReadString();
  std::u16string ReadWideString();
  bool IsStringValue() const;
  std::string ReadIdent();  // vaIdent, vaFalse, vaTrue, vaNil, vaNull
  double ReadFloat();       // vaExtended, vaSingle, vaDate, vaCurrency or an integer
  float ReadSingle();
  int64_t ReadCurrencyRaw();  // value × 10000
  double ReadDate();
  std::vector<std::string> ReadSetNames();  // after vaSet: names up to the empty one
  std::string ReadBinary();
  std::string ReadBytes(size_t n);

  // Payload of string values (after the type byte), unconverted.
  std::string ReadStringPayload(TValueType type);
  std::u16string ReadWidePayload();

  void SkipValue(int depth = 0);
  void SkipProperty() {
    ReadStr();
    SkipValue();
  }
  [[noreturn]] static void PropValueError();
  [[noreturn]] static void ReadError();

 private:
  template <class T>
  T Le() {
    Need(sizeof(T));
    uint64_t v = 0;
    for (size_t i = 0; i < sizeof(T); ++i) v |= uint64_t(uint8_t(data_[pos_ + i])) << (8 * i);
    pos_ += sizeof(T);
    return T(v);
  }
  void Need(size_t n) const;
  uint32_t ReadLength();

  std::string_view data_;
  size_t pos_ = 0;
};

}  // namespace qv

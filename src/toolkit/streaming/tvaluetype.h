// Value types and header flags of the binary component format.
#pragma once
#include <cstdint>

namespace qv {

enum TValueType : uint8_t {
  vaNull = 0,
  vaList = 1,
  vaInt8 = 2,
  vaInt16 = 3,
  vaInt32 = 4,
  vaExtended = 5,
  vaString = 6,
  vaIdent = 7,
  vaFalse = 8,
  vaTrue = 9,
  vaBinary = 10,
  vaSet = 11,
  vaLString = 12,
  vaNil = 13,
  vaCollection = 14,
  vaSingle = 15,
  vaCurrency = 16,
  vaDate = 17,
  vaWString = 18,
  vaInt64 = 19,
  vaUTF8String = 20
};

// Bits of the prefix byte (0xF0 | flags) in front of a component header.
enum : uint8_t { ffInherited = 1, ffChildPos = 2, ffInline = 4 };

// "TPF0"
inline constexpr char FilerSignature[4] = {'T', 'P', 'F', '0'};

// Deepest nesting of objects, lists and collections a reader accepts.
inline constexpr int MaxFilerDepth = 200;

}  // namespace qv

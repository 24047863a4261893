// UTF-8 and UTF-16 conversions of the component streams (wide strings of the binary format).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

class TUtf16 {
 public:
  // Unpaired surrogates become U+FFFD.
  static std::string ToUtf8(std::u16string_view s);
  // Invalid UTF-8 bytes become U+FFFD.
  static std::u16string FromUtf8(std::string_view s);
  static void AppendUtf8(std::string& out, uint32_t codePoint);
  static void AppendUtf16(std::u16string& out, uint32_t codePoint);
  // Length of the valid UTF-8 sequence starting at s[i]; 0 when none starts there.
  static size_t SequenceLength(std::string_view s, size_t i);
};

}  // namespace qv

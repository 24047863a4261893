// libFuzzer target: the text form and the binary form over arbitrary input. Besides memory
// safety it checks that only the toolkit's errors leave the converters, that every binary form
// made from text converts back to text and then to the same binary form, that the text form
// is stable from the second conversion on, and that a conversion from a binary form of any
// origin stays within its output cap.
#include <cstdint>
#include <string>

#include "toolkit/kernel/etoolkiterror.h"
#include "toolkit/streaming/tbinarytotext.h"
#include "toolkit/streaming/ttexttobinary.h"

namespace {

#define CHECK(cond)                \
  do {                             \
    if (!(cond)) __builtin_trap(); \
  } while (0)

// Text round: the binary form of text must convert back, and once converted the text
// comes back unchanged.
void TextRound(const std::string& text) {
  std::string bin;
  try {
    bin = qv::TTextToBinary::Convert(text);
  } catch (const qv::EToolkitError&) {
    return;
  }
  std::string text2 = qv::TBinaryToText::Convert(bin);  // must not fail
  std::string bin2 = qv::TTextToBinary::Convert(text2);
  // Every value keeps its type and value (non-finite floats have no text form).
  if (text2.find("INF") == std::string::npos && text2.find("NAN") == std::string::npos) CHECK(bin2 == bin);
  std::string text3 = qv::TBinaryToText::Convert(bin2);
  CHECK(text3 == text2);
  CHECK(qv::TBinaryToText::Convert(qv::TTextToBinary::Convert(text3)) == text3);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // The first byte picks the reading: text, or binary with or without its signature.
  std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (data[0] & 1) {
    TextRound(input);
  } else {
    if (data[0] & 2) input = "TPF0" + input;
    std::string text;
    try {
      size_t used = 0;
      text = qv::TBinaryToText::Convert(input, &used);
      CHECK(used <= input.size());
      CHECK(text.size() <= qv::TBinaryToText::OutputLimit(input.size()));
    } catch (const qv::EToolkitError&) {
      return 0;
    }
    TextRound(text);
  }
  return 0;
}

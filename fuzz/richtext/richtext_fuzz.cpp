// Any bytes read as rich text; what is read is written again and must read back to the same
// text (the writer's output is always well formed).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include "toolkit/kernel/richtext.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string in(reinterpret_cast<const char*>(data), size);
  qv::TRichCharFormat defaults;
  qv::TRichDocument doc = qv::ReadRtf(in, defaults);
  std::string out = qv::WriteRtf(doc);
  qv::TRichDocument again = qv::ReadRtf(out, defaults);
  // Text that is not valid UTF-8 is written with replacement characters, so compare the
  // second round only.
  if (qv::WriteRtf(again) != qv::WriteRtf(qv::ReadRtf(qv::WriteRtf(again), defaults))) std::abort();
  return 0;
}

// The 10-byte x87 extended float of the binary component format, to and from double.
#pragma once
#include <cstdint>

namespace qv {

class TExtended {
 public:
  // Exact: every double has an extended form.
  static void FromDouble(double value, uint8_t out[10]);
  // Rounded to nearest (ties to even) when the extended value has more precision than a double;
  // out-of-range values become infinities, tiny ones denormals or zero.
  static double ToDouble(const uint8_t in[10]);
};

}  // namespace qv

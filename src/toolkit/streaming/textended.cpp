#include "toolkit/streaming/textended.h"

#include <bit>
#include <cstring>

namespace qv {

namespace {
// Mask of the 52 fraction bits a double stores below its implicit leading bit.
constexpr uint64_t kFrac52 = (uint64_t(1) << 52) - 1;

// Rounds keep + rem/2^bits to nearest, ties to even.
uint64_t RoundShifted(uint64_t mant, int shift) {
  if (shift <= 0) return mant;
  // Past 64 bits even the largest mantissa is below half a unit, so it rounds to zero.
  if (shift > 64) return 0;
  // A shift by 64 is undefined for a 64-bit value in C++, so that case is spelled out.
  uint64_t keep = shift == 64 ? 0 : mant >> shift;
  uint64_t rem = shift == 64 ? mant : mant & ((uint64_t(1) << shift) - 1);
  uint64_t half = uint64_t(1) << (shift - 1);
  // Example: mant 0b1011, shift 2 gives keep 0b10, rem 0b11 above half 0b10, so 0b11; mant 0b110,
  // shift 2 is a tie with odd keep 1, so 2.
  if (rem > half || (rem == half && (keep & 1))) ++keep;
  return keep;
}
}  // namespace

void TExtended::FromDouble(double value, uint8_t out[10]) {
  uint64_t bits = std::bit_cast<uint64_t>(value);
  uint16_t sign = (bits >> 63) ? 0x8000 : 0;
  int exp11 = int((bits >> 52) & 0x7FF);
  uint64_t frac = bits & kFrac52;
  uint64_t mant = 0;
  int exp15 = 0;
  // For infinity and NaN the fraction goes under the explicit integer bit, so a NaN payload
  // survives.
  if (exp11 == 0x7FF) {
    exp15 = 0x7FFF;
    mant = (uint64_t(1) << 63) | (frac << 11);
  } else if (exp11 == 0) {
    if (frac) {
      // A denormal is frac*2^-1074; moving its top set bit to bit 63 normalizes it. Example: frac
      // 1 gives top 0, mant 2^63, exp15 15309.
      int top = 63 - std::countl_zero(frac);
      mant = frac << (63 - top);
      exp15 = top - 1074 + 16383;
    }
  } else {
    mant = (uint64_t(1) << 63) | (frac << 11);
    exp15 = exp11 - 1023 + 16383;
  }
  uint16_t se = uint16_t(sign | exp15);
  for (int i = 0; i < 8; ++i) out[i] = uint8_t(mant >> (8 * i));
  out[8] = uint8_t(se);
  out[9] = uint8_t(se >> 8);
}

double TExtended::ToDouble(const uint8_t in[10]) {
  uint64_t mant = 0;
  for (int i = 0; i < 8; ++i) mant |= uint64_t(in[i]) << (8 * i);
  uint16_t se = uint16_t(in[8] | (in[9] << 8));
  uint64_t sign = uint64_t(se >> 15) << 63;
  int exp15 = se & 0x7FFF;
  if (exp15 == 0x7FFF) {
    // Infinity when every bit below the integer bit is zero.
    if ((mant << 1) == 0) return std::bit_cast<double>(sign | (uint64_t(0x7FF) << 52));
    uint64_t frac = ((mant << 1) >> 12) | (uint64_t(1) << 51);  // quiet NaN, payload kept
    return std::bit_cast<double>(sign | (uint64_t(0x7FF) << 52) | frac);
  }
  if (mant == 0) return std::bit_cast<double>(sign);
  // value = mant * 2^e
  int e = (exp15 == 0 ? 1 : exp15) - 16383 - 63;
  int lz = std::countl_zero(mant);
  mant <<= lz;
  e -= lz;
  int unbiased = e + 63;
  if (unbiased > 1023) return std::bit_cast<double>(sign | (uint64_t(0x7FF) << 52));
  if (unbiased >= -1022) {
    // Rounding to 53 bits can carry into 2^53, for example with all ones, so the value is halved
    // and the exponent bumped.
    uint64_t keep = RoundShifted(mant, 11);
    if (keep >> 53) {
      keep >>= 1;
      ++unbiased;
      if (unbiased > 1023) return std::bit_cast<double>(sign | (uint64_t(0x7FF) << 52));
    }
    return std::bit_cast<double>(sign | (uint64_t(unbiased + 1023) << 52) | (keep & kFrac52));
  }
  // Denormal double: frac * 2^-1074.
  uint64_t frac = RoundShifted(mant, -(e + 1074));
  return std::bit_cast<double>(sign | frac);
}

}  // namespace qv

/*
 * Implements the byte-string helpers declared in codec.h: a streaming MD5, Base64 encoding with
 * MIME line breaks and lenient decoding, and a repeating-key XOR. Md5 keeps the unfinished 64-byte
 * block and the running length. update() hands whole blocks to block(), and hex() pads, flushes
 * and formats the state. The Base64 encoder and decoder share one alphabet, from which the decoder
 * builds its reverse table once.
 */
#include "engine/codec.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace qv::codec {
namespace {

// RFC 1321 MD5 over a stream of byte runs.
class Md5 {
 public:
  // Tops up a partial block, hashes each whole 64-byte run straight from the input and keeps the
  // tail, so fill_ stays below 64. With fill_ 40 and 100 new bytes, 24 complete the buffer, 64 go
  // straight to block() and 12 remain.
  void update(std::string_view data) {
    auto p = reinterpret_cast<const unsigned char*>(data.data());
    size_t n = data.size();
    if (n == 0) return;
    length_ += n;
    if (fill_ > 0) {
      size_t take = std::min(n, size_t{64} - fill_);
      std::memcpy(buffer_ + fill_, p, take);
      fill_ += take;
      p += take;
      n -= take;
      if (fill_ < 64) return;
      block(buffer_);
      fill_ = 0;
    }
    for (; n >= 64; p += 64, n -= 64) block(p);
    std::memcpy(buffer_, p, n);
    fill_ = n;
  }

  // Pads with 0x80 and zeros up to 8 bytes short of a block boundary, then appends the bit length
  // low byte first. With fill_ 10, padLen is 46 and 10+46+8 makes one block; with fill_ 60, padLen
  // is 60 and the data ends after two blocks. The padding passes through update(), so the hasher
  // is spent afterwards.
  std::string hex() {
    // Taken before the padding's own update() raises length_.
    uint64_t bits = length_ * 8;
    // 72 is the largest padLen+8, reached at fill_ 56.
    unsigned char pad[72] = {0x80};
    size_t padLen = (fill_ < 56 ? 56 : 120) - fill_;
    for (int i = 0; i < 8; ++i) pad[padLen + i] = static_cast<unsigned char>(bits >> (8 * i));
    update(std::string_view(reinterpret_cast<const char*>(pad), padLen + 8));
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(32);
    for (uint32_t word : state_)
      for (int i = 0; i < 4; ++i) {
        unsigned byte = (word >> (8 * i)) & 0xFF;
        out += digits[byte >> 4];
        out += digits[byte & 15];
      }
    return out;
  }

 private:
  // c is between 4 and 23 in every call, so neither shift reaches 32.
  static uint32_t rotl(uint32_t x, int c) { return (x << c) | (x >> (32 - c)); }

  static uint32_t F(uint32_t x, uint32_t y, uint32_t z) { return (x & y) | (~x & z); }
  static uint32_t G(uint32_t x, uint32_t y, uint32_t z) { return (x & z) | (y & ~z); }
  static uint32_t H(uint32_t x, uint32_t y, uint32_t z) { return x ^ y ^ z; }
  static uint32_t I(uint32_t x, uint32_t y, uint32_t z) { return y ^ (x | ~z); }

  void block(const unsigned char* p) {
    static constexpr uint32_t K[64] = {
        0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
        0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
        0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
        0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
        0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
        0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
        0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
        0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
    uint32_t m[16];
    for (int i = 0; i < 16; ++i)
      m[i] = uint32_t(p[4 * i]) | uint32_t(p[4 * i + 1]) << 8 | uint32_t(p[4 * i + 2]) << 16 |
             uint32_t(p[4 * i + 3]) << 24;
    uint32_t a = state_[0], b = state_[1], c = state_[2], d = state_[3];
    // Four steps per iteration with the roles of a, b, c, d rotated in place (RFC 1321).
#define QV_MD5_STEP(f, w, x, y, z, g, i, s) w = x + rotl(w + f(x, y, z) + m[g] + K[i], s)
    for (int i = 0; i < 16; i += 4) {
      QV_MD5_STEP(F, a, b, c, d, i, i, 7);
      QV_MD5_STEP(F, d, a, b, c, i + 1, i + 1, 12);
      QV_MD5_STEP(F, c, d, a, b, i + 2, i + 2, 17);
      QV_MD5_STEP(F, b, c, d, a, i + 3, i + 3, 22);
    }
    for (int i = 16; i < 32; i += 4) {
      // Message word per step is (5i+1) mod 16 and onward, so step 16 reads word 1 and step 17
      // reads word 6.
      QV_MD5_STEP(G, a, b, c, d, (5 * i + 1) & 15, i, 5);
      QV_MD5_STEP(G, d, a, b, c, (5 * i + 6) & 15, i + 1, 9);
      QV_MD5_STEP(G, c, d, a, b, (5 * i + 11) & 15, i + 2, 14);
      QV_MD5_STEP(G, b, c, d, a, (5 * i + 16) & 15, i + 3, 20);
    }
    for (int i = 32; i < 48; i += 4) {
      QV_MD5_STEP(H, a, b, c, d, (3 * i + 5) & 15, i, 4);
      QV_MD5_STEP(H, d, a, b, c, (3 * i + 8) & 15, i + 1, 11);
      QV_MD5_STEP(H, c, d, a, b, (3 * i + 11) & 15, i + 2, 16);
      QV_MD5_STEP(H, b, c, d, a, (3 * i + 14) & 15, i + 3, 23);
    }
    for (int i = 48; i < 64; i += 4) {
      // At i 48 these pick words 0, 7, 14 and 5.
      QV_MD5_STEP(I, a, b, c, d, (7 * i) & 15, i, 6);
      QV_MD5_STEP(I, d, a, b, c, (7 * i + 7) & 15, i + 1, 10);
      QV_MD5_STEP(I, c, d, a, b, (7 * i + 14) & 15, i + 2, 15);
      QV_MD5_STEP(I, b, c, d, a, (7 * i + 21) & 15, i + 3, 21);
    }
#undef QV_MD5_STEP
    state_[0] += a;
    state_[1] += b;
    state_[2] += c;
    state_[3] += d;
  }

  std::array<uint32_t, 4> state_ = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
  unsigned char buffer_[64] = {};
  size_t fill_ = 0;
  uint64_t length_ = 0;
};

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string md5Hex(std::string_view bytes) { return md5Hex({}, bytes); }

// One hasher sees both parts, giving the MD5 of their concatenation without building it.
std::string md5Hex(std::string_view prefix, std::string_view bytes) {
  Md5 md5;
  md5.update(prefix);
  md5.update(bytes);
  return md5.hex();
}

std::string base64Encode(std::string_view bytes) {
  std::string out;
  // Four characters per started group of three bytes, plus two per CR LF; 57 bytes give 76
  // characters and one break.
  size_t chars = (bytes.size() + 2) / 3 * 4;
  out.reserve(chars + chars / 76 * 2);
  auto p = reinterpret_cast<const unsigned char*>(bytes.data());
  size_t n = bytes.size();
  size_t lineLen = 0;
  for (size_t i = 0; i < n; i += 3) {
    // Up to three bytes fill the low 24 bits; missing ones stay zero and their characters become
    // '='.
    uint32_t v = uint32_t(p[i]) << 16;
    if (i + 1 < n) v |= uint32_t(p[i + 1]) << 8;
    if (i + 2 < n) v |= p[i + 2];
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += i + 1 < n ? kAlphabet[(v >> 6) & 63] : '=';
    out += i + 2 < n ? kAlphabet[v & 63] : '=';
    lineLen += 4;
    // The break also follows a final group, so output of exactly 76 characters ends with CR LF.
    if (lineLen == 76) {
      out += "\r\n";
      lineLen = 0;
    }
  }
  return out;
}

std::string base64Decode(std::string_view text) {
  // Alphabet characters map to 0..63; every other byte, '=' included, maps to -1 and is skipped.
  static const std::array<int8_t, 256> values = [] {
    std::array<int8_t, 256> t{};
    t.fill(-1);
    for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
    return t;
  }();
  std::string out;
  out.reserve(text.size() / 4 * 3 + 2);
  uint32_t acc = 0;
  int have = 0;
  for (char ch : text) {
    int v = values[static_cast<unsigned char>(ch)];
    if (v < 0) continue;
    acc = (acc << 6) | uint32_t(v);
    if (++have == 4) {
      out += static_cast<char>(acc >> 16);
      out += static_cast<char>(acc >> 8);
      out += static_cast<char>(acc);
      acc = 0;
      have = 0;
    }
  }
  // A lone leftover character holds under a byte and is dropped; two are shifted left by 12 to
  // give one byte, three by 6 to give two.
  if (have >= 2) {
    acc <<= 6 * (4 - have);
    out += static_cast<char>(acc >> 16);
    if (have == 3) out += static_cast<char>(acc >> 8);
  }
  return out;
}

std::string scramble(std::string_view bytes, std::string_view key) {
  std::string out(bytes);
  if (key.empty()) return out;
  // k wraps at the key length, so key "ab" over "xyz" XORs with a, b, a.
  for (size_t i = 0, k = 0; i < out.size(); ++i) {
    out[i] = static_cast<char>(out[i] ^ key[k]);
    if (++k == key.size()) k = 0;
  }
  return out;
}

}  // namespace qv::codec

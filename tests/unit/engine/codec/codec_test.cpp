/*
 * Checks the codec helpers against fixed vectors and properties. MD5 digests are tested on
 * standard inputs, on long and binary input, and as a two-part digest that must equal the digest
 * of the joined bytes. Base64 encoding is tested with CRLF breaks after each full 76-character
 * line, and its decoder skips characters outside the alphabet. The key-repeating XOR scramble is
 * tested as undoing itself. The tests share no state and may run in any order.
 */
#include "engine/codec.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

using qv::codec::base64Decode;
using qv::codec::base64Encode;
using qv::codec::md5Hex;
using qv::codec::scramble;

// Each pair is an input and its expected lowercase hex digest; the empty input checks a message
// made of padding alone.
TEST(Md5, Rfc1321Suite) {
  const std::pair<std::string, std::string> cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const auto& [input, digest] : cases) EXPECT_EQ(md5Hex(input), digest) << input;
}

TEST(Md5, LongInputAndBinaryBytes) {
  // A million bytes spans many 64-byte blocks, so the running length must be kept past the first
  // block.
  EXPECT_EQ(md5Hex(std::string(1000000, 'a')), "7707d6ae4e027c70eea2a935c2296f21");
  // Zero bytes count: no terminator logic.
  EXPECT_EQ(md5Hex(std::string(1, '\0')), "93b885adfe0da089cdf634904fd59f71");
}

// md5Hex takes two views and hashes them as one stream, so the result must not depend on where the
// split falls.
TEST(Md5, PrefixedDigestEqualsDigestOfJoinedBytes) {
  std::string data;
  // Only the low byte of i * 7 is kept, so the data holds a zero byte and high bytes; for example
  // i = 37 gives 259, which becomes 3.
  for (int i = 0; i < 300; ++i) data += static_cast<char>(i * 7);
  // Split points around the 55/56/64-byte padding and block boundaries.
  for (size_t split : {0, 1, 55, 56, 57, 63, 64, 65, 119, 120, 128, 300}) {
    std::string_view all(data);
    // Splits at 0 and 300 leave the first or the second part empty.
    EXPECT_EQ(md5Hex(all.substr(0, split), all.substr(split)), md5Hex(data)) << split;
  }
}

TEST(Base64, EncodesRfc4648Vectors) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {std::string("\xFF\xFE\x00", 3), "//4A"},
  };
  // Each case is checked both ways, so decoding must undo encoding; the last input holds a zero
  // byte, so its length comes from the string, not from a terminator.
  for (const auto& [input, text] : cases) {
    EXPECT_EQ(base64Encode(input), text) << input;
    EXPECT_EQ(base64Decode(text), input) << text;
  }
}

TEST(Base64, BreaksLinesAfterEvery76Characters) {
  // 57 bytes make 19 groups of 4, so 76 characters fill one line exactly and a CRLF follows: 78 in
  // all.
  std::string line57(57, 'x');
  std::string encoded = base64Encode(line57);
  ASSERT_EQ(encoded.size(), 78u);
  EXPECT_EQ(encoded.substr(76), "\r\n");

  // 114 bytes are two full lines: 152 characters plus two CRLF pairs give 156, with a break after
  // the last full line too.
  std::string two = base64Encode(std::string(114, 'y'));
  EXPECT_EQ(two.size(), 156u);
  EXPECT_EQ(two.substr(76, 2), "\r\n");
  EXPECT_EQ(two.substr(154), "\r\n");

  // A final short group does not complete a line: no break after it.
  std::string more = base64Encode(std::string(58, 'z'));
  // The first 57 bytes fill a line and get their CRLF; the 58th byte becomes one padded group with
  // no break after it.
  EXPECT_EQ(more.substr(76), "\r\neg==");
}

TEST(Base64, DecodeSkipsLineBreaksAndForeignCharacters) {
  std::string data;
  // 1000 bytes encode to far more than 76 characters, so the encoded text must contain line
  // breaks, as asserted next.
  for (int i = 0; i < 1000; ++i) data += static_cast<char>(i * 31 + 5);
  std::string encoded = base64Encode(data);
  ASSERT_NE(encoded.find("\r\n"), std::string::npos);
  EXPECT_EQ(base64Decode(encoded), data);
  // The newline, space, '*', '!' and tab are dropped, and the four-character grouping carries
  // across them.
  EXPECT_EQ(base64Decode("Zm9v\nYmFy"), "foobar");
  EXPECT_EQ(base64Decode(" Zm 9v*Y!mF\ty "), "foobar");
  // Unpadded tails give what their characters hold; a lone character gives nothing.
  EXPECT_EQ(base64Decode("Zm9vYg"), "foob");
  EXPECT_EQ(base64Decode("Zm9vYmE"), "fooba");
  EXPECT_EQ(base64Decode("Zm9vY"), "foo");
  // Once '=' and the foreign characters are skipped nothing is left, so the result is empty.
  EXPECT_EQ(base64Decode("!!==@@"), "");
}

TEST(Scramble, XorsWithRepeatedKeyAndInvertsItself) {
  const std::string key = "k3Y";
  std::string data = "The launcher script, longer than its key.";
  std::string scrambled = scramble(data, key);
  ASSERT_EQ(scrambled.size(), data.size());
  // Byte i is XORed with key[i % 3]; for example, byte 4 uses key[1].
  for (size_t i = 0; i < data.size(); ++i)
    EXPECT_EQ(static_cast<char>(data[i] ^ key[i % key.size()]), scrambled[i]) << i;
  EXPECT_EQ(scramble(scrambled, key), data);
  // With a key longer than the data, only the first two key bytes are used.
  EXPECT_EQ(scramble("ab", "longer key"), std::string({'a' ^ 'l', 'b' ^ 'o'}));
  EXPECT_EQ(scramble("", key), "");
  // An empty key returns the data unchanged.
  EXPECT_EQ(scramble("same", ""), "same");
}

// Digests, Base64 and the launcher scrambling: byte-string transformations used by the
// launch and by the encoded-include functions.
#pragma once

#include <string>
#include <string_view>

namespace qv::codec {

// MD5 of the bytes as 32 lower-case hex digits.
std::string md5Hex(std::string_view bytes);
// MD5 of prefix followed by bytes, without joining them first.
std::string md5Hex(std::string_view prefix, std::string_view bytes);

// Base64 (MIME alphabet, "=" padding), CR LF after every 76 output characters.
std::string base64Encode(std::string_view bytes);
// Characters outside the alphabet and "=" are skipped; a trailing group of two or three
// characters gives one or two bytes.
std::string base64Decode(std::string_view text);

// Byte-wise XOR with the key repeated to the data's length; its own inverse.
// An empty key leaves the data unchanged.
std::string scramble(std::string_view bytes, std::string_view key);

}  // namespace qv::codec

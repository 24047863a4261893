// Base64 and encoded-include functions.
#include <fstream>
#include <sstream>

#include "buildsettings.h"
#include "engine/codec.h"
#include "engine/tphpmod.h"
#include "library/libraries.h"

namespace qv::lib {
namespace {

std::string slashes(std::string path) {
  // Turns every backslash into a forward slash before the file is opened.
  for (char& c : path)
    if (c == '\\') c = '/';
  return path;
}

// The whole file; a missing or unreadable file fails the call.
std::string readWhole(const std::string& path) {
  std::ifstream in(slashes(path), std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream s;
  s << in.rdbuf();
  // bad() reports a read error during the copy. An empty file still returns an empty string.
  if (in.bad()) throw std::runtime_error("cannot read " + path);
  return s.str();
}

void runText(const std::string& code) {
  // Does nothing when no module instance exists.
  if (TphpMOD* m = TphpMOD::instance()) m->runCode(code);
}

void b64Encode(DeclaredCall& c) {
  std::string data = c[0].asString();
  // The data is encoded only when the second argument's text equals the build's gate value. Any
  // other value returns the data unchanged.
  c.writer.setString(c[1].value.toString() == build::kB64EncodeGate ? codec::base64Encode(data) : data);
}

void b64Decode(DeclaredCall& c) {
  std::string data = c[0].asString();
  // Decodes under the same rule, using the decode gate value.
  c.writer.setString(c[1].value.toString() == build::kB64DecodeGate ? codec::base64Decode(data) : data);
}

void includeGet(DeclaredCall& c) {
  std::string text = c[0].asString();
  bool gate = false;
  try {
    // The text passes through unchanged only for a non-null integer equal to the include gate. A
    // null argument, a different number or a failed conversion all give the Base64 form.
    gate = !c[1].value.isNull() && c[1].value.toInt() == build::kIncludeGate;
  } catch (const ConvertError&) {
  }
  c.writer.setString(gate ? text : codec::base64Encode(text));
}

// include_enc runs the file's text as it stands, and include_enc2 first decodes the file from
// Base64. include_encode only reads the file, so its one effect is failing on a missing or
// unreadable file.
void includeEnc(DeclaredCall& c) { runText(readWhole(c[0].value.toString())); }
void includeEnc2(DeclaredCall& c) { runText(codec::base64Decode(readWhole(c[0].value.toString()))); }
void includeEncode(DeclaredCall& c) { readWhole(c[0].value.toString()); }

void encGetValue(DeclaredCall& c) {
  // Only the name "__incCode" has a value, a line of global declarations. Any other name gives
  // null.
  if (c[0].value.toString() == "__incCode")
    c.result = Variant::bytes("global $APPLICATION, $SCREEN, $_c, $progDir, $_PARAMS, $argv;");
  else
    c.result = Variant::null();
}

constexpr Declared kDeclared[] = {
    {Lib::PHPLibrary, "include_encode", "u", includeEncode}, {Lib::PHPLibrary, "include_enc", "u", includeEnc},
    {Lib::PHPLibrary, "include_get", "uu", includeGet},      {Lib::PHPLibrary, "include_enc2", "u", includeEnc2},
    {Lib::PHPLibrary, "b64_encode", "uu", b64Encode},        {Lib::PHPLibrary, "b64_decode", "uu", b64Decode},
    {Lib::WinUtils, "enc_getvalue", "u", encGetValue},
};

}  // namespace

extern const Family codecFamily{kDeclared};

}  // namespace qv::lib

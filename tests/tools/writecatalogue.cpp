// Writes the catalogue of native functions, taken from the function families' tables, as a
// PHP file the script tests read: every declared function with its library, argument count
// and whether it has a handler, and every direct function with its group and minimum count.
#include <cstdio>
#include <string>

#include "library/libraries.h"

namespace {

std::string quoted(const char* s) {
  std::string out = "'";
  for (; *s; ++s) {
    if (*s == '\'' || *s == '\\') out += '\\';
    out += *s;
  }
  return out + "'";
}

const char* groupName(qv::lib::DirectGroup g) {
  static const char* const names[] = {"Events", "Objects", "Forms", "Properties", "Clipboard"};
  return names[int(g)];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.php\n", argv[0]);
    return 2;
  }
  std::string text =
      "<?php\n// Generated from the function families' tables; do not edit.\nreturn [\n  'declared' => [\n";
  for (const qv::lib::Family* f : qv::lib::families())
    for (const qv::lib::Declared& d : f->declared)
      text += "    [" + quoted(d.name) + ", " + quoted(qv::lib::libraryDef(d.lib).component) + ", " +
              std::to_string(std::char_traits<char>::length(d.kinds)) + ", " + (d.handler ? "true" : "false") + "],\n";
  text += "  ],\n  'direct' => [\n";
  for (const qv::lib::Family* f : qv::lib::families())
    for (const qv::lib::Direct& d : f->direct)
      text += "    [" + quoted(d.name) + ", " + quoted(groupName(d.group)) + ", " + std::to_string(d.minArgs) + "],\n";
  text += "  ],\n];\n";
  std::FILE* out = std::fopen(argv[1], "wb");
  if (!out || std::fwrite(text.data(), 1, text.size(), out) != text.size() || std::fclose(out) != 0) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}

// Object and control functions registered straight into the engine.
#include "library/libraries.h"

namespace qv::lib {
namespace {

// One UTF-16 code unit (the low 16 bits of the code) as UTF-8.
void u8chr(DirectCall& c) {
  unsigned u = unsigned(c.intArg(0)) & 0xFFFF;
  char s[3];
  size_t n;
  if (u < 0x80) {
    s[0] = char(u);
    n = 1;
  } else if (u < 0x800) {
    s[0] = char(0xC0 | (u >> 6));
    s[1] = char(0x80 | (u & 0x3F));
    n = 2;
  } else {
    s[0] = char(0xE0 | (u >> 12));
    s[1] = char(0x80 | ((u >> 6) & 0x3F));
    s[2] = char(0x80 | (u & 0x3F));
    n = 3;
  }
  c.returnBytes(s, n);
}

constexpr Direct kDirect[] = {
    {DirectGroup::Objects, "u8chr", u8chr, 1},
};

}  // namespace

extern const Family objectFamily{{}, kDirect};

}  // namespace qv::lib

/*
 * Encodes a key and its Shift, Ctrl and Alt state as one integer, with the virtual key in the low
 * byte and the scShift, scCtrl and scAlt bits OR-ed above it; ShortCutToKey splits such a value
 * back apart. KeyText names letters, digits, function keys, numeric keypad keys and a fixed table
 * of editing keys. ShortCutToText puts modifier prefixes in front of that name, and TextToShortCut
 * strips the prefixes and then searches every one-byte key code for a matching name.
 */
#include "toolkit/kernel/shortcut.h"

#include "toolkit/kernel/classinfo.h"
#include "toolkit/kernel/virtualkeys.h"

namespace qv {

int ShortCut(uint16_t key, TShiftState shift) {
  // Only the low byte of key is kept; e.g. key 0x53 with ssCtrl gives 0x4053.
  int sc = key & 0xFF;
  if (shift & ssShift) sc |= scShift;
  if (shift & ssCtrl) sc |= scCtrl;
  if (shift & ssAlt) sc |= scAlt;
  return sc;
}

void ShortCutToKey(int sc, uint16_t& key, TShiftState& shift) {
  key = uint16_t(sc & 0xFF);
  shift = 0;
  if (sc & scShift) shift |= ssShift;
  if (sc & scCtrl) shift |= ssCtrl;
  if (sc & scAlt) shift |= ssAlt;
}

namespace {
struct KeyName {
  uint16_t vk;
  const char* name;
};
constexpr KeyName kNames[] = {{VK_BACK, "BkSp"},   {VK_TAB, "Tab"},    {VK_ESCAPE, "Esc"}, {VK_RETURN, "Enter"},
                              {VK_SPACE, "Space"}, {VK_PRIOR, "PgUp"}, {VK_NEXT, "PgDn"},  {VK_END, "End"},
                              {VK_HOME, "Home"},   {VK_LEFT, "Left"},  {VK_UP, "Up"},      {VK_RIGHT, "Right"},
                              {VK_DOWN, "Down"},   {VK_INSERT, "Ins"}, {VK_DELETE, "Del"}};

std::string KeyText(uint16_t vk) {
  // Letter and digit keys are named by the character with the same code.
  if ((vk >= VK_A && vk <= VK_Z) || (vk >= VK_0 && vk <= VK_9)) return std::string(1, char(vk));
  // Function keys count from VK_F1, so VK_F1 + 8 gives "F9".
  if (vk >= VK_F1 && vk <= VK_F24) return "F" + std::to_string(vk - VK_F1 + 1);
  if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) return "Num " + std::to_string(vk - VK_NUMPAD0);
  for (const KeyName& k : kNames)
    if (k.vk == vk) return k.name;
  // Unnamed keys give empty text, which ShortCutToText turns into empty text and TextToShortCut
  // never matches.
  return {};
}
}  // namespace

std::string ShortCutToText(int sc) {
  std::string key = KeyText(uint16_t(sc & 0xFF));
  if (key.empty()) return {};
  std::string out;
  // Prefixes always come in Shift, Ctrl, Alt order, whatever order the text was parsed in.
  if (sc & scShift) out += "Shift+";
  if (sc & scCtrl) out += "Ctrl+";
  if (sc & scAlt) out += "Alt+";
  return out + key;
}

int TextToShortCut(const std::string& text) {
  std::string rest = text;
  int mods = 0;
  for (;;) {
    auto take = [&](const char* prefix, int bit) {
      size_t n = std::string(prefix).size();
      // The strict > leaves at least one character after the prefix, so "Ctrl+" alone is not taken
      // as a modifier; matching ignores case, and a repeated prefix sets the same bit again.
      if (rest.size() > n && SameText(rest.substr(0, n), prefix)) {
        rest = rest.substr(n);
        mods |= bit;
        return true;
      }
      return false;
    };
    if (!take("Shift+", scShift) && !take("Ctrl+", scCtrl) && !take("Alt+", scAlt)) break;
  }
  // Takes the first key code whose name matches case-insensitively; when none matches, the result
  // is 0 even if modifiers were read.
  for (int vk = 1; vk < 256; ++vk) {
    std::string name = KeyText(uint16_t(vk));
    if (!name.empty() && SameText(name, rest)) return vk | mods;
  }
  return 0;
}

}  // namespace qv

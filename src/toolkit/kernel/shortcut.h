// Short cuts as the toolkit numbers them: virtual key + 0x2000 Shift + 0x4000 Ctrl + 0x8000 Alt.
#pragma once
#include <string>
#include "toolkit/kernel/toolkittypes.h"

namespace qv {

enum : int { scShift = 0x2000, scCtrl = 0x4000, scAlt = 0x8000, scNone = 0 };

int ShortCut(uint16_t key, TShiftState shift);
void ShortCutToKey(int shortCut, uint16_t& key, TShiftState& shift);
std::string ShortCutToText(int shortCut);     // "Ctrl+S", "F9", "Shift+Ctrl+Del"
int TextToShortCut(const std::string& text);  // 0 when not understood

}  // namespace qv

// Moves the keyboard focus along a form's tab order, as Tab and Shift+Tab do.
#pragma once
#include <cstdint>

#include "toolkit/kernel/toolkittypes.h"

namespace qv {
class TWinControl;
}

namespace qv::controls {

class TabNavigator {
 public:
  // Focuses the control after (or before) from in its form's tab order, wrapping around.
  // False when there is no other control to go to.
  static bool Move(TWinControl* from, bool forward);
  // Enter (without Ctrl or Alt) as Tab and Shift+Enter as Shift+Tab, for controls whose
  // TabOnEnter is set: moves the focus on and swallows the key (key becomes 0).
  static void EnterAsTab(TWinControl* from, uint16_t& key, TShiftState shift);
};

}  // namespace qv::controls

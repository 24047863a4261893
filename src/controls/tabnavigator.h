// Moves the keyboard focus along a form's tab order, as Tab and Shift+Tab do.
#pragma once

namespace qv {
class TWinControl;
}

namespace qv::controls {

class TabNavigator {
public:
    // Focuses the control after (or before) from in its form's tab order, wrapping around.
    // False when there is no other control to go to.
    static bool Move(TWinControl* from, bool forward);
};

}  // namespace qv::controls

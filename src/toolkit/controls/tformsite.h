// What the controls of a form ask of it: focus bookkeeping, key preview, short cuts and
// dialog keys, the modal result and closing. The form implements it and hands it out through
// TWinControl::FormSite, so controls need not know the form class.
#pragma once
#include <cstdint>
#include "toolkit/kernel/toolkittypes.h"

namespace qv {

class TWinControl;

class TFormSite {
 public:
  // Bookkeeping for the focus and removed controls.
  virtual void FocusMovedTo(TWinControl* control) = 0;
  virtual void ControlRemoved(TWinControl* control) = 0;
  // Throws EInvalidOperation when the control cannot take the focus.
  virtual void SetActiveControl(TWinControl* control) = 0;
  // The form sees its controls' keys first (its DoKey* run before theirs).
  virtual bool KeyPreview() const = 0;
  // OnShortCut, asked before the focused control sees a key.
  virtual bool IsShortCut(uint16_t key, TShiftState shift) = 0;
  // Return clicks the default (or focused) button, Escape the cancel button.
  virtual bool DialogKey(uint16_t key, TShiftState shift) = 0;
  virtual void SetModalResult(int result) = 0;
  virtual void Close() = 0;

 protected:
  ~TFormSite() = default;
};

}  // namespace qv

/*
 * Builds a form's tab chain by a depth-first walk of each control's TabList and moves the focus
 * one step along it, wrapping at the ends; EnterAsTab routes Enter through the same step.
 */
#include "controls/tabnavigator.h"

#include <algorithm>
#include <vector>

#include "toolkit/controls/twincontrol.h"
#include "toolkit/forms/tcustomform.h"
#include "toolkit/kernel/virtualkeys.h"

namespace qv::controls {
namespace {

// A hidden or disabled control is skipped together with its whole subtree; a visible container
// that is not a tab stop still contributes its children, which are listed after it.
void collect(const TWinControl* parent, std::vector<TWinControl*>& out) {
  for (TWinControl* c : parent->TabList()) {
    if (!c->Visible() || !c->Enabled()) continue;
    if (c->TabStop() && c->CanFocus()) out.push_back(c);
    collect(c, out);
  }
}

}  // namespace

bool TabNavigator::Move(TWinControl* from, bool forward) {
  TCustomForm* form = GetParentForm(from);
  if (!form) return false;
  std::vector<TWinControl*> chain;
  collect(form, chain);
  if (chain.empty()) return false;
  auto it = std::find(chain.begin(), chain.end(), from);
  size_t n = chain.size(), i;
  // A control not in the chain starts at the first entry (forward) or the last; otherwise adding n
  // - 1 modulo n steps back one without unsigned underflow, e.g. index 0 of 5 gives 4.
  if (it == chain.end())
    i = forward ? 0 : n - 1;
  else
    i = (size_t(it - chain.begin()) + (forward ? 1 : n - 1)) % n;
  // A chain that holds only from lands back on it, so focus stays and false is returned.
  if (chain[i] == from) return false;
  chain[i]->SetFocus();
  return true;
}

void TabNavigator::EnterAsTab(TWinControl* from, uint16_t& key, TShiftState shift) {
  if (key != VK_RETURN || (shift & (ssCtrl | ssAlt)) != 0) return;
  // The key is cleared before Move, so Enter is swallowed even when no other control takes the
  // focus.
  key = 0;
  Move(from, (shift & ssShift) == 0);
}

}  // namespace qv::controls

/*
 * Sets up frames as mouse-capturing containers of 320 by 240, and streams their controls, then
 * their owned components that have no parent.
 */
#include "toolkit/forms/tcustomframe.h"

#include "toolkit/kernel/publish.h"

namespace qv {

QV_DEFINE_CLASS(TCustomFrame, TScrollingWinControl, {})

TCustomFrame::TCustomFrame(TComponent* owner) : TScrollingWinControl(owner) {
  controlStyle_ = csAcceptsControls | csCaptureMouse | csClickEvents | csSetCaption | csDoubleClicks;
  InitGeometry(0, 0, 320, 240);
}

void TCustomFrame::GetChildren(const TGetChildProc& proc, TComponent* root) {
  TScrollingWinControl::GetChildren(proc, root);
  // Only a frame that is itself the streaming root adds these; a frame streamed inside another
  // root adds none.
  if (root == this) GetUnparentedComponents(proc);
}

}  // namespace qv

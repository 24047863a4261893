/*
 * Implements a framed container with a caption on its top edge; the peer does not paint it. Its
 * client area is the base area shrunk so aligned children clear the caption and the frame.
 */
#include "toolkit/stdctrls/tcustomgroupbox.h"

#include "toolkit/backend/widgetbackend.h"
#include "toolkit/graphics/tfont.h"
#include "toolkit/kernel/publish.h"

namespace qv {

QV_DEFINE_CLASS(TCustomGroupBox, TCustomControl, {})

TCustomGroupBox::TCustomGroupBox(TComponent* owner) : TCustomControl(owner) {
  controlStyle_ = csAcceptsControls | csCaptureMouse | csClickEvents | csSetCaption | csDoubleClicks | csReplicatable |
                  csParentBackground;
  InitGeometry(0, 0, 185, 105);
}

// Aligned children stay below the caption and inside the frame.
void TCustomGroupBox::AdjustClientRect(TRect& rect) const {
  TCustomControl::AdjustClientRect(rect);
  // For example, with a 13-pixel font line and a base rect of (0,0,185,105), the result is
  // (2,15,183,103).
  rect.Top += WidgetBackend::TextHeight(*Font());
  rect.Left += 2;
  rect.Top += 2;
  rect.Right -= 2;
  rect.Bottom -= 2;
}

}  // namespace qv

/*
 * Implements the hint window: a hidden control coloured from an optional shared colour source and
 * sized from the wrapped text. ActivateHint sets the caption, bounds and visibility, then makes
 * sure a peer exists. ReleaseHandle hides it and drops the peer, so Active is false until the next
 * ActivateHint.
 */
#include "toolkit/controls/thintwindow.h"

#include "toolkit/backend/widgetbackend.h"
#include "toolkit/graphics/tfont.h"
#include "toolkit/kernel/publish.h"

namespace qv {

QV_DEFINE_CLASS(THintWindow, TCustomControl, PublishList({}, "Caption Color Font", &TWinControl::CatalogProp))

namespace {
// Shared by all hint windows and read only in the constructor, so changing it leaves existing
// windows' colour as it is.
THintWindow::TColorSource g_colorSource = nullptr;
}

void THintWindow::SetColorSource(TColorSource source) { g_colorSource = source; }

THintWindow::THintWindow(TComponent* owner) : TCustomControl(owner) {
  InitVisible(false);
  SetColor(g_colorSource ? g_colorSource() : clInfoBk);
  Font()->SetColor(clInfoText);
}

TRect THintWindow::CalcHintRect(int maxWidth, const std::string& text) const {
  TSize s = WidgetBackend::WrappedTextExtent(*Font(), text, maxWidth);
  // Pads the text by 6 in width and 4 in height, so text measuring 100 by 14 gives the rect
  // 0,0,106,18.
  return {0, 0, s.cx + 6, s.cy + 4};
}

void THintWindow::ActivateHint(const TRect& rect, const std::string& text) {
  SetCaption(text);
  SetBounds(rect.Left, rect.Top, rect.Width(), rect.Height());
  SetVisible(true);
  if (!Peer()) CreatePeerNow();
  if (Peer()) {
    Peer()->SetText(text);
    Peer()->SetVisible(true);
  }
}

void THintWindow::ReleaseHandle() {
  SetVisible(false);
  DestroyPeer();
}

}  // namespace qv

// Scrolling container: a clipped client area and scroll bars at the right and bottom edges.
// The control moves its children; the bars only report and show positions.
#pragma once
#include "toolkit/backend/tformpeers.h"
#include "toolkit/qt/qtwidgetpeer.h"

class QScrollBar;

namespace qv {

class QtScrollBoxPeer : public QtWidgetPeer, public TScrollBoxPeer {
 public:
  QtScrollBoxPeer(TPeerKind kind, TPeerEvents* sink);
  QWidget* ClientWidget() const override { return client_; }
  void SetBounds(const TRect& bounds) override;
  void SetScrollRange(TScrollBarKind bar, int range) override;
  void SetScrollIncrement(TScrollBarKind bar, int increment) override;
  void SetScrollPos(TScrollBarKind bar, int pos) override;
  int ScrollPos(TScrollBarKind bar) const override;
  void SetBorderStyle(TBorderStyle style) override;

 private:
  void Layout();
  QtPaintWidget* client_;
  QScrollBar* horz_;
  QScrollBar* vert_;
  int hRange_ = 0, vRange_ = 0, border_ = 1;
};

}  // namespace qv

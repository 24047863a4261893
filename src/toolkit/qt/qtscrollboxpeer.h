// Scrolling container: a clipped client area and scroll bars at the right and bottom edges.
// The control moves its children; the bars only report and show positions.
#pragma once
#include "toolkit/qt/qtwidgetpeer.h"

class QScrollBar;

namespace qv {

class QtScrollBoxPeer : public QtWidgetPeer {
 public:
  QtScrollBoxPeer(TPeerKind kind, TPeerEvents* sink);
  QWidget* ClientWidget() const override { return client_; }
  void SetBounds(const TRect& bounds) override;
  int64_t GetInt(TPeerProp prop) const override;
  void SetInt(TPeerProp prop, int64_t value) override;

 private:
  void Layout();
  QtPaintWidget* client_;
  QScrollBar* horz_;
  QScrollBar* vert_;
  int hRange_ = 0, vRange_ = 0, border_ = 1;
};

}  // namespace qv

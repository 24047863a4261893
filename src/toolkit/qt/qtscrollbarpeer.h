// Stand-alone scroll bar.
#pragma once
#include "toolkit/backend/tstdpeers.h"
#include "toolkit/qt/qtwidgetpeer.h"

class QScrollBar;

namespace qv {

// Scroll bar peer; the QScrollBar is created by the constructor and reached through Bar().
class QtScrollBarPeer : public QtWidgetPeer, public TScrollBarPeer {
 public:
  QtScrollBarPeer(TPeerKind kind, TPeerEvents* sink);
  void SetKind(TScrollBarKind kind) override;
  void SetRange(int min, int max) override;
  void SetPosition(int pos) override;
  int Position() const override;
  void SetSteps(int small, int large) override;
  // Colour is ignored, so the bar keeps its style's colours.
  void SetColor(TColor) override {}

 private:
  QScrollBar* Bar() const;
  // Stores the last action code seen by the actionTriggered handler.
  int lastAction_ = 0;
};

}  // namespace qv

// Stand-alone scroll bar.
#pragma once
#include "toolkit/qt/qtwidgetpeer.h"

class QScrollBar;

namespace qv {

class QtScrollBarPeer : public QtWidgetPeer {
 public:
  QtScrollBarPeer(TPeerKind kind, TPeerEvents* sink);
  int64_t GetInt(TPeerProp prop) const override;
  void SetInt(TPeerProp prop, int64_t value) override;
  void SetColor(TColor) override {}

 private:
  QScrollBar* Bar() const;
  int lastAction_ = 0;
};

}  // namespace qv

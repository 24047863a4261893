// Static text (labels, hint windows).
#pragma once
#include "toolkit/qt/qtwidgetpeer.h"

class QLabel;

namespace qv {

class QtLabelPeer : public QtWidgetPeer {
 public:
  QtLabelPeer(TPeerKind kind, TPeerEvents* sink);
  void SetText(const std::string& text) override;
  std::string Text() const override { return text_; }
  void SetColor(TColor color) override;
  void SetInt(TPeerProp prop, int64_t value) override;

 private:
  QLabel* Label() const;
  void Apply();
  std::string text_;
  TColor color_ = clNone;
  bool transparent_ = false, showAccel_ = true;
  int alignment_ = 0, layout_ = 0;
};

}  // namespace qv

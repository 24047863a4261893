// Static text (labels, hint windows).
#pragma once
#include "toolkit/backend/tstdpeers.h"
#include "toolkit/qt/qtwidgetpeer.h"

class QLabel;

namespace qv {

// Label peer whose widget is a QLabel; the fields below are the inputs that Apply turns into the
// label's look.
class QtLabelPeer : public QtWidgetPeer, public TLabelPeer {
 public:
  QtLabelPeer(TPeerKind kind, TPeerEvents* sink);
  void SetText(const std::string& text) override;
  // Returns the text as set, accelerator ampersands included.
  std::string Text() const override { return text_; }
  void SetColor(TColor color) override;
  void SetTransparent(bool transparent) override;
  void SetShowAccelChar(bool show) override;
  void SetAlignment(TAlignment alignment) override;
  void SetLayout(TTextLayout layout) override;
  void SetWordWrap(bool wrap) override;

 private:
  QLabel* Label() const;
  void Apply();
  std::string text_;
  // clNone leaves the background unfilled until a colour is set.
  TColor color_ = clNone;
  bool transparent_ = false, showAccel_ = true;
  // Integer values of TAlignment and TTextLayout; Apply reads 1 and 2 and treats every other value
  // as left or top.
  int alignment_ = 0, layout_ = 0;
};

}  // namespace qv

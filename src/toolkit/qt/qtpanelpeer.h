// Containers and controls that draw their own face: panels, paint boxes, custom controls,
// speed-button-like faces, and group boxes.
#pragma once
#include "toolkit/backend/tstdpeers.h"
#include "toolkit/qt/qtwidgetpeer.h"

namespace qv {

class QtPanelPeer : public QtWidgetPeer, public TPanelPeer {
 public:
  QtPanelPeer(TPeerKind kind, TPeerEvents* sink);
  void SetText(const std::string& text) override;
  std::string Text() const override { return text_; }
  void SetBevels(TBevelCut outer, TBevelCut inner, int width) override;
  void SetBorderStyle(TBorderStyle style) override;
  void SetAlignment(TAlignment alignment) override;
  void SetBorderWidth(int width) override;
  void SetColor(TColor color) override;

 private:
  void PaintFace(QPainter& p);
  std::string text_;
  int bevelOuter_ = 2, bevelInner_ = 0, bevelWidth_ = 1, borderWidth_ = 0, borderStyle_ = 0, alignment_ = 2;
  bool transparent_ = false;
};

}  // namespace qv

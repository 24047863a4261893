// Push buttons, check boxes, radio buttons and speed buttons.
#pragma once
#include "toolkit/qt/qtwidgetpeer.h"

class QAbstractButton;

namespace qv {

class QtButtonPeer : public QtWidgetPeer {
 public:
  QtButtonPeer(TPeerKind kind, TPeerEvents* sink);
  void SetText(const std::string& text) override;
  std::string Text() const override;
  void SetColor(TColor color) override {}
  int64_t GetInt(TPeerProp prop) const override;
  void SetInt(TPeerProp prop, int64_t value) override;
  void SetGlyph(TGraphic* glyph) override;

 protected:
  bool ClicksOnRelease() const override { return false; }

 private:
  QAbstractButton* Button() const;
};

}  // namespace qv

// Push buttons, check boxes, radio buttons and speed buttons.
#pragma once
#include "toolkit/backend/tstdpeers.h"
#include "toolkit/qt/qtwidgetpeer.h"

// A forward declaration is enough here, because Button() returns only a pointer.
class QAbstractButton;

namespace qv {

// Joins the Qt widget peer's plumbing with the toolkit's button interface.
class QtButtonPeer : public QtWidgetPeer, public TButtonPeer {
 public:
  QtButtonPeer(TPeerKind kind, TPeerEvents* sink);
  void SetText(const std::string& text) override;
  std::string Text() const override;
  // Color and word wrap are accepted and ignored.
  void SetColor(TColor color) override {}
  void SetChecked(bool checked) override;
  bool Checked() const override;
  void SetState(int state) override;
  int State() const override;
  void SetAllowGrayed(bool allow) override;
  void SetDefault(bool isDefault) override;
  void SetFlat(bool flat) override;
  // Down maps onto the checked state, so on a speed button it follows SetChecked's rule on
  // becoming checkable.
  void SetDown(bool down) override { SetChecked(down); }
  void SetAlignment(TAlignment alignment) override;
  void SetWordWrap(bool wrap) override {}
  void SetGlyph(TGraphic* glyph) override;

 protected:
  bool ClicksOnRelease() const override { return false; }

 private:
  QAbstractButton* Button() const;
};

}  // namespace qv

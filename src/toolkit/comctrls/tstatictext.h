// Static text in a window of its own: a caption with an optional single or sunken border.
#pragma once
#include "toolkit/backend/tstdpeers.h"
#include "toolkit/controls/twincontrol.h"

namespace qv {

enum TStaticBorderStyle { sbsNone, sbsSingle, sbsSunken };

class TStaticText : public TWinControl {
  QV_CLASS(TStaticText)
 public:
  explicit TStaticText(TComponent* owner);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment v);
  TStaticBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TStaticBorderStyle v);
  bool ShowAccelChar() const { return showAccelChar_; }
  void SetShowAccelChar(bool v) { showAccelChar_ = v; }
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool v) { transparent_ = v; }
  TWinControl* FocusControl() const { return focusControl_; }
  void SetFocusControl(TWinControl* v);
  void Notification(TComponent* component, TOperation operation) override;
  // Fits the caption (and border) when AutoSize is on.
  void AdjustSize() override;

 protected:
  TPeerKind PeerKind() const override { return TPeerKind::Panel; }
  std::unique_ptr<TWidgetPeer> CreatePeer() override;
  void InitPeer() override;
  void TextChanged() override;

 private:
  void PushBorder();
  TAlignment alignment_ = taLeftJustify;
  TStaticBorderStyle borderStyle_ = sbsNone;
  bool showAccelChar_ = true, transparent_ = true;
  TWinControl* focusControl_ = nullptr;
  TPanelPeer* panelPeer_ = nullptr;
};

}  // namespace qv

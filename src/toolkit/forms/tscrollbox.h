// Scrolling container with a border.
#pragma once
#include "toolkit/controls/tscrollingwincontrol.h"

namespace qv {

class TScrollBox : public TScrollingWinControl {
  QV_CLASS(TScrollBox)
 public:
  explicit TScrollBox(TComponent* owner);
  // Leaves out the one-pixel border on each side when the style is bsSingle.
  TRect ClientRect() const override;
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle v);

 protected:
  TPeerKind PeerKind() const override { return TPeerKind::ScrollBox; }
  std::unique_ptr<TWidgetPeer> CreatePeer() override;
  void InitPeer() override;

 private:
  // Only bsNone or bsSingle, as SetBorderStyle maps every other value to bsSingle.
  TBorderStyle borderStyle_ = bsSingle;
};

}  // namespace qv

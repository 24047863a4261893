// The small window that shows a hint text near the mouse.
#pragma once
#include "toolkit/controls/tcustomcontrol.h"

namespace qv {

class THintWindow : public TCustomControl {
  QV_CLASS(THintWindow)
 public:
  explicit THintWindow(TComponent* owner);
  // Where new hint windows take their colour from (the application's HintColor); without a
  // source they are clInfoBk.
  using TColorSource = TColor (*)();
  static void SetColorSource(TColorSource source);
  // Shows text in rect (screen coordinates).
  virtual void ActivateHint(const TRect& rect, const std::string& text);
  // Size the hint needs for text, at most maxWidth wide.
  TRect CalcHintRect(int maxWidth, const std::string& text) const;
  void ReleaseHandle();
  bool Active() const { return Visible() && PeerAllocated(); }

 protected:
  TPeerKind PeerKind() const override { return TPeerKind::HintWindow; }
  bool WantsPeer() const override { return Visible(); }
  bool PeerPaints() const override { return false; }
};

}  // namespace qv

// Container with bevels, border and a caption; aligned children keep inside the bevels.
#pragma once
#include "toolkit/backend/tstdpeers.h"
#include "toolkit/controls/tcustomcontrol.h"

namespace qv {

class TCustomPanel : public TCustomControl {
  QV_CLASS(TCustomPanel)
 public:
  explicit TCustomPanel(TComponent* owner);
  void AdjustClientRect(TRect& rect) const override;
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment v);
  TBevelCut BevelInner() const { return bevelInner_; }
  void SetBevelInner(TBevelCut v);
  TBevelCut BevelOuter() const { return bevelOuter_; }
  void SetBevelOuter(TBevelCut v);
  int BevelWidth() const { return bevelWidth_; }
  void SetBevelWidth(int v);
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle v);
  bool FullRepaint() const { return fullRepaint_; }
  void SetFullRepaint(bool v) { fullRepaint_ = v; }
  bool Locked() const { return locked_; }
  void SetLocked(bool v) { locked_ = v; }
  static const TPropInfo* CatalogProp(std::string_view name);

 protected:
  TPeerKind PeerKind() const override { return TPeerKind::Panel; }
  std::unique_ptr<TWidgetPeer> CreatePeer() override;
  void InitPeer() override;

 private:
  void PushBevels();
  TAlignment alignment_ = taCenter;
  TBevelCut bevelInner_ = bvNone, bevelOuter_ = bvRaised;
  int bevelWidth_ = 1;
  TBorderStyle borderStyle_ = bsNone;
  bool fullRepaint_ = true, locked_ = false;
  TPanelPeer* panelPeer_ = nullptr;
};

}  // namespace qv

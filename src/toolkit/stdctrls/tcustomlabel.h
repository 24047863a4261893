// Static text drawn on its parent; AutoSize fits it to the caption.
#pragma once
#include "toolkit/backend/tstdpeers.h"
#include "toolkit/controls/tgraphiccontrol.h"

namespace qv {

class TWinControl;

class TCustomLabel : public TGraphicControl {
  QV_CLASS(TCustomLabel)
 public:
  explicit TCustomLabel(TComponent* owner);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment v);
  TTextLayout Layout() const { return layout_; }
  void SetLayout(TTextLayout v);
  bool ShowAccelChar() const { return showAccelChar_; }
  void SetShowAccelChar(bool v);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool v);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool v);
  TWinControl* FocusControl() const { return focusControl_; }
  void SetFocusControl(TWinControl* v);
  void AdjustSize() override;
  void Notification(TComponent* component, TOperation operation) override;
  static const TPropInfo* CatalogProp(std::string_view name);

 protected:
  TPeerKind PeerKind() const override { return TPeerKind::Label; }
  bool PeerPaints() const override { return false; }
  std::unique_ptr<TWidgetPeer> CreatePeer() override;
  TLabelPeer* LabelPeer() const { return PeerView(labelPeer_); }
  void InitPeer() override;

 private:
  TAlignment alignment_ = taLeftJustify;
  TTextLayout layout_ = tlTop;
  bool showAccelChar_ = true, transparent_ = false, wordWrap_ = false;
  TWinControl* focusControl_ = nullptr;
  TLabelPeer* labelPeer_ = nullptr;
};

}  // namespace qv

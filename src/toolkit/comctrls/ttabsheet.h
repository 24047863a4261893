// One page of a page control, filling its display area; its caption is the page's tab.
#pragma once
#include "toolkit/controls/twincontrol.h"

namespace qv {

class TPageControl;

class TTabSheet : public TWinControl {
  QV_CLASS(TTabSheet)
 public:
  explicit TTabSheet(TComponent* owner);

  TPageControl* PageControl() const;
  // Makes the sheet a page of pageControl (its parent); null takes it out of its page control.
  void SetPageControl(TPageControl* pageControl);
  int PageIndex() const;
  void SetPageIndex(int v);
  // Position of the sheet's tab among the visible tabs; -1 when its tab is hidden.
  int TabIndex() const;
  bool TabVisible() const { return tabVisible_; }
  void SetTabVisible(bool v);
  bool Highlighted() const { return highlighted_; }
  void SetHighlighted(bool v) { highlighted_ = v; }
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int v);

  QV_EVENT_ACCESSORS(OnShow)
  QV_EVENT_ACCESSORS(OnHide)
  static const TPropInfo* CatalogProp(std::string_view name);

 protected:
  friend class TPageControl;
  TPeerKind PeerKind() const override { return TPeerKind::TabSheet; }
  void TextChanged() override;
  TMethod FOnShow, FOnHide;

 private:
  bool tabVisible_ = true, highlighted_ = false;
  int imageIndex_ = 0;
};

}  // namespace qv

/*
 * A tab sheet works as a page only while its parent is a TPageControl. Its page position, tab
 * position and image changes are read from or forwarded to that control, and the sheet itself
 * stores only its tab-visible, highlighted and image-index values. Changes to the caption or to
 * tab visibility ask the page control to rebuild its tabs.
 */
#include "toolkit/comctrls/ttabsheet.h"

#include "toolkit/comctrls/tpagecontrol.h"
#include "toolkit/kernel/publish.h"

namespace qv {

// PageIndex is not stored because it comes from the sheet's place in its page control.
const TPropInfo* TTabSheet::CatalogProp(std::string_view name) {
  using C = TTabSheet;
  static const TPropCatalogue catalogue(
      {Prop<&C::Highlighted, &C::SetHighlighted>("Highlighted", tiBoolean(), 0),
       Prop<&C::ImageIndex, &C::SetImageIndex>("ImageIndex", tiImageIndex(), 0),
       NotStored(Prop<&C::PageIndex, &C::SetPageIndex>("PageIndex", tiInteger())),
       Prop<&C::TabVisible, &C::SetTabVisible>("TabVisible", tiBoolean(), 1),
       Event<&C::FOnHide>("OnHide", "TNotifyEvent"), Event<&C::FOnShow>("OnShow", "TNotifyEvent")},
      &TWinControl::CatalogProp);
  return catalogue.Find(name);
}

QV_DEFINE_CLASS(TTabSheet, TWinControl,
                PublishList({},
                            "BorderWidth Caption DoubleBuffered DragMode Enabled Font Height Highlighted "
                            "ImageIndex Left Constraints PageIndex ParentDoubleBuffered ParentFont ParentShowHint "
                            "PopupMenu ShowHint TabVisible Top Width OnContextPopup OnDragDrop OnDragOver "
                            "OnEndDrag OnEnter OnExit OnHide OnMouseDown OnMouseEnter OnMouseLeave OnMouseMove "
                            "OnMouseUp OnResize OnShow OnStartDrag",
                            &TTabSheet::CatalogProp))

TTabSheet::TTabSheet(TComponent* owner) : TWinControl(owner) {
  // Sheets start hidden and fill their parent's client area; csAcceptsControls lets other controls
  // be placed on them.
  controlStyle_ = csAcceptsControls | csClickEvents | csDoubleClicks | csParentBackground;
  InitVisible(false);
  SetAlign(alClient);
}

// Null when the parent is not a page control, and the page-related methods then do nothing or
// return -1.
TPageControl* TTabSheet::PageControl() const { return As<TPageControl>(Parent()); }

void TTabSheet::SetImageIndex(int v) {
  if (imageIndex_ == v) return;
  imageIndex_ = v;
  if (TPageControl* pc = PageControl()) pc->UpdateTabImages();
}

void TTabSheet::SetPageControl(TPageControl* pageControl) { SetParent(pageControl); }

int TTabSheet::PageIndex() const {
  TPageControl* pc = PageControl();
  return pc ? pc->IndexOfPage(this) : -1;
}

void TTabSheet::SetPageIndex(int v) {
  if (TPageControl* pc = PageControl()) pc->MovePage(this, v);
}

// Counts the visible tabs before this sheet. With pages A (visible), B (hidden) and C, C's tab
// index is 1.
int TTabSheet::TabIndex() const {
  TPageControl* pc = PageControl();
  if (!pc || !tabVisible_) return -1;
  int tab = 0;
  for (int i = 0; i < pc->PageCount(); ++i) {
    TTabSheet* p = pc->Pages(i);
    if (p == this) return tab;
    if (p->TabVisible()) ++tab;
  }
  return -1;
}

// After the tabs are rebuilt, hiding the active page's tab hands activation to the page
// FindNextPage returns. Showing a tab while no page is active makes this sheet the active one.
void TTabSheet::SetTabVisible(bool v) {
  if (tabVisible_ == v) return;
  tabVisible_ = v;
  TPageControl* pc = PageControl();
  if (!pc) return;
  pc->UpdateTabs();
  if (!v && pc->ActivePage() == this)
    pc->SetActivePage(pc->FindNextPage(this, true));
  else if (v && !pc->ActivePage())
    pc->SetActivePage(this);
}

void TTabSheet::TextChanged() {
  // The base call runs first so the page control reads the new caption when it rebuilds its tabs.
  TWinControl::TextChanged();
  if (TPageControl* pc = PageControl()) pc->UpdateTabs();
}

}  // namespace qv

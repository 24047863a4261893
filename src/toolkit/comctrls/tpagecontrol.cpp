/*
 * Keeps the page control's ordered list of tab sheets and the active one, and builds the tab strip
 * from the sheets whose tab is visible. So a tab index counts only visible tabs, while a page
 * index counts all sheets. Sheets join and leave through ChildAdded and ChildRemoved, and each
 * change rebuilds the tabs. SetActivePage hides every other sheet, shows and raises the chosen
 * one, then fires the old sheet's OnHide and the new one's OnShow. Moves made by the user go
 * through CanChange first and Change after.
 */
#include "toolkit/comctrls/tpagecontrol.h"

#include <algorithm>
#include "toolkit/comctrls/ttabsheet.h"
#include "toolkit/kernel/publish.h"

namespace qv {

QV_DEFINE_CLASS(TPageControl, TCustomTabControl,
                PublishList({},
                            "ActivePage Align Anchors BiDiMode Constraints DockSite DoubleBuffered DragCursor "
                            "DragKind DragMode Enabled Font HotTrack Images MultiLine ParentBiDiMode "
                            "ParentDoubleBuffered ParentFont ParentShowHint PopupMenu RaggedRight ScrollOpposite "
                            "ShowHint Style TabHeight TabOrder TabPosition TabStop TabWidth Visible OnChange "
                            "OnChanging OnContextPopup OnDockDrop OnDockOver OnDragDrop OnDragOver OnEndDock "
                            "OnEndDrag OnEnter OnExit OnGetSiteInfo OnMouseActivate OnMouseDown OnMouseEnter "
                            "OnMouseLeave OnMouseMove OnMouseUp OnResize OnStartDock OnStartDrag OnUnDock",
                            &TPageControl::CatalogProp))

const TPropInfo* TPageControl::CatalogProp(std::string_view name) {
  using C = TPageControl;
  static const TPropCatalogue catalogue(
      {Prop<&C::ActivePage, &C::SetActivePage>("ActivePage", ClassType<TTabSheet>("TTabSheet"))},
      &TCustomTabControl::CatalogProp);
  return catalogue.Find(name);
}

TPageControl::TPageControl(TComponent* owner) : TCustomTabControl(owner) {}

TPageControl::~TPageControl() {
  // Marks destruction first, so ChildRemoved only drops each sheet from the list and neither picks
  // a new active page nor rebuilds the tabs.
  MarkDestroying();
  activePage_ = nullptr;
  pages_.clear();
}

TTabSheet* TPageControl::Pages(int index) const {
  return index >= 0 && index < PageCount() ? pages_[size_t(index)] : nullptr;
}

int TPageControl::IndexOfPage(const TTabSheet* page) const {
  auto it = std::find(pages_.begin(), pages_.end(), page);
  return page && it != pages_.end() ? int(it - pages_.begin()) : -1;
}

void TPageControl::SetActivePage(TTabSheet* page) {
  if (page && IndexOfPage(page) < 0) return;
  TTabSheet* old = activePage_;
  activePage_ = page;
  // Visibility and the tab index are refreshed even when the page is unchanged, but the hide and
  // show events fire only on a real change.
  ShowActive();
  StoreTabIndex(page ? page->TabIndex() : -1);
  if (old == page) return;
  if (old) CallEvent<TNotifyEvent>(old->FOnHide, old);
  if (page) CallEvent<TNotifyEvent>(page->FOnShow, page);
}

// Only the active sheet is shown; the others keep their place but stay hidden.
void TPageControl::ShowActive() {
  for (TTabSheet* p : pages_)
    if (p != activePage_) p->SetVisible(false);
  if (activePage_) {
    activePage_->SetVisible(true);
    activePage_->BringToFront();
  }
}

TTabSheet* TPageControl::FindNextPage(TTabSheet* current, bool forward) const {
  int n = PageCount();
  if (n == 0) return nullptr;
  int start = IndexOfPage(current);
  // With no current page, the search starts as if just past the end, so forward finds the first
  // visible sheet and backward the last.
  if (start < 0) start = forward ? n - 1 : 0;
  for (int step = 1; step <= n; ++step) {
    // Adding n before the second modulo keeps a negative step in range. For example, with n = 3,
    // start 0 and a backward step, (-1 % 3 + 3) % 3 = 2. The current page is tried last, on step
    // n.
    int i = ((start + (forward ? step : -step)) % n + n) % n;
    if (pages_[size_t(i)]->TabVisible()) return pages_[size_t(i)];
  }
  return nullptr;
}

void TPageControl::SelectNextPage(bool forward) {
  TEventScope busy(this);  // OnChanging may free the page about to be shown
  TTabSheet* page = FindNextPage(activePage_, forward);
  // The current page comes back when its tab is the only visible one, and then nothing changes.
  if (!page || page == activePage_ || !CanChange()) return;
  SetActivePage(page);
  Change();
}

bool TPageControl::CtrlTab(bool forward) {
  if (PageCount() == 0) return false;
  SelectNextPage(forward);
  return true;
}

int TPageControl::TabImageIndex(int tab) const {
  TTabSheet* page = PageOfTab(tab);
  return page ? page->ImageIndex() : -1;
}

TTabSheet* TPageControl::PageOfTab(int tab) const {
  for (TTabSheet* p : pages_)
    if (p->TabVisible() && tab-- == 0) return p;
  return nullptr;
}

void TPageControl::UpdateTabs() {
  TItemStrings* tabs = TabItems();
  tabs->BeginUpdate();
  tabs->Clear();
  for (TTabSheet* p : pages_)
    if (p->TabVisible()) tabs->Add(p->Caption());
  tabs->EndUpdate();
  // The rebuilt list may put the active sheet's tab at a new position, so the tab index is stored
  // again.
  StoreTabIndex(activePage_ ? activePage_->TabIndex() : -1);
}

void TPageControl::MovePage(TTabSheet* page, int index) {
  int from = IndexOfPage(page);
  if (from < 0) return;
  // The index is clamped into the list, so an index that is too large moves the page to the end.
  index = std::clamp(index, 0, PageCount() - 1);
  if (index == from) return;
  pages_.erase(pages_.begin() + from);
  pages_.insert(pages_.begin() + index, page);
  UpdateTabs();
}

// Hidden sheets take the display area too, so every page has its final size at once.
void TPageControl::AlignControls(TControl* control, TRect& rect) {
  TCustomTabControl::AlignControls(control, rect);
  TRect area = ClientRect();
  AdjustClientRect(area);
  for (TTabSheet* p : pages_)
    if (!p->Visible() && p->Align() == alClient) p->SetBounds(area.Left, area.Top, area.Width(), area.Height());
}

void TPageControl::ChildAdded(TControl* control) {
  auto* page = As<TTabSheet>(control);
  if (!page) return;
  pages_.push_back(page);
  page->SetVisible(false);
  UpdateTabs();
  // The first sheet with a visible tab to join becomes active; later sheets stay hidden.
  if (!activePage_ && page->TabVisible()) SetActivePage(page);
}

// The sheet may be half destroyed here: it is only compared, never used.
void TPageControl::ChildRemoved(TControl* control) {
  auto it = std::find_if(pages_.begin(), pages_.end(),
                         [control](TTabSheet* p) { return static_cast<TControl*>(p) == control; });
  if (it == pages_.end()) return;
  int index = int(it - pages_.begin());
  pages_.erase(it);
  // During destruction the list is only trimmed, since the other sheets may already be gone.
  if (Destroying()) return;
  if (activePage_ && static_cast<TControl*>(activePage_) == control) {
    activePage_ = nullptr;
    // The sheet that took its place (or the one before it) becomes active.
    TTabSheet* next = nullptr;
    // The forward search starts at the removed index, which now holds the sheet that followed the
    // removed one.
    for (int i = index; !next && i < PageCount(); ++i)
      if (pages_[size_t(i)]->TabVisible()) next = pages_[size_t(i)];
    for (int i = index - 1; !next && i >= 0; --i)
      if (pages_[size_t(i)]->TabVisible()) next = pages_[size_t(i)];
    UpdateTabs();
    SetActivePage(next);
    return;
  }
  UpdateTabs();
}

bool TPageControl::PeerTabSelected(int index) {
  TTabSheet* page = PageOfTab(index);
  if (!page || page == activePage_) return true;
  // When CanChange refuses, false is returned and the active page stays.
  if (!CanChange()) return false;
  SetActivePage(page);
  Change();
  return true;
}

}  // namespace qv

/*
 * Keeps the tab texts in a TItemStrings and the current tab index on the control, and mirrors both
 * into a tab peer when one exists. Edits to the strings come back through the TItemsObserver
 * callbacks, which keep tabIndex_ on the same tab and pass the change to the peer. A user's click
 * arrives as PeerTabSelected, which runs OnChanging and then OnChange. Tab position and strip size
 * feed both the peer and AdjustClientRect, so changing them realigns the children; without a peer,
 * IndexOfTabAt measures the tabs itself from the font.
 */
#include "toolkit/comctrls/tcustomtabcontrol.h"

#include <algorithm>
#include "toolkit/backend/widgetbackend.h"
#include "toolkit/kernel/publish.h"

namespace qv {

QV_DEFINE_CLASS(TCustomTabControl, TWinControl, {})

const TPropInfo* TCustomTabControl::CatalogProp(std::string_view name) {
  using C = TCustomTabControl;
  // Built once; names not listed here are looked up in TWinControl's catalogue, and each third
  // argument is a default matching the field initialisers (TabIndex -1, Style tsTabs).
  static const TPropCatalogue catalogue(
      {Prop<&C::HotTrack, &C::SetHotTrack>("HotTrack", tiBoolean(), 0),
       Prop<&C::Images, &C::SetImages>("Images", ClassType<TCustomImageList>("TCustomImageList")),
       Prop<&C::MultiLine, &C::SetMultiLine>("MultiLine", tiBoolean(), 0),
       Prop<&C::RaggedRight, &C::SetRaggedRight>("RaggedRight", tiBoolean(), 0),
       Prop<&C::ScrollOpposite, &C::SetScrollOpposite>("ScrollOpposite", tiBoolean(), 0),
       Prop<&C::Style, &C::SetStyle>("Style", tiTabStyle(), tsTabs),
       Prop<&C::TabHeight, &C::SetTabHeight>("TabHeight", tiSmallInt(), 0),
       Prop<&C::TabIndex, &C::SetTabIndex>("TabIndex", tiInteger(), -1),
       Prop<&C::TabPosition, &C::SetTabPosition>("TabPosition", tiTabPosition(), tpTop),
       Prop<&C::Tabs, &C::SetTabs>("Tabs", ClassType<TStrings>("TStrings")),
       Prop<&C::TabWidth, &C::SetTabWidth>("TabWidth", tiSmallInt(), 0),
       Event<&C::FOnChange>("OnChange", "TNotifyEvent"), Event<&C::FOnChanging>("OnChanging", "TTabChangingEvent"),
       *TWinControl::TabStopTrue()},
      &TWinControl::CatalogProp);
  return catalogue.Find(name);
}

TCustomTabControl::TCustomTabControl(TComponent* owner) : TWinControl(owner), tabs_(new TItemStrings(this)) {
  controlStyle_ = csAcceptsControls | csDoubleClicks;
  InitGeometry(0, 0, 289, 193);
  SetTabStop(true);
}

TCustomTabControl::~TCustomTabControl() {
  MarkDestroying();
  if (images_) images_->RemoveObserver(this);
  if (Peer()) DestroyPeer();
  delete tabs_;
}

TStrings* TCustomTabControl::Tabs() const { return tabs_; }
void TCustomTabControl::SetTabs(TStrings* v) { tabs_->Assign(v); }

void TCustomTabControl::SetTabIndex(int v) { StoreTabIndex(v); }

void TCustomTabControl::StoreTabIndex(int v) {
  // Out-of-range values, including any index while there are no tabs, become -1: with 3 tabs, 5
  // gives -1. No OnChanging or OnChange fires here.
  if (v < -1 || v >= tabs_->Count()) v = -1;
  tabIndex_ = v;
  if (TabPeer()) TabPeer()->SetItemIndex(v);
}

void TCustomTabControl::SetTabPosition(TTabPosition v) {
  tabPosition_ = v;
  PushGeometry();
}

void TCustomTabControl::SetStyle(TTabStyle v) {
  style_ = v;
  if (TabPeer()) TabPeer()->SetTabStyle(v);
}

void TCustomTabControl::SetTabHeight(int v) {
  tabHeight_ = std::max(0, v);
  PushGeometry();
}

void TCustomTabControl::SetTabWidth(int v) {
  tabWidth_ = std::max(0, v);
  // Tab width does not enter AdjustClientRect, so a repaint is enough; height and position go
  // through PushGeometry to realign the children.
  if (Peer()) Peer()->Invalidate();
}

int TCustomTabControl::TabStripSize() const {
  // With TabHeight 0, one text line plus 8 pixels: a 13-pixel line gives a 21-pixel strip.
  return tabHeight_ > 0 ? tabHeight_ : WidgetBackend::TextHeight(*Font()) + 8;
}

void TCustomTabControl::AdjustClientRect(TRect& rect) const {
  TWinControl::AdjustClientRect(rect);
  int strip = TabStripSize();
  switch (tabPosition_) {
    case tpTop: rect.Top += strip; break;
    case tpBottom: rect.Bottom -= strip; break;
    case tpLeft: rect.Left += strip; break;
    case tpRight: rect.Right -= strip; break;
  }
  // The frame around the display area.
  rect.Left += 4;
  rect.Top += 4;
  rect.Right -= 4;
  rect.Bottom -= 4;
  // Clamps so a control too small for strip and frame gets an empty rectangle rather than an
  // inverted one.
  if (rect.Right < rect.Left) rect.Right = rect.Left;
  if (rect.Bottom < rect.Top) rect.Bottom = rect.Top;
}

int TCustomTabControl::IndexOfTabAt(int x, int y) const {
  if (Peer()) return TabPeer()->ItemAt({x, y});
  // Without a window: tabs side by side in the strip, each as wide as its text and padding.
  int strip = TabStripSize();
  bool vertical = tabPosition_ == tpLeft || tabPosition_ == tpRight;
  int across = vertical ? x : y, along = vertical ? y : x;
  // start is where the strip begins across it: for tpBottom with Height 193 and a 21-pixel strip,
  // y from 172 to 192 hits it.
  int start = tabPosition_ == tpBottom ? Height() - strip : tabPosition_ == tpRight ? Width() - strip : 0;
  if (across < start || across >= start + strip) return -1;
  // Tabs begin 2 pixels in; each takes TabWidth, or its text width plus 16.
  int pos = 2;
  for (int i = 0; i < tabs_->Count(); ++i) {
    int size = tabWidth_ > 0 ? tabWidth_ : WidgetBackend::TextExtent(*Font(), tabs_->Get(i)).cx + 16;
    if (along >= pos && along < pos + size) return i;
    pos += size;
  }
  return -1;
}

bool TCustomTabControl::CanChange() {
  bool allow = true;
  CallEvent<TTabChangingEvent>(FOnChanging, this, &allow);
  return allow;
}

void TCustomTabControl::Change() { CallEvent<TNotifyEvent>(FOnChange, this); }

bool TCustomTabControl::PeerTabSelected(int index) {
  // Reselecting the current tab fires no events; returning false refuses the selection and leaves
  // tabIndex_ unchanged.
  if (index == tabIndex_) return true;
  if (!CanChange()) return false;
  tabIndex_ = index;
  Change();
  return true;
}

void TCustomTabControl::ItemInserted(int index, const std::string& text) {
  if (TabPeer()) TabPeer()->ItemInsert(index, text);
  // An insert at or before the current tab shifts it right so the same tab stays current; the
  // first tab added to an empty list becomes current.
  if (tabIndex_ >= index) ++tabIndex_;
  if (tabIndex_ < 0 && tabs_->Count() == 1) tabIndex_ = 0;  // the first tab is current
  if (TabPeer()) TabPeer()->SetItemIndex(tabIndex_);
  UpdateTabImages();
}

void TCustomTabControl::ItemDeleted(int index) {
  if (TabPeer()) TabPeer()->ItemDelete(index);
  // Removing a tab before the current one shifts it left, removing the current last tab moves to
  // the new last, and removing the only tab gives -1: with 3 tabs and current 2, deleting 2 leaves
  // count 2, so 2 >= 2 gives 1.
  if (tabIndex_ > index || tabIndex_ >= tabs_->Count()) --tabIndex_;
  if (TabPeer()) TabPeer()->SetItemIndex(tabIndex_);
}

void TCustomTabControl::ItemChanged(int index, const std::string& text) {
  if (TabPeer()) TabPeer()->ItemSet(index, text);
}

void TCustomTabControl::ItemsReset() {
  // After a wholesale change the index is clamped into range, and a non-empty list gets a current
  // tab even without a peer.
  if (tabIndex_ >= tabs_->Count()) tabIndex_ = tabs_->Count() - 1;
  if (tabIndex_ < 0 && tabs_->Count() > 0) tabIndex_ = 0;
  if (!Peer()) return;
  tabs_->Mirror(*TabPeer(), true);
  TabPeer()->SetItemIndex(tabIndex_);
  UpdateTabImages();
}

void TCustomTabControl::FontChanged() {
  TWinControl::FontChanged();
  PushGeometry();
}

void TCustomTabControl::PushGeometry() {
  if (Peer()) {
    TabPeer()->SetTabPosition(tabPosition_);
    TabPeer()->SetTabStripSize(TabStripSize());
  }
  Realign();
}

std::unique_ptr<TWidgetPeer> TCustomTabControl::CreatePeer() {
  return KeepPeer(TPeerFactory<TTabPeer>::Create(PeerKind(), this), tabPeer_);
}

void TCustomTabControl::InitPeer() {
  TWinControl::InitPeer();
  TTabPeer* p = TabPeer();
  p->SetTabPosition(tabPosition_);
  p->SetTabStripSize(TabStripSize());
  p->SetTabStyle(style_);
  // Geometry and style go first, then the texts, then the index, so the index refers to tabs the
  // peer already has.
  tabs_->Mirror(*p, false);
  p->SetItemIndex(tabIndex_);
  UpdateTabImages();
}

void TCustomTabControl::SetImages(TCustomImageList* v) {
  if (v == images_) return;
  if (images_) {
    images_->RemoveObserver(this);
    images_->RemoveFreeNotification(this);
  }
  images_ = v;
  if (v) {
    v->AddObserver(this);
    // FreeNotification lets Notification clear images_ when the list is destroyed.
    v->FreeNotification(this);
  }
  UpdateTabImages();
}

void TCustomTabControl::UpdateTabImages() {
  TTabPeer* p = TabPeer();
  if (!p) return;
  // Images are found through TabImageIndex, so a subclass can map a tab to another image; with no
  // list each tab's image is cleared.
  for (int i = 0; i < tabs_->Count(); ++i) p->SetItemImage(i, images_ ? images_->Image(TabImageIndex(i)) : nullptr);
}

void TCustomTabControl::Notification(TComponent* component, TOperation operation) {
  TWinControl::Notification(component, operation);
  if (operation == opRemove && component == images_) {
    images_ = nullptr;
    UpdateTabImages();
  }
}

}  // namespace qv

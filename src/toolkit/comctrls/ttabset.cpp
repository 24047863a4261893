/*
 * A tab set keeps its tab captions in a TItemStrings created with this control, and receives that
 * list's inserts, deletes, edits and resets through the TItemsObserver overrides. Each change is
 * copied into the native tab peer when one exists, and tabIndex_ is adjusted so it keeps pointing
 * at the same tab or at -1. Every selection, whether set from script or picked in the peer, goes
 * through SetTabIndex, which asks OnChange first and then pushes the result to the peer. An image
 * list, watched both as an observer and through free notification, supplies one glyph per tab
 * position.
 */
#include "toolkit/comctrls/ttabset.h"

#include "toolkit/kernel/etoolkiterror.h"
#include "toolkit/kernel/publish.h"

namespace qv {

namespace {
// Built once as a function-local static; the names follow TTabSetTabStyle's declarators in order.
const TTypeInfo* tiTabSetStyle() {
  static const TTypeInfo t = TTypeInfo::Enum("TTabSetTabStyle", {"tsStandard", "tsOwnerDraw"});
  return &t;
}
}  // namespace

using S = TTabSet;
// The defaults given here agree with the member initializers in the header, for example TabIndex
// -1 and TabPosition 1.
QV_DEFINE_CLASS(
    TTabSet, TWinControl,
    PublishList({Prop<&S::AutoScroll, &S::SetAutoScroll>("AutoScroll", tiBoolean(), 1),
                 Prop<&S::BackgroundColor, &S::SetBackgroundColor>("BackgroundColor", tiColor(), clBtnFace),
                 Prop<&S::DitherBackground, &S::SetDitherBackground>("DitherBackground", tiBoolean(), 1),
                 Prop<&S::EndMargin, &S::SetEndMargin>("EndMargin", tiInteger(), 5),
                 Prop<&S::Images, &S::SetImages>("Images", ClassType<TCustomImageList>("TCustomImageList")),
                 Prop<&S::SelectedColor, &S::SetSelectedColor>("SelectedColor", tiColor(), clBtnFace),
                 Prop<&S::SoftTop, &S::SetSoftTop>("SoftTop", tiBoolean(), 0),
                 Prop<&S::StartMargin, &S::SetStartMargin>("StartMargin", tiInteger(), 5),
                 Prop<&S::TabStyle, &S::SetTabStyle>("Style", tiTabSetStyle(), tsStandard),
                 Prop<&S::TabHeight, &S::SetTabHeight>("TabHeight", tiInteger(), 20),
                 Prop<&S::Tabs, &S::SetTabs>("Tabs", ClassType<TStrings>("TStrings")),
                 Prop<&S::TabIndex, &S::SetTabIndex>("TabIndex", tiInteger(), -1),
                 Prop<&S::TabPosition, &S::SetTabPosition>("TabPosition", tiTabPosition(), 1),
                 Prop<&S::UnselectedColor, &S::SetUnselectedColor>("UnselectedColor", tiColor(), clWindow),
                 Prop<&S::TabWidth, &S::SetTabWidth>("TabWidth", tiInteger(), 0),
                 Event<&S::FOnChange>("OnChange", "TTabChangeEvent"),
                 Event<&S::FOnDrawTab>("OnDrawTab", "TDrawTabEvent"),
                 Event<&S::FOnGetImageIndex>("OnGetImageIndex", "TTabGetImageEvent"),
                 Event<&S::FOnMeasureTab>("OnMeasureTab", "TMeasureTabEvent")},
                "Align Anchors AutoScroll BackgroundColor Constraints DitherBackground DragCursor DragKind "
                "DragMode Enabled EndMargin Font Images ParentShowHint PopupMenu ShowHint StartMargin "
                "SelectedColor SoftTop Style TabHeight Tabs TabIndex TabPosition UnselectedColor Visible TabWidth "
                "OnClick OnChange OnDragDrop OnDragOver OnDrawTab OnEndDock OnEndDrag OnEnter OnExit "
                "OnGetImageIndex OnMeasureTab OnMouseActivate OnMouseDown OnMouseEnter OnMouseLeave OnMouseMove "
                "OnMouseUp OnStartDock OnStartDrag",
                &TWinControl::CatalogProp))

TTabSet::TTabSet(TComponent* owner) : TWinControl(owner), tabs_(new TItemStrings(this)) {
  InitGeometry(0, 0, 185, 21);
  SetTabStop(true);
}

TTabSet::~TTabSet() {
  // Stops the image list from calling ImageListChanged on this control after it is gone.
  if (images_) images_->RemoveObserver(this);
  delete tabs_;
}

// allow starts true and is passed by pointer, so the result is true unless the handler cleared it.
bool TTabSet::CanChange(int newIndex) {
  bool allow = true;
  CallEvent<TTabChangeEvent>(FOnChange, this, newIndex, &allow);
  return allow;
}

void TTabSet::SetTabIndex(int v) {
  // Setting the current index again fires neither OnChange nor Click.
  if (v == tabIndex_) return;
  // -1 means no tab; with 3 tabs the valid values are -1 to 2, so 3 throws before any event fires.
  if (v < -1 || v >= tabs_->Count()) throw EToolkitError("EInvalidOperation", "Tab index out of bounds");
  TEventScope scope(this);
  // On a refusal, or when the control is being freed, the old index stays. The peer, which may
  // already show the picked tab, is set back to the old one unless the control is being freed.
  if (!CanChange(v) || FreePending()) {
    if (TTabPeer* p = PeerView(tabPeer_); p && !FreePending()) p->SetItemIndex(tabIndex_);
    return;
  }
  // The new index is stored before the peer update and Click, so OnClick handlers read the new
  // value.
  tabIndex_ = v;
  if (TTabPeer* p = PeerView(tabPeer_)) p->SetItemIndex(v);
  Click();
}

void TTabSet::SetTabPosition(int v) {
  // The value is stored even without a peer, because InitPeer applies it to any peer created
  // later.
  tabPosition_ = v;
  if (TTabPeer* p = PeerView(tabPeer_)) p->SetTabPosition(v);
}

void TTabSet::SetImages(TCustomImageList* v) {
  if (v == images_) return;
  // The old list is detached from both the observer and the free-notification links before the new
  // one is attached.
  if (images_) {
    images_->RemoveObserver(this);
    images_->RemoveFreeNotification(this);
  }
  images_ = v;
  if (v) {
    v->AddObserver(this);
    v->FreeNotification(this);
  }
  PushImages();
}

// Tab i gets image i of the list, or every glyph is cleared when there is no list. Without a peer
// this does nothing, and InitPeer calls it again later.
void TTabSet::PushImages() {
  TTabPeer* p = PeerView(tabPeer_);
  if (!p) return;
  for (int i = 0; i < tabs_->Count(); ++i) p->SetItemImage(i, images_ ? images_->Image(i) : nullptr);
}

int TTabSet::ItemAtPos(TPoint pt) const {
  if (TTabPeer* p = PeerView(tabPeer_)) return p->ItemAt(pt);
  return -1;
}

void TTabSet::Notification(TComponent* component, TOperation operation) {
  TWinControl::Notification(component, operation);
  // The image list is being freed: the pointer is dropped so it is never used again, and all
  // glyphs are cleared.
  if (operation == opRemove && component == images_) {
    images_ = nullptr;
    PushImages();
  }
}

// A tab the user picked goes through SetTabIndex (OnChange, then OnClick).
bool TTabSet::PeerTabSelected(int index) {
  // Returns false when OnChange kept the old tab.
  SetTabIndex(index);
  return tabIndex_ == index;
}

void TTabSet::BoundsChanged(bool sized) {
  TWinControl::BoundsChanged(sized);
  // Only real size changes resize the strip, and it always takes the control's full height.
  if (TTabPeer* p = PeerView(tabPeer_); p && sized) p->SetTabStripSize(Height());
}

// An insert at or before the current tab shifts it right: with current tab 2, inserting at 1 gives
// 3 and inserting at 3 leaves 2. With no tab (-1) the index stays -1. The index and glyphs are
// re-sent because images follow positions, and positions have shifted.
void TTabSet::ItemInserted(int index, const std::string& text) {
  if (TTabPeer* p = PeerView(tabPeer_)) p->ItemInsert(index, text);
  if (tabIndex_ >= index) ++tabIndex_;
  if (TTabPeer* p = PeerView(tabPeer_)) p->SetItemIndex(tabIndex_);
  PushImages();
}

// A delete before the current tab shifts it left, so tab 3 becomes 2 after deleting 1. An index
// equal to or past Count(), as read here, also steps back: with Count() at 2 an index of 2 becomes
// 1, and with no tabs left 0 becomes -1.
void TTabSet::ItemDeleted(int index) {
  if (TTabPeer* p = PeerView(tabPeer_)) p->ItemDelete(index);
  if (tabIndex_ > index || tabIndex_ >= tabs_->Count()) --tabIndex_;
  if (TTabPeer* p = PeerView(tabPeer_)) p->SetItemIndex(tabIndex_);
}

void TTabSet::ItemChanged(int index, const std::string& text) {
  if (TTabPeer* p = PeerView(tabPeer_)) p->ItemSet(index, text);
}

void TTabSet::ItemsReset() {
  // After a bulk reset, an index past the end is clamped to the last tab, or to -1 when the list
  // is empty.
  if (tabIndex_ >= tabs_->Count()) tabIndex_ = tabs_->Count() - 1;
  TTabPeer* p = PeerView(tabPeer_);
  if (!p) return;
  tabs_->Mirror(*p, true);
  p->SetItemIndex(tabIndex_);
  PushImages();
}

// The new peer is returned for the base class to own; tabPeer_ is filled through KeepPeer and
// later read back through PeerView.
std::unique_ptr<TWidgetPeer> TTabSet::CreatePeer() {
  return KeepPeer(TPeerFactory<TTabPeer>::Create(PeerKind(), this), tabPeer_);
}

// Order matters: position and strip size come first, then the items, then the selection, which
// indexes those items. Glyphs go last because they are set per existing item.
void TTabSet::InitPeer() {
  TWinControl::InitPeer();
  tabPeer_->SetTabPosition(tabPosition_);
  tabPeer_->SetTabStripSize(Height());
  tabs_->Mirror(*tabPeer_, false);
  tabPeer_->SetItemIndex(tabIndex_);
  PushImages();
}

}  // namespace qv

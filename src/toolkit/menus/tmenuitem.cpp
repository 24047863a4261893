/*
 * Implements menu items as a tree: each item keeps its children in order plus a parent pointer,
 * and may mirror itself in a backend peer created through WidgetBackend. Structural changes keep
 * the two trees aligned: Insert attaches the child's peer at the same index and Remove destroys
 * it. Setters store the value and forward it to the peer when one exists, while PushState sends
 * the whole state to a new peer. The streaming hooks present the hidden root item of a TMenu as
 * the menu itself.
 */
#include "toolkit/menus/tmenuitem.h"

#include <algorithm>
#include "toolkit/backend/widgetbackend.h"
#include "toolkit/graphics/tbitmap.h"
#include "toolkit/kernel/etoolkiterror.h"
#include "toolkit/kernel/publish.h"
#include "toolkit/kernel/tbasicaction.h"
#include "toolkit/menus/tmenu.h"

namespace qv {

using M = TMenuItem;
// Published defaults are 2 for AutoHotkeys and AutoLineReduction, 1 for Enabled and Visible, -1
// for ImageIndex and 0 for the other flags.
QV_DEFINE_CLASS(TMenuItem, TComponent,
                {Prop<&M::Action, &M::SetAction>("Action", ClassType<TBasicAction>("TBasicAction")),
                 Prop<&M::AutoCheck, &M::SetAutoCheck>("AutoCheck", tiBoolean(), 0),
                 Prop<&M::AutoHotkeys, &M::SetAutoHotkeys>("AutoHotkeys", tiMenuItemAutoFlag(), 2),
                 Prop<&M::AutoLineReduction, &M::SetAutoLineReduction>("AutoLineReduction", tiMenuItemAutoFlag(), 2),
                 Prop<&M::Bitmap, &M::SetBitmap>("Bitmap", ClassType<TBitmap>("TBitmap")),
                 Prop<&M::Break, &M::SetBreak>("Break", tiMenuBreak(), 0),
                 Prop<&M::Caption, &M::SetCaption>("Caption", tiCaption()),
                 Prop<&M::Checked, &M::SetChecked>("Checked", tiBoolean(), 0),
                 Prop<&M::Default, &M::SetDefault>("Default", tiBoolean(), 0),
                 Prop<&M::Enabled, &M::SetEnabled>("Enabled", tiBoolean(), 1),
                 Prop<&M::GroupIndex, &M::SetGroupIndex>("GroupIndex", tiByte(), 0),
                 Prop<&M::HelpContext, &M::SetHelpContext>("HelpContext", tiHelpContext(), 0),
                 Prop<&M::Hint, &M::SetHint>("Hint", tiString()),
                 Prop<&M::ImageIndex, &M::SetImageIndex>("ImageIndex", tiImageIndex(), -1),
                 Prop<&M::RadioItem, &M::SetRadioItem>("RadioItem", tiBoolean(), 0),
                 Prop<&M::ShortCut, &M::SetShortCut>("ShortCut", tiShortCut(), 0),
                 Prop<&M::Visible, &M::SetVisible>("Visible", tiBoolean(), 1),
                 Event<&M::FOnAdvancedDrawItem>("OnAdvancedDrawItem", "TAdvancedMenuDrawItemEvent"),
                 Event<&M::FOnClick>("OnClick", "TNotifyEvent"),
                 Event<&M::FOnDrawItem>("OnDrawItem", "TMenuDrawItemEvent"),
                 Event<&M::FOnMeasureItem>("OnMeasureItem", "TMenuMeasureItemEvent")})

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner) {}

// The item first detaches from its parent. Each child's destructor then calls Remove on this item,
// which shrinks items_ so the loop ends.
TMenuItem::~TMenuItem() {
  MarkDestroying();
  if (parent_) parent_->Remove(this);
  while (!items_.empty()) delete items_.front();
  peer_.reset();
  delete bitmap_;
}

TMenuItem* TMenuItem::Items(int index) const {
  if (index < 0 || index >= Count()) throw EToolkitError("EMenuError", FormatMessage("Menu index out of range", index));
  return items_[size_t(index)];
}

int TMenuItem::MenuIndex() const { return parent_ ? parent_->IndexOf(this) : -1; }

// With three siblings, an index of 10 clamps to 2. After Remove the list has one item fewer, so
// the clamped index is still a valid insert position, and Insert rebuilds the item's peer.
void TMenuItem::SetMenuIndex(int index) {
  if (!parent_) return;
  TMenuItem* p = parent_;
  index = std::clamp(index, 0, p->Count() - 1);
  if (index == MenuIndex()) return;
  p->Remove(this);
  p->Insert(index, this);
}

// The index may equal Count, which appends. An item that already has a parent is refused rather
// than shared between two trees.
void TMenuItem::Insert(int index, TMenuItem* item) {
  if (!item) return;
  if (item->parent_) throw EToolkitError("EMenuError", "Menu inserted twice");
  if (index < 0 || index > Count()) throw EToolkitError("EMenuError", "Menu index out of range");
  items_.insert(items_.begin() + index, item);
  item->parent_ = this;
  // A peer is made only under a parent that has one, so detached subtrees stay without peers.
  if (peer_ && !item->peer_) item->CreatePeer(TMenuPeerKind::Item);
  if (peer_ && item->peer_) peer_->InsertChild(index, item->peer_.get());
}

void TMenuItem::Delete(int index) { Remove(Items(index)); }

// The item is only unlinked, not deleted, and its peer subtree is destroyed. An item that is not
// in the list is ignored.
void TMenuItem::Remove(TMenuItem* item) {
  auto it = std::find(items_.begin(), items_.end(), item);
  if (it == items_.end()) return;
  if (peer_ && item->peer_) peer_->RemoveChild(item->peer_.get());
  item->DestroyPeer();
  items_.erase(it);
  item->parent_ = nullptr;
}

// Each delete removes the child from items_ through its destructor.
void TMenuItem::Clear() {
  while (!items_.empty()) delete items_.back();
}

int TMenuItem::IndexOf(const TMenuItem* item) const {
  auto it = std::find(items_.begin(), items_.end(), item);
  return it == items_.end() ? -1 : int(it - items_.begin());
}

namespace {
// A single & is dropped and && keeps one &: E&xit gives Exit, and A&&B gives A&B.
std::string StripHotkey(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '&') {
      if (i + 1 < s.size() && s[i + 1] == '&') out += s[++i];
      continue;
    }
    out += s[i];
  }
  return out;
}
}  // namespace

// Only direct children are searched, and the first one whose stripped caption matches by SameText
// is returned.
TMenuItem* TMenuItem::Find(const std::string& caption) const {
  std::string want = StripHotkey(caption);
  for (TMenuItem* i : items_)
    if (SameText(StripHotkey(i->caption_), want)) return i;
  return nullptr;
}

// Only a root item holds menu_, which the TMenu constructor sets.
TMenu* TMenuItem::GetParentMenu() const {
  const TMenuItem* i = this;
  while (i->parent_) i = i->parent_;
  return i->menu_;
}

// Top-level items report the menu, so streaming never sees the hidden root item.
TComponent* TMenuItem::GetParentComponent() const {
  if (parent_ && parent_->menu_) return parent_->menu_;
  return parent_;
}

void TMenuItem::SetParentComponent(TComponent* parent) {
  if (auto* menu = As<TMenu>(parent))
    menu->Items()->Add(this);
  else if (auto* item = As<TMenuItem>(parent))
    item->Add(this);
}

void TMenuItem::GetChildren(const TGetChildProc& proc, TComponent* root) {
  for (int i = 0; i < Count(); ++i)
    if (Items(i)->Owner() == root) proc(Items(i));
}

void TMenuItem::SetChildOrder(TComponent* child, int order) {
  if (auto* item = As<TMenuItem>(child); item && item->Parent()) item->SetMenuIndex(order);
}

// Once a peer exists, further calls do nothing; when the backend returns no peer, the children get
// none either. This item's own state is pushed before the child peers are created and attached at
// their indexes.
void TMenuItem::CreatePeer(TMenuPeerKind kind) {
  if (peer_) return;
  peer_ = WidgetBackend::CreateMenuPeer(kind, this);
  if (!peer_) return;
  PushState();
  for (size_t i = 0; i < items_.size(); ++i) {
    items_[i]->CreatePeer(TMenuPeerKind::Item);
    if (items_[i]->peer_) peer_->InsertChild(int(i), items_[i]->peer_.get());
  }
}

void TMenuItem::DestroyPeer() {
  for (TMenuItem* i : items_) i->DestroyPeer();
  peer_.reset();
}

void TMenuItem::SetMenuStyle(std::shared_ptr<const TMenuStyle> style) {
  style_ = std::move(style);
  if (peer_) peer_->SetStyle(style_);
}

void TMenuItem::PushState() {
  // The style goes to any peer kind; the caption, check and other item state go only to Item
  // peers.
  if (peer_ && style_) peer_->SetStyle(style_);
  if (!peer_ || peer_->Kind() != TMenuPeerKind::Item) return;
  peer_->SetCaption(caption_);
  peer_->SetShortCut(shortCut_);
  // The first argument combines checked, AutoCheck and RadioItem; the second is the checked state
  // itself.
  peer_->SetChecked(checked_ || autoCheck_ || radioItem_, checked_);
  peer_->SetEnabled(enabled_);
  peer_->SetVisible(visible_);
  peer_->SetDefault(default_);
  peer_->SetHint(hint_);
  UpdateImages();
}

void TMenuItem::SetImageIndex(int v) {
  if (imageIndex_ == v) return;
  imageIndex_ = v;
  UpdateImages();
}

// A list image wins when the menu has Images and ImageIndex is at least 0. Otherwise a non-empty
// Bitmap is used, and failing both, null is sent. Children are refreshed even when this item has
// no peer.
void TMenuItem::UpdateImages() {
  if (peer_ && peer_->Kind() == TMenuPeerKind::Item) {
    TMenu* menu = GetParentMenu();
    const TImagePeer* image = nullptr;
    if (menu && menu->Images() && imageIndex_ >= 0)
      image = menu->Images()->Image(imageIndex_);
    else if (bitmap_ && !bitmap_->Empty())
      image = bitmap_->DrawImage();
    peer_->SetImage(image);
  }
  for (TMenuItem* i : items_) i->UpdateImages();
}

void TMenuItem::SetCaption(const std::string& v) {
  caption_ = v;
  if (peer_) peer_->SetCaption(v);
}

// A checked radio item unchecks the radio items of its group.
void TMenuItem::SetChecked(bool v) {
  checked_ = v;
  // Only siblings under the same parent are unchecked. They are unchecked with false, so the call
  // does not cascade further.
  if (v && radioItem_ && parent_)
    for (TMenuItem* s : parent_->items_)
      if (s != this && s->radioItem_ && s->groupIndex_ == groupIndex_ && s->checked_) s->SetChecked(false);
  if (peer_) peer_->SetChecked(checked_ || autoCheck_ || radioItem_, checked_);
}

void TMenuItem::SetEnabled(bool v) {
  enabled_ = v;
  if (peer_) peer_->SetEnabled(v);
}

void TMenuItem::SetVisible(bool v) {
  visible_ = v;
  if (peer_) peer_->SetVisible(v);
}

// Rerunning SetChecked applies the group rule to the new flag and refreshes the peer.
void TMenuItem::SetRadioItem(bool v) {
  radioItem_ = v;
  SetChecked(checked_);
}

void TMenuItem::SetGroupIndex(int v) {
  groupIndex_ = v;
  SetChecked(checked_);
}

void TMenuItem::SetDefault(bool v) {
  default_ = v;
  if (peer_) peer_->SetDefault(v);
}

void TMenuItem::SetShortCut(int v) {
  shortCut_ = v;
  if (peer_) peer_->SetShortCut(v);
}

void TMenuItem::SetHint(const std::string& v) {
  hint_ = v;
  if (peer_) peer_->SetHint(v);
}

void TMenuItem::SetAutoCheck(bool v) {
  autoCheck_ = v;
  SetChecked(checked_);
}

// The bitmap is created on first access, so the getter never returns null. SetBitmap copies into
// this owned bitmap through Assign.
TBitmap* TMenuItem::Bitmap() {
  if (!bitmap_) bitmap_ = new TBitmap;
  return bitmap_;
}

void TMenuItem::SetBitmap(TBitmap* v) { Bitmap()->Assign(v); }

void TMenuItem::SetAction(TBasicAction* v) {
  // The free notification lets Notification clear action_ when the action is destroyed.
  if (action_) action_->RemoveFreeNotification(this);
  action_ = v;
  if (v) v->FreeNotification(this);
}

void TMenuItem::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  if (operation == opRemove && component == action_) action_ = nullptr;
}

// A disabled item ignores the click. AutoCheck toggles before the handler runs, so the handler
// sees the new state. OnClick takes precedence over the action, and the peer's check mark is
// refreshed afterwards.
void TMenuItem::Click() {
  if (!enabled_) return;
  TEventScope busy(this);
  if (autoCheck_) SetChecked(!checked_);
  if (FOnClick.Assigned())
    CallEvent<TNotifyEvent>(FOnClick, this);
  else if (action_)
    action_->Execute();
  if (peer_) peer_->SetChecked(checked_ || autoCheck_ || radioItem_, checked_);
}

// menu_ is set only on a menu's root item, so calls on other items reach no RootAboutToShow.
void TMenuItem::MenuAboutToShow() {
  TEventScope busy(menu_);
  if (menu_) menu_->RootAboutToShow();
}

}  // namespace qv

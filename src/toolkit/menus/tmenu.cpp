/*
 * Implements a menu component that owns a hidden root TMenuItem, which holds the visible item
 * tree. The menu registers with its image list both as an observer and for free notification, so a
 * change to the list or its removal reaches every item through UpdateImages. Short cut lookup
 * walks the tree depth first.
 */
#include "toolkit/menus/tmenu.h"

#include "toolkit/kernel/publish.h"
#include "toolkit/menus/tmenuitem.h"

namespace qv {

QV_DEFINE_CLASS(TMenu, TComponent,
                {Prop<&TMenu::AutoHotkeys, &TMenu::SetAutoHotkeys>("AutoHotkeys", tiMenuItemAutoFlag(), 0),
                 Prop<&TMenu::AutoLineReduction, &TMenu::SetAutoLineReduction>("AutoLineReduction",
                                                                               tiMenuItemAutoFlag(), 0),
                 Prop<&TMenu::BiDiMode, &TMenu::SetBiDiMode>("BiDiMode", tiBiDiMode()),
                 NotStored(Prop<&TMenu::Items>("Items", ClassType<TMenuItem>("TMenuItem"))),
                 Prop<&TMenu::OwnerDraw, &TMenu::SetOwnerDraw>("OwnerDraw", tiBoolean(), 0),
                 Prop<&TMenu::Images, &TMenu::SetImages>("Images", ClassType<TCustomImageList>("TCustomImageList")),
                 Prop<&TMenu::ParentBiDiMode, &TMenu::SetParentBiDiMode>("ParentBiDiMode", tiBoolean(), 1)})

TMenu::TMenu(TComponent* owner) : TComponent(owner) {
  // The root has no owner. GetParentMenu finds the menu through this back pointer when it walks up
  // the tree.
  items_ = new TMenuItem(nullptr);
  items_->menu_ = this;
}

TMenu::~TMenu() {
  MarkDestroying();
  if (images_) images_->RemoveObserver(this);
  // Deleting the root deletes the whole item tree.
  delete items_;
}

namespace {
// Searches depth first. A disabled or hidden item is skipped together with its subitems, and a
// short cut of 0 never matches.
TMenuItem* FindIn(TMenuItem* item, int sc) {
  for (int i = 0; i < item->Count(); ++i) {
    TMenuItem* c = item->Items(i);
    if (!c->Enabled() || !c->Visible()) continue;
    if (c->ShortCut() == sc && sc != 0) return c;
    if (TMenuItem* f = FindIn(c, sc)) return f;
  }
  return nullptr;
}
}  // namespace

void TMenu::GetChildren(const TGetChildProc& proc, TComponent* root) {
  if (items_) items_->GetChildren(proc, root);
}

void TMenu::SetChildOrder(TComponent* child, int order) {
  if (auto* item = As<TMenuItem>(child); item && item->Parent()) item->SetMenuIndex(order);
}

TMenuItem* TMenu::FindShortCut(int sc) const { return FindIn(items_, sc); }

bool TMenu::IsShortCut(int sc) {
  TMenuItem* item = FindShortCut(sc);
  if (!item) return false;
  item->Click();
  return true;
}

// Returning early on the same list avoids registering twice. The items refresh after any switch,
// including a switch to null.
void TMenu::SetImages(TCustomImageList* v) {
  if (v == images_) return;
  if (images_) {
    images_->RemoveObserver(this);
    images_->RemoveFreeNotification(this);
  }
  images_ = v;
  if (v) {
    v->AddObserver(this);
    v->FreeNotification(this);
  }
  items_->UpdateImages();
}

void TMenu::ImageListChanged(TCustomImageList*) { items_->UpdateImages(); }

void TMenu::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  // Dropping the pointer keeps SetImages and the destructor from touching a freed list.
  if (operation == opRemove && component == images_) {
    images_ = nullptr;
    items_->UpdateImages();
  }
}

}  // namespace qv

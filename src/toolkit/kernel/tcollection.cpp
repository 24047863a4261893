/*
 * Manages an ordered list of items that point back to their collection. Items join and leave only
 * through InsertItem and RemoveItem, which set the back pointer, assign ids, notify, and report a
 * change. Deleting an item detaches it, and deleting the collection deletes the items still in it.
 * Change reports reach Update only while the update count is zero; after BeginUpdate, the
 * EndUpdate that returns the count to zero sends one whole-collection change instead. Assign
 * rebuilds the item list and copies each item through its published properties.
 */
#include "toolkit/kernel/tcollection.h"

#include <algorithm>
#include <memory>
#include "toolkit/kernel/etoolkiterror.h"
#include "toolkit/kernel/publish.h"
#include "toolkit/kernel/rtti.h"
#include "toolkit/kernel/tcomponent.h"

namespace qv {

QV_DEFINE_CLASS(TCollectionItem, TPersistent, {})
QV_DEFINE_CLASS(TCollection, TPersistent, {})

// --- TCollectionItem ---------------------------------------------------------------------

TCollectionItem::TCollectionItem(TCollection* collection) { SetCollection(collection); }

// An item deleted directly removes itself first, so the list does not keep a pointer to it.
TCollectionItem::~TCollectionItem() {
  if (collection_) collection_->RemoveItem(this);
}

void TCollectionItem::SetCollection(TCollection* collection) {
  if (collection == collection_) return;
  // The item leaves its old collection before joining the new one, so it is in at most one list;
  // RemoveItem clears collection_ and InsertItem sets it again.
  if (collection_) collection_->RemoveItem(this);
  if (collection) collection->InsertItem(this);
}

int TCollectionItem::Index() const {
  if (!collection_) return -1;
  const auto& items = collection_->items_;
  auto it = std::find(items.begin(), items.end(), this);
  return it == items.end() ? -1 : int(it - items.begin());
}

// An item outside any collection is left as it is.
void TCollectionItem::SetIndex(int index) {
  int current = Index();
  if (current < 0) return;
  auto& items = collection_->items_;
  // Out-of-range targets move to the nearest end, e.g. SetIndex(99) in a 3-item list gives index
  // 2.
  index = std::clamp(index, 0, int(items.size()) - 1);
  if (index == current) return;
  items.erase(items.begin() + current);
  items.insert(items.begin() + index, this);
  // A reorder is reported as a whole-collection change, not as a change to this item.
  Changed(true);
}

std::string TCollectionItem::DisplayName() const { return ClassName(); }

TPersistent* TCollectionItem::GetOwner() const { return collection_; }

std::string TCollectionItem::GetNamePath() const {
  if (!collection_) return ClassName();
  return collection_->GetNamePath() + "[" + std::to_string(Index()) + "]";
}

void TCollectionItem::Assign(TPersistent* source) {
  // Only items of exactly the same class are copied property by property; anything else goes to
  // the base Assign, and self-assignment is checked after that.
  if (!source || source->ClassInfo() != ClassInfo()) {
    TPersistent::Assign(source);
    return;
  }
  if (source == this) return;
  for (const TPropInfo* prop : ClassInfo()->Props()) {
    if (!prop->Readable()) continue;
    switch (prop->Kind()) {
      case tkMethod:
        if (prop->SetMethod) SetMethodProp(this, prop, GetMethodProp(source, prop));
        break;
      case tkClass: {
        TObject* from = GetObjectProp(source, prop);
        // Nested persistent objects that are not components are copied into in place; otherwise
        // the reference itself is shared through the setter, when there is one.
        auto* sub = As<TPersistent>(GetObjectProp(this, prop));
        if (sub && As<TPersistent>(from) && !sub->Is<TComponent>())
          sub->Assign(static_cast<TPersistent*>(from));
        else if (prop->SetObj)
          SetObjectProp(this, prop, from);
        break;
      }
      case tkFloat:
        if (prop->SetFloat) SetFloatProp(this, prop, GetFloatProp(source, prop));
        break;
      case tkString:
      case tkLString:
      case tkWString:
        if (prop->SetStr) SetStrProp(this, prop, GetStrProp(source, prop));
        break;
      default:
        // Remaining kinds, such as integers, enumerations, sets and characters, are copied as
        // ordinals when writable.
        if (prop->SetOrd) SetOrdProp(this, prop, GetOrdProp(source, prop));
    }
  }
}

void TCollectionItem::Changed(bool all) {
  // Changes made while an update is active are dropped, because EndUpdate reports the whole
  // collection. all = true passes null, which widens the report to the whole collection.
  if (collection_ && collection_->updateCount_ == 0) collection_->Changed(all ? nullptr : this);
}

// --- TCollection -------------------------------------------------------------------------

TCollection::TCollection(const TClassInfo* itemClass, TPersistent* owner) : itemClass_(itemClass), owner_(owner) {}

// The update count is raised and never lowered, so no Update runs during destruction.
TCollection::~TCollection() {
  // Items leave one by one (last first) without redisplay: the owner is going too.
  ++updateCount_;
  // Makes RemoveItem skip Notify for each item deleted below.
  clearing_ = true;
  while (!items_.empty()) delete items_.back();
}

TCollectionItem* TCollection::Items(int index) const {
  if (index < 0 || index >= Count())
    throw EToolkitError("EListError", FormatMessage("List index out of bounds (%d)", index));
  return items_[size_t(index)];
}

TCollectionItem* TCollection::CreateItem() {
  // A null item class and a class that builds something other than a TCollectionItem both end in
  // the throw below, after the stray object is deleted.
  TObject* obj = itemClass_ ? itemClass_->CreateObject() : nullptr;
  auto* item = As<TCollectionItem>(obj);
  if (!item) {
    delete obj;
    throw EToolkitError("EToolkitError", "Cannot create a collection item");
  }
  item->SetCollection(this);
  return item;
}

TCollectionItem* TCollection::Add() {
  TCollectionItem* item = CreateItem();
  // Attaches the item again only if it is not already in this collection.
  if (item->collection_ != this) item->SetCollection(this);
  return item;
}

TCollectionItem* TCollection::Insert(int index) {
  // Insert appends the item and then moves it, so it can send up to two change reports when no
  // update is active.
  TCollectionItem* item = Add();
  item->SetIndex(index);
  return item;
}

// Items validates the index first, so a bad index throws EListError before anything is deleted;
// the item's destructor removes it from the list.
void TCollection::Delete(int index) { delete Items(index); }

void TCollection::Clear() {
  if (items_.empty()) return;
  // Bracketing the deletes makes the removals produce one report, sent by EndUpdate; the catch
  // keeps the count balanced if a destructor throws.
  BeginUpdate();
  try {
    while (!items_.empty()) delete items_.back();
  } catch (...) {
    EndUpdate();
    throw;
  }
  EndUpdate();
}

void TCollection::Exchange(int a, int b) {
  // These calls only validate both indexes, throwing EListError before any swap.
  Items(a);
  Items(b);
  if (a == b) return;
  std::swap(items_[size_t(a)], items_[size_t(b)]);
  Changed(nullptr);
}

// ids come from a counter that only grows, so they stay fixed while items are reordered; an item
// that leaves and joins again gets a new id.
TCollectionItem* TCollection::FindItemID(int id) const {
  for (TCollectionItem* item : items_)
    if (item->id_ == id) return item;
  return nullptr;
}

void TCollection::BeginUpdate() { ++updateCount_; }

void TCollection::EndUpdate() {
  // An EndUpdate without a matching BeginUpdate is ignored at count zero.
  if (updateCount_ > 0 && --updateCount_ == 0) Changed(nullptr);
}

void TCollection::Changed(TCollectionItem* item) {
  if (updateCount_ == 0) Update(item);
}

void TCollection::Assign(TPersistent* source) {
  auto* other = As<TCollection>(source);
  if (!other) {
    TPersistent::Assign(source);
    return;
  }
  if (other == this) return;
  // The whole copy runs inside one update; Clear's own bracket only lowers the count from 2 to 1,
  // so one change is reported at the end.
  BeginUpdate();
  try {
    Clear();
    for (TCollectionItem* from : other->items_) Add()->Assign(from);
  } catch (...) {
    EndUpdate();
    throw;
  }
  EndUpdate();
}

std::string TCollection::GetNamePath() const {
  if (!owner_) return ClassName();
  std::string ownerPath = owner_->GetNamePath();
  // An owner whose name path is empty gives just the class name; otherwise the result is
  // "ownerPath.ClassName".
  return ownerPath.empty() ? ClassName() : ownerPath + "." + ClassName();
}

void TCollection::InsertItem(TCollectionItem* item) {
  items_.push_back(item);
  item->collection_ = this;
  item->id_ = nextId_++;
  // Notify runs after the item is listed and has its id.
  Notify(item, true);
  Changed(nullptr);
}

void TCollection::RemoveItem(TCollectionItem* item) {
  auto it = std::find(items_.begin(), items_.end(), item);
  // An item that is not in the list is ignored, so removing it a second time does nothing.
  if (it == items_.end()) return;
  // Ordinary removals notify before the item is erased; removals during the collection's
  // destruction skip this step.
  if (!clearing_) Notify(item, false);
  items_.erase(std::find(items_.begin(), items_.end(), item));
  item->collection_ = nullptr;
  Changed(nullptr);
}

}  // namespace qv

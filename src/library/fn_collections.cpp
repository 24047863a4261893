// Collections (a list view's columns, a status bar's panels, a header's sections …) reached by
// handle: count, items by index, adding, inserting, moving and removing. A handle that is not a
// collection (or item) gives null, false or -1; an index outside the collection gives null.
#include "library/calls.h"
#include "library/libraries.h"
#include "toolkit/kernel/tcollection.h"

namespace qv::lib {
namespace {

TCollection* collectionArg(DirectCall& c, Fallback f) { return objectOr<TCollection>(c, 0, f); }

void returnItem(DirectCall& c, TCollectionItem* item) { c.returnInt(bridge::handleOf(item)); }

void collectionCount(DirectCall& c) {
  if (TCollection* items = collectionArg(c, Fallback::Zero)) c.returnInt(items->Count());
}

void collectionItem(DirectCall& c) {
  TCollection* items = collectionArg(c, Fallback::Null);
  int64_t i = c.intArg(1);
  if (items && i >= 0 && i < items->Count()) returnItem(c, items->Items(int(i)));
}

void collectionAdd(DirectCall& c) {
  if (TCollection* items = collectionArg(c, Fallback::Null)) returnItem(c, items->Add());
}

void collectionInsert(DirectCall& c) {
  TCollection* items = collectionArg(c, Fallback::Null);
  int64_t i = c.intArg(1);
  if (items && i >= 0 && i <= items->Count()) returnItem(c, items->Insert(int(i)));
}

void collectionDelete(DirectCall& c) {
  TCollection* items = collectionArg(c, Fallback::False);
  if (!items) return;
  int64_t i = c.intArg(1);
  bool inside = i >= 0 && i < items->Count();
  if (inside) items->Delete(int(i));
  c.returnBool(inside);
}

void collectionClear(DirectCall& c) {
  if (TCollection* items = collectionArg(c, Fallback::False)) {
    items->Clear();
    c.returnBool(true);
  }
}

// The item's place in its collection; with a second argument, moves it there first.
void collectionIndex(DirectCall& c) {
  auto* item = objectArgAs<TCollectionItem>(c, 0);
  if (!item) {
    c.returnInt(-1);
    return;
  }
  if (c.argc() > 1 && c.arg(1) && gValueOps->kind(c.arg(1)) != int(ScriptKind::Null)) item->SetIndex(int(c.intArg(1)));
  c.returnInt(item->Index());
}

void collectionOf(DirectCall& c) {
  auto* item = objectArgAs<TCollectionItem>(c, 0);
  if (item && item->Collection()) c.returnInt(bridge::handleOf(item->Collection()));
}

constexpr Direct kDirect[] = {
    {DirectGroup::Objects, "collection_count", collectionCount, 1},
    {DirectGroup::Objects, "collection_item", collectionItem, 2},
    {DirectGroup::Objects, "collection_add", collectionAdd, 1},
    {DirectGroup::Objects, "collection_insert", collectionInsert, 2},
    {DirectGroup::Objects, "collection_delete", collectionDelete, 2},
    {DirectGroup::Objects, "collection_clear", collectionClear, 1},
    {DirectGroup::Objects, "collection_index", collectionIndex, 1},
    {DirectGroup::Objects, "collection_of", collectionOf, 1},
};

}  // namespace

extern const Family collectionFamily{{}, kDirect};

}  // namespace qv::lib

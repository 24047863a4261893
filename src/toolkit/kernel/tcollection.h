// Collections: ordered lists of items of one class, owned by a persistent object (a list view's
// columns, a status bar's panels). Items are created by the collection's item class, stream
// as the property's item list and tell the collection when they change.
#pragma once
#include <string>
#include <vector>
#include "toolkit/kernel/tpersistent.h"

namespace qv {

class TCollection;

class TCollectionItem : public TPersistent {
  QV_CLASS(TCollectionItem)
 public:
  // Adds the item to collection (may be null: the item stays unlisted).
  explicit TCollectionItem(TCollection* collection = nullptr);
  ~TCollectionItem() override;  // leaves its collection

  TCollection* Collection() const { return collection_; }
  // Moves the item to another collection (or out of any with null).
  void SetCollection(TCollection* collection);
  int Index() const;
  // Moves the item inside its collection; out-of-range indexes are clamped.
  void SetIndex(int index);
  // Unique in the collection for its lifetime, never reused.
  int ID() const { return id_; }
  virtual std::string DisplayName() const;
  virtual void SetDisplayName(const std::string&) {}
  TPersistent* GetOwner() const override;
  std::string GetNamePath() const override;
  // From an item of the same class: copies every published property that can be written
  // (sub-objects by their own Assign). Items with state beyond their properties override it.
  void Assign(TPersistent* source) override;

 protected:
  // Tells the collection the item changed (all: every item's look may depend on it).
  void Changed(bool all);

 private:
  friend class TCollection;
  TCollection* collection_ = nullptr;
  int id_ = 0;
};

class TCollection : public TPersistent {
  QV_CLASS(TCollection)
 public:
  // itemClass must be a TCollectionItem class that CreateItem can build; owner is what
  // GetOwner reports (the control publishing the collection).
  TCollection(const TClassInfo* itemClass = &TCollectionItem::StaticClassInfo(), TPersistent* owner = nullptr);
  ~TCollection() override;  // frees the items

  const TClassInfo* ItemClass() const { return itemClass_; }
  int Count() const { return int(items_.size()); }
  // Throws EListError "List index out of bounds (%d)" when index is outside.
  TCollectionItem* Items(int index) const;
  TCollectionItem* Add();
  TCollectionItem* Insert(int index);
  void Delete(int index);
  void Clear();
  // Exchanges two items' places (sorting by a column, moving a section).
  void Exchange(int a, int b);
  TCollectionItem* FindItemID(int id) const;
  // Changes between BeginUpdate and the matching EndUpdate report once, with a null item.
  void BeginUpdate();
  void EndUpdate();
  int UpdateCount() const { return updateCount_; }
  void Assign(TPersistent* source) override;
  TPersistent* GetOwner() const override { return owner_; }
  std::string GetNamePath() const override;

 protected:
  // Builds one item; the default creates an item of ItemClass() (a class whose object
  // constructor takes no collection) and adds it.
  virtual TCollectionItem* CreateItem();
  // After an item changed (null: the list or several items changed). Owners redisplay here.
  virtual void Update(TCollectionItem* item) {}
  // After an item joined (added) or is leaving (added false) the collection.
  virtual void Notify(TCollectionItem* item, bool added) {}
  void Changed(TCollectionItem* item);

 private:
  friend class TCollectionItem;
  void InsertItem(TCollectionItem* item);
  void RemoveItem(TCollectionItem* item);

  const TClassInfo* itemClass_;
  TPersistent* owner_;
  std::vector<TCollectionItem*> items_;
  int nextId_ = 0;
  int updateCount_ = 0;
  bool clearing_ = false;
};

}  // namespace qv

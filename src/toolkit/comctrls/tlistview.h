// List views: items with a caption, sub-items, images and a check box, shown as icons, small
// icons, a list or a report with columns. The control keeps the items; the window shows them
// through a row model, so a list of any length costs no window per item.
#pragma once
#include <functional>
#include <string>
#include <vector>
#include "toolkit/backend/tcomctrlpeers.h"
#include "toolkit/controls/twincontrol.h"
#include "toolkit/graphics/timagelist.h"
#include "toolkit/kernel/tcollection.h"

namespace qv {

class TCustomListView;
class TListItems;

enum TViewStyle { vsIcon, vsSmallIcon, vsList, vsReport };
enum TSortType { stNone, stData, stText, stBoth };
enum TItemChange { ctText, ctImage, ctState };

class TListColumn : public TCollectionItem {
  QV_CLASS(TListColumn)
 public:
  explicit TListColumn(TCollection* collection = nullptr);

  std::string Caption() const { return caption_; }
  void SetCaption(const std::string& v);
  int Width() const { return width_; }
  void SetWidth(int v);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment v);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool v);
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int v);
  int MinWidth() const { return minWidth_; }
  void SetMinWidth(int v);
  int MaxWidth() const { return maxWidth_; }
  void SetMaxWidth(int v);
  int Tag() const { return tag_; }
  void SetTag(int v) { tag_ = v; }
  std::string DisplayName() const override;
  void Assign(TPersistent* source) override;
  // The width the user dragged the column to, without a redisplay.
  void StoreWidth(int v) { width_ = v; }

 private:
  std::string caption_;
  int width_ = 50, imageIndex_ = -1, minWidth_ = 0, maxWidth_ = 0, tag_ = 0;
  TAlignment alignment_ = taLeftJustify;
  bool autoSize_ = false;
};

class TListColumns : public TCollection {
  QV_CLASS(TListColumns)
 public:
  explicit TListColumns(TCustomListView* owner = nullptr);
  TListColumn* Add() { return static_cast<TListColumn*>(TCollection::Add()); }
  TListColumn* Items(int index) const { return static_cast<TListColumn*>(TCollection::Items(index)); }
  TCustomListView* Owner() const { return owner_; }

 protected:
  void Update(TCollectionItem* item) override;

 private:
  TCustomListView* owner_;
};

class TListItem : public TPersistent {
  QV_CLASS(TListItem)
 public:
  explicit TListItem(TListItems* owner = nullptr) : owner_(owner) {}
  ~TListItem() override;

  TListItems* Owner() const { return owner_; }
  TCustomListView* ListView() const;
  int Index() const;
  std::string Caption() const { return caption_; }
  void SetCaption(const std::string& v);
  // The texts of the further columns.
  const std::vector<std::string>& SubItems() const { return subItems_; }
  void SetSubItems(std::vector<std::string> v);
  bool Checked() const { return checked_; }
  void SetChecked(bool v);
  bool Selected() const { return selected_; }
  void SetSelected(bool v);
  bool Focused() const;
  void SetFocused(bool v);
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int v);
  int StateIndex() const { return stateIndex_; }
  void SetStateIndex(int v);
  int Indent() const { return indent_; }
  void SetIndent(int v);
  intptr_t Data() const { return data_; }
  void SetData(intptr_t v) { data_ = v; }
  // Starts an in-place edit of the caption; false when it did not start.
  bool EditCaption();
  void CancelEdit();
  void Update();
  void Delete();
  void Assign(TPersistent* source) override;

 private:
  friend class TListItems;
  friend class TCustomListView;
  void Changed();
  TListItems* owner_;
  std::string caption_;
  std::vector<std::string> subItems_;
  int imageIndex_ = -1, stateIndex_ = -1, indent_ = 0;
  mutable int indexHint_ = -1;  // where the item last was: checked before a search
  intptr_t data_ = 0;
  bool checked_ = false, selected_ = false;
};

// The items of a list view; they belong to it and are freed with it.
class TListItems : public TPersistent {
  QV_CLASS(TListItems)
 public:
  explicit TListItems(TCustomListView* owner = nullptr) : owner_(owner) {}
  ~TListItems() override;

  TCustomListView* Owner() const { return owner_; }
  int Count() const { return int(items_.size()); }
  // Throws EListError "List index out of bounds (%d)" outside the items.
  TListItem* Item(int index) const;
  TListItem* Add();
  TListItem* Insert(int index);
  // Puts item (taken from any list it is in; null: a new item) at index; -1 appends.
  TListItem* AddItem(TListItem* item, int index);
  void Delete(int index);
  void Clear();
  // item must be a live item (of any list); -1 when it is not in this one.
  int IndexOf(const TListItem* item) const;
  // Whether the pointer is one of the items; the pointer is not read (it may be gone).
  bool Holds(const void* item) const;
  void BeginUpdate();
  void EndUpdate();
  int UpdateCount() const { return updateCount_; }
  void Assign(TPersistent* source) override;
  // Reorders by compare (<0, 0, >0; equal items keep their order); selections and focus
  // stay with their items. The items cannot be added or removed while this runs.
  void Sort(const std::function<int(TListItem*, TListItem*)>& compare);

 private:
  friend class TListItem;
  friend class TCustomListView;
  void Insert(TListItem* item, int index);
  void Remove(TListItem* item, bool notify);
  void CheckIndex(int index, bool allowEnd) const;
  TCustomListView* owner_;
  std::vector<TListItem*> items_;
  int updateCount_ = 0;
  bool changedInUpdate_ = false, sorting_ = false, removedInSort_ = false;
};

using TLVCompareEvent = void (*)(void* data, TObject* sender, TListItem* item1, TListItem* item2, int data2,
                                 int* compare);
using TLVColumnClickEvent = void (*)(void* data, TObject* sender, TListColumn* column);
using TLVEditingEvent = void (*)(void* data, TObject* sender, TListItem* item, bool* allowEdit);
using TLVEditedEvent = void (*)(void* data, TObject* sender, TListItem* item, std::string* s);
using TLVSelectItemEvent = void (*)(void* data, TObject* sender, TListItem* item, bool selected);
using TLVChangeEvent = void (*)(void* data, TObject* sender, TListItem* item, TItemChange change);
using TLVCheckedItemEvent = void (*)(void* data, TObject* sender, TListItem* item);
using TLVDeletedEvent = void (*)(void* data, TObject* sender, TListItem* item);

class TCustomListView : public TWinControl, private TListViewSource, private TImageListObserver {
  QV_CLASS(TCustomListView)
 public:
  explicit TCustomListView(TComponent* owner);
  ~TCustomListView() override;

  TListItems* Items() const { return items_; }
  void SetItems(TListItems* v) { items_->Assign(v); }
  TListColumns* Columns() const { return columns_; }
  void SetColumns(TListColumns* v) { columns_->Assign(v); }
  TListColumn* Column(int index) const { return columns_->Items(index); }

  TViewStyle ViewStyle() const { return viewStyle_; }
  void SetViewStyle(TViewStyle v);
  TSortType SortType() const { return sortType_; }
  void SetSortType(TSortType v);
  bool Checkboxes() const { return checkboxes_; }
  void SetCheckboxes(bool v);
  bool MultiSelect() const { return multiSelect_; }
  void SetMultiSelect(bool v);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool v);
  bool RowSelect() const { return rowSelect_; }
  void SetRowSelect(bool v) { rowSelect_ = v; }
  bool GridLines() const { return gridLines_; }
  void SetGridLines(bool v) { gridLines_ = v; }
  bool HideSelection() const { return hideSelection_; }
  void SetHideSelection(bool v) { hideSelection_ = v; }
  bool HotTrack() const { return hotTrack_; }
  void SetHotTrack(bool v) { hotTrack_ = v; }
  bool ColumnClick() const { return columnClick_; }
  void SetColumnClick(bool v) { columnClick_ = v; }
  bool ShowColumnHeaders() const { return showColumnHeaders_; }
  void SetShowColumnHeaders(bool v);
  bool OwnerData() const { return ownerData_; }
  void SetOwnerData(bool v) { ownerData_ = v; }
  bool OwnerDraw() const { return ownerDraw_; }
  void SetOwnerDraw(bool v) { ownerDraw_ = v; }
  int AllocBy() const { return allocBy_; }
  void SetAllocBy(int v) { allocBy_ = v; }
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle v);
  TCustomImageList* LargeImages() const { return largeImages_; }
  void SetLargeImages(TCustomImageList* v) { SetImageList(largeImages_, v); }
  TCustomImageList* SmallImages() const { return smallImages_; }
  void SetSmallImages(TCustomImageList* v) { SetImageList(smallImages_, v); }
  TCustomImageList* StateImages() const { return stateImages_; }
  void SetStateImages(TCustomImageList* v) { SetImageList(stateImages_, v); }

  // Run-time state.
  TListItem* Selected() const;  // the first selected item
  void SetSelected(TListItem* item);
  int SelCount() const;
  TListItem* ItemFocused() const { return focused_; }
  void SetItemFocused(TListItem* item);
  int ItemIndex() const;
  void SetItemIndex(int v);
  void ClearSelection();
  void SelectAll();
  bool IsEditing() const;
  TListItem* GetItemAt(int x, int y) const;
  TListItem* TopItem() const;
  void Scroll(int dx, int dy);

  // Sorts through OnCompare (data reaches it as its third argument), or by caption without
  // one; false when the list could not be sorted.
  bool CustomSort(int data);
  bool AlphaSort();

  QV_EVENT_ACCESSORS(OnCompare)
  QV_EVENT_ACCESSORS(OnColumnClick)
  QV_EVENT_ACCESSORS(OnEditing)
  QV_EVENT_ACCESSORS(OnEdited)
  QV_EVENT_ACCESSORS(OnSelectItem)
  QV_EVENT_ACCESSORS(OnChange)
  QV_EVENT_ACCESSORS(OnItemChecked)
  QV_EVENT_ACCESSORS(OnDeletion)
  QV_EVENT_ACCESSORS(OnInsert)
  static const TPropInfo* CatalogProp(std::string_view name);

 protected:
  TPeerKind PeerKind() const override { return TPeerKind::ListView; }
  std::unique_ptr<TWidgetPeer> CreatePeer() override;
  TListViewPeer* ViewPeer() const { return PeerView(viewPeer_); }
  void InitPeer() override;
  void Notification(TComponent* component, TOperation operation) override;

  TMethod FOnCompare, FOnColumnClick, FOnEditing, FOnEdited, FOnSelectItem, FOnChange, FOnItemChecked, FOnDeletion,
      FOnInsert, FOnChanging, FOnCustomDraw, FOnCustomDrawItem, FOnCustomDrawSubItem, FOnData, FOnGetImageIndex,
      FOnInfoTip, FOnColumnRightClick, FOnColumnDragged;

 private:
  friend class TListItem;
  friend class TListItems;
  friend class TListColumns;
  // From the items.
  void ItemInserted(int index);
  void ItemRemoved(TListItem* item, int index);
  void ItemsCleared();
  void ItemChanged(TListItem* item, TItemChange change);
  void ItemsReordered();
  void ItemSelectedSet(TListItem* item);
  void ColumnsChanged();
  void PushColumns();
  void PushImageSizes();
  void SetImageList(TCustomImageList*& slot, TCustomImageList* v);
  void ImageListChanged(TCustomImageList*) override;
  int RowOf(const TListItem* item) const;
  // From the window.
  int LVCount() const override { return items_->Count(); }
  std::string LVText(int row, int column) const override;
  const TImagePeer* LVImage(int row, bool large) const override;
  const TImagePeer* LVStateImage(int row) const override;
  bool LVChecked(int row) const override;
  void LVColumnClicked(int column) override;
  void LVCheckToggled(int row, bool checked) override;
  bool LVEditing(int row) override;
  void LVEdited(int row, const std::string& text) override;
  void LVSelectionChanged(int row, bool selected) override;
  void LVColumnResized(int column, int width) override;

  TListItems* items_;
  TListColumns* columns_;
  TListItem* focused_ = nullptr;
  TCustomImageList *largeImages_ = nullptr, *smallImages_ = nullptr, *stateImages_ = nullptr;
  TViewStyle viewStyle_ = vsIcon;
  TSortType sortType_ = stNone;
  TBorderStyle borderStyle_ = bsSingle;
  int allocBy_ = 0;
  bool checkboxes_ = false, multiSelect_ = false, readOnly_ = false, rowSelect_ = false, gridLines_ = false,
       hideSelection_ = true, hotTrack_ = false, columnClick_ = true, showColumnHeaders_ = true, ownerData_ = false,
       ownerDraw_ = false;
  TListViewPeer* viewPeer_ = nullptr;
};

class TListView : public TCustomListView {
  QV_CLASS(TListView)
 public:
  explicit TListView(TComponent* owner) : TCustomListView(owner) {}
};

}  // namespace qv

/*
 * TListColumns holds TListColumn settings and TListItems owns its TListItem objects;
 * TCustomListView joins both to a TListViewPeer. Changes flow upward: item setters call
 * ItemChanged or ItemSelectedSet, the item list calls ItemInserted, ItemRemoved, ItemsCleared or
 * ItemsReordered, and column changes reach ColumnsChanged. The view passes each change to the
 * peer, but between BeginUpdate and EndUpdate it only sets changedInUpdate_, and the outermost
 * EndUpdate then does one full resync. The peer asks for row data through the LV* methods and
 * reports clicks, checks, edits and selection by row. The user events these fire may delete items,
 * so the handlers check Holds before touching the item again.
 */
#include "toolkit/comctrls/tlistview.h"

#include <algorithm>
#include "toolkit/backend/widgetbackend.h"
#include "toolkit/kernel/etoolkiterror.h"
#include "toolkit/kernel/publish.h"

namespace qv {

namespace {
const TTypeInfo* tiViewStyle() {
  static const TTypeInfo t = TTypeInfo::Enum("TViewStyle", {"vsIcon", "vsSmallIcon", "vsList", "vsReport"});
  return &t;
}
const TTypeInfo* tiSortType() {
  static const TTypeInfo t = TTypeInfo::Enum("TSortType", {"stNone", "stData", "stText", "stBoth"});
  return &t;
}
const TTypeInfo* tiWidth() {
  // The lowest value is written as -2147483647 - 1 because the literal 2147483648 does not fit in
  // int.
  static const TTypeInfo t = TTypeInfo::Integer("TWidth", -2147483647 - 1, 2147483647);
  return &t;
}

[[noreturn]] void ListIndexError(int index) {
  throw EToolkitError("EListError", FormatMessage("List index out of bounds (%d)", index));
}
}  // namespace

// ---- columns ---------------------------------------------------------------------------

QV_DEFINE_CLASS(TListColumn, TCollectionItem,
                {Prop<&TListColumn::Alignment, &TListColumn::SetAlignment>("Alignment", tiAlignment(), taLeftJustify),
                 Prop<&TListColumn::AutoSize, &TListColumn::SetAutoSize>("AutoSize", tiBoolean(), 0),
                 Prop<&TListColumn::Caption, &TListColumn::SetCaption>("Caption", tiCaption()),
                 Prop<&TListColumn::ImageIndex, &TListColumn::SetImageIndex>("ImageIndex", tiImageIndex(), -1),
                 Prop<&TListColumn::MaxWidth, &TListColumn::SetMaxWidth>("MaxWidth", tiWidth(), 0),
                 Prop<&TListColumn::MinWidth, &TListColumn::SetMinWidth>("MinWidth", tiWidth(), 0),
                 Prop<&TListColumn::Tag, &TListColumn::SetTag>("Tag", tiInteger(), 0),
                 Prop<&TListColumn::Width, &TListColumn::SetWidth>("Width", tiWidth(), 50)})

TListColumn::TListColumn(TCollection* collection) : TCollectionItem(collection) {}

void TListColumn::SetCaption(const std::string& v) {
  caption_ = v;
  Changed(false);
}
void TListColumn::SetWidth(int v) {
  // -1 and -2 pass through as they are; any other negative becomes 0. The maximum applies only
  // when above 0, then the minimum applies to non-negative widths, so the minimum wins if it
  // exceeds the maximum. Example with MinWidth 20 and MaxWidth 100: 150 gives 100, 5 gives 20, -5
  // gives 0 then 20, and -2 stays -2.
  if (v < 0 && v != -1 && v != -2) v = 0;
  if (maxWidth_ > 0 && v > maxWidth_) v = maxWidth_;
  if (v >= 0 && v < minWidth_) v = minWidth_;
  width_ = v;
  Changed(false);
}
void TListColumn::SetAlignment(TAlignment v) {
  alignment_ = v;
  Changed(false);
}
void TListColumn::SetAutoSize(bool v) {
  autoSize_ = v;
  Changed(false);
}
void TListColumn::SetImageIndex(int v) {
  imageIndex_ = v;
  Changed(false);
}
void TListColumn::SetMinWidth(int v) {
  // Negative limits become 0. The width is clamped again only when it is non-negative and now out
  // of range; otherwise no Changed is raised.
  minWidth_ = std::max(0, v);
  if (width_ >= 0 && width_ < minWidth_) SetWidth(minWidth_);
}
void TListColumn::SetMaxWidth(int v) {
  maxWidth_ = std::max(0, v);
  if (maxWidth_ > 0 && width_ > maxWidth_) SetWidth(maxWidth_);
}

// A column with an empty caption shows the collection item's default name.
std::string TListColumn::DisplayName() const { return caption_.empty() ? TCollectionItem::DisplayName() : caption_; }

void TListColumn::Assign(TPersistent* source) {
  // Fields are copied directly, so SetWidth's clamping is not rerun, and Changed is raised once at
  // the end.
  if (auto* c = As<TListColumn>(source)) {
    caption_ = c->caption_;
    width_ = c->width_;
    alignment_ = c->alignment_;
    autoSize_ = c->autoSize_;
    imageIndex_ = c->imageIndex_;
    minWidth_ = c->minWidth_;
    maxWidth_ = c->maxWidth_;
    tag_ = c->tag_;
    Changed(false);
    return;
  }
  TCollectionItem::Assign(source);
}

QV_DEFINE_CLASS(TListColumns, TCollection, {})

TListColumns::TListColumns(TCustomListView* owner)
    : TCollection(&TListColumn::StaticClassInfo(), owner), owner_(owner) {}

// Any column change pushes the whole column list; which item changed is not used.
void TListColumns::Update(TCollectionItem*) {
  if (owner_) owner_->ColumnsChanged();
}

// ---- items -----------------------------------------------------------------------------

QV_DEFINE_CLASS(TListItem, TPersistent, {})

TListItem::~TListItem() {
  // An item freed while still in a list removes itself first, with notification, so the view drops
  // its row and focus.
  if (owner_) owner_->Remove(this, true);
}

// An item's list view is the owner of its item list; a detached item has none, and then its
// setters notify nobody.
TCustomListView* TListItem::ListView() const { return owner_ ? owner_->Owner() : nullptr; }
int TListItem::Index() const { return owner_ ? owner_->IndexOf(this) : -1; }

// Every content setter reports ctText, whatever field it changed.
void TListItem::Changed() {
  if (TCustomListView* lv = ListView()) lv->ItemChanged(this, ctText);
}

void TListItem::SetCaption(const std::string& v) {
  caption_ = v;
  Changed();
}
void TListItem::SetSubItems(std::vector<std::string> v) {
  subItems_ = std::move(v);
  Changed();
}
void TListItem::SetChecked(bool v) {
  // An unchanged value returns early, so no OnChange fires.
  if (checked_ == v) return;
  checked_ = v;
  Changed();
}
void TListItem::SetImageIndex(int v) {
  imageIndex_ = v;
  Changed();
}
void TListItem::SetStateIndex(int v) {
  stateIndex_ = v;
  Changed();
}
void TListItem::SetIndent(int v) {
  indent_ = v;
  Changed();
}

void TListItem::SetSelected(bool v) {
  if (selected_ == v) return;
  selected_ = v;
  // Selection does not go through Changed; ItemSelectedSet enforces single selection, updates the
  // peer row and fires OnSelectItem.
  if (TCustomListView* lv = ListView()) lv->ItemSelectedSet(this);
}

bool TListItem::Focused() const {
  TCustomListView* lv = ListView();
  return lv && lv->ItemFocused() == this;
}

void TListItem::SetFocused(bool v) {
  TCustomListView* lv = ListView();
  if (!lv) return;
  // Passing false clears focus only if this item holds it.
  if (v)
    lv->SetItemFocused(this);
  else if (lv->ItemFocused() == this)
    lv->SetItemFocused(nullptr);
}

bool TListItem::EditCaption() {
  TCustomListView* lv = ListView();
  if (!lv || !lv->ViewPeer()) return false;
  int row = Index();
  // This is false with no peer, or when the item is not in a list (Index -1).
  return row >= 0 && lv->ViewPeer()->EditRow(row);
}

void TListItem::CancelEdit() {
  TCustomListView* lv = ListView();
  if (lv && lv->ViewPeer()) lv->ViewPeer()->CancelEdit();
}

void TListItem::Update() {
  if (TCustomListView* lv = ListView())
    if (lv->ViewPeer()) {
      int row = Index();
      // Only this item's row is redrawn.
      lv->ViewPeer()->RowsChanged(row, row);
    }
}

void TListItem::Delete() {
  // An item in a list goes through TListItems::Delete, which fires OnDeletion; a detached item
  // just deletes itself.
  if (owner_)
    owner_->Delete(Index());
  else
    delete this;
}

void TListItem::Assign(TPersistent* source) {
  // Selection and position are not copied, only content, data and check state.
  if (auto* s = As<TListItem>(source)) {
    caption_ = s->caption_;
    subItems_ = s->subItems_;
    imageIndex_ = s->imageIndex_;
    stateIndex_ = s->stateIndex_;
    indent_ = s->indent_;
    data_ = s->data_;
    checked_ = s->checked_;
    Changed();
    return;
  }
  TPersistent::Assign(source);
}

QV_DEFINE_CLASS(TListItems, TPersistent, {})

TListItems::~TListItems() {
  // owner_ is cleared first, so the list view being destroyed gets no ItemsCleared call.
  owner_ = nullptr;  // the list view is going: no notifications
  Clear();
}

void TListItems::CheckIndex(int index, bool allowEnd) const {
  // allowEnd lets index == Count through for inserting at the end. With Count 3, Item(3) throws
  // but Insert(3) appends.
  if (index < 0 || index > Count() || (index == Count() && !allowEnd)) ListIndexError(index);
}

TListItem* TListItems::Item(int index) const {
  CheckIndex(index, false);
  return items_[size_t(index)];
}

TListItem* TListItems::Add() { return Insert(Count()); }

TListItem* TListItems::Insert(int index) {
  CheckIndex(index, true);
  auto* item = new TListItem(this);
  Insert(item, index);
  return item;
}

TListItem* TListItems::AddItem(TListItem* item, int index) {
  if (index < 0) index = Count();
  CheckIndex(index, true);
  if (!item) {
    item = new TListItem(this);
  } else if (item->owner_) {
    // Moving an item is refused while either its old list or this one is being sorted.
    if (sorting_ || item->owner_->sorting_) throw EToolkitError("EListError", "The list is being sorted");
    item->owner_->Remove(item, true);
    // Taking the item out of this same list shrinks Count, so the index is clamped. Moving an item
    // of a 3-item list to index 3 ends at index 2.
    index = std::min(index, Count());
  }
  item->owner_ = this;
  Insert(item, index);
  return item;
}

void TListItems::Insert(TListItem* item, int index) {
  if (sorting_) {
    // While sorting, the item is freed instead of inserted, even one handed in by AddItem. owner_
    // is cleared first so its destructor does not call Remove.
    item->owner_ = nullptr;
    delete item;
    throw EToolkitError("EListError", "The list is being sorted");
  }
  items_.insert(items_.begin() + index, item);
  // The hint lets IndexOf find the new item without a search.
  item->indexHint_ = index;
  if (owner_) owner_->ItemInserted(index);
}

void TListItems::Remove(TListItem* item, bool notify) {
  auto it = std::find(items_.begin(), items_.end(), item);
  // An item not in the list is ignored.
  if (it == items_.end()) return;
  int index = int(it - items_.begin());
  items_.erase(it);
  item->owner_ = nullptr;
  // The flag tells Sort's comparator that an item may now be missing.
  if (sorting_) removedInSort_ = true;
  if (notify && owner_) owner_->ItemRemoved(item, index);
}

void TListItems::Delete(int index) {
  CheckIndex(index, false);
  if (sorting_) throw EToolkitError("EListError", "The list is being sorted");
  TListItem* item = items_[size_t(index)];
  if (owner_) {
    // OnDeletion fires while the item is still in the list at its index.
    TEventScope busy(owner_);
    CallEvent<TLVDeletedEvent>(owner_->FOnDeletion, owner_, item);
  }
  // The deletion event may have removed or freed the item already.
  if (!Holds(item)) return;
  Remove(item, true);
  // Remove cleared owner_, so the item's destructor does not call Remove again.
  delete item;
}

void TListItems::Clear() {
  if (sorting_) throw EToolkitError("EListError", "The list is being sorted");
  std::vector<TListItem*> gone;
  // The vector is swapped out and every owner_ cleared before any deletion, so the destructors do
  // not search the list. The view is told once, before the items are freed.
  gone.swap(items_);
  for (TListItem* item : gone) item->owner_ = nullptr;
  if (owner_) owner_->ItemsCleared();
  for (TListItem* item : gone) delete item;
}

// Items remember where they were, so the usual lookups (the item just added or changed) take
// no search.
int TListItems::IndexOf(const TListItem* item) const {
  if (!item) return -1;
  const int hint = item->indexHint_;
  // A hint that still points at the item is used as is. A stale hint, for example after an insert
  // before it, falls back to a linear search and is refreshed; indexHint_ is written even though
  // this method is const.
  if (hint >= 0 && hint < Count() && items_[size_t(hint)] == item) return hint;
  auto it = std::find(items_.begin(), items_.end(), item);
  if (it == items_.end()) return -1;
  item->indexHint_ = int(it - items_.begin());
  return item->indexHint_;
}

// Taking a plain pointer lets callers test an item that may already be freed, without
// dereferencing it.
bool TListItems::Holds(const void* item) const { return std::find(items_.begin(), items_.end(), item) != items_.end(); }

void TListItems::BeginUpdate() { ++updateCount_; }

void TListItems::EndUpdate() {
  // An EndUpdate with no matching BeginUpdate is ignored.
  if (updateCount_ == 0) return;
  // Only the outermost EndUpdate, and only after some change was recorded, resyncs the peer, once,
  // through ItemsReordered.
  if (--updateCount_ == 0 && changedInUpdate_) {
    changedInUpdate_ = false;
    if (owner_) owner_->ItemsReordered();
  }
}

void TListItems::Assign(TPersistent* source) {
  if (auto* s = As<TListItems>(source)) {
    // Assigning the list to itself is skipped, since Clear would empty the source.
    if (s == this) return;
    BeginUpdate();
    Clear();
    // Within the update each Add only marks changedInUpdate_ instead of touching the peer, but
    // OnInsert still fires for each item.
    for (TListItem* from : s->items_) Add()->Assign(from);
    EndUpdate();
    return;
  }
  TPersistent::Assign(source);
}

void TListItems::Sort(const std::function<int(TListItem*, TListItem*)>& compare) {
  // A copy is sorted, so changes the compare event makes to items_ do not disturb the sort.
  // stable_sort keeps equal items in their order.
  std::vector<TListItem*> order = items_;
  sorting_ = true;
  try {
    removedInSort_ = false;
    auto present = [this](TListItem* item) { return Holds(item); };
    std::stable_sort(order.begin(), order.end(), [&](TListItem* a, TListItem* b) {
      // Items freed by the compare event are not compared any more.
      if (removedInSort_ && (!present(a) || !present(b))) return false;
      return compare(a, b) < 0;
    });
  } catch (...) {
    sorting_ = false;
    throw;
  }
  sorting_ = false;
  // An item freed by the compare event meanwhile is no longer in the list: leave it out.
  if (order.size() != items_.size())
    order.erase(std::remove_if(
                    order.begin(), order.end(),
                    [this](TListItem* item) { return std::find(items_.begin(), items_.end(), item) == items_.end(); }),
                order.end());
  items_ = std::move(order);
  // The new order reaches the peer as a full reset.
  if (owner_) owner_->ItemsReordered();
}

// ---- the list view ---------------------------------------------------------------------

QV_DEFINE_CLASS(TCustomListView, TWinControl, {})

const TPropInfo* TCustomListView::CatalogProp(std::string_view name) {
  using C = TCustomListView;
  // Names not listed here fall back to TWinControl::CatalogProp; the TabStopTrue entry gives
  // TabStop a true default.
  static const TPropCatalogue catalogue(
      {Prop<&C::AllocBy, &C::SetAllocBy>("AllocBy", tiInteger(), 0),
       Prop<&C::BorderStyle, &C::SetBorderStyle>("BorderStyle", tiBorderStyle(), bsSingle),
       Prop<&C::Checkboxes, &C::SetCheckboxes>("Checkboxes", tiBoolean(), 0),
       Prop<&C::ColumnClick, &C::SetColumnClick>("ColumnClick", tiBoolean(), 1),
       Prop<&C::Columns, &C::SetColumns>("Columns", ClassType<TListColumns>("TListColumns")),
       Prop<&C::GridLines, &C::SetGridLines>("GridLines", tiBoolean(), 0),
       Prop<&C::HideSelection, &C::SetHideSelection>("HideSelection", tiBoolean(), 1),
       Prop<&C::HotTrack, &C::SetHotTrack>("HotTrack", tiBoolean(), 0),
       NotStored(Prop<&C::Items, &C::SetItems>("Items", ClassType<TListItems>("TListItems"))),
       Prop<&C::LargeImages, &C::SetLargeImages>("LargeImages", ClassType<TCustomImageList>("TCustomImageList")),
       Prop<&C::MultiSelect, &C::SetMultiSelect>("MultiSelect", tiBoolean(), 0),
       Prop<&C::OwnerData, &C::SetOwnerData>("OwnerData", tiBoolean(), 0),
       Prop<&C::OwnerDraw, &C::SetOwnerDraw>("OwnerDraw", tiBoolean(), 0),
       Prop<&C::ReadOnly, &C::SetReadOnly>("ReadOnly", tiBoolean(), 0),
       Prop<&C::RowSelect, &C::SetRowSelect>("RowSelect", tiBoolean(), 0),
       Prop<&C::ShowColumnHeaders, &C::SetShowColumnHeaders>("ShowColumnHeaders", tiBoolean(), 1),
       Prop<&C::SmallImages, &C::SetSmallImages>("SmallImages", ClassType<TCustomImageList>("TCustomImageList")),
       Prop<&C::SortType, &C::SetSortType>("SortType", tiSortType(), stNone),
       Prop<&C::StateImages, &C::SetStateImages>("StateImages", ClassType<TCustomImageList>("TCustomImageList")),
       Prop<&C::ViewStyle, &C::SetViewStyle>("ViewStyle", tiViewStyle(), vsIcon),
       Event<&C::FOnChange>("OnChange", "TLVChangeEvent"),
       Event<&C::FOnChanging>("OnChanging", "TLVChangingEvent"),
       Event<&C::FOnColumnClick>("OnColumnClick", "TLVColumnClickEvent"),
       Event<&C::FOnColumnDragged>("OnColumnDragged", "TNotifyEvent"),
       Event<&C::FOnColumnRightClick>("OnColumnRightClick", "TLVColumnRClickEvent"),
       Event<&C::FOnCompare>("OnCompare", "TLVCompareEvent"),
       Event<&C::FOnCustomDraw>("OnCustomDraw", "TLVCustomDrawEvent"),
       Event<&C::FOnCustomDrawItem>("OnCustomDrawItem", "TLVCustomDrawItemEvent"),
       Event<&C::FOnCustomDrawSubItem>("OnCustomDrawSubItem", "TLVCustomDrawSubItemEvent"),
       Event<&C::FOnData>("OnData", "TLVOwnerDataEvent"),
       Event<&C::FOnDeletion>("OnDeletion", "TLVDeletedEvent"),
       Event<&C::FOnEdited>("OnEdited", "TLVEditedEvent"),
       Event<&C::FOnEditing>("OnEditing", "TLVEditingEvent"),
       Event<&C::FOnGetImageIndex>("OnGetImageIndex", "TLVNotifyEvent"),
       Event<&C::FOnInfoTip>("OnInfoTip", "TLVInfoTipEvent"),
       Event<&C::FOnInsert>("OnInsert", "TLVDeletedEvent"),
       Event<&C::FOnItemChecked>("OnItemChecked", "TLVCheckedItemEvent"),
       Event<&C::FOnSelectItem>("OnSelectItem", "TLVSelectItemEvent"),
       *TWinControl::TabStopTrue()},
      &TWinControl::CatalogProp);
  return catalogue.Find(name);
}

TCustomListView::TCustomListView(TComponent* owner)
    : TWinControl(owner), items_(new TListItems(this)), columns_(new TListColumns(this)) {
  InitGeometry(0, 0, 250, 150);
  SetTabStop(true);
  SetColor(clWindow);
}

TCustomListView::~TCustomListView() {
  // MarkDestroying comes first, so Destroying() is true for any handler that runs from here on.
  MarkDestroying();
  for (TCustomImageList* l : {largeImages_, smallImages_, stateImages_})
    if (l) l->RemoveObserver(this);
  if (Peer()) DestroyPeer();
  // ~TListItems clears its owner_ before clearing, so deleting the items calls nothing back on
  // this view.
  delete items_;
  delete columns_;
}

void TCustomListView::SetViewStyle(TViewStyle v) {
  viewStyle_ = v;
  if (ViewPeer()) ViewPeer()->SetViewStyle(v);
}

void TCustomListView::SetSortType(TSortType v) {
  sortType_ = v;
  // Setting any sort type other than stNone sorts at once; stNone leaves the current order.
  if (v != stNone) AlphaSort();
}

void TCustomListView::SetCheckboxes(bool v) {
  checkboxes_ = v;
  if (ViewPeer()) ViewPeer()->SetCheckBoxes(v);
}

void TCustomListView::SetMultiSelect(bool v) {
  multiSelect_ = v;
  if (ViewPeer()) ViewPeer()->SetMultiSelect(v);
}

void TCustomListView::SetReadOnly(bool v) {
  readOnly_ = v;
  if (ViewPeer()) ViewPeer()->SetReadOnly(v);
}

void TCustomListView::SetShowColumnHeaders(bool v) {
  showColumnHeaders_ = v;
  if (ViewPeer()) ViewPeer()->SetShowColumnHeaders(v);
}

void TCustomListView::SetBorderStyle(TBorderStyle v) {
  // Any style other than bsNone is stored as bsSingle.
  borderStyle_ = v == bsNone ? bsNone : bsSingle;
  if (ViewPeer()) ViewPeer()->SetBorderStyle(borderStyle_);
}

void TCustomListView::SetImageList(TCustomImageList*& slot, TCustomImageList* v) {
  if (slot == v) return;
  TCustomImageList* old = slot;
  slot = v;
  // The old list stops being observed only if no other slot still holds it. If one list is both
  // Large and Small, clearing Small keeps it observed.
  if (old && old != largeImages_ && old != smallImages_ && old != stateImages_) {
    old->RemoveObserver(this);
    old->RemoveFreeNotification(this);
  }
  if (v) {
    v->AddObserver(this);
    v->FreeNotification(this);
  }
  PushImageSizes();
}

void TCustomListView::ImageListChanged(TCustomImageList*) { PushImageSizes(); }

void TCustomListView::PushImageSizes() {
  TListViewPeer* p = ViewPeer();
  if (!p) return;
  // Without a small list the size is 0x0; without a large list it is 32x32.
  TSize small{smallImages_ ? smallImages_->Width() : 0, smallImages_ ? smallImages_->Height() : 0};
  TSize large{largeImages_ ? largeImages_->Width() : 32, largeImages_ ? largeImages_->Height() : 32};
  p->SetImageSizes(small, large);
  // Every row is redrawn since all icons may have changed size.
  if (items_->Count() > 0) p->RowsChanged(0, items_->Count() - 1);
}

void TCustomListView::Notification(TComponent* component, TOperation operation) {
  TWinControl::Notification(component, operation);
  if (operation != opRemove) return;
  bool any = false;
  // A list held in several slots is cleared from each of them.
  for (TCustomImageList** slot : {&largeImages_, &smallImages_, &stateImages_})
    if (*slot == component) {
      *slot = nullptr;
      any = true;
    }
  if (any) PushImageSizes();
}

TListItem* TCustomListView::Selected() const {
  // The first selected item in list order.
  for (TListItem* item : items_->items_)
    if (item->selected_) return item;
  return nullptr;
}

void TCustomListView::SetSelected(TListItem* item) {
  ClearSelection();
  // An item of another view only clears the selection.
  if (item && item->ListView() == this) {
    item->SetSelected(true);
    SetItemFocused(item);
  }
}

int TCustomListView::SelCount() const {
  int n = 0;
  for (TListItem* item : items_->items_) n += item->selected_;
  return n;
}

void TCustomListView::SetItemFocused(TListItem* item) {
  // An item of another view is ignored; nullptr clears the focus.
  if (item && item->ListView() != this) return;
  focused_ = item;
  if (ViewPeer()) ViewPeer()->SetFocusedRow(item ? RowOf(item) : -1);
}

int TCustomListView::ItemIndex() const {
  TListItem* s = Selected();
  return s ? RowOf(s) : -1;
}

void TCustomListView::SetItemIndex(int v) {
  // An out-of-range index clears the selection.
  SetSelected(v >= 0 && v < items_->Count() ? items_->items_[size_t(v)] : nullptr);
}

void TCustomListView::ClearSelection() {
  for (TListItem* item : items_->items_) item->SetSelected(false);
}

void TCustomListView::SelectAll() {
  // Without MultiSelect this does nothing.
  if (!multiSelect_) return;
  for (TListItem* item : items_->items_) item->SetSelected(true);
}

bool TCustomListView::IsEditing() const { return ViewPeer() && ViewPeer()->Editing(); }

TListItem* TCustomListView::GetItemAt(int x, int y) const {
  if (!ViewPeer()) return nullptr;
  int row = ViewPeer()->RowAt({x, y});
  // The peer's row is checked against Count before it is used.
  return row >= 0 && row < items_->Count() ? items_->items_[size_t(row)] : nullptr;
}

TListItem* TCustomListView::TopItem() const {
  if (items_->Count() == 0) return nullptr;
  int row = ViewPeer() ? ViewPeer()->TopRow() : 0;
  return row >= 0 && row < items_->Count() ? items_->items_[size_t(row)] : nullptr;
}

void TCustomListView::Scroll(int dx, int dy) {
  if (!ViewPeer() || items_->Count() == 0) return;
  // dx is ignored; only the top row moves, clamped to the rows that exist. Top row 5 with dy -10
  // scrolls to row 0.
  ViewPeer()->ScrollToRow(std::clamp(ViewPeer()->TopRow() + dy, 0, items_->Count() - 1));
}

// data goes to OnCompare. Without OnCompare, items sort by std::string::compare on captions, which
// is case-sensitive. The result is always true.
bool TCustomListView::CustomSort(int data) {
  TEventScope busy(this);
  if (FOnCompare.Assigned()) {
    items_->Sort([&](TListItem* a, TListItem* b) {
      int result = 0;
      CallEvent<TLVCompareEvent>(FOnCompare, this, a, b, data, &result);
      return result;
    });
  } else {
    items_->Sort([](TListItem* a, TListItem* b) { return a->caption_.compare(b->caption_); });
  }
  return true;
}

bool TCustomListView::AlphaSort() { return CustomSort(0); }

int TCustomListView::RowOf(const TListItem* item) const { return items_->IndexOf(item); }

void TCustomListView::ItemInserted(int index) {
  // During an update the peer is not told, but OnInsert still fires.
  if (items_->updateCount_ > 0) {
    items_->changedInUpdate_ = true;
  } else if (ViewPeer()) {
    ViewPeer()->RowsInserted(index, 1);
  }
  if (FOnInsert.Assigned()) {
    TEventScope busy(this);
    CallEvent<TLVDeletedEvent>(FOnInsert, this, items_->items_[size_t(index)]);
  }
}

void TCustomListView::ItemRemoved(TListItem* item, int index) {
  // A removed item stops being the focused item; with no update running its row goes from the
  // peer.
  if (focused_ == item) focused_ = nullptr;
  if (items_->updateCount_ > 0)
    items_->changedInUpdate_ = true;
  else if (ViewPeer())
    ViewPeer()->RowsRemoved(index, 1);
}

void TCustomListView::ItemsCleared() {
  focused_ = nullptr;
  if (items_->updateCount_ > 0)
    items_->changedInUpdate_ = true;
  else if (ViewPeer())
    ViewPeer()->RowsReset();
}

void TCustomListView::ItemsReordered() {
  if (items_->updateCount_ > 0) {
    items_->changedInUpdate_ = true;
    return;
  }
  TListViewPeer* p = ViewPeer();
  if (!p) return;
  p->RowsReset();
  // After the reset, selection and focus are applied again from the items' own state.
  for (int i = 0; i < items_->Count(); ++i)
    if (items_->items_[size_t(i)]->selected_) p->SetRowSelected(i, true);
  if (focused_) p->SetFocusedRow(RowOf(focused_));
}

void TCustomListView::ItemChanged(TListItem* item, TItemChange change) {
  if (items_->updateCount_ > 0) {
    items_->changedInUpdate_ = true;
  } else if (ViewPeer()) {
    int row = RowOf(item);
    ViewPeer()->RowsChanged(row, row);
  }
  if (FOnChange.Assigned()) {
    TEventScope busy(this);
    CallEvent<TLVChangeEvent>(FOnChange, this, item, change);
  }
}

void TCustomListView::ItemSelectedSet(TListItem* item) {
  // With single selection, selecting one item deselects the others. Each of those
  // SetSelected(false) calls comes back here and fires OnSelectItem for that item.
  if (item->selected_ && !multiSelect_)
    for (TListItem* other : items_->items_)
      if (other != item && other->selected_) other->SetSelected(false);
  // During an update the peer row is left alone; the final ItemsReordered applies selection again.
  if (ViewPeer() && items_->updateCount_ == 0) ViewPeer()->SetRowSelected(RowOf(item), item->selected_);
  if (FOnSelectItem.Assigned()) {
    TEventScope busy(this);
    CallEvent<TLVSelectItemEvent>(FOnSelectItem, this, item, item->selected_);
  }
}

void TCustomListView::ColumnsChanged() { PushColumns(); }

void TCustomListView::PushColumns() {
  TListViewPeer* p = ViewPeer();
  if (!p) return;
  std::vector<TListViewColumnInfo> cols;
  for (int i = 0; i < columns_->Count(); ++i) {
    TListColumn* c = columns_->Items(i);
    // Only caption, width and alignment reach the peer.
    cols.push_back({c->Caption(), c->Width(), c->Alignment()});
  }
  p->SetColumns(cols);
}

std::unique_ptr<TWidgetPeer> TCustomListView::CreatePeer() {
  return KeepPeer(TPeerFactory<TListViewPeer>::Create(PeerKind(), this), viewPeer_);
}

void TCustomListView::InitPeer() {
  TWinControl::InitPeer();
  TListViewPeer* p = ViewPeer();
  // The peer is given this view as its source; the LV* methods answer it by row.
  p->SetSource(this);
  p->SetBorderStyle(borderStyle_);
  p->SetCheckBoxes(checkboxes_);
  p->SetMultiSelect(multiSelect_);
  p->SetReadOnly(readOnly_);
  p->SetShowColumnHeaders(showColumnHeaders_);
  PushColumns();
  p->SetViewStyle(viewStyle_);
  PushImageSizes();
  // ItemsReordered resets the rows and applies selection and focus again.
  ItemsReordered();
}

// ---- what the window asks and reports ----------------------------------------------------

std::string TCustomListView::LVText(int row, int column) const {
  if (row < 0 || row >= items_->Count()) return {};
  const TListItem* item = items_->items_[size_t(row)];
  // Column 0 or below is the caption; column n is subItems_[n-1], and one past the sub-items gives
  // empty text. Column 2 reads subItems_[1].
  if (column <= 0) return item->caption_;
  return size_t(column - 1) < item->subItems_.size() ? item->subItems_[size_t(column - 1)] : std::string();
}

const TImagePeer* TCustomListView::LVImage(int row, bool large) const {
  TCustomImageList* list = large ? largeImages_ : smallImages_;
  if (!list || row < 0 || row >= items_->Count()) return nullptr;
  return list->Image(items_->items_[size_t(row)]->imageIndex_);
}

const TImagePeer* TCustomListView::LVStateImage(int row) const {
  if (!stateImages_ || row < 0 || row >= items_->Count()) return nullptr;
  return stateImages_->Image(items_->items_[size_t(row)]->stateIndex_);
}

bool TCustomListView::LVChecked(int row) const {
  return row >= 0 && row < items_->Count() && items_->items_[size_t(row)]->checked_;
}

// A click on a column header: OnColumnClick, then with a sort type the items are sorted
// through OnCompare with the column's index as its data.
void TCustomListView::LVColumnClicked(int column) {
  // Clicks are ignored while ColumnClick is off, or for a column out of range.
  if (!columnClick_ || column < 0 || column >= columns_->Count()) return;
  TEventScope busy(this);
  CallEvent<TLVColumnClickEvent>(FOnColumnClick, this, columns_->Items(column));
  // The sort is skipped if the view began destroying during the event.
  if (sortType_ != stNone && !Destroying()) CustomSort(column);
}

void TCustomListView::LVCheckToggled(int row, bool checked) {
  if (row < 0 || row >= items_->Count()) return;
  TListItem* item = items_->items_[size_t(row)];
  TEventScope busy(this);
  item->SetChecked(checked);
  // OnItemChecked fires only if the item is still in the list after SetChecked's OnChange.
  if (items_->Holds(item)) CallEvent<TLVCheckedItemEvent>(FOnItemChecked, this, item);
}

bool TCustomListView::LVEditing(int row) {
  if (row < 0 || row >= items_->Count()) return false;
  // The default answer is !readOnly_; OnEditing may change it through the pointer.
  bool allow = !readOnly_;
  TEventScope busy(this);
  CallEvent<TLVEditingEvent>(FOnEditing, this, items_->items_[size_t(row)], &allow);
  return allow && !Destroying();
}

// The edited caption goes through OnEdited, which may change it, before it is stored.
void TCustomListView::LVEdited(int row, const std::string& text) {
  if (row < 0 || row >= items_->Count()) return;
  TListItem* item = items_->items_[size_t(row)];
  std::string s = text;
  TEventScope busy(this);
  CallEvent<TLVEditedEvent>(FOnEdited, this, item, &s);
  // The caption is stored only if OnEdited left the item in the list.
  if (items_->Holds(item)) item->SetCaption(s);
}

void TCustomListView::LVSelectionChanged(int row, bool selected) {
  if (row < 0 || row >= items_->Count()) return;
  TListItem* item = items_->items_[size_t(row)];
  if (item->selected_ == selected) return;
  // The peer's selection is stored directly, not through SetSelected. The peer is not told back
  // and no single-selection pass runs, but OnSelectItem still fires.
  item->selected_ = selected;
  // A row the peer reports selected becomes the focused item.
  if (selected) focused_ = item;
  TEventScope busy(this);
  CallEvent<TLVSelectItemEvent>(FOnSelectItem, this, item, selected);
}

void TCustomListView::LVColumnResized(int column, int width) {
  // Widths from the peer go through StoreWidth, not SetWidth.
  if (column >= 0 && column < columns_->Count()) columns_->Items(column)->StoreWidth(width);
}

// TListView publishes only names that the TCustomListView catalogue and its TWinControl fallback
// provide.
QV_DEFINE_CLASS(TListView, TCustomListView,
                PublishList({},
                            "Align AllocBy Anchors BiDiMode BorderStyle BorderWidth Checkboxes Color Columns "
                            "ColumnClick Constraints Ctl3D DoubleBuffered DragCursor DragKind DragMode Enabled Font "
                            "GridLines HideSelection HotTrack Items LargeImages MultiSelect OwnerData OwnerDraw "
                            "ReadOnly RowSelect ParentBiDiMode ParentColor ParentDoubleBuffered ParentFont "
                            "ParentShowHint PopupMenu ShowColumnHeaders ShowHint SmallImages SortType StateImages "
                            "TabOrder TabStop ViewStyle Visible OnChange OnChanging OnClick OnColumnClick "
                            "OnColumnDragged OnColumnRightClick OnCompare OnContextPopup OnCustomDraw "
                            "OnCustomDrawItem OnCustomDrawSubItem OnData OnDblClick OnDeletion OnEdited OnEditing "
                            "OnEndDock OnEndDrag OnEnter OnExit OnGetImageIndex OnDragDrop OnDragOver OnInfoTip "
                            "OnInsert OnItemChecked OnKeyDown OnKeyPress OnKeyUp OnMouseActivate OnMouseDown "
                            "OnMouseEnter OnMouseLeave OnMouseMove OnMouseUp OnResize OnSelectItem OnStartDock "
                            "OnStartDrag",
                            &TCustomListView::CatalogProp))

}  // namespace qv

#include "toolkit/stdctrls/tcustomlistbox.h"

#include "toolkit/backend/widgetbackend.h"
#include "toolkit/kernel/publish.h"

namespace qv {

namespace {
const TTypeInfo* tiListBoxStyle2() { return tiListBoxStyle(); }
}  // namespace

QV_DEFINE_CLASS(TCustomListBox, TWinControl, {})

const TPropInfo* TCustomListBox::CatalogProp(std::string_view name) {
  using C = TCustomListBox;
  static const TPropCatalogue catalogue(
      {Prop<&C::AutoComplete, &C::SetAutoComplete>("AutoComplete", tiBoolean(), 1),
       Prop<&C::BorderStyle, &C::SetBorderStyle>("BorderStyle", tiBorderStyle(), bsSingle),
       Prop<&C::Columns, &C::SetColumns>("Columns", tiInteger(), 0),
       Prop<&C::ExtendedSelect, &C::SetExtendedSelect>("ExtendedSelect", tiBoolean(), 1),
       Prop<&C::IntegralHeight, &C::SetIntegralHeight>("IntegralHeight", tiBoolean(), 0),
       Prop<&C::ItemHeight, &C::SetItemHeight>("ItemHeight", tiInteger()),
       NotStored(Prop<&C::ItemIndex, &C::SetItemIndex>("ItemIndex", tiInteger(), -1)),
       Prop<&C::Items, &C::SetItems>("Items", ClassType<TStrings>("TStrings")),
       Prop<&C::MultiSelect, &C::SetMultiSelect>("MultiSelect", tiBoolean(), 0),
       Prop<&C::ScrollWidth, &C::SetScrollWidth>("ScrollWidth", tiInteger(), 0),
       Prop<&C::Sorted, &C::SetSorted>("Sorted", tiBoolean(), 0),
       Prop<&C::Style, &C::SetStyle>("Style", tiListBoxStyle2(), lbStandard),
       Prop<&C::TabWidth, &C::SetTabWidth>("TabWidth", tiInteger(), 0), Event<&C::FOnData>("OnData", "TLBGetDataEvent"),
       Event<&C::FOnDrawItem>("OnDrawItem", "TDrawItemEvent"),
       Event<&C::FOnMeasureItem>("OnMeasureItem", "TMeasureItemEvent"), *TWinControl::TabStopTrue()},
      &TWinControl::CatalogProp);
  return catalogue.Find(name);
}

TCustomListBox::TCustomListBox(TComponent* owner) : TWinControl(owner), items_(new TItemStrings(this)) {
  InitGeometry(0, 0, 121, 97);
  SetTabStop(true);
  SetColor(clWindow);
}

TCustomListBox::~TCustomListBox() {
  MarkDestroying();
  if (Peer()) DestroyPeer();
  delete items_;
}

TStrings* TCustomListBox::Items() const { return items_; }
void TCustomListBox::SetItems(TStrings* v) { items_->Assign(v); }
int TCustomListBox::Count() const { return items_->Count(); }
void TCustomListBox::Clear() { items_->Clear(); }

int TCustomListBox::ItemIndex() const { return Peer() ? ListPeer()->ItemIndex() : itemIndex_; }

void TCustomListBox::SetItemIndex(int v) {
  if (v < -1 || v >= Count()) v = -1;
  itemIndex_ = v;
  if (!multiSelect_) {
    selected_.assign(size_t(Count()), false);
    if (v >= 0) selected_[size_t(v)] = true;
  }
  if (ListPeer()) ListPeer()->SetItemIndex(v);
}

bool TCustomListBox::Selected(int index) const {
  if (index < 0 || index >= Count()) return false;
  if (Peer()) return ListPeer()->ItemSelected(index);
  return size_t(index) < selected_.size() && selected_[size_t(index)];
}

void TCustomListBox::SetSelected(int index, bool v) {
  if (index < 0 || index >= Count()) return;
  if (!multiSelect_) {
    SetItemIndex(v ? index : (ItemIndex() == index ? -1 : ItemIndex()));
    return;
  }
  selected_.resize(size_t(Count()), false);
  selected_[size_t(index)] = v;
  if (ListPeer()) ListPeer()->SetItemSelected(index, v);
}

int TCustomListBox::SelCount() const {
  if (!multiSelect_) return -1;
  int n = 0;
  for (int i = 0; i < Count(); ++i) n += Selected(i);
  return n;
}

void TCustomListBox::ClearSelection() {
  for (int i = 0; i < Count(); ++i) SetSelected(i, false);
}

void TCustomListBox::SelectAll() {
  if (!multiSelect_) return;
  for (int i = 0; i < Count(); ++i) SetSelected(i, true);
}

int TCustomListBox::TopIndex() const { return Peer() ? ListPeer()->TopIndex() : 0; }
void TCustomListBox::SetTopIndex(int v) {
  if (ListPeer()) ListPeer()->SetTopIndex(v);
}

int TCustomListBox::ScrollPos(TScrollBarKind bar) const { return ListPeer() ? ListPeer()->ScrollPos(bar) : 0; }

void TCustomListBox::SetScrollPos(TScrollBarKind bar, int pos) {
  if (ListPeer()) ListPeer()->SetScrollPos(bar, pos);
}

void TCustomListBox::SetMultiSelect(bool v) {
  multiSelect_ = v;
  if (ListPeer()) ListPeer()->SetMultiSelect(v);
}

bool TCustomListBox::Sorted() const { return items_->Sorted(); }
void TCustomListBox::SetSorted(bool v) { items_->SetSorted(v); }

void TCustomListBox::SetItemHeight(int v) {
  if (v > 0) itemHeight_ = v;
}

void TCustomListBox::SetBorderStyle(TBorderStyle v) {
  borderStyle_ = v == bsNone ? bsNone : bsSingle;
  if (ListPeer()) ListPeer()->SetBorderStyle(borderStyle_);
}

// The current item follows insertions and deletions before it.
void TCustomListBox::ItemInserted(int index, const std::string& text) {
  if (index < int(selected_.size())) selected_.insert(selected_.begin() + index, false);
  if (Peer()) {
    ListPeer()->ItemInsert(index, text);
  } else if (itemIndex_ >= index) {
    ++itemIndex_;
  }
}

void TCustomListBox::ItemDeleted(int index) {
  if (index < int(selected_.size())) selected_.erase(selected_.begin() + index);
  if (Peer()) {
    ListPeer()->ItemDelete(index);
  } else if (itemIndex_ == index) {
    itemIndex_ = -1;
  } else if (itemIndex_ > index) {
    --itemIndex_;
  }
}

void TCustomListBox::ItemChanged(int index, const std::string& text) {
  if (ListPeer()) ListPeer()->ItemSet(index, text);
}

void TCustomListBox::ItemsReset() {
  itemIndex_ = -1;
  selected_.clear();
  if (!Peer()) return;
  items_->Mirror(*ListPeer(), true);
}

void TCustomListBox::SavePeerState() {
  itemIndex_ = ListPeer()->ItemIndex();
  selected_.assign(size_t(Count()), false);
  for (int i = 0; i < Count(); ++i) selected_[size_t(i)] = ListPeer()->ItemSelected(i);
}

std::unique_ptr<TWidgetPeer> TCustomListBox::CreatePeer() {
  return KeepPeer(TPeerFactory<TListPeer>::Create(PeerKind(), this), listPeer_);
}

void TCustomListBox::InitPeer() {
  TWinControl::InitPeer();
  TListPeer* p = ListPeer();
  p->SetMultiSelect(multiSelect_);
  p->SetBorderStyle(borderStyle_);
  items_->Mirror(*p, false);
  if (multiSelect_)
    for (int i = 0; i < int(selected_.size()); ++i)
      if (selected_[size_t(i)]) p->SetItemSelected(i, true);
  p->SetItemIndex(itemIndex_);
}

}  // namespace qv

/*
 * Implements a combo box that keeps its text, selected index and options in fields while it has no
 * peer, and reads the peer once one exists. items_ belongs to this control, and the item hooks
 * either forward edits to the peer or keep itemIndex_ pointing at the same item. Peer
 * notifications copy the peer's text and index back and raise Change, or Click then Select.
 * SavePeerState captures the peer's state, and InitPeer replays the fields, items first, into a
 * new peer.
 */
#include "toolkit/stdctrls/tcustomcombobox.h"

#include "toolkit/backend/widgetbackend.h"
#include "toolkit/kernel/publish.h"

namespace qv {

QV_DEFINE_CLASS(TCustomComboBox, TWinControl, {})

const TPropInfo* TCustomComboBox::CatalogProp(std::string_view name) {
  using C = TCustomComboBox;
  // Built once. Defaults: DropDownCount 8, ItemIndex -1, Style csDropDown, AutoComplete true, and
  // TabStop true through the shared TabStopTrue entry. ItemHeight has no default listed.
  static const TPropCatalogue catalogue(
      {Prop<&C::AutoCloseUp, &C::SetAutoCloseUp>("AutoCloseUp", tiBoolean(), 0),
       Prop<&C::AutoComplete, &C::SetAutoComplete>("AutoComplete", tiBoolean(), 1),
       Prop<&C::AutoDropDown, &C::SetAutoDropDown>("AutoDropDown", tiBoolean(), 0),
       Prop<&C::CharCase, &C::SetCharCase>("CharCase", tiEditCharCase(), 0),
       Prop<&C::DropDownCount, &C::SetDropDownCount>("DropDownCount", tiInteger(), 8),
       Prop<&C::ItemHeight, &C::SetItemHeight>("ItemHeight", tiInteger()),
       Prop<&C::ItemIndex, &C::SetItemIndex>("ItemIndex", tiInteger(), -1),
       Prop<&C::Items, &C::SetItems>("Items", ClassType<TStrings>("TStrings")),
       Prop<&C::MaxLength, &C::SetMaxLength>("MaxLength", tiInteger(), 0),
       Prop<&C::Sorted, &C::SetSorted>("Sorted", tiBoolean(), 0),
       Prop<&C::Style, &C::SetStyle>("Style", tiComboBoxStyle(), csDropDown),
       Event<&C::FOnChange>("OnChange", "TNotifyEvent"), Event<&C::FOnCloseUp>("OnCloseUp", "TNotifyEvent"),
       Event<&C::FOnDrawItem>("OnDrawItem", "TDrawItemEvent"), Event<&C::FOnDropDown>("OnDropDown", "TNotifyEvent"),
       Event<&C::FOnMeasureItem>("OnMeasureItem", "TMeasureItemEvent"),
       Event<&C::FOnSelect>("OnSelect", "TNotifyEvent"), *TWinControl::TabStopTrue()},
      &TWinControl::CatalogProp);
  return catalogue.Find(name);
}

// items_ is allocated here and deleted in the destructor.
TCustomComboBox::TCustomComboBox(TComponent* owner) : TWinControl(owner), items_(new TItemStrings(this)) {
  InitGeometry(0, 0, 145, 21);
  SetTabStop(true);
  SetColor(clWindow);
}

TCustomComboBox::~TCustomComboBox() {
  // The peer is torn down while items_ still exists, and items_ is deleted last.
  MarkDestroying();
  if (Peer()) DestroyPeer();
  delete items_;
}

TStrings* TCustomComboBox::Items() const { return items_; }
void TCustomComboBox::SetItems(TStrings* v) { items_->Assign(v); }
void TCustomComboBox::Clear() {
  items_->Clear();
  SetText("");
}

// While a peer exists its text is the current one; text_ holds the value only without a peer.
std::string TCustomComboBox::GetText() const { return Peer() ? Peer()->Text() : text_; }

// A fixed-choice combo shows only item texts: setting the text selects the matching item.
void TCustomComboBox::SetText(const std::string& v) {
  // For example, with style csDropDownList and items {"a","b"}, SetText("b") selects index 1. Text
  // matching no item gives an index that SetItemIndex turns into -1.
  if (style_ == csDropDownList || style_ == csOwnerDrawFixed || style_ == csOwnerDrawVariable) {
    SetItemIndex(items_->IndexOf(v));
    return;
  }
  // Setting the same text does nothing and raises no TextChanged.
  if (GetText() == v) return;
  text_ = v;
  if (Peer()) Peer()->SetText(v);
  // Free text no longer corresponds to a picked item, so the selection is cleared.
  itemIndex_ = -1;
  TextChanged();
}

int TCustomComboBox::ItemIndex() const { return Peer() ? ComboPeer()->ItemIndex() : itemIndex_; }

void TCustomComboBox::SetItemIndex(int v) {
  // Anything outside -1..Count()-1 becomes -1. For example, with 3 items, 5 and -2 both clear the
  // selection.
  if (v < -1 || v >= items_->Count()) v = -1;
  itemIndex_ = v;
  // text_ follows the chosen item, so a peer made later shows it. No Change is raised here.
  text_ = v >= 0 ? items_->Get(v) : std::string();
  if (ComboPeer()) ComboPeer()->SetItemIndex(v);
}

void TCustomComboBox::SetStyle(TComboBoxStyle v) {
  style_ = v;
  if (ComboPeer()) ComboPeer()->SetStyle(v);
}

void TCustomComboBox::SetDropDownCount(int v) {
  dropDownCount_ = v;
  if (ComboPeer()) ComboPeer()->SetDropDownCount(v);
}

// Without a peer the list is never dropped down.
bool TCustomComboBox::DroppedDown() const { return Peer() && ComboPeer()->DroppedDown(); }
void TCustomComboBox::SetDroppedDown(bool v) {
  if (ComboPeer()) ComboPeer()->SetDroppedDown(v);
}

void TCustomComboBox::SetMaxLength(int v) {
  // A negative length is stored as 0.
  maxLength_ = std::max(0, v);
  if (ComboPeer()) ComboPeer()->SetMaxLength(maxLength_);
}

bool TCustomComboBox::Sorted() const { return items_->Sorted(); }
void TCustomComboBox::SetSorted(bool v) { items_->SetSorted(v); }

void TCustomComboBox::Change() { CallEvent<TNotifyEvent>(FOnChange, this); }

// A pick from the list raises OnSelect, or OnChange when no OnSelect handler is set.
void TCustomComboBox::Select() {
  if (FOnSelect.Assigned())
    CallEvent<TNotifyEvent>(FOnSelect, this);
  else
    Change();
}

void TCustomComboBox::PeerChanged() {
  // Peer state is copied back before OnChange, so a handler reading ItemIndex or text sees the new
  // values.
  text_ = Peer()->Text();
  itemIndex_ = ComboPeer()->ItemIndex();
  Change();
}

void TCustomComboBox::PeerSelected() {
  itemIndex_ = ComboPeer()->ItemIndex();
  text_ = Peer()->Text();
  // Click comes before Select, and Select raises OnSelect or falls back to OnChange.
  Click();
  Select();
}

void TCustomComboBox::ItemInserted(int index, const std::string& text) {
  // With a peer, the peer tracks its own selection. Without one, the stored index shifts past an
  // insertion: itemIndex_ 2 with an insert at 1 becomes 3, while an insert at 3 leaves it at 2.
  if (Peer())
    ComboPeer()->ItemInsert(index, text);
  else if (itemIndex_ >= index)
    ++itemIndex_;
}

void TCustomComboBox::ItemDeleted(int index) {
  // Without a peer, deleting the selected item clears the selection and a later selection moves
  // up. For example, itemIndex_ 3 with a delete at 1 becomes 2.
  if (Peer()) {
    ComboPeer()->ItemDelete(index);
  } else if (itemIndex_ == index) {
    itemIndex_ = -1;
  } else if (itemIndex_ > index) {
    --itemIndex_;
  }
}

void TCustomComboBox::ItemChanged(int index, const std::string& text) {
  if (ComboPeer()) ComboPeer()->ItemSet(index, text);
}

void TCustomComboBox::ItemsReset() {
  // Items were replaced as a whole, so no index can follow them. The peer is refilled with true as
  // the second argument, where InitPeer passes false.
  itemIndex_ = -1;
  if (!Peer()) return;
  items_->Mirror(*ComboPeer(), true);
}

void TCustomComboBox::SavePeerState() {
  // Saves what the peer shows, so InitPeer can restore it when a peer is made again.
  text_ = Peer()->Text();
  itemIndex_ = ComboPeer()->ItemIndex();
}

std::unique_ptr<TWidgetPeer> TCustomComboBox::CreatePeer() {
  // comboPeer_ is passed to KeepPeer with the new peer, and ComboPeer() reads it back through
  // PeerView.
  return KeepPeer(TPeerFactory<TComboPeer>::Create(PeerKind(), this), comboPeer_);
}

void TCustomComboBox::InitPeer() {
  // The text and index are copied first, so the values replayed below are those from before
  // TWinControl::InitPeer runs.
  std::string text = text_;
  int index = itemIndex_;
  TWinControl::InitPeer();
  TComboPeer* p = ComboPeer();
  p->SetStyle(style_);
  p->SetDropDownCount(dropDownCount_);
  p->SetMaxLength(maxLength_);
  // Items go in before the index, so the index refers to items the peer already holds.
  items_->Mirror(*p, false);
  p->SetItemIndex(index);
  // The saved text is restored only when no item is selected; otherwise the peer shows the
  // selected item's text.
  if (index < 0) Peer()->SetText(text);
}

}  // namespace qv

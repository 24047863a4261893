#include "toolkit/stdctrls/tcustomcombobox.h"

#include "toolkit/kernel/publish.h"

namespace qv {

QV_DEFINE_CLASS(TCustomComboBox, TWinControl, {})

const TPropInfo* TCustomComboBox::CatalogProp(std::string_view name) {
  using C = TCustomComboBox;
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

TCustomComboBox::TCustomComboBox(TComponent* owner) : TWinControl(owner), items_(new TItemStrings(this)) {
  InitGeometry(0, 0, 145, 21);
  SetTabStop(true);
  SetColor(clWindow);
}

TCustomComboBox::~TCustomComboBox() {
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

std::string TCustomComboBox::GetText() const { return Peer() ? Peer()->Text() : text_; }

// A fixed-choice combo shows only item texts: setting the text selects the matching item.
void TCustomComboBox::SetText(const std::string& v) {
  if (style_ == csDropDownList || style_ == csOwnerDrawFixed || style_ == csOwnerDrawVariable) {
    SetItemIndex(items_->IndexOf(v));
    return;
  }
  if (GetText() == v) return;
  text_ = v;
  if (Peer()) Peer()->SetText(v);
  itemIndex_ = -1;
  TextChanged();
}

int TCustomComboBox::ItemIndex() const { return Peer() ? int(Peer()->GetInt(TPeerProp::ItemIndex)) : itemIndex_; }

void TCustomComboBox::SetItemIndex(int v) {
  if (v < -1 || v >= items_->Count()) v = -1;
  itemIndex_ = v;
  text_ = v >= 0 ? items_->Get(v) : std::string();
  if (Peer()) Peer()->SetInt(TPeerProp::ItemIndex, v);
}

void TCustomComboBox::SetStyle(TComboBoxStyle v) {
  style_ = v;
  if (Peer()) Peer()->SetInt(TPeerProp::ComboStyle, v);
}

void TCustomComboBox::SetDropDownCount(int v) {
  dropDownCount_ = v;
  if (Peer()) Peer()->SetInt(TPeerProp::DropDownCount, v);
}

bool TCustomComboBox::DroppedDown() const { return Peer() && Peer()->GetInt(TPeerProp::DroppedDown); }
void TCustomComboBox::SetDroppedDown(bool v) {
  if (Peer()) Peer()->SetInt(TPeerProp::DroppedDown, v);
}

void TCustomComboBox::SetMaxLength(int v) {
  maxLength_ = std::max(0, v);
  if (Peer()) Peer()->SetInt(TPeerProp::MaxLength, maxLength_);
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
  text_ = Peer()->Text();
  itemIndex_ = int(Peer()->GetInt(TPeerProp::ItemIndex));
  Change();
}

void TCustomComboBox::PeerSelected() {
  itemIndex_ = int(Peer()->GetInt(TPeerProp::ItemIndex));
  text_ = Peer()->Text();
  Click();
  Select();
}

void TCustomComboBox::ItemInserted(int index, const std::string& text) {
  if (Peer())
    Peer()->ItemInsert(index, text);
  else if (itemIndex_ >= index)
    ++itemIndex_;
}

void TCustomComboBox::ItemDeleted(int index) {
  if (Peer()) {
    Peer()->ItemDelete(index);
  } else if (itemIndex_ == index) {
    itemIndex_ = -1;
  } else if (itemIndex_ > index) {
    --itemIndex_;
  }
}

void TCustomComboBox::ItemChanged(int index, const std::string& text) {
  if (Peer()) Peer()->ItemSet(index, text);
}

void TCustomComboBox::ItemsReset() {
  itemIndex_ = -1;
  if (!Peer()) return;
  Peer()->ItemsClear();
  for (int i = 0; i < items_->Count(); ++i) Peer()->ItemInsert(i, items_->Get(i));
}

void TCustomComboBox::SavePeerState() {
  text_ = Peer()->Text();
  itemIndex_ = int(Peer()->GetInt(TPeerProp::ItemIndex));
}

void TCustomComboBox::InitPeer() {
  std::string text = text_;
  int index = itemIndex_;
  TWinControl::InitPeer();
  TWidgetPeer* p = Peer();
  p->SetInt(TPeerProp::ComboStyle, style_);
  p->SetInt(TPeerProp::DropDownCount, dropDownCount_);
  p->SetInt(TPeerProp::MaxLength, maxLength_);
  for (int i = 0; i < items_->Count(); ++i) p->ItemInsert(i, items_->Get(i));
  p->SetInt(TPeerProp::ItemIndex, index);
  if (index < 0) p->SetText(text);
}

}  // namespace qv

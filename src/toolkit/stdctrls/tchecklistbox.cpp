/*
 * Adds a check state and an enabled flag to each line of a list box. These live in lines_, a
 * vector kept in step with the items but allowed to be shorter than Count(); a missing entry reads
 * as unchecked and enabled. Setters grow the vector to Count() and push the value to the list peer
 * when one exists. The item hooks insert, erase or reset entries so states follow their lines.
 * InitPeer registers this object as the peer's check sink and replays every line, and both user
 * and peer toggles raise OnClickCheck.
 */
#include "toolkit/stdctrls/tchecklistbox.h"

#include "toolkit/kernel/etoolkiterror.h"
#include "toolkit/kernel/publish.h"

namespace qv {

const TPropInfo* TCheckListBox::CatalogProp(std::string_view name) {
  using C = TCheckListBox;
  // Built once, on first call. It adds AllowGrayed (default false), Flat (default true) and
  // OnClickCheck, and passes TCustomListBox::CatalogProp for the other names.
  static const TPropCatalogue catalogue(
      {Prop<&C::AllowGrayed, &C::SetAllowGrayed>("AllowGrayed", tiBoolean(), 0),
       Prop<&C::Flat, &C::SetFlat>("Flat", tiBoolean(), 1), Event<&C::FOnClickCheck>("OnClickCheck", "TNotifyEvent")},
      &TCustomListBox::CatalogProp);
  return catalogue.Find(name);
}

QV_DEFINE_CLASS(TCheckListBox, TCustomListBox,
                PublishList({},
                            "OnClickCheck Align AllowGrayed Anchors AutoComplete BiDiMode BorderStyle Color "
                            "Columns Constraints Ctl3D DoubleBuffered DragCursor DragKind DragMode Enabled Flat "
                            "Font IntegralHeight ItemHeight Items ParentBiDiMode ParentColor ParentCtl3D "
                            "ParentDoubleBuffered ParentFont ParentShowHint PopupMenu ShowHint Sorted Style "
                            "TabOrder TabStop TabWidth Visible OnClick OnContextPopup OnData OnDblClick OnDragDrop "
                            "OnDragOver OnDrawItem OnEndDock OnEndDrag OnEnter OnExit OnKeyDown OnKeyPress OnKeyUp "
                            "OnMeasureItem OnMouseActivate OnMouseDown OnMouseEnter OnMouseLeave OnMouseMove "
                            "OnMouseUp OnStartDock OnStartDrag",
                            &TCheckListBox::CatalogProp))

void TCheckListBox::CheckIndex(int index) const {
  // Valid indexes run from 0 to Count()-1. For example, with 3 items, index 3 throws EListError
  // with "(3)" in the message.
  if (index < 0 || index >= Count())
    throw EToolkitError("EListError", FormatMessage("List index out of bounds (%d)", index));
}

int TCheckListBox::State(int index) const {
  CheckIndex(index);
  // lines_ can be shorter than the list, so an index past its end reads as unchecked (0).
  return size_t(index) < lines_.size() ? lines_[size_t(index)].state : 0;
}

void TCheckListBox::SetState(int index, int state) {
  CheckIndex(index);
  // Grow to the item count before writing, so the index is in range; new entries are unchecked and
  // enabled.
  lines_.resize(size_t(Count()));
  // Any state outside 0..2 is stored as 0 (for example, 5 becomes unchecked). The peer only learns
  // checked or not, so grayed (2) reaches it as unchecked.
  lines_[size_t(index)].state = state < 0 || state > 2 ? 0 : state;
  if (ListPeer()) ListPeer()->SetItemChecked(index, lines_[size_t(index)].state == 1);
}

bool TCheckListBox::ItemEnabled(int index) const {
  CheckIndex(index);
  // A line with no entry yet counts as enabled.
  return size_t(index) >= lines_.size() || lines_[size_t(index)].enabled;
}

void TCheckListBox::SetItemEnabled(int index, bool v) {
  CheckIndex(index);
  lines_.resize(size_t(Count()));
  lines_[size_t(index)].enabled = v;
  if (ListPeer()) ListPeer()->SetItemEnabled(index, v);
}

void TCheckListBox::ToggleByUser(int index) {
  // Unlike the setters, an out-of-range or disabled line is ignored rather than raising the list
  // error.
  if (index < 0 || index >= Count() || !ItemEnabled(index)) return;
  int s = State(index);
  // The cycle is 0 to 1; 1 to 2 when AllowGrayed is set, otherwise 0; and 2 to 0.
  SetState(index, s == 0 ? 1 : s == 1 && allowGrayed_ ? 2 : 0);
  TEventScope busy(this);
  CallEvent<TNotifyEvent>(FOnClickCheck, this);
}

// The peer already shows the new mark, so the state is written to lines_ directly instead of
// through SetState. A toggle from the peer can only give checked or unchecked.
void TCheckListBox::ListCheckToggled(int index, bool checked) {
  if (index < 0 || index >= Count()) return;
  lines_.resize(size_t(Count()));
  lines_[size_t(index)].state = checked ? 1 : 0;
  TEventScope busy(this);
  CallEvent<TNotifyEvent>(FOnClickCheck, this);
}

void TCheckListBox::ItemInserted(int index, const std::string& text) {
  // An entry is inserted only when the index is within lines_. A shorter vector needs nothing,
  // since the new line already reads as the default; a negative index converts to a huge size_t
  // and is skipped too.
  if (size_t(index) <= lines_.size()) lines_.insert(lines_.begin() + index, Line{});
  TCustomListBox::ItemInserted(index, text);
  if (ListPeer()) ListPeer()->SetItemChecked(index, false);
}

void TCheckListBox::ItemDeleted(int index) {
  // Erase only an entry that exists, keeping later states on their lines.
  if (size_t(index) < lines_.size()) lines_.erase(lines_.begin() + index);
  TCustomListBox::ItemDeleted(index);
}

// Lines replaced or reordered as a whole: their states cannot follow them.
void TCheckListBox::ItemsReset() {
  // Every line returns to unchecked and enabled. After the base rebuild, the loop pushes these
  // defaults to each peer line.
  lines_.assign(size_t(Count()), Line{});
  TCustomListBox::ItemsReset();
  if (!ListPeer()) return;
  for (int i = 0; i < Count(); ++i) {
    ListPeer()->SetItemChecked(i, lines_[size_t(i)].state == 1);
    ListPeer()->SetItemEnabled(i, lines_[size_t(i)].enabled);
  }
}

void TCheckListBox::InitPeer() {
  TCustomListBox::InitPeer();
  // Lets the peer report the user's check toggles through ListCheckToggled.
  ListPeer()->SetCheckSink(this);
  // Ensures every item has an entry before the loop indexes lines_ up to Count()-1.
  lines_.resize(size_t(Count()));
  for (int i = 0; i < Count(); ++i) {
    ListPeer()->SetItemChecked(i, lines_[size_t(i)].state == 1);
    ListPeer()->SetItemEnabled(i, lines_[size_t(i)].enabled);
  }
}

}  // namespace qv

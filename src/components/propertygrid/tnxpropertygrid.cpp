/*
 * Implements a property inspector: a tree of typed property items shown as a two-column grid of
 * captions and values, with in-place editors for changing values. Items link to each other through
 * parent_, children_ and inspector_, and TNxPropertyItems holds the top-level list. AddChild and
 * Detach keep these links consistent and report each change to the inspector through ItemRemoved
 * and TreeChanged. The inspector turns the tree into visible rows with Rows(), scrolls them by
 * topRow_, and paints or hit-tests each row from the same row geometry. A click or key picks a
 * row, and ValueClick either acts on the value directly or calls EditItem to open an editor.
 * EndEdit and the direct actions both pass the new text to CommitValue, which lets OnEdit veto it
 * before setting the value and raising OnChange.
 */
#include "components/propertygrid/tnxpropertygrid.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include "toolkit/comctrls/tcolorbox.h"
#include "toolkit/graphics/tbrush.h"
#include "toolkit/graphics/tcanvas.h"
#include "toolkit/graphics/tfont.h"
#include "toolkit/graphics/tpen.h"
#include "toolkit/kernel/publish.h"
#include "toolkit/kernel/standardtypes.h"
#include "toolkit/kernel/tidentmap.h"
#include "toolkit/kernel/tstringlist.h"
#include "toolkit/kernel/typeinfo.h"
#include "toolkit/kernel/virtualkeys.h"
#include "toolkit/stdctrls/tcombobox.h"
#include "toolkit/stdctrls/tedit.h"
#include "toolkit/stdctrls/tmemo.h"

namespace qv {

namespace {

// Reports a bad child or absolute index as an "EListError" toolkit exception; it never returns, so
// callers need no value after it.
[[noreturn]] void listIndexError(int index) {
  throw EToolkitError("EListError", "List index out of bounds (" + std::to_string(index) + ")");
}

// Compares without regard to case, one byte at a time; strings of different length are never
// equal. The cast to unsigned char keeps std::tolower defined for bytes above 127.
bool sameText(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// ---- in-place editors ------------------------------------------------------------------
// Return commits, Escape cancels; leaving the editor commits.

class InplaceEdit : public TEdit {
 public:
  // number may be null: EditItem passes the result of a dynamic_cast, so only number items get
  // Up/Down stepping.
  InplaceEdit(TNxCustomInspector* inspector, TNxCustomNumberItem* number)
      : TEdit(inspector), inspector_(inspector), number_(number) {}
  bool WantsKey(uint16_t key) const override { return key == VK_RETURN || key == VK_ESCAPE; }
  void KeyDown(uint16_t& key, TShiftState shift) override {
    // The base handler runs first and may already have zeroed the key.
    TEdit::KeyDown(key, shift);
    if (key == VK_RETURN || key == VK_ESCAPE) {
      bool accept = key == VK_RETURN;
      // Zeroing the key marks it handled before EndEdit commits or cancels.
      key = 0;
      inspector_->EndEdit(accept);
    } else if (number_ && (key == VK_UP || key == VK_DOWN)) {
      double v;
      // Steps from the typed text if it parses, else from the stored number. Example: text "abc",
      // AsFloat 5, Increment 1, Up gives 6.
      if (!number_->Accepts(GetText(), v)) v = number_->AsFloat();
      v += key == VK_UP ? number_->Increment() : -number_->Increment();
      // Re-parsing the formatted text rounds v to the item's precision and clamps it to Min/Max
      // when Max > Min. Example: Min 0, Max 10, v 11 becomes 10, so the box shows "10".
      number_->Accepts(number_->Format(v), v);
      SetText(number_->Format(v));
      SelectAll();
      key = 0;
    }
  }
  // EndEdit does nothing once editor_ is cleared or while ending_ is set, so the exit caused by
  // EndEdit hiding this editor does not commit twice.
  void DoExit() override {
    TEdit::DoExit();
    inspector_->EndEdit(true);
  }

 private:
  TNxCustomInspector* inspector_;
  TNxCustomNumberItem* number_;
};

class InplaceMemo : public TMemo {
 public:
  explicit InplaceMemo(TNxCustomInspector* inspector) : TMemo(inspector), inspector_(inspector) {}
  bool WantsKey(uint16_t key) const override { return key == VK_RETURN || key == VK_ESCAPE; }
  // Ctrl+Return commits; Return alone breaks the line.
  void KeyDown(uint16_t& key, TShiftState shift) override {
    TMemo::KeyDown(key, shift);
    // Escape cancels at once; Return commits only together with Ctrl.
    if (key == VK_ESCAPE || (key == VK_RETURN && (shift & ssCtrl))) {
      bool accept = key == VK_RETURN;
      key = 0;
      inspector_->EndEdit(accept);
    }
  }
  // Leaving the memo commits the text it holds, with trailing line breaks removed by editorValue.
  void DoExit() override {
    TMemo::DoExit();
    inspector_->EndEdit(true);
  }

 private:
  TNxCustomInspector* inspector_;
};

// Picking an entry commits it.
class InplaceCombo : public TComboBox {
 public:
  explicit InplaceCombo(TNxCustomInspector* inspector) : TComboBox(inspector), inspector_(inspector) {}
  bool WantsKey(uint16_t key) const override { return key == VK_RETURN || key == VK_ESCAPE; }
  // Picking an entry commits it right away, without waiting for Return or for focus to leave.
  void Select() override {
    TComboBox::Select();
    inspector_->EndEdit(true);
  }
  void KeyDown(uint16_t& key, TShiftState shift) override {
    TComboBox::KeyDown(key, shift);
    if (key == VK_RETURN || key == VK_ESCAPE) {
      bool accept = key == VK_RETURN;
      key = 0;
      inspector_->EndEdit(accept);
    }
  }
  void DoExit() override {
    TComboBox::DoExit();
    inspector_->EndEdit(true);
  }

 private:
  TNxCustomInspector* inspector_;
};

class InplaceColor : public TColorBox {
 public:
  explicit InplaceColor(TNxCustomInspector* inspector) : TColorBox(inspector), inspector_(inspector) {}
  bool WantsKey(uint16_t key) const override { return key == VK_RETURN || key == VK_ESCAPE; }
  // A choice in the color list commits at once, as in the combo editor.
  void Select() override {
    TColorBox::Select();
    inspector_->EndEdit(true);
  }
  void KeyDown(uint16_t& key, TShiftState shift) override {
    TColorBox::KeyDown(key, shift);
    if (key == VK_RETURN || key == VK_ESCAPE) {
      bool accept = key == VK_RETURN;
      key = 0;
      inspector_->EndEdit(accept);
    }
  }
  void DoExit() override {
    TColorBox::DoExit();
    inspector_->EndEdit(true);
  }

 private:
  TNxCustomInspector* inspector_;
};

// The text an editor holds for its item's new value.
std::string editorValue(TWinControl* editor, TNxPropertyItem* item) {
  // If no color is picked (clNone and no list entry), the item's current text is returned, so
  // EndEdit sees no change and commits nothing.
  if (auto* color = dynamic_cast<InplaceColor*>(editor)) {
    TColor c = color->Selected();
    return c == clNone && color->ItemIndex() < 0 ? item->Value() : TNxColorItem::ColorText(c);
  }
  // Trailing CR and LF are removed, so "a\r\nb\r\n" becomes "a\r\nb".
  if (auto* memo = dynamic_cast<InplaceMemo*>(editor)) {
    std::string text = memo->Lines()->Text();
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
  }
  // Edit and combo editors yield their plain text.
  return editor->GetText();
}

}  // namespace

// ---- items -----------------------------------------------------------------------------

using I = TNxPropertyItem;
// Published properties of every item. The numbers are defaults, and the NotStored entries are
// computed from the item's place in the tree.
QV_DEFINE_CLASS(TNxPropertyItem, TComponent,
                {Prop<&I::Caption, &I::SetCaption>("Caption", tiString()),
                 Prop<&I::Enabled, &I::SetEnabled>("Enabled", tiBoolean(), 1),
                 Prop<&I::Expanded, &I::SetExpanded>("Expanded", tiBoolean(), 1),
                 Prop<&I::Font, &I::SetFont>("Font", ClassType<TFont>("TFont")),
                 Prop<&I::Hint, &I::SetHint>("Hint", tiString()),
                 Prop<&I::Lines, &I::SetLines>("Lines", ClassType<TStrings>("TStrings")),
                 Prop<&I::ReadOnly, &I::SetReadOnly>("ReadOnly", tiBoolean(), 0),
                 Prop<&I::Value, &I::SetValue>("Value", tiString()),
                 Prop<&I::ValueFont, &I::SetValueFont>("ValueFont", ClassType<TFont>("TFont")),
                 Prop<&I::Visible, &I::SetVisible>("Visible", tiBoolean(), 1),
                 NotStored(Prop<&I::Level>("Level", tiInteger())),
                 NotStored(Prop<&I::AbsoluteIndex>("AbsoluteIndex", tiInteger())),
                 NotStored(Prop<&I::Index>("Index", tiInteger())), NotStored(Prop<&I::Count>("Count", tiInteger())),
                 NotStored(Prop<&I::ParentItem>("ParentItem", ClassType<TNxPropertyItem>("TNxPropertyItem"))),
                 NotStored(Prop<&I::Inspector>("Inspector", ClassType<TNxCustomInspector>("TNxCustomInspector")))})

TNxPropertyItem::TNxPropertyItem(TComponent* owner)
    : TComponent(owner), font_(new TFont), valueFont_(new TFont), lines_(new TStringList) {
  // Both fonts share one thunk, with the item as its data pointer: any font change just redraws.
  font_->OnChange = MakeMethod(&FontChangedThunk, this);
  valueFont_->OnChange = MakeMethod(&FontChangedThunk, this);
  // A change to Lines first runs the item's LinesChanged hook, then redraws.
  lines_->OnChange = MakeMethod(&LinesChangedThunk, this);
}

// Detach removes the item and its whole subtree from the inspector, clearing inspector_ on each of
// them.
TNxPropertyItem::~TNxPropertyItem() {
  MarkDestroying();
  Detach();
  // The children leave the tree with their parent.
  for (TNxPropertyItem* child : std::vector<TNxPropertyItem*>(children_)) child->Detach();
  delete font_;
  delete valueFont_;
  delete lines_;
}

void TNxPropertyItem::FontChangedThunk(void* data, TObject*) { static_cast<TNxPropertyItem*>(data)->Refresh(); }

void TNxPropertyItem::LinesChangedThunk(void* data, TObject*) {
  auto* item = static_cast<TNxPropertyItem*>(data);
  item->LinesChanged();
  item->Refresh();
}

// Unlinks the item from its sibling list and, when it was in an inspector, removes every row in
// its subtree from that inspector. The children keep their parent_ links to this item.
void TNxPropertyItem::Detach() {
  TNxCustomInspector* insp = inspector_;
  // With no parent and no inspector, the reference binds to the item's own children_ only so it
  // has a target; the guard below keeps that list untouched.
  std::vector<TNxPropertyItem*>& siblings = parent_ ? parent_->children_ : insp ? insp->items_->top_ : children_;
  if (parent_ || insp) siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
  if (insp) {
    // Every row below leaves the inspector too.
    std::vector<TNxPropertyItem*> stack{this};
    while (!stack.empty()) {
      TNxPropertyItem* it = stack.back();
      stack.pop_back();
      // ItemRemoved cancels an edit of this row and drops it as the selection, without raising
      // OnSelect.
      insp->ItemRemoved(it);
      it->inspector_ = nullptr;
      for (TNxPropertyItem* c : it->children_) stack.push_back(c);
    }
    // One TreeChanged after the whole subtree has gone recomputes the scroll range and repaints.
    insp->TreeChanged();
  }
}

// Caption, Value, ReadOnly and Enabled only change how a row looks, so their setters just redraw.
void TNxPropertyItem::SetCaption(const std::string& v) {
  caption_ = v;
  Refresh();
}

void TNxPropertyItem::SetValue(const std::string& v) {
  value_ = v;
  Refresh();
}

void TNxPropertyItem::SetReadOnly(bool v) {
  readOnly_ = v;
  Refresh();
}

// Visibility changes which rows exist. TreeChanged recounts them and drops the selection if the
// selected row is now hidden.
void TNxPropertyItem::SetVisible(bool v) {
  if (visible_ == v) return;
  visible_ = v;
  if (inspector_) inspector_->TreeChanged();
}

// Skips equal values so it does not rebuild the rows for nothing.
void TNxPropertyItem::SetExpanded(bool v) {
  if (expanded_ == v) return;
  expanded_ = v;
  if (inspector_) inspector_->TreeChanged();
}

void TNxPropertyItem::SetEnabled(bool v) {
  enabled_ = v;
  Refresh();
}

// The item keeps its own font and line objects and copies the given ones into them with Assign.
void TNxPropertyItem::SetFont(TFont* v) { font_->Assign(v); }
void TNxPropertyItem::SetValueFont(TFont* v) { valueFont_->Assign(v); }
TStrings* TNxPropertyItem::Lines() const { return lines_; }
void TNxPropertyItem::SetLines(TStrings* v) { lines_->Assign(v); }

// Child lookup with bounds check. An index outside 0..Count()-1 throws.
TNxPropertyItem* TNxPropertyItem::Item(int index) const {
  if (index < 0 || index >= Count()) listIndexError(index);
  return children_[size_t(index)];
}

// Position among the item's siblings, either the parent's children or the inspector's top-level
// list. -1 when the item is in neither.
int TNxPropertyItem::Index() const {
  const std::vector<TNxPropertyItem*>* siblings = parent_      ? &parent_->children_
                                                  : inspector_ ? &inspector_->items_->top_
                                                               : nullptr;
  if (!siblings) return -1;
  auto it = std::find(siblings->begin(), siblings->end(), this);
  return it == siblings->end() ? -1 : int(it - siblings->begin());
}

// Counts ancestors: a top-level item is 0 and its child is 1.
int TNxPropertyItem::Level() const {
  int level = 0;
  for (TNxPropertyItem* p = parent_; p; p = p->parent_) ++level;
  return level;
}

// Pre-order position among all of the inspector's items, hidden and collapsed ones included,
// matching TNxPropertyItems::Item. Example: top [A, B] with A's child A1 gives A 0, A1 1, B 2.
int TNxPropertyItem::AbsoluteIndex() const {
  if (!inspector_) return -1;
  int index = 0;
  bool found = false;
  // The stack is seeded, and children pushed, in reverse order, so items pop in list order.
  std::vector<TNxPropertyItem*> stack(inspector_->items_->top_.rbegin(), inspector_->items_->top_.rend());
  while (!stack.empty() && !found) {
    TNxPropertyItem* it = stack.back();
    stack.pop_back();
    if (it == this) {
      found = true;
      break;
    }
    ++index;
    stack.insert(stack.end(), it->children_.rbegin(), it->children_.rend());
  }
  return found ? index : -1;
}

bool TNxPropertyItem::Selected() const { return inspector_ && inspector_->Selected() == this; }

// Does nothing when the item is in no inspector or the inspector is being destroyed.
void TNxPropertyItem::Refresh() {
  if (inspector_ && !inspector_->Destroying()) inspector_->Invalidate();
}

QV_DEFINE_CLASS(TNxTextItem, TNxPropertyItem,
                {Prop<&TNxTextItem::MaxLength, &TNxTextItem::SetMaxLength>("MaxLength", tiInteger(), 0)})
QV_DEFINE_CLASS(TNxTimeItem, TNxPropertyItem, {})
QV_DEFINE_CLASS(TNxMemoItem, TNxPropertyItem, {})

using CB = TNxComboBoxItem;
QV_DEFINE_CLASS(TNxComboBoxItem, TNxPropertyItem,
                {NotStored(Prop<&CB::ItemIndex, &CB::SetItemIndex>("ItemIndex", tiInteger()))})

int TNxComboBoxItem::ItemIndex() const { return Lines()->IndexOf(Value()); }

// ItemIndex is the position of Value in Lines, or -1 when Value is not there. A negative index
// clears Value; any other index copies that line into Value.
void TNxComboBoxItem::SetItemIndex(int v) {
  if (v < 0) {
    SetValue("");
    return;
  }
  SetValue(Lines()->Strings(v));
}

QV_DEFINE_CLASS(TNxPopupItem, TNxComboBoxItem, {})
QV_DEFINE_CLASS(TNxRadioItem, TNxComboBoxItem, {})
QV_DEFINE_CLASS(TNxAlignmentItem, TNxComboBoxItem, {})
QV_DEFINE_CLASS(TNxVertAlignmentItem, TNxComboBoxItem, {})

TNxAlignmentItem::TNxAlignmentItem(TComponent* owner) : TNxComboBoxItem(owner) {
  // Presets the choices and starts on the first.
  Lines()->SetText("taLeftJustify\ntaRightJustify\ntaCenter");
  SetValue("taLeftJustify");
}

TNxVertAlignmentItem::TNxVertAlignmentItem(TComponent* owner) : TNxComboBoxItem(owner) {
  Lines()->SetText("taAlignTop\ntaAlignBottom\ntaVerticalCenter");
  SetValue("taAlignTop");
}

using CK = TNxCheckBoxItem;
QV_DEFINE_CLASS(TNxCheckBoxItem, TNxPropertyItem,
                {NotStored(Prop<&CK::Checked, &CK::SetChecked>("Checked", tiBoolean(), 0))})

TNxCheckBoxItem::TNxCheckBoxItem(TComponent* owner) : TNxPropertyItem(owner) { TNxPropertyItem::SetValue("False"); }

// "True" in any letter case or "1" count as checked; any other text is unchecked.
bool TNxCheckBoxItem::Checked() const { return sameText(Value(), "True") || Value() == "1"; }
// The qualified call goes straight to the base setter, so it does not come back through the
// override below.
void TNxCheckBoxItem::SetChecked(bool v) { TNxPropertyItem::SetValue(v ? "True" : "False"); }
// Normalises any text to "True" or "False": "1" gives "True" and "yes" gives "False".
void TNxCheckBoxItem::SetValue(const std::string& v) { SetChecked(sameText(v, "True") || v == "1"); }

using CO = TNxColorItem;
QV_DEFINE_CLASS(TNxColorItem, TNxPropertyItem, {NotStored(Prop<&CO::Color, &CO::SetColor>("Color", tiColor()))})

TNxColorItem::TNxColorItem(TComponent* owner) : TNxPropertyItem(owner) { SetColor(clBlack); }

// Uses the color's name from the tiColor identifier map when there is one. Otherwise it writes "$"
// and eight upper-case hex digits, so an unnamed 0x00123456 gives "$00123456".
std::string TNxColorItem::ColorText(TColor c) {
  std::string ident;
  if (TIdentMap::IntToIdent(tiColor(), int64_t(int32_t(c)), ident)) return ident;
  char buf[16];
  std::snprintf(buf, sizeof buf, "$%08X", unsigned(c));
  return buf;
}

// Tries a color name first. Then "$" plus hex, or a number in strtoll base 0 (decimal, "0x" hex,
// leading-zero octal). Example: "$FF" gives 255 and "0x10" gives 16. The result is cut to 32 bits.
bool TNxColorItem::ParseColor(const std::string& text, TColor& c) {
  int64_t v;
  if (TIdentMap::IdentToInt(tiColor(), text, v)) {
    c = TColor(v);
    return true;
  }
  if (text.empty()) return false;
  char* end = nullptr;
  long long n = text[0] == '$' ? std::strtoll(text.c_str() + 1, &end, 16) : std::strtoll(text.c_str(), &end, 0);
  // Fails on trailing characters ("12z") and on text with no digits, such as "$", where end stays
  // at the first digit position.
  if (!end || *end || end == text.c_str() + (text[0] == '$' ? 1 : 0)) return false;
  c = TColor(uint32_t(n));
  return true;
}

// The color and its text are set together, so Value always matches color_ after this call.
void TNxColorItem::SetColor(TColor v) {
  color_ = v;
  TNxPropertyItem::SetValue(ColorText(v));
}

// Parsable text goes through SetColor and may come back as a name or in "$" form. Other text is
// stored as given, and color_ keeps its old value.
void TNxColorItem::SetValue(const std::string& v) {
  TColor c;
  if (ParseColor(v, c))
    SetColor(c);
  else
    TNxPropertyItem::SetValue(v);
}

using N = TNxCustomNumberItem;
QV_DEFINE_CLASS(TNxCustomNumberItem, TNxPropertyItem,
                {Prop<&N::Increment, &N::SetIncrement>("Increment", tiDouble()),
                 Prop<&N::Max, &N::SetMax>("Max", tiDouble()), Prop<&N::Min, &N::SetMin>("Min", tiDouble()),
                 Prop<&N::Precision, &N::SetPrecision>("Precision", tiInteger(), 0),
                 NotStored(Prop<&N::AsFloat, &N::SetAsFloat>("AsFloat", tiDouble())),
                 NotStored(Prop<&N::AsInteger, &N::SetAsInteger>("AsInteger", tiInteger()))})

TNxCustomNumberItem::TNxCustomNumberItem(TComponent* owner) : TNxPropertyItem(owner) { TNxPropertyItem::SetValue("0"); }

// Precision is held to 0..15 decimals, and the shown text is rebuilt from the stored number:
// precision 2 and number 3 give "3.00".
void TNxCustomNumberItem::SetPrecision(int v) {
  precision_ = std::clamp(v, 0, 15);
  TNxPropertyItem::SetValue(Format(number_));
}

// Fixed-point text with precision_ decimals: precision 1 and 2.25 give "2.2" or "2.3", as printf
// rounds.
std::string TNxCustomNumberItem::Format(double v) const {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", precision_, v);
  return buf;
}

// The whole text must be one finite number. strtod skips leading spaces, but trailing characters
// or "1e999" (infinite) fail. Limits apply only when Max > Min: with Min 0 and Max 100, "150"
// gives 100.
bool TNxCustomNumberItem::Accepts(const std::string& text, double& number) const {
  char* end = nullptr;
  double v = std::strtod(text.c_str(), &end);
  if (text.empty() || !end || *end || !std::isfinite(v)) return false;
  if (max_ > min_) v = std::clamp(v, min_, max_);
  number = v;
  return true;
}

// number_ keeps the unrounded value while Value shows it at Precision: precision 0 and 2.6 store
// 2.6 and show "3".
void TNxCustomNumberItem::SetAsFloat(double v) {
  if (max_ > min_) v = std::clamp(v, min_, max_);
  number_ = v;
  TNxPropertyItem::SetValue(Format(v));
}

// std::lround rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3.
int TNxCustomNumberItem::AsInteger() const { return int(std::lround(number_)); }

// Non-numeric text is stored as given with number_ unchanged, so Value and AsFloat can then
// differ.
void TNxCustomNumberItem::SetValue(const std::string& v) {
  double n;
  if (Accepts(v, n))
    SetAsFloat(n);
  else
    TNxPropertyItem::SetValue(v);
}

QV_DEFINE_CLASS(TNxSpinItem, TNxCustomNumberItem, {})
QV_DEFINE_CLASS(TNxTrackBarItem, TNxCustomNumberItem, {})
TNxTrackBarItem::TNxTrackBarItem(TComponent* owner) : TNxCustomNumberItem(owner) { SetMax(100); }

QV_DEFINE_CLASS(TNxProgressItem, TNxCustomNumberItem,
                {Prop<&TNxProgressItem::BarColor, &TNxProgressItem::SetBarColor>("BarColor", tiColor(),
                                                                                 int64_t(clHighlight))})
TNxProgressItem::TNxProgressItem(TComponent* owner) : TNxCustomNumberItem(owner) {
  // Progress rows are read-only, and ValueClick ignores clicks on them.
  SetMax(100);
  SetReadOnly(true);
}
void TNxProgressItem::SetBarColor(TColor v) {
  barColor_ = v;
  Refresh();
}

using B = TNxButtonItem;
QV_DEFINE_CLASS(TNxButtonItem, TNxPropertyItem,
                {Prop<&B::ButtonCaption, &B::SetButtonCaption>("ButtonCaption", tiString()),
                 Prop<&B::ButtonWidth, &B::SetButtonWidth>("ButtonWidth", tiInteger(), 20),
                 Event<&B::FOnButtonClick>("OnButtonClick", "TNotifyEvent")})

void TNxButtonItem::SetButtonCaption(const std::string& v) {
  buttonCaption_ = v;
  Refresh();
}
void TNxButtonItem::SetButtonWidth(int v) {
  buttonWidth_ = std::max(0, v);
  Refresh();
}
// Raises OnButtonClick with the item as sender. ValueClick calls this for clicks inside the button
// area.
void TNxButtonItem::ButtonClick() { CallEvent<TNotifyEvent>(FOnButtonClick, this); }

using TB = TNxToolbarItemButton;
QV_DEFINE_CLASS(TNxToolbarItemButton, TCollectionItem,
                {Prop<&TB::Caption, &TB::SetCaption>("Caption", tiString()),
                 Prop<&TB::Hint, &TB::SetHint>("Hint", tiString()),
                 Prop<&TB::ImageIndex, &TB::SetImageIndex>("ImageIndex", tiInteger(), -1),
                 Prop<&TB::Width, &TB::SetWidth>("Width", tiInteger(), 40)})

TNxToolbarItemButton::TNxToolbarItemButton(TCollection* collection) : TCollectionItem(collection) {}
// Width passes true because a width change shifts every later button. ToolbarButtons::Update
// redraws the whole row either way.
void TNxToolbarItemButton::SetCaption(const std::string& v) {
  caption_ = v;
  Changed(false);
}
void TNxToolbarItemButton::SetWidth(int v) {
  width_ = std::max(0, v);
  Changed(true);
}

namespace {
// The buttons of a tool-bar row: a change redraws the row.
class ToolbarButtons : public TCollection {
 public:
  // The tool-bar item is the collection's owner and is the row redrawn on any change.
  explicit ToolbarButtons(TNxToolbarItem* item)
      : TCollection(&TNxToolbarItemButton::StaticClassInfo(), item), item_(item) {}

 protected:
  void Update(TCollectionItem*) override { item_->Refresh(); }

 private:
  TNxToolbarItem* item_;
};
}  // namespace

QV_DEFINE_CLASS(TNxToolbarItem, TNxPropertyItem,
                {Prop<&TNxToolbarItem::Buttons, &TNxToolbarItem::SetButtons>("Buttons",
                                                                             ClassType<TCollection>("TCollection"))})

TNxToolbarItem::TNxToolbarItem(TComponent* owner) : TNxPropertyItem(owner), buttons_(new ToolbarButtons(this)) {}
// The item owns its button collection; SetButtons copies into it with Assign.
TNxToolbarItem::~TNxToolbarItem() { delete buttons_; }
void TNxToolbarItem::SetButtons(TCollection* v) { buttons_->Assign(v); }

// ---- item list -------------------------------------------------------------------------

QV_DEFINE_CLASS(TNxPropertyItems, TPersistent, {NotStored(Prop<&TNxPropertyItems::Count>("Count", tiInteger()))})

TPersistent* TNxPropertyItems::GetOwner() const { return inspector_; }

// Counts every item in the tree, including hidden items and those under collapsed parents.
int TNxPropertyItems::Count() const {
  int n = 0;
  std::vector<TNxPropertyItem*> stack(top_.begin(), top_.end());
  while (!stack.empty()) {
    TNxPropertyItem* it = stack.back();
    stack.pop_back();
    ++n;
    stack.insert(stack.end(), it->children_.begin(), it->children_.end());
  }
  return n;
}

// Returns the item at a pre-order position over the whole tree, in the same order as
// AbsoluteIndex. Example: top [A, B] with A's child A1 gives Item(1) = A1. A negative or too large
// index falls through to the throw.
TNxPropertyItem* TNxPropertyItems::Item(int absoluteIndex) const {
  if (absoluteIndex >= 0) {
    int index = 0;
    std::vector<TNxPropertyItem*> stack(top_.rbegin(), top_.rend());
    while (!stack.empty()) {
      TNxPropertyItem* it = stack.back();
      stack.pop_back();
      if (index++ == absoluteIndex) return it;
      stack.insert(stack.end(), it->children_.rbegin(), it->children_.rend());
    }
  }
  listIndexError(absoluteIndex);
}

// A null item, or an item put under itself, is ignored. The ancestor walk rejects moving an item
// under its own descendant. A null parent means top level; otherwise the parent must already
// belong to this inspector.
void TNxPropertyItems::AddChild(TNxPropertyItem* parent, TNxPropertyItem* item, bool last) {
  if (!item || item == parent) return;
  for (TNxPropertyItem* p = parent; p; p = p->parent_)
    if (p == item) throw EToolkitError("EInvalidOperation", "An item cannot be put under itself");
  if (parent && parent->inspector_ != inspector_)
    throw EToolkitError("EInvalidOperation", "The parent item belongs to another inspector");
  // Detaching first takes the item out of any old tree and inspector, so it is never in two
  // sibling lists.
  item->Detach();
  std::vector<TNxPropertyItem*>& list = parent ? parent->children_ : top_;
  // last appends the item; otherwise it becomes the first child.
  list.insert(last ? list.end() : list.begin(), item);
  item->parent_ = parent;
  std::vector<TNxPropertyItem*> stack{item};
  while (!stack.empty()) {
    TNxPropertyItem* it = stack.back();
    stack.pop_back();
    // The whole subtree joins this inspector, not just the item.
    it->inspector_ = inspector_;
    stack.insert(stack.end(), it->children_.begin(), it->children_.end());
  }
  inspector_->TreeChanged();
}

// Detach runs before Free so the item leaves top_ at once and the loop moves on, whether Free
// deletes it now or later. Each freed item's destructor detaches its children.
void TNxPropertyItems::Clear() {
  while (!top_.empty()) {
    TNxPropertyItem* it = top_.back();
    it->Detach();
    TComponent::Free(it);
  }
}

// ---- the control -----------------------------------------------------------------------

QV_DEFINE_CLASS(TNxScrollBar, TScrollBar, {})
TNxScrollBar::TNxScrollBar(TComponent* owner) : TScrollBar(owner) { SetKind(sbVertical); }

// Base class for the inspector control; it only forwards the owner.
QV_DEFINE_CLASS(TNxControl, TCustomControl, {})
TNxControl::TNxControl(TComponent* owner) : TCustomControl(owner) {}

using C = TNxCustomInspector;
// The catalogue is built once, on first use. Names not listed here are looked up in TWinControl's
// catalogue.
const TPropInfo* TNxCustomInspector::CatalogProp(std::string_view name) {
  static const TPropCatalogue catalogue(
      {Prop<&C::CategoriesColor, &C::SetCategoriesColor>("CategoriesColor", tiColor(), int64_t(clBtnFace)),
       Prop<&C::GridColor, &C::SetGridColor>("GridColor", tiColor(), int64_t(clBtnFace)),
       Prop<&C::HighlightColor, &C::SetHighlightColor>("HighlightColor", tiColor(), int64_t(clHighlight)),
       Prop<&C::HighlightTextColor, &C::SetHighlightTextColor>("HighlightTextColor", tiColor(),
                                                               int64_t(clHighlightText)),
       Prop<&C::Indent, &C::SetIndent>("Indent", tiInteger(), 12),
       NotStored(Prop<&C::Items>("Items", ClassType<TNxPropertyItems>("TNxPropertyItems"))),
       Prop<&C::ReadOnly, &C::SetReadOnly>("ReadOnly", tiBoolean(), 0),
       Prop<&C::RowHeight, &C::SetRowHeight>("RowHeight", tiInteger(), 18),
       NotStored(Prop<&C::Selected, &C::SetSelected>("Selected", ClassType<TNxPropertyItem>("TNxPropertyItem"))),
       NotStored(Prop<&C::SelectedIndex, &C::SetSelectedIndex>("SelectedIndex", tiInteger())),
       Prop<&C::SplitterPosition, &C::SetSplitterPosition>("SplitterPosition", tiInteger(), 100),
       NotStored(Prop<&C::TopRow, &C::SetTopRow>("TopRow", tiInteger())),
       Event<&C::FOnChange>("OnChange", "TNxChangeEvent"), Event<&C::FOnEdit>("OnEdit", "TNxEditEvent"),
       Event<&C::FOnSelect>("OnSelect", "TNotifyEvent"),
       Event<&C::FOnToolbarClick>("OnToolbarClick", "TNxToolbarClickEvent")},
      &TWinControl::CatalogProp);
  return catalogue.Find(name);
}

// Publishes names from this catalogue and from the inherited ones.
QV_DEFINE_CLASS(TNxCustomInspector, TNxControl,
                PublishList({},
                            "Align Anchors CategoriesColor Color Constraints Enabled Font GridColor HighlightColor "
                            "HighlightTextColor Indent Items ParentColor ParentFont ParentShowHint PopupMenu ReadOnly "
                            "RowHeight Selected SelectedIndex ShowHint SplitterPosition TabOrder TabStop TopRow "
                            "Visible OnChange OnClick OnDblClick OnEdit OnEnter OnExit OnKeyDown OnKeyPress OnKeyUp "
                            "OnMouseDown OnMouseMove OnMouseUp OnSelect OnToolbarClick",
                            &TNxCustomInspector::CatalogProp))
QV_DEFINE_CLASS(TNextInspector, TNxCustomInspector, {})

TNxCustomInspector::TNxCustomInspector(TComponent* owner)
    : TNxControl(owner), items_(new TNxPropertyItems(this)), scrollBar_(new TNxScrollBar(this)) {
  controlStyle_ = csCaptureMouse | csClickEvents | csDoubleClicks | csOpaque;
  InitGeometry(0, 0, 200, 240);
  SetColor(clWindow);
  SetTabStop(true);
  // The scroll bar is a hidden child until there are more rows than fit. Moving it calls SetTopRow
  // through ScrollThunk.
  scrollBar_->SetParent(this);
  scrollBar_->SetVisible(false);
  scrollBar_->SetOnChange(MakeMethod(&ScrollThunk, this));
  UpdateScrollBar();
}

// MarkDestroying comes first, so the TreeChanged and Refresh calls that Detach makes skip all
// relayout and repainting.
TNxCustomInspector::~TNxCustomInspector() {
  MarkDestroying();
  // Items belong to their owners; they only leave the inspector.
  while (!items_->top_.empty()) items_->top_.back()->Detach();
  delete items_;
}

void TNxCustomInspector::ScrollThunk(void* data, TObject*) {
  auto* self = static_cast<TNxCustomInspector*>(data);
  // The scroll position is a row index, and SetTopRow clamps it again.
  self->SetTopRow(self->scrollBar_->Position());
}

// Cancels an edit of the removed row and clears the selection without raising OnSelect.
void TNxCustomInspector::ItemRemoved(TNxPropertyItem* item) {
  if (editorItem_ == item) EndEdit(false);
  if (selected_ == item) selected_ = nullptr;
}

// Runs after any change to which rows exist: it keeps the selection valid, refits the scroll bar
// and repaints. It does nothing during destruction.
void TNxCustomInspector::TreeChanged() {
  if (Destroying()) return;
  if (selected_) {
    // A selected row hidden under a collapsed parent gives the selection up.
    std::vector<TNxPropertyItem*> rows = Rows();
    if (std::find(rows.begin(), rows.end(), selected_) == rows.end()) {
      if (editorItem_ == selected_) EndEdit(false);
      selected_ = nullptr;
    }
  }
  UpdateScrollBar();
  Invalidate();
}

// Rows in display order. A hidden item hides its whole subtree; a collapsed item shows itself but
// not its children. Example: A (expanded) with A1, then B (collapsed) with B1, gives [A, A1, B].
std::vector<TNxPropertyItem*> TNxCustomInspector::Rows() const {
  std::vector<TNxPropertyItem*> rows;
  std::vector<TNxPropertyItem*> stack(items_->top_.rbegin(), items_->top_.rend());
  while (!stack.empty()) {
    TNxPropertyItem* it = stack.back();
    stack.pop_back();
    if (!it->Visible()) continue;
    rows.push_back(it);
    if (it->Expanded()) stack.insert(stack.end(), it->children_.rbegin(), it->children_.rend());
  }
  return rows;
}

// Full rows that fit, never less than 1: height 240 and RowHeight 18 give 13. The inner max keeps
// the division defined for a zero height.
int TNxCustomInspector::VisibleRowCount() const { return std::max(1, ClientHeight() / std::max(1, rowHeight_)); }

void TNxCustomInspector::UpdateScrollBar() {
  if (!scrollBar_) return;
  // Example: 20 rows and a page of 13 give maxTop 7, a range of 0..19 and page size 13. A large
  // change of page - 1 keeps one row of overlap.
  int rows = int(Rows().size()), page = VisibleRowCount();
  int maxTop = std::max(0, rows - page);
  if (topRow_ > maxTop) topRow_ = maxTop;
  bool show = rows > page;
  int w = 16;
  // The bar always sits 16 px wide along the right edge, even while hidden.
  scrollBar_->SetBounds(Width() - w, 0, w, Height());
  if (show) {
    scrollBar_->SetParams(0, 0, std::max(0, rows - 1));
    scrollBar_->SetPageSize(page);
    scrollBar_->SetLargeChange(std::max(1, page - 1));
    scrollBar_->SetPosition(topRow_);
  }
  scrollBar_->SetVisible(show);
}

// The value is clamped to 0..rows-page. An open editor is committed first, since it is placed at
// its row's old pixel position.
void TNxCustomInspector::SetTopRow(int v) {
  int maxTop = std::max(0, int(Rows().size()) - VisibleRowCount());
  v = std::clamp(v, 0, maxTop);
  if (v == topRow_) return;
  if (editor_) EndEdit(true);
  topRow_ = v;
  if (scrollBar_->Visible()) scrollBar_->SetPosition(v);
  Invalidate();
}

// Scrolls as little as needed, and not at all for an item that is not a row. Example: top 0, page
// 13, row 15 gives top 3.
void TNxCustomInspector::MakeVisible(TNxPropertyItem* item) {
  std::vector<TNxPropertyItem*> rows = Rows();
  auto it = std::find(rows.begin(), rows.end(), item);
  if (it == rows.end()) return;
  int row = int(it - rows.begin());
  if (row < topRow_)
    SetTopRow(row);
  else if (row >= topRow_ + VisibleRowCount())
    SetTopRow(row - VisibleRowCount() + 1);
}

// Items from another inspector and repeats of the current selection are ignored. Committing an
// open edit raises OnEdit/OnChange, whose handlers may destroy the control, so Destroying is
// checked after it.
void TNxCustomInspector::SetSelected(TNxPropertyItem* item) {
  if (item && item->inspector_ != this) return;
  if (item == selected_) return;
  if (editor_) EndEdit(true);
  if (Destroying()) return;
  // An item under a collapsed parent is shown first.
  for (TNxPropertyItem* p = item ? item->parent_ : nullptr; p; p = p->parent_) p->expanded_ = true;
  selected_ = item;
  TreeChanged();
  if (item) MakeVisible(item);
  TEventScope scope(this);
  CallEvent<TNotifyEvent>(FOnSelect, this);
}

// Uses AbsoluteIndex, so hidden and collapsed items are counted too.
int TNxCustomInspector::SelectedIndex() const { return selected_ ? selected_->AbsoluteIndex() : -1; }

// An index past the last item throws from Item; a negative one clears the selection.
void TNxCustomInspector::SetSelectedIndex(int v) { SetSelected(v < 0 ? nullptr : items_->Item(v)); }

// The editor's bounds depend on the splitter, so an open edit is committed first.
void TNxCustomInspector::SetSplitterPosition(int v) {
  splitterPosition_ = std::max(0, v);
  if (editor_) EndEdit(true);
  Invalidate();
}

// At least 8 px. The page size changes with it, so the scroll bar is refitted.
void TNxCustomInspector::SetRowHeight(int v) {
  rowHeight_ = std::max(8, v);
  TreeChanged();
}

void TNxCustomInspector::SetIndent(int v) {
  indent_ = std::max(0, v);
  Invalidate();
}

void TNxCustomInspector::SetCategoriesColor(TColor v) {
  categoriesColor_ = v;
  Invalidate();
}
void TNxCustomInspector::SetHighlightColor(TColor v) {
  highlightColor_ = v;
  Invalidate();
}
void TNxCustomInspector::SetHighlightTextColor(TColor v) {
  highlightTextColor_ = v;
  Invalidate();
}
void TNxCustomInspector::SetGridColor(TColor v) {
  gridColor_ = v;
  Invalidate();
}

// Sets every flag directly, then rebuilds the rows once.
void TNxCustomInspector::FullExpand() {
  for (int i = 0; i < items_->Count(); ++i) items_->Item(i)->expanded_ = true;
  TreeChanged();
}

void TNxCustomInspector::FullCollapse() {
  for (int i = 0; i < items_->Count(); ++i) items_->Item(i)->expanded_ = false;
  TreeChanged();
}

// Only a size change matters: the editor's place and the page size depend on it.
void TNxCustomInspector::BoundsChanged(bool sized) {
  TNxControl::BoundsChanged(sized);
  if (sized) {
    if (editor_) EndEdit(true);
    UpdateScrollBar();
  }
}

// An open editor switches to the control's font, while EditItem gave it the item's ValueFont.
void TNxCustomInspector::FontChanged() {
  TNxControl::FontChanged();
  if (editor_) editor_->SetFont(Font());
}

// The rectangle is relative to the top row, so rows above it get negative tops. It is empty for
// items that are not rows. Example: RowHeight 18, row 5 and top 2 give 54..72. Its width stops at
// the visible scroll bar.
TRect TNxCustomInspector::RowRect(TNxPropertyItem* item) const {
  std::vector<TNxPropertyItem*> rows = Rows();
  auto it = std::find(rows.begin(), rows.end(), item);
  if (!item || it == rows.end()) return {};
  int row = int(it - rows.begin()) - topRow_;
  int right = ClientWidth() - (scrollBar_->Visible() ? scrollBar_->Width() : 0);
  return {0, row * rowHeight_, right, (row + 1) * rowHeight_};
}

// The value column starts one pixel past the splitter line (splitter 100 gives left 101) and
// leaves the bottom pixel for the grid line.
TRect TNxCustomInspector::ValueRect(TNxPropertyItem* item) const {
  TRect r = RowRect(item);
  if (r.Right <= r.Left) return r;
  r.Left = std::min(splitterPosition_ + 1, r.Right);
  r.Bottom -= 1;
  return r;
}

// Rows below the last one give null. x is only checked to be non-negative.
TNxPropertyItem* TNxCustomInspector::ItemAt(int x, int y) const {
  if (y < 0 || x < 0) return nullptr;
  std::vector<TNxPropertyItem*> rows = Rows();
  int row = y / rowHeight_ + topRow_;
  return row < int(rows.size()) ? rows[size_t(row)] : nullptr;
}

// ---- painting --------------------------------------------------------------------------

namespace {
// A category row is top-level, read-only and has children.
bool isCategory(TNxPropertyItem* item) { return item->Level() == 0 && item->ReadOnly() && item->HasChildren(); }
}  // namespace

void TNxCustomInspector::Paint() {
  TCanvas* c = Canvas();
  if (!c) return;
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(Color());
  c->FillRect({0, 0, Width(), Height()});
  std::vector<TNxPropertyItem*> rows = Rows();
  // One extra row covers the part-row at the bottom edge.
  int shown = VisibleRowCount() + 1;
  for (int i = topRow_; i < int(rows.size()) && i < topRow_ + shown; ++i) {
    TRect r = RowRect(rows[size_t(i)]);
    PaintRow(rows[size_t(i)], r);
  }
}

void TNxCustomInspector::PaintRow(TNxPropertyItem* item, const TRect& r) {
  TCanvas* c = Canvas();
  bool selected = item == selected_;
  // Unlike isCategory, this test ignores children: any top-level read-only row is drawn as a
  // full-width category.
  bool category = item->Level() == 0 && item->ReadOnly();
  int indent = item->Level() * indent_;
  // The expand box, for rows with children.
  auto drawBox = [&](int x) {
    if (!item->HasChildren()) return;
    int mid = (r.Top + r.Bottom) / 2;
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(clWindow);
    c->Pen()->SetColor(clBtnShadow);
    c->Rectangle(x, mid - 4, x + 9, mid + 5);
    c->Pen()->SetColor(clWindowText);
    c->MoveTo(x + 2, mid);
    c->LineTo(x + 7, mid);
    if (!item->Expanded()) {
      c->MoveTo(x + 4, mid - 2);
      c->LineTo(x + 4, mid + 3);
    }
  };
  if (category) {
    // A category row spans both columns.
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(selected ? highlightColor_ : categoriesColor_);
    c->FillRect(r);
    drawBox(r.Left + 2);
    c->Font()->Assign(item->Font());
    c->Font()->SetStyle(c->Font()->Style() | SetOf({fsBold}));
    if (selected) c->Font()->SetColor(highlightTextColor_);
    c->Brush()->SetStyle(bsClear);
    int h = c->TextHeight("W");
    c->TextRect(r, r.Left + 14, (r.Top + r.Bottom - h) / 2, item->Caption());
    return;
  }
  TRect cap{r.Left, r.Top, std::min(splitterPosition_, r.Right), r.Bottom};
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(selected ? highlightColor_ : Color());
  c->FillRect(cap);
  drawBox(cap.Left + 2 + indent);
  c->Font()->Assign(item->Font());
  if (selected) c->Font()->SetColor(highlightTextColor_);
  // A disabled row is grey even when selected.
  if (!item->Enabled()) c->Font()->SetColor(clGrayText);
  c->Brush()->SetStyle(bsClear);
  int h = c->TextHeight("W");
  // The text is clipped one pixel short of the column line.
  c->TextRect({cap.Left, cap.Top, cap.Right - 1, cap.Bottom}, cap.Left + 14 + indent, (r.Top + r.Bottom - h) / 2,
              item->Caption());
  // Grid lines: under the row and between the columns.
  c->Pen()->SetColor(gridColor_);
  c->MoveTo(r.Left, r.Bottom - 1);
  c->LineTo(r.Right, r.Bottom - 1);
  c->MoveTo(cap.Right, r.Top);
  c->LineTo(cap.Right, r.Bottom);
  // The value area starts past the column line and ends above the row's grid line.
  TRect val{std::min(cap.Right + 1, r.Right), r.Top, r.Right, r.Bottom - 1};
  PaintValue(item, val, selected);
}

void TNxCustomInspector::PaintValue(TNxPropertyItem* item, const TRect& r, bool selected) {
  if (r.Right <= r.Left) return;
  TCanvas* c = Canvas();
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(Color());
  c->FillRect(r);
  c->Font()->Assign(item->ValueFont());
  // Read-only greys only text rows; other kinds stay in the value font color.
  if (!item->Enabled() || (item->ReadOnly() && item->EditorKind() == TNxEditorKind::Text))
    c->Font()->SetColor(clGrayText);
  int h = c->TextHeight("W");
  int ty = (r.Top + r.Bottom - h) / 2;
  int x = r.Left + 3;
  auto text = [&](const std::string& s, int left, int right) {
    c->Brush()->SetStyle(bsClear);
    c->TextRect({left, r.Top, right, r.Bottom}, left, ty, s);
  };
  switch (item->EditorKind()) {
    case TNxEditorKind::Check: {
      auto* check = static_cast<TNxCheckBoxItem*>(item);
      int mid = (r.Top + r.Bottom) / 2;
      TRect box{x, mid - 6, x + 13, mid + 7};
      c->Brush()->SetColor(clWindow);
      c->Pen()->SetColor(clWindowText);
      c->Rectangle(box);
      if (check->Checked()) {
        c->Pen()->SetColor(item->ValueFont()->Color());
        c->MoveTo(box.Left + 3, mid);
        c->LineTo(box.Left + 5, mid + 3);
        c->LineTo(box.Left + 10, mid - 3);
        c->MoveTo(box.Left + 3, mid + 1);
        c->LineTo(box.Left + 5, mid + 4);
        c->LineTo(box.Left + 10, mid - 2);
      }
      text(item->Value(), box.Right + 4, r.Right);
      break;
    }
    case TNxEditorKind::Color: {
      auto* color = static_cast<TNxColorItem*>(item);
      TRect swatch{x, r.Top + 2, x + 22, r.Bottom - 2};
      c->Pen()->SetColor(clWindowText);
      // A clNone swatch is filled with the control's own color.
      c->Brush()->SetColor(color->Color() == clNone ? Color() : color->Color());
      c->Rectangle(swatch);
      text(item->Value(), swatch.Right + 4, r.Right);
      break;
    }
    case TNxEditorKind::Progress:
    case TNxEditorKind::TrackBar: {
      auto* number = static_cast<TNxCustomNumberItem*>(item);
      double span = number->Max() - number->Min();
      // The filled share of the bar: Min 0, Max 100 and value 25 on a 200 px track give 50 px. A
      // span of 0 or less gives 0.
      double part = span > 0 ? (number->AsFloat() - number->Min()) / span : 0;
      int width = r.Width() - 8;
      int filled = int(std::lround(width * std::clamp(part, 0.0, 1.0)));
      if (item->EditorKind() == TNxEditorKind::Progress) {
        TRect bar{x, r.Top + 3, x + width, r.Bottom - 3};
        c->Pen()->SetColor(clBtnShadow);
        c->Brush()->SetColor(clWindow);
        c->Rectangle(bar);
        c->Brush()->SetColor(static_cast<TNxProgressItem*>(item)->BarColor());
        // The fill sits inside the one-pixel border, hence filled - 2.
        c->FillRect({bar.Left + 1, bar.Top + 1, bar.Left + 1 + std::max(0, filled - 2), bar.Bottom - 1});
      } else {
        int mid = (r.Top + r.Bottom) / 2;
        c->Pen()->SetColor(clBtnShadow);
        c->MoveTo(x, mid);
        c->LineTo(x + width, mid);
        c->Brush()->SetColor(clBtnFace);
        // A 6 px thumb centred on the filled length.
        c->Rectangle(x + filled - 3, r.Top + 2, x + filled + 3, r.Bottom - 2);
      }
      break;
    }
    case TNxEditorKind::Button: {
      auto* button = static_cast<TNxButtonItem*>(item);
      // The button takes ButtonWidth at the right, never more than the value area, and the value
      // text is clipped to its left.
      TRect b{std::max(r.Left, r.Right - button->ButtonWidth()), r.Top, r.Right, r.Bottom};
      text(item->Value(), x, b.Left);
      c->Brush()->SetStyle(bsSolid);
      c->Brush()->SetColor(clBtnFace);
      c->Pen()->SetColor(clBtnShadow);
      c->Rectangle(b);
      c->Font()->Assign(Font());
      int w = c->TextWidth(button->ButtonCaption());
      text(button->ButtonCaption(), (b.Left + b.Right - w) / 2, b.Right);
      break;
    }
    case TNxEditorKind::Toolbar: {
      auto* bar = static_cast<TNxToolbarItem*>(item);
      c->Font()->Assign(Font());
      // Buttons go left to right with 2 px gaps from Left + 3, the same layout ValueClick
      // hit-tests. Drawing stops past the right edge.
      for (int i = 0; i < bar->Buttons()->Count() && x < r.Right; ++i) {
        auto* b = static_cast<TNxToolbarItemButton*>(bar->Buttons()->Items(i));
        TRect br{x, r.Top + 1, std::min(r.Right, x + b->Width()), r.Bottom - 1};
        c->Brush()->SetStyle(bsSolid);
        c->Brush()->SetColor(clBtnFace);
        c->Pen()->SetColor(clBtnShadow);
        c->Rectangle(br);
        int w = c->TextWidth(b->Caption());
        text(b->Caption(), (br.Left + br.Right - w) / 2, br.Right);
        x = br.Right + 2;
      }
      break;
    }
    case TNxEditorKind::Memo: {
      // Only the first line of a multi-line value is shown, followed by "...".
      std::string first = item->Value().substr(0, item->Value().find_first_of("\r\n"));
      text(first == item->Value() ? first : first + "...", x, r.Right);
      break;
    }
    default: text(item->Value(), x, r.Right); break;
  }
  (void)selected;
}

// ---- input -----------------------------------------------------------------------------

void TNxCustomInspector::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TEventScope scope(this);
  if (CanFocus() && !Focused() && !editor_) SetFocus();
  TNxControl::MouseDown(button, shift, x, y);
  // The base handler raises OnMouseDown, which may free the control, so the state is checked
  // before going on.
  if (Destroying() || FreePending() || button != mbLeft) return;
  TNxPropertyItem* item = ItemAt(x, y);
  if (!item) return;
  // A click on the expand box opens or closes the row.
  int boxLeft = isCategory(item) || (item->Level() == 0 && item->ReadOnly()) ? 2 : 2 + item->Level() * indent_;
  if (item->HasChildren() && x >= boxLeft && x < boxLeft + 11) {
    item->SetExpanded(!item->Expanded());
    return;
  }
  bool wasSelected = item == selected_;
  SetSelected(item);
  // OnSelect may free the control or move the selection, so the click stops unless the item is
  // still selected.
  if (Destroying() || FreePending() || selected_ != item) return;
  TRect val = ValueRect(item);
  bool category = item->Level() == 0 && item->ReadOnly();
  // Clicks on the caption column or on a category row only select.
  if (category || x < val.Left) return;
  (void)wasSelected;
  ValueClick(item, x, y);
}

// Check, TrackBar, Progress and the Button/Toolbar buttons act on the click directly. Every other
// case, including a click on a button row's text, opens an editor when the row is editable.
void TNxCustomInspector::ValueClick(TNxPropertyItem* item, int x, int y) {
  TRect val = ValueRect(item);
  bool editable = !readOnly_ && !item->ReadOnly() && item->Enabled();
  switch (item->EditorKind()) {
    case TNxEditorKind::Check:
      // The toggle goes through CommitValue, so OnEdit can veto it.
      if (editable) CommitValue(item, static_cast<TNxCheckBoxItem*>(item)->Checked() ? "False" : "True");
      return;
    case TNxEditorKind::TrackBar: {
      if (!editable) return;
      auto* number = static_cast<TNxCustomNumberItem*>(item);
      int width = std::max(1, val.Width() - 8);
      // Maps x over the track and snaps to Increment. Example: track 200 px starting at Left + 3 =
      // 104, x 210, Min 0, Max 100 give 53, snapped to 50 with Increment 10.
      double part = std::clamp(double(x - val.Left - 3) / width, 0.0, 1.0);
      double v = number->Min() + part * (number->Max() - number->Min());
      if (number->Increment() > 0)
        v = number->Min() + std::round((v - number->Min()) / number->Increment()) * number->Increment();
      CommitValue(item, number->Format(v));
      return;
    }
    case TNxEditorKind::Progress: return;
    case TNxEditorKind::Button: {
      auto* button = static_cast<TNxButtonItem*>(item);
      if (x >= val.Right - button->ButtonWidth()) {
        // Only Enabled is checked, so the button also works on read-only rows.
        if (item->Enabled()) button->ButtonClick();
        return;
      }
      break;
    }
    case TNxEditorKind::Toolbar: {
      auto* bar = static_cast<TNxToolbarItem*>(item);
      int left = val.Left + 3;
      for (int i = 0; i < bar->Buttons()->Count(); ++i) {
        int w = static_cast<TNxToolbarItemButton*>(bar->Buttons()->Items(i))->Width();
        // Uses the same layout as painting, but with button widths not clipped to the row.
        if (x >= left && x < left + w) {
          TEventScope scope(this);
          CallEvent<TNxToolbarClickEvent>(FOnToolbarClick, this, item, i);
          return;
        }
        left += w + 2;
      }
      return;
    }
    default: break;
  }
  if (editable) EditItem(item);
}

void TNxCustomInspector::DblClick() {
  TEventScope scope(this);
  TNxControl::DblClick();
  if (Destroying() || FreePending()) return;
  // Double-click toggles the selected row's children unless an edit is open.
  if (selected_ && selected_->HasChildren() && !editor_) selected_->SetExpanded(!selected_->Expanded());
}

void TNxCustomInspector::KeyDown(uint16_t& key, TShiftState shift) {
  TEventScope scope(this);
  TNxControl::KeyDown(key, shift);
  if (key == 0 || Destroying() || FreePending()) return;
  std::vector<TNxPropertyItem*> rows = Rows();
  // When nothing is selected at equals the row count, so both Up and Down then pick row 0.
  int at = int(std::find(rows.begin(), rows.end(), selected_) - rows.begin());
  switch (key) {
    case VK_UP:
      if (!rows.empty()) SetSelected(rows[size_t(std::max(0, at < int(rows.size()) ? at - 1 : 0))]);
      key = 0;
      break;
    case VK_DOWN:
      if (!rows.empty()) SetSelected(rows[size_t(std::min(int(rows.size()) - 1, at < int(rows.size()) ? at + 1 : 0))]);
      key = 0;
      break;
    case VK_LEFT:
    case VK_RIGHT:
      // Right expands and Left collapses the selected row.
      if (selected_ && selected_->HasChildren()) selected_->SetExpanded(key == VK_RIGHT);
      key = 0;
      break;
    case VK_RETURN:
      if (selected_ && !(selected_->Level() == 0 && selected_->ReadOnly())) {
        TRect val = ValueRect(selected_);
        // Return acts as a click near the value's left edge. A check toggles, a track bar goes to
        // Min, a tool bar hits its first button, and a button row opens its text editor unless the
        // button fills the area.
        ValueClick(selected_, val.Left + 3, val.Top + 1);
      }
      key = 0;
      break;
    default: break;
  }
}

bool TNxCustomInspector::DoMouseWheel(TShiftState shift, int wheelDelta, TPoint mousePos) {
  if (TNxControl::DoMouseWheel(shift, wheelDelta, mousePos)) return true;
  // Each 40 units of delta is one row, so a usual 120-unit notch scrolls 3 rows; a positive delta
  // scrolls up.
  SetTopRow(topRow_ - wheelDelta / 40);
  return true;
}

// ---- editing ---------------------------------------------------------------------------

void TNxCustomInspector::EditItem(TNxPropertyItem* item) {
  if (!item || item->inspector_ != this || Destroying()) return;
  // Committing the previous edit can raise events that free the control or move the item, so both
  // are checked again.
  if (editor_) EndEdit(true);
  if (Destroying() || item->inspector_ != this) return;
  if (selected_ != item) SetSelected(item);
  if (selected_ != item || Destroying()) return;
  TRect val = ValueRect(item);
  if (val.Right <= val.Left) return;
  TWinControl* editor = nullptr;
  switch (item->EditorKind()) {
    case TNxEditorKind::Text:
    case TNxEditorKind::Time:
    case TNxEditorKind::Number:
    case TNxEditorKind::Button: {
      // Number, time and button rows share the line editor; only number items get stepping, since
      // the cast is null for the others.
      auto* edit = new InplaceEdit(this, dynamic_cast<TNxCustomNumberItem*>(item));
      edit->SetText(item->Value());
      if (auto* text = As<TNxTextItem>(item)) edit->SetMaxLength(text->MaxLength());
      editor = edit;
      break;
    }
    case TNxEditorKind::List: {
      auto* combo = new InplaceCombo(this);
      auto* list = static_cast<TNxComboBoxItem*>(item);
      // FreeText lets the user type any text; otherwise only listed entries can be picked.
      combo->SetStyle(list->FreeText() ? csDropDown : csDropDownList);
      combo->Items()->Assign(item->Lines());
      combo->SetItemIndex(list->ItemIndex());
      if (list->FreeText()) combo->SetText(item->Value());
      editor = combo;
      break;
    }
    case TNxEditorKind::Color: {
      auto* box = new InplaceColor(this);
      box->SetSelected(static_cast<TNxColorItem*>(item)->Color());
      editor = box;
      break;
    }
    case TNxEditorKind::Memo: {
      auto* memo = new InplaceMemo(this);
      memo->Lines()->SetText(item->Value());
      // The memo editor is at least six rows tall, reaching below its own row.
      val.Bottom = std::max(val.Bottom, val.Top + 6 * rowHeight_);
      editor = memo;
      break;
    }
    default: return;
  }
  // These are set before the editor gets its parent and focus, so any EndEdit raised from then on
  // finds them.
  editorItem_ = item;
  editor_ = editor;
  editor->SetFont(item->ValueFont());
  // At least 16 px tall even with small rows.
  editor->SetBounds(val.Left, val.Top, val.Width(), std::max(val.Height(), 16));
  editor->SetParent(this);
  if (editor->CanFocus()) editor->SetFocus();
  if (auto* edit = dynamic_cast<TCustomEdit*>(editor)) edit->SelectAll();
  // Lists open at once: one click shows the choices.
  if (auto* combo = dynamic_cast<TCustomComboBox*>(editor)) combo->SetDroppedDown(true);
}

// ending_ blocks re-entry: hiding or freeing the editor can make it lose focus and call
// EndEdit(true) again. The value is read before editor_ is cleared. Cancelling discards it, and an
// unchanged value is not committed.
void TNxCustomInspector::EndEdit(bool accept) {
  if (!editor_ || ending_) return;
  ending_ = true;
  TWinControl* editor = editor_;
  TNxPropertyItem* item = editorItem_;
  std::string value = accept && item ? editorValue(editor, item) : std::string();
  editor_ = nullptr;
  editorItem_ = nullptr;
  // The editor may be the one whose key or choice ended the edit: free it once its event is over.
  bool refocus = editor->Focused();
  editor->SetVisible(false);
  TComponent::Free(editor);
  ending_ = false;
  if (Destroying()) return;
  if (refocus && CanFocus()) SetFocus();
  // Committed after the editor is gone, so OnEdit and OnChange handlers see no open edit.
  if (accept && item && value != item->Value()) CommitValue(item, value);
}

// OnEdit gets the proposed text and an accept flag it can clear. A handler may free the control or
// the item, or move the item, so all of that is checked before going on. A veto just repaints the
// old value.
bool TNxCustomInspector::CommitValue(TNxPropertyItem* item, const std::string& value) {
  if (!item || item->inspector_ != this) return false;
  TEventScope scope(this);
  TEventScope itemScope(item);
  bool accept = true;
  CallEvent<TNxEditEvent>(FOnEdit, this, item, &value, &accept);
  if (Destroying() || FreePending() || item->Destroying() || item->FreePending() || item->inspector_ != this)
    return false;
  if (!accept) {
    Invalidate();
    return false;
  }
  item->SetValue(value);
  // SetValue may change the text, as a check row turns "1" into "True" and a number row clamps, so
  // OnChange gets the item's actual value.
  std::string now = item->Value();
  CallEvent<TNxChangeEvent>(FOnChange, this, item, &now);
  return true;
}

}  // namespace qv

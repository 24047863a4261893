// Peer families of the standard controls: buttons, edits, memos, lists, combo boxes, scroll
// bars, labels and panels. A family interface holds what is particular to its kind of window;
// the same peer object is also the control's TWidgetPeer (see TPeerFactory).
#pragma once
#include "toolkit/backend/twidgetpeer.h"

namespace qv {

class TGraphic;

// Push buttons, check boxes, radio buttons and speed buttons.
class TButtonPeer {
 public:
  virtual ~TButtonPeer() = default;
  virtual void SetChecked(bool checked) = 0;
  virtual bool Checked() const = 0;
  // Check boxes: 0 unchecked, 1 checked, 2 grayed.
  virtual void SetState(int state) = 0;
  virtual int State() const = 0;
  virtual void SetAllowGrayed(bool allow) = 0;
  virtual void SetDefault(bool isDefault) = 0;
  virtual void SetFlat(bool flat) = 0;
  // Speed buttons: whether the button stays pressed.
  virtual void SetDown(bool down) = 0;
  // Check and radio boxes: taLeftJustify puts the text left of the box.
  virtual void SetAlignment(TAlignment alignment) = 0;
  virtual void SetWordWrap(bool wrap) = 0;
  virtual void SetGlyph(TGraphic* glyph) = 0;  // null clears
};

// Editing commands of the edit windows; the clipboard is the system's.
enum class TEditCommand { Undo, Redo, Cut, Copy, Paste, Clear };

// Single-line edits.
class TEditPeer {
 public:
  virtual ~TEditPeer() = default;
  virtual void EditCommand(TEditCommand command) = 0;
  virtual void ReplaceSelection(const std::string& text) = 0;
  virtual void SetReadOnly(bool readOnly) = 0;
  virtual void SetMaxLength(int length) = 0;  // 0: no limit
  virtual void SetPasswordChar(char16_t ch) = 0;
  virtual void SetCharCase(int charCase) = 0;  // ecNormal, ecUpperCase, ecLowerCase
  virtual void SetAlignment(TAlignment alignment) = 0;
  virtual void SetBorderStyle(TBorderStyle style) = 0;
  virtual void SetSelStart(int start) = 0;
  virtual int SelStart() const = 0;
  virtual void SetSelLength(int length) = 0;
  virtual int SelLength() const = 0;
  virtual void SetModified(bool modified) = 0;
  virtual bool Modified() const = 0;
  // Inner space in pixels left and right of the text.
  virtual void SetMargins(int left, int right) = 0;
};

// Multi-line edits; their text has CR LF line breaks.
class TMemoPeer : public TEditPeer {
 public:
  virtual void SetWordWrap(bool wrap) = 0;
  virtual void SetScrollBars(TScrollStyle bars) = 0;
  virtual void SetWantTabs(bool want) = 0;
  virtual int ScrollPos(TScrollBarKind bar) const = 0;
  virtual void SetScrollPos(TScrollBarKind bar, int pos) = 0;
};

// A list of text items the control keeps and the window mirrors: list and combo boxes, tabs.
class TItemsPeer {
 public:
  virtual ~TItemsPeer() = default;
  virtual void ItemInsert(int index, const std::string& text) = 0;
  virtual void ItemDelete(int index) = 0;
  virtual void ItemSet(int index, const std::string& text) = 0;
  virtual void ItemsClear() = 0;
  virtual void SetItemIndex(int index) = 0;  // -1: none
  virtual int ItemIndex() const = 0;
};

// How one item of an owner-styled list looks; the list answers for each row it draws.
struct TListItemStyle {
  TColor Background = clWindow;
  TColor TextColor = clWindowText;
  const TFont* Font = nullptr;  // null: the list's font
  TAlignment Alignment = taLeftJustify;
  int MarginLeft = 2;
  bool FocusFrame = true;  // a focus rectangle around the focused item
};

class TListItemStyler {
 public:
  virtual ~TListItemStyler() = default;
  virtual TListItemStyle ItemStyle(int index, bool selected) = 0;
};

// Told when the user checks or unchecks a line of a list with check boxes.
class TListCheckSink {
 public:
  virtual ~TListCheckSink() = default;
  virtual void ListCheckToggled(int index, bool checked) = 0;
};

// List boxes.
class TListPeer : public TItemsPeer {
 public:
  virtual void ItemsMove(int from, int to) = 0;
  virtual bool ItemSelected(int index) const = 0;
  virtual void SetItemSelected(int index, bool selected) = 0;
  virtual void SetMultiSelect(bool multi) = 0;
  virtual void SetTopIndex(int index) = 0;
  virtual int TopIndex() const = 0;
  virtual void SetBorderStyle(TBorderStyle style) = 0;
  virtual int ScrollPos(TScrollBarKind bar) const = 0;
  virtual void SetScrollPos(TScrollBarKind bar, int pos) = 0;
  // Items drawn as styler says; null draws them the window system's way.
  virtual void SetItemStyler(TListItemStyler* styler) = 0;
  // A check box before each line (check list boxes); null sink: none.
  virtual void SetCheckSink(TListCheckSink* sink) {}
  virtual void SetItemChecked(int index, bool checked) {}
  virtual void SetItemEnabled(int index, bool enabled) {}
};

// Combo boxes.
class TComboPeer : public TItemsPeer {
 public:
  virtual void SetStyle(int style) = 0;  // csDropDown, csSimple, csDropDownList, ...
  virtual void SetDropDownCount(int count) = 0;
  virtual void SetDroppedDown(bool dropped) = 0;
  virtual bool DroppedDown() const = 0;
  virtual void SetMaxLength(int length) = 0;  // 0: no limit
  // The image shown before an item's text (null: none); the image is copied.
  virtual void SetItemImage(int index, const TImagePeer* image) {}
};

// Stand-alone scroll bars.
class TScrollBarPeer {
 public:
  virtual ~TScrollBarPeer() = default;
  virtual void SetKind(TScrollBarKind kind) = 0;
  virtual void SetRange(int min, int max) = 0;
  virtual void SetPosition(int pos) = 0;
  virtual int Position() const = 0;
  virtual void SetSteps(int small, int large) = 0;
};

// Static text (labels).
class TLabelPeer {
 public:
  virtual ~TLabelPeer() = default;
  virtual void SetTransparent(bool transparent) = 0;
  virtual void SetShowAccelChar(bool show) = 0;
  virtual void SetAlignment(TAlignment alignment) = 0;
  virtual void SetLayout(TTextLayout layout) = 0;
  virtual void SetWordWrap(bool wrap) = 0;
};

// Panels: bevelled faces with a caption.
class TPanelPeer {
 public:
  virtual ~TPanelPeer() = default;
  virtual void SetBevels(TBevelCut outer, TBevelCut inner, int width) = 0;
  virtual void SetBorderStyle(TBorderStyle style) = 0;
  virtual void SetAlignment(TAlignment alignment) = 0;
};

}  // namespace qv

// The window behind a control, as the component layer sees it. Controls hold their state and
// compute their geometry themselves; a peer only mirrors that state into a real widget and
// reports user input back through TPeerEvents. The Qt implementation lives in qt*peer files.
#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "toolkit/kernel/toolkittypes.h"

namespace qv {

class TCanvasPeer;
class TFont;
class TGraphic;
class TMenuItemPeer;

enum class TPeerKind {
  Custom,
  Form,
  Panel,
  GroupBox,
  ScrollBox,
  Button,
  CheckBox,
  RadioButton,
  Edit,
  Memo,
  ListBox,
  ComboBox,
  ScrollBar,
  Label,
  PaintBox,
  SpeedButton,
  HintWindow,
  TabControl,
  TabSheet
};

// Kind-specific state set and read by number.
enum class TPeerProp {
  Checked,
  State,
  AllowGrayed,
  ItemIndex,
  TopIndex,
  ItemHeight,
  MultiSelect,
  SelCount,
  ExtendedSelect,
  ReadOnly,
  MaxLength,
  PasswordChar,
  CharCase,
  Alignment,
  Layout,
  WordWrap,
  ScrollBars,
  WantTabs,
  WantReturns,
  HideSelection,
  SelStart,
  SelLength,
  Modified,
  ComboStyle,
  DropDownCount,
  DroppedDown,
  Default,
  Flat,
  Down,
  BorderStyle,
  BevelOuter,
  BevelInner,
  BevelWidth,
  BorderWidth,
  Transparent,
  ShowAccelChar,
  ScrollKind,
  ScrollMin,
  ScrollMax,
  ScrollPos,
  SmallChange,
  LargeChange,
  PageSize,
  HorzRange,
  VertRange,
  HorzPos,
  VertPos,
  HorzVisible,
  VertVisible,
  HorzIncrement,
  VertIncrement,
  FormBorderStyle,
  BorderIcons,
  WindowState,
  FormStyle,
  Modal,
  AlphaBlend,
  Active,
  TabPosition,
  TabStripSize,
  TabStyle
};

// Input and window-system notifications a peer passes to its control.
class TPeerEvents {
 public:
  virtual ~TPeerEvents() = default;
  virtual void PeerClicked() {}
  virtual void PeerDblClicked() {}
  virtual void PeerChanged() {}   // the user changed text, selection, state or position
  virtual void PeerSelected() {}  // the user picked an entry of a list (combo boxes)
  // Key handlers may change the key; returning true swallows it.
  virtual bool PeerKeyDown(uint16_t& key, TShiftState shift) { return false; }
  virtual bool PeerKeyPress(char16_t& ch) { return false; }
  virtual bool PeerKeyUp(uint16_t& key, TShiftState shift) { return false; }
  virtual void PeerMouseDown(TMouseButton button, TShiftState shift, int x, int y) {}
  virtual void PeerMouseUp(TMouseButton button, TShiftState shift, int x, int y) {}
  virtual void PeerMouseMove(TShiftState shift, int x, int y) {}
  virtual void PeerMouseEnter() {}
  virtual void PeerMouseLeave() {}
  virtual bool PeerMouseWheel(TShiftState shift, int delta, TPoint screenPos) { return false; }
  virtual bool PeerContextMenu(TPoint clientPos, TPoint screenPos) { return false; }
  virtual void PeerFocusIn() {}
  virtual void PeerFocusOut() {}
  virtual void PeerPaint(TCanvasPeer* canvas) {}
  virtual bool PeerPaints() const { return false; }   // the control draws its own face
  virtual void PeerResized(int width, int height) {}  // the window system changed the size
  virtual void PeerMoved(int left, int top) {}
  virtual void PeerCloseRequested() {}
  virtual void PeerActivated(bool active) {}
  virtual void PeerWindowStateChanged(int state) {}
  virtual void PeerScrolled(int code, int& pos) {}
  // The user picked a tab; false keeps the tab that was current.
  virtual bool PeerTabSelected(int index) { return true; }
};

class TWidgetPeer {
 public:
  virtual ~TWidgetPeer() = default;
  virtual TPeerKind Kind() const = 0;
  // nullptr detaches (a form becomes top level again).
  virtual void SetParent(TWidgetPeer* parent) = 0;
  // Relative to the parent's client area; a top-level window's outer origin on the screen.
  virtual void SetBounds(const TRect& bounds) = 0;
  virtual TRect Geometry() const = 0;       // what the widget really has, same coordinates
  virtual TPoint ClientOrigin() const = 0;  // screen position of the client area
  virtual void SetVisible(bool visible) = 0;
  virtual bool IsVisible() const = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual void SetText(const std::string& text) = 0;
  virtual std::string Text() const = 0;
  virtual void SetFont(const TFont& font) = 0;
  virtual void SetColor(TColor color) = 0;
  virtual void SetCursor(int cursor) = 0;
  virtual void SetHint(const std::string& hint) = 0;
  virtual uintptr_t Handle() = 0;  // native window id
  virtual void SetFocus() = 0;
  virtual bool Focused() const = 0;
  virtual void BringToFront() = 0;
  virtual void SendToBack() = 0;
  virtual void StackUnder(TWidgetPeer* sibling) = 0;
  virtual void Invalidate() = 0;
  virtual void Repaint() = 0;
  virtual void SetTabChain(const std::vector<TWidgetPeer*>& chain) {}
  virtual void SetConstraints(int minW, int minH, int maxW, int maxH) {}
  virtual void SetGlyph(TGraphic* glyph) {}  // button pictures; null clears

  virtual int64_t GetInt(TPeerProp prop) const { return 0; }
  virtual void SetInt(TPeerProp prop, int64_t value) {}

  // Item lists of list and combo boxes (the control keeps the items; these mirror them).
  virtual void ItemInsert(int index, const std::string& text) {}
  virtual void ItemDelete(int index) {}
  virtual void ItemSet(int index, const std::string& text) {}
  virtual void ItemsClear() {}
  virtual void ItemsMove(int from, int to) {}
  virtual bool ItemSelected(int index) const { return false; }
  virtual void SetItemSelected(int index, bool selected) {}
  // The item (tab) at a client point; -1 when none.
  virtual int ItemAt(TPoint p) const { return -1; }

  // Top-level windows.
  virtual void SetMenu(TMenuItemPeer* menuBar) {}
  virtual int MenuHeight() const { return 0; }
  virtual void Activate() {}
  virtual void SetOwnerWindow(TWidgetPeer* owner) {}
};

}  // namespace qv

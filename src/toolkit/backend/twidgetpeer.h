// The window behind a control, as the component layer sees it. Controls hold their state and
// compute their geometry themselves; a peer only mirrors that state into a real widget and
// reports user input back through TPeerEvents. The Qt implementation lives in qt*peer files.
#pragma once
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>
#include "toolkit/kernel/toolkittypes.h"

namespace qv {

class TCanvasPeer;
class TComponent;
class TFont;
class TImagePeer;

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
  TabSheet,
  RichEdit,
  ProgressBar,
  TrackBar,
  UpDown,
  DateTimePicker,
  MonthCalendar,
  Animate,
  TabSet,
  CodeEditor,
  TreeView,
  Grid,
  ListView,
  HeaderControl,
  Browser
};

constexpr int kPeerKindCount = int(TPeerKind::Browser) + 1;

// Receives the names of files dropped onto a window from other programs; x and y are the drop
// point in the window's client area.
class TFileDropSink {
 public:
  virtual ~TFileDropSink() = default;
  virtual void FilesDropped(const std::vector<std::string>& files, int x, int y) = 0;
};

// Raw input of a window handed to a hook before its control sees it (a designer's move and
// size handles take over the controls they may move). Screen is the cursor on the screen.
struct TInputHookEvent {
  enum TKind { MouseDown, MouseUp, MouseMove, KeyDown, KeyUp, KeyPress, SetCursor, ChildMouseDown };
  TKind Kind = MouseMove;
  TMouseButton Button = mbLeft;
  TShiftState Shift = 0;
  TPoint Screen;
  uint16_t Key = 0;  // virtual key of KeyDown and KeyUp
  // SetCursor: the cursor to show when the hook takes the event; kKeepCursor leaves it alone.
  int Cursor = 0;
  static constexpr int kKeepCursor = -0x7FFF;
};

class TInputHook {
 public:
  virtual ~TInputHook() = default;
  // True takes the event: the control does not see it. ChildMouseDown tells of a left button
  // pressed on a child window without a hook of its own; the child gets its press either way.
  virtual bool HookInput(TInputHookEvent& event) = 0;
};

// Input and window-system notifications a peer passes to its control.
class TPeerEvents {
 public:
  virtual ~TPeerEvents() = default;
  // The component the notifications are about: kept from being freed while one runs.
  virtual TComponent* PeerComponent() { return nullptr; }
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

// What every control's window does. Kind-specific state goes through the family interfaces
// (tstdpeers.h, tformpeers.h, tcomctrlpeers.h) of the same peer, created through TPeerFactory.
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
  virtual void SetTabChain(const std::vector<TWidgetPeer*>& chain) = 0;
  virtual void SetConstraints(int minW, int minH, int maxW, int maxH) = 0;
  // Inner border of containers that draw their own face; other windows ignore it.
  virtual void SetBorderWidth(int width) = 0;
  // Files dropped from other programs go to sink; null stops accepting drops.
  virtual void SetFileDropSink(TFileDropSink* sink) = 0;
  // Mouse, key and cursor events go to hook first (null removes it and restores the cursors).
  virtual void SetInputHook(TInputHook* hook) {}
  // Shows a retained drawing layer over the client area's face, under child windows, and
  // repaints it (null removes it). Callable from any thread; lock guards the layer's pixels.
  virtual void ShowLayer(const TImagePeer* layer, std::mutex* lock) {}
  // Copies what the client area shows in r into image (sized to r); false when it cannot
  // (off the main thread, or no window system).
  virtual bool Grab(const TRect& r, TImagePeer& image) { return false; }
};

}  // namespace qv

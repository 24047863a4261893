// Windows and input: top-level windows of any program, messages to the host's controls,
// coordinates, the keyboard and mouse (state and synthesised events), pointer, caret and
// system metrics. Window handles are X11 window ids.
#include <string>

#include "library/calls.h"
#include "library/libraries.h"
#include "os/appwindows.h"
#include "os/desktop.h"
#include "threads/threadhost.h"
#include "toolkit/forms/tcustomform.h"
#include "toolkit/forms/tscreen.h"
#include "toolkit/stdctrls/tcustomcheckbox.h"
#include "toolkit/stdctrls/tradiobutton.h"

namespace qv::lib {
namespace {

using os::Desktop;

// Handles, message numbers and flags arrive as 64-bit numbers (or floats from 2^31 up) and
// keep their low 32 bits.
uint32_t bits32(const FunctionParam& p) { return uint32_t(p.asInteger()); }

TWinControl* findIn(TWinControl* parent, uint64_t handle) {
  if (parent->HandleAllocated() && uint64_t(parent->Handle()) == handle) return parent;
  for (int i = 0; i < parent->ControlCount(); ++i)
    if (auto* w = As<TWinControl>(parent->Controls(i)))
      if (TWinControl* found = findIn(w, handle)) return found;
  return nullptr;
}

// The host's control whose window has that id; null for windows of other programs.
TWinControl* hostControl(uint64_t handle) {
  if (!handle) return nullptr;
  TScreen* screen = TScreen::Instance();
  for (int i = 0; i < screen->FormCount(); ++i)
    if (TWinControl* found = findIn(screen->Forms(i), handle)) return found;
  return nullptr;
}

// The messages the host's controls handle (the README lists them); others answer 0.
enum : uint32_t {
  WM_ENABLE = 0x000A,
  WM_SETREDRAW = 0x000B,
  WM_SETTEXT = 0x000C,
  WM_GETTEXTLENGTH = 0x000E,
  WM_CLOSE = 0x0010,
  WM_SHOWWINDOW = 0x0018,
  BM_GETCHECK = 0x00F0,
  BM_SETCHECK = 0x00F1,
  BM_CLICK = 0x00F5,
  WM_KEYDOWN = 0x0100,
  WM_KEYUP = 0x0101,
  WM_CHAR = 0x0102,
};

int64_t perform(TControl* control, uint32_t msg, const FunctionParam& wparam, const FunctionParam& lparam) {
  TEventScope scope(control);
  auto* win = As<TWinControl>(control);
  switch (msg) {
    case WM_ENABLE: control->SetEnabled(wparam.asInteger() != 0); return 0;
    case WM_SETREDRAW:
      if (win && win->HandleAllocated()) os::AppWindows::lockUpdates(wparam.asInteger() ? 0 : win->Handle());
      return 0;
    case WM_SETTEXT: control->SetText(lparam.value.isNull() ? std::string() : lparam.value.toString()); return 1;
    case WM_GETTEXTLENGTH: return int64_t(control->GetText().size());
    case WM_CLOSE:
      if (auto* form = As<TCustomForm>(control)) form->Close();
      return 0;
    case WM_SHOWWINDOW: control->SetVisible(wparam.asInteger() != 0); return 0;
    case BM_GETCHECK:
      if (auto* box = As<TCustomCheckBox>(control)) return int64_t(box->State());
      if (auto* radio = As<TRadioButton>(control)) return radio->Checked() ? 1 : 0;
      return 0;
    case BM_SETCHECK:
      if (auto* box = As<TCustomCheckBox>(control)) box->SetState(TCheckBoxState(bits32(wparam) % 3));
      if (auto* radio = As<TRadioButton>(control)) radio->SetChecked(wparam.asInteger() != 0);
      return 0;
    case BM_CLICK: control->Click(); return 0;
    case WM_KEYDOWN:
    case WM_KEYUP: {
      if (!win) return 0;
      uint16_t key = uint16_t(bits32(wparam));
      if (msg == WM_KEYDOWN)
        win->DoKeyDown(key, TShiftState{});
      else
        win->DoKeyUp(key, TShiftState{});
      return 0;
    }
    case WM_CHAR: {
      if (!win) return 0;
      char16_t ch = char16_t(bits32(wparam));
      win->DoKeyPress(ch);
      return 0;
    }
  }
  return 0;
}

void findWindow(DeclaredCall& c) {
  c.result = Variant::int32(int32_t(int64_t(Desktop::findWindow(c[0].value.toString(), c[1].value.toString()))));
}

void showWindow(DeclaredCall& c) {
  uint64_t handle = bits32(c[0]);
  int command = int(bits32(c[1]));
  TWinControl* control = hostControl(handle);
  if (!control) {
    c.result = Variant::boolean(Desktop::showWindow(handle, command));
    return;
  }
  TEventScope scope(control);
  c.result = Variant::boolean(control->Visible());
  auto* form = As<TCustomForm>(control);
  if (command == 0) {
    control->SetVisible(false);
    return;
  }
  control->SetVisible(true);
  if (!form) return;
  switch (command) {
    case 2:
    case 6:
    case 7:
    case 11: form->SetWindowState(wsMinimized); break;
    case 3: form->SetWindowState(wsMaximized); break;
    case 1:
    case 9: form->SetWindowState(wsNormal); break;
  }
}

void lockWindowUpdate(DeclaredCall& c) { os::AppWindows::lockUpdates(bits32(c[0])); }

void sendMessage(DeclaredCall& c) {
  uint64_t handle = bits32(c[0]);
  uint32_t msg = bits32(c[1]);
  if (TWinControl* control = hostControl(handle)) {
    c.result = Variant::int32(int32_t(perform(control, msg, c[2], c[3])));
    return;
  }
  if (msg == WM_CLOSE) Desktop::requestClose(handle);
  c.result = Variant::int32(0);
}

void controlPerform(DeclaredCall& c) {
  TControl* control = requiredArg<TControl>(c[0]);
  c.result = Variant::int32(int32_t(perform(control, bits32(c[1]), c[2], c[3])));
}

void getHandle(DeclaredCall& c) {
  c.result = Variant::int32(int32_t(int64_t(requiredArg<TWinControl>(c[0])->Handle())));
}

// The screen position of the window's client origin.
bool origin(const FunctionParam& p, int& x, int& y) {
  uint64_t handle = bits32(p);
  if (TWinControl* control = hostControl(handle)) {
    TPoint o = control->ClientOrigin();
    x = o.X;
    y = o.Y;
    return true;
  }
  x = y = 0;
  return Desktop::clientOrigin(handle, x, y);
}

void clientToScreen(DeclaredCall& c) {
  int x, y;
  origin(c[0], x, y);
  c.writer.setMap({"x", "y"}, {Variant::int32(x), Variant::int32(y)});
}

void clientToScreenX(DeclaredCall& c) {
  int x, y;
  origin(c[0], x, y);
  c.result = Variant::int32(x);
}

void clientToScreenY(DeclaredCall& c) {
  int x, y;
  origin(c[0], x, y);
  c.result = Variant::int32(y);
}

void getKeyState(DeclaredCall& c) { c.result = Variant::int32(Desktop::keyState(int(bits32(c[0])))); }

void keybdEvent(DeclaredCall& c) { Desktop::keyEvent(int(bits32(c[0])), (bits32(c[2]) & 2) != 0); }

void sendKeys(DeclaredCall& c) { Desktop::typeText(c[0].value.toString()); }

void mouseEvent(DeclaredCall& c) {
  Desktop::mouseEvent(bits32(c[0]), int(c[1].asInteger()), int(c[2].asInteger()), int(int32_t(bits32(c[3]))));
}

void setCursorPos(DeclaredCall& c) {
  c.result = Variant::boolean(Desktop::setPointer(int(c[0].asInteger()), int(c[1].asInteger())));
}

// Pointer shapes are the toolkit's cursor numbers; the previous one is the "handle" returned.
void setCursor(DeclaredCall& c) {
  TScreen* screen = TScreen::Instance();
  int previous = screen->Cursor();
  screen->SetCursor(int(int32_t(bits32(c[0]))));
  c.result = Variant::int32(previous);
}

void setCaretPos(DeclaredCall& c) {
  c.result = Variant::boolean(os::AppWindows::setCaretPos(int(c[0].asInteger()), int(c[1].asInteger())));
}

void getSystemMetrics(DeclaredCall& c) { c.result = Variant::int32(Desktop::systemMetric(int(c[0].asInteger()))); }

constexpr Declared kDeclared[] = {
    {Lib::WinApi, "find_window", "uu", findWindow},
    {Lib::WinApi, "show_window", "uu", showWindow},
    {Lib::WinApi, "get_key_state", "u", getKeyState},
    {Lib::WinApi, "keybd_event", "uuuu", keybdEvent},
    {Lib::WinApi, "sendkeys", "u", sendKeys},
    {Lib::OSApi, "lockwindowupdate", "u", lockWindowUpdate},
    {Lib::OSApi, "__get_handle", "u", getHandle},
    {Lib::OSApi, "control_perform", "uuuu", controlPerform},
    {Lib::OSApi, "getsystemmetrics", "u", getSystemMetrics},
    {Lib::OSApi, "setcursorpos", "uu", setCursorPos},
    {Lib::OSApi, "setcursor", "u", setCursor},
    {Lib::OSApi, "setcaretpos", "uu", setCaretPos},
    {Lib::OSApi, "mouse_event", "uuuuu", mouseEvent},
    {Lib::OSApi, "clienttoscreen", "u", clientToScreen},
    {Lib::OSApi, "screentoclient", "u", clientToScreen},
    {Lib::OSApi, "sendmessage", "uuuu", sendMessage},
    {Lib::OSApi, "clienttoscreenx", "u", clientToScreenX},
    {Lib::OSApi, "clienttoscreeny", "u", clientToScreenY},
};

// Input synthesis and the desktop's windows need no toolkit object: a script thread calls them
// in its own thread.
void setupWindows() {
  ThreadHost::AddLocalFunctions(
      {"find_window", "get_key_state", "keybd_event", "sendkeys", "mouse_event", "setcursorpos"});
}

}  // namespace

extern const Family windowFamily{kDeclared, {}, setupWindows};

}  // namespace qv::lib

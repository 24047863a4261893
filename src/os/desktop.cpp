#include "os/desktop.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace qv::os {
namespace {

// One connection of our own, shared by every caller under the lock.
std::mutex& lock() {
  static std::mutex m;
  return m;
}

Display* display() {
  static Display* dpy = nullptr;
  static bool tried = false;
  if (!tried) {
    tried = true;
    if (const char* name = std::getenv("DISPLAY"); name && *name) dpy = XOpenDisplay(nullptr);
  }
  return dpy;
}

// Errors about windows that went away meanwhile are expected; they must not end the process.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

struct Locked {
  std::lock_guard<std::mutex> guard{lock()};
  Display* dpy = display();
  XErrorHandler old = dpy ? XSetErrorHandler(ignoreErrors) : nullptr;
  ~Locked() {
    if (dpy) {
      XSync(dpy, False);
      XSetErrorHandler(old);
    }
  }
};

KeySym keysymOfVk(int vk) {
  if (vk >= 0x30 && vk <= 0x39) return KeySym(vk);         // 0..9
  if (vk >= 0x41 && vk <= 0x5A) return KeySym(vk + 0x20);  // a..z
  if (vk >= 0x60 && vk <= 0x69) return XK_KP_0 + (vk - 0x60);
  if (vk >= 0x70 && vk <= 0x87) return XK_F1 + (vk - 0x70);
  switch (vk) {
    case 0x08: return XK_BackSpace;
    case 0x09: return XK_Tab;
    case 0x0C: return XK_Clear;
    case 0x0D: return XK_Return;
    case 0x10:
    case 0xA0: return XK_Shift_L;
    case 0xA1: return XK_Shift_R;
    case 0x11:
    case 0xA2: return XK_Control_L;
    case 0xA3: return XK_Control_R;
    case 0x12:
    case 0xA4: return XK_Alt_L;
    case 0xA5: return XK_Alt_R;
    case 0x13: return XK_Pause;
    case 0x14: return XK_Caps_Lock;
    case 0x1B: return XK_Escape;
    case 0x20: return XK_space;
    case 0x21: return XK_Prior;
    case 0x22: return XK_Next;
    case 0x23: return XK_End;
    case 0x24: return XK_Home;
    case 0x25: return XK_Left;
    case 0x26: return XK_Up;
    case 0x27: return XK_Right;
    case 0x28: return XK_Down;
    case 0x2C: return XK_Print;
    case 0x2D: return XK_Insert;
    case 0x2E: return XK_Delete;
    case 0x2F: return XK_Help;
    case 0x5B: return XK_Super_L;
    case 0x5C: return XK_Super_R;
    case 0x5D: return XK_Menu;
    case 0x6A: return XK_KP_Multiply;
    case 0x6B: return XK_KP_Add;
    case 0x6C: return XK_KP_Separator;
    case 0x6D: return XK_KP_Subtract;
    case 0x6E: return XK_KP_Decimal;
    case 0x6F: return XK_KP_Divide;
    case 0x90: return XK_Num_Lock;
    case 0x91: return XK_Scroll_Lock;
    case 0xBA: return XK_semicolon;
    case 0xBB: return XK_equal;
    case 0xBC: return XK_comma;
    case 0xBD: return XK_minus;
    case 0xBE: return XK_period;
    case 0xBF: return XK_slash;
    case 0xC0: return XK_grave;
    case 0xDB: return XK_bracketleft;
    case 0xDC: return XK_backslash;
    case 0xDD: return XK_bracketright;
    case 0xDE: return XK_apostrophe;
  }
  return NoSymbol;
}

bool keyDown(Display* dpy, const char keys[32], KeySym sym) {
  KeyCode kc = XKeysymToKeycode(dpy, sym);
  return kc && (keys[kc / 8] & (1 << (kc % 8)));
}

unsigned lockedMods(Display* dpy) {
  XkbStateRec st;
  return XkbGetState(dpy, XkbUseCoreKbd, &st) == Success ? st.locked_mods : 0;
}

bool capsOn(Display* dpy) { return lockedMods(dpy) & LockMask; }

void tapKeysym(Display* dpy, KeySym sym) {
  if (KeyCode kc = XKeysymToKeycode(dpy, sym)) {
    XTestFakeKeyEvent(dpy, kc, True, CurrentTime);
    XTestFakeKeyEvent(dpy, kc, False, CurrentTime);
  }
}

std::string textProperty(Display* dpy, Window w, Atom prop, Atom type) {
  Atom actual;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  std::string out;
  if (XGetWindowProperty(dpy, w, prop, 0, 4096, False, type, &actual, &format, &count, &after, &data) == Success &&
      data) {
    if (format == 8) out.assign(reinterpret_cast<char*>(data), count);
    XFree(data);
  }
  return out;
}

std::string windowTitle(Display* dpy, Window w) {
  std::string t = textProperty(dpy, w, XInternAtom(dpy, "_NET_WM_NAME", False), XInternAtom(dpy, "UTF8_STRING", False));
  return t.empty() ? textProperty(dpy, w, XA_WM_NAME, AnyPropertyType) : t;
}

bool classMatches(Display* dpy, Window w, const std::string& cls, bool* hasClass) {
  XClassHint hint{};
  if (!XGetClassHint(dpy, w, &hint)) return false;
  *hasClass = true;
  bool match = (hint.res_name && cls == hint.res_name) || (hint.res_class && cls == hint.res_class);
  if (hint.res_name) XFree(hint.res_name);
  if (hint.res_class) XFree(hint.res_class);
  return match;
}

std::vector<Window> children(Display* dpy, Window w) {
  Window root, parent, *kids = nullptr;
  unsigned n = 0;
  std::vector<Window> out;
  if (XQueryTree(dpy, w, &root, &parent, &kids, &n)) {
    out.assign(kids, kids + n);
    if (kids) XFree(kids);
  }
  return out;
}

// Qt windows carry the application's name after their caption ("Caption — App"): the
// caption alone matches them too.
bool titleMatches(const std::string& have, const std::string& want) {
  static const std::string dash = " \xE2\x80\x94 ";
  return have == want || (have.size() > want.size() + dash.size() && have.compare(0, want.size(), want) == 0 &&
                          have.compare(want.size(), dash.size(), dash) == 0);
}

// Top-level windows: the root's children, and the clients inside window-manager frames.
Window search(Display* dpy, Window w, const std::string& cls, const std::string& title, int depth) {
  for (Window c : children(dpy, w)) {
    bool hasClass = false;
    if (classMatches(dpy, c, cls, &hasClass) && titleMatches(windowTitle(dpy, c), title)) return c;
    if (!hasClass && depth > 0)
      if (Window found = search(dpy, c, cls, title, depth - 1)) return found;
  }
  return 0;
}

void sendNetState(Display* dpy, Window w, bool add, const char* a1, const char* a2) {
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = w;
  e.xclient.message_type = XInternAtom(dpy, "_NET_WM_STATE", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = add ? 1 : 0;
  e.xclient.data.l[1] = long(XInternAtom(dpy, a1, False));
  e.xclient.data.l[2] = a2 ? long(XInternAtom(dpy, a2, False)) : 0;
  e.xclient.data.l[3] = 1;
  XSendEvent(dpy, DefaultRootWindow(dpy), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
}

void fakeButton(Display* dpy, unsigned button, bool down) { XTestFakeButtonEvent(dpy, button, down, CurrentTime); }

// Decodes UTF-8; invalid bytes are taken as Latin-1 characters.
std::vector<uint32_t> codePoints(const std::string& s) {
  std::vector<uint32_t> out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = s[i];
    int n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    uint32_t cp = n == 0 ? c : n == 1 ? (c & 0x1F) : n == 2 ? (c & 0x0F) : (c & 0x07);
    bool ok = n >= 0;
    for (int k = 1; ok && k <= n; ++k) {
      if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) >> 6) != 2)
        ok = false;
      else
        cp = (cp << 6) | (s[i + k] & 0x3F);
    }
    if (!ok) {
      out.push_back(c);
      ++i;
    } else {
      out.push_back(cp);
      i += n + 1;
    }
  }
  return out;
}

KeySym keysymOfChar(uint32_t cp) {
  switch (cp) {
    case '\r':
    case '\n': return XK_Return;
    case '\t': return XK_Tab;
    case '\b': return XK_BackSpace;
    case 0x1B: return XK_Escape;
  }
  if (cp < 0x20 || cp == 0x7F) return NoSymbol;
  if (cp < 0x100) return KeySym(cp);
  return KeySym(0x01000000 | cp);
}

}  // namespace

bool Desktop::available() {
  std::lock_guard<std::mutex> g(lock());
  return display() != nullptr;
}

uint64_t Desktop::findWindow(const std::string& cls, const std::string& title) {
  if (cls.empty() || title.empty()) return 0;
  Locked l;
  if (!l.dpy) return 0;
  return search(l.dpy, DefaultRootWindow(l.dpy), cls, title, 2);
}

bool Desktop::windowExists(uint64_t window) {
  Locked l;
  XWindowAttributes a;
  return l.dpy && window && XGetWindowAttributes(l.dpy, Window(window), &a);
}

bool Desktop::windowMapped(uint64_t window) {
  Locked l;
  XWindowAttributes a;
  return l.dpy && window && XGetWindowAttributes(l.dpy, Window(window), &a) && a.map_state != IsUnmapped;
}

bool Desktop::showWindow(uint64_t window, int command) {
  Locked l;
  XWindowAttributes a;
  if (!l.dpy || !window || !XGetWindowAttributes(l.dpy, Window(window), &a)) return false;
  bool was = a.map_state != IsUnmapped;
  Window w = Window(window);
  switch (command) {
    case 0: XWithdrawWindow(l.dpy, w, DefaultScreen(l.dpy)); break;
    case 2:
    case 6:
    case 7: XIconifyWindow(l.dpy, w, DefaultScreen(l.dpy)); break;
    case 3:
      XMapRaised(l.dpy, w);
      sendNetState(l.dpy, w, true, "_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ");
      break;
    case 1:
    case 9:
      sendNetState(l.dpy, w, false, "_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ");
      XMapRaised(l.dpy, w);
      break;
    default: XMapWindow(l.dpy, w); break;
  }
  return was;
}

bool Desktop::requestClose(uint64_t window) {
  Locked l;
  if (!l.dpy || !window) return false;
  Atom del = XInternAtom(l.dpy, "WM_DELETE_WINDOW", False);
  Atom* protocols = nullptr;
  int n = 0;
  bool takes = false;
  if (XGetWMProtocols(l.dpy, Window(window), &protocols, &n)) {
    takes = std::find(protocols, protocols + n, del) != protocols + n;
    XFree(protocols);
  }
  if (!takes) return false;
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = Window(window);
  e.xclient.message_type = XInternAtom(l.dpy, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = long(del);
  e.xclient.data.l[1] = CurrentTime;
  return XSendEvent(l.dpy, Window(window), False, NoEventMask, &e) != 0;
}

bool Desktop::clientOrigin(uint64_t window, int& x, int& y) {
  Locked l;
  Window child;
  XWindowAttributes a;
  if (!l.dpy || !window || !XGetWindowAttributes(l.dpy, Window(window), &a)) return false;
  return XTranslateCoordinates(l.dpy, Window(window), DefaultRootWindow(l.dpy), 0, 0, &x, &y, &child);
}

int16_t Desktop::keyState(int vk) {
  Locked l;
  if (!l.dpy) return 0;
  vk &= 0xFF;
  bool down = false;
  if (vk == 1 || vk == 2 || vk == 4 || vk == 5 || vk == 6) {
    Window r, c;
    int rx, ry, wx, wy;
    unsigned mask = 0;
    XQueryPointer(l.dpy, DefaultRootWindow(l.dpy), &r, &c, &rx, &ry, &wx, &wy, &mask);
    unsigned bit = vk == 1 ? Button1Mask : vk == 2 ? Button3Mask : vk == 4 ? Button2Mask : 0;
    down = bit && (mask & bit);
  } else {
    char keys[32];
    XQueryKeymap(l.dpy, keys);
    down = keyDown(l.dpy, keys, keysymOfVk(vk));
    if (vk == 0x10) down = down || keyDown(l.dpy, keys, XK_Shift_R);
    if (vk == 0x11) down = down || keyDown(l.dpy, keys, XK_Control_R);
    if (vk == 0x12) down = down || keyDown(l.dpy, keys, XK_Alt_R) || keyDown(l.dpy, keys, XK_ISO_Level3_Shift);
  }
  bool toggled = false;
  if (vk == 0x14) toggled = capsOn(l.dpy);
  if (vk == 0x90) toggled = lockedMods(l.dpy) & XkbKeysymToModifiers(l.dpy, XK_Num_Lock);
  if (vk == 0x91) {
    unsigned state = 0;
    XkbGetIndicatorState(l.dpy, XkbUseCoreKbd, &state);
    Atom scroll = XInternAtom(l.dpy, "Scroll Lock", False);
    int index = -1;
    if (XkbGetNamedIndicator(l.dpy, scroll, &index, nullptr, nullptr, nullptr) && index >= 0)
      toggled = state & (1u << index);
  }
  return int16_t((down ? 0x8000 : 0) | (toggled ? 1 : 0));
}

void Desktop::keyEvent(int vk, bool up) {
  Locked l;
  if (!l.dpy) return;
  if (KeyCode kc = XKeysymToKeycode(l.dpy, keysymOfVk(vk & 0xFF))) XTestFakeKeyEvent(l.dpy, kc, !up, CurrentTime);
}

void Desktop::typeText(const std::string& utf8) {
  Locked l;
  if (!l.dpy) return;
  Display* dpy = l.dpy;
  bool caps = capsOn(dpy);
  if (caps) {
    tapKeysym(dpy, XK_Caps_Lock);
    XSync(dpy, False);
  }
  KeyCode shift = XKeysymToKeycode(dpy, XK_Shift_L);
  for (uint32_t cp : codePoints(utf8)) {
    KeySym sym = keysymOfChar(cp);
    KeyCode kc = sym == NoSymbol ? 0 : XKeysymToKeycode(dpy, sym);
    if (!kc) continue;
    bool shifted;
    if (XkbKeycodeToKeysym(dpy, kc, 0, 0) == sym)
      shifted = false;
    else if (XkbKeycodeToKeysym(dpy, kc, 0, 1) == sym)
      shifted = true;
    else
      continue;  // needs a modifier other than Shift
    if (shifted && shift) XTestFakeKeyEvent(dpy, shift, True, CurrentTime);
    XTestFakeKeyEvent(dpy, kc, True, CurrentTime);
    XTestFakeKeyEvent(dpy, kc, False, CurrentTime);
    if (shifted && shift) XTestFakeKeyEvent(dpy, shift, False, CurrentTime);
  }
  if (caps) tapKeysym(dpy, XK_Caps_Lock);
}

void Desktop::mouseEvent(uint32_t flags, int dx, int dy, int data) {
  Locked l;
  if (!l.dpy) return;
  Display* dpy = l.dpy;
  if (flags & 0x0001) {
    if (flags & 0x8000) {
      Screen* s = DefaultScreenOfDisplay(dpy);
      int x = int((int64_t(dx) * WidthOfScreen(s) + 32768) / 65536);
      int y = int((int64_t(dy) * HeightOfScreen(s) + 32768) / 65536);
      XTestFakeMotionEvent(dpy, -1, x, y, CurrentTime);
    } else {
      XTestFakeRelativeMotionEvent(dpy, dx, dy, CurrentTime);
    }
  }
  if (flags & 0x0002) fakeButton(dpy, 1, true);
  if (flags & 0x0004) fakeButton(dpy, 1, false);
  if (flags & 0x0008) fakeButton(dpy, 3, true);
  if (flags & 0x0010) fakeButton(dpy, 3, false);
  if (flags & 0x0020) fakeButton(dpy, 2, true);
  if (flags & 0x0040) fakeButton(dpy, 2, false);
  unsigned xbutton = data == 2 ? 9 : 8;
  if (flags & 0x0080) fakeButton(dpy, xbutton, true);
  if (flags & 0x0100) fakeButton(dpy, xbutton, false);
  auto wheel = [&](unsigned positive, unsigned negative) {
    int clicks = std::max(1, std::abs(data) / 120);
    for (int i = 0; data && i < clicks; ++i) {
      fakeButton(dpy, data > 0 ? positive : negative, true);
      fakeButton(dpy, data > 0 ? positive : negative, false);
    }
  };
  if (flags & 0x0800) wheel(4, 5);
  if (flags & 0x1000) wheel(7, 6);
}

bool Desktop::setPointer(int x, int y) {
  Locked l;
  if (!l.dpy) return false;
  return XWarpPointer(l.dpy, None, DefaultRootWindow(l.dpy), 0, 0, 0, 0, x, y) != 0;
}

void Desktop::sync() { Locked l; }

}  // namespace qv::os

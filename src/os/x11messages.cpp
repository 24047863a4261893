/*
 * Carries texts between processes and delivers global hot keys over X11, using Qt's xcb connection
 * and one lazily created State. The native event filter is installed on first use. serve marks a
 * receiver window. send, in the sending process, copies the text into a property of a throwaway
 * window on a connection of its own, sends a client message and blocks until the done reply
 * arrives or the receiver window disappears. On the receiving side the filter reads the property,
 * queues the handler to Qt's event loop and then answers. grabHotKey grabs keys on the root window
 * and records them, so the filter can match later presses.
 */
#include "os/x11messages.h"

#include <xcb/xcb.h>
#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMetaObject>

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace qv::os {
namespace {

xcb_connection_t* qtConnection() {
  // Null without a QGuiApplication, or when Qt runs on a platform other than X11; callers treat
  // that as X11 being absent.
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (!app) return nullptr;
  auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

// xcb replies are allocated with malloc by the library and released with free; a failed request
// yields a null reply.
template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
  // only_if_exists is 0, so the atom is created when no client has interned it yet. Each call is
  // one round trip to the server.
  Reply<xcb_intern_atom_reply_t> r(
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr), &std::free);
  return r ? r->atom : XCB_ATOM_NONE;
}

struct Atoms {
  xcb_atom_t receiver, copyData, done, text;
  explicit Atoms(xcb_connection_t* c)
      : receiver(atom(c, "_QUORVALE_RECEIVER")),
        copyData(atom(c, "_QUORVALE_COPYDATA")),
        done(atom(c, "_QUORVALE_COPYDATA_DONE")),
        text(atom(c, "_QUORVALE_COPYDATA_TEXT")) {}
};

xcb_screen_t* firstScreen(xcb_connection_t* c) { return xcb_setup_roots_iterator(xcb_get_setup(c)).data; }

void sendClientMessage(xcb_connection_t* c, xcb_window_t to, xcb_atom_t type, uint32_t d0, uint32_t d1, uint32_t d2) {
  xcb_client_message_event_t ev;
  std::memset(&ev, 0, sizeof ev);
  ev.response_type = XCB_CLIENT_MESSAGE;
  ev.format = 32;
  ev.window = to;
  ev.type = type;
  ev.data.data32[0] = d0;
  ev.data.data32[1] = d1;
  ev.data.data32[2] = d2;
  // With propagation off and an empty event mask, X delivers the event to the client that created
  // the target window. The flush sends it at once instead of with the next request.
  xcb_send_event(c, 0, to, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&ev));
  xcb_flush(c);
}

// Modifier flags of hot keys and the X modifier masks; the lock keys (Caps, Num, Scroll)
// take any state.
constexpr uint16_t kLockMasks[] = {XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2, XCB_MOD_MASK_5};
// Only these bits are compared when a press is matched, so lock keys and mouse-button bits in the
// state never stop a hot key.
constexpr uint16_t kModMask = XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_4;

uint16_t xModifiers(int flags) {
  // Flags 3 (Alt+Ctrl) give Mod1|Control; other bits are ignored.
  uint16_t m = 0;
  if (flags & 1) m |= XCB_MOD_MASK_1;
  if (flags & 2) m |= XCB_MOD_MASK_CONTROL;
  if (flags & 4) m |= XCB_MOD_MASK_SHIFT;
  if (flags & 8) m |= XCB_MOD_MASK_4;
  return m;
}

// X key symbols of the virtual-key numbers a hot key may use.
uint32_t keysymOf(int vk) {
  // Letters map to the lowercase keysym ('A' gives 'a') and digits to themselves. F3 (0x72) gives
  // 0xFFBE + 2 = 0xFFC0. Numbers not covered return 0, which makes grabHotKey fail.
  if (vk >= 'A' && vk <= 'Z') return uint32_t('a' + (vk - 'A'));
  if (vk >= '0' && vk <= '9') return uint32_t(vk);
  if (vk >= 0x60 && vk <= 0x69) return 0xFFB0 + uint32_t(vk - 0x60);  // keypad digits
  if (vk >= 0x70 && vk <= 0x87) return 0xFFBE + uint32_t(vk - 0x70);  // F1..F24
  static const struct {
    int vk;
    uint32_t sym;
  } table[] = {
      {0x08, 0xFF08}, {0x09, 0xFF09}, {0x0D, 0xFF0D}, {0x13, 0xFF13}, {0x1B, 0xFF1B}, {0x20, 0x0020}, {0x21, 0xFF55},
      {0x22, 0xFF56}, {0x23, 0xFF57}, {0x24, 0xFF50}, {0x25, 0xFF51}, {0x26, 0xFF52}, {0x27, 0xFF53}, {0x28, 0xFF54},
      {0x2C, 0xFF61}, {0x2D, 0xFF63}, {0x2E, 0xFFFF}, {0x6A, 0xFFAA}, {0x6B, 0xFFAB}, {0x6D, 0xFFAD}, {0x6E, 0xFFAE},
      {0x6F, 0xFFAF}, {0xBA, 0x003B}, {0xBB, 0x003D}, {0xBC, 0x002C}, {0xBD, 0x002D}, {0xBE, 0x002E}, {0xBF, 0x002F},
      {0xC0, 0x0060}, {0xDB, 0x005B}, {0xDC, 0x005C}, {0xDD, 0x005D}, {0xDE, 0x0027},
  };
  for (const auto& e : table)
    if (e.vk == vk) return e.sym;
  return 0;
}

xcb_keycode_t keycodeOf(xcb_connection_t* c, uint32_t sym) {
  const xcb_setup_t* setup = xcb_get_setup(c);
  // The whole keyboard mapping is fetched on every call. The first match in keycode order, then
  // column order, wins, and a keysym in any column matches.
  uint8_t count = uint8_t(setup->max_keycode - setup->min_keycode + 1);
  Reply<xcb_get_keyboard_mapping_reply_t> r(
      xcb_get_keyboard_mapping_reply(c, xcb_get_keyboard_mapping(c, setup->min_keycode, count), nullptr), &std::free);
  if (!r) return 0;
  const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(r.get());
  int per = r->keysyms_per_keycode;
  for (int k = 0; k < count; ++k)
    for (int i = 0; i < per; ++i)
      if (syms[k * per + i] == sym) return xcb_keycode_t(setup->min_keycode + k);
  return 0;
}

struct HotKey {
  // code and mods are what a press is matched against; flags and vk are the caller's own values,
  // handed back to the handler.
  xcb_keycode_t code;
  uint16_t mods;
  int flags, vk;
};

class Filter : public QAbstractNativeEventFilter {
 public:
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override;
};

struct State {
  xcb_connection_t* conn = nullptr;
  std::unique_ptr<Atoms> atoms;
  std::unique_ptr<Filter> filter;
  uint32_t window = 0;
  X11Messages::TextHandler onText;
  X11Messages::HotKeyHandler onHotKey;
  std::vector<HotKey> keys;
};

State& state() {
  // Allocated once and never deleted, so it stays valid for the whole process, static destruction
  // at exit included.
  static State* s = new State;
  return *s;
}

// The Qt connection, with the filter installed once; null when not on X11.
xcb_connection_t* connection() {
  State& s = state();
  if (s.conn) return s.conn;
  xcb_connection_t* c = qtConnection();
  if (!c) return nullptr;
  s.conn = c;
  s.atoms = std::make_unique<Atoms>(c);
  s.filter = std::make_unique<Filter>();
  QCoreApplication::instance()->installNativeEventFilter(s.filter.get());
  return c;
}

std::string readProperty(xcb_connection_t* c, xcb_window_t w, xcb_atom_t prop) {
  Reply<xcb_get_property_reply_t> r(
      xcb_get_property_reply(c, xcb_get_property(c, 1, w, prop, XCB_GET_PROPERTY_TYPE_ANY, 0, 0x3FFFFFFF), nullptr),
      &std::free);
  if (!r || r->format != 8) return {};
  std::string text(static_cast<const char*>(xcb_get_property_value(r.get())),
                   size_t(xcb_get_property_value_length(r.get())));
  return text.substr(0, text.find('\0'));
}

bool Filter::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
  if (type != "xcb_generic_event_t") return false;
  State& s = state();
  auto* ev = static_cast<xcb_generic_event_t*>(message);
  // Masking with 0x7F clears the bit X sets on events delivered through SendEvent, which is how
  // copy-data messages arrive.
  uint8_t kind = ev->response_type & 0x7F;
  if (kind == XCB_CLIENT_MESSAGE) {
    auto* cm = reinterpret_cast<xcb_client_message_event_t*>(ev);
    // Until serve has run, window is 0 and no client message is taken.
    if (!s.window || cm->window != s.window || cm->type != s.atoms->copyData) return false;
    xcb_window_t from = cm->data.data32[0];
    // The second word is read as signed; send always puts 0 there.
    int64_t sender = int32_t(cm->data.data32[1]);
    std::string text = readProperty(s.conn, from, cm->data.data32[2]);
    // The handler runs from the event loop, not inside the window system's event handling;
    // the sender learns when it has run.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [from, sender, text] {
          State& st = state();
          try {
            if (st.onText) st.onText(sender, text);
          } catch (...) {
          }
          // The catch above makes sure this answer goes out even when the handler throws, since
          // the sender blocks until it arrives.
          sendClientMessage(st.conn, from, st.atoms->done, 0, 0, 0);
        },
        Qt::QueuedConnection);
    // Returning true keeps Qt from processing the message as well.
    return true;
  }
  if (kind == XCB_KEY_PRESS && !s.keys.empty()) {
    // Grabbed keys come to the root window, whichever window has the focus.
    auto* kp = reinterpret_cast<xcb_key_press_event_t*>(ev);
    if (kp->event != kp->root) return false;
    uint16_t mods = kp->state & kModMask;
    for (const HotKey& k : s.keys) {
      // The first recorded key with the same code and modifiers wins, so a key grabbed twice fires
      // once.
      if (k.code != kp->detail || k.mods != mods) continue;
      int flags = k.flags, vk = k.vk;
      QMetaObject::invokeMethod(
          QCoreApplication::instance(),
          [flags, vk] {
            try {
              if (state().onHotKey) state().onHotKey(flags, vk);
            } catch (...) {
            }
          },
          Qt::QueuedConnection);
      return true;
    }
  }
  return false;
}

}  // namespace

// Unlike the other calls, this neither interns atoms nor installs the filter.
bool X11Messages::available() { return qtConnection() != nullptr; }

bool X11Messages::serve(uint32_t window, TextHandler handler) {
  xcb_connection_t* c = connection();
  if (!c || !window) return false;
  State& s = state();
  // A second call replaces the earlier window and handler; the earlier window keeps its mark.
  s.window = window;
  s.onText = std::move(handler);
  uint32_t pid = uint32_t(::getpid());
  // The mark is the process id as a 32-bit CARDINAL, the type that send checks for.
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, s.atoms->receiver, XCB_ATOM_CARDINAL, 32, 1, &pid);
  xcb_flush(c);
  return true;
}

uint32_t X11Messages::receiverWindow() { return state().window; }

bool X11Messages::send(uint32_t window, const std::string& whole) {
  std::string text = whole.substr(0, whole.find('\0'));
  State& s = state();
  // On this path the handler runs synchronously with sender 0, and any exception from it reaches
  // the caller.
  if (window && window == s.window) {
    // A text to this program's own receiver: its handler runs now.
    if (s.onText) s.onText(0, text);
    return true;
  }
  if (!window || !available()) return false;
  // With a connection of its own, the wait below reads events directly instead of through Qt's
  // event loop. Closing the connection on every return destroys the temporary window.
  std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> conn(xcb_connect(nullptr, nullptr), &xcb_disconnect);
  xcb_connection_t* c = conn.get();
  if (xcb_connection_has_error(c)) return false;
  Atoms atoms(c);
  {
    Reply<xcb_get_property_reply_t> mark(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, atoms.receiver, XCB_ATOM_CARDINAL, 0, 1), nullptr),
        &std::free);
    // A window without the property reports type None, so nothing is sent to a window that is not
    // a receiver.
    if (!mark || mark->type != XCB_ATOM_CARDINAL) return false;
  }
  xcb_window_t own = xcb_generate_id(c);
  xcb_screen_t* screen = firstScreen(c);
  xcb_create_window(c, 0, own, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0,
                    nullptr);
  // The text in pieces each request can carry.
  const size_t piece = 64 * 1024;
  // The property is reset to empty before the appends, so an empty text still leaves a readable,
  // empty property.
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, own, atoms.text, XCB_ATOM_STRING, 8, 0, "");
  for (size_t at = 0; at < text.size(); at += piece) {
    size_t n = std::min(piece, text.size() - at);
    xcb_change_property(c, XCB_PROP_MODE_APPEND, own, atoms.text, XCB_ATOM_STRING, 8, uint32_t(n), text.data() + at);
  }
  // The three words give the receiver this window, 0 as the sender and the property to read.
  sendClientMessage(c, window, atoms.copyData, own, 0, atoms.text);
  // Waits for the answer; gives up when the receiver's window goes away.
  pollfd pfd{xcb_get_file_descriptor(c), POLLIN, 0};
  for (;;) {
    while (xcb_generic_event_t* ev = xcb_poll_for_event(c)) {
      bool answered = (ev->response_type & 0x7F) == XCB_CLIENT_MESSAGE &&
                      reinterpret_cast<xcb_client_message_event_t*>(ev)->type == atoms.done;
      std::free(ev);
      if (answered) return true;
    }
    if (xcb_connection_has_error(c)) return false;
    // There is no overall time limit: after each 250 ms without events the loop only checks that
    // the receiver window still exists, and a poll error just loops again.
    if (::poll(&pfd, 1, 250) == 0) {
      Reply<xcb_get_window_attributes_reply_t> alive(
          xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr), &std::free);
      if (!alive) return false;
    }
  }
}

bool X11Messages::grabHotKey(int modifiers, int virtualKey) {
  xcb_connection_t* c = connection();
  if (!c) return false;
  uint32_t sym = keysymOf(virtualKey);
  xcb_keycode_t code = sym ? keycodeOf(c, sym) : 0;
  if (!code) return false;
  uint16_t mods = xModifiers(modifiers);
  xcb_window_t root = firstScreen(c)->root;
  bool ok = true;
  // Three lock masks give eight combinations; combo 5 (binary 101) adds Lock and Mod5 to the
  // modifiers.
  for (int combo = 0; combo < 8; ++combo) {
    uint16_t locks = 0;
    for (int i = 0; i < 3; ++i)
      if (combo & (1 << i)) locks |= kLockMasks[i];
    // A checked request turns a refused grab, such as one another client holds, into an error
    // returned here.
    xcb_generic_error_t* err = xcb_request_check(
        c, xcb_grab_key_checked(c, 0, root, uint16_t(mods | locks), code, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    if (err) ok = false;
    std::free(err);
  }
  if (!ok) return false;
  // The key is recorded only after every combination has been grabbed.
  state().keys.push_back({code, mods, modifiers, virtualKey});
  return true;
}

void X11Messages::setHotKeyHandler(HotKeyHandler handler) {
  // Called for its effect of installing the filter, so the handler can be set before any key is
  // grabbed.
  connection();
  state().onHotKey = std::move(handler);
}

}  // namespace qv::os

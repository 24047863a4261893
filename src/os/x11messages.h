// Texts between programs and system-wide hot keys over X11.
//
// A receiver is a native window of this process marked with the property _QUORVALE_RECEIVER.
// A sender puts the text on a window of its own (property _QUORVALE_COPYDATA), sends the
// receiver a client message naming that window, and waits until the receiver answers with a
// client message _QUORVALE_COPYDATA_DONE, sent once the receiver's handler has run. Hot keys
// are key grabs on the root window, one for each combination of the lock keys.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace qv::os {

class X11Messages {
 public:
  using TextHandler = std::function<void(int64_t sender, const std::string& text)>;
  using HotKeyHandler = std::function<void(int modifiers, int virtualKey)>;

  // Whether the application runs on an X11 display.
  static bool available();
  // Makes `window` (a native window of this process) the receiver; texts that arrive go to
  // `handler` on the main thread, from the event loop.
  static bool serve(uint32_t window, TextHandler handler);
  static uint32_t receiverWindow();
  // Sends the text (up to its first zero byte) and returns once the receiver's handler has
  // run. False, having sent nothing, when `window` is no receiver.
  static bool send(uint32_t window, const std::string& text);

  // Registers a hot key by modifier flags (1 Alt, 2 Ctrl, 4 Shift, 8 Win) and virtual-key
  // number; false when the key has no key code or another client holds the combination.
  static bool grabHotKey(int modifiers, int virtualKey);
  static void setHotKeyHandler(HotKeyHandler handler);
};

}  // namespace qv::os

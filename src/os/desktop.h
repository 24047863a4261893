// The X11 desktop: top-level windows of any program, the keyboard and mouse state, input
// synthesised with XTest, the pointer, the focused window's caret and the system metrics.
// Keys are named by their Windows virtual-key numbers (VK_A = 0x41, VK_RETURN = 13 ...).
// Every function is safe to call without a display: it then does nothing and answers 0/false.
#pragma once

#include <cstdint>
#include <string>

namespace qv::os {

class Desktop {
 public:
  // Whether an X display can be reached.
  static bool available();

  // The first top-level window whose WM_CLASS (instance or class part) equals cls and whose
  // title (_NET_WM_NAME, else WM_NAME) equals title, both exactly (a title that is the
  // caption followed by " — " and the application's name matches its caption too); an empty
  // string matches no window. 0 when none.
  static uint64_t findWindow(const std::string& cls, const std::string& title);
  static bool windowExists(uint64_t window);
  static bool windowMapped(uint64_t window);
  // A window of another program: show commands (0 hide, 1/5/9 show, 2/6/7 iconify,
  // 3 maximise, 4/8 show) through the window manager's requests. True if it was mapped.
  static bool showWindow(uint64_t window, int command);
  // Asks the window to close as a window manager does (WM_DELETE_WINDOW). False when the
  // window does not take part in that protocol.
  static bool requestClose(uint64_t window);
  // Screen position of the window's origin; false when the window does not exist.
  static bool clientOrigin(uint64_t window, int& x, int& y);

  // 16-bit key state: the sign bit while the key is down, bit 0 while a lock key is on.
  static int16_t keyState(int vk);
  // One key press or release of the key with that virtual-key number.
  static void keyEvent(int vk, bool up);
  // Types UTF-8 text: each character's key, with Shift when the character needs it;
  // characters without a key are skipped; Caps Lock is off while typing and restored.
  static void typeText(const std::string& utf8);
  // One mouse event with the Windows mouse-event flags (move 1, left down/up 2/4, right
  // 8/0x10, middle 0x20/0x40, X button 0x80/0x100, wheel 0x800, horizontal wheel 0x1000,
  // absolute 0x8000: dx, dy from 0 to 65535 over the screen).
  static void mouseEvent(uint32_t flags, int dx, int dy, int data);
  static bool setPointer(int x, int y);
  // Waits until the X server has handled every request sent so far.
  static void sync();

  // Windows system-metric index to this desktop's value; 0 for indexes not mapped.
  static int systemMetric(int index);
};

}  // namespace qv::os

// Services over the host's own windows and the window system's tables: drawing suspended in a
// window, the caret of the focused edit, the folder picker and the application's fonts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace qv::os {

class AppWindows {
 public:
  // Whether the caller runs on the thread of the window system's event loop.
  static bool onGuiThread();
  // Suspends drawing in the host's window with that id; 0 resumes the window locked before.
  // One window at a time: false when another is locked or the window is not the host's.
  static bool lockUpdates(uint64_t window);
  // Moves the text cursor of the focused edit to the character at the client point x, y;
  // false when the focused window has no caret.
  static bool setCaretPos(int x, int y);
  // The folder picker with the caption, opened at root (empty: the desktop folder). Empty
  // when cancelled; in unattended mode it is reported and cancelled.
  static std::optional<std::string> selectFolder(const std::string& caption, const std::string& root);
  // Adds the fonts of the file for this program; the number of font families it added.
  static int addFonts(const std::string& file);
  // Removes the fonts added from the file; false when none were.
  static bool removeFonts(const std::string& file);
};

}  // namespace qv::os

// The system clipboard's pictures and file lists (its text is WidgetBackend's). Without a
// window system a clipboard of this process holds them.
#pragma once
#include <string>
#include <vector>

namespace qv {

class ClipboardBackend {
 public:
  // A picture on the clipboard as PNG bytes (empty when there is none); a picture in any
  // format the images read goes on it (false when the bytes are no image).
  static std::string ClipboardImage();
  static bool SetClipboardImage(const std::string& bytes);
  // File lists in the desktop's formats: a URI list and the file managers' copied files.
  static std::vector<std::string> ClipboardFiles();
  static void SetClipboardFiles(const std::vector<std::string>& paths);
};

}  // namespace qv

// The native side of an icon in the system tray (notification area): image, tool tip, balloon
// messages, and the clicks on it.
#pragma once
#include <memory>
#include <string>
#include "toolkit/backend/timagepeer.h"

namespace qv {

enum class TTrayClick { Left, Right, Middle, Double };

class TTrayIconEvents {
 public:
  virtual ~TTrayIconEvents() = default;
  // A click at the screen point (x, y) on the icon.
  virtual void TrayClicked(TTrayClick click, int x, int y) {}
  virtual void TrayBalloonClicked() {}
};

// Balloon icons: none, information, warning, error, the tray icon's own image.
enum class TBalloonIcon { None, Info, Warning, Error, Own };

class TTrayIconPeer {
 public:
  virtual ~TTrayIconPeer() = default;
  virtual void SetImage(const TImagePeer* image) = 0;  // null: no image
  virtual void SetToolTip(const std::string& text) = 0;
  virtual void SetVisible(bool visible) = 0;
  // Shows a balloon message near the icon (any earlier one goes); false when the system
  // cannot show balloons.
  virtual bool ShowBalloon(const std::string& title, const std::string& text, TBalloonIcon icon, int timeoutMs) = 0;
  virtual void HideBalloon() = 0;
};

// A new tray icon; null without a window system.
std::unique_ptr<TTrayIconPeer> CreateTrayIconPeer(TTrayIconEvents* sink);
// Whether the desktop has a tray to show icons in.
bool TrayAvailable();

}  // namespace qv

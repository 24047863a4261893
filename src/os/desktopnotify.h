// Notifications of the desktop (the notification service on the session bus), which show a
// tray icon's balloon tips.
#pragma once

#include <cstdint>
#include <string>

namespace qv::os {

class DesktopNotify {
 public:
  // Icon kinds of a balloon tip: none, information, warning, error, the tray icon's own.
  enum Icon { IconNone = 0, IconInfo = 1, IconWarning = 2, IconError = 3, IconOwn = 4 };

  // Shows a notification in place of `replaces` (0: a new one); `ownIcon` names the icon of
  // IconOwn. The service's id of the notification, 0 when it refused or is not running.
  static uint32_t show(uint32_t replaces, const std::string& title, const std::string& text, int icon, int timeoutMs,
                       const std::string& ownIcon = {});
  // Closes a notification shown before; false when the service did not take the request.
  static bool close(uint32_t id);
  // Whether a notification service runs on the session bus.
  static bool serviceRunning();
};

}  // namespace qv::os

// Balloon tips of tray icons (__WinUtils), shown as the desktop's notifications.
#include <map>
#include <string>

#include "controls/tcooltrayicon.h"
#include "library/calls.h"
#include "library/libraries.h"
#include "os/desktopnotify.h"

namespace qv::lib {
namespace {

// The notification each tray icon shows, by the icon's handle.
std::map<int64_t, uint32_t>& shown() {
  // Allocated once and never freed. An entry is added only when a notification was actually shown
  // and is removed by hide.
  static auto* m = new std::map<int64_t, uint32_t>;
  return *m;
}

// The first `count` characters of UTF-8 text.
std::string firstChars(const std::string& s, size_t count) {
  size_t i = 0;
  // Advances one code point at a time: it steps past the lead byte, then past any continuation
  // bytes (10xxxxxx). For "héllo" with count 2, the loop stops at byte 3 and returns "hé".
  for (size_t n = 0; i < s.size() && n < count; ++n) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
  }
  return s.substr(0, i);
}

bool hide(int64_t icon) {
  auto it = shown().find(icon);
  // When no notification is recorded for the icon, there is nothing to close, and the result only
  // reports whether the notification service runs.
  if (it == shown().end()) return os::DesktopNotify::serviceRunning();
  uint32_t id = it->second;
  shown().erase(it);
  return os::DesktopNotify::close(id);
}

void balloonTip(DeclaredCall& c) {
  int64_t icon = bridge::handleOf(requiredArg<controls::TCoolTrayIcon>(c[0]));
  // Closes the icon's earlier tip first, so the map holds at most one id per icon.
  hide(icon);
  std::string title = firstChars(c[1].asString(), 63);
  std::string text = firstChars(c[2].asString(), 255);
  // Wraps the seconds into 0 to 255 and converts to milliseconds. For example, -1 gives 255 and so
  // 255000 ms, and 300 gives 44 and so 44000 ms.
  int timeoutMs = int(c[4].asInteger() % 256 + 256) % 256 * 1000;
  uint32_t id = os::DesktopNotify::show(0, title, text, int(c[3].asInteger()), timeoutMs);
  // A failed show (id 0) records nothing and returns false.
  if (id) shown()[icon] = id;
  c.result = Variant::boolean(id != 0);
}

void hideBalloonTip(DeclaredCall& c) {
  c.result = Variant::boolean(hide(bridge::handleOf(requiredArg<controls::TCoolTrayIcon>(c[0]))));
}

constexpr Declared kDeclared[] = {
    {Lib::WinUtils, "trayicon_balloontip", "uuuuu", balloonTip},
    {Lib::WinUtils, "trayicon_hideballoontip", "u", hideBalloonTip},
};

}  // namespace

extern const Family balloonFamily{kDeclared};

}  // namespace qv::lib

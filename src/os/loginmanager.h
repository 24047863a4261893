// The login manager (logind) on the system bus: whether the user may power off, restart or
// suspend, and the requests themselves. The bus is the one DBUS_SYSTEM_BUS_ADDRESS names, as
// for every D-Bus client (the system bus otherwise).
#pragma once

#include <string>

namespace qv::os {

class LoginManager {
 public:
  enum class Action { PowerOff, Reboot, Suspend };
  // True when the login manager answers "yes" or "challenge" (allowed, perhaps after asking).
  static bool allowed(Action action);
  // Asks for the action without interaction; true when the request was accepted.
  static bool request(Action action);
  // Ends the login session of this program (log off); true when the request was accepted.
  static bool terminateSession();
};

}  // namespace qv::os

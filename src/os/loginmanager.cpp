/*
 * Talks to the login manager over the system D-Bus with blocking method calls. Each public call
 * turns an Action into a method name through verb and sends it to the manager object. Any reply
 * message counts as success, while an error reply or a timeout counts as failure; allowed also
 * reads the first reply argument. terminateSession first tries the session named in the
 * environment, and otherwise looks up this process's session object and asks it to terminate.
 */
#include "os/loginmanager.h"

#include <unistd.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <cstdlib>

namespace qv::os {
namespace {

const char* const kService = "org.freedesktop.login1";
const char* const kPath = "/org/freedesktop/login1";
const char* const kManager = "org.freedesktop.login1.Manager";

QDBusMessage call(const QString& path, const QString& iface, const QString& method, const QVariantList& args = {}) {
  QDBusMessage m = QDBusMessage::createMethodCall(kService, path, iface, method);
  m.setArguments(args);
  // Blocks for up to 5000 ms. An error or a timeout comes back as an error message, which every
  // caller here treats as failure.
  return QDBusConnection::systemBus().call(m, QDBus::Block, 5000);
}

const char* verb(LoginManager::Action a) {
  switch (a) {
    case LoginManager::Action::PowerOff: return "PowerOff";
    case LoginManager::Action::Reboot: return "Reboot";
    case LoginManager::Action::Suspend: return "Suspend";
  }
  return "";
}

}  // namespace

bool LoginManager::allowed(Action action) {
  // For example, Action::Reboot becomes the query method "CanReboot".
  QDBusMessage r = call(kPath, kManager, QString("Can") + verb(action));
  if (r.type() != QDBusMessage::ReplyMessage || r.arguments().isEmpty()) return false;
  QString answer = r.arguments().first().toString();
  return answer == "yes" || answer == "challenge";
}

bool LoginManager::request(Action action) {
  // The single false argument is the interactive flag, so logind does not prompt the user for
  // authorization.
  return call(kPath, kManager, verb(action), {false}).type() == QDBusMessage::ReplyMessage;
}

bool LoginManager::terminateSession() {
  if (const char* id = std::getenv("XDG_SESSION_ID"); id && *id)
    return call(kPath, kManager, "TerminateSession", {QString(id)}).type() == QDBusMessage::ReplyMessage;
  // Without a session id in the environment, the session is found from this process's pid, and the
  // reply carries the session's object path.
  QDBusMessage r = call(kPath, kManager, "GetSessionByPID", {uint(::getpid())});
  if (r.type() != QDBusMessage::ReplyMessage || r.arguments().isEmpty()) return false;
  QString session = r.arguments().first().value<QDBusObjectPath>().path();
  if (session.isEmpty()) return false;
  return call(session, "org.freedesktop.login1.Session", "Terminate").type() == QDBusMessage::ReplyMessage;
}

}  // namespace qv::os

#include "os/desktopnotify.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QStringList>
#include <QVariantMap>

namespace qv::os {
namespace {

const char kService[] = "org.freedesktop.Notifications";
const char kPath[] = "/org/freedesktop/Notifications";

QDBusMessage call(const char* method, const QVariantList& args) {
  QDBusMessage m = QDBusMessage::createMethodCall(kService, kPath, kService, method);
  m.setArguments(args);
  return QDBusConnection::sessionBus().call(m, QDBus::Block, 5000);
}

QString iconName(int icon, const std::string& own) {
  switch (icon) {
    case DesktopNotify::IconInfo: return "dialog-information";
    case DesktopNotify::IconWarning: return "dialog-warning";
    case DesktopNotify::IconError: return "dialog-error";
    case DesktopNotify::IconOwn: return QString::fromStdString(own);
  }
  return {};
}

}  // namespace

uint32_t DesktopNotify::show(uint32_t replaces, const std::string& title, const std::string& text, int icon,
                             int timeoutMs, const std::string& ownIcon) {
  if (!QCoreApplication::instance() || !QDBusConnection::sessionBus().isConnected()) return 0;
  QString appName = QCoreApplication::applicationName();
  QDBusMessage reply =
      call("Notify", {appName, QVariant::fromValue(uint(replaces)), iconName(icon, ownIcon), QString::fromUtf8(title),
                      QString::fromUtf8(text), QStringList(), QVariantMap(), QVariant::fromValue(int(timeoutMs))});
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return 0;
  return reply.arguments().first().toUInt();
}

bool DesktopNotify::close(uint32_t id) {
  if (!QCoreApplication::instance() || !QDBusConnection::sessionBus().isConnected()) return false;
  return call("CloseNotification", {QVariant::fromValue(uint(id))}).type() == QDBusMessage::ReplyMessage;
}

bool DesktopNotify::serviceRunning() {
  if (!QCoreApplication::instance()) return false;
  QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
  return bus && bus->isServiceRegistered(kService).value();
}

}  // namespace qv::os

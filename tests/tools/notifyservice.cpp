// A stand-in notification service for tests: owns org.freedesktop.Notifications on the
// session bus given by the environment, answers Notify with increasing ids and
// CloseNotification, and appends each call to the log file as one tab-separated line:
//   Notify <replaces> <icon> <title> <body> <timeout>   or   Close <id>
// Prints "ready" once it owns the name.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QFile>
#include <QTextStream>
#include <cstdio>

namespace {

class Service : public QDBusVirtualObject {
 public:
  explicit Service(QString log) : log_(std::move(log)) {}
  QString introspect(const QString&) const override { return {}; }
  bool handleMessage(const QDBusMessage& m, const QDBusConnection& bus) override {
    QVariantList a = m.arguments();
    if (m.member() == "Notify" && a.size() == 8) {
      write(QStringList{"Notify", a[1].toString(), a[2].toString(), a[3].toString(), a[4].toString(), a[7].toString()});
      bus.send(m.createReply(QVariant::fromValue(uint(++last_))));
      return true;
    }
    if (m.member() == "CloseNotification" && a.size() == 1) {
      write(QStringList{"Close", a[0].toString()});
      bus.send(m.createReply());
      return true;
    }
    if (m.member() == "Quit") QCoreApplication::quit();
    return false;
  }

 private:
  void write(const QStringList& fields) {
    QFile f(log_);
    if (!f.open(QIODevice::Append)) return;
    QTextStream(&f) << fields.join('\t') << '\n';
  }
  QString log_;
  uint last_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 2) return 2;
  Service service(QString::fromLocal8Bit(argv[1]));
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.registerVirtualObject("/org/freedesktop/Notifications", &service) ||
      !bus.registerService("org.freedesktop.Notifications"))
    return 1;
  std::puts("ready");
  std::fflush(stdout);
  return app.exec();
}

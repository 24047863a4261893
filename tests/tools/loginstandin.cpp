// Stands in for the login manager on a private bus: answers the Can* questions with the given
// answer and records every request, one line each, to a log file; it never acts on them.
//   loginstandin BUS-ADDRESS LOG-FILE [ANSWER]   (prints READY once the name is owned)
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QFile>
#include <QTextStream>
#include <cstdio>

namespace {

class StandIn : public QDBusVirtualObject {
 public:
  StandIn(QString log, QString answer) : log_(std::move(log)), answer_(std::move(answer)) {}

  QString introspect(const QString&) const override { return {}; }

  bool handleMessage(const QDBusMessage& m, const QDBusConnection& bus) override {
    QStringList args;
    for (const QVariant& a : m.arguments()) args << a.toString();
    QFile f(log_);
    if (f.open(QIODevice::Append | QIODevice::Text)) QTextStream(&f) << m.member() << ' ' << args.join(' ') << '\n';
    QDBusMessage reply;
    if (m.member().startsWith("Can"))
      reply = m.createReply(answer_);
    else if (m.member() == "GetSessionByPID")
      reply = m.createReply(QVariant::fromValue(QDBusObjectPath("/org/freedesktop/login1/session/standin")));
    else
      reply = m.createReply();
    return bus.send(reply);
  }

 private:
  QString log_, answer_;
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s BUS-ADDRESS LOG-FILE [ANSWER]\n", argv[0]);
    return 2;
  }
  QDBusConnection bus = QDBusConnection::connectToBus(QString::fromUtf8(argv[1]), "standin");
  StandIn standIn(QString::fromUtf8(argv[2]), argc > 3 ? QString::fromUtf8(argv[3]) : "yes");
  if (!bus.isConnected() || !bus.registerVirtualObject("/org/freedesktop/login1", &standIn, QDBusConnection::SubPath) ||
      !bus.registerService("org.freedesktop.login1")) {
    std::fprintf(stderr, "loginstandin: cannot serve on %s\n", argv[1]);
    return 1;
  }
  std::printf("READY\n");
  std::fflush(stdout);
  return app.exec();
}

// A window that starts a drag of the files named on its command line when it is pressed,
// as a file manager does; it prints the drop's result and ends.
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include <cstdio>

namespace {

class Source : public QWidget {
 public:
  explicit Source(QList<QUrl> urls) : urls_(std::move(urls)) {}

 protected:
  void mousePressEvent(QMouseEvent*) override {
    auto* drag = new QDrag(this);
    auto* data = new QMimeData;
    data->setUrls(urls_);
    drag->setMimeData(data);
    Qt::DropAction a = drag->exec(Qt::CopyAction);
    std::printf("DRAG %s\n", a == Qt::CopyAction ? "copied" : "ignored");
    std::fflush(stdout);
    QApplication::quit();
  }

 private:
  QList<QUrl> urls_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QList<QUrl> urls;
  for (int i = 1; i < argc; ++i) urls << QUrl::fromLocalFile(QString::fromLocal8Bit(argv[i]));
  Source w(urls);
  w.setWindowTitle("DragSource");
  w.setGeometry(600, 100, 120, 120);
  w.show();
  w.activateWindow();
  return app.exec();
}

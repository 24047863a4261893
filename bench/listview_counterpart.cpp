// The list view benchmark's work in C++ straight on Qt: a report view (QTreeView) over a row
// model, N rows appended one by one and each given its caption, then the same inside one
// model reset, then paging through. Prints wall-clock and CPU milliseconds like
// perf_listview.php.
// Usage: bench_listview_counterpart N
#include <QAbstractTableModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QTreeView>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {
double CpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}
void Report(const char* name, const QElapsedTimer& t, double cpu, int per = 1) {
  std::fprintf(stderr, "LISTVIEW %s %.3f %.3f\n", name, t.nsecsElapsed() / 1e6 / per, (CpuMs() - cpu) / per);
}

class Rows : public QAbstractTableModel {
 public:
  std::vector<QString> captions;
  int rowCount(const QModelIndex& p) const override { return p.isValid() ? 0 : int(captions.size()); }
  int columnCount(const QModelIndex& p) const override { return p.isValid() ? 0 : 1; }
  QVariant data(const QModelIndex& i, int role) const override {
    return role == Qt::DisplayRole ? QVariant(captions[size_t(i.row())]) : QVariant();
  }
  void Append() {
    const int row = int(captions.size());
    beginInsertRows({}, row, row);
    captions.emplace_back();
    endInsertRows();
  }
  void SetCaption(int row, const QString& s) {
    captions[size_t(row)] = s;
    emit dataChanged(index(row, 0), index(row, 0));
  }
  void Clear() {
    beginResetModel();
    captions.clear();
    endResetModel();
  }
  void BeginReset() { beginResetModel(); }
  void EndReset() { endResetModel(); }
};
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const int n = argc > 1 ? std::atoi(argv[1]) : 100000;
  QTreeView view;
  Rows model;
  view.setRootIsDecorated(false);
  view.setUniformRowHeights(true);
  view.setModel(&model);
  view.resize(400, 400);
  view.show();
  QApplication::processEvents();

  QElapsedTimer t;
  t.start();
  double cpu = CpuMs();
  for (int i = 0; i < n; ++i) {
    model.Append();
    model.SetCaption(i, QStringLiteral("item %1").arg(i));
  }
  QApplication::processEvents();
  Report("add", t, cpu);

  model.Clear();
  t.restart();
  cpu = CpuMs();
  model.BeginReset();
  for (int i = 0; i < n; ++i) model.captions.push_back(QStringLiteral("item %1").arg(i));
  model.EndReset();
  QApplication::processEvents();
  Report("add_update", t, cpu);

  const int pages = 200;
  t.restart();
  cpu = CpuMs();
  for (int p = 0; p < pages; ++p) {
    view.setCurrentIndex(model.index((p + 1) * (n - 1) / pages, 0));
    view.repaint();
    QApplication::processEvents();
  }
  Report("page", t, cpu, pages);
  return 0;
}

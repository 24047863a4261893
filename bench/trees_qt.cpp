// The C++ side of the tree-loading benchmark: reads the same indented text as the host's
// tree_loadstr into a shown QTreeView over a QStandardItemModel, one item per line, and
// prints the time taken. Usage: bench_trees_qt N (N nodes, default 100000).
#include <QApplication>
#include <QElapsedTimer>
#include <QStandardItemModel>
#include <QTreeView>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// Groups of ten nodes: a top node, three children, two leaves under each child.
static std::string treeText(int n) {
  std::string text;
  for (int i = 0; i < n; ++i) {
    int k = i % 10;
    if (k == 0)
      text += "Node " + std::to_string(i);
    else if (k % 3 == 1)
      text += "\tChild " + std::to_string(i);
    else
      text += "\t\tLeaf " + std::to_string(i);
    text += "\r\n";
  }
  return text;
}

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  int n = argc > 1 ? std::atoi(argv[1]) : 100000;
  QTreeView view;
  view.setHeaderHidden(true);
  view.setUniformRowHeights(true);
  auto* model = new QStandardItemModel(&view);
  view.setModel(model);
  view.resize(300, 400);
  view.show();
  app.processEvents();
  std::string text = treeText(n);

  QElapsedTimer t;
  t.start();
  model->clear();
  std::vector<QStandardItem*> parents;  // the last item of each level
  QStandardItem* root = model->invisibleRootItem();
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find_first_of("\r\n", pos);
    if (end == std::string::npos) end = text.size();
    size_t start = pos;
    while (start < end && (text[start] == '\t' || text[start] == ' ')) ++start;
    size_t level = start - pos;
    auto* item = new QStandardItem(QString::fromUtf8(text.data() + start, int(end - start)));
    if (level > parents.size()) level = parents.size();
    parents.resize(level);
    (level == 0 ? root : parents.back())->appendRow(item);
    parents.push_back(item);
    pos = end;
    if (pos < text.size() && text[pos] == '\r') ++pos;
    if (pos < text.size() && text[pos] == '\n') ++pos;
  }
  double load = t.nsecsElapsed() / 1e6;
  app.processEvents();
  double shown = t.nsecsElapsed() / 1e6;
  std::printf("TREE_QT %d %.3f %.3f\n", n, load, shown);
  return 0;
}

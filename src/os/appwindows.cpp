#include "os/appwindows.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFileDialog>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStandardPaths>
#include <QTextEdit>
#include <QThread>
#include <map>

#include "os/messagebox.h"

namespace qv::os {
namespace {

bool haveWidgets() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

QString str(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

std::map<std::string, int>& addedFonts() {
  static std::map<std::string, int> ids;
  return ids;
}

}  // namespace

bool AppWindows::onGuiThread() {
  QCoreApplication* app = QCoreApplication::instance();
  return app && QThread::currentThread() == app->thread();
}

bool AppWindows::lockUpdates(uint64_t window) {
  static QPointer<QWidget> locked;
  if (!haveWidgets()) return false;
  if (window == 0) {
    if (!locked) return false;
    locked->setUpdatesEnabled(true);
    locked->update();
    locked = nullptr;
    return true;
  }
  if (locked) return false;
  QWidget* w = QWidget::find(WId(window));
  if (!w) return false;
  w->setUpdatesEnabled(false);
  locked = w;
  return true;
}

bool AppWindows::setCaretPos(int x, int y) {
  if (!haveWidgets()) return false;
  QWidget* w = QApplication::focusWidget();
  if (auto* line = qobject_cast<QLineEdit*>(w)) {
    line->setCursorPosition(line->cursorPositionAt(QPoint(x, y)));
    return true;
  }
  if (auto* text = qobject_cast<QTextEdit*>(w)) {
    text->setTextCursor(text->cursorForPosition(QPoint(x, y)));
    return true;
  }
  if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
    plain->setTextCursor(plain->cursorForPosition(QPoint(x, y)));
    return true;
  }
  return false;
}

std::optional<std::string> AppWindows::selectFolder(const std::string& caption, const std::string& root) {
  if (unattended()) {
    reportUnattended("Folder", caption, root);
    return std::nullopt;
  }
  if (!haveWidgets()) return std::nullopt;
  QString start = root.empty() ? QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) : str(root);
  QFileDialog dlg(QApplication::activeWindow(), str(caption), start);
  dlg.setOption(QFileDialog::DontUseNativeDialog);
  dlg.setFileMode(QFileDialog::Directory);
  dlg.setOption(QFileDialog::ShowDirsOnly);
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::nullopt;
  return dlg.selectedFiles().first().toStdString();
}

int AppWindows::addFonts(const std::string& file) {
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return 0;
  int id = QFontDatabase::addApplicationFont(str(file));
  if (id < 0) return 0;
  auto& ids = addedFonts();
  if (auto old = ids.find(file); old != ids.end() && old->second != id)
    QFontDatabase::removeApplicationFont(old->second);
  ids[file] = id;
  return int(QFontDatabase::applicationFontFamilies(id).size());
}

bool AppWindows::removeFonts(const std::string& file) {
  auto& ids = addedFonts();
  auto it = ids.find(file);
  if (it == ids.end()) return false;
  bool ok = QFontDatabase::removeApplicationFont(it->second);
  ids.erase(it);
  return ok;
}

}  // namespace qv::os

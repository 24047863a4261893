/*
 * An event filter that accepts drags carrying local files and hands the file names and drop point
 * to a handler. While the drag moves over the widget, the files it carries are kept in pending_;
 * at the drop they are read again, and pending_ stands in when the drop brings none. Drags without
 * local files are passed on, so the widget's own drag handling still runs.
 */
#include "toolkit/qt/qtdropfilter.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace qv {
namespace {

// URLs that are not local files are skipped, so a drag of web links yields an empty list.
std::vector<std::string> localFiles(const QMimeData* data) {
  std::vector<std::string> files;
  if (!data || !data->hasUrls()) return files;
  for (const QUrl& u : data->urls())
    if (u.isLocalFile()) files.push_back(u.toLocalFile().toStdString());
  return files;
}

}  // namespace

bool QtDropFilter::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto* e = static_cast<QDropEvent*>(event);
      pending_ = localFiles(e->mimeData());
      // Returning false leaves other drags to the widget.
      if (pending_.empty()) return false;
      // Accepting the enter and move events is what lets Qt deliver the later drop.
      e->acceptProposedAction();
      return true;
    }
    case QEvent::DragLeave: pending_.clear(); return false;
    case QEvent::Drop: {
      auto* e = static_cast<QDropEvent*>(event);
      // Some sources no longer hand out their data once dropped: the names seen while the
      // drag moved over the widget stand in.
      std::vector<std::string> files = localFiles(e->mimeData());
      // The swap takes over the pending list without copying it.
      if (files.empty()) files.swap(pending_);
      pending_.clear();
      if (files.empty()) return false;
      e->acceptProposedAction();
      // The point is in the coordinates of the widget being dropped on.
      QPoint p = e->position().toPoint();
      // Without a handler the drop is still accepted, but nothing is done with it.
      if (handler_) handler_(files, p.x(), p.y());
      return true;
    }
    // All other events go to the default filter and are not consumed.
    default: return QObject::eventFilter(watched, event);
  }
}

}  // namespace qv

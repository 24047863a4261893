// Accepts files dragged onto a widget from other programs and hands them on.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include <QObject>

namespace qv {

class QtDropFilter : public QObject {
 public:
  using Handler = std::function<void(const std::vector<std::string>& files, int x, int y)>;
  QtDropFilter(QObject* parent, Handler handler) : QObject(parent), handler_(std::move(handler)) {}
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Handler handler_;
  std::vector<std::string> pending_;  // files of the drag over the widget
};

}  // namespace qv

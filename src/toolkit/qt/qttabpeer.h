// Tab and page controls: a tab bar along one edge and a framed display area. Child controls
// (sheets) sit in the display area; the control decides which tab is current.
#pragma once
#include "toolkit/qt/qtwidgetpeer.h"

class QTabBar;

namespace qv {

class QtTabPeer : public QtWidgetPeer {
 public:
  QtTabPeer(TPeerKind kind, TPeerEvents* sink);
  void SetBounds(const TRect& bounds) override;
  int64_t GetInt(TPeerProp prop) const override;
  void SetInt(TPeerProp prop, int64_t value) override;
  void ItemInsert(int index, const std::string& text) override;
  void ItemDelete(int index) override;
  void ItemSet(int index, const std::string& text) override;
  void ItemsClear() override;
  int ItemAt(TPoint p) const override;

 protected:
  // The tab bar takes the focus: arrow keys then move between tabs.
  QWidget* FocusWidget() const override;

 private:
  void Layout();
  void PaintFrame(QPainter& p);
  void UserChanged(int index);
  QTabBar* bar_;
  int current_ = -1, strip_ = 24, position_ = 0;
};

}  // namespace qv

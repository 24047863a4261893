// Tab and page controls: a tab bar along one edge and a framed display area. Child controls
// (sheets) sit in the display area; the control decides which tab is current.
#pragma once
#include "toolkit/backend/tcomctrlpeers.h"
#include "toolkit/qt/qtwidgetpeer.h"

class QTabBar;

namespace qv {

class QtTabPeer : public QtWidgetPeer, public TTabPeer {
 public:
  QtTabPeer(TPeerKind kind, TPeerEvents* sink);
  void SetBounds(const TRect& bounds) override;
  void SetItemIndex(int index) override;
  int ItemIndex() const override { return current_; }
  void SetTabPosition(int position) override;
  void SetTabStripSize(int size) override;
  void SetTabStyle(int style) override;
  void ItemInsert(int index, const std::string& text) override;
  void ItemDelete(int index) override;
  void ItemSet(int index, const std::string& text) override;
  void ItemsClear() override;
  int ItemAt(TPoint p) const override;
  void SetItemImage(int index, const TImagePeer* image) override;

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

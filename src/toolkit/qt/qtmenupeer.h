// Qt menus: a QMenuBar, a pop-up QMenu or one QAction (with a sub-menu once it has children).
#pragma once
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <memory>
#include <vector>
#include "toolkit/backend/tmenuitempeer.h"

namespace qv {

class QtMenuPeer : public TMenuItemPeer {
 public:
  QtMenuPeer(TMenuPeerKind kind, TMenuPeerEvents* sink);
  ~QtMenuPeer() override;
  TMenuPeerKind Kind() const override { return kind_; }
  void SetCaption(const std::string& caption) override;
  void SetShortCut(int shortCut) override;
  void SetChecked(bool checkable, bool checked) override;
  void SetEnabled(bool enabled) override;
  void SetVisible(bool visible) override;
  void SetDefault(bool isDefault) override;
  void SetHint(const std::string& hint) override;
  void SetImage(const TImagePeer* image) override;
  void SetStyle(std::shared_ptr<const TMenuStyle> style) override;
  void InsertChild(int index, TMenuItemPeer* child) override;
  void RemoveChild(TMenuItemPeer* child) override;
  void Popup(int x, int y) override;
  int BarHeight() const override;

  QMenuBar* MenuBar() const { return bar_; }
  QMenu* Menu() const { return menu_; }
  QAction* Action() const { return action_; }
  // Short cuts of the whole tree work in this window.
  void AttachTo(QWidget* window);

 private:
  QWidget* Container();
  QtMenuPeer* Root();
  void AddActionsTo(QWidget* window);
  // Gives a menu or bar holding styled items the styler's painting.
  void UseStyler(QWidget* container);
  TMenuPeerKind kind_;
  TMenuPeerEvents* sink_;
  QPointer<QMenuBar> bar_;
  QPointer<QMenu> menu_;  // the pop-up or an item's sub-menu
  QPointer<QAction> action_;
  QPointer<QWidget> window_;
  QtMenuPeer* parent_ = nullptr;
  std::vector<QtMenuPeer*> children_;
  std::shared_ptr<bool> alive_;
  std::shared_ptr<const TMenuStyle> style_;
};

}  // namespace qv

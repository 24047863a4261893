/*
 * Builds one Qt object per peer, chosen by kind: a QMenuBar, a pop-up QMenu or an item's QAction.
 * Beside Qt's own action lists it keeps a parent/child tree of peers. Signals reach the sink
 * through guarded lambdas that check a shared alive flag; the destructor clears that flag before
 * the Qt objects are deleted later. An item gets its sub-menu only when the first child is
 * inserted. Once the root is attached to a window, each descendant's action is also added to that
 * window so its short cut works there, including items inserted later.
 */
#include "toolkit/qt/qtmenupeer.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <algorithm>
#include "toolkit/qt/qtconvert.h"
#include "toolkit/qt/qtimagepeer.h"
#include "toolkit/qt/qtmenustyle.h"

namespace qv {

QtMenuPeer::QtMenuPeer(TMenuPeerKind kind, TMenuPeerEvents* sink)
    : kind_(kind), sink_(sink), alive_(std::make_shared<bool>(true)) {
  std::weak_ptr<bool> alive = alive_;
  // guard wraps a handler so it runs only while the peer's flag still reads true. Any exception
  // the handler throws is swallowed instead of escaping into Qt's signal dispatch.
  auto guard = [alive, this](auto fn) {
    return [alive, this, fn] {
      if (auto a = alive.lock(); a && *a) try {
          fn();
        } catch (...) {
        }
    };
  };
  switch (kind) {
    case TMenuPeerKind::Bar: bar_ = new QMenuBar; break;
    case TMenuPeerKind::Popup:
      menu_ = new QMenu;
      // Only pop-ups report that they are about to show; a bar connects no signal.
      QObject::connect(menu_, &QMenu::aboutToShow, menu_, guard([this] { sink_->MenuAboutToShow(); }));
      break;
    case TMenuPeerKind::Item:
      action_ = new QAction;
      QObject::connect(action_, &QAction::triggered, action_, guard([this] { sink_->MenuTriggered(); }));
      break;
  }
}

// Clearing the flag first stops any later signal handler from reaching the sink. The peer unlinks
// itself from its parent and orphans its children without destroying them.
QtMenuPeer::~QtMenuPeer() {
  *alive_ = false;
  if (parent_) {
    auto& c = parent_->children_;
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
  }
  for (QtMenuPeer* c : children_) c->parent_ = nullptr;
  // Deferred: the item may be destroyed from inside its own triggered signal.
  if (action_) action_->deleteLater();
  if (menu_) menu_->deleteLater();
  if (bar_) bar_->deleteLater();
}

QWidget* QtMenuPeer::Container() {
  if (bar_) return bar_;
  // An item becomes a container only on demand: the sub-menu is created, set on the action and
  // given the styler if this item already has a style. An item without an action gets no menu and
  // so returns null.
  if (!menu_ && action_) {
    menu_ = new QMenu;
    action_->setMenu(menu_.data());
    if (style_) UseStyler(menu_);
  }
  return menu_;
}

QtMenuPeer* QtMenuPeer::Root() {
  QtMenuPeer* p = this;
  while (p->parent_) p = p->parent_;
  return p;
}

void QtMenuPeer::SetCaption(const std::string& caption) {
  if (!action_) return;
  // A caption of "-" makes the action a separator.
  action_->setSeparator(caption == "-");
  action_->setText(QtConvert::Str(caption));
}

void QtMenuPeer::SetShortCut(int sc) {
  if (!action_) return;
  // The low byte is the key code; bits 0x2000, 0x4000 and 0x8000 add Shift, Ctrl and Alt, so
  // 0x4041 gives Ctrl plus the key mapped from 0x41. A key code that maps to no key clears the
  // short cut.
  int key = QtConvert::VKToKey(uint16_t(sc & 0xFF));
  if (!key) {
    action_->setShortcut(QKeySequence());
    return;
  }
  int mods = 0;
  if (sc & 0x2000) mods |= Qt::SHIFT;
  if (sc & 0x4000) mods |= Qt::CTRL;
  if (sc & 0x8000) mods |= Qt::ALT;
  action_->setShortcut(QKeySequence(key | mods));
}

void QtMenuPeer::SetChecked(bool checkable, bool checked) {
  if (!action_) return;
  action_->setCheckable(checkable);
  action_->setChecked(checked);
}

void QtMenuPeer::SetEnabled(bool enabled) {
  if (action_) action_->setEnabled(enabled);
}

void QtMenuPeer::SetVisible(bool visible) {
  if (action_) action_->setVisible(visible);
}

void QtMenuPeer::SetDefault(bool isDefault) {
  if (!action_) return;
  QFont f = action_->font();
  f.setBold(isDefault);
  action_->setFont(f);
}

void QtMenuPeer::SetHint(const std::string& hint) {
  if (action_) action_->setStatusTip(QtConvert::Str(hint));
}

// The child's action goes before the action now at index, and an index out of range, such as -1,
// appends it. children_ uses the clamped index so both lists keep the same order. A missing
// container, or a child without an action, leaves everything unchanged.
void QtMenuPeer::InsertChild(int index, TMenuItemPeer* childPeer) {
  auto* child = static_cast<QtMenuPeer*>(childPeer);
  QWidget* c = Container();
  if (!c || !child->action_) return;
  QList<QAction*> acts = c->actions();
  QAction* before = index >= 0 && index < acts.size() ? acts[index] : nullptr;
  c->insertAction(before, child->action_);
  if (child->style_) UseStyler(c);
  child->parent_ = this;
  children_.insert(children_.begin() + std::clamp<long>(index, 0, long(children_.size())), child);
  // Once the root is attached, the new subtree's actions join that window so their short cuts work
  // at once.
  if (QtMenuPeer* root = Root(); root->window_) child->AddActionsTo(root->window_);
}

// This uses only an existing bar or menu and never creates a sub-menu.
void QtMenuPeer::RemoveChild(TMenuItemPeer* childPeer) {
  auto* child = static_cast<QtMenuPeer*>(childPeer);
  if (QWidget* c = bar_ ? static_cast<QWidget*>(bar_) : menu_.data(); c && child->action_)
    c->removeAction(child->action_);
  children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
  child->parent_ = nullptr;
}

// Recurses through the whole subtree, adding each item's action.
void QtMenuPeer::AddActionsTo(QWidget* window) {
  if (action_) window->addAction(action_);
  for (QtMenuPeer* c : children_) c->AddActionsTo(window);
}

// Only descendants' actions are added; the root's own action, if it has one, is not.
void QtMenuPeer::AttachTo(QWidget* window) {
  window_ = window;
  for (QtMenuPeer* c : children_) c->AddActionsTo(window);
}

void QtMenuPeer::Popup(int x, int y) {
  // exec runs a local event loop and returns when the menu closes.
  if (menu_) menu_->exec(QPoint(x, y));
}

int QtMenuPeer::BarHeight() const { return bar_ ? bar_->sizeHint().height() : 0; }

void QtMenuPeer::SetImage(const TImagePeer* image) {
  if (!action_) return;
  // A null or empty image clears the icon.
  action_->setIcon(image && !image->Empty() ? QIcon(QPixmap::fromImage(QtImagePeer::Of(*image))) : QIcon());
  action_->setIconVisibleInMenu(image != nullptr);
}

}  // namespace qv

namespace qv {

// Widgets already on the shared instance are skipped, so repeated calls do not set the style
// again.
void QtMenuPeer::UseStyler(QWidget* container) {
  if (!container || container->style() == QtMenuStyle::Instance()) return;
  container->setStyle(QtMenuStyle::Instance());
}

// The style is stored on the item's action, then the styler is given to the parent's bar or menu
// so that container paints this item. If the parent has no sub-menu yet, InsertChild does this
// later, once the child's style_ is set.
void QtMenuPeer::SetStyle(std::shared_ptr<const TMenuStyle> style) {
  style_ = std::move(style);
  if (!style_) return;
  if (action_) {
    QtMenuStyle::SetActionStyle(action_, style_);
    if (parent_) UseStyler(parent_->bar_ ? static_cast<QWidget*>(parent_->bar_) : parent_->menu_.data());
  }
  if (bar_) UseStyler(bar_);
  if (menu_) UseStyler(menu_);
}

}  // namespace qv

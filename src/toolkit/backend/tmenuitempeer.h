// The native side of one menu item, menu bar or pop-up menu.
#pragma once
#include <string>
#include "toolkit/backend/timagepeer.h"

namespace qv {

enum class TMenuPeerKind { Bar, Popup, Item };

class TMenuPeerEvents {
 public:
  virtual ~TMenuPeerEvents() = default;
  virtual void MenuTriggered() {}
  virtual void MenuAboutToShow() {}
};

class TMenuItemPeer {
 public:
  virtual ~TMenuItemPeer() = default;
  virtual TMenuPeerKind Kind() const = 0;
  virtual void SetCaption(const std::string& caption) = 0;  // "-" is a separator
  virtual void SetShortCut(int shortCut) = 0;
  virtual void SetChecked(bool checkable, bool checked) = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual void SetDefault(bool isDefault) = 0;
  virtual void SetHint(const std::string& hint) = 0;
  // The item's image (null: none); the image is copied.
  virtual void SetImage(const TImagePeer* image) {}
  virtual void InsertChild(int index, TMenuItemPeer* child) = 0;
  virtual void RemoveChild(TMenuItemPeer* child) = 0;
  // Pop-up menus: show at a screen point and wait until the menu closes.
  virtual void Popup(int x, int y) {}
  virtual int BarHeight() const { return 0; }
};

}  // namespace qv

// The native side of one menu item, menu bar or pop-up menu.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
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

// How the menu styler paints the items it draws: colours as 0x00BBGGRR, sizes in pixels and
// the check mark as 12 rows of 12 bits (bit 11 is the leftmost pixel, a set bit is black).
// The styler owns it and changes it in place; peers keep a shared reference.
struct TMenuStyle {
  uint32_t gutterColor = 0, menuColor = 0, selectedColor = 0, checkedColor = 0;
  uint32_t btnFace = 0, btnShadow = 0, barHotColor = 0;  // bar: item background, hot item fill
  int minWidth = 0, minHeight = 20;
  std::array<uint16_t, 12> checkMark{};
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
  // Items: painted by the styler (null: the platform's look). Menus: their bar or pop-up
  // paints the styled items it holds.
  virtual void SetStyle(std::shared_ptr<const TMenuStyle> style) {}
  virtual void InsertChild(int index, TMenuItemPeer* child) = 0;
  virtual void RemoveChild(TMenuItemPeer* child) = 0;
  // Pop-up menus: show at a screen point and wait until the menu closes.
  virtual void Popup(int x, int y) {}
  virtual int BarHeight() const { return 0; }
};

}  // namespace qv

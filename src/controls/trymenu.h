// The application-wide menu styler: menus and items it hooks are painted flat, with an image
// gutter on the left, in its colours and at least its minimum sizes.
#pragma once
#include <memory>
#include "toolkit/backend/tmenuitempeer.h"
#include "toolkit/kernel/tcomponent.h"
#include "toolkit/kernel/toolkittypes.h"

namespace qv {
class TMenu;
class TMenuItem;
}  // namespace qv

namespace qv::controls {

class TRyMenu : public TComponent {
  QV_CLASS(TRyMenu)
 public:
  explicit TRyMenu(TComponent* owner);
  ~TRyMenu() override;
  // The one styler, owned by the application; made on first use.
  static TRyMenu* Instance();

  // Hooks every item of the menu at any depth; the menu becomes owner-drawn.
  void StyleMenu(TMenu* menu);
  // Hooks the item and all its sub-items.
  void StyleItem(TMenuItem* item);

  TColor MenuColor() const { return menuColor_; }
  void SetMenuColor(TColor v);
  TColor GutterColor() const { return gutterColor_; }
  void SetGutterColor(TColor v);
  TColor SelectedColor() const { return selectedColor_; }
  // Also sets the checked colour, 75% toward white.
  void SetSelectedColor(TColor v);
  TColor CheckedColor() const { return checkedColor_; }
  int MinWidth() const { return style_->minWidth; }
  void SetMinWidth(int v) { style_->minWidth = v; }
  int MinHeight() const { return style_->minHeight; }
  // Never below 20.
  void SetMinHeight(int v);

  // The colour p percent toward white, each channel rounded to nearest with ties to even.
  static TColor Blend(TColor color, int percent);
  // The 12 x 12 check mark, one row of bits a line (bit 11 leftmost, set = black).
  static const std::array<uint16_t, 12>& CheckMark();

 private:
  void Resolve();
  TColor menuColor_, gutterColor_, selectedColor_, checkedColor_;
  std::shared_ptr<TMenuStyle> style_;
};

}  // namespace qv::controls

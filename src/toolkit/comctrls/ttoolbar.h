// A tool bar: tool buttons in rows of equal height, left to right, wrapping to a new row when
// the next button does not fit (Wrapable) or after a button marked Wrap. Buttons take their
// images from the bar's image list and show their captions when ShowCaptions is set.
#pragma once
#include <vector>
#include "toolkit/backend/tstdpeers.h"
#include "toolkit/controls/tgraphiccontrol.h"
#include "toolkit/graphics/timagelist.h"
#include "toolkit/stdctrls/tcustompanel.h"

namespace qv {

class TPopupMenu;
class TMenuItem;
class TToolBar;

enum TToolButtonStyle { tbsButton, tbsCheck, tbsDropDown, tbsSeparator, tbsDivider };

class TToolButton : public TGraphicControl {
  QV_CLASS(TToolButton)
 public:
  explicit TToolButton(TComponent* owner);
  TToolButtonStyle Style() const { return style_; }
  void SetStyle(TToolButtonStyle v);
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int v);
  // Check buttons: pressed; grouped check buttons release the others of their group.
  bool Down() const { return down_; }
  void SetDown(bool v);
  bool Grouped() const { return grouped_; }
  void SetGrouped(bool v) { grouped_ = v; }
  bool AllowAllUp() const { return allowAllUp_; }
  void SetAllowAllUp(bool v) { allowAllUp_ = v; }
  bool Wrap() const { return wrap_; }
  void SetWrap(bool v);
  bool Indeterminate() const { return indeterminate_; }
  void SetIndeterminate(bool v) { indeterminate_ = v; }
  bool Marked() const { return marked_; }
  void SetMarked(bool v) { marked_ = v; }
  // Drop-down buttons: the menu shown under the button from its arrow.
  TPopupMenu* DropdownMenu() const { return dropdownMenu_; }
  void SetDropdownMenu(TPopupMenu* v);
  // Clicking the button runs this item.
  TMenuItem* MenuItem() const { return menuItem_; }
  void SetMenuItem(TMenuItem* v);
  // The button's position among the bar's buttons; -1 outside a bar.
  int Index() const;
  // Shows the drop-down menu under the button; false without one.
  bool CheckMenuDropdown();
  void Click() override;
  // Pushes the bar's look (image, caption, flatness) to the button's window.
  void UpdateLook();
  TToolBar* ToolBar() const;

 protected:
  TPeerKind PeerKind() const override { return TPeerKind::SpeedButton; }
  std::unique_ptr<TWidgetPeer> CreatePeer() override;
  void InitPeer() override;
  bool PeerPaints() const override { return false; }
  bool WantsPeer() const override;
  void PeerClicked() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void TextChanged() override;
  void SetParent(TWinControl* parent) override;
  void Notification(TComponent* component, TOperation operation) override;

 private:
  TToolButtonStyle style_ = tbsButton;
  int imageIndex_ = -1;
  bool down_ = false, grouped_ = false, allowAllUp_ = false, wrap_ = false, indeterminate_ = false, marked_ = false;
  TPopupMenu* dropdownMenu_ = nullptr;
  TMenuItem* menuItem_ = nullptr;
  TButtonPeer* buttonPeer_ = nullptr;
};

class TToolBar : public TCustomPanel, private TImageListObserver {
  QV_CLASS(TToolBar)
 public:
  explicit TToolBar(TComponent* owner);
  ~TToolBar() override;
  int ButtonCount() const { return int(Buttons().size()); }
  TToolButton* Buttons(int index) const;  // null when out of range
  std::vector<TToolButton*> Buttons() const;

  int ButtonWidth() const { return buttonWidth_; }
  void SetButtonWidth(int v);
  int ButtonHeight() const { return buttonHeight_; }
  void SetButtonHeight(int v);
  TCustomImageList* Images() const { return images_; }
  void SetImages(TCustomImageList* v);
  bool Flat() const { return flat_; }
  void SetFlat(bool v);
  bool ShowCaptions() const { return showCaptions_; }
  void SetShowCaptions(bool v);
  bool Wrapable() const { return wrapable_; }
  void SetWrapable(bool v);
  int Indent() const { return indent_; }
  void SetIndent(int v);
  bool List() const { return list_; }
  void SetList(bool v) { list_ = v; }
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool v) { transparent_ = v; }
  // The number of button rows after the last arrangement.
  int RowCount() const { return rows_; }
  // Places the buttons in rows; with AutoSize the bar's height follows them.
  void ArrangeButtons();
  static const TPropInfo* CatalogProp(std::string_view name);

 protected:
  void AlignControls(TControl* control, TRect& rect) override;
  void ChildAdded(TControl* control) override;
  void ChildRemoved(TControl* control) override;
  void Notification(TComponent* component, TOperation operation) override;

 private:
  void ImageListChanged(TCustomImageList* list) override;
  void UpdateButtons();
  int buttonWidth_ = 23, buttonHeight_ = 22, indent_ = 0, rows_ = 0;
  bool flat_ = false, showCaptions_ = false, wrapable_ = true, list_ = false, transparent_ = false;
  bool arranging_ = false;
  TCustomImageList* images_ = nullptr;
};

}  // namespace qv

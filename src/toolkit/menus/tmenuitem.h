// One entry of a menu tree: caption ("&" accelerators, "-" separator), short cut, check marks.
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "toolkit/backend/tmenuitempeer.h"
#include "toolkit/kernel/events.h"
#include "toolkit/kernel/tcomponent.h"

namespace qv {

class TMenu;
class TBitmap;
class TBasicAction;

class TMenuItem : public TComponent, public TMenuPeerEvents {
  QV_CLASS(TMenuItem)
 public:
  explicit TMenuItem(TComponent* owner);
  ~TMenuItem() override;

  int Count() const { return int(items_.size()); }
  TMenuItem* Items(int index) const;  // throws EMenuError when out of range
  TMenuItem* Parent() const { return parent_; }
  int MenuIndex() const;
  void SetMenuIndex(int index);
  void Add(TMenuItem* item) { Insert(Count(), item); }
  // Throws EMenuError "Menu inserted twice" when item already has a parent.
  void Insert(int index, TMenuItem* item);
  void Delete(int index);  // detaches without freeing
  void Remove(TMenuItem* item);
  void Clear();  // frees the children
  int IndexOf(const TMenuItem* item) const;
  // Child by caption, ignoring "&" and case.
  TMenuItem* Find(const std::string& caption) const;
  bool IsLine() const { return caption_ == "-"; }
  TMenu* GetParentMenu() const;

  // Streaming: an item sits in its menu (top items) or parent item.
  bool HasParent() const override { return true; }
  TComponent* GetParentComponent() const override;
  void SetParentComponent(TComponent* parent) override;
  void GetChildren(const TGetChildProc& proc, TComponent* root) override;
  void SetChildOrder(TComponent* child, int order) override;

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& v);
  bool Checked() const { return checked_; }
  void SetChecked(bool v);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v);
  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  bool RadioItem() const { return radioItem_; }
  void SetRadioItem(bool v);
  int GroupIndex() const { return groupIndex_; }
  void SetGroupIndex(int v);
  bool Default() const { return default_; }
  void SetDefault(bool v);
  int ShortCut() const { return shortCut_; }
  void SetShortCut(int v);
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& v);
  bool AutoCheck() const { return autoCheck_; }
  void SetAutoCheck(bool v);
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int v);
  // Gives this item and its sub-items their images: the menu's image list entry at
  // ImageIndex, else the item's own bitmap.
  void UpdateImages();
  int HelpContext() const { return helpContext_; }
  void SetHelpContext(int v) { helpContext_ = v; }
  int Break() const { return break_; }
  void SetBreak(int v) { break_ = v; }
  int AutoHotkeys() const { return autoHotkeys_; }
  void SetAutoHotkeys(int v) { autoHotkeys_ = v; }
  int AutoLineReduction() const { return autoLineReduction_; }
  void SetAutoLineReduction(int v) { autoLineReduction_ = v; }
  TBitmap* Bitmap();
  void SetBitmap(TBitmap* v);
  TBasicAction* Action() const { return action_; }
  void SetAction(TBasicAction* v);

  // The styler that paints this item (null: the platform's look); the root item's style
  // goes to its menu bar or pop-up.
  const std::shared_ptr<const TMenuStyle>& MenuStyle() const { return style_; }
  void SetMenuStyle(std::shared_ptr<const TMenuStyle> style);

  // Runs the item: toggles an auto-check item, then raises OnClick (or the action).
  virtual void Click();

  TMethod FOnClick, FOnDrawItem, FOnAdvancedDrawItem, FOnMeasureItem;

  // The native item; created when the parent has one (the root by its menu).
  TMenuItemPeer* Peer() const { return peer_.get(); }
  void CreatePeer(TMenuPeerKind kind);
  void DestroyPeer();
  void Notification(TComponent* component, TOperation operation) override;

 protected:
  void MenuTriggered() override { Click(); }
  void MenuAboutToShow() override;

 private:
  friend class TMenu;
  void PushState();
  TMenuItem* parent_ = nullptr;
  TMenu* menu_ = nullptr;  // set on a menu's root item
  std::vector<TMenuItem*> items_;
  std::string caption_, hint_;
  bool checked_ = false, enabled_ = true, visible_ = true, radioItem_ = false, default_ = false, autoCheck_ = false;
  int groupIndex_ = 0, shortCut_ = 0, imageIndex_ = -1, helpContext_ = 0, break_ = 0;
  int autoHotkeys_ = 2, autoLineReduction_ = 2;  // maParent
  TBitmap* bitmap_ = nullptr;
  TBasicAction* action_ = nullptr;
  std::unique_ptr<TMenuItemPeer> peer_;
  std::shared_ptr<const TMenuStyle> style_;
};

}  // namespace qv

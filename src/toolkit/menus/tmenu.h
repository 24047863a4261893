// A menu component: the root of an item tree.
#pragma once
#include "toolkit/graphics/timagelist.h"
#include "toolkit/kernel/tcomponent.h"
#include "toolkit/kernel/toolkittypes.h"

namespace qv {

class TMenuItem;

class TMenu : public TComponent, private TImageListObserver {
  QV_CLASS(TMenu)
 public:
  explicit TMenu(TComponent* owner);
  ~TMenu() override;
  TMenuItem* Items() const { return items_; }
  // Searches the whole tree for an enabled item with this short cut.
  TMenuItem* FindShortCut(int shortCut) const;
  // Clicks the item with this short cut; true when one was found.
  bool IsShortCut(int shortCut);

  int AutoHotkeys() const { return autoHotkeys_; }
  void SetAutoHotkeys(int v) { autoHotkeys_ = v; }
  int AutoLineReduction() const { return autoLineReduction_; }
  void SetAutoLineReduction(int v) { autoLineReduction_ = v; }
  TBiDiMode BiDiMode() const { return biDiMode_; }
  void SetBiDiMode(TBiDiMode v) {
    biDiMode_ = v;
    parentBiDiMode_ = false;
  }
  bool ParentBiDiMode() const { return parentBiDiMode_; }
  void SetParentBiDiMode(bool v) { parentBiDiMode_ = v; }
  bool OwnerDraw() const { return ownerDraw_; }
  void SetOwnerDraw(bool v) { ownerDraw_ = v; }

  virtual void RootAboutToShow() {}

  // The images items show by their ImageIndex.
  TCustomImageList* Images() const { return images_; }
  void SetImages(TCustomImageList* v);

  // Streaming: the menu's top items owned by root; a child item moves to its stream position.
  void GetChildren(const TGetChildProc& proc, TComponent* root) override;
  void SetChildOrder(TComponent* child, int order) override;

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  void ImageListChanged(TCustomImageList* list) override;
  TMenuItem* items_;
  TCustomImageList* images_ = nullptr;
  int autoHotkeys_ = 0, autoLineReduction_ = 0;  // maAutomatic
  TBiDiMode biDiMode_ = bdLeftToRight;
  bool parentBiDiMode_ = true, ownerDraw_ = false;
};

}  // namespace qv

// A row of tabs above (or beside) a display area: the common ground of tab and page controls.
// The control keeps the tab texts and the current tab; the window only shows them.
#pragma once
#include "toolkit/backend/tcomctrlpeers.h"
#include "toolkit/controls/twincontrol.h"
#include "toolkit/graphics/timagelist.h"
#include "toolkit/stdctrls/titemstrings.h"

namespace qv {

enum TTabPosition { tpTop, tpBottom, tpLeft, tpRight };
enum TTabStyle { tsTabs, tsButtons, tsFlatButtons };

using TTabChangingEvent = void (*)(void* data, TObject* sender, bool* allowChange);

class TCustomTabControl : public TWinControl, protected TItemsObserver, private TImageListObserver {
  QV_CLASS(TCustomTabControl)
 public:
  explicit TCustomTabControl(TComponent* owner);
  ~TCustomTabControl() override;

  TStrings* Tabs() const;
  void SetTabs(TStrings* v);
  int TabIndex() const { return tabIndex_; }
  void SetTabIndex(int v);
  TTabPosition TabPosition() const { return tabPosition_; }
  void SetTabPosition(TTabPosition v);
  TTabStyle Style() const { return style_; }
  void SetStyle(TTabStyle v);
  int TabHeight() const { return tabHeight_; }
  void SetTabHeight(int v);
  int TabWidth() const { return tabWidth_; }
  void SetTabWidth(int v);
  bool MultiLine() const { return multiLine_; }
  void SetMultiLine(bool v) { multiLine_ = v; }
  bool HotTrack() const { return hotTrack_; }
  void SetHotTrack(bool v) { hotTrack_ = v; }
  bool RaggedRight() const { return raggedRight_; }
  void SetRaggedRight(bool v) { raggedRight_ = v; }
  bool ScrollOpposite() const { return scrollOpposite_; }
  void SetScrollOpposite(bool v) { scrollOpposite_ = v; }

  // The images the tabs show: tab i shows image i (a page's tab its page's ImageIndex).
  TCustomImageList* Images() const { return images_; }
  void SetImages(TCustomImageList* v);
  void UpdateTabImages();

  // Thickness of the tab strip: TabHeight, or one text line with room around it.
  int TabStripSize() const;
  // The index of the tab at a client point; -1 when none.
  int IndexOfTabAt(int x, int y) const;
  void AdjustClientRect(TRect& rect) const override;

  QV_EVENT_ACCESSORS(OnChange)
  QV_EVENT_ACCESSORS(OnChanging)
  static const TPropInfo* CatalogProp(std::string_view name);

 protected:
  TPeerKind PeerKind() const override { return TPeerKind::TabControl; }
  std::unique_ptr<TWidgetPeer> CreatePeer() override;
  TTabPeer* TabPeer() const { return PeerView(tabPeer_); }
  void InitPeer() override;
  void FontChanged() override;
  // The user's change of tab: OnChanging may refuse it; then the change, then OnChange.
  virtual bool CanChange();
  virtual void Change();
  bool PeerTabSelected(int index) override;
  void ItemInserted(int index, const std::string& text) override;
  void ItemDeleted(int index) override;
  void ItemChanged(int index, const std::string& text) override;
  void ItemsReset() override;
  // The tab index without events (page controls follow their active page with it).
  void StoreTabIndex(int v);
  TItemStrings* TabItems() const { return tabs_; }
  virtual int TabImageIndex(int tab) const { return tab; }
  void Notification(TComponent* component, TOperation operation) override;

  TMethod FOnChange, FOnChanging;

 private:
  void PushGeometry();
  void ImageListChanged(TCustomImageList* list) override { UpdateTabImages(); }
  TCustomImageList* images_ = nullptr;
  TItemStrings* tabs_;
  int tabIndex_ = -1, tabHeight_ = 0, tabWidth_ = 0;
  TTabPosition tabPosition_ = tpTop;
  TTabStyle style_ = tsTabs;
  bool multiLine_ = false, hotTrack_ = false, raggedRight_ = false, scrollOpposite_ = false;
  TTabPeer* tabPeer_ = nullptr;
};

}  // namespace qv

// Tab set: a row of tabs without pages; TabIndex is the current tab, and OnChange may refuse a
// change before it happens.
#pragma once
#include "toolkit/backend/tcomctrlpeers.h"
#include "toolkit/controls/twincontrol.h"
#include "toolkit/graphics/timagelist.h"
#include "toolkit/stdctrls/titemstrings.h"

namespace qv {

// Only stored and published here; SetTabStyle does nothing else.
enum TTabSetTabStyle { tsStandard, tsOwnerDraw };

using TTabChangeEvent = void (*)(void* data, TObject* sender, int newTab, bool* allowChange);

// TItemsObserver brings edits of the tab strings to ItemInserted, ItemDeleted, ItemChanged and
// ItemsReset. The private TImageListObserver brings image list changes to ImageListChanged.
class TTabSet : public TWinControl, protected TItemsObserver, private TImageListObserver {
  QV_CLASS(TTabSet)
 public:
  explicit TTabSet(TComponent* owner);
  ~TTabSet() override;
  // Tabs returns the live list; SetTabs copies from another list through Assign and keeps tabs_
  // itself.
  TStrings* Tabs() const { return tabs_; }
  void SetTabs(TStrings* v) { tabs_->Assign(v); }
  int TabIndex() const { return tabIndex_; }
  // Throws EInvalidOperation "Tab index out of bounds" outside -1..Count-1; OnChange may keep
  // the old tab; a change clicks.
  void SetTabIndex(int v);
  // A plain int, default 1, passed unchanged to the peer.
  int TabPosition() const { return tabPosition_; }
  void SetTabPosition(int v);
  // The height, width, margin, scroll, dither, soft-top, colour and style setters only store their
  // value and never update the peer.
  int TabHeight() const { return tabHeight_; }
  void SetTabHeight(int v) { tabHeight_ = v; }
  int TabWidth() const { return tabWidth_; }
  void SetTabWidth(int v) { tabWidth_ = v; }
  int StartMargin() const { return startMargin_; }
  void SetStartMargin(int v) { startMargin_ = v; }
  int EndMargin() const { return endMargin_; }
  void SetEndMargin(int v) { endMargin_ = v; }
  bool AutoScroll() const { return autoScroll_; }
  void SetAutoScroll(bool v) { autoScroll_ = v; }
  bool DitherBackground() const { return ditherBackground_; }
  void SetDitherBackground(bool v) { ditherBackground_ = v; }
  bool SoftTop() const { return softTop_; }
  void SetSoftTop(bool v) { softTop_ = v; }
  TColor BackgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(TColor v) { backgroundColor_ = v; }
  TColor SelectedColor() const { return selectedColor_; }
  void SetSelectedColor(TColor v) { selectedColor_ = v; }
  TColor UnselectedColor() const { return unselectedColor_; }
  void SetUnselectedColor(TColor v) { unselectedColor_ = v; }
  TTabSetTabStyle TabStyle() const { return tabStyle_; }
  void SetTabStyle(TTabSetTabStyle v) { tabStyle_ = v; }
  TCustomImageList* Images() const { return images_; }
  void SetImages(TCustomImageList* v);
  // The tab at a client point; -1 when none.
  int ItemAtPos(TPoint p) const;
  // Fires OnChange for a candidate index and reports whether the handler left the change allowed,
  // without changing the selection.
  bool CanChange(int newIndex);
  void Notification(TComponent* component, TOperation operation) override;

  QV_EVENT_ACCESSORS(OnChange)

 protected:
  TPeerKind PeerKind() const override { return TPeerKind::TabSet; }
  std::unique_ptr<TWidgetPeer> CreatePeer() override;
  void InitPeer() override;
  // Called with the tab the user picked in the peer; true only when that tab became current.
  bool PeerTabSelected(int index) override;
  void BoundsChanged(bool sized) override;
  void ItemInserted(int index, const std::string& text) override;
  void ItemDeleted(int index) override;
  void ItemChanged(int index, const std::string& text) override;
  void ItemsReset() override;
  // Any change in the image list re-sends every tab's glyph.
  void ImageListChanged(TCustomImageList*) override { PushImages(); }
  TMethod FOnChange, FOnDrawTab, FOnGetImageIndex, FOnMeasureTab;

 private:
  void PushImages();
  // Owned by the tab set and deleted in its destructor.
  TItemStrings* tabs_;
  // tabIndex_ is -1 for no tab or a valid index into tabs_, and the item callbacks keep it that
  // way as tabs come and go.
  int tabIndex_ = -1, tabPosition_ = 1, tabHeight_ = 20, tabWidth_ = 0, startMargin_ = 5, endMargin_ = 5;
  bool autoScroll_ = true, ditherBackground_ = true, softTop_ = false;
  TColor backgroundColor_ = clBtnFace, selectedColor_ = clBtnFace, unselectedColor_ = clWindow;
  TTabSetTabStyle tabStyle_ = tsStandard;
  // Not owned; it is cleared when Notification reports the list being removed.
  TCustomImageList* images_ = nullptr;
  // Set through CreatePeer; each use reads it through PeerView and checks the result for null.
  TTabPeer* tabPeer_ = nullptr;
};

}  // namespace qv

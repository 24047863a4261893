// A stack of tab sheets with one tab each: the tab of the active sheet is current and only
// that sheet is shown. Sheets join by becoming children of the page control.
#pragma once
#include <vector>
#include "toolkit/comctrls/tcustomtabcontrol.h"

namespace qv {

class TTabSheet;

class TPageControl : public TCustomTabControl {
  QV_CLASS(TPageControl)
 public:
  explicit TPageControl(TComponent* owner);
  ~TPageControl() override;

  int PageCount() const { return int(pages_.size()); }
  TTabSheet* Pages(int index) const;  // null when out of range
  int IndexOfPage(const TTabSheet* page) const;
  TTabSheet* ActivePage() const { return activePage_; }
  // A sheet of another page control is ignored; null shows no page.
  void SetActivePage(TTabSheet* page);
  int ActivePageIndex() const { return IndexOfPage(activePage_); }
  void SetActivePageIndex(int index) { SetActivePage(Pages(index)); }
  // The next (or previous) sheet with a visible tab after current, wrapping around.
  TTabSheet* FindNextPage(TTabSheet* current, bool forward) const;
  // The user's move to the next (previous) page, through OnChanging and OnChange.
  void SelectNextPage(bool forward);
  bool CtrlTab(bool forward) override;

  static const TPropInfo* CatalogProp(std::string_view name);

 protected:
  friend class TTabSheet;
  void AlignControls(TControl* control, TRect& rect) override;
  void ChildAdded(TControl* control) override;
  void ChildRemoved(TControl* control) override;
  bool PeerTabSelected(int index) override;
  void MovePage(TTabSheet* page, int index);
  // Rebuilds the tabs from the sheets whose tab is visible.
  void UpdateTabs();
  TTabSheet* PageOfTab(int tab) const;
  int TabImageIndex(int tab) const override;

 private:
  void ShowActive();
  std::vector<TTabSheet*> pages_;
  TTabSheet* activePage_ = nullptr;
};

}  // namespace qv

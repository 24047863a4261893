// List box: items, current item, multiple selection, sorting.
#pragma once
#include <vector>
#include "toolkit/backend/tstdpeers.h"
#include "toolkit/controls/twincontrol.h"
#include "toolkit/stdctrls/titemstrings.h"

namespace qv {

class TStrings;

enum TListBoxStyle { lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable, lbVirtual, lbVirtualOwnerDraw };

class TCustomListBox : public TWinControl, protected TItemsObserver {
  QV_CLASS(TCustomListBox)
 public:
  explicit TCustomListBox(TComponent* owner);
  ~TCustomListBox() override;

  TStrings* Items() const;
  void SetItems(TStrings* v);
  int Count() const;
  void Clear();
  int ItemIndex() const;
  void SetItemIndex(int v);
  bool Selected(int index) const;
  void SetSelected(int index, bool v);
  int SelCount() const;
  void ClearSelection();
  void SelectAll();
  int TopIndex() const;
  void SetTopIndex(int v);
  int ScrollPos(TScrollBarKind bar) const override;
  void SetScrollPos(TScrollBarKind bar, int pos) override;

  bool MultiSelect() const { return multiSelect_; }
  void SetMultiSelect(bool v);
  bool ExtendedSelect() const { return extendedSelect_; }
  void SetExtendedSelect(bool v) { extendedSelect_ = v; }
  bool Sorted() const;
  void SetSorted(bool v);
  TListBoxStyle Style() const { return style_; }
  void SetStyle(TListBoxStyle v) { style_ = v; }
  int ItemHeight() const { return itemHeight_; }
  void SetItemHeight(int v);
  int Columns() const { return columns_; }
  void SetColumns(int v) { columns_ = v; }
  bool IntegralHeight() const { return integralHeight_; }
  void SetIntegralHeight(bool v) { integralHeight_ = v; }
  int TabWidth() const { return tabWidth_; }
  void SetTabWidth(int v) { tabWidth_ = v; }
  int ScrollWidth() const { return scrollWidth_; }
  void SetScrollWidth(int v) { scrollWidth_ = v; }
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle v);
  bool AutoComplete() const { return autoComplete_; }
  void SetAutoComplete(bool v) { autoComplete_ = v; }

  QV_EVENT_ACCESSORS(OnDrawItem)
  QV_EVENT_ACCESSORS(OnMeasureItem)
  static const TPropInfo* CatalogProp(std::string_view name);

 protected:
  TPeerKind PeerKind() const override { return TPeerKind::ListBox; }
  std::unique_ptr<TWidgetPeer> CreatePeer() override;
  TListPeer* ListPeer() const { return PeerView(listPeer_); }
  void InitPeer() override;
  void SavePeerState() override;
  void ItemInserted(int index, const std::string& text) override;
  void ItemDeleted(int index) override;
  void ItemChanged(int index, const std::string& text) override;
  void ItemsReset() override;

  TMethod FOnDrawItem, FOnMeasureItem, FOnData;

 private:
  TItemStrings* items_;
  int itemIndex_ = -1;
  std::vector<bool> selected_;
  bool multiSelect_ = false, extendedSelect_ = true, integralHeight_ = false, autoComplete_ = true;
  TListBoxStyle style_ = lbStandard;
  int itemHeight_ = 16, columns_ = 0, tabWidth_ = 0, scrollWidth_ = 0;
  TBorderStyle borderStyle_ = bsSingle;
  TListPeer* listPeer_ = nullptr;
};

}  // namespace qv

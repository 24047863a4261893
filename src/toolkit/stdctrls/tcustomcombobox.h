// Combo box: an edit field or a fixed choice over a drop-down list of items.
#pragma once
#include "toolkit/backend/tstdpeers.h"
#include "toolkit/controls/twincontrol.h"
#include "toolkit/stdctrls/titemstrings.h"

namespace qv {

class TStrings;

// The last three styles are fixed-choice: SetText selects the item whose text matches instead of
// storing free text.
enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };

// Receives the item callbacks (ItemInserted, ItemDeleted, ItemChanged, ItemsReset) that keep the
// peer or itemIndex_ in step with Items.
class TCustomComboBox : public TWinControl, protected TItemsObserver {
  QV_CLASS(TCustomComboBox)
 public:
  explicit TCustomComboBox(TComponent* owner);
  ~TCustomComboBox() override;

  // Reads the peer when one exists, otherwise the stored text.
  std::string GetText() const override;
  void SetText(const std::string& v) override;
  TStrings* Items() const;
  void SetItems(TStrings* v);
  void Clear();
  int ItemIndex() const;
  // Values outside -1..Count()-1 are clamped to -1; the item's text becomes the stored text.
  void SetItemIndex(int v);
  TComboBoxStyle Style() const { return style_; }
  void SetStyle(TComboBoxStyle v);
  int DropDownCount() const { return dropDownCount_; }
  void SetDropDownCount(int v);
  bool DroppedDown() const;
  void SetDroppedDown(bool v);
  int ItemHeight() const { return itemHeight_; }
  void SetItemHeight(int v) {
    // Zero and negative heights are ignored, so the value stays positive (16 by default).
    if (v > 0) itemHeight_ = v;
  }
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int v);
  bool Sorted() const;
  void SetSorted(bool v);
  bool AutoComplete() const { return autoComplete_; }
  void SetAutoComplete(bool v) { autoComplete_ = v; }
  bool AutoDropDown() const { return autoDropDown_; }
  void SetAutoDropDown(bool v) { autoDropDown_ = v; }
  bool AutoCloseUp() const { return autoCloseUp_; }
  void SetAutoCloseUp(bool v) { autoCloseUp_ = v; }
  int CharCase() const { return charCase_; }
  void SetCharCase(int v) { charCase_ = v; }

  // Raises OnChange. Select falls back to it when no OnSelect handler is set.
  virtual void Change();
  virtual void Select();

  QV_EVENT_ACCESSORS(OnChange)
  QV_EVENT_ACCESSORS(OnSelect)
  static const TPropInfo* CatalogProp(std::string_view name);

 protected:
  TPeerKind PeerKind() const override { return TPeerKind::ComboBox; }
  std::unique_ptr<TWidgetPeer> CreatePeer() override;
  TComboPeer* ComboPeer() const { return PeerView(comboPeer_); }
  void InitPeer() override;
  // Copies the peer's text and index into the fields.
  void SavePeerState() override;
  void PeerChanged() override;
  void PeerSelected() override;
  void ItemInserted(int index, const std::string& text) override;
  void ItemDeleted(int index) override;
  void ItemChanged(int index, const std::string& text) override;
  void ItemsReset() override;

  TMethod FOnChange, FOnSelect, FOnDropDown, FOnCloseUp, FOnDrawItem, FOnMeasureItem;

 private:
  // Owned by this control: allocated in the constructor and deleted in the destructor.
  TItemStrings* items_;
  // Authoritative only while there is no peer; -1 means no item is selected.
  int itemIndex_ = -1;
  TComboBoxStyle style_ = csDropDown;
  // SetMaxLength keeps maxLength_ at 0 or above.
  int dropDownCount_ = 8, itemHeight_ = 16, maxLength_ = 0, charCase_ = 0;
  bool autoComplete_ = true, autoDropDown_ = false, autoCloseUp_ = false;
  TComboPeer* comboPeer_ = nullptr;
};

}  // namespace qv

// A list box with a check box before each line.
#pragma once
#include <vector>
#include "toolkit/stdctrls/tcustomlistbox.h"

namespace qv {

class TCheckListBox : public TCustomListBox, private TListCheckSink {
  QV_CLASS(TCheckListBox)
 public:
  explicit TCheckListBox(TComponent* owner) : TCustomListBox(owner) {}

  // Line states: 0 unchecked, 1 checked, 2 grayed. Lines outside the list raise the list
  // index error.
  bool Checked(int index) const { return State(index) == 1; }
  void SetChecked(int index, bool v) { SetState(index, v ? 1 : 0); }
  int State(int index) const;
  void SetState(int index, int state);
  bool ItemEnabled(int index) const;
  void SetItemEnabled(int index, bool v);
  bool AllowGrayed() const { return allowGrayed_; }
  void SetAllowGrayed(bool v) { allowGrayed_ = v; }
  bool Flat() const { return flat_; }
  void SetFlat(bool v) { flat_ = v; }
  // The user's toggle of a line: unchecked, checked (and grayed when allowed) in turn.
  void ToggleByUser(int index);

  QV_EVENT_ACCESSORS(OnClickCheck)
  static const TPropInfo* CatalogProp(std::string_view name);

 protected:
  void InitPeer() override;
  void ItemInserted(int index, const std::string& text) override;
  void ItemDeleted(int index) override;
  void ItemsReset() override;
  TMethod FOnClickCheck;

 private:
  void CheckIndex(int index) const;
  void ListCheckToggled(int index, bool checked) override;
  struct Line {
    int state = 0;
    bool enabled = true;
  };
  std::vector<Line> lines_;
  bool allowGrayed_ = false, flat_ = true;
};

}  // namespace qv

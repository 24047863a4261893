// The host's list box: drawn by the host with text alignment, two-colour rows, per-position
// colours and fonts, a read-only look, focus and blur events. Scripts create it as TListBox.
#pragma once
#include <memory>
#include <vector>

#include "controls/focusevents.h"
#include "toolkit/backend/tstdpeers.h"
#include "toolkit/graphics/tfont.h"
#include "toolkit/stdctrls/tlistbox.h"

namespace qv::controls {

class TListBox : public FocusEvents<::qv::TListBox>, private TListItemStyler {
  QV_CLASS(TListBox)
 public:
  explicit TListBox(TComponent* owner) : FocusEvents(owner) {}

  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment v) {
    alignment_ = v;
    RepaintItems();
  }
  bool BorderSelected() const { return borderSelected_; }
  void SetBorderSelected(bool v) {
    borderSelected_ = v;
    RepaintItems();
  }
  TColor TwoColor() const { return twoColor_; }
  void SetTwoColor(TColor v) {
    twoColor_ = v;
    RepaintItems();
  }
  TColor TwoFontColor() const { return twoFontColor_; }
  void SetTwoFontColor(TColor v) {
    twoFontColor_ = v;
    RepaintItems();
  }
  int MarginLeft() const { return marginLeft_; }
  void SetMarginLeft(int v) {
    marginLeft_ = v;
    RepaintItems();
  }
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool v);

  // Colours and fonts kept by item position (not moved when items are inserted or deleted).
  void SetItemColor(int index, TColor color);
  TColor GetItemColor(int index) const;
  TFont* GetItemFont(int index);  // null outside the items
  void ClearItemFont(int index);
  TFont* StoredFont(int index) const;  // the font kept at index, if any

 protected:
  void InitPeer() override;

 private:
  // The host draws the items: alignment, margin, two-colour rows, item colours and fonts.
  TListItemStyle ItemStyle(int index, bool selected) override;
  void RepaintItems() { Invalidate(); }
  TAlignment alignment_ = taLeftJustify;
  bool borderSelected_ = true, readOnly_ = false;
  TColor twoColor_ = clNone, twoFontColor_ = clNone;
  int marginLeft_ = 2;
  std::vector<TColor> colors_;
  std::vector<std::unique_ptr<TFont>> fonts_;
};

}  // namespace qv::controls

// Colour box: a drop-down list of named colours, each with a swatch; Selected is the colour of
// the chosen item.
#pragma once
#include <memory>
#include <vector>
#include "toolkit/stdctrls/tcustomcombobox.h"

namespace qv {

class TImagePeer;

enum TColorBoxStyle {
  cbStandardColors,
  cbExtendedColors,
  cbSystemColors,
  cbIncludeNone,
  cbIncludeDefault,
  cbCustomColor,
  cbPrettyNames,
  cbCustomColors
};

class TColorBox : public TCustomComboBox {
  QV_CLASS(TColorBox)
 public:
  explicit TColorBox(TComponent* owner);
  ~TColorBox() override;
  // The Style property: which colours are listed and how they are named.
  TSetBits ColorStyle() const { return colorStyle_; }
  void SetColorStyle(TSetBits v);
  TColor Selected() const;
  // Selects the item of that colour; a colour not listed goes to the custom item when there is
  // one, and otherwise leaves no item selected.
  void SetSelected(TColor v);
  TColor DefaultColorColor() const { return defaultColorColor_; }
  void SetDefaultColorColor(TColor v) { defaultColorColor_ = v; }
  TColor NoneColorColor() const { return noneColorColor_; }
  void SetNoneColorColor(TColor v) { noneColorColor_ = v; }
  int ColorCount() const { return int(colors_.size()); }
  TColor Colors(int index) const;
  std::string ColorNames(int index) const;

 protected:
  void InitPeer() override;
  void PeerSelected() override;
  TMethod FOnGetColors;

 private:
  void Populate();
  void PushSwatches();
  TSetBits colorStyle_;
  TColor selected_ = clBlack, defaultColorColor_ = clBlack, noneColorColor_ = clBlack;
  std::vector<TColor> colors_;
  std::vector<std::unique_ptr<TImagePeer>> swatches_;
};

}  // namespace qv

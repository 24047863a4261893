// Font description of a control or canvas (name, height, colour, style, charset, pitch).
#pragma once
#include <string>
#include "toolkit/graphics/tgraphicsobject.h"
#include "toolkit/kernel/toolkittypes.h"

namespace qv {

class TFont : public TGraphicsObject {
  QV_CLASS(TFont)
 public:
  static constexpr int PixelsPerInch = 96;

  TFont() = default;
  void Assign(TPersistent* source) override;
  bool SameAs(const TFont& other) const;

  const std::string& Name() const { return name_; }
  void SetName(const std::string& v);
  int Height() const { return height_; }
  void SetHeight(int v);
  // Point size, derived from the height at 96 pixels per inch.
  int Size() const { return -MulDiv(height_, 72, PixelsPerInch); }
  void SetSize(int v) { SetHeight(-MulDiv(v, PixelsPerInch, 72)); }
  TColor Color() const { return color_; }
  void SetColor(TColor v);
  TFontStyles Style() const { return style_; }
  void SetStyle(TFontStyles v);
  int Charset() const { return charset_; }
  void SetCharset(int v);
  TFontPitch Pitch() const { return pitch_; }
  void SetPitch(TFontPitch v);
  // Text direction in tenths of a degree counter-clockwise, as a rotated canvas font has it;
  // changing any other attribute makes an upright font again.
  int Orientation() const { return orientation_; }
  void SetOrientation(int v);

 private:
  std::string name_ = "Tahoma";
  int height_ = -11;
  TColor color_ = clWindowText;
  TFontStyles style_ = 0;
  int charset_ = DEFAULT_CHARSET;
  TFontPitch pitch_ = fpDefault;
  int orientation_ = 0;
};

}  // namespace qv

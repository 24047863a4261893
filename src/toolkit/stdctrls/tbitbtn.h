// Button with a picture and predefined kinds (OK, Cancel, Yes, Close …).
#pragma once
#include <algorithm>
#include "toolkit/stdctrls/tbutton.h"

namespace qv {

class TBitmap;

enum TBitBtnKind { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll };

class TBitBtn : public TButton {
  QV_CLASS(TBitBtn)
 public:
  explicit TBitBtn(TComponent* owner);
  ~TBitBtn() override;
  void Click() override;
  TBitmap* Glyph() const { return glyph_; }
  void SetGlyph(TBitmap* v);
  TBitBtnKind Kind() const { return kind_; }
  void SetKind(TBitBtnKind v);
  TButtonLayout Layout() const { return layout_; }
  // Layout, Margin, Spacing and Style are only stored; nothing here passes them to the peer.
  void SetLayout(TButtonLayout v) { layout_ = v; }
  int Margin() const { return margin_; }
  void SetMargin(int v) { margin_ = v; }
  int NumGlyphs() const { return numGlyphs_; }
  // Clamped to the range 1..4: 0 becomes 1 and 7 becomes 4.
  void SetNumGlyphs(int v) { numGlyphs_ = std::clamp(v, 1, 4); }
  int Spacing() const { return spacing_; }
  void SetSpacing(int v) { spacing_ = v; }
  int Style() const { return style_; }
  void SetStyle(int v) { style_ = v; }

 protected:
  void InitPeer() override;

 private:
  static void GlyphChanged(void* data, TObject* sender);
  // Owned by the button: allocated in the constructor and deleted in the destructor.
  TBitmap* glyph_;
  TBitBtnKind kind_ = bkCustom;
  TButtonLayout layout_ = blGlyphLeft;
  int margin_ = -1, numGlyphs_ = 1, spacing_ = 4, style_ = 0;
};

}  // namespace qv

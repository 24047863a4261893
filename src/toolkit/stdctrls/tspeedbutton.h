// Flat tool button without the focus; grouped buttons stay down like radio buttons.
#pragma once
#include "toolkit/backend/tstdpeers.h"
#include "toolkit/controls/tgraphiccontrol.h"

namespace qv {

class TBitmap;

class TSpeedButton : public TGraphicControl {
  QV_CLASS(TSpeedButton)
 public:
  explicit TSpeedButton(TComponent* owner);
  ~TSpeedButton() override;
  bool AllowAllUp() const { return allowAllUp_; }
  // Only stores the flag; a button already down stays down.
  void SetAllowAllUp(bool v) { allowAllUp_ = v; }
  bool Down() const { return down_; }
  void SetDown(bool v);
  bool Flat() const { return flat_; }
  void SetFlat(bool v);
  int GroupIndex() const { return groupIndex_; }
  // Changing the group does not release other buttons or reset down_.
  void SetGroupIndex(int v) { groupIndex_ = v; }
  TBitmap* Glyph() const { return glyph_; }
  void SetGlyph(TBitmap* v);
  TButtonLayout Layout() const { return layout_; }
  // Layout, Margin, NumGlyphs, Spacing and Transparent are plain stored values; their setters
  // neither notify the peer nor repaint.
  void SetLayout(TButtonLayout v) { layout_ = v; }
  int Margin() const { return margin_; }
  void SetMargin(int v) { margin_ = v; }
  int NumGlyphs() const { return numGlyphs_; }
  void SetNumGlyphs(int v) { numGlyphs_ = v; }
  int Spacing() const { return spacing_; }
  void SetSpacing(int v) { spacing_ = v; }
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool v) { transparent_ = v; }

 protected:
  TPeerKind PeerKind() const override { return TPeerKind::SpeedButton; }
  std::unique_ptr<TWidgetPeer> CreatePeer() override;
  TButtonPeer* ButtonPeer() const { return PeerView(buttonPeer_); }
  void InitPeer() override;
  bool PeerPaints() const override { return false; }
  void PeerClicked() override;

 private:
  static void GlyphChanged(void* data, TObject* sender);
  // These defaults match the published defaults, such as Transparent true, Margin -1 and Spacing
  // 4.
  bool allowAllUp_ = false, down_ = false, flat_ = false, transparent_ = true;
  int groupIndex_ = 0, margin_ = -1, numGlyphs_ = 1, spacing_ = 4;
  TButtonLayout layout_ = blGlyphLeft;
  // Owned: created in the constructor, deleted in the destructor, and filled by SetGlyph through
  // Assign.
  TBitmap* glyph_;
  TButtonPeer* buttonPeer_ = nullptr;
};

}  // namespace qv

// Cool bar: bands in rows, each with a grabber, an optional text and image and one control
// the band sizes; a band with Break starts a new row.
#pragma once
#include "toolkit/controls/tcustomcontrol.h"
#include "toolkit/graphics/timagelist.h"
#include "toolkit/kernel/tcollection.h"

namespace qv {

class TCoolBar;

class TCoolBand : public TCollectionItem {
  QV_CLASS(TCoolBand)
 public:
  explicit TCoolBand(TCollection* collection = nullptr);
  TWinControl* Control() const { return control_; }
  // A control already in another band leaves it.
  void SetControl(TWinControl* v);
  bool Break() const { return break_; }
  void SetBreak(bool v);
  bool FixedSize() const { return fixedSize_; }
  void SetFixedSize(bool v);
  bool FixedBackground() const { return fixedBackground_; }
  void SetFixedBackground(bool v) { fixedBackground_ = v; }
  bool HorizontalOnly() const { return horizontalOnly_; }
  void SetHorizontalOnly(bool v) { horizontalOnly_ = v; }
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int v);
  int MinHeight() const { return minHeight_; }
  void SetMinHeight(int v);
  int MinWidth() const { return minWidth_; }
  void SetMinWidth(int v);
  const std::string& Text() const { return text_; }
  void SetText(const std::string& v);
  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  // The band's width in its row; 0 until it was set or laid out.
  int Width() const { return width_; }
  void SetWidth(int v);
  TColor Color() const { return color_; }
  void SetColor(TColor v);
  bool ParentColor() const { return parentColor_; }
  void SetParentColor(bool v);
  bool ParentBitmap() const { return parentBitmap_; }
  void SetParentBitmap(bool v) { parentBitmap_ = v; }
  std::string DisplayName() const override;
  TCoolBar* CoolBar() const;

 private:
  friend class TCoolBar;
  TWinControl* control_ = nullptr;
  bool break_ = true, fixedSize_ = false, fixedBackground_ = true, horizontalOnly_ = false, visible_ = true;
  bool parentColor_ = true, parentBitmap_ = true;
  int imageIndex_ = -1, minHeight_ = 25, minWidth_ = 0, width_ = 0;
  TColor color_ = clBtnFace;
  std::string text_;
  TRect bounds_;  // where the layout put the band
};

class TCoolBands : public TCollection {
  QV_CLASS(TCoolBands)
 public:
  explicit TCoolBands(TCoolBar* coolBar = nullptr);
  TCoolBand* Items(int index) const { return static_cast<TCoolBand*>(TCollection::Items(index)); }
  TCoolBand* Add() { return static_cast<TCoolBand*>(TCollection::Add()); }
  // The band holding a control; null when none does.
  TCoolBand* FindBand(const TControl* control) const;
  TCoolBar* CoolBar() const { return coolBar_; }

 protected:
  void Update(TCollectionItem* item) override;
  void Notify(TCollectionItem* item, bool added) override;

 private:
  TCoolBar* coolBar_;
};

class TCoolBar : public TCustomControl, private TImageListObserver {
  QV_CLASS(TCoolBar)
 public:
  explicit TCoolBar(TComponent* owner);
  ~TCoolBar() override;
  TCoolBands* Bands() const { return bands_; }
  void SetBands(TCoolBands* v);
  TCustomImageList* Images() const { return images_; }
  void SetImages(TCustomImageList* v);
  bool ShowText() const { return showText_; }
  void SetShowText(bool v);
  bool FixedSize() const { return fixedSize_; }
  void SetFixedSize(bool v) { fixedSize_ = v; }
  bool FixedOrder() const { return fixedOrder_; }
  void SetFixedOrder(bool v) { fixedOrder_ = v; }
  bool Vertical() const { return vertical_; }
  void SetVertical(bool v);
  TBorderStyle BandBorderStyle() const { return bandBorderStyle_; }
  void SetBandBorderStyle(TBorderStyle v);
  TSetBits EdgeBorders() const { return edgeBorders_; }
  void SetEdgeBorders(TSetBits v);
  int EdgeInner() const { return edgeInner_; }
  void SetEdgeInner(int v);
  int EdgeOuter() const { return edgeOuter_; }
  void SetEdgeOuter(int v);
  int BandMaximize() const { return bandMaximize_; }
  void SetBandMaximize(int v) { bandMaximize_ = v; }
  // Lays the bands out and their controls into them.
  void AlignControls(TControl* control, TRect& rect) override;
  // The band at a client point (-1 when none).
  int BandAt(TPoint p) const;
  static constexpr int kGrabber = 12;  // grabber width at a band's start

  void Paint() override;
  void Notification(TComponent* component, TOperation operation) override;
  virtual void Change();
  QV_EVENT_ACCESSORS(OnChange)

 protected:
  friend class TCoolBands;
  friend class TCoolBand;
  void ChildAdded(TControl* control) override;
  void Loaded() override;
  void ImageListChanged(TCustomImageList*) override { Invalidate(); }
  void BandsChanged();
  TMethod FOnChange;

 private:
  int HeaderWidth(const TCoolBand* band) const;
  TCoolBands* bands_;
  TCustomImageList* images_ = nullptr;
  bool showText_ = true, fixedSize_ = false, fixedOrder_ = false, vertical_ = false, laying_ = false;
  TBorderStyle bandBorderStyle_ = bsSingle;
  TSetBits edgeBorders_ = 0xF;
  int edgeInner_ = 1, edgeOuter_ = 2, bandMaximize_ = 1;
};

}  // namespace qv

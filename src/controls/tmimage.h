// The host's image control: a picture drawn as the toolkit's image control draws it, or, with
// Mosaic, repeated at its own size across the whole control.
#pragma once
#include "toolkit/controls/tgraphiccontrol.h"

namespace qv {
class TPicture;
}

namespace qv::controls {

class TMImage : public TGraphicControl {
  QV_CLASS(TMImage)
 public:
  explicit TMImage(TComponent* owner);
  ~TMImage() override;
  void Paint() override;

  TPicture* Picture() const { return picture_; }
  void SetPicture(TPicture* v);
  // The picture's bitmap canvas; an empty picture first gets a bitmap of the control's size,
  // another kind of graphic is refused.
  TCanvas* ImageCanvas();
  bool Stretch() const { return stretch_; }
  void SetStretch(bool v);
  bool Center() const { return center_; }
  void SetCenter(bool v);
  bool Proportional() const { return proportional_; }
  void SetProportional(bool v);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool v);
  bool IncrementalDisplay() const { return incrementalDisplay_; }
  void SetIncrementalDisplay(bool v) { incrementalDisplay_ = v; }
  bool Mosaic() const { return mosaic_; }
  void SetMosaic(bool v);
  void SetAutoSize(bool v) override;
  TRect DestRect() const;
  QV_EVENT_ACCESSORS(OnProgress)

 protected:
  TPeerKind PeerKind() const override { return TPeerKind::PaintBox; }
  TMethod FOnProgress;

 private:
  static void PictureChangedThunk(void* data, TObject* sender);
  void PictureChanged();
  TPicture* picture_;
  bool stretch_ = false, center_ = false, proportional_ = false, transparent_ = false;
  bool incrementalDisplay_ = false, mosaic_ = false;
  bool drawing_ = false;
};

}  // namespace qv::controls

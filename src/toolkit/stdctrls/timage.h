// A control showing a picture: stretched, centred, scaled in proportion, or at its own size;
// a GIF of several frames animates. Its canvas draws into the picture's bitmap.
#pragma once
#include <memory>
#include "toolkit/controls/tgraphiccontrol.h"

namespace qv {

class TPicture;
class TTimerPeer;

class TImage : public TGraphicControl {
  QV_CLASS(TImage)
 public:
  explicit TImage(TComponent* owner);
  ~TImage() override;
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
  void SetAutoSize(bool v) override;
  // Where the picture is drawn in the client area.
  TRect DestRect() const;
  // Where a w x h picture goes in a cw x ch client area by the stretch, proportional and centre
  // rules; shared with the host's tiling image control.
  static TRect PlacePicture(int w, int h, int cw, int ch, bool stretch, bool proportional, bool center);
  // The picture's bitmap canvas, giving an empty picture a w x h bitmap first.
  static TCanvas* BitmapCanvasOf(TPicture* picture, int w, int h);
  // The frame of an animation being shown.
  int Frame() const { return frame_; }
  QV_EVENT_ACCESSORS(OnProgress)

 protected:
  TPeerKind PeerKind() const override { return TPeerKind::PaintBox; }
  void PictureChanged();
  TMethod FOnProgress;

 private:
  static void PictureChangedThunk(void* data, TObject* sender);
  void NextFrame();
  TPicture* picture_;
  bool stretch_ = false, center_ = false, proportional_ = false, transparent_ = false;
  bool incrementalDisplay_ = false;
  bool drawing_ = false;
  int frame_ = 0;
  std::unique_ptr<TTimerPeer> animation_;
};

}  // namespace qv

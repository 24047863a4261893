#include "toolkit/stdctrls/timage.h"

#include "toolkit/backend/timagepeer.h"
#include "toolkit/backend/widgetbackend.h"
#include "toolkit/graphics/tbitmap.h"
#include "toolkit/graphics/tcanvas.h"
#include "toolkit/graphics/tgifimage.h"
#include "toolkit/graphics/ticon.h"
#include "toolkit/graphics/tmetafile.h"
#include "toolkit/graphics/tpicture.h"
#include "toolkit/kernel/etoolkiterror.h"
#include "toolkit/kernel/publish.h"

namespace qv {

QV_DEFINE_CLASS(TImage, TGraphicControl,
                PublishList({Prop<&TImage::Picture, &TImage::SetPicture>("Picture", ClassType<TPicture>("TPicture")),
                             Prop<&TImage::Center, &TImage::SetCenter>("Center", tiBoolean(), 0),
                             Prop<&TImage::IncrementalDisplay, &TImage::SetIncrementalDisplay>("IncrementalDisplay",
                                                                                               tiBoolean(), 0),
                             Prop<&TImage::Proportional, &TImage::SetProportional>("Proportional", tiBoolean(), 0),
                             Prop<&TImage::Stretch, &TImage::SetStretch>("Stretch", tiBoolean(), 0),
                             Prop<&TImage::Transparent, &TImage::SetTransparent>("Transparent", tiBoolean(), 0),
                             Event<&TImage::FOnProgress>("OnProgress", "TProgressEvent")},
                            "Align Anchors AutoSize Center Constraints DragCursor DragKind DragMode Enabled "
                            "IncrementalDisplay ParentShowHint Picture PopupMenu Proportional ShowHint Stretch "
                            "Transparent Visible OnClick OnContextPopup OnDblClick OnDragDrop OnDragOver OnEndDock "
                            "OnEndDrag OnMouseActivate OnMouseDown OnMouseEnter OnMouseLeave OnMouseMove OnMouseUp "
                            "OnProgress OnStartDock OnStartDrag",
                            &TControl::CatalogProp))

TImage::TImage(TComponent* owner) : TGraphicControl(owner), picture_(new TPicture) {
  controlStyle_ |= csReplicatable;
  InitGeometry(0, 0, 105, 105);
  picture_->OnChange = MakeMethod(&PictureChangedThunk, this);
}

TImage::~TImage() {
  animation_.reset();
  picture_->OnChange = {};
  delete picture_;
}

void TImage::SetPicture(TPicture* v) { picture_->Assign(v); }

TCanvas* TImage::ImageCanvas() { return BitmapCanvasOf(picture_, Width(), Height()); }

TCanvas* TImage::BitmapCanvasOf(TPicture* picture, int w, int h) {
  if (!picture->Graphic()) {
    auto* bmp = new TBitmap;
    bmp->SetSize(w, h);
    picture->TakeGraphic(bmp);
  }
  auto* bmp = As<TBitmap>(picture->Graphic());
  if (!bmp) throw EToolkitError("EInvalidOperation", "Can only modify an image if it contains a bitmap");
  return bmp->Canvas();
}

#define QV_IMAGE_SETTER(Setter, field) \
  void TImage::Setter(bool v) {        \
    if (field == v) return;            \
    field = v;                         \
    PictureChanged();                  \
  }
QV_IMAGE_SETTER(SetStretch, stretch_)
QV_IMAGE_SETTER(SetCenter, center_)
QV_IMAGE_SETTER(SetProportional, proportional_)
QV_IMAGE_SETTER(SetTransparent, transparent_)

void TImage::SetAutoSize(bool v) {
  TGraphicControl::SetAutoSize(v);
  if (v) PictureChanged();
}

TRect TImage::DestRect() const {
  return PlacePicture(picture_->Width(), picture_->Height(), ClientWidth(), ClientHeight(), stretch_, proportional_,
                      center_);
}

TRect TImage::PlacePicture(int w, int h, int cw, int ch, bool stretch, bool proportional, bool center) {
  if (stretch || (proportional && (w > cw || h > ch))) {
    if (proportional && w > 0 && h > 0) {
      double x = double(w) / h;
      if (w > h) {
        w = cw;
        h = int(cw / x);
        if (h > ch) {
          h = ch;
          w = int(ch * x);
        }
      } else {
        h = ch;
        w = int(ch * x);
        if (w > cw) {
          w = cw;
          h = int(cw / x);
        }
      }
    } else {
      w = cw;
      h = ch;
    }
  }
  TRect r{0, 0, w, h};
  if (center) r = TRect::Bounds((cw - w) / 2, (ch - h) / 2, w, h);
  return r;
}

void TImage::Paint() {
  TCanvas* c = Canvas();
  TGraphic* g = picture_->Graphic();
  if (!c || !g || g->Empty()) return;
  drawing_ = true;
  try {
    auto* gif = As<TGIFImage>(g);
    if (gif && gif->FrameCount() > 0)
      c->DrawImage(DestRect(), *gif->Frame(frame_ % gif->FrameCount()));
    else
      c->StretchDraw(DestRect(), g);
  } catch (...) {
    drawing_ = false;
    throw;
  }
  drawing_ = false;
}

void TImage::PictureChangedThunk(void* data, TObject*) { static_cast<TImage*>(data)->PictureChanged(); }

void TImage::PictureChanged() {
  TGraphic* g = picture_->Graphic();
  if (AutoSize() && picture_->Width() > 0 && picture_->Height() > 0) {
    int w = Width(), h = Height();
    if (Align() == alNone || Align() == alLeft || Align() == alRight) w = picture_->Width();
    if (Align() == alNone || Align() == alTop || Align() == alBottom) h = picture_->Height();
    SetBounds(Left(), Top(), w, h);
  }
  if (g && !As<TMetafile>(g) && !As<TIcon>(g) && g->Transparent() != transparent_) {
    auto saved = picture_->OnChange;
    picture_->OnChange = {};
    g->SetTransparent(transparent_);
    picture_->OnChange = saved;
  }
  // Animated GIFs step through their frames.
  auto* gif = As<TGIFImage>(g);
  if (gif && gif->FrameCount() > 1) {
    if (!animation_) animation_ = WidgetBackend::CreateTimer([this] { NextFrame(); });
    frame_ = 0;
    if (animation_) animation_->Start(gif->FrameDelay(0));
  } else if (animation_) {
    animation_->Stop();
    frame_ = 0;
  }
  if (drawing_) return;
  Invalidate();
}

void TImage::NextFrame() {
  // Moves to the next frame, wrapping to 0 (with 3 frames: 0, 1, 2, 0), and restarts the timer
  // with that frame's own delay. If the picture is no longer a GIF of two or more frames, it
  // returns without restarting, so the animation stops.
  auto* gif = As<TGIFImage>(picture_->Graphic());
  if (!gif || gif->FrameCount() < 2) return;
  frame_ = (frame_ + 1) % gif->FrameCount();
  animation_->Start(gif->FrameDelay(frame_));
  Invalidate();
}

}  // namespace qv

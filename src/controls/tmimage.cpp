/*
 * An image control that owns a TPicture and either places it by the toolkit image's rules or tiles
 * it when Mosaic is on. The picture's OnChange reaches PictureChanged through a static thunk.
 * PictureChanged resizes for AutoSize, sets the graphic's transparency from the Transparent
 * property and invalidates the control. Paint sets drawing_, so changes raised while the graphic
 * is drawn do not invalidate again.
 */
#include "controls/tmimage.h"

#include "toolkit/graphics/tbitmap.h"
#include "toolkit/graphics/tcanvas.h"
#include "toolkit/graphics/ticon.h"
#include "toolkit/graphics/tmetafile.h"
#include "toolkit/graphics/tpicture.h"
#include "toolkit/kernel/etoolkiterror.h"
#include "toolkit/kernel/publish.h"
#include "toolkit/stdctrls/timage.h"

namespace qv::controls {

using M = TMImage;
QV_DEFINE_CLASS(TMImage, TGraphicControl,
                PublishList({Prop<&M::Picture, &M::SetPicture>("Picture", ClassType<TPicture>("TPicture")),
                             Prop<&M::Center, &M::SetCenter>("Center", tiBoolean(), 0),
                             Prop<&M::IncrementalDisplay, &M::SetIncrementalDisplay>("IncrementalDisplay", tiBoolean(),
                                                                                     0),
                             Prop<&M::Mosaic, &M::SetMosaic>("Mosaic", tiBoolean(), 0),
                             Prop<&M::Proportional, &M::SetProportional>("Proportional", tiBoolean(), 0),
                             Prop<&M::Stretch, &M::SetStretch>("Stretch", tiBoolean(), 0),
                             Prop<&M::Transparent, &M::SetTransparent>("Transparent", tiBoolean(), 0),
                             Event<&M::FOnProgress>("OnProgress", "TProgressEvent")},
                            "Picture AutoSize Center Stretch Proportional Transparent IncrementalDisplay Mosaic Align "
                            "Anchors Constraints DragCursor DragKind DragMode Enabled ParentShowHint PopupMenu "
                            "ShowHint Visible OnClick OnContextPopup OnDblClick OnDragDrop OnDragOver OnEndDock "
                            "OnEndDrag OnMouseEnter OnMouseLeave OnMouseDown OnMouseMove OnMouseUp OnProgress "
                            "OnStartDock OnStartDrag",
                            &TControl::CatalogProp))

TMImage::TMImage(TComponent* owner) : TGraphicControl(owner), picture_(new TPicture) {
  controlStyle_ |= csReplicatable;
  // Starts at 105 by 105 pixels.
  InitGeometry(0, 0, 105, 105);
  picture_->OnChange = MakeMethod(&PictureChangedThunk, this);
}

TMImage::~TMImage() {
  // The change handler is cleared before the picture is deleted, so it no longer points at this
  // control.
  picture_->OnChange = {};
  delete picture_;
}

void TMImage::SetPicture(TPicture* v) { picture_->Assign(v); }

TCanvas* TMImage::ImageCanvas() { return TImage::BitmapCanvasOf(picture_, Width(), Height()); }

// Each generated setter ignores an unchanged value; otherwise it runs PictureChanged, so size,
// transparency and repaint follow the new flag.
#define QV_MIMAGE_SETTER(Setter, field) \
  void TMImage::Setter(bool v) {        \
    if (field == v) return;             \
    field = v;                          \
    PictureChanged();                   \
  }
QV_MIMAGE_SETTER(SetStretch, stretch_)
QV_MIMAGE_SETTER(SetCenter, center_)
QV_MIMAGE_SETTER(SetProportional, proportional_)
QV_MIMAGE_SETTER(SetTransparent, transparent_)

void TMImage::SetMosaic(bool v) {
  // Mosaic only changes how the picture is drawn, so a repaint is enough and PictureChanged is not
  // needed.
  if (mosaic_ == v) return;
  mosaic_ = v;
  Invalidate();
}

void TMImage::SetAutoSize(bool v) {
  TGraphicControl::SetAutoSize(v);
  // Turning AutoSize on fits the control to the current picture right away.
  if (v) PictureChanged();
}

TRect TMImage::DestRect() const {
  return TImage::PlacePicture(picture_->Width(), picture_->Height(), ClientWidth(), ClientHeight(), stretch_,
                              proportional_, center_);
}

// Mosaic: the picture unscaled at every (i * w, j * h) from the origin while inside the control.
void TMImage::Paint() {
  TCanvas* c = Canvas();
  TGraphic* g = picture_->Graphic();
  if (!c || !g || g->Empty()) return;
  drawing_ = true;
  try {
    int w = picture_->Width(), h = picture_->Height();
    // For example, a 40 by 30 picture on a 100 by 70 control is drawn at x 0, 40 and 80 and at y
    // 0, 30 and 60, nine copies, with the last column and row running past the edge.
    if (mosaic_ && w > 0 && h > 0) {
      for (int y = 0; y < Height(); y += h)
        for (int x = 0; x < Width(); x += w) c->Draw(x, y, g);
    } else {
      c->StretchDraw(DestRect(), g);
    }
  } catch (...) {
    // drawing_ is reset before rethrowing, so a failed paint does not suppress invalidation for
    // later changes.
    drawing_ = false;
    throw;
  }
  drawing_ = false;
}

void TMImage::PictureChangedThunk(void* data, TObject*) { static_cast<TMImage*>(data)->PictureChanged(); }

void TMImage::PictureChanged() {
  TGraphic* g = picture_->Graphic();
  // Only the sides not fixed by alignment follow the picture. alLeft and alRight keep the height,
  // alTop and alBottom keep the width, and any other alignment except alNone keeps both.
  if (AutoSize() && picture_->Width() > 0 && picture_->Height() > 0) {
    int w = Width(), h = Height();
    if (Align() == alNone || Align() == alLeft || Align() == alRight) w = picture_->Width();
    if (Align() == alNone || Align() == alTop || Align() == alBottom) h = picture_->Height();
    SetBounds(Left(), Top(), w, h);
  }
  // Metafiles and icons are left alone. For other graphics, OnChange is detached while
  // transparency is set, so that change does not re-enter PictureChanged.
  if (g && !As<TMetafile>(g) && !As<TIcon>(g) && g->Transparent() != transparent_) {
    auto saved = picture_->OnChange;
    picture_->OnChange = {};
    g->SetTransparent(transparent_);
    picture_->OnChange = saved;
  }
  // A change raised while Paint is drawing stops here, so the control being painted is not
  // invalidated again.
  if (drawing_) return;
  Invalidate();
}

}  // namespace qv::controls

#include "toolkit/graphics/tpicture.h"

#include "toolkit/graphics/tbitmap.h"
#include "toolkit/graphics/ticon.h"
#include "toolkit/graphics/tpngobject.h"
#include "toolkit/kernel/etoolkiterror.h"
#include "toolkit/kernel/publish.h"

namespace qv {

QV_DEFINE_CLASS(TPicture, TPersistent, {})

TPicture::~TPicture() { delete graphic_; }

void TPicture::Replace(TGraphic* g) {
  delete graphic_;
  graphic_ = g;
  if (g) g->OnChange = MakeMethod(&GraphicChanged, this);
  CallEvent<TNotifyEvent>(OnChange, this);
}

void TPicture::GraphicChanged(void* data, TObject*) {
  auto* self = static_cast<TPicture*>(data);
  CallEvent<TNotifyEvent>(self->OnChange, self);
}

void TPicture::Assign(TPersistent* source) {
  if (!source) return Replace(nullptr);
  if (auto* p = As<TPicture>(source)) return SetGraphic(p->graphic_);
  if (auto* g = As<TGraphic>(source)) return SetGraphic(g);
  TPersistent::Assign(source);
}

void TPicture::SetGraphic(TGraphic* v) {
  if (!v) return Replace(nullptr);
  auto* copy = static_cast<TGraphic*>(v->ClassInfo()->CreateObject());
  copy->Assign(v);
  Replace(copy);
}

TBitmap* TPicture::Bitmap() {
  if (!As<TBitmap>(graphic_)) Replace(new TBitmap);
  return static_cast<TBitmap*>(graphic_);
}

TIcon* TPicture::Icon() {
  if (!As<TIcon>(graphic_)) Replace(new TIcon);
  return static_cast<TIcon*>(graphic_);
}

int TPicture::Width() const { return graphic_ ? graphic_->Width() : 0; }
int TPicture::Height() const { return graphic_ ? graphic_->Height() : 0; }

void TPicture::LoadFromFile(const std::string& path) {
  std::string ext =
      LowerAscii(path.substr(path.find_last_of('.') == std::string::npos ? path.size() : path.find_last_of('.')));
  TGraphic* g = ext == ".png"   ? static_cast<TGraphic*>(new TPNGObject)
                : ext == ".ico" ? static_cast<TGraphic*>(new TIcon)
                                : static_cast<TGraphic*>(new TBitmap);
  try {
    g->LoadFromFile(path);
  } catch (...) {
    delete g;
    throw;
  }
  Replace(g);
}

void TPicture::SaveToFile(const std::string& path) {
  if (graphic_) graphic_->SaveToFile(path);
}

}  // namespace qv

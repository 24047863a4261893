/*
 * Owns at most one graphic through graphic_, changed only by Replace, which deletes the old one,
 * routes the new graphic's OnChange to the picture's own, and fires OnChange. Copying, loading a
 * file and reading streamed data each create and fill a new object first and delete it if that
 * throws, so a failure leaves the current graphic untouched. Streamed data is one length byte, the
 * class name, then the graphic's WriteData.
 */
#include "toolkit/graphics/tpicture.h"

#include "toolkit/graphics/tbitmap.h"
#include "toolkit/graphics/tgifimage.h"
#include "toolkit/graphics/ticon.h"
#include "toolkit/graphics/tjpegimage.h"
#include "toolkit/graphics/tmetafile.h"
#include "toolkit/graphics/tpngobject.h"
#include "toolkit/kernel/classinfo.h"
#include "toolkit/kernel/etoolkiterror.h"
#include "toolkit/kernel/publish.h"
#include "toolkit/kernel/tfiler.h"

namespace qv {

QV_DEFINE_CLASS(TPicture, TPersistent, {})

TPicture::~TPicture() { delete graphic_; }

void TPicture::Replace(TGraphic* g) {
  // Without this, replacing with the current graphic would delete it and keep a dangling pointer.
  if (g == graphic_) return;
  delete graphic_;
  graphic_ = g;
  // The picture passes itself as the data that GraphicChanged casts back.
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
  if (v == graphic_) return;
  // Created through the class record, so the copy has the source's own class rather than just
  // TGraphic.
  auto* copy = static_cast<TGraphic*>(v->ClassInfo()->CreateObject());
  try {
    copy->Assign(v);
  } catch (...) {
    delete copy;
    throw;
  }
  Replace(copy);
}

TBitmap* TPicture::Bitmap() {
  // Any other kind, or none, is discarded for an empty bitmap, which fires OnChange.
  if (!As<TBitmap>(graphic_)) Replace(new TBitmap);
  return static_cast<TBitmap*>(graphic_);
}

TIcon* TPicture::Icon() {
  if (!As<TIcon>(graphic_)) Replace(new TIcon);
  return static_cast<TIcon*>(graphic_);
}

int TPicture::Width() const { return graphic_ ? graphic_->Width() : 0; }
int TPicture::Height() const { return graphic_ ? graphic_->Height() : 0; }

const TClassInfo* TPicture::ClassOfExtension(const std::string& ext) {
  std::string e = LowerAscii(ext);
  if (e == ".bmp") return &TBitmap::StaticClassInfo();
  if (e == ".png") return &TPNGObject::StaticClassInfo();
  if (e == ".jpg" || e == ".jpeg" || e == ".jpe" || e == ".jfif") return &TJPEGImage::StaticClassInfo();
  if (e == ".gif") return &TGIFImage::StaticClassInfo();
  if (e == ".ico") return &TIcon::StaticClassInfo();
  if (e == ".wmf" || e == ".emf") return &TMetafile::StaticClassInfo();
  return nullptr;
}

const TClassInfo* TPicture::ClassOfTypeWord(const std::string& word) {
  std::string w = LowerAscii(word);
  if (w == "png") return &TPNGObject::StaticClassInfo();
  if (w == "jpeg" || w == "jpg") return &TJPEGImage::StaticClassInfo();
  if (w == "gif") return &TGIFImage::StaticClassInfo();
  if (w == "ico") return &TIcon::StaticClassInfo();
  if (w == "bmp") return &TBitmap::StaticClassInfo();
  return nullptr;
}

void TPicture::LoadFromFile(const std::string& path) {
  size_t dot = path.find_last_of('.');
  size_t slash = path.find_last_of("/\\");
  // A dot counts only after the last separator: dir.v2/file gives no extension, and dir/pic.PNG
  // gives .PNG, which is matched case-insensitively.
  std::string ext = dot == std::string::npos || (slash != std::string::npos && dot < slash) ? "" : path.substr(dot);
  const TClassInfo* cls = ClassOfExtension(ext);
  if (!cls)
    throw EToolkitError("EInvalidGraphic",
                        FormatMessage("Unknown picture file extension (%s)", ext.empty() ? ext : ext.substr(1)));
  auto* g = static_cast<TGraphic*>(cls->CreateObject());
  try {
    g->LoadFromFile(path);
  } catch (...) {
    delete g;
    throw;
  }
  Replace(g);
}

void TPicture::SaveToFile(const std::string& path) {
  // Without a graphic, nothing is written and no error is raised.
  if (graphic_) graphic_->SaveToFile(path);
}

std::string TPicture::Data() const {
  if (!graphic_) return {};
  const std::string& name = graphic_->ClassInfo()->Name();
  // Example: a TBitmap gives byte 7, then TBitmap, then the bitmap's own data.
  std::string out(1, char(name.size()));
  out += name;
  out += graphic_->WriteData();
  return out;
}

void TPicture::SetData(const std::string& data) {
  if (data.empty()) return Replace(nullptr);
  // Read as unsigned, so lengths above 127 stay positive.
  size_t n = uint8_t(data[0]);
  if (data.size() < 1 + n) throw EToolkitError("EReadError", "Invalid picture data");
  std::string name = data.substr(1, n);
  const TClassInfo* cls = nullptr;
  // Among case-insensitive matches that descend from TGraphic, the last one registered wins.
  for (const TClassInfo* c : TClassInfo::All())
    if (SameText(c->Name(), name) && c->InheritsFrom(&TGraphic::StaticClassInfo())) cls = c;
  if (!cls) throw EToolkitError("EReadError", FormatMessage("Class %s not found", name));
  auto* g = static_cast<TGraphic*>(cls->CreateObject());
  try {
    if (data.size() > 1 + n) g->ReadData(data.substr(1 + n));
  } catch (...) {
    delete g;
    throw;
  }
  Replace(g);
}

void TPicture::DefineProperties(TFiler& filer) {
  // Written only when the picture holds a non-empty graphic.
  filer.DefineBinaryProperty(
      "Data", [this](const std::string& bytes) { SetData(bytes); }, [this] { return Data(); },
      graphic_ && !graphic_->Empty());
}

}  // namespace qv

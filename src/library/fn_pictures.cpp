// Pictures, bitmaps and icons (_TPictureLib): files, streams and byte strings in the picture
// formats, copies between graphics, bitmaps with a margin, screen capture and BMP to JPEG.
#include <filesystem>
#include <string>

#include "library/calls.h"
#include "library/libraries.h"
#include "toolkit/backend/graphicsbackend.h"
#include "toolkit/backend/timagepeer.h"
#include "toolkit/graphics/tbitmap.h"
#include "toolkit/graphics/tcanvas.h"
#include "toolkit/graphics/ticon.h"
#include "toolkit/graphics/tjpegimage.h"
#include "toolkit/graphics/tpicture.h"
#include "toolkit/kernel/classinfo.h"
#include "toolkit/kernel/etoolkiterror.h"
#include "toolkit/kernel/tmemorystream.h"

namespace qv::lib {
namespace {

// Each of these helpers throws through requiredArg when argument i is not an object of the wanted
// class, so the handlers below never see null.
TPicture* pictureArg(DeclaredCall& c, int i) { return requiredArg<TPicture>(c[i]); }
TGraphic* graphicArg(DeclaredCall& c, int i) { return requiredArg<TGraphic>(c[i]); }

// Returns the last extension with its dot and in its own case, e.g. "dir/a.ICO" gives ".ICO";
// callers lower it before comparing.
std::string extensionOf(const std::string& path) {
  std::filesystem::path p(path);
  return p.extension().string();
}

// The file's extension picks the graphic class the picture loads into.
void pictureLoadFile(DeclaredCall& c) { pictureArg(c, 0)->LoadFromFile(c[1].value.toString()); }

void pictureSaveFile(DeclaredCall& c) { pictureArg(c, 0)->SaveToFile(c[1].value.toString()); }

// A picture's current graphic, or a bitmap or icon itself.
TGraphic* streamTarget(DeclaredCall& c) {
  // A picture with no graphic throws; any other class, or no object at all, gives null, and the
  // stream handlers then do nothing.
  TObject* obj = objectArg(c[0]);
  if (auto* p = As<TPicture>(obj)) {
    if (!p->Graphic()) throw EToolkitError("EInvalidGraphicOperation", "The picture holds no graphic");
    return p->Graphic();
  }
  if (As<TBitmap>(obj) || As<TIcon>(obj)) return static_cast<TGraphic*>(obj);
  return nullptr;
}

// The stream is read from its current position.
void pictureLoadStream(DeclaredCall& c) {
  TStream* s = requiredArg<TStream>(c[1]);
  if (TGraphic* g = streamTarget(c)) g->LoadFromStream(s);
}

void pictureSaveStream(DeclaredCall& c) {
  TStream* s = requiredArg<TStream>(c[1]);
  if (TGraphic* g = streamTarget(c)) g->SaveToStream(s);
}

// PNG, JPEG and GIF data go through a temporary image the picture copies; icons and bitmaps
// are read by the picture's own graphic of that class.
void pictureLoadStr(DeclaredCall& c) {
  // The type word is lowered, so "PNG" and "png" match, and a word with no class known to TPicture
  // leaves the picture unchanged.
  TPicture* p = pictureArg(c, 0);
  std::string data = c[1].asString();
  std::string word = LowerAscii(c[2].asString());
  const TClassInfo* cls = TPicture::ClassOfTypeWord(word);
  if (!cls) return;
  // Icons and bitmaps load into the picture's own graphic of that kind instead of a temporary one.
  if (word == "ico") return p->Icon()->LoadFromBytes(data);
  if (word == "bmp") return p->Bitmap()->LoadFromBytes(data);
  // The temporary graphic is owned by the unique_ptr and freed on return or on a throw, after the
  // picture has copied it.
  std::unique_ptr<TGraphic> temp(static_cast<TGraphic*>(cls->CreateObject()));
  temp->LoadFromBytes(data);
  p->Assign(temp.get());
}

void pictureAssign(DeclaredCall& c) {
  auto* target = requiredArg<TPersistent>(c[0]);
  TPicture* source = pictureArg(c, 1);
  // The target takes the picture's current graphic, not the picture object itself.
  target->Assign(source->Graphic());
}

void pictureBitmapAssign(DeclaredCall& c) {
  TPicture* p = pictureArg(c, 0);
  // The source may be null; it is passed on as it is.
  auto* source = objectArgAs<TPersistent>(c[1]);
  p->Bitmap()->Assign(source);
}

void pictureClear(DeclaredCall& c) { pictureArg(c, 0)->Assign(nullptr); }

// Makes a new bitmap the picture's size with the picture's graphic drawn at 0, 0; release hands it
// to the script handle.
void pictureBitmap(DeclaredCall& c) {
  TPicture* p = pictureArg(c, 0);
  auto bmp = std::make_unique<TBitmap>();
  bmp->SetSize(p->Width(), p->Height());
  bmp->Canvas()->Draw(0, 0, p->Graphic());
  c.result = handleValue(bmp.release());
}

void pictureConvert(DeclaredCall&) {}

void bitmapCreate(DeclaredCall& c) {
  // Unlike the other constructors, the handle is returned as decimal text and not as a handle
  // value.
  auto* bmp = new TBitmap;
  c.result = Variant::bytes(std::to_string(int32_t(bridge::handleOf(bmp))));
}

void bitmapLoadFile(DeclaredCall& c) {
  TGraphic* g = graphicArg(c, 0);
  std::string path = c[1].value.toString();
  // The error_code overload keeps is_regular_file from throwing, so a missing path or a folder
  // loads nothing and raises no error.
  std::error_code ec;
  if (std::filesystem::is_regular_file(path, ec)) g->LoadFromFile(path);
}

void bitmapSaveFile(DeclaredCall& c) { graphicArg(c, 0)->SaveToFile(c[1].value.toString()); }

void bitmapLoadStr(DeclaredCall& c) {
  TGraphic* g = graphicArg(c, 0);
  TMemoryStream s;
  std::string data = c[1].asString();
  // WriteBuffer leaves the position at the end, so it is reset to 0 to let the graphic read from
  // the start.
  s.WriteBuffer(data.data(), int64_t(data.size()));
  s.SetPosition(0);
  g->LoadFromStream(&s);
}

void bitmapSaveStr(DeclaredCall& c) {
  TGraphic* g = graphicArg(c, 0);
  TMemoryStream s;
  g->SaveToStream(&s);
  // The whole stream, from its memory start for Size bytes, becomes the string result.
  c.writer.setString(std::string(s.Memory(), size_t(s.Size())));
}

void bitmapAssign(DeclaredCall& c) {
  auto* target = requiredArg<TPersistent>(c[0]);
  target->Assign(objectArgAs<TPersistent>(c[1]));
}

void bitmapCanvas(DeclaredCall& c) { c.result = handleValue(requiredArg<TBitmap>(c[0])->Canvas()); }

void bitmapSize(DeclaredCall& c) { graphicArg(c, 0)->SetSize(int(c[1].asInteger()), int(c[2].asInteger())); }

void iconCreate(DeclaredCall& c) { c.result = handleValue(new TIcon); }

// The icon takes the image with the bitmap's automatic transparency: pixels of its
// bottom-left colour become transparent.
void iconFromBitmap(TIcon* icon, TBitmap* bmp) {
  // The caller's bitmap itself is changed to 32-bit pixels with automatic transparency before it
  // is copied.
  bmp->SetPixelFormat(pf32bit);
  bmp->SetTransparentMode(tmAuto);
  TBitmap masked;
  masked.Assign(bmp);
  masked.SetTransparent(true);
  const TImagePeer* img = masked.DrawImage();
  // An image that cannot be drawn or holds no pixels throws EConvertError and leaves the icon
  // unchanged.
  if (!img || img->Empty()) throw EToolkitError("EConvertError", "Cannot make an icon of an empty image");
  icon->SetImage(*img);
}

// Other files than icons are drawn into a bitmap of their size that becomes the icon.
void iconLoadFile(DeclaredCall& c) {
  auto* icon = requiredArg<TIcon>(c[0]);
  std::string path = c[1].value.toString();
  // A ".ico" file in any letter case is loaded directly; other formats go through a picture and a
  // bitmap.
  if (LowerAscii(extensionOf(path)) == ".ico") return icon->LoadFromFile(path);
  TPicture pic;
  pic.LoadFromFile(path);
  TBitmap bmp;
  bmp.SetSize(pic.Width(), pic.Height());
  bmp.Canvas()->Draw(0, 0, pic.Graphic());
  iconFromBitmap(icon, &bmp);
}

void iconSaveFile(DeclaredCall& c) { requiredArg<TIcon>(c[0])->SaveToFile(c[1].value.toString()); }

void iconAssign(DeclaredCall& c) { iconFromBitmap(requiredArg<TIcon>(c[0]), requiredArg<TBitmap>(c[1])); }

void iconAssignIco(DeclaredCall& c) { requiredArg<TPersistent>(c[0])->Assign(requiredArg<TPersistent>(c[1])); }

void iconEmpty(DeclaredCall& c) { c.result = Variant::boolean(!graphicArg(c, 0)->Empty()); }

void fileToBmpBorder(DeclaredCall& c) {
  auto* bmp = objectArgAs<TBitmap>(c[1]);
  // No bitmap means nothing is done; the bitmap is made transparent before loading, so that holds
  // even if loading fails.
  if (!bmp) return;
  bmp->SetTransparent(true);
  // Any error from reading the border or loading the file is swallowed, leaving the bitmap as far
  // as it got.
  try {
    int border = int(c[2].value.toInt());
    TPicture pic;
    pic.LoadFromFile(c[0].value.toString());
    // Each side grows by the border twice: a 100 x 50 image with border 5 gives a 110 x 60 bitmap,
    // drawn at 5, 5.
    bmp->SetSize(pic.Width() + 2 * border, pic.Height() + 2 * border);
    bmp->Canvas()->Draw(border, border, pic.Graphic());
  } catch (...) {
  }
}

// The w x h block of the screen at x, y, as BMP data.
void grabScreen(DeclaredCall& c) {
  int x = int(c[0].asInteger()), y = int(c[1].asInteger()), w = int(c[2].asInteger()), h = int(c[3].asInteger());
  TBitmap bmp;
  // A width or height of 0 or less skips the capture and returns the data of an empty bitmap.
  if (w > 0 && h > 0 && bmp.Image()) {
    // When the capture fails the bitmap is only sized, giving a blank w x h image.
    if (!GraphicsBackend::GrabScreen(x, y, w, h, *bmp.Image())) bmp.SetSize(w, h);
    bmp.SetImage(*bmp.Image());
  }
  c.writer.setString(bmp.SaveToBytes());
}

void bmpToJpeg(DeclaredCall& c) {
  std::string data = c[0].asString();
  TMemoryStream in;
  in.WriteBuffer(data.data(), int64_t(data.size()));
  in.SetPosition(0);
  TBitmap bmp;
  // The input must be BMP data; the bitmap's stream loader reads it.
  bmp.LoadFromStream(&in);
  TJPEGImage jpeg;
  // Format 0 selects 8-bit and 1 selects 24-bit; any other number keeps the JPEG's own default.
  int64_t format = c[1].asInteger();
  if (format == 0) jpeg.SetPixelFormat(jf8Bit);
  if (format == 1) jpeg.SetPixelFormat(jf24Bit);
  jpeg.SetCompressionQuality(int(c[2].asInteger()));
  jpeg.Assign(&bmp);
  TMemoryStream out;
  jpeg.SaveToStream(&out);
  c.writer.setString(std::string(out.Memory(), size_t(out.Size())));
}

// Each entry binds a script function name in a library to its handler.
constexpr Declared kDeclared[] = {
    {Lib::PictureLib, "picture_loadfile", "uu", pictureLoadFile},
    {Lib::PictureLib, "picture_savefile", "uu", pictureSaveFile},
    {Lib::PictureLib, "tbitmap_create", "", bitmapCreate},
    {Lib::PictureLib, "bitmap_loadfile", "uu", bitmapLoadFile},
    {Lib::PictureLib, "bitmap_savefile", "uu", bitmapSaveFile},
    {Lib::PictureLib, "ticon_create", "", iconCreate},
    {Lib::PictureLib, "icon_loadfile", "uu", iconLoadFile},
    {Lib::PictureLib, "icon_savefile", "uu", iconSaveFile},
    {Lib::PictureLib, "picture_convert", "", pictureConvert},
    {Lib::PictureLib, "bitmap_assign", "uu", bitmapAssign},
    {Lib::PictureLib, "picture_bitmap", "u", pictureBitmap},
    {Lib::PictureLib, "icon_assign", "uu", iconAssign},
    {Lib::PictureLib, "icon_empty", "u", iconEmpty},
    {Lib::PictureLib, "picture_assign", "uu", pictureAssign},
    {Lib::PictureLib, "picture_clear", "u", pictureClear},
    {Lib::PictureLib, "picture_bitmap_assign", "uu", pictureBitmapAssign},
    {Lib::PictureLib, "icon_assign_ico", "uu", iconAssignIco},
    {Lib::PictureLib, "picture_loadstream", "uu", pictureLoadStream},
    {Lib::PictureLib, "picture_savestream", "uu", pictureSaveStream},
    {Lib::PictureLib, "convert_file_to_bmp_border", "uuu", fileToBmpBorder},
    {Lib::PictureLib, "bitmap_loadstr", "uu", bitmapLoadStr},
    {Lib::PictureLib, "bitmap_savestr", "u", bitmapSaveStr},
    {Lib::PictureLib, "bitmap_canvas", "u", bitmapCanvas},
    {Lib::PictureLib, "bitmap_size", "uuu", bitmapSize},
    {Lib::PictureLib, "picture_loadstr", "uuu", pictureLoadStr},
    {Lib::PictureLib, "ds_imagegrabscreen", "uuuu", grabScreen},
    {Lib::PictureLib, "ds_bmp2jpeg", "uuu", bmpToJpeg},
};

}  // namespace

extern const Family pictureFamily{kDeclared};

}  // namespace qv::lib

// Base of pictures held in memory (bitmaps, icons, PNG, JPEG and GIF images, metafiles): an
// image with load and save.
#pragma once
#include <memory>
#include <string>
#include "toolkit/kernel/events.h"
#include "toolkit/kernel/toolkittypes.h"
#include "toolkit/kernel/tpersistent.h"

namespace qv {

class TImagePeer;
class TStream;

class TGraphic : public TPersistent {
  QV_CLASS(TGraphic)
 public:
  TGraphic();
  ~TGraphic() override;
  void Assign(TPersistent* source) override;

  virtual bool Empty() const;
  virtual int Width() const;
  virtual int Height() const;
  virtual void SetWidth(int v) { SetSize(v, Height()); }
  virtual void SetHeight(int v) { SetSize(Width(), v); }
  virtual void SetSize(int width, int height);
  bool Transparent() const { return transparent_; }
  virtual void SetTransparent(bool v);
  bool Modified() const { return modified_; }
  void SetModified(bool v) { modified_ = v; }

  // Decoding is by content; throw EInvalidGraphic / EFOpenError / EFCreateError.
  virtual void LoadFromFile(const std::string& path);
  virtual void SaveToFile(const std::string& path);
  void LoadFromStream(TStream* stream);
  void SaveToStream(TStream* stream);
  virtual void LoadFromBytes(const std::string& bytes);
  virtual std::string SaveToBytes() const;
  // The graphic as a form streams it ("Data", and inside a picture's data): its file image,
  // which bitmaps and JPEG images prefix with its 32-bit size.
  virtual void ReadData(const std::string& bytes) { LoadFromBytes(bytes); }
  virtual std::string WriteData() const { return SaveToBytes(); }
  void DefineProperties(TFiler& filer) override;

  // The pixels; null only when no window system part made images.
  TImagePeer* Image() const { return image_.get(); }
  void SetImage(const TImagePeer& image);  // copies
  // Pixels as drawn: the image with transparency applied (a bitmap's transparent colour).
  virtual const TImagePeer* DrawImage() const { return image_.get(); }
  // Whether this graphic can be drawn at all (metafiles without a renderer cannot).
  virtual void CheckDrawable() const {}

  TMethod OnChange;  // TNotifyEvent

 protected:
  // File format written by SaveToFile/SaveToStream ("BMP", "PNG", "ICO", "JPEG", "GIF").
  virtual const char* FormatName() const { return "BMP"; }
  // The decoder hint for loading; null decodes by content only.
  virtual const char* LoadHint() const { return nullptr; }
  virtual void ImageReplaced() {}
  void Changed();

 private:
  std::unique_ptr<TImagePeer> image_;
  bool transparent_ = false;
  bool modified_ = false;
};

// Data with its 32-bit little-endian size in front, and back (data without a size that
// matches is taken whole).
std::string SizePrefixed(const std::string& bytes);
std::string WithoutSizePrefix(const std::string& bytes);

}  // namespace qv

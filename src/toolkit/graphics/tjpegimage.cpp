/*
 * Keeps the bytes a JPEG was loaded from and writes them back until ImageReplaced drops them;
 * without kept bytes, the pixels are compressed at quality_. Choosing jf8Bit turns the pixels
 * gray.
 */
#include "toolkit/graphics/tjpegimage.h"

#include "toolkit/backend/timagepeer.h"
#include "toolkit/kernel/publish.h"

namespace qv {

QV_DEFINE_CLASS(TJPEGImage, TGraphic, {})

void TJPEGImage::Assign(TPersistent* source) {
  if (auto* j = As<TJPEGImage>(source)) {
    quality_ = j->quality_;
    pixelFormat_ = j->pixelFormat_;
    TGraphic::Assign(source);
    // Set after the base Assign, so any ImageReplaced call during it cannot clear the copied
    // bytes.
    data_ = j->data_;
    return;
  }
  TGraphic::Assign(source);
}

void TJPEGImage::LoadFromBytes(const std::string& bytes) {
  TGraphic::LoadFromBytes(bytes);
  data_ = bytes;
}

std::string TJPEGImage::SaveToBytes() const {
  if (!data_.empty()) return data_;
  return Image() ? Image()->Save("JPEG", quality_) : std::string();
}

void TJPEGImage::SetPixelFormat(TJPEGPixelFormat v) {
  if (pixelFormat_ == v) return;
  pixelFormat_ = v;
  if (v == jf8Bit && Image() && !Empty()) {
    Image()->MakeGrayscale();
    ImageReplaced();
  }
  Changed();
}

void TJPEGImage::ImageReplaced() {
  data_.clear();
  if (pixelFormat_ == jf8Bit && Image() && !Empty()) Image()->MakeGrayscale();
}

}  // namespace qv

/*
 * Keeps the GIF bytes last loaded together with their decoded frames and delays. SaveToBytes
 * returns those bytes until a pixel change clears them through ImageReplaced.
 */
#include "toolkit/graphics/tgifimage.h"

#include "toolkit/backend/timagepeer.h"
#include "toolkit/kernel/publish.h"

namespace qv {

QV_DEFINE_CLASS(TGIFImage, TGraphic, {})

TGIFImage::TGIFImage() = default;
TGIFImage::~TGIFImage() = default;

void TGIFImage::Assign(TPersistent* source) {
  if (auto* g = As<TGIFImage>(source); g && !g->data_.empty()) return LoadFromBytes(g->data_);
  TGraphic::Assign(source);
}

void TGIFImage::LoadFromBytes(const std::string& bytes) {
  // The base load calls ImageReplaced. The flag keeps that call from clearing anything, and the
  // fields are refilled below.
  loading_ = true;
  try {
    TGraphic::LoadFromBytes(bytes);
  } catch (...) {
    loading_ = false;
    throw;
  }
  loading_ = false;
  data_ = bytes;
  frames_.clear();
  delays_ = Image()->LoadFrames(bytes, frames_);
  Changed();
}

std::string TGIFImage::SaveToBytes() const {
  if (!data_.empty()) return data_;
  return Image() ? Image()->Save("GIF") : std::string();
}

void TGIFImage::ImageReplaced() {
  if (loading_) return;
  data_.clear();
  frames_.clear();
  delays_.clear();
}

}  // namespace qv

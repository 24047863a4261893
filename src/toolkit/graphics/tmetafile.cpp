/*
 * Keeps a metafile's bytes as loaded and reads its size from whichever header LoadFromBytes
 * recognises; the bytes are saved back unchanged. Drawing goes through CheckDrawable, which throws
 * for any non-empty metafile.
 */
#include "toolkit/graphics/tmetafile.h"

#include <cstdint>
#include <cstring>
#include "toolkit/kernel/etoolkiterror.h"
#include "toolkit/kernel/publish.h"

namespace qv {

QV_DEFINE_CLASS(TMetafile, TGraphic, {})

namespace {
// Reads in host byte order with no bounds check; each caller in LoadFromBytes checks the size
// first.
uint32_t U32(const std::string& b, size_t at) {
  uint32_t v = 0;
  std::memcpy(&v, b.data() + at, 4);
  return v;
}
int32_t I32(const std::string& b, size_t at) { return int32_t(U32(b, at)); }
int16_t I16(const std::string& b, size_t at) {
  int16_t v = 0;
  std::memcpy(&v, b.data() + at, 2);
  return v;
}
uint16_t U16(const std::string& b, size_t at) { return uint16_t(I16(b, at)); }
}  // namespace

void TMetafile::Assign(TPersistent* source) {
  if (auto* m = As<TMetafile>(source)) {
    data_ = m->data_;
    width_ = m->width_;
    height_ = m->height_;
    enhanced_ = m->enhanced_;
    Changed();
    return;
  }
  if (!source) {
    data_.clear();
    width_ = height_ = 0;
    Changed();
    return;
  }
  TGraphic::Assign(source);
}

void TMetafile::SetSize(int width, int height) {
  width_ = width;
  height_ = height;
  Changed();
}

// Size in pixels at 96 per inch: the placeable header's box over its units per inch, or the
// EMF header's frame (in 0.01 mm).
void TMetafile::LoadFromBytes(const std::string& b) {
  if (b.size() >= 22 && U32(b, 0) == 0x9AC6CDD7u) {
    int inch = U16(b, 14);
    // U16 is unsigned, so only 0 falls back here. Example: a box from 0 to 2880 at 1440 per inch
    // gives 2880*96/1440 = 192 pixels.
    if (inch <= 0) inch = 1440;
    width_ = (I16(b, 10) - I16(b, 6)) * 96 / inch;
    height_ = (I16(b, 12) - I16(b, 8)) * 96 / inch;
    enhanced_ = false;
  } else if (b.size() >= 88 && U32(b, 0) == 1 && U32(b, 40) == 0x464D4520u) {
    // Widened to 64 bits before the multiply by 96; a frame from 0 to 2540 hundredths of a
    // millimetre is one inch, giving 96 pixels.
    width_ = int((int64_t(I32(b, 32)) - I32(b, 24)) * 96 / 2540);
    height_ = int((int64_t(I32(b, 36)) - I32(b, 28)) * 96 / 2540);
    enhanced_ = true;
  } else if (b.size() >= 18 && (U16(b, 0) == 1 || U16(b, 0) == 2) && U16(b, 2) == 9) {
    width_ = height_ = 0;  // a plain WMF carries no size
    enhanced_ = false;
  } else {
    throw EToolkitError("EInvalidGraphic", "Metafile is not valid");
  }
  // Stored only after a header matched, so a throw leaves the previous data and size in place.
  data_ = b;
  Changed();
}

const TImagePeer* TMetafile::DrawImage() const {
  CheckDrawable();
  return nullptr;
}

void TMetafile::CheckDrawable() const {
  if (!data_.empty())
    throw EToolkitError("EInvalidGraphicOperation", "Cannot draw a metafile: no metafile renderer on this system");
}

}  // namespace qv

/*
 * Icon graphic that checks the ICO header before decoding and keeps the raw file for saving.
 */
#include "toolkit/graphics/ticon.h"

#include "toolkit/kernel/etoolkiterror.h"
#include "toolkit/kernel/publish.h"

namespace qv {

QV_DEFINE_CLASS(TIcon, TGraphic, {})

void TIcon::Assign(TPersistent* source) {
  if (auto* i = As<TIcon>(source)) {
    TGraphic::Assign(source);
    // Copied after the base Assign, because its ImageReplaced clears data_.
    data_ = i->data_;
    return;
  }
  TGraphic::Assign(source);
}

void TIcon::LoadFromBytes(const std::string& bytes) {
  // An icon file starts with reserved 0 and type 1 (icon) or 2 (cursor).
  if (bytes.size() < 6 || bytes[0] != 0 || bytes[1] != 0 || (bytes[2] != 1 && bytes[2] != 2) || bytes[3] != 0)
    throw EToolkitError("EInvalidGraphic", "Icon image is not valid");
  TGraphic::LoadFromBytes(bytes);
  // Stored after the base load for the same reason: that load's ImageReplaced clears data_.
  data_ = bytes;
}

std::string TIcon::SaveToBytes() const { return data_.empty() ? TGraphic::SaveToBytes() : data_; }

}  // namespace qv

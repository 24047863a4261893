/*
 * Wraps one backend image with load and save to bytes, files and streams. Each pixel change is
 * reported first through ImageReplaced, for subclasses, and then through Changed, which sets the
 * modified flag and raises OnChange. Subclasses choose the written format and the decoder hint.
 */
#include "toolkit/graphics/tgraphic.h"

#include <fstream>
#include <sstream>
#include "toolkit/backend/graphicsbackend.h"
#include "toolkit/kernel/etoolkiterror.h"
#include "toolkit/kernel/publish.h"
#include "toolkit/kernel/tfiler.h"
#include "toolkit/kernel/tstream.h"

namespace qv {

QV_DEFINE_CLASS(TGraphic, TPersistent, {})

TGraphic::TGraphic() : image_(GraphicsBackend::CreateImage()) {}
TGraphic::~TGraphic() = default;

void TGraphic::Assign(TPersistent* source) {
  if (auto* g = As<TGraphic>(source)) {
    // Self-assignment returns before the image would be copied onto itself.
    if (g == this) return;
    transparent_ = g->transparent_;
    g->CheckDrawable();
    if (g->image_) SetImage(*g->image_);
    return;
  }
  // A null source empties the image instead of being refused.
  if (!source) {
    if (image_) image_->SetSize(0, 0);
    ImageReplaced();
    Changed();
    return;
  }
  TPersistent::Assign(source);
}

bool TGraphic::Empty() const { return !image_ || image_->Empty(); }
int TGraphic::Width() const { return image_ ? image_->Width() : 0; }
int TGraphic::Height() const { return image_ ? image_->Height() : 0; }

void TGraphic::SetSize(int width, int height) {
  if (width == Width() && height == Height()) return;
  if (image_) image_->SetSize(width, height);
  ImageReplaced();
  Changed();
}

void TGraphic::SetTransparent(bool v) {
  if (transparent_ == v) return;
  transparent_ = v;
  Changed();
}

void TGraphic::SetImage(const TImagePeer& image) {
  // Passing the graphic's own image skips the copy but is still reported.
  if (image_ && image_.get() != &image) image_->Assign(image);
  ImageReplaced();
  Changed();
}

void TGraphic::LoadFromBytes(const std::string& bytes) {
  // A failed decode throws before ImageReplaced and Changed are called.
  if (!image_ || !image_->Load(bytes, LoadHint())) throw EToolkitError("EInvalidGraphic", "Bitmap image is not valid");
  ImageReplaced();
  Changed();
}

std::string TGraphic::SaveToBytes() const { return image_ ? image_->Save(FormatName()) : std::string(); }

void TGraphic::LoadFromFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw EToolkitError("EFOpenError", FormatMessage("Cannot open file \"%s\"", path));
  std::stringstream ss;
  ss << in.rdbuf();
  LoadFromBytes(ss.str());
}

void TGraphic::SaveToFile(const std::string& path) {
  std::string bytes = SaveToBytes();
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw EToolkitError("EFCreateError", FormatMessage("Cannot create file \"%s\"", path));
  out.write(bytes.data(), std::streamsize(bytes.size()));
}

void TGraphic::LoadFromStream(TStream* stream) {
  // Reads everything from the current position to the end of the stream.
  LoadFromBytes(stream->ReadString(stream->Size() - stream->Position()));
}

void TGraphic::SaveToStream(TStream* stream) {
  std::string bytes = SaveToBytes();
  stream->WriteBuffer(bytes.data(), int64_t(bytes.size()));
}

void TGraphic::DefineProperties(TFiler& filer) {
  // Data is written only for a non-empty graphic.
  filer.DefineBinaryProperty(
      "Data", [this](const std::string& bytes) { ReadData(bytes); }, [this] { return WriteData(); }, !Empty());
}

std::string SizePrefixed(const std::string& bytes) {
  // Example: 5 bytes get the prefix 05 00 00 00, least significant byte first.
  uint32_t n = uint32_t(bytes.size());
  std::string out(4, '\0');
  for (int i = 0; i < 4; ++i) out[size_t(i)] = char((n >> (8 * i)) & 0xFF);
  return out + bytes;
}

std::string WithoutSizePrefix(const std::string& bytes) {
  if (bytes.size() < 4) return bytes;
  uint32_t n = 0;
  for (int i = 3; i >= 0; --i) n = (n << 8) | uint8_t(bytes[size_t(i)]);
  // Example: 09 00 00 00 followed by 9 bytes yields those 9 bytes, while any other count keeps all
  // 13.
  return n == bytes.size() - 4 ? bytes.substr(4) : bytes;
}

void TGraphic::Changed() {
  modified_ = true;
  CallEvent<TNotifyEvent>(OnChange, this);
}

}  // namespace qv

#include "toolkit/graphics/tgraphic.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <fstream>
#include <sstream>
#include "toolkit/kernel/etoolkiterror.h"
#include "toolkit/kernel/publish.h"
#include "toolkit/kernel/tstream.h"

namespace qv {

QV_DEFINE_CLASS(TGraphic, TPersistent, {})

TGraphic::TGraphic() : image_(std::make_unique<QImage>()) {}
TGraphic::~TGraphic() = default;

void TGraphic::Assign(TPersistent* source) {
  if (auto* g = As<TGraphic>(source)) {
    transparent_ = g->transparent_;
    SetImage(*g->image_);
    return;
  }
  if (!source) {
    SetImage(QImage());
    return;
  }
  TPersistent::Assign(source);
}

bool TGraphic::Empty() const { return image_->isNull(); }
int TGraphic::Width() const { return image_->width(); }
int TGraphic::Height() const { return image_->height(); }

void TGraphic::SetSize(int width, int height) {
  if (width == Width() && height == Height()) return;
  if (width <= 0 || height <= 0) {
    *image_ = QImage();
  } else {
    QImage img(width, height, QImage::Format_ARGB32);
    img.fill(Qt::white);
    if (!image_->isNull()) {
      for (int y = 0; y < std::min(height, image_->height()); ++y)
        for (int x = 0; x < std::min(width, image_->width()); ++x) img.setPixel(x, y, image_->pixel(x, y));
    }
    *image_ = img;
  }
  ImageReplaced();
  Changed();
}

void TGraphic::SetTransparent(bool v) {
  if (transparent_ == v) return;
  transparent_ = v;
  Changed();
}

void TGraphic::SetImage(const QImage& image) {
  *image_ = image;
  ImageReplaced();
  Changed();
}

void TGraphic::LoadFromBytes(const std::string& bytes) {
  QImage img;
  if (!img.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), int(bytes.size())))
    throw EToolkitError("EInvalidGraphic", "Bitmap image is not valid");
  SetImage(img);
}

std::string TGraphic::SaveToBytes() const {
  QByteArray data;
  QBuffer buf(&data);
  buf.open(QIODevice::WriteOnly);
  if (!image_->isNull()) image_->save(&buf, FormatName());
  return data.toStdString();
}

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
  LoadFromBytes(stream->ReadString(stream->Size() - stream->Position()));
}

void TGraphic::SaveToStream(TStream* stream) {
  std::string bytes = SaveToBytes();
  stream->WriteBuffer(bytes.data(), int64_t(bytes.size()));
}

void TGraphic::Changed() {
  modified_ = true;
  CallEvent<TNotifyEvent>(OnChange, this);
}

}  // namespace qv

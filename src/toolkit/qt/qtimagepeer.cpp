#include "toolkit/qt/qtimagepeer.h"

#include <QBuffer>
#include <algorithm>
#include "toolkit/qt/qtconvert.h"

namespace qv {

void QtImagePeer::SetSize(int width, int height) {
  if (width <= 0 || height <= 0) {
    image_ = QImage();
    return;
  }
  QImage img(width, height, QImage::Format_ARGB32);
  img.fill(Qt::white);
  if (!image_.isNull()) {
    for (int y = 0; y < std::min(height, image_.height()); ++y)
      for (int x = 0; x < std::min(width, image_.width()); ++x) img.setPixel(x, y, image_.pixel(x, y));
  }
  image_ = img;
}

bool QtImagePeer::Load(const std::string& bytes) {
  QImage img;
  if (!img.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), int(bytes.size()))) return false;
  image_ = img;
  return true;
}

std::string QtImagePeer::Save(const char* format) const {
  QByteArray data;
  QBuffer buf(&data);
  buf.open(QIODevice::WriteOnly);
  if (!image_.isNull()) image_.save(&buf, format);
  return data.toStdString();
}

void QtImagePeer::MakeTrueColor() {
  if (!image_.isNull() && image_.format() != QImage::Format_ARGB32)
    image_ = image_.convertToFormat(QImage::Format_ARGB32);
}

TColor QtImagePeer::Pixel(int x, int y) const {
  if (!image_.valid(x, y)) return clNone;
  return QtConvert::FromColor(image_.pixelColor(x, y));
}

}  // namespace qv

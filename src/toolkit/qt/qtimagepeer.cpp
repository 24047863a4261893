/*
 * Holds a toolkit image as a QImage and does the image peer's loading, saving and pixel work on
 * it, converting to 32-bit ARGB before any change that writes pixels. Loading reads the caller's
 * bytes through QImageReader; it keeps the largest image of an ICO file and splits animations into
 * separate peers. Saving uses Qt's writers except for GIF, which goes through EncodeGif. EncodeGif
 * builds a palette of at most 256 entries, keeping one for transparency when needed, and writes
 * LZW-packed indices in sub-blocks.
 */
#include "toolkit/qt/qtimagepeer.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include "toolkit/qt/qtconvert.h"

namespace qv {

namespace {
QRgb Rgb(TColor c) {
  // QColor::rgb gives the colour with alpha forced to 255.
  QColor q = QtConvert::Color(c);
  return q.rgb();
}
}  // namespace

void QtImagePeer::SetSize(int width, int height, bool clear) {
  // A zero or negative size leaves a null image, which the other methods treat as empty.
  if (width <= 0 || height <= 0) {
    image_ = QImage();
    return;
  }
  // An unchanged size leaves the image alone, so clear matters only on a real resize.
  if (!image_.isNull() && image_.width() == width && image_.height() == height) return;
  QImage img(width, height, QImage::Format_ARGB32);
  img.fill(clear ? Qt::transparent : Qt::white);
  if (!image_.isNull()) {
    QPainter p(&img);
    // Source mode copies the old pixels with their alpha instead of blending them onto the fill;
    // growing keeps the old picture at the top left, and shrinking crops it.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, image_);
  }
  image_ = img;
}

bool QtImagePeer::Load(const std::string& bytes, const char* format) {
  QByteArray data = QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size()));
  QBuffer buf(&data);
  buf.open(QIODevice::ReadOnly);
  // The format name is only a hint: it is lower-cased for Qt, and content detection below can
  // override it.
  QImageReader reader(&buf, format ? QByteArray(format).toLower() : QByteArray());
  reader.setDecideFormatFromContent(true);
  // Orientation metadata is ignored, so pixels come out as stored.
  reader.setAutoTransform(false);
  QImage best;
  // ICO files can hold several images; all are read and the largest by area wins, so 48x48 beats
  // 16x16. Other formats read only the first image.
  int count = reader.format() == "ico" ? std::max(1, reader.imageCount()) : 1;
  for (int i = 0; i < count; ++i) {
    if (i > 0 && !reader.jumpToImage(i)) break;
    QImage img = reader.read();
    if (img.isNull()) continue;
    if (best.isNull() || img.width() * img.height() > best.width() * best.height()) best = img;
  }
  // Failure leaves the current image as it was.
  if (best.isNull()) return false;
  image_ = best;
  return true;
}

std::vector<int> QtImagePeer::LoadFrames(const std::string& bytes, std::vector<std::unique_ptr<TImagePeer>>& frames) {
  std::vector<int> delays;
  QByteArray data = QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size()));
  QBuffer buf(&data);
  buf.open(QIODevice::ReadOnly);
  QImageReader reader(&buf);
  // Still images and single-frame animations return no frames.
  if (!reader.supportsAnimation() || reader.imageCount() < 2) return delays;
  while (reader.canRead()) {
    QImage img = reader.read();
    if (img.isNull()) break;
    frames.push_back(std::make_unique<QtImagePeer>(img.convertToFormat(QImage::Format_ARGB32)));
    // Reader delays are raised to at least 20, so a frame with delay 0 gets 20.
    delays.push_back(std::max(20, reader.nextImageDelay()));
  }
  // Fewer than two good frames return nothing at all rather than a single frame.
  if (frames.size() < 2) {
    frames.clear();
    delays.clear();
  }
  return delays;
}

std::string QtImagePeer::Save(const char* format, int quality) const {
  if (image_.isNull()) return {};
  QByteArray data;
  std::string f = format;
  if (f == "GIF") {
    data = EncodeGif(image_);
  } else {
    QBuffer buf(&data);
    buf.open(QIODevice::WriteOnly);
    if (f == "BMP") {
      // Opaque images go out as 24-bit BMP, which every reader takes.
      QImage out =
          HasAlpha() ? image_.convertToFormat(QImage::Format_ARGB32) : image_.convertToFormat(QImage::Format_RGB32);
      out.save(&buf, "BMP");
    } else if (f == "JPEG") {
      // JPEG has no alpha, so images with an alpha channel are flattened to RGB32 first.
      QImage out = image_.hasAlphaChannel() ? image_.convertToFormat(QImage::Format_RGB32) : image_;
      out.save(&buf, "JPEG", quality);
    } else {
      image_.save(&buf, format, quality);
    }
  }
  return data.toStdString();
}

void QtImagePeer::MakeTrueColor() {
  // The pixel-writing methods below call this first, so they can treat each scanline as a QRgb
  // array.
  if (!image_.isNull() && image_.format() != QImage::Format_ARGB32)
    image_ = image_.convertToFormat(QImage::Format_ARGB32);
}

void QtImagePeer::MakeGrayscale() {
  if (!image_.isNull()) image_ = image_.convertToFormat(QImage::Format_Grayscale8);
}

void QtImagePeer::Fill(TColor color) {
  if (image_.isNull()) return;
  MakeTrueColor();
  // clNone fills with full transparency; any other colour fills opaque.
  if (color == clNone)
    image_.fill(Qt::transparent);
  else
    image_.fill(QColor(Rgb(color)));
}

void QtImagePeer::MakeColorTransparent(TColor color) {
  if (image_.isNull()) return;
  MakeTrueColor();
  // Only the RGB bits are compared, so a pixel matches whatever its alpha; matching pixels become
  // fully transparent black.
  QRgb key = Rgb(color) & 0xFFFFFF;
  for (int y = 0; y < image_.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
    for (int x = 0; x < image_.width(); ++x)
      if ((line[x] & 0xFFFFFF) == key) line[x] = 0;
  }
}

void QtImagePeer::ApplyMask(const TImagePeer& mask) {
  if (image_.isNull()) return;
  MakeTrueColor();
  QImage m = Of(mask).convertToFormat(QImage::Format_RGB32);
  // Mask pixels with a gray level of 128 or more clear the image pixel; when sizes differ, only
  // the overlapping area is used.
  for (int y = 0; y < std::min(image_.height(), m.height()); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
    auto* ml = reinterpret_cast<const QRgb*>(m.constScanLine(y));
    for (int x = 0; x < std::min(image_.width(), m.width()); ++x)
      if (qGray(ml[x]) >= 128) line[x] = 0;
  }
}

bool QtImagePeer::HasAlpha() const {
  if (image_.isNull() || !image_.hasAlphaChannel()) return false;
  // Having an alpha channel is not enough: some pixel must be below 255, so a fully opaque ARGB
  // image reports false.
  QImage a = image_.format() == QImage::Format_ARGB32 ? image_ : image_.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < a.height(); ++y) {
    auto* line = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    for (int x = 0; x < a.width(); ++x)
      if (qAlpha(line[x]) != 255) return true;
  }
  return false;
}

TColor QtImagePeer::Pixel(int x, int y) const {
  if (!image_.valid(x, y)) return clNone;
  QRgb c = image_.pixel(x, y);
  // Red goes in the low byte: red 0x12, green 0x34, blue 0x56 give 0x563412.
  return TColor(qRed(c) | (qGreen(c) << 8) | (qBlue(c) << 16));
}

int QtImagePeer::Alpha(int x, int y) const { return image_.valid(x, y) ? qAlpha(image_.pixel(x, y)) : 0; }

void QtImagePeer::SetPixel(int x, int y, TColor color) {
  if (!image_.valid(x, y)) return;
  MakeTrueColor();
  // Pixels set here are always opaque.
  image_.setPixel(x, y, Rgb(color) | 0xFF000000u);
}

// ---- GIF writer ---------------------------------------------------------------------------

namespace {

// Variable-length LZW codes packed little-endian into 255-byte sub-blocks.
class LzwWriter {
 public:
  explicit LzwWriter(QByteArray& out) : out_(out) {}
  // New bits go above those still pending, so each byte fills from its low end: a 3-bit 4 followed
  // by a 3-bit 1 leave 12 in six pending bits.
  void Code(int code, int bits) {
    acc_ |= uint32_t(code) << nbits_;
    nbits_ += bits;
    while (nbits_ >= 8) {
      Byte(uint8_t(acc_ & 0xFF));
      acc_ >>= 8;
      nbits_ -= 8;
    }
  }
  // Writes any partial last byte padded with zeros, then the pending sub-block, then a zero-length
  // block to end the data.
  void Finish() {
    if (nbits_ > 0) Byte(uint8_t(acc_ & 0xFF));
    if (!block_.isEmpty()) Flush();
    out_.append(char(0));
  }

 private:
  void Byte(uint8_t b) {
    block_.append(char(b));
    // Each sub-block holds at most 255 bytes and is written after its length byte.
    if (block_.size() == 255) Flush();
  }
  void Flush() {
    out_.append(char(block_.size()));
    out_.append(block_);
    block_.clear();
  }
  QByteArray& out_;
  QByteArray block_;
  uint32_t acc_ = 0;
  int nbits_ = 0;
};

// Writes v as two bytes, low byte first.
void Le16(QByteArray& out, int v) {
  out.append(char(v & 0xFF));
  out.append(char((v >> 8) & 0xFF));
}

}  // namespace

QByteArray EncodeGif(const QImage& source) {
  QImage argb = source.convertToFormat(QImage::Format_ARGB32);
  bool transparent = false;
  // Any pixel with alpha below 128 makes the whole image transparent, and all such pixels share
  // one extra palette entry.
  for (int y = 0; y < argb.height() && !transparent; ++y) {
    auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    for (int x = 0; x < argb.width(); ++x)
      if (qAlpha(line[x]) < 128) {
        transparent = true;
        break;
      }
  }
  // Exact colours when there are few enough, else Qt's quantiser.
  QVector<QRgb> table;
  QImage idx(argb.size(), QImage::Format_Indexed8);
  {
    QHash<QRgb, int> seen;
    bool fits = true;
    // One entry is kept back for transparency, so then only 255 opaque colours fit.
    int limit = transparent ? 255 : 256;
    for (int y = 0; y < argb.height() && fits; ++y) {
      auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
      for (int x = 0; x < argb.width(); ++x) {
        if (transparent && qAlpha(line[x]) < 128) continue;
        // Alpha is forced to 255, so colours that differ only in alpha share an entry.
        QRgb c = line[x] | 0xFF000000u;
        if (!seen.contains(c)) {
          if (seen.size() == limit) {
            fits = false;
            break;
          }
          seen.insert(c, int(table.size()));
          table.append(c);
        }
      }
    }
    if (fits) {
      int tIndex = int(table.size());
      // The transparent entry goes last, at index tIndex.
      if (transparent) table.append(0);
      idx.setColorTable(table);
      for (int y = 0; y < argb.height(); ++y) {
        auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        uchar* dst = idx.scanLine(y);
        for (int x = 0; x < argb.width(); ++x)
          dst[x] = uchar(transparent && qAlpha(line[x]) < 128 ? tIndex : seen.value(line[x] | 0xFF000000u));
      }
    } else {
      QImage opaque = argb.convertToFormat(QImage::Format_RGB32);
      // With too many colours, Qt quantises the opaque copy to an indexed image without dithering.
      idx = opaque.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
      table = idx.colorTable();
      if (transparent) {
        // A full 256-entry palette leaves no room for the transparent entry, so the image is
        // requantised to the first 255 colours.
        if (table.size() == 256) {
          idx = opaque.convertToFormat(QImage::Format_Indexed8, table.mid(0, 255), Qt::ThresholdDither);
          table = idx.colorTable();
        }
        int tIndex = int(table.size());
        table.append(0);
        idx.setColorTable(table);
        for (int y = 0; y < argb.height(); ++y) {
          auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
          uchar* dst = idx.scanLine(y);
          // Transparent pixels are pointed at the extra entry after quantisation.
          for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(line[x]) < 128) dst[x] = uchar(tIndex);
        }
      }
    }
  }
  // The smallest power of two that holds the table: 5 entries give colourBits 3 and an 8-entry
  // table, padded with black.
  int colourBits = 1;
  while ((1 << colourBits) < table.size()) ++colourBits;
  int tableSize = 1 << colourBits;
  QByteArray out("GIF89a");
  Le16(out, idx.width());
  Le16(out, idx.height());
  // The packed byte stores colourBits - 1 for the table size, so a reader expects the tableSize
  // entries written next.
  out.append(char(0x80 | ((colourBits - 1) << 4) | (colourBits - 1)));
  out.append(char(0));
  out.append(char(0));
  for (int i = 0; i < tableSize; ++i) {
    QRgb c = i < table.size() ? table[i] : 0;
    out.append(char(qRed(c)));
    out.append(char(qGreen(c)));
    out.append(char(qBlue(c)));
  }
  if (transparent) {
    out.append("\x21\xF9\x04\x01\x00\x00", 6);
    // The following byte is the index of the last table entry, where the transparent colour was
    // appended.
    out.append(char(table.size() - 1));
    out.append(char(0));
  }
  out.append(char(0x2C));
  Le16(out, 0);
  Le16(out, 0);
  Le16(out, idx.width());
  Le16(out, idx.height());
  out.append(char(0));
  // Codes start at least 2 bits wide: a 2-entry table gives minCode 2, clear code 4, end code 5,
  // first free code 6 and a starting width of 3.
  int minCode = std::max(2, colourBits);
  out.append(char(minCode));
  // LZW with a dictionary keyed by (prefix code, byte).
  LzwWriter w(out);
  const int clear = 1 << minCode, end = clear + 1;
  QHash<uint32_t, int> dict;
  int next = end + 1, bits = minCode + 1;
  w.Code(clear, bits);
  // prefix is the code for the longest run matched so far, -1 before the first pixel; the rows are
  // read as one stream.
  int prefix = -1;
  for (int y = 0; y < idx.height(); ++y) {
    const uchar* line = idx.constScanLine(y);
    for (int x = 0; x < idx.width(); ++x) {
      int k = line[x];
      if (prefix < 0) {
        prefix = k;
        continue;
      }
      // Codes stay below 4096, so the prefix shifted by 8 plus the pixel byte gives a unique key.
      uint32_t key = (uint32_t(prefix) << 8) | uint32_t(k);
      auto it = dict.constFind(key);
      if (it != dict.constEnd()) {
        prefix = it.value();
        continue;
      }
      // On a miss the matched run is written, and the longer run gets the next free code.
      w.Code(prefix, bits);
      if (next < 4096) {
        dict.insert(key, next++);
        // The width grows once next passes 1 << bits, up to 12 bits.
        if (next > (1 << bits) && bits < 12) ++bits;
      } else {
        // When all 4096 codes are used, a clear code resets the dictionary and the width.
        w.Code(clear, bits);
        dict.clear();
        next = end + 1;
        bits = minCode + 1;
      }
      prefix = k;
    }
  }
  // Writes the last run, then the end code, then pads and closes the data blocks.
  if (prefix >= 0) w.Code(prefix, bits);
  w.Code(end, bits);
  w.Finish();
  out.append(char(0x3B));
  return out;
}

}  // namespace qv

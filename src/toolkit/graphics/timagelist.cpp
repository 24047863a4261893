/*
 * Holds equal-sized images cut from bitmaps, edits the list by index, draws single entries, and
 * streams the whole list in the toolkit's image-list format. Every edit and every change of width,
 * height or background ends in Changed, which notifies the registered observers and then OnChange.
 * Split cuts the cells for the add and insert methods and applies a mask bitmap or mask colour as
 * per-pixel transparency. Data and SetData are reverse paths: cells sit four to a row in one
 * colour BMP and one monochrome mask BMP behind a 28-byte header.
 */
#include "toolkit/graphics/timagelist.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include "toolkit/backend/graphicsbackend.h"
#include "toolkit/graphics/tbitmap.h"
#include "toolkit/graphics/tcanvas.h"
#include "toolkit/kernel/etoolkiterror.h"
#include "toolkit/kernel/publish.h"
#include "toolkit/kernel/tfiler.h"

namespace qv {

using IL = TCustomImageList;
QV_DEFINE_CLASS(TCustomImageList, TComponent,
                {Prop<&IL::AllocBy, &IL::SetAllocBy>("AllocBy", tiInteger(), 4),
                 Prop<&IL::BlendColor, &IL::SetBlendColor>("BlendColor", tiColor(), clNone),
                 Prop<&IL::BkColor, &IL::SetBkColor>("BkColor", tiColor(), clNone),
                 Prop<&IL::Height, &IL::SetHeight>("Height", tiInteger(), 16),
                 Prop<&IL::Masked, &IL::SetMasked>("Masked", tiBoolean(), 1),
                 Prop<&IL::ShareImages, &IL::SetShareImages>("ShareImages", tiBoolean(), 0),
                 Prop<&IL::Width, &IL::SetWidth>("Width", tiInteger(), 16),
                 Event<&IL::OnChange>("OnChange", "TNotifyEvent")})
QV_DEFINE_CLASS(TImageList, TCustomImageList, {})

TCustomImageList::TCustomImageList(TComponent* owner) : TComponent(owner) {}

// Bound controls hear of the end through their free notification.
TCustomImageList::~TCustomImageList() { observers_.clear(); }

void TCustomImageList::Assign(TPersistent* source) {
  // Each image is copied into a new backend image, so the two lists share no pixels.
  if (auto* l = As<TCustomImageList>(source)) {
    width_ = l->width_;
    height_ = l->height_;
    masked_ = l->masked_;
    bkColor_ = l->bkColor_;
    blendColor_ = l->blendColor_;
    allocBy_ = l->allocBy_;
    images_.clear();
    for (auto& img : l->images_) {
      auto copy = GraphicsBackend::CreateImage();
      copy->Assign(*img);
      images_.push_back(std::move(copy));
    }
    Changed();
    return;
  }
  TComponent::Assign(source);
}

// Changing the size empties the list, as the toolkit's does.
void TCustomImageList::SetWidth(int v) {
  // Non-positive sizes are ignored; Clear raises the change notice.
  if (v == width_ || v <= 0) return;
  width_ = v;
  Clear();
}

void TCustomImageList::SetHeight(int v) {
  if (v == height_ || v <= 0) return;
  height_ = v;
  Clear();
}

void TCustomImageList::SetBkColor(TColor v) {
  if (bkColor_ == v) return;
  bkColor_ = v;
  Changed();
}

void TCustomImageList::Changed() {
  // Iterates over a copy and rechecks membership, so an observer removed by another observer's
  // callback is skipped and the loop survives the list changing.
  auto observers = observers_;
  for (auto* o : observers)
    if (std::find(observers_.begin(), observers_.end(), o) != observers_.end()) o->ImageListChanged(this);
  CallEvent<TNotifyEvent>(OnChange, this);
}

void TCustomImageList::AddObserver(TImageListObserver* o) {
  // Duplicates are ignored, so each observer is called once per change.
  if (std::find(observers_.begin(), observers_.end(), o) == observers_.end()) observers_.push_back(o);
}

void TCustomImageList::RemoveObserver(TImageListObserver* o) {
  observers_.erase(std::remove(observers_.begin(), observers_.end(), o), observers_.end());
}

// Cuts the bitmap into cells of the list's size, left to right, each with the mask (or the
// mask colour) applied as transparency.
std::vector<std::unique_ptr<TImagePeer>> IL::Split(TBitmap* image, TBitmap* mask, const TColor* maskColor) const {
  if (!image) throw EToolkitError("EInvalidOperation", "Invalid image");
  std::vector<std::unique_ptr<TImagePeer>> out;
  if (image->Empty()) return out;
  // Cells are counted from the bitmap width, with at least one. A 40-pixel-wide bitmap with width
  // 16 gives 2 cells and drops its last 8 columns, and a 10-pixel-wide one still gives 1 cell.
  int n = std::max(1, image->Width() / width_);
  for (int i = 0; i < n; ++i) {
    auto cell = GraphicsBackend::CreateImage();
    // A backend that makes no image stops the cutting, and an empty result makes the callers
    // throw.
    if (!cell) break;
    cell->SetSize(width_, height_, true);
    auto c = GraphicsBackend::CreateImageCanvas(*cell);
    // Drawing the whole bitmap at -i*width_ brings cell i's columns to the cell's origin, and rows
    // beyond height_ fall outside it.
    TRect src{-i * width_, 0, image->Width() - i * width_, image->Height()};
    c->CopyImage(src, *image->Image());
    if (mask && !mask->Empty()) {
      auto m = GraphicsBackend::CreateImage();
      m->SetSize(width_, height_);
      auto mc = GraphicsBackend::CreateImageCanvas(*m);
      mc->CopyImage({-i * width_, 0, mask->Width() - i * width_, mask->Height()}, *mask->Image());
      cell->ApplyMask(*m);
    } else if (maskColor && masked_) {
      cell->MakeColorTransparent(*maskColor == clDefault ? image->TransparentColor() : *maskColor);
    }
    out.push_back(std::move(cell));
  }
  return out;
}

void IL::CheckIndex(int index, bool forInsert) const {
  // Insertion may use Count to append; every other operation needs an existing index.
  if (index < 0 || index > Count() || (!forInsert && index == Count()))
    throw EToolkitError("EInvalidOperation", FormatMessage("Image index out of bounds (%d)", index));
}

int IL::Add(TBitmap* image, TBitmap* mask) {
  auto cells = Split(image, mask, nullptr);
  if (cells.empty()) throw EToolkitError("EInvalidOperation", "Failed to add image");
  int first = Count();
  // Returns the index of the first appended cell; a multi-cell bitmap fills consecutive indexes.
  for (auto& c : cells) images_.push_back(std::move(c));
  Changed();
  return first;
}

int IL::AddMasked(TBitmap* image, TColor maskColor) {
  auto cells = Split(image, nullptr, &maskColor);
  if (cells.empty()) throw EToolkitError("EInvalidOperation", "Failed to add image");
  int first = Count();
  for (auto& c : cells) images_.push_back(std::move(c));
  Changed();
  return first;
}

void IL::Insert(int index, TBitmap* image, TBitmap* mask) {
  CheckIndex(index, true);
  auto cells = Split(image, mask, nullptr);
  if (cells.empty()) throw EToolkitError("EInvalidOperation", "Failed to add image");
  // Cells go in order from index, pushing later images back by the cell count.
  for (size_t i = 0; i < cells.size(); ++i) images_.insert(images_.begin() + index + int(i), std::move(cells[i]));
  Changed();
}

void IL::InsertMasked(int index, TBitmap* image, TColor maskColor) {
  CheckIndex(index, true);
  auto cells = Split(image, nullptr, &maskColor);
  if (cells.empty()) throw EToolkitError("EInvalidOperation", "Failed to add image");
  for (size_t i = 0; i < cells.size(); ++i) images_.insert(images_.begin() + index + int(i), std::move(cells[i]));
  Changed();
}

void IL::Move(int curIndex, int newIndex) {
  if (curIndex == newIndex) return;
  // Both indexes must name existing images, so Move cannot append. The image is removed and then
  // reinserted at newIndex, counted after the removal.
  CheckIndex(curIndex, false);
  CheckIndex(newIndex, false);
  auto img = std::move(images_[size_t(curIndex)]);
  images_.erase(images_.begin() + curIndex);
  images_.insert(images_.begin() + newIndex, std::move(img));
  Changed();
}

void IL::Delete(int index) {
  CheckIndex(index, false);
  images_.erase(images_.begin() + index);
  Changed();
}

void IL::Clear() {
  images_.clear();
  Changed();
}

const TImagePeer* IL::Image(int index) const {
  // An out-of-range index gives null instead of throwing.
  return index >= 0 && index < Count() ? images_[size_t(index)].get() : nullptr;
}

// The image over the list's background colour, or over the bitmap's own pixels when there
// is none; the bitmap is marked transparent.
bool IL::GetBitmap(int index, TBitmap* image) {
  const TImagePeer* img = Image(index);
  if (!img || !image) return false;
  image->SetSize(width_, height_);
  TCanvas* c = image->Canvas();
  if (bkColor_ != clNone) image->Image()->Fill(bkColor_);
  c->DrawImage(TRect::Bounds(0, 0, width_, height_), *img);
  return true;
}

void IL::Draw(TCanvas* canvas, int x, int y, int index, bool enabled) {
  const TImagePeer* img = Image(index);
  if (!img || !canvas) return;
  if (enabled) return canvas->DrawImage(TRect::Bounds(x, y, width_, height_), *img);
  // Disabled: the image's shape in the button-shadow grey.
  auto grey = GraphicsBackend::CreateImage();
  grey->Assign(*img);
  // Pixels at least half opaque become grey; fainter ones keep their own colour and alpha.
  for (int j = 0; j < grey->Height(); ++j)
    for (int i = 0; i < grey->Width(); ++i)
      if (grey->Alpha(i, j) >= 128) grey->SetPixel(i, j, 0x808080);
  canvas->DrawImage(TRect::Bounds(x, y, width_, height_), *grey);
}

// ---- streaming ------------------------------------------------------------------------
// The toolkit's image-list data: a 28-byte "IL" header (version 0x101, count, capacity, grow,
// cx, cy, background colour, flags, 4 overlays), then the images as a BMP file four cells to
// a row, then, with the mask flag, a monochrome BMP of the mask (white: transparent).

namespace {

// Little-endian writers and readers. Get16 and Get32 read without bounds checks, so callers check
// lengths first.
void Put16(std::string& s, uint32_t v) {
  s += char(v & 0xFF);
  s += char((v >> 8) & 0xFF);
}
void Put32(std::string& s, uint32_t v) {
  Put16(s, v & 0xFFFF);
  Put16(s, v >> 16);
}
uint32_t Get16(const std::string& s, size_t at) { return uint8_t(s[at]) | (uint32_t(uint8_t(s[at + 1])) << 8); }
uint32_t Get32(const std::string& s, size_t at) { return Get16(s, at) | (Get16(s, at + 2) << 16); }

// A bottom-up BMP file of 32 (colour) or 1 (mask) bits per pixel.
std::string Bmp(int w, int h, int bits, const std::function<uint32_t(int, int)>& px) {
  // Rows are padded to 4 bytes: 32-bit rows need none, and a 1-bit row of 64 pixels takes
  // (64+31)/32*4 = 8 bytes. The two-entry palette adds 8 bytes to a mask, so its pixels start at
  // 14+40+8 = 62.
  int stride = bits == 32 ? w * 4 : ((w + 31) / 32) * 4;
  int palette = bits == 1 ? 8 : 0;
  uint32_t offset = 14 + 40 + uint32_t(palette);
  std::string s = "BM";
  Put32(s, offset + uint32_t(stride * h));
  Put32(s, 0);
  Put32(s, offset);
  // Info header: size 40, width, positive height for bottom-up rows, one plane, bit count, no
  // compression, image size, zero resolution, 2 colours used for a mask and 0 otherwise, and 0
  // important colours.
  Put32(s, 40);
  Put32(s, uint32_t(w));
  Put32(s, uint32_t(h));
  Put16(s, 1);
  Put16(s, uint32_t(bits));
  Put32(s, 0);
  Put32(s, uint32_t(stride * h));
  Put32(s, 0);
  Put32(s, 0);
  Put32(s, bits == 1 ? 2 : 0);
  Put32(s, 0);
  if (bits == 1) {
    Put32(s, 0x000000);
    Put32(s, 0xFFFFFF);
  }
  // Rows are written from the last y upward. Mask bits go most significant first, so x = 0 is bit
  // 0x80 of the first byte, and a nonzero value picks palette entry 1, which is white.
  for (int y = h - 1; y >= 0; --y) {
    std::string row(size_t(stride), '\0');
    for (int x = 0; x < w; ++x) {
      uint32_t v = px(x, y);
      if (bits == 32)
        std::memcpy(&row[size_t(x * 4)], &v, 4);
      else if (v)
        row[size_t(x / 8)] = char(uint8_t(row[size_t(x / 8)]) | (0x80 >> (x % 8)));
    }
    s += row;
  }
  return s;
}

}  // namespace

std::string IL::Data() const {
  int n = Count();
  // Rows round up and never drop below one: 5 images give 2 rows, and 0 images still give a strip
  // 4 cells wide and one row high.
  int rows = std::max(1, (n + 3) / 4);
  std::string s = "IL";
  Put16(s, 0x101);
  Put16(s, uint32_t(n));
  // The capacity written is at least 4, and no background colour is written as 0xFFFFFFFF.
  Put16(s, uint32_t(std::max(n, 4)));
  Put16(s, uint32_t(allocBy_));
  Put16(s, uint32_t(width_));
  Put16(s, uint32_t(height_));
  Put32(s, bkColor_ == clNone ? 0xFFFFFFFFu : uint32_t(bkColor_));
  Put16(s, 0x0021);  // 32-bit colour with a mask
  for (int i = 0; i < 4; ++i) Put16(s, 0xFFFF);
  // Maps a pixel of the strip to the image in its cell, or to null in the unused cells of the last
  // row.
  auto cell = [&](int x, int y) -> const TImagePeer* {
    int i = (y / height_) * 4 + x / width_;
    return i < n ? images_[size_t(i)].get() : nullptr;
  };
  int w = width_ * 4, h = height_ * rows;
  s += Bmp(w, h, 32, [&](int x, int y) -> uint32_t {
    const TImagePeer* img = cell(x, y);
    if (!img) return 0;
    int cx = x % width_, cy = y % height_;
    int a = img->Alpha(cx, cy);
    // Pixels under half opacity are written as 0. Others get alpha forced to 0xFF with the
    // colour's first and third bytes swapped, and memcpy stores the value in host byte order.
    if (a < 128) return 0;
    TColor c = img->Pixel(cx, cy);
    return uint32_t(0xFF000000u | ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF));
  });
  s += Bmp(w, h, 1, [&](int x, int y) -> uint32_t {
    const TImagePeer* img = cell(x, y);
    // Mask bit 1 (white) marks unused cells and pixels under half opacity.
    return !img || img->Alpha(x % width_, y % height_) < 128;
  });
  return s;
}

void IL::SetData(const std::string& d) {
  // The data may carry 4 extra bytes before the header; they are skipped when "IL" appears at
  // offset 4 and not at 0.
  size_t at = d.size() >= 6 && d.compare(4, 2, "IL") == 0 && d.compare(0, 2, "IL") != 0 ? 4 : 0;
  if (d.size() < at + 28 || d.compare(at, 2, "IL") != 0)
    throw EToolkitError("EReadError", "Failed to read ImageList data from stream");
  // Field offsets follow Data: count at 4, cx and cy at 10 and 12, background at 14 and flags at
  // 18.
  int n = int(Get16(d, at + 4));
  int cx = int(Get16(d, at + 10)), cy = int(Get16(d, at + 12));
  uint32_t bk = Get32(d, at + 14);
  uint32_t flags = Get16(d, at + 18);
  size_t pos = at + 28;
  auto readBmp = [&](std::unique_ptr<TImagePeer>& img) {
    if (d.size() < pos + 14 || d.compare(pos, 2, "BM") != 0)
      throw EToolkitError("EReadError", "Failed to read ImageList data from stream");
    // The BMP's own header gives its length, which must fit in what remains, and the decoded
    // pixels are made true colour before cutting.
    size_t size = Get32(d, pos + 2);
    img = GraphicsBackend::CreateImage();
    if (!img || size > d.size() - pos || !img->Load(d.substr(pos, size), "BMP"))
      throw EToolkitError("EReadError", "Failed to read ImageList data from stream");
    img->MakeTrueColor();
    pos += size;
  };
  std::unique_ptr<TImagePeer> colour, mask;
  readBmp(colour);
  if (flags & 1) readBmp(mask);
  // Nothing in the list changes until both bitmaps have decoded, so a bad stream leaves the list
  // as it was.
  images_.clear();
  // A zero cell size falls back to 16.
  width_ = cx > 0 ? cx : 16;
  height_ = cy > 0 ? cy : 16;
  bkColor_ = bk == 0xFFFFFFFFu ? clNone : TColor(bk);
  for (int i = 0; i < n; ++i) {
    // Cell i sits at column i % 4 and row i / 4, so cell 5 starts at (width_, height_).
    int ox = (i % 4) * width_, oy = (i / 4) * height_;
    auto cell = GraphicsBackend::CreateImage();
    cell->SetSize(width_, height_, true);
    auto c = GraphicsBackend::CreateImageCanvas(*cell);
    c->CopyImage({-ox, -oy, colour->Width() - ox, colour->Height() - oy}, *colour);
    if (mask) {
      auto m = GraphicsBackend::CreateImage();
      m->SetSize(width_, height_);
      auto mc = GraphicsBackend::CreateImageCanvas(*m);
      mc->CopyImage({-ox, -oy, mask->Width() - ox, mask->Height() - oy}, *mask);
      cell->ApplyMask(*m);
    }
    images_.push_back(std::move(cell));
  }
  Changed();
}

void IL::DefineProperties(TFiler& filer) {
  TComponent::DefineProperties(filer);
  // Bitmap is written only while the list holds images.
  filer.DefineBinaryProperty(
      "Bitmap", [this](const std::string& bytes) { SetData(bytes); }, [this] { return Data(); }, Count() > 0);
}

}  // namespace qv

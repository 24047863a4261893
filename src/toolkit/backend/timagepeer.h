// The pixels behind a bitmap, icon or PNG image: size, pixels, and load and save in the
// picture file formats. Made by GraphicsBackend; the window system's part implements it.
#pragma once
#include <memory>
#include <string>
#include "toolkit/kernel/toolkittypes.h"

namespace qv {

class TImagePeer {
 public:
  virtual ~TImagePeer() = default;
  // Copies another image's pixels (an image of the same backend).
  virtual void Assign(const TImagePeer& source) = 0;
  virtual bool Empty() const = 0;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // A new size; pixels that still fit are kept, new ones are white. A size of 0 empties it.
  virtual void SetSize(int width, int height) = 0;
  // Decodes by content; false leaves the image as it was.
  virtual bool Load(const std::string& bytes) = 0;
  // Encodes as "BMP", "PNG" or "ICO"; an empty image gives no bytes.
  virtual std::string Save(const char* format) const = 0;
  // Stores 32-bit colour with alpha, so a canvas can draw into it.
  virtual void MakeTrueColor() = 0;
  // clNone outside the image.
  virtual TColor Pixel(int x, int y) const = 0;
};

}  // namespace qv

// The pixels behind a bitmap, icon or PNG image: size, pixels, and load and save in the
// picture file formats. Made by GraphicsBackend; the window system's part implements it.
#pragma once
#include <memory>
#include <string>
#include <vector>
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
  // A new size; pixels that still fit are kept, new ones are white (transparent when
  // clear is set). A size of 0 empties it.
  virtual void SetSize(int width, int height, bool clear = false) = 0;
  // Decodes by content (format: a hint such as "ICO", or null); false leaves the image as it
  // was. Of several images in one file (icon sizes) the largest is taken.
  virtual bool Load(const std::string& bytes, const char* format = nullptr) = 0;
  // The frames of an animation (GIF) with their delays in milliseconds; empty when the data
  // holds one image or none.
  virtual std::vector<int> LoadFrames(const std::string& bytes, std::vector<std::unique_ptr<TImagePeer>>& frames) = 0;
  // Encodes as "BMP", "PNG", "JPEG", "GIF" or "ICO"; an empty image gives no bytes. Quality
  // (1..100) applies to JPEG; -1 is the encoder's default.
  virtual std::string Save(const char* format, int quality = -1) const = 0;
  // Stores 32-bit colour with alpha, so a canvas can draw into it.
  virtual void MakeTrueColor() = 0;
  // Keeps only the grey levels (8-bit JPEG).
  virtual void MakeGrayscale() = 0;
  // Every pixel; clNone makes them transparent.
  virtual void Fill(TColor color) = 0;
  // Pixels of the colour become transparent.
  virtual void MakeColorTransparent(TColor color) = 0;
  // Pixels where the mask (same size or larger) is white become transparent.
  virtual void ApplyMask(const TImagePeer& mask) = 0;
  // Any pixel less than opaque.
  virtual bool HasAlpha() const = 0;
  // clNone outside the image.
  virtual TColor Pixel(int x, int y) const = 0;
  // Alpha of a pixel (0 transparent .. 255 opaque); 0 outside.
  virtual int Alpha(int x, int y) const = 0;
  virtual void SetPixel(int x, int y, TColor color) = 0;
};

}  // namespace qv

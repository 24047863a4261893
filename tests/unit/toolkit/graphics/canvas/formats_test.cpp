// Picture formats beyond what Qt writes itself: GIF written by the host's encoder, animated
// GIF frames, metafiles kept but not drawn, and image-list data in the toolkit's layout.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include "toolkit/backend/graphicsbackend.h"
#include "toolkit/backend/timagepeer.h"
#include "toolkit/graphics/tbitmap.h"
#include "toolkit/graphics/tcanvas.h"
#include "toolkit/graphics/tgifimage.h"
#include "toolkit/graphics/timagelist.h"
#include "toolkit/graphics/tmetafile.h"
#include "toolkit/kernel/etoolkiterror.h"

using namespace qv;

namespace {

std::string fixture(const char* name) {
  // The whole file is read in binary mode, so the bytes come back exactly as stored in the source
  // tree.
  std::ifstream in(std::string(QV_SOURCE_DIR) + "/tests/scripts/graphics/images/" + name, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// A bitmap of w x h whose pixels come from fn(x, y).
template <class Fn>
void paint(TBitmap& bmp, int w, int h, Fn fn) {
  // Pixels are set through the image rather than the canvas, so no pen or brush state is involved.
  bmp.SetSize(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) bmp.Image()->SetPixel(x, y, fn(x, y));
}

TEST(GifWriter, FewColoursComeBackExactlyAndTransparencyIsKept) {
  // A fixed seed makes the noise, and so any failure, the same on every run.
  std::mt19937 rng(7);
  // Seven colours plus the fuchsia key make eight, which fit in one GIF palette, so every colour
  // must come back exactly.
  const TColor palette[] = {clRed, clLime, clBlue, clWhite, clBlack, 0x123456, 0x808080};
  TBitmap bmp;
  // Noise defeats the LZW dictionary often enough to pass its 4096-code limit.
  paint(bmp, 301, 203, [&](int, int) { return palette[rng() % 7]; });
  // The first 40 pixels of row 0 become the transparent area once fuchsia is keyed out.
  for (int x = 0; x < 40; ++x) bmp.Image()->SetPixel(x, 0, clFuchsia);
  TGIFImage gif;
  // Assign gives the GIF its size. SetImage then replaces its pixels with the keyed copy, and bmp
  // keeps its fuchsia pixels for the comparison below.
  gif.Assign(&bmp);
  TBitmap keyed;
  keyed.Assign(&bmp);
  keyed.Image()->MakeColorTransparent(clFuchsia);
  gif.SetImage(*keyed.Image());
  std::string data = gif.SaveToBytes();
  ASSERT_EQ(data.substr(0, 6), "GIF89a");
  TGIFImage back;
  back.LoadFromBytes(data);
  ASSERT_EQ(back.Width(), 301);
  ASSERT_EQ(back.Height(), 203);
  for (int y = 0; y < 203; ++y)
    for (int x = 0; x < 301; ++x) {
      // The keyed pixels only need to be fully transparent, since their colour is not meaningful.
      if (y == 0 && x < 40) {
        ASSERT_EQ(back.Image()->Alpha(x, y), 0) << x;
        continue;
      }
      ASSERT_EQ(back.Image()->Pixel(x, y), bmp.Image()->Pixel(x, y)) << x << "," << y;
      ASSERT_EQ(back.Image()->Alpha(x, y), 255);
    }
}

TEST(GifWriter, ManyColoursAreReducedToAPalette) {
  TBitmap bmp;
  // The low byte runs 0..252 in steps of 4 along x, the second byte does the same along y, and the
  // third is (x + y) * 2, also at most 252. That gives 4096 distinct colours, more than one GIF
  // palette holds.
  paint(bmp, 64, 64, [](int x, int y) { return TColor((x * 4) | ((y * 4) << 8) | (((x + y) * 2) << 16)); });
  TGIFImage gif;
  gif.Assign(&bmp);
  TGIFImage back;
  back.LoadFromBytes(gif.SaveToBytes());
  ASSERT_EQ(back.Width(), 64);
  int worst = 0;
  // Sampling every 7th pixel in each direction gives a 10 x 10 grid of checks.
  for (int y = 0; y < 64; y += 7)
    for (int x = 0; x < 64; x += 7) {
      TColor a = back.Image()->Pixel(x, y), b = bmp.Image()->Pixel(x, y);
      // Shifts of 0, 8 and 16 take each of the three colour bytes in turn. worst is the largest
      // error in any channel.
      for (int s = 0; s < 24; s += 8) worst = std::max(worst, std::abs(((a >> s) & 255) - ((b >> s) & 255)));
    }
  EXPECT_LT(worst, 48);
}

TEST(GifImage, AnimationsKeepTheirFramesAndDataIsWrittenBackUnchanged) {
  std::string data = fixture("anim.gif");
  TGIFImage gif;
  gif.LoadFromBytes(data);
  ASSERT_EQ(gif.FrameCount(), 3);
  EXPECT_EQ(gif.Frame(0)->Pixel(4, 4), clRed);
  EXPECT_EQ(gif.Frame(1)->Pixel(4, 4), clLime);
  EXPECT_EQ(gif.Frame(2)->Pixel(4, 4), clBlue);
  EXPECT_EQ(gif.FrameDelay(1), 100);
  // Saving an unchanged animated GIF gives back the loaded bytes exactly, not a re-encoding.
  EXPECT_EQ(gif.SaveToBytes(), data);
  TGIFImage copy;
  copy.Assign(&gif);
  EXPECT_EQ(copy.FrameCount(), 3);
}

TEST(Metafile, KeepsDataAndSizeButRefusesToDraw) {
  // A placeable WMF header: key, handle, box 0,0 - 1440,720 at 1440 units per inch.
  std::string wmf("\xD7\xCD\xC6\x9A\0\0\0\0\0\0\xA0\x05\xD0\x02\xA0\x05\0\0\0\0\0\0", 22);
  wmf += std::string("\x01\x00\x09\x00\x00\x03\x0C\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00", 18);
  TMetafile mf;
  mf.LoadFromBytes(wmf);
  // The box is 1440 by 720 units at 1440 units per inch, which is 1 by 0.5 inches. The expected 96
  // by 48 means one inch is reported as 96 pixels.
  EXPECT_EQ(mf.Width(), 96);
  EXPECT_EQ(mf.Height(), 48);
  EXPECT_FALSE(mf.Enhanced());
  // The metafile keeps the loaded bytes and saves them unchanged.
  EXPECT_EQ(mf.SaveToBytes(), wmf);
  TBitmap target;
  target.SetSize(10, 10);
  try {
    // The canvas throws rather than drawing nothing, so a missing picture cannot pass unnoticed.
    target.Canvas()->Draw(0, 0, &mf);
    FAIL() << "drawing a metafile should fail";
  } catch (const EToolkitError& e) {
    EXPECT_NE(std::string(e.what()).find("no metafile renderer"), std::string::npos) << e.what();
  }
  EXPECT_THROW(mf.LoadFromBytes("not a metafile"), EToolkitError);
}

TEST(ImageList, DataKeepsImagesAndMasksInTheToolkitLayout) {
  TImageList list(nullptr);
  TBitmap a, b;
  paint(a, 32, 16, [](int x, int y) { return x < 16 ? (y < 8 ? clRed : clWhite) : clBlue; });
  // With a height of 16, the 32-wide strip is cut into two 16x16 images. White pixels become
  // transparent, so image 0's lower half (rows 8..15) gets alpha 0.
  list.AddMasked(&a, clWhite);  // two images from a double-width strip
  paint(b, 16, 16, [](int x, int) { return x < 4 ? clBlack : clLime; });
  TBitmap mask;
  // In the mask, white marks the transparent pixels: columns 0..3 of image 2 are transparent and
  // the rest is opaque lime.
  paint(mask, 16, 16, [](int x, int) { return x < 4 ? clWhite : clBlack; });
  list.Add(&b, &mask);
  ASSERT_EQ(list.Count(), 3);
  std::string data = list.Data();
  ASSERT_EQ(data.substr(0, 2), "IL");
  // The bitmap data begins 28 bytes after the list's header.
  ASSERT_EQ(data.substr(28, 2), "BM");
  TImageList back(nullptr);
  back.SetData(data);
  ASSERT_EQ(back.Count(), 3);
  EXPECT_EQ(back.Image(0)->Pixel(1, 1), clRed);
  EXPECT_EQ(back.Image(0)->Alpha(1, 12), 0);
  EXPECT_EQ(back.Image(1)->Pixel(5, 5), clBlue);
  EXPECT_EQ(back.Image(2)->Alpha(1, 1), 0);
  EXPECT_EQ(back.Image(2)->Pixel(8, 8), clLime);
  EXPECT_EQ(back.Image(2)->Alpha(8, 8), 255);
  // Data without the list's header is refused with EToolkitError.
  EXPECT_THROW(back.SetData("XX"), EToolkitError);
}

}  // namespace

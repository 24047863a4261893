// Bitmaps and their canvas through the graphics backend: shapes, text, pixels, sizes,
// image copies and the picture file formats.
#include <gtest/gtest.h>

#include <QApplication>
#include <string>
#include <vector>
#include "toolkit/backend/timagepeer.h"
#include "toolkit/graphics/tbitmap.h"
#include "toolkit/graphics/tbrush.h"
#include "toolkit/graphics/tcanvas.h"
#include "toolkit/graphics/tfont.h"
#include "toolkit/graphics/ticon.h"
#include "toolkit/graphics/tpen.h"
#include "toolkit/graphics/tpngobject.h"
#include "toolkit/kernel/etoolkiterror.h"

using namespace qv;

namespace {

// Text is measured with real fonts only in a GUI application.
class GuiEnvironment : public testing::Environment {
 public:
  // QApplication keeps references to argc and argv for its whole lifetime, so they are static and
  // outlive this call; the application is built once, before any test runs.
  void SetUp() override {
    static int argc = 1;
    static char arg0[] = "canvas_test";
    static char* argv[] = {arg0, nullptr};
    app_ = new QApplication(argc, argv);
  }
  QApplication* app_ = nullptr;
};
// The variable exists only so that its initializer registers the environment before the tests
// start; googletest then owns the environment object.
[[maybe_unused]] testing::Environment* const g_env = testing::AddGlobalTestEnvironment(new GuiEnvironment);

// A white bitmap with a blue pen and a red brush.
struct Sheet {
  // The sheet does not paint a background itself: the tests rely on SetSize leaving new pixels
  // white. c points at the bitmap's own canvas and is valid only while bmp lives.
  Sheet(int w = 40, int h = 30) {
    bmp.SetSize(w, h);
    c = bmp.Canvas();
    c->Pen()->SetColor(clBlue);
    c->Brush()->SetColor(clRed);
  }
  TBitmap bmp;
  TCanvas* c;
};

struct Probe {
  int x, y;
  TColor color;
};

struct ShapeCase {
  const char* name;
  // A plain function pointer, so each case's lambda must be captureless.
  void (*draw)(TCanvas* c);
  std::vector<Probe> probes;
};

TEST(Canvas, ShapesUseThePenForOutlinesAndTheBrushForFills) {
  // Each case lists probes as x, y and expected colour. Worked example: Rectangle(5, 5, 15, 15)
  // puts the outline on columns and rows 5 and 14, fills 6..13 with the brush, and leaves 15
  // untouched, so the right and bottom edges are exclusive.
  const ShapeCase cases[] = {
      {"Rectangle covers [x1,x2) x [y1,y2)",
       [](TCanvas* c) { c->Rectangle(5, 5, 15, 15); },
       {{5, 5, clBlue}, {14, 14, clBlue}, {10, 10, clRed}, {15, 15, clWhite}, {4, 10, clWhite}}},
      {"FillRect has no outline",
       [](TCanvas* c) {
         c->FillRect({5, 5, 15, 15});
       },
       {{5, 5, clRed}, {14, 14, clRed}, {15, 15, clWhite}}},
      {"FrameRect draws in the brush colour only",
       [](TCanvas* c) {
         // FrameRect outlines with the brush colour, so (5,5) and (14,10) are red while the middle
         // (10,10) stays white.
         c->FrameRect({5, 5, 15, 15});
       },
       {{5, 5, clRed}, {14, 10, clRed}, {10, 10, clWhite}}},
      {"Clear brush leaves the inside",
       [](TCanvas* c) {
         c->Brush()->SetStyle(bsClear);
         c->Rectangle(5, 5, 15, 15);
       },
       {{5, 5, clBlue}, {10, 10, clWhite}}},
      {"Clear pen leaves the outline out",
       [](TCanvas* c) {
         c->Pen()->SetStyle(psClear);
         c->Rectangle(5, 5, 15, 15);
       },
       {{5, 10, clRed}, {10, 10, clRed}}},
      {"Ellipse fills its middle, not its box corners",
       [](TCanvas* c) { c->Ellipse(0, 0, 20, 20); },
       {{10, 10, clRed}, {0, 0, clWhite}, {19, 19, clWhite}}},
      {"RoundRect fills its middle",
       [](TCanvas* c) { c->RoundRect(0, 0, 20, 20, 10, 10); },
       {{10, 10, clRed}, {0, 0, clWhite}}},
      {"Polygon is filled",
       [](TCanvas* c) {
         // The triangle has corners (0,0), (20,0) and (20,20), so it lies where y < x: (15,5) is
         // inside, while (2,18) lies below the diagonal.
         c->Polygon({{0, 0}, {20, 0}, {20, 20}});
       },
       {{15, 5, clRed}, {2, 18, clWhite}}},
      {"MoveTo and LineTo draw with the pen",
       [](TCanvas* c) {
         c->MoveTo(0, 3);
         c->LineTo(30, 3);
       },
       {{10, 3, clBlue}, {10, 4, clWhite}}},
      {"Polyline draws its segments",
       [](TCanvas* c) {
         c->Polyline({{0, 2}, {20, 2}, {20, 20}});
       },
       {{10, 2, clBlue}, {20, 10, clBlue}, {10, 10, clWhite}}},
      {"A wide pen draws wide lines",
       [](TCanvas* c) {
         // A width of 5 centred on row 10 covers rows 8 to 12, so rows 8 and 12 are blue and row
         // 14 stays white.
         c->Pen()->SetWidth(5);
         c->MoveTo(0, 10);
         c->LineTo(30, 10);
       },
       {{10, 8, clBlue}, {10, 12, clBlue}, {10, 14, clWhite}}},
      {"SetPixel sets one pixel",
       [](TCanvas* c) { c->SetPixel(7, 8, clLime); },
       {{7, 8, clLime}, {8, 8, clWhite}, {50, 50, clNone}}},
  };
  // Each case gets a fresh Sheet, so a style that one case changes, such as a clear brush or a
  // wide pen, never carries over into the next.
  for (const ShapeCase& k : cases) {
    SCOPED_TRACE(k.name);
    Sheet s;
    k.draw(s.c);
    for (const Probe& p : k.probes) EXPECT_EQ(s.c->Pixel(p.x, p.y), p.color) << p.x << "," << p.y;
  }
}

TEST(Canvas, TextIsDrawnInTheFontColourOnTheBrushAndMovesThePen) {
  Sheet s(200, 40);
  s.c->Brush()->SetColor(clYellow);
  s.c->Font()->SetColor(clBlack);
  s.c->Font()->SetHeight(-20);
  s.c->TextOut(10, 5, "WWW");
  TSize ext = s.c->TextExtent("WWW");
  ASSERT_GT(ext.cx, 10);
  // TextOut leaves the pen position at the end of the text, which is the start x plus the measured
  // width.
  EXPECT_EQ(s.c->PenPos().X, 10 + ext.cx);
  EXPECT_EQ(s.c->Pixel(10, 5), clYellow);  // the background of the text's box
  int right = 10;                          // the background ends where the measured text does
  while (s.c->Pixel(right, 5) == clYellow) ++right;
  EXPECT_EQ(right, 10 + ext.cx);
  // Counting black pixels inside the measured box shows that glyphs were drawn, not only the
  // yellow background. The scan above relies on the box's top row having no ink.
  int ink = 0;
  for (int y = 5; y < 5 + ext.cy; ++y)
    for (int x = 10; x < 10 + ext.cx; ++x) ink += s.c->Pixel(x, y) == clBlack;
  EXPECT_GT(ink, 10);

  // A clear brush leaves the background; TextRect clips to its rectangle.
  Sheet t(200, 40);
  t.c->Brush()->SetStyle(bsClear);
  // The clip rectangle ends at x = 12, so only the first two columns of text starting at x = 10
  // can be drawn.
  t.c->TextRect({0, 0, 12, 40}, 10, 5, "WWW");
  EXPECT_EQ(t.c->Pixel(10, 5), clWhite);
  // ASSERT_EQ stops the test at the first stray pixel instead of reporting thousands of them.
  for (int y = 0; y < 40; ++y)
    for (int x = 12; x < 200; ++x) ASSERT_EQ(t.c->Pixel(x, y), clWhite) << x << "," << y;
}

TEST(Canvas, DrawCopiesAndStretchesAnotherGraphic) {
  TBitmap tile;
  tile.SetSize(2, 2);
  tile.Canvas()->SetPixel(0, 0, clRed);
  tile.Canvas()->SetPixel(1, 1, clBlue);
  Sheet s;
  // Draw copies the tile at its own size: tile pixel (0,0) goes to (3,4), (1,1) goes to (4,5), and
  // (5,6) lies outside the tile.
  s.c->Draw(3, 4, &tile);
  EXPECT_EQ(s.c->Pixel(3, 4), clRed);
  EXPECT_EQ(s.c->Pixel(4, 5), clBlue);
  EXPECT_EQ(s.c->Pixel(5, 6), clWhite);
  // The 2x2 tile is stretched into 20x20, so each tile pixel becomes a 10x10 block. Tile (0,0)
  // covers x 20..29 and y 0..9, which includes (22,2). Tile (1,1) covers x 30..39 and y 10..19,
  // which includes (37,17). (22,17) falls in tile pixel (0,1), which was never set and so is
  // white.
  s.c->StretchDraw({20, 0, 40, 20}, &tile);
  EXPECT_EQ(s.c->Pixel(22, 2), clRed);
  EXPECT_EQ(s.c->Pixel(37, 17), clBlue);
  EXPECT_EQ(s.c->Pixel(22, 17), clWhite);
}

TEST(Bitmap, SizeKeepsPixelsAndNewAreaIsWhite) {
  Sheet s(4, 4);
  EXPECT_EQ(s.c->ClipRect(), (TRect{0, 0, 4, 4}));
  s.c->SetPixel(3, 3, clRed);
  // Resizing keeps the old pixels, and the canvas clip rectangle grows with the bitmap.
  s.bmp.SetSize(8, 6);
  EXPECT_EQ(s.c->ClipRect(), (TRect{0, 0, 8, 6}));
  EXPECT_EQ(s.c->Pixel(3, 3), clRed);
  EXPECT_EQ(s.c->Pixel(7, 5), clWhite);
  s.c->SetPixel(7, 5, clBlue);  // the canvas draws into the new pixels
  EXPECT_EQ(s.c->Pixel(7, 5), clBlue);
  // Until it is set, the transparent colour is read from the bottom-left pixel, here (0,5) at
  // height 6, so it follows later changes to that pixel.
  EXPECT_EQ(s.bmp.TransparentColor(), s.c->Pixel(0, 5));  // bottom-left by default
  s.c->SetPixel(0, 5, clLime);
  EXPECT_EQ(s.bmp.TransparentColor(), clLime);
  // An explicit transparent colour no longer follows the bottom-left pixel.
  s.bmp.SetTransparentColor(clRed);
  EXPECT_EQ(s.bmp.TransparentColor(), clRed);

  // A zero width makes the bitmap empty, even though the height is still 6. Reading a pixel then
  // gives clNone.
  s.bmp.SetSize(0, 6);
  EXPECT_TRUE(s.bmp.Empty());
  EXPECT_EQ(s.c->Pixel(0, 0), clNone);
  s.c->FillRect({0, 0, 5, 5});  // nothing to draw on: no effect, no failure
  // Growing again from empty gives a white image.
  s.bmp.SetSize(2, 2);
  EXPECT_EQ(s.c->Pixel(1, 1), clWhite);
}

TEST(Bitmap, AssignCopiesTheImageAndNullEmptiesIt) {
  Sheet a(5, 5);
  a.c->SetPixel(2, 2, clRed);
  TBitmap b;
  b.Assign(&a.bmp);
  EXPECT_EQ(b.Width(), 5);
  EXPECT_EQ(b.Canvas()->Pixel(2, 2), clRed);
  b.Canvas()->SetPixel(2, 2, clBlue);  // a copy, not a share
  EXPECT_EQ(a.c->Pixel(2, 2), clRed);
  int changes = 0;
  // The unary plus turns the captureless lambda into a function pointer for MakeMethod. The
  // handler is hooked after the copy, so only the null Assign is counted.
  b.OnChange = MakeMethod(
      +[](void* n, TObject*) { ++*static_cast<int*>(n); }, &changes);
  b.Assign(nullptr);
  EXPECT_TRUE(b.Empty());
  EXPECT_EQ(changes, 1);
}

TEST(Graphic, SavesAndLoadsEachFormatAndRefusesWhatItCannotRead) {
  Sheet s(6, 5);
  s.c->SetPixel(1, 2, clRed);
  struct FormatCase {
    TGraphic* graphic;
    std::string magic;
  };
  TBitmap bmp;
  TPNGObject png;
  TIcon ico;
  // Each format's saved bytes must start with that format's file signature.
  const FormatCase cases[] = {{&bmp, "BM"}, {&png, "\x89PNG"}, {&ico, std::string("\0\0\1\0", 4)}};
  for (const FormatCase& k : cases) {
    SCOPED_TRACE(k.graphic->ClassName());
    // Assigning the bitmap converts it into the target graphic class before saving.
    k.graphic->Assign(&s.bmp);
    std::string bytes = k.graphic->SaveToBytes();
    ASSERT_GE(bytes.size(), k.magic.size());
    EXPECT_EQ(bytes.substr(0, k.magic.size()), k.magic);
    TBitmap back;
    // A TBitmap loads bytes of any of the three formats. The exact red and white pixels afterwards
    // show that each format round-trips without loss at this size.
    back.LoadFromBytes(bytes);
    EXPECT_EQ(back.Width(), 6);
    EXPECT_EQ(back.Height(), 5);
    EXPECT_EQ(back.Canvas()->Pixel(1, 2), clRed);
    EXPECT_EQ(back.Canvas()->Pixel(2, 2), clWhite);
  }
  TBitmap kept;
  kept.SetSize(3, 3);
  // Bytes that are not an image raise EToolkitError rather than emptying the bitmap.
  EXPECT_THROW(kept.LoadFromBytes("not an image"), EToolkitError);
  EXPECT_EQ(kept.Width(), 3);  // a failed load leaves the image
  EXPECT_EQ(TBitmap().SaveToBytes(), "");
}

}  // namespace

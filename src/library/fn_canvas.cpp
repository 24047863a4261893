// Canvases (_Canvas): the canvases of forms, paint boxes and image controls, control canvases,
// drawing with the pen, brush and font, pixels, rotated text and the per-canvas lock.
#include <cmath>

#include "controls/tmimage.h"
#include "library/calls.h"
#include "library/libraries.h"
#include "threads/mainthreadqueue.h"
#include "threads/threadhost.h"
#include "toolkit/controls/tcontrolcanvas.h"
#include "toolkit/forms/tcustomform.h"
#include "toolkit/graphics/tbitmap.h"
#include "toolkit/graphics/tbrush.h"
#include "toolkit/graphics/tcanvas.h"
#include "toolkit/graphics/tfont.h"
#include "toolkit/graphics/tpen.h"
#include "toolkit/stdctrls/timage.h"
#include "toolkit/stdctrls/tpaintbox.h"

namespace qv::lib {
namespace {

TCanvas* canvasArg(DeclaredCall& c) { return requiredArg<TCanvas>(c[0]); }
int intArg(DeclaredCall& c, int i) { return int(c[i].value.toInt()); }

void componentCanvas(DeclaredCall& c) {
  TObject* obj = objectArg(c[0]);
  TCanvas* canvas = nullptr;
  // Forms and paint boxes give their face canvas, and both image kinds give their image canvas.
  // Any other object, or none, gives false instead of a handle.
  if (As<TCustomForm>(obj) || As<TPaintBox>(obj))
    canvas = static_cast<TControl*>(obj)->FaceCanvas();
  else if (auto* image = As<TImage>(obj))
    canvas = image->ImageCanvas();
  else if (auto* mimage = As<controls::TMImage>(obj))
    canvas = mimage->ImageCanvas();
  c.result = canvas ? handleValue(canvas) : Variant::boolean(false);
}

// Each call makes a new control canvas with no control attached; canvas_control attaches one.
void controlCanvas(DeclaredCall& c) { c.result = handleValue(new TControlCanvas); }

void canvasControl(DeclaredCall& c) {
  auto* canvas = requiredArg<TControlCanvas>(c[0]);
  // A null second argument reads the attached control and gives 0 when none is set. Any other
  // value must be a control and becomes the canvas's control.
  if (c[1].value.isNull()) {
    c.result = canvas->Control() ? handleValue(canvas->Control()) : Variant::int32(0);
    return;
  }
  canvas->SetControl(requiredArg<TControl>(c[1]));
}

void canvasFont(DeclaredCall& c) { c.result = handleValue(canvasArg(c)->Font()); }
void canvasBrush(DeclaredCall& c) { c.result = handleValue(canvasArg(c)->Brush()); }
void canvasPen(DeclaredCall& c) { c.result = handleValue(canvasArg(c)->Pen()); }
void moveTo(DeclaredCall& c) { canvasArg(c)->MoveTo(intArg(c, 1), intArg(c, 2)); }
void lineTo(DeclaredCall& c) { canvasArg(c)->LineTo(intArg(c, 1), intArg(c, 2)); }

void rectangle(DeclaredCall& c) { canvasArg(c)->Rectangle(intArg(c, 1), intArg(c, 2), intArg(c, 3), intArg(c, 4)); }

void ellipse(DeclaredCall& c) { canvasArg(c)->Ellipse(intArg(c, 1), intArg(c, 2), intArg(c, 3), intArg(c, 4)); }

void textOut(DeclaredCall& c) { canvasArg(c)->TextOut(intArg(c, 1), intArg(c, 2), c[3].value.toString()); }

void textWidth(DeclaredCall& c) { c.result = Variant::int32(canvasArg(c)->TextWidth(c[1].value.toString())); }
void textHeight(DeclaredCall& c) { c.result = Variant::int32(canvasArg(c)->TextHeight(c[1].value.toString())); }

void pixel(DeclaredCall& c) {
  TCanvas* canvas = canvasArg(c);
  // A null colour argument reads the pixel at x,y as an integer, and any other value sets the
  // pixel to that colour.
  if (c[3].value.isNull()) {
    c.result = Variant::int32(canvas->Pixel(intArg(c, 1), intArg(c, 2)));
    return;
  }
  canvas->SetPixel(intArg(c, 1), intArg(c, 2), TColor(c[3].value.toInt()));
}

void drawBitmap(DeclaredCall& c) {
  TCanvas* canvas = canvasArg(c);
  canvas->Draw(intArg(c, 2), intArg(c, 3), requiredArg<TGraphic>(c[1]));
}

void clear(DeclaredCall& c) { canvasArg(c)->Clear(); }

void writeBitmap(DeclaredCall& c) {
  TCanvas* canvas = canvasArg(c);
  TBitmap* bmp = requiredArg<TBitmap>(c[1]);
  // The bitmap takes the size of the canvas's clip rectangle, and that area is copied into the
  // bitmap's image. The image is then assigned back through SetImage so the bitmap takes up the
  // copied pixels.
  TRect r = canvas->ClipRect();
  bmp->SetSize(r.Width(), r.Height());
  canvas->CopyTo(r, *bmp->Image());
  bmp->SetImage(*bmp->Image());
}

// Tenths of a degree, the angle taken as a single-precision number rounded half to even.
void angle(DeclaredCall& c) {
  TCanvas* canvas = canvasArg(c);
  float degrees = float(c[1].value.toFloat());
  // The float conversion comes before the multiply, so the rounding sees the single-precision
  // value. For example, 12.25 gives 122.5, which rounds to 122, and 12.75 gives 127.5, which
  // rounds to 128.
  canvas->Font()->SetOrientation(int(std::nearbyint(double(degrees) * 10)));
}

void refresh(DeclaredCall& c) { canvasArg(c)->Refresh(); }
// The lock is taken on the calling thread. The main thread serves other threads' calls while
// it waits, since the holder may need it to finish its drawing.
void lock(DeclaredCall& c) {
  TCanvas* canvas = canvasArg(c);
  // Fast path: when the lock is free, the call takes it and returns at once.
  if (canvas->TryLock()) return;
  MainThreadQueue& q = MainThreadQueue::instance();
  // Only the main thread waits while serving the queue, retrying TryLock in between. Other threads
  // block in Lock.
  if (q.onMainThread())
    q.waitServing([canvas] { return canvas->TryLock(); });
  else
    canvas->Lock();
}

void unlock(DeclaredCall& c) {
  canvasArg(c)->Unlock();
  // Wakes a main thread that waits in lock's waitServing loop so it retries TryLock.
  MainThreadQueue::instance().nudge();
}

// Registers the lock and unlock calls as local functions so they run on the calling thread, as
// lock's comment requires.
void setupCanvas() { ThreadHost::AddLocalFunctions({"canvas_lock", "canvas_unlock"}); }

constexpr Declared kDeclared[] = {
    {Lib::Canvas, "canvas_moveto", "uuu", moveTo},
    {Lib::Canvas, "canvas_lineto", "uuu", lineTo},
    {Lib::Canvas, "component_canvas", "u", componentCanvas},
    {Lib::Canvas, "control_canvas", "", controlCanvas},
    {Lib::Canvas, "canvas_control", "uu", canvasControl},
    {Lib::Canvas, "canvas_textheight", "uu", textHeight},
    {Lib::Canvas, "canvas_refresh", "u", refresh},
    {Lib::Canvas, "canvas_textwidth", "uu", textWidth},
    {Lib::Canvas, "canvas_pixel", "uuuu", pixel},
    {Lib::Canvas, "canvas_textout", "uuuu", textOut},
    {Lib::Canvas, "canvas_font", "u", canvasFont},
    {Lib::Canvas, "canvas_brush", "u", canvasBrush},
    {Lib::Canvas, "canvas_pen", "u", canvasPen},
    {Lib::Canvas, "canvas_rectangle", "uuuuu", rectangle},
    {Lib::Canvas, "canvas_ellipse", "uuuuu", ellipse},
    {Lib::Canvas, "canvas_lock", "u", lock},
    {Lib::Canvas, "canvas_unlock", "u", unlock},
    {Lib::Canvas, "canvas_drawbitmap", "uuuu", drawBitmap},
    {Lib::Canvas, "canvas_clear", "u", clear},
    {Lib::Canvas, "canvas_angle", "uu", angle},
    {Lib::Canvas, "canvas_writebitmap", "uu", writeBitmap},
};

}  // namespace

extern const Family canvasFamily{kDeclared, {}, setupCanvas};

}  // namespace qv::lib

// Drawing surface: a control's face during painting or a bitmap's image.
#pragma once
#include <memory>
#include <mutex>
#include <string>
#include <vector>
#include "toolkit/kernel/toolkittypes.h"
#include "toolkit/kernel/tpersistent.h"

namespace qv {

class TCanvasPeer;
class TImagePeer;
class TFont;
class TPen;
class TBrush;
class TGraphic;

class TCanvas : public TPersistent {
  QV_CLASS(TCanvas)
 public:
  TCanvas();
  ~TCanvas() override;

  TFont* Font() const { return font_; }
  TPen* Pen() const { return pen_; }
  TBrush* Brush() const { return brush_; }
  void SetFont(TFont* v);
  void SetPen(TPen* v);
  void SetBrush(TBrush* v);
  TPoint PenPos() const { return penPos_; }
  void SetPenPos(TPoint p) { penPos_ = p; }

  // Painting target: a control's face lent for one paint pass, or an image drawn into.
  void BeginPaint(TCanvasPeer* target, TRect clip);
  void EndPaint();
  void SetTargetImage(TImagePeer* image);
  bool HandleAllocated() const { return painted_ || drawn_; }
  TRect ClipRect() const;

  void MoveTo(int x, int y) { penPos_ = {x, y}; }
  void LineTo(int x, int y);
  void Rectangle(int x1, int y1, int x2, int y2);
  void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
  void RoundRect(int x1, int y1, int x2, int y2, int rx, int ry);
  void Ellipse(int x1, int y1, int x2, int y2);
  void FillRect(const TRect& r);
  void FrameRect(const TRect& r);
  void Polygon(const std::vector<TPoint>& points);
  void Polyline(const std::vector<TPoint>& points);
  void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  void TextOut(int x, int y, const std::string& text);
  void TextRect(const TRect& r, int x, int y, const std::string& text);
  int TextWidth(const std::string& text) const;
  int TextHeight(const std::string& text) const;
  TSize TextExtent(const std::string& text) const;
  void Draw(int x, int y, TGraphic* graphic);
  void StretchDraw(const TRect& r, TGraphic* graphic);
  TColor Pixel(int x, int y) const;  // clNone outside the surface
  void SetPixel(int x, int y, TColor color);

  // Per-canvas lock for drawing from several threads.
  void Lock() { lock_.lock(); }
  bool TryLock() { return lock_.try_lock(); }
  void Unlock() { lock_.unlock(); }

 private:
  // The current target with the canvas's pen, brush and font handed over; null when none.
  TCanvasPeer* Target();
  TCanvasPeer* painted_ = nullptr;      // lent for a paint pass
  std::unique_ptr<TCanvasPeer> drawn_;  // over image_
  TImagePeer* image_ = nullptr;
  TRect clip_;
  TFont* font_;
  TPen* pen_;
  TBrush* brush_;
  TPoint penPos_;
  std::recursive_mutex lock_;
};

}  // namespace qv

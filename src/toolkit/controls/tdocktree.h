// Docking: the zones of a dock site, the dock tree that lays its docked clients out in them
// and keeps the layout in a stream, the captioned tree (a caption bar with a close button over
// every zone), and the drag-dock object that describes one dock operation.
#pragma once
#include <memory>
#include <vector>
#include "toolkit/kernel/tobject.h"
#include "toolkit/kernel/toolkittypes.h"

namespace qv {

class TControl;
class TWinControl;
class TStream;
class TCanvas;

// How a zone stacks its child zones: horizontal zones are rows (split by horizontal lines),
// vertical ones columns.
enum TDockOrientation { doNoOrient, doHorizontal, doVertical };

// Fractions of the site's docking area (0 … 1 on each axis).
struct TDockFrac {
  double Left = 0, Top = 0, Right = 1, Bottom = 1;
};

class TDockZone {
 public:
  TDockOrientation Orientation = doNoOrient;
  // The far edge along the parent's orientation, as a fraction of the site's extent there.
  double Limit = 1;
  TControl* Control = nullptr;
  TDockZone* Parent = nullptr;
  std::vector<std::unique_ptr<TDockZone>> Children;
  TDockFrac Frac;  // from the last layout
  TRect Bounds;    // pixels in the site's client area, from the last layout
  bool Shown() const;
};

class TDockTree {
 public:
  explicit TDockTree(TWinControl* site);
  virtual ~TDockTree();
  TWinControl* Site() const { return site_; }
  TDockZone* Top() const { return top_.get(); }
  TDockZone* FindZone(const TControl* control) const;

  // Places a newly docked client beside dropOn (or at the side of the whole site).
  void InsertControl(TControl* control, TAlign align, TControl* dropOn);
  void RemoveControl(TControl* control);
  // Lays the clients out in the zones (after the site's size or a client's visibility changed).
  void ResetBounds();
  // The docking area: the site's client area less padding and borders.
  TRect DockArea() const;
  // The client's rectangle inside its zone's rectangle (captioned trees leave the caption).
  virtual void AdjustDockRect(TControl* control, TRect& rect) const {}
  // The rectangle a drop at the side of dropOn (or of the site) would take, in site pixels.
  TRect DropRect(TControl* dropOn, TAlign align) const;
  // The zone holding a visible client at a point of the site's client area.
  TDockZone* ZoneAt(TPoint p) const;

  // The layout in the dock-tree stream format; LoadFromStream throws EToolkitError
  // ("EStreamError") for a layout of another version.
  void SaveToStream(TStream* stream) const;
  void LoadFromStream(TStream* stream);
  static constexpr int32_t kVersion = 0x00080000;
  static constexpr int32_t kOldVersion = 0x00040000;

  // The site's face and mouse; the mouse functions return true when they took the event.
  virtual void PaintSite(TCanvas* canvas) {}
  virtual bool MouseDown(TMouseButton button, int x, int y) { return false; }
  virtual bool MouseUp(TMouseButton button, int x, int y) { return false; }
  virtual bool MouseMove(int x, int y) { return false; }

  // The tree class new dock managers are made of.
  using TFactory = std::unique_ptr<TDockTree> (*)(TWinControl* site);
  static void SetDefaultClass(TFactory factory);
  static std::unique_ptr<TDockTree> Create(TWinControl* site);

 protected:
  void Layout(TDockZone* zone, const TDockFrac& f);
  void Prune(TDockZone* zone);
  TRect ToPixels(const TDockFrac& f) const;
  TDockZone* ZoneAt(TDockZone* zone, TPoint p) const;
  void Invalidate() const;

  TWinControl* site_;
  std::unique_ptr<TDockZone> top_;
  bool loading_ = false;
};

class TCaptionedDockTree : public TDockTree {
 public:
  explicit TCaptionedDockTree(TWinControl* site) : TDockTree(site) {}
  static constexpr int kCaptionHeight = 18;
  void AdjustDockRect(TControl* control, TRect& rect) const override;
  void PaintSite(TCanvas* canvas) override;
  bool MouseDown(TMouseButton button, int x, int y) override;
  bool MouseUp(TMouseButton button, int x, int y) override;
  static TRect CaptionRect(const TDockZone* zone);
  static TRect CloseButtonRect(const TDockZone* zone);
  // The text of a zone's caption bar: the client's hint, else its caption.
  static std::string CaptionText(const TControl* control);

 private:
  TControl* pressed_ = nullptr;  // client whose close button is held down
};

// One dock operation: the dragged control, where it goes and how it is shown meanwhile.
class TDragDockObject : public TObject {
  QV_CLASS(TDragDockObject)
 public:
  TDragDockObject() : TDragDockObject(nullptr) {}
  explicit TDragDockObject(TControl* control);
  ~TDragDockObject() override;
  TControl* Control() const { return control_; }
  void SetControl(TControl* v) { control_ = v; }
  TWinControl* DragTarget() const { return target_; }
  void SetDragTarget(TWinControl* v) { target_ = v; }
  TControl* DropOnControl() const { return dropOn_; }
  void SetDropOnControl(TControl* v) { dropOn_ = v; }
  TAlign DropAlign() const { return dropAlign_; }
  void SetDropAlign(TAlign v) { dropAlign_ = v; }
  // Screen rectangle the control takes when dropped here (floating or docked).
  TRect DockRect() const { return dockRect_; }
  void SetDockRect(const TRect& r) { dockRect_ = r; }
  TPoint DragPos() const { return dragPos_; }
  void SetDragPos(TPoint p) { dragPos_ = p; }
  bool Floating() const { return floating_; }
  void SetFloating(bool v) { floating_ = v; }
  bool Cancelled() const { return cancelled_; }
  void SetCancelled(bool v) { cancelled_ = v; }
  // Freed by the drag when it ends (the extended drag-dock objects are).
  virtual bool AutoFree() const { return false; }
  // Shows and hides the drop position while dragging; the default draws a frame.
  virtual void DrawDragDockImage();
  virtual void EraseDragDockImage();
  virtual void AdjustDockRect(TRect& rect) {}
  // A control being freed leaves every drag object naming it.
  static void ControlGone(const TControl* control);

 private:
  TControl* control_ = nullptr;
  TWinControl* target_ = nullptr;
  TControl* dropOn_ = nullptr;
  TAlign dropAlign_ = alNone;
  TRect dockRect_;
  TPoint dragPos_;
  bool floating_ = true, cancelled_ = false;
};

// A drag-dock object the drag frees when it ends.
class TDragDockObjectEx : public TDragDockObject {
  QV_CLASS(TDragDockObjectEx)
 public:
  TDragDockObjectEx() = default;
  explicit TDragDockObjectEx(TControl* control) : TDragDockObject(control) {}
  bool AutoFree() const override { return true; }
};

}  // namespace qv

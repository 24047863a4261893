// Visual element with a position in its parent's client area, alignment, anchors and the
// common published properties and events.
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "toolkit/backend/twidgetpeer.h"
#include "toolkit/backend/widgetbackend.h"
#include "toolkit/controls/tdocktree.h"
#include "toolkit/kernel/events.h"
#include "toolkit/kernel/tcomponent.h"
#include "toolkit/kernel/toolkittypes.h"

namespace qv {

class TControl;
class TWinControl;
class TFormSite;
class TPopupMenu;
class TBasicAction;
class TFont;
class TSizeConstraints;
class TMargins;
class TCanvas;
class TControlSurface;

// Control style bits.
enum : uint32_t {
  csAcceptsControls = 1u << 0,
  csCaptureMouse = 1u << 1,
  csDesignInteractive = 1u << 2,
  csClickEvents = 1u << 3,
  csFramed = 1u << 4,
  csSetCaption = 1u << 5,
  csOpaque = 1u << 6,
  csDoubleClicks = 1u << 7,
  csFixedWidth = 1u << 8,
  csFixedHeight = 1u << 9,
  csNoDesignVisible = 1u << 10,
  csReplicatable = 1u << 11,
  csNoStdEvents = 1u << 12,
  csDisplayDragImage = 1u << 13,
  csReflector = 1u << 14,
  csActionClient = 1u << 15,
  csMenuEvents = 1u << 16,
  csNeedsBorderPaint = 1u << 17,
  csParentBackground = 1u << 18
};

// Told when a control's window is made and just before it goes (components that hook a
// control's window re-hook after the window is re-created).
class TWindowObserver {
 public:
  virtual ~TWindowObserver() = default;
  virtual void WindowCreated(TControl* control) {}
  virtual void WindowDestroying(TControl* control) {}
};

#define QV_EVENT_ACCESSORS(Name)                  \
  const TMethod& Name() const { return F##Name; } \
  void Set##Name(const TMethod& m) { F##Name = m; }

class TControl : public TComponent, public TPeerEvents {
  QV_CLASS(TControl)
 public:
  explicit TControl(TComponent* owner);
  ~TControl() override;

  // Parent: a windowed control shows this control in its client area.
  TWinControl* Parent() const { return parent_; }
  virtual void SetParent(TWinControl* parent);
  TComponent* GetParentComponent() const override;
  bool HasParent() const override { return true; }
  // A windowed parent component becomes the parent.
  void SetParentComponent(TComponent* parent) override;
  // Explicit sizes and DesignSize of classic designers: read and dropped.
  void DefineProperties(TFiler& filer) override;
  // After streaming: the anchors take the distances of the loaded bounds.
  void Loaded() override;

  // Geometry, relative to the parent's client area.
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int v) { SetBounds(v, top_, width_, height_); }
  void SetTop(int v) { SetBounds(left_, v, width_, height_); }
  void SetWidth(int v) { SetBounds(left_, top_, v, height_); }
  void SetHeight(int v) { SetBounds(left_, top_, width_, v); }
  virtual void SetBounds(int left, int top, int width, int height);
  TRect BoundsRect() const { return TRect::Bounds(left_, top_, width_, height_); }
  void SetBoundsRect(const TRect& r) { SetBounds(r.Left, r.Top, r.Width(), r.Height()); }
  virtual TRect ClientRect() const { return {0, 0, width_, height_}; }
  int ClientWidth() const { return ClientRect().Width(); }
  int ClientHeight() const { return ClientRect().Height(); }
  void SetClientWidth(int v) { SetClientSize(v, ClientHeight()); }
  void SetClientHeight(int v) { SetClientSize(ClientWidth(), v); }
  virtual void SetClientSize(int width, int height);
  virtual TPoint ClientOrigin() const;  // screen position of the client area
  TPoint ClientToScreen(TPoint p) const;
  TPoint ScreenToClient(TPoint p) const;

  TAlign Align() const { return align_; }
  void SetAlign(TAlign v);
  TAnchors Anchors() const { return anchors_; }
  void SetAnchors(TAnchors v);
  TSizeConstraints* Constraints() const { return constraints_; }
  void SetConstraints(TSizeConstraints* v);
  TMargins* Margins() const { return margins_; }
  void SetMargins(TMargins* v);
  bool AlignWithMargins() const { return alignWithMargins_; }
  void SetAlignWithMargins(bool v);
  bool AutoSize() const { return autoSize_; }
  virtual void SetAutoSize(bool v);
  // Fits the size to the content when AutoSize is on.
  virtual void AdjustSize();

  bool Visible() const { return visible_; }
  virtual void SetVisible(bool v);
  void Show();
  void Hide() { SetVisible(false); }
  // Visible here and up the parent chain (and, for the top, its window shown).
  virtual bool Showing() const;
  bool Enabled() const { return enabled_; }
  virtual void SetEnabled(bool v);
  bool IsEnabledChain() const;

  std::string Caption() const { return GetText(); }
  void SetCaption(const std::string& v) { SetText(v); }
  std::string Text() const { return GetText(); }
  virtual std::string GetText() const { return text_; }
  virtual void SetText(const std::string& v);
  void SetName(const std::string& name) override;

  TColor Color() const { return color_; }
  void SetColor(TColor v);
  bool ParentColor() const { return parentColor_; }
  void SetParentColor(bool v);
  TFont* Font() const { return font_; }
  void SetFont(TFont* v);
  bool ParentFont() const { return parentFont_; }
  void SetParentFont(bool v);

  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& v);
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool v);
  bool ParentShowHint() const { return parentShowHint_; }
  void SetParentShowHint(bool v);
  int Cursor() const { return cursor_; }
  void SetCursor(int v);
  TPopupMenu* PopupMenu() const { return popupMenu_; }
  void SetPopupMenu(TPopupMenu* v);
  TBasicAction* Action() const { return action_; }
  void SetAction(TBasicAction* v);
  TDragMode DragMode() const { return dragMode_; }
  void SetDragMode(TDragMode v) { dragMode_ = v; }
  TDragKind DragKind() const { return dragKind_; }
  void SetDragKind(TDragKind v) { dragKind_ = v; }
  int DragCursor() const { return dragCursor_; }
  void SetDragCursor(int v) { dragCursor_ = v; }
  THelpType HelpType() const { return helpType_; }
  void SetHelpType(THelpType v) { helpType_ = v; }
  const std::string& HelpKeyword() const { return helpKeyword_; }
  void SetHelpKeyword(const std::string& v);
  int HelpContext() const { return helpContext_; }
  void SetHelpContext(int v);
  TBiDiMode BiDiMode() const { return biDiMode_; }
  void SetBiDiMode(TBiDiMode v);
  bool ParentBiDiMode() const { return parentBiDiMode_; }
  void SetParentBiDiMode(bool v);
  bool IsRightToLeft() const { return biDiMode_ != bdLeftToRight; }

  // Docking: the site the control is docked in (a floating control's is its floating form).
  TWinControl* HostDockSite() const { return hostDockSite_; }
  // Docked alone in a floating dock form.
  bool Floating() const;
  TDockOrientation DockOrientation() const { return dockOrientation_; }
  void SetDockOrientation(TDockOrientation v) { dockOrientation_ = v; }
  int UndockWidth() const { return undockWidth_ > 0 ? undockWidth_ : width_; }
  void SetUndockWidth(int v) { undockWidth_ = v; }
  int UndockHeight() const { return undockHeight_ > 0 ? undockHeight_ : height_; }
  void SetUndockHeight(int v) { undockHeight_ = v; }
  // The form class the control floats in (the toolkit's floating dock form when unset).
  const TClassInfo* FloatingDockSiteClass() const { return floatingDockSiteClass_; }
  void SetFloatingDockSiteClass(const TClassInfo* v) { floatingDockSiteClass_ = v; }
  // Docks into site beside dropOn (or at the site's side align), as a drop there would; false
  // when the old site refuses to let the control go or site is no dock site.
  bool ManualDock(TWinControl* site, TControl* dropOn = nullptr, TAlign align = alNone);
  // Undocks into a new floating form whose client area covers the screen rectangle.
  bool ManualFloat(const TRect& screenRect);
  // The basic dock step: leaves the previous site and becomes site's client at rect.
  virtual void Dock(TWinControl* site, const TRect& rect);
  // Starts dragging the control to dock it elsewhere (mouse button down).
  void BeginDockDrag();
  bool Dragging() const;
  // Raising the dock events of the dragged control.
  virtual void DoStartDock(TDragDockObject*& dragObject);
  virtual void DoEndDock(TObject* target, int x, int y);

  uint32_t ControlStyle() const { return controlStyle_; }
  void SetControlStyle(uint32_t v) { controlStyle_ = v; }

  // Z-order among the parent's controls of the same kind (graphic or windowed).
  void BringToFront();
  void SendToBack();
  void Invalidate();
  void Repaint();
  void Refresh() { Repaint(); }

  // The window behind the control (null while none exists).
  TWidgetPeer* Peer() const { return peer_.get(); }
  bool PeerAllocated() const { return peer_ != nullptr; }
  void AddWindowObserver(TWindowObserver* observer);
  void RemoveWindowObserver(TWindowObserver* observer);
  // The form this control sits on (or itself): the top of the parent chain when that is a
  // form, else null; ParentFormSite is its form side (GetParentForm in forms/ gives the form).
  TWinControl* ParentForm() const;
  TFormSite* ParentFormSite() const;
  // This control or one of its parents is being destroyed: window-system events are ignored.
  bool InDestruction() const;

  // Raising the toolkit's events (each calls the published handler when assigned).
  virtual void Click();
  virtual void DblClick();
  virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseMove(TShiftState shift, int x, int y);
  virtual void MouseEnter();
  virtual void MouseLeave();
  virtual bool DoMouseWheel(TShiftState shift, int wheelDelta, TPoint mousePos);
  virtual bool DoContextPopup(TPoint mousePos);
  virtual void Resize();
  virtual void Paint() {}
  TCanvas* Canvas() const { return canvas_.get(); }
  // The control's own canvas (made on first use).
  TCanvas* FaceCanvas() {
    EnsureCanvas();
    return canvas_.get();
  }
  // The control's face for canvases that draw on it outside paint passes.
  TControlSurface* Surface();
  // Dialog keys (Return, Escape) offered to every control of a form; focused: the control has the focus.
  virtual bool HandleDialogKey(uint16_t key, bool focused) { return false; }

  QV_EVENT_ACCESSORS(OnClick)
  QV_EVENT_ACCESSORS(OnDblClick)
  QV_EVENT_ACCESSORS(OnMouseDown)
  QV_EVENT_ACCESSORS(OnMouseUp)
  QV_EVENT_ACCESSORS(OnMouseMove)
  QV_EVENT_ACCESSORS(OnMouseEnter)
  QV_EVENT_ACCESSORS(OnMouseLeave)
  QV_EVENT_ACCESSORS(OnMouseWheel)
  QV_EVENT_ACCESSORS(OnMouseWheelDown)
  QV_EVENT_ACCESSORS(OnMouseWheelUp)
  QV_EVENT_ACCESSORS(OnMouseActivate)
  QV_EVENT_ACCESSORS(OnContextPopup)
  QV_EVENT_ACCESSORS(OnDragDrop)
  QV_EVENT_ACCESSORS(OnDragOver)
  QV_EVENT_ACCESSORS(OnEndDock)
  QV_EVENT_ACCESSORS(OnEndDrag)
  QV_EVENT_ACCESSORS(OnStartDock)
  QV_EVENT_ACCESSORS(OnStartDrag)
  QV_EVENT_ACCESSORS(OnResize)
  QV_EVENT_ACCESSORS(OnCanResize)
  QV_EVENT_ACCESSORS(OnConstrainedResize)

  // Property records of TControl's properties for the published lists of descendants.
  static const TPropInfo* CatalogProp(std::string_view name);

  // Creates the window (and those of the children) when the parent has one.
  void UpdatePeer();
  // Whether the parent's alignment pass has work for this control.
  bool TakesAlignment() const { return align_ != alNone || anchors_ != DefaultAnchors; }
  void AlignmentUseChanged(bool before);  // keeps the parent's count of such children

 protected:
  friend class TWinControl;
  virtual TPeerKind PeerKind() const { return TPeerKind::Custom; }
  // Makes the window: a control of a peer family overrides this to create that family's peer
  // and keep its typed view (KeepPeer); the rest get a plain window of PeerKind().
  virtual std::unique_ptr<TWidgetPeer> CreatePeer();
  template <class P>
  std::unique_ptr<TWidgetPeer> KeepPeer(TNewPeer<P> peer, P*& view) {
    view = peer.Family;
    return std::move(peer.Window);
  }
  // A typed view kept by KeepPeer, valid while the window exists (null otherwise).
  template <class P>
  P* PeerView(P* view) const {
    return peer_ ? view : nullptr;
  }
  // Pushes the whole state into a new peer; descendants add their own.
  virtual void InitPeer();
  // Keeps what only the peer knows (typed text) before the peer goes.
  virtual void SavePeerState() {}
  virtual bool WantsPeer() const;
  void CreatePeerNow();
  virtual void DestroyPeer();
  void PushBounds();
  void EnsureCanvas();
  // Drawn over the face after Paint (a dock site's caption bars).
  virtual void PaintOverlay() {}
  // A control going: leaves its dock site, drags and drag objects.
  void DockingGone();
  // Initial state of a class, set in its constructor without side effects.
  void InitVisible(bool v) { visible_ = v; }
  void InitParentFont(bool v) { parentFont_ = v; }
  void InitGeometry(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
  }
  // Takes a size the window system already applied (no push back to the peer).
  void AcceptPeerBounds(int left, int top, int width, int height);

  // Change reactions.
  virtual void TextChanged();
  virtual void FontChanged();
  virtual void ColorChanged();
  virtual void VisibleChanged();
  virtual void EnabledChanged();
  virtual void ParentFontChanged();
  virtual void ParentColorChanged();
  virtual void ParentShowHintChanged();
  virtual void ParentBiDiModeChanged();
  void Notification(TComponent* component, TOperation operation) override;

  // Layout.
  void UpdateAnchorRules();
  bool CheckNewSize(int& width, int& height);
  virtual bool CanResize(int& width, int& height);
  virtual void ConstrainedResize(int& minW, int& minH, int& maxW, int& maxH);
  virtual void BoundsChanged(bool sized) {}
  void RequestAlign();
  bool AnchorMove() const { return anchorMove_; }
  TPoint OriginalParentSize() const { return originalParentSize_; }
  TPoint AnchorRules() const { return anchorRules_; }

  // TPeerEvents.
  TComponent* PeerComponent() override { return this; }
  void PeerClicked() override { Click(); }
  void PeerDblClicked() override { DblClick(); }
  void PeerMouseDown(TMouseButton b, TShiftState s, int x, int y) override;
  void PeerMouseUp(TMouseButton b, TShiftState s, int x, int y) override;
  void PeerMouseMove(TShiftState s, int x, int y) override;
  void PeerMouseEnter() override { MouseEnter(); }
  void PeerMouseLeave() override { MouseLeave(); }
  bool PeerMouseWheel(TShiftState s, int delta, TPoint screenPos) override;
  bool PeerContextMenu(TPoint clientPos, TPoint screenPos) override;
  void PeerPaint(TCanvasPeer* canvas) override;

  std::string text_;
  uint32_t controlStyle_ = csCaptureMouse | csClickEvents | csSetCaption | csDoubleClicks;
  bool defaultParentColor_ = true;  // the ParentColor default a class publishes

  TMethod FOnClick, FOnDblClick, FOnMouseDown, FOnMouseUp, FOnMouseMove, FOnMouseEnter, FOnMouseLeave, FOnMouseWheel,
      FOnMouseWheelDown, FOnMouseWheelUp, FOnMouseActivate, FOnContextPopup, FOnDragDrop, FOnDragOver, FOnEndDock,
      FOnEndDrag, FOnStartDock, FOnStartDrag, FOnResize, FOnCanResize, FOnConstrainedResize;

 private:
  static void FontChangedThunk(void* data, TObject* sender);
  static void ConstraintsChangedThunk(void* data, TObject* sender);
  static void MarginsChangedThunk(void* data, TObject* sender);
  bool IsColorStored() const { return !parentColor_; }
  bool IsFontStored() const { return !parentFont_; }
  bool IsShowHintStored() const { return !parentShowHint_; }

  TWinControl* parent_ = nullptr;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  TAlign align_ = alNone;
  TAnchors anchors_ = DefaultAnchors;
  TPoint anchorRules_, originalParentSize_;
  bool anchorMove_ = false;
  TSizeConstraints* constraints_;
  TMargins* margins_;
  bool alignWithMargins_ = false;
  bool autoSize_ = false;
  bool visible_ = true;
  bool enabled_ = true;
  TColor color_ = clWindow;
  bool parentColor_ = true;
  TFont* font_;
  bool parentFont_ = true;
  bool settingParentFont_ = false;
  std::string hint_;
  bool showHint_ = false;
  bool parentShowHint_ = true;
  int cursor_ = crDefault;
  TPopupMenu* popupMenu_ = nullptr;
  TBasicAction* action_ = nullptr;
  TDragMode dragMode_ = dmManual;
  TDragKind dragKind_ = dkDrag;
  int dragCursor_ = crDrag;
  THelpType helpType_ = htContext;
  std::string helpKeyword_;
  int helpContext_ = 0;
  TBiDiMode biDiMode_ = bdLeftToRight;
  bool parentBiDiMode_ = true;
  std::unique_ptr<TWidgetPeer> peer_;
  std::vector<TWindowObserver*> windowObservers_;
  std::unique_ptr<TCanvas> canvas_;
  std::unique_ptr<TControlSurface> surface_;
  TWinControl* hostDockSite_ = nullptr;
  TDockOrientation dockOrientation_ = doNoOrient;
  int undockWidth_ = 0, undockHeight_ = 0;
  const TClassInfo* floatingDockSiteClass_ = nullptr;
};

}  // namespace qv

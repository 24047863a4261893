/*
 * Implements the base control: the catalogue of its streamed properties, the life of its native
 * window (peer), geometry with size limits and anchor rules, property setters, values taken over
 * from the parent, and event dispatch. Setters store the value first and push it to the peer only
 * when one exists; InitPeer later pushes the whole stored state into a newly made peer, so a
 * control can be fully set up before it has a window. Size changes pass through CheckNewSize,
 * record anchor rules, reach the peer, then ask the parent to realign. Font, constraints and
 * margins are owned sub-objects whose OnChange handlers call back into the control.
 */
#include "toolkit/controls/tcontrol.h"

#include <algorithm>

#include "toolkit/backend/widgetbackend.h"
#include "toolkit/controls/tcontrolsurface.h"
#include "toolkit/controls/tmargins.h"
#include "toolkit/controls/tsizeconstraints.h"
#include "toolkit/controls/twincontrol.h"
#include "toolkit/graphics/tbrush.h"
#include "toolkit/graphics/tcanvas.h"
#include "toolkit/graphics/tfont.h"
#include "toolkit/kernel/etoolkiterror.h"
#include "toolkit/kernel/publish.h"
#include "toolkit/kernel/tbasicaction.h"
#include "toolkit/kernel/tfiler.h"
#include "toolkit/menus/tpopupmenu.h"

namespace qv {

// Descendants that publish any of these names take their property records from CatalogProp.
QV_DEFINE_CLASS(
    TControl, TComponent,
    PublishList({}, "AlignWithMargins Left Top Width Height Cursor Hint HelpType HelpKeyword HelpContext Margins",
                &TControl::CatalogProp))

const TPropInfo* TControl::CatalogProp(std::string_view name) {
  using C = TControl;
  // Built once, on the first lookup. Color, Font and ShowHint are stored only under IsColorStored,
  // IsFontStored and IsShowHintStored, which hold only while the matching Parent flag is off.
  static const TPropCatalogue catalogue(
      {Prop<&C::Action, &C::SetAction>("Action", ClassType<TBasicAction>("TBasicAction")),
       Prop<&C::Align, &C::SetAlign>("Align", tiAlign(), alNone),
       Prop<&C::AlignWithMargins, &C::SetAlignWithMargins>("AlignWithMargins", tiBoolean(), 0),
       Prop<&C::Anchors, &C::SetAnchors>("Anchors", tiAnchors(), DefaultAnchors),
       Prop<&C::AutoSize, &C::SetAutoSize>("AutoSize", tiBoolean(), 0),
       Prop<&C::BiDiMode, &C::SetBiDiMode>("BiDiMode", tiBiDiMode()),
       Prop<&C::Caption, &C::SetCaption>("Caption", tiCaption()),
       Prop<&C::ClientHeight, &C::SetClientHeight>("ClientHeight", tiInteger()),
       Prop<&C::ClientWidth, &C::SetClientWidth>("ClientWidth", tiInteger()),
       StoredIf<&C::IsColorStored>(Prop<&C::Color, &C::SetColor>("Color", tiColor())),
       Prop<&C::Constraints, &C::SetConstraints>("Constraints", ClassType<TSizeConstraints>("TSizeConstraints")),
       Prop<&C::Cursor, &C::SetCursor>("Cursor", tiCursor(), crDefault),
       Prop<&C::DragCursor, &C::SetDragCursor>("DragCursor", tiCursor(), crDrag),
       Prop<&C::DragKind, &C::SetDragKind>("DragKind", tiDragKind(), dkDrag),
       Prop<&C::DragMode, &C::SetDragMode>("DragMode", tiDragMode(), dmManual),
       Prop<&C::Enabled, &C::SetEnabled>("Enabled", tiBoolean(), 1),
       StoredIf<&C::IsFontStored>(Prop<&C::Font, &C::SetFont>("Font", ClassType<TFont>("TFont"))),
       Prop<&C::Height, &C::SetHeight>("Height", tiInteger()),
       Prop<&C::HelpContext, &C::SetHelpContext>("HelpContext", tiHelpContext(), 0),
       Prop<&C::HelpKeyword, &C::SetHelpKeyword>("HelpKeyword", tiString()),
       Prop<&C::HelpType, &C::SetHelpType>("HelpType", tiHelpType(), htContext),
       Prop<&C::Hint, &C::SetHint>("Hint", tiString()),
       Prop<&C::Left, &C::SetLeft>("Left", tiInteger()),
       Prop<&C::Margins, &C::SetMargins>("Margins", ClassType<TMargins>("TMargins")),
       Prop<&C::ParentBiDiMode, &C::SetParentBiDiMode>("ParentBiDiMode", tiBoolean(), 1),
       Prop<&C::ParentColor, &C::SetParentColor>("ParentColor", tiBoolean(), 1),
       Prop<&C::ParentFont, &C::SetParentFont>("ParentFont", tiBoolean(), 1),
       Prop<&C::ParentShowHint, &C::SetParentShowHint>("ParentShowHint", tiBoolean(), 1),
       Prop<&C::PopupMenu, &C::SetPopupMenu>("PopupMenu", ClassType<TPopupMenu>("TPopupMenu")),
       StoredIf<&C::IsShowHintStored>(Prop<&C::ShowHint, &C::SetShowHint>("ShowHint", tiBoolean())),
       Prop<&C::Text, &C::SetText>("Text", tiCaption()),
       Prop<&C::Top, &C::SetTop>("Top", tiInteger()),
       Prop<&C::Visible, &C::SetVisible>("Visible", tiBoolean(), 1),
       Prop<&C::Width, &C::SetWidth>("Width", tiInteger()),
       Event<&C::FOnCanResize>("OnCanResize", "TCanResizeEvent"),
       Event<&C::FOnClick>("OnClick", "TNotifyEvent"),
       Event<&C::FOnConstrainedResize>("OnConstrainedResize", "TConstrainedResizeEvent"),
       Event<&C::FOnContextPopup>("OnContextPopup", "TContextPopupEvent"),
       Event<&C::FOnDblClick>("OnDblClick", "TNotifyEvent"),
       Event<&C::FOnDragDrop>("OnDragDrop", "TDragDropEvent"),
       Event<&C::FOnDragOver>("OnDragOver", "TDragOverEvent"),
       Event<&C::FOnEndDock>("OnEndDock", "TEndDragEvent"),
       Event<&C::FOnEndDrag>("OnEndDrag", "TEndDragEvent"),
       Event<&C::FOnMouseActivate>("OnMouseActivate", "TMouseActivateEvent"),
       Event<&C::FOnMouseDown>("OnMouseDown", "TMouseEvent"),
       Event<&C::FOnMouseEnter>("OnMouseEnter", "TNotifyEvent"),
       Event<&C::FOnMouseLeave>("OnMouseLeave", "TNotifyEvent"),
       Event<&C::FOnMouseMove>("OnMouseMove", "TMouseMoveEvent"),
       Event<&C::FOnMouseUp>("OnMouseUp", "TMouseEvent"),
       Event<&C::FOnMouseWheel>("OnMouseWheel", "TMouseWheelEvent"),
       Event<&C::FOnMouseWheelDown>("OnMouseWheelDown", "TMouseWheelUpDownEvent"),
       Event<&C::FOnMouseWheelUp>("OnMouseWheelUp", "TMouseWheelUpDownEvent"),
       Event<&C::FOnResize>("OnResize", "TNotifyEvent"),
       Event<&C::FOnStartDock>("OnStartDock", "TStartDockEvent"),
       Event<&C::FOnStartDrag>("OnStartDrag", "TStartDragEvent")});
  return catalogue.Find(name);
}

// The three sub-objects are owned and deleted in the destructor. Their OnChange handlers carry
// this as data, so any later change to them reaches the control.
TControl::TControl(TComponent* owner) : TComponent(owner) {
  font_ = new TFont;
  font_->OnChange = MakeMethod(&FontChangedThunk, this);
  constraints_ = new TSizeConstraints(this);
  constraints_->OnChange = MakeMethod(&ConstraintsChangedThunk, this);
  margins_ = new TMargins(this);
  margins_->OnChange = MakeMethod(&MarginsChangedThunk, this);
}

TControl::~TControl() {
  // Marked first, so that Destroying and InDestruction checks in Click and UpdatePeer already see
  // the control as going while it is torn down.
  MarkDestroying();
  DockingGone();
  if (parent_) parent_->RemoveControl(this);
  // The canvas goes before the surface, since EnsureCanvas handed the surface to the canvas.
  canvas_.reset();
  surface_.reset();
  // Observers are told, and the peer state saved, while the peer still exists; the sub-objects the
  // peer was set from are deleted only afterwards.
  DestroyPeer();
  delete font_;
  delete constraints_;
  delete margins_;
}

TComponent* TControl::GetParentComponent() const { return parent_; }

void TControl::SetParentComponent(TComponent* parent) {
  // A parent component that is not a TWinControl is ignored.
  if (auto* win = As<TWinControl>(parent)) SetParent(win);
}

void TControl::DefineProperties(TFiler& filer) {
  TComponent::DefineProperties(filer);
  // These readers consume the values and keep nothing. No writer is passed, so these names are
  // read but never written.
  static const TReaderProc dropInteger = [](TFilerReader& reader) { reader.ReadInteger(); };
  static const TReaderProc dropList = [](TFilerReader& reader) {
    reader.ReadListBegin();
    while (!reader.EndOfList()) reader.ReadInteger();
    reader.ReadListEnd();
  };
  for (const char* name : {"ExplicitLeft", "ExplicitTop", "ExplicitWidth", "ExplicitHeight"})
    filer.DefineProperty(name, dropInteger, nullptr, false);
  filer.DefineProperty("DesignSize", dropList, nullptr, false);
}

void TControl::Loaded() {
  TComponent::Loaded();
  UpdateAnchorRules();
}

// This method never writes parent_ itself; removing from the old parent and inserting into the new
// one is left to TWinControl.
void TControl::SetParent(TWinControl* parent) {
  if (parent_ == parent) return;
  if (parent == static_cast<TObject*>(this))
    throw EToolkitError("EInvalidOperation", "A control cannot have itself as its parent");
  // Put elsewhere by hand: no longer docked.
  if (hostDockSite_ && parent != hostDockSite_) hostDockSite_->RemoveDockClient(this);
  if (parent_) parent_->RemoveControl(this);
  if (parent) parent->InsertControl(this);
}

// ---- peer ----------------------------------------------------------------------------------

std::unique_ptr<TWidgetPeer> TControl::CreatePeer() {
  // Only the plain window is kept. Families that need their typed view override this and use
  // KeepPeer.
  return TPeerFactory<TWidgetPeer>::Create(PeerKind(), this).Window;
}

// A control gets a window only when its parent already has one, so a parentless control never gets
// one here.
bool TControl::WantsPeer() const { return parent_ && parent_->PeerAllocated(); }

void TControl::UpdatePeer() {
  // Safe to call repeatedly: it does nothing once a peer exists or while the control is being
  // destroyed.
  if (!peer_ && !Destroying() && WantsPeer()) CreatePeerNow();
}

void TControl::CreatePeerNow() {
  peer_ = CreatePeer();
  // A null from CreatePeer leaves the control without a window, and observers are not told.
  if (!peer_) return;
  // Attached to the parent's window before InitPeer, so the bounds pushed there are relative to
  // the parent.
  if (parent_ && parent_->peer_) peer_->SetParent(parent_->peer_.get());
  InitPeer();
  peer_->SetVisible(visible_);
  // Iterates over a copy, so an observer may add or remove observers inside WindowCreated.
  for (TWindowObserver* o : std::vector<TWindowObserver*>(windowObservers_)) o->WindowCreated(this);
}

void TControl::AddWindowObserver(TWindowObserver* observer) {
  // Adding is idempotent. Removing drops every entry equal to the observer and does nothing when
  // it is absent.
  if (std::find(windowObservers_.begin(), windowObservers_.end(), observer) == windowObservers_.end())
    windowObservers_.push_back(observer);
}

void TControl::RemoveWindowObserver(TWindowObserver* observer) {
  windowObservers_.erase(std::remove(windowObservers_.begin(), windowObservers_.end(), observer),
                         windowObservers_.end());
}

void TControl::InitPeer() {
  peer_->SetFont(*font_);
  peer_->SetColor(color_);
  peer_->SetText(text_);
  peer_->SetEnabled(enabled_);
  // A default cursor and an empty hint are not pushed. When ShowHint is off, the peer gets an
  // empty hint, so the stored hint text is kept but not shown.
  if (cursor_ != crDefault) peer_->SetCursor(cursor_);
  if (!hint_.empty()) peer_->SetHint(showHint_ ? hint_ : std::string());
  peer_->SetConstraints(constraints_->MinWidth(), constraints_->MinHeight(), constraints_->MaxWidth(),
                        constraints_->MaxHeight());
  PushBounds();
  if (surface_) surface_->PeerCreated();
}

void TControl::DestroyPeer() {
  if (!peer_) return;
  // Observers hear of it before SavePeerState, and both run while the peer still exists; the reset
  // comes last.
  for (TWindowObserver* o : std::vector<TWindowObserver*>(windowObservers_)) o->WindowDestroying(this);
  SavePeerState();
  peer_.reset();
}

void TControl::PushBounds() {
  if (peer_) peer_->SetBounds(BoundsRect());
}

void TControl::EnsureCanvas() {
  // The canvas and the surface are made on first use only, and the canvas always draws through
  // this control's surface.
  if (canvas_) return;
  canvas_ = std::make_unique<TCanvas>();
  canvas_->SetSurface(Surface());
}

TControlSurface* TControl::Surface() {
  if (!surface_) surface_ = std::make_unique<TControlSurface>(this);
  return surface_.get();
}

void TControl::PeerPaint(TCanvasPeer* canvas) {
  EnsureCanvas();
  // Each paint pass restarts from the control's own font and colour, so changes made during Paint
  // do not carry over to the next pass.
  canvas_->BeginPaint(canvas, ClientRect());
  canvas_->Font()->Assign(font_);
  canvas_->Brush()->SetColor(color_);
  // Exceptions from Paint or PaintOverlay are swallowed, so EndPaint always runs.
  try {
    Paint();
    PaintOverlay();
  } catch (...) {
  }
  canvas_->EndPaint();
}

bool TControl::InDestruction() const {
  // True when this control or any parent up the chain is being destroyed.
  for (const TControl* c = this; c; c = c->parent_)
    if (c->Destroying()) return true;
  return false;
}

TWinControl* TControl::ParentForm() const {
  const TControl* c = this;
  while (c->parent_) c = c->parent_;
  // Only a top that is a windowed control with a FormSite counts. A chain ending in anything else
  // yields null, and so does a parentless control that is not a form.
  auto* top = As<TWinControl>(const_cast<TControl*>(c));
  return top && top->FormSite() ? top : nullptr;
}

TFormSite* TControl::ParentFormSite() const {
  TWinControl* form = ParentForm();
  return form ? form->FormSite() : nullptr;
}

// ---- geometry ------------------------------------------------------------------------------

void TControl::SetBounds(int left, int top, int width, int height) {
  // CheckNewSize may veto the change or clamp width and height in place (MinWidth 50, asked 30,
  // gives 50). The equality test then runs on the clamped size.
  if (!CheckNewSize(width, height)) return;
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  bool sized = width != width_ || height != height_;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  UpdateAnchorRules();
  PushBounds();
  BoundsChanged(sized);
  RequestAlign();
  // Resize is not raised while streaming; every other step still runs.
  if (sized && !(ComponentState() & csLoading)) Resize();
}

// For sizes the window system has already applied: there are no size checks and nothing is pushed
// back to the peer, and Resize is raised even while loading.
void TControl::AcceptPeerBounds(int left, int top, int width, int height) {
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  bool sized = width != width_ || height != height_;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  UpdateAnchorRules();
  BoundsChanged(sized);
  RequestAlign();
  if (sized) Resize();
}

void TControl::SetClientSize(int width, int height) {
  TRect c = ClientRect();
  // Keeps the frame around the client area. Width 120 with client width 100, asked for a client
  // width of 150, gives SetBounds a width of 170.
  SetBounds(left_, top_, width_ - c.Width() + width, height_ - c.Height() + height);
}

TPoint TControl::ClientOrigin() const {
  // A parentless control reports its own left and top; each parent adds its own client origin.
  if (!parent_) return {left_, top_};
  TPoint p = parent_->ClientOrigin();
  return {p.X + left_, p.Y + top_};
}

TPoint TControl::ClientToScreen(TPoint p) const {
  TPoint o = ClientOrigin();
  return {p.X + o.X, p.Y + o.Y};
}

TPoint TControl::ScreenToClient(TPoint p) const {
  TPoint o = ClientOrigin();
  return {p.X - o.X, p.Y - o.Y};
}

bool TControl::CanResize(int& width, int& height) {
  // Resizing is allowed unless the OnCanResize handler says otherwise; the handler may also change
  // the proposed size.
  bool resize = true;
  CallEvent<TCanResizeEvent>(FOnCanResize, this, &width, &height, &resize);
  return resize;
}

void TControl::ConstrainedResize(int& minW, int& minH, int& maxW, int& maxH) {
  CallEvent<TConstrainedResizeEvent>(FOnConstrainedResize, this, &minW, &minH, &maxW, &maxH);
}

bool TControl::CheckNewSize(int& width, int& height) {
  // Works on copies, so a veto leaves the caller's width and height untouched.
  int w = width, h = height;
  if (!CanResize(w, h)) return false;
  int minW = constraints_->MinWidth(), minH = constraints_->MinHeight();
  int maxW = constraints_->MaxWidth(), maxH = constraints_->MaxHeight();
  ConstrainedResize(minW, minH, maxW, maxH);
  // A limit of 0 means no limit. The minimum is applied before the maximum, so with min 50, max 40
  // and asked 30, the result is 40. Negative sizes end as 0.
  if (minW > 0 && w < minW) w = minW;
  if (maxW > 0 && w > maxW) w = maxW;
  if (minH > 0 && h < minH) h = minH;
  if (maxH > 0 && h > maxH) h = maxH;
  if (w < 0) w = 0;
  if (h < 0) h = 0;
  width = w;
  height = h;
  return true;
}

// Remembers what anchors keep: the distance to the right/bottom edge, the stretch, or the centre.
void TControl::UpdateAnchorRules() {
  // Skipped during an anchor-driven move and while loading, so positions set by either do not
  // overwrite the rules.
  if (anchorMove_ || (ComponentState() & csLoading)) return;
  // Default anchors need no rule; the stored parent size is zeroed.
  if (anchors_ == DefaultAnchors) {
    originalParentSize_ = {0, 0};
    return;
  }
  // Left plus right keeps the width (stretch), right alone keeps left_, and no right keeps the
  // centre: left 10 and width 40 store 30. The vertical rule works the same way.
  if (InSet(anchors_, akRight))
    anchorRules_.X = InSet(anchors_, akLeft) ? width_ : left_;
  else
    anchorRules_.X = left_ + width_ / 2;
  if (InSet(anchors_, akBottom))
    anchorRules_.Y = InSet(anchors_, akTop) ? height_ : top_;
  else
    anchorRules_.Y = top_ + height_ / 2;
  // Without a parent the rules change but the recorded parent size keeps its old value.
  if (parent_) {
    TRect r = parent_->ClientRect();
    originalParentSize_ = {r.Width(), r.Height()};
  }
}

void TControl::RequestAlign() {
  if (parent_) parent_->AlignControl(this);
}

void TControl::SetAlign(TAlign v) {
  if (align_ == v) return;
  TAlign old = align_;
  bool aligned = TakesAlignment();
  align_ = v;
  // Choosing an align replaces any anchors with that align's set.
  anchors_ = AnchorAlign[v];
  AlignmentUseChanged(aligned);
  UpdateAnchorRules();
  bool oldVertical = old == alTop || old == alBottom, newHorizontal = v == alLeft || v == alRight;
  // Moving between a top/bottom and a left/right align swaps width and height, so 200x30 at alTop
  // becomes 30x200 at alLeft. Moves involving alNone or alClient, or made while loading, only
  // adjust the size.
  if (!(ComponentState() & csLoading) && oldVertical == newHorizontal && old != alNone && old != alClient &&
      v != alNone && v != alClient)
    SetBounds(left_, top_, height_, width_);
  else
    AdjustSize();
  RequestAlign();
}

void TControl::SetAnchors(TAnchors v) {
  // Only the four anchor bits are kept.
  v &= 0xF;
  if (anchors_ == v) return;
  bool aligned = TakesAlignment();
  anchors_ = v;
  AlignmentUseChanged(aligned);
  UpdateAnchorRules();
}

void TControl::AlignmentUseChanged(bool before) {
  // before is TakesAlignment from before the change; the parent's count moves by one only when
  // that answer flips.
  if (parent_ && before != TakesAlignment()) parent_->alignedChildren_ += before ? -1 : 1;
}

// Both copy the argument's values into the owned object; the pointer is not kept.
void TControl::SetConstraints(TSizeConstraints* v) { constraints_->Assign(v); }
void TControl::SetMargins(TMargins* v) { margins_->Assign(v); }

void TControl::SetAlignWithMargins(bool v) {
  if (alignWithMargins_ == v) return;
  alignWithMargins_ = v;
  RequestAlign();
}

void TControl::SetAutoSize(bool v) {
  if (autoSize_ == v) return;
  autoSize_ = v;
  if (v) AdjustSize();
}

void TControl::AdjustSize() {}

void TControl::ConstraintsChangedThunk(void* data, TObject*) {
  auto* self = static_cast<TControl*>(data);
  // The new limits go to the peer, then the current size is clamped and passed back through
  // SetBounds, which checks it again.
  if (self->peer_)
    self->peer_->SetConstraints(self->constraints_->MinWidth(), self->constraints_->MinHeight(),
                                self->constraints_->MaxWidth(), self->constraints_->MaxHeight());
  // Re-apply the limits to the current size.
  int w = self->width_, h = self->height_;
  self->constraints_->Apply(w, h);
  self->SetBounds(self->left_, self->top_, w, h);
}

void TControl::MarginsChangedThunk(void* data, TObject*) {
  auto* self = static_cast<TControl*>(data);
  // Margins change the layout only while AlignWithMargins is on.
  if (self->alignWithMargins_) self->RequestAlign();
}

// ---- visibility, state, text ---------------------------------------------------------------

void TControl::SetVisible(bool v) {
  if (visible_ == v) return;
  visible_ = v;
  VisibleChanged();
}

void TControl::VisibleChanged() {
  if (peer_) peer_->SetVisible(visible_);
  // Visibility changes the parent's layout, so realignment is asked for even when there is no
  // window.
  RequestAlign();
}

void TControl::Show() { SetVisible(true); }

// A control without a parent is never Showing here; overrides decide it for the top of the chain.
bool TControl::Showing() const { return visible_ && parent_ && parent_->Showing(); }

void TControl::SetEnabled(bool v) {
  if (enabled_ == v) return;
  enabled_ = v;
  EnabledChanged();
}

void TControl::EnabledChanged() {
  if (peer_) peer_->SetEnabled(enabled_);
}

bool TControl::IsEnabledChain() const {
  // Enabled only if this control and every parent are enabled.
  for (const TControl* c = this; c; c = c->parent_)
    if (!c->enabled_) return false;
  return true;
}

void TControl::SetText(const std::string& v) {
  // Compares against GetText, not text_, so a descendant that keeps its text elsewhere is compared
  // with its real text.
  if (GetText() == v) return;
  text_ = v;
  if (peer_) peer_->SetText(v);
  TextChanged();
}

void TControl::TextChanged() { AdjustSize(); }

void TControl::SetName(const std::string& name) {
  // Worked out before the rename, since it compares the old name. Caption "Button1" follows a
  // rename of Button1 to "OK"; a caption already changed to "Go" is kept.
  bool changeText = (controlStyle_ & csSetCaption) && !(ComponentState() & csLoading) && Name() == GetText();
  TComponent::SetName(name);
  if (changeText) SetText(name);
}

// ---- colour, font, hint --------------------------------------------------------------------

void TControl::SetColor(TColor v) {
  // Setting the colour already held still clears ParentColor, so the colour becomes stored, but
  // nothing is repainted.
  if (color_ == v && !parentColor_) return;
  bool changed = color_ != v;
  color_ = v;
  parentColor_ = false;
  if (changed) ColorChanged();
}

void TControl::ColorChanged() {
  if (peer_) peer_->SetColor(color_);
  Invalidate();
}

void TControl::SetParentColor(bool v) {
  if (parentColor_ == v) return;
  parentColor_ = v;
  // Turning the flag off keeps the current colour; turning it on copies the parent's colour.
  if (v) ParentColorChanged();
}

void TControl::ParentColorChanged() {
  if (!parentColor_ || !parent_) return;
  TColor c = parent_->Color();
  if (c != color_) {
    // color_ is written directly rather than through SetColor, so ParentColor stays on.
    color_ = c;
    ColorChanged();
  }
}

void TControl::SetFont(TFont* v) {
  // A null font is ignored. Assign fires OnChange, which leads to FontChangedThunk.
  if (v) font_->Assign(v);
}

void TControl::FontChangedThunk(void* data, TObject*) {
  auto* self = static_cast<TControl*>(data);
  // A font change made outside ParentFontChanged ends the inheritance.
  if (!self->settingParentFont_) self->parentFont_ = false;
  self->FontChanged();
}

void TControl::FontChanged() {
  if (peer_) peer_->SetFont(*font_);
  AdjustSize();
}

void TControl::SetParentFont(bool v) {
  if (parentFont_ == v) return;
  parentFont_ = v;
  if (v) ParentFontChanged();
}

void TControl::ParentFontChanged() {
  if (!parentFont_ || !parent_) return;
  // The flag keeps FontChangedThunk from clearing ParentFont. Errors from Assign are swallowed, so
  // the flag is always reset.
  settingParentFont_ = true;
  try {
    font_->Assign(parent_->Font());
  } catch (...) {
  }
  settingParentFont_ = false;
}

void TControl::SetHint(const std::string& v) {
  if (hint_ == v) return;
  hint_ = v;
  if (peer_) peer_->SetHint(showHint_ ? hint_ : std::string());
}

void TControl::SetShowHint(bool v) {
  // ParentShowHint is cleared even when the value does not change.
  parentShowHint_ = false;
  if (showHint_ == v) return;
  showHint_ = v;
  if (peer_) peer_->SetHint(showHint_ ? hint_ : std::string());
}

void TControl::SetParentShowHint(bool v) {
  if (parentShowHint_ == v) return;
  parentShowHint_ = v;
  if (v) ParentShowHintChanged();
}

void TControl::ParentShowHintChanged() {
  if (!parentShowHint_ || !parent_) return;
  bool v = parent_->ShowHint();
  if (showHint_ == v) return;
  showHint_ = v;
  if (peer_) peer_->SetHint(showHint_ ? hint_ : std::string());
}

void TControl::SetCursor(int v) {
  if (cursor_ == v) return;
  cursor_ = v;
  if (peer_) peer_->SetCursor(v);
}

void TControl::SetPopupMenu(TPopupMenu* v) {
  if (popupMenu_ == v) return;
  // The free notification makes Notification null the pointer when the menu or action is removed.
  if (popupMenu_) popupMenu_->RemoveFreeNotification(this);
  popupMenu_ = v;
  if (v) v->FreeNotification(this);
}

void TControl::SetAction(TBasicAction* v) {
  if (action_ == v) return;
  if (action_) action_->RemoveFreeNotification(this);
  action_ = v;
  if (v) v->FreeNotification(this);
}

void TControl::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  if (operation != opRemove) return;
  if (component == popupMenu_) popupMenu_ = nullptr;
  if (component == action_) action_ = nullptr;
}

void TControl::SetHelpKeyword(const std::string& v) {
  helpKeyword_ = v;
  // A non-empty keyword switches the help type to keyword; an empty one leaves the type unchanged.
  // HelpContext does the same with non-zero values.
  if (!v.empty()) helpType_ = htKeyword;
}

void TControl::SetHelpContext(int v) {
  helpContext_ = v;
  if (v != 0) helpType_ = htContext;
}

void TControl::SetBiDiMode(TBiDiMode v) {
  // An explicit mode ends inheritance from the parent.
  parentBiDiMode_ = false;
  biDiMode_ = v;
}

void TControl::SetParentBiDiMode(bool v) {
  if (parentBiDiMode_ == v) return;
  parentBiDiMode_ = v;
  if (v) ParentBiDiModeChanged();
}

void TControl::ParentBiDiModeChanged() {
  if (parentBiDiMode_ && parent_) biDiMode_ = parent_->BiDiMode();
}

// ---- z-order, painting ---------------------------------------------------------------------

void TControl::BringToFront() {
  if (parent_) parent_->SetChildZOrder(this, true);
}

void TControl::SendToBack() {
  if (parent_) parent_->SetChildZOrder(this, false);
}

void TControl::Invalidate() {
  if (peer_) peer_->Invalidate();
}

void TControl::Repaint() {
  if (peer_) peer_->Repaint();
}

// ---- events --------------------------------------------------------------------------------

void TControl::Click() {
  // Clicks arriving while the control is being destroyed are dropped.
  if (Destroying()) return;
  TEventScope busy(this);
  // The OnClick handler takes precedence; the action runs only when no handler is assigned.
  if (FOnClick.Assigned())
    CallEvent<TNotifyEvent>(FOnClick, this);
  else if (action_)
    action_->Execute();
}

void TControl::DblClick() { CallEvent<TNotifyEvent>(FOnDblClick, this); }

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  CallEvent<TMouseEvent>(FOnMouseDown, this, button, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  CallEvent<TMouseEvent>(FOnMouseUp, this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y) {
  CallEvent<TMouseMoveEvent>(FOnMouseMove, this, shift, x, y);
}

void TControl::MouseEnter() { CallEvent<TNotifyEvent>(FOnMouseEnter, this); }
void TControl::MouseLeave() { CallEvent<TNotifyEvent>(FOnMouseLeave, this); }

bool TControl::DoMouseWheel(TShiftState shift, int wheelDelta, TPoint mousePos) {
  bool handled = false;
  CallEvent<TMouseWheelEvent>(FOnMouseWheel, this, shift, wheelDelta, mousePos, &handled);
  // The direction events are tried only when OnMouseWheel leaves the event unhandled; a delta of 0
  // raises neither.
  if (!handled) {
    if (wheelDelta < 0)
      CallEvent<TMouseWheelUpDownEvent>(FOnMouseWheelDown, this, shift, mousePos, &handled);
    else if (wheelDelta > 0)
      CallEvent<TMouseWheelUpDownEvent>(FOnMouseWheelUp, this, shift, mousePos, &handled);
  }
  return handled;
}

bool TControl::PeerMouseWheel(TShiftState shift, int delta, TPoint screenPos) {
  // The screen position is what DoMouseWheel receives as mousePos.
  return DoMouseWheel(shift, delta, screenPos);
}

bool TControl::DoContextPopup(TPoint mousePos) {
  bool handled = false;
  CallEvent<TContextPopupEvent>(FOnContextPopup, this, mousePos, &handled);
  return handled;
}

bool TControl::PeerContextMenu(TPoint clientPos, TPoint screenPos) {
  // OnContextPopup may claim the event first. Otherwise a popup menu set to AutoPopup opens at the
  // screen position. The return value tells the peer whether the event was consumed.
  if (DoContextPopup(clientPos)) return true;
  if (popupMenu_ && popupMenu_->AutoPopup()) {
    popupMenu_->SetPopupComponent(this);
    popupMenu_->Popup(screenPos.X, screenPos.Y);
    return true;
  }
  return false;
}

// Raised by SetBounds and AcceptPeerBounds only when the size changed.
void TControl::Resize() { CallEvent<TNotifyEvent>(FOnResize, this); }

}  // namespace qv

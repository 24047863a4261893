/*
 * Lets the user select, move and resize registered controls on a form while the program runs. Each
 * registered control, and the form itself, gets a THookSlot that sends its window's input to
 * HookInput, which sets cursors, routes keys and defers left clicks to StartFromClick. Each
 * selected control is a TTargetObj owning eight TSizeBtn handles on the form, plus a TMovePanel
 * outline that exists only during a drag. A drag runs BeginDrag, then DragTo for each move, then
 * EndDrag, with state_ recording whether the drag moves or sizes. Because user events may free the
 * component, each step runs inside a TEventScope and checks Destroying afterwards, and the lists
 * are updated before events fire.
 */
#include "controls/tsizectrl.h"

#include <algorithm>
#include <utility>
#include "toolkit/comctrls/tpagecontrol.h"
#include "toolkit/comctrls/ttabsheet.h"
#include "toolkit/controls/deferredwork.h"
#include "toolkit/controls/twincontrol.h"
#include "toolkit/forms/tcustomform.h"
#include "toolkit/forms/tscreen.h"
#include "toolkit/graphics/tbrush.h"
#include "toolkit/graphics/tcanvas.h"
#include "toolkit/graphics/tpen.h"
#include "toolkit/kernel/etoolkiterror.h"
#include "toolkit/kernel/publish.h"
#include "toolkit/kernel/rtti.h"
#include "toolkit/kernel/virtualkeys.h"
#include "toolkit/menus/tpopupmenu.h"

namespace qv::controls {

namespace {
// A control whose Tag equals this value counts as locked. Its handles are inactive, it gets no
// outline, and mouse drags skip it.
constexpr int kLockTag = 2012;
// Side of each square handle in pixels. PlaceHandles offsets it by 2 so that it sits centred on
// its edge point.
constexpr int kHandleSize = 5;

// The rectangle is half-open: a point on Right or Bottom is outside.
bool Contains(const TRect& r, TPoint p) { return p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom; }

// The control's rectangle on the screen.
TRect ScreenRect(const TControl* c) {
  // Left and Top are in the parent's client coordinates, so with a parent they are converted
  // through the parent. A parentless control uses its own client origin instead.
  TPoint p = c->Parent() ? c->Parent()->ClientToScreen({c->Left(), c->Top()}) : c->ClientToScreen({0, 0});
  return TRect::Bounds(p.X, p.Y, c->Width(), c->Height());
}

// Checks c and every ancestor. A control lies on a hidden sheet when any enclosing tab sheet is
// not the active page of its page control, and such controls are skipped by hit tests.
bool OnHiddenSheet(const TControl* c) {
  for (const TControl* p = c; p; p = p->Parent())
    if (auto* sheet = As<TTabSheet>(const_cast<TControl*>(p)))
      if (sheet->PageControl() && sheet->PageControl()->ActivePage() != sheet) return true;
  return false;
}

// Tests for a strict ancestor only, so a control is never nested in itself.
bool Nested(const TControl* inner, const TControl* outer) {
  for (const TControl* p = inner->Parent(); p; p = p->Parent())
    if (p == outer) return true;
  return false;
}
}  // namespace

// ---- hooked windows ------------------------------------------------------------------------

// The component's hold on a control's window: its input goes to the component first, and
// while hooked its OnClick is put aside. The form's slot takes the keys reaching the form.
class THookSlot : public TWindowObserver, public TInputHook {
 public:
  // The form's slot is built with registered false, so its OnClick is left alone. The observer is
  // added here so that a recreated window can have the hook reattached.
  THookSlot(TSizeCtrl* owner, TControl* control, bool registered)
      : owner_(owner), control_(control), registered_(registered) {
    control_->AddWindowObserver(this);
  }
  // Unhook restores OnClick before the observer is removed. After Forget, control_ is null and the
  // control is not touched.
  ~THookSlot() override {
    Unhook();
    if (control_) control_->RemoveWindowObserver(this);
  }
  TControl* Control() const { return control_; }
  bool Registered() const { return registered_; }
  bool Hooked() const { return hooked_; }

  // Tab sheets are never hooked. For registered controls, OnClick is read through RTTI, saved and
  // cleared, so clicks made while editing do not run the application's handler.
  void Hook() {
    if (hooked_ || !control_ || As<TTabSheet>(control_)) return;
    hooked_ = true;
    if (registered_) {
      if (const TPropInfo* info = GetPropInfo(control_, "OnClick")) {
        savedClick_ = GetMethodProp(control_, info);
        SetMethodProp(control_, info, TMethod{});
      }
    }
    Attach();
  }
  // The saved OnClick is restored only when the control is not being destroyed. Any exception from
  // the property setter is swallowed so that unhooking still completes.
  void Unhook() {
    if (!hooked_) return;
    hooked_ = false;
    Detach();
    if (registered_ && control_ && !control_->Destroying()) {
      try {
        if (const TPropInfo* info = GetPropInfo(control_, "OnClick")) SetMethodProp(control_, info, savedClick_);
      } catch (...) {
      }
    }
    savedClick_ = {};
  }
  // The control is being freed: its window and observer list go with it.
  void Forget() {
    // Drops every pointer without calling into the freed control, so the destructor that follows
    // does nothing to it.
    peer_ = nullptr;
    hooked_ = false;
    control_ = nullptr;
  }
  bool HookInput(TInputHookEvent& e) override { return owner_->HookInput(this, e); }

 private:
  // A recreated window has a new peer, so the hook is moved to it while hooked.
  void WindowCreated(TControl*) override {
    if (hooked_) Attach();
  }
  void WindowDestroying(TControl*) override { Detach(); }
  void Attach() {
    // Detaching first ensures that at most one peer carries this slot as its hook.
    Detach();
    peer_ = control_ ? control_->Peer() : nullptr;
    if (peer_) peer_->SetInputHook(this);
  }
  void Detach() {
    if (peer_) peer_->SetInputHook(nullptr);
    peer_ = nullptr;
  }

  TSizeCtrl* owner_;
  TControl* control_;
  bool registered_;
  bool hooked_ = false;
  TWidgetPeer* peer_ = nullptr;
  // The OnClick handler taken away by Hook, given back by Unhook.
  TMethod savedClick_;
};

// ---- handles and outlines ------------------------------------------------------------------

QV_DEFINE_CLASS(TSizeBtn, TCustomControl, {})

TSizeBtn::TSizeBtn(TTargetObj* target, int pos) : TCustomControl(nullptr), target_(target), pos_(pos) {
  // Starts hidden at 5 by 5 pixels; ShowHandles makes it visible and PlaceHandles moves it.
  InitVisible(false);
  InitGeometry(0, 0, kHandleSize, kHandleSize);
}

TSizeBtn::~TSizeBtn() {
  // Clears the target's pointer to this handle so the target never frees it a second time.
  if (target_) target_->HandleGone(this);
}

void TSizeBtn::SetLook(TColor color, int cursor) {
  // Repaints only when the colour actually changes; the cursor is set every time.
  if (face_ != color) {
    face_ = color;
    Invalidate();
  }
  SetCursor(cursor);
}

void TSizeBtn::Paint() {
  Canvas()->Brush()->SetColor(face_);
  Canvas()->FillRect(ClientRect());
}

void TSizeBtn::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  // A left press starts a sizing drag from this handle's position index 0 to 7.
  if (button == mbLeft && target_) target_->Owner()->StartFromHandle(target_->Control(), pos_);
}

void TSizeBtn::MouseMove(TShiftState shift, int x, int y) {
  // Converts to screen coordinates because DragTo measures from startPos_, which is a screen
  // point.
  if (target_) target_->Owner()->DragTo(ClientToScreen({x, y}), shift);
}

void TSizeBtn::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft && target_) target_->Owner()->EndDrag();
}

QV_DEFINE_CLASS(TMovePanel, TCustomControl, {})

TMovePanel::TMovePanel(TTargetObj* target) : TCustomControl(nullptr), target_(target) {
  // Hidden until ShowOutline places it. It fills with the button-face colour rather than the
  // parent's.
  InitVisible(false);
  SetParentColor(false);
  SetColor(clBtnFace);
}

TMovePanel::~TMovePanel() {
  if (target_) target_->OutlineGone(this);
}

void TMovePanel::Paint() {
  Canvas()->Brush()->SetColor(clBtnFace);
  Canvas()->Pen()->SetStyle(psDot);
  Canvas()->Pen()->SetWidth(1);
  Canvas()->Pen()->SetColor(clBlack);
  // Draws a dotted black frame over the button-face fill, marking where the control will go.
  Canvas()->Rectangle(ClientRect());
}

TTargetObj::TTargetObj(TSizeCtrl* owner, TControl* control) : owner_(owner), control_(control) {
  // Handle positions, as PlaceHandles and SizeOutline use them, are: 0 left, 1 top-left, 2 top, 3
  // top-right, 4 right, 5 bottom-right, 6 bottom and 7 bottom-left.
  for (int i = 0; i < 8; ++i) btns_[i] = new TSizeBtn(this, i);
}

TTargetObj::~TTargetObj() {
  // Each slot is nulled before its button is freed, so the HandleGone call from the button's
  // destructor finds nothing to clear. EndDrag(false) then frees any outline without moving the
  // control.
  for (TSizeBtn*& b : btns_)
    if (TSizeBtn* btn = std::exchange(b, nullptr)) {
      btn->Detach();
      TComponent::Free(btn);
    }
  EndDrag(false);
}

void TTargetObj::HandleGone(TSizeBtn* btn) {
  for (TSizeBtn*& b : btns_)
    if (b == btn) b = nullptr;
}

void TTargetObj::OutlineGone(TMovePanel* panel) {
  if (outline_ == panel) outline_ = nullptr;
}

// Handles live on HandleParent, not on the control's parent. The control's origin is therefore
// converted from its parent's client space to the screen, then to the handle parent's client
// space.
void TTargetObj::PlaceHandles() {
  TWinControl* parent = owner_->HandleParent();
  if (!parent || !control_->Parent()) return;
  TPoint origin = parent->ScreenToClient(control_->Parent()->ClientToScreen({control_->Left(), control_->Top()}));
  int w = control_->Width(), h = control_->Height();
  for (int i = 0; i < 8; ++i) {
    TSizeBtn* b = btns_[i];
    if (!b) continue;
    // Worked example: a control at (10, 20) that is 100 wide and 40 high puts handle 5 at (8 + 99,
    // 18 + 39) = (107, 57), and handle 2 at x = 8 + 50 = 58, y = 18.
    int x = origin.X - 2, y = origin.Y - 2;
    if (i == 2 || i == 6) x += w / 2;
    if (i == 3 || i == 4 || i == 5) x += w - 1;
    if (i == 0 || i == 4) y += h / 2;
    if (i == 5 || i == 6 || i == 7) y += h - 1;
    // The handle is reparented only when needed, and brought to the front so it stays above the
    // form's controls.
    if (b->Parent() != parent) b->SetParent(parent);
    b->SetBounds(x, y, kHandleSize, kHandleSize);
    b->BringToFront();
  }
}

void TTargetObj::ShowHandles(bool show) {
  for (TSizeBtn* b : btns_)
    if (b) b->SetVisible(show);
}

void TTargetObj::UpdateLooks() {
  // Cursors indexed by handle position. Opposite handles share a cursor.
  static const int kCursors[8] = {crSizeWE, crSizeNWSE, crSizeNS, crSizeNESW,
                                  crSizeWE, crSizeNWSE, crSizeNS, crSizeNESW};
  for (int i = 0; i < 8; ++i) {
    if (!btns_[i]) continue;
    // Inactive handles get the disabled colour and the default cursor.
    bool active = owner_->HandleActive(control_, i);
    btns_[i]->SetLook(active ? owner_->BtnColor() : owner_->BtnColorDisabled(), active ? kCursors[i] : crDefault);
  }
}

void TTargetObj::StartDrag() {
  // Both rectangles start from the control's bounds; every later outline change is measured from
  // start_.
  start_ = control_->BoundsRect();
  rect_ = start_;
}

void TTargetObj::MoveOutline(int dx, int dy) {
  // Offsets are applied to start_, not to rect_, so repeated moves do not pile up.
  rect_ = {start_.Left + dx, start_.Top + dy, start_.Right + dx, start_.Bottom + dy};
}

void TTargetObj::SizeOutline(int dx, int dy, int pos) {
  // Starts again from start_ and moves only the edges belonging to handle pos. The width or height
  // may go negative here; it is clamped when used.
  rect_ = start_;
  switch (pos) {
    case 0: rect_.Left += dx; break;
    case 1: rect_.Left += dx, rect_.Top += dy; break;
    case 2: rect_.Top += dy; break;
    case 3: rect_.Right += dx, rect_.Top += dy; break;
    case 4: rect_.Right += dx; break;
    case 5: rect_.Right += dx, rect_.Bottom += dy; break;
    case 6: rect_.Bottom += dy; break;
    case 7: rect_.Left += dx, rect_.Bottom += dy; break;
  }
}

void TTargetObj::ShowOutline() {
  // Locked or parentless controls get no outline.
  if (owner_->IsLocked(control_) || !control_->Parent()) return;
  if (!outline_) {
    // Created on first use in the control's own parent, so rect_ and BoundsRect share one
    // coordinate space.
    outline_ = new TMovePanel(this);
    outline_->SetParent(control_->Parent());
    outline_->BringToFront();
  }
  outline_->SetBounds(rect_.Left, rect_.Top, std::max(0, rect_.Width()), std::max(0, rect_.Height()));
  outline_->SetVisible(true);
}

void TTargetObj::EndDrag(bool apply) {
  if (apply) {
    TRect now = control_->BoundsRect();
    int sx = now.Left - start_.Left, sy = now.Top - start_.Top;
    // Any move of the control since StartDrag, for example by an event handler, is added onto the
    // outline. For example, with a start Left of 10, a control now at 15 and an outline Left of
    // 30, the new Left is 35.
    control_->SetBounds(rect_.Left + sx, rect_.Top + sy, std::max(0, rect_.Width()), std::max(0, rect_.Height()));
    PlaceHandles();
    control_->Invalidate();
  }
  // The outline is freed whether or not the drag was applied.
  if (TMovePanel* p = std::exchange(outline_, nullptr)) {
    p->Detach();
    TComponent::Free(p);
  }
}

// ---- the component -------------------------------------------------------------------------

using C = TSizeCtrl;
QV_DEFINE_CLASS(TSizeCtrl, TComponent,
                {Prop<&C::BtnColor, &C::SetBtnColor>("BtnColor", tiColor(), 0x800000),
                 Prop<&C::BtnColorDisabled, &C::SetBtnColorDisabled>("BtnColorDisabled", tiColor(), 0x808080),
                 Prop<&C::GridSize, &C::SetGridSize>("GridSize", tiInteger(), 0),
                 Prop<&C::MoveOnly, &C::SetMoveOnly>("MoveOnly", tiBoolean(), 0),
                 Prop<&C::MultiTargetResize, &C::SetMultiTargetResize>("MultiTargetResize", tiBoolean(), 1),
                 Prop<&C::PopupMenu, &C::SetPopupMenu>("PopupMenu", ClassType<TPopupMenu>("TPopupMenu")),
                 Prop<&C::ShowGrid, &C::SetShowGrid>("ShowGrid", tiBoolean(), 0),
                 Event<&C::FOnContextPopup>("OnContextPopup", "TContextPopupEvent"),
                 Event<&C::FOnDuringSizeMove>("OnDuringSizeMove", "TDuringEvent"),
                 Event<&C::FOnEndSizeMove>("OnEndSizeMove", "TStartEndEvent"),
                 Event<&C::FOnKeyDown>("OnKeyDown", "TKeyEvent"),
                 Event<&C::FOnMouseDown>("OnMouseDown", "TMouseDownEvent"),
                 Event<&C::FOnMouseEnter>("OnMouseEnter", "TMouseDownEvent"),
                 Event<&C::FOnSetCursor>("OnSetCursor", "TSetCursorEvent"),
                 Event<&C::FOnStartSizeMove>("OnStartSizeMove", "TStartEndEvent"),
                 Event<&C::FOnTargetChange>("OnTargetChange", "TNotifyEvent")})

using StartWork = TDeferredWork<TSizeCtrl, &TSizeCtrl::startPending_, &TSizeCtrl::RunDeferredStart>;

// The owner must be a TWinControl, or construction throws. When the owner is a form, its OnPaint
// is taken over for grid painting.
TSizeCtrl::TSizeCtrl(TComponent* owner) : TComponent(owner) {
  if (!As<TWinControl>(owner)) throw EToolkitError("Exception", "TSizeCtrl.Create: Owner must be a TWinControl");
  if (auto* form = As<TCustomForm>(owner)) {
    paintedForm_ = form;
    form->SetOnPaint(MakeMethod(&PaintGrid, this));
  }
}

TSizeCtrl::~TSizeCtrl() {
  // Marking the component first makes Quiet and Destroying true, so clearing the lists fires no
  // events. A pending deferred start is cancelled, and OnPaint is cleared only if it still points
  // at this component.
  MarkDestroying();
  StartWork::Cancel(this);
  targets_.clear();
  registered_.clear();
  formSlot_.reset();
  if (paintedForm_ && paintedForm_->OnPaint() == MakeMethod(&PaintGrid, this)) paintedForm_->SetOnPaint(TMethod{});
}

// While this component or its owner is being destroyed, OnTargetChange is not fired.
bool TSizeCtrl::Quiet() const { return Destroying() || (Owner() && Owner()->Destroying()); }

TCustomForm* TSizeCtrl::ParentFormOfOwner() const {
  auto* w = As<TWinControl>(Owner());
  return w ? GetParentForm(w) : nullptr;
}

TWinControl* TSizeCtrl::HandleParent() const {
  // form_ is recorded by SetEnabled; until then, the owner's parent form is used.
  if (form_) return form_;
  return ParentFormOfOwner();
}

void TSizeCtrl::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  // Only removals matter. Every pointer that refers to the leaving component is dropped below.
  if (operation != opRemove) return;
  if (component == popupMenu_) popupMenu_ = nullptr;
  if (component == static_cast<TComponent*>(paintedForm_)) paintedForm_ = nullptr;
  if (formSlot_ && component == static_cast<TComponent*>(formSlot_->Control())) {
    formSlot_->Forget();
    formSlot_.reset();
  }
  if (component == static_cast<TComponent*>(form_)) form_ = nullptr;
  if (component == static_cast<TComponent*>(dragControl_)) dragControl_ = nullptr;
  // The control part of a freed control is gone by now: compare pointers only. Every list
  // is brought up to date before the event, which may free this component.
  for (size_t i = 0; i < registered_.size(); ++i)
    if (static_cast<TComponent*>(registered_[i]->Control()) == component) {
      // Forget runs before erasing, so the slot's destructor does not reach into the freed
      // control.
      registered_[i]->Forget();
      registered_.erase(registered_.begin() + long(i));
      break;
    }
  bool wasTarget = false;
  for (size_t i = 0; i < targets_.size(); ++i)
    if (static_cast<TComponent*>(targets_[i]->Control()) == component) {
      RemoveTargetAt(i);
      wasTarget = true;
      break;
    }
  // Fires only after every list is up to date, because the handler may free this component.
  if (wasTarget && !Quiet()) TargetChanged();
}

// ---- properties ----------------------------------------------------------------------------

void TSizeCtrl::SetMoveOnly(bool v) {
  // RecomputeAllowed also repaints the handles. That is why colour changes go through it as well.
  moveOnly_ = v;
  RecomputeAllowed();
}

void TSizeCtrl::SetBtnColor(TColor v) {
  btnColor_ = v;
  RecomputeAllowed();
}

void TSizeCtrl::SetBtnColorDisabled(TColor v) {
  btnColorDisabled_ = v;
  RecomputeAllowed();
}

void TSizeCtrl::SetMultiTargetResize(bool v) {
  multiTargetResize_ = v;
  RecomputeAllowed();
}

void TSizeCtrl::SetPopupMenu(TPopupMenu* v) {
  popupMenu_ = v;
  // Asks for a removal notice so the menu pointer is cleared if the menu is freed.
  if (v) v->FreeNotification(this);
}

// ---- enabling and registration -------------------------------------------------------------

void TSizeCtrl::SetEnabled(bool v) {
  // Does nothing when the state is unchanged or the owner has no parent form. Otherwise the form
  // is recorded, the selection is dropped, and every registered control is hooked or unhooked.
  if (v == enabled_) return;
  TCustomForm* form = ParentFormOfOwner();
  if (!form) return;
  TEventScope busy(this);  // the target change may free this component
  form_ = form;
  form->FreeNotification(this);
  enabled_ = v;
  ClearTargets();
  HookAll(v);
}

void TSizeCtrl::HookAll(bool on) {
  for (auto& r : registered_)
    if (on)
      r->Hook();
    else
      r->Unhook();
  UpdateFormHook();
}

// The form takes the keys when nothing registered has the focus; a registered form is
// hooked as any other registered control.
void TSizeCtrl::UpdateFormHook() {
  // The form needs its own slot only while enabled and not registered; a registered form is hooked
  // through its registered slot instead.
  bool want = enabled_ && form_ && !Destroying() && !IsRegistered(form_);
  if (!want) {
    formSlot_.reset();
    return;
  }
  if (!formSlot_) {
    // The slot is built once, with registered false, and hooked immediately.
    formSlot_ = std::make_unique<THookSlot>(this, form_, false);
    formSlot_->Hook();
  }
}

int TSizeCtrl::RegisteredIndex(const TControl* control) const {
  for (size_t i = 0; i < registered_.size(); ++i)
    if (registered_[i]->Control() == control) return int(i);
  return -1;
}

// Registering twice returns the existing index. If the form registers itself, its separate slot is
// dropped so it is not hooked twice. A new slot is hooked at once when editing is enabled.
int TSizeCtrl::RegisterControl(TControl* control) {
  if (!control) return -1;
  int i = RegisteredIndex(control);
  if (i >= 0) return i;
  if (formSlot_ && control == form_) formSlot_.reset();
  control->FreeNotification(this);
  registered_.push_back(std::make_unique<THookSlot>(this, control, true));
  if (enabled_) registered_.back()->Hook();
  return int(registered_.size()) - 1;
}

void TSizeCtrl::UnregisterControl(TControl* control) {
  TEventScope busy(this);
  // The control stops being a target first. Erasing its slot then unhooks it and restores its
  // OnClick through the slot's destructor.
  DeleteTarget(control);
  int i = RegisteredIndex(control);
  if (i < 0) return;
  registered_.erase(registered_.begin() + i);
  // An unregistered form may need its own slot again.
  UpdateFormHook();
}

void TSizeCtrl::UnregisterAll() {
  TEventScope busy(this);
  ClearTargets();
  registered_.clear();
  UpdateFormHook();
}

// ---- targets -------------------------------------------------------------------------------

TControl* TSizeCtrl::Target(int index) const {
  // Returns null for any index out of range.
  return index >= 0 && index < TargetCount() ? targets_[size_t(index)]->Control() : nullptr;
}

int TSizeCtrl::TargetIndex(TControl* control) const {
  for (size_t i = 0; i < targets_.size(); ++i)
    if (targets_[i]->Control() == control) return int(i);
  return -1;
}

bool TSizeCtrl::IsLocked(const TControl* control) const { return control && control->Tag() == kLockTag; }

bool TSizeCtrl::HandleActive(const TControl* control, int pos) const {
  // Bit pos of allowed_ must be set, and neither MoveOnly nor the lock may apply.
  return (allowed_ & (1u << pos)) && !moveOnly_ && !IsLocked(control);
}

// With several targets and MultiTargetResize off, no handle is active. Otherwise each aligned
// target narrows the set to the one edge it can still be sized at, and alClient or alCustom allows
// none. For example, one alTop and one alLeft target give 0xFF & 0x40 = 0x40, then 0x40 & 0x10 =
// 0.
void TSizeCtrl::RecomputeAllowed() {
  uint8_t allowed = 0;
  if (multiTargetResize_ || targets_.size() == 1) {
    allowed = 0xFF;
    for (auto& t : targets_) switch (t->Control()->Align()) {
        case alTop: allowed &= 1u << 6; break;
        case alBottom: allowed &= 1u << 2; break;
        case alLeft: allowed &= 1u << 4; break;
        case alRight: allowed &= 1u << 0; break;
        case alClient:
        case alCustom: allowed = 0; break;
        default: break;
      }
  }
  allowed_ = allowed;
  RepaintHandles();
}

void TSizeCtrl::RepaintHandles() {
  for (auto& t : targets_) t->UpdateLooks();
}

void TSizeCtrl::UpdateHandles() {
  for (auto& t : targets_) t->PlaceHandles();
}

bool TSizeCtrl::CanMove() const {
  // Any aligned target blocks moving for the whole selection.
  for (auto& t : targets_)
    if (t->Control()->Align() != alNone) return false;
  return true;
}

void TSizeCtrl::TargetChanged() {
  TEventScope busy(this);
  CallEvent<TNotifyEvent>(FOnTargetChange, this);
}

int TSizeCtrl::AddTarget(TControl* control) {
  // Returns -1 while destroying or during a drag. Hidden controls and forms are not added; for
  // them the result is their existing index, if any.
  if (Destroying() || state_ != scsReady) return -1;
  if (!control || !control->Visible() || As<TCustomForm>(control)) return control ? TargetIndex(control) : -1;
  int existing = TargetIndex(control);
  if (existing >= 0) return existing;
  int index = int(targets_.size());
  control->FreeNotification(this);
  // The removal notice is requested before the entry is stored, so a freed target is always
  // removed.
  targets_.push_back(std::make_unique<TTargetObj>(this, control));
  RecomputeAllowed();
  targets_.back()->PlaceHandles();
  targets_.back()->ShowHandles(true);
  // A target is also registered, so it receives hooked input.
  RegisterControl(control);
  if (TWinControl* form = HandleParent()) {
    // Focus is taken from the active control and given to the form's window, so keys reach the
    // form's hook.
    if (auto* f = As<TCustomForm>(form)) f->SetActiveControl(nullptr);
    if (form->Peer() && form->Showing()) form->Peer()->SetFocus();
  }
  TargetChanged();
  return index;
}

void TSizeCtrl::RemoveTargetAt(size_t i) {
  // The entry is moved out and erased before it is destroyed. Callbacks during handle teardown
  // therefore see the list already updated.
  auto gone = std::move(targets_[i]);
  targets_.erase(targets_.begin() + long(i));
  if (gone->Control() == dragControl_) dragControl_ = nullptr;
  gone.reset();
  if (!Destroying()) RecomputeAllowed();
}

void TSizeCtrl::DeleteTarget(TControl* control) {
  int i = TargetIndex(control);
  if (i < 0) return;
  RemoveTargetAt(size_t(i));
  if (!Quiet()) TargetChanged();
}

void TSizeCtrl::ClearTargets() {
  if (targets_.empty()) return;
  // The same move-then-destroy order as RemoveTargetAt, applied to the whole list.
  auto gone = std::move(targets_);
  targets_.clear();
  dragControl_ = nullptr;
  gone.clear();
  if (Destroying()) return;
  RecomputeAllowed();
  if (!Quiet()) TargetChanged();
}

// ---- input ---------------------------------------------------------------------------------

// The registered control under a screen point, deepest first.
TControl* TSizeCtrl::ControlAt(TWinControl* parent, TPoint screen) const {
  // Walks children from the last index back. Only registered, visible controls that are not on a
  // hidden sheet and lie under the point are considered. The search descends into the active page
  // of a page control, then into window controls, so a registered child inside an unregistered
  // container is never found.
  for (int i = parent->ControlCount() - 1; i >= 0; --i) {
    TControl* c = parent->Controls(i);
    if (!c || !IsRegistered(c) || !c->Visible() || OnHiddenSheet(c) || !Contains(ScreenRect(c), screen)) continue;
    TControl* deeper = nullptr;
    if (auto* pages = As<TPageControl>(c); pages && pages->ActivePage())
      deeper = ControlAt(pages->ActivePage(), screen);
    if (!deeper)
      if (auto* w = As<TWinControl>(c)) deeper = ControlAt(w, screen);
    return deeper ? deeper : c;
  }
  return nullptr;
}

TControl* TSizeCtrl::TargetAt(TPoint screen) const {
  TControl* found = nullptr;
  // A target without a window is returned at once. Among window controls, a later match replaces
  // the current one only when it lies inside it, so the deepest target wins.
  for (size_t i = targets_.size(); i-- > 0;) {
    TControl* c = targets_[i]->Control();
    if (!Contains(ScreenRect(c), screen)) continue;
    if (!As<TWinControl>(c)) return c;
    if (!found || Nested(c, found)) found = c;
  }
  return found;
}

// Returning true consumes the input. Key events from any slot, the form's included, are always
// consumed; mouse input reaching the form's slot is passed on.
bool TSizeCtrl::HookInput(THookSlot* slot, TInputHookEvent& e) {
  if (!enabled_ || Destroying()) return false;
  TEventScope busy(this);
  auto* owner = As<TWinControl>(Owner());
  switch (e.Kind) {
    // OnSetCursor may claim the cursor. Otherwise a registered non-target shows a hand, and a
    // target shows size-all only when the selection can move.
    case TInputHookEvent::SetCursor: {
      if (!slot->Registered() || !owner) return false;
      TControl* c = ControlAt(owner, e.Screen);
      if (FOnSetCursor.Assigned() && c) {
        bool handled = false;
        CallEvent<TTargetPointEvent>(FOnSetCursor, this, c, c->ScreenToClient(e.Screen), &handled);
        if (handled) {
          e.Cursor = TInputHookEvent::kKeepCursor;
          return true;
        }
      }
      if (!c) return false;
      if (TargetIndex(c) < 0) {
        e.Cursor = crHandPoint;
        return true;
      }
      if (!CanMove()) return false;
      e.Cursor = crSizeAll;
      return true;
    }
    case TInputHookEvent::KeyDown: KeyDown(e.Key, e.Shift); return true;
    case TInputHookEvent::KeyUp:
    case TInputHookEvent::KeyPress: return true;
    case TInputHookEvent::MouseMove:
      if (!slot->Registered()) return false;
      DragTo(e.Screen, e.Shift);
      return true;
    case TInputHookEvent::MouseDown:
      if (!slot->Registered()) return false;
      // A left press is deferred to StartFromClick; a right press opens the popup menu.
      if (e.Button == mbLeft)
        DeferStart(e.Shift, e.Screen);
      else if (e.Button == mbRight)
        Popup(e.Screen);
      return true;
    case TInputHookEvent::MouseUp:
      if (!slot->Registered()) return false;
      if (e.Button == mbLeft) EndDrag();
      return true;
    case TInputHookEvent::ChildMouseDown:
      if (!slot->Registered()) return false;
      // Any button pressed on a child starts the same deferred click.
      DeferStart(e.Shift, e.Screen);
      return true;
  }
  return false;
}

void TSizeCtrl::DeferStart(TShiftState shift, TPoint screen) {
  // Only one start can be pending at a time. OnMouseDown may claim the click, and only the Shift
  // flag is kept for later.
  if (startPending_) return;
  if (FOnMouseDown.Assigned())
    if (auto* owner = As<TWinControl>(Owner()))
      if (TControl* c = ControlAt(owner, screen)) {
        bool handled = false;
        CallEvent<TTargetPointEvent>(FOnMouseDown, this, c, c->ScreenToClient(screen), &handled);
        if (handled || Destroying()) return;
      }
  startShift_ = (shift & ssShift) != 0;
  StartWork::Request(this);
}

void TSizeCtrl::RunDeferredStart() {
  try {
    StartFromClick(startShift_);
  } catch (...) {
    // After any exception, state_ returns to ready so later clicks still work.
    state_ = scsReady;
  }
}

void TSizeCtrl::StartFromClick(bool shift) {
  // The cursor position is read now, not taken from the press. A plain click on anything but a
  // target clears the selection and selects the control clicked. Shift-click adds a non-target or
  // removes a target, and a plain click on a target starts a move if CanMove allows it.
  if (state_ != scsReady) return;  // a handle's drag began meanwhile
  TEventScope busy(this);
  cancelled_ = false;
  startPos_ = TScreen::CursorPos();
  auto* owner = As<TWinControl>(Owner());
  TControl* c = owner ? ControlAt(owner, startPos_) : nullptr;
  if (!shift && (!c || TargetIndex(c) < 0)) ClearTargets();
  if (!c || Destroying()) return;
  if (TargetIndex(c) < 0) {
    AddTarget(c);
    return;
  }
  if (shift) {
    DeleteTarget(c);
    return;
  }
  if (auto* form = As<TCustomForm>(HandleParent())) form->SetActiveControl(nullptr);
  if (!CanMove()) return;
  dragControl_ = c;
  state_ = scsMoving;
  BeginDrag();
}

void TSizeCtrl::StartFromHandle(TControl* control, int pos) {
  // dragControl_ and dragPos_ are stored even when the handle is inactive, but no drag starts.
  if (moveOnly_ || state_ != scsReady) return;
  cancelled_ = false;
  startPos_ = TScreen::CursorPos();
  dragControl_ = control;
  dragPos_ = pos;
  if (!HandleActive(control, pos)) return;
  state_ = scsSizing;
  BeginDrag();
}

void TSizeCtrl::BeginDrag() {
  TEventScope busy(this);
  // Bounds are snapshotted before OnStartSizeMove. The handler may end the drag or free the
  // component, so both are checked before any outline is shown.
  for (auto& t : targets_) t->StartDrag();
  FireStartEnd(FOnStartSizeMove, state_);
  if (Destroying() || state_ == scsReady) return;
  for (auto& t : targets_) t->ShowOutline();
}

void TSizeCtrl::FireStartEnd(const TMethod& m, TSCState state) {
  TEventScope busy(this);
  CallEvent<TStartEndEvent>(m, this, state);
}

void TSizeCtrl::DragTo(TPoint screen, TShiftState shift) {
  if (state_ == scsReady) return;
  TEventScope busy(this);
  // Offsets are measured from startPos_. Side handles lock the other axis: handles 0 and 4 keep dy
  // at 0, and handles 2 and 6 keep dx at 0.
  int dx = screen.X - startPos_.X, dy = screen.Y - startPos_.Y;
  if (state_ == scsSizing) {
    if (dragPos_ == 0 || dragPos_ == 4) dy = 0;
    if (dragPos_ == 2 || dragPos_ == 6) dx = 0;
  }
  if (!(shift & ssAlt)) {
    // Unless Alt is held, offsets are cut toward zero to a multiple of Step(). With a step of 8,
    // dx = 13 becomes 8 and dx = -13 becomes -8.
    dx -= dx % Step();
    dy -= dy % Step();
  }
  for (auto& t : targets_) {
    if (IsLocked(t->Control())) continue;
    if (state_ == scsMoving)
      t->MoveOutline(dx, dy);
    else
      t->SizeOutline(dx, dy, dragPos_);
  }
  TSCState state = state_;
  CallEvent<TDuringEvent>(FOnDuringSizeMove, this, dx, dy, state);
  if (Destroying() || state_ == scsReady) return;
  for (auto& t : targets_) t->ShowOutline();
}

void TSizeCtrl::EndDrag() {
  if (state_ == scsReady) return;
  TEventScope busy(this);
  // state_ is reset before applying, so re-entrant drag calls from handlers return early. An
  // Escape sets cancelled_, which makes EndDrag(false) discard the outline.
  TSCState state = state_;
  state_ = scsReady;
  for (auto& t : targets_) t->ShowOutline();
  for (auto& t : targets_) t->EndDrag(!cancelled_);
  cancelled_ = false;
  dragControl_ = nullptr;
  FireStartEnd(FOnEndSizeMove, state);
}

void TSizeCtrl::KeyDown(uint16_t key, TShiftState shift) {
  TEventScope busy(this);
  // With KeyPreview on, the form sees the key first, and handling or zeroing it stops processing.
  // OnKeyDown may then zero it as well.
  if (form_ && form_->KeyPreview()) {
    uint16_t k = key;
    if (form_->DoKeyDown(k, shift) || k == 0) return;
  }
  if (FOnKeyDown.Assigned()) {
    CallEvent<TKeyEvent>(FOnKeyDown, this, &key, shift);
    if (key == 0 || Destroying()) return;
  }
  switch (key) {
    case VK_TAB: {
      if (registered_.empty()) return;
      int pos = 0;
      if (!targets_.empty()) {
        int n = int(registered_.size());
        // Tab steps through registration order from the first target and wraps around. For
        // example, with 3 registered controls, Tab from index 2 selects index 0, and Shift+Tab
        // from index 0 selects index 2. With no selection, index 0 is chosen.
        pos = RegisteredIndex(targets_.front()->Control()) + ((shift & ssShift) ? -1 : 1);
        if (pos < 0) pos = n - 1;
        if (pos >= n) pos = 0;
        ClearTargets();
      }
      if (!Destroying() && pos < int(registered_.size())) AddTarget(registered_[size_t(pos)]->Control());
      return;
    }
    case VK_ESCAPE: {
      // During a drag, Escape cancels it. Otherwise the selection moves to the first target's
      // parent if that parent is registered.
      if (state_ != scsReady) {
        cancelled_ = true;
        EndDrag();
        return;
      }
      if (targets_.empty()) return;
      TControl* parent = targets_.front()->Control()->Parent();
      bool registered = parent && IsRegistered(parent);
      ClearTargets();
      // Registration is checked again because handlers run by ClearTargets may unregister the
      // parent.
      if (registered && !Destroying() && IsRegistered(parent)) AddTarget(parent);
      return;
    }
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: {
      int dx = key == VK_LEFT ? -1 : key == VK_RIGHT ? 1 : 0;
      int dy = key == VK_UP ? -1 : key == VK_DOWN ? 1 : 0;
      // Shift+arrow sizes the selection and a plain arrow moves it. Each fires OnEndSizeMove
      // without a matching start event.
      if (shift & ssShift) {
        KeySize(dx, dy);
        FireStartEnd(FOnEndSizeMove, scsSizing);
      } else {
        KeyMove(dx, dy);
        FireStartEnd(FOnEndSizeMove, scsMoving);
      }
      return;
    }
    default: return;
  }
}

void TSizeCtrl::KeyMove(int dx, int dy) {
  // Moves every target by the step, then cuts the new Left and Top toward zero to a multiple of
  // Step(). The lock is not checked here.
  if (!CanMove()) return;
  int g = Step();
  for (auto& t : targets_) {
    TControl* c = t->Control();
    int l = c->Left() + dx, tp = c->Top() + dy;
    c->SetBounds(l - l % g, tp - tp % g, c->Width(), c->Height());
    t->PlaceHandles();
  }
}

void TSizeCtrl::KeySize(int dx, int dy) {
  if (moveOnly_ || targets_.empty()) return;
  TControl* first = targets_.front()->Control();
  // Only the first target's handles are checked: a horizontal change needs handle 0 or 4 active,
  // and a vertical change needs handle 2 or 6.
  if (dx != 0 && !HandleActive(first, 0) && !HandleActive(first, 4)) return;
  if (dy != 0 && !HandleActive(first, 6) && !HandleActive(first, 2)) return;
  int g = Step();
  for (auto& t : targets_) {
    TControl* c = t->Control();
    int w = c->Width() + dx, h = c->Height() + dy;
    c->SetBounds(c->Left(), c->Top(), std::max(0, w) - w % g, std::max(0, h) - h % g);
    t->PlaceHandles();
  }
}

void TSizeCtrl::Popup(TPoint screen) {
  if (!popupMenu_) return;
  // The menu opens only over a target. OnContextPopup may claim it, and the menu is checked again
  // in case the handler removed it.
  TControl* target = TargetAt(screen);
  if (!target) return;
  TEventScope busy(this);
  if (FOnContextPopup.Assigned()) {
    bool handled = false;
    CallEvent<TContextPopupEvent>(FOnContextPopup, this, screen, &handled);
    if (handled || Destroying() || !popupMenu_) return;
  }
  popupMenu_->SetPopupComponent(target);
  popupMenu_->Popup(screen.X, screen.Y);
}

// ---- grid ----------------------------------------------------------------------------------

void TSizeCtrl::PaintGrid(void* data, TObject* sender) {
  // Called through the form's OnPaint with this component as data. Nothing is drawn unless
  // ShowGrid is on and GridSize is at least 5.
  auto* self = static_cast<TSizeCtrl*>(data);
  auto* form = As<TCustomForm>(sender);
  if (!form || !self->showGrid_ || self->gridSize_ < 5) return;
  TCanvas* canvas = form->Canvas();
  if (!canvas) return;
  int g = self->gridSize_, w = form->ClientWidth(), h = form->ClientHeight();
  TColor color = form->Color();
  // The dot colour depends on the form colour's second byte. For example, 0xF0F0F0 has 240 there,
  // which is at least 180, so the dots are drawn in 0x808080.
  TColor dot = ((uint32_t(color) >> 8) & 0xFF) >= 180 ? TColor(0x808080) : TColor(0xFFFFFF);
  canvas->Brush()->SetColor(color);
  canvas->FillRect({0, 0, w, h});
  // The client area is filled first. A dot then goes at every multiple of the grid size, including
  // x = 0 and y = 0.
  for (int i = 0; i <= w / g; ++i)
    for (int j = 0; j <= h / g; ++j) canvas->SetPixel(i * g, j * g, dot);
}

}  // namespace qv::controls

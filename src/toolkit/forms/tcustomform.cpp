/*
 * Implements the top-level form: its property catalogue, streaming rules for its size, creation
 * and placement of its native peer, showing, closing and modal loops, and focus and key dispatch.
 * A shared alive flag, set false first thing in the destructor, lets posted calls, the modal loop
 * and TApplication detect a freed form. A top-level form gets a TFormPeer through CreatePeer, and
 * InitPeer pushes every stored setting to it. Setters store first and forward to the peer only
 * when one exists. Close and ShowModal go through CloseQuery and DoClose, and Release frees the
 * form through a posted call rather than at once.
 */
#include "toolkit/forms/tcustomform.h"

#include "toolkit/backend/widgetbackend.h"
#include "toolkit/forms/tapplication.h"
#include "toolkit/forms/tscreen.h"
#include "toolkit/graphics/ticon.h"
#include "toolkit/kernel/etoolkiterror.h"
#include "toolkit/kernel/publish.h"
#include "toolkit/kernel/rtti.h"
#include "toolkit/kernel/tfiler.h"
#include "toolkit/kernel/virtualkeys.h"
#include "toolkit/menus/tmainmenu.h"
#include "toolkit/menus/tmenuitem.h"

namespace qv {

QV_DEFINE_CLASS(TCustomForm, TScrollingWinControl, {})

const TPropInfo* TCustomForm::CatalogProp(std::string_view name) {
  using C = TCustomForm;
  // Built once. Names not found here fall back to TScrollingWinControl::CatalogProp. The third
  // argument of a Prop is its default value.
  static const TPropCatalogue catalogue(
      {Prop<&C::ActiveControl, &C::SetActiveControl>("ActiveControl", ClassType<TWinControl>("TWinControl")),
       Prop<&C::AlphaBlend, &C::SetAlphaBlend>("AlphaBlend", tiBoolean(), 0),
       Prop<&C::AlphaBlendValue, &C::SetAlphaBlendValue>("AlphaBlendValue", tiByte(), 255),
       Prop<&C::BorderIcons, &C::SetBorderIcons>("BorderIcons", tiBorderIcons(),
                                                 SetOf({biSystemMenu, biMinimize, biMaximize})),
       Prop<&C::BorderStyle, &C::SetBorderStyle>("BorderStyle", tiFormBorderStyle(), bsSizeable),
       Prop<&C::DefaultMonitor, &C::SetDefaultMonitor>("DefaultMonitor", tiDefaultMonitor(), dmActiveForm),
       Prop<&C::FormStyle, &C::SetFormStyle>("FormStyle", tiFormStyle(), fsNormal),
       Prop<&C::HelpFile, &C::SetHelpFile>("HelpFile", tiString()),
       Prop<&C::Icon, &C::SetIcon>("Icon", ClassType<TIcon>("TIcon")),
       Prop<&C::KeyPreview, &C::SetKeyPreview>("KeyPreview", tiBoolean(), 0),
       Prop<&C::Menu, &C::SetMenu>("Menu", ClassType<TMainMenu>("TMainMenu")),
       Prop<&C::OldCreateOrder, &C::SetOldCreateOrder>("OldCreateOrder", tiBoolean()),
       Prop<&C::PixelsPerInch, &C::SetPixelsPerInch>("PixelsPerInch", tiInteger()),
       Prop<&C::PopupMode, &C::SetPopupMode>("PopupMode", tiPopupMode(), pmNone),
       Prop<&C::Position, &C::SetPosition>("Position", tiPosition(), poDefaultPosOnly),
       Prop<&C::PrintScale, &C::SetPrintScale>("PrintScale", tiPrintScale(), poProportional),
       Prop<&C::Scaled, &C::SetScaled>("Scaled", tiBoolean(), 1),
       Prop<&C::ScreenSnap, &C::SetScreenSnap>("ScreenSnap", tiBoolean(), 0),
       Prop<&C::SnapBuffer, &C::SetSnapBuffer>("SnapBuffer", tiInteger(), 10),
       Prop<&C::TransparentColor, &C::SetTransparentColor>("TransparentColor", tiBoolean(), 0),
       Prop<&C::TransparentColorValue, &C::SetTransparentColorValue>("TransparentColorValue", tiColor(), 0),
       Prop<&C::WindowState, &C::SetWindowState>("WindowState", tiWindowState(), wsNormal),
       Event<&C::FOnActivate>("OnActivate", "TNotifyEvent"),
       Event<&C::FOnClose>("OnClose", "TCloseEvent"),
       Event<&C::FOnCloseQuery>("OnCloseQuery", "TCloseQueryEvent"),
       Event<&C::FOnCreate>("OnCreate", "TNotifyEvent"),
       Event<&C::FOnDeactivate>("OnDeactivate", "TNotifyEvent"),
       Event<&C::FOnDestroy>("OnDestroy", "TNotifyEvent"),
       Event<&C::FOnHelp>("OnHelp", "THelpEvent"),
       Event<&C::FOnHide>("OnHide", "TNotifyEvent"),
       Event<&C::FOnPaint>("OnPaint", "TNotifyEvent"),
       Event<&C::FOnShortCut>("OnShortCut", "TShortCutEvent"),
       Event<&C::FOnShow>("OnShow", "TNotifyEvent")},
      &TScrollingWinControl::CatalogProp);
  return catalogue.Find(name);
}

TCustomForm* GetParentForm(const TControl* control) {
  // A null control gives null.
  return control ? As<TCustomForm>(control->ParentForm()) : nullptr;
}

void TCustomForm::GetChildren(const TGetChildProc& proc, TComponent* root) {
  TScrollingWinControl::GetChildren(proc, root);
  // Unparented components are reported only when this form is the streaming root, so a nested form
  // does not report them into its host.
  if (root == this) GetUnparentedComponents(proc);
}

bool TCustomForm::DefersProperty(const TPropInfo* prop) const {
  // Only ClientWidth and ClientHeight are deferred.
  return SameText(prop->Name, "ClientWidth") || SameText(prop->Name, "ClientHeight");
}

bool TCustomForm::StoresProperty(const TPropInfo* prop) const {
  const std::string& n = prop->Name;
  bool outer = SameText(n, "Width") || SameText(n, "Height");
  bool client = SameText(n, "ClientWidth") || SameText(n, "ClientHeight");
  // Properties other than the four size ones are always stored.
  if (!outer && !client) return true;
  bool formSize = GetFlagProp(this, "AutoScroll");
  for (const char* bar : {"HorzScrollBar", "VertScrollBar"}) {
    const TPropInfo* p = GetPropInfo(this, bar);
    // A scroll bar property without a getter yields null here.
    TObject* sb = p && p->GetObj ? p->GetObj(this) : nullptr;
    if (GetFlagProp(sb, "Range")) formSize = true;
  }
  // Example: AutoScroll off and neither Range set gives formSize false, so Width and Height are
  // skipped and ClientWidth and ClientHeight are stored. With AutoScroll on, it is the other way
  // round.
  return outer ? formSize : !formSize;
}

void TCustomForm::DefineProperties(TFiler& filer) {
  TScrollingWinControl::DefineProperties(filer);
  // TextHeight is read and discarded, and with no writer it is never written.
  filer.DefineProperty(
      "TextHeight", [](TFilerReader& reader) { reader.ReadInteger(); }, nullptr, false);
}

TCustomForm::TCustomForm(TComponent* owner)
    : TScrollingWinControl(owner), icon_(new TIcon), alive_(std::make_shared<bool>(true)) {
  controlStyle_ = csAcceptsControls | csCaptureMouse | csClickEvents | csSetCaption | csDoubleClicks;
  InitVisible(false);
  // A new form is hidden, at 0,0, and 320 by 240.
  InitGeometry(0, 0, 320, 240);
  SetColor(clBtnFace);
  SetParentFont(false);
  // Registration with TScreen puts the form into the lists that TApplication walks.
  TScreen::Instance()->AddForm(this);
}

TCustomForm::~TCustomForm() {
  *alive_ = false;
  // OnDestroy runs after the alive flag is cleared, while the form's members still exist.
  DoDestroy();
  MarkDestroying();
  // Clearing the main form keeps TApplication from holding a pointer to a deleted form.
  if (TApplication* app = TApplication::Existing(); app && app->MainForm() == this) app->ClearMainForm();
  TScreen::Instance()->RemoveForm(this);
  // Owned components (menus, dialogs, controls) go while the window still exists.
  DestroyComponents();
  // When the form owned its menu, the removal notification has already cleared menu_. Otherwise
  // this detaches the menu and drops the free notification.
  SetMenu(nullptr);
  while (ControlCount() > 0) delete Controls(ControlCount() - 1);
  delete icon_;
}

// ---- geometry ------------------------------------------------------------------------------

int TCustomForm::ComputeMenuHeight() const {
  // Only a top-level form with a nonempty menu has a bar height. Embedded forms get 0.
  if (!Parent() && menu_ && menu_->Items()->Count() > 0) {
    if (menu_->Items()->Peer()) return menu_->Items()->Peer()->BarHeight();
    if (FormPeer()) return FormPeer()->MenuHeight();
    return 20;  // estimate without a window system
  }
  return 0;
}

// With keepClient, the window grows by the change and the client area keeps its size. Example: a
// menu height going from 0 to 20 turns height 240 into 260. Otherwise the window keeps its size
// and Realign shrinks the client area.
void TCustomForm::SyncMenuHeight(bool keepClient) {
  int h = ComputeMenuHeight();
  if (h == menuHeight_) return;
  int diff = h - menuHeight_;
  menuHeight_ = h;
  if (keepClient)
    SetBounds(Left(), Top(), Width(), Height() + diff);
  else
    Realign();
}

// The client area lies below the menu bar; the window frame belongs to the window manager.
TRect TCustomForm::ClientRect() const { return {0, 0, Width(), std::max(0, Height() - MenuHeight())}; }

// A peer's origin wins. An embedded form uses the control rule. Otherwise the origin is Left, Top
// plus the menu height: for example, 10,50 with a 20-pixel menu gives 10,70.
TPoint TCustomForm::ClientOrigin() const {
  if (Peer()) return Peer()->ClientOrigin();
  if (Parent()) return TControl::ClientOrigin();
  return {Left(), Top() + MenuHeight()};
}

bool TCustomForm::Showing() const {
  if (Parent()) return TControl::Showing();
  // A top-level form counts as showing only when it is flagged visible and its native window is
  // visible too.
  return Visible() && Peer() && Peer()->IsVisible();
}

// A top-level form wants a peer exactly when it is visible.
bool TCustomForm::WantsPeer() const { return Parent() ? TControl::WantsPeer() : Visible(); }

void TCustomForm::HandleNeeded() {
  if (Peer()) return;
  if (Parent()) {
    // Embedded forms take the ordinary child-window path.
    TWinControl::HandleNeeded();
    return;
  }
  CreatePeerNow();
}

std::unique_ptr<TWidgetPeer> TCustomForm::CreatePeer() {
  return KeepPeer(TPeerFactory<TFormPeer>::Create(PeerKind(), this), formPeer_);
}

void TCustomForm::InitPeer() {
  // Placement happens before the base class initializes the peer, and only for top-level forms.
  if (!Parent()) PlaceOnScreen();
  TScrollingWinControl::InitPeer();
  FormPeer()->SetBorderStyle(borderStyle_);
  FormPeer()->SetBorderIcons(borderIcons_);
  FormPeer()->SetFormStyle(formStyle_);
  if (alphaBlend_) FormPeer()->SetAlphaBlend(alphaBlendValue_);
  if (menu_) {
    menu_->Items()->CreatePeer(TMenuPeerKind::Bar);
    FormPeer()->SetMenu(menu_->Items()->Peer());
    // The menu bar is added after the peer exists, and the window grows so that the client area
    // keeps its height.
    SyncMenuHeight(true);
  }
  // The window state is sent only when it differs from wsNormal.
  if (windowState_ != wsNormal) FormPeer()->SetWindowState(windowState_);
}

void TCustomForm::PlaceOnScreen() {
  // A form is placed once, so a peer that is created again keeps the current position.
  if (placed_) return;
  placed_ = true;
  TRect area = WidgetBackend::WorkArea();
  TCustomForm* ref = nullptr;
  if (position_ == poMainFormCenter && TApplication::Existing()) ref = TApplication::Existing()->MainForm();
  if (position_ == poOwnerFormCenter) ref = As<TCustomForm>(Owner());
  // A form cannot centre on itself. It falls back to centring on the work area.
  if (ref == this) ref = nullptr;
  switch (position_) {
    case poScreenCenter:
    case poDesktopCenter:
      // Example: a work area of 0,0,1920,1080 and a 320 by 240 form gives left 800 and top 420.
      SetBounds(area.Left + (area.Width() - Width()) / 2, area.Top + (area.Height() - Height()) / 2, Width(), Height());
      break;
    case poMainFormCenter:
    case poOwnerFormCenter:
      if (ref)
        SetBounds(ref->Left() + (ref->Width() - Width()) / 2, ref->Top() + (ref->Height() - Height()) / 2, Width(),
                  Height());
      else
        SetBounds(area.Left + (area.Width() - Width()) / 2, area.Top + (area.Height() - Height()) / 2, Width(),
                  Height());
      break;
    // Any other position keeps the current bounds.
    default: break;
  }
}

void TCustomForm::PeerResized(int width, int height) {
  // Sizes reported while minimized are ignored, so the stored size remains the size to restore.
  if (windowState_ == wsMinimized) return;
  // A size the user drags to is proposed to OnCanResize and the constraints first.
  int w = width, h = height;
  // If the new size is rejected, the current size is kept and sent back to the window.
  if (!CheckNewSize(w, h)) {
    w = Width();
    h = Height();
  }
  // If CheckNewSize changed the size, for example width 100 raised to 200, SetBounds pushes the
  // corrected size to the window. Otherwise the reported size is accepted as it is.
  if (w != width || h != height) {
    SetBounds(Left(), Top(), w, h);
    return;
  }
  AcceptPeerBounds(Left(), Top(), width, height);
}

void TCustomForm::PeerMoved(int left, int top) {
  // Moves are recorded only for top-level forms in the normal state, so a maximized position does
  // not overwrite the stored one.
  if (!Parent() && windowState_ == wsNormal) AcceptPeerBounds(left, top, Width(), Height());
}

// ---- showing, closing ----------------------------------------------------------------------

void TCustomForm::Show() {
  // The form is made visible first, then activated.
  SetVisible(true);
  BringToFront();
}

void TCustomForm::BringToFront() {
  if (Parent())
    TControl::BringToFront();
  else if (FormPeer() && Visible())
    FormPeer()->Activate();
}

void TCustomForm::VisibleChanged() {
  TEventScope busy(this);  // OnShow and OnHide may free the form
  if (Visible()) {
    // fsVisible is set before OnShow runs, and cleared before OnHide.
    formState_ |= fsVisible;
    DoShow();
    if (!Visible()) return;  // OnShow hid it again
    if (!Peer()) {
      if (Parent()) {
        UpdatePeer();
      } else {
        CreatePeerNow();  // shows it
        // Creating the peer already showed it, so SetVisible is skipped.
        RequestAlign();
        return;
      }
    }
    if (Peer()) Peer()->SetVisible(true);
  } else {
    formState_ &= ~fsVisible;
    DoHide();
    if (Peer()) Peer()->SetVisible(false);
  }
  RequestAlign();
}

bool TCustomForm::CloseQuery() {
  bool canClose = true;
  // canClose starts true, and only the handler can refuse.
  CallEvent<TCloseQueryEvent>(FOnCloseQuery, this, &canClose);
  return canClose;
}

void TCustomForm::Close() {
  TEventScope busy(this);  // OnCloseQuery and OnClose may free the form
  // A modal form only records mrCancel here. Its ShowModal loop then runs CloseQuery through
  // CloseModal.
  if (formState_ & fsModal) {
    SetModalResult(mrCancel);
    return;
  }
  if (!CloseQuery()) return;
  // caHide is the default. OnClose may change it.
  TCloseAction action = caHide;
  DoClose(action);
  if (action == caNone) return;
  TApplication* app = TApplication::Existing();
  // Closing the main form terminates the application whatever the action, unless the action is
  // caNone.
  if (app && app->MainForm() == this)
    app->Terminate();
  else if (action == caHide)
    Hide();
  else if (action == caMinimize)
    SetWindowState(wsMinimized);
  else
    Release();
}

// Called from the modal loop. A refusal resets modalResult_ to 0 so that the loop keeps going.
// caHide and caMinimize leave the result set, so ShowModal ends and hides the form.
void TCustomForm::CloseModal() {
  TEventScope busy(this);
  TCloseAction action = caNone;
  if (CloseQuery()) {
    action = caHide;
    DoClose(action);
  }
  if (action == caNone)
    modalResult_ = 0;
  else if (action == caFree)
    Release();
}

int TCustomForm::ShowModal() {
  // Throws for a form that is visible, disabled, already modal or an MDI child.
  if (Visible() || !Enabled() || (formState_ & fsModal) || formStyle_ == fsMDIChild)
    throw EToolkitError("EInvalidOperation", "Cannot make a visible window modal");
  TApplication* app = TApplication::Instance();
  // The local copy keeps the flag object alive after the form is deleted, so the loop can still
  // read it.
  std::shared_ptr<bool> alive = alive_;
  formState_ |= fsModal;
  modalResult_ = 0;
  // The modal level is raised here and lowered at the end, even when the form was freed.
  app->ChangeModalLevel(+1);
  HandleNeeded();
  if (FormPeer()) FormPeer()->SetModal(true);
  Show();
  int result = mrCancel;
  try {
    // A form freed while an event of its owner runs stays until that event returns: its
    // modal loop ends at once all the same.
    while (*alive && !FreePending()) {
      if (!Peer()) {
        modalResult_ = mrCancel;  // nothing can close it without a window system
        break;
      }
      // Blocks until an event arrives or SetModalResult or Terminate wakes the backend.
      WidgetBackend::ProcessEvents(true);
      if (!*alive) break;
      // Termination cancels the modal form without asking CloseQuery.
      if (app->Terminated())
        modalResult_ = mrCancel;
      else if (modalResult_ != 0)
        CloseModal();
      if (modalResult_ != 0) break;
    }
  } catch (...) {
  }
  // Members are touched only while the form still exists. A freed form returns mrCancel.
  if (*alive) {
    result = modalResult_;
    Hide();
    if (FormPeer()) FormPeer()->SetModal(false);
    formState_ &= ~fsModal;
  }
  app->ChangeModalLevel(-1);
  return result;
}

void TCustomForm::SetModalResult(int v) {
  modalResult_ = v;
  // The wakeup lets the blocked ProcessEvents return, so the modal loop checks the result at once.
  if (v != 0 && (formState_ & fsModal)) WidgetBackend::WakeUp();
}

void TCustomForm::Release() {
  std::weak_ptr<bool> alive = alive_;
  // Freeing is deferred to a posted call. If the form is gone or being destroyed by then, the flag
  // is expired or false and nothing happens, so calling Release twice frees the form once.
  WidgetBackend::PostCall([this, alive] {
    if (auto a = alive.lock(); a && *a) TComponent::Free(this);
  });
}

void TCustomForm::SetFocus() {
  // Throws for a hidden or disabled form.
  if (!Visible() || !Enabled()) throw EToolkitError("EInvalidOperation", "Cannot focus a disabled or invisible window");
  if (FormPeer()) FormPeer()->Activate();
}

// ---- properties ----------------------------------------------------------------------------

void TCustomForm::SetBorderStyle(TFormBorderStyle v) {
  borderStyle_ = v;
  if (FormPeer()) FormPeer()->SetBorderStyle(v);
}

void TCustomForm::SetBorderIcons(TSetBits v) {
  // Only the low four bits are kept: for example, 0x1F becomes 0xF.
  borderIcons_ = v & 0xF;
  if (FormPeer()) FormPeer()->SetBorderIcons(borderIcons_);
}

void TCustomForm::SetWindowState(TWindowState v) {
  if (windowState_ == v) return;
  windowState_ = v;
  if (FormPeer()) FormPeer()->SetWindowState(v);
}

// Called by the peer. The state is stored without being sent back to the peer.
void TCustomForm::PeerWindowStateChanged(int state) { windowState_ = TWindowState(state); }

void TCustomForm::SetFormStyle(TFormStyle v) {
  formStyle_ = v;
  if (FormPeer()) FormPeer()->SetFormStyle(v);
}

void TCustomForm::SetMenu(TMainMenu* v) {
  if (menu_ == v) return;
  // The old menu loses its free notification, is detached from the window, and has its bar peer
  // destroyed.
  if (menu_) {
    menu_->RemoveFreeNotification(this);
    if (FormPeer()) FormPeer()->SetMenu(nullptr);
    menu_->Items()->DestroyPeer();
  }
  menu_ = v;
  if (v) {
    v->FreeNotification(this);
    // A bar peer is made only for a top-level form that already has a window.
    if (FormPeer() && !Parent()) {
      v->Items()->CreatePeer(TMenuPeerKind::Bar);
      FormPeer()->SetMenu(v->Items()->Peer());
    }
  }
  // A new menu takes its room from the client area; the window keeps its size.
  SyncMenuHeight(false);
  Realign();
}

void TCustomForm::SetIcon(TIcon* v) { icon_->Assign(v); }

void TCustomForm::SetAlphaBlend(bool v) {
  alphaBlend_ = v;
  // Turning blending off sends 255 but keeps the stored value for a later switch back on.
  if (FormPeer()) FormPeer()->SetAlphaBlend(v ? alphaBlendValue_ : 255);
}

void TCustomForm::SetAlphaBlendValue(int v) {
  // Example: 300 becomes 255, and -5 becomes 0.
  alphaBlendValue_ = std::clamp(v, 0, 255);
  if (alphaBlend_ && FormPeer()) FormPeer()->SetAlphaBlend(alphaBlendValue_);
}

void TCustomForm::SetActiveControl(TWinControl* v) {
  if (activeControl_ == v) return;
  // The control must be on this form and not the form itself. Focusability is checked only outside
  // loading, so streamed values are accepted before any control is shown.
  if (v && (v == this || GetParentForm(v) != this || (!(ComponentState() & csLoading) && !v->CanFocus())))
    throw EToolkitError("EInvalidOperation", "Cannot focus a disabled or invisible window");
  activeControl_ = v;
  // Focus moves only while the form is showing.
  if (v && v->Peer() && Showing()) v->Peer()->SetFocus();
}

void TCustomForm::FocusMovedTo(TWinControl* control) {
  // The form itself never becomes its own active control.
  if (control != this) activeControl_ = control;
}

void TCustomForm::ControlRemoved(TWinControl* control) {
  // Removing a container that holds the active control also clears it.
  if (activeControl_ && control->ContainsControl(activeControl_)) activeControl_ = nullptr;
}

void TCustomForm::Notification(TComponent* component, TOperation operation) {
  TScrollingWinControl::Notification(component, operation);
  // Only removals matter. A menu freed elsewhere clears menu_, and the height sync is skipped
  // while the form is being destroyed.
  if (operation != opRemove) return;
  if (component == menu_) {
    if (FormPeer()) FormPeer()->SetMenu(nullptr);
    menu_ = nullptr;
    if (!Destroying()) SyncMenuHeight(false);
  }
}

// ---- events --------------------------------------------------------------------------------

void TCustomForm::DoCreate() { CallEvent<TNotifyEvent>(FOnCreate, this); }
// Raised from the destructor after the alive flag is cleared.
void TCustomForm::DoDestroy() { CallEvent<TNotifyEvent>(FOnDestroy, this); }
void TCustomForm::DoShow() { CallEvent<TNotifyEvent>(FOnShow, this); }
void TCustomForm::DoHide() { CallEvent<TNotifyEvent>(FOnHide, this); }
void TCustomForm::DoClose(TCloseAction& action) { CallEvent<TCloseEvent>(FOnClose, this, &action); }
void TCustomForm::Activate() { CallEvent<TNotifyEvent>(FOnActivate, this); }
void TCustomForm::Deactivate() { CallEvent<TNotifyEvent>(FOnDeactivate, this); }
void TCustomForm::Paint() { CallEvent<TNotifyEvent>(FOnPaint, this); }

// False when the form has no peer.
bool TCustomForm::Topmost() const { return FormPeer() && FormPeer()->Topmost(); }

void TCustomForm::PeerActivated(bool active) {
  // A repeated notification of the same state raises no event.
  if (active_ == active) return;
  active_ = active;
  if (active) {
    // fsActivated stays set after deactivation, since nothing here clears it.
    formState_ |= fsActivated;
    TScreen::Instance()->FormActivated(this);
    Activate();
  } else {
    Deactivate();
  }
}

bool TCustomForm::IsShortCut(uint16_t key, TShiftState shift) {
  // Without an OnShortCut handler, no key counts as a shortcut.
  if (!FOnShortCut.Assigned()) return false;
  bool handled = false;
  // Modifiers are packed above the key code: for example, key 0x53 with Ctrl gives 0x4053.
  int sc = int(key) | (shift & ssShift ? 0x2000 : 0) | (shift & ssCtrl ? 0x4000 : 0) | (shift & ssAlt ? 0x8000 : 0);
  CallEvent<TShortCutEvent>(FOnShortCut, this, sc, &handled);
  return handled;
}

namespace {
// Depth-first over visible, enabled controls. The first control that handles the key ends the
// search.
bool Broadcast(TWinControl* parent, uint16_t key) {
  for (int i = 0; i < parent->ControlCount(); ++i) {
    TControl* c = parent->Controls(i);
    if (!c->Visible() || !c->Enabled()) continue;
    if (c->HandleDialogKey(key, false)) return true;
    if (auto* w = As<TWinControl>(c))
      if (Broadcast(w, key)) return true;
  }
  return false;
}
}  // namespace

bool TCustomForm::DialogKey(uint16_t key, TShiftState shift) {
  // Only Enter and Escape are dialog keys. The active control gets the first chance, with the
  // focused flag true. Every other control is then tried with false.
  if (key != VK_RETURN && key != VK_ESCAPE) return false;
  if (activeControl_ && activeControl_->HandleDialogKey(key, true)) return true;
  return Broadcast(this, key);
}

}  // namespace qv

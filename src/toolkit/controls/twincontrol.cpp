/*
 * Implements the windowed container. It keeps graphic and windowed children in two lists, with
 * graphic ones first in index order, plus a tab list of windowed children whose chain is sent to
 * the peer as deferred work. Alignment runs in passes guarded by a nesting level and places
 * children by alignment kind, margins, padding, border width and anchors. A key goes first to form
 * short cuts and key preview, then to the control's own handlers, and then to Ctrl+Tab and dialog
 * keys. Focus changes are reported to the form through its TFormSite.
 */
#include "toolkit/controls/twincontrol.h"

#include <algorithm>
#include "toolkit/controls/tformsite.h"
#include "toolkit/controls/tmargins.h"
#include "toolkit/controls/tpadding.h"
#include "toolkit/kernel/etoolkiterror.h"
#include "toolkit/kernel/publish.h"
#include "toolkit/kernel/virtualkeys.h"

namespace qv {

QV_DEFINE_CLASS(TWinControl, TControl, {})

const TPropInfo* TWinControl::CatalogProp(std::string_view name) {
  using C = TWinControl;
  static const TPropCatalogue catalogue(
      {Prop<&C::Ctl3D, &C::SetCtl3D>("Ctl3D", tiBoolean()),
       Prop<&C::DockSite, &C::SetDockSite>("DockSite", tiBoolean(), 0),
       Prop<&C::ParentBackground, &C::SetParentBackground>("ParentBackground", tiBoolean()),
       Prop<&C::ParentCtl3D, &C::SetParentCtl3D>("ParentCtl3D", tiBoolean(), 1),
       Prop<&C::UseDockManager, &C::SetUseDockManager>("UseDockManager", tiBoolean(), 0),
       Prop<&C::BorderWidth, &C::SetBorderWidth>("BorderWidth", tiBorderWidth(), 0),
       Prop<&C::DoubleBuffered, &C::SetDoubleBuffered>("DoubleBuffered", tiBoolean()),
       Prop<&C::Padding, &C::SetPadding>("Padding", ClassType<TPadding>("TPadding")),
       Prop<&C::ParentDoubleBuffered, &C::SetParentDoubleBuffered>("ParentDoubleBuffered", tiBoolean(), 1),
       Prop<&C::TabOrder, &C::SetTabOrder>("TabOrder", tiTabOrder(), -1),
       Prop<&C::TabStop, &C::SetTabStop>("TabStop", tiBoolean(), 0),
       Event<&C::FOnDockDrop>("OnDockDrop", "TDockDropEvent"),
       Event<&C::FOnDockOver>("OnDockOver", "TDockOverEvent"),
       Event<&C::FOnEnter>("OnEnter", "TNotifyEvent"),
       Event<&C::FOnExit>("OnExit", "TNotifyEvent"),
       Event<&C::FOnGetSiteInfo>("OnGetSiteInfo", "TGetSiteInfoEvent"),
       Event<&C::FOnKeyDown>("OnKeyDown", "TKeyEvent"),
       Event<&C::FOnKeyPress>("OnKeyPress", "TKeyPressEvent"),
       Event<&C::FOnKeyUp>("OnKeyUp", "TKeyEvent"),
       Event<&C::FOnUnDock>("OnUnDock", "TUnDockEvent")},
      &TControl::CatalogProp);
  // Names not listed here are looked up in TControl's catalogue.
  return catalogue.Find(name);
}

const TPropInfo* TWinControl::TabStopTrue() {
  // The same TabStop property, declared with 1 instead of the catalogue's 0 as its last argument.
  static const TPropInfo p = Prop<&TWinControl::TabStop, &TWinControl::SetTabStop>("TabStop", tiBoolean(), 1);
  return &p;
}

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {
  padding_ = new TPadding(this);
  // Any padding change realigns the children through the thunk.
  padding_->OnChange = MakeMethod(&PaddingChangedThunk, this);
}

TWinControl::~TWinControl() {
  MarkDestroying();
  // The clients stay with their parents; none is docked here any more.
  for (TControl* c : dockClients_) c->hostDockSite_ = nullptr;
  dockClients_.clear();
  dockManager_.reset();
  // Pending tab-chain work is cancelled so that it cannot run against a control being destroyed.
  TabChainWork::Cancel(this);
  // Owned components go while this is still a windowed control; then the remaining children.
  DestroyComponents();
  while (!winControls_.empty() || !controls_.empty()) {
    TControl* c = !winControls_.empty() ? winControls_.back() : controls_.back();
    // Windowed children go first, each taken from the back. RemoveControl clears the child's
    // parent before the delete, so a windowed child's destructor does not detach itself a second
    // time.
    RemoveControl(c);
    delete c;
  }
  if (Parent()) Parent()->RemoveControl(this);
  delete padding_;
}

void TWinControl::GetFreedWith(const TGetChildProc& proc) {
  for (TControl* c : winControls_) proc(c);
  for (TControl* c : controls_) proc(c);
}

void TWinControl::GetChildren(const TGetChildProc& proc, TComponent* root) {
  // Reports only the direct children whose Owner is root, in Controls order.
  for (int i = 0; i < ControlCount(); ++i)
    if (TControl* child = Controls(i); child && child->Owner() == root) proc(child);
}

TControl* TWinControl::Controls(int index) const {
  if (index < 0) return nullptr;
  // Graphic children come first, then windowed ones: with 2 graphic and 3 windowed children, index
  // 3 is winControls_[1], and index 5 or a negative index gives nullptr.
  if (size_t(index) < controls_.size()) return controls_[size_t(index)];
  index -= int(controls_.size());
  if (size_t(index) < winControls_.size()) return winControls_[size_t(index)];
  return nullptr;
}

bool TWinControl::ContainsControl(const TControl* control) const {
  // Walks up the parent chain, so a control counts as contained at any depth, and this control
  // contains itself.
  for (const TControl* c = control; c; c = c->Parent())
    if (c == this) return true;
  return false;
}

TControl* TWinControl::FindChildControl(std::string_view name) const {
  for (int i = 0; i < ControlCount(); ++i)
    if (SameText(Controls(i)->Name(), name)) return Controls(i);
  return nullptr;
}

void TWinControl::InsertControl(TControl* control) {
  auto* win = As<TWinControl>(control);
  if (win) {
    winControls_.push_back(win);
    // A windowed child is appended to the tab list as well, so a new one comes last in tab order.
    tabList_.push_back(win);
  } else {
    controls_.push_back(control);
  }
  control->parent_ = this;
  // alignedChildren_ counts the children that take alignment; while it is 0, AlignWork makes the
  // whole pass a no-op.
  if (control->TakesAlignment()) ++alignedChildren_;
  // The child takes on inherited font, colour, hint and bidi settings and its anchor rules before
  // its peer is created.
  control->ParentFontChanged();
  control->ParentColorChanged();
  control->ParentShowHintChanged();
  control->ParentBiDiModeChanged();
  control->UpdateAnchorRules();
  control->UpdatePeer();
  // A new graphic child's peer is stacked under the first windowed child's peer, keeping graphic
  // controls below windowed ones.
  if (!win && control->peer_ && !winControls_.empty() && winControls_.front()->peer_)
    control->peer_->StackUnder(winControls_.front()->peer_.get());
  if (win) ApplyTabChain();
  ChildAdded(control);
  AlignControl(control);
}

void TWinControl::RemoveControl(TControl* control) {
  // By list membership: the control may be half destroyed, its dynamic type no longer telling.
  auto wit = std::find(winControls_.begin(), winControls_.end(), control);
  TWinControl* win = wit != winControls_.end() ? *wit : nullptr;
  if (win) {
    // Only windowed children are reported to the form, and this happens before the lists change.
    if (TFormSite* form = ParentFormSite()) form->ControlRemoved(win);
    winControls_.erase(std::remove(winControls_.begin(), winControls_.end(), win), winControls_.end());
    tabList_.erase(std::remove(tabList_.begin(), tabList_.end(), win), tabList_.end());
  } else {
    controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
  }
  control->DestroyPeer();
  // The count drops only while this is still the recorded parent, matching the increment in
  // InsertControl.
  if (control->parent_ == this && control->TakesAlignment()) --alignedChildren_;
  control->parent_ = nullptr;
  ChildRemoved(control);
  // No realign runs while this control is being destroyed.
  if (!Destroying()) Realign();
}

void TWinControl::SetChildZOrder(TControl* control, bool top) {
  // Moves the item to the end of its list when top is true, otherwise to the front; a control
  // missing from the list is left alone.
  auto move = [&](auto& list, auto* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    list.erase(it);
    if (top)
      list.push_back(item);
    else
      list.insert(list.begin(), item);
  };
  if (auto* win = As<TWinControl>(control))
    move(winControls_, win);
  else
    move(controls_, control);
  // Restack: graphic controls below windowed ones, each group in list order.
  for (int i = 0; i < ControlCount(); ++i)
    if (TWidgetPeer* p = Controls(i)->Peer()) p->BringToFront();
  Realign();
}

// ---- alignment -----------------------------------------------------------------------------

void TWinControl::EnableAlign() {
  // Only the outermost EnableAlign can realign, and only if an AlignControl call was deferred in
  // the meantime; a call at level 0 does nothing.
  if (alignLevel_ > 0 && --alignLevel_ == 0 && alignPending_) Realign();
}

void TWinControl::AlignControl(TControl* control) {
  if (Destroying()) return;
  if (alignLevel_ > 0) {
    // Inside a batch the request is only recorded.
    alignPending_ = true;
    return;
  }
  // The pass raises the level itself, so children moving during it only set alignPending_. That
  // flag is cleared at the end, and such requests do not start another pass.
  DisableAlign();
  TRect r = ClientRect();
  AlignControls(control, r);
  if (dockManager_) dockManager_->ResetBounds();
  alignPending_ = false;
  // The level is lowered directly rather than through EnableAlign, so no second Realign follows.
  --alignLevel_;
}

bool TWinControl::AlignWork() const { return alignedChildren_ > 0; }

void TWinControl::AdjustClientRect(TRect& rect) const {
  // A 200 by 100 client with border 2 and padding 5 on every side leaves Left 7, Top 7, Right 193,
  // Bottom 93.
  rect.Left += borderWidth_ + padding_->Left();
  rect.Top += borderWidth_ + padding_->Top();
  rect.Right -= borderWidth_ + padding_->Right();
  rect.Bottom -= borderWidth_ + padding_->Bottom();
}

void TWinControl::AlignControls(TControl* control, TRect& rect) {
  if (!AlignWork()) return;
  AdjustClientRect(rect);
  // Each kind takes its space from rect in this order, so top and bottom bars span the full width
  // and left and right ones fill the height that remains. alNone comes last and gets anchor
  // handling only.
  for (TAlign a : {alTop, alBottom, alLeft, alRight, alClient, alCustom, alNone}) DoAlign(a, control, rect);
}

namespace {
// True when c1 goes before c2. For bottom and right, the control whose far edge lies further out
// comes first, so it ends up at the outer edge.
bool InsertBefore(const TControl* c1, const TControl* c2, TAlign align) {
  switch (align) {
    case alTop: return c1->Top() < c2->Top();
    case alBottom: return c1->Top() + c1->Height() >= c2->Top() + c2->Height();
    case alLeft: return c1->Left() < c2->Left();
    case alRight: return c1->Left() + c1->Width() >= c2->Left() + c2->Width();
    default: return false;
  }
}
}  // namespace

// Collects the children of one alignment in placement order (the control being moved first,
// then by position; ties keep creation order) and positions them.
void TWinControl::DoAlign(TAlign align, TControl* control, TRect& rect) {
  std::vector<TControl*> list;
  bool designing = ComponentState() & csDesigning;
  // The control that started the pass is placed first, ahead of every other control with the same
  // alignment.
  if (control && control->Parent() == this && control->Align() == align &&
      (align == alNone || control->Visible() || designing))
    list.push_back(control);
  for (int i = 0; i < ControlCount(); ++i) {
    TControl* c = Controls(i);
    if (c == control || c->Align() != align) continue;
    // Hidden controls are skipped unless designing, but alNone keeps them so their anchors still
    // apply.
    if (align != alNone && !c->Visible() && !designing) continue;
    size_t j = 0;
    while (j < list.size() && !InsertBefore(c, list[j], align)) ++j;
    list.insert(list.begin() + long(j), c);
  }
  for (TControl* c : list) DoPosition(c, align, rect);
}

void TWinControl::DoPosition(TControl* c, TAlign align, TRect& rect) {
  // Anchors apply to every unaligned control, and to aligned ones whose anchors differ from
  // AnchorAlign's set for their alignment.
  if (align == alNone || c->Anchors() != AnchorAlign[align]) {
    TPoint ops = c->originalParentSize_;
    // If either recorded parent dimension is 0, the anchor step is skipped, and MulDiv never
    // divides by 0.
    if (ops.X != 0 && ops.Y != 0) {
      int newLeft = c->Left(), newTop = c->Top(), newWidth = c->Width(), newHeight = c->Height();
      TRect cr = ClientRect();
      TPoint ps{cr.Width(), cr.Height()};
      TAnchors an = c->Anchors();
      TPoint rules = c->anchorRules_;
      // With akRight the result is ps.X - (ops.X - rules.X): 300 recorded in a 400-wide parent
      // becomes 500 in a 600-wide client. That is the width if akLeft is also set, otherwise the
      // left. With neither anchor, rules.X is scaled instead, so 100 of 400 becomes 150 of 600,
      // less half the width.
      if (InSet(an, akRight)) {
        if (InSet(an, akLeft))
          newWidth = ps.X - (ops.X - rules.X);
        else
          newLeft = ps.X - (ops.X - rules.X);
      } else if (!InSet(an, akLeft)) {
        newLeft = MulDiv(rules.X, ps.X, ops.X) - newWidth / 2;
      }
      if (InSet(an, akBottom)) {
        if (InSet(an, akTop))
          newHeight = ps.Y - (ops.Y - rules.Y);
        else
          newTop = ps.Y - (ops.Y - rules.Y);
      } else if (!InSet(an, akTop)) {
        newTop = MulDiv(rules.Y, ps.Y, ops.Y) - newHeight / 2;
      }
      c->anchorMove_ = true;
      c->SetBounds(newLeft, newTop, newWidth, newHeight);
      c->anchorMove_ = false;
    }
    if (align == alNone) return;
  }

  int ml = 0, mt = 0, mr = 0, mb = 0;
  // alCustom ignores margins.
  if (c->AlignWithMargins() && align != alCustom) {
    ml = c->Margins()->Left();
    mt = c->Margins()->Top();
    mr = c->Margins()->Right();
    mb = c->Margins()->Bottom();
  }
  // Top and bottom bars stretch to the rect width less margins, left and right ones to its height,
  // and client controls to both. A negative remainder keeps the control's own size.
  int newWidth = rect.Right - rect.Left - ml - mr;
  if (newWidth < 0 || align == alLeft || align == alRight || align == alCustom) newWidth = c->Width();
  int newHeight = rect.Bottom - rect.Top - mt - mb;
  if (newHeight < 0 || align == alTop || align == alBottom || align == alCustom) newHeight = c->Height();
  int newLeft = rect.Left + ml, newTop = rect.Top + mt;
  switch (align) {
    // Each case takes size plus margins off the rect: a 30-high top bar with margins 3 is placed
    // at rect.Top + 3, and rect.Top moves down by 36.
    case alTop: rect.Top += newHeight + mt + mb; break;
    case alBottom:
      rect.Bottom -= newHeight + mt + mb;
      newTop = rect.Bottom + mt;
      break;
    case alLeft: rect.Left += newWidth + ml + mr; break;
    case alRight:
      rect.Right -= newWidth + ml + mr;
      newLeft = rect.Right + ml;
      break;
    // alCustom keeps the control's own position and size and leaves the rect untouched.
    case alCustom:
      newLeft = c->Left();
      newTop = c->Top();
      break;
    default: break;
  }
  c->anchorMove_ = true;
  c->SetBounds(newLeft, newTop, newWidth, newHeight);
  c->anchorMove_ = false;
  // The control kept another size (constraints): give the rest back.
  if (c->Width() != newWidth || c->Height() != newHeight) {
    // A top bar given height 30 that keeps 40 because of a minimum moves rect.Top down a further
    // 10. For alClient the rect grows by whatever the control kept beyond the size it was given.
    switch (align) {
      case alTop: rect.Top -= newHeight - c->Height(); break;
      case alBottom: rect.Bottom += newHeight - c->Height(); break;
      case alLeft: rect.Left -= newWidth - c->Width(); break;
      case alRight: rect.Right += newWidth - c->Width(); break;
      case alClient:
        rect.Right += c->Width() - newWidth;
        rect.Bottom += c->Height() - newHeight;
        break;
      default: break;
    }
  }
}

void TWinControl::BoundsChanged(bool sized) {
  // Only a size change realigns the children; a plain move does not.
  if (sized) Realign();
}

void TWinControl::SetPadding(TPadding* v) { padding_->Assign(v); }

void TWinControl::PaddingChangedThunk(void* data, TObject*) { static_cast<TWinControl*>(data)->Realign(); }

void TWinControl::SetBorderWidth(int v) {
  // Negative widths become 0; the peer gets the new width and the children realign to the changed
  // client area.
  if (v < 0) v = 0;
  if (borderWidth_ == v) return;
  borderWidth_ = v;
  if (Peer()) Peer()->SetBorderWidth(v);
  Realign();
}

void TWinControl::SetParentBackground(bool v) {
  SetControlStyle(v ? ControlStyle() | csParentBackground : ControlStyle() & ~csParentBackground);
  Invalidate();
}

void TWinControl::SetParentDoubleBuffered(bool v) {
  parentDoubleBuffered_ = v;
  // The parent's value is copied only when the flag is switched on; switching it off keeps the
  // current value.
  if (v && Parent()) doubleBuffered_ = Parent()->DoubleBuffered();
}

// ---- children follow font, colour, hints ---------------------------------------------------

void TWinControl::FontChanged() {
  TControl::FontChanged();
  for (int i = 0; i < ControlCount(); ++i) Controls(i)->ParentFontChanged();
}

void TWinControl::ColorChanged() {
  TControl::ColorChanged();
  for (int i = 0; i < ControlCount(); ++i) Controls(i)->ParentColorChanged();
}

void TWinControl::ParentShowHintChanged() {
  TControl::ParentShowHintChanged();
  for (int i = 0; i < ControlCount(); ++i) Controls(i)->ParentShowHintChanged();
}

// ---- tab order and focus -------------------------------------------------------------------

int TWinControl::TabOrder() const {
  // The position in the parent's tab list, or -1 when there is no parent or the control is not in
  // the list.
  if (!Parent()) return -1;
  auto& l = Parent()->tabList_;
  auto it = std::find(l.begin(), l.end(), this);
  return it == l.end() ? -1 : int(it - l.begin());
}

void TWinControl::SetTabOrder(int v) {
  if (!Parent()) return;
  auto& l = Parent()->tabList_;
  int cur = TabOrder();
  if (cur < 0) return;
  // Out-of-range orders are clamped: with 4 tab siblings, 10 becomes 3 and -5 becomes 0.
  v = std::clamp(v, 0, int(l.size()) - 1);
  if (v == cur) return;
  l.erase(l.begin() + cur);
  l.insert(l.begin() + v, this);
  Parent()->ApplyTabChain();
}

void TWinControl::SetTabStop(bool v) {
  if (tabStop_ == v) return;
  tabStop_ = v;
  if (Parent()) Parent()->ApplyTabChain();
}

void TWinControl::ApplyTabChain() {
  // Nothing is requested without a peer or with fewer than two entries; InitPeer calls this again
  // once the peer exists.
  if (Peer() && tabList_.size() >= 2) TabChainWork::Request(this);
}

void TWinControl::SendTabChain() {
  if (!Peer()) return;
  std::vector<TWidgetPeer*> chain;
  // Children that have no peer yet are left out of the chain.
  for (TWinControl* w : tabList_)
    if (w->Peer()) chain.push_back(w->Peer());
  Peer()->SetTabChain(chain);
}

bool TWinControl::CanFocus() const {
  // Without a parent form there is no focus; otherwise this control and every ancestor must be
  // visible and enabled.
  if (!ParentForm()) return false;
  for (const TControl* c = this; c; c = c->Parent())
    if (!c->Visible() || !c->Enabled()) return false;
  return true;
}

void TWinControl::SetFocus() {
  TWinControl* form = ParentForm();
  // Throws before anything changes. A child is focused through the form's SetActiveControl, while
  // the form focuses its own peer.
  if (!CanFocus() || !form) throw EToolkitError("EInvalidOperation", "Cannot focus a disabled or invisible window");
  if (form != this)
    form->FormSite()->SetActiveControl(this);
  else if (Peer())
    Peer()->SetFocus();
}

bool TWinControl::Focused() const { return Peer() && Peer()->Focused(); }

uintptr_t TWinControl::Handle() {
  // Creates peers down from the top ancestor on demand, and returns 0 if no peer resulted.
  HandleNeeded();
  return Peer() ? Peer()->Handle() : 0;
}

void TWinControl::HandleNeeded() {
  if (Peer()) return;
  // A control with no peer and no parent throws, and the message carries the control's name.
  if (!Parent()) throw EToolkitError("EInvalidOperation", FormatMessage("Control '%s' has no parent window", Name()));
  Parent()->HandleNeeded();
  UpdatePeer();
}

void TWinControl::InitPeer() {
  TControl::InitPeer();
  if (borderWidth_) Peer()->SetBorderWidth(borderWidth_);
  // Graphic children first so windowed ones stack above them.
  for (TControl* c : controls_) c->UpdatePeer();
  for (TWinControl* c : winControls_) c->UpdatePeer();
  ApplyTabChain();
}

void TWinControl::DestroyPeer() {
  // Children's peers go before this control's own, windowed ones first.
  for (TWinControl* c : winControls_) c->DestroyPeer();
  for (TControl* c : controls_) c->DestroyPeer();
  TControl::DestroyPeer();
}

// ---- keys ----------------------------------------------------------------------------------

bool TWinControl::DoKeyDown(uint16_t& key, TShiftState shift) {
  TWinControl* form = ParentForm();
  // With KeyPreview the form's handler runs first and can consume the key. A handler that sets key
  // to 0 also stops the key here, and csNoStdEvents skips the control's own event.
  if (form && form != this && form->FormSite()->KeyPreview() && form->DoKeyDown(key, shift)) return true;
  if (!(ControlStyle() & csNoStdEvents)) {
    KeyDown(key, shift);
    if (key == 0) return true;
  }
  return false;
}

bool TWinControl::DoKeyPress(char16_t& key) {
  TWinControl* form = ParentForm();
  if (form && form != this && form->FormSite()->KeyPreview() && form->DoKeyPress(key)) return true;
  if (!(ControlStyle() & csNoStdEvents)) {
    KeyPress(key);
    if (key == 0) return true;
  }
  return false;
}

bool TWinControl::DoKeyUp(uint16_t& key, TShiftState shift) {
  TWinControl* form = ParentForm();
  if (form && form != this && form->FormSite()->KeyPreview() && form->DoKeyUp(key, shift)) return true;
  if (!(ControlStyle() & csNoStdEvents)) {
    KeyUp(key, shift);
    if (key == 0) return true;
  }
  return false;
}

void TWinControl::KeyDown(uint16_t& key, TShiftState shift) { CallEvent<TKeyEvent>(FOnKeyDown, this, &key, shift); }
void TWinControl::KeyPress(char16_t& key) { CallEvent<TKeyPressEvent>(FOnKeyPress, this, &key); }
void TWinControl::KeyUp(uint16_t& key, TShiftState shift) { CallEvent<TKeyEvent>(FOnKeyUp, this, &key, shift); }

bool TWinControl::PeerKeyDown(uint16_t& key, TShiftState shift) {
  // Form short cuts come first, then preview and the control's own handlers, then Ctrl+Tab, then
  // Return and Escape as dialog keys unless the control wants them. The first step that takes the
  // key ends the chain.
  if (TFormSite* form = ParentFormSite(); form && form->IsShortCut(key, shift)) return true;
  if (DoKeyDown(key, shift)) return true;
  if (key == VK_TAB && (shift & ssCtrl))
    for (TWinControl* p = this; p; p = p->Parent())
      if (p->CtrlTab(!(shift & ssShift))) return true;
  if ((key == VK_RETURN || key == VK_ESCAPE) && !WantsKey(key))
    if (TFormSite* form = ParentFormSite())
      if (form->DialogKey(key, shift)) return true;
  return false;
}

bool TWinControl::PeerKeyPress(char16_t& ch) { return DoKeyPress(ch); }
bool TWinControl::PeerKeyUp(uint16_t& key, TShiftState shift) { return DoKeyUp(key, shift); }

void TWinControl::DoEnter() { CallEvent<TNotifyEvent>(FOnEnter, this); }
void TWinControl::DoExit() { CallEvent<TNotifyEvent>(FOnExit, this); }

void TWinControl::PeerFocusIn() {
  // Focus arriving during destruction is ignored, so the form is never told about a dying control.
  if (InDestruction()) return;
  // The form learns of the new focus before OnEnter runs.
  if (TFormSite* form = ParentFormSite()) form->FocusMovedTo(this);
  DoEnter();
}

void TWinControl::PeerFocusOut() {
  if (!InDestruction()) DoExit();
}

}  // namespace qv

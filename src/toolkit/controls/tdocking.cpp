// Docking of controls: docking into sites, floating, dock clients and the dock manager, and
// dragging a control with the mouse to dock it elsewhere or float it.
#include <algorithm>
#include <cstdlib>

#include "toolkit/backend/widgetbackend.h"
#include "toolkit/controls/tcontrol.h"
#include "toolkit/controls/tdocktree.h"
#include "toolkit/controls/twincontrol.h"
#include "toolkit/kernel/etoolkiterror.h"

namespace qv {

namespace {

// The one dock drag in progress (the mouse serves one at a time).
struct DockDrag {
  // The control being dragged; null means no drag is armed or running.
  TControl* control = nullptr;
  // Set only once the threshold is passed; endDrag frees it when AutoFree is set.
  TDragDockObject* object = nullptr;
  // False between the press and passing kDragThreshold, so the press can still end as a plain
  // click.
  bool started = false;
  TPoint start;
  TPoint grab;                    // the mouse's offset from the control's top left at the start
  TWinControl* target = nullptr;  // the site under the mouse
  // Whether the target's DoDockOver accepted the last position; finishDrag floats the control when
  // it did not.
  bool accepted = false;
};
DockDrag drag;

// Manhattan distance in pixels: 3 right and 2 down add up to 5 and start the drag.
constexpr int kDragThreshold = 5;

TRect screenRect(const TControl* c) {
  // With no parent, Left and Top are used as screen coordinates directly.
  TPoint p = c->Parent() ? c->Parent()->ClientToScreen({c->Left(), c->Top()}) : TPoint{c->Left(), c->Top()};
  return TRect::Bounds(p.X, p.Y, c->Width(), c->Height());
}

void endDrag() {
  TDragDockObject* obj = drag.object;
  // The state is reset before erasing and freeing, so code called from those steps sees no drag in
  // progress.
  drag = DockDrag{};
  if (obj) {
    obj->EraseDragDockImage();
    if (obj->AutoFree()) delete obj;
  }
}

}  // namespace

// ---- TControl ------------------------------------------------------------------------------

bool TControl::Floating() const { return hostDockSite_ && hostDockSite_->IsFloatingDockForm(); }

// Removes this control from all docking state as it goes away: drag objects, the running drag, the
// drag target and its host site.
void TControl::DockingGone() {
  TDragDockObject::ControlGone(this);
  if (drag.control == this) endDrag();
  if (drag.target == this) drag.target = nullptr;
  if (hostDockSite_) hostDockSite_->RemoveDockClient(this);
}

void TControl::Dock(TWinControl* site, const TRect& rect) {
  if (!site) throw EToolkitError("EInvalidOperation", "Control has no dock site");
  auto* self = As<TWinControl>(this);
  // Refuses to dock into itself or into one of its own descendants, which would make a parenting
  // cycle.
  if (site == static_cast<TObject*>(this) || (self && self->ContainsControl(site)))
    throw EToolkitError("EInvalidOperation", "A control cannot have itself as its parent");
  TWinControl* old = hostDockSite_;
  if (old != site) {
    // The size it had undocked comes back when it floats again.
    if (!old || old->IsFloatingDockForm()) {
      undockWidth_ = width_;
      undockHeight_ = height_;
    }
    if (old) old->RemoveDockClient(this);
    hostDockSite_ = site;
    site->AddDockClient(this);
  }
  // Runs even when the site is unchanged, so the control is parented and placed within it again.
  site->DoAddDockClient(this, rect);
}

bool TControl::ManualDock(TWinControl* site, TControl* dropOn, TAlign align) {
  // The site must have DockSite set; otherwise nothing happens and false is returned.
  if (!site || !site->DockSite()) return false;
  TEventScope holdSelf(this);
  TEventScope holdSite(site);
  if (TWinControl* old = hostDockSite_; old && old != site) {
    TEventScope holdOld(old);
    // The old site's OnUnDock can refuse, and the control then stays where it is.
    if (!old->DoUnDock(site, this)) return false;
  }
  TDragDockObject obj(this);
  obj.SetDragTarget(site);
  // The neighbour is kept only if it is already docked in this site.
  obj.SetDropOnControl(dropOn && dropOn->HostDockSite() == site ? dropOn : nullptr);
  obj.SetDropAlign(align);
  obj.SetFloating(false);
  // Without a dock manager the control gets its undocked size at the site's client origin.
  TRect r = site->DockManager() ? site->DockManager()->DropRect(obj.DropOnControl(), align)
                                : TRect::Bounds(0, 0, UndockWidth(), UndockHeight());
  TPoint o = site->ClientToScreen({r.Left, r.Top});
  obj.SetDockRect(TRect::Bounds(o.X, o.Y, r.Width(), r.Height()));
  // The drop point passed is the centre of the rectangle, in client coordinates.
  site->DockDrop(&obj, r.Left + r.Width() / 2, r.Top + r.Height() / 2);
  // Success is judged by where the control ended up, since handlers can change the outcome.
  return hostDockSite_ == site;
}

bool TControl::ManualFloat(const TRect& screenRect) {
  TEventScope holdSelf(this);
  // An already floating control only moves and resizes its floating form.
  if (Floating()) {
    hostDockSite_->SetBounds(screenRect.Left, screenRect.Top, screenRect.Width(), screenRect.Height());
    return true;
  }
  if (TWinControl* old = hostDockSite_) {
    TEventScope holdOld(old);
    if (!old->DoUnDock(nullptr, this)) return false;
  }
  // Uses the control's own floating class if one is set, otherwise the class registered as
  // TCustomDockForm.
  const TClassInfo* cls = floatingDockSiteClass_ ? floatingDockSiteClass_ : TClassInfo::Find("TCustomDockForm");
  auto* form = cls ? As<TWinControl>(cls->CreateComponent(nullptr)) : nullptr;
  // A class that does not make a floating dock form is discarded and an error is thrown.
  if (!form || !form->IsFloatingDockForm()) {
    delete form;
    throw EToolkitError("EInvalidOperation", "No floating dock form class");
  }
  form->SetBounds(screenRect.Left, screenRect.Top, screenRect.Width(), screenRect.Height());
  TRect client = form->ClientRect();
  Dock(form, client);
  return hostDockSite_ == form;
}

bool TControl::Dragging() const { return drag.control == this; }

void TControl::BeginDockDrag() {
  // Only one drag runs at a time, so a press during a drag is ignored.
  if (drag.control || InDestruction()) return;
  drag.control = this;
  drag.start = WidgetBackend::CursorPos();
  // A floating control is grabbed by its form, so the offset is measured from the form's corner.
  TRect r = screenRect(Floating() ? static_cast<TControl*>(hostDockSite_) : this);
  // Pressing at screen 150,120 on a form at 100,100 gives a grab of 50,20.
  drag.grab = {drag.start.X - r.Left, drag.start.Y - r.Top};
}

void TControl::DoStartDock(TDragDockObject*& dragObject) {
  // The event takes a TObject, so a handler's object survives the cast back only if it is a
  // TDragDockObject.
  TObject* obj = dragObject;
  CallEvent<TStartDockEvent>(FOnStartDock, this, &obj);
  dragObject = As<TDragDockObject>(obj);
}

void TControl::DoEndDock(TObject* target, int x, int y) { CallEvent<TEndDragEvent>(FOnEndDock, this, target, x, y); }

namespace {

// The dock site under a screen point that could take the control (none: it would float).
TWinControl* siteAt(TControl* control, TPoint p) {
  // While floating, the control's own form is excluded from hit testing so that the site beneath
  // it can be found.
  TWidgetPeer* skip = control->Floating() ? control->HostDockSite()->Peer() : nullptr;
  auto* c = As<TControl>(WidgetBackend::ComponentAt(p, skip));
  auto* self = As<TWinControl>(control);
  for (; c; c = c->Parent()) {
    auto* w = As<TWinControl>(c);
    // Walks up from the control hit to the first ancestor that is a dock site and is neither the
    // control nor inside it.
    if (!w || !w->DockSite() || c == control || (self && self->ContainsControl(w))) continue;
    // The control's own floating form is never a target.
    if (w == control->HostDockSite() && control->Floating()) continue;
    return w;
  }
  return nullptr;
}

// The side of a zone nearest to the point.
TAlign nearestSide(const TRect& r, TPoint p) {
  // Distances are divided by width or height so that zone shape does not bias the result: in
  // 0,0,200,100 the point 30,40 gives left 0.15, right 0.85, top 0.4 and bottom 0.6, so alLeft.
  // Ties resolve in the order left, right, top, bottom.
  int dl = p.X - r.Left, dr = r.Right - p.X, dt = p.Y - r.Top, db = r.Bottom - p.Y;
  double w = std::max(1, r.Width()), h = std::max(1, r.Height());
  double fl = dl / w, fr = dr / w, ft = dt / h, fb = db / h;
  double m = std::min({fl, fr, ft, fb});
  if (m == fl) return alLeft;
  if (m == fr) return alRight;
  if (m == ft) return alTop;
  return alBottom;
}

// Works out where the dragged control would go at p: the site, side and rectangle.
void dragOver(TPoint p) {
  TControl* control = drag.control;
  TDragDockObject* obj = drag.object;
  TWinControl* site = siteAt(control, p);
  // Leaving the old target sends it dsDragLeave first; if its handler ends the drag, processing
  // stops.
  if (drag.target && drag.target != site) {
    TWinControl* left = drag.target;
    drag.target = nullptr;
    TPoint l = left->ScreenToClient(p);
    left->DoDockOver(obj, l.X, l.Y, dsDragLeave);
    if (!drag.control) return;
  }
  // The same site as last time means a move, otherwise an enter.
  TDragState state = site == drag.target ? dsDragMove : dsDragEnter;
  drag.target = site;
  obj->SetDragPos(p);
  // Target fields are cleared and set again only for a site, so values from the previous position
  // never remain.
  obj->SetDragTarget(nullptr);
  obj->SetDropOnControl(nullptr);
  obj->SetDropAlign(alNone);
  bool accepted = false;
  TRect rect;
  if (site) {
    TPoint l = site->ScreenToClient(p);
    TDockTree* tree = site->DockManager();
    if (tree) {
      // Over a zone, the drop goes next to that zone's control on the side nearest the mouse.
      if (TDockZone* z = tree->ZoneAt(l)) {
        obj->SetDropOnControl(z->Control);
        obj->SetDropAlign(nearestSide(z->Bounds, l));
      }
      TRect r = tree->DropRect(obj->DropOnControl(), obj->DropAlign());
      TPoint o = site->ClientToScreen({r.Left, r.Top});
      rect = TRect::Bounds(o.X, o.Y, r.Width(), r.Height());
    } else {
      // A site without a manager shows the control at its own size, placed where the grab offset
      // puts it.
      rect = TRect::Bounds(p.X - drag.grab.X, p.Y - drag.grab.Y, control->Width(), control->Height());
    }
    obj->SetDockRect(rect);
    obj->SetFloating(false);
    obj->SetDragTarget(site);
    accepted = site->DoDockOver(obj, l.X, l.Y, state);
    // The handler can end the drag or change the target during DoDockOver, and the rest is then
    // skipped.
    if (!drag.control || drag.target != site) return;
  }
  drag.accepted = accepted;
  // If not accepted, a floating frame is shown: the form's size if the control already floats,
  // otherwise its undocked size.
  if (!accepted) {
    obj->SetDragTarget(nullptr);
    obj->SetFloating(true);
    TControl* shown = control->Floating() ? static_cast<TControl*>(control->HostDockSite()) : control;
    int w = control->Floating() ? shown->Width() : control->UndockWidth();
    int h = control->Floating() ? shown->Height() : control->UndockHeight();
    obj->SetDockRect(TRect::Bounds(p.X - drag.grab.X, p.Y - drag.grab.Y, w, h));
  }
  TRect r = obj->DockRect();
  // The drag object may adjust the rectangle before it is drawn.
  obj->AdjustDockRect(r);
  obj->SetDockRect(r);
  obj->DrawDragDockImage();
}

// The threshold was passed: OnStartDock gives the drag object (or the drag makes one).
bool startDrag() {
  TControl* control = drag.control;
  TDragDockObject* obj = nullptr;
  {
    TEventScope hold(control);
    control->DoStartDock(obj);
  }
  // The handler may have ended the drag or marked the control for freeing; the object it supplied
  // is then dropped.
  if (drag.control != control || control->FreePending()) {
    if (obj && obj->AutoFree()) delete obj;
    if (drag.control == control) endDrag();
    return false;
  }
  // If the handler supplied no object, the drag creates one.
  if (!obj) obj = new TDragDockObjectEx(control);
  // The control is set again in case the handler's object was made for a different control.
  obj->SetControl(control);
  drag.object = obj;
  drag.started = true;
  return true;
}

void finishDrag() {
  TControl* control = drag.control;
  TDragDockObject* obj = drag.object;
  // The frame is erased before any docking so it is not left on screen.
  obj->EraseDragDockImage();
  TEventScope holdControl(control);
  // Only an accepted target is docked into; otherwise the control floats at the last rectangle
  // shown.
  TWinControl* site = drag.accepted ? drag.target : nullptr;
  TEventScope holdSite(site);
  TPoint p = obj->DragPos();
  TObject* target = nullptr;
  if (site) {
    TWinControl* old = control->HostDockSite();
    bool allow = true;
    if (old && old != site) {
      TEventScope holdOld(old);
      allow = old->DoUnDock(site, control);
    }
    // The drop also requires the drag to still be live after OnUnDock.
    if (allow && drag.control == control) {
      TPoint l = site->ScreenToClient(p);
      site->DockDrop(obj, l.X, l.Y);
      target = site;
    }
  } else {
    TRect r = obj->DockRect();
    if (control->ManualFloat(r)) target = control->HostDockSite();
  }
  // If a handler ended the drag in the meantime, OnEndDock is not raised.
  if (drag.control != control) return;
  // With a parent, the end point is converted into the control's client coordinates.
  TPoint l = control->Parent() ? control->ScreenToClient(p) : p;
  control->DoEndDock(target, l.X, l.Y);
}

}  // namespace

void TControl::PeerMouseDown(TMouseButton b, TShiftState s, int x, int y) {
  // A dock site's manager gets the press first, and if it handles the press the control receives
  // nothing.
  if (auto* site = As<TWinControl>(this); site && site->DockManager() && site->DockManager()->MouseDown(b, x, y))
    return;
  TEventScope hold(this);
  MouseDown(b, s, x, y);
  // Only a left press on an automatic, dock-kind control arms a drag; the drag starts on later
  // moves.
  if (b == mbLeft && dragKind_ == dkDock && dragMode_ == dmAutomatic && !FreePending() && !InDestruction())
    BeginDockDrag();
}

void TControl::PeerMouseMove(TShiftState s, int x, int y) {
  // While a drag is armed or running, every move goes to the drag and none to the manager.
  if (drag.control) {
    TPoint p = WidgetBackend::CursorPos();
    if (!drag.started) {
      // Below the threshold, the move is still delivered as an ordinary MouseMove.
      if (std::abs(p.X - drag.start.X) + std::abs(p.Y - drag.start.Y) < kDragThreshold) return MouseMove(s, x, y);
      if (!startDrag()) return;
    }
    dragOver(p);
    return;
  }
  if (auto* site = As<TWinControl>(this); site && site->DockManager() && site->DockManager()->MouseMove(x, y)) return;
  MouseMove(s, x, y);
}

void TControl::PeerMouseUp(TMouseButton b, TShiftState s, int x, int y) {
  if (drag.control) {
    bool started = drag.started;
    // Only a started drag released with the left button drops, and the last position is evaluated
    // again first.
    if (started && b == mbLeft) {
      dragOver(WidgetBackend::CursorPos());
      if (drag.control && drag.object) finishDrag();
    }
    // Any armed or running drag ends on any button release.
    endDrag();
    // A drag that was armed but never started lets the release through as a normal MouseUp, so
    // clicks still work.
    if (started) return;
  }
  if (auto* site = As<TWinControl>(this); site && site->DockManager() && site->DockManager()->MouseUp(b, x, y)) return;
  MouseUp(b, s, x, y);
}

// ---- TWinControl ---------------------------------------------------------------------------

void TWinControl::SetDockSite(bool v) {
  dockSite_ = v;
  UpdateDockManager();
}

void TWinControl::SetUseDockManager(bool v) {
  useDockManager_ = v;
  UpdateDockManager();
}

void TWinControl::UpdateDockManager() {
  // A manager exists exactly while the site is a dock site that uses one, and a new manager takes
  // every current dock client.
  if (dockSite_ && useDockManager_) {
    // An existing manager is kept, so repeated calls do not rebuild it.
    if (dockManager_) return;
    dockManager_ = TDockTree::Create(this);
    for (TControl* c : dockClients_) dockManager_->InsertControl(c, alNone, nullptr);
    Invalidate();
  } else if (dockManager_) {
    dockManager_.reset();
    Invalidate();
  }
}

TControl* TWinControl::DockClients(int index) const {
  // Out-of-range indices return null.
  return index >= 0 && size_t(index) < dockClients_.size() ? dockClients_[size_t(index)] : nullptr;
}

void TWinControl::AddDockClient(TControl* client) {
  // Adding the same client twice keeps a single entry.
  if (std::find(dockClients_.begin(), dockClients_.end(), client) == dockClients_.end()) dockClients_.push_back(client);
}

void TWinControl::RemoveDockClient(TControl* client) {
  auto it = std::find(dockClients_.begin(), dockClients_.end(), client);
  // Unknown clients are ignored, so a second removal does nothing.
  if (it == dockClients_.end()) return;
  dockClients_.erase(it);
  client->hostDockSite_ = nullptr;
  client->dockOrientation_ = doNoOrient;
  if (dockManager_) dockManager_->RemoveControl(client);
  // DoRemoveDockClient is not called while the site itself is being destroyed.
  if (!Destroying()) DoRemoveDockClient(client);
}

void TWinControl::DoAddDockClient(TControl* client, const TRect& rect) {
  client->SetParent(this);
  client->SetBounds(rect.Left, rect.Top, rect.Width(), rect.Height());
}

bool TWinControl::DoUnDock(TWinControl* newTarget, TControl* client) {
  bool allow = true;
  // Handlers start from allow = true, and any handler can refuse by clearing it.
  CallEvent<TUnDockEvent>(FOnUnDock, this, client, newTarget, &allow);
  return allow;
}

bool TWinControl::DoDockOver(TDragDockObject* source, int x, int y, TDragState state) {
  bool accept = true;
  TEventScope hold(this);
  CallEvent<TDockOverEvent>(FOnDockOver, this, source, x, y, state, &accept);
  return accept;
}

void TWinControl::DockDrop(TDragDockObject* source, int x, int y) {
  TControl* c = source->Control();
  if (!c) return;
  TEventScope hold(this);
  if (dockManager_) {
    TControl* dropOn = source->DropOnControl();
    // Dropping a control onto itself counts as dropping with no neighbour.
    if (dropOn == c) dropOn = nullptr;
    // A control moved within the same site leaves the manager first so it can be inserted again at
    // its new place.
    if (c->HostDockSite() == this) dockManager_->RemoveControl(c);
    TRect r = dockManager_->DropRect(dropOn, source->DropAlign());
    c->Dock(this, r);
    dockManager_->InsertControl(c, source->DropAlign(), dropOn);
  } else {
    TRect d = source->DockRect();
    // Without a manager, the drag's screen rectangle is converted to this site's client
    // coordinates.
    TPoint o = ScreenToClient({d.Left, d.Top});
    c->Dock(this, TRect::Bounds(o.X, o.Y, d.Width(), d.Height()));
  }
  CallEvent<TDockDropEvent>(FOnDockDrop, this, source, x, y);
}

void TWinControl::PaintOverlay() {
  // Only sites with both a manager and a canvas draw anything here.
  if (dockManager_ && Canvas()) dockManager_->PaintSite(Canvas());
}

}  // namespace qv

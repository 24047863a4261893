#include "controls/tdockforms.h"

#include <algorithm>

#include "toolkit/backend/widgetbackend.h"
#include "toolkit/controls/tpadding.h"
#include "toolkit/graphics/tbrush.h"
#include "toolkit/graphics/tcanvas.h"
#include "toolkit/graphics/tfont.h"
#include "toolkit/graphics/tpen.h"
#include "toolkit/kernel/publish.h"

namespace qv::controls {

namespace {
int& living() {
  static int count = 0;
  return count;
}
}  // namespace

// ---- TCustomDockFormEx ---------------------------------------------------------------------

QV_DEFINE_CLASS(TCustomDockFormEx, TCustomDockForm, {})

TCustomDockFormEx::TCustomDockFormEx(TComponent* owner) : TCustomDockForm(owner) { SetPosition(poDesigned); }

void TCustomDockFormEx::DoAddDockClient(TControl* client, const TRect& rect) {
  bool first = DockClientCount() <= 1;
  if (first) SetText(client->Hint());
  TCustomDockForm::DoAddDockClient(client, rect);
}

void TCustomDockFormEx::VisibleChanged() {
  TCustomDockForm::VisibleChanged();
  shown_ = Visible();
}

// ---- TCustomDockFormCep --------------------------------------------------------------------

QV_DEFINE_CLASS(TCustomDockFormCep, TCustomDockFormEx, {})

// A window without the system's frame: the form draws its own border and caption bar and
// its client docks below them.
TCustomDockFormCep::TCustomDockFormCep(TComponent* owner) : TCustomDockFormEx(owner) {
  SetCtl3D(false);
  SetColor(clBtnFace);
  SetBorderStyle(bsNone);
  Padding()->SetLeft(kBorder);
  Padding()->SetRight(kBorder);
  Padding()->SetBottom(kBorder);
  Padding()->SetTop(kBorder + kCaptionHeight + 1);
  ++living();
}

TCustomDockFormCep::~TCustomDockFormCep() { --living(); }

int TCustomDockFormCep::LivingCount() { return living(); }

TRect TCustomDockFormCep::CaptionRect() const {
  return {kBorder, kBorder, Width() - kBorder, kBorder + kCaptionHeight};
}

TRect TCustomDockFormCep::CloseButtonRect() const {
  TRect c = CaptionRect();
  return {std::max(c.Left, c.Right + c.Top - c.Bottom - 2), c.Top, c.Right - 2, c.Bottom};
}

void TCustomDockFormCep::Paint() {
  TCanvas* canvas = Canvas();
  canvas->Pen()->SetColor(Active() ? clHighlight : clWindowFrame);
  canvas->Brush()->SetColor(Color());
  canvas->Rectangle(0, 0, Width(), Height());
  TRect c = CaptionRect();
  TColor fill = Active() ? clActiveCaption : clInactiveCaption;
  canvas->Brush()->SetColor(fill);
  canvas->Pen()->SetColor(fill);
  canvas->Polygon({{c.Left + 2, c.Top},
                   {c.Right - 3, c.Top},
                   {c.Right - 1, c.Top + 2},
                   {c.Right - 1, c.Bottom - 3},
                   {c.Right - 3, c.Bottom - 1},
                   {c.Left + 2, c.Bottom - 1},
                   {c.Left, c.Bottom - 3},
                   {c.Left, c.Top + 2}});
  TRect b = CloseButtonRect();
  canvas->Font()->SetColor(Active() ? clCaptionText : clInactiveCaptionText);
  canvas->Brush()->SetStyle(bsClear);
  int th = canvas->TextHeight("W");
  canvas->TextRect({c.Left + 3, c.Top, b.Left, c.Bottom}, c.Left + 3, c.Top + (c.Height() - th) / 2, GetText());
  canvas->Brush()->SetStyle(bsSolid);
  int off = pressed_ && hover_ ? 1 : 0;
  canvas->Pen()->SetColor(clWhite);
  canvas->Pen()->SetWidth(2);
  canvas->MoveTo(b.Left + 4 + off, b.Top + 4 + off);
  canvas->LineTo(b.Right - 4 + off, b.Bottom - 4 + off);
  canvas->MoveTo(b.Right - 4 + off, b.Top + 4 + off);
  canvas->LineTo(b.Left + 4 + off, b.Bottom - 4 + off);
  canvas->Pen()->SetWidth(1);
}

void TCustomDockFormCep::TextChanged() {
  TCustomDockFormEx::TextChanged();
  Invalidate();
}

void TCustomDockFormCep::PeerActivated(bool active) {
  TCustomDockFormEx::PeerActivated(active);
  Invalidate();
}

// Client coordinates of the form start below the window's top-left by the padding only (no
// system frame), so window and client coordinates are the same here.
void TCustomDockFormCep::PeerMouseDown(TMouseButton b, TShiftState s, int x, int y) {
  TPoint p{x, y};
  if (b != mbLeft || !CaptionRect().Contains(p)) return TCustomDockFormEx::PeerMouseDown(b, s, x, y);
  if (CloseButtonRect().Contains(p)) {
    pressed_ = hover_ = true;
    Invalidate();
    return;
  }
  // Dragging the caption drags a dockable client (to dock it), else moves the window.
  TControl* client = DockClientCount() > 0 ? DockClients(0) : nullptr;
  if (client && client->DragKind() == dkDock) {
    client->BeginDockDrag();
    return;
  }
  moving_ = true;
  moveStart_ = WidgetBackend::CursorPos();
  formStart_ = {Left(), Top()};
}

void TCustomDockFormCep::PeerMouseMove(TShiftState s, int x, int y) {
  if (moving_) {
    TPoint p = WidgetBackend::CursorPos();
    SetBounds(formStart_.X + p.X - moveStart_.X, formStart_.Y + p.Y - moveStart_.Y, Width(), Height());
    return;
  }
  if (pressed_) {
    bool hover = CloseButtonRect().Contains({x, y});
    if (hover != hover_) {
      hover_ = hover;
      Invalidate();
    }
    return;
  }
  TCustomDockFormEx::PeerMouseMove(s, x, y);
}

void TCustomDockFormCep::PeerMouseUp(TMouseButton b, TShiftState s, int x, int y) {
  if (moving_) {
    moving_ = false;
    return;
  }
  if (pressed_) {
    pressed_ = false;
    bool close = b == mbLeft && CloseButtonRect().Contains({x, y});
    Invalidate();
    if (close)
      WidgetBackend::PostCall([alive = AliveFlag(), this] {
        if (auto a = alive.lock(); a && *a) Close();
      });
    return;
  }
  TCustomDockFormEx::PeerMouseUp(b, s, x, y);
}

// ---- TDragDockObjectCep --------------------------------------------------------------------

QV_DEFINE_CLASS(TDragDockObjectCep, TDragDockObjectEx, {})

TDragDockObjectCep::~TDragDockObjectCep() {
  if (auto a = movedAlive_.lock(); a && *a) moved_->SetAlphaBlend(false);
}

// A floating control's form itself goes to the dock rectangle, half transparent when it is
// one of the host's floating forms; a docked control (or a cancelled drag) shows the frame.
void TDragDockObjectCep::DrawDragDockImage() {
  TControl* c = Control();
  auto* form = c && c->Floating() && !Cancelled() ? As<TCustomDockForm>(c->HostDockSite()) : nullptr;
  if (!form) {
    framed_ = true;
    TDragDockObjectEx::DrawDragDockImage();
    return;
  }
  if (framed_) {
    framed_ = false;
    TDragDockObjectEx::EraseDragDockImage();
  }
  TRect r = DockRect();
  form->SetBounds(r.Left, r.Top, form->Width(), form->Height());
  if (form->Is<TCustomDockFormEx>()) {
    form->SetAlphaBlendValue(128);
    form->SetAlphaBlend(true);
  }
  moved_ = form;
  movedAlive_ = form->AliveFlag();
}

void TDragDockObjectCep::EraseDragDockImage() {
  if (framed_) TDragDockObjectEx::EraseDragDockImage();
  framed_ = false;
}

}  // namespace qv::controls

/*
 * Floating dock forms for the host. TCustomDockFormEx takes its title from its first client's hint
 * and stays topmost only while the application is active. TCustomDockFormCep drops the system
 * frame, pads its client area, paints its own border and gradient caption with a shortened title
 * and a close button, and handles mouse input on the caption: closing, dragging a dockable client,
 * or moving the window. All living Cep forms compose their caption in one shared bitmap, counted
 * by a static counter. TDragDockObjectCep moves a floating form itself to the dock rectangle
 * during a drag instead of drawing a frame.
 */
#include "controls/tdockforms.h"

#include <algorithm>
#include <string>

#include "toolkit/backend/tformpeers.h"
#include "toolkit/backend/widgetbackend.h"
#include "toolkit/controls/tpadding.h"
#include "toolkit/graphics/tbitmap.h"
#include "toolkit/graphics/tbrush.h"
#include "toolkit/graphics/tcanvas.h"
#include "toolkit/graphics/tfont.h"
#include "toolkit/graphics/tpen.h"
#include "toolkit/kernel/publish.h"

namespace qv::controls {

namespace {
// Counts living TCustomDockFormCep instances; the first creates the shared caption bitmap and the
// last one's destructor frees it.
int& living() {
  static int count = 0;
  return count;
}

// The caption bitmap all captioned floating forms share while any lives.
TBitmap*& sharedCaption() {
  static TBitmap* bitmap = nullptr;
  return bitmap;
}
}  // namespace

// Null while no Cep form lives; Paint checks for that.
TBitmap* TCustomDockFormCep::CaptionBitmap() { return sharedCaption(); }

// ---- TCustomDockFormEx ---------------------------------------------------------------------

QV_DEFINE_CLASS(TCustomDockFormEx, TCustomDockForm, {})

TCustomDockFormEx::TCustomDockFormEx(TComponent* owner) : TCustomDockForm(owner) { SetPosition(poDesigned); }

void TCustomDockFormEx::DoAddDockClient(TControl* client, const TRect& rect) {
  // Read before the base call adds client, so the title follows the hint of a client added while
  // at most one other was already docked.
  bool first = DockClientCount() <= 1;
  if (first) SetText(client->Hint());
  TCustomDockForm::DoAddDockClient(client, rect);
}

void TCustomDockFormEx::VisibleChanged() {
  TCustomDockForm::VisibleChanged();
  // shown_ mirrors Visible after the base has handled the change.
  shown_ = Visible();
}

void TCustomDockFormEx::ApplicationActivated(bool active) {
  TCustomDockForm::ApplicationActivated(active);
  TFormPeer* peer = FormPeer();
  if (!peer) return;
  if (active) {
    // While the application is active the form floats above other windows; on deactivation it
    // first goes behind the foreground window and then loses topmost.
    peer->SetTopmost(true);
  } else {
    peer->SendBehindForeground();
    peer->SetTopmost(false);
  }
}

// ---- TCustomDockFormCep --------------------------------------------------------------------

QV_DEFINE_CLASS(TCustomDockFormCep, TCustomDockFormEx, {})

// A window without the system's frame: the form draws its own border and caption bar and
// its client docks below them.
TCustomDockFormCep::TCustomDockFormCep(TComponent* owner) : TCustomDockFormEx(owner) {
  SetCtl3D(false);
  SetColor(clBtnFace);
  SetBorderStyle(bsNone);
  // The padding keeps docked clients off the border and caption: kBorder on three sides, and at
  // the top kBorder plus the caption height plus one pixel.
  Padding()->SetLeft(kBorder);
  Padding()->SetRight(kBorder);
  Padding()->SetBottom(kBorder);
  Padding()->SetTop(kBorder + kCaptionHeight + 1);
  // Post-increment means only the instance that finds the count at zero allocates the bitmap.
  if (living()++ == 0) sharedCaption() = new TBitmap;
}

TCustomDockFormCep::~TCustomDockFormCep() {
  if (--living() == 0) {
    delete sharedCaption();
    sharedCaption() = nullptr;
  }
}

int TCustomDockFormCep::LivingCount() { return living(); }

TRect TCustomDockFormCep::CaptionRect() const {
  // Without the system-menu border icon there is no caption bar; the empty rect also disables the
  // close button and caption drags.
  if (!InSet(BorderIcons(), biSystemMenu)) return {};
  return {kBorder, kBorder, Width() - kBorder, kBorder + kCaptionHeight};
}

TRect TCustomDockFormCep::CloseButtonRect() const {
  TRect c = CaptionRect();
  if (c.Width() <= 0) return {};
  // A square at the right end, as wide as the caption is high, 2 pixels short of the edge; e.g.
  // caption 4,4 to 196,22 gives left max(4, 196 + 4 - 22 - 2) = 176, so 176..194.
  return {std::max(c.Left, c.Right + c.Top - c.Bottom - 2), c.Top, c.Right - 2, c.Bottom};
}

namespace {
uint32_t channel(uint32_t rgb, int shift) { return (rgb >> shift) & 0xFF; }

// a moved toward b by row / rows, channel by channel.
TColor mix(uint32_t a, uint32_t b, int row, int rows) {
  uint32_t out = 0;
  for (int shift : {0, 8, 16}) {
    int ca = int(channel(a, shift)), cb = int(channel(b, shift));
    // Integer interpolation per byte; e.g. 0 to 200 at row 3 of 6 gives 100; rows below 1 count as
    // 1 to avoid dividing by zero.
    out |= uint32_t(ca + (cb - ca) * row / std::max(1, rows)) << shift;
  }
  return TColor(out);
}

// Shortens text to width: a path keeps its last part ("C:\...\name"), anything else ends in "...".
std::string elide(TCanvas* canvas, const std::string& text, int width) {
  if (canvas->TextWidth(text) <= width) return text;
  // The split is at the last slash or backslash; a separator at position 0 gets the plain cut
  // below.
  size_t sep = text.find_last_of("\\/");
  if (sep != std::string::npos && sep > 0) {
    std::string last = text.substr(sep);
    // Drops characters before the separator one at a time, longest prefix first; if even "..."
    // plus the last part is too wide, the plain cut below is tried.
    for (size_t keep = sep; keep-- > 0;) {
      std::string s = text.substr(0, keep) + "..." + last;
      if (canvas->TextWidth(s) <= width) return s;
    }
  }
  // Tries ever shorter prefixes with "..." appended; returns an empty string when even "..." alone
  // does not fit.
  for (size_t keep = text.size(); keep-- > 0;) {
    while (keep > 0 && (uint8_t(text[keep]) & 0xC0) == 0x80) --keep;  // whole UTF-8 characters
    std::string s = text.substr(0, keep) + "...";
    if (canvas->TextWidth(s) <= width) return s;
  }
  return "";
}
}  // namespace

// The border over the whole window; the caption is composed in the shared bitmap (frame with
// cut corners, gradient, outline, text, close button) and copied to the window.
void TCustomDockFormCep::Paint() {
  TCanvas* canvas = Canvas();
  bool active = Active();
  // The outer frame uses the highlight colour while the form is active.
  canvas->Pen()->SetColor(active ? clHighlight : clWindowFrame);
  canvas->Pen()->SetWidth(1);
  canvas->Brush()->SetStyle(bsSolid);
  canvas->Brush()->SetColor(Color());
  canvas->Rectangle(0, 0, Width(), Height());
  TRect c = CaptionRect();
  TBitmap* bmp = CaptionBitmap();
  // With no caption bar or no shared bitmap only the border is drawn.
  if (c.Width() <= 0 || c.Height() <= 0 || !bmp) return;
  int w = c.Width(), h = c.Height();
  bmp->SetSize(w, h);
  TCanvas* bc = bmp->Canvas();
  bc->Pen()->SetWidth(1);
  bc->Brush()->SetStyle(bsSolid);
  bc->Brush()->SetColor(Color());
  bc->FillRect({0, 0, w, h});
  uint32_t top = WidgetBackend::ColorToRGB(active ? clActiveCaption : clInactiveCaption);
  uint32_t bottom = WidgetBackend::ColorToRGB(active ? clGradientActiveCaption : clGradientInactiveCaption);
  // Below 16-bit colour the gradient collapses to the top colour.
  if (WidgetBackend::ScreenColorDepth() < 16) bottom = top;
  for (int y = 0; y < h; ++y) {
    // The first two and last two rows are inset by 2 and 1 pixels to cut the corners; e.g. h = 18
    // gives insets 2, 1 on rows 0, 1 and 1, 2 on rows 16, 17.
    int inset = y < 2 ? 2 - y : y >= h - 2 ? y - (h - 3) : 0;
    bc->Pen()->SetColor(mix(top, bottom, y, h - 1));
    bc->MoveTo(inset, y);
    bc->LineTo(w - inset, y);
  }
  uint32_t outline = 0;
  // Each channel of the outline is the sum of top and bottom divided by 3, i.e. two thirds of
  // their average, giving a darker shade.
  for (int shift : {0, 8, 16}) outline |= ((channel(top, shift) + channel(bottom, shift)) / 3) << shift;
  bc->Pen()->SetColor(TColor(outline));
  bc->Polyline(
      {{2, 0}, {w - 3, 0}, {w - 1, 2}, {w - 1, h - 3}, {w - 3, h - 1}, {2, h - 1}, {0, h - 3}, {0, 2}, {2, 0}});
  TRect b = CloseButtonRect();
  // Moves the close button from window coordinates into bitmap coordinates.
  b = {b.Left - c.Left, b.Top - c.Top, b.Right - c.Left, b.Bottom - c.Top};
  WidgetBackend::SmallCaptionFont(*bc->Font());
  bc->Font()->SetColor(active ? clCaptionText : clInactiveCaptionText);
  bc->Brush()->SetStyle(bsClear);
  // The title gets the space left of the close button minus 3 pixels and is centred vertically on
  // the height of "W".
  std::string text = elide(bc, GetText(), b.Left - 3);
  bc->TextRect({3, 0, b.Left, h}, 3, (h - bc->TextHeight("W")) / 2, text);
  bc->Brush()->SetStyle(bsSolid);
  // The cross shifts one pixel down and right while the button is pressed with the pointer over
  // it.
  int off = pressed_ && hover_ ? 1 : 0;
  bc->Pen()->SetColor(clWhite);
  bc->Pen()->SetWidth(2);
  bc->MoveTo(b.Left + 4 + off, b.Top + 4 + off);
  bc->LineTo(b.Right - 4 + off, b.Bottom - 4 + off);
  bc->MoveTo(b.Right - 4 + off, b.Top + 4 + off);
  bc->LineTo(b.Left + 4 + off, b.Bottom - 4 + off);
  bc->Pen()->SetWidth(1);
  canvas->Draw(c.Left, c.Top, bmp);
}

void TCustomDockFormCep::TextChanged() {
  TCustomDockFormEx::TextChanged();
  // The caption is drawn from GetText, so a text change needs a repaint.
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
  // Anything other than a left press inside the caption goes to the base handling.
  if (b != mbLeft || !CaptionRect().Contains(p)) return TCustomDockFormEx::PeerMouseDown(b, s, x, y);
  if (CloseButtonRect().Contains(p)) {
    // Pressing only arms the button; closing happens on release.
    pressed_ = hover_ = true;
    Invalidate();
    return;
  }
  // Dragging the caption drags a dockable client (to dock it), else moves the window.
  TControl* client = DockClientCount() > 0 ? DockClients(0) : nullptr;
  // Only the first docked client is considered; a dkDock client starts a dock drag and the window
  // does not move.
  if (client && client->DragKind() == dkDock) {
    client->BeginDockDrag();
    return;
  }
  moving_ = true;
  // Screen cursor positions are used, so moving the window under the cursor does not skew the
  // offset.
  moveStart_ = WidgetBackend::CursorPos();
  formStart_ = {Left(), Top()};
}

void TCustomDockFormCep::PeerMouseMove(TShiftState s, int x, int y) {
  if (moving_) {
    TPoint p = WidgetBackend::CursorPos();
    // e.g. press at cursor 500,300 with the form at 100,80 and cursor now at 520,310: the form
    // moves to 120,90.
    SetBounds(formStart_.X + p.X - moveStart_.X, formStart_.Y + p.Y - moveStart_.Y, Width(), Height());
    return;
  }
  bool hover = CloseButtonRect().Contains({x, y});
  if (hover != hover_) {
    hover_ = hover;
    Invalidate();
  }
  // While the close button is pressed, moves are not passed to the base handling.
  if (!pressed_) TCustomDockFormEx::PeerMouseMove(s, x, y);
}

void TCustomDockFormCep::PeerMouseUp(TMouseButton b, TShiftState s, int x, int y) {
  if (moving_) {
    moving_ = false;
    return;
  }
  if (pressed_) {
    pressed_ = false;
    // Closes only when released over the button; releasing elsewhere cancels.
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
  // The alpha blend set during the drag is turned off only if the moved form still lives.
  if (auto a = movedAlive_.lock(); a && *a) moved_->SetAlphaBlend(false);
}

// A floating control's form itself goes to the dock rectangle, half transparent when it is
// one of the host's floating forms; a docked control (or a cancelled drag) shows the frame.
void TDragDockObjectCep::DrawDragDockImage() {
  TControl* c = Control();
  // Null when there is no control, it is docked, the drag was cancelled or the site is not a
  // TCustomDockForm; then the base frame is drawn.
  auto* form = c && c->Floating() && !Cancelled() ? As<TCustomDockForm>(c->HostDockSite()) : nullptr;
  if (!form) {
    framed_ = true;
    TDragDockObjectEx::DrawDragDockImage();
    return;
  }
  // Switching from the frame to moving the form erases the frame once.
  if (framed_) {
    framed_ = false;
    TDragDockObjectEx::EraseDragDockImage();
  }
  TRect r = DockRect();
  // Only the position follows DockRect; the form keeps its own size.
  form->SetBounds(r.Left, r.Top, form->Width(), form->Height());
  if (form->Is<TCustomDockFormEx>()) {
    // 128 of 255 makes the form half transparent, only for TCustomDockFormEx forms.
    form->SetAlphaBlendValue(128);
    form->SetAlphaBlend(true);
  }
  moved_ = form;
  movedAlive_ = form->AliveFlag();
}

void TDragDockObjectCep::EraseDragDockImage() {
  // Erases only a frame this object drew; a moved form has nothing to erase.
  if (framed_) TDragDockObjectEx::EraseDragDockImage();
  framed_ = false;
}

}  // namespace qv::controls

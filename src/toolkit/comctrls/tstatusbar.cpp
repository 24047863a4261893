/*
 * Status bar panels are collection items whose setters report each change through Changed, and
 * TStatusPanels::Update answers item updates by invalidating the bar that owns the collection.
 * Paint redraws the whole bar each time: it fills the background, then either draws SimpleText
 * across the full client area or walks the panels left to right. Each panel is placed by
 * PanelRect, framed by Bevel, and then filled either by PanelText or by the OnDrawPanel handler
 * for owner-drawn panels. The properties are published through enum type infos and a property
 * catalogue that falls back to TWinControl's.
 */
#include "toolkit/comctrls/tstatusbar.h"

#include <algorithm>
#include "toolkit/graphics/tbrush.h"
#include "toolkit/graphics/tcanvas.h"
#include "toolkit/graphics/tfont.h"
#include "toolkit/graphics/tpen.h"
#include "toolkit/kernel/publish.h"
#include "toolkit/kernel/standardtypes.h"
#include "toolkit/kernel/typeinfo.h"

namespace qv {

namespace {
// Built once on first use as a function-local static and shared by every lookup; the names follow
// the enum's declarators in order.
const TTypeInfo* tiStatusPanelBevel() {
  static const TTypeInfo t = TTypeInfo::Enum("TStatusPanelBevel", {"pbNone", "pbLowered", "pbRaised"});
  return &t;
}
const TTypeInfo* tiStatusPanelStyle() {
  static const TTypeInfo t = TTypeInfo::Enum("TStatusPanelStyle", {"psText", "psOwnerDraw"});
  return &t;
}
using TDrawPanelEvent = void (*)(void* data, TObject* sender, TStatusPanel* panel, TRect rect);
}  // namespace

using P = TStatusPanel;
// The defaults given here (taLeftJustify, pbLowered, psText) agree with the member initializers in
// the header.
QV_DEFINE_CLASS(TStatusPanel, TCollectionItem,
                {Prop<&P::Alignment, &P::SetAlignment>("Alignment", tiAlignment(), taLeftJustify),
                 Prop<&P::Bevel, &P::SetBevel>("Bevel", tiStatusPanelBevel(), pbLowered),
                 Prop<&P::Style, &P::SetStyle>("Style", tiStatusPanelStyle(), psText),
                 Prop<&P::Text, &P::SetText>("Text", tiString()), Prop<&P::Width, &P::SetWidth>("Width", tiInteger())})

TStatusPanel::TStatusPanel(TCollection* collection) : TCollectionItem(collection) {}

// A panel with empty text falls back to the base class's display name.
std::string TStatusPanel::DisplayName() const { return text_.empty() ? TCollectionItem::DisplayName() : text_; }

// Copies all five fields from another panel and reports a single change; any other kind of source
// goes to the base class.
void TStatusPanel::Assign(TPersistent* source) {
  if (auto* p = As<TStatusPanel>(source)) {
    text_ = p->text_;
    width_ = p->width_;
    alignment_ = p->alignment_;
    bevel_ = p->bevel_;
    style_ = p->style_;
    Changed(false);
    return;
  }
  TCollectionItem::Assign(source);
}

// Returns early on equal text, so setting the same caption again does not trigger a repaint.
void TStatusPanel::SetText(const std::string& v) {
  if (text_ == v) return;
  text_ = v;
  Changed(false);
}
// Unlike the other setters, this one passes true to Changed; a width change shifts the box of
// every later panel.
void TStatusPanel::SetWidth(int v) {
  width_ = v;
  Changed(true);
}
void TStatusPanel::SetAlignment(TAlignment v) {
  alignment_ = v;
  Changed(false);
}
void TStatusPanel::SetBevel(TStatusPanelBevel v) {
  bevel_ = v;
  Changed(false);
}
void TStatusPanel::SetStyle(TStatusPanelStyle v) {
  style_ = v;
  Changed(false);
}

QV_DEFINE_CLASS(TStatusPanels, TCollection, {})

TStatusPanels::TStatusPanels(TStatusBar* bar) : TCollection(&TStatusPanel::StaticClassInfo(), bar), bar_(bar) {}

// Does nothing without a bar or while the bar is being destroyed, because the bar's destructor
// marks itself before deleting this collection.
void TStatusPanels::Update(TCollectionItem*) {
  if (bar_ && !bar_->Destroying()) bar_->Invalidate();
}

using S = TStatusBar;
// The catalogue is built once; a name it lacks is looked up in TWinControl's catalogue.
const TPropInfo* TStatusBar::CatalogProp(std::string_view name) {
  static const TPropCatalogue catalogue(
      {Prop<&TControl::Align, &TControl::SetAlign>("Align", tiAlign(), alBottom),
       Prop<&S::AutoHint, &S::SetAutoHint>("AutoHint", tiBoolean(), 0),
       Prop<&S::Panels, &S::SetPanels>("Panels", ClassType<TStatusPanels>("TStatusPanels")),
       Prop<&S::SimplePanel, &S::SetSimplePanel>("SimplePanel", tiBoolean(), 0),
       Prop<&S::SimpleText, &S::SetSimpleText>("SimpleText", tiString()),
       Prop<&S::SizeGrip, &S::SetSizeGrip>("SizeGrip", tiBoolean(), 1),
       Prop<&S::UseSystemFont, &S::SetUseSystemFont>("UseSystemFont", tiBoolean(), 1),
       Event<&S::FOnDrawPanel>("OnDrawPanel", "TDrawPanelEvent")},
      &TWinControl::CatalogProp);
  return catalogue.Find(name);
}

QV_DEFINE_CLASS(TStatusBar, TCustomControl,
                PublishList({},
                            "Action AutoHint Align Anchors BiDiMode BorderWidth Color DragCursor DragKind DragMode "
                            "Enabled Font Constraints Panels ParentColor ParentFont ParentShowHint PopupMenu "
                            "ShowHint SimplePanel SimpleText SizeGrip UseSystemFont Visible OnClick OnContextPopup "
                            "OnDblClick OnDragDrop OnDragOver OnDrawPanel OnEndDock OnEndDrag OnMouseDown OnMouseMove "
                            "OnMouseUp OnResize OnStartDock OnStartDrag",
                            &TStatusBar::CatalogProp))

TStatusBar::TStatusBar(TComponent* owner) : TCustomControl(owner), panels_(new TStatusPanels(this)) {
  // The bar is opaque because Paint fills its whole client rectangle before drawing anything.
  controlStyle_ = csCaptureMouse | csClickEvents | csDoubleClicks | csOpaque;
  InitGeometry(0, 0, 150, 19);
  SetColor(clBtnFace);
  SetAlign(alBottom);
}

TStatusBar::~TStatusBar() {
  // Marking the bar first means collection updates raised while the panels are deleted skip
  // Invalidate on a half-destroyed bar.
  MarkDestroying();
  delete panels_;
}

// Copies the other collection's items into the bar's own collection; the bar never takes over the
// passed object.
void TStatusBar::SetPanels(TStatusPanels* v) { panels_->Assign(v); }

void TStatusBar::SetSimplePanel(bool v) {
  simplePanel_ = v;
  Invalidate();
}

void TStatusBar::SetSimpleText(const std::string& v) {
  simpleText_ = v;
  Invalidate();
}

void TStatusBar::SetSizeGrip(bool v) {
  sizeGrip_ = v;
  Invalidate();
}

// Panels sit side by side from the left; the last one runs to the right edge.
TRect TStatusBar::PanelRect(int index) const {
  // Example: panel widths 50, 80 and 60 in a 300-wide bar give index 0 → 0..50 and index 1 →
  // 50..130. The last panel gets x=130 and right=max(300,130)=300. If the earlier panels already
  // pass the bar's width, right equals x and the last box is empty.
  int x = 0;
  for (int i = 0; i < index && i < panels_->Count(); ++i) x += panels_->Items(i)->Width();
  int right = index == panels_->Count() - 1 ? std::max(Width(), x) : x + panels_->Items(index)->Width();
  return {x, 0, right, Height()};
}

namespace {
// Draws a one-pixel frame with the top and left edges in the first colour and the right and bottom
// edges in the second. Lowered puts the shadow on the top-left so the box looks sunk, and raised
// swaps the two colours.
void Bevel(TCanvas* c, const TRect& r, TStatusPanelBevel bevel) {
  if (bevel == pbNone) return;
  TColor topLeft = bevel == pbLowered ? clBtnShadow : clBtnHighlight;
  TColor bottomRight = bevel == pbLowered ? clBtnHighlight : clBtnShadow;
  c->Pen()->SetColor(topLeft);
  c->MoveTo(r.Left, r.Bottom - 1);
  c->LineTo(r.Left, r.Top);
  c->LineTo(r.Right - 1, r.Top);
  c->Pen()->SetColor(bottomRight);
  c->LineTo(r.Right - 1, r.Bottom - 1);
  c->LineTo(r.Left, r.Bottom - 1);
}

// Measures "W" for empty text so vertical centring still gets a real height. For a box from 0 to
// 100 with text 40 wide, x is 57 when right-justified, 30 when centred and 3 otherwise. Drawing is
// clipped to the box shrunk by one pixel, which keeps it inside the bevel.
void PanelText(TCanvas* c, const TRect& r, const std::string& text, TAlignment alignment) {
  int w = c->TextWidth(text), h = c->TextHeight(text.empty() ? "W" : text);
  int x = alignment == taRightJustify ? r.Right - 3 - w
          : alignment == taCenter     ? (r.Left + r.Right - w) / 2
                                      : r.Left + 3;
  c->TextRect({r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1}, x, (r.Top + r.Bottom - h) / 2, text);
}
}  // namespace

void TStatusBar::Paint() {
  TCanvas* c = Canvas();
  if (!c) return;
  // The canvas font is copied from the control on every paint, so font changes show on the next
  // repaint.
  c->Font()->Assign(Font());
  c->Brush()->SetColor(Color());
  c->FillRect({0, 0, Width(), Height()});
  // A clear brush stops text and owner drawing from painting their own background over the face
  // just filled.
  c->Brush()->SetStyle(bsClear);
  // Simple mode ignores the panels completely and always draws left-justified.
  if (simplePanel_) {
    PanelText(c, {0, 0, Width(), Height()}, simpleText_, taLeftJustify);
    return;
  }
  for (int i = 0; i < panels_->Count(); ++i) {
    TStatusPanel* p = panels_->Items(i);
    TRect r = PanelRect(i);
    r.Right -= 2;  // a gap between panels
    Bevel(c, r, p->Bevel());
    if (p->Style() == psOwnerDraw) {
      // Keeps the bar marked busy while the handler runs; if the handler has started destroying
      // the bar, painting stops at once.
      TEventScope busy(this);
      CallEvent<TDrawPanelEvent>(FOnDrawPanel, this, p, r);
      if (Destroying()) return;
    } else {
      PanelText(c, r, p->Text(), p->Alignment());
    }
  }
}

}  // namespace qv

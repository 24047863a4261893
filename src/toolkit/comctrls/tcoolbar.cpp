/*
 * Implements a cool bar: a TCoolBands collection of TCoolBand items, each able to hold one
 * windowed control, laid out in rows (columns when Vertical) behind a header of grabber, image and
 * text. Band setters call Changed. The collection's Update, and its Notify on removal, route to
 * TCoolBar::BandsChanged, which realigns and repaints unless the bar is being destroyed or its
 * bands are gone. AlignControls computes each band's width_ and bounds_, places its control and,
 * under AutoSize, resizes the bar; Paint and BandAt read those stored bounds. Windowed children
 * get a band automatically, and free notifications clear references to a destroyed image list or
 * band control.
 */
#include "toolkit/comctrls/tcoolbar.h"

#include <algorithm>
#include "toolkit/graphics/tbrush.h"
#include "toolkit/graphics/tcanvas.h"
#include "toolkit/graphics/tfont.h"
#include "toolkit/graphics/tpen.h"
#include "toolkit/kernel/publish.h"

namespace qv {

namespace {
// Type info for the edge and maximize enums and the edge set, each built once on first use.
const TTypeInfo* tiEdgeBorder() {
  static const TTypeInfo t = TTypeInfo::Enum("TEdgeBorder", {"ebLeft", "ebTop", "ebRight", "ebBottom"});
  return &t;
}
const TTypeInfo* tiEdgeBorders() {
  static const TTypeInfo t = TTypeInfo::Set("TEdgeBorders", tiEdgeBorder());
  return &t;
}
const TTypeInfo* tiEdgeStyle() {
  static const TTypeInfo t = TTypeInfo::Enum("TEdgeStyle", {"esNone", "esRaised", "esLowered"});
  return &t;
}
const TTypeInfo* tiBandMaximize() {
  static const TTypeInfo t = TTypeInfo::Enum("TCoolBandMaximize", {"bmNone", "bmClick", "bmDblClick"});
  return &t;
}
// Align is published with default alTop, matching the constructor's SetAlign.
const TPropInfo* AlignTop() {
  static const TPropInfo p = Prop<&TControl::Align, &TControl::SetAlign>("Align", tiAlign(), alTop);
  return &p;
}
}  // namespace

// ---- bands

using B = TCoolBand;
QV_DEFINE_CLASS(TCoolBand, TCollectionItem,
                PublishList({Prop<&B::Break, &B::SetBreak>("Break", tiBoolean(), 1),
                             Prop<&B::Color, &B::SetColor>("Color", tiColor(), clBtnFace),
                             Prop<&B::Control, &B::SetControl>("Control", ClassType<TWinControl>("TWinControl")),
                             Prop<&B::FixedBackground, &B::SetFixedBackground>("FixedBackground", tiBoolean(), 1),
                             Prop<&B::FixedSize, &B::SetFixedSize>("FixedSize", tiBoolean(), 0),
                             Prop<&B::HorizontalOnly, &B::SetHorizontalOnly>("HorizontalOnly", tiBoolean(), 0),
                             Prop<&B::ImageIndex, &B::SetImageIndex>("ImageIndex", tiImageIndex(), -1),
                             Prop<&B::MinHeight, &B::SetMinHeight>("MinHeight", tiInteger(), 25),
                             Prop<&B::MinWidth, &B::SetMinWidth>("MinWidth", tiInteger(), 0),
                             Prop<&B::ParentColor, &B::SetParentColor>("ParentColor", tiBoolean(), 1),
                             Prop<&B::ParentBitmap, &B::SetParentBitmap>("ParentBitmap", tiBoolean(), 1),
                             Prop<&B::Text, &B::SetText>("Text", tiCaption()),
                             Prop<&B::Visible, &B::SetVisible>("Visible", tiBoolean(), 1),
                             Prop<&B::Width, &B::SetWidth>("Width", tiInteger())},
                            "Break Color Control FixedBackground FixedSize HorizontalOnly ImageIndex MinHeight "
                            "MinWidth ParentColor ParentBitmap Text Visible Width",
                            nullptr))

TCoolBand::TCoolBand(TCollection* collection) : TCollectionItem(collection) {}

TCoolBar* TCoolBand::CoolBar() const {
  // Null when the band is not in a TCoolBands collection.
  auto* bands = dynamic_cast<TCoolBands*>(Collection());
  return bands ? bands->CoolBar() : nullptr;
}

void TCoolBand::SetControl(TWinControl* v) {
  // Assigning the same control again does nothing, not even Changed.
  if (v == control_) return;
  TCoolBar* bar = CoolBar();
  // A control belongs to at most one band: another band holding v loses it directly, with no
  // Changed of its own.
  if (v && bar)
    if (TCoolBand* other = bar->Bands()->FindBand(v); other && other != this) other->control_ = nullptr;
  control_ = v;
  if (v && bar) {
    // The bar, not the band, gets the free notification, and its Notification clears the band's
    // control_.
    v->FreeNotification(bar);
    // control_ is set before reparenting, so if reparenting reaches ChildAdded, its FindBand sees
    // this band and no second band is made.
    if (v->Parent() != bar && !(bar->ComponentState() & csLoading)) v->SetParent(bar);
  }
  Changed(true);
}

void TCoolBand::SetBreak(bool v) {
  break_ = v;
  Changed(true);
}

void TCoolBand::SetFixedSize(bool v) {
  fixedSize_ = v;
  Changed(true);
}

void TCoolBand::SetImageIndex(int v) {
  imageIndex_ = v;
  Changed(true);
}

void TCoolBand::SetMinHeight(int v) {
  minHeight_ = v;
  Changed(true);
}

void TCoolBand::SetMinWidth(int v) {
  minWidth_ = v;
  Changed(true);
}

void TCoolBand::SetText(const std::string& v) {
  text_ = v;
  Changed(true);
}

void TCoolBand::SetVisible(bool v) {
  visible_ = v;
  // The band's control is shown or hidden along with the band.
  if (control_) control_->SetVisible(v);
  Changed(true);
}

void TCoolBand::SetWidth(int v) {
  // Clamped to the MinWidth at the time of the call, so with MinWidth 40, SetWidth(10) stores 40;
  // layout later overwrites width_ with the width it computes.
  width_ = std::max(v, minWidth_);
  Changed(true);
}

void TCoolBand::SetColor(TColor v) {
  color_ = v;
  // Setting a colour drops ParentColor, so Paint fills the band with it.
  parentColor_ = false;
  Changed(false);
}

void TCoolBand::SetParentColor(bool v) {
  parentColor_ = v;
  // Turning ParentColor on copies the bar's current colour, when the band sits on a bar.
  if (v)
    if (TCoolBar* bar = CoolBar()) color_ = bar->Color();
  Changed(false);
}

std::string TCoolBand::DisplayName() const {
  if (!text_.empty()) return text_;
  // A band without text is named after its control's class.
  if (control_) return control_->ClassName();
  return TCollectionItem::DisplayName();
}

QV_DEFINE_CLASS(TCoolBands, TCollection, PublishList({}, "", nullptr))

TCoolBands::TCoolBands(TCoolBar* coolBar) : TCollection(&TCoolBand::StaticClassInfo(), coolBar), coolBar_(coolBar) {}

// First band holding the control, or null; a null control matches the first band that has none.
TCoolBand* TCoolBands::FindBand(const TControl* control) const {
  for (int i = 0; i < Count(); ++i)
    if (Items(i)->Control() == control) return Items(i);
  return nullptr;
}

void TCoolBands::Update(TCollectionItem*) {
  if (coolBar_) coolBar_->BandsChanged();
}

void TCoolBands::Notify(TCollectionItem* item, bool added) {
  // Additions are ignored here; only removals, and item updates through Update, re-lay the bar.
  if (added || !coolBar_) return;
  coolBar_->BandsChanged();
}

// ---- the bar

using S = TCoolBar;
QV_DEFINE_CLASS(
    TCoolBar, TCustomControl,
    PublishList({Prop<&S::BandBorderStyle, &S::SetBandBorderStyle>("BandBorderStyle", tiBorderStyle(), bsSingle),
                 Prop<&S::BandMaximize, &S::SetBandMaximize>("BandMaximize", tiBandMaximize(), 1),
                 Prop<&S::Bands, &S::SetBands>("Bands", ClassType<TCoolBands>("TCoolBands")),
                 Prop<&S::EdgeBorders, &S::SetEdgeBorders>("EdgeBorders", tiEdgeBorders(), 0xF),
                 Prop<&S::EdgeInner, &S::SetEdgeInner>("EdgeInner", tiEdgeStyle(), 1),
                 Prop<&S::EdgeOuter, &S::SetEdgeOuter>("EdgeOuter", tiEdgeStyle(), 2),
                 Prop<&S::FixedSize, &S::SetFixedSize>("FixedSize", tiBoolean(), 0),
                 Prop<&S::FixedOrder, &S::SetFixedOrder>("FixedOrder", tiBoolean(), 0),
                 Prop<&S::Images, &S::SetImages>("Images", ClassType<TCustomImageList>("TCustomImageList")),
                 Prop<&S::ShowText, &S::SetShowText>("ShowText", tiBoolean(), 1),
                 Prop<&S::Vertical, &S::SetVertical>("Vertical", tiBoolean(), 0),
                 Event<&S::FOnChange>("OnChange", "TNotifyEvent")},
                "Align Anchors AutoSize BandBorderStyle BandMaximize Bands BiDiMode BorderWidth Color "
                "Constraints Ctl3D DockSite DoubleBuffered DragCursor DragKind DragMode EdgeBorders "
                "EdgeInner EdgeOuter Enabled FixedSize FixedOrder Font Images ParentBackground "
                "ParentColor ParentCtl3D ParentDoubleBuffered ParentFont ParentShowHint PopupMenu "
                "ShowHint ShowText Vertical Visible OnChange OnClick OnContextPopup OnDockDrop "
                "OnDockOver OnDblClick OnDragDrop OnDragOver OnEndDock OnEndDrag OnGetSiteInfo "
                "OnMouseActivate OnMouseDown OnMouseEnter OnMouseLeave OnMouseMove OnMouseUp OnResize "
                "OnStartDock OnStartDrag OnUnDock",
                [](std::string_view n) { return SameText(n, "Align") ? AlignTop() : TWinControl::CatalogProp(n); }))

TCoolBar::TCoolBar(TComponent* owner) : TCustomControl(owner), bands_(new TCoolBands(this)) {
  controlStyle_ |= csAcceptsControls | csOpaque;
  InitGeometry(0, 0, 150, 75);
  SetAlign(alTop);
  SetColor(clBtnFace);
}

TCoolBar::~TCoolBar() {
  // Unregistering first means no change notice from the image list reaches the bar afterwards.
  if (images_) images_->RemoveObserver(this);
  TCoolBands* bands = bands_;
  // bands_ is nulled before delete, so BandsChanged, reached through removal notices while items
  // are freed, returns at once.
  bands_ = nullptr;
  delete bands;
}

// Copies v's bands into the owned collection; the bar does not take the pointer.
void TCoolBar::SetBands(TCoolBands* v) { bands_->Assign(v); }

void TCoolBar::SetImages(TCustomImageList* v) {
  if (v == images_) return;
  // Both the observer registration and the free notification move from the old list to the new
  // one.
  if (images_) {
    images_->RemoveObserver(this);
    images_->RemoveFreeNotification(this);
  }
  images_ = v;
  if (v) {
    v->AddObserver(this);
    v->FreeNotification(this);
  }
  BandsChanged();
}

void TCoolBar::SetShowText(bool v) {
  showText_ = v;
  BandsChanged();
}

void TCoolBar::SetVertical(bool v) {
  vertical_ = v;
  BandsChanged();
}

void TCoolBar::SetBandBorderStyle(TBorderStyle v) {
  bandBorderStyle_ = v;
  Invalidate();
}

void TCoolBar::SetEdgeBorders(TSetBits v) {
  edgeBorders_ = v;
  BandsChanged();
}

void TCoolBar::SetEdgeInner(int v) {
  edgeInner_ = v;
  BandsChanged();
}

void TCoolBar::SetEdgeOuter(int v) {
  edgeOuter_ = v;
  BandsChanged();
}

void TCoolBar::BandsChanged() {
  if (!bands_ || Destroying()) return;
  Realign();
  Invalidate();
}

void TCoolBar::Change() { CallEvent<TNotifyEvent>(FOnChange, this); }

// The grabber, then the image and the text when there are some.
int TCoolBar::HeaderWidth(const TCoolBand* band) const {
  // Grabber, plus image width + 4 for a valid index, plus text width + 6 when shown: 16-pixel
  // images and text 40 wide give kGrabber + 20 + 46.
  int w = kGrabber;
  if (images_ && band->ImageIndex() >= 0 && band->ImageIndex() < images_->Count()) w += images_->Width() + 4;
  if (showText_ && !band->Text().empty()) w += WidgetBackend::TextExtent(*Font(), band->Text()).cx + 6;
  return w;
}

// Rows from the top (columns from the left when vertical); the last band of a row takes the
// rest of the row, and a control fills its band after the header.
void TCoolBar::AlignControls(TControl* control, TRect& rect) {
  TCustomControl::AlignControls(control, rect);
  // laying_ guards against re-entry while the controls and the bar itself are resized below.
  if (laying_ || !bands_ || (ComponentState() & csLoading)) return;
  laying_ = true;
  // Each edge style other than none adds one pixel, so edge is 0, 1 or 2.
  int edge = (edgeInner_ ? 1 : 0) + (edgeOuter_ ? 1 : 0);
  // Bit values follow the TEdgeBorder order: 1 left, 2 top, 4 right, 8 bottom.
  int top = (edgeBorders_ & 2) ? edge : 0, start = (edgeBorders_ & 1) ? edge : 0;
  int end = (vertical_ ? Height() : Width()) - ((edgeBorders_ & 4) ? edge : 0);
  std::vector<std::vector<TCoolBand*>> rows;
  for (int i = 0; i < bands_->Count(); ++i) {
    TCoolBand* b = bands_->Items(i);
    if (!b->Visible()) continue;
    // A new row starts at the first visible band and at each band with Break set; Break on the
    // first band adds no empty row.
    if (rows.empty() || b->Break()) rows.emplace_back();
    rows.back().push_back(b);
  }
  for (auto& row : rows) {
    int height = 0;
    for (TCoolBand* b : row) {
      int ch = b->Control() ? (vertical_ ? b->Control()->Width() : b->Control()->Height()) : 0;
      // Row height is the largest MinHeight, or control height plus 4, in the row: MinHeight 25
      // with a 22-high control gives 26.
      height = std::max({height, b->MinHeight(), ch + 4});
    }
    int x = start;
    for (size_t k = 0; k < row.size(); ++k) {
      TCoolBand* b = row[k];
      int header = HeaderWidth(b);
      // A width of 0 or less means automatic: the header plus the control's length along the row.
      int w = b->Width() > 0
                  ? b->Width()
                  : header + (b->Control() ? (vertical_ ? b->Control()->Height() : b->Control()->Width()) : 0);
      w = std::max(w, b->MinWidth());
      // The last band stretches to the far edge; at x 300 with end 400 it is at least 100 wide.
      if (k + 1 == row.size()) w = std::max(w, end - x);
      // The layout result is written straight into the band, bypassing SetWidth and its Changed.
      b->width_ = w;
      // Vertical swaps the axes: x runs down the bar and top runs across it.
      b->bounds_ = vertical_ ? TRect::Bounds(top, x, height, w) : TRect::Bounds(x, top, w, height);
      // Only controls already parented to the bar are placed.
      if (TWinControl* c = b->Control(); c && c->Parent() == this) {
        // The control gets the band width less the header and 2, never negative, and at most
        // height - 4 across, centred in the row.
        int cw = std::max(0, w - header - 2);
        int ch = std::min(vertical_ ? c->Width() : c->Height(), height - 4);
        if (vertical_)
          c->SetBounds(top + (height - ch) / 2, x + header, ch, cw);
        else
          c->SetBounds(x + header, top + (height - ch) / 2, cw, ch);
      }
      // Bands in a row are 2 pixels apart.
      x += w + 2;
    }
    // Rows are 2 pixels apart.
    top += height + 2;
  }
  // The trailing 2-pixel gap of the last row is dropped and the far edge added: with edge 2, all
  // borders and one 26-high row, 2+26+2+2-2 = 30.
  int total = top + ((edgeBorders_ & 8) ? edge : 0) - (rows.empty() ? 0 : 2);
  // AutoSize fits only the cross axis, width when vertical and height otherwise; a bar with no
  // visible band keeps its size.
  if (AutoSize() && !rows.empty()) {
    if (vertical_ && Width() != total)
      SetBounds(Left(), Top(), total, Height());
    else if (!vertical_ && Height() != total)
      SetBounds(Left(), Top(), Width(), total);
  }
  laying_ = false;
}

int TCoolBar::BandAt(TPoint p) const {
  for (int i = 0; i < bands_->Count(); ++i) {
    // Hit-test on the bounds_ from the last layout; returns the first visible band containing p,
    // or -1.
    const TRect& r = bands_->Items(i)->bounds_;
    if (bands_->Items(i)->Visible() && p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom) return i;
  }
  return -1;
}

void TCoolBar::Paint() {
  TCanvas* cv = Canvas();
  if (!cv) return;
  cv->Brush()->SetColor(Color());
  cv->FillRect(ClientRect());
  cv->Pen()->SetWidth(1);
  auto line = [&](TColor col, int x1, int y1, int x2, int y2) {
    cv->Pen()->SetColor(col);
    cv->MoveTo(x1, y1);
    cv->LineTo(x2, y2);
  };
  for (int i = 0; i < bands_->Count(); ++i) {
    TCoolBand* b = bands_->Items(i);
    if (!b->Visible()) continue;
    const TRect& r = b->bounds_;
    // Bands with ParentColor leave the bar's fill showing through.
    if (!b->ParentColor()) {
      cv->Brush()->SetColor(b->Color());
      cv->FillRect(r);
    }
    // bsSingle gives each band a raised one-pixel frame.
    if (bandBorderStyle_ == bsSingle) {
      line(clBtnHighlight, r.Left, r.Bottom - 1, r.Left, r.Top);
      line(clBtnHighlight, r.Left, r.Top, r.Right - 1, r.Top);
      line(clBtnShadow, r.Right - 1, r.Top, r.Right - 1, r.Bottom - 1);
      line(clBtnShadow, r.Right - 1, r.Bottom - 1, r.Left, r.Bottom - 1);
    }
    // The grabber is a highlight and shadow line pair, running down the band or, on a vertical
    // bar, across it.
    int gx = vertical_ ? r.Left + 2 : r.Left + 4, gy = vertical_ ? r.Top + 4 : r.Top + 3;
    if (vertical_) {
      line(clBtnHighlight, gx, gy, r.Right - 3, gy);
      line(clBtnShadow, gx, gy + 1, r.Right - 3, gy + 1);
    } else {
      line(clBtnHighlight, gx, gy, gx, r.Bottom - 4);
      line(clBtnShadow, gx + 1, gy, gx + 1, r.Bottom - 4);
    }
    // The image and text follow the grabber in the same order HeaderWidth counts them.
    int x = r.Left + kGrabber;
    if (images_ && b->ImageIndex() >= 0 && b->ImageIndex() < images_->Count()) {
      images_->Draw(cv, x, r.Top + (r.Height() - images_->Height()) / 2, b->ImageIndex(), Enabled());
      x += images_->Width() + 4;
    }
    if (showText_ && !b->Text().empty()) {
      // A clear brush lets text draw over the band's fill; solid is restored for the next band's
      // fills.
      cv->Brush()->SetStyle(bsClear);
      cv->Font()->Assign(Font());
      int th = WidgetBackend::TextHeight(*Font());
      cv->TextOut(x + 2, r.Top + (r.Height() - th) / 2, b->Text());
      cv->Brush()->SetStyle(bsSolid);
    }
  }
}

// A control put on the bar gets a band of its own (while loading the bands come from the form).
void TCoolBar::ChildAdded(TControl* control) {
  TCustomControl::ChildAdded(control);
  auto* win = dynamic_cast<TWinControl*>(control);
  // Only windowed controls get a band, never while loading, and only one band per control.
  if (!win || (ComponentState() & csLoading) || !bands_ || bands_->FindBand(win)) return;
  bands_->Add()->SetControl(win);
}

void TCoolBar::Loaded() {
  TCustomControl::Loaded();
  // After loading, the bar registers for free notification of every band's control, then lays out
  // once.
  for (int i = 0; i < bands_->Count(); ++i)
    if (TWinControl* c = bands_->Items(i)->Control()) c->FreeNotification(this);
  BandsChanged();
}

void TCoolBar::Notification(TComponent* component, TOperation operation) {
  TCustomControl::Notification(component, operation);
  if (operation != opRemove) return;
  if (component == images_) {
    images_ = nullptr;
    // A freed image list is dropped and the layout redone without images.
    BandsChanged();
  }
  if (!bands_) return;
  // A freed control leaves its band in place but empty; control_ is cleared directly, so no
  // Changed is raised.
  for (int i = 0; i < bands_->Count(); ++i)
    if (bands_->Items(i)->control_ == component) bands_->Items(i)->control_ = nullptr;
}

}  // namespace qv

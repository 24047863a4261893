/*
 * Draws a vertical panel of collapsible categories, each holding clickable buttons, and tracks one
 * selected button. Ownership runs panel → TButtonCategories → TButtonCategory → TButtonCollection
 * → TButtonItem; items and categories find the panel by walking back up that chain. Layout walks
 * the visible rows from the top and is the single source of geometry for painting, hit testing,
 * content height and scroll clamping. Removing a button or category calls ButtonRemoved, so
 * selected_ never keeps a deleted item, and the click path checks again after each user event in
 * case the handler deleted things.
 */
#include "components/propertygrid/tcategorybuttons.h"

#include <algorithm>
#include "toolkit/graphics/tbrush.h"
#include "toolkit/graphics/tcanvas.h"
#include "toolkit/graphics/tfont.h"
#include "toolkit/graphics/timagelist.h"
#include "toolkit/graphics/tpen.h"
#include "toolkit/kernel/publish.h"
#include "toolkit/kernel/standardtypes.h"

namespace qv {

// ---- button items ----------------------------------------------------------------------

using BI = TButtonItem;
// ImageIndex defaults to -1, which means no image. Paint draws an image only for an index in [0,
// Images count).
QV_DEFINE_CLASS(TButtonItem, TCollectionItem,
                {Prop<&BI::Caption, &BI::SetCaption>("Caption", tiString()),
                 Prop<&BI::Hint, &BI::SetHint>("Hint", tiString()),
                 Prop<&BI::ImageIndex, &BI::SetImageIndex>("ImageIndex", tiInteger(), -1),
                 Event<&BI::FOnClick>("OnClick", "TNotifyEvent")})

TButtonItem::TButtonItem(TCollection* collection) : TCollectionItem(collection) {}

// Clears the panel's selection if this item is the selected one. Repeat calls from Notify are
// harmless, because ButtonRemoved ignores items that are not selected.
TButtonItem::~TButtonItem() {
  if (TCategoryButtons* panel = ButtonGroup()) panel->ButtonRemoved(this);
}

// Changed(false) reaches TButtonCollection::Update, which repaints the panel.
void TButtonItem::SetCaption(const std::string& v) {
  caption_ = v;
  Changed(false);
}

void TButtonItem::SetImageIndex(int v) {
  imageIndex_ = v;
  Changed(false);
}

// Null when the item sits in some other kind of collection.
TButtonCategory* TButtonItem::Category() const {
  auto* items = As<TButtonCollection>(Collection());
  return items ? items->Category() : nullptr;
}

// Null for an item that is not attached to a panel yet.
TCategoryButtons* TButtonItem::ButtonGroup() const {
  TButtonCategory* category = Category();
  return category ? category->ButtonGroup() : nullptr;
}

QV_DEFINE_CLASS(TButtonCollection, TCollection, {})

TButtonCollection::TButtonCollection(TButtonCategory* category)
    : TCollection(&TButtonItem::StaticClassInfo(), category), category_(category) {}

// Skips the repaint while the panel is being destroyed.
void TButtonCollection::Update(TCollectionItem*) {
  if (TCategoryButtons* panel = category_ ? category_->ButtonGroup() : nullptr)
    if (!panel->Destroying()) panel->Invalidate();
}

// Only removals matter: they drop the selection if they remove the selected button.
void TButtonCollection::Notify(TCollectionItem* item, bool added) {
  if (added) return;
  if (TCategoryButtons* panel = category_ ? category_->ButtonGroup() : nullptr)
    panel->ButtonRemoved(static_cast<TButtonItem*>(item));
}

// ---- categories ------------------------------------------------------------------------

using BC = TButtonCategory;
// A category Color of clNone means the header is painted with clBtnFace. TextColor, which defaults
// to clWindowText, colours both the arrow and the caption.
QV_DEFINE_CLASS(TButtonCategory, TCollectionItem,
                {Prop<&BC::Caption, &BC::SetCaption>("Caption", tiString()),
                 Prop<&BC::Collapsed, &BC::SetCollapsed>("Collapsed", tiBoolean(), 0),
                 Prop<&BC::Color, &BC::SetColor>("Color", tiColor(), int64_t(clNone)),
                 Prop<&BC::Items, &BC::SetItems>("Items", ClassType<TButtonCollection>("TButtonCollection")),
                 Prop<&BC::TextColor, &BC::SetTextColor>("TextColor", tiColor(), int64_t(clWindowText))})

TButtonCategory::TButtonCategory(TCollection* collection)
    : TCollectionItem(collection), items_(new TButtonCollection(this)) {}

// ButtonRemoved runs before the collection is deleted, so the selection is cleared while the items
// still exist.
TButtonCategory::~TButtonCategory() {
  // The buttons go with the category: the panel lets go of them while they are whole.
  if (TCategoryButtons* panel = ButtonGroup())
    for (int i = 0; i < items_->Count(); ++i) panel->ButtonRemoved(items_->Items(i));
  delete items_;
  items_ = nullptr;
}

// Null when the category is not inside a panel's TButtonCategories.
TCategoryButtons* TButtonCategory::ButtonGroup() const {
  auto* categories = As<TButtonCategories>(Collection());
  return categories ? categories->Panel() : nullptr;
}

void TButtonCategory::SetCaption(const std::string& v) {
  caption_ = v;
  Changed(false);
}

// Changed(true) because collapsing changes the layout of every row below this one, not just this
// item.
void TButtonCategory::SetCollapsed(bool v) {
  collapsed_ = v;
  Changed(true);
}

void TButtonCategory::SetColor(TColor v) {
  color_ = v;
  Changed(false);
}

void TButtonCategory::SetTextColor(TColor v) {
  textColor_ = v;
  Changed(false);
}

// Copies the buttons from v into the category's own collection rather than taking v.
void TButtonCategory::SetItems(TButtonCollection* v) { items_->Assign(v); }

QV_DEFINE_CLASS(TButtonCategories, TCollection, {})

TButtonCategories::TButtonCategories(TCategoryButtons* panel)
    : TCollection(&TButtonCategory::StaticClassInfo(), panel), panel_(panel) {}

void TButtonCategories::Update(TCollectionItem*) {
  if (panel_ && !panel_->Destroying()) panel_->Invalidate();
}

// ---- the panel -------------------------------------------------------------------------

using P = TCategoryButtons;
// The property catalogue is built once and falls back to TWinControl's catalogue for names it does
// not know. SelectedItem and TopOffset are runtime state, so they are never written to forms.
const TPropInfo* TCategoryButtons::CatalogProp(std::string_view name) {
  static const TPropCatalogue catalogue(
      {Prop<&P::ButtonHeight, &P::SetButtonHeight>("ButtonHeight", tiInteger(), 24),
       Prop<&P::Categories, &P::SetCategories>("Categories", ClassType<TButtonCategories>("TButtonCategories")),
       Prop<&P::CategoryHeight, &P::SetCategoryHeight>("CategoryHeight", tiInteger(), 20),
       Prop<&P::Images, &P::SetImages>("Images", ClassType<TCustomImageList>("TCustomImageList")),
       Prop<&P::RegularButtonColor, &P::SetRegularButtonColor>("RegularButtonColor", tiColor(), int64_t(clNone)),
       Prop<&P::SelectedButtonColor, &P::SetSelectedButtonColor>("SelectedButtonColor", tiColor(),
                                                                 int64_t(clHighlight)),
       NotStored(Prop<&P::SelectedItem, &P::SetSelectedItem>("SelectedItem", ClassType<TButtonItem>("TButtonItem"))),
       NotStored(Prop<&P::TopOffset, &P::SetTopOffset>("TopOffset", tiInteger())),
       Event<&P::FOnButtonClicked>("OnButtonClicked", "TCatButtonEvent"),
       Event<&P::FOnSelectedItemChange>("OnSelectedItemChange", "TCatButtonEvent")},
      &TWinControl::CatalogProp);
  return catalogue.Find(name);
}

QV_DEFINE_CLASS(TCategoryButtons, TCustomControl,
                PublishList({},
                            "Align Anchors ButtonHeight Categories CategoryHeight Color Constraints Enabled Font "
                            "Images ParentColor ParentFont ParentShowHint PopupMenu RegularButtonColor "
                            "SelectedButtonColor SelectedItem ShowHint TabOrder TabStop TopOffset Visible "
                            "OnButtonClicked OnClick OnDblClick OnEnter OnExit OnKeyDown OnKeyPress OnKeyUp "
                            "OnMouseDown OnMouseMove OnMouseUp OnSelectedItemChange",
                            &TCategoryButtons::CatalogProp))

TCategoryButtons::TCategoryButtons(TComponent* owner)
    : TCustomControl(owner), categories_(new TButtonCategories(this)) {
  // Captures the mouse, takes clicks and double-clicks, and is opaque because Paint fills the
  // whole client area. The default size is 160 by 200 on a window-coloured background.
  controlStyle_ = csCaptureMouse | csClickEvents | csDoubleClicks | csOpaque;
  InitGeometry(0, 0, 160, 200);
  SetColor(clWindow);
}

// MarkDestroying comes first, so the removal callbacks raised while the categories are deleted
// skip their Invalidate calls.
TCategoryButtons::~TCategoryButtons() {
  MarkDestroying();
  selected_ = nullptr;
  delete categories_;
  categories_ = nullptr;
}

void TCategoryButtons::SetCategories(TButtonCategories* v) { categories_->Assign(v); }

// Moves the free notification from the old image list to the new one, so Notification can clear
// images_ if the list is freed.
void TCategoryButtons::SetImages(TCustomImageList* v) {
  if (images_ == v) return;
  if (images_) images_->RemoveFreeNotification(this);
  images_ = v;
  if (images_) images_->FreeNotification(this);
  Invalidate();
}

void TCategoryButtons::Notification(TComponent* component, TOperation operation) {
  TCustomControl::Notification(component, operation);
  if (operation == opRemove && component == images_) {
    images_ = nullptr;
    if (!Destroying()) Invalidate();
  }
}

// Does nothing unless item is the current selection.
void TCategoryButtons::ButtonRemoved(TButtonItem* item) {
  if (item != selected_) return;
  selected_ = nullptr;
  if (!Destroying()) Invalidate();
}

// Rejects a button that belongs to another panel or to none. Null clears the selection. Setting
// the same item again fires no event, so OnSelectedItemChange runs only on a real change.
void TCategoryButtons::SetSelectedItem(TButtonItem* item) {
  if (item && item->ButtonGroup() != this) return;
  if (item == selected_) return;
  selected_ = item;
  Invalidate();
  TEventScope scope(this);
  CallEvent<TCatButtonEvent>(FOnSelectedItemChange, this, item);
}

// Values below 4 are raised to 4, so rows never collapse to zero height. CategoryHeight below
// follows the same rule.
void TCategoryButtons::SetButtonHeight(int v) {
  buttonHeight_ = std::max(4, v);
  Invalidate();
}
void TCategoryButtons::SetCategoryHeight(int v) {
  categoryHeight_ = std::max(4, v);
  Invalidate();
}
void TCategoryButtons::SetSelectedButtonColor(TColor v) {
  selectedButtonColor_ = v;
  Invalidate();
}
void TCategoryButtons::SetRegularButtonColor(TColor v) {
  regularButtonColor_ = v;
  Invalidate();
}
// Keeps the scroll position in [0, content − client]. For example, with a content height of 300
// and a client height of 200, a request of 150 becomes 100. When the content fits, the offset is
// always 0.
void TCategoryButtons::SetTopOffset(int v) {
  topOffset_ = std::clamp(v, 0, std::max(0, ContentHeight() - ClientHeight()));
  Invalidate();
}

// Walks the shown rows top down: fn(category, item or null for the header, row rectangle).
template <class Fn>
void TCategoryButtons::Layout(Fn fn) const {
  // Rows start at -topOffset_, so the rectangles are in client coordinates. When fn returns true
  // the walk stops. For example, with a category height of 20, a button height of 24 and no
  // scroll, an expanded category with two buttons gives rows [0,20), [20,44) and [44,68), and the
  // next header is [68,88).
  int y = -topOffset_;
  int w = ClientWidth();
  for (int c = 0; c < categories_->Count(); ++c) {
    TButtonCategory* cat = categories_->Items(c);
    if (fn(cat, static_cast<TButtonItem*>(nullptr), TRect{0, y, w, y + categoryHeight_})) return;
    y += categoryHeight_;
    // A collapsed category shows only its header.
    if (cat->Collapsed()) continue;
    for (int i = 0; i < cat->Items()->Count(); ++i) {
      if (fn(cat, cat->Items()->Items(i), TRect{0, y, w, y + buttonHeight_})) return;
      y += buttonHeight_;
    }
  }
}

// The bottom of the last row, shifted back by the scroll offset. This is 88 in the Layout example,
// and 0 when there are no categories.
int TCategoryButtons::ContentHeight() const {
  int bottom = -topOffset_;
  Layout([&](TButtonCategory*, TButtonItem*, const TRect& r) {
    bottom = r.Bottom;
    return false;
  });
  return bottom + topOffset_;
}

// Returns an empty rectangle when the category is not in this panel.
TRect TCategoryButtons::CategoryRect(const TButtonCategory* category) const {
  TRect out{};
  Layout([&](TButtonCategory* c, TButtonItem* item, const TRect& r) {
    if (c == category && !item) {
      out = r;
      return true;
    }
    return false;
  });
  return out;
}

// Returns an empty rectangle when the button is hidden inside a collapsed category or is not in
// this panel.
TRect TCategoryButtons::ButtonRect(const TButtonItem* button) const {
  TRect out{};
  Layout([&](TButtonCategory*, TButtonItem* item, const TRect& r) {
    if (item && item == button) {
      out = r;
      return true;
    }
    return false;
  });
  return out;
}

// Stops at the first row that contains y. A header row yields null, and so does an x outside the
// client width.
TButtonItem* TCategoryButtons::ButtonAt(int x, int y) const {
  TButtonItem* out = nullptr;
  Layout([&](TButtonCategory*, TButtonItem* item, const TRect& r) {
    if (y >= r.Top && y < r.Bottom) {
      out = item;
      return true;
    }
    return false;
  });
  return x >= 0 && x < ClientWidth() ? out : nullptr;
}

// The mirror of ButtonAt: only a header row yields its category.
TButtonCategory* TCategoryButtons::CategoryAt(int x, int y) const {
  TButtonCategory* out = nullptr;
  Layout([&](TButtonCategory* c, TButtonItem* item, const TRect& r) {
    if (y >= r.Top && y < r.Bottom) {
      out = item ? nullptr : c;
      return true;
    }
    return false;
  });
  return x >= 0 && x < ClientWidth() ? out : nullptr;
}

// Fills the background, then walks the rows. Rows fully above the view are skipped, and the walk
// stops at the first row that starts below it.
void TCategoryButtons::Paint() {
  TCanvas* c = Canvas();
  if (!c) return;
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(Color());
  c->FillRect({0, 0, Width(), Height()});
  int height = ClientHeight();
  Layout([&](TButtonCategory* cat, TButtonItem* item, const TRect& r) {
    if (r.Top >= height) return true;
    if (r.Bottom <= 0) return false;
    // The font is reset for each row, because headers switch to bold and selected buttons change
    // the text colour.
    c->Font()->Assign(Font());
    c->Brush()->SetStyle(bsSolid);
    if (!item) {
      // The header: the category's colour, an arrow and the caption in bold.
      c->Brush()->SetColor(cat->Color() == clNone ? clBtnFace : cat->Color());
      c->FillRect(r);
      c->Pen()->SetColor(clBtnShadow);
      c->MoveTo(r.Left, r.Bottom - 1);
      c->LineTo(r.Right, r.Bottom - 1);
      int mid = (r.Top + r.Bottom) / 2;
      c->Brush()->SetColor(cat->TextColor());
      c->Pen()->SetColor(cat->TextColor());
      // Draws a right-pointing triangle for a collapsed category and a down-pointing one for an
      // expanded category, centred on the row's middle.
      if (cat->Collapsed())
        c->Polygon({{r.Left + 6, mid - 4}, {r.Left + 10, mid}, {r.Left + 6, mid + 4}});
      else
        c->Polygon({{r.Left + 4, mid - 2}, {r.Left + 12, mid - 2}, {r.Left + 8, mid + 2}});
      c->Font()->SetStyle(SetOf({fsBold}));
      c->Font()->SetColor(cat->TextColor());
      c->Brush()->SetStyle(bsClear);
      // The caption is centred vertically using the height of "W" and starts 16 pixels in, after
      // the arrow.
      int h = c->TextHeight("W");
      c->TextRect(r, r.Left + 16, (r.Top + r.Bottom - h) / 2, cat->Caption());
      return false;
    }
    bool selected = item == selected_;
    TColor face = selected ? selectedButtonColor_ : regularButtonColor_;
    // A face colour of clNone leaves the background visible. Otherwise the face is inset by 1
    // pixel on each side.
    if (face != clNone) {
      c->Brush()->SetColor(face);
      c->FillRect({r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1});
    }
    int x = r.Left + 8;
    // When an image is drawn, the caption moves right past it by the image width plus 4 pixels.
    if (images_ && item->ImageIndex() >= 0 && item->ImageIndex() < images_->Count()) {
      images_->Draw(c, x, (r.Top + r.Bottom - images_->Height()) / 2, item->ImageIndex());
      x += images_->Width() + 4;
    }
    if (selected) c->Font()->SetColor(clHighlightText);
    c->Brush()->SetStyle(bsClear);
    int h = c->TextHeight("W");
    c->TextRect({x, r.Top, r.Right - 2, r.Bottom}, x, (r.Top + r.Bottom - h) / 2, item->Caption());
    return false;
  });
}

// Takes focus before the base handler runs, then stops if that handler freed the panel or the
// click was not a left click.
void TCategoryButtons::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TEventScope scope(this);
  if (CanFocus() && !Focused()) SetFocus();
  TCustomControl::MouseDown(button, shift, x, y);
  if (Destroying() || FreePending() || button != mbLeft) return;
  if (TButtonCategory* cat = CategoryAt(x, y)) {
    cat->SetCollapsed(!cat->Collapsed());
    // Clamps the offset again, because collapsing a category shortens the content and can leave
    // the old scroll position past the end.
    SetTopOffset(topOffset_);
    return;
  }
  if (TButtonItem* item = ButtonAt(x, y)) ClickButton(item);
}

// The guard repeats after each event because a handler can clear the selection, delete the button
// or free the panel. The item's OnClick runs before the panel's OnButtonClicked.
void TCategoryButtons::ClickButton(TButtonItem* item) {
  if (!item || item->ButtonGroup() != this) return;
  TEventScope scope(this);
  SetSelectedItem(item);
  if (Destroying() || FreePending() || selected_ != item) return;
  CallEvent<TNotifyEvent>(item->FOnClick, item);
  // The handler may have removed the button or freed the panel.
  if (Destroying() || FreePending() || selected_ != item) return;
  CallEvent<TCatButtonEvent>(FOnButtonClicked, this, item);
}

bool TCategoryButtons::DoMouseWheel(TShiftState shift, int wheelDelta, TPoint mousePos) {
  if (TCustomControl::DoMouseWheel(shift, wheelDelta, mousePos)) return true;
  // Each wheel notch of 120 units scrolls by one button height. A delta of 120 moves up by 24 at
  // the default height, and a delta below 120 rounds to no movement. The wheel is always reported
  // as handled.
  SetTopOffset(topOffset_ - wheelDelta / 120 * buttonHeight_);
  return true;
}

}  // namespace qv

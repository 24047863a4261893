/*
 * Tool buttons are graphic controls that get a native button peer unless they are separators or
 * dividers. Their look (flat, down state, caption, glyph) depends on both their own fields and
 * their parent TToolBar, so UpdateLook runs whenever either side changes. The bar lays its buttons
 * out in rows in ArrangeButtons, which runs on child add and remove, realignment, and size, indent
 * or wrap changes, and which can change the bar's own height when AutoSize is on. Grouped check
 * buttons behave like radio buttons within runs of adjacent grouped check buttons. Peer clicks go
 * through PeerClicked, which toggles check buttons, may pop up a drop-down menu, or passes the
 * click on to a linked menu item.
 */
#include "toolkit/comctrls/ttoolbar.h"

#include <algorithm>
#include "toolkit/backend/widgetbackend.h"
#include "toolkit/graphics/tbitmap.h"
#include "toolkit/kernel/publish.h"
#include "toolkit/kernel/standardtypes.h"
#include "toolkit/kernel/typeinfo.h"
#include "toolkit/menus/tmenuitem.h"
#include "toolkit/menus/tpopupmenu.h"

namespace qv {

namespace {
// Built once as a function-local static; the names follow TToolButtonStyle's declarators in order.
const TTypeInfo* tiToolButtonStyle() {
  static const TTypeInfo t =
      TTypeInfo::Enum("TToolButtonStyle", {"tbsButton", "tbsCheck", "tbsDropDown", "tbsSeparator", "tbsDivider"});
  return &t;
}
constexpr int kArrowWidth = 14;  // the drop-down part of a drop-down button
}  // namespace

using B = TToolButton;
// An ImageIndex of -1 means no glyph, because UpdateLook only requests an image for indexes of 0
// or more.
QV_DEFINE_CLASS(TToolButton, TGraphicControl,
                PublishList({Prop<&B::AllowAllUp, &B::SetAllowAllUp>("AllowAllUp", tiBoolean(), 0),
                             Prop<&B::Down, &B::SetDown>("Down", tiBoolean(), 0),
                             Prop<&B::DropdownMenu, &B::SetDropdownMenu>("DropdownMenu",
                                                                         ClassType<TPopupMenu>("TPopupMenu")),
                             Prop<&B::Grouped, &B::SetGrouped>("Grouped", tiBoolean(), 0),
                             Prop<&B::ImageIndex, &B::SetImageIndex>("ImageIndex", tiImageIndex(), -1),
                             Prop<&B::Indeterminate, &B::SetIndeterminate>("Indeterminate", tiBoolean(), 0),
                             Prop<&B::Marked, &B::SetMarked>("Marked", tiBoolean(), 0),
                             Prop<&B::MenuItem, &B::SetMenuItem>("MenuItem", ClassType<TMenuItem>("TMenuItem")),
                             Prop<&B::Style, &B::SetStyle>("Style", tiToolButtonStyle(), tbsButton),
                             Prop<&B::Wrap, &B::SetWrap>("Wrap", tiBoolean(), 0)},
                            "Action AllowAllUp AutoSize Caption Down DragCursor DragKind DragMode DropdownMenu "
                            "Enabled Grouped ImageIndex Indeterminate Marked MenuItem ParentShowHint PopupMenu Wrap "
                            "ShowHint Style Visible OnClick OnContextPopup OnDragDrop OnDragOver OnEndDock OnEndDrag "
                            "OnMouseDown OnMouseMove OnMouseUp OnStartDock OnStartDrag",
                            &TControl::CatalogProp))

TToolButton::TToolButton(TComponent* owner) : TGraphicControl(owner) {
  // The default size of 23 by 22 matches the bar's default ButtonWidth and ButtonHeight.
  InitGeometry(0, 0, 23, 22);
  controlStyle_ = csCaptureMouse | csSetCaption;
}

TToolBar* TToolButton::ToolBar() const { return As<TToolBar>(Parent()); }

// The position counts only the bar's tool buttons and skips other children; it is -1 without a
// bar.
int TToolButton::Index() const {
  TToolBar* bar = ToolBar();
  if (!bar) return -1;
  auto buttons = bar->Buttons();
  auto it = std::find(buttons.begin(), buttons.end(), this);
  return it == buttons.end() ? -1 : int(it - buttons.begin());
}

void TToolButton::SetParent(TWinControl* parent) {
  // The look is re-applied after reparenting because flatness, caption display and glyph all come
  // from the new bar.
  TGraphicControl::SetParent(parent);
  UpdateLook();
}

void TToolButton::SetStyle(TToolButtonStyle v) {
  if (style_ == v) return;
  // Becoming a separator or divider sets the width to 8 once; switching between those two keeps
  // the current width. Plain and drop-down buttons lose their down state, while check buttons and
  // gaps keep it.
  bool wasGap = style_ == tbsSeparator || style_ == tbsDivider;
  style_ = v;
  bool gap = v == tbsSeparator || v == tbsDivider;
  if (gap && !wasGap) SetBounds(Left(), Top(), 8, Height());
  if (!gap && v != tbsCheck) down_ = false;
  // Separators have no window; buttons get theirs back.
  DestroyPeer();
  // The peer is destroyed and rebuilt so that WantsPeer decides afresh whether this style has one,
  // and the bar is re-laid out because widths depend on style.
  UpdatePeer();
  if (TToolBar* bar = ToolBar()) bar->ArrangeButtons();
}

// There is no equality check, so the look is always refreshed.
void TToolButton::SetImageIndex(int v) {
  imageIndex_ = v;
  UpdateLook();
}

void TToolButton::SetWrap(bool v) {
  wrap_ = v;
  if (TToolBar* bar = ToolBar()) bar->ArrangeButtons();
}

// A grouped check button going down releases the others of its group (the adjacent grouped
// check buttons); one of the group stays down unless AllowAllUp.
void TToolButton::SetDown(bool v) {
  // Even an unchanged value is re-sent, so the peer matches down_ whatever state it was showing.
  if (v == down_) {
    if (TButtonPeer* p = PeerView(buttonPeer_)) p->SetDown(down_);
    return;
  }
  // Without AllowAllUp, a grouped check button cannot be raised directly; the peer is set back
  // down.
  if (!v && grouped_ && !allowAllUp_ && style_ == tbsCheck) {
    if (TButtonPeer* p = PeerView(buttonPeer_)) p->SetDown(down_);
    return;
  }
  down_ = v;
  // The walk goes left and then right from this button and stops at the first button that is not a
  // grouped check button. With [A, B grouped checks, C plain, D grouped check], B going down
  // releases A, and D releases nothing because C ends the run. Released buttons are changed
  // directly, so their own SetDown rules are not applied.
  if (v && grouped_ && ToolBar()) {
    auto buttons = ToolBar()->Buttons();
    int i = Index();
    auto release = [&](int j) {
      TToolButton* b = buttons[size_t(j)];
      if (!b->grouped_ || b->style_ != tbsCheck) return false;
      if (b->down_) {
        b->down_ = false;
        if (TButtonPeer* p = b->PeerView(b->buttonPeer_)) p->SetDown(false);
      }
      return true;
    };
    for (int j = i - 1; j >= 0 && release(j);) --j;
    for (int j = i + 1; j < int(buttons.size()) && release(j);) ++j;
  }
  if (TButtonPeer* p = PeerView(buttonPeer_)) p->SetDown(down_);
}

void TToolButton::SetDropdownMenu(TPopupMenu* v) {
  // The free-notification link moves to the new menu so Notification can clear the pointer if the
  // menu is freed.
  if (dropdownMenu_) dropdownMenu_->RemoveFreeNotification(this);
  dropdownMenu_ = v;
  if (v) v->FreeNotification(this);
}

// A newly linked item fills in an empty caption and an image index below 0; existing values are
// kept.
void TToolButton::SetMenuItem(TMenuItem* v) {
  if (menuItem_) menuItem_->RemoveFreeNotification(this);
  menuItem_ = v;
  if (v) {
    v->FreeNotification(this);
    if (Caption().empty()) SetCaption(v->Caption());
    if (imageIndex_ < 0) SetImageIndex(v->ImageIndex());
  }
}

void TToolButton::Notification(TComponent* component, TOperation operation) {
  TGraphicControl::Notification(component, operation);
  // Only removals matter; a freed menu or menu item is forgotten so it is never used.
  if (operation != opRemove) return;
  if (component == dropdownMenu_) dropdownMenu_ = nullptr;
  if (component == menuItem_) menuItem_ = nullptr;
}

// Pops the menu up under the button's bottom-left corner in screen coordinates, with this button
// as its popup component; returns false when there is no menu.
bool TToolButton::CheckMenuDropdown() {
  if (!dropdownMenu_) return false;
  TPoint p = ClientToScreen({0, Height()});
  dropdownMenu_->SetPopupComponent(this);
  dropdownMenu_->Popup(p.X, p.Y);
  return true;
}

void TToolButton::Click() {
  TEventScope busy(this);
  // The linked menu item takes the click only when no OnClick handler is assigned.
  if (menuItem_ && !FOnClick.Assigned())
    menuItem_->Click();
  else
    TGraphicControl::Click();
}

void TToolButton::PeerClicked() {
  TEventScope busy(this);
  // Check buttons toggle through SetDown, so grouping rules apply; any other style sets the peer
  // back to up.
  if (style_ == tbsCheck)
    SetDown(!down_);
  else if (TButtonPeer* p = PeerView(buttonPeer_))
    p->SetDown(false);
  // A plain button with a menu and nothing else to do shows the menu.
  if (style_ == tbsButton && dropdownMenu_ && !FOnClick.Assigned() && !menuItem_) {
    CheckMenuDropdown();
    return;
  }
  Click();
}

// A press on the arrow of a drop-down button shows its menu instead of clicking.
void TToolButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TEventScope busy(this);
  // The base runs first so OnMouseDown fires. The arrow is the rightmost 14 pixels, so on a
  // 37-wide button a press at x of 23 or more opens the menu.
  TGraphicControl::MouseDown(button, shift, x, y);
  if (button == mbLeft && style_ == tbsDropDown && x >= Width() - kArrowWidth) CheckMenuDropdown();
}

void TToolButton::TextChanged() {
  TGraphicControl::TextChanged();
  UpdateLook();
}

bool TToolButton::WantsPeer() const {
  // Separators and dividers never get a peer, whatever the base class says.
  return style_ != tbsSeparator && style_ != tbsDivider && TGraphicControl::WantsPeer();
}

std::unique_ptr<TWidgetPeer> TToolButton::CreatePeer() {
  return KeepPeer(TPeerFactory<TButtonPeer>::Create(PeerKind(), this), buttonPeer_);
}

void TToolButton::InitPeer() {
  TGraphicControl::InitPeer();
  UpdateLook();
}

void TToolButton::UpdateLook() {
  TButtonPeer* bp = PeerView(buttonPeer_);
  // Without a peer this does nothing; InitPeer calls it again once one exists.
  if (!bp) return;
  TToolBar* bar = ToolBar();
  bp->SetFlat(bar ? bar->Flat() : false);
  bp->SetDown(down_);
  // Captions are shown when there is no bar or when the bar's ShowCaptions is on; otherwise the
  // peer gets empty text.
  if (Peer()) Peer()->SetText(!bar || bar->ShowCaptions() ? Caption() : std::string());
  TBitmap image;
  // A glyph is set only when the bar has images, the index is 0 or more and GetBitmap succeeds;
  // otherwise the glyph is cleared.
  if (bar && bar->Images() && imageIndex_ >= 0 && bar->Images()->GetBitmap(imageIndex_, &image))
    bp->SetGlyph(&image);
  else
    bp->SetGlyph(nullptr);
}

// ---- the bar ------------------------------------------------------------------------------

using T = TToolBar;
const TPropInfo* TToolBar::CatalogProp(std::string_view name) {
  // Built once; names it lacks fall back to TCustomPanel's catalogue.
  static const TPropCatalogue catalogue(
      {Prop<&TControl::Align, &TControl::SetAlign>("Align", tiAlign(), alTop),
       Prop<&T::ButtonHeight, &T::SetButtonHeight>("ButtonHeight", tiInteger(), 22),
       Prop<&T::ButtonWidth, &T::SetButtonWidth>("ButtonWidth", tiInteger(), 23),
       Prop<&T::Flat, &T::SetFlat>("Flat", tiBoolean(), 0),
       Prop<&T::Images, &T::SetImages>("Images", ClassType<TCustomImageList>("TCustomImageList")),
       Prop<&T::Indent, &T::SetIndent>("Indent", tiInteger(), 0), Prop<&T::List, &T::SetList>("List", tiBoolean(), 0),
       Prop<&T::ShowCaptions, &T::SetShowCaptions>("ShowCaptions", tiBoolean(), 0),
       Prop<&T::Transparent, &T::SetTransparent>("Transparent", tiBoolean(), 0),
       Prop<&T::Wrapable, &T::SetWrapable>("Wrapable", tiBoolean(), 1)},
      &TCustomPanel::CatalogProp);
  return catalogue.Find(name);
}

QV_DEFINE_CLASS(TToolBar, TCustomPanel,
                PublishList({},
                            "Align Anchors AutoSize BorderWidth ButtonHeight ButtonWidth Caption Color Constraints "
                            "DockSite DragCursor DragKind DragMode Enabled Flat Font Images Indent List ParentColor "
                            "ParentFont ParentShowHint PopupMenu ShowCaptions ShowHint TabOrder TabStop Transparent "
                            "Visible Wrapable OnClick OnContextPopup OnDblClick OnDockDrop OnDockOver OnEndDock "
                            "OnEndDrag OnEnter OnExit OnGetSiteInfo OnMouseDown OnMouseMove OnMouseUp OnResize "
                            "OnStartDock OnStartDrag OnUnDock",
                            &TToolBar::CatalogProp))

TToolBar::TToolBar(TComponent* owner) : TCustomPanel(owner) {
  InitGeometry(0, 0, 150, 29);
  controlStyle_ &= ~csSetCaption;
  SetBevelOuter(bvNone);
  SetAlign(alTop);
}

TToolBar::~TToolBar() {
  // Marking first makes ArrangeButtons return at once while children are removed during
  // destruction.
  MarkDestroying();
  if (images_) images_->RemoveObserver(this);
}

// Tool buttons in child order, with other children skipped; a fresh vector is built on every call.
std::vector<TToolButton*> TToolBar::Buttons() const {
  std::vector<TToolButton*> out;
  for (int i = 0; i < ControlCount(); ++i)
    if (auto* b = As<TToolButton>(Controls(i))) out.push_back(b);
  return out;
}

TToolButton* TToolBar::Buttons(int index) const {
  auto all = Buttons();
  // Returns null for any index out of range.
  return index >= 0 && index < int(all.size()) ? all[size_t(index)] : nullptr;
}

void TToolBar::ArrangeButtons() {
  // arranging_ blocks re-entry, since positioning buttons can cause realignment that calls back in
  // here.
  if (arranging_ || Destroying()) return;
  arranging_ = true;
  TRect client = ClientRect();
  AdjustClientRect(client);
  // Example: client from 0 to 100, indent 0, width 23, height 22. Four buttons sit at 0, 23, 46
  // and 69, and a fifth would end at 115, so it wraps to x 0 and y 22, giving 2 rows.
  int x = client.Left + indent_, y = client.Top, rows = 0;
  bool rowStarted = false;
  for (TToolButton* b : Buttons()) {
    // Hidden buttons take no space except at design time.
    if (!b->Visible() && !(ComponentState() & csDesigning)) continue;
    bool gap = b->Style() == tbsSeparator || b->Style() == tbsDivider;
    // Gaps keep their own width; drop-down buttons add the arrow width to ButtonWidth.
    int w = gap ? b->Width() : buttonWidth_ + (b->Style() == tbsDropDown ? kArrowWidth : 0);
    // rowStarted stops a wrap before a row's first button, so a button wider than the client still
    // gets a row.
    if (wrapable_ && rowStarted && x + w > client.Right) {
      x = client.Left + indent_;
      y += buttonHeight_;
      rowStarted = false;
    }
    if (!rowStarted) ++rows;
    b->SetBounds(x, y, w, buttonHeight_);
    x += w;
    rowStarted = true;
    // Wrap forces the next button onto a new row.
    if (b->Wrap()) {
      x = client.Left + indent_;
      y += buttonHeight_;
      rowStarted = false;
    }
  }
  rows_ = rows;
  // The guard is cleared before the bar resizes itself, so a layout pass triggered by that resize
  // is not blocked.
  arranging_ = false;
  if (AutoSize() && rows > 0) {
    // The height is the rows times ButtonHeight plus the non-client part. With 2 rows of 22 and no
    // border, the height becomes 44.
    int h = rows * buttonHeight_ + (Height() - (client.Bottom - client.Top));
    if (h != Height()) SetBounds(Left(), Top(), Width(), h);
  }
}

void TToolBar::AlignControls(TControl* control, TRect& rect) {
  TCustomPanel::AlignControls(control, rect);
  // Buttons are laid out after the base class has aligned the other controls.
  ArrangeButtons();
}

void TToolBar::ChildAdded(TControl* control) {
  TCustomPanel::ChildAdded(control);
  // Only tool buttons change the layout; other children do not trigger it.
  if (As<TToolButton>(control)) ArrangeButtons();
}

void TToolBar::ChildRemoved(TControl* control) {
  TCustomPanel::ChildRemoved(control);
  if (As<TToolButton>(control)) ArrangeButtons();
}

void TToolBar::SetButtonWidth(int v) {
  buttonWidth_ = v;
  ArrangeButtons();
}

void TToolBar::SetButtonHeight(int v) {
  buttonHeight_ = v;
  ArrangeButtons();
}

void TToolBar::SetIndent(int v) {
  indent_ = v;
  ArrangeButtons();
}

void TToolBar::SetWrapable(bool v) {
  wrapable_ = v;
  ArrangeButtons();
}

void TToolBar::SetFlat(bool v) {
  // Flat and ShowCaptions only change the look of the buttons, so the layout is left alone.
  flat_ = v;
  UpdateButtons();
}

void TToolBar::SetShowCaptions(bool v) {
  showCaptions_ = v;
  UpdateButtons();
}

void TToolBar::UpdateButtons() {
  for (TToolButton* b : Buttons()) b->UpdateLook();
}

void TToolBar::SetImages(TCustomImageList* v) {
  if (v == images_) return;
  // Detaches the old list from both links before attaching the new one, then refreshes every
  // button's glyph.
  if (images_) {
    images_->RemoveObserver(this);
    images_->RemoveFreeNotification(this);
  }
  images_ = v;
  if (v) {
    v->AddObserver(this);
    v->FreeNotification(this);
  }
  UpdateButtons();
}

void TToolBar::ImageListChanged(TCustomImageList*) { UpdateButtons(); }

void TToolBar::Notification(TComponent* component, TOperation operation) {
  TCustomPanel::Notification(component, operation);
  // When the image list is freed, its pointer is dropped and the buttons' glyphs are cleared.
  if (operation == opRemove && component == images_) {
    images_ = nullptr;
    UpdateButtons();
  }
}

}  // namespace qv

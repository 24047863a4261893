/*
 * TLabeledEdit creates a TBoundLabel that it owns, and asks for free notification so that label_
 * becomes null if the label is freed first. Moving or resizing the edit, reparenting it, and
 * changing LabelPosition or LabelSpacing all end in PlaceLabel. A size change of the label itself
 * does too, through TBoundLabel::AdjustSize. PlaceLabel works out the label's left and top from
 * the edit's rectangle and keeps the label's own size. Visibility and enabled state are copied to
 * the label whenever they change on the edit.
 */
#include "toolkit/comctrls/tlabelededit.h"

#include "toolkit/kernel/publish.h"

namespace qv {

namespace {
const TTypeInfo* tiLabelPosition() {
  static const TTypeInfo t = TTypeInfo::Enum("TLabelPosition", {"lpAbove", "lpBelow", "lpLeft", "lpRight"});
  return &t;
}
}  // namespace

// The label stands where its edit puts it: its place is not stored.
QV_DEFINE_CLASS(
    TBoundLabel, TCustomLabel,
    PublishList({NotStored(Prop<&TControl::Left, &TControl::SetLeft>("Left", tiInteger())),
                 NotStored(Prop<&TControl::Top, &TControl::SetTop>("Top", tiInteger()))},
                "Left Top BiDiMode Caption Color DragCursor DragKind DragMode Font Height Layout ParentBiDiMode "
                "ParentColor ParentFont ParentShowHint PopupMenu ShowAccelChar ShowHint Transparent "
                "Width WordWrap OnClick OnContextPopup OnDblClick OnDragDrop OnDragOver OnEndDock "
                "OnEndDrag OnMouseDown OnMouseMove OnMouseUp OnMouseEnter OnMouseLeave OnStartDock "
                "OnStartDrag",
                &TCustomLabel::CatalogProp))

TBoundLabel::TBoundLabel(TComponent* owner) : TCustomLabel(owner) {}

// After the label resizes, its owning edit places it again. For lpLeft, for example, a wider
// caption must move the label further left.
void TBoundLabel::AdjustSize() {
  TCustomLabel::AdjustSize();
  // Only a label owned by a TLabeledEdit is placed; any other owner leaves it where it is.
  if (auto* edit = dynamic_cast<TLabeledEdit*>(Owner())) edit->PlaceLabel();
}

using S = TLabeledEdit;
// The defaults lpAbove and 3 match the member initializers.
QV_DEFINE_CLASS(TLabeledEdit, TCustomEdit,
                PublishList({Prop<&S::EditLabel>("EditLabel", ClassType<TBoundLabel>("TBoundLabel")),
                             Prop<&S::LabelPosition, &S::SetLabelPosition>("LabelPosition", tiLabelPosition(), lpAbove),
                             Prop<&S::LabelSpacing, &S::SetLabelSpacing>("LabelSpacing", tiInteger(), 3)},
                            "Align Anchors AutoSelect AutoSize BiDiMode BorderStyle CharCase Color Constraints Ctl3D "
                            "DoubleBuffered DragCursor DragKind DragMode EditLabel Enabled Font HideSelection "
                            "LabelPosition LabelSpacing MaxLength OEMConvert ParentBiDiMode ParentColor ParentCtl3D "
                            "ParentDoubleBuffered ParentFont ParentShowHint PasswordChar PopupMenu ReadOnly ShowHint "
                            "TabOrder TabStop Text Visible OnChange OnClick OnContextPopup OnDblClick OnDragDrop "
                            "OnDragOver OnEndDock OnEndDrag OnEnter OnExit OnKeyDown OnKeyPress OnKeyUp "
                            "OnMouseActivate OnMouseDown OnMouseEnter OnMouseLeave OnMouseMove OnMouseUp "
                            "OnStartDock OnStartDrag",
                            &TCustomEdit::CatalogProp))

TLabeledEdit::TLabeledEdit(TComponent* owner) : TCustomEdit(owner) {
  // The edit is the label's owner, so the label is freed along with the edit's components.
  label_ = new TBoundLabel(this);
  // Free notification makes Notification clear label_ when the label is freed before the edit.
  label_->FreeNotification(this);
  // The label names this edit as its focus control.
  label_->SetFocusControl(this);
}

TLabeledEdit::~TLabeledEdit() {
  // label_ is null if the label already went; only a live label is asked to drop the notification.
  if (label_) label_->RemoveFreeNotification(this);
}

void TLabeledEdit::SetLabelPosition(TLabelPosition v) {
  labelPosition_ = v;
  PlaceLabel();
}

void TLabeledEdit::SetLabelSpacing(int v) {
  labelSpacing_ = v;
  PlaceLabel();
}

void TLabeledEdit::PlaceLabel() {
  if (!label_) return;
  // The label keeps its own width and height; l and t start at the edit's left and top, which
  // lpAbove and lpBelow keep for l.
  int l = Left(), t = Top(), w = label_->Width(), h = label_->Height();
  switch (labelPosition_) {
    // Example: edit Top 100, label height 13, spacing 3 gives label top 100 - 13 - 3 = 84.
    case lpAbove: t = Top() - h - labelSpacing_; break;
    case lpBelow: t = Top() + Height() + labelSpacing_; break;
    case lpLeft:
      l = Left() - w - labelSpacing_;
      // The label is centred vertically with integer division. Edit height 21 and label height 13
      // give Top + 4.
      t = Top() + (Height() - h) / 2;
      break;
    case lpRight:
      l = Left() + Width() + labelSpacing_;
      t = Top() + (Height() - h) / 2;
      break;
  }
  // An unchanged position skips the label's SetBounds call.
  if (l != label_->Left() || t != label_->Top()) label_->SetBounds(l, t, w, h);
}

void TLabeledEdit::SetBounds(int left, int top, int width, int height) {
  // The base call runs first so PlaceLabel reads the new rectangle.
  TCustomEdit::SetBounds(left, top, width, height);
  PlaceLabel();
}

void TLabeledEdit::SetParent(TWinControl* parent) {
  TCustomEdit::SetParent(parent);
  if (!label_) return;
  // The label gets the same parent so both share one coordinate space, and it takes the edit's
  // visibility.
  label_->SetParent(parent);
  label_->SetVisible(Visible());
  PlaceLabel();
}

// A label still showing the edit's name follows a new name.
void TLabeledEdit::SetName(const std::string& name) {
  // follow is worked out before the base SetName changes Name(). It is skipped while loading so a
  // streamed caption is kept. Example: caption "LabeledEdit1" equals the old name, so renaming to
  // "NameEdit" sets the caption "NameEdit". An empty caption also follows.
  bool follow = label_ && !(ComponentState() & csLoading) && (label_->Caption().empty() || label_->Caption() == Name());
  TCustomEdit::SetName(name);
  if (follow) label_->SetCaption(name);
}

void TLabeledEdit::VisibleChanged() {
  TCustomEdit::VisibleChanged();
  if (label_) label_->SetVisible(Visible());
}

void TLabeledEdit::EnabledChanged() {
  TCustomEdit::EnabledChanged();
  if (label_) label_->SetEnabled(Enabled());
}

void TLabeledEdit::Notification(TComponent* component, TOperation operation) {
  TCustomEdit::Notification(component, operation);
  // Every other method tests label_ for null, so after the label is removed they leave it alone.
  if (operation == opRemove && component == label_) label_ = nullptr;
}

}  // namespace qv

/*
 * Implements the two header controls, which show a row of sections and learn clicks and resizes
 * from their peer. A THeaderSection setter stores its value and calls Changed. The owning
 * THeaderSections then runs Update, and that calls the control's PushSections. PushSections
 * rebuilds the whole THeaderSectionInfo list and sends it to the peer, or does nothing before a
 * peer exists, so InitPeer pushes once the peer is set up. THeader keeps a widths_ vector beside
 * its text lines, kept in step by the item observer callbacks, with 64 for any width it has not
 * stored. Without a peer, both SectionAt versions hit-test with SectionOfX.
 */
#include "toolkit/comctrls/theadercontrol.h"

#include <algorithm>
#include "toolkit/backend/widgetbackend.h"
#include "toolkit/kernel/etoolkiterror.h"
#include "toolkit/kernel/publish.h"

namespace qv {

namespace {
// The names follow the order of THeaderStyle, so hsButtons (0), the Style default, maps to
// "hsButtons".
const TTypeInfo* tiHeaderStyle() {
  static const TTypeInfo t = TTypeInfo::Enum("THeaderStyle", {"hsButtons", "hsFlat"});
  return &t;
}
// The section under x when sections of these widths stand side by side from 0.
int SectionOfX(const std::vector<int>& widths, int x) {
  // Each section covers the half-open range [left, left + width). For widths {50, 80}, x 0..49
  // gives 0, x 50..129 gives 1, and x 130 or any negative x gives -1.
  int left = 0;
  for (size_t i = 0; i < widths.size(); ++i) {
    if (x >= left && x < left + widths[i]) return int(i);
    left += widths[i];
  }
  return -1;
}
}  // namespace

// ---- sections --------------------------------------------------------------------------

QV_DEFINE_CLASS(THeaderSection, TCollectionItem,
                {Prop<&THeaderSection::Alignment, &THeaderSection::SetAlignment>("Alignment", tiAlignment(),
                                                                                 taLeftJustify),
                 Prop<&THeaderSection::AllowClick, &THeaderSection::SetAllowClick>("AllowClick", tiBoolean(), 1),
                 Prop<&THeaderSection::AutoSize, &THeaderSection::SetAutoSize>("AutoSize", tiBoolean(), 0),
                 Prop<&THeaderSection::ImageIndex, &THeaderSection::SetImageIndex>("ImageIndex", tiImageIndex(), -1),
                 Prop<&THeaderSection::MaxWidth, &THeaderSection::SetMaxWidth>("MaxWidth", tiInteger(), 10000),
                 Prop<&THeaderSection::MinWidth, &THeaderSection::SetMinWidth>("MinWidth", tiInteger(), 0),
                 Prop<&THeaderSection::Text, &THeaderSection::SetText>("Text", tiString()),
                 Prop<&THeaderSection::Width, &THeaderSection::SetWidth>("Width", tiInteger(), 50)})

THeaderSection::THeaderSection(TCollection* collection) : TCollectionItem(collection) {}

void THeaderSection::SetText(const std::string& v) {
  text_ = v;
  Changed(false);
}
void THeaderSection::SetWidth(int v) {
  // The upper bound is max(minWidth_, maxWidth_), so std::clamp always gets lo <= hi, even when
  // the minimum was raised past the maximum. For min 30 and max 20, any v becomes 30.
  width_ = std::clamp(v, minWidth_, std::max(minWidth_, maxWidth_));
  Changed(true);
}
void THeaderSection::SetMinWidth(int v) {
  // A negative minimum is stored as 0. maxWidth_ is left alone, so the minimum may exceed it, and
  // SetWidth then lets the minimum win.
  minWidth_ = std::max(0, v);
  if (width_ < minWidth_) SetWidth(minWidth_);
}
void THeaderSection::SetMaxWidth(int v) {
  // A width above the new maximum is re-clamped through SetWidth. If the new maximum is below
  // minWidth_, the minimum wins: with min 40 and width 50, SetMaxWidth(20) leaves width 40.
  maxWidth_ = std::max(0, v);
  if (width_ > maxWidth_) SetWidth(maxWidth_);
}
void THeaderSection::SetAlignment(TAlignment v) {
  alignment_ = v;
  Changed(false);
}
void THeaderSection::SetImageIndex(int v) {
  imageIndex_ = v;
  Changed(false);
}

// Sums the widths of the sections with a lower index, one pass per call. For widths 50, 80, 60 the
// third section's Left is 130. An item outside any collection gives 0.
int THeaderSection::Left() const {
  int left = 0;
  if (TCollection* c = Collection())
    for (int i = 0; i < Index(); ++i) left += static_cast<THeaderSection*>(c->Items(i))->Width();
  return left;
}

std::string THeaderSection::DisplayName() const { return text_.empty() ? TCollectionItem::DisplayName() : text_; }

// Copies the fields directly, not through the setters, so no clamping runs and Changed is called
// only once at the end. Sources that are not sections go to the base Assign.
void THeaderSection::Assign(TPersistent* source) {
  if (auto* s = As<THeaderSection>(source)) {
    text_ = s->text_;
    width_ = s->width_;
    minWidth_ = s->minWidth_;
    maxWidth_ = s->maxWidth_;
    alignment_ = s->alignment_;
    allowClick_ = s->allowClick_;
    autoSize_ = s->autoSize_;
    imageIndex_ = s->imageIndex_;
    Changed(false);
    return;
  }
  TCollectionItem::Assign(source);
}

QV_DEFINE_CLASS(THeaderSections, TCollection, {})

THeaderSections::THeaderSections(TCustomHeaderControl* owner)
    : TCollection(&THeaderSection::StaticClassInfo(), owner), owner_(owner) {}

// Any change to any item re-sends every section. A collection created without an owner ignores
// changes.
void THeaderSections::Update(TCollectionItem*) {
  if (owner_) owner_->PushSections();
}

// ---- header control --------------------------------------------------------------------

QV_DEFINE_CLASS(TCustomHeaderControl, TWinControl, {})

const TPropInfo* TCustomHeaderControl::CatalogProp(std::string_view name) {
  using C = TCustomHeaderControl;
  // Built once, on the first lookup. TWinControl::CatalogProp is passed as the base for properties
  // this list does not declare.
  static const TPropCatalogue catalogue(
      {Prop<&C::DragReorder, &C::SetDragReorder>("DragReorder", tiBoolean(), 0),
       Prop<&C::FullDrag, &C::SetFullDrag>("FullDrag", tiBoolean(), 1),
       Prop<&C::HotTrack, &C::SetHotTrack>("HotTrack", tiBoolean(), 0),
       Prop<&C::Images, &C::SetImages>("Images", ClassType<TCustomImageList>("TCustomImageList")),
       Prop<&C::Sections, &C::SetSections>("Sections", ClassType<THeaderSections>("THeaderSections")),
       Prop<&C::Style, &C::SetStyle>("Style", tiHeaderStyle(), hsButtons),
       Event<&C::FOnDrawSection>("OnDrawSection", "TDrawSectionEvent"),
       Event<&C::FOnSectionClick>("OnSectionClick", "TSectionNotifyEvent"),
       Event<&C::FOnSectionDrag>("OnSectionDrag", "TSectionDragEvent"),
       Event<&C::FOnSectionEndDrag>("OnSectionEndDrag", "TNotifyEvent"),
       Event<&C::FOnSectionResize>("OnSectionResize", "TSectionNotifyEvent"),
       Event<&C::FOnSectionTrack>("OnSectionTrack", "TSectionTrackEvent")},
      &TWinControl::CatalogProp);
  return catalogue.Find(name);
}

TCustomHeaderControl::TCustomHeaderControl(TComponent* owner)
    : TWinControl(owner), sections_(new THeaderSections(this)) {
  // Default size is 170 by 17, and the control docks to the top of its parent.
  InitGeometry(0, 0, 170, 17);
  SetAlign(alTop);
}

TCustomHeaderControl::~TCustomHeaderControl() {
  MarkDestroying();
  // Unhooks the image list first, so it does not call ImageListChanged on a control that is being
  // torn down. The peer is destroyed while sections_ still exists.
  if (images_) images_->RemoveObserver(this);
  if (Peer()) DestroyPeer();
  delete sections_;
}

void TCustomHeaderControl::SetImages(TCustomImageList* v) {
  // Setting the same list again does nothing. Otherwise the old list loses both its observer link
  // and its free notification, and the new list gets both.
  if (v == images_) return;
  if (images_) {
    images_->RemoveObserver(this);
    images_->RemoveFreeNotification(this);
  }
  images_ = v;
  if (v) {
    v->AddObserver(this);
    v->FreeNotification(this);
  }
  // Re-sends the sections so each one picks up its image from the new list, or none.
  PushSections();
}

void TCustomHeaderControl::Notification(TComponent* component, TOperation operation) {
  TWinControl::Notification(component, operation);
  // The image list is being freed. Dropping images_ stops PushSections from reading a dead list,
  // and the push redraws the sections without images.
  if (operation == opRemove && component == images_) {
    images_ = nullptr;
    PushSections();
  }
}

int TCustomHeaderControl::SectionAt(int x, int y) const {
  // A live peer answers directly. Otherwise a y outside [0, Height) misses, and x is matched
  // against the section widths.
  if (HeaderPeer()) return HeaderPeer()->SectionAt({x, y});
  if (y < 0 || y >= Height()) return -1;
  std::vector<int> widths;
  for (int i = 0; i < sections_->Count(); ++i) widths.push_back(sections_->Items(i)->Width());
  return SectionOfX(widths, x);
}

void TCustomHeaderControl::SectionClick(THeaderSection* section) {
  // A null section, or one whose AllowClick is false, fires no event.
  if (!section || !section->AllowClick()) return;
  TEventScope busy(this);
  CallEvent<THCSectionNotifyEvent>(FOnSectionClick, this, section);
}

void TCustomHeaderControl::HeaderSectionClicked(int index) {
  // The peer reports indices, so one outside the collection is ignored.
  if (index >= 0 && index < sections_->Count()) SectionClick(sections_->Items(index));
}

void TCustomHeaderControl::HeaderSectionResized(int index, int width) {
  if (index < 0 || index >= sections_->Count()) return;
  THeaderSection* s = sections_->Items(index);
  // StoreWidth skips the min/max clamp and the Changed call that SetWidth makes, so the width the
  // user dragged is kept as it is.
  s->StoreWidth(width);
  TEventScope busy(this);
  CallEvent<THCSectionNotifyEvent>(FOnSectionResize, this, s);
}

void TCustomHeaderControl::PushSections() {
  THeaderPeer* p = HeaderPeer();
  if (!p) return;
  std::vector<THeaderSectionInfo> infos;
  for (int i = 0; i < sections_->Count(); ++i) {
    THeaderSection* s = sections_->Items(i);
    // Without an image list every section gets a null image, whatever its ImageIndex.
    infos.push_back({s->Text(), s->Width(), s->Alignment(), images_ ? images_->Image(s->ImageIndex()) : nullptr});
  }
  p->SetSections(infos);
}

std::unique_ptr<TWidgetPeer> TCustomHeaderControl::CreatePeer() {
  return KeepPeer(TPeerFactory<THeaderPeer>::Create(PeerKind(), this), headerPeer_);
}

void TCustomHeaderControl::InitPeer() {
  // The base setup runs first. The control is then registered as the peer's source before the
  // first push, so the peer can call back.
  TWinControl::InitPeer();
  HeaderPeer()->SetSource(this);
  PushSections();
}

QV_DEFINE_CLASS(THeaderControl, TCustomHeaderControl,
                PublishList({},
                            "Align Anchors BiDiMode BorderWidth DragCursor DragKind DragMode DragReorder Enabled "
                            "Font FullDrag HotTrack Images Constraints Sections ShowHint Style ParentBiDiMode "
                            "ParentFont ParentShowHint PopupMenu Visible OnContextPopup OnDragDrop OnDragOver "
                            "OnEndDock OnEndDrag OnMouseActivate OnMouseDown OnMouseEnter OnMouseLeave OnMouseMove "
                            "OnMouseUp OnDrawSection OnResize OnSectionClick OnSectionResize OnSectionTrack "
                            "OnSectionDrag OnSectionEndDrag OnStartDock OnStartDrag",
                            &TCustomHeaderControl::CatalogProp))

// ---- the older header ------------------------------------------------------------------

const TPropInfo* THeader::CatalogProp(std::string_view name) {
  using C = THeader;
  static const TPropCatalogue catalogue(
      {Prop<&C::AllowResize, &C::SetAllowResize>("AllowResize", tiBoolean(), 1),
       Prop<&C::BorderStyle, &C::SetBorderStyle>("BorderStyle", tiBorderStyle(), bsSingle),
       Prop<&C::Sections, &C::SetSections>("Sections", ClassType<TStrings>("TStrings")),
       Event<&C::FOnSized>("OnSized", "TSectionEvent"), Event<&C::FOnSizing>("OnSizing", "TSectionEvent")},
      &TWinControl::CatalogProp);
  return catalogue.Find(name);
}

QV_DEFINE_CLASS(THeader, TWinControl,
                PublishList({},
                            "Align Anchors AllowResize BorderStyle Constraints DragCursor DragKind DragMode Enabled "
                            "Font ParentFont ParentShowHint PopupMenu Sections ShowHint TabOrder TabStop Visible "
                            "OnContextPopup OnDragDrop OnDragOver OnEndDock OnEndDrag OnMouseDown OnMouseMove "
                            "OnMouseUp OnSized OnSizing OnStartDock OnStartDrag",
                            &THeader::CatalogProp))

THeader::THeader(TComponent* owner) : TWinControl(owner), sections_(new TItemStrings(this)) {
  // Default size is 250 by 25.
  InitGeometry(0, 0, 250, 25);
}

THeader::~THeader() {
  MarkDestroying();
  if (Peer()) DestroyPeer();
  delete sections_;
}

int THeader::SectionWidth(int index) const {
  // The bound is the number of lines, not widths_.size(). With 3 lines and widths_ {100},
  // SectionWidth(2) returns the default 64 and SectionWidth(3) throws.
  if (index < 0 || index >= sections_->Count())
    throw EToolkitError("EListError", FormatMessage("List index out of bounds (%d)", index));
  return size_t(index) < widths_.size() ? widths_[size_t(index)] : 64;
}

void THeader::SetSectionWidth(int index, int width) {
  // Called only for its bounds check, so an index out of range throws before widths_ is touched.
  SectionWidth(index);
  // Any missing widths are filled with 64 first, so the index is valid. A negative width is stored
  // as 0.
  widths_.resize(size_t(sections_->Count()), 64);
  widths_[size_t(index)] = std::max(0, width);
  PushSections();
}

int THeader::SectionAt(int x, int y) const {
  if (HeaderPeer()) return HeaderPeer()->SectionAt({x, y});
  if (y < 0 || y >= Height()) return -1;
  std::vector<int> widths;
  for (int i = 0; i < sections_->Count(); ++i) widths.push_back(SectionWidth(i));
  return SectionOfX(widths, x);
}

void THeader::ItemInserted(int index, const std::string&) {
  // Keeps widths_ lined up with the lines by inserting a 64 at the same index. An index past the
  // end is skipped, because reads there already default to 64.
  if (size_t(index) <= widths_.size()) widths_.insert(widths_.begin() + index, 64);
  PushSections();
}

void THeader::ItemDeleted(int index) {
  // Removes the width of the deleted line, so the lines after it keep their own widths.
  if (size_t(index) < widths_.size()) widths_.erase(widths_.begin() + index);
  PushSections();
}

void THeader::ItemsReset() {
  // After the lines are replaced, widths_ is cut or padded with 64 to the new count. The widths it
  // keeps stay by position.
  widths_.resize(size_t(sections_->Count()), 64);
  PushSections();
}

void THeader::HeaderSectionResized(int index, int width) {
  // Unlike SetSectionWidth, the peer's width is stored without a floor of 0 and is not pushed
  // back. Only OnSized fires.
  if (index < 0 || index >= sections_->Count()) return;
  widths_.resize(size_t(sections_->Count()), 64);
  widths_[size_t(index)] = width;
  TEventScope busy(this);
  CallEvent<TSectionEvent>(FOnSized, this, index, width);
}

void THeader::PushSections() {
  THeaderPeer* p = HeaderPeer();
  if (!p) return;
  std::vector<THeaderSectionInfo> infos;
  // Only text and width are filled in; the other fields of THeaderSectionInfo keep their defaults.
  for (int i = 0; i < sections_->Count(); ++i) infos.push_back({sections_->Get(i), SectionWidth(i)});
  p->SetSections(infos);
}

std::unique_ptr<TWidgetPeer> THeader::CreatePeer() {
  return KeepPeer(TPeerFactory<THeaderPeer>::Create(PeerKind(), this), headerPeer_);
}

void THeader::InitPeer() {
  TWinControl::InitPeer();
  HeaderPeer()->SetSource(this);
  PushSections();
}

}  // namespace qv

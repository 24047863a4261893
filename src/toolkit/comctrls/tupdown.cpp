/*
 * Keeps an integer position inside the range between Min and Max, accepting either order of the
 * two, and mirrors it as text in an optional associate control. Reads go back to the associate
 * first, so a number typed there becomes the position before Position or Click use it. Click steps
 * by Increment, wrapping or stopping at the ends, and lets OnChanging veto the step. The range
 * peer is given orientation, range and position in InitPeer and the new position on each
 * SetPosition. PlaceBeside fits the arrows against the associate's edge unless the component is
 * loading.
 */
#include "toolkit/comctrls/tupdown.h"

#include <algorithm>
#include <cstdlib>
#include "toolkit/kernel/publish.h"

namespace qv {

namespace {
// Each enum type info is built once, on the first call, in a function-local static that every use
// shares.
const TTypeInfo* tiAlignButton() {
  static const TTypeInfo t = TTypeInfo::Enum("TUDAlignButton", {"udLeft", "udRight"});
  return &t;
}
const TTypeInfo* tiOrientation() {
  static const TTypeInfo t = TTypeInfo::Enum("TUDOrientation", {"udHorizontal", "udVertical"});
  return &t;
}

// The number with a comma between groups of three digits when thousands is on.
std::string Format(int v, bool thousands) {
  // Converting to long long before std::abs keeps the most negative int from overflowing.
  std::string digits = std::to_string(std::abs(static_cast<long long>(v)));
  // Commas go in from the right, every three digits: 1234567 gives "1234,567" at i = 4, then
  // "1,234,567" at i = 1.
  if (thousands)
    for (int i = int(digits.size()) - 3; i > 0; i -= 3) digits.insert(size_t(i), ",");
  return v < 0 ? "-" + digits : digits;
}

// The associate's text as a number (group commas and blanks ignored); false when it is none.
bool Parse(const std::string& text, int& v) {
  std::string s;
  for (char c : text)
    if (c != ',' && c != ' ') s += c;
  // A text of only commas and blanks counts as no number.
  if (s.empty()) return false;
  char* end = nullptr;
  long n = std::strtol(s.c_str(), &end, 10);
  // Any leftover character rejects the text: "12a" stops at 'a', and a lone "-" leaves end at its
  // start. Commas are dropped wherever they stand, so "1,2,3" reads as 123.
  if (*end) return false;
  v = int(n);
  return true;
}
}  // namespace

using S = TUpDown;
// Registers TUpDown's own properties with their defaults and its three events; the long string
// lists the published names, inherited ones included, and TWinControl::CatalogProp is passed for
// those.
QV_DEFINE_CLASS(
    TUpDown, TWinControl,
    PublishList({Prop<&S::AlignButton, &S::SetAlignButton>("AlignButton", tiAlignButton(), udRight),
                 Prop<&S::ArrowKeys, &S::SetArrowKeys>("ArrowKeys", tiBoolean(), 1),
                 Prop<&S::Associate, &S::SetAssociate>("Associate", ClassType<TWinControl>("TWinControl")),
                 Prop<&S::Increment, &S::SetIncrement>("Increment", tiInteger(), 1),
                 Prop<&S::Max, &S::SetMax>("Max", tiInteger(), 100), Prop<&S::Min, &S::SetMin>("Min", tiInteger(), 0),
                 Prop<&S::Orientation, &S::SetOrientation>("Orientation", tiOrientation(), udVertical),
                 Prop<&S::Position, &S::SetPosition>("Position", tiInteger(), 0),
                 Prop<&S::Thousands, &S::SetThousands>("Thousands", tiBoolean(), 1),
                 Prop<&S::Wrap, &S::SetWrap>("Wrap", tiBoolean(), 0),
                 Event<&S::FOnChanging>("OnChanging", "TUDChangingEvent"),
                 Event<&S::FOnChangingEx>("OnChangingEx", "TUDChangingEventEx"),
                 Event<&S::FOnClick>("OnClick", "TUDClickEvent")},
                "AlignButton Anchors Associate ArrowKeys DoubleBuffered Enabled Hint Min Max Increment "
                "Constraints Orientation ParentDoubleBuffered ParentShowHint PopupMenu Position ShowHint "
                "TabOrder TabStop Thousands Visible Wrap OnChanging OnChangingEx OnContextPopup OnClick "
                "OnEnter OnExit OnMouseActivate OnMouseDown OnMouseEnter OnMouseLeave OnMouseMove OnMouseUp",
                &TWinControl::CatalogProp))

TUpDown::TUpDown(TComponent* owner) : TWinControl(owner) { InitGeometry(0, 0, 17, 25); }

// Unregisters from the associate so it has no pointer left to this up-down once it is gone.
TUpDown::~TUpDown() {
  if (associate_) associate_->RemoveFreeNotification(this);
}

// The associate's text is read first, so a number typed there wins over the stored position; the
// const_cast is needed because this getter updates position_.
int TUpDown::Position() const {
  const_cast<TUpDown*>(this)->ReadAssociate();
  return position_;
}

// Passing the old position through SetPosition pulls it back inside the new range and pushes the
// result to the peer and the associate.
void TUpDown::SetMin(int v) {
  min_ = v;
  SetPosition(position_);
}

void TUpDown::SetMax(int v) {
  max_ = v;
  SetPosition(position_);
}

// Clamping between the smaller and larger bound lets Min exceed Max: with Min 10 and Max 0,
// SetPosition(15) gives 10.
void TUpDown::SetPosition(int v) {
  position_ = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
  if (TRangePeer* p = PeerView(rangePeer_)) p->SetPosition(position_);
  ShowInAssociate();
}

void TUpDown::SetThousands(bool v) {
  thousands_ = v;
  ShowInAssociate();
}

void TUpDown::SetAssociate(TWinControl* v) {
  // Being its own associate or re-setting the same control is ignored.
  if (v == associate_ || v == this) return;
  if (associate_) associate_->RemoveFreeNotification(this);
  associate_ = v;
  if (!v) return;
  v->FreeNotification(this);
  // While loading, layout and text wait; Loaded writes the text.
  if (ComponentState() & csLoading) return;
  PlaceBeside();
  ShowInAssociate();
}

void TUpDown::SetAlignButton(TUDAlignButton v) {
  alignButton_ = v;
  PlaceBeside();
}

void TUpDown::SetOrientation(TUDOrientation v) {
  if (orientation_ == v) return;
  orientation_ = v;
  // Without an associate, width and height swap, so the default 17 by 25 becomes 25 by 17.
  if (!(ComponentState() & csLoading) && !associate_) SetBounds(Left(), Top(), Height(), Width());
  if (TRangePeer* p = PeerView(rangePeer_)) p->SetVertical(v == udVertical);
}

// The arrows take the associate's height and stand at its right (left) edge, which moves in by
// the arrows' width.
void TUpDown::PlaceBeside() {
  // placing_ keeps the associate's SetBounds from re-entering this method while controls move.
  if (!associate_ || placing_ || (ComponentState() & csLoading)) return;
  placing_ = true;
  if (associate_->Parent() != Parent() && associate_->Parent()) SetParent(associate_->Parent());
  int w = Width();
  // With an associate 121 wide and arrows 17 wide, the associate shrinks to 104 and the arrows
  // start at its left plus 104.
  int aw = std::max(0, associate_->Width() - w);
  if (alignButton_ == udRight) {
    associate_->SetBounds(associate_->Left(), associate_->Top(), aw, associate_->Height());
    SetBounds(associate_->Left() + aw, associate_->Top(), w, associate_->Height());
  } else {
    // The associate moves right by the arrows' width first, so the arrows land at its old left
    // edge.
    associate_->SetBounds(associate_->Left() + w, associate_->Top(), aw, associate_->Height());
    SetBounds(associate_->Left() - w, associate_->Top(), w, associate_->Height());
  }
  placing_ = false;
}

// A loaded up-down stands where the form put it; only the associate's text is refreshed.
void TUpDown::Loaded() {
  TWinControl::Loaded();
  ShowInAssociate();
}

void TUpDown::ShowInAssociate() {
  // Nothing is written while loading, so half-loaded values never reach the associate.
  if (associate_ && !(ComponentState() & csLoading)) associate_->SetText(Format(position_, thousands_));
}

void TUpDown::ReadAssociate() {
  int v;
  // A text that is not a number leaves position_ as it was.
  if (associate_ && Parse(associate_->GetText(), v))
    position_ = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
}

void TUpDown::Click(TUDBtnType button) {
  TEventScope scope(this);
  ReadAssociate();
  int lo = std::min(min_, max_), hi = std::max(min_, max_);
  // btNext steps up when Min is not above Max and down when the range is reversed.
  int dir = (button == btNext) == (min_ <= max_) ? 1 : -1;
  // The sum is done in long long so a step past an int limit cannot overflow. With position 98,
  // Increment 5 and range 0 to 100, next is 103, which becomes 0 with Wrap and 100 without.
  long long next = static_cast<long long>(position_) + static_cast<long long>(dir) * increment_;
  if (next > hi) next = wrap_ ? lo : hi;
  if (next < lo) next = wrap_ ? hi : lo;
  bool allow = true;
  CallEvent<TUDChangingEvent>(FOnChanging, this, &allow);
  // The OnChanging handler may have freed this control, so nothing more is touched then.
  if (FreePending()) return;
  if (allow && next != position_) SetPosition(int(next));
  // OnClick still fires when the position stood still at an end.
  if (allow) CallEvent<TUDClickEvent>(FOnClick, this, button);
}

void TUpDown::PeerScrolled(int code, int& pos) {
  // The scrolled position reported back is the one after Click's clamping, wrapping or veto.
  Click(code == scLineUp ? btNext : btPrev);
  pos = position_;
}

void TUpDown::Notification(TComponent* component, TOperation operation) {
  TWinControl::Notification(component, operation);
  // Drops the pointer when the associate is destroyed so later reads and writes skip it.
  if (operation == opRemove && component == associate_) associate_ = nullptr;
}

std::unique_ptr<TWidgetPeer> TUpDown::CreatePeer() {
  // KeepPeer also stores the new peer in rangePeer_, which SetPosition and InitPeer use.
  return KeepPeer(TPeerFactory<TRangePeer>::Create(PeerKind(), this), rangePeer_);
}

void TUpDown::InitPeer() {
  TWinControl::InitPeer();
  TRangePeer* p = PeerView(rangePeer_);
  // The range peer learns orientation, range and position only after the base initialisation.
  p->SetVertical(orientation_ == udVertical);
  p->SetRange(min_, max_);
  p->SetPosition(position_);
}

}  // namespace qv

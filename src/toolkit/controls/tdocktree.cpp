/*
 * Lays out the clients docked in a site as a tree of zones whose edges are kept as fractions of
 * the site's docking area, so a resize only needs a fresh layout. InsertControl and RemoveControl
 * edit the tree, and Prune then collapses containers left empty or with one child. ResetBounds
 * runs Layout, which turns the fractions into pixels and moves each visible client. SaveToStream
 * and LoadFromStream write and rebuild the tree in a little-endian record format. The captioned
 * subclass paints a caption bar with a close button over client zones, and drag-dock objects sit
 * in a static list so a freed control can be cleared from all of them.
 */
#include "toolkit/controls/tdocktree.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "toolkit/backend/widgetbackend.h"
#include "toolkit/controls/tcontrol.h"
#include "toolkit/controls/twincontrol.h"
#include "toolkit/graphics/tbrush.h"
#include "toolkit/graphics/tcanvas.h"
#include "toolkit/graphics/tfont.h"
#include "toolkit/graphics/tpen.h"
#include "toolkit/kernel/etoolkiterror.h"
#include "toolkit/kernel/publish.h"
#include "toolkit/kernel/tstream.h"

namespace qv {

// A zone with a control is shown exactly when that control is visible; a container is shown when
// any descendant is, so a zone with neither control nor children is never shown.
bool TDockZone::Shown() const {
  if (Control) return Control->Visible();
  for (const auto& c : Children)
    if (c->Shown()) return true;
  return false;
}

namespace {

// The function-local static holds the factory Create calls; SetDefaultClass replaces it, which
// affects only trees created afterwards.
TDockTree::TFactory& defaultFactory() {
  static TDockTree::TFactory factory = [](TWinControl* site) { return std::make_unique<TDockTree>(site); };
  return factory;
}

// Top and bottom drops stack rows, left and right drops stack columns; any other align gives no
// orientation and InsertControl picks one.
TDockOrientation orientationOf(TAlign align) {
  switch (align) {
    case alTop:
    case alBottom: return doHorizontal;
    case alLeft:
    case alRight: return doVertical;
    default: return doNoOrient;
  }
}

// The start and end of a fractional rectangle along the axis a zone of orientation o splits.
double fracStart(const TDockFrac& f, TDockOrientation o) { return o == doHorizontal ? f.Top : f.Left; }
double fracEnd(const TDockFrac& f, TDockOrientation o) { return o == doHorizontal ? f.Bottom : f.Right; }

// Pre-order walk: the zone itself, then each child subtree depth-first.
void forEachZone(TDockZone* zone, const std::function<void(TDockZone*)>& fn) {
  fn(zone);
  for (auto& c : zone->Children) forEachZone(c.get(), fn);
}

}  // namespace

void TDockTree::SetDefaultClass(TFactory factory) { defaultFactory() = factory; }

std::unique_ptr<TDockTree> TDockTree::Create(TWinControl* site) { return defaultFactory()(site); }

TDockTree::TDockTree(TWinControl* site) : site_(site), top_(std::make_unique<TDockZone>()) {}

TDockTree::~TDockTree() = default;

// The walk never stops early, so if a control sat in two zones the last in pre-order would win;
// InsertControl refuses controls already present.
TDockZone* TDockTree::FindZone(const TControl* control) const {
  TDockZone* found = nullptr;
  if (control)
    forEachZone(top_.get(), [&](TDockZone* z) {
      if (z->Control == control) found = z;
    });
  return found;
}

TRect TDockTree::DockArea() const {
  TRect r = site_->ClientRect();
  site_->AdjustClientRect(r);
  return r;
}

// Each edge is rounded on its own, so neighbouring zones that share a fraction share a pixel edge.
// Example: area Left 10, width 200, f.Left 0.25 gives 10 + 50 = 60.
TRect TDockTree::ToPixels(const TDockFrac& f) const {
  TRect a = DockArea();
  auto at = [](int start, int len, double frac) { return start + int(std::lround(frac * len)); };
  return {at(a.Left, a.Width(), f.Left), at(a.Top, a.Height(), f.Top), at(a.Left, a.Width(), f.Right),
          at(a.Top, a.Height(), f.Bottom)};
}

// ---- structure -----------------------------------------------------------------------------

void TDockTree::InsertControl(TControl* control, TAlign align, TControl* dropOn) {
  // The early ResetBounds refreshes every shown zone's Frac, which the sizing below reads as the
  // container's extent.
  if (!control || FindZone(control)) return;
  ResetBounds();
  auto zone = std::make_unique<TDockZone>();
  zone->Control = control;
  TDockZone* target = dropOn && dropOn != control ? FindZone(dropOn) : nullptr;
  if (!target) target = top_.get();
  // The container is the zone whose child list gains the new zone: the top zone for a drop on the
  // site, else the target's parent.
  TDockZone* container = target == top_.get() ? target : target->Parent;
  TDockOrientation o = orientationOf(align);
  bool before = align == alTop || align == alLeft;
  // Without a direction from the align, the container keeps its orientation, or columns are used
  // if it has none.
  if (o == doNoOrient) o = container->Orientation != doNoOrient ? container->Orientation : doVertical;

  if (top_->Children.empty()) {
    // The first client fills the site.
    zone->Parent = top_.get();
    top_->Orientation = doNoOrient;
    top_->Children.push_back(std::move(zone));
    ResetBounds();
    return;
  }

  TDockZone* inserted = zone.get();
  size_t index = 0;
  // A wrapper is needed only when the direction changes and the container already has several
  // children; a container with one child just takes the new orientation.
  if (container->Orientation != o && container->Children.size() > 1) {
    // Another direction: the target and the new zone share a new zone in its place.
    auto wrap = std::make_unique<TDockZone>();
    wrap->Orientation = o;
    wrap->Frac = target->Frac;
    // For the top zone, all current children move into the wrapper, which keeps the top's old
    // orientation and spans the whole site; the top then holds the wrapper and the new zone along
    // o.
    if (target == top_.get()) {
      wrap->Children = std::move(top_->Children);
      wrap->Orientation = top_->Orientation;
      for (auto& c : wrap->Children) c->Parent = wrap.get();
      wrap->Parent = top_.get();
      wrap->Limit = 1;
      top_->Children.clear();
      top_->Children.push_back(std::move(wrap));
      top_->Orientation = o;
      container = top_.get();
      index = before ? 0 : 1;
    } else {
      // Elsewhere the wrapper replaces the target in its container and takes the target's limit,
      // since that limit is measured along the container's axis.
      auto it = std::find_if(container->Children.begin(), container->Children.end(),
                             [&](const auto& c) { return c.get() == target; });
      wrap->Limit = target->Limit;
      wrap->Parent = container;
      std::unique_ptr<TDockZone> old = std::move(*it);
      old->Parent = wrap.get();
      wrap->Children.push_back(std::move(old));
      TDockZone* w = wrap.get();
      *it = std::move(wrap);
      container = w;
      index = before ? 0 : 1;
    }
  } else {
    container->Orientation = o;
    if (target == top_.get()) {
      index = before ? 0 : container->Children.size();
    } else {
      auto it = std::find_if(container->Children.begin(), container->Children.end(),
                             [&](const auto& c) { return c.get() == target; });
      // The new zone goes directly before or after the target.
      index = size_t(it - container->Children.begin()) + (before ? 0 : 1);
    }
  }
  zone->Parent = container;
  container->Children.insert(container->Children.begin() + long(index), std::move(zone));

  // Sizes along the container's axis: the new zone takes the client's size (at most half the
  // container); the others keep their proportions in the rest.
  TDockOrientation ax = container->Orientation;
  // Example: the container spans 0..1, the area is 400 pixels wide and the control 100, so share
  // is 0.25 and rest 0.75. Existing children with old limits 0.5 and 1 get 0.375 each, which gives
  // limits 0.375 and 0.75, and a new zone at the end ends at 1.
  double a = fracStart(container->Frac, ax), b = fracEnd(container->Frac, ax), extent = b - a;
  TRect area = DockArea();
  int areaLen = ax == doHorizontal ? area.Height() : area.Width();
  int want = ax == doHorizontal ? control->Height() : control->Width();
  // A zero-length area gives the new zone half the extent; the clamp also caps an oversized
  // control at half.
  double share = areaLen > 0 ? double(want) / areaLen : extent / 2;
  share = std::clamp(share, 0.0, extent / 2);
  double rest = extent - share, pos = a, prev = a;
  for (auto& c : container->Children) {
    double size;
    if (c.get() == inserted) {
      size = share;
    } else {
      // The old limits are read before they are overwritten, because each child's old start is the
      // previous child's old far edge.
      double oldEnd = c->Limit, oldStart = prev;
      prev = oldEnd;
      size = extent > 0 ? (oldEnd - oldStart) * rest / extent : 0;
      if (container->Children.size() == 2) size = rest;  // a split of one zone: the rest
    }
    pos += size;
    c->Limit = pos;
  }
  // Pins the far edge exactly to the container's end, absorbing any floating-point drift.
  container->Children.back()->Limit = b;
  ResetBounds();
}

// Limits are far edges and each child starts where the previous one ends, so removing a middle
// zone lets the following sibling grow back over its space. Only a removed last zone needs its
// limit handed to the new last sibling.
void TDockTree::RemoveControl(TControl* control) {
  TDockZone* zone = FindZone(control);
  if (!zone) return;
  TDockZone* parent = zone->Parent;
  auto& list = parent->Children;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == zone; });
  double limit = zone->Limit;
  bool last = it + 1 == list.end();
  list.erase(it);
  if (last && !list.empty()) list.back()->Limit = limit;
  Prune(parent);
  // No layout while the site is being destroyed.
  if (!site_->Destroying()) ResetBounds();
}

// A zone left empty goes; a zone left with one child gives its place to that child.
void TDockTree::Prune(TDockZone* zone) {
  // When the top's only child is a container, that child's children are lifted into the top. A top
  // with at most one child then has no orientation, and that child spans the whole site.
  if (zone == top_.get()) {
    if (top_->Children.size() == 1 && !top_->Children[0]->Children.empty()) {
      std::unique_ptr<TDockZone> only = std::move(top_->Children[0]);
      top_->Children = std::move(only->Children);
      top_->Orientation = only->Orientation;
      for (auto& c : top_->Children) c->Parent = top_.get();
    }
    if (top_->Children.size() <= 1) {
      top_->Orientation = doNoOrient;
      if (!top_->Children.empty()) top_->Children[0]->Limit = 1;
    }
    return;
  }
  TDockZone* parent = zone->Parent;
  auto& list = parent->Children;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == zone; });
  // An empty container goes the same way a removed client does in RemoveControl.
  if (zone->Children.empty() && !zone->Control) {
    double limit = zone->Limit;
    bool last = it + 1 == list.end();
    list.erase(it);
    if (last && !list.empty()) list.back()->Limit = limit;
  } else if (zone->Children.size() == 1 && !zone->Control) {
    std::unique_ptr<TDockZone> only = std::move(zone->Children[0]);
    // The child takes the container's limit because both are measured along the grandparent's
    // axis.
    only->Limit = zone->Limit;
    only->Parent = parent;
    *it = std::move(only);  // frees the emptied zone
  } else {
    // Nothing changed here, so the parents need no pruning.
    return;
  }
  Prune(parent);
}

// ---- layout --------------------------------------------------------------------------------

void TDockTree::ResetBounds() {
  // loading_ keeps the half-built tree from being laid out while LoadFromStream runs.
  if (loading_ || site_->Destroying()) return;
  Layout(top_.get(), TDockFrac{});
  Invalidate();
}

void TDockTree::Layout(TDockZone* zone, const TDockFrac& f) {
  zone->Frac = f;
  zone->Bounds = ToPixels(f);
  if (TControl* c = zone->Control) {
    // A client's dock orientation is its parent's, or none when it sits directly in no parent.
    c->SetDockOrientation(zone->Parent ? zone->Parent->Orientation : doNoOrient);
    if (c->Visible()) {
      TRect r = zone->Bounds;
      AdjustDockRect(c, r);
      // AdjustDockRect can shrink a small zone below zero, for example a caption taller than the
      // zone, so sizes are floored at zero.
      c->SetBounds(r.Left, r.Top, std::max(0, r.Width()), std::max(0, r.Height()));
    }
  }
  std::vector<TDockZone*> shown;
  for (auto& c : zone->Children)
    if (c->Shown()) shown.push_back(c.get());
  TDockOrientation o = zone->Orientation;
  double start = fracStart(f, o), end = fracEnd(f, o);
  // Each shown child starts where the previous one ended, and its far edge is its limit clamped
  // into range. The last shown child always runs to the end, so hidden trailing zones lose no
  // space. Example: limits 0.3, 0.7 (hidden) and 1 give 0–0.3 and 0.3–1. Without orientation,
  // every child gets the whole of f.
  for (size_t i = 0; i < shown.size(); ++i) {
    TDockZone* c = shown[i];
    double far = i + 1 == shown.size() || o == doNoOrient ? end : std::clamp(c->Limit, start, end);
    TDockFrac cf = f;
    if (o == doHorizontal) {
      cf.Top = start;
      cf.Bottom = far;
    } else if (o == doVertical) {
      cf.Left = start;
      cf.Right = far;
    }
    Layout(c, cf);
    if (o != doNoOrient) start = far;
  }
  // Hidden zones keep their place in the fractions for when they are shown again.
  for (auto& c : zone->Children)
    if (!c->Shown()) {
      // Only Frac and Bounds change; the hidden zone's Limit is left as it was.
      c->Frac = f;
      c->Bounds = ToPixels(f);
      if (c->Control) c->Control->SetDockOrientation(o);
    }
}

TDockZone* TDockTree::ZoneAt(TPoint p) const { return ZoneAt(top_.get(), p); }

// Depth-first: the first zone whose visible control contains p is returned; a container never
// returns itself.
TDockZone* TDockTree::ZoneAt(TDockZone* zone, TPoint p) const {
  if (zone->Control && zone->Control->Visible() && zone->Bounds.Contains(p)) return zone;
  for (auto& c : zone->Children)
    if (c->Shown())
      if (TDockZone* z = ZoneAt(c.get(), p)) return z;
  return nullptr;
}

// An unknown dropOn measures against the whole docking area; on an empty site the whole area is
// returned for any align.
TRect TDockTree::DropRect(TControl* dropOn, TAlign align) const {
  TDockZone* z = FindZone(dropOn);
  TRect r = z ? z->Bounds : DockArea();
  if (!z && top_->Children.empty()) return r;
  switch (align) {
    // Integer halving: a width of 101 gives a 50-pixel half.
    case alLeft: r.Right = r.Left + r.Width() / 2; break;
    case alRight: r.Left = r.Right - r.Width() / 2; break;
    case alTop: r.Bottom = r.Top + r.Height() / 2; break;
    case alBottom: r.Top = r.Bottom - r.Height() / 2; break;
    default: break;
  }
  return r;
}

void TDockTree::Invalidate() const {
  // Repainting is requested only once the site has a native peer.
  if (site_->PeerAllocated()) site_->Invalidate();
}

// ---- stream format -------------------------------------------------------------------------

namespace {

// Little-endian 32-bit, least significant byte first.
void writeInt(TStream* s, int32_t v) {
  uint8_t b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
  s->WriteBuffer(b, 4);
}
void writeByte(TStream* s, uint8_t v) { s->WriteBuffer(&v, 1); }
// A 32-bit length followed by the raw bytes, with no terminator.
void writeName(TStream* s, const std::string& name) {
  writeInt(s, int32_t(name.size()));
  if (!name.empty()) s->WriteBuffer(name.data(), int64_t(name.size()));
}
int32_t readInt(TStream* s) {
  uint8_t b[4];
  s->ReadBuffer(b, 4);
  return int32_t(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24);
}
uint8_t readByte(TStream* s) {
  uint8_t b;
  s->ReadBuffer(&b, 1);
  return b;
}
std::string readName(TStream* s) {
  int32_t n = readInt(s);
  // A negative length, or one longer than the bytes left, throws EReadError before anything is
  // read.
  if (n < 0 || n > s->Size() - s->Position()) throw EToolkitError("EReadError", "Stream read error");
  return s->ReadString(n);
}

// Bytes beyond doVertical are read as no orientation.
TDockOrientation orientationByte(uint8_t b) { return b <= doVertical ? TDockOrientation(b) : doNoOrient; }

}  // namespace

// Layout: version, a relative-limits flag, the top orientation, the hidden named clients, the top
// limit, then one pre-order record per zone (level, orientation, limit × 10000, client name),
// ended by level -1.
void TDockTree::SaveToStream(TStream* stream) const {
  writeInt(stream, kVersion);
  writeByte(stream, 1);  // limits relative to the site's size
  writeByte(stream, uint8_t(top_->Orientation));
  std::vector<std::string> hidden;
  for (int i = 0; i < site_->DockClientCount(); ++i) {
    TControl* c = site_->DockClients(i);
    // Only named clients are listed, because loading finds clients by name.
    if (!c->Visible() && !c->Name().empty()) hidden.push_back(c->Name());
  }
  writeInt(stream, int32_t(hidden.size()));
  for (const auto& n : hidden) writeName(stream, n);
  // Example: a limit of 0.25 is written as 2500.
  auto rel = [](double limit) { return int32_t(std::lround(limit * 10000)); };
  writeInt(stream, rel(top_->Limit));
  std::function<void(const TDockZone*, int)> zone = [&](const TDockZone* z, int level) {
    // Zones with neither children nor a control are not written; the top record at level 0 always
    // is.
    if (level == 0 || !z->Children.empty() || z->Control) {
      writeInt(stream, level);
      writeByte(stream, uint8_t(z->Orientation));
      writeInt(stream, rel(level == 0 ? top_->Limit : z->Limit));
      writeName(stream, z->Control ? z->Control->Name() : std::string());
    }
    for (const auto& c : z->Children) zone(c.get(), level + 1);
  };
  zone(top_.get(), 0);
  writeInt(stream, -1);
}

void TDockTree::LoadFromStream(TStream* stream) {
  int32_t version = readInt(stream);
  // An old-version layout lacks the flag and top-orientation bytes, so its limits are read as
  // absolute pixel positions.
  if (version != kVersion && version != kOldVersion) throw EToolkitError("EStreamError", "Invalid dock layout version");
  bool relative = false;
  TDockOrientation topOrientation = doNoOrient;
  if (version == kVersion) {
    relative = readByte(stream) != 0;
    topOrientation = orientationByte(readByte(stream));
  }
  TComponent* owner = site_->Owner();
  // The owner's components are searched first, then the dock clients by case-insensitive name. The
  // site itself and any control containing it are rejected, so the site is never docked into
  // itself.
  auto find = [&](const std::string& name) -> TControl* {
    if (name.empty()) return nullptr;
    TControl* c = owner ? As<TControl>(owner->FindComponent(name)) : nullptr;
    for (int i = 0; !c && i < site_->DockClientCount(); ++i)
      if (SameText(site_->DockClients(i)->Name(), name)) c = site_->DockClients(i);
    if (c == site_ || (As<TWinControl>(c) && static_cast<TWinControl*>(c)->ContainsControl(site_))) return nullptr;
    return c;
  };
  int32_t hiddenCount = readInt(stream);
  std::vector<std::string> hidden;
  for (int32_t i = 0; i < hiddenCount; ++i) hidden.push_back(readName(stream));
  TRect area = DockArea();
  // Absolute limits are positions along the parent's axis.
  auto frac = [&](int32_t limit, TDockOrientation parentAxis) {
    if (relative) return limit / 10000.0;
    int len = parentAxis == doHorizontal ? area.Height() : area.Width();
    return len > 0 ? double(limit - (parentAxis == doHorizontal ? area.Top : area.Left)) / len : 1.0;
  };
  readInt(stream);  // the top zone's limit: the whole site
  // Read the records first: a broken stream leaves the current layout alone.
  struct Record {
    int32_t level;
    TDockOrientation orientation;
    int32_t limit;
    std::string name;
  };
  std::vector<Record> records;
  for (;;) {
    int32_t level = readInt(stream);
    if (level < 0) break;
    // The elements of a braced initializer are evaluated left to right, so the byte is read before
    // the limit, as written.
    Record r{level, orientationByte(readByte(stream)), readInt(stream), {}};
    r.name = readName(stream);
    records.push_back(std::move(r));
  }

  loading_ = true;
  try {
    // From here on the old tree is gone.
    top_ = std::make_unique<TDockZone>();
    top_->Orientation = topOrientation;
    for (const auto& name : hidden)
      if (TControl* c = find(name)) {
        c->SetVisible(false);
        // Hidden clients are docked here while invisible, so they stay docked but take no zone
        // unless a record names them.
        if (c->HostDockSite() != site_) c->Dock(site_, c->BoundsRect());
      }
    // path[i] is the zone most recently placed at level i; a record at level L attaches to
    // path[L-1].
    std::vector<TDockZone*> path{top_.get()};
    for (const Record& r : records) {
      if (r.level == 0) {
        top_->Orientation = r.orientation;
        path.assign(1, top_.get());
        continue;
      }
      TControl* c = find(r.name);
      // A null entry at this level makes the records below it find a null parent, so the whole
      // subtree is skipped.
      if (!r.name.empty() && (!c || FindZone(c))) {
        // A zone whose client is missing is skipped (its children are too).
        path.resize(std::min(path.size(), size_t(r.level)));
        path.push_back(nullptr);
        continue;
      }
      // The level is clamped to the path length, so a record that jumps several levels deeper
      // attaches to the deepest zone so far. Example: with a path length of 2, a record at level 5
      // gets parent path[1].
      size_t level = std::min(size_t(r.level), path.size());
      TDockZone* parent = path[level - 1];
      if (!parent) {
        path.resize(level);
        path.push_back(nullptr);
        continue;
      }
      auto z = std::make_unique<TDockZone>();
      z->Orientation = r.orientation;
      z->Limit = frac(r.limit, parent->Orientation);
      z->Parent = parent;
      z->Control = c;
      path.resize(level);
      path.push_back(z.get());
      parent->Children.push_back(std::move(z));
      // The zone is added before Dock is called, so FindZone already finds c from here on.
      if (c && c->HostDockSite() != site_) c->Dock(site_, c->BoundsRect());
    }
    // Zones left without clients go.
    std::function<void(TDockZone*)> prune = [&](TDockZone* z) {
      // Children are pruned from the back and bottom-up, so containers emptied by dropped children
      // are removed too.
      for (size_t i = z->Children.size(); i-- > 0;) prune(z->Children[i].get());
      if (z != top_.get()) Prune(z);
    };
    prune(top_.get());
    Prune(top_.get());
  } catch (...) {
    // loading_ is cleared before rethrowing so later layouts are not blocked.
    loading_ = false;
    throw;
  }
  loading_ = false;
  // Clients the layout does not name keep a place at the end.
  for (int i = 0; i < site_->DockClientCount(); ++i)
    if (!FindZone(site_->DockClients(i))) InsertControl(site_->DockClients(i), alRight, nullptr);
  ResetBounds();
}

// ---- captioned tree ------------------------------------------------------------------------

std::string TCaptionedDockTree::CaptionText(const TControl* control) {
  return control->Hint().empty() ? control->Caption() : control->Hint();
}

// The client sits below the caption bar.
void TCaptionedDockTree::AdjustDockRect(TControl*, TRect& rect) const { rect.Top += kCaptionHeight; }

TRect TCaptionedDockTree::CaptionRect(const TDockZone* zone) {
  TRect r = zone->Bounds;
  // The caption is clipped to the zone, so a short zone's caption stays inside it.
  r.Bottom = std::min(r.Bottom, r.Top + kCaptionHeight);
  return r;
}

TRect TCaptionedDockTree::CloseButtonRect(const TDockZone* zone) {
  TRect c = CaptionRect(zone);
  int size = kCaptionHeight - 4;
  // A square of 14 pixels inset 2 from the caption's right end; the left edge is clamped so a
  // narrow caption keeps the button inside. Example: a caption spanning 0..100 at top 0 gives {84,
  // 2, 98, 16}.
  return {std::max(c.Left, c.Right - size - 2), c.Top + 2, c.Right - 2, c.Top + 2 + size};
}

void TCaptionedDockTree::PaintSite(TCanvas* canvas) {
  forEachZone(top_.get(), [&](TDockZone* z) {
    if (!z->Control || !z->Control->Visible()) return;
    TRect c = CaptionRect(z);
    canvas->Brush()->SetColor(clActiveCaption);
    canvas->Pen()->SetColor(clBtnShadow);
    canvas->Rectangle(c);
    canvas->Font()->SetColor(clCaptionText);
    canvas->Brush()->SetStyle(bsClear);
    TRect b = CloseButtonRect(z);
    // The text height centres the caption text vertically; the clip rectangle stops the text
    // before the close button.
    int th = canvas->TextHeight("W");
    canvas->TextRect({c.Left + 3, c.Top, b.Left - 2, c.Bottom}, c.Left + 4, c.Top + (c.Height() - th) / 2,
                     CaptionText(z->Control));
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Pen()->SetColor(clCaptionText);
    canvas->Pen()->SetWidth(2);
    // The close mark is a cross of two diagonal lines inset 3 pixels in the button.
    canvas->MoveTo(b.Left + 3, b.Top + 3);
    canvas->LineTo(b.Right - 3, b.Bottom - 3);
    canvas->MoveTo(b.Right - 3, b.Top + 3);
    canvas->LineTo(b.Left + 3, b.Bottom - 3);
    // Restores the default pen width for later painting.
    canvas->Pen()->SetWidth(1);
  });
}

// Only presses on the caption of a zone with a visible client are taken; other buttons there are
// taken and do nothing.
bool TCaptionedDockTree::MouseDown(TMouseButton button, int x, int y) {
  TDockZone* z = ZoneAt({x, y});
  if (!z || !CaptionRect(z).Contains({x, y})) return false;
  if (button != mbLeft) return true;
  if (CloseButtonRect(z).Contains({x, y})) {
    // Closing waits for the release, so moving off the button before releasing cancels it.
    pressed_ = z->Control;
    return true;
  }
  // Dragging a caption moves its client.
  z->Control->BeginDockDrag();
  return true;
}

// Every release after a close-button press is taken. The client is hidden only when the left
// button comes up over its own close button; hiding keeps its zone.
bool TCaptionedDockTree::MouseUp(TMouseButton button, int x, int y) {
  if (!pressed_) return false;
  TControl* pressed = pressed_;
  pressed_ = nullptr;
  TDockZone* z = FindZone(pressed);
  if (button == mbLeft && z && CloseButtonRect(z).Contains({x, y})) pressed->SetVisible(false);
  return true;
}

// ---- drag-dock objects ---------------------------------------------------------------------

QV_DEFINE_CLASS(TDragDockObject, TObject, {})
QV_DEFINE_CLASS(TDragDockObjectEx, TDragDockObject, {})

namespace {
// Registry of every live drag-dock object: the constructor adds it and the destructor removes it.
std::vector<TDragDockObject*>& liveDragObjects() {
  static std::vector<TDragDockObject*> list;
  return list;
}
}  // namespace

TDragDockObject::TDragDockObject(TControl* control) : control_(control) { liveDragObjects().push_back(this); }

TDragDockObject::~TDragDockObject() {
  auto& list = liveDragObjects();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

// Clears all three pointer roles on every registered object, so none keeps pointing at a freed
// control.
void TDragDockObject::ControlGone(const TControl* control) {
  for (TDragDockObject* d : liveDragObjects()) {
    if (d->control_ == control) d->control_ = nullptr;
    if (d->target_ == control) d->target_ = nullptr;
    if (d->dropOn_ == control) d->dropOn_ = nullptr;
  }
}

// Shows the frame at dockRect_ through the widget backend; EraseDragDockImage hides it.
void TDragDockObject::DrawDragDockImage() { WidgetBackend::ShowDragFrame(dockRect_); }

void TDragDockObject::EraseDragDockImage() { WidgetBackend::HideDragFrame(); }

}  // namespace qv

/*
 * Holds a tree of nodes under a hidden root owned by TTreeNodes, and shows them through a tree
 * peer owned by TCustomTreeView. Attach and Detach carry every structural change: they keep each
 * child's index_ equal to its slot and tell the view before and after. Between BeginUpdate and
 * EndUpdate those per-row messages are skipped and the peer is reset once at the end. Before
 * acting, the view raises its asking events, then uses the removal counter to check a handler did
 * not delete the node. The peer reads nodes and reports user actions through the Item* and Tree*
 * methods, and quiet_ silences events while the view itself drives the peer.
 */
#include "toolkit/comctrls/ttreeview.h"

#include <algorithm>
#include <cstring>
#include "toolkit/backend/widgetbackend.h"
#include "toolkit/kernel/etoolkiterror.h"
#include "toolkit/kernel/publish.h"
#include "toolkit/kernel/standardtypes.h"
#include "toolkit/kernel/tfiler.h"
#include "toolkit/kernel/tutf16.h"

namespace qv {

namespace {

// The style names for the set type below.
const TTypeInfo* tiMultiSelectStyle() {
  static const TTypeInfo t =
      TTypeInfo::Enum("TMultiSelectStyles", {"msControlSelect", "msShiftSelect", "msVisibleOnly", "msSiblingOnly"});
  return &t;
}
const TTypeInfo* tiMultiSelectStyles() {
  static const TTypeInfo t = TTypeInfo::Set("TMultiSelectStyle", tiMultiSelectStyle());
  return &t;
}

// TTreeItem is the opaque handle the peer passes back. These helpers turn it into a node;
// MutableNode drops the const for callbacks that change the node.
const TTreeNode* NodeOf(TTreeItem item) { return static_cast<const TTreeNode*>(item); }
TTreeNode* MutableNode(TTreeItem item) { return const_cast<TTreeNode*>(NodeOf(item)); }

// The 4 bytes are copied in the machine's native byte order, with no conversion. DataReader::Int
// reads them back the same way.
void PutInt(std::string& out, int32_t v) {
  char b[4];
  std::memcpy(b, &v, 4);
  out.append(b, 4);
}

// Reads the 4-byte integers that PutInt writes, throwing EReadError instead of reading past the
// end. data is a reference, so the string must outlive the reader.
struct DataReader {
  const std::string& data;
  size_t pos = 0;
  int32_t Int() {
    if (pos + 4 > data.size()) throw EToolkitError("EReadError", "Stream read error");
    int32_t v;
    std::memcpy(&v, data.data() + pos, 4);
    pos += 4;
    return v;
  }
};

}  // namespace

// What scripts read and set on a node by name; nodes stream with their tree's Items data.
QV_DEFINE_CLASS(TTreeNode, TPersistent,
                std::vector<TPropInfo>{
                    Prop<&TTreeNode::Text, &TTreeNode::SetText>("Text", tiString()),
                    Prop<&TTreeNode::ImageIndex, &TTreeNode::SetImageIndex>("ImageIndex", tiImageIndex(), -1),
                    Prop<&TTreeNode::SelectedIndex, &TTreeNode::SetSelectedIndex>("SelectedIndex", tiInteger(), -1),
                    Prop<&TTreeNode::StateIndex, &TTreeNode::SetStateIndex>("StateIndex", tiInteger(), -1),
                    Prop<&TTreeNode::OverlayIndex, &TTreeNode::SetOverlayIndex>("OverlayIndex", tiInteger(), -1),
                    Prop<&TTreeNode::Expanded, &TTreeNode::SetExpanded>("Expanded", tiBoolean(), 0),
                    Prop<&TTreeNode::Selected, &TTreeNode::SetSelected>("Selected", tiBoolean(), 0),
                    Prop<&TTreeNode::Focused, &TTreeNode::SetFocused>("Focused", tiBoolean(), 0),
                    Prop<&TTreeNode::Parent>("Parent", ClassType<TTreeNode>("TTreeNode")),
                    Prop<&TTreeNode::Count>("Count", tiInteger()),
                    Prop<&TTreeNode::Index>("Index", tiInteger()),
                    Prop<&TTreeNode::Level>("Level", tiInteger()),
                    Prop<&TTreeNode::AbsoluteIndex>("AbsoluteIndex", tiInteger()),
                })
QV_DEFINE_CLASS(TTreeNodes, TPersistent, {})

// ---- nodes ---------------------------------------------------------------------------------

TTreeNode::~TTreeNode() {
  // Children are deleted before their parent. Each attached node (one with a collection and a
  // parent) reports itself through Counted(-1), so a deleted subtree adjusts the count once per
  // node. The hidden root has no parent and is never counted.
  for (TTreeNode* c : children_) delete c;
  if (owner_ && parent_) owner_->Counted(-1);
}

// A node not held by any collection has no view.
TCustomTreeView* TTreeNode::TreeView() const { return owner_ ? owner_->Owner() : nullptr; }

// Top-level nodes hang under the hidden root but report no parent, so callers never see the root.
TTreeNode* TTreeNode::Parent() const { return owner_ && parent_ == owner_->Root() ? nullptr : parent_; }

TTreeNode* TTreeNode::Item(int index) const {
  if (index < 0 || index >= Count())
    throw EToolkitError("EListError", FormatMessage("List index out of bounds (%d)", index));
  return children_[index];
}

// Counts visible ancestors: a top-level node is 0 and its child is 1.
int TTreeNode::Level() const {
  int level = 0;
  for (const TTreeNode* p = Parent(); p; p = p->Parent()) ++level;
  return level;
}

// Nodes before this one in top-down order: earlier siblings' subtrees, then the parent.
int TTreeNode::AbsoluteIndex() const {
  // Walks up from the node; at each level it adds every earlier sibling plus that sibling's whole
  // subtree, whether expanded or not. For example, with A (children A1, A2) then B: for B it
  // counts A, A1 and A2 and gives 3; for A2 it counts A1 and then the parent A and gives 2. A node
  // without a parent gives -1.
  if (!parent_) return -1;
  int n = 0;
  for (const TTreeNode* node = this; node->parent_; node = node->parent_) {
    for (int i = 0; i < node->index_; ++i) {
      const TTreeNode* sib = node->parent_->children_[i];
      ++n;
      // GetNext walks the sibling's subtree in pre-order and stops at the first node that is no
      // longer below it.
      for (const TTreeNode* d = sib->GetFirstChild(); d && d->HasAsParent(sib); d = d->GetNext()) ++n;
    }
    // The hidden root itself is the only node whose parent_ is null.
    if (node->parent_->parent_) ++n;  // the parent itself (not the hidden root)
  }
  return n;
}

// Top-level nodes share the hidden root as parent_, so they see each other as siblings. Null is
// returned past either end.
TTreeNode* TTreeNode::GetNextSibling() const {
  if (!parent_ || index_ + 1 >= parent_->Count()) return nullptr;
  return parent_->children_[index_ + 1];
}

TTreeNode* TTreeNode::GetPrevSibling() const {
  if (!parent_ || index_ == 0) return nullptr;
  return parent_->children_[index_ - 1];
}

// Gives the next node in pre-order, whether or not nodes are expanded. A node with children goes
// to its first child; otherwise the walk climbs to the nearest ancestor with a next sibling. For
// example, after A2 (the last child of A) comes B; the walk ends at the hidden root, whose parent_
// is null.
TTreeNode* TTreeNode::GetNext() const {
  if (!children_.empty()) return children_.front();
  for (const TTreeNode* n = this; n && n->parent_; n = n->parent_)
    if (TTreeNode* s = n->GetNextSibling()) return s;
  return nullptr;
}

bool TTreeNode::IsFirstNode() const { return !Parent() && index_ == 0; }

// Checks every ancestor, not just the direct parent, and never the node itself. The hidden root is
// never matched, because Parent() stops before it.
bool TTreeNode::HasAsParent(const TTreeNode* node) const {
  for (const TTreeNode* p = Parent(); p; p = p->Parent())
    if (p == node) return true;
  return false;
}

// These index and text setters redraw the node's row through the view when there is one.
void TTreeNode::SetText(const std::string& v) {
  text_ = v;
  if (TreeView()) TreeView()->NodeChanged(this);
}

void TTreeNode::SetImageIndex(int v) {
  imageIndex_ = v;
  if (TreeView()) TreeView()->NodeChanged(this);
}

void TTreeNode::SetSelectedIndex(int v) {
  selectedIndex_ = v;
  if (TreeView()) TreeView()->NodeChanged(this);
}

void TTreeNode::SetStateIndex(int v) {
  stateIndex_ = v;
  if (TreeView()) TreeView()->NodeChanged(this);
}

void TTreeNode::SetExpanded(bool v) {
  // Asking to expand a node without children is ignored, so expanded_ is never true on a childless
  // node.
  if (v == expanded_) return;
  if (v && children_.empty()) return;
  TCustomTreeView* tv = TreeView();
  if (tv) {
    TEventScope scope(tv);
    // The removal counter is captured before the event, so the check after it can tell whether a
    // handler deleted this node or destroyed the view.
    const uint64_t removals = tv->Items()->Removals();
    if (!(v ? tv->CanExpand(this) : tv->CanCollapse(this))) return;
    if (tv->Destroying() || !tv->StillHolds(this, removals)) return;  // the event deleted it
    // The flag is set and the peer updated before OnExpanded or OnCollapsed, so handlers see the
    // new state.
    expanded_ = v;
    tv->NodeExpandedChanged(this);
    if (v)
      tv->Expanded(this);
    else
      tv->Collapsed(this);
    return;
  }
  // Without a view the flag is just stored, with no events.
  expanded_ = v;
}

void TTreeNode::Expand(bool recurse) {
  SetExpanded(true);
  if (!recurse) return;
  // Children are visited even when this node's own expansion was vetoed, and each one asks its own
  // OnExpanding.
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->Expand(true);
}

void TTreeNode::Collapse(bool recurse) {
  SetExpanded(false);
  if (!recurse) return;
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->Collapse(true);
}

void TTreeNode::SetSelected(bool v) {
  TCustomTreeView* tv = TreeView();
  if (!tv) {
    selected_ = v;
    return;
  }
  // In single-select mode, selecting goes through the view so that OnChanging and OnChange run and
  // other nodes are cleared. Deselecting below just clears the flag and, if this was the view's
  // node, leaves the view with none, without either event.
  if (v && !tv->MultiSelect()) {
    tv->SetSelected(this);
    return;
  }
  if (v == selected_) return;
  selected_ = v;
  if (!v && tv->selected_ == this) tv->selected_ = nullptr;
  // In multi-select mode, the first node selected while none is current becomes the view's current
  // node.
  if (v && !tv->selected_) tv->selected_ = this;
  tv->NodeSelectedChanged(this);
}

bool TTreeNode::Focused() const { return TreeView() && TreeView()->Selected() == this; }

// Only setting to true does anything; SetFocused(false) leaves the selection as it is.
void TTreeNode::SetFocused(bool v) {
  if (v && TreeView()) TreeView()->SetSelected(this);
}

// An attached node is removed through its collection so the OnDeletion events and the removal
// count happen. A node with no collection or no parent is simply freed.
void TTreeNode::Delete() {
  if (owner_ && parent_)
    owner_->Delete(this);
  else
    delete this;
}

// Children go from last to first through the collection, so each subtree fires its OnDeletion
// events. This needs owner_ to be set.
void TTreeNode::DeleteChildren() {
  while (!children_.empty()) owner_->Delete(children_.back());
}

void TTreeNode::MoveTo(TTreeNode* destination, TNodeAttachMode mode) {
  // Moving a node onto itself or into its own subtree is ignored. A null destination means the top
  // level: first for naAddFirst and naAddChildFirst, last otherwise.
  if (!owner_ || destination == this || (destination && destination->HasAsParent(this))) return;
  TTreeNode* parent;
  int index;
  if (!destination) {
    parent = owner_->Root();
    index = mode == naAddFirst || mode == naAddChildFirst ? 0 : -1;
  } else
    switch (mode) {
      case naAdd:
        parent = destination->parent_;
        index = -1;
        break;
      case naAddFirst:
        parent = destination->parent_;
        index = 0;
        break;
      case naAddChild:
        parent = destination;
        index = -1;
        break;
      case naAddChildFirst:
        parent = destination;
        index = 0;
        break;
      default:
        // Any other mode places the node at the destination's slot, that is, just before it.
        parent = destination->parent_;
        index = destination->index_;
        break;
    }
  // Detach shifts later siblings down by one. For example, moving X out of [X, Y, Z] to Z's slot 2
  // becomes slot 1, which gives [Y, X, Z].
  if (parent == parent_ && index > index_) --index;
  owner_->Detach(this);
  owner_->Attach(this, parent, index < 0 ? parent->Count() : index);
}

// Asks the peer to start editing, then reports whether an editor is actually open afterwards.
bool TTreeNode::EditText() {
  TCustomTreeView* tv = TreeView();
  if (!tv || !tv->TreePeer()) return false;
  tv->TreePeer()->EditItem(this);
  return tv->TreePeer()->Editing();
}

void TTreeNode::EndEdit(bool cancel) {
  TCustomTreeView* tv = TreeView();
  if (tv && tv->TreePeer()) tv->TreePeer()->EndEdit(cancel);
}

// Text goes through SetText so the row redraws; the other fields are copied directly. Children are
// replaced by recursive copies. Expanded and selected state are not copied. This needs owner_ to
// be set.
void TTreeNode::Assign(TPersistent* source) {
  auto* src = As<TTreeNode>(source);
  if (!src) return TPersistent::Assign(source);
  SetText(src->text_);
  imageIndex_ = src->imageIndex_;
  selectedIndex_ = src->selectedIndex_;
  stateIndex_ = src->stateIndex_;
  overlayIndex_ = src->overlayIndex_;
  data_ = src->data_;
  DeleteChildren();
  for (TTreeNode* c : src->children_) owner_->AddChild(this, "")->Assign(c);
}

// ---- node collection -----------------------------------------------------------------------

TTreeNodes::TTreeNodes(TCustomTreeView* owner) : owner_(owner), root_(this) {}

// owner_ is cleared first, so deleting the nodes here sends no view callbacks and raises no
// OnDeletion.
TTreeNodes::~TTreeNodes() {
  TCustomTreeView* tv = owner_;
  owner_ = nullptr;  // no notifications while the nodes go
  for (TTreeNode* c : root_.children_) delete c;
  root_.children_.clear();
  (void)tv;
}

// Walks nodes in pre-order. A negative index, or one at or beyond the node count, throws
// EListError.
TTreeNode* TTreeNodes::Item(int absoluteIndex) const {
  if (absoluteIndex >= 0)
    for (TTreeNode* n = GetFirstNode(); n; n = n->GetNext())
      if (absoluteIndex-- == 0) return n;
  throw EToolkitError("EListError", FormatMessage("List index out of bounds (%d)", absoluteIndex));
}

void TTreeNodes::Attach(TTreeNode* node, TTreeNode* parent, int index) {
  // The peer is told before and after the change so its rows match the new child list. index must
  // lie in 0..Count.
  if (owner_) owner_->NodeInserting(parent, index);
  node->parent_ = parent;
  parent->children_.insert(parent->children_.begin() + index, node);
  // Only the slots from index on change, so only those are renumbered.
  for (int i = index; i < parent->Count(); ++i) parent->children_[i]->index_ = i;
  if (owner_) owner_->NodeInserted();
}

// The node's parent_ is left pointing at the old parent. A node without a parent is not attached,
// so nothing is done.
void TTreeNodes::Detach(TTreeNode* node) {
  TTreeNode* parent = node->parent_;
  if (!parent) return;
  if (owner_) owner_->NodeRemoving(node);
  parent->children_.erase(parent->children_.begin() + node->index_);
  for (int i = node->index_; i < parent->Count(); ++i) parent->children_[i]->index_ = i;
  if (owner_) owner_->NodeRemoved(node);
  // A parent left with no children is marked collapsed, matching SetExpanded's refusal to expand a
  // childless node.
  if (parent->children_.empty() && parent != &root_) parent->expanded_ = false;
}

// A null parent means top level and a negative index means append. OnAddition fires after the node
// is in place.
TTreeNode* TTreeNodes::InternalAdd(TTreeNode* parent, int index, const std::string& text) {
  if (!parent) parent = &root_;
  auto* node = new TTreeNode(this);
  node->text_ = text;
  ++count_;
  Attach(node, parent, index < 0 ? parent->Count() : index);
  if (owner_) CallEvent<TTVChangedEvent>(owner_->FOnAddition, owner_, node);
  return node;
}

// The new node becomes the sibling's last sibling. With a null sibling it goes to the end of the
// top level.
TTreeNode* TTreeNodes::Add(TTreeNode* sibling, const std::string& text) {
  return InternalAdd(sibling ? sibling->parent_ : nullptr, -1, text);
}
TTreeNode* TTreeNodes::AddFirst(TTreeNode* sibling, const std::string& text) {
  return InternalAdd(sibling ? sibling->parent_ : nullptr, 0, text);
}
TTreeNode* TTreeNodes::AddChild(TTreeNode* parent, const std::string& text) { return InternalAdd(parent, -1, text); }
TTreeNode* TTreeNodes::AddChildFirst(TTreeNode* parent, const std::string& text) {
  return InternalAdd(parent, 0, text);
}
// The new node is placed at the sibling's slot, just before it. With a null sibling it is appended
// at the top level.
TTreeNode* TTreeNodes::Insert(TTreeNode* sibling, const std::string& text) {
  return sibling ? InternalAdd(sibling->parent_, sibling->index_, text) : InternalAdd(nullptr, -1, text);
}

void TTreeNodes::Delete(TTreeNode* node) {
  // Null nodes, nodes from another collection, and unattached nodes are ignored.
  if (!node || node->owner_ != this || !node->parent_) return;
  if (owner_) {
    TEventScope scope(owner_);
    // OnDeletion fires for the node and each descendant in pre-order before anything is detached,
    // so handlers still see the whole subtree.
    for (TTreeNode* n = node; n && (n == node || n->HasAsParent(node)); n = n->GetNext()) owner_->Deleting(n);
  }
  Detach(node);
  // Bumping removals_ tells StillHolds callers that some node may be gone.
  ++removals_;
  delete node;
}

// Holds checks by a full pre-order walk, so the cost grows with the node count.
bool TTreeNodes::Holds(const TTreeNode* node) const {
  for (TTreeNode* n = GetFirstNode(); n; n = n->GetNext())
    if (n == node) return true;
  return false;
}

// The update bracket makes the peer reset once instead of removing rows one by one. EndUpdate is
// also run when a deletion throws.
void TTreeNodes::Clear() {
  BeginUpdate();
  try {
    while (root_.Count() > 0) Delete(root_.children_.back());
  } catch (...) {
    EndUpdate();
    throw;
  }
  EndUpdate();
}

void TTreeNodes::BeginUpdate() {
  // Brackets nest; only the outermost pair reaches the view.
  if (updateCount_++ == 0 && owner_) owner_->UpdateBegun();
}

void TTreeNodes::EndUpdate() {
  if (updateCount_ > 0 && --updateCount_ == 0 && owner_) owner_->UpdateEnded();
}

// Writes one line per node in pre-order: Level tabs, the text, then CRLF.
std::string TTreeNodes::GetText() const {
  std::string out;
  for (const TTreeNode* n = GetFirstNode(); n; n = n->GetNext()) {
    out.append(size_t(n->Level()), '\t');
    out += n->text_;
    out += "\r\n";
  }
  return out;
}

void TTreeNodes::SetText(const std::string& source) {
  // Text after the first NUL is ignored.
  std::string text = source.substr(0, source.find('\0'));
  BeginUpdate();
  try {
    Clear();
    TTreeNode* node = nullptr;
    int nodeLevel = 0;
    size_t pos = 0;
    while (pos < text.size()) {
      size_t end = text.find_first_of("\r\n", pos);
      if (end == std::string::npos) end = text.size();
      size_t start = pos;
      int level = 0;
      while (start < end && (text[start] == '\t' || text[start] == ' ')) ++start, ++level;
      std::string line = text.substr(start, end - start);
      pos = end;
      if (pos < text.size() && text[pos] == '\r') ++pos;
      // A line may end in CR, LF or CRLF. A blank line becomes a node with empty text.
      if (pos < text.size() && text[pos] == '\n' && (pos == end || text[pos - 1] == '\r')) ++pos;
      // The first line always becomes a top-level node, whatever its indent.
      if (!node) {
        node = AddChild(nullptr, line);
        nodeLevel = 0;
      } else if (level == nodeLevel) {
        node = InternalAdd(node->parent_, -1, line);
      } else if (level == nodeLevel + 1) {
        node = AddChild(node, line);
        nodeLevel = level;
      } else if (level < nodeLevel) {
        TTreeNode* up = node->Parent();
        while (nodeLevel - 1 > level) up = up->Parent(), --nodeLevel;
        node = InternalAdd(up->parent_, -1, line);
        nodeLevel = level;
      } else {
        // A line more than one level deeper than the previous one throws ETreeViewError.
        throw EToolkitError("ETreeViewError",
                            FormatMessage(FormatMessage("Invalid level (%d) for item \"%s\"", level).c_str(), line));
      }
    }
  } catch (...) {
    EndUpdate();
    throw;
  }
  EndUpdate();
}

void TTreeNodes::Assign(TPersistent* source) {
  auto* src = As<TTreeNodes>(source);
  if (!src) return TPersistent::Assign(source);
  // Self-assignment is ignored. Copying goes through the binary format, so texts longer than 255
  // bytes come out truncated.
  if (src == this) return;
  ReadData(src->WriteData());
}

namespace {
// The size field counts the bytes after itself: six integers (24 bytes), one length byte and the
// text. For example, "Hi" gives a size of 27 and a record of 31 bytes. The text is cut to 255
// bytes so its length fits in one byte.
void WriteNode(std::string& out, const TTreeNode* n) {
  std::string text = n->Text().substr(0, 255);
  PutInt(out, int32_t(25 + text.size()));
  PutInt(out, n->ImageIndex());
  PutInt(out, n->SelectedIndex());
  PutInt(out, n->StateIndex());
  PutInt(out, n->OverlayIndex());
  PutInt(out, int32_t(n->Data()));
  PutInt(out, n->Count());
  out += char(text.size());
  out += text;
  // Children follow right after their parent's record; the count written above says how many.
  for (int i = 0; i < n->Count(); ++i) WriteNode(out, n->Item(i));
}
}  // namespace

// Starts with the number of top-level nodes, then each top-level subtree in pre-order.
std::string TTreeNodes::WriteData() const {
  std::string out;
  PutInt(out, root_.Count());
  for (const TTreeNode* n : root_.children_) WriteNode(out, n);
  return out;
}

// Records of 28 bytes of numbers and a short string; wide records (the designer's newer
// "NodeData") carry a character count and UTF-16 text instead.
void TTreeNodes::ReadData(const std::string& data) {
  DataReader r{data};
  BeginUpdate();
  try {
    Clear();
    auto readNode = [&](auto& self, TTreeNode* parent) -> void {
      int32_t size = r.Int();
      size_t start = r.pos;
      // A record shorter than the 25 fixed bytes, or running past the end of the data, throws
      // EReadError.
      if (size < 25 || start + size_t(size) > data.size()) throw EToolkitError("EReadError", "Stream read error");
      // The node is added before its fields are filled. The fields are set directly without
      // redraws, since the update bracket resets the peer at the end.
      TTreeNode* node = AddChild(parent, "");
      node->imageIndex_ = r.Int();
      node->selectedIndex_ = r.Int();
      node->stateIndex_ = r.Int();
      node->overlayIndex_ = r.Int();
      node->data_ = r.Int();
      int32_t count = r.Int();
      auto len = static_cast<unsigned char>(data[r.pos++]);
      size_t rest = start + size_t(size) - r.pos;
      // rest is the space left for text. When it holds 2 bytes per character and differs from len,
      // the text is read as UTF-16. For example, with len 3, rest 6 reads wide and rest 3 reads
      // narrow.
      if (rest >= size_t(len) * 2 && rest != len) {
        std::u16string w(len, u'\0');
        std::memcpy(w.data(), data.data() + r.pos, size_t(len) * 2);
        node->text_ = TUtf16::ToUtf8(w);
      } else {
        // Narrow text is clipped to the bytes the record actually has.
        node->text_ = data.substr(r.pos, std::min<size_t>(len, rest));
      }
      // The next record starts exactly at the declared size, whatever the text reading used.
      r.pos = start + size_t(size);
      // Children are read right after their parent's record; a count of zero or less reads none.
      for (int32_t i = 0; i < count; ++i) self(self, node);
    };
    int32_t top = r.Int();
    for (int32_t i = 0; i < top; ++i) readNode(readNode, nullptr);
  } catch (...) {
    EndUpdate();
    throw;
  }
  EndUpdate();
}

void TTreeNodes::DefineProperties(TFiler& filer) {
  TPersistent::DefineProperties(filer);
  filer.DefineBinaryProperty(
      "Data", [this](const std::string& d) { ReadData(d); }, [this] { return WriteData(); }, count_ > 0);
  filer.DefineProperty(
      "NodeData", [this](TFilerReader& r) { ReadData(r.ReadBinary()); }, nullptr, false);
}

// ---- the view ------------------------------------------------------------------------------

QV_DEFINE_CLASS(TCustomTreeView, TWinControl, {})

const TPropInfo* TCustomTreeView::CatalogProp(std::string_view name) {
  using C = TCustomTreeView;
  // The tree view's own properties, with TabStop defaulting to true. Names not found here fall
  // back to TWinControl's catalogue.
  static const TPropCatalogue catalogue(
      {Prop<&C::AutoExpand, &C::SetAutoExpand>("AutoExpand", tiBoolean(), 0),
       Prop<&C::BorderStyle, &C::SetBorderStyle>("BorderStyle", tiBorderStyle(), bsSingle),
       Prop<&C::HideSelection, &C::SetHideSelection>("HideSelection", tiBoolean(), 1),
       Prop<&C::HotTrack, &C::SetHotTrack>("HotTrack", tiBoolean(), 0),
       Prop<&C::Images, &C::SetImages>("Images", ClassType<TCustomImageList>("TCustomImageList")),
       Prop<&C::Indent, &C::SetIndent>("Indent", tiInteger()),
       Prop<&C::Items, &C::SetItems>("Items", ClassType<TTreeNodes>("TTreeNodes")),
       Prop<&C::MultiSelect, &C::SetMultiSelect>("MultiSelect", tiBoolean(), 0),
       Prop<&C::MultiSelectStyle, &C::SetMultiSelectStyle>("MultiSelectStyle", tiMultiSelectStyles(), msControlSelect),
       Prop<&C::ReadOnly, &C::SetReadOnly>("ReadOnly", tiBoolean(), 0),
       Prop<&C::RightClickSelect, &C::SetRightClickSelect>("RightClickSelect", tiBoolean(), 0),
       Prop<&C::RowSelect, &C::SetRowSelect>("RowSelect", tiBoolean(), 0),
       Prop<&C::ShowButtons, &C::SetShowButtons>("ShowButtons", tiBoolean(), 1),
       Prop<&C::ShowLines, &C::SetShowLines>("ShowLines", tiBoolean(), 1),
       Prop<&C::ShowRoot, &C::SetShowRoot>("ShowRoot", tiBoolean(), 1),
       Prop<&C::StateImages, &C::SetStateImages>("StateImages", ClassType<TCustomImageList>("TCustomImageList")),
       Prop<&C::ToolTips, &C::SetToolTips>("ToolTips", tiBoolean(), 1),
       Event<&C::FOnAddition>("OnAddition", "TTVExpandedEvent"),
       Event<&C::FOnChange>("OnChange", "TTVChangedEvent"),
       Event<&C::FOnChanging>("OnChanging", "TTVChangingEvent"),
       Event<&C::FOnCollapsed>("OnCollapsed", "TTVExpandedEvent"),
       Event<&C::FOnCollapsing>("OnCollapsing", "TTVCollapsingEvent"),
       Event<&C::FOnDeletion>("OnDeletion", "TTVExpandedEvent"),
       Event<&C::FOnEdited>("OnEdited", "TTVEditedEvent"),
       Event<&C::FOnEditing>("OnEditing", "TTVEditingEvent"),
       Event<&C::FOnExpanded>("OnExpanded", "TTVExpandedEvent"),
       Event<&C::FOnExpanding>("OnExpanding", "TTVExpandingEvent"),
       *TWinControl::TabStopTrue()},
      &TWinControl::CatalogProp);
  return catalogue.Find(name);
}

// TTreeView publishes these names and resolves each one through TCustomTreeView::CatalogProp.
QV_DEFINE_CLASS(TTreeView, TCustomTreeView,
                PublishList({},
                            "Align Anchors AutoExpand "
                            "BiDiMode BorderStyle Color Constraints Ctl3D DragCursor DragKind "
                            "DragMode Enabled Font HideSelection HotTrack Images Indent MultiSelect "
                            "MultiSelectStyle ParentBiDiMode ParentColor ParentCtl3D ParentFont ParentShowHint "
                            "PopupMenu ReadOnly RightClickSelect RowSelect ShowButtons ShowHint ShowLines "
                            "ShowRoot StateImages TabOrder TabStop ToolTips Visible OnAddition OnChange "
                            "OnChanging OnClick OnCollapsed OnCollapsing OnContextPopup OnDblClick OnDeletion "
                            "OnDragDrop OnDragOver OnEdited OnEditing OnEndDock OnEndDrag OnEnter OnExit "
                            "OnExpanded OnExpanding OnKeyDown OnKeyPress OnKeyUp OnMouseActivate OnMouseDown "
                            "OnMouseEnter OnMouseLeave OnMouseMove OnMouseUp OnStartDock OnStartDrag Items",
                            &TCustomTreeView::CatalogProp))

TCustomTreeView::TCustomTreeView(TComponent* owner) : TWinControl(owner), items_(new TTreeNodes(this)) {
  controlStyle_ = csDoubleClicks;
  InitGeometry(0, 0, 121, 97);
  SetTabStop(true);
}

// Destroying is marked first so handlers still running can check Destroying(). The peer is
// destroyed before items_, so it is gone before the nodes it shows are deleted.
TCustomTreeView::~TCustomTreeView() {
  MarkDestroying();
  if (images_) images_->RemoveObserver(this);
  if (stateImages_) stateImages_->RemoveObserver(this);
  if (Peer()) DestroyPeer();
  selected_ = nullptr;
  delete items_;
}

std::unique_ptr<TWidgetPeer> TCustomTreeView::CreatePeer() {
  return KeepPeer(TPeerFactory<TTreePeer>::Create(PeerKind(), this), treePeer_);
}

void TCustomTreeView::InitPeer() {
  TWinControl::InitPeer();
  TTreePeer* p = TreePeer();
  // The view is registered with the peer before any option is pushed.
  p->SetSource(this, this);
  PushOptions();
  p->SetIndent(indent_);
  p->SetBorderStyle(borderStyle_);
  // This sets the icon size, resets the peer, reapplies each node's expanded flag and sets the
  // current node.
  ImageListChanged(images_);
  for (TTreeNode* n = items_->GetFirstNode(); n; n = n->GetNext())
    if (n->expanded_) p->SetExpanded(n, true);
  p->SetCurrent(selected_);
}

void TCustomTreeView::PushOptions() {
  if (TTreePeer* p = TreePeer())
    p->SetOptions(multiSelect_, readOnly_, DragMoves(), showLines_, showRoot_, showButtons_, hotTrack_, rowSelect_);
}

bool TCustomTreeView::DragMoves() const { return DragMode() == dmAutomatic; }

void TCustomTreeView::SetReadOnly(bool v) {
  readOnly_ = v;
  PushOptions();
}
void TCustomTreeView::SetMultiSelect(bool v) {
  multiSelect_ = v;
  PushOptions();
}
void TCustomTreeView::SetShowLines(bool v) {
  showLines_ = v;
  PushOptions();
}
void TCustomTreeView::SetShowRoot(bool v) {
  showRoot_ = v;
  PushOptions();
}
void TCustomTreeView::SetShowButtons(bool v) {
  showButtons_ = v;
  PushOptions();
}
void TCustomTreeView::SetHotTrack(bool v) {
  hotTrack_ = v;
  PushOptions();
}
void TCustomTreeView::SetRowSelect(bool v) {
  rowSelect_ = v;
  PushOptions();
}
void TCustomTreeView::SetIndent(int v) {
  // A negative indent is stored as 0.
  indent_ = std::max(0, v);
  if (TreePeer()) TreePeer()->SetIndent(indent_);
}
void TCustomTreeView::SetBorderStyle(TBorderStyle v) {
  borderStyle_ = v;
  if (TreePeer()) TreePeer()->SetBorderStyle(v);
}

void TCustomTreeView::SetImages(TCustomImageList* v) {
  if (v == images_) return;
  // The observer registration and the free notification move from the old list to the new one, so
  // the view hears about changes to the list and its destruction.
  if (images_) images_->RemoveObserver(this), images_->RemoveFreeNotification(this);
  images_ = v;
  if (v) v->AddObserver(this), v->FreeNotification(this);
  ImageListChanged(v);
}

void TCustomTreeView::SetStateImages(TCustomImageList* v) {
  if (v == stateImages_) return;
  if (stateImages_) stateImages_->RemoveObserver(this), stateImages_->RemoveFreeNotification(this);
  stateImages_ = v;
  if (v) v->AddObserver(this), v->FreeNotification(this);
  ImageListChanged(v);
}

// The icon size comes from Images only. After the peer reset, the expanded flags and current node
// are reapplied.
void TCustomTreeView::ImageListChanged(TCustomImageList*) {
  TTreePeer* p = TreePeer();
  if (!p) return;
  p->SetIconSize(images_ ? images_->Width() : 0, images_ ? images_->Height() : 0);
  p->BeginReset();
  p->EndReset();
  for (TTreeNode* n = items_->GetFirstNode(); n; n = n->GetNext())
    if (n->expanded_) p->SetExpanded(n, true);
  p->SetCurrent(selected_);
}

void TCustomTreeView::Notification(TComponent* component, TOperation operation) {
  TWinControl::Notification(component, operation);
  if (operation != opRemove) return;
  // A destroyed image list is forgotten and the peer refreshed, so no dangling list is used.
  if (component == images_) images_ = nullptr, ImageListChanged(nullptr);
  if (component == stateImages_) stateImages_ = nullptr, ImageListChanged(nullptr);
}

// A change of the selected node asks OnChanging first and reports through OnChange.
void TCustomTreeView::SetSelected(TTreeNode* node) {
  // A node from another collection is ignored; null clears the current node.
  if (node && node->owner_ != items_) return;
  TEventScope scope(this);
  bool changed = node != selected_;
  const uint64_t removals = items_->Removals();
  // OnChanging is asked only for a real change. A handler may veto it, delete the node or destroy
  // the view, which the next line checks.
  if (changed && !CanChange(node)) return;
  if (Destroying() || (node && !StillHolds(node, removals))) return;
  // In single-select mode, or when clearing, every flag is dropped. In multi-select mode other
  // selected nodes keep their flags.
  if (!multiSelect_ || !node) {
    for (TTreeNode* n = items_->GetFirstNode(); n; n = n->GetNext()) n->selected_ = false;
  }
  selected_ = node;
  if (node) node->selected_ = true;
  if (TTreePeer* p = TreePeer()) {
    // quiet_ stops the peer's selection callbacks from raising OnChanging and OnChange a second
    // time.
    quiet_ = true;
    p->SetCurrent(node);
    quiet_ = false;
  }
  if (changed) Change(node);
}

void TCustomTreeView::Select(TTreeNode* node) {
  // In multi-select mode this clears the others first, so the node ends up the only selected one.
  if (multiSelect_) ClearSelection();
  SetSelected(node);
}

int TCustomTreeView::SelectionCount() const {
  int n = 0;
  // Counts selected flags over every node, collapsed or not.
  for (TTreeNode* node = items_->GetFirstNode(); node; node = node->GetNext()) n += node->selected_;
  return n;
}

TTreeNode* TCustomTreeView::Selections(int index) const {
  // Returns the index-th selected node in pre-order, or null when there are fewer selected nodes
  // than that.
  for (TTreeNode* node = items_->GetFirstNode(); node; node = node->GetNext())
    if (node->selected_ && index-- == 0) return node;
  return nullptr;
}

// Only the flags and the peer's marks are cleared; the current node and the events are untouched.
void TCustomTreeView::ClearSelection() {
  for (TTreeNode* n = items_->GetFirstNode(); n; n = n->GetNext())
    if (n->selected_) {
      n->selected_ = false;
      if (TTreePeer* p = TreePeer()) p->SetItemSelected(n, false);
    }
}

void TCustomTreeView::FullExpand() {
  TEventScope scope(this);
  // The loop stops if a handler destroys the view part way through.
  for (int i = 0; i < items_->TopCount() && !Destroying(); ++i) items_->TopItem(i)->Expand(true);
}

void TCustomTreeView::FullCollapse() {
  TEventScope scope(this);
  for (int i = 0; i < items_->TopCount() && !Destroying(); ++i) items_->TopItem(i)->Collapse(true);
}

TTreeNode* TCustomTreeView::GetNodeAt(int x, int y) const {
  return TreePeer() ? MutableNode(TreePeer()->ItemAt(x, y)) : nullptr;
}

bool TCustomTreeView::IsEditing() const { return TreePeer() && TreePeer()->Editing(); }

bool TCustomTreeView::StillHolds(const TTreeNode* node, uint64_t removals) const {
  // With no removals since the snapshot the node must still exist, so the full walk is needed only
  // after a deletion.
  return items_->Removals() == removals || items_->Holds(node);
}

// ---- events --------------------------------------------------------------------------------

bool TCustomTreeView::CanExpand(TTreeNode* node) {
  // Each asking event starts from allow = true, and a handler may set it to false.
  bool allow = true;
  CallEvent<TTVExpandingEvent>(FOnExpanding, this, node, &allow);
  return allow;
}
void TCustomTreeView::Expanded(TTreeNode* node) { CallEvent<TTVExpandedEvent>(FOnExpanded, this, node); }
bool TCustomTreeView::CanCollapse(TTreeNode* node) {
  bool allow = true;
  CallEvent<TTVExpandingEvent>(FOnCollapsing, this, node, &allow);
  return allow;
}
void TCustomTreeView::Collapsed(TTreeNode* node) { CallEvent<TTVExpandedEvent>(FOnCollapsed, this, node); }
bool TCustomTreeView::CanChange(TTreeNode* node) {
  bool allow = true;
  CallEvent<TTVChangingEvent>(FOnChanging, this, node, &allow);
  return allow;
}
void TCustomTreeView::Change(TTreeNode* node) { CallEvent<TTVChangedEvent>(FOnChange, this, node); }
void TCustomTreeView::Deleting(TTreeNode* node) {
  // selected_ is cleared before OnDeletion, so the node being deleted is no longer the view's
  // selection.
  if (node == selected_) selected_ = nullptr;
  CallEvent<TTVChangedEvent>(FOnDeletion, this, node);
}
bool TCustomTreeView::CanEdit(TTreeNode* node) {
  // ReadOnly refuses editing without calling OnEditing.
  bool allow = !readOnly_;
  if (allow) CallEvent<TTVEditingEvent>(FOnEditing, this, node, &allow);
  return allow;
}
void TCustomTreeView::Edited(TTreeNode* node, std::string& text) {
  // The handler receives the text by pointer and may change it before it is applied.
  CallEvent<TTVEditedEvent>(FOnEdited, this, node, &text);
}

// ---- structure changes to the window ---------------------------------------------------------

void TCustomTreeView::NodeInserting(TTreeNode* parent, int index) {
  // The peer gets null for top-level nodes, because the root is hidden. The row range is that one
  // index. During an update the final reset covers the change instead.
  if (TTreePeer* p = TreePeer(); p && !items_->Updating())
    p->BeginInsert(parent == items_->Root() ? nullptr : parent, index, index);
}
void TCustomTreeView::NodeInserted() {
  if (TTreePeer* p = TreePeer(); p && !items_->Updating()) p->EndInsert();
}
void TCustomTreeView::NodeRemoving(TTreeNode* node) {
  if (TTreePeer* p = TreePeer(); p && !items_->Updating()) p->BeginRemove(node->Parent(), node->index_, node->index_);
}
void TCustomTreeView::NodeRemoved(TTreeNode* node) {
  TTreePeer* p = TreePeer();
  if (!p || items_->Updating()) return;
  p->EndRemove();
  // When the deleted node was the selection, Deleting already cleared selected_, so the peer's
  // current row is cleared as well.
  if (!selected_) p->SetCurrent(nullptr);  // the window's current row moved off the node
}
void TCustomTreeView::NodeChanged(TTreeNode* node) {
  if (TTreePeer* p = TreePeer(); p && !items_->Updating()) p->ItemChanged(node);
}
void TCustomTreeView::NodeExpandedChanged(TTreeNode* node) {
  if (TTreePeer* p = TreePeer(); p && !items_->Updating()) {
    // quiet_ stops the peer's expand callbacks from re-raising events that SetExpanded raises
    // itself.
    quiet_ = true;
    p->SetExpanded(node, node->expanded_);
    quiet_ = false;
  }
}
void TCustomTreeView::NodeSelectedChanged(TTreeNode* node) {
  // Unlike the other structure messages, this is sent even during an update.
  if (TTreePeer* p = TreePeer()) p->SetItemSelected(node, node->selected_);
}
void TCustomTreeView::UpdateBegun() {
  if (TTreePeer* p = TreePeer()) p->BeginReset();
}
void TCustomTreeView::UpdateEnded() {
  TTreePeer* p = TreePeer();
  if (!p) return;
  // A reset drops the peer's expansion state and current row, so both are reapplied quietly from
  // the nodes.
  p->EndReset();
  quiet_ = true;
  for (TTreeNode* n = items_->GetFirstNode(); n; n = n->GetNext())
    if (n->expanded_) p->SetExpanded(n, true);
  p->SetCurrent(selected_);
  quiet_ = false;
}

// ---- what the window asks and reports --------------------------------------------------------

int TCustomTreeView::ItemCount(TTreeItem parent) const { return parent ? NodeOf(parent)->Count() : items_->TopCount(); }
// A null parent means the top level. An index out of range gives null.
TTreeItem TCustomTreeView::ItemChild(TTreeItem parent, int index) const {
  const TTreeNode* p = parent ? NodeOf(parent) : items_->Root();
  return index >= 0 && index < p->Count() ? p->children_[index] : nullptr;
}
TTreeItem TCustomTreeView::ItemParent(TTreeItem item) const { return NodeOf(item)->Parent(); }
int TCustomTreeView::ItemIndex(TTreeItem item) const { return NodeOf(item)->index_; }
std::string TCustomTreeView::ItemText(TTreeItem item) const { return NodeOf(item)->text_; }
const TImagePeer* TCustomTreeView::ItemImage(TTreeItem item, bool selected) const {
  if (!images_) return nullptr;
  const TTreeNode* n = NodeOf(item);
  // A selected row uses SelectedIndex when it is 0 or more, otherwise ImageIndex. For example,
  // with ImageIndex 2 and SelectedIndex -1, the selected row shows image 2.
  int index = selected && n->selectedIndex_ >= 0 ? n->selectedIndex_ : n->imageIndex_;
  return index >= 0 ? images_->Image(index) : nullptr;
}
const TImagePeer* TCustomTreeView::ItemStateImage(TTreeItem item) const {
  int index = NodeOf(item)->stateIndex_;
  return stateImages_ && index >= 0 ? stateImages_->Image(index) : nullptr;
}

bool TCustomTreeView::TreeExpanding(TTreeItem item, bool expand) {
  // While the view itself drives the peer, every expand and collapse is allowed without asking
  // handlers.
  if (quiet_) return true;
  TTreeNode* n = MutableNode(item);
  return expand ? CanExpand(n) : CanCollapse(n);
}
void TCustomTreeView::TreeExpanded(TTreeItem item, bool expanded) {
  TTreeNode* n = MutableNode(item);
  // The flag follows the peer. Events are raised only for a real change made by the user, not
  // while quiet_ is set.
  if (n->expanded_ == expanded) return;
  n->expanded_ = expanded;
  if (quiet_) return;
  if (expanded)
    Expanded(n);
  else
    Collapsed(n);
}
bool TCustomTreeView::TreeSelecting(TTreeItem item) { return quiet_ || CanChange(MutableNode(item)); }
void TCustomTreeView::TreeSelected(TTreeItem item) {
  TTreeNode* n = MutableNode(item);
  // In multi-select mode the other flags are left for TreeSelectionChanged to copy from the peer.
  if (quiet_ || n == selected_) return;
  if (!multiSelect_) {
    if (selected_) selected_->selected_ = false;
    if (n) n->selected_ = true;
  }
  selected_ = n;
  Change(n);
}
void TCustomTreeView::TreeSelectionChanged() {
  TTreePeer* p = TreePeer();
  if (!p || !multiSelect_) return;
  // Each node's selected flag is copied from the peer's marks.
  for (TTreeNode* n = items_->GetFirstNode(); n; n = n->GetNext()) n->selected_ = p->ItemSelected(n);
}
bool TCustomTreeView::TreeEditing(TTreeItem item) { return CanEdit(MutableNode(item)); }
void TCustomTreeView::TreeEdited(TTreeItem item, const std::string& text) {
  TTreeNode* n = MutableNode(item);
  std::string s = text;
  // The edited text is applied only if OnEdited did not delete the node or destroy the view.
  const uint64_t removals = items_->Removals();
  Edited(n, s);
  if (!Destroying() && StillHolds(n, removals)) n->SetText(s);
}
void TCustomTreeView::TreeDropped(TTreeItem item, TTreeItem target) {
  TTreeNode* n = MutableNode(item);
  TTreeNode* t = MutableNode(target);
  // Dropping on a node makes the dragged node its last child. Dropping elsewhere appends it at the
  // top level.
  if (t)
    n->MoveTo(t, naAddChild);
  else
    n->MoveTo(nullptr, naAdd);
}

}  // namespace qv

// Tree views: nodes the control keeps (TTreeNodes), shown by a window that asks for them.
#pragma once
#include <string>
#include <vector>
#include "toolkit/backend/ttreegridpeers.h"
#include "toolkit/controls/twincontrol.h"
#include "toolkit/graphics/timagelist.h"

namespace qv {

class TTreeNodes;
class TCustomTreeView;

// Where MoveTo puts a node relative to destination; the names follow the Add, AddFirst, AddChild,
// AddChildFirst and Insert methods of TTreeNodes.
enum TNodeAttachMode { naAdd, naAddFirst, naAddChild, naAddChildFirst, naInsert };

// One node: text, image indexes, a caller's Data, and its children as raw pointers in sibling
// order. Parent, children and index are private, changed only by the friends TTreeNodes and
// TCustomTreeView, while callers go through the public setters and operations.
class TTreeNode : public TPersistent {
  QV_CLASS(TTreeNode)
 public:
  explicit TTreeNode(TTreeNodes* owner = nullptr) : owner_(owner) {}
  ~TTreeNode() override;

  TTreeNodes* Owner() const { return owner_; }
  TCustomTreeView* TreeView() const;
  const std::string& Text() const { return text_; }
  void SetText(const std::string& v);
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int v);
  int SelectedIndex() const { return selectedIndex_; }
  void SetSelectedIndex(int v);
  int StateIndex() const { return stateIndex_; }
  void SetStateIndex(int v);
  int OverlayIndex() const { return overlayIndex_; }
  // SetOverlayIndex and SetData only store the value; nothing else is told of the change here.
  void SetOverlayIndex(int v) { overlayIndex_ = v; }
  intptr_t Data() const { return data_; }
  void SetData(intptr_t v) { data_ = v; }

  TTreeNode* Parent() const;  // null for a top-level node
  // Direct children only, unlike TTreeNodes::Count, which counts every node at every depth.
  int Count() const { return int(children_.size()); }
  TTreeNode* Item(int index) const;
  bool HasChildren() const { return !children_.empty(); }
  // Index returns the stored index_ instead of searching the parent, so code that reorders
  // children_ has to rewrite index_ of each shifted sibling: removing child 0 of three leaves the
  // other two needing 0 and 1.
  int Index() const { return index_; }
  int Level() const;
  int AbsoluteIndex() const;
  // Both ends give null for a node with no children.
  TTreeNode* GetFirstChild() const { return children_.empty() ? nullptr : children_.front(); }
  TTreeNode* GetLastChild() const { return children_.empty() ? nullptr : children_.back(); }
  TTreeNode* GetNextSibling() const;
  TTreeNode* GetPrevSibling() const;
  TTreeNode* GetNext() const;  // top-down order
  bool IsFirstNode() const;

  bool Expanded() const { return expanded_; }
  void SetExpanded(bool v);
  void Expand(bool recurse);
  void Collapse(bool recurse);
  bool Selected() const { return selected_; }
  void SetSelected(bool v);
  bool Focused() const;
  void SetFocused(bool v);
  void Delete();
  void DeleteChildren();
  void MoveTo(TTreeNode* destination, TNodeAttachMode mode);
  bool HasAsParent(const TTreeNode* node) const;
  bool EditText();
  void EndEdit(bool cancel);
  void Assign(TPersistent* source) override;

 private:
  friend class TTreeNodes;
  friend class TCustomTreeView;
  TTreeNodes* owner_;
  TTreeNode* parent_ = nullptr;  // the nodes' hidden root for top-level nodes
  // Order here is sibling order; each child's index_ is expected to equal its slot.
  std::vector<TTreeNode*> children_;
  int index_ = 0;
  std::string text_;
  // -1 until set, so a new node names no image.
  int imageIndex_ = -1, selectedIndex_ = -1, stateIndex_ = -1, overlayIndex_ = -1;
  intptr_t data_ = 0;
  bool expanded_ = false, selected_ = false;
};

// The nodes of one view. Top-level nodes hang under the by-value hidden root_, so they share the
// children_ handling of nested nodes while GetFirstNode, TopCount and TopItem look only at root_'s
// children. count_ covers all nodes at every depth and is adjusted through Counted instead of
// being recounted.
class TTreeNodes : public TPersistent {
  QV_CLASS(TTreeNodes)
 public:
  explicit TTreeNodes(TCustomTreeView* owner = nullptr);
  ~TTreeNodes() override;

  TCustomTreeView* Owner() const { return owner_; }
  // With one top-level node that has two children, Count is 3 and TopCount is 1.
  int Count() const { return count_; }
  TTreeNode* Item(int absoluteIndex) const;  // EListError past the end
  TTreeNode* GetFirstNode() const { return root_.GetFirstChild(); }
  int TopCount() const { return root_.Count(); }
  TTreeNode* TopItem(int index) const { return root_.Item(index); }

  // Add, AddFirst and Insert place the new node relative to a sibling; AddChild and AddChildFirst
  // place it under a parent.
  TTreeNode* Add(TTreeNode* sibling, const std::string& text);
  TTreeNode* AddFirst(TTreeNode* sibling, const std::string& text);
  TTreeNode* AddChild(TTreeNode* parent, const std::string& text);
  TTreeNode* AddChildFirst(TTreeNode* parent, const std::string& text);
  TTreeNode* Insert(TTreeNode* sibling, const std::string& text);
  void Delete(TTreeNode* node);
  void Clear();
  void BeginUpdate();
  void EndUpdate();
  bool Updating() const { return updateCount_ > 0; }
  // How many deletions there were so far; with it, code that raised an event learns whether
  // the event may have deleted a node it still holds.
  uint64_t Removals() const { return removals_; }
  bool Holds(const TTreeNode* node) const;

  // The tree as lines: each node's depth in TABs, its text, CR LF (top-down order).
  std::string GetText() const;
  // Replaces all nodes by text's tree (levels by leading TABs or spaces); ETreeViewError
  // "Invalid level" for a line two or more levels deeper than the one before it, the
  // nodes before it staying.
  void SetText(const std::string& text);

  void Assign(TPersistent* source) override;
  void DefineProperties(TFiler& filer) override;
  // The designer's node records: count, then each node with its children.
  std::string WriteData() const;
  void ReadData(const std::string& data);

 private:
  friend class TTreeNode;
  friend class TCustomTreeView;
  TTreeNode* InternalAdd(TTreeNode* parent, int index, const std::string& text);
  void Attach(TTreeNode* node, TTreeNode* parent, int index);
  void Detach(TTreeNode* node);
  // The const_cast lets const members return a mutable pointer to the embedded root_, which lives
  // as long as this TTreeNodes.
  TTreeNode* Root() const { return const_cast<TTreeNode*>(&root_); }
  // count_ only moves by the deltas passed here, so any attach or detach that skips this call
  // leaves Count wrong.
  void Counted(int delta) { count_ += delta; }

  TCustomTreeView* owner_;
  // Held by value, never allocated or freed separately; it is the parent_ of every top-level node.
  TTreeNode root_;
  int count_ = 0;
  int updateCount_ = 0;
  uint64_t removals_ = 0;
};

// Bit flags combined in the int MultiSelectStyle: msControlSelect | msShiftSelect is 3.
// SetMultiSelectStyle stores any int without checking it.
enum TMultiSelectStyles { msControlSelect = 1, msShiftSelect = 2, msVisibleOnly = 4, msSiblingOnly = 8 };

using TTVChangingEvent = void (*)(void* data, TObject* sender, TTreeNode* node, bool* allowChange);
using TTVChangedEvent = void (*)(void* data, TObject* sender, TTreeNode* node);
using TTVExpandingEvent = void (*)(void* data, TObject* sender, TTreeNode* node, bool* allowExpansion);
using TTVExpandedEvent = void (*)(void* data, TObject* sender, TTreeNode* node);
using TTVEditingEvent = void (*)(void* data, TObject* sender, TTreeNode* node, bool* allowEdit);
using TTVEditedEvent = void (*)(void* data, TObject* sender, TTreeNode* node, std::string* s);

// The window side of a tree. The view keeps a TTreeNodes; the peer asks for items through the
// TTreeSource overrides and reports expanding, selecting, editing and dropping through the
// TTreeEvents overrides, and image-list changes arrive through TImageListObserver. The bases are
// private, so outside code cannot call those overrides on a TCustomTreeView; only the view can
// hand out its base pointers.
class TCustomTreeView : public TWinControl, private TTreeSource, private TTreeEvents, private TImageListObserver {
  QV_CLASS(TCustomTreeView)
 public:
  explicit TCustomTreeView(TComponent* owner);
  ~TCustomTreeView() override;

  TTreeNodes* Items() const { return items_; }
  // The view keeps its own items_ and passes v to its Assign; the pointer itself never changes
  // here.
  void SetItems(TTreeNodes* v) { items_->Assign(v); }
  // One node even in multi-select mode; SelectionCount and Selections cover the rest.
  TTreeNode* Selected() const { return selected_; }
  void SetSelected(TTreeNode* node);
  // Makes node the only selected node (null: none).
  void Select(TTreeNode* node);
  int SelectionCount() const;
  TTreeNode* Selections(int index) const;
  void ClearSelection();
  void FullExpand();
  void FullCollapse();
  TTreeNode* GetNodeAt(int x, int y) const;
  // The first top-level node of items_, whatever has been scrolled into view.
  TTreeNode* TopItem() const { return items_->GetFirstNode(); }
  bool IsEditing() const;
  // Whether node is still one of the nodes after an event raised when there had been
  // `removals` deletions.
  bool StillHolds(const TTreeNode* node, uint64_t removals) const;

  TCustomImageList* Images() const { return images_; }
  void SetImages(TCustomImageList* v);
  TCustomImageList* StateImages() const { return stateImages_; }
  void SetStateImages(TCustomImageList* v);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool v);
  bool MultiSelect() const { return multiSelect_; }
  void SetMultiSelect(bool v);
  int MultiSelectStyle() const { return multiSelectStyle_; }
  void SetMultiSelectStyle(int v) { multiSelectStyle_ = v; }
  bool ShowLines() const { return showLines_; }
  void SetShowLines(bool v);
  bool ShowRoot() const { return showRoot_; }
  void SetShowRoot(bool v);
  bool ShowButtons() const { return showButtons_; }
  void SetShowButtons(bool v);
  bool HotTrack() const { return hotTrack_; }
  void SetHotTrack(bool v);
  bool RowSelect() const { return rowSelect_; }
  void SetRowSelect(bool v);
  bool HideSelection() const { return hideSelection_; }
  void SetHideSelection(bool v) { hideSelection_ = v; }
  bool AutoExpand() const { return autoExpand_; }
  void SetAutoExpand(bool v) { autoExpand_ = v; }
  bool RightClickSelect() const { return rightClickSelect_; }
  void SetRightClickSelect(bool v) { rightClickSelect_ = v; }
  bool ToolTips() const { return toolTips_; }
  void SetToolTips(bool v) { toolTips_ = v; }
  bool SortType() const { return false; }
  int Indent() const { return indent_; }
  void SetIndent(int v);
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle v);
  bool DragMoves() const;

  // Events the nodes raise through their view.
  bool CanExpand(TTreeNode* node);
  void Expanded(TTreeNode* node);
  bool CanCollapse(TTreeNode* node);
  void Collapsed(TTreeNode* node);
  bool CanChange(TTreeNode* node);
  void Change(TTreeNode* node);
  void Deleting(TTreeNode* node);
  bool CanEdit(TTreeNode* node);
  // text is passed by reference, so the caller receives whatever text the handlers leave in it.
  void Edited(TTreeNode* node, std::string& text);

  QV_EVENT_ACCESSORS(OnChange)
  QV_EVENT_ACCESSORS(OnChanging)
  QV_EVENT_ACCESSORS(OnExpanding)
  QV_EVENT_ACCESSORS(OnExpanded)
  QV_EVENT_ACCESSORS(OnCollapsing)
  QV_EVENT_ACCESSORS(OnCollapsed)
  QV_EVENT_ACCESSORS(OnEditing)
  QV_EVENT_ACCESSORS(OnEdited)
  QV_EVENT_ACCESSORS(OnDeletion)
  QV_EVENT_ACCESSORS(OnAddition)
  static const TPropInfo* CatalogProp(std::string_view name);

 protected:
  TPeerKind PeerKind() const override { return TPeerKind::TreeView; }
  std::unique_ptr<TWidgetPeer> CreatePeer() override;
  void InitPeer() override;
  void Notification(TComponent* component, TOperation operation) override;

  TMethod FOnChange, FOnChanging, FOnExpanding, FOnExpanded, FOnCollapsing, FOnCollapsed, FOnEditing, FOnEdited,
      FOnDeletion, FOnAddition;

 private:
  friend class TTreeNode;
  friend class TTreeNodes;
  TTreePeer* TreePeer() const { return PeerView(treePeer_); }
  void PushOptions();
  // Structure changes from the nodes (quiet while the nodes are updating).
  void NodeInserting(TTreeNode* parent, int index);
  void NodeInserted();
  void NodeRemoving(TTreeNode* node);
  void NodeRemoved(TTreeNode* node);
  void NodeChanged(TTreeNode* node);
  void NodeExpandedChanged(TTreeNode* node);
  void NodeSelectedChanged(TTreeNode* node);
  void UpdateBegun();
  void UpdateEnded();
  void ReExpand(TTreeNode* node);

  // TTreeSource
  int ItemCount(TTreeItem parent) const override;
  TTreeItem ItemChild(TTreeItem parent, int index) const override;
  TTreeItem ItemParent(TTreeItem item) const override;
  int ItemIndex(TTreeItem item) const override;
  std::string ItemText(TTreeItem item) const override;
  const TImagePeer* ItemImage(TTreeItem item, bool selected) const override;
  const TImagePeer* ItemStateImage(TTreeItem item) const override;
  // TTreeEvents
  bool TreeExpanding(TTreeItem item, bool expand) override;
  void TreeExpanded(TTreeItem item, bool expanded) override;
  bool TreeSelecting(TTreeItem item) override;
  void TreeSelected(TTreeItem item) override;
  void TreeSelectionChanged() override;
  bool TreeEditing(TTreeItem item) override;
  void TreeEdited(TTreeItem item, const std::string& text) override;
  void TreeDropped(TTreeItem item, TTreeItem target) override;
  void ImageListChanged(TCustomImageList* list) override;

  TTreeNodes* items_;
  // Points into items_'s nodes by raw pointer, so it has to be dropped or replaced before that
  // node is freed.
  TTreeNode* selected_ = nullptr;
  TCustomImageList *images_ = nullptr, *stateImages_ = nullptr;
  bool readOnly_ = false, multiSelect_ = false, showLines_ = true, showRoot_ = true, showButtons_ = true;
  bool hotTrack_ = false, rowSelect_ = false, hideSelection_ = true, autoExpand_ = false;
  bool rightClickSelect_ = false, toolTips_ = true;
  // Bit flags from TMultiSelectStyles; control-click selection by default.
  int multiSelectStyle_ = msControlSelect;
  int indent_ = 19;
  TBorderStyle borderStyle_ = bsSingle;
  TTreePeer* treePeer_ = nullptr;
  // Set around changes the control starts itself, so they do not come back as user events.
  bool quiet_ = false;  // a change the control makes itself: no user events
};

class TTreeView : public TCustomTreeView {
  QV_CLASS(TTreeView)
 public:
  explicit TTreeView(TComponent* owner) : TCustomTreeView(owner) {}
};

}  // namespace qv

// Header controls: a row of sections (captions over columns) the user clicks and resizes.
// THeaderControl keeps its sections as a collection; THeader as lines of text with widths.
#pragma once
#include <string>
#include <vector>
#include "toolkit/backend/tcomctrlpeers.h"
#include "toolkit/controls/twincontrol.h"
#include "toolkit/graphics/timagelist.h"
#include "toolkit/kernel/tcollection.h"
#include "toolkit/stdctrls/titemstrings.h"

namespace qv {

class TCustomHeaderControl;

// Each setter that changes how a section looks calls Changed. THeaderSections::Update then
// re-sends all sections to the control's peer.
class THeaderSection : public TCollectionItem {
  QV_CLASS(THeaderSection)
 public:
  explicit THeaderSection(TCollection* collection = nullptr);
  std::string Text() const { return text_; }
  void SetText(const std::string& v);
  int Width() const { return width_; }
  void SetWidth(int v);
  int MinWidth() const { return minWidth_; }
  void SetMinWidth(int v);
  int MaxWidth() const { return maxWidth_; }
  void SetMaxWidth(int v);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment v);
  bool AllowClick() const { return allowClick_; }
  // AllowClick and AutoSize are stored without calling Changed. AllowClick is read when a click
  // arrives, in SectionClick.
  void SetAllowClick(bool v) { allowClick_ = v; }
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool v) { autoSize_ = v; }
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int v);
  // Left edge in the control, after the sections before it.
  int Left() const;
  std::string DisplayName() const override;
  void Assign(TPersistent* source) override;
  // Stores the width raw: no min/max clamp and no Changed. The control uses it for widths the peer
  // reports.
  void StoreWidth(int v) { width_ = v; }

 private:
  std::string text_;
  // These defaults match the defaults declared for these properties in the class definition.
  int width_ = 50, minWidth_ = 0, maxWidth_ = 10000, imageIndex_ = -1;
  TAlignment alignment_ = taLeftJustify;
  bool allowClick_ = true, autoSize_ = false;
};

// Add and Items can cast because the collection is created with THeaderSection's class info.
class THeaderSections : public TCollection {
  QV_CLASS(THeaderSections)
 public:
  explicit THeaderSections(TCustomHeaderControl* owner = nullptr);
  THeaderSection* Add() { return static_cast<THeaderSection*>(TCollection::Add()); }
  THeaderSection* Items(int index) const { return static_cast<THeaderSection*>(TCollection::Items(index)); }

 protected:
  void Update(TCollectionItem* item) override;

 private:
  // May be null; Update then does nothing.
  TCustomHeaderControl* owner_;
};

enum THeaderStyle { hsButtons, hsFlat };
using THCSectionNotifyEvent = void (*)(void* data, TObject* sender, THeaderSection* section);

// As THeaderSource it is handed to the peer in InitPeer. As an image list observer it re-sends its
// sections whenever its list changes.
class TCustomHeaderControl : public TWinControl, private THeaderSource, private TImageListObserver {
  QV_CLASS(TCustomHeaderControl)
 public:
  explicit TCustomHeaderControl(TComponent* owner);
  ~TCustomHeaderControl() override;

  THeaderSections* Sections() const { return sections_; }
  // Copies into the existing collection through Assign. sections_ stays the same object, and the
  // control owns it.
  void SetSections(THeaderSections* v) { sections_->Assign(v); }
  TCustomImageList* Images() const { return images_; }
  void SetImages(TCustomImageList* v);
  THeaderStyle Style() const { return style_; }
  void SetStyle(THeaderStyle v) { style_ = v; }
  bool HotTrack() const { return hotTrack_; }
  void SetHotTrack(bool v) { hotTrack_ = v; }
  bool DragReorder() const { return dragReorder_; }
  void SetDragReorder(bool v) { dragReorder_ = v; }
  bool FullDrag() const { return fullDrag_; }
  void SetFullDrag(bool v) { fullDrag_ = v; }
  // The section at a client point; -1 when none.
  int SectionAt(int x, int y) const;
  // What a click on a section does: OnSectionClick when the section allows clicks.
  void SectionClick(THeaderSection* section);

  QV_EVENT_ACCESSORS(OnSectionClick)
  QV_EVENT_ACCESSORS(OnSectionResize)
  static const TPropInfo* CatalogProp(std::string_view name);

 protected:
  TPeerKind PeerKind() const override { return TPeerKind::HeaderControl; }
  std::unique_ptr<TWidgetPeer> CreatePeer() override;
  THeaderPeer* HeaderPeer() const { return PeerView(headerPeer_); }
  void InitPeer() override;
  void Notification(TComponent* component, TOperation operation) override;
  TMethod FOnSectionClick, FOnSectionResize, FOnSectionTrack, FOnSectionDrag, FOnSectionEndDrag, FOnDrawSection;

 private:
  // Lets THeaderSections::Update call the private PushSections.
  friend class THeaderSections;
  void PushSections();
  void ImageListChanged(TCustomImageList*) override { PushSections(); }
  void HeaderSectionClicked(int index) override;
  void HeaderSectionResized(int index, int width) override;
  THeaderSections* sections_;
  TCustomImageList* images_ = nullptr;
  THeaderStyle style_ = hsButtons;
  bool hotTrack_ = false, dragReorder_ = false, fullDrag_ = true;
  THeaderPeer* headerPeer_ = nullptr;
};

class THeaderControl : public TCustomHeaderControl {
  QV_CLASS(THeaderControl)
 public:
  explicit THeaderControl(TComponent* owner) : TCustomHeaderControl(owner) {}
};

using TSectionEvent = void (*)(void* data, TObject* sender, int section, int width);

// The older header: sections are the lines of Sections, each with its width.
class THeader : public TWinControl, private THeaderSource, protected TItemsObserver {
  QV_CLASS(THeader)
 public:
  explicit THeader(TComponent* owner);
  ~THeader() override;

  // sections_ reports inserts, deletes, changes and resets through the TItemsObserver callbacks,
  // which keep widths_ in step with the lines.
  TStrings* Sections() const { return sections_; }
  void SetSections(TStrings* v) { sections_->Assign(v); }
  // Throws the list index error outside the sections.
  int SectionWidth(int index) const;
  // A negative width is stored as 0, and the sections are pushed to the peer afterwards.
  void SetSectionWidth(int index, int width);
  bool AllowResize() const { return allowResize_; }
  void SetAllowResize(bool v) { allowResize_ = v; }
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle v) { borderStyle_ = v; }
  int SectionAt(int x, int y) const;

  QV_EVENT_ACCESSORS(OnSized)
  QV_EVENT_ACCESSORS(OnSizing)
  static const TPropInfo* CatalogProp(std::string_view name);

 protected:
  TPeerKind PeerKind() const override { return TPeerKind::HeaderControl; }
  std::unique_ptr<TWidgetPeer> CreatePeer() override;
  THeaderPeer* HeaderPeer() const { return PeerView(headerPeer_); }
  void InitPeer() override;
  void ItemInserted(int index, const std::string& text) override;
  void ItemDeleted(int index) override;
  // A text change leaves the widths as they are and only re-sends the sections.
  void ItemChanged(int, const std::string&) override { PushSections(); }
  void ItemsReset() override;
  TMethod FOnSized, FOnSizing;

 private:
  void PushSections();
  // THeader ignores clicks on its sections.
  void HeaderSectionClicked(int) override {}
  void HeaderSectionResized(int index, int width) override;
  TItemStrings* sections_;
  // Can be shorter than the number of lines; a missing width reads as 64.
  std::vector<int> widths_;
  bool allowResize_ = true;
  TBorderStyle borderStyle_ = bsSingle;
  THeaderPeer* headerPeer_ = nullptr;
};

}  // namespace qv

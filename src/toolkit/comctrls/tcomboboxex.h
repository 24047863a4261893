// Extended combo box: items with a caption, an image from an image list (another one while
// selected), an overlay and an indent; ItemsEx holds them and Items mirrors their captions.
#pragma once
#include "toolkit/graphics/timagelist.h"
#include "toolkit/kernel/tcollection.h"
#include "toolkit/stdctrls/tcustomcombobox.h"

namespace qv {

// Declares an extended combo box whose list entries are TComboExItem objects held in a
// TComboExItems collection that the box owns. Most item fields have out-of-line setters, but the
// overlay index setter is inline and only stores the value. The collection overrides Update and
// Notify and keeps a combo_ back pointer to the box. Being a friend, it can reach protected
// members such as ItemsExChanged, which makes the plain Items list follow. The box also privately
// observes its image list, and every change the list reports re-runs PushImages.
class TComboBoxEx;

class TComboExItem : public TCollectionItem {
  QV_CLASS(TComboExItem)
 public:
  explicit TComboExItem(TCollection* collection = nullptr);
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& v);
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int v);
  int SelectedImageIndex() const { return selectedImageIndex_; }
  void SetSelectedImageIndex(int v);
  int OverlayImageIndex() const { return overlayImageIndex_; }
  void SetOverlayImageIndex(int v) { overlayImageIndex_ = v; }
  int Indent() const { return indent_; }
  void SetIndent(int v);
  // While the caption is empty, the name falls back to the collection item's default.
  std::string DisplayName() const override { return caption_.empty() ? TCollectionItem::DisplayName() : caption_; }

 private:
  std::string caption_;
  int imageIndex_ = -1, selectedImageIndex_ = -1, overlayImageIndex_ = -1, indent_ = -1;
};

class TComboExItems : public TCollection {
  QV_CLASS(TComboExItems)
 public:
  explicit TComboExItems(TComboBoxEx* combo = nullptr);
  // The cast relies on the collection holding only TComboExItem objects.
  TComboExItem* Items(int index) const { return static_cast<TComboExItem*>(TCollection::Items(index)); }
  TComboExItem* Add() { return static_cast<TComboExItem*>(TCollection::Add()); }
  TComboExItem* AddItem(const std::string& caption, int imageIndex, int selectedImageIndex, int overlayImageIndex,
                        int indent);

 protected:
  void Update(TCollectionItem* item) override;
  void Notify(TCollectionItem* item, bool added) override;

 private:
  // Back pointer to the box; null when the collection is built with the default argument.
  TComboBoxEx* combo_;
};

enum TComboBoxExStyle { csExDropDown, csExSimple, csExDropDownList };

// The observer base is private, so the image-list callbacks are visible only to the box itself.
class TComboBoxEx : public TCustomComboBox, private TImageListObserver {
  QV_CLASS(TComboBoxEx)
 public:
  explicit TComboBoxEx(TComponent* owner);
  ~TComboBoxEx() override;
  TComboExItems* ItemsEx() const { return itemsEx_; }
  // The box keeps its own collection: v's items are assigned into it, and v stays with the caller.
  void SetItemsEx(TComboExItems* v) { itemsEx_->Assign(v); }
  TCustomImageList* Images() const { return images_; }
  void SetImages(TCustomImageList* v);
  TComboBoxExStyle StyleEx() const { return styleEx_; }
  void SetStyleEx(TComboBoxExStyle v);
  TSetBits ExtendedStyle() const { return extendedStyle_; }
  void SetExtendedStyle(TSetBits v) { extendedStyle_ = v; }
  TSetBits AutoCompleteOptions() const { return autoCompleteOptions_; }
  void SetAutoCompleteOptions(TSetBits v) { autoCompleteOptions_ = v; }
  // The image an item shows: its selected image while current, when it has one.
  int ShownImage(int index) const;
  void Notification(TComponent* component, TOperation operation) override;

 protected:
  friend class TComboExItems;
  void InitPeer() override;
  void PeerSelected() override;
  void ItemInserted(int index, const std::string& text) override;
  void ItemDeleted(int index) override;
  void ItemChanged(int index, const std::string& text) override;
  void ItemsReset() override;
  void ImageListChanged(TCustomImageList*) override { PushImages(); }
  // ItemsEx changed: Items follows.
  void ItemsExChanged();
  void PushImages();
  TMethod FOnBeginEdit, FOnEndEdit;

 private:
  TComboExItems* itemsEx_;
  TCustomImageList* images_ = nullptr;
  TComboBoxExStyle styleEx_ = csExDropDown;
  TSetBits extendedStyle_ = 0, autoCompleteOptions_ = 1;
  bool syncing_ = false;
};

}  // namespace qv

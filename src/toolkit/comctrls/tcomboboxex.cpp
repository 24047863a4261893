/*
 * Implements the extended combo box, whose ItemsEx collection of captioned, imaged items is
 * mirrored into the plain Items string list the base combo shows. Changes flow both ways. An edit
 * of ItemsEx reaches ItemsExChanged through TComboExItems, and ItemsExChanged rebuilds Items.
 * Edits made on Items arrive through ItemInserted, ItemDeleted, ItemChanged and ItemsReset and are
 * copied into ItemsEx. The syncing_ flag keeps each direction from echoing back into the other.
 * After changes, PushImages gives every item on the peer the image that ShownImage picks from
 * Images.
 */
#include "toolkit/comctrls/tcomboboxex.h"

#include "toolkit/kernel/publish.h"
#include "toolkit/kernel/tstrings.h"

namespace qv {

namespace {
const TTypeInfo* tiStyleEx() {
  static const TTypeInfo t = TTypeInfo::Enum("TComboBoxExStyle", {"csExDropDown", "csExSimple", "csExDropDownList"});
  return &t;
}
const TTypeInfo* tiExtendedStyle() {
  static const TTypeInfo e = TTypeInfo::Enum(
      "TComboBoxExStyleEx",
      {"csExCaseSensitive", "csExNoEditImage", "csExNoEditImageIndent", "csExNoSizeLimit", "csExPathWordBreak"});
  static const TTypeInfo t = TTypeInfo::Set("TComboBoxExStyles", &e);
  return &t;
}
const TTypeInfo* tiAutoComplete() {
  static const TTypeInfo e = TTypeInfo::Enum(
      "TAutoCompleteOption", {"acoAutoComplete", "acoAutoSuggest", "acoAutoAppend", "acoSearch", "acoFilterPrefixes",
                              "acoUseTab", "acoUpDownKeyDropsList", "acoRtlReading"});
  static const TTypeInfo t = TTypeInfo::Set("TAutoCompleteOptions", &e);
  return &t;
}
}  // namespace

// ---- items

using I = TComboExItem;
QV_DEFINE_CLASS(
    TComboExItem, TCollectionItem,
    PublishList({Prop<&I::Caption, &I::SetCaption>("Caption", tiCaption()),
                 Prop<&I::ImageIndex, &I::SetImageIndex>("ImageIndex", tiImageIndex(), -1),
                 Prop<&I::Indent, &I::SetIndent>("Indent", tiInteger(), -1),
                 Prop<&I::OverlayImageIndex, &I::SetOverlayImageIndex>("OverlayImageIndex", tiImageIndex(), -1),
                 Prop<&I::SelectedImageIndex, &I::SetSelectedImageIndex>("SelectedImageIndex", tiImageIndex(), -1)},
                "Caption ImageIndex Indent OverlayImageIndex SelectedImageIndex", nullptr))

TComboExItem::TComboExItem(TCollection* collection) : TCollectionItem(collection) {}

void TComboExItem::SetCaption(const std::string& v) {
  caption_ = v;
  // Changed reports the edit to the owning collection, which reaches the combo through
  // TComboExItems' Update.
  Changed(false);
}

void TComboExItem::SetImageIndex(int v) {
  imageIndex_ = v;
  Changed(false);
}

void TComboExItem::SetSelectedImageIndex(int v) {
  selectedImageIndex_ = v;
  Changed(false);
}

void TComboExItem::SetIndent(int v) {
  indent_ = v;
  Changed(false);
}

QV_DEFINE_CLASS(TComboExItems, TCollection, PublishList({}, "", nullptr))

TComboExItems::TComboExItems(TComboBoxEx* combo)
    : TCollection(&TComboExItem::StaticClassInfo(), combo), combo_(combo) {}

TComboExItem* TComboExItems::AddItem(const std::string& caption, int imageIndex, int selectedImageIndex,
                                     int overlayImageIndex, int indent) {
  // Notify skips the rebuild while UpdateCount is nonzero, so the five setters below do not each
  // rebuild the combo's list.
  BeginUpdate();
  TComboExItem* item = Add();
  item->SetCaption(caption);
  item->SetImageIndex(imageIndex);
  item->SetSelectedImageIndex(selectedImageIndex);
  item->SetOverlayImageIndex(overlayImageIndex);
  item->SetIndent(indent);
  EndUpdate();
  return item;
}

void TComboExItems::Update(TCollectionItem*) {
  // combo_ is checked for null before the combo's list is rebuilt.
  if (combo_) combo_->ItemsExChanged();
}

void TComboExItems::Notify(TCollectionItem*, bool) {
  // Inside a BeginUpdate/EndUpdate bracket, the rebuild is left out.
  if (combo_ && UpdateCount() == 0) combo_->ItemsExChanged();
}

// ---- the combo box

using S = TComboBoxEx;
QV_DEFINE_CLASS(TComboBoxEx, TCustomComboBox,
                PublishList({Prop<&S::AutoCompleteOptions, &S::SetAutoCompleteOptions>("AutoCompleteOptions",
                                                                                       tiAutoComplete(), 1),
                             Prop<&S::ItemsEx, &S::SetItemsEx>("ItemsEx", ClassType<TComboExItems>("TComboExItems")),
                             Prop<&S::StyleEx, &S::SetStyleEx>("Style", tiStyleEx(), csExDropDown),
                             Prop<&S::ExtendedStyle, &S::SetExtendedStyle>("StyleEx", tiExtendedStyle(), 0),
                             Prop<&S::Images, &S::SetImages>("Images", ClassType<TCustomImageList>("TCustomImageList")),
                             Event<&S::FOnBeginEdit>("OnBeginEdit", "TNotifyEvent"),
                             Event<&S::FOnEndEdit>("OnEndEdit", "TNotifyEvent")},
                            "Align AutoCompleteOptions ItemsEx Style StyleEx Action Anchors BiDiMode Color "
                            "Constraints Ctl3D DragCursor DragKind DragMode DropDownCount Enabled Font ItemIndex "
                            "ParentBiDiMode ParentColor ParentCtl3D ParentFont ParentShowHint PopupMenu ShowHint "
                            "TabOrder TabStop Text Visible OnBeginEdit OnChange OnClick OnContextPopup OnDblClick "
                            "OnDragDrop OnDragOver OnDropDown OnEndDock OnEndDrag OnEndEdit OnEnter OnExit OnKeyDown "
                            "OnKeyPress OnKeyUp OnMouseDown OnMouseMove OnMouseUp OnSelect OnStartDock OnStartDrag "
                            "Images",
                            &TCustomComboBox::CatalogProp))

TComboBoxEx::TComboBoxEx(TComponent* owner) : TCustomComboBox(owner), itemsEx_(new TComboExItems(this)) {}

TComboBoxEx::~TComboBoxEx() {
  if (images_) images_->RemoveObserver(this);
  // itemsEx_ is cleared before the delete. Collection callbacks made while the items are destroyed
  // then find no itemsEx_ and return early.
  TComboExItems* items = itemsEx_;
  itemsEx_ = nullptr;
  delete items;
}

void TComboBoxEx::SetStyleEx(TComboBoxExStyle v) {
  styleEx_ = v;
  // csExSimple maps to csSimple and csExDropDownList to csDropDownList; anything else gives
  // csDropDown.
  SetStyle(v == csExSimple ? csSimple : v == csExDropDownList ? csDropDownList : csDropDown);
}

void TComboBoxEx::SetImages(TCustomImageList* v) {
  if (v == images_) return;
  if (images_) {
    images_->RemoveObserver(this);
    images_->RemoveFreeNotification(this);
  }
  images_ = v;
  if (v) {
    // The observer link and the free notification are both undone when the list is replaced.
    // Notification clears images_ if the list is freed first.
    v->AddObserver(this);
    v->FreeNotification(this);
  }
  PushImages();
}

int TComboBoxEx::ShownImage(int index) const {
  if (!itemsEx_ || index < 0 || index >= itemsEx_->Count()) return -1;
  TComboExItem* item = itemsEx_->Items(index);
  // The item at ItemIndex shows SelectedImageIndex when that is 0 or more. With ImageIndex 2,
  // SelectedImageIndex -1 gives 2, and SelectedImageIndex 5 gives 5.
  return index == ItemIndex() && item->SelectedImageIndex() >= 0 ? item->SelectedImageIndex() : item->ImageIndex();
}

void TComboBoxEx::ItemsExChanged() {
  // syncing_ stops this rebuild when it is caused by the combo's own copy into ItemsEx.
  if (!itemsEx_ || syncing_ || Destroying()) return;
  syncing_ = true;
  int index = ItemIndex();
  TStrings* items = Items();
  items->BeginUpdate();
  items->Clear();
  for (int i = 0; i < itemsEx_->Count(); ++i) items->Add(itemsEx_->Items(i)->Caption());
  items->EndUpdate();
  // The old index is restored only if it is still in range. Index 3 with a new count of 2 is
  // dropped, while -1 is always restored.
  if (index < items->Count()) SetItemIndex(index);
  syncing_ = false;
  // syncing_ is cleared before images are pushed.
  PushImages();
}

// Items edited directly become items of ItemsEx too.
void TComboBoxEx::ItemInserted(int index, const std::string& text) {
  TCustomComboBox::ItemInserted(index, text);
  if (syncing_ || !itemsEx_) return;
  syncing_ = true;
  // Inserting at the same index keeps item i of ItemsEx matched to string i.
  TComboExItem* item = static_cast<TComboExItem*>(itemsEx_->Insert(index));
  item->SetCaption(text);
  syncing_ = false;
  PushImages();
}

void TComboBoxEx::ItemDeleted(int index) {
  TCustomComboBox::ItemDeleted(index);
  // A deletion at an index ItemsEx does not have is not passed on.
  if (syncing_ || !itemsEx_ || index >= itemsEx_->Count()) return;
  syncing_ = true;
  itemsEx_->Delete(index);
  syncing_ = false;
}

void TComboBoxEx::ItemChanged(int index, const std::string& text) {
  TCustomComboBox::ItemChanged(index, text);
  if (syncing_ || !itemsEx_ || index >= itemsEx_->Count()) return;
  syncing_ = true;
  itemsEx_->Items(index)->SetCaption(text);
  syncing_ = false;
}

void TComboBoxEx::ItemsReset() {
  TCustomComboBox::ItemsReset();
  if (syncing_ || !itemsEx_) return;
  syncing_ = true;
  itemsEx_->BeginUpdate();
  itemsEx_->Clear();
  // Only captions are rebuilt, so image settings of the old items are not carried over.
  for (int i = 0; i < Items()->Count(); ++i) itemsEx_->Add()->SetCaption(Items()->Get(i));
  itemsEx_->EndUpdate();
  syncing_ = false;
  PushImages();
}

void TComboBoxEx::PushImages() {
  TComboPeer* p = ComboPeer();
  if (!p || !itemsEx_) return;
  for (int i = 0; i < itemsEx_->Count(); ++i) {
    int image = ShownImage(i);
    // With no image list or a negative index, the item gets a null image, which clears it.
    p->SetItemImage(i, images_ && image >= 0 ? images_->Image(image) : nullptr);
  }
}

void TComboBoxEx::InitPeer() {
  TCustomComboBox::InitPeer();
  PushImages();
}

void TComboBoxEx::PeerSelected() {
  TEventScope scope(this);
  TCustomComboBox::PeerSelected();
  // A new selection changes which item shows its SelectedImageIndex, so images are pushed again,
  // unless FreePending reports the control is to be freed.
  if (!FreePending()) PushImages();
}

void TComboBoxEx::Notification(TComponent* component, TOperation operation) {
  TCustomComboBox::Notification(component, operation);
  if (operation == opRemove && component == images_) {
    // images_ is cleared when the image list goes, so PushImages no longer reads it and clears
    // every item's image.
    images_ = nullptr;
    PushImages();
  }
}

}  // namespace qv

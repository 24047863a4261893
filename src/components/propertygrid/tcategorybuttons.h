// The category-button panel: categories, each a header bar that collapses and opens a list of
// buttons below it. One button item is selected at a time; a click on a button selects it
// and raises its OnClick and the panel's OnButtonClicked.
#pragma once
#include <string>
#include "toolkit/controls/tcustomcontrol.h"
#include "toolkit/kernel/tcollection.h"

namespace qv {

class TCustomImageList;
class TCategoryButtons;
class TButtonCategory;

// The panel's events: the button item concerned.
using TCatButtonEvent = void (*)(void* data, TObject* sender, TObject* button);

class TButtonItem : public TCollectionItem {
  QV_CLASS(TButtonItem)
 public:
  explicit TButtonItem(TCollection* collection = nullptr);
  ~TButtonItem() override;
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& v);
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& v) { hint_ = v; }
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int v);
  TButtonCategory* Category() const;
  TCategoryButtons* ButtonGroup() const;
  std::string DisplayName() const override { return caption_.empty() ? TCollectionItem::DisplayName() : caption_; }
  TMethod FOnClick;

 private:
  std::string caption_, hint_;
  int imageIndex_ = -1;
};

// A category's button items.
class TButtonCollection : public TCollection {
  QV_CLASS(TButtonCollection)
 public:
  explicit TButtonCollection(TButtonCategory* category = nullptr);
  TButtonCategory* Category() const { return category_; }
  TButtonItem* Items(int index) const { return static_cast<TButtonItem*>(TCollection::Items(index)); }
  TButtonItem* Add() { return static_cast<TButtonItem*>(TCollection::Add()); }

 protected:
  void Update(TCollectionItem* item) override;
  void Notify(TCollectionItem* item, bool added) override;

 private:
  TButtonCategory* category_;
};

class TButtonCategory : public TCollectionItem {
  QV_CLASS(TButtonCategory)
 public:
  explicit TButtonCategory(TCollection* collection = nullptr);
  ~TButtonCategory() override;
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& v);
  bool Collapsed() const { return collapsed_; }
  void SetCollapsed(bool v);
  TColor Color() const { return color_; }
  void SetColor(TColor v);
  TColor TextColor() const { return textColor_; }
  void SetTextColor(TColor v);
  TButtonCollection* Items() const { return items_; }
  void SetItems(TButtonCollection* v);
  TCategoryButtons* ButtonGroup() const;
  std::string DisplayName() const override { return caption_.empty() ? TCollectionItem::DisplayName() : caption_; }

 private:
  std::string caption_;
  bool collapsed_ = false;
  TColor color_ = clNone, textColor_ = clWindowText;
  TButtonCollection* items_;
};

class TButtonCategories : public TCollection {
  QV_CLASS(TButtonCategories)
 public:
  explicit TButtonCategories(TCategoryButtons* panel = nullptr);
  TCategoryButtons* Panel() const { return panel_; }
  TButtonCategory* Items(int index) const { return static_cast<TButtonCategory*>(TCollection::Items(index)); }
  TButtonCategory* Add() { return static_cast<TButtonCategory*>(TCollection::Add()); }

 protected:
  void Update(TCollectionItem* item) override;

 private:
  TCategoryButtons* panel_;
};

class TCategoryButtons : public TCustomControl {
  QV_CLASS(TCategoryButtons)
 public:
  explicit TCategoryButtons(TComponent* owner);
  ~TCategoryButtons() override;

  TButtonCategories* Categories() const { return categories_; }
  void SetCategories(TButtonCategories* v);
  TCustomImageList* Images() const { return images_; }
  void SetImages(TCustomImageList* v);
  TButtonItem* SelectedItem() const { return selected_; }
  // Selects item (null: none); a change redraws both rows and raises OnSelectedItemChange.
  void SetSelectedItem(TButtonItem* item);
  int ButtonHeight() const { return buttonHeight_; }
  void SetButtonHeight(int v);
  int CategoryHeight() const { return categoryHeight_; }
  void SetCategoryHeight(int v);
  TColor SelectedButtonColor() const { return selectedButtonColor_; }
  void SetSelectedButtonColor(TColor v);
  TColor RegularButtonColor() const { return regularButtonColor_; }
  void SetRegularButtonColor(TColor v);
  int TopOffset() const { return topOffset_; }
  void SetTopOffset(int v);

  // Where a category's header and a button are drawn (empty when not shown).
  TRect CategoryRect(const TButtonCategory* category) const;
  TRect ButtonRect(const TButtonItem* item) const;
  TButtonItem* ButtonAt(int x, int y) const;
  TButtonCategory* CategoryAt(int x, int y) const;
  // Selects the button and raises its click and the panel's OnButtonClicked.
  void ClickButton(TButtonItem* item);
  // A button item is going away.
  void ButtonRemoved(TButtonItem* item);
  // The panel's height needed to show every open category.
  int ContentHeight() const;

  void Paint() override;
  static const TPropInfo* CatalogProp(std::string_view name);

  TMethod FOnButtonClicked, FOnSelectedItemChange;

 protected:
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  bool DoMouseWheel(TShiftState shift, int wheelDelta, TPoint mousePos) override;
  void Notification(TComponent* component, TOperation operation) override;

 private:
  template <class Fn>
  void Layout(Fn fn) const;
  TButtonCategories* categories_;
  TCustomImageList* images_ = nullptr;
  TButtonItem* selected_ = nullptr;
  int buttonHeight_ = 24, categoryHeight_ = 20, topOffset_ = 0;
  TColor selectedButtonColor_ = clHighlight, regularButtonColor_ = clNone;
};

}  // namespace qv

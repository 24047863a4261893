// The property inspector: a tree of typed rows, each a caption and a value, drawn in two
// columns split at SplitterPosition. An item's class decides how its value is shown and
// edited (a text line, a list, a check box, a colour, a number, a memo, a button, a track or
// progress bar). Committing an edit asks OnEdit (which may refuse it), then writes the item's
// Value and raises OnChange.
#pragma once
#include <string>
#include <vector>
#include "toolkit/controls/tcustomcontrol.h"
#include "toolkit/kernel/tcollection.h"
#include "toolkit/stdctrls/tscrollbar.h"

namespace qv {

class TFont;
class TStringList;
class TStrings;
class TNxCustomInspector;
class TNxPropertyItems;

// The inspector's events: an item's new value, an edit the handler may refuse, a tool-bar button.
using TNxChangeEvent = void (*)(void* data, TObject* sender, TObject* item, const std::string* value);
using TNxEditEvent = void (*)(void* data, TObject* sender, TObject* item, const std::string* value, bool* accept);
using TNxToolbarClickEvent = void (*)(void* data, TObject* sender, TObject* item, int buttonIndex);

// How a row shows and edits its value.
enum class TNxEditorKind { Text, List, Check, Color, Number, Memo, Button, Time, TrackBar, Progress, Toolbar };

// The base of every inspector row. Items are components (owned by the inspector's owner or by
// a parent item); the inspector keeps their tree.
class TNxPropertyItem : public TComponent {
  QV_CLASS(TNxPropertyItem)
 public:
  explicit TNxPropertyItem(TComponent* owner);
  ~TNxPropertyItem() override;

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& v);
  // The value as text; subclasses keep their typed view of it in step.
  const std::string& Value() const { return value_; }
  virtual void SetValue(const std::string& v);
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& v) { hint_ = v; }
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool v);
  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  bool Expanded() const { return expanded_; }
  void SetExpanded(bool v);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v);
  TFont* Font() const { return font_; }
  void SetFont(TFont* v);
  TFont* ValueFont() const { return valueFont_; }
  void SetValueFont(TFont* v);
  TStrings* Lines() const;
  void SetLines(TStrings* v);

  TNxCustomInspector* Inspector() const { return inspector_; }
  TNxPropertyItem* ParentItem() const { return parent_; }
  int Count() const { return int(children_.size()); }
  TNxPropertyItem* Item(int index) const;  // throws EListError outside
  int Index() const;                       // among its siblings
  int Level() const;                       // 0 for top-level rows
  int AbsoluteIndex() const;               // in the inspector's top-down order; -1 outside one
  bool HasChildren() const { return !children_.empty(); }
  bool Selected() const;

  virtual TNxEditorKind EditorKind() const { return TNxEditorKind::Text; }
  // Redraws the item's row.
  void Refresh();

 protected:
  // The lines changed (list items take their choices from them).
  virtual void LinesChanged() {}

 private:
  friend class TNxCustomInspector;
  friend class TNxPropertyItems;
  static void FontChangedThunk(void* data, TObject* sender);
  static void LinesChangedThunk(void* data, TObject* sender);
  void Detach();  // leaves parent and inspector
  std::string caption_, value_, hint_;
  bool readOnly_ = false, visible_ = true, expanded_ = true, enabled_ = true;
  TFont* font_;
  TFont* valueFont_;
  TStringList* lines_;
  TNxCustomInspector* inspector_ = nullptr;
  TNxPropertyItem* parent_ = nullptr;
  std::vector<TNxPropertyItem*> children_;
};

class TNxTextItem : public TNxPropertyItem {
  QV_CLASS(TNxTextItem)
 public:
  using TNxPropertyItem::TNxPropertyItem;
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int v) { maxLength_ = v; }

 private:
  int maxLength_ = 0;
};

class TNxTimeItem : public TNxPropertyItem {
  QV_CLASS(TNxTimeItem)
 public:
  using TNxPropertyItem::TNxPropertyItem;
  TNxEditorKind EditorKind() const override { return TNxEditorKind::Time; }
};

class TNxMemoItem : public TNxPropertyItem {
  QV_CLASS(TNxMemoItem)
 public:
  using TNxPropertyItem::TNxPropertyItem;
  TNxEditorKind EditorKind() const override { return TNxEditorKind::Memo; }
};

// A value chosen from the item's lines.
class TNxComboBoxItem : public TNxPropertyItem {
  QV_CLASS(TNxComboBoxItem)
 public:
  using TNxPropertyItem::TNxPropertyItem;
  TNxEditorKind EditorKind() const override { return TNxEditorKind::List; }
  // Index of the value among the lines; -1 when it is none of them.
  int ItemIndex() const;
  void SetItemIndex(int v);
  // Whether text other than the lines may be typed.
  virtual bool FreeText() const { return false; }
};

// A text with a list of suggestions.
class TNxPopupItem : public TNxComboBoxItem {
  QV_CLASS(TNxPopupItem)
 public:
  using TNxComboBoxItem::TNxComboBoxItem;
  bool FreeText() const override { return true; }
};

class TNxRadioItem : public TNxComboBoxItem {
  QV_CLASS(TNxRadioItem)
 public:
  using TNxComboBoxItem::TNxComboBoxItem;
};

// Horizontal text alignment as a list of the alignment names.
class TNxAlignmentItem : public TNxComboBoxItem {
  QV_CLASS(TNxAlignmentItem)
 public:
  explicit TNxAlignmentItem(TComponent* owner);
};

class TNxVertAlignmentItem : public TNxComboBoxItem {
  QV_CLASS(TNxVertAlignmentItem)
 public:
  explicit TNxVertAlignmentItem(TComponent* owner);
};

// A boolean: the value is "True" or "False"; clicking the box toggles it.
class TNxCheckBoxItem : public TNxPropertyItem {
  QV_CLASS(TNxCheckBoxItem)
 public:
  explicit TNxCheckBoxItem(TComponent* owner);
  TNxEditorKind EditorKind() const override { return TNxEditorKind::Check; }
  bool Checked() const;
  void SetChecked(bool v);
  void SetValue(const std::string& v) override;
};

// A colour: the value is its identifier (clRed) or "$00BBGGRR".
class TNxColorItem : public TNxPropertyItem {
  QV_CLASS(TNxColorItem)
 public:
  explicit TNxColorItem(TComponent* owner);
  TNxEditorKind EditorKind() const override { return TNxEditorKind::Color; }
  TColor Color() const { return color_; }
  void SetColor(TColor v);
  void SetValue(const std::string& v) override;
  static std::string ColorText(TColor c);
  static bool ParseColor(const std::string& text, TColor& c);

 private:
  TColor color_ = clBlack;
};

// A number between Min and Max (no bounds while Max is not above Min), stepped by Increment.
class TNxCustomNumberItem : public TNxPropertyItem {
  QV_CLASS(TNxCustomNumberItem)
 public:
  explicit TNxCustomNumberItem(TComponent* owner);
  TNxEditorKind EditorKind() const override { return TNxEditorKind::Number; }
  double Min() const { return min_; }
  void SetMin(double v) { min_ = v; }
  double Max() const { return max_; }
  void SetMax(double v) { max_ = v; }
  double Increment() const { return increment_; }
  void SetIncrement(double v) { increment_ = v; }
  int Precision() const { return precision_; }
  void SetPrecision(int v);
  double AsFloat() const { return number_; }
  void SetAsFloat(double v);
  int AsInteger() const;
  void SetAsInteger(int v) { SetAsFloat(v); }
  void SetValue(const std::string& v) override;
  // The number the text stands for, within the bounds; false for text that is no number.
  bool Accepts(const std::string& text, double& number) const;
  std::string Format(double v) const;

 private:
  double min_ = 0, max_ = 0, increment_ = 1, number_ = 0;
  int precision_ = 0;
};

class TNxSpinItem : public TNxCustomNumberItem {
  QV_CLASS(TNxSpinItem)
 public:
  using TNxCustomNumberItem::TNxCustomNumberItem;
};

// A number shown as a track; a click on the track sets it.
class TNxTrackBarItem : public TNxCustomNumberItem {
  QV_CLASS(TNxTrackBarItem)
 public:
  explicit TNxTrackBarItem(TComponent* owner);
  TNxEditorKind EditorKind() const override { return TNxEditorKind::TrackBar; }
};

// A number shown as a bar filled up to it; never edited by the user.
class TNxProgressItem : public TNxCustomNumberItem {
  QV_CLASS(TNxProgressItem)
 public:
  explicit TNxProgressItem(TComponent* owner);
  TNxEditorKind EditorKind() const override { return TNxEditorKind::Progress; }
  TColor BarColor() const { return barColor_; }
  void SetBarColor(TColor v);

 private:
  TColor barColor_ = clHighlight;
};

// A value with a button at the right of the row that raises OnButtonClick.
class TNxButtonItem : public TNxPropertyItem {
  QV_CLASS(TNxButtonItem)
 public:
  using TNxPropertyItem::TNxPropertyItem;
  TNxEditorKind EditorKind() const override { return TNxEditorKind::Button; }
  const std::string& ButtonCaption() const { return buttonCaption_; }
  void SetButtonCaption(const std::string& v);
  int ButtonWidth() const { return buttonWidth_; }
  void SetButtonWidth(int v);
  void ButtonClick();
  TMethod FOnButtonClick;

 private:
  std::string buttonCaption_ = "...";
  int buttonWidth_ = 20;
};

// One button of a tool-bar row.
class TNxToolbarItemButton : public TCollectionItem {
  QV_CLASS(TNxToolbarItemButton)
 public:
  explicit TNxToolbarItemButton(TCollection* collection = nullptr);
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& v);
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& v) { hint_ = v; }
  int Width() const { return width_; }
  void SetWidth(int v);
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int v) { imageIndex_ = v; }
  std::string DisplayName() const override { return caption_.empty() ? TCollectionItem::DisplayName() : caption_; }

 private:
  std::string caption_, hint_;
  int width_ = 40, imageIndex_ = -1;
};

// A row of buttons in the value column; a click raises the inspector's OnToolbarClick.
class TNxToolbarItem : public TNxPropertyItem {
  QV_CLASS(TNxToolbarItem)
 public:
  explicit TNxToolbarItem(TComponent* owner);
  ~TNxToolbarItem() override;
  TNxEditorKind EditorKind() const override { return TNxEditorKind::Toolbar; }
  TCollection* Buttons() const { return buttons_; }
  void SetButtons(TCollection* v);

 private:
  TCollection* buttons_;
};

// The inspector's items in top-down order.
class TNxPropertyItems : public TPersistent {
  QV_CLASS(TNxPropertyItems)
 public:
  explicit TNxPropertyItems(TNxCustomInspector* inspector = nullptr) : inspector_(inspector) {}
  TPersistent* GetOwner() const override;
  int Count() const;
  TNxPropertyItem* Item(int absoluteIndex) const;  // throws EListError outside
  int TopCount() const { return int(top_.size()); }
  // Puts item under parent (null: at the top level), first or last.
  void AddChild(TNxPropertyItem* parent, TNxPropertyItem* item, bool last);
  void Clear();  // frees every item

 private:
  friend class TNxCustomInspector;
  friend class TNxPropertyItem;
  TNxCustomInspector* inspector_;
  std::vector<TNxPropertyItem*> top_;
};

// The inspector's vertical scroll bar.
class TNxScrollBar : public TScrollBar {
  QV_CLASS(TNxScrollBar)
 public:
  explicit TNxScrollBar(TComponent* owner);
};

// The base of the suite's controls.
class TNxControl : public TCustomControl {
  QV_CLASS(TNxControl)
 public:
  explicit TNxControl(TComponent* owner);
};

class TNxCustomInspector : public TNxControl {
  QV_CLASS(TNxCustomInspector)
 public:
  explicit TNxCustomInspector(TComponent* owner);
  ~TNxCustomInspector() override;

  TNxPropertyItems* Items() const { return items_; }
  TNxPropertyItem* Selected() const { return selected_; }
  void SetSelected(TNxPropertyItem* item);
  // Absolute index of the selected item, -1 when none; a negative index selects none and
  // one past the items throws EListError.
  int SelectedIndex() const;
  void SetSelectedIndex(int v);
  int SplitterPosition() const { return splitterPosition_; }
  void SetSplitterPosition(int v);
  int RowHeight() const { return rowHeight_; }
  void SetRowHeight(int v);
  int Indent() const { return indent_; }
  void SetIndent(int v);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool v) { readOnly_ = v; }
  TColor CategoriesColor() const { return categoriesColor_; }
  void SetCategoriesColor(TColor v);
  TColor HighlightColor() const { return highlightColor_; }
  void SetHighlightColor(TColor v);
  TColor HighlightTextColor() const { return highlightTextColor_; }
  void SetHighlightTextColor(TColor v);
  TColor GridColor() const { return gridColor_; }
  void SetGridColor(TColor v);
  int TopRow() const { return topRow_; }
  void SetTopRow(int v);

  // Rows shown (visible items under expanded parents), top down.
  std::vector<TNxPropertyItem*> Rows() const;
  TNxPropertyItem* ItemAt(int x, int y) const;
  TRect RowRect(TNxPropertyItem* item) const;    // empty when not shown
  TRect ValueRect(TNxPropertyItem* item) const;  // the value column of its row
  // In-place editing of the selected item.
  void EditItem(TNxPropertyItem* item);
  void EndEdit(bool accept);
  bool Editing() const { return editor_ != nullptr; }
  TWinControl* Editor() const { return editor_; }
  // Commits a new value as the user's edit would: OnEdit, then the value, then OnChange.
  // False when OnEdit refused it (or the inspector went away while it ran).
  bool CommitValue(TNxPropertyItem* item, const std::string& value);
  void FullExpand();
  void FullCollapse();

  void Paint() override;
  static const TPropInfo* CatalogProp(std::string_view name);

  TMethod FOnChange, FOnEdit, FOnToolbarClick, FOnSelect;

 protected:
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void DblClick() override;
  void KeyDown(uint16_t& key, TShiftState shift) override;
  bool DoMouseWheel(TShiftState shift, int wheelDelta, TPoint mousePos) override;
  void BoundsChanged(bool sized) override;
  void FontChanged() override;

 private:
  friend class TNxPropertyItem;
  friend class TNxPropertyItems;
  static void ScrollThunk(void* data, TObject* sender);
  void ItemRemoved(TNxPropertyItem* item);
  void TreeChanged();
  void UpdateScrollBar();
  int VisibleRowCount() const;
  void MakeVisible(TNxPropertyItem* item);
  void ValueClick(TNxPropertyItem* item, int x, int y);
  void PaintRow(TNxPropertyItem* item, const TRect& r);
  void PaintValue(TNxPropertyItem* item, const TRect& r, bool selected);
  TNxPropertyItems* items_;
  TNxScrollBar* scrollBar_;
  TNxPropertyItem* selected_ = nullptr;
  TNxPropertyItem* editorItem_ = nullptr;
  TWinControl* editor_ = nullptr;
  int splitterPosition_ = 100, rowHeight_ = 18, indent_ = 12, topRow_ = 0;
  bool readOnly_ = false, ending_ = false;
  TColor categoriesColor_ = clBtnFace, highlightColor_ = clHighlight, highlightTextColor_ = clHighlightText,
         gridColor_ = clBtnFace;
};

class TNextInspector : public TNxCustomInspector {
  QV_CLASS(TNextInspector)
 public:
  using TNxCustomInspector::TNxCustomInspector;
};

}  // namespace qv

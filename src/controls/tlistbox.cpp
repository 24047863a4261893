/*
 * Registers as the list peer's item styler, so the peer asks ItemStyle for each row's colours,
 * font, alignment and focus frame as it draws. Item colours and fonts live in vectors indexed by
 * row position and grow on demand. Each setter that changes them invalidates the control. ReadOnly
 * turns off the selection highlight and the focus frame, and it also clears the selection.
 */
#include "controls/tlistbox.h"

#include "toolkit/kernel/publish.h"
#include "toolkit/kernel/tstrings.h"

namespace qv::controls {

using C = TListBox;
QV_DEFINE_CLASS(TListBox, ::qv::TListBox,
                PublishList({Prop<&C::Alignment, &C::SetAlignment>("Alignment", tiAlignment(), taLeftJustify),
                             Prop<&C::BorderSelected, &C::SetBorderSelected>("BorderSelected", tiBoolean(), 1),
                             Prop<&C::TwoColor, &C::SetTwoColor>("TwoColor", tiColor(), clNone),
                             Prop<&C::TwoFontColor, &C::SetTwoFontColor>("TwoFontColor", tiColor(), clNone),
                             Prop<&C::MarginLeft, &C::SetMarginLeft>("MarginLeft", tiInteger(), 2),
                             Prop<&C::ReadOnly, &C::SetReadOnly>("ReadOnly", tiBoolean(), 0),
                             Event<&C::FOnFocus>("OnFocus", "TNotifyEvent"),
                             Event<&C::FOnBlur>("OnBlur", "TNotifyEvent")},
                            "Alignment BorderSelected TwoColor TwoFontColor MarginLeft ReadOnly OnFocus OnBlur",
                            &::qv::TListBox::CatalogProp))

void TListBox::InitPeer() {
  ::qv::TListBox::InitPeer();
  ListPeer()->SetItemStyler(this);
}

TListItemStyle TListBox::ItemStyle(int row, bool selected) {
  // A read-only list shows no selection, so a selected row there is styled like any other row.
  const bool highlighted = selected && !readOnly_;
  TListItemStyle st;
  st.Background = highlighted ? clHighlight : Color();
  st.TextColor = highlighted ? clHighlightText : Font()->Color();
  if (!highlighted) {
    // Odd rows, the second, fourth and so on, take the two-colour settings; an item's own colour
    // from SetItemColor wins over TwoColor.
    if (row % 2 == 1) {
      if (twoColor_ != clNone) st.Background = twoColor_;
      if (twoFontColor_ != clNone) st.TextColor = twoFontColor_;
    }
    TColor own = GetItemColor(row);
    if (own != clNone) st.Background = own;
  }
  st.Font = Font();
  // A stored font replaces the list font and supplies the text colour, overriding TwoFontColor
  // even on odd rows.
  if (TFont* f = StoredFont(row)) {
    st.Font = f;
    st.TextColor = highlighted ? clHighlightText : f->Color();
  }
  st.Alignment = alignment_;
  st.MarginLeft = marginLeft_;
  st.FocusFrame = borderSelected_ && !readOnly_;
  return st;
}

void TListBox::SetReadOnly(bool v) {
  readOnly_ = v;
  SetItemIndex(-1);
  RepaintItems();
}

void TListBox::SetItemColor(int index, TColor color) {
  int count = Items()->Count();
  if (index < 0 || index >= count) return;
  // Fills with clNone up to the item count, so positions never set read as unset.
  if (int(colors_.size()) < count) colors_.resize(size_t(count), clNone);
  colors_[size_t(index)] = color;
  RepaintItems();
}

TColor TListBox::GetItemColor(int index) const {
  return index >= 0 && index < int(colors_.size()) ? colors_[size_t(index)] : clNone;
}

TFont* TListBox::GetItemFont(int index) {
  int count = Items()->Count();
  // Stored fonts beyond the current item count are freed first. For example, with 3 items and 5
  // stored fonts, positions 3 and 4 are dropped.
  if (int(fonts_.size()) > count) fonts_.resize(size_t(count));
  if (index < 0 || index >= count) return nullptr;
  if (int(fonts_.size()) <= index) fonts_.resize(size_t(index) + 1);
  auto& f = fonts_[size_t(index)];
  if (!f) {
    // A new font starts as a copy of the list font, so changing one attribute keeps the others.
    f = std::make_unique<TFont>();
    f->Assign(Font());
  }
  return f.get();
}

void TListBox::ClearItemFont(int index) {
  if (index < 0 || index >= Items()->Count() || index >= int(fonts_.size()) || !fonts_[size_t(index)]) return;
  fonts_[size_t(index)].reset();
  RepaintItems();
}

TFont* TListBox::StoredFont(int index) const {
  return index >= 0 && index < int(fonts_.size()) ? fonts_[size_t(index)].get() : nullptr;
}

}  // namespace qv::controls

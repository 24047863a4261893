/*
 * Implements the colour box. Populate builds the item texts together with a parallel colors_
 * vector from the toolkit's colour identifier table, filtered by the style bits. PushSwatches then
 * gives each item a filled image on the combo peer. Item i and colors_[i] are kept in step, so
 * Selected reads colors_ at the item index and SetSelected searches colors_. selected_ keeps the
 * last colour set or picked, so a colour survives repopulation and stays readable when no item is
 * chosen.
 */
#include "toolkit/comctrls/tcolorbox.h"

#include "toolkit/backend/graphicsbackend.h"
#include "toolkit/kernel/publish.h"
#include "toolkit/kernel/tidentmap.h"
#include "toolkit/kernel/tstrings.h"

namespace qv {

namespace {
const TTypeInfo* tiColorBoxStyle() {
  static const TTypeInfo t =
      TTypeInfo::Enum("TColorBoxStyles", {"cbStandardColors", "cbExtendedColors", "cbSystemColors", "cbIncludeNone",
                                          "cbIncludeDefault", "cbCustomColor", "cbPrettyNames", "cbCustomColors"});
  return &t;
}
const TTypeInfo* tiColorBoxStyles() {
  static const TTypeInfo t = TTypeInfo::Set("TColorBoxStyle", tiColorBoxStyle());
  return &t;
}

// The colour identifiers list 16 standard colours, then 4 extended ones, then the system colours.
constexpr size_t kStandardCount = 16, kExtendedCount = 4;

// Bits 0, 1 and 2 give the value 7: standard, extended and system colours, with no extras.
constexpr TSetBits kDefaultStyle = (1u << cbStandardColors) | (1u << cbExtendedColors) | (1u << cbSystemColors);
}  // namespace

using S = TColorBox;
QV_DEFINE_CLASS(
    TColorBox, TCustomComboBox,
    PublishList({Prop<&S::DefaultColorColor, &S::SetDefaultColorColor>("DefaultColorColor", tiColor(), clBlack),
                 Prop<&S::NoneColorColor, &S::SetNoneColorColor>("NoneColorColor", tiColor(), clBlack),
                 Prop<&S::Selected, &S::SetSelected>("Selected", tiColor(), clBlack),
                 Prop<&S::ColorStyle, &S::SetColorStyle>("Style", tiColorBoxStyles(), kDefaultStyle),
                 Event<&S::FOnGetColors>("OnGetColors", "TGetColorsEvent")},
                "Align AutoComplete AutoDropDown DefaultColorColor NoneColorColor Selected Style Anchors BiDiMode "
                "Color Constraints Ctl3D DropDownCount Enabled Font ItemHeight ParentBiDiMode ParentColor "
                "ParentCtl3D ParentFont ParentShowHint PopupMenu ShowHint TabOrder TabStop Visible OnChange "
                "OnCloseUp OnClick OnContextPopup OnDblClick OnDragDrop OnDragOver OnDropDown OnEndDock OnEndDrag "
                "OnEnter OnExit OnGetColors OnKeyDown OnKeyPress OnKeyUp OnMouseEnter OnMouseLeave OnSelect "
                "OnStartDock OnStartDrag",
                &TCustomComboBox::CatalogProp))

TColorBox::TColorBox(TComponent* owner) : TCustomComboBox(owner), colorStyle_(kDefaultStyle) {
  InitGeometry(0, 0, 145, 22);
  TCustomComboBox::SetStyle(csDropDownList);
  // The list is filled here. Swatches come later, in InitPeer, because PushSwatches needs the
  // peer.
  Populate();
}

TColorBox::~TColorBox() = default;

void TColorBox::SetColorStyle(TSetBits v) {
  if (v == colorStyle_) return;
  // The colour is read before the list is rebuilt and selected again afterwards, so a restyle
  // keeps the choice.
  TColor keep = Selected();
  colorStyle_ = v;
  Populate();
  SetSelected(keep);
}

// Lists the colours the style names: the custom item first, then standard, extended and
// system colours, then none and default.
void TColorBox::Populate() {
  TColor keep = selected_;
  TStrings* items = Items();
  items->BeginUpdate();
  items->Clear();
  colors_.clear();
  // With cbPrettyNames, a name starting with "cl" loses the prefix, so "clRed" is listed as "Red".
  // rfind(..., 0) == 0 is a starts-with test.
  bool pretty = colorStyle_ & (1u << cbPrettyNames);
  auto add = [&](TColor c, const char* name) {
    std::string n = name;
    if (pretty && n.rfind("cl", 0) == 0) n = n.substr(2);
    items->Add(n);
    colors_.push_back(c);
  };
  // The custom item holds a black placeholder at index 0, which SetSelected overwrites with any
  // colour that is not listed.
  if (colorStyle_ & (1u << cbCustomColor)) {
    items->Add("Custom...");
    colors_.push_back(clBlack);
  }
  const auto& idents = TIdentMap::ColorIdents();
  for (size_t i = 0; i < idents.size(); ++i) {
    TColor c = TColor(idents[i].value);
    // Groups come from table position: entries 0 to 15 are standard, 16 to 19 extended, and 20
    // onward system. Entry 17, for example, is extended.
    int group = i < kStandardCount                    ? cbStandardColors
                : i < kStandardCount + kExtendedCount ? cbExtendedColors
                                                      : cbSystemColors;
    // clNone and clDefault are skipped here and can appear only through cbIncludeNone and
    // cbIncludeDefault, at the end of the list.
    if (c == clNone || c == clDefault || !(colorStyle_ & (1u << group))) continue;
    add(c, idents[i].ident);
  }
  if (colorStyle_ & (1u << cbIncludeNone)) add(clNone, "clNone");
  if (colorStyle_ & (1u << cbIncludeDefault)) add(clDefault, "clDefault");
  items->EndUpdate();
  PushSwatches();
  SetSelected(keep);
}

TColor TColorBox::Colors(int index) const {
  // An out-of-range index yields clBlack.
  return index >= 0 && index < int(colors_.size()) ? colors_[size_t(index)] : clBlack;
}

std::string TColorBox::ColorNames(int index) const {
  return index >= 0 && index < Items()->Count() ? Items()->Get(index) : std::string();
}

TColor TColorBox::Selected() const {
  int i = ItemIndex();
  // With no item chosen, this returns selected_, the last colour set, even when it is not listed.
  return i >= 0 && i < int(colors_.size()) ? colors_[size_t(i)] : selected_;
}

void TColorBox::SetSelected(TColor v) {
  selected_ = v;
  bool custom = colorStyle_ & (1u << cbCustomColor);
  // The search starts past the custom slot, so a listed entry wins over the colour held there.
  for (size_t i = custom ? 1 : 0; i < colors_.size(); ++i)
    if (colors_[i] == v) return SetItemIndex(int(i));
  // An unlisted colour becomes the custom item's colour, and its swatch is redrawn.
  if (custom && !colors_.empty()) {
    colors_[0] = v;
    PushSwatches();
    return SetItemIndex(0);
  }
  // Without a custom item no entry is chosen, but selected_ still holds v for Selected.
  SetItemIndex(-1);
}

// Swatches show clNone and clDefault in the colours the box gives them.
void TColorBox::PushSwatches() {
  TComboPeer* p = ComboPeer();
  if (!p) return;
  swatches_.clear();
  for (size_t i = 0; i < colors_.size(); ++i) {
    // clNone and clDefault swatches are drawn in NoneColorColor and DefaultColorColor.
    TColor c = colors_[i] == clNone ? noneColorColor_ : colors_[i] == clDefault ? defaultColorColor_ : colors_[i];
    std::unique_ptr<TImagePeer> img = GraphicsBackend::CreateImage();
    // If no image can be made, the push stops, and the remaining items get no swatch.
    if (!img) return;
    img->SetSize(16, 12, true);
    img->Fill(c);
    p->SetItemImage(int(i), img.get());
    // swatches_ holds the images and is refilled on every push.
    swatches_.push_back(std::move(img));
  }
}

void TColorBox::InitPeer() {
  TCustomComboBox::InitPeer();
  PushSwatches();
}

void TColorBox::PeerSelected() {
  TEventScope scope(this);
  // selected_ follows the peer's index before the base class's PeerSelected runs.
  if (ComboPeer()) selected_ = Colors(ComboPeer()->ItemIndex());
  TCustomComboBox::PeerSelected();
}

}  // namespace qv

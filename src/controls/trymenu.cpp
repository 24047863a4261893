/*
 * Provides one application-wide styler that makes menus owner-drawn and hands each of their items,
 * at any depth, a shared TMenuStyle carrying the styler's colours, check mark and minimum sizes.
 * Colours are kept as TColor fields and are copied as RGB into that style by Resolve, which each
 * colour setter calls. The first TRyMenu constructed becomes the instance that Instance returns,
 * and its destructor clears that slot.
 */
#include "controls/trymenu.h"

#include <algorithm>
#include "toolkit/backend/widgetbackend.h"
#include "toolkit/forms/tapplication.h"
#include "toolkit/kernel/publish.h"
#include "toolkit/menus/tmenu.h"
#include "toolkit/menus/tmenuitem.h"

namespace qv::controls {

QV_DEFINE_CLASS(TRyMenu, TComponent, {})

namespace {
// The instance Instance returns: the first styler constructed, until it is destroyed.
TRyMenu* g_styler = nullptr;

constexpr const char* kCheckPattern =
    "000000000000-000000000000-000000000000-000000001000-000000011000-001000111000-001101110000-"
    "001111100000-000111000000-000010000000-000000000000-000000000000";

// Reads the pattern one character at a time: '-' starts the next row, and a '1' in column col sets
// bit 11 - col, so column 0 is the top bit. Rows past 12 and columns past 12 are ignored.
std::array<uint16_t, 12> BuildCheckMark() {
  std::array<uint16_t, 12> rows{};
  int row = 0, col = 0;
  for (const char* p = kCheckPattern; *p && row < 12; ++p) {
    if (*p == '-') {
      ++row;
      col = 0;
      continue;
    }
    if (*p == '1' && col < 12) rows[size_t(row)] |= uint16_t(1u << (11 - col));
    ++col;
  }
  return rows;
}

// Moves channel c percent of the way toward 255 in integer arithmetic. Worked example: c = 0 and
// 85% gives x = 21675, so q = 216 and r = 75, which rounds up to 217. A tie such as c = 0 at 50%
// gives 12750, so q = 127 and r = 50; q is odd, so the result is 128. For c = 2 at 50%, q = 128
// and r = 50; q is even, so the result stays 128.
int BlendChannel(int c, int percent) {
  int x = (255 - c) * percent + c * 100;  // the exact value times 100
  int q = x / 100, r = x % 100;
  if (r > 50 || (r == 50 && (q & 1))) ++q;
  return std::min(q, 255);
}
}  // namespace

TRyMenu::TRyMenu(TComponent* owner) : TComponent(owner), style_(std::make_shared<TMenuStyle>()) {
  gutterColor_ = clBtnFace;
  menuColor_ = Blend(clBtnFace, 85);
  selectedColor_ = Blend(clHighlight, 65);
  checkedColor_ = Blend(clHighlight, 75);
  style_->checkMark = CheckMark();
  Resolve();
  // Only the first styler claims the slot; any later one styles its own menus but is not returned
  // by Instance.
  if (!g_styler) g_styler = this;
}

TRyMenu::~TRyMenu() {
  if (g_styler == this) g_styler = nullptr;
}

TRyMenu* TRyMenu::Instance() {
  // The constructor registers the new object in g_styler, so nothing needs to be kept here; the
  // application owns it.
  if (!g_styler) new TRyMenu(TApplication::Instance());
  return g_styler;
}

const std::array<uint16_t, 12>& TRyMenu::CheckMark() {
  static const std::array<uint16_t, 12> mark = BuildCheckMark();
  return mark;
}

TColor TRyMenu::Blend(TColor color, int percent) {
  // The colour is first passed through ColorToRGB. Red is read from the low byte, green from the
  // next and blue from bits 16 to 23, and the result is packed back in the same order.
  uint32_t rgb = WidgetBackend::ColorToRGB(color);
  int r = BlendChannel(int(rgb & 0xFF), percent), g = BlendChannel(int((rgb >> 8) & 0xFF), percent),
      b = BlendChannel(int((rgb >> 16) & 0xFF), percent);
  return TColor(r | (g << 8) | (b << 16));
}

// Copies every colour into the shared style object that is handed to hooked items. The button
// colours and the bar hot colour are re-read from the system colours each time.
void TRyMenu::Resolve() {
  style_->gutterColor = WidgetBackend::ColorToRGB(gutterColor_);
  style_->menuColor = WidgetBackend::ColorToRGB(menuColor_);
  style_->selectedColor = WidgetBackend::ColorToRGB(selectedColor_);
  style_->checkedColor = WidgetBackend::ColorToRGB(checkedColor_);
  style_->btnFace = WidgetBackend::ColorToRGB(clBtnFace);
  style_->btnShadow = WidgetBackend::ColorToRGB(clBtnShadow);
  style_->barHotColor = WidgetBackend::ColorToRGB(Blend(clBtnFace, 50));
}

void TRyMenu::SetMenuColor(TColor v) {
  menuColor_ = v;
  Resolve();
}

void TRyMenu::SetGutterColor(TColor v) {
  gutterColor_ = v;
  Resolve();
}

void TRyMenu::SetSelectedColor(TColor v) {
  selectedColor_ = v;
  // Changing the selected colour also re-derives the checked colour from it, as the constructor
  // does. Setting the menu or gutter colour derives nothing.
  checkedColor_ = Blend(v, 75);
  Resolve();
}

// For example, a request of 10 stores 20.
void TRyMenu::SetMinHeight(int v) { style_->minHeight = std::max(20, v); }

// Styles depth-first: the item first, then each sub-item recursively.
void TRyMenu::StyleItem(TMenuItem* item) {
  if (!item) return;
  item->SetMenuStyle(style_);
  for (int i = 0; i < item->Count(); ++i) StyleItem(item->Items(i));
}

void TRyMenu::StyleMenu(TMenu* menu) {
  if (!menu) return;
  // The menu is set to owner-draw before its root item and all descendants get the style.
  menu->SetOwnerDraw(true);
  StyleItem(menu->Items());
}

}  // namespace qv::controls

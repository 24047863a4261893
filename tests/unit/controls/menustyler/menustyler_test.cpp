// The menu styler: colour blending with ties to even, the check mark, the minimum height floor,
// the checked colour that follows the selected one, and item sizes of a styled pop-up menu on
// real Qt menus (QT_QPA_PLATFORM=offscreen).
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include "controls/trymenu.h"
#include "toolkit/menus/tmenuitem.h"
#include "toolkit/menus/tpopupmenu.h"
#include "toolkit/qt/qtmenupeer.h"

using namespace qv;
using qv::controls::TRyMenu;

namespace {

class QtEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char arg0[] = "test_controls_menustyler";
    static char* argv[] = {arg0, nullptr};
    app_ = new QApplication(argc, argv);
  }
  QApplication* app_ = nullptr;
};
[[maybe_unused]] testing::Environment* const g_env = testing::AddGlobalTestEnvironment(new QtEnvironment);

TEST(MenuStyler, BlendRoundsHalvesToEven) {
  struct Case {
    TColor in;
    int percent;
    TColor out;
  };
  const Case cases[] = {
      {0x000000, 50, 0x808080},  // 127.5 -> 128
      {0x060402, 50, 0x828280},  // 128.5 -> 128, 129.5 -> 130, 130.5 -> 130
      {0x000000, 85, 0xD9D9D9},  // 216.75 -> 217
      {0x000000, 65, 0xA6A6A6},  // 165.75 -> 166
      {0x0000FF, 75, 0xBFBFFF},  // 191.25 -> 191, 255 stays
      {0xFFFFFF, 30, 0xFFFFFF},
  };
  for (const Case& c : cases) EXPECT_EQ(TRyMenu::Blend(c.in, c.percent), c.out) << std::hex << c.in << " " << c.percent;
}

TEST(MenuStyler, CheckMarkFollowsItsPattern) {
  const auto& m = TRyMenu::CheckMark();
  const uint16_t want[12] = {0,
                             0,
                             0,
                             0b000000001000,
                             0b000000011000,
                             0b001000111000,
                             0b001101110000,
                             0b001111100000,
                             0b000111000000,
                             0b000010000000,
                             0,
                             0};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(m[size_t(i)], want[i]) << "row " << i;
}

TEST(MenuStyler, FieldsAndOneInstance) {
  TRyMenu* s = TRyMenu::Instance();
  EXPECT_EQ(TRyMenu::Instance(), s);
  s->SetMinHeight(10);
  EXPECT_EQ(s->MinHeight(), 20);
  s->SetMinHeight(31);
  EXPECT_EQ(s->MinHeight(), 31);
  s->SetMinHeight(20);
  s->SetSelectedColor(0x000000);
  EXPECT_EQ(s->SelectedColor(), 0x000000);
  EXPECT_EQ(s->CheckedColor(), TRyMenu::Blend(0x000000, 75));
}

// Sizes of styled items without images: the height is max(text height + 4, minimum height),
// the width the caption's width + that height + 15; a separator is 5 high.
TEST(MenuStyler, StyledPopupItemSizes) {
  TPopupMenu menu(nullptr);
  auto* text = new TMenuItem(&menu);
  text->SetCaption("Open the file");
  auto* line = new TMenuItem(&menu);
  line->SetCaption("-");
  auto* last = new TMenuItem(&menu);
  last->SetCaption("Close");
  menu.Items()->Add(text);
  menu.Items()->Add(line);  // between items: the menu drops separators at its ends
  menu.Items()->Add(last);
  TRyMenu::Instance()->SetMinWidth(0);
  TRyMenu::Instance()->StyleMenu(&menu);
  EXPECT_TRUE(menu.OwnerDraw());
  menu.Items()->CreatePeer(TMenuPeerKind::Popup);
  auto* peer = static_cast<QtMenuPeer*>(menu.Items()->Peer());
  QMenu* qm = peer->Menu();
  ASSERT_NE(qm, nullptr);
  qm->ensurePolished();
  qm->adjustSize();
  auto* textPeer = static_cast<QtMenuPeer*>(text->Peer());
  auto* linePeer = static_cast<QtMenuPeer*>(line->Peer());
  QFontMetrics fm(qm->font());
  int h = std::max(fm.height() + 4, 20);
  int w = fm.horizontalAdvance("Open the file") + h + 15;
  QRect r = qm->actionGeometry(textPeer->Action());
  EXPECT_EQ(r.height(), h);
  EXPECT_NEAR(r.width(), w, 1);
  EXPECT_EQ(qm->actionGeometry(linePeer->Action()).height(), 5);

  // A minimum width wider than the text sets the width of the next styled menu.
  TRyMenu::Instance()->SetMinWidth(300);
  TPopupMenu wide(nullptr);
  auto* item = new TMenuItem(&wide);
  item->SetCaption("X");
  wide.Items()->Add(item);
  TRyMenu::Instance()->StyleMenu(&wide);
  wide.Items()->CreatePeer(TMenuPeerKind::Popup);
  QMenu* wm = static_cast<QtMenuPeer*>(wide.Items()->Peer())->Menu();
  wm->adjustSize();
  EXPECT_EQ(wm->actionGeometry(static_cast<QtMenuPeer*>(item->Peer())->Action()).width(), 300);
  TRyMenu::Instance()->SetMinWidth(0);
}

}  // namespace

// Align/Anchors/Constraints layout, computed without any window system (no QApplication here).
#include <gtest/gtest.h>

#include "toolkit/backend/widgetbackend.h"
#include "toolkit/comctrls/tpagecontrol.h"
#include "toolkit/comctrls/ttabsheet.h"
#include "toolkit/controls/tpadding.h"
#include "toolkit/controls/tsizeconstraints.h"
#include "toolkit/forms/tform.h"
#include "toolkit/graphics/tfont.h"
#include "toolkit/menus/tmainmenu.h"
#include "toolkit/menus/tmenuitem.h"
#include "toolkit/stdctrls/tbutton.h"
#include "toolkit/stdctrls/tedit.h"
#include "toolkit/stdctrls/tlabel.h"
#include "toolkit/stdctrls/tmemo.h"
#include "toolkit/stdctrls/tpanel.h"

using namespace qv;

namespace qv {
// Same TRect printer as for the widget tests, found by argument-dependent lookup in namespace qv.
void PrintTo(const TRect& r, std::ostream* os) {
  *os << "{" << r.Left << "," << r.Top << "," << r.Right << "," << r.Bottom << "}";
}
}  // namespace qv

namespace {

TRect B(const TControl* c) { return c->BoundsRect(); }

// The owner is the parent's form when there is one, otherwise the parent, so every control is
// freed with the form it sits on.
template <class T>
T* Make(TWinControl* parent, int l, int t, int w, int h) {
  auto* c = new T(parent->ParentForm() ? static_cast<TComponent*>(parent->ParentForm()) : parent);
  c->SetParent(parent);
  c->SetBounds(l, t, w, h);
  return c;
}

TEST(Layout, RunsWithoutWindowSystem) {
  // No QApplication exists in this binary, so Show marks the form visible without creating any
  // peer.
  EXPECT_FALSE(WidgetBackend::Available());
  TForm f(nullptr);
  f.Show();
  EXPECT_FALSE(f.PeerAllocated());
  EXPECT_TRUE(f.Visible());
}

// The demo form: a toolbar panel on top, a memo filling the rest, two buttons kept at the
// bottom-right corner and a status edit stretched along the bottom.
struct DemoForm {
  TForm form{nullptr};
  TPanel* top;
  TMemo* memo;
  TButton* run;
  TButton* restart;
  TEdit* status;
  DemoForm() {
    form.SetClientWidth(576);
    form.SetClientHeight(465);
    top = Make<TPanel>(&form, 0, 0, 100, 30);
    top->SetAlign(alTop);
    memo = Make<TMemo>(&form, 8, 38, 561, 380);
    memo->SetAnchors(SetOf({akLeft, akTop, akRight, akBottom}));
    run = Make<TButton>(&form, 504, 433, 64, 25);
    run->SetAnchors(SetOf({akRight, akBottom}));
    restart = Make<TButton>(&form, 423, 433, 75, 25);
    restart->SetAnchors(SetOf({akRight, akBottom}));
    status = Make<TEdit>(&form, 8, 436, 400, 21);
    status->SetAnchors(SetOf({akLeft, akRight, akBottom}));
  }
};

// Each case moves every anchored control by the size change. At 776x565 (+200, +100) the memo's
// right edge goes from 569 to 769 and its bottom from 418 to 518; at 400x300 (-176, -165) the
// status edit's right edge goes from 408 to 232.
TEST(Layout, DemoFormFollowsItsClientSize) {
  struct Case {
    int w, h;
    TRect top, memo, run, restart, status;
  } cases[] = {
      {576, 465, {0, 0, 576, 30}, {8, 38, 569, 418}, {504, 433, 568, 458}, {423, 433, 498, 458}, {8, 436, 408, 457}},
      {776, 565, {0, 0, 776, 30}, {8, 38, 769, 518}, {704, 533, 768, 558}, {623, 533, 698, 558}, {8, 536, 608, 557}},
      {400, 300, {0, 0, 400, 30}, {8, 38, 393, 253}, {328, 268, 392, 293}, {247, 268, 322, 293}, {8, 271, 232, 292}},
  };
  DemoForm d;
  for (const Case& c : cases) {
    d.form.SetClientWidth(c.w);
    d.form.SetClientHeight(c.h);
    EXPECT_EQ(B(d.top), c.top) << c.w;
    EXPECT_EQ(B(d.memo), c.memo) << c.w;
    EXPECT_EQ(B(d.run), c.run) << c.w;
    EXPECT_EQ(B(d.restart), c.restart) << c.w;
    EXPECT_EQ(B(d.status), c.status) << c.w;
  }
}

// The panels are created in reverse of their align order, yet the layout goes top, bottom, left,
// right, then client. Left and right get only the height between the top and bottom panels,
// 25..180.
TEST(Layout, AlignOrderTopBottomLeftRightClient) {
  TForm f(nullptr);
  f.SetBounds(0, 0, 300, 200);
  auto* client = Make<TPanel>(&f, 0, 0, 10, 10);
  auto* right = Make<TPanel>(&f, 0, 0, 40, 10);
  auto* left = Make<TPanel>(&f, 0, 0, 30, 10);
  auto* bottom = Make<TPanel>(&f, 0, 0, 10, 20);
  auto* top = Make<TPanel>(&f, 0, 0, 10, 25);
  client->SetAlign(alClient);
  right->SetAlign(alRight);
  left->SetAlign(alLeft);
  bottom->SetAlign(alBottom);
  top->SetAlign(alTop);
  EXPECT_EQ(B(top), (TRect{0, 0, 300, 25}));
  EXPECT_EQ(B(bottom), (TRect{0, 180, 300, 200}));
  EXPECT_EQ(B(left), (TRect{0, 25, 30, 180}));
  EXPECT_EQ(B(right), (TRect{260, 25, 300, 180}));
  EXPECT_EQ(B(client), (TRect{30, 25, 260, 180}));
  // Hidden controls give their space away; shown again they take it back.
  top->SetVisible(false);
  EXPECT_EQ(B(client), (TRect{30, 0, 260, 180}));
  top->SetVisible(true);
  EXPECT_EQ(B(client), (TRect{30, 25, 260, 180}));
}

// Among controls with the same align, position decides before creation order: b was placed at top
// 0 last, so it comes first.
TEST(Layout, SameAlignStacksByPositionThenCreation) {
  TForm f(nullptr);
  f.SetBounds(0, 0, 200, 200);
  auto* a = Make<TPanel>(&f, 0, 0, 10, 10);
  auto* b = Make<TPanel>(&f, 0, 0, 10, 20);
  a->SetAlign(alTop);
  b->SetAlign(alTop);
  // b was placed last at top 0: it comes first and pushes a down.
  EXPECT_EQ(B(b), (TRect{0, 0, 200, 20}));
  EXPECT_EQ(B(a), (TRect{0, 20, 200, 30}));
  // Moving a above b reorders them.
  a->SetTop(0);
  EXPECT_EQ(B(a), (TRect{0, 0, 200, 10}));
  EXPECT_EQ(B(b), (TRect{0, 10, 200, 30}));
}

// The form grows from 100 to 200. Anchored right, the 40-pixel gap is kept, so left = 200 - 40 -
// 50 = 110. With no horizontal anchor the centre scales: 35 becomes 70, giving left 45. With no
// anchors at all the vertical centre 20 becomes 40, giving top 30.
TEST(Layout, AnchorsKeepDistancesStretchOrCentre) {
  struct Case {
    TAnchors anchors;
    TRect after;
  } cases[] = {
      {SetOf({akLeft, akTop}), {10, 10, 60, 30}},
      {SetOf({akRight, akTop}), {110, 10, 160, 30}},
      {SetOf({akLeft, akRight, akTop}), {10, 10, 160, 30}},
      {SetOf({akLeft, akTop, akBottom}), {10, 10, 60, 130}},
      {SetOf({akRight, akBottom}), {110, 110, 160, 130}},
      {SetOf({akTop}), {45, 10, 95, 30}},  // centre keeps its proportion: 35 of 100 -> 70 of 200
      {0, {45, 30, 95, 50}},
  };
  for (const Case& c : cases) {
    TForm f(nullptr);
    f.SetBounds(0, 0, 100, 100);
    auto* b = Make<TButton>(&f, 10, 10, 50, 20);
    b->SetAnchors(c.anchors);
    f.SetBounds(0, 0, 200, 200);
    EXPECT_EQ(B(b), c.after) << c.anchors;
  }
}

TEST(Layout, ExplicitMoveRebasesAnchors) {
  TForm f(nullptr);
  f.SetBounds(0, 0, 200, 100);
  auto* b = Make<TButton>(&f, 150, 10, 40, 20);
  b->SetAnchors(SetOf({akRight, akTop}));
  // The right gap is 200 - 190 = 10, so at width 300 the left edge is 250.
  f.SetWidth(300);
  EXPECT_EQ(b->Left(), 250);
  // Moving explicitly takes a new gap, 300 - 140 = 160, so at width 200 the left edge is 200 - 160
  // - 40 = 0.
  b->SetLeft(100);  // now 160 from the right edge
  f.SetWidth(200);
  EXPECT_EQ(b->Left(), 0);
}

TEST(Layout, ConstraintsClampAndGiveSpaceBack) {
  TForm f(nullptr);
  f.SetBounds(0, 0, 300, 200);
  auto* left = Make<TPanel>(&f, 0, 0, 50, 10);
  left->Constraints()->SetMaxHeight(100);
  left->SetAlign(alLeft);
  auto* client = Make<TPanel>(&f, 0, 0, 10, 10);
  client->Constraints()->SetMaxWidth(150);
  client->SetAlign(alClient);
  // MaxHeight keeps the left panel at 100 of the 200 rows. MaxWidth stops the client panel at 150,
  // ending at 200 of 300, and the rest stays empty.
  EXPECT_EQ(B(left), (TRect{0, 0, 50, 100}));
  EXPECT_EQ(B(client), (TRect{50, 0, 200, 200}));
  TButton b(nullptr);
  b.Constraints()->SetMinWidth(60);
  b.SetWidth(10);
  EXPECT_EQ(b.Width(), 60);
  // Setting a maximum below the minimum lowers the minimum to it, and the width is clamped to 40.
  b.Constraints()->SetMaxWidth(40);  // max below min pulls min down
  EXPECT_EQ(b.Constraints()->MinWidth(), 40);
  EXPECT_EQ(b.Width(), 40);
}

TEST(Layout, PaddingBordersAndBevelsShrinkTheAlignArea) {
  TForm f(nullptr);
  f.SetBounds(0, 0, 300, 300);
  auto* panel = Make<TPanel>(&f, 0, 0, 200, 100);  // raised bevel, width 1
  panel->SetBorderWidth(2);
  panel->Padding()->SetBounds(3, 4, 5, 6);
  auto* inner = Make<TPanel>(&f, 0, 0, 10, 10);
  inner->SetParent(panel);
  inner->SetAlign(alClient);
  // Each side shrinks by the bevel (1), the border (2) and the padding given as left, top, right,
  // bottom: left 1+2+3=6, top 1+2+4=7, right 200-1-2-5=192, bottom 100-1-2-6=91.
  EXPECT_EQ(B(inner), (TRect{6, 7, 192, 91}));
  // The inner bevel takes one more pixel on every side.
  panel->SetBevelInner(bvLowered);
  EXPECT_EQ(B(inner), (TRect{7, 8, 191, 90}));
}

// Every sheet, shown or not, fills the display area: the client area less the tab strip on
// the tabs' side and a 4-pixel frame.
TEST(Layout, PageControlSheetsFillTheDisplayArea) {
  struct Case {
    TTabPosition position;
    TRect sheet;
  } cases[] = {{tpTop, {4, 24, 285, 189}},
               {tpBottom, {4, 4, 285, 169}},
               {tpLeft, {24, 4, 285, 189}},
               {tpRight, {4, 4, 265, 189}}};
  for (const Case& c : cases) {
    TForm f(nullptr);
    f.SetBounds(0, 0, 400, 300);
    auto* pc = Make<TPageControl>(&f, 0, 0, 289, 193);
    pc->SetTabHeight(20);
    pc->SetTabPosition(c.position);
    auto* first = new TTabSheet(&f);
    first->SetPageControl(pc);
    auto* second = new TTabSheet(&f);
    second->SetPageControl(pc);
    EXPECT_EQ(pc->ActivePage(), first);
    EXPECT_FALSE(second->Visible());
    EXPECT_EQ(B(first), c.sheet) << "position " << c.position;
    EXPECT_EQ(B(second), c.sheet) << "position " << c.position;
  }
}

TEST(Layout, MarginsWithAlignWithMargins) {
  TForm f(nullptr);
  f.SetBounds(0, 0, 200, 100);
  auto* top = Make<TPanel>(&f, 0, 0, 10, 20);
  top->SetAlignWithMargins(true);
  top->SetAlign(alTop);
  auto* rest = Make<TPanel>(&f, 0, 0, 10, 10);
  rest->SetAlign(alClient);
  // The default margins come out as 3 on each side, so the top panel occupies 26 rows and the
  // client panel starts at 26.
  EXPECT_EQ(B(top), (TRect{3, 3, 197, 23}));
  EXPECT_EQ(B(rest), (TRect{0, 26, 200, 100}));
}

TEST(Layout, ChangingFromVerticalToHorizontalAlignSwapsSize) {
  TForm f(nullptr);
  f.SetBounds(0, 0, 300, 200);
  auto* p = Make<TPanel>(&f, 0, 0, 100, 30);
  p->SetAlign(alTop);
  EXPECT_EQ(p->Height(), 30);
  p->SetAlign(alLeft);
  // Switching from a vertical to a horizontal align turns the height of 30 into the width, and the
  // panel spans the full client height.
  EXPECT_EQ(B(p), (TRect{0, 0, 30, 200}));
}

TEST(Layout, MenuBarTakesClientHeight) {
  TForm f(nullptr);
  f.SetClientHeight(200);
  EXPECT_EQ(f.Height(), 200);
  auto* menu = new TMainMenu(&f);
  auto* item = new TMenuItem(&f);
  item->SetCaption("&File");
  menu->Items()->Add(item);
  auto* memo = Make<TMemo>(&f, 0, 0, 10, 10);
  memo->SetAlign(alClient);
  f.SetMenu(menu);
  // Attaching a menu takes 20 rows from the client height, and the client-aligned memo follows.
  // Detaching it gives them back.
  EXPECT_EQ(f.ClientHeight(), 200 - 20);
  EXPECT_EQ(memo->Height(), 180);
  f.SetMenu(nullptr);
  EXPECT_EQ(memo->Height(), 200);
}

TEST(AutoSize, LabelsFitTheCaptionAndEditsTheFont) {
  TForm f(nullptr);
  auto* label = Make<TLabel>(&f, 100, 10, 65, 17);
  label->SetCaption("Hello");
  int w = label->Width();
  EXPECT_GT(w, 0);
  label->SetCaption("Hello, world");
  EXPECT_GT(label->Width(), w);
  // The & is not drawn, so the label's width is the extent of "Open" alone.
  label->SetCaption("&Open");
  TSize shown = WidgetBackend::TextExtent(*label->Font(), "Open");
  EXPECT_EQ(label->Width(), shown.cx);
  // Right-justified, the label keeps its right edge and grows to the left.
  label->SetAlignment(taRightJustify);
  int right = label->Left() + label->Width();
  label->SetCaption("Open the file");
  EXPECT_EQ(label->Left() + label->Width(), right);
  auto* edit = Make<TEdit>(&f, 0, 0, 100, 50);
  // An edit's height follows its font: text height plus 8, recomputed when the font changes.
  EXPECT_EQ(edit->Height(), WidgetBackend::TextHeight(*edit->Font()) + 8);
  edit->Font()->SetHeight(-20);
  EXPECT_EQ(edit->Height(), WidgetBackend::TextHeight(*edit->Font()) + 8);
}

TEST(Children, WindowedAfterGraphicAndZOrder) {
  TForm f(nullptr);
  auto* b1 = Make<TButton>(&f, 0, 0, 10, 10);
  auto* l1 = Make<TLabel>(&f, 0, 0, 10, 10);
  auto* b2 = Make<TButton>(&f, 0, 0, 10, 10);
  auto* l2 = Make<TLabel>(&f, 0, 0, 10, 10);
  ASSERT_EQ(f.ControlCount(), 4);
  // Graphic controls come before windowed ones, each group in creation order.
  EXPECT_EQ(f.Controls(0), l1);
  EXPECT_EQ(f.Controls(1), l2);
  EXPECT_EQ(f.Controls(2), b1);
  EXPECT_EQ(f.Controls(3), b2);
  EXPECT_EQ(f.Controls(4), nullptr);
  // BringToFront moves b1 to the end and SendToBack moves l2 to the start, without changing tab
  // order.
  b1->BringToFront();
  l2->SendToBack();
  EXPECT_EQ(f.Controls(0), l2);
  EXPECT_EQ(f.Controls(3), b1);
  EXPECT_EQ(b2->TabOrder(), 1);  // tab order is separate from z-order
  // Taking tab order 0 pushes b1 to 1. Removing b2 from the form closes the gap, so b1 returns to
  // 0.
  b2->SetTabOrder(0);
  EXPECT_EQ(b1->TabOrder(), 1);
  b2->SetParent(nullptr);
  EXPECT_EQ(f.ControlCount(), 3);
  EXPECT_EQ(b1->TabOrder(), 0);
  delete b2;
}

TEST(Children, ParentFontAndColorFlowDown) {
  TForm f(nullptr);
  auto* p = Make<TPanel>(&f, 0, 0, 10, 10);
  auto* b = Make<TButton>(&f, 0, 0, 10, 10);
  b->SetParent(p);
  f.Font()->SetName("Courier New");
  EXPECT_EQ(b->Font()->Name(), "Courier New");
  EXPECT_TRUE(b->ParentFont());
  // Changing the button's own font clears ParentFont, so the form's later size change no longer
  // reaches it until SetParentFont(true) copies the parent's font again.
  b->Font()->SetStyle(SetOf({fsBold}));
  EXPECT_FALSE(b->ParentFont());
  f.Font()->SetSize(14);
  EXPECT_NE(b->Font()->Size(), 14);
  b->SetParentFont(true);
  EXPECT_EQ(b->Font()->Size(), 14);
  // With ParentColor set, the panel takes the form's colour when the form changes it.
  p->SetParentColor(true);
  f.SetColor(clRed);
  EXPECT_EQ(p->Color(), clRed);
}

}  // namespace

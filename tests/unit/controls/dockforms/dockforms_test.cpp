// The host's floating dock forms on real Qt windows (QT_QPA_PLATFORM=offscreen): the painted
// caption frame (border, cut corners, gradient, outline, close button cross and its pressed
// offset, active and inactive colours) and the topmost state that follows the application's
// activation.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPalette>
#include <functional>
#include "controls/tdockforms.h"
#include "toolkit/backend/widgetbackend.h"
#include "toolkit/forms/tapplication.h"
#include "toolkit/forms/tform.h"
#include "toolkit/qt/qtformpeer.h"

using namespace qv;
using qv::controls::TCustomDockFormCep;
using qv::controls::TCustomDockFormEx;

namespace {

class QtEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char arg0[] = "test_controls_dockforms";
    static char* argv[] = {arg0, nullptr};
    auto* app = new QApplication(argc, argv);
    // Known caption colours: a blue caption fading to white, grey when inactive.
    QPalette pal = QApplication::palette();
    pal.setColor(QPalette::Highlight, QColor(0, 0, 200));
    pal.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
    pal.setColor(QPalette::Base, QColor(255, 255, 255));
    pal.setColor(QPalette::Mid, QColor(100, 100, 100));
    QApplication::setPalette(pal);
    (void)app;
  }
};
[[maybe_unused]] testing::Environment* const g_env = testing::AddGlobalTestEnvironment(new QtEnvironment);

QColor Rgb(TColor c) {
  uint32_t u = WidgetBackend::ColorToRGB(c);
  return QColor(int(u & 0xFF), int((u >> 8) & 0xFF), int((u >> 16) & 0xFF));
}

int Distance(QColor a, QColor b) {
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

void Settle() {
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

QWidget* WindowOf(TCustomForm& f) { return static_cast<QtFormPeer*>(f.Peer())->Widget(); }
QImage Shot(TCustomForm& f) { return WindowOf(f)->grab().toImage(); }

// The white pixels inside r, as points.
std::vector<QPoint> WhiteIn(const QImage& img, const TRect& r) {
  std::vector<QPoint> out;
  for (int y = r.Top; y < r.Bottom; ++y)
    for (int x = r.Left; x < r.Right; ++x)
      if (img.pixelColor(x, y) == QColor(255, 255, 255)) out.emplace_back(x, y);
  return out;
}

void Mouse(TCustomForm& f, QEvent::Type type, QPoint p, Qt::MouseButtons held) {
  QWidget* client = static_cast<QtFormPeer*>(f.Peer())->ClientWidget();
  QMouseEvent ev(type, QPointF(p), client->mapToGlobal(QPointF(p)), Qt::LeftButton, held, Qt::NoModifier);
  QApplication::sendEvent(client, &ev);
  Settle();
}

// Checks the caption frame's colours for the active or inactive pair.
void ExpectCaption(const QImage& img, const TCustomDockFormCep& f, bool active) {
  TRect c = f.CaptionRect();
  QColor top = Rgb(active ? clActiveCaption : clInactiveCaption);
  QColor bottom = Rgb(active ? clGradientActiveCaption : clGradientInactiveCaption);
  ASSERT_NE(top, bottom);
  EXPECT_EQ(img.pixelColor(0, 0), Rgb(active ? clHighlight : clWindowFrame)) << "border";
  EXPECT_EQ(img.pixelColor(1, c.Bottom + 5), Rgb(clBtnFace)) << "fill between border and client";
  for (QPoint corner : {QPoint(c.Left, c.Top), QPoint(c.Right - 1, c.Top), QPoint(c.Left, c.Bottom - 1)})
    EXPECT_EQ(img.pixelColor(corner), Rgb(clBtnFace)) << "cut corner " << corner.x() << "," << corner.y();
  QColor outline((top.red() + bottom.red()) / 3, (top.green() + bottom.green()) / 3, (top.blue() + bottom.blue()) / 3);
  EXPECT_EQ(img.pixelColor(c.Left + 10, c.Top), outline) << "outline at the top";
  EXPECT_EQ(img.pixelColor(c.Left, c.Top + c.Height() / 2), outline) << "outline at the left";
  // Left of the text, inside the outline: the caption colour at the top, the gradient colour
  // at the bottom, changing steadily in between.
  int x = c.Left + 1, y0 = c.Top + 2, y1 = c.Bottom - 3;
  EXPECT_LE(Distance(img.pixelColor(x, y0), top), Distance(top, bottom) / 6) << "gradient top";
  EXPECT_LE(Distance(img.pixelColor(x, y1), bottom), Distance(top, bottom) / 6) << "gradient bottom";
  for (int y = y0; y < y1; ++y)
    EXPECT_LE(Distance(img.pixelColor(x, y + 1), bottom), Distance(img.pixelColor(x, y), bottom)) << "row " << y;
}

TEST(DockForms, CaptionFrameActiveAndInactive) {
  TCustomDockFormCep f(nullptr);
  f.SetBounds(40, 40, 170, 90);
  f.SetText("A caption much too long for this small floating form");
  f.Show();
  Settle();
  ASSERT_TRUE(f.Active());
  QImage img = Shot(f);
  ExpectCaption(img, f, true);
  TRect c = f.CaptionRect(), b = f.CloseButtonRect();
  EXPECT_EQ(b.Right, c.Right - 2);
  EXPECT_EQ(b.Width(), c.Height());
  // The caption text, white, stops before the button.
  EXPECT_FALSE(WhiteIn(img, {c.Left + 3, c.Top, b.Left, c.Bottom}).empty()) << "caption text";

  // The close button: a white cross inset by 4 pixels (its 2-pixel lines reach one further).
  std::vector<QPoint> cross = WhiteIn(img, b);
  ASSERT_FALSE(cross.empty());
  QRect box;
  for (QPoint p : cross) box |= QRect(p, QSize(1, 1));
  EXPECT_GE(box.left(), b.Left + 3);
  EXPECT_LE(box.left(), b.Left + 5);
  EXPECT_GE(box.top(), b.Top + 3);
  EXPECT_LE(box.right(), b.Right - 4);
  EXPECT_LE(box.bottom(), b.Bottom - 4);
  EXPECT_EQ(img.pixelColor(box.center()), QColor(255, 255, 255)) << "the lines cross in the middle";

  // Pressed under the mouse: the same cross one pixel right and down; off the button it
  // goes back; releasing there does not close the form.
  QPoint mid((b.Left + b.Right) / 2, (b.Top + b.Bottom) / 2);
  Mouse(f, QEvent::MouseButtonPress, mid, Qt::LeftButton);
  std::vector<QPoint> pressed = WhiteIn(Shot(f), b);
  std::vector<QPoint> shifted;
  for (QPoint p : cross)
    if (p.x() + 1 < b.Right && p.y() + 1 < b.Bottom) shifted.emplace_back(p.x() + 1, p.y() + 1);
  EXPECT_EQ(pressed, shifted);
  Mouse(f, QEvent::MouseMove, QPoint(c.Left + 10, c.Top + 5), Qt::LeftButton);
  EXPECT_EQ(WhiteIn(Shot(f), b), cross) << "off the button while pressed";
  Mouse(f, QEvent::MouseButtonRelease, QPoint(c.Left + 10, c.Top + 5), Qt::NoButton);
  EXPECT_TRUE(f.Visible());

  // Another form active: the inactive colours.
  TForm other(nullptr);
  other.SetBounds(300, 300, 100, 100);
  other.Show();
  Settle();
  ASSERT_FALSE(f.Active());
  ExpectCaption(Shot(f), f, false);

  // Without a system menu there is neither caption nor button.
  f.SetBorderIcons(0);
  EXPECT_EQ(f.CaptionRect().Width(), 0);
  EXPECT_EQ(f.CloseButtonRect().Width(), 0);
}

TEST(DockForms, SharedCaptionBitmapLivesWithTheForms) {
  EXPECT_EQ(TCustomDockFormCep::CaptionBitmap(), nullptr);
  auto* a = new TCustomDockFormCep(nullptr);
  auto* b = new TCustomDockFormCep(nullptr);
  EXPECT_NE(TCustomDockFormCep::CaptionBitmap(), nullptr);
  delete a;
  EXPECT_NE(TCustomDockFormCep::CaptionBitmap(), nullptr);
  delete b;
  EXPECT_EQ(TCustomDockFormCep::CaptionBitmap(), nullptr);
}

// The floating forms are above other programs' windows while the application is active and
// not when it is inactive; other forms keep their state; the application's events follow.
TEST(DockForms, TopmostFollowsApplicationActivation) {
  TApplication* app = TApplication::Instance();
  struct Counts {
    int on = 0, off = 0;
  } counts;
  app->FOnActivate = MakeMethod(
      +[](void* d, TObject*) { ++static_cast<Counts*>(d)->on; }, &counts);
  app->FOnDeactivate = MakeMethod(
      +[](void* d, TObject*) { ++static_cast<Counts*>(d)->off; }, &counts);
  TCustomDockFormEx dock(nullptr);
  TForm plain(nullptr);
  dock.SetBounds(10, 10, 100, 80);
  plain.SetBounds(200, 10, 100, 80);
  dock.Show();
  plain.Show();
  Settle();
  app->ActivationChanged(false);
  EXPECT_FALSE(dock.Topmost());
  EXPECT_TRUE(dock.Visible());
  app->ActivationChanged(true);
  EXPECT_TRUE(dock.Topmost());
  EXPECT_TRUE(WindowOf(dock)->isVisible()) << "the window stays shown";
  EXPECT_FALSE(plain.Topmost());
  app->ActivationChanged(false);
  EXPECT_FALSE(dock.Topmost());
  EXPECT_EQ(counts.on, 1);
  EXPECT_EQ(counts.off, 2);
  app->FOnActivate = {};
  app->FOnDeactivate = {};
}

}  // namespace

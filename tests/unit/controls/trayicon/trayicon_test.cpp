// The tray icon's clicks (QT_QPA_PLATFORM=offscreen, clicks handed in as the tray would): a
// left click raises down, up and click; a double click raises OnDblClick; a disabled icon
// raises nothing; an icon freed by its own OnClick goes once the click is done.
#include <gtest/gtest.h>

#include <QApplication>
#include <string>
#include <vector>
#include "controls/tcooltrayicon.h"

using namespace qv;
using qv::controls::TCoolTrayIcon;

namespace {

class QtEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char arg0[] = "test_controls_trayicon";
    static char* argv[] = {arg0, nullptr};
    app_ = new QApplication(argc, argv);
  }
  QApplication* app_ = nullptr;
};
[[maybe_unused]] testing::Environment* const g_env = testing::AddGlobalTestEnvironment(new QtEnvironment);

struct Log {
  std::vector<std::string> lines;
  bool freeOnClick = false;
  static void Click(void* d, TObject* s) {
    auto* log = static_cast<Log*>(d);
    log->lines.push_back("click");
    if (log->freeOnClick) TComponent::Free(s);
  }
  static void Dbl(void* d, TObject*) { static_cast<Log*>(d)->lines.push_back("dbl"); }
  static void Down(void* d, TObject*, TMouseButton b, TShiftState, int x, int y) {
    static_cast<Log*>(d)->lines.push_back("down " + std::to_string(int(b)) + " " + std::to_string(x) + "," +
                                          std::to_string(y));
  }
  static void Up(void* d, TObject*, TMouseButton b, TShiftState, int, int) {
    static_cast<Log*>(d)->lines.push_back("up " + std::to_string(int(b)));
  }
  void Bind(TCoolTrayIcon* t) {
    t->FOnClick = MakeMethod(&Click, this);
    t->FOnDblClick = MakeMethod(&Dbl, this);
    t->FOnMouseDown = MakeMethod(&Down, this);
    t->FOnMouseUp = MakeMethod(&Up, this);
  }
};

TEST(TrayIcon, ClicksRaiseTheirEvents) {
  TComponent owner(nullptr);
  auto* tray = new TCoolTrayIcon(&owner);
  Log log;
  log.Bind(tray);
  tray->TrayClicked(TTrayClick::Left, 5, 7);
  tray->TrayClicked(TTrayClick::Double, 5, 7);
  tray->TrayClicked(TTrayClick::Right, 1, 2);  // no popup menu: only down and up
  EXPECT_EQ(log.lines, (std::vector<std::string>{"down 0 5,7", "up 0", "click", "dbl", "down 1 1,2", "up 1"}));
  log.lines.clear();
  tray->SetEnabled(false);
  tray->TrayClicked(TTrayClick::Left, 0, 0);
  EXPECT_TRUE(log.lines.empty());
}

TEST(TrayIcon, FreedByItsOwnClick) {
  auto* tray = new TCoolTrayIcon(nullptr);
  Log log;
  log.Bind(tray);
  log.freeOnClick = true;
  TTrayIconEvents* sink = tray;
  sink->TrayClicked(TTrayClick::Left, 0, 0);
  EXPECT_EQ(log.lines.back(), "click");
}

}  // namespace

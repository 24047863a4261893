// Peer families on real Qt widgets (QT_QPA_PLATFORM=offscreen): the factory table gives each
// family its kinds, every control class gets a window of its family, and the file-drop hook of
// the common peer hands dropped files to its sink.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include "toolkit/backend/tcomctrlpeers.h"
#include "toolkit/backend/tformpeers.h"
#include "toolkit/backend/tstdpeers.h"
#include "toolkit/backend/widgetbackend.h"
#include "toolkit/forms/tform.h"
#include "toolkit/kernel/classinfo.h"
#include "toolkit/qt/qtwidgetpeer.h"

using namespace qv;

namespace {

class QtEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char arg0[] = "test_toolkit_backend_peers";
    static char* argv[] = {arg0, nullptr};
    app_ = new QApplication(argc, argv);
  }
  QApplication* app_ = nullptr;
};
[[maybe_unused]] testing::Environment* const g_env = testing::AddGlobalTestEnvironment(new QtEnvironment);

TPeerEvents g_noEvents;

// The family view and the window are one object; a kind outside the family gives nothing.
template <class P>
void ExpectFamily(TPeerKind kind, TPeerKind foreign) {
  TNewPeer<P> made = TPeerFactory<P>::Create(kind, &g_noEvents);
  ASSERT_NE(made.Window, nullptr);
  ASSERT_NE(made.Family, nullptr);
  EXPECT_EQ(dynamic_cast<TWidgetPeer*>(made.Family), made.Window.get());
  EXPECT_EQ(made.Window->Kind(), kind);
  TNewPeer<P> none = TPeerFactory<P>::Create(foreign, &g_noEvents);
  EXPECT_EQ(none.Window, nullptr);
  EXPECT_EQ(none.Family, nullptr);
}

TEST(PeerFactory, FamiliesMakeTheirKindsOnly) {
  ExpectFamily<TButtonPeer>(TPeerKind::CheckBox, TPeerKind::Edit);
  ExpectFamily<TButtonPeer>(TPeerKind::SpeedButton, TPeerKind::Panel);
  ExpectFamily<TEditPeer>(TPeerKind::Edit, TPeerKind::Memo);
  ExpectFamily<TMemoPeer>(TPeerKind::Memo, TPeerKind::Edit);
  ExpectFamily<TListPeer>(TPeerKind::ListBox, TPeerKind::ComboBox);
  ExpectFamily<TComboPeer>(TPeerKind::ComboBox, TPeerKind::ListBox);
  ExpectFamily<TScrollBarPeer>(TPeerKind::ScrollBar, TPeerKind::ScrollBox);
  ExpectFamily<TScrollBoxPeer>(TPeerKind::ScrollBox, TPeerKind::Form);
  ExpectFamily<TLabelPeer>(TPeerKind::Label, TPeerKind::HintWindow);
  ExpectFamily<TPanelPeer>(TPeerKind::Panel, TPeerKind::GroupBox);
  ExpectFamily<TTabPeer>(TPeerKind::TabControl, TPeerKind::TabSheet);
  ExpectFamily<TFormPeer>(TPeerKind::Form, TPeerKind::Custom);
  ExpectFamily<TWidgetPeer>(TPeerKind::HintWindow, TPeerKind::Button);
}

// Every control class placed on a shown form gets a window of its family inside the form.
TEST(PeerFactory, EveryControlClassGetsAWindow) {
  const char* classes[] = {"TButton",   "TBitBtn",   "TCheckBox",  "TRadioButton", "TSpeedButton", "TEdit",
                           "TMemo",     "TListBox",  "TComboBox",  "TScrollBar",   "TLabel",       "TPanel",
                           "TGroupBox", "TPaintBox", "TScrollBox", "TPageControl", "TTabControl",  "TFrame"};
  TForm form(nullptr);
  form.SetBounds(10, 10, 400, 300);
  std::vector<TControl*> controls;
  for (const char* name : classes) {
    const TClassInfo* cls = TClassInfo::Find(name);
    ASSERT_NE(cls, nullptr) << name;
    auto* c = static_cast<TControl*>(cls->CreateComponent(&form));
    c->SetParent(&form);
    controls.push_back(c);
  }
  form.Show();
  for (size_t i = 0; i < controls.size(); ++i) {
    ASSERT_NE(controls[i]->Peer(), nullptr) << classes[i];
    EXPECT_NE(static_cast<QtWidgetPeer*>(controls[i]->Peer())->Widget()->parentWidget(), nullptr) << classes[i];
  }
  form.Hide();
}

class RecordingSink : public TFileDropSink {
 public:
  void FilesDropped(const std::vector<std::string>& f, int x, int y) override {
    files = f;
    at = {x, y};
  }
  std::vector<std::string> files;
  TPoint at{-1, -1};
};

// A drag enters the widget, then drops there (Qt delivers a drop only to the drag's target).
bool SendDrop(QWidget* w, const QString& file) {
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(file)});
  QDragEnterEvent enter(QPoint(7, 9), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &enter);
  QDropEvent drop(QPointF(7, 9), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &drop);
  return drop.isAccepted();
}

TEST(PeerFileDrop, SinkGetsDroppedFilesUntilUnhooked) {
  TNewPeer<TWidgetPeer> made = TPeerFactory<TWidgetPeer>::Create(TPeerKind::Custom, &g_noEvents);
  ASSERT_NE(made.Window, nullptr);
  QWidget* w = static_cast<QtWidgetPeer*>(made.Window.get())->Widget();
  RecordingSink sink;
  made.Window->SetFileDropSink(&sink);
  EXPECT_TRUE(w->acceptDrops());
  EXPECT_TRUE(SendDrop(w, "/tmp/a.txt"));
  EXPECT_EQ(sink.files, std::vector<std::string>{"/tmp/a.txt"});
  EXPECT_EQ(sink.at.X, 7);
  EXPECT_EQ(sink.at.Y, 9);

  made.Window->SetFileDropSink(nullptr);
  EXPECT_FALSE(w->acceptDrops());
  sink.files.clear();
  SendDrop(w, "/tmp/b.txt");
  EXPECT_TRUE(sink.files.empty());
}

}  // namespace

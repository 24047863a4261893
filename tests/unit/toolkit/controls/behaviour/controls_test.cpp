// Controls on real Qt widgets (QT_QPA_PLATFORM=offscreen): geometry reaches the widgets, user
// input comes back as the toolkit's events, modal loops, timers and dialogs run.
#include <gtest/gtest.h>

#include <unistd.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <fstream>
#include "toolkit/dialogs/topendialog.h"
#include "toolkit/forms/tapplication.h"
#include "toolkit/forms/tform.h"
#include "toolkit/forms/ttimer.h"
#include "toolkit/graphics/tfont.h"
#include "toolkit/kernel/etoolkiterror.h"
#include "toolkit/kernel/shortcut.h"
#include "toolkit/kernel/virtualkeys.h"
#include "toolkit/menus/tmainmenu.h"
#include "toolkit/menus/tmenuitem.h"
#include "toolkit/qt/qtmenupeer.h"
#include "toolkit/qt/qtwidgetpeer.h"
#include "toolkit/stdctrls/tbutton.h"
#include "toolkit/stdctrls/tedit.h"
#include "toolkit/stdctrls/tlabel.h"
#include "toolkit/stdctrls/tlistbox.h"
#include "toolkit/stdctrls/tmemo.h"
#include "toolkit/stdctrls/tpanel.h"

using namespace qv;

namespace qv {
// Google Test finds this printer by argument-dependent lookup, so it has to sit in namespace qv;
// failed TRect comparisons then print as {Left,Top,Right,Bottom} rather than raw bytes.
void PrintTo(const TRect& r, std::ostream* os) {
  *os << "{" << r.Left << "," << r.Top << "," << r.Right << "," << r.Bottom << "}";
}
}  // namespace qv

namespace {

// A global Google Test environment whose SetUp runs once before the first test, so every test in
// the binary shares one QApplication.
class QtEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    // These are static because QApplication keeps references to argc and argv, which must stay
    // valid for as long as the application object lives.
    static int argc = 1;
    static char arg0[] = "test_toolkit_controls";
    static char* argv[] = {arg0, nullptr};
    app_ = new QApplication(argc, argv);
  }
  QApplication* app_ = nullptr;
};
// Registering at static initialisation is what makes the environment run; Google Test takes
// ownership of the object, and the variable exists only for this side effect.
[[maybe_unused]] testing::Environment* const g_env = testing::AddGlobalTestEnvironment(new QtEnvironment);

// The cast requires the control to have a Qt widget peer, which here means the form has already
// been shown or the peer was otherwise allocated.
QWidget* W(const TControl* c) { return static_cast<QtWidgetPeer*>(c->Peer())->Widget(); }

// Converts Qt's x, y, width and height into a TRect built the same way as BoundsRect, so the two
// can be compared directly.
TRect QtBounds(const TControl* c) {
  QRect g = W(c)->geometry();
  return TRect::Bounds(g.x(), g.y(), g.width(), g.height());
}

// The do-while runs at least one pass even when ms is 0. Deferred deletes are sent by hand because
// processEvents alone does not run deleteLater requests outside an event loop.
void Pump(int ms = 0) {
  QElapsedTimer t;
  t.start();
  do {
    QApplication::processEvents(QEventLoop::AllEvents, 10);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  } while (t.elapsed() < ms);
}

// Spins the event loop until the predicate holds or ms runs out, and returns a fresh evaluation so
// a condition met on the last pass still counts.
template <class Pred>
bool WaitFor(Pred p, int ms = 3000) {
  QElapsedTimer t;
  t.start();
  while (!p() && t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
  return p();
}

// Runs fn on every visible top-level widget of type T, every 50 ms, until the returned timer
// goes (a dialog that did not take the first answer gets it again).
template <class T>
std::unique_ptr<QTimer> WhileShown(std::function<void(T*)> fn) {
  // The caller owns the timer; resetting the returned pointer stops and destroys it. Timers also
  // fire inside a dialog's nested modal loop, which is what lets fn answer the dialog.
  auto timer = std::make_unique<QTimer>();
  QObject::connect(timer.get(), &QTimer::timeout, [fn] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) fn(t);
  });
  timer->start(50);
  return timer;
}

// An event sink that counts calls. Method binds the static Fire to this object, so the Counter has
// to outlive every handler it is assigned to.
struct Counter {
  int n = 0;
  static void Fire(void* d, TObject*) { ++static_cast<Counter*>(d)->n; }
  TMethod Method() { return MakeMethod(&Fire, this); }
};

// The console-like form: menu, memo anchored on all sides, buttons at the bottom-right corner.
struct ConsoleForm {
  TForm form{nullptr};
  TMainMenu* menu;
  TMenuItem *file, *save, *run;
  TMemo* memo;
  TButton *bRun, *bRestart;
  ConsoleForm() {
    form.SetName("__fMain");
    form.SetCaption("Tarnwick");
    form.SetPosition(poScreenCenter);
    // The menu and every item are owned by the form and are freed with it.
    menu = new TMainMenu(&form);
    file = Item("Файл", 0);
    menu->Items()->Add(file);
    save = Item("Сохранить", TextToShortCut("Ctrl+S"));
    file->Add(save);
    file->Add(Item("-", 0));
    auto* scripts = Item("Скрипты", 0);
    menu->Items()->Add(scripts);
    run = Item("Выполнить", ShortCut(VK_F(9), 0));
    scripts->Add(run);
    form.SetMenu(menu);
    // The client size is set after the menu is attached; the menu bar then adds to the window
    // height instead of shrinking the client area (see the height check in the first test).
    form.SetClientWidth(576);
    form.SetClientHeight(465);
    memo = new TMemo(&form);
    memo->SetParent(&form);
    // With all four anchors the memo keeps its margins to every edge. Resizing the client from
    // 576x465 to 676x500 moves its right edge from 569 to 669 and its bottom from 425 to 460.
    memo->SetBounds(8, 8, 561, 417);
    memo->SetAnchors(SetOf({akLeft, akTop, akRight, akBottom}));
    memo->Font()->SetName("Courier New");
    memo->Font()->SetHeight(-13);
    memo->Font()->SetCharset(RUSSIAN_CHARSET);
    memo->SetScrollBars(ssBoth);
    memo->SetWantTabs(true);
    memo->SetWordWrap(false);
    // Run is 504..568 wide and 433..458 high; anchored right and bottom, it keeps its distance to
    // that corner. At 676x500 it becomes {604,468,668,493}.
    bRun = Button("Run", 504, 433, 64);
    bRun->Font()->SetStyle(SetOf({fsBold}));
    bRestart = Button("Restart", 423, 433, 75);
    bRun->SetTabOrder(0);
    bRestart->SetTabOrder(1);
  }
  // Creates an item owned by the form without inserting it; the caller decides where it goes.
  TMenuItem* Item(const char* caption, int shortCut) {
    auto* i = new TMenuItem(&form);
    i->SetCaption(caption);
    i->SetShortCut(shortCut);
    return i;
  }
  // Every button is 25 pixels high and keeps its distance to the bottom-right corner.
  TButton* Button(const char* caption, int left, int top, int width) {
    auto* b = new TButton(&form);
    b->SetParent(&form);
    b->SetCaption(caption);
    b->SetBounds(left, top, width, 25);
    b->SetAnchors(SetOf({akRight, akBottom}));
    return b;
  }
};

TEST(Widgets, GeometryReachesTheWidgetsAndFollowsResizes) {
  ConsoleForm c;
  c.form.Show();
  ASSERT_TRUE(c.form.PeerAllocated());
  EXPECT_TRUE(W(&c.form)->isVisible());
  EXPECT_EQ(c.form.ClientWidth(), 576);
  EXPECT_EQ(c.form.ClientHeight(), 465);
  int bar = c.menu->Items()->Peer()->BarHeight();
  EXPECT_GT(bar, 0);
  // The form's widget holds the menu bar above the client widget, so its height is the client
  // height plus the bar.
  EXPECT_EQ(W(&c.form)->height(), 465 + bar);
  auto* client = static_cast<QtWidgetPeer*>(c.form.Peer())->ClientWidget();
  EXPECT_EQ(client->geometry(), QRect(0, bar, 576, 465));
  for (TControl* ctl : std::initializer_list<TControl*>{c.memo, c.bRun, c.bRestart}) {
    EXPECT_EQ(QtBounds(ctl), ctl->BoundsRect()) << ctl->Caption();
    EXPECT_EQ(W(ctl)->parentWidget(), client);
  }
  // Width +100 and height +35: anchored controls move or stretch by exactly these amounts.
  c.form.SetClientWidth(676);
  c.form.SetClientHeight(500);
  EXPECT_EQ(c.bRun->BoundsRect(), (TRect{604, 468, 668, 493}));
  EXPECT_EQ(c.memo->BoundsRect(), (TRect{8, 8, 669, 460}));
  for (TControl* ctl : std::initializer_list<TControl*>{c.memo, c.bRun, c.bRestart})
    EXPECT_EQ(QtBounds(ctl), ctl->BoundsRect());
  // The window system resizing the window flows back into the layout.
  W(&c.form)->resize(576, 465 + bar);
  Pump();
  EXPECT_EQ(c.form.ClientWidth(), 576);
  EXPECT_EQ(c.bRun->BoundsRect(), (TRect{504, 433, 568, 458}));
  EXPECT_EQ(QtBounds(c.bRun), c.bRun->BoundsRect());
  // Centred on the screen when first shown.
  QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  // poScreenCenter places the form at the available area's left plus half the spare width.
  EXPECT_EQ(c.form.Left(), area.x() + (area.width() - 576) / 2);
  EXPECT_NE(c.form.Handle(), 0u);
}

TEST(Widgets, FontsAndMenusReachQt) {
  ConsoleForm c;
  c.form.Show();
  // A negative font height of -13 becomes a pixel size of 13 on the Qt font.
  EXPECT_EQ(W(c.memo)->font().pixelSize(), 13);
  EXPECT_TRUE(W(c.bRun)->font().bold());
  EXPECT_FALSE(W(c.bRestart)->font().bold());
  auto* savePeer = static_cast<QtMenuPeer*>(c.save->Peer());
  ASSERT_NE(savePeer, nullptr);
  EXPECT_EQ(savePeer->Action()->shortcut(), QKeySequence("Ctrl+S"));
  EXPECT_EQ(savePeer->Action()->text(), QString::fromUtf8("Сохранить"));
  EXPECT_EQ(static_cast<QtMenuPeer*>(c.run->Peer())->Action()->shortcut(), QKeySequence("F9"));
  Counter runs;
  c.run->FOnClick = runs.Method();
  // Triggering the QAction is how a menu choice or the F9 shortcut reaches the item's FOnClick.
  static_cast<QtMenuPeer*>(c.run->Peer())->Action()->trigger();
  EXPECT_EQ(runs.n, 1);
  // Items added later appear in the bar too.
  auto* help = c.Item("Help", 0);
  c.menu->Items()->Add(help);
  auto* bar = static_cast<QtMenuPeer*>(c.menu->Items()->Peer())->MenuBar();
  // Three actions in the bar: the two top items from the form plus Help, added after the bar was
  // built.
  EXPECT_EQ(bar->actions().size(), 3);
}

TEST(Widgets, ClicksAndKeysBecomeToolkitEvents) {
  ConsoleForm c;
  c.form.Show();
  Counter clicks;
  c.bRun->SetOnClick(clicks.Method());
  // A Qt click on the push button must come back as the toolkit's OnClick.
  static_cast<QPushButton*>(W(c.bRun))->click();
  EXPECT_EQ(clicks.n, 1);

  auto* edit = new TEdit(&c.form);
  edit->SetParent(&c.form);
  struct Keys {
    std::vector<std::pair<uint16_t, TShiftState>> down;
    std::u16string pressed;
  } keys;
  edit->SetOnKeyDown(MakeMethod(
      +[](void* d, TObject*, uint16_t* key, TShiftState shift) {
        static_cast<Keys*>(d)->down.push_back({*key, shift});
      },
      &keys));
  edit->SetOnKeyPress(MakeMethod(
      +[](void* d, TObject*, char16_t* ch) {
        static_cast<Keys*>(d)->pressed += *ch;
        // The handler writes back through ch: 0 drops the character and any other value replaces
        // it. So 'A' stays, 'x' vanishes and 'a' arrives as 'b', giving the text "Ab".
        if (*ch == u'x') *ch = 0;     // swallowed
        if (*ch == u'a') *ch = u'b';  // replaced
      },
      &keys));
  // Focus changes are delivered through the event loop, so Pump runs before checking which peer
  // owns Qt's focus widget.
  edit->SetFocus();
  Pump();
  ASSERT_EQ(QtWidgetPeer::Owner(QApplication::focusWidget()), edit->Peer());
  // Sends each key synchronously to whatever widget holds focus, as the keyboard would.
  auto send = [&](int key, Qt::KeyboardModifiers mods, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(QApplication::focusWidget(), &press);
  };
  send(Qt::Key_A, Qt::ShiftModifier, "A");
  send(Qt::Key_X, Qt::NoModifier, "x");
  send(Qt::Key_A, Qt::NoModifier, "a");
  send(Qt::Key_F5, Qt::ControlModifier, "");
  // All four keys raise key-down, but Ctrl+F5 has no text. That is why only three characters reach
  // OnKeyPress.
  ASSERT_EQ(keys.down.size(), 4u);
  EXPECT_EQ(keys.down[0], (std::pair<uint16_t, TShiftState>{VK_A, ssShift}));
  EXPECT_EQ(keys.down[3], (std::pair<uint16_t, TShiftState>{VK_F(5), ssCtrl}));
  EXPECT_EQ(keys.pressed, u"Axa");
  EXPECT_EQ(edit->Text(), "Ab");
  // Return on a control that does not take it clicks the default button.
  c.bRun->SetDefault(true);
  // An edit does not consume Return, so the form passes it to the default button, whose click
  // raises the counter to 2.
  send(Qt::Key_Return, Qt::NoModifier, "\r");
  EXPECT_EQ(clicks.n, 2);
}

TEST(Widgets, MouseAndFocusEvents) {
  struct Log {
    std::vector<std::string> events;
  } log;
  TForm form(nullptr);
  form.SetBounds(0, 0, 300, 200);
  auto* panel = new TPanel(&form);
  panel->SetParent(&form);
  panel->SetBounds(20, 30, 100, 60);
  panel->SetOnMouseDown(MakeMethod(
      +[](void* d, TObject*, TMouseButton b, TShiftState s, int x, int y) {
        // The button and the shift state are logged as numbers, with the coordinates local to the
        // panel.
        static_cast<Log*>(d)->events.push_back("down " + std::to_string(b) + " " + std::to_string(s) + " " +
                                               std::to_string(x) + "," + std::to_string(y));
      },
      &log));
  panel->SetOnClick(MakeMethod(
      +[](void* d, TObject*) { static_cast<Log*>(d)->events.push_back("click"); }, &log));
  form.SetOnClick(MakeMethod(
      +[](void* d, TObject*) { static_cast<Log*>(d)->events.push_back("form click"); }, &log));
  form.Show();
  QWidget* pw = W(panel);
  // Qt mouse events carry both local and global positions; the global one is mapped from the
  // panel's widget.
  QPointF local(5, 7), global = pw->mapToGlobal(QPointF(5, 7));
  QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
  QApplication::sendEvent(pw, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(pw, &release);
  // Mouse-down reports button 0 with shift 9 at the local point 5,7. The press and release on the
  // panel make one click, and the form under it hears nothing.
  EXPECT_EQ(log.events, (std::vector<std::string>{"down 0 9 5,7", "click"}));  // ssShift|ssLeft; the form heard nothing

  auto* e1 = new TEdit(&form);
  auto* e2 = new TEdit(&form);
  e1->SetParent(&form);
  e2->SetParent(&form);
  e1->SetOnEnter(MakeMethod(
      +[](void* d, TObject*) { static_cast<Log*>(d)->events.push_back("enter1"); }, &log));
  e1->SetOnExit(MakeMethod(
      +[](void* d, TObject*) { static_cast<Log*>(d)->events.push_back("exit1"); }, &log));
  e2->SetOnEnter(MakeMethod(
      +[](void* d, TObject*) { static_cast<Log*>(d)->events.push_back("enter2"); }, &log));
  log.events.clear();
  // Pumping after each SetFocus delivers the focus-in and focus-out events in order, which gives
  // "exit1" before "enter2".
  e1->SetFocus();
  Pump();
  e2->SetFocus();
  Pump();
  EXPECT_EQ(log.events, (std::vector<std::string>{"enter1", "exit1", "enter2"}));
  EXPECT_TRUE(e2->Focused());
  EXPECT_EQ(form.ActiveControl(), e2);
}

TEST(Widgets, ListsAndMemosMirrorTheirItems) {
  TForm form(nullptr);
  form.Show();
  auto* list = new TListBox(&form);
  list->SetParent(&form);
  // The comma text splits into three items, and the list widget mirrors them at once.
  list->Items()->SetCommaText("one,two,three");
  auto* qlist = static_cast<QListWidget*>(W(list));
  ASSERT_EQ(qlist->count(), 3);
  EXPECT_EQ(qlist->item(1)->text(), "two");
  list->Items()->Delete(0);
  list->Items()->Strings(0);
  EXPECT_EQ(qlist->count(), 2);
  Counter clicks;
  list->SetOnClick(clicks.Method());
  // A selection made on the Qt widget counts as a user selection and raises OnClick. SetItemIndex
  // from the program changes the row without one.
  qlist->setCurrentRow(1);  // as a user selection
  EXPECT_EQ(clicks.n, 1);
  EXPECT_EQ(list->ItemIndex(), 1);
  list->SetItemIndex(0);  // set by the program: no click
  EXPECT_EQ(clicks.n, 1);
  EXPECT_EQ(qlist->currentRow(), 0);

  auto* memo = new TMemo(&form);
  memo->SetParent(&form);
  memo->Lines()->Add("<?php");
  memo->Lines()->Add("echo 1;");
  auto* qmemo = static_cast<QPlainTextEdit*>(W(memo));
  // Each line in the Qt text is followed by a newline, including the last.
  EXPECT_EQ(qmemo->toPlainText(), "<?php\necho 1;\n");
  Counter changes;
  memo->SetOnChange(changes.Method());
  // Text set on the Qt side fires OnChange at least once and is split back into lines. Text joins
  // them with CR LF.
  qmemo->setPlainText("a\nb");
  EXPECT_GE(changes.n, 1);
  EXPECT_EQ(memo->Lines()->Count(), 2);
  EXPECT_EQ(memo->Text(), "a\r\nb");
  // A window re-created after leaving its parent keeps the items and the typed text.
  list->SetParent(nullptr);
  memo->SetParent(nullptr);
  list->SetParent(&form);
  memo->SetParent(&form);
  EXPECT_EQ(static_cast<QListWidget*>(W(list))->count(), 2);
  EXPECT_EQ(memo->Text(), "a\r\nb");
}

TEST(Widgets, ShowModalReturnsTheModalResult) {
  TForm dialog(nullptr);
  auto* ok = new TButton(&dialog);
  ok->SetParent(&dialog);
  // A button with a modal result closes a modal form with that result.
  ok->SetModalResult(mrOk);
  Counter shown;
  dialog.SetOnShow(shown.Method());
  // ShowModal blocks in its own loop, so the click is queued on a timer that fires inside it.
  QTimer::singleShot(50, [ok] { static_cast<QPushButton*>(W(ok))->click(); });
  EXPECT_EQ(dialog.ShowModal(), mrOk);
  EXPECT_EQ(shown.n, 1);
  EXPECT_FALSE(dialog.Visible());
  EXPECT_EQ(TApplication::Instance()->ModalLevel(), 0);
  // A close query that refuses keeps the modal loop running.
  static bool allow;
  allow = false;
  dialog.SetOnCloseQuery(MakeMethod(
      +[](void*, TObject*, bool* can) { *can = allow; }, nullptr));
  // At 30 ms the cancel is refused by the close query, so the loop keeps running. At 120 ms the
  // dialog is still visible, closing is allowed, and the abort ends the loop.
  QTimer::singleShot(30, [&] { dialog.SetModalResult(mrCancel); });
  QTimer::singleShot(120, [&] {
    EXPECT_TRUE(dialog.Visible());
    allow = true;
    dialog.SetModalResult(mrAbort);
  });
  EXPECT_EQ(dialog.ShowModal(), mrAbort);
  // ShowModal on a form that is already visible throws EToolkitError.
  EXPECT_THROW(
      {
        dialog.Show();
        dialog.ShowModal();
      },
      EToolkitError);
}

TEST(Widgets, TimerFiresWhileEnabled) {
  TTimer timer(nullptr);
  Counter ticks;
  // The timer starts without an explicit SetEnabled(true). The test relies on that to see three
  // ticks within WaitFor's 3-second limit.
  timer.SetInterval(10);
  timer.SetOnTimer(ticks.Method());
  EXPECT_TRUE(WaitFor([&] { return ticks.n >= 3; }));
  timer.SetEnabled(false);
  int n = ticks.n;
  // Sixty milliseconds is six intervals; no tick may arrive once the timer is disabled.
  Pump(60);
  EXPECT_EQ(ticks.n, n);
}

TEST(Widgets, OpenDialogRunsTheRealFileDialog) {
  // The process id keeps concurrent runs from sharing the file. The temporary stream writes and
  // closes the file at the end of the statement.
  std::string path = "/tmp/qv_open_" + std::to_string(getpid()) + ".php";
  std::ofstream(path) << "<?php";
  TOpenDialog dlg(nullptr);
  // The filter is pairs of description and pattern separated by bars.
  dlg.SetFilter("PHP Scripts|*.php|All files (*.*)|*.*");
  dlg.SetInitialDir("/tmp");
  QStringList seenFilters;
  auto answer = WhileShown<QFileDialog>([&](QFileDialog* fd) {
    seenFilters = fd->nameFilters();
    // Typed into the name field, as a user does (selectFile leaves a focused field alone).
    if (auto* name = fd->findChild<QLineEdit*>("fileNameEdit")) name->setText(QString::fromStdString(path));
    // The accept is queued so it runs after this timer slot returns, inside the dialog's own loop.
    QMetaObject::invokeMethod(fd, "accept", Qt::QueuedConnection);
  });
  EXPECT_TRUE(dlg.Execute());
  // Stopping the timer here keeps it from answering the next dialog.
  answer.reset();
  EXPECT_EQ(dlg.FileName(), path);
  // FilterIndex counts from 1, so the first filter (PHP Scripts) gives 1.
  EXPECT_EQ(dlg.FilterIndex(), 1);
  // Each pair reaches Qt as "description (pattern)", even when the description already shows the
  // pattern.
  EXPECT_EQ(seenFilters, (QStringList{"PHP Scripts (*.php)", "All files (*.*) (*.*)"}));
  answer =
      WhileShown<QFileDialog>([](QFileDialog* fd) { QMetaObject::invokeMethod(fd, "reject", Qt::QueuedConnection); });
  EXPECT_FALSE(dlg.Execute());
  answer.reset();
  unlink(path.c_str());
}

TEST(Widgets, FreeingAControlFromItsOwnClickIsSafe) {
  TForm form(nullptr);
  form.Show();
  auto* b = new TButton(&form);
  b->SetParent(&form);
  b->SetOnClick(MakeMethod(
      +[](void*, TObject* sender) { delete sender; }, nullptr));
  QPointer<QWidget> w = W(b);
  static_cast<QPushButton*>(w.data())->click();
  // The control leaves its parent at once. Its widget survives until Pump delivers the deferred
  // delete, after which the QPointer is null.
  EXPECT_EQ(form.ControlCount(), 0);
  Pump();
  EXPECT_TRUE(w.isNull());
}

}  // namespace

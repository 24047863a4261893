/*
 * Builds the script console in code instead of loading a form file: each control is created,
 * parented to the form, then given its design-time settings as text through the property bridge.
 * The small free functions turn menu, button, timer and show events into calls on the form, using
 * the form pointer passed as the event's data. The entry code sets `host` and `packed` before the
 * message loop runs, and the action methods check both. `Strip` deletes and nulls the editor
 * controls, so the methods that test those pointers return early afterwards.
 */
#include "startup/consoleform.h"

#include <fstream>
#include <initializer_list>
#include <sstream>
#include <utility>

#include "bridge/propertyengine.h"
#include "engine/tphpmod.h"
#include "toolkit/dialogs/topendialog.h"
#include "toolkit/forms/tapplication.h"
#include "toolkit/forms/ttimer.h"
#include "toolkit/graphics/tfont.h"
#include "toolkit/kernel/publish.h"
#include "toolkit/kernel/shortcut.h"
#include "toolkit/kernel/tstrings.h"
#include "toolkit/kernel/virtualkeys.h"
#include "toolkit/menus/tmainmenu.h"
#include "toolkit/menus/tmenuitem.h"
#include "toolkit/stdctrls/tbutton.h"
#include "toolkit/stdctrls/tmemo.h"

namespace qv {

QV_DEFINE_CLASS(T__fMain, TForm, {})

namespace {

using Props = std::initializer_list<std::pair<const char*, const char*>>;

// Design-time settings, written as a form file would give them.
void set(TObject* obj, Props props) {
  // Each value goes to the bridge as raw text, the way a form file stores it. The property engine
  // parses strings such as "akLeft,akTop,akRight,akBottom" or "-11" into the property's type.
  for (const auto& [name, value] : props) bridge::propertySet(obj, name, Variant::bytes(value));
}

void setFont(TControl* c, Props props) { set(c->Font(), props); }

// The `data` pointer is the form that was bound in `MakeMethod`, so the static cast gets the
// console back for each handler.
T__fMain* consoleOf(void* data) { return static_cast<T__fMain*>(data); }
void onOpen(void* d, TObject*) { consoleOf(d)->Open(); }
void onSave(void* d, TObject*) { consoleOf(d)->Save(); }
void onRun(void* d, TObject*) { consoleOf(d)->Run(); }
void onRestart(void* d, TObject*) { consoleOf(d)->Restart(); }
void onShow(void* d, TObject*) { consoleOf(d)->LoadCodeFile(); }
// Ends the whole application. `Timer1` is created disabled with a 2000 ms interval, so this
// handler runs only after something enables the timer.
void onTimer(void*, TObject*) { TApplication::Instance()->Terminate(); }

// A `shortCut` of 0 means no shortcut, and a null handler leaves the item without a click action.
// N4, N5 and N6 are built this way, and N5's caption "-" makes it a separator.
TMenuItem* item(TComponent* owner, TMenuItem* parent, const char* name, const char* caption, int shortCut = 0,
                TNotifyEvent handler = nullptr, void* data = nullptr) {
  auto* i = new TMenuItem(owner);
  i->SetName(name);
  i->SetCaption(caption);
  if (shortCut) i->SetShortCut(shortCut);
  if (handler) i->FOnClick = MakeMethod(handler, data);
  parent->Add(i);
  return i;
}

}  // namespace

T__fMain::T__fMain(TComponent* owner) : TForm(owner) {
  SetName("__fMain");
  set(this, {{"Caption", "Tarnwick"},
             {"ClientWidth", "576"},
             {"ClientHeight", "465"},
             {"Position", "poScreenCenter"},
             {"Color", "-16777201"}});
  setFont(this, {{"Name", "Tahoma"}, {"Height", "-11"}});

  Memo1 = new TMemo(this);
  Memo1->SetName("Memo1");
  Memo1->SetParent(this);
  set(Memo1, {{"Left", "8"},
              {"Top", "8"},
              {"Width", "561"},
              {"Height", "417"},
              {"Anchors", "akLeft,akTop,akRight,akBottom"},
              {"ScrollBars", "ssBoth"},
              {"WantTabs", "True"},
              {"WordWrap", "False"},
              {"TabOrder", "2"}});
  setFont(Memo1, {{"Name", "Courier New"}, {"Height", "-13"}, {"Charset", "204"}});
  // Starts the editor empty. Its text comes from `LoadCodeFile` when the form is shown.
  Memo1->Lines()->Clear();

  b_Run = new TButton(this);
  b_Run->SetName("b_Run");
  b_Run->SetParent(this);
  set(b_Run, {{"Caption", "Run"},
              {"Left", "504"},
              {"Top", "433"},
              {"Width", "64"},
              {"Height", "25"},
              {"Anchors", "akRight,akBottom"},
              {"TabOrder", "0"}});
  setFont(b_Run, {{"Style", "fsBold"}});
  b_Run->SetOnClick(MakeMethod<TNotifyEvent>(onRun, this));

  b_Restart = new TButton(this);
  b_Restart->SetName("b_Restart");
  b_Restart->SetParent(this);
  set(b_Restart, {{"Caption", "Restart"},
                  {"Left", "423"},
                  {"Top", "433"},
                  {"Width", "75"},
                  {"Height", "25"},
                  {"Anchors", "akRight,akBottom"},
                  {"TabOrder", "1"}});
  b_Restart->SetOnClick(MakeMethod<TNotifyEvent>(onRestart, this));

  MainMenu = new TMainMenu(this);
  MainMenu->SetName("MainMenu");
  TMenuItem* file = item(this, MainMenu->Items(), "N1", "Файл");
  item(this, file, "N2", "Открыть", 0, onOpen, this);
  item(this, file, "N3", "Сохранить", ShortCut('S', ssCtrl), onSave, this);
  item(this, file, "N4", "Сохранить как...");
  item(this, file, "N5", "-");
  item(this, file, "N6", "Закрыть");
  TMenuItem* scripts = item(this, MainMenu->Items(), "N7", "Скрипты");
  item(this, scripts, "N8", "Выполнить", ShortCut(VK_F(9), 0), onRun, this);
  item(this, scripts, "N9", "Рестарт", ShortCut(VK_F(5), 0), onRestart, this);
  SetMenu(MainMenu);

  OpenDialog = new TOpenDialog(this);
  OpenDialog->SetName("OpenDialog");
  OpenDialog->SetFilter("PHP Scripts|*.php|All files (*.*)|*.*");

  Timer1 = new TTimer(this);
  Timer1->SetName("Timer1");
  Timer1->SetInterval(2000);
  Timer1->SetEnabled(false);
  Timer1->SetOnTimer(MakeMethod<TNotifyEvent>(onTimer, this));

  // Runs every time the form is shown, so the code file is read again on each show.
  SetOnShow(MakeMethod<TNotifyEvent>(onShow, this));
}

void T__fMain::LoadCodeFile() {
  // A packed run never loads the file. After `Strip`, `Memo1` is null, so this returns.
  if (packed || !Memo1) return;
  std::ifstream in(kCodeFile, std::ios::binary);
  // A missing or unreadable `_code.php` leaves the editor as it is.
  if (!in) return;
  std::ostringstream text;
  // Reads the whole file through `rdbuf`, in binary so the bytes reach the memo unchanged.
  text << in.rdbuf();
  Memo1->Lines()->SetText(text.str());
}

void T__fMain::Open() {
  if (!OpenDialog || !Memo1 || !OpenDialog->Execute()) return;
  Memo1->Lines()->LoadFromFile(OpenDialog->FileName());
}

void T__fMain::Save() {
  if (Memo1) Memo1->Lines()->SaveToFile(kCodeFile);
}

void T__fMain::Run() {
  if (packed || !host || !Memo1) return;
  // Delimiters are switched off only for this run and set back to true afterwards, the value the
  // launcher path also uses.
  host->psvPHP.UseDelimiters = false;
  host->runCode(Memo1->Lines()->Text());
  host->psvPHP.UseDelimiters = true;
}

void T__fMain::Restart() {
  if (packed || !host) return;
  // The current request is ended before the engine shuts down. Any exception from the shutdown is
  // swallowed, so `configure` still runs and brings the host back up.
  host->psvPHP.EndRequest();
  try {
    if (host->PHPEngine.active()) host->PHPEngine.ShutdownEngine();
  } catch (...) {
  }
  host->configure({});
}

void T__fMain::Strip() {
  // Deletes and nulls each pointer, so later calls to `Open`, `Save`, `Run` and `LoadCodeFile` see
  // null and return.
  delete MainMenu;
  delete b_Restart;
  delete b_Run;
  delete Memo1;
  MainMenu = nullptr;
  b_Restart = b_Run = nullptr;
  Memo1 = nullptr;
  SetBorderStyle(bsNone);
  SetWidth(0);
  SetHeight(0);
}

void T__fMain::BecomeMainForm() {
  TApplication* app = TApplication::Instance();
  app->SetMainForm(this);
  // The entry creates the application with the main form hidden and off the taskbar; this turns
  // both back on for the console.
  app->SetShowMainForm(true);
  app->SetMainFormOnTaskBar(true);
}

}  // namespace qv

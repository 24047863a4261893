// Components, string lists, streams, form closing, menus and control events, without windows.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include "toolkit/forms/tapplication.h"
#include "toolkit/forms/tform.h"
#include "toolkit/forms/tscreen.h"
#include "toolkit/kernel/etoolkiterror.h"
#include "toolkit/kernel/shortcut.h"
#include "toolkit/kernel/tfilestream.h"
#include "toolkit/kernel/tmemorystream.h"
#include "toolkit/kernel/tstringlist.h"
#include "toolkit/kernel/virtualkeys.h"
#include "toolkit/menus/tmainmenu.h"
#include "toolkit/menus/tmenuitem.h"
#include "toolkit/menus/tpopupmenu.h"
#include "toolkit/stdctrls/tbutton.h"
#include "toolkit/stdctrls/tcheckbox.h"
#include "toolkit/stdctrls/tcombobox.h"
#include "toolkit/stdctrls/tedit.h"
#include "toolkit/stdctrls/tlistbox.h"
#include "toolkit/stdctrls/tmemo.h"
#include "toolkit/stdctrls/tradiobutton.h"
#include "toolkit/stdctrls/tscrollbar.h"

using namespace qv;

namespace {

// Counts calls of a notification handler.
struct Counter {
  // n counts calls and sender keeps the last sender. Method pairs Fire with this object, so the
  // Counter must outlive every event it is hooked to.
  int n = 0;
  TObject* sender = nullptr;
  static void Fire(void* data, TObject* s) {
    auto* c = static_cast<Counter*>(data);
    ++c->n;
    c->sender = s;
  }
  TMethod Method() { return MakeMethod(&Fire, this); }
};

// Gives the class name and message of a toolkit error thrown by fn. Any other exception passes
// through to the test.
std::string ErrorOf(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const EToolkitError& e) {
    return e.ClassName() + ": " + e.what();
  }
  return "";
}

TEST(Component, OwnershipNamesAndLookup) {
  auto* owner = new TComponent(nullptr);
  auto* a = new TButton(owner);
  auto* b = new TEdit(owner);
  a->SetName("Button1");
  // The caption follows the name only while the two are equal.
  EXPECT_EQ(a->Caption(), "Button1");  // the caption follows the name while they are equal
  b->SetName("Edit1");
  EXPECT_EQ(owner->ComponentCount(), 2);
  // Lookup by name ignores case.
  EXPECT_EQ(owner->FindComponent("BUTTON1"), a);
  EXPECT_EQ(owner->FindComponent("nothing"), nullptr);
  EXPECT_EQ(b->ComponentIndex(), 1);
  // The clash check also ignores case, so button1 collides with Button1. A failed SetName keeps
  // the old name.
  EXPECT_EQ(ErrorOf([&] { b->SetName("button1"); }), "EComponentError: A component named button1 already exists");
  EXPECT_EQ(ErrorOf([&] { b->SetName("1abc"); }), "EComponentError: '1abc' is not a valid component name");
  EXPECT_EQ(b->Name(), "Edit1");
  a->SetName("");  // empty names are allowed and never clash
  b->SetName("");
  EXPECT_EQ(owner->FindComponent(""), nullptr);
  // A component without an owner has no index in any list, so it reports -1.
  TButton free(nullptr);
  EXPECT_EQ(free.ComponentIndex(), -1);
  EXPECT_THROW(owner->Components(5), EToolkitError);
  // A deleted component removes itself from its owner's list. Deleting the owner later frees the
  // remaining edit.
  delete a;  // leaves its owner's list
  EXPECT_EQ(owner->ComponentCount(), 1);
  delete owner;
}

TEST(Component, FreeNotificationClearsReferences) {
  TForm form(nullptr);
  auto* button = new TButton(&form);
  button->SetParent(&form);
  // The menu has no owner and is deleted directly. The button's reference is cleared when the menu
  // is freed, so it does not dangle.
  auto* menu = new TPopupMenu(nullptr);
  button->SetPopupMenu(menu);
  delete menu;
  EXPECT_EQ(button->PopupMenu(), nullptr);
  auto* edit = new TEdit(&form);
  edit->SetParent(&form);
  // Clearing the active control first gives a known starting state before the focus move.
  form.SetActiveControl(nullptr);
  form.FocusMovedTo(edit);
  EXPECT_EQ(form.ActiveControl(), edit);
  delete edit;
  EXPECT_EQ(form.ActiveControl(), nullptr);
}

TEST(Component, ParentFreesChildrenItDoesNotOwn) {
  // The vector is static because the hook is a captureless function pointer and cannot hold a
  // reference to it.
  static std::vector<TObject*> dead;
  dead.clear();
  TObject::TDestroyHook hook = [](void*, TObject* o) { dead.push_back(o); };
  TObject::AddDestroyHook(hook, nullptr);
  auto* form = new TForm(nullptr);
  auto* unowned = new TButton(nullptr);
  // The button is only parented, not owned, yet deleting the form destroys it too.
  unowned->SetParent(form);
  delete form;
  TObject::RemoveDestroyHook(hook, nullptr);
  // The hook is removed before the check, so later deletions no longer add to the list.
  EXPECT_NE(std::find(dead.begin(), dead.end(), unowned), dead.end());
}

TEST(StringList, TextCommaTextAndSorting) {
  TStringList l;
  // Lines may end with CRLF, a bare LF or a bare CR, so this input holds three lines.
  l.SetText("a\r\nb c\nd\r");
  EXPECT_EQ(l.Count(), 3);
  // Text always writes CRLF, and it does so after the last line as well.
  EXPECT_EQ(l.Text(), "a\r\nb c\r\nd\r\n");
  EXPECT_EQ(l.CommaText(), "a,\"b c\",d");
  // Parsing gives: x; y z; q"t, where a doubled quote stands for one quote; an empty item for the
  // lone blank; last; and an empty item after the trailing comma.
  l.SetCommaText("x, \"y z\",\"q\"\"t\", ,last,");
  // A blank between commas is an empty item, and so is a trailing comma.
  EXPECT_EQ(l.Count(), 6);
  EXPECT_EQ(l.Strings(1), "y z");
  EXPECT_EQ(l.Strings(2), "q\"t");
  EXPECT_EQ(l.Strings(3), "");
  EXPECT_EQ(l.Strings(4), "last");
  EXPECT_EQ(l.Strings(5), "");
  l.Clear();
  // Values looks up the part before '=' ignoring case, and Names gives that part back as it was
  // stored.
  l.SetValues("key", "v1");
  EXPECT_EQ(l.Values("KEY"), "v1");
  EXPECT_EQ(l.Names(0), "key");

  TStringList s;
  s.SetSorted(true);
  for (const char* v : {"pear", "Apple", "fig", "apple"}) s.Add(v);
  // apple equals Apple when case is ignored, so the second one is dropped and the list keeps the
  // first spelling.
  EXPECT_EQ(s.CommaText(), "Apple,fig,pear");  // duplicates ignored by default, case-insensitive
  s.Duplicates = dupError;
  EXPECT_EQ(ErrorOf([&] { s.Add("FIG"); }), "EStringListError: String list does not allow duplicates");
  // Inserting at a position would break the sort order, so a sorted list refuses Insert.
  EXPECT_EQ(ErrorOf([&] { s.Insert(0, "x"); }), "EStringListError: Operation not allowed on sorted list");
  // The search ignores case: PEAR is found at index 2, after Apple and fig.
  EXPECT_EQ(s.IndexOf("PEAR"), 2);
  EXPECT_EQ(ErrorOf([&] { s.Strings(7); }), "EStringListError: List index out of bounds (7)");
}

TEST(StringList, ChangeEventsRespectUpdates) {
  TStringList l;
  Counter changed;
  l.OnChange = changed.Method();
  // Outside an update, each change fires OnChange once.
  l.Add("a");
  l.Add("b");
  EXPECT_EQ(changed.n, 2);
  l.BeginUpdate();
  l.Add("c");
  l.Delete(0);
  // The two changes inside the update fire nothing until EndUpdate, which then fires a single
  // OnChange.
  EXPECT_EQ(changed.n, 2);
  l.EndUpdate();
  EXPECT_EQ(changed.n, 3);
}

TEST(Streams, MemoryAndFileStreams) {
  TMemoryStream m;
  m.Write("hello world", 11);
  EXPECT_EQ(m.Position(), 11);
  // From the end of an 11-byte stream, -5 lands at position 6. ReadString then gets only the 5
  // bytes that remain, even though 100 were asked for.
  EXPECT_EQ(m.Seek(-5, soFromEnd), 6);
  EXPECT_EQ(m.ReadString(100), "world");
  // Truncating below the position pulls the position back to the new end.
  m.SetSize(5);
  EXPECT_EQ(m.Position(), 5);
  EXPECT_EQ(m.DataString(), "hello");
  m.SetPosition(0);
  char buf[10];
  // ReadBuffer needs the full count and throws on a short read, whereas ReadString returns
  // whatever is available.
  EXPECT_THROW(m.ReadBuffer(buf, 10), EToolkitError);

  // The process ID keeps the file name apart between runs that happen at the same time.
  std::string path = "/tmp/qv_stream_" + std::to_string(getpid());
  {
    TFileStream f(path, fmCreate);
    f.WriteBuffer("0123456789", 10);
    // Writing at position 2 overwrites bytes in place, so the size stays 10. SetSize(6) then cuts
    // the file to "01ab45".
    f.Seek(2, soFromBeginning);
    f.WriteBuffer("ab", 2);
    EXPECT_EQ(f.Size(), 10);
    f.SetSize(6);
  }
  {
    TFileStream f(path, fmOpenRead | fmShareDenyWrite);
    EXPECT_EQ(f.ReadString(100), "01ab45");
    // Writing to a stream opened read-only reports 0 bytes written rather than throwing.
    EXPECT_EQ(f.Write("x", 1), 0);  // read-only
  }
  {
    TFileStream f(path, fmOpenReadWrite);
    // Each block closes its stream before the next one opens the file. Seeking to the end here
    // appends the "!".
    f.Seek(0, soFromEnd);
    f.WriteBuffer("!", 1);
  }
  TMemoryStream back;
  back.LoadFromFile(path);
  EXPECT_EQ(back.DataString(), "01ab45!");
  unlink(path.c_str());
  // Once the file is deleted, opening it for reading raises EFOpenError with the path in the
  // message.
  EXPECT_EQ(ErrorOf([&] { TFileStream f(path, fmOpenRead); }), "EFOpenError: Cannot open file \"" + path + "\"");
}

// Close runs OnCloseQuery, then OnClose whose action decides what happens.
TEST(FormClose, QueryAndActionDecide) {
  // allow is the answer OnCloseQuery gives, action is what OnClose sets, and log records the order
  // in which the handlers run.
  struct State {
    bool allow = true;
    TCloseAction action = caHide;
    std::vector<std::string> log;
  } st;
  TForm form(nullptr);
  form.SetOnCloseQuery(MakeMethod(
      +[](void* d, TObject*, bool* can) {
        auto* s = static_cast<State*>(d);
        s->log.push_back("query");
        *can = s->allow;
      },
      &st));
  form.SetOnClose(MakeMethod(
      +[](void* d, TObject*, TCloseAction* a) {
        auto* s = static_cast<State*>(d);
        s->log.push_back("close");
        EXPECT_EQ(*a, caHide);
        *a = s->action;
      },
      &st));
  form.SetOnHide(MakeMethod(
      +[](void* d, TObject*) { static_cast<State*>(d)->log.push_back("hide"); }, &st));
  form.Show();
  st.allow = false;
  // A refused query stops the close before OnClose runs, so only "query" is logged.
  form.Close();
  EXPECT_TRUE(form.Visible());
  st.allow = true;
  // caNone lets OnClose cancel the close after the query has allowed it.
  st.action = caNone;
  form.Close();
  EXPECT_TRUE(form.Visible());
  st.action = caHide;
  form.Close();
  EXPECT_FALSE(form.Visible());
  // The log holds three Close attempts in turn: a refused query; a query then a close cancelled by
  // caNone; and a query, a close and the hide.
  EXPECT_EQ(st.log, (std::vector<std::string>{"query", "query", "close", "query", "close", "hide"}));
}

TEST(FormClose, MainFormClosingTerminatesTheApplication) {
  TApplication* app = TApplication::Instance();
  // Terminated is reset before and after the test, so no other test sees a stale value.
  app->ResetTerminated();
  auto* form = static_cast<TCustomForm*>(app->CreateForm(TClassInfo::Find("TForm")));
  ASSERT_NE(form, nullptr);
  // The first form created may already have become the main form. Otherwise it is made the main
  // form here.
  if (app->MainForm() != form) app->SetMainForm(form);
  form->Show();
  form->Close();
  // Closing the main form with the default action sets the application's Terminated flag.
  EXPECT_TRUE(app->Terminated());
  app->ResetTerminated();
  delete form;
  // Deleting the main form clears the application's reference to it.
  EXPECT_EQ(app->MainForm(), nullptr);
}

TEST(Screen, FormsMostRecentlyActivatedFirst) {
  TForm a(nullptr), b(nullptr), c(nullptr);
  TScreen* s = TScreen::Instance();
  auto pos = [&](TCustomForm* f) {
    for (int i = 0; i < s->FormCount(); ++i)
      if (s->Forms(i) == f) return i;
    return -1;
  };
  // Forms that have not been activated keep their creation order, so a comes before b.
  EXPECT_LT(pos(&a), pos(&b));
  // Activating a form moves it to the front of the list and makes it the active form. The form
  // that was at the front moves down one place.
  s->FormActivated(&c);
  EXPECT_EQ(s->Forms(0), &c);
  EXPECT_EQ(s->ActiveForm(), &c);
  s->FormActivated(&a);
  EXPECT_EQ(s->Forms(0), &a);
  EXPECT_EQ(s->Forms(1), &c);
}

TEST(Menu, TreeShortCutsAndRadioGroups) {
  TForm form(nullptr);
  auto* menu = new TMainMenu(&form);
  auto* file = new TMenuItem(&form);
  file->SetCaption("&File");
  menu->Items()->Add(file);
  auto* save = new TMenuItem(&form);
  save->SetCaption("&Save");
  save->SetShortCut(TextToShortCut("Ctrl+S"));
  auto* sep = new TMenuItem(&form);
  sep->SetCaption("-");
  auto* run = new TMenuItem(&form);
  run->SetShortCut(ShortCut(VK_F(9), 0));
  file->Add(save);
  file->Add(sep);
  file->Add(run);
  // The test pins the shortcut encoding: Ctrl+S equals 0x4000 plus the letter's code, and 0x2000
  // together with 0x4000 reads back as Shift+Ctrl.
  EXPECT_EQ(save->ShortCut(), 0x4000 + 'S');
  EXPECT_EQ(ShortCutToText(run->ShortCut()), "F9");
  EXPECT_EQ(ShortCutToText(0x2000 | 0x4000 | VK_DELETE), "Shift+Ctrl+Del");
  EXPECT_TRUE(sep->IsLine());
  // Find matches "&Save" when given "save", so the search ignores case and the accelerator marker.
  EXPECT_EQ(file->Find("save"), save);
  // An item that already has a parent cannot be added again.
  EXPECT_EQ(ErrorOf([&] { file->Add(save); }), "EMenuError: Menu inserted twice");
  Counter clicks;
  run->FOnClick = clicks.Method();
  // IsShortCut runs the matching item's click handler and returns true. A disabled item neither
  // matches nor clicks.
  EXPECT_TRUE(menu->IsShortCut(VK_F(9)));
  EXPECT_EQ(clicks.n, 1);
  run->SetEnabled(false);
  EXPECT_FALSE(menu->IsShortCut(VK_F(9)));

  auto* r1 = new TMenuItem(&form);
  auto* r2 = new TMenuItem(&form);
  for (auto* r : {r1, r2}) {
    r->SetRadioItem(true);
    r->SetGroupIndex(1);
    file->Add(r);
  }
  r1->SetChecked(true);
  // Radio items that share a group index are exclusive, so checking r2 unchecks r1.
  r2->SetChecked(true);
  EXPECT_FALSE(r1->Checked());
  // Deleting save takes it out of file's items, leaving sep, run, r1 and r2, so sep moves to index
  // 0.
  delete save;  // leaves the tree
  EXPECT_EQ(file->Count(), 4);
  EXPECT_EQ(file->IndexOf(sep), 0);
}

TEST(ControlEvents, CheckRadioEditListScroll) {
  TForm form(nullptr);
  auto* check = new TCheckBox(&form);
  check->SetParent(&form);
  Counter checkClicks;
  check->SetOnClick(checkClicks.Method());
  // OnClick fires only when the state actually changes, so the second call is not counted.
  check->SetChecked(true);  // a change of state raises OnClick
  check->SetChecked(true);
  EXPECT_EQ(checkClicks.n, 1);
  check->SetAllowGrayed(true);
  check->SetChecked(false);
  // With grayed allowed, toggling an unchecked box moves it to the grayed state.
  check->Toggle();
  EXPECT_EQ(check->State(), cbGrayed);

  auto* r1 = new TRadioButton(&form);
  auto* r2 = new TRadioButton(&form);
  r1->SetParent(&form);
  r2->SetParent(&form);
  r1->SetChecked(true);
  // Radio buttons with the same parent are exclusive, so checking r2 unchecks r1.
  r2->SetChecked(true);
  EXPECT_FALSE(r1->Checked());

  auto* edit = new TEdit(&form);
  Counter changes;
  edit->SetOnChange(changes.Method());
  edit->SetText("abc");
  // Setting the same text again fires no OnChange.
  edit->SetText("abc");
  EXPECT_EQ(changes.n, 1);
  // The case setting also converts the text the edit already holds.
  edit->SetCharCase(ecUpperCase);
  EXPECT_EQ(edit->Text(), "ABC");

  auto* list = new TListBox(&form);
  list->Items()->SetCommaText("one,two,three");
  list->SetItemIndex(1);
  // Inserting before the current item moves the index from 1 to 2, so it still points at "two".
  list->Items()->Insert(0, "zero");
  EXPECT_EQ(list->ItemIndex(), 2);  // the current item follows insertions
  // Deleting the current item clears the selection, and an index past the end is refused as -1.
  list->Items()->Delete(2);
  EXPECT_EQ(list->ItemIndex(), -1);
  list->SetItemIndex(9);
  EXPECT_EQ(list->ItemIndex(), -1);
  // Once sorted, new items go to their sorted place, so "alpha" comes first.
  list->SetSorted(true);
  list->Items()->Add("alpha");
  EXPECT_EQ(list->Items()->Strings(0), "alpha");

  auto* combo = new TComboBox(&form);
  combo->Items()->SetCommaText("red,green");
  // Choosing an item sets the combo's text, and in csDropDownList style setting the text selects
  // the matching item.
  combo->SetItemIndex(1);
  EXPECT_EQ(combo->Text(), "green");
  combo->SetStyle(csDropDownList);
  combo->SetText("red");
  EXPECT_EQ(combo->ItemIndex(), 0);

  auto* bar = new TScrollBar(&form);
  // Parameters that do not fit together are refused with EInvalidOperation.
  EXPECT_EQ(ErrorOf([&] { bar->SetParams(0, 10, 5); }), "EInvalidOperation: Scroll bar property out of range");
  // A position past the upper limit is clamped to it; with the default limits here that gives 100.
  bar->SetPosition(500);
  EXPECT_EQ(bar->Position(), 100);
  bar->SetKind(sbVertical);
  EXPECT_EQ(bar->Width(), 17);
}

TEST(ControlEvents, ButtonSetsModalResultAndDialogKeys) {
  TForm form(nullptr);
  auto* ok = new TButton(&form);
  ok->SetParent(&form);
  ok->SetModalResult(mrOk);
  ok->SetDefault(true);
  auto* cancel = new TButton(&form);
  cancel->SetParent(&form);
  cancel->SetCancel(true);
  cancel->SetModalResult(mrCancel);
  form.Show();
  // Return presses the default button and Escape the cancel button. Each copies its own modal
  // result into the form.
  EXPECT_TRUE(form.DialogKey(VK_RETURN, 0));
  EXPECT_EQ(form.ModalResult(), mrOk);
  EXPECT_TRUE(form.DialogKey(VK_ESCAPE, 0));
  EXPECT_EQ(form.ModalResult(), mrCancel);
  // A hidden default button no longer takes Return. The modal result is reset first so that an
  // earlier value cannot satisfy the check.
  ok->SetVisible(false);
  form.SetModalResult(0);
  EXPECT_FALSE(form.DialogKey(VK_RETURN, 0));
}

TEST(Memo, LinesAndTextStayInStep) {
  TMemo memo(nullptr);
  memo.Lines()->Add("first");
  memo.Lines()->Add("второй");
  // Text joins the lines with CRLF, ending with one after the last line, and passes multibyte
  // UTF-8 text through unchanged.
  EXPECT_EQ(memo.Text(), "first\r\nвторой\r\n");
  // The text splits into three lines whatever line endings it uses.
  memo.SetText("a\nb\r\nc");
  EXPECT_EQ(memo.Lines()->Count(), 3);
  EXPECT_EQ(memo.Lines()->Strings(2), "c");
  memo.Lines()->BeginUpdate();
  for (int i = 0; i < 100; ++i) memo.Lines()->Add("x");
  // During a lines update the text is not rebuilt; it still reads as it was set, and the 100 added
  // lines show up only after EndUpdate.
  EXPECT_EQ(memo.Text(), "a\nb\r\nc");  // written once, at the end of the update
  memo.Lines()->EndUpdate();
  EXPECT_EQ(memo.Lines()->Count(), 103);
}

}  // namespace

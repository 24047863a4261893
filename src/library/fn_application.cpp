// Application and message functions.
#include "engine/tphpmod.h"
#include "library/calls.h"
#include "library/libraries.h"
#include "os/messagebox.h"
#include "toolkit/backend/widgetbackend.h"
#include "toolkit/forms/tapplication.h"

#include <algorithm>

namespace qv::lib {
namespace {

// Ends the application only through the module's hook, and does nothing when there is no module
// instance or the hook is unset.
void applicationTerminate(DeclaredCall&) {
  TphpMOD* m = TphpMOD::instance();
  if (m && m->terminateApplication) m->terminateApplication();
}

void applicationProcessMessages(DeclaredCall&) { TApplication::Instance()->ProcessMessages(); }
void applicationMinimize(DeclaredCall&) { TApplication::Instance()->Minimize(); }
void applicationRestore(DeclaredCall&) { TApplication::Instance()->Restore(); }
void applicationToFront(DeclaredCall&) { TApplication::Instance()->BringToFront(); }
// The first script argument is read as a string, whatever its type.
void applicationSetTitle(DeclaredCall& c) { TApplication::Instance()->SetTitle(c[0].value.toString()); }
void applicationGetTitle(DeclaredCall& c) { c.result = Variant::bytes(TApplication::Instance()->Title()); }

// The handle is cut to 32 bits by handleValue.
void applicationFindComponent(DeclaredCall& c) {
  c.result = handleValue(TApplication::Instance()->FindComponent(c[0].value.toString()));
}

// The third argument goes to the message box unchecked as its style flags, and the button code it
// returns becomes the result.
void applicationMessageBox(DeclaredCall& c) {
  std::string text = c[0].value.toString(), caption = c[1].value.toString();
  unsigned flags = unsigned(c[2].value.toInt());
  c.result = Variant::int32(os::messageBox(text, caption, flags));
}

// The toolkit's message dialog: type 0 warning, 1 error, 2 information, 3 confirmation,
// 4 none; buttons as the message-box button styles, other codes give no buttons.
void messageDlg(DeclaredCall& c) {
  // Both tables are indexed by the dialog type 0 to 3, so one type picks its caption and its icon
  // together.
  static const char* const captions[] = {"Warning", "Error", "Information", "Confirmation"};
  static const unsigned icons[] = {os::MB_ICONEXCLAMATION, os::MB_ICONHAND, os::MB_ICONASTERISK, os::MB_ICONQUESTION};
  std::string text = c[0].value.toString();
  int64_t type = c[1].value.toInt(), buttons = c[2].value.toInt();
  // Button codes 0 to 5 pass through as message-box styles, and any other code becomes
  // MB_NOBUTTONS; for example type 1 with buttons 4 gives caption "Error" and flags 4 |
  // MB_ICONHAND.
  unsigned flags = buttons >= 0 && buttons <= 5 ? unsigned(buttons) : os::MB_NOBUTTONS;
  std::string caption = TApplication::Instance()->Title();
  // Type 4 or any out-of-range type keeps the application title as caption and adds no icon.
  if (type >= 0 && type < 4) {
    caption = captions[type];
    flags |= icons[type];
  }
  c.result = Variant::int32(os::messageBox(text, caption, flags));
}

// Its one declared argument is ignored.
void messageBeep(DeclaredCall&) { WidgetBackend::Beep(); }

std::string lowered(std::string s) {
  // Each byte goes to tolower as unsigned char, since a negative char value is not a valid
  // argument to tolower.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char ch) { return char(std::tolower(ch)); });
  return s;
}

// The key is matched without regard to case. A null second argument reads the property, and any
// other value writes it.
void applicationProp(DeclaredCall& c) {
  TApplication* app = TApplication::Instance();
  std::string key = lowered(c[0].asString());
  const Variant& v = c[1].value;
  if (v.isNull()) {
    // An unknown key leaves the result unset. The handle is written as a 64-bit integer and the
    // hint colour as unsigned 32 bits, so neither goes negative.
    if (key == "showmainform")
      c.result = Variant::boolean(app->ShowMainForm());
    else if (key == "active")
      c.result = Variant::boolean(app->Active());
    else if (key == "title")
      c.result = Variant::bytes(app->Title());
    else if (key == "hint.pause")
      c.result = Variant::int32(app->HintPause());
    else if (key == "hint.hidepause")
      c.result = Variant::int32(app->HintHidePause());
    else if (key == "hint.shortpause")
      c.result = Variant::int32(app->HintShortPause());
    else if (key == "handle")
      c.writer.setInteger(int64_t(app->Handle()));
    else if (key == "hint.color")
      c.writer.setInteger(uint32_t(app->HintColor()));
    else if (key == "modallevel")
      c.result = Variant::int32(app->ModalLevel());
    else if (key == "mainformontaskbar")
      c.result = Variant::boolean(app->MainFormOnTaskBar());
    // Returns here so that a read never falls into the setters below.
    return;
  }
  // The keys active, handle and modallevel have no branch here, so writing them does nothing.
  if (key == "title")
    app->SetTitle(v.toString());
  else if (key == "hint.pause")
    app->SetHintPause(int(v.toInt()));
  else if (key == "hint.hidepause")
    app->SetHintHidePause(int(v.toInt()));
  else if (key == "hint.shortpause")
    app->SetHintShortPause(int(v.toInt()));
  else if (key == "hint.color")
    app->SetHintColor(TColor(v.toInt()));
  else if (key == "mainformontaskbar")
    app->SetMainFormOnTaskBar(v.toBool());
  else if (key == "showmainform")
    app->SetShowMainForm(v.toBool());
}

void guiMessage(DirectCall& c) {
  TphpMOD* m = TphpMOD::instance();
  // Uses the module's caption, or the fixed one when there is no module; the script gets no
  // result.
  os::messageBox(c.strArg(0), m ? m->messageCaption : "Quorvale");
}

void guiConfirm(DirectCall& c) {
  TphpMOD* m = TphpMOD::instance();
  // True only when the user answers Yes; closing the box counts as No.
  c.returnBool(os::messageBox(c.strArg(0), m ? m->messageCaption : "Quorvale", os::MB_YESNO | os::MB_ICONQUESTION) ==
               os::IDYES);
}

// Each row gives the library, the script name, an argument-type string with one letter per
// declared argument, and the handler.
constexpr Declared kDeclared[] = {
    {Lib::LibApplication, "application_terminate", "", applicationTerminate},
    {Lib::LibApplication, "application_minimize", "", applicationMinimize},
    {Lib::LibApplication, "application_processmessages", "", applicationProcessMessages},
    {Lib::LibApplication, "application_restore", "", applicationRestore},
    {Lib::LibApplication, "application_set_title", "u", applicationSetTitle},
    {Lib::LibApplication, "application_tofront", "", applicationToFront},
    {Lib::LibApplication, "application_get_title", "", applicationGetTitle},
    {Lib::LibApplication, "application_find_component", "u", applicationFindComponent},
    {Lib::LibApplication, "application_messagebox", "uuu", applicationMessageBox},
    {Lib::LibApplication, "message_dlg", "uuu", messageDlg},
    {Lib::LibApplication, "message_beep", "u", messageBeep},
    {Lib::LibApplication, "application_prop", "uu", applicationProp},
};

// Direct functions read their arguments through DirectCall and write their own results.
constexpr Direct kDirect[] = {
    {DirectGroup::Forms, "gui_message", guiMessage, 1},
    {DirectGroup::Forms, "gui_confirm", guiConfirm, 1},
};

}  // namespace

// The extern keyword gives this namespace-scope const external linkage, so the family can be found
// from other translation units.
extern const Family applicationFamily{kDeclared, kDirect};

}  // namespace qv::lib

// Application and message functions.
#include "engine/tphpmod.h"
#include "library/libraries.h"
#include "os/messagebox.h"
#include "toolkit/tapplication.h"

namespace qv::lib {
namespace {
using P = ParamType;

void applicationTerminate(DeclaredCall&)
{
    TphpMOD* m = TphpMOD::instance();
    if (m && m->terminateApplication) m->terminateApplication();
}

void applicationProcessMessages(DeclaredCall&) { TApplication::Instance()->ProcessMessages(); }
void applicationMinimize(DeclaredCall&) { TApplication::Instance()->Minimize(); }
void applicationRestore(DeclaredCall&) { TApplication::Instance()->Restore(); }
void applicationToFront(DeclaredCall&) { TApplication::Instance()->BringToFront(); }
void applicationSetTitle(DeclaredCall& c) { TApplication::Instance()->SetTitle(c[0].value.toString()); }
void applicationGetTitle(DeclaredCall& c) { c.result = Variant::bytes(TApplication::Instance()->Title()); }

void guiMessage(DirectCall& c)
{
    TphpMOD* m = TphpMOD::instance();
    os::messageBox(c.strArg(0), m ? m->messageCaption : "Quorvale");
}

void guiConfirm(DirectCall& c)
{
    TphpMOD* m = TphpMOD::instance();
    c.returnBool(os::messageBox(c.strArg(0), m ? m->messageCaption : "Quorvale",
                                os::MB_YESNO | os::MB_ICONQUESTION) == os::IDYES);
}
}  // namespace

void declareApplicationFunctions()
{
    TPHPLibrary& app = library("libApplication");
    app.add({"application_terminate", {}, applicationTerminate});
    app.add({"application_minimize", {}, applicationMinimize});
    app.add({"application_processmessages", {}, applicationProcessMessages});
    app.add({"application_restore", {}, applicationRestore});
    app.add({"application_set_title", {P::tpUnknown}, applicationSetTitle});
    app.add({"application_tofront", {}, applicationToFront});
    app.add({"application_get_title", {}, applicationGetTitle});
}

const std::vector<DirectEntry>& applicationDirectFunctions()
{
    static const std::vector<DirectEntry> entries = {
        {DirectGroup::Forms, "gui_message", guiMessage, 1},
        {DirectGroup::Forms, "gui_confirm", guiConfirm, 1},
    };
    return entries;
}

}  // namespace qv::lib

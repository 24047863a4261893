// Application and message functions.
#include "engine/tphpmod.h"
#include "library/libraries.h"
#include "os/messagebox.h"

namespace qv::lib {
namespace {
using P = ParamType;

void applicationTerminate(DeclaredCall&)
{
    TphpMOD* m = TphpMOD::instance();
    if (m && m->terminateApplication) m->terminateApplication();
}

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
    library("libApplication").add({"application_terminate", {}, applicationTerminate});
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

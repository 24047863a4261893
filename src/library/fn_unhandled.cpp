// Declarations without a handler: each answers null to any arguments, without a warning.
#include "library/libraries.h"

namespace qv::lib {
namespace {

constexpr Declared kDeclared[] = {
    {Lib::PHPLibrary, "__setvarex_old", "", nullptr},
    {Lib::PHPLibrary, "copyer_add", "", nullptr},
    {Lib::PHPLibrary, "copyer_insert", "", nullptr},
    {Lib::PHPLibrary, "control_maxmin", "", nullptr},
    {Lib::PHPLibrary, "component_copy", "", nullptr},
    {Lib::PHPLibrary, "xxxx", "", nullptr},
    {Lib::PHPLibrary, "tevent_text", "", nullptr},
    {Lib::PHPLibrary, "thread_include_enc2", "", nullptr},
    {Lib::Gui, "set_event_old", "", nullptr},
    {Lib::Gui, "s_gl", "", nullptr},
    {Lib::Gui, "gl", "", nullptr},
    {Lib::Gui, "______phpfunction1", "", nullptr},
    {Lib::Gui, "get_event", "", nullptr},
    {Lib::Gui, "gui_componenttostring", "", nullptr},
    {Lib::Gui, "gui_stringtocomponent", "", nullptr},
    {Lib::LibForms, "__tcursor", "", nullptr},
    {Lib::PictureLib, "picture_empty", "", nullptr},
    {Lib::OSApi, "mci_command", "", nullptr},
    {Lib::OSApi, "trayicon_assign", "", nullptr},
    {Lib::BackWorker, "__thread_count", "", nullptr},
    {Lib::BackWorker, "bw1_start", "", nullptr},
    {Lib::BackWorker, "thread_loaded", "", nullptr},
    {Lib::Skins, "skins_updateskin", "", nullptr},
    {Lib::Skins, "skins_thirdparty", "", nullptr},
    {Lib::WinUtils, "enc_setvalue", "", nullptr},
    {Lib::Chromium, "chromium_prop", "", nullptr},
};

}  // namespace

extern const Family unhandledFamily{kDeclared};

}  // namespace qv::lib

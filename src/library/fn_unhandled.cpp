// Declarations without a handler: each answers null to any arguments, without a warning.
#include "library/libraries.h"

namespace qv::lib {

void declareUnhandledFunctions() {
  const std::pair<const char*, std::vector<const char*>> groups[] = {
      {"PHPLibrary",
       {"__setvarex_old", "copyer_add", "copyer_insert", "control_maxmin", "component_copy", "xxxx", "tevent_text",
        "thread_include_enc2"}},
      {"gui",
       {"set_event_old", "s_gl", "gl", "______phpfunction1", "get_event", "gui_componenttostring",
        "gui_stringtocomponent"}},
      {"libForms", {"__tcursor"}},
      {"_TPictureLib", {"picture_empty"}},
      {"OSApi", {"mci_command", "trayicon_assign"}},
      {"_BackWorker", {"__thread_count", "bw1_start", "thread_loaded"}},
      {"_Skins", {"skins_updateskin", "skins_thirdparty"}},
      {"__WinUtils", {"enc_setvalue"}},
      {"_Chromium", {"chromium_prop"}},
  };
  for (const auto& [lib, names] : groups)
    for (const char* n : names) library(lib).add({n, {}, nullptr});
}

}  // namespace qv::lib

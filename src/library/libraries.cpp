#include "library/libraries.h"

#include <map>
#include <memory>

#include "engine/tphpengine.h"

namespace qv::lib {
namespace {

struct LibraryDef {
  const char* component;
  const char* label;
};

// The libraries in register order: the engine host's data module, then the inspector's and
// the category buttons'.
const LibraryDef kLibraries[] = {
    {"PHPLibrary", ""},
    {"gui", "gui"},
    {"libForms", "libforms"},
    {"libScreen", "screen"},
    {"libApplication", "application"},
    {"libDialogs", "dialogs"},
    {"winApi", "winApi"},
    {"_TStringsLib", "TStringsLib"},
    {"_TStreamLib", "TStreamLib"},
    {"_TPictureLib", ""},
    {"_TSizeCtrl", ""},
    {"_TImageList", ""},
    {"_Registry", ""},
    {"OSApi", ""},
    {"_Menus", ""},
    {"_ExeMod", ""},
    {"_TLists", ""},
    {"_TSynEdit", ""},
    {"_Canvas", ""},
    {"_TStringGrid", ""},
    {"_BackWorker", ""},
    {"_TTree", ""},
    {"_Skins", ""},
    {"_Docking", ""},
    {"__WinUtils", ""},
    {"_Chromium", "Chromium"},
    {"PHPLibrary1", ""},
    {"_VSEditor", ""},
    {"_VSItems", ""},
    {"_ButtonCatigories", ""},
};

std::vector<std::unique_ptr<TPHPLibrary>>& libraries() {
  static std::vector<std::unique_ptr<TPHPLibrary>> libs;
  return libs;
}

}  // namespace

void createLibraries() {
  if (!libraries().empty()) return;
  for (const LibraryDef& d : kLibraries) libraries().push_back(std::make_unique<TPHPLibrary>(d.component, d.label));
  declareHostFunctions();
  declareCodecFunctions();
  declareApplicationFunctions();
  declareUnhandledFunctions();
  declareExeModFunctions();
  declareComponentFunctions();
  declarePropertyFunctions();
  declareFormFunctions();
  declareStringsFunctions();
  declareControlFunctions();
  declarePageFunctions();
  declareScreenFunctions();
  declareDialogFunctions();
  declareUtilityFunctions();
  declareThreadFunctions();
  declareBackWorkerFunctions();
  declareStreamFunctions();
}

TPHPLibrary& library(const std::string& componentName) {
  for (auto& l : libraries())
    if (l->name() == componentName) return *l;
  throw std::out_of_range("no library " + componentName);
}

void addDirectFunctions(TPHPEngine& engine) {
  const std::vector<const std::vector<DirectEntry>*> families = {
      &eventDirectFunctions(),    &objectDirectFunctions(),      &componentDirectFunctions(),
      &streamDirectFunctions(),   &controlDirectFunctions(),     &formDirectFunctions(),
      &propertyDirectFunctions(), &applicationDirectFunctions(), &threadDirectFunctions(),
  };
  for (int g = 0; g < int(DirectGroup::Count); ++g)
    for (const auto* family : families)
      for (const DirectEntry& e : *family)
        if (int(e.group) == g) engine.addFunction(e.name, e.handler, e.minArgs);
}

}  // namespace qv::lib

#include "library/libraries.h"

#include <memory>
#include <stdexcept>

#include "engine/tphpengine.h"

namespace qv::lib {

// The families. A new family is added here and nowhere else; its place in the list decides
// where its declarations go within each library and its direct functions within each group.
extern const Family hostFamily, codecFamily, unhandledFamily, objectFamily, eventFamily, componentFamily,
    propertyFamily, formFamily, applicationFamily, streamFamily, stringsFamily, controlFamily, pageFamily, screenFamily,
    dialogFamily, utilityFamily, exeModFamily, threadFamily, backWorkerFamily, pictureFamily, imageListFamily,
    canvasFamily, editorFamily, collectionFamily, registryFamily, clipboardFamily, messageFamily, balloonFamily,
    treeFamily, gridFamily, listFamily, menuFamily, windowFamily, shellFamily, inspectorFamily, sizeCtrlFamily,
    dockingFamily, chromiumFamily;
// The property engine's reader of plain published properties (fn_properties.cpp).
extern const DirectHandler propertyReader;

namespace {

const Family* const kFamilies[] = {
    &hostFamily,       &codecFamily,     &unhandledFamily,   &objectFamily,  &eventFamily,     &componentFamily,
    &propertyFamily,   &formFamily,      &applicationFamily, &streamFamily,  &stringsFamily,   &controlFamily,
    &pageFamily,       &screenFamily,    &dialogFamily,      &utilityFamily, &exeModFamily,    &threadFamily,
    &backWorkerFamily, &pictureFamily,   &imageListFamily,   &canvasFamily,  &editorFamily,    &collectionFamily,
    &registryFamily,   &clipboardFamily, &messageFamily,     &balloonFamily, &treeFamily,      &gridFamily,
    &listFamily,       &menuFamily,      &windowFamily,      &shellFamily,   &inspectorFamily, &sizeCtrlFamily,
    &dockingFamily,    &chromiumFamily,
};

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
static_assert(std::size(kLibraries) == size_t(Lib::Count));

std::vector<std::unique_ptr<TPHPLibrary>>& libraries() {
  static std::vector<std::unique_ptr<TPHPLibrary>> libs;
  return libs;
}

ParamType kindOf(char letter) {
  switch (letter) {
    case 's': return ParamType::tpString;
    case 'i': return ParamType::tpInteger;
    case 'f': return ParamType::tpFloat;
    case 'b': return ParamType::tpBoolean;
    case 'a': return ParamType::tpArray;
    case 'u': return ParamType::tpUnknown;
  }
  throw std::invalid_argument(std::string("no parameter kind ") + letter);
}

}  // namespace

const LibraryDef& libraryDef(Lib lib) { return kLibraries[size_t(lib)]; }

std::span<const Family* const> families() { return kFamilies; }

std::vector<ParamType> paramKinds(const char* kinds) {
  std::vector<ParamType> out;
  for (const char* k = kinds; *k; ++k) out.push_back(kindOf(*k));
  return out;
}

void createLibraries() {
  if (!libraries().empty()) return;
  for (const LibraryDef& d : kLibraries) libraries().push_back(std::make_unique<TPHPLibrary>(d.component, d.label));
  for (const Family* f : kFamilies) {
    for (const Declared& d : f->declared) library(d.lib).add({d.name, paramKinds(d.kinds), d.handler});
    if (f->setup) f->setup();
  }
}

TPHPLibrary& library(Lib lib) {
  if (libraries().empty()) throw std::logic_error("libraries not created");
  return *libraries()[size_t(lib)];
}

void addDirectFunctions(TPHPEngine& engine) {
  for (int g = 0; g < int(DirectGroup::Count); ++g)
    for (const Family* f : kFamilies)
      for (const Direct& e : f->direct)
        if (int(e.group) == g) engine.addFunction(e.name, e.handler, e.minArgs);
  engine.setPropertyReader(propertyReader);
}

}  // namespace qv::lib

#include "bridge/classregistry.h"

#include <iterator>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "toolkit/kernel/classinfo.h"

namespace qv::bridge {
namespace {

struct Registry {
  std::recursive_mutex lock;
  std::vector<const TClassInfo*> classes;                     // registration order
  std::unordered_map<std::string, const TClassInfo*> byName;  // the same, by lower-case name
  std::vector<std::pair<std::string, const TClassInfo*>> aliases;
  bool filled = false;
};

Registry& reg() {
  static Registry r;
  return r;
}

// Registered names are unique (a second class of a name is refused), so one map finds them.
const TClassInfo* registeredNamed(std::string_view name) {
  auto it = reg().byName.find(LowerAscii(name));
  return it == reg().byName.end() ? nullptr : it->second;
}

// The host's registration order. Names of classes this build does not have are passed over.
const char* const kHostOrder[] = {
    // forms and dialogs
    "TForm",
    "TCustomForm",
    "TFrame",
    "TCustomFrame",
    "TColorDialog",
    "TCommonDialog",
    "TDataModule",
    "TFontDialog",
    "TControlScrollBar",
    "TScrollingWinControl",
    "TScrollBox",
    "TCustomActiveForm",
    "TScreen",
    "TScreenEx",
    "TOpenDialog",
    "TSaveDialog",
    "TPrinterSetupDialog",
    "TPrintDialog",
    "TPageSetupDialog",
    "TFindDialog",
    "TReplaceDialog",
    // buttons
    "TSpeedButton",
    "TButton",
    "TButtonControl",
    "TBitBtn",
    // menus and simple controls
    "TMainMenu",
    "TMenuItem",
    "TMenu",
    "TPopupMenu",
    "TRadioButton",
    "TLabel",
    "TGroupBox",
    "TPadding",
    "TMargins",
    "TScrollBar",
    "TPNGObject",
    "TEdit",
    "TMemo",
    "TListBox",
    "TCheckBox",
    "TComboBox",
    "TPanel",
    // graphic and extra controls
    "TImage",
    "TShape",
    "TBevel",
    "__TNoVisual",
    "TSizeCtrl",
    "TColorBox",
    "TLabeledEdit",
    "TCheckListBox",
    "TDateTimePicker",
    "TStaticText",
    "TSplitter",
    "TValueListEditor",
    "TValueListStrings",
    "TDrawGrid",
    "TControlBar",
    "TMaskEdit",
    "TStringGrid",
    "TStringGridStrings",
    "TMonthCalendar",
    "TCoolTrayIcon",
    "TDropFilesTarget",
    "TTabSet",
    // common controls
    "TImageList",
    "TTabControl",
    "TPageControl",
    "TTrackBar",
    "TRichEdit",
    "TTabSheet",
    "TUpDown",
    "THotKey",
    "TAnimate",
    "TTreeView",
    "TTreeNode",
    "TTreeNodes",
    "THeaderControl",
    "THeader",
    "TToolBar",
    "TCoolBar",
    "TPageScroller",
    "TComboBoxEx",
    "TListView",
    "TListItems",
    "TListItem",
    "TListColumn",
    "TListColumns",
    "TProgressBar",
    "TStatusBar",
    // timing and painting
    "TTimer",
    "TPaintBox",
    "TSizeConstraints",
    "THintWindow",
    // graphics objects
    "TFont",
    "TMImage",
    "TGraphicsObject",
    "TPen",
    "TBrush",
    "TPicture",
    "TMetafileCanvas",
    "TBitmap",
    "TMetafile",
    "TIcon",
    // browser
    "TChromium",
    "TChromiumOptions",
    // inspector, editor and category buttons
    "TNxCustomInspector",
    "TNxScrollBar",
    "TNxControl",
    "TNxTextItem",
    "TNxTimeItem",
    "TNxPopupItem",
    "TNxToolbarItemButton",
    "TNxToolbarItem",
    "TNxCheckBoxItem",
    "TNxButtonItem",
    "TNxMemoItem",
    "TNxAlignmentItem",
    "TNxVertAlignmentItem",
    "TNxColorItem",
    "TNxCustomNumberItem",
    "TNxSpinItem",
    "TNxTrackBarItem",
    "TNxRadioItem",
    "TNxPropertyItem",
    "TNxPropertyItems",
    "TNxProgressItem",
    "TNextInspector",
    "TNxComboBoxItem",
    "TSynEdit",
    "TSynPHPSyn",
    "TSynGeneralSyn",
    "TSynCppSyn",
    "TSynCssSyn",
    "TSynHTMLSyn",
    "TSynSQLSyn",
    "TSynJScriptSyn",
    "TSynXMLSyn",
    "TSynCompletionProposal",
    "TSynHighlighterAttributes",
    "TButtonCategory",
    "TButtonCategories",
    "TButtonItem",
    "TCategoryButtons",
};

// Classes the toolkit's own units register when they start, so that text forms naming them
// load: the tool bar's buttons.
const char* const kToolkitUnitClasses[] = {"TToolButton"};

// The host's extensions of standard classes, by lower-case name: a class bearing the standard
// name whose parent bears it too (the first such class of a name).
std::unordered_map<std::string, const TClassInfo*> extendedClasses() {
  std::unordered_map<std::string, const TClassInfo*> out;
  for (const TClassInfo* c : TClassInfo::All())
    if (c->Parent() && SameText(c->Parent()->Name(), c->Name())) out.emplace(LowerAscii(c->Name()), c);
  return out;
}

}  // namespace

void registerClass(const TClassInfo* cls) {
  if (!cls) return;
  std::lock_guard<std::recursive_mutex> g(reg().lock);
  std::vector<const TClassInfo*> chain;
  for (const TClassInfo* c = cls; c; c = c->Parent()) {
    chain.push_back(c);
    if (c->Name() == "TPersistent") break;
  }
  // Ancestors first, so that a class never stands before its parent.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const TClassInfo* c = *it;
    // A host control standing under its base's name shadows that base.
    if (std::next(it) != chain.rend() && SameText((*std::next(it))->Name(), c->Name())) continue;
    const TClassInfo* same = registeredNamed(c->Name());
    if (same == c) continue;
    if (same) throw ClassRegistryError("A class named " + c->Name() + " already exists");
    reg().classes.push_back(c);
    reg().byName.emplace(LowerAscii(c->Name()), c);
  }
}

void unregisterClass(const TClassInfo* cls) {
  std::lock_guard<std::recursive_mutex> g(reg().lock);
  auto& v = reg().classes;
  for (auto it = v.begin(); it != v.end(); ++it)
    if (*it == cls) {
      v.erase(it);
      reg().byName.erase(LowerAscii(cls->Name()));
      return;
    }
}

void registerAlias(const std::string& alias, const TClassInfo* cls) {
  std::lock_guard<std::recursive_mutex> g(reg().lock);
  registerClass(cls);
  reg().aliases.emplace_back(alias, cls);
}

const TClassInfo* findClass(std::string_view name) {
  std::lock_guard<std::recursive_mutex> g(reg().lock);
  if (const TClassInfo* c = registeredNamed(name)) return c;
  for (const auto& [alias, cls] : reg().aliases)
    if (SameText(alias, name)) return cls;
  return nullptr;
}

std::vector<const TClassInfo*> registeredClasses() {
  std::lock_guard<std::recursive_mutex> g(reg().lock);
  return reg().classes;
}

std::vector<std::pair<std::string, const TClassInfo*>> registeredAliases() {
  std::lock_guard<std::recursive_mutex> g(reg().lock);
  return reg().aliases;
}

void registerHostClasses() {
  std::lock_guard<std::recursive_mutex> g(reg().lock);
  if (reg().filled) return;
  reg().filled = true;
  const auto extended = extendedClasses();
  for (const char* name : kHostOrder) {
    const TClassInfo* c = TClassInfo::Find(name);
    if (!c) continue;
    auto ext_it = extended.find(LowerAscii(name));
    if (const TClassInfo* ext = ext_it == extended.end() ? nullptr : ext_it->second) {
      // The host's control replaces the standard one under the standard name.
      registerClass(ext->Parent());
      unregisterClass(ext->Parent());
      registerAlias(name, ext);
    } else {
      registerClass(c);
    }
  }
  for (const char* name : kToolkitUnitClasses) registerClass(TClassInfo::Find(name));
}

}  // namespace qv::bridge

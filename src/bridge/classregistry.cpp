#include "bridge/classregistry.h"

#include <iterator>
#include <mutex>
#include <vector>

#include "toolkit/kernel/classinfo.h"

namespace qv::bridge {
namespace {

struct Registry {
  std::recursive_mutex lock;
  std::vector<const TClassInfo*> classes;  // registration order
  std::vector<std::pair<std::string, const TClassInfo*>> aliases;
  bool filled = false;
};

Registry& reg() {
  static Registry r;
  return r;
}

const TClassInfo* registeredNamed(std::string_view name) {
  for (const TClassInfo* c : reg().classes)
    if (SameText(c->Name(), name)) return c;
  return nullptr;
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

// The host's extension of a standard class: a class bearing the standard name whose parent
// bears it too; null when there is none.
const TClassInfo* extendedClass(std::string_view name) {
  for (const TClassInfo* c : TClassInfo::All())
    if (SameText(c->Name(), name) && c->Parent() && SameText(c->Parent()->Name(), name)) return c;
  return nullptr;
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
  }
}

void unregisterClass(const TClassInfo* cls) {
  std::lock_guard<std::recursive_mutex> g(reg().lock);
  auto& v = reg().classes;
  for (auto it = v.begin(); it != v.end(); ++it)
    if (*it == cls) {
      v.erase(it);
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
  for (const char* name : kHostOrder) {
    const TClassInfo* c = TClassInfo::Find(name);
    if (!c) continue;
    if (const TClassInfo* ext = extendedClass(name)) {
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

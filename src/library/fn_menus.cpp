// Menus (_Menus): building main and popup menus item by item, finding and moving items,
// showing popups, short-cut texts and the menu styler.
#include "controls/trymenu.h"
#include "library/calls.h"
#include "library/libraries.h"
#include "toolkit/kernel/classinfo.h"
#include "toolkit/kernel/rtti.h"
#include "toolkit/kernel/shortcut.h"
#include "toolkit/menus/tmainmenu.h"
#include "toolkit/menus/tmenuitem.h"
#include "toolkit/menus/tpopupmenu.h"

namespace qv::lib {
namespace {

using controls::TRyMenu;

// The item list a menu or item argument stands for: a menu's root item or the item itself;
// null for any other object.
TMenuItem* itemsOf(const FunctionParam& p) {
  TObject* obj = objectArg(p);
  // A menu stands for its root item, and a menu item stands for itself. As returns null for any
  // other object.
  if (auto* menu = As<TMenu>(obj)) return menu->Items();
  return As<TMenuItem>(obj);
}

// The same as itemsOf, but an argument that is not a menu or menu item throws.
TMenuItem* requiredItems(const FunctionParam& p) {
  TMenuItem* items = itemsOf(p);
  if (!items) throw MissingObject("not a menu or menu item");
  return items;
}

// The classes that take a popup menu, tested in this order (descendants included). Classes
// this build does not have are passed over.
constexpr const char* kPopupHolders[] = {
    "TCustomForm",  "TPanel",      "TButton",      "TGroupBox",  "TMemo",   "TLabel",        "TEdit",    "TBitBtn",
    "TSpeedButton", "TListBox",    "TRichEdit",    "TScrollBox", "TImage",  "TTrackBar",     "TUpDown",  "TListView",
    "TTreeView",    "TTabControl", "TPageControl", "TStatusBar", "THotKey", "TCoolTrayIcon", "TSizeCtrl"};

// Searches every registered class by exact name and returns null when none matches.
const TClassInfo* classNamed(const char* name) {
  for (const TClassInfo* c : TClassInfo::All())
    if (c->Name() == name) return c;
  return nullptr;
}

// A null popup argument is passed on and sets a null PopupMenu. An object that is not a popup menu
// makes the call return silently. Only the first holder class the target inherits from is used.
void popupSet(DeclaredCall& c) {
  TObject* popupObj = objectArg(c[0]);
  auto* popup = As<TPopupMenu>(popupObj);
  if (popupObj && !popup) return;
  TObject* target = objectArg(c[1]);
  if (!target) return;
  for (const char* name : kPopupHolders) {
    const TClassInfo* cls = classNamed(name);
    if (!cls || !target->ClassInfo()->InheritsFrom(cls)) continue;
    // When the target has no PopupMenu property nothing is set, and the call still returns here
    // instead of trying later classes.
    if (const TPropInfo* info = GetPropInfo(target, "PopupMenu")) SetObjectProp(target, info, popup);
    return;
  }
}

void popupPopup(DeclaredCall& c) {
  requiredArg<TPopupMenu>(c[0])->Popup(int(c[1].value.toInt()), int(c[2].value.toInt()));
}

// A PopupPoint X of 0 or more counts as shown.
void popupIsShow(DeclaredCall& c) { c.result = Variant::boolean(requiredArg<TPopupMenu>(c[0])->PopupPoint().X >= 0); }

// The item argument must be a TMenuItem or the call throws. It is added as the last child of
// parent.
void addTo(TMenuItem* parent, const FunctionParam& item) { parent->Add(requiredArg<TMenuItem>(item)); }

// Adds to the popup menu's root item; mainmenu_additem does the same for a main menu, and
// popup_additemex adds under any item.
void popupAddItem(DeclaredCall& c) { addTo(requiredArg<TPopupMenu>(c[0])->Items(), c[1]); }
void mainMenuAddItem(DeclaredCall& c) { addTo(requiredArg<TMainMenu>(c[0])->Items(), c[1]); }
void popupAddItemEx(DeclaredCall& c) { addTo(requiredArg<TMenuItem>(c[0]), c[1]); }

void itemId(DeclaredCall& c) {
  // Indexes only the menu's top-level items.
  c.result = handleValue(requiredArg<TMenu>(c[0])->Items()->Items(int(c[1].value.toInt())));
}
void itemCount(DeclaredCall& c) { c.result = Variant::int32(requiredArg<TMenu>(c[0])->Items()->Count()); }

// An argument that is neither a menu nor an item gives no result rather than an error.
void menuFind(DeclaredCall& c) {
  TMenuItem* items = itemsOf(c[0]);
  if (!items) return;
  c.result = handleValue(items->Find(c[1].value.toString()));
}

// Unlike menuFind, a bad first argument throws here.
void menuInsert(DeclaredCall& c) { requiredItems(c[0])->Insert(int(c[1].value.toInt()), requiredArg<TMenuItem>(c[2])); }

void menuIndex(DeclaredCall& c) { c.result = Variant::int32(requiredArg<TMenuItem>(c[0])->MenuIndex()); }

void menuIndexOf(DeclaredCall& c) {
  TMenuItem* items = itemsOf(c[0]);
  if (!items) return;
  // The item argument may be absent, in which case a null item is looked up.
  c.result = Variant::int32(items->IndexOf(objectArgAs<TMenuItem>(c[1])));
}

void menuParent(DeclaredCall& c) { c.result = handleValue(requiredArg<TMenuItem>(c[0])->Parent()); }

void itemClear(DeclaredCall& c) { requiredArg<TMenuItem>(c[0])->Clear(); }
void itemDelete(DeclaredCall& c) { requiredArg<TMenuItem>(c[0])->Delete(int(c[1].value.toInt())); }

void shortcutToText(DeclaredCall& c) { c.result = Variant::bytes(ShortCutToText(int(c[0].value.toInt()))); }
void textToShortcut(DeclaredCall& c) { c.result = Variant::int32(TextToShortCut(c[0].value.toString())); }

// Get-or-set commands on the one styler; "add" and "additem" hook a menu or an item.
void styleMenuCommand(DeclaredCall& c) {
  // Every command works on the single styler instance. The first argument is read only by "add"
  // and "additem".
  TRyMenu* styler = TRyMenu::Instance();
  std::string command = c[1].value.toString();
  const Variant& value = c[2].value;
  if (command == "add") {
    if (auto* menu = objectArgAs<TMenu>(c[0])) styler->StyleMenu(menu);
    return;
  }
  if (command == "additem") {
    if (auto* item = objectArgAs<TMenuItem>(c[0])) styler->StyleItem(item);
    return;
  }
  // Maps each command name to a getter and setter. A null value reads the setting and any other
  // value sets it, so ("minwidth", 120) sets a minimum width of 120. An unknown command does
  // nothing.
  struct Field {
    const char* name;
    int (TRyMenu::*get)() const;
    void (TRyMenu::*set)(int);
  };
  static const Field kFields[] = {
      {"menucolor", &TRyMenu::MenuColor, &TRyMenu::SetMenuColor},
      {"guttercolor", &TRyMenu::GutterColor, &TRyMenu::SetGutterColor},
      {"selectedcolor", &TRyMenu::SelectedColor, &TRyMenu::SetSelectedColor},
      {"minheight", &TRyMenu::MinHeight, &TRyMenu::SetMinHeight},
      {"minwidth", &TRyMenu::MinWidth, &TRyMenu::SetMinWidth},
  };
  for (const Field& f : kFields) {
    if (command != f.name) continue;
    if (value.isNull())
      c.result = Variant::int32((styler->*f.get)());
    else
      (styler->*f.set)(int(value.toInt()));
    return;
  }
}

// Each entry gives a script name, a signature string whose length matches the arguments its
// handler reads, and the handler.
constexpr Declared kDeclared[] = {
    {Lib::Menus, "popup_set", "uu", popupSet},
    {Lib::Menus, "popup_popup", "uuu", popupPopup},
    {Lib::Menus, "popup_additem", "uu", popupAddItem},
    {Lib::Menus, "popup_item_id", "uu", itemId},
    {Lib::Menus, "popup_item_count", "u", itemCount},
    {Lib::Menus, "shortcut_to_text", "u", shortcutToText},
    {Lib::Menus, "text_to_shortcut", "u", textToShortcut},
    {Lib::Menus, "popup_additemex", "uu", popupAddItemEx},
    {Lib::Menus, "stylemenu_command", "uuu", styleMenuCommand},
    {Lib::Menus, "mainmenu_additem", "uu", mainMenuAddItem},
    {Lib::Menus, "menuitem_clear", "u", itemClear},
    {Lib::Menus, "menuitem_delete", "uu", itemDelete},
    {Lib::Menus, "popup_isshow", "u", popupIsShow},
    {Lib::Menus, "menu_find", "uu", menuFind},
    {Lib::Menus, "menu_insert", "uuu", menuInsert},
    {Lib::Menus, "menu_index", "u", menuIndex},
    {Lib::Menus, "menu_indexof", "uu", menuIndexOf},
    {Lib::Menus, "menu_parent", "u", menuParent},
};

}  // namespace

extern const Family menuFamily{kDeclared};

}  // namespace qv::lib

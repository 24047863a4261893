// List view items, check list boxes and list box selection (_TLists).
#include <algorithm>

#include "library/calls.h"
#include "library/libraries.h"
#include "toolkit/comctrls/tlistview.h"
#include "toolkit/kernel/etoolkiterror.h"
#include "toolkit/kernel/tstringlist.h"
#include "toolkit/stdctrls/tchecklistbox.h"
#include "toolkit/stdctrls/tcustomlistbox.h"

namespace qv::lib {
namespace {

// Throws EListError; the message carries the index.
[[noreturn]] void listIndexError(int index) {
  throw EToolkitError("EListError", FormatMessage("List index out of bounds (%d)", index));
}

int intArg(const FunctionParam& p) { return int(p.value.toInt()); }

// Removes every occurrence of part from name.
std::string without(std::string name, std::string_view part) {
  // The search restarts from the front after each erase, so a part formed by joining is removed
  // too. For example, "sset_et_x" becomes "set_x" and then "x".
  for (size_t at; (at = name.find(part)) != std::string::npos;) name.erase(at, part.size());
  return name;
}

std::string lower(std::string s) {
  // The cast to unsigned char keeps std::tolower defined for bytes above 127.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

// Splits the text at its line breaks using TStringList::SetText.
std::vector<std::string> linesOf(const std::string& text) {
  TStringList lines;
  lines.SetText(text);
  std::vector<std::string> out;
  for (int i = 0; i < lines.Count(); ++i) out.push_back(lines.Get(i));
  return out;
}

// A list view's items; the list view itself, and any of its items, stand for them too.
TListItems* itemsArg(const FunctionParam& p) {
  TObject* obj = objectArg(p);
  if (auto* lv = As<TCustomListView>(obj)) return lv->Items();
  if (auto* items = As<TListItems>(obj)) return items;
  // An item with no owning list falls through to the throw below.
  if (auto* item = As<TListItem>(obj); item && item->Owner()) return item->Owner();
  throw MissingObject("not a list view's items");
}

// A null item returns with no result. Only "editcaption" sets a result, and an unknown command
// does nothing.
void listItemCommand(DeclaredCall& c) {
  if (c[0].value.isNull()) return;
  auto* item = requiredArg<TListItem>(c[0]);
  const std::string cmd = c[1].value.toString();
  if (cmd == "delete")
    item->Delete();
  else if (cmd == "canceledit")
    item->CancelEdit();
  else if (cmd == "update")
    item->Update();
  else if (cmd == "editcaption")
    c.result = Variant::boolean(item->EditCaption());
}

// Dispatches on the command text. Commands that create or find an item return its handle, and an
// unknown command does nothing.
void listItemsCommand(DeclaredCall& c) {
  if (c[0].value.isNull()) return;
  TListItems* items = itemsArg(c[0]);
  const std::string cmd = c[1].value.toString();
  if (cmd == "add") {
    c.result = handleValue(items->Add());
  } else if (cmd == "additem") {
    // A null item argument is passed on as null, and a null index becomes -1.
    TListItem* item = c[2].value.isNull() ? nullptr : requiredArg<TListItem>(c[2]);
    c.result = handleValue(items->AddItem(item, c[3].value.isNull() ? -1 : intArg(c[3])));
  } else if (cmd == "insert") {
    c.result = handleValue(items->Insert(intArg(c[2])));
  } else if (cmd == "delete") {
    items->Delete(intArg(c[2]));
  } else if (cmd == "clear") {
    items->Clear();
  } else if (cmd == "beginupdate") {
    items->BeginUpdate();
  } else if (cmd == "endupdate") {
    items->EndUpdate();
  } else if (cmd == "indexof") {
    c.result = Variant::int32(items->IndexOf(objectArgAs<TListItem>(c[2])));
  } else if (cmd == "count") {
    c.result = Variant::int32(items->Count());
  } else if (cmd == "get") {
    c.result = handleValue(items->Item(intArg(c[2])));
  } else if (cmd == "itemat") {
    // The item at a point of the list view, or null.
    if (TCustomListView* lv = items->Owner())
      if (TListItem* item = lv->GetItemAt(intArg(c[2]), intArg(c[3]))) c.result = handleValue(item);
  } else if (cmd == "selected") {
    // Each selected item's index followed by a comma; null when none is selected.
    std::string text;
    // For example, with items 0 and 2 selected the result is "0,2,", including the trailing comma.
    for (int i = 0; i < items->Count(); ++i)
      if (items->Item(i)->Selected()) text += std::to_string(i) + ",";
    if (!text.empty()) c.result = Variant::bytes(text);
  }
}

// A non-null value sets a property and a null value reads one. The name is lowercased and "set_"
// or "get_" is removed, so "Set_Caption" and "caption" match. Of the readable names, only selected
// and index have no setter here, and an unknown name does nothing.
void listItemProp(DeclaredCall& c) {
  auto* item = requiredArg<TListItem>(c[0]);
  const Variant& v = c[2].value;
  if (!v.isNull()) {
    const std::string name = without(lower(c[1].value.toString()), "set_");
    if (name == "caption")
      item->SetCaption(v.toString());
    else if (name == "checked")
      item->SetChecked(v.toBool());
    else if (name == "focused")
      item->SetFocused(v.toBool());
    else if (name == "imageindex")
      item->SetImageIndex(int(v.toInt()));
    else if (name == "stateindex")
      item->SetStateIndex(int(v.toInt()));
    else if (name == "indent")
      item->SetIndent(int(v.toInt()));
    else if (name == "subitems")
      item->SetSubItems(linesOf(v.toString()));
    return;
  }
  const std::string name = without(lower(c[1].value.toString()), "get_");
  if (name == "caption") {
    c.result = Variant::bytes(item->Caption());
  } else if (name == "checked") {
    c.result = Variant::boolean(item->Checked());
  } else if (name == "focused") {
    c.result = Variant::boolean(item->Focused());
  } else if (name == "selected") {
    c.result = Variant::boolean(item->Selected());
  } else if (name == "index") {
    c.result = Variant::int32(item->Index());
  } else if (name == "imageindex") {
    c.result = Variant::int32(item->ImageIndex());
  } else if (name == "stateindex") {
    c.result = Variant::int32(item->StateIndex());
  } else if (name == "indent") {
    c.result = Variant::int32(item->Indent());
  } else if (name == "subitems") {
    std::string text;
    // Every sub-item is followed by CRLF, so two sub-items "a" and "b" give "a\r\nb\r\n".
    for (const std::string& s : item->SubItems()) text += s + "\r\n";
    c.result = Variant::bytes(text);
  }
}

void listItemsSelected(DeclaredCall& c) {
  TListItems* items = itemsArg(c[0]);
  // The value is converted with toBool; the item is looked up by its index in the list.
  items->Item(intArg(c[1]))->SetSelected(c[2].value.toBool());
}

void listBoxSelected(DeclaredCall& c) {
  auto* box = requiredArg<TCustomListBox>(c[0]);
  const int index = intArg(c[1]);
  // The index is checked before both reading and writing. With Count 3, index 3 throws "List index
  // out of bounds (3)".
  if (index < 0 || index >= box->Count()) listIndexError(index);
  if (c[2].value.isNull())
    c.result = Variant::boolean(box->Selected(index));
  else
    box->SetSelected(index, c[2].value.toBool());
}

// Reads whether the entry at the index is checked.
void checkListChecked(DeclaredCall& c) {
  c.result = Variant::boolean(requiredArg<TCheckListBox>(c[0])->Checked(intArg(c[1])));
}

// Sets the check state of the entry at the index from the value converted to bool.
void checkListSetChecked(DeclaredCall& c) {
  requiredArg<TCheckListBox>(c[0])->SetChecked(intArg(c[1]), c[2].value.toBool());
}

constexpr Declared kDeclared[] = {
    {Lib::Lists, "listitem_command", "uu", listItemCommand},
    {Lib::Lists, "listitems_command", "uuuu", listItemsCommand},
    {Lib::Lists, "listitem_prop", "uuu", listItemProp},
    {Lib::Lists, "checklist_checked", "uu", checkListChecked},
    {Lib::Lists, "checklist_setchecked", "uuu", checkListSetChecked},
    {Lib::Lists, "listitems_selected", "uuu", listItemsSelected},
    {Lib::Lists, "listbox_selected", "uuu", listBoxSelected},
};

}  // namespace

extern const Family listFamily{kDeclared};

}  // namespace qv::lib

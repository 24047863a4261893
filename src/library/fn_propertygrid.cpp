// The property inspector (_VSEditor, _VSItems): adding typed rows by class name, moving rows,
// the selection, an item's lines and fonts. The category-button panel (_ButtonCatigories):
// categories, their buttons, the image list and the selection.
#include <cctype>

#include "bridge/classregistry.h"
#include "components/propertygrid/tcategorybuttons.h"
#include "components/propertygrid/tnxpropertygrid.h"
#include "library/calls.h"
#include "library/libraries.h"
#include "toolkit/graphics/tfont.h"
#include "toolkit/graphics/timagelist.h"
#include "toolkit/kernel/classinfo.h"
#include "toolkit/kernel/etoolkiterror.h"
#include "toolkit/kernel/rtti.h"
#include "toolkit/kernel/tstrings.h"

namespace qv::lib {
namespace {

// Lowers ASCII letters byte by byte; other bytes are kept.
std::string lower(std::string s) {
  for (char& ch : s) ch = char(std::tolower(static_cast<unsigned char>(ch)));
  return s;
}

// An item argument: null for none; any other object must be an inspector item.
TNxPropertyItem* itemOrNull(const FunctionParam& p) {
  // Null, or no object, means top level; anything else that is not an inspector item throws.
  TObject* obj = objectArg(p);
  if (!obj) return nullptr;
  auto* item = As<TNxPropertyItem>(obj);
  if (!item) throw MissingObject("not an inspector item");
  return item;
}

// Creates an item of the named class; null when the name is not registered, is no inspector
// item class, or construction fails.
TNxPropertyItem* createItem(const FunctionParam& className, TComponent* owner) {
  try {
    const TClassInfo* cls = bridge::findClass(className.value.toString());
    // The class must be registered, be a component class and descend from TNxPropertyItem, or the
    // result is null.
    if (!cls || !cls->IsComponentClass() || !cls->InheritsFrom(&TNxPropertyItem::StaticClassInfo())) return nullptr;
    return As<TNxPropertyItem>(cls->CreateComponent(owner));
  } catch (...) {
    // Construction errors are turned into null, so callers report 0 instead of raising.
    return nullptr;
  }
}

// A null caption becomes an empty string rather than the text of null.
std::string captionOf(const FunctionParam& p) { return p.value.isNull() ? std::string() : p.value.toString(); }

// vs_inspector_add / vs_inspector_addfirst: a new row under parent (null: a read-only
// top-level row), last or first.
void addRow(DeclaredCall& c, bool last) {
  auto* insp = requiredArg<TNxCustomInspector>(c[0]);
  TNxPropertyItem* parent = itemOrNull(c[1]);
  // Appended rows and top-level rows are owned by the inspector's owner; a row inserted first
  // under a parent is owned by that parent.
  TComponent* owner = last || !parent ? insp->Owner() : parent;
  TNxPropertyItem* item = createItem(c[2], owner);
  // An unknown or unsuitable class name gives the integer 0 and adds nothing.
  if (!item) {
    c.writer.setInteger(0);
    return;
  }
  try {
    item->SetCaption(captionOf(c[3]));
    insp->Items()->AddChild(parent, item, last);
    // Rows added without a parent are always read-only.
    if (!parent) item->SetReadOnly(true);
  } catch (...) {
    // If captioning or inserting fails, the new item is freed before the error goes on, so no
    // half-added row remains.
    TComponent::Free(item);
    throw;
  }
  setResult(c, item);
}

void inspectorAdd(DeclaredCall& c) { addRow(c, true); }
void inspectorAddFirst(DeclaredCall& c) { addRow(c, false); }

void inspectorAddItem(DeclaredCall& c) {
  auto* insp = requiredArg<TNxCustomInspector>(c[0]);
  TNxPropertyItem* parent = itemOrNull(c[1]);
  auto* item = requiredArg<TNxPropertyItem>(c[2]);
  // A nonzero fourth argument appends the item; zero puts it first.
  insp->Items()->AddChild(parent, item, c[3].value.toInt() != 0);
}

void inspectorSelectedIndex(DeclaredCall& c) {
  auto* insp = requiredArg<TNxCustomInspector>(c[0]);
  // A null second argument reads the index; any other value is set as the new index.
  if (c[1].value.isNull())
    setResult(c, insp->SelectedIndex());
  else
    insp->SetSelectedIndex(c[1].value.toInt());
}

// Selects row 0.
void inspectorUnfocus(DeclaredCall& c) { requiredArg<TNxCustomInspector>(c[0])->SetSelectedIndex(0); }

void itemAdd(DeclaredCall& c) {
  auto* parent = requiredArg<TNxPropertyItem>(c[0]);
  TNxCustomInspector* insp = parent->Inspector();
  if (!insp) throw MissingObject("the item is in no inspector");
  // The new item is owned by the parent's owner, or by the inspector's owner when the parent has
  // none; it is always appended.
  TNxPropertyItem* item = createItem(c[1], parent->Owner() ? parent->Owner() : insp->Owner());
  if (!item) {
    c.writer.setInteger(0);
    return;
  }
  try {
    item->SetCaption(captionOf(c[2]));
    insp->Items()->AddChild(parent, item, true);
  } catch (...) {
    TComponent::Free(item);
    throw;
  }
  setResult(c, item);
}

void itemLines(DeclaredCall& c) {
  auto* item = requiredArg<TNxPropertyItem>(c[0]);
  if (!c[1].value.isNull()) {
    item->Lines()->SetText(c[1].value.toString());
    return;
  }
  std::string out;
  // Each line, the last included, ends in CRLF: lines "a" and "b" give "a\r\nb\r\n".
  for (int i = 0; i < item->Lines()->Count(); ++i) out += item->Lines()->Strings(i) + "\r\n";
  setResult(c, out);
}

// The value font is asked for with true, 1 or "True" in any case.
bool valueFontFlag(const Variant& v) {
  // A boolean counts when nonzero, an integer only when exactly 1, a string only when it lowers to
  // "true"; floats and other kinds give false.
  if (v.type() == VarType::Bool) return v.rawInt() != 0;
  if (v.isIntegerKind()) return v.rawInt() == 1;
  if (v.type() == VarType::Bytes || v.type() == VarType::Wide) return lower(v.rawBytes()) == "true";
  return false;
}

void itemFont(DeclaredCall& c) {
  auto* item = requiredArg<TNxPropertyItem>(c[0]);
  bool valueFont = valueFontFlag(c[3].value);
  TFont* font = valueFont ? item->ValueFont() : item->Font();
  std::string attribute = lower(c[1].value.toString());
  const Variant& value = c[2].value;
  // A null value reads the attribute; any other value writes it.
  bool get = value.isNull();
  if (attribute == "color") {
    if (get) return setResult(c, int(font->Color()));
    font->SetColor(TColor(value.toInt()));
  } else if (attribute == "name") {
    if (get) return setResult(c, font->Name());
    font->SetName(value.toString());
  } else if (attribute == "size") {
    if (get) return setResult(c, font->Size());
    font->SetSize(value.toInt());
  } else if (attribute == "charset") {
    // Only the low byte of the charset is returned, e.g. 0x1CC gives 0xCC.
    if (get) return setResult(c, font->Charset() & 0xFF);
    font->SetCharset(value.toInt());
  } else if (attribute == "style") {
    // The style goes to and from its text form through the published Style property.
    if (get) return setResult(c, GetPropText(font, "Style"));
    SetPropText(font, "Style", value.toString());
  } else {
    // An unknown attribute name does nothing, not even a refresh.
    return;
  }
  // Only a change to the value font refreshes the item; reads return earlier and never refresh.
  if (valueFont) item->Refresh();
}

// ---- category buttons ------------------------------------------------------------------

void panelCategories(DeclaredCall& c) { setResult(c, requiredArg<TCategoryButtons>(c[0])->Categories()); }

// Returns the new category.
void categoriesAdd(DeclaredCall& c) { setResult(c, requiredArg<TButtonCategories>(c[0])->Add()); }

void categoriesInsert(DeclaredCall& c) {
  auto* categories = requiredArg<TButtonCategories>(c[0]);
  int index = c[1].value.toInt();
  // The index may equal Count, which inserts at the end; below 0 or above Count throws EListError.
  if (index < 0 || index > categories->Count())
    throw EToolkitError("EListError", "List index out of bounds (" + std::to_string(index) + ")");
  setResult(c, static_cast<TButtonCategory*>(categories->Insert(index)));
}

void categoryAddButton(DeclaredCall& c) { setResult(c, requiredArg<TButtonCategory>(c[0])->Items()->Add()); }

void panelImages(DeclaredCall& c) {
  auto* panel = requiredArg<TCategoryButtons>(c[0]);
  TObject* images = objectArg(c[1]);
  // Null clears the panel's image list; any other object must be an image list or the call throws.
  if (images && !As<TCustomImageList>(images)) throw MissingObject("not an image list");
  panel->SetImages(As<TCustomImageList>(images));
}

void panelSelected(DeclaredCall& c) { setResult(c, requiredArg<TCategoryButtons>(c[0])->SelectedItem()); }

// Passing null to SetSelectedItem leaves no button selected.
void panelUnselect(DeclaredCall& c) { requiredArg<TCategoryButtons>(c[0])->SetSelectedItem(nullptr); }

constexpr Declared kDeclared[] = {
    {Lib::VSEditor, "vs_inspector_add", "uuus", inspectorAdd},
    {Lib::VSEditor, "vs_inspector_addfirst", "uuus", inspectorAddFirst},
    {Lib::VSEditor, "vs_inspector_additem", "uuuu", inspectorAddItem},
    {Lib::VSEditor, "vs_inspector_selectedindex", "uu", inspectorSelectedIndex},
    {Lib::VSEditor, "vs_inspector_unfocus", "u", inspectorUnfocus},
    {Lib::VSItems, "vs_item_add", "uuu", itemAdd},
    {Lib::VSItems, "vs_item_lines", "uu", itemLines},
    {Lib::VSItems, "vs_item_font", "uuuu", itemFont},
    {Lib::ButtonCatigories, "categorybtns_categories", "u", panelCategories},
    {Lib::ButtonCatigories, "btncatigories_add", "u", categoriesAdd},
    {Lib::ButtonCatigories, "btncatigories_insert", "uu", categoriesInsert},
    {Lib::ButtonCatigories, "btncatigories_addbutton", "u", categoryAddButton},
    {Lib::ButtonCatigories, "categorybtns_images", "uu", panelImages},
    {Lib::ButtonCatigories, "categorybtns_selected", "u", panelSelected},
    {Lib::ButtonCatigories, "categorybtns_unselect", "u", panelUnselect},
};

}  // namespace

extern const Family inspectorFamily{kDeclared};

}  // namespace qv::lib

// String lists: the Items and Lines of controls, and lists scripts create.
#include "library/calls.h"
#include "library/libraries.h"
#include "toolkit/kernel/tstrings.h"
#include "toolkit/stdctrls/tcustomcombobox.h"
#include "toolkit/stdctrls/tcustomlistbox.h"

namespace qv::lib {
namespace {

void setText(DeclaredCall& c) { requiredArg<TStrings>(c[0])->SetText(c[1].asString()); }

void getText(DeclaredCall& c) {
  TStrings& list = *requiredArg<TStrings>(c[0]);
  std::string text;
  // Every line gets a CRLF terminator, including the last one. So lines a, b and c give
  // "a\r\nb\r\nc\r\n", and an empty list gives an empty string.
  for (int i = 0; i < list.Count(); ++i) text += list.Strings(i) + "\r\n";
  c.result = Variant::bytes(text);
}

// Selection of a list control: reads with a null index, sets otherwise.
void itemIndex(DeclaredCall& c) {
  TObject* obj = objectArg(c[0]);
  // The first argument may be a list box or a combo box. Any other object leaves the result unset
  // on a read and changes nothing on a write.
  auto* list = As<TCustomListBox>(obj);
  auto* combo = As<TCustomComboBox>(obj);
  if (c[1].value.isNull()) {
    if (list)
      c.result = Variant::int32(list->ItemIndex());
    else if (combo)
      c.result = Variant::int32(combo->ItemIndex());
    return;
  }
  int index = c[1].value.toInt();
  if (list)
    list->SetItemIndex(index);
  else if (combo)
    combo->SetItemIndex(index);
}

void loadFile(DeclaredCall& c) { requiredArg<TStrings>(c[0])->LoadFromFile(c[1].value.toString()); }
// Put receives the line index narrowed to int and the new text; range handling is left to Put.
void setLine(DeclaredCall& c) { requiredArg<TStrings>(c[0])->Put(c[1].value.toInt(), c[2].value.toString()); }

// tstrings_clear has no handler of its own, because member<> binds TStrings::Clear to the first
// argument directly.
constexpr Declared kDeclared[] = {
    {Lib::StringsLib, "tstrings_set_text", "uu", setText},
    {Lib::StringsLib, "tstrings_get_text", "u", getText},
    {Lib::StringsLib, "tstrings_item_index", "uu", itemIndex},
    {Lib::StringsLib, "tstrings_clear", "u", member<TStrings, &TStrings::Clear>},
    {Lib::StringsLib, "tstrings_loadfile", "uu", loadFile},
    {Lib::StringsLib, "tstrings_setline", "uuu", setLine},
};

}  // namespace

extern const Family stringsFamily{kDeclared};

}  // namespace qv::lib

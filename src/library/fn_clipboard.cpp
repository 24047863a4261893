// The clipboard: text (OSApi), and file lists, pictures and the clipboard object (direct).
#include <string>
#include <vector>

#include "library/calls.h"
#include "library/libraries.h"
#include "toolkit/backend/clipboardbackend.h"
#include "toolkit/backend/widgetbackend.h"
#include "toolkit/graphics/tclipboard.h"
#include "toolkit/graphics/tgraphic.h"
#include "toolkit/graphics/tpicture.h"
#include "toolkit/kernel/classinfo.h"

namespace qv::lib {
namespace {

// Text goes on whole up to its first zero byte (the argument's text form ends there).
void clipboardSetText(DeclaredCall& c) { WidgetBackend::SetClipboardText(c[0].value.toString()); }

void clipboardGetText(DeclaredCall& c) {
  std::string text = WidgetBackend::ClipboardText();
  c.result = Variant::bytes(text.substr(0, text.find('\0')));
}

void clipboardSetFiles(DirectCall& c) {
  std::vector<std::string> paths;
  if (gValueOps->kind(c.arg(0)) == int(ScriptKind::Array)) {
    for (const Variant& item : gValueOps->readList(c.arg(0))) {
      std::string s;
      try {
        s = item.toString();
      } catch (const std::exception&) {
      }
      if (!s.empty()) paths.push_back(s);
    }
  } else {
    std::string s = c.strArg(0);
    if (!s.empty()) paths.push_back(s);
  }
  ClipboardBackend::SetClipboardFiles(paths);
}

void clipboardGetFiles(DirectCall& c) {
  std::vector<Variant> out;
  for (const std::string& p : ClipboardBackend::ClipboardFiles()) out.push_back(Variant::bytes(p));
  c.returnList(out);
}

// With a type word: bytes of an image in that format. Without: a picture or graphic object.
void clipboardAssign(DirectCall& c) {
  if (c.argc() > 1 && gValueOps->kind(c.arg(1)) != int(ScriptKind::Null)) {
    const TClassInfo* cls = TPicture::ClassOfTypeWord(LowerAscii(c.strArg(1)));
    if (cls) ClipboardBackend::SetClipboardImage(c.strArg(0));
    return;
  }
  auto* source = objectArgAs<TPersistent>(c, 0);
  if (!source) return;
  try {
    Clipboard()->Assign(source);
  } catch (const std::exception&) {
  }
}

void clipboardGet(DirectCall& c) { c.returnInt(bridge::handleOf(Clipboard())); }

constexpr Declared kDeclared[] = {
    {Lib::OSApi, "clipboard_settext", "u", clipboardSetText},
    {Lib::OSApi, "clipboard_gettext", "", clipboardGetText},
};

constexpr Direct kDirect[] = {
    {DirectGroup::Clipboard, "clipboard_setFiles", clipboardSetFiles, 1},
    {DirectGroup::Clipboard, "clipboard_getFiles", clipboardGetFiles, 0},
    {DirectGroup::Clipboard, "clipboard_assign", clipboardAssign, 1},
    {DirectGroup::Clipboard, "clipboard_get", clipboardGet, 0},
};

}  // namespace

extern const Family clipboardFamily{kDeclared, kDirect};

}  // namespace qv::lib

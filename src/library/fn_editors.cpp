// Editor functions: selections and clipboard of edit, memo and rich text boxes and the code
// editor, the code editor's caret and lines, its completion lists, and rich text.
#include <fstream>
#include <sstream>

#include "components/codeeditor/tsyncompletionproposal.h"
#include "components/codeeditor/tsynedit.h"
#include "library/calls.h"
#include "library/libraries.h"
#include "toolkit/comctrls/trichedit.h"
#include "toolkit/stdctrls/tcustomedit.h"

namespace qv::lib {
namespace {

// Only the boolean true switches a style on.
bool isTrue(const Variant& v) { return v.type() == VarType::Bool && v.toBool(); }

// The editor kinds the text functions serve: text boxes and the code editor.
struct Editor {
  // Holds the argument as a text box, as a code editor, or neither; it tests true when either
  // pointer is set.
  TCustomEdit* box = nullptr;
  TSynEdit* code = nullptr;
  explicit operator bool() const { return box || code; }
};

Editor editorArg(const FunctionParam& p) {
  TObject* o = objectArg(p);
  // Each cast is tried on its own. When both are set, the getters and setters below use the text
  // box.
  return {As<TCustomEdit>(o), As<TSynEdit>(o)};
}

void editSelStart(DeclaredCall& c) {
  Editor e = editorArg(c[0]);
  if (!e) return;
  // A null second argument reads the selection start; any other value is applied as an integer.
  if (c[1].value.isNull())
    c.result = Variant::int32(e.box ? e.box->SelStart() : e.code->SelStart());
  else if (e.box)
    e.box->SetSelStart(c[1].value.toInt());
  else
    e.code->SetSelStart(c[1].value.toInt());
}

void editSelLength(DeclaredCall& c) {
  Editor e = editorArg(c[0]);
  if (!e) return;
  // Same split as editSelStart: null reads the length, anything else sets it.
  if (c[1].value.isNull())
    c.result = Variant::int32(e.box ? e.box->SelLength() : e.code->SelLength());
  else if (e.box)
    e.box->SetSelLength(c[1].value.toInt());
  else
    e.code->SetSelLength(c[1].value.toInt());
}

void editSelText(DeclaredCall& c) {
  Editor e = editorArg(c[0]);
  if (!e) return;
  // A null value reads the selected text; otherwise the string replaces the selection.
  if (c[1].value.isNull())
    c.result = Variant::bytes(e.box ? e.box->SelText() : e.code->SelText());
  else if (e.box)
    e.box->SetSelText(c[1].value.toString());
  else
    e.code->SetSelText(c[1].value.toString());
}

// Calls SelectAll on every kind the argument matched; a wrong argument does nothing.
void editSelectAll(DeclaredCall& c) {
  Editor e = editorArg(c[0]);
  if (e.box) e.box->SelectAll();
  if (e.code) e.code->SelectAll();
}

// Text boxes get the command as is, while the code editor maps each command to its own clipboard,
// clear, undo or redo method. Non-editors get nothing.
template <TEditCommand Cmd>
void editCommand(DeclaredCall& c) {
  Editor e = editorArg(c[0]);
  if (e.box) e.box->EditCommand(Cmd);
  if (!e.code) return;
  switch (Cmd) {
    case TEditCommand::Cut: e.code->CutToClipboard(); break;
    case TEditCommand::Copy: e.code->CopyToClipboard(); break;
    case TEditCommand::Paste: e.code->PasteFromClipboard(); break;
    case TEditCommand::Clear: e.code->ClearSelection(); break;
    case TEditCommand::Undo: e.code->Undo(); break;
    case TEditCommand::Redo: e.code->Redo(); break;
  }
}

// Redo belongs to the code editor only; text boxes keep one undo step.
void editRedo(DeclaredCall& c) {
  if (auto* code = objectArgAs<TSynEdit>(c[0])) code->Redo();
}

void synLineText(DeclaredCall& c) {
  auto* ed = requiredArg<TSynEdit>(c[0]);
  // Reads or replaces the line text by a null test; a non-code-editor argument is rejected.
  if (c[1].value.isNull())
    c.result = Variant::bytes(ed->LineText());
  else
    ed->SetLineText(c[1].value.toString());
}

void synHighlight(DeclaredCall& c) {
  auto* ed = requiredArg<TSynEdit>(c[0]);
  TObject* h = objectArg(c[1]);
  // A null highlighter clears the editor's highlighter. An object that is not a highlighter is
  // ignored, leaving the current one.
  if (h && !As<TSynCustomHighlighter>(h)) return;
  ed->SetHighlighter(As<TSynCustomHighlighter>(h));
}

void completeEditor(DeclaredCall& c) {
  auto* p = requiredArg<TSynCompletionProposal>(c[0]);
  if (c[1].value.isNull()) {
    // Null second argument returns the attached editor as a handle; otherwise a code editor
    // argument is attached and other objects are ignored.
    c.result = handleValue(p->Editor());
    return;
  }
  if (auto* ed = objectArgAs<TSynEdit>(c[1])) p->SetEditor(ed);
}

void completeEdit(DeclaredCall& c) {
  auto* p = requiredArg<TSynCompletionProposal>(c[0]);
  // The attach-only form of completeEditor: it never returns the editor.
  if (auto* ed = objectArgAs<TSynEdit>(c[1])) p->SetEditor(ed);
}

void completeActivate(DeclaredCall& c) {
  auto* p = requiredArg<TSynCompletionProposal>(c[0]);
  // Only the boolean true activates; 1, "yes" or null all cancel the proposal.
  if (isTrue(c[1].value))
    p->Activate();
  else
    p->Cancel();
}

void completeVisible(DeclaredCall& c) {
  c.result = Variant::boolean(requiredArg<TSynCompletionProposal>(c[0])->Visible());
}

void completeCurrent(DeclaredCall& c) {
  c.result = Variant::bytes(requiredArg<TSynCompletionProposal>(c[0])->CurrentString());
}

void completeEmpty(DeclaredCall& c) { c.result = Variant::boolean(requiredArg<TSynCompletionProposal>(c[0])->Empty()); }

// ---- rich text -------------------------------------------------------------------------

void richLoadFile(DeclaredCall& c) {
  auto* r = objectArgAs<TCustomRichEdit>(c[0]);
  if (!r) return;
  // Reads the whole file as binary; a file that cannot be opened ends quietly with the text
  // unchanged.
  std::ifstream in(c[1].value.toString(), std::ios::binary);
  if (!in) return;
  std::ostringstream data;
  data << in.rdbuf();
  r->SetRichText(data.str());
}

void richSaveToFile(DeclaredCall& c) {
  auto* r = objectArgAs<TCustomRichEdit>(c[0]);
  if (!r) return;
  // The file is truncated before writing; a path that cannot be opened ends with no error.
  std::ofstream out(c[1].value.toString(), std::ios::binary | std::ios::trunc);
  if (!out) return;
  std::string data = r->RichText();
  out.write(data.data(), std::streamsize(data.size()));
}

void richText(DeclaredCall& c) {
  auto* r = requiredArg<TCustomRichEdit>(c[0]);
  if (c[1].value.isNull())
    c.result = Variant::bytes(r->RichText());
  else
    r->SetRichText(c[1].value.toString());
}

void richCommand(DeclaredCall& c) {
  auto* r = requiredArg<TCustomRichEdit>(c[0]);
  std::string attr = c[1].value.toString();
  // The attribute name is lower-cased, so "Bold" and "BOLD" both select the bold style.
  for (char& ch : attr) ch = char(std::tolower(static_cast<unsigned char>(ch)));
  const Variant& v = c[2].value;
  TRichCharFormat f = r->SelAttributes();
  // With a null value it reports whether the style is set. Otherwise it sets or clears that
  // style's bit and writes back only the style part through MaskStyle.
  auto style = [&](TFontStyle s) {
    if (v.isNull()) {
      c.result = Variant::boolean(InSet(f.Style, s));
      return;
    }
    // For bold with true, bit fsBold is OR-ed in; any other value masks it out.
    f.Style = isTrue(v) ? f.Style | (1u << s) : f.Style & ~(1u << s);
    r->SetSelAttributes(f, TRichCharFormat::MaskStyle);
  };
  if (attr == "name") {
    if (v.isNull())
      c.result = Variant::bytes(f.Name);
    else {
      f.Name = v.toString();
      r->SetSelAttributes(f, TRichCharFormat::MaskName);
    }
  } else if (attr == "size") {
    if (v.isNull())
      c.result = Variant::int32(f.Size);
    else {
      f.Size = v.toInt();
      r->SetSelAttributes(f, TRichCharFormat::MaskSize);
    }
  } else if (attr == "color") {
    if (v.isNull())
      c.result = Variant::int32(f.Color);
    else {
      f.Color = v.toInt();
      r->SetSelAttributes(f, TRichCharFormat::MaskColor);
    }
  } else if (attr == "charset") {
    if (v.isNull())
      c.result = Variant::int32(f.Charset & 0xFF);
    else {
      f.Charset = v.toInt() & 0xFF;
      r->SetSelAttributes(f, TRichCharFormat::MaskCharset);
    }
  } else if (attr == "bold")
    style(fsBold);
  else if (attr == "italic")
    style(fsItalic);
  else if (attr == "underline")
    style(fsUnderline);
  else if (attr == "strikeout")
    style(fsStrikeOut);
}

// An attribute name that matches no branch above returns nothing and changes nothing.
constexpr Declared kDeclared[] = {
    {Lib::SynEdit, "synedit_caret_x", "uu", getOrSet<TSynEdit, &TSynEdit::CaretX, &TSynEdit::SetCaretX>},
    {Lib::SynEdit, "synedit_caret_y", "uu", getOrSet<TSynEdit, &TSynEdit::CaretY, &TSynEdit::SetCaretY>},
    {Lib::SynEdit, "synedit_selstart", "uu", getOrSet<TSynEdit, &TSynEdit::SelStart, &TSynEdit::SetSelStart>},
    {Lib::SynEdit, "synedit_selend", "uu", getOrSet<TSynEdit, &TSynEdit::SelEnd, &TSynEdit::SetSelEnd>},
    {Lib::SynEdit, "synedit_linetext", "uu", synLineText},
    {Lib::SynEdit, "syncomplete_activate", "uu", completeActivate},
    {Lib::SynEdit, "syncomplete_editor", "uu", completeEditor},
    {Lib::SynEdit, "rich_loadfile", "uu", richLoadFile},
    {Lib::SynEdit, "rich_savetofile", "uu", richSaveToFile},
    {Lib::SynEdit, "rich_text", "uu", richText},
    {Lib::SynEdit, "rich_command", "uuu", richCommand},
    {Lib::SynEdit, "syncomplete_visible", "u", completeVisible},
    {Lib::SynEdit, "edit_selstart", "uu", editSelStart},
    {Lib::SynEdit, "edit_sellength", "uu", editSelLength},
    {Lib::SynEdit, "edit_seltext", "uu", editSelText},
    {Lib::SynEdit, "edit_selectall", "u", editSelectAll},
    {Lib::SynEdit, "syncomplete_currentstring", "u", completeCurrent},
    {Lib::SynEdit, "syncomplete_empty", "u", completeEmpty},
    {Lib::SynEdit, "edit_cuttoclipboard", "u", editCommand<TEditCommand::Cut>},
    {Lib::SynEdit, "edit_copytoclipboard", "u", editCommand<TEditCommand::Copy>},
    {Lib::SynEdit, "edit_pastefromclipboard", "u", editCommand<TEditCommand::Paste>},
    {Lib::SynEdit, "edit_clearselection", "u", editCommand<TEditCommand::Clear>},
    {Lib::SynEdit, "edit_undo", "u", editCommand<TEditCommand::Undo>},
    {Lib::SynEdit, "edit_redo", "u", editRedo},
    {Lib::SynEdit, "synedit_highlight", "uu", synHighlight},
    {Lib::SynEdit, "syncomplete_edit", "uu", completeEdit},
};

}  // namespace

extern const Family editorFamily{kDeclared};

}  // namespace qv::lib

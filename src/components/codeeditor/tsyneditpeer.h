// The code editor's window family: a text buffer with byte positions (UTF-8, CR LF line
// breaks), selection, editing commands, the highlighter's styles and the completion list.
#pragma once
#include <string>
#include <vector>
#include "toolkit/backend/twidgetpeer.h"
#include "toolkit/kernel/events.h"

namespace qv {

class TFont;

enum class TSynLanguage { None, PHP, General, Cpp, Css, Html, Sql, JScript, Xml };

// One token kind's colours and style as the highlighter gives them.
struct TSynTokenStyle {
  std::string Attribute;  // the attribute's name: "Key", "Comment", ...
  TColor Foreground = clNone;
  TColor Background = clNone;
  TFontStyles Style = 0;
};

struct TSynHighlightSpec {
  TSynLanguage Language = TSynLanguage::None;
  std::vector<TSynTokenStyle> Styles;
  std::string Keywords;  // space-separated, for the general highlighter
  bool CaseSensitive = false;
};

enum TSynSelectionMode { smNormal, smLine, smColumn };

struct TSynGutterSpec {
  bool Visible = true;
  bool ShowLineNumbers = false;
  int Width = 30;
  TColor Color = clBtnFace;
};

// What the editor window reports besides the common peer events.
class TSynEditPeerEvents {
 public:
  virtual ~TSynEditPeerEvents() = default;
  virtual void EditorStatusChanged(uint32_t changes) {}
  // The mouse is over the text at pos; returns the cursor to show.
  virtual int EditorMouseCursor(TBufferCoord pos, int cursor) { return cursor; }
  // The user picked an entry of the completion list with the mouse.
  virtual void EditorCompletionPicked(int index) {}
};

class TSynEditPeer {
 public:
  virtual ~TSynEditPeer() = default;
  virtual void SetEditorEvents(TSynEditPeerEvents* events) = 0;
  // Byte positions in the text.
  virtual int Length() const = 0;
  virtual int LineCount() const = 0;
  virtual int LineStart(int line) const = 0;  // line from 0
  virtual int LineEnd(int line) const = 0;    // before the line break
  virtual int LineOf(int pos) const = 0;
  virtual std::string Range(int from, int to) const = 0;
  // Characters between two positions; the position count characters after pos.
  virtual int CharsBetween(int from, int to) const = 0;
  virtual int PosAfterChars(int pos, int chars) const = 0;
  virtual int Caret() const = 0;
  virtual int Anchor() const = 0;
  virtual void SetSelection(int anchor, int caret) = 0;
  virtual void ReplaceRange(int from, int to, const std::string& text) = 0;
  virtual void ReplaceSelection(const std::string& text) = 0;
  virtual void Cut() = 0;
  virtual void Copy() = 0;
  virtual void Paste() = 0;
  virtual void Undo() = 0;
  virtual void Redo() = 0;
  virtual bool CanUndo() const = 0;
  virtual bool CanRedo() const = 0;
  virtual void ClearUndo() = 0;
  virtual void SetModified(bool modified) = 0;
  virtual bool Modified() const = 0;
  virtual void SetReadOnly(bool readOnly) = 0;
  virtual void SetTabWidth(int width) = 0;
  virtual void SetOverwrite(bool overwrite) = 0;
  virtual bool Overwrite() const = 0;
  virtual void SetWordWrap(bool wrap) = 0;
  virtual void SetRightEdge(int column, TColor color) = 0;  // 0: none
  virtual void SetGutter(const TSynGutterSpec& gutter) = 0;
  virtual void SetSelectionMode(TSynSelectionMode mode) = 0;
  virtual void SetColors(TColor background, TColor selBack, TColor selFore, TColor activeLine) = 0;
  virtual void SetWantTabs(bool want) = 0;
  virtual void SetHighlight(const TSynHighlightSpec* spec) = 0;  // null: plain text
  virtual int TopLine() const = 0;
  virtual void SetTopLine(int line) = 0;
  // The completion list shown under the caret; selected is the highlighted entry.
  virtual void ShowCompletion(const std::vector<std::string>& items, int selected, int width, int lines) = 0;
  virtual void HideCompletion() = 0;
  virtual bool CompletionVisible() const = 0;
};

}  // namespace qv

// The code editor's text while it has no window: the same positions and commands as the
// window, over a string, so scripts see one behaviour with and without a window system.
#pragma once
#include <string>
#include <vector>
#include "components/codeeditor/tsyneditpeer.h"

namespace qv {

// Characters of UTF-8 text between two byte positions (a line break CR LF counts two).
int Utf8Chars(const std::string& s, int from, int to);
// The byte position chars characters after pos, stopping at the end.
int Utf8Advance(const std::string& s, int pos, int chars);

class TSynMemoryBuffer : public TSynEditPeer {
 public:
  void SetText(const std::string& text);
  const std::string& Text() const { return text_; }

  void SetEditorEvents(TSynEditPeerEvents*) override {}
  int Length() const override { return int(text_.size()); }
  int LineCount() const override;
  int LineStart(int line) const override;
  int LineEnd(int line) const override;
  int LineOf(int pos) const override;
  std::string Range(int from, int to) const override;
  int CharsBetween(int from, int to) const override { return Utf8Chars(text_, from, to); }
  int PosAfterChars(int pos, int chars) const override { return Utf8Advance(text_, pos, chars); }
  int Caret() const override { return caret_; }
  int Anchor() const override { return anchor_; }
  void SetSelection(int anchor, int caret) override;
  void ReplaceRange(int from, int to, const std::string& text) override;
  void ReplaceSelection(const std::string& text) override;
  void Cut() override;
  void Copy() override;
  void Paste() override;
  void Undo() override;
  void Redo() override;
  bool CanUndo() const override { return !undo_.empty(); }
  bool CanRedo() const override { return !redo_.empty(); }
  void ClearUndo() override;
  void SetModified(bool modified) override { modified_ = modified; }
  bool Modified() const override { return modified_; }
  void SetReadOnly(bool readOnly) override { readOnly_ = readOnly; }
  void SetTabWidth(int) override {}
  void SetOverwrite(bool overwrite) override { overwrite_ = overwrite; }
  bool Overwrite() const override { return overwrite_; }
  void SetWordWrap(bool) override {}
  void SetRightEdge(int, TColor) override {}
  void SetGutter(const TSynGutterSpec&) override {}
  void SetSelectionMode(TSynSelectionMode) override {}
  void SetColors(TColor, TColor, TColor, TColor) override {}
  void SetWantTabs(bool) override {}
  void SetHighlight(const TSynHighlightSpec*) override {}
  int TopLine() const override { return 0; }
  void SetTopLine(int) override {}
  void ShowCompletion(const std::vector<std::string>&, int, int, int) override {}
  void HideCompletion() override {}
  bool CompletionVisible() const override { return false; }

 private:
  struct Step {
    std::string text;
    int caret;
  };
  void Edit(int from, int to, const std::string& text);
  int Clamp(int pos) const;
  std::string text_;
  int caret_ = 0, anchor_ = 0;
  bool modified_ = false, readOnly_ = false, overwrite_ = false;
  std::vector<Step> undo_, redo_;
  std::vector<int> lineStarts_;  // cached; empty when stale
  const std::vector<int>& Starts() const;
};

}  // namespace qv

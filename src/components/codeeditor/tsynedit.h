// The code editor: lines of text with a gutter, right edge, highlighter and completion lists.
// Positions seen by scripts are character offsets in the whole text (line breaks CR LF count
// two) and 1-based columns and lines counted in characters (a tab is one character).
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "components/codeeditor/tsynbuffer.h"
#include "components/codeeditor/tsynhighlighter.h"
#include "toolkit/controls/twincontrol.h"
#include "toolkit/kernel/tstrings.h"

namespace qv {

class TSynEdit;
class TSynCompletionProposal;

// Holds the gutter settings as one spec and pushes the whole spec to the editor's buffer on every
// change.
class TSynGutter : public TPersistent {
  QV_CLASS(TSynGutter)
 public:
  // A gutter made without an editor only stores its settings.
  explicit TSynGutter(TSynEdit* editor = nullptr) : editor_(editor) {}
  void Assign(TPersistent* source) override;
  TPersistent* GetOwner() const override;
  bool Visible() const { return spec_.Visible; }
  void SetVisible(bool v);
  bool ShowLineNumbers() const { return spec_.ShowLineNumbers; }
  void SetShowLineNumbers(bool v);
  int Width() const { return spec_.Width; }
  void SetWidth(int v);
  TColor Color() const { return spec_.Color; }
  void SetColor(TColor v);
  const TSynGutterSpec& Spec() const { return spec_; }

 private:
  void Changed();
  TSynEdit* editor_;
  TSynGutterSpec spec_;
};

// Holds the selection colours; each change makes the editor resend all of its colours.
class TSynSelectedColor : public TPersistent {
  QV_CLASS(TSynSelectedColor)
 public:
  explicit TSynSelectedColor(TSynEdit* editor = nullptr) : editor_(editor) {}
  void Assign(TPersistent* source) override;
  TColor Background() const { return background_; }
  void SetBackground(TColor v);
  TColor Foreground() const { return foreground_; }
  void SetForeground(TColor v);

 private:
  TSynEdit* editor_;
  // These defaults match those given in the editor's property catalogue.
  TColor background_ = clHighlight, foreground_ = clHighlightText;
};

// The editor's lines, read from and written to its text.
class TSynEditLines : public TStrings {
  QV_CLASS(TSynEditLines)
 public:
  explicit TSynEditLines(TSynEdit* editor = nullptr) : editor_(editor) {}
  int Count() const override;
  std::string Get(int index) const override;
  void Put(int index, const std::string& s) override;
  void Insert(int index, const std::string& s) override;
  void Delete(int index) override;
  void Clear() override;
  std::string Text() const override;
  void SetText(const std::string& text) override;

 private:
  TSynEdit* editor_;
};

// Status changes reported by OnStatusChange (bits of the set).
enum TSynStatusChange {
  scAll,
  scCaretX,
  scCaretY,
  scLeftChar,
  scTopLine,
  scInsertMode,
  scModified,
  scSelection,
  scReadOnly
};

// Published by the same names, in the same order, in the .cpp file's option type info.
enum TSynEditorOption {
  eoAltSetsColumnMode,
  eoAutoIndent,
  eoDragDropEditing,
  eoDropFiles,
  eoGroupUndo,
  eoHideShowScrollbars,
  eoKeepCaretX,
  eoNoCaret,
  eoNoSelection,
  eoScrollPastEof,
  eoScrollPastEol,
  eoShowScrollHint,
  eoSmartTabs,
  eoTabsToSpaces,
  eoTrimTrailingSpaces
};

class TSynEdit : public TWinControl, public TSynEditPeerEvents, public THighlighterClient {
  QV_CLASS(TSynEdit)
 public:
  explicit TSynEdit(TComponent* owner);
  ~TSynEdit() override;

  std::string GetText() const override;
  void SetText(const std::string& v) override;
  // Returns the owned view; SetLines copies from v through Assign and keeps no reference to it.
  TStrings* Lines() const { return lines_.get(); }
  void SetLines(TStrings* v);
  // Positions.
  int CaretX() const;
  void SetCaretX(int v);
  int CaretY() const;
  void SetCaretY(int v);
  void SetCaretXY(int x, int y);
  int SelStart() const;
  void SetSelStart(int v);
  int SelEnd() const;
  void SetSelEnd(int v);
  // Both ends are character offsets, so the result counts CR LF as two.
  int SelLength() const { return SelEnd() - SelStart(); }
  void SetSelLength(int v);
  std::string SelText() const;
  void SetSelText(const std::string& v);
  std::string LineText() const;
  void SetLineText(const std::string& v);
  void SelectAll();
  void ClearSelection() { SetSelText(std::string()); }
  // Commands.
  void CutToClipboard();
  void CopyToClipboard();
  void PasteFromClipboard();
  void Undo();
  void Redo();
  bool CanUndo() const;
  bool CanRedo() const;
  void ClearUndo();
  bool Modified() const;
  void SetModified(bool v);
  // Properties.
  TSynCustomHighlighter* Highlighter() const { return highlighter_; }
  void SetHighlighter(TSynCustomHighlighter* v);
  TSynGutter* Gutter() const { return gutter_.get(); }
  // Copies the settings from v; the editor keeps its own gutter.
  void SetGutter(TSynGutter* v) { gutter_->Assign(v); }
  TSynSelectedColor* SelectedColor() const { return selectedColor_.get(); }
  void SetSelectedColor(TSynSelectedColor* v) { selectedColor_->Assign(v); }
  bool InsertMode() const;
  void SetInsertMode(bool v);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool v);
  int RightEdge() const { return rightEdge_; }
  void SetRightEdge(int v);
  TColor RightEdgeColor() const { return rightEdgeColor_; }
  void SetRightEdgeColor(TColor v);
  int TabWidth() const { return tabWidth_; }
  void SetTabWidth(int v);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool v);
  bool WantTabs() const { return wantTabs_; }
  void SetWantTabs(bool v);
  bool WantReturns() const { return wantReturns_; }
  // Stored only; WantsKey reads it, and it is not sent to the buffer.
  void SetWantReturns(bool v) { wantReturns_ = v; }
  TSynSelectionMode SelectionMode() const { return selectionMode_; }
  void SetSelectionMode(TSynSelectionMode v);
  TColor ActiveLineColor() const { return activeLineColor_; }
  void SetActiveLineColor(TColor v);
  TSetBits Options() const { return options_; }
  // Options, MaxUndo, ScrollBars and BorderStyle only store their values; no method here sends
  // them to the buffer.
  void SetOptions(TSetBits v) { options_ = v; }
  int MaxUndo() const { return maxUndo_; }
  void SetMaxUndo(int v) { maxUndo_ = v; }
  TScrollStyle ScrollBars() const { return scrollBars_; }
  void SetScrollBars(TScrollStyle v) { scrollBars_ = v; }
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle v) { borderStyle_ = v; }
  int TopLine() const;
  void SetTopLine(int v);
  int LineCount() const;

  // The completion lists attached to this editor (their key handling comes first).
  void AttachProposal(TSynCompletionProposal* p);
  void DetachProposal(TSynCompletionProposal* p);
  // The window (or the memory buffer without one).
  TSynEditPeer* Buffer() const;

  void RefreshColors();
  void Notification(TComponent* component, TOperation operation) override;
  void HighlighterChanged(TSynCustomHighlighter* h) override;

  TMethod FOnChange, FOnStatusChange, FOnMouseCursor;
  static const TPropInfo* CatalogProp(std::string_view name);

 protected:
  TPeerKind PeerKind() const override { return TPeerKind::CodeEditor; }
  std::unique_ptr<TWidgetPeer> CreatePeer() override;
  void InitPeer() override;
  void SavePeerState() override;
  void PeerChanged() override;
  bool PeerKeyDown(uint16_t& key, TShiftState shift) override;
  bool WantsKey(uint16_t key) const override;
  void EditorStatusChanged(uint32_t changes) override;
  int EditorMouseCursor(TBufferCoord pos, int cursor) override;
  void EditorCompletionPicked(int index) override;

 private:
  friend class TSynGutter;
  // Cleared when the editor is destroyed, so code that raised an event can tell.
  std::shared_ptr<bool> AliveToken() const { return alive_; }
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  TSynEditPeer* SynPeer() const { return PeerView(synPeer_); }
  void ApplyHighlight();
  void StatusChanged(uint32_t changes);
  std::unique_ptr<TSynEditLines> lines_;
  std::unique_ptr<TSynGutter> gutter_;
  std::unique_ptr<TSynSelectedColor> selectedColor_;
  // Holds text and selection while there is no window; mutable so const Buffer() can return it.
  mutable TSynMemoryBuffer memory_;
  TSynEditPeer* synPeer_ = nullptr;
  TSynCustomHighlighter* highlighter_ = nullptr;
  // Not owned; entries are removed through Notification when a proposal is freed.
  std::vector<TSynCompletionProposal*> proposals_;
  // overwrite_ caches insert mode while there is no window and is refreshed from the window by
  // SavePeerState.
  bool readOnly_ = false, wordWrap_ = false, wantTabs_ = true, wantReturns_ = true, overwrite_ = false;
  int rightEdge_ = 80, tabWidth_ = 8, maxUndo_ = 1024;
  TColor rightEdgeColor_ = clSilver, activeLineColor_ = clNone;
  TSynSelectionMode selectionMode_ = smNormal;
  TSetBits options_ = SetOf(
      {eoAutoIndent, eoDragDropEditing, eoGroupUndo, eoScrollPastEol, eoShowScrollHint, eoSmartTabs, eoTabsToSpaces});
  TScrollStyle scrollBars_ = ssBoth;
  TBorderStyle borderStyle_ = bsSingle;
};

}  // namespace qv

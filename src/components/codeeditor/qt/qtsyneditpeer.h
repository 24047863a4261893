// The code editor's window: a QScintilla editor with UTF-8 text and CR LF line breaks, its
// lexers for the highlighters and a completion list window.
#pragma once
#include <QFont>
#include <QPointer>
#include <memory>
#include "components/codeeditor/tsyneditpeer.h"
#include "toolkit/qt/qtwidgetpeer.h"

// Forward declarations are enough, because the class only holds pointers to these.
class QsciScintilla;
class QsciLexer;
class QListWidget;

namespace qv {

// Combines the Qt widget peer, which owns the QScintilla widget and its event link, with the code
// editor's interface that TSynMemoryBuffer also implements.
class QtSynEditPeer : public QtWidgetPeer, public TSynEditPeer {
 public:
  QtSynEditPeer(TPeerKind kind, TPeerEvents* sink);
  ~QtSynEditPeer() override;

  void SetText(const std::string& text) override;
  std::string Text() const override;
  void SetFont(const TFont& font) override;

  // The pointer is stored as given and is never owned. Status, completion and cursor calls are
  // skipped while it is null.
  void SetEditorEvents(TSynEditPeerEvents* events) override { events_ = events; }
  int Length() const override;
  int LineCount() const override;
  int LineStart(int line) const override;
  int LineEnd(int line) const override;
  int LineOf(int pos) const override;
  std::string Range(int from, int to) const override;
  int CharsBetween(int from, int to) const override;
  int PosAfterChars(int pos, int chars) const override;
  int Caret() const override;
  int Anchor() const override;
  void SetSelection(int anchor, int caret) override;
  void ReplaceRange(int from, int to, const std::string& text) override;
  void ReplaceSelection(const std::string& text) override;
  void Cut() override;
  void Copy() override;
  void Paste() override;
  void Undo() override;
  void Redo() override;
  bool CanUndo() const override;
  bool CanRedo() const override;
  void ClearUndo() override;
  void SetModified(bool modified) override;
  bool Modified() const override;
  void SetReadOnly(bool readOnly) override;
  void SetTabWidth(int width) override;
  void SetOverwrite(bool overwrite) override;
  bool Overwrite() const override;
  void SetWordWrap(bool wrap) override;
  void SetRightEdge(int column, TColor color) override;
  void SetGutter(const TSynGutterSpec& gutter) override;
  void SetSelectionMode(TSynSelectionMode mode) override;
  void SetColors(TColor background, TColor selBack, TColor selFore, TColor activeLine) override;
  // Tab keys are left to the editor, so this setting is ignored.
  void SetWantTabs(bool want) override {}
  void SetHighlight(const TSynHighlightSpec* spec) override;
  int TopLine() const override;
  void SetTopLine(int line) override;
  void ShowCompletion(const std::vector<std::string>& items, int selected, int width, int lines) override;
  void HideCompletion() override;
  bool CompletionVisible() const override;

 protected:
  void ApplyColor(const QColor& color) override;
  bool OnEvent(QObject* obj, QEvent* event) override;

 private:
  QsciScintilla* Editor() const;
  // Passes both parameters as numbers, for messages that take no pointer.
  long Send(unsigned int msg, unsigned long w = 0, long l = 0) const;
  void ApplyStyles();
  TSynEditPeerEvents* events_ = nullptr;
  // Owned here. The editor only borrows it through setLexer.
  std::unique_ptr<QsciLexer> lexer_;
  // The last spec applied. SetHighlight compares it with the next one to decide whether to rebuild
  // the lexer.
  TSynHighlightSpec spec_;
  bool hasSpec_ = false;
  // Kept in points, because the lexer sizes its styles that way.
  QFont font_;
  QColor paper_ = Qt::white;
  // Set by SetModified(true) and kept until SetModified(false).
  bool forcedModified_ = false;
  // Becomes null by itself if the list window is deleted elsewhere.
  QPointer<QListWidget> list_;
  // The last cursor shape set on the viewport, so OnEvent only calls setCursor on a change.
  int lastCursor_ = 0;
};

}  // namespace qv

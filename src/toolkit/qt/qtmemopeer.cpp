/*
 * Wraps a QPlainTextEdit as the toolkit's memo peer and converts between the toolkit's CR LF text
 * and the editor's LF-only text in both directions. User edits reach the sink through the
 * textChanged signal, which is relayed through the peer's event link. SetText raises updating_
 * around its own setPlainText, so text set by the program is not reported back as a user change.
 * Selection, scrolling, wrapping and edit commands go straight to the editor's cursor, scroll bars
 * and document.
 */
#include "toolkit/qt/qtmemopeer.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include "toolkit/qt/qtconvert.h"

namespace qv {

// The viewport, not the editor's frame, is the widget registered as input. Tab starts out moving
// focus, and SetWantTabs reverses that.
QtMemoPeer::QtMemoPeer(TPeerKind kind, TPeerEvents* sink) : QtWidgetPeer(kind, sink, new QPlainTextEdit) {
  AddInput(Memo()->viewport());
  Memo()->setTabChangesFocus(true);
  QtEventLink* link = Link();
  // The lambda reaches the peer through link->peer and does nothing when it is null. The change
  // report is handed to Call rather than made directly.
  QObject::connect(Memo(), &QPlainTextEdit::textChanged, link, [link] {
    auto* self = static_cast<QtMemoPeer*>(link->peer);
    if (self && !self->updating_) self->Call([self] { self->Sink()->PeerChanged(); });
  });
}

QPlainTextEdit* QtMemoPeer::Memo() const { return static_cast<QPlainTextEdit*>(Widget()); }
QWidget* QtMemoPeer::FocusWidget() const { return Widget(); }

// Both CR LF and a lone CR become LF, so "a\r\nb\rc" becomes "a\nb\nc". Equal text returns early,
// so nothing emits textChanged and the cursor and undo history are not reset by setPlainText.
void QtMemoPeer::SetText(const std::string& text) {
  QString t = QtConvert::Str(text);
  t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  if (Memo()->toPlainText() == t) return;
  updating_ = true;
  Memo()->setPlainText(t);
  updating_ = false;
}

// Every LF becomes CR LF, so a lone CR passed to SetText reads back as CR LF.
std::string QtMemoPeer::Text() const {
  QString t = Memo()->toPlainText();
  t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
  return QtConvert::Str(t);
}

void QtMemoPeer::ApplyColor(const QColor& c) {
  QPalette pal = Memo()->palette();
  pal.setColor(QPalette::Base, c);
  Memo()->setPalette(pal);
}

// Positions count characters of the editor's LF text, so each line break counts as one character,
// not two as in Text().
int QtMemoPeer::SelStart() const { return Memo()->textCursor().selectionStart(); }
int QtMemoPeer::SelLength() const {
  return Memo()->textCursor().selectionEnd() - Memo()->textCursor().selectionStart();
}
bool QtMemoPeer::Modified() const { return Memo()->document()->isModified(); }

void QtMemoPeer::SetReadOnly(bool v) { Memo()->setReadOnly(v); }
void QtMemoPeer::SetWordWrap(bool v) {
  Memo()->setLineWrapMode(v ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}
// Wanting tabs means the editor keeps the Tab key instead of passing focus on.
void QtMemoPeer::SetWantTabs(bool v) { Memo()->setTabChangesFocus(!v); }

// Bars are either always on or always off, never shown only when needed. ssNone, or any value not
// tested here, turns both off.
void QtMemoPeer::SetScrollBars(TScrollStyle v) {
  Memo()->setHorizontalScrollBarPolicy(v == ssHorizontal || v == ssBoth ? Qt::ScrollBarAlwaysOn
                                                                        : Qt::ScrollBarAlwaysOff);
  Memo()->setVerticalScrollBarPolicy(v == ssVertical || v == ssBoth ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

int QtMemoPeer::ScrollPos(TScrollBarKind bar) const {
  return (bar == sbHorizontal ? Memo()->horizontalScrollBar() : Memo()->verticalScrollBar())->value();
}

void QtMemoPeer::SetScrollPos(TScrollBarKind bar, int pos) {
  (bar == sbHorizontal ? Memo()->horizontalScrollBar() : Memo()->verticalScrollBar())->setValue(pos);
}

void QtMemoPeer::SetBorderStyle(TBorderStyle v) {
  Memo()->setFrameShape(v != bsNone ? QFrame::StyledPanel : QFrame::NoFrame);
}

// Paste does nothing unless the clipboard holds data. Clear deletes only the selection and does
// nothing when nothing is selected.
void QtMemoPeer::EditCommand(TEditCommand command) {
  switch (command) {
    case TEditCommand::Undo: Memo()->undo(); break;
    case TEditCommand::Redo: Memo()->redo(); break;
    case TEditCommand::Cut: Memo()->cut(); break;
    case TEditCommand::Copy: Memo()->copy(); break;
    case TEditCommand::Paste:
      if (QtConvert::ClipboardHasData()) Memo()->paste();
      break;
    case TEditCommand::Clear: Memo()->textCursor().removeSelectedText(); break;
  }
}

// Only CR LF is converted here; a lone CR is kept, unlike in SetText. The text replaces the
// selection, or goes in at the caret when nothing is selected.
void QtMemoPeer::ReplaceSelection(const std::string& text) {
  QString t = QtConvert::Str(text);
  t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  Memo()->textCursor().insertText(t);
}

// Moving the position without KeepAnchor collapses any selection to a caret at v.
void QtMemoPeer::SetSelStart(int v) {
  QTextCursor c = Memo()->textCursor();
  c.setPosition(v);
  Memo()->setTextCursor(c);
}

// The selection is rebuilt from its start: a selection of 4..9 with v = 3 becomes 4..7, with the
// anchor at 4.
void QtMemoPeer::SetSelLength(int v) {
  QTextCursor c = Memo()->textCursor();
  int start = c.selectionStart();
  c.setPosition(start);
  c.setPosition(start + v, QTextCursor::KeepAnchor);
  Memo()->setTextCursor(c);
}

void QtMemoPeer::SetModified(bool v) { Memo()->document()->setModified(v); }

}  // namespace qv

/*
 * Single-line edit peer over a QLineEdit. User typing arrives through textEdited, is folded to
 * upper or lower case when charCase_ asks for it, and is then reported as PeerChanged; the setters
 * work on the line edit directly and report nothing. Selection starts and lengths are counted in
 * QString's UTF-16 units.
 */
#include "toolkit/qt/qteditpeer.h"

#include <QLineEdit>
#include "toolkit/qt/qtconvert.h"

namespace qv {

QtEditPeer::QtEditPeer(TPeerKind kind, TPeerEvents* sink) : QtWidgetPeer(kind, sink, new QLineEdit) {
  QtEventLink* link = Link();
  // textEdited fires only for user edits, so the setText below does not call this handler again.
  QObject::connect(Edit(), &QLineEdit::textEdited, link, [link](const QString& t) {
    auto* self = static_cast<QtEditPeer*>(link->peer);
    if (!self) return;
    if (self->charCase_) {
      // charCase_ 1 folds to upper case and any other non-zero value to lower case: "abc" becomes
      // "ABC".
      QString c = self->charCase_ == 1 ? t.toUpper() : t.toLower();
      if (c != t) {
        int pos = self->Edit()->cursorPosition();
        self->Edit()->setText(c);
        // setText moves the cursor to the end, so the position is put back.
        self->Edit()->setCursorPosition(pos);
      }
    }
    self->Call([self] { self->Sink()->PeerChanged(); });
  });
}

QLineEdit* QtEditPeer::Edit() const { return static_cast<QLineEdit*>(Widget()); }

void QtEditPeer::SetText(const std::string& text) {
  QString t = QtConvert::Str(text);
  // Identical text is skipped, because setText would reset the cursor, the undo history and the
  // modified flag.
  if (Edit()->text() != t) Edit()->setText(t);
}

std::string QtEditPeer::Text() const { return QtConvert::Str(Edit()->text()); }

void QtEditPeer::ApplyColor(const QColor& c) {
  QPalette pal = Edit()->palette();
  pal.setColor(QPalette::Base, c);
  Edit()->setPalette(pal);
}

int QtEditPeer::SelStart() const {
  // With no selection, the start is the cursor position.
  return Edit()->hasSelectedText() ? Edit()->selectionStart() : Edit()->cursorPosition();
}
int QtEditPeer::SelLength() const { return int(Edit()->selectedText().size()); }
bool QtEditPeer::Modified() const { return Edit()->isModified(); }

void QtEditPeer::SetReadOnly(bool v) { Edit()->setReadOnly(v); }
// Zero or negative means 32767, as in the combo peer.
void QtEditPeer::SetMaxLength(int v) { Edit()->setMaxLength(v > 0 ? v : 32767); }
// Only whether the character is non-zero matters; the mask character itself comes from Qt.
void QtEditPeer::SetPasswordChar(char16_t v) { Edit()->setEchoMode(v ? QLineEdit::Password : QLineEdit::Normal); }

void QtEditPeer::SetAlignment(TAlignment v) {
  // Any alignment other than right or centre is shown left-aligned.
  Edit()->setAlignment(v == taRightJustify ? Qt::AlignRight : v == taCenter ? Qt::AlignHCenter : Qt::AlignLeft);
}

void QtEditPeer::SetBorderStyle(TBorderStyle v) { Edit()->setFrame(v != bsNone); }
void QtEditPeer::EditCommand(TEditCommand command) {
  switch (command) {
    case TEditCommand::Undo: Edit()->undo(); break;
    case TEditCommand::Redo: Edit()->redo(); break;
    case TEditCommand::Cut: Edit()->cut(); break;
    case TEditCommand::Copy: Edit()->copy(); break;
    case TEditCommand::Paste: Edit()->paste(); break;
    // del() removes the selection, or the character right of the cursor when nothing is selected.
    case TEditCommand::Clear: Edit()->del(); break;
  }
}

// Replaces the selection, or inserts at the cursor when nothing is selected.
void QtEditPeer::ReplaceSelection(const std::string& text) { Edit()->insert(QtConvert::Str(text)); }

// Moving the cursor also drops any selection, so set the start before the length.
void QtEditPeer::SetSelStart(int v) { Edit()->setCursorPosition(v); }
// The selection runs from the current SelStart, so SetSelStart must be called first.
void QtEditPeer::SetSelLength(int v) { Edit()->setSelection(SelStart(), v); }
void QtEditPeer::SetModified(bool v) { Edit()->setModified(v); }

void QtEditPeer::SetMargins(int left, int right) {
  // Top and bottom margins are kept; only the sides change.
  QMargins m = Edit()->textMargins();
  Edit()->setTextMargins(left, m.top(), right, m.bottom());
}

}  // namespace qv

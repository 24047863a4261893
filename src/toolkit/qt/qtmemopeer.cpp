#include "toolkit/qt/qtmemopeer.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include "toolkit/qt/qtconvert.h"

namespace qv {

QtMemoPeer::QtMemoPeer(TPeerKind kind, TPeerEvents* sink) : QtWidgetPeer(kind, sink, new QPlainTextEdit) {
  AddInput(Memo()->viewport());
  Memo()->setTabChangesFocus(true);
  QtEventLink* link = Link();
  QObject::connect(Memo(), &QPlainTextEdit::textChanged, link, [link] {
    auto* self = static_cast<QtMemoPeer*>(link->peer);
    if (self && !self->updating_) self->Call([self] { self->Sink()->PeerChanged(); });
  });
}

QPlainTextEdit* QtMemoPeer::Memo() const { return static_cast<QPlainTextEdit*>(Widget()); }
QWidget* QtMemoPeer::FocusWidget() const { return Widget(); }

void QtMemoPeer::SetText(const std::string& text) {
  QString t = QtConvert::Str(text);
  t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  if (Memo()->toPlainText() == t) return;
  updating_ = true;
  Memo()->setPlainText(t);
  updating_ = false;
}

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

int64_t QtMemoPeer::GetInt(TPeerProp prop) const {
  switch (prop) {
    case TPeerProp::SelStart: return Memo()->textCursor().selectionStart();
    case TPeerProp::SelLength: return Memo()->textCursor().selectionEnd() - Memo()->textCursor().selectionStart();
    case TPeerProp::Modified: return Memo()->document()->isModified();
    case TPeerProp::HorzPos: return Memo()->horizontalScrollBar()->value();
    case TPeerProp::VertPos: return Memo()->verticalScrollBar()->value();
    default: return 0;
  }
}

void QtMemoPeer::SetInt(TPeerProp prop, int64_t v) {
  switch (prop) {
    case TPeerProp::ReadOnly: Memo()->setReadOnly(v != 0); break;
    case TPeerProp::WordWrap: Memo()->setLineWrapMode(v ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap); break;
    case TPeerProp::WantTabs: Memo()->setTabChangesFocus(v == 0); break;
    case TPeerProp::ScrollBars:
      Memo()->setHorizontalScrollBarPolicy(v == 1 || v == 3 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
      Memo()->setVerticalScrollBarPolicy(v == 2 || v == 3 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
      break;
    case TPeerProp::MaxLength: break;
    case TPeerProp::HorzPos: Memo()->horizontalScrollBar()->setValue(int(v)); break;
    case TPeerProp::VertPos: Memo()->verticalScrollBar()->setValue(int(v)); break;
    case TPeerProp::BorderStyle: Memo()->setFrameShape(v ? QFrame::StyledPanel : QFrame::NoFrame); break;
    case TPeerProp::SelStart: {
      QTextCursor c = Memo()->textCursor();
      c.setPosition(int(v));
      Memo()->setTextCursor(c);
      break;
    }
    case TPeerProp::SelLength: {
      QTextCursor c = Memo()->textCursor();
      int start = c.selectionStart();
      c.setPosition(start);
      c.setPosition(start + int(v), QTextCursor::KeepAnchor);
      Memo()->setTextCursor(c);
      break;
    }
    case TPeerProp::Modified: Memo()->document()->setModified(v != 0); break;
    default: break;
  }
}

}  // namespace qv

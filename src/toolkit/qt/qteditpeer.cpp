#include "toolkit/qt/qteditpeer.h"

#include <QLineEdit>
#include "toolkit/qt/qtconvert.h"

namespace qv {

QtEditPeer::QtEditPeer(TPeerKind kind, TPeerEvents* sink) : QtWidgetPeer(kind, sink, new QLineEdit) {
  QtEventLink* link = Link();
  QObject::connect(Edit(), &QLineEdit::textEdited, link, [link](const QString& t) {
    auto* self = static_cast<QtEditPeer*>(link->peer);
    if (!self) return;
    if (self->charCase_) {
      QString c = self->charCase_ == 1 ? t.toUpper() : t.toLower();
      if (c != t) {
        int pos = self->Edit()->cursorPosition();
        self->Edit()->setText(c);
        self->Edit()->setCursorPosition(pos);
      }
    }
    self->Call([self] { self->Sink()->PeerChanged(); });
  });
}

QLineEdit* QtEditPeer::Edit() const { return static_cast<QLineEdit*>(Widget()); }

void QtEditPeer::SetText(const std::string& text) {
  QString t = QtConvert::Str(text);
  if (Edit()->text() != t) Edit()->setText(t);
}

std::string QtEditPeer::Text() const { return QtConvert::Str(Edit()->text()); }

void QtEditPeer::ApplyColor(const QColor& c) {
  QPalette pal = Edit()->palette();
  pal.setColor(QPalette::Base, c);
  Edit()->setPalette(pal);
}

int64_t QtEditPeer::GetInt(TPeerProp prop) const {
  switch (prop) {
    case TPeerProp::SelStart: return Edit()->hasSelectedText() ? Edit()->selectionStart() : Edit()->cursorPosition();
    case TPeerProp::SelLength: return Edit()->selectedText().size();
    case TPeerProp::Modified: return Edit()->isModified();
    case TPeerProp::ReadOnly: return Edit()->isReadOnly();
    default: return 0;
  }
}

void QtEditPeer::SetInt(TPeerProp prop, int64_t v) {
  switch (prop) {
    case TPeerProp::ReadOnly: Edit()->setReadOnly(v != 0); break;
    case TPeerProp::MaxLength: Edit()->setMaxLength(v > 0 ? int(v) : 32767); break;
    case TPeerProp::PasswordChar: Edit()->setEchoMode(v ? QLineEdit::Password : QLineEdit::Normal); break;
    case TPeerProp::CharCase: charCase_ = int(v); break;
    case TPeerProp::Alignment:
      Edit()->setAlignment(v == 1 ? Qt::AlignRight : v == 2 ? Qt::AlignHCenter : Qt::AlignLeft);
      break;
    case TPeerProp::BorderStyle: Edit()->setFrame(v != 0); break;
    case TPeerProp::SelStart: Edit()->setCursorPosition(int(v)); break;
    case TPeerProp::SelLength: {
      int start = Edit()->hasSelectedText() ? Edit()->selectionStart() : Edit()->cursorPosition();
      Edit()->setSelection(start, int(v));
      break;
    }
    case TPeerProp::Modified: Edit()->setModified(v != 0); break;
    default: break;
  }
}

}  // namespace qv

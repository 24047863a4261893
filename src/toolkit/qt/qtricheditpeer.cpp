/*
 * Wraps a QTextEdit as the toolkit's rich edit control. Plain-text calls convert between the
 * toolkit's CRLF line ends and Qt's LF. Rich calls translate TRichDocument paragraphs and runs to
 * and from QTextDocument blocks and fragments, with toQt and fromQt mapping character formats
 * under a field mask. defaults_, filled by SetFont, supplies the values a Qt format leaves unset.
 * updating_ is set while the peer itself rewrites the document, so the textChanged handler does
 * not report those rewrites as edits.
 */
#include "toolkit/qt/qtricheditpeer.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include "toolkit/graphics/tfont.h"
#include "toolkit/qt/qtconvert.h"

namespace qv {

namespace {
// The character set has no place in Qt's formats: it travels as a property of its own.
constexpr int kCharsetProperty = QTextFormat::UserProperty + 1;

// Only fields whose mask bit is set go into the format, so merging it changes just those fields. A
// size below 1 point is raised to 1.
QTextCharFormat toQt(const TRichCharFormat& f, unsigned mask) {
  QTextCharFormat q;
  if (mask & TRichCharFormat::MaskName) q.setFontFamilies({QtConvert::Str(f.Name)});
  if (mask & TRichCharFormat::MaskSize) q.setFontPointSize(std::max(1, f.Size));
  if (mask & TRichCharFormat::MaskColor) q.setForeground(QtConvert::Color(f.Color));
  if (mask & TRichCharFormat::MaskCharset) q.setProperty(kCharsetProperty, f.Charset);
  if (mask & TRichCharFormat::MaskStyle) {
    q.setFontWeight(InSet(f.Style, fsBold) ? QFont::Bold : QFont::Normal);
    q.setFontItalic(InSet(f.Style, fsItalic));
    q.setFontUnderline(InSet(f.Style, fsUnderline));
    q.setFontStrikeOut(InSet(f.Style, fsStrikeOut));
  }
  return q;
}

// Fields Qt leaves unset keep the defaults. The size is rounded, so 10.5 points becomes 11.
TRichCharFormat fromQt(const QTextCharFormat& q, const TRichCharFormat& defaults) {
  TRichCharFormat f = defaults;
  QStringList fam = q.fontFamilies().toStringList();
  if (!fam.isEmpty() && !fam.first().isEmpty()) f.Name = QtConvert::Str(fam.first());
  if (q.fontPointSize() > 0) f.Size = int(q.fontPointSize() + 0.5);
  if (q.hasProperty(QTextFormat::ForegroundBrush) && q.foreground().style() != Qt::NoBrush)
    f.Color = QtConvert::FromColor(q.foreground().color());
  if (q.hasProperty(kCharsetProperty)) f.Charset = q.intProperty(kCharsetProperty);
  // Style is rebuilt from the format rather than taken from defaults. Bold counts from DemiBold
  // weight upward.
  TFontStyles s = 0;
  if (q.fontWeight() >= QFont::DemiBold) s |= 1u << fsBold;
  if (q.fontItalic()) s |= 1u << fsItalic;
  if (q.fontUnderline()) s |= 1u << fsUnderline;
  if (q.fontStrikeOut()) s |= 1u << fsStrikeOut;
  f.Style = s;
  return f;
}

// Any alignment other than centre and right-justify maps to left.
Qt::Alignment alignOf(TAlignment a) {
  return a == taCenter ? Qt::AlignHCenter : a == taRightJustify ? Qt::AlignRight : Qt::AlignLeft;
}
}  // namespace

QtRichEditPeer::QtRichEditPeer(TPeerKind kind, TPeerEvents* sink) : QtWidgetPeer(kind, sink, new QTextEdit) {
  AddInput(Edit()->viewport());
  // Tab moves the focus by default. SetWantTabs turns this off so Tab is typed instead.
  Edit()->setTabChangesFocus(true);
  // Rich text pasted or dropped in arrives as plain text.
  Edit()->setAcceptRichText(false);
  QtEventLink* link = Link();
  // The handler finds the peer through link->peer on each signal and does nothing once that is
  // null.
  QObject::connect(Edit(), &QTextEdit::textChanged, link, [link] {
    auto* self = static_cast<QtRichEditPeer*>(link->peer);
    if (self && !self->updating_) self->Call([self] { self->Sink()->PeerChanged(); });
  });
}

QTextEdit* QtRichEditPeer::Edit() const { return static_cast<QTextEdit*>(Widget()); }
QWidget* QtRichEditPeer::FocusWidget() const { return Widget(); }

void QtRichEditPeer::SetFont(const TFont& font) {
  QtWidgetPeer::SetFont(font);
  defaults_.Name = font.Name();
  defaults_.Size = font.Size();
  defaults_.Color = font.Color();
  defaults_.Charset = font.Charset();
  defaults_.Style = font.Style();
  Edit()->document()->setDefaultFont(QtConvert::Font(font));
}

void QtRichEditPeer::SetText(const std::string& text) {
  QString t = QtConvert::Str(text);
  // CRLF pairs are replaced first, then lone CRs, so "a\r\nb\rc" becomes "a\nb\nc" with no doubled
  // breaks.
  t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  // Equal text is skipped, which keeps the cursor, undo history and formatting, and raises no
  // change event.
  if (Edit()->toPlainText() == t) return;
  updating_ = true;
  Edit()->setPlainText(t);
  updating_ = false;
}

std::string QtRichEditPeer::Text() const {
  QString t = Edit()->toPlainText();
  // Each LF becomes CRLF. A line break therefore counts two characters here but only one in
  // SelStart and SelLength.
  t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
  return QtConvert::Str(t);
}

void QtRichEditPeer::EditCommand(TEditCommand command) {
  switch (command) {
    case TEditCommand::Undo: Edit()->undo(); break;
    case TEditCommand::Redo: Edit()->redo(); break;
    case TEditCommand::Cut: Edit()->cut(); break;
    case TEditCommand::Copy: Edit()->copy(); break;
    case TEditCommand::Paste:
      if (QtConvert::ClipboardHasData()) Edit()->paste();
      break;
    // Clear removes only the selection; with no selection nothing changes.
    case TEditCommand::Clear: Edit()->textCursor().removeSelectedText(); break;
  }
}

void QtRichEditPeer::ReplaceSelection(const std::string& text) {
  QString t = QtConvert::Str(text);
  t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  // Replaces the selection at the cursor. updating_ is not set, so this is reported through
  // PeerChanged like a typed edit.
  Edit()->textCursor().insertText(t);
}

void QtRichEditPeer::SetReadOnly(bool v) { Edit()->setReadOnly(v); }

void QtRichEditPeer::SetAlignment(TAlignment a) {
  // Selecting the whole document applies the alignment to every existing paragraph.
  QTextCursor c(Edit()->document());
  c.select(QTextCursor::Document);
  QTextBlockFormat bf;
  bf.setAlignment(alignOf(a));
  c.mergeBlockFormat(bf);
}

void QtRichEditPeer::SetBorderStyle(TBorderStyle v) {
  Edit()->setFrameShape(v != bsNone ? QFrame::StyledPanel : QFrame::NoFrame);
}

int QtRichEditPeer::SelStart() const { return Edit()->textCursor().selectionStart(); }
int QtRichEditPeer::SelLength() const {
  return Edit()->textCursor().selectionEnd() - Edit()->textCursor().selectionStart();
}
void QtRichEditPeer::SetSelStart(int v) {
  QTextCursor c = Edit()->textCursor();
  // characterCount includes the final paragraph separator, so the last valid position is count-1.
  // For "abc" the count is 4 and the positions run 0..3.
  c.setPosition(std::clamp(v, 0, Edit()->document()->characterCount() - 1));
  Edit()->setTextCursor(c);
}
void QtRichEditPeer::SetSelLength(int v) {
  QTextCursor c = Edit()->textCursor();
  // The new selection is anchored at the old selection's start. A negative length selects
  // backwards, clamped at 0.
  int start = c.selectionStart();
  c.setPosition(start);
  c.setPosition(std::clamp(start + v, 0, Edit()->document()->characterCount() - 1), QTextCursor::KeepAnchor);
  Edit()->setTextCursor(c);
}

void QtRichEditPeer::SetModified(bool v) { Edit()->document()->setModified(v); }
bool QtRichEditPeer::Modified() const { return Edit()->document()->isModified(); }
void QtRichEditPeer::SetWordWrap(bool v) { Edit()->setLineWrapMode(v ? QTextEdit::WidgetWidth : QTextEdit::NoWrap); }
void QtRichEditPeer::SetWantTabs(bool v) { Edit()->setTabChangesFocus(!v); }

void QtRichEditPeer::SetScrollBars(TScrollStyle v) {
  // Requested bars are always shown; the others appear only when needed and are never forced off.
  Edit()->setHorizontalScrollBarPolicy(v == ssHorizontal || v == ssBoth ? Qt::ScrollBarAlwaysOn
                                                                        : Qt::ScrollBarAsNeeded);
  Edit()->setVerticalScrollBarPolicy(v == ssVertical || v == ssBoth ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
}

int QtRichEditPeer::ScrollPos(TScrollBarKind bar) const {
  return (bar == sbHorizontal ? Edit()->horizontalScrollBar() : Edit()->verticalScrollBar())->value();
}
void QtRichEditPeer::SetScrollPos(TScrollBarKind bar, int pos) {
  (bar == sbHorizontal ? Edit()->horizontalScrollBar() : Edit()->verticalScrollBar())->setValue(pos);
}

void QtRichEditPeer::ApplyColor(const QColor& c) {
  QPalette pal = Edit()->palette();
  // Base is the palette role of the text area background.
  pal.setColor(QPalette::Base, c);
  Edit()->setPalette(pal);
}

TRichDocument QtRichEditPeer::Document() const {
  TRichDocument doc;
  for (QTextBlock b = Edit()->document()->begin(); b.isValid(); b = b.next()) {
    TRichParagraph para;
    Qt::Alignment a = b.blockFormat().alignment();
    // Centre is tested first. Any alignment without centre or right bits, justify included, reads
    // back as left.
    para.Alignment = (a & Qt::AlignHCenter) ? taCenter : (a & Qt::AlignRight) ? taRightJustify : taLeftJustify;
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      QTextFragment frag = it.fragment();
      if (!frag.isValid()) continue;
      // Each fragment has one format, so each fragment becomes one run.
      para.Runs.push_back({QtConvert::Str(frag.text()), fromQt(frag.charFormat(), defaults_)});
    }
    doc.Paragraphs.push_back(std::move(para));
  }
  return doc;
}

void QtRichEditPeer::SetDocument(const TRichDocument& doc) {
  updating_ = true;
  QTextDocument* d = Edit()->document();
  d->clear();
  QTextCursor c(d);
  // The edit block groups the whole rebuild into one undo step.
  c.beginEditBlock();
  bool first = true;
  for (const TRichParagraph& p : doc.Paragraphs) {
    QTextBlockFormat bf;
    bf.setAlignment(alignOf(p.Alignment));
    // A cleared document still has one empty block. The first paragraph reuses it and each later
    // paragraph inserts a new one, so N paragraphs give N blocks.
    if (first)
      c.setBlockFormat(bf);
    else
      c.insertBlock(bf);
    first = false;
    // MaskAll sets every field, so no run inherits the previous run's format.
    for (const TRichRun& r : p.Runs) c.insertText(QtConvert::Str(r.Text), toQt(r.Format, TRichCharFormat::MaskAll));
  }
  c.endEditBlock();
  updating_ = false;
}

// currentCharFormat is the format at the cursor, which typing uses next.
TRichCharFormat QtRichEditPeer::SelFormat() const { return fromQt(Edit()->currentCharFormat(), defaults_); }

void QtRichEditPeer::SetSelFormat(const TRichCharFormat& format, unsigned mask) {
  QTextCharFormat q = toQt(format, mask);
  QTextCursor c = Edit()->textCursor();
  // The format is merged into both the selection and the current format, so typing after the call
  // also uses it.
  if (c.hasSelection()) c.mergeCharFormat(q);
  Edit()->mergeCurrentCharFormat(q);
}

}  // namespace qv

/*
 * Wraps a QScintilla editor as the code editor's window and passes its signals on to the component
 * layer. Positions are byte offsets into UTF-8 text. Text always enters through SetText, which
 * rewrites every line break to CR LF. Highlighting combines a lexer built from a TSynHighlightSpec
 * with stylesOf, which maps attribute names to that lexer's style numbers. ApplyStyles lays the
 * stored font, paper and per-attribute colours over it and runs again after each font, colour or
 * spec change. A top-level list window shows completion items below the caret, and mouse moves
 * over the text ask the events object which cursor to show.
 */
#include "components/codeeditor/qt/qtsyneditpeer.h"

#include <Qsci/qscilexercpp.h>
#include <Qsci/qscilexercss.h>
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qscilexerjavascript.h>
#include <Qsci/qscilexersql.h>
#include <Qsci/qscilexerxml.h>
#include <Qsci/qsciscintilla.h>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>
#include <cstring>
#include "toolkit/backend/widgetbackend.h"
#include "toolkit/qt/qtconvert.h"

namespace qv {

namespace {

// The general highlighter: C-like tokens with the script's own keyword list.
class GeneralLexer : public QsciLexerCPP {
 public:
  // Passing false to the base keeps keyword matching case sensitive, which is why makeLexer adds
  // case variants itself.
  explicit GeneralLexer(QByteArray words) : QsciLexerCPP(nullptr, false), words_(std::move(words)) {}
  const char* language() const override { return "General"; }
  // Only set 1, the primary keyword list, gets words. Every other set answers null, so only the
  // script's own words are highlighted.
  const char* keywords(int set) const override { return set == 1 ? words_.constData() : nullptr; }

 private:
  QByteArray words_;
};

using C = QsciLexerCPP;
using H = QsciLexerHTML;
using S = QsciLexerSQL;
using X = QsciLexerCSS;

// The lexer styles that show one attribute of a highlighter.
std::vector<int> stylesOf(TSynLanguage lang, const std::string& attr) {
  // Names are compared exactly. An attribute a language does not know falls through to an empty
  // list, and ApplyStyles then skips it.
  auto is = [&](const char* n) { return attr == n; };
  switch (lang) {
    // PHP is lexed by the HTML lexer (see makeLexer), so its attributes map onto that lexer's PHP
    // styles.
    case TSynLanguage::PHP:
      if (is("Comment")) return {H::PHPComment, H::PHPCommentLine};
      if (is("Identifier")) return {H::PHPDefault};
      if (is("Key")) return {H::PHPKeyword};
      if (is("Number")) return {H::PHPNumber};
      if (is("String")) return {H::PHPDoubleQuotedString, H::PHPSingleQuotedString, H::PHPDoubleQuotedVariable};
      if (is("Symbol")) return {H::PHPOperator};
      if (is("Variable")) return {H::PHPVariable};
      return {};
    case TSynLanguage::General:
    case TSynLanguage::Cpp:
    case TSynLanguage::JScript:
      if (is("Comment")) return {C::Comment, C::CommentLine, C::CommentDoc, C::CommentLineDoc};
      if (is("Identifier")) return {C::Identifier};
      if (is("Key")) return {C::Keyword};
      if (is("Number")) return {C::Number};
      if (is("Char")) return {C::SingleQuotedString};
      // C++ leaves single quotes to "Char". General and JScript also list them under "String", so
      // when a spec styles both attributes, whichever comes later in spec_.Styles sets
      // SingleQuotedString.
      if (is("String"))
        return lang == TSynLanguage::Cpp ? std::vector<int>{C::DoubleQuotedString}
                                         : std::vector<int>{C::DoubleQuotedString, C::SingleQuotedString};
      if (is("Preprocessor")) return {C::PreProcessor};
      if (is("Symbol")) return {C::Operator};
      return {};
    case TSynLanguage::Css:
      if (is("Comment")) return {X::Comment};
      if (is("Identifier")) return {X::Default};
      if (is("Key")) return {X::CSS1Property, X::CSS2Property, X::CSS3Property};
      if (is("Number")) return {X::Value};
      if (is("Selector")) return {X::Tag, X::ClassSelector, X::IDSelector, X::PseudoClass};
      if (is("String")) return {X::DoubleQuotedString, X::SingleQuotedString};
      if (is("Symbol")) return {X::Operator};
      return {};
    case TSynLanguage::Html:
      if (is("Comment")) return {H::HTMLComment};
      if (is("Identifier")) return {H::Attribute};
      if (is("Key")) return {H::Tag};
      if (is("Symbol")) return {H::OtherInTag};
      if (is("Text")) return {H::Default};
      if (is("Value")) return {H::HTMLDoubleQuotedString, H::HTMLSingleQuotedString, H::HTMLNumber};
      return {};
    case TSynLanguage::Sql:
      if (is("Comment")) return {S::Comment, S::CommentLine, S::CommentDoc, S::CommentLineHash};
      if (is("Identifier")) return {S::Identifier};
      if (is("Key")) return {S::Keyword};
      if (is("Number")) return {S::Number};
      if (is("String")) return {S::DoubleQuotedString, S::SingleQuotedString};
      if (is("Symbol")) return {S::Operator};
      return {};
    case TSynLanguage::Xml:
      if (is("Attribute")) return {H::Attribute, H::UnknownAttribute};
      if (is("AttributeValue")) return {H::HTMLDoubleQuotedString, H::HTMLSingleQuotedString};
      if (is("CDATA")) return {H::CDATA};
      if (is("Comment")) return {H::HTMLComment};
      if (is("Element")) return {H::Tag, H::UnknownTag, H::XMLTagEnd};
      if (is("Symbol")) return {H::XMLStart, H::XMLEnd};
      if (is("Text")) return {H::Default};
      return {};
    case TSynLanguage::None: return {};
  }
  return {};
}

std::unique_ptr<QsciLexer> makeLexer(const TSynHighlightSpec& spec) {
  switch (spec.Language) {
    case TSynLanguage::PHP: {
      auto l = std::make_unique<QsciLexerHTML>();
      return l;
    }
    case TSynLanguage::General: {
      QByteArray words = QByteArray::fromStdString(spec.Keywords);
      // The lexer compares keywords exactly, so three spellings are listed. For example, "If Then"
      // becomes "If Then if then IF THEN". Mixed spellings such as "iF" are still not matched.
      if (!spec.CaseSensitive) words = words + ' ' + words.toLower() + ' ' + words.toUpper();
      return std::make_unique<GeneralLexer>(words);
    }
    case TSynLanguage::Cpp: return std::make_unique<QsciLexerCPP>();
    case TSynLanguage::Css: return std::make_unique<QsciLexerCSS>();
    case TSynLanguage::Html: return std::make_unique<QsciLexerHTML>();
    case TSynLanguage::Sql: return std::make_unique<QsciLexerSQL>();
    case TSynLanguage::JScript: return std::make_unique<QsciLexerJavaScript>();
    case TSynLanguage::Xml: return std::make_unique<QsciLexerXML>();
    // No lexer at all. SetHighlight never reaches this, because it sets hasSpec_ false for None.
    case TSynLanguage::None: return nullptr;
  }
  return nullptr;
}

}  // namespace

QtSynEditPeer::QtSynEditPeer(TPeerKind kind, TPeerEvents* sink) : QtWidgetPeer(kind, sink, new QsciScintilla) {
  QsciScintilla* e = Editor();
  e->setUtf8(true);
  e->setEolMode(QsciScintilla::EolWindows);
  // Margin 1 gets zero width so it is hidden. Margin 0 shows line numbers, and SetGutter sizes it.
  e->setMarginWidth(1, 0);
  e->setMarginType(0, QsciScintilla::NumberMargin);
  // Mouse tracking lets MouseMove reach OnEvent without a button held, so the cursor query runs
  // while hovering.
  AddInput(e->viewport());
  e->viewport()->setMouseTracking(true);
  QtEventLink* link = Link();
  // The peer is read through the link each time a signal fires. Every handler does nothing when it
  // is null.
  auto self = [link] { return static_cast<QtSynEditPeer*>(link->peer); };
  QObject::connect(e, &QsciScintilla::textChanged, link, [self] {
    if (QtSynEditPeer* p = self()) p->Call([p] { p->Sink()->PeerChanged(); });
  });
  auto status = [self](uint32_t changes) {
    QtSynEditPeer* p = self();
    if (p && p->events_) p->Call([p, changes] { p->events_->EditorStatusChanged(changes); });
  };
  // Cursor moves report 0b110, selection changes bit 7 and modification changes bit 6, all through
  // the same EditorStatusChanged call.
  QObject::connect(e, &QsciScintilla::cursorPositionChanged, link, [status](int, int) { status(0b110); });
  QObject::connect(e, &QsciScintilla::selectionChanged, link, [status] { status(1u << 7); });
  QObject::connect(e, &QsciScintilla::modificationChanged, link, [status](bool) { status(1u << 6); });
  // font_ starts as the editor's own font, so ApplyStyles has a font even before SetFont is
  // called.
  font_ = e->font();
}

QtSynEditPeer::~QtSynEditPeer() {
  // The list is a parentless window, so it is deleted here. The QPointer reads null if it is
  // already gone.
  if (list_) delete list_.data();
  // The lexer is detached before the lexer_ member is destroyed after this body, so the editor
  // never holds a deleted lexer.
  if (Editor()) Editor()->setLexer(nullptr);
}

QsciScintilla* QtSynEditPeer::Editor() const { return static_cast<QsciScintilla*>(Widget()); }

long QtSynEditPeer::Send(unsigned int msg, unsigned long w, long l) const { return Editor()->SendScintilla(msg, w, l); }

// Line breaks become CR LF, as the editor keeps them.
void QtSynEditPeer::SetText(const std::string& text) {
  // The runs between breaks are copied whole.
  std::string t;
  // The extra sixteenth is a guess at room for the CR or LF that each lone break gains.
  t.reserve(text.size() + text.size() / 16);
  const char* p = text.data();
  const char* end = p + text.size();
  // The next CR and LF at or after p (end when none), each searched again only once passed.
  auto next = [&](char c) {
    const void* f = memchr(p, c, size_t(end - p));
    return f ? static_cast<const char*>(f) : end;
  };
  // Example: "a\rb\nc\r\nd". First brk is the CR at 1, giving "a\r\n". Then the LF at 3 gives
  // "b\r\n". Then the CR at 5 gives "c\r\n" and skips the LF at 6. The tail "d" is appended when
  // brk reaches end.
  const char* cr = next('\r');
  const char* lf = next('\n');
  while (p < end) {
    if (cr < p) cr = next('\r');
    if (lf < p) lf = next('\n');
    const char* brk = std::min(cr, lf);
    t.append(p, size_t(brk - p));
    if (brk == end) break;
    t += "\r\n";
    p = brk + 1;
    // A CR directly followed by LF is one break, so the LF is consumed as well.
    if (brk == cr && p < end && *p == '\n') ++p;
  }
  // The overload that takes a char pointer passes the NUL-terminated string.
  Editor()->SendScintilla(QsciScintillaBase::SCI_SETTEXT, 0ul, t.c_str());
  // Clearing undo means the loaded text cannot be undone back to an empty editor.
  Send(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
}

std::string QtSynEditPeer::Text() const { return Range(0, Length()); }

void QtSynEditPeer::SetFont(const TFont& font) {
  QtWidgetPeer::SetFont(font);
  font_ = QtConvert::Font(font);
  // The editor sizes its styles in points.
  if (font_.pointSizeF() <= 0 && font_.pixelSize() > 0) font_.setPointSizeF(font_.pixelSize() * 72.0 / 96.0);
  Editor()->setFont(font_);
  ApplyStyles();
}

int QtSynEditPeer::Length() const { return int(Send(QsciScintillaBase::SCI_GETLENGTH)); }
int QtSynEditPeer::LineCount() const { return int(Send(QsciScintillaBase::SCI_GETLINECOUNT)); }
int QtSynEditPeer::LineStart(int line) const {
  if (line >= LineCount()) return Length();
  return int(Send(QsciScintillaBase::SCI_POSITIONFROMLINE, std::max(0, line)));
}
int QtSynEditPeer::LineEnd(int line) const {
  // The line is clamped into 0..LineCount()-1. Scintilla always counts at least one line.
  return int(Send(QsciScintillaBase::SCI_GETLINEENDPOSITION, std::clamp(line, 0, LineCount() - 1)));
}
int QtSynEditPeer::LineOf(int pos) const {
  return int(Send(QsciScintillaBase::SCI_LINEFROMPOSITION, std::max(0, pos)));
}

std::string QtSynEditPeer::Range(int from, int to) const {
  int len = Length();
  from = std::clamp(from, 0, len);
  to = std::clamp(to, 0, len);
  if (to < from) std::swap(from, to);
  if (to == from) return {};
  // SCI_GETTEXTRANGE also writes a terminating NUL, so one extra byte is allocated and then
  // trimmed off.
  std::string out(size_t(to - from) + 1, '\0');
  Editor()->SendScintilla(QsciScintillaBase::SCI_GETTEXTRANGE, long(from), long(to), out.data());
  out.resize(size_t(to - from));
  return out;
}

int QtSynEditPeer::CharsBetween(int from, int to) const {
  if (to < from) std::swap(from, to);
  // Both ends are byte positions clamped to the text. The answer counts characters, not bytes.
  return int(Send(QsciScintillaBase::SCI_COUNTCHARACTERS, std::max(0, from), std::min(to, Length())));
}

int QtSynEditPeer::PosAfterChars(int pos, int chars) const {
  // A zero or negative count just clamps pos into the text.
  if (chars <= 0) return std::clamp(pos, 0, Length());
  long r = Send(QsciScintillaBase::SCI_POSITIONRELATIVE, std::max(0, pos), chars);
  // Scintilla answers 0 when the move would run past either end of the text. Here 0 is read as the
  // end.
  return r == 0 ? Length() : int(r);
}

int QtSynEditPeer::Caret() const { return int(Send(QsciScintillaBase::SCI_GETCURRENTPOS)); }
int QtSynEditPeer::Anchor() const { return int(Send(QsciScintillaBase::SCI_GETANCHOR)); }
void QtSynEditPeer::SetSelection(int anchor, int caret) {
  Send(QsciScintillaBase::SCI_SETSEL, std::max(0, anchor), caret);
}

void QtSynEditPeer::ReplaceRange(int from, int to, const std::string& text) {
  if (to < from) std::swap(from, to);
  // The target is the range to be replaced. SCI_REPLACETARGET takes an explicit byte length, so
  // the text may contain NULs.
  Send(QsciScintillaBase::SCI_SETTARGETSTART, from);
  Send(QsciScintillaBase::SCI_SETTARGETEND, to);
  Editor()->SendScintilla(QsciScintillaBase::SCI_REPLACETARGET, text.size(), text.c_str());
  // The caret is put after the inserted bytes, which matches what TSynMemoryBuffer::Edit does.
  int end = from + int(text.size());
  SetSelection(end, end);
}

void QtSynEditPeer::ReplaceSelection(const std::string& text) {
  int a = Anchor(), c = Caret();
  ReplaceRange(std::min(a, c), std::max(a, c), text);
}

void QtSynEditPeer::Cut() { Editor()->cut(); }
void QtSynEditPeer::Copy() { Editor()->copy(); }
void QtSynEditPeer::Paste() { Editor()->paste(); }
void QtSynEditPeer::Undo() { Editor()->undo(); }
void QtSynEditPeer::Redo() { Editor()->redo(); }
bool QtSynEditPeer::CanUndo() const { return Editor()->isUndoAvailable(); }
bool QtSynEditPeer::CanRedo() const { return Editor()->isRedoAvailable(); }
void QtSynEditPeer::ClearUndo() { Send(QsciScintillaBase::SCI_EMPTYUNDOBUFFER); }

void QtSynEditPeer::SetModified(bool modified) {
  // While forcedModified_ is true, Modified() stays true whatever the editor reports. Passing
  // false also sets a save point, so the editor's own flag clears too.
  forcedModified_ = modified;
  if (!modified) Send(QsciScintillaBase::SCI_SETSAVEPOINT);
}
bool QtSynEditPeer::Modified() const { return forcedModified_ || Editor()->isModified(); }

void QtSynEditPeer::SetReadOnly(bool readOnly) { Editor()->setReadOnly(readOnly); }
void QtSynEditPeer::SetTabWidth(int width) { Editor()->setTabWidth(width); }
void QtSynEditPeer::SetOverwrite(bool overwrite) { Editor()->setOverwriteMode(overwrite); }
bool QtSynEditPeer::Overwrite() const { return Editor()->overwriteMode(); }
void QtSynEditPeer::SetWordWrap(bool wrap) {
  Editor()->setWrapMode(wrap ? QsciScintilla::WrapWord : QsciScintilla::WrapNone);
}

void QtSynEditPeer::SetRightEdge(int column, TColor color) {
  // A column of zero or less hides the edge line.
  Editor()->setEdgeMode(column > 0 ? QsciScintilla::EdgeLine : QsciScintilla::EdgeNone);
  Editor()->setEdgeColumn(column);
  Editor()->setEdgeColor(QtConvert::Color(color));
}

void QtSynEditPeer::SetGutter(const TSynGutterSpec& g) {
  QsciScintilla* e = Editor();
  e->setMarginLineNumbers(0, g.ShowLineNumbers);
  // Hiding the gutter gives it zero width rather than switching line numbers off.
  e->setMarginWidth(0, g.Visible ? g.Width : 0);
  e->setMarginsBackgroundColor(QtConvert::Color(g.Color));
}

void QtSynEditPeer::SetSelectionMode(TSynSelectionMode mode) {
  int m = mode == smColumn ? 1 : mode == smLine ? 2 : 0;  // stream, rectangle, lines
  Send(QsciScintillaBase::SCI_SETSELECTIONMODE, m);
}

void QtSynEditPeer::SetColors(TColor background, TColor selBack, TColor selFore, TColor activeLine) {
  QsciScintilla* e = Editor();
  paper_ = QtConvert::Color(background);
  e->setPaper(paper_);
  e->setSelectionBackgroundColor(QtConvert::Color(selBack));
  e->setSelectionForegroundColor(QtConvert::Color(selFore));
  // clNone switches the current-line highlight off and leaves its old colour in place.
  e->setCaretLineVisible(activeLine != clNone);
  if (activeLine != clNone) e->setCaretLineBackgroundColor(QtConvert::Color(activeLine));
  ApplyStyles();
}

void QtSynEditPeer::ApplyColor(const QColor& color) {
  // paper_ is kept so lexer styles can use it as their background in ApplyStyles.
  paper_ = color;
  Editor()->setPaper(color);
  ApplyStyles();
}

void QtSynEditPeer::SetHighlight(const TSynHighlightSpec* spec) {
  QsciScintilla* e = Editor();
  // A null spec or None removes highlighting. spec_ keeps its last value but is ignored while
  // hasSpec_ is false.
  hasSpec_ = spec && spec->Language != TSynLanguage::None;
  // Only the language decides the lexer, except for General, whose keyword list and case rule are
  // built into the lexer itself.
  bool sameLexer = hasSpec_ && lexer_ && spec_.Language == spec->Language &&
                   (spec->Language != TSynLanguage::General ||
                    (spec_.Keywords == spec->Keywords && spec_.CaseSensitive == spec->CaseSensitive));
  if (hasSpec_) spec_ = *spec;
  if (!sameLexer) {
    // The editor lets go of the old lexer before resetting lexer_ deletes it.
    e->setLexer(nullptr);
    lexer_ = hasSpec_ ? makeLexer(spec_) : nullptr;
    if (lexer_) e->setLexer(lexer_.get());
    // The font and paper are set on the editor again after the lexer swap.
    e->setFont(font_);
    e->setPaper(paper_);
  }
  ApplyStyles();
}

// Every style gets the editor's font and paper; the attributes then colour their styles.
void QtSynEditPeer::ApplyStyles() {
  // With no lexer or spec, the editor's own font and paper stay in force.
  if (!lexer_ || !hasSpec_) return;
  lexer_->setDefaultFont(font_);
  // Style -1 applies the setting to every style, so attributes not listed in the spec still use
  // the editor's font and paper.
  lexer_->setFont(font_, -1);
  lexer_->setDefaultPaper(paper_);
  lexer_->setPaper(paper_, -1);
  for (const TSynTokenStyle& s : spec_.Styles) {
    for (int style : stylesOf(spec_.Language, s.Attribute)) {
      // clNone keeps the lexer's own foreground. A clNone background falls back to the editor's
      // paper.
      if (s.Foreground != clNone) lexer_->setColor(QtConvert::Color(s.Foreground), style);
      lexer_->setPaper(s.Background != clNone ? QtConvert::Color(s.Background) : paper_, style);
      // Each style starts from font_, so a flag missing from s.Style is cleared rather than
      // inherited.
      QFont f = font_;
      f.setBold(InSet(s.Style, fsBold));
      f.setItalic(InSet(s.Style, fsItalic));
      f.setUnderline(InSet(s.Style, fsUnderline));
      f.setStrikeOut(InSet(s.Style, fsStrikeOut));
      lexer_->setFont(f, style);
    }
  }
  // Recolouring restyles the text that is already shown, using the new settings.
  Editor()->recolor();
}

int QtSynEditPeer::TopLine() const { return Editor()->firstVisibleLine(); }
void QtSynEditPeer::SetTopLine(int line) { Editor()->setFirstVisibleLine(line); }

void QtSynEditPeer::ShowCompletion(const std::vector<std::string>& items, int selected, int width, int lines) {
  QsciScintilla* e = Editor();
  // The list is created once. It is a frameless tool window that neither takes focus nor
  // activates, so keys keep going to the editor.
  if (!list_) {
    list_ = new QListWidget;
    list_->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    list_->setAttribute(Qt::WA_ShowWithoutActivating);
    list_->setFocusPolicy(Qt::NoFocus);
    list_->setObjectName("qv_completion");
    QtEventLink* link = Link();
    QObject::connect(list_.data(), &QListWidget::itemDoubleClicked, link, [link](QListWidgetItem* item) {
      auto* p = static_cast<QtSynEditPeer*>(link->peer);
      // Double-clicks arriving after the peer, its events or the list are gone are ignored.
      if (!p || !p->events_ || !p->list_) return;
      int row = p->list_->row(item);
      p->Call([p, row] { p->events_->EditorCompletionPicked(row); });
    });
  }
  list_->clear();
  for (const std::string& s : items) list_->addItem(QtConvert::Str(s));
  // A selected row outside the items leaves no current row.
  if (selected >= 0 && selected < list_->count()) list_->setCurrentRow(selected);
  int pos = Caret();
  int x = int(Send(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0, pos));
  int y = int(Send(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0, pos)) +
          int(Send(QsciScintillaBase::SCI_TEXTHEIGHT, LineOf(pos)));
  int rowHeight = list_->fontMetrics().height() + 2;
  // For example, a font 14 px high and 8 lines give 8 × 16 + 4 = 132 px. A lines value below 1
  // counts as 1.
  list_->resize(width, rowHeight * std::max(1, lines) + 4);
  list_->move(e->viewport()->mapToGlobal(QPoint(x, y)));
  list_->show();
  list_->raise();
}

void QtSynEditPeer::HideCompletion() {
  if (list_) list_->hide();
}

bool QtSynEditPeer::CompletionVisible() const { return list_ && list_->isVisible(); }

// The mouse over the text asks the control which cursor to show there.
bool QtSynEditPeer::OnEvent(QObject* obj, QEvent* event) {
  QsciScintilla* e = Editor();
  // Only mouse moves over the text area are handled, and only while an events object is set.
  // Returning false lets the editor see the event as well.
  if (obj != e->viewport() || event->type() != QEvent::MouseMove || !events_) return false;
  auto* me = static_cast<QMouseEvent*>(event);
  QPoint pt = me->position().toPoint();
  long pos = Send(QsciScintillaBase::SCI_POSITIONFROMPOINTCLOSE, pt.x(), pt.y());
  // SCI_POSITIONFROMPOINTCLOSE gives -1 when the point is not near any text, so the cursor is left
  // as it is.
  if (pos < 0) return false;
  int line = LineOf(int(pos));
  // The coordinate is 1-based and counts characters. For example, in a line "éab", byte 3 (after
  // "éa") is 2 characters in, so the column is 3.
  TBufferCoord at{CharsBetween(LineStart(line), int(pos)) + 1, line + 1};
  int cursor = crIBeam;
  if (!Call([this, at, &cursor] { cursor = events_ ? events_->EditorMouseCursor(at, crIBeam) : crIBeam; })) return true;
  // The cursor is only set on the viewport when the answer changes. crDefault is shown as the text
  // I-beam.
  if (cursor != lastCursor_) {
    lastCursor_ = cursor;
    if (cursor == crIBeam || cursor == crDefault)
      e->viewport()->setCursor(Qt::IBeamCursor);
    else
      e->viewport()->setCursor(QtConvert::Cursor(cursor));
  }
  return false;
}

}  // namespace qv

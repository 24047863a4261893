/*
 * Implements the code editor control, its gutter and selection-colour settings, and a TStrings
 * view of its lines. Every read and edit goes through Buffer(), which is the window when one
 * exists and the in-memory buffer otherwise. InitPeer copies the memory buffer and cached settings
 * into a new window, and SavePeerState copies text, selection, modified flag and overwrite mode
 * back before the window goes. Text changes fan out from PeerChanged to OnChange and then to each
 * attached completion proposal, and keys reach the proposals after the base control. Because
 * handlers may free the editor, loops over proposals walk a copy and check the shared alive flag
 * after each call.
 */
#include "components/codeeditor/tsynedit.h"

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include "components/codeeditor/tsyncompletionproposal.h"
#include "toolkit/backend/widgetbackend.h"
#include "toolkit/backend/windowmodule.h"
#include "toolkit/graphics/tfont.h"
#include "toolkit/kernel/publish.h"
#include "toolkit/kernel/virtualkeys.h"

namespace qv {

namespace {
// Each generated function builds its type info once, on first call, as a function-local static,
// and returns a pointer to that one instance.
#define QV_TYPE_FN(fn, ...)                 \
  const TTypeInfo* fn() {                   \
    static const TTypeInfo t = __VA_ARGS__; \
    return &t;                              \
  }
QV_TYPE_FN(tiSynSelectionMode, TTypeInfo::Enum("TSynSelectionMode", {"smNormal", "smLine", "smColumn"}))
QV_TYPE_FN(tiSynEditorOption,
           TTypeInfo::Enum("TSynEditorOption",
                           {"eoAltSetsColumnMode", "eoAutoIndent", "eoDragDropEditing", "eoDropFiles", "eoGroupUndo",
                            "eoHideShowScrollbars", "eoKeepCaretX", "eoNoCaret", "eoNoSelection", "eoScrollPastEof",
                            "eoScrollPastEol", "eoShowScrollHint", "eoSmartTabs", "eoTabsToSpaces",
                            "eoTrimTrailingSpaces"}))
QV_TYPE_FN(tiSynEditorOptions, TTypeInfo::Set("TSynEditorOptions", tiSynEditorOption()))
}  // namespace

// ---- gutter and selection colours ------------------------------------------------------

QV_DEFINE_CLASS(TSynGutter, TPersistent,
                {Prop<&TSynGutter::Color, &TSynGutter::SetColor>("Color", tiColor(), clBtnFace),
                 Prop<&TSynGutter::ShowLineNumbers, &TSynGutter::SetShowLineNumbers>("ShowLineNumbers", tiBoolean(), 0),
                 Prop<&TSynGutter::Visible, &TSynGutter::SetVisible>("Visible", tiBoolean(), 1),
                 Prop<&TSynGutter::Width, &TSynGutter::SetWidth>("Width", tiInteger(), 30)})

TPersistent* TSynGutter::GetOwner() const { return editor_; }

// Another gutter's whole spec is copied and pushed in one Changed call; any other source falls
// through to TPersistent::Assign.
void TSynGutter::Assign(TPersistent* source) {
  if (auto* g = As<TSynGutter>(source)) {
    spec_ = g->spec_;
    Changed();
    return;
  }
  TPersistent::Assign(source);
}

void TSynGutter::SetVisible(bool v) {
  spec_.Visible = v;
  Changed();
}
void TSynGutter::SetShowLineNumbers(bool v) {
  spec_.ShowLineNumbers = v;
  Changed();
}
// Negative widths become 0, e.g. SetWidth(-5) stores 0.
void TSynGutter::SetWidth(int v) {
  spec_.Width = std::max(0, v);
  Changed();
}
void TSynGutter::SetColor(TColor v) {
  spec_.Color = v;
  Changed();
}
// A gutter built without an editor only stores its spec; with one, the whole spec goes to
// Buffer(), so it also takes effect before a window exists.
void TSynGutter::Changed() {
  if (editor_) editor_->Buffer()->SetGutter(spec_);
}

QV_DEFINE_CLASS(
    TSynSelectedColor, TPersistent,
    {Prop<&TSynSelectedColor::Background, &TSynSelectedColor::SetBackground>("Background", tiColor(), clHighlight),
     Prop<&TSynSelectedColor::Foreground, &TSynSelectedColor::SetForeground>("Foreground", tiColor(), clHighlightText)})

void TSynSelectedColor::Assign(TPersistent* source) {
  // Both colours are copied before the single refresh.
  if (auto* c = As<TSynSelectedColor>(source)) {
    background_ = c->background_;
    foreground_ = c->foreground_;
    if (editor_) editor_->RefreshColors();
    return;
  }
  TPersistent::Assign(source);
}
void TSynSelectedColor::SetBackground(TColor v) {
  background_ = v;
  if (editor_) editor_->RefreshColors();
}
void TSynSelectedColor::SetForeground(TColor v) {
  foreground_ = v;
  if (editor_) editor_->RefreshColors();
}

// ---- lines -----------------------------------------------------------------------------

QV_DEFINE_CLASS(TSynEditLines, TStrings, {})

namespace {
// Removes every trailing CR and LF, e.g. "abc\r\n\r\n" becomes "abc"; breaks inside the string are
// kept.
std::string stripBreak(std::string s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
  return s;
}
}  // namespace

// Example: if the buffer reports three lines for "a\r\nb\r\n", the third starts at Length(), so it
// is dropped and Count returns 2.
int TSynEditLines::Count() const {
  TSynEditPeer* b = editor_->Buffer();
  int n = b->LineCount();
  // A final line break ends the last line; it does not start another.
  if (n > 0 && b->LineStart(n - 1) == b->Length()) --n;
  return n;
}

std::string TSynEditLines::Get(int index) const {
  // An out-of-range index goes to IndexError before the buffer is read.
  if (index < 0 || index >= Count()) IndexError(index);
  TSynEditPeer* b = editor_->Buffer();
  return b->Range(b->LineStart(index), b->LineEnd(index));
}

void TSynEditLines::Put(int index, const std::string& s) {
  if (index < 0 || index >= Count()) IndexError(index);
  TSynEditPeer* b = editor_->Buffer();
  // Trailing breaks of s are dropped so the line's own break stays the only one after it.
  b->ReplaceRange(b->LineStart(index), b->LineEnd(index), stripBreak(s));
}

void TSynEditLines::Insert(int index, const std::string& s) {
  int n = Count();
  // index == Count() is allowed and appends.
  if (index < 0 || index > n) IndexError(index);
  TSynEditPeer* b = editor_->Buffer();
  if (index < n) {
    int at = b->LineStart(index);
    // Inserting s plus a break at the start of line index pushes that line down.
    b->ReplaceRange(at, at, s + "\r\n");
  } else {
    int end = b->Length();
    // With empty text, or text that already ends with a break, no leading break is needed;
    // otherwise one ends the current last line. Both "a" and "a\r\n" with Insert(1, "b") give
    // "a\r\nb\r\n".
    bool broken = end == 0 || b->LineStart(b->LineCount() - 1) == end;
    b->ReplaceRange(end, end, (broken ? std::string() : std::string("\r\n")) + s + "\r\n");
  }
}

void TSynEditLines::Delete(int index) {
  if (index < 0 || index >= Count()) IndexError(index);
  TSynEditPeer* b = editor_->Buffer();
  int next = index + 1 < b->LineCount() ? b->LineStart(index + 1) : b->Length();
  b->ReplaceRange(b->LineStart(index), next, std::string());
}

void TSynEditLines::Clear() { editor_->SetText(std::string()); }

std::string TSynEditLines::Text() const {
  std::string t = editor_->GetText();
  // A final CR LF is added when the text does not end with LF, so "a" reads as "a\r\n"; empty text
  // stays empty.
  if (!t.empty() && t.back() != '\n') t += "\r\n";
  return t;
}

void TSynEditLines::SetText(const std::string& text) { editor_->SetText(text); }

// ---- the editor ------------------------------------------------------------------------

QV_DEFINE_CLASS(
    TSynEdit, TWinControl,
    PublishList({},
                "ActiveLineColor Align Anchors BorderStyle Color Constraints Ctl3D Enabled Font Gutter Height "
                "Highlighter InsertMode Lines MaxUndo Options ParentColor ParentCtl3D ParentFont ParentShowHint "
                "PopupMenu ReadOnly RightEdge RightEdgeColor ScrollBars SelectedColor SelectionMode ShowHint "
                "TabOrder TabStop TabWidth Visible WantReturns WantTabs WordWrap OnChange OnClick OnDblClick "
                "OnDragDrop OnDragOver OnEndDrag OnEnter OnExit OnKeyDown OnKeyPress OnKeyUp OnMouseCursor "
                "OnMouseDown OnMouseMove OnMouseUp OnMouseWheel OnStartDrag OnStatusChange",
                &TSynEdit::CatalogProp))

const TPropInfo* TSynEdit::CatalogProp(std::string_view name) {
  using C = TSynEdit;
  // Built once; names not found here fall back to TWinControl::CatalogProp. The defaults given
  // here match the member initialisers in the header.
  static const TPropCatalogue catalogue(
      {Prop<&C::ActiveLineColor, &C::SetActiveLineColor>("ActiveLineColor", tiColor(), clNone),
       Prop<&C::BorderStyle, &C::SetBorderStyle>("BorderStyle", tiBorderStyle(), bsSingle),
       Prop<&C::Gutter, &C::SetGutter>("Gutter", ClassType<TSynGutter>("TSynGutter")),
       Prop<&C::Highlighter, &C::SetHighlighter>("Highlighter",
                                                 ClassType<TSynCustomHighlighter>("TSynCustomHighlighter")),
       Prop<&C::InsertMode, &C::SetInsertMode>("InsertMode", tiBoolean(), 1),
       Prop<&C::Lines, &C::SetLines>("Lines", ClassType<TStrings>("TStrings")),
       Prop<&C::MaxUndo, &C::SetMaxUndo>("MaxUndo", tiInteger(), 1024),
       Prop<&C::Options, &C::SetOptions>("Options", tiSynEditorOptions()),
       Prop<&C::ReadOnly, &C::SetReadOnly>("ReadOnly", tiBoolean(), 0),
       Prop<&C::RightEdge, &C::SetRightEdge>("RightEdge", tiInteger(), 80),
       Prop<&C::RightEdgeColor, &C::SetRightEdgeColor>("RightEdgeColor", tiColor(), clSilver),
       Prop<&C::ScrollBars, &C::SetScrollBars>("ScrollBars", tiScrollStyle(), ssBoth),
       Prop<&C::SelectedColor, &C::SetSelectedColor>("SelectedColor",
                                                     ClassType<TSynSelectedColor>("TSynSelectedColor")),
       Prop<&C::SelectionMode, &C::SetSelectionMode>("SelectionMode", tiSynSelectionMode(), smNormal),
       Prop<&C::TabWidth, &C::SetTabWidth>("TabWidth", tiInteger(), 8),
       Prop<&C::WantReturns, &C::SetWantReturns>("WantReturns", tiBoolean(), 1),
       Prop<&C::WantTabs, &C::SetWantTabs>("WantTabs", tiBoolean(), 1),
       Prop<&C::WordWrap, &C::SetWordWrap>("WordWrap", tiBoolean(), 0),
       Event<&C::FOnChange>("OnChange", "TNotifyEvent"),
       Event<&C::FOnMouseCursor>("OnMouseCursor", "TMouseCursorEvent"),
       Event<&C::FOnStatusChange>("OnStatusChange", "TStatusChangeEvent"),
       *TWinControl::TabStopTrue()},
      &TWinControl::CatalogProp);
  return catalogue.Find(name);
}

// lines_, gutter_ and selectedColor_ all hold this editor, so their setters reach Buffer().
TSynEdit::TSynEdit(TComponent* owner)
    : TWinControl(owner),
      lines_(std::make_unique<TSynEditLines>(this)),
      gutter_(std::make_unique<TSynGutter>(this)),
      selectedColor_(std::make_unique<TSynSelectedColor>(this)) {
  // Sets the default size of 200 by 150 and keeps the current position.
  InitGeometry(Left(), Top(), 200, 150);
  controlStyle_ &= ~csSetCaption;
  SetColor(clWindow);
  SetTabStop(true);
  Font()->SetName("Courier New");
  Font()->SetHeight(-13);
}

TSynEdit::~TSynEdit() {
  *alive_ = false;
  // Walks a copy, so the loop stays valid if a proposal changes proposals_ during EditorGone.
  for (TSynCompletionProposal* p : std::vector<TSynCompletionProposal*>(proposals_)) p->EditorGone(this);
  if (highlighter_) highlighter_->RemoveClient(this);
  DestroyPeer();
}

// memory_ is mutable so this const method can hand out a writable buffer.
TSynEditPeer* TSynEdit::Buffer() const {
  if (TSynEditPeer* p = SynPeer()) return p;
  return &memory_;
}

namespace {
// The editor's window lives in a module beside the executable, opened the first time an editor
// needs a window, so a program without one never loads the editor's libraries. The module
// registers the window's factory when it opens. A host that links the window in has it already.
void OpenEditorModule() {
  // The static makes the module open at most once per process; later calls do nothing, even after
  // a failure.
  static const bool opened =
      OpenWindowModule("libquorvale_codeeditor.so", "code editor window not available") != nullptr;
  (void)opened;
}
}  // namespace

std::unique_ptr<TWidgetPeer> TSynEdit::CreatePeer() {
  TNewPeer<TSynEditPeer> peer = TPeerFactory<TSynEditPeer>::Create(PeerKind(), this);
  // Only when no window came back and the backend is available is the module loaded, which
  // registers the factory, and the creation retried once.
  if (!peer.Window && WidgetBackend::Available()) {
    OpenEditorModule();
    peer = TPeerFactory<TSynEditPeer>::Create(PeerKind(), this);
  }
  return KeepPeer(std::move(peer), synPeer_);
}

void TSynEdit::InitPeer() {
  TWinControl::InitPeer();
  TSynEditPeer* p = SynPeer();
  // Editor events are hooked before the text is loaded.
  p->SetEditorEvents(this);
  Peer()->SetText(memory_.Text());
  p->SetSelection(memory_.Anchor(), memory_.Caret());
  // Undo is cleared after the text is set, so loading the text cannot be undone.
  p->ClearUndo();
  // The modified flag is written after the text, so the memory buffer's flag is what remains.
  p->SetModified(memory_.Modified());
  p->SetReadOnly(readOnly_);
  p->SetTabWidth(tabWidth_);
  p->SetOverwrite(overwrite_);
  p->SetWordWrap(wordWrap_);
  p->SetRightEdge(rightEdge_, rightEdgeColor_);
  p->SetGutter(gutter_->Spec());
  p->SetSelectionMode(selectionMode_);
  p->SetWantTabs(wantTabs_);
  RefreshColors();
  ApplyHighlight();
}

// Copies state back into memory_ so Buffer() shows the same text, selection and flags once the
// window is gone; events are unhooked last so the window stops calling back.
void TSynEdit::SavePeerState() {
  TSynEditPeer* p = SynPeer();
  memory_.SetText(p->Range(0, p->Length()));
  memory_.SetSelection(p->Anchor(), p->Caret());
  memory_.SetModified(p->Modified());
  overwrite_ = p->Overwrite();
  p->SetEditorEvents(nullptr);
}

std::string TSynEdit::GetText() const {
  TSynEditPeer* b = Buffer();
  return b->Range(0, b->Length());
}

// Changes to the text raise events that may free the editor: each holds a scope, so a free
// asked for meanwhile waits until the change is done.
void TSynEdit::SetText(const std::string& v) {
  // With a window, the change is reported by the window; without one, PeerChanged is called here.
  TEventScope scope(this);
  if (Peer())
    Peer()->SetText(v);
  else {
    memory_.SetText(v);
    PeerChanged();
  }
}

void TSynEdit::SetLines(TStrings* v) { lines_->Assign(v); }

// The peer reports every change of the text; without a window the editor reports its own.
void TSynEdit::PeerChanged() {
  // OnChange runs first, then each proposal on a copy of the list; the alive check after each call
  // stops the loop once a handler has freed the editor.
  auto alive = AliveToken();
  CallEvent<TNotifyEvent>(FOnChange, this);
  if (!*alive) return;
  for (TSynCompletionProposal* p : std::vector<TSynCompletionProposal*>(proposals_)) {
    p->EditorChanged();
    if (!*alive) return;
  }
}

void TSynEdit::StatusChanged(uint32_t changes) {
  // Raised directly only without a window; with one, OnStatusChange is reached through
  // EditorStatusChanged.
  if (!Peer()) EditorStatusChanged(changes);
}

void TSynEdit::EditorStatusChanged(uint32_t changes) { CallEvent<TStatusChangeEvent>(FOnStatusChange, this, changes); }

int TSynEdit::EditorMouseCursor(TBufferCoord pos, int cursor) {
  // The handler gets pointers to both values and may replace cursor; whatever it leaves is
  // returned.
  CallEvent<TMouseCursorEvent>(FOnMouseCursor, this, &pos, &cursor);
  return cursor;
}

// The picked index goes only to the first visible proposal, with an empty shift state.
void TSynEdit::EditorCompletionPicked(int index) {
  for (TSynCompletionProposal* p : std::vector<TSynCompletionProposal*>(proposals_))
    if (p->Visible()) {
      p->ChooseEntry(index, 0);
      return;
    }
}

// ---- positions -------------------------------------------------------------------------

int TSynEdit::CaretY() const {
  TSynEditPeer* b = Buffer();
  // Converts the 0-based line to the 1-based value scripts see.
  return b->LineOf(b->Caret()) + 1;
}

int TSynEdit::CaretX() const {
  TSynEditPeer* b = Buffer();
  int caret = b->Caret();
  // Counts characters from the line start, so a caret after "ab" on its line gives 3.
  return b->CharsBetween(b->LineStart(b->LineOf(caret)), caret) + 1;
}

void TSynEdit::SetCaretXY(int x, int y) {
  TSynEditPeer* b = Buffer();
  // y is clamped to the existing lines; x is converted to a position and capped at the line end,
  // so x = 10 on "abc" puts the caret after c.
  int line = std::clamp(y - 1, 0, b->LineCount() - 1);
  int pos = std::min(b->PosAfterChars(b->LineStart(line), std::max(0, x - 1)), b->LineEnd(line));
  b->SetSelection(pos, pos);
  StatusChanged(SetOf({scCaretX, scCaretY, scSelection}));
}

void TSynEdit::SetCaretX(int v) { SetCaretXY(v, CaretY()); }
void TSynEdit::SetCaretY(int v) { SetCaretXY(CaretX(), v); }

int TSynEdit::SelStart() const {
  TSynEditPeer* b = Buffer();
  // Uses the earlier of anchor and caret, because the anchor may lie after the caret.
  return b->CharsBetween(0, std::min(b->Anchor(), b->Caret()));
}

int TSynEdit::SelEnd() const {
  TSynEditPeer* b = Buffer();
  return b->CharsBetween(0, std::max(b->Anchor(), b->Caret()));
}

void TSynEdit::SetSelStart(int v) {
  TSynEditPeer* b = Buffer();
  int pos = b->PosAfterChars(0, std::max(0, v));
  b->SetSelection(pos, pos);
  StatusChanged(SetOf({scCaretX, scCaretY, scSelection}));
}

void TSynEdit::SetSelEnd(int v) {
  TSynEditPeer* b = Buffer();
  int start = std::min(b->Anchor(), b->Caret());
  int end = b->PosAfterChars(0, std::max(0, v));
  // The earlier end is kept as the start; if v lies before it, both ends become v, e.g. start 10
  // with v = 4 gives an empty selection at 4.
  b->SetSelection(std::min(start, end), end);
  StatusChanged(SetOf({scCaretX, scCaretY, scSelection}));
}

void TSynEdit::SetSelLength(int v) {
  TSynEditPeer* b = Buffer();
  int start = std::min(b->Anchor(), b->Caret());
  // The length counts characters from the earlier end; negative values count as 0.
  b->SetSelection(start, b->PosAfterChars(start, std::max(0, v)));
  StatusChanged(SetOf({scCaretX, scCaretY, scSelection}));
}

std::string TSynEdit::SelText() const {
  TSynEditPeer* b = Buffer();
  return b->Range(b->Anchor(), b->Caret());
}

void TSynEdit::SetSelText(const std::string& v) {
  TEventScope scope(this);
  Buffer()->ReplaceSelection(v);
  // Without a window, this method reports the change itself.
  if (!Peer()) PeerChanged();
}

std::string TSynEdit::LineText() const {
  TSynEditPeer* b = Buffer();
  int line = b->LineOf(b->Caret());
  return b->Range(b->LineStart(line), b->LineEnd(line));
}

void TSynEdit::SetLineText(const std::string& v) {
  TEventScope scope(this);
  TSynEditPeer* b = Buffer();
  int line = b->LineOf(b->Caret());
  // Only the caret's line is replaced, with trailing breaks of v dropped.
  b->ReplaceRange(b->LineStart(line), b->LineEnd(line), stripBreak(v));
  if (!Peer()) PeerChanged();
}

void TSynEdit::SelectAll() {
  TEventScope scope(this);
  TSynEditPeer* b = Buffer();
  b->SetSelection(0, b->Length());
  StatusChanged(SetOf({scSelection}));
}

int TSynEdit::TopLine() const { return Buffer()->TopLine() + 1; }
// Converts the 1-based line to 0-based, never below 0.
void TSynEdit::SetTopLine(int v) { Buffer()->SetTopLine(std::max(0, v - 1)); }
// Uses the lines view, so a final line break does not add a line.
int TSynEdit::LineCount() const { return lines_->Count(); }

// ---- commands --------------------------------------------------------------------------

void TSynEdit::CutToClipboard() {
  TEventScope scope(this);
  // Read-only blocks cut and paste but not copy, undo or redo.
  if (readOnly_) return;
  Buffer()->Cut();
  if (!Peer()) PeerChanged();
}
void TSynEdit::CopyToClipboard() { Buffer()->Copy(); }
void TSynEdit::PasteFromClipboard() {
  TEventScope scope(this);
  if (readOnly_) return;
  Buffer()->Paste();
  if (!Peer()) PeerChanged();
}
void TSynEdit::Undo() {
  TEventScope scope(this);
  Buffer()->Undo();
  if (!Peer()) PeerChanged();
}
void TSynEdit::Redo() {
  TEventScope scope(this);
  Buffer()->Redo();
  if (!Peer()) PeerChanged();
}
bool TSynEdit::CanUndo() const { return Buffer()->CanUndo(); }
bool TSynEdit::CanRedo() const { return Buffer()->CanRedo(); }
void TSynEdit::ClearUndo() { Buffer()->ClearUndo(); }
bool TSynEdit::Modified() const { return Buffer()->Modified(); }
void TSynEdit::SetModified(bool v) {
  Buffer()->SetModified(v);
  StatusChanged(SetOf({scModified}));
}

// ---- properties ------------------------------------------------------------------------

bool TSynEdit::InsertMode() const { return !(SynPeer() ? SynPeer()->Overwrite() : overwrite_); }
// overwrite_ caches the mode while there is no window; InsertMode reads the window when one
// exists.
void TSynEdit::SetInsertMode(bool v) {
  overwrite_ = !v;
  Buffer()->SetOverwrite(overwrite_);
  StatusChanged(SetOf({scInsertMode}));
}
void TSynEdit::SetReadOnly(bool v) {
  // Each setter caches its value so InitPeer can send it to a later window, and also sends it to
  // the current buffer.
  readOnly_ = v;
  Buffer()->SetReadOnly(v);
  StatusChanged(SetOf({scReadOnly}));
}
void TSynEdit::SetRightEdge(int v) {
  rightEdge_ = std::max(0, v);
  Buffer()->SetRightEdge(rightEdge_, rightEdgeColor_);
}
void TSynEdit::SetRightEdgeColor(TColor v) {
  rightEdgeColor_ = v;
  Buffer()->SetRightEdge(rightEdge_, rightEdgeColor_);
}
void TSynEdit::SetTabWidth(int v) {
  // The width is at least 1.
  tabWidth_ = std::max(1, v);
  Buffer()->SetTabWidth(tabWidth_);
}
void TSynEdit::SetWordWrap(bool v) {
  wordWrap_ = v;
  Buffer()->SetWordWrap(v);
}
void TSynEdit::SetWantTabs(bool v) {
  wantTabs_ = v;
  Buffer()->SetWantTabs(v);
}
void TSynEdit::SetSelectionMode(TSynSelectionMode v) {
  selectionMode_ = v;
  Buffer()->SetSelectionMode(v);
}
void TSynEdit::SetActiveLineColor(TColor v) {
  activeLineColor_ = v;
  RefreshColors();
}

void TSynEdit::RefreshColors() {
  // All colours are sent together, so each colour setter refreshes the full set.
  Buffer()->SetColors(Color(), selectedColor_->Background(), selectedColor_->Foreground(), activeLineColor_);
}

void TSynEdit::SetHighlighter(TSynCustomHighlighter* v) {
  // Setting the same highlighter does nothing; otherwise the old one loses both its client and
  // free-notification links before the new one gets them.
  if (highlighter_ == v) return;
  if (highlighter_) {
    highlighter_->RemoveClient(this);
    highlighter_->RemoveFreeNotification(this);
  }
  highlighter_ = v;
  if (v) {
    v->AddClient(this);
    v->FreeNotification(this);
  }
  ApplyHighlight();
}

void TSynEdit::HighlighterChanged(TSynCustomHighlighter* h) {
  if (h == highlighter_) ApplyHighlight();
}

void TSynEdit::ApplyHighlight() {
  // Without a window there is nothing to apply; InitPeer calls this again.
  if (!SynPeer()) return;
  if (!highlighter_) {
    SynPeer()->SetHighlight(nullptr);
    return;
  }
  TSynHighlightSpec spec = highlighter_->Spec();
  SynPeer()->SetHighlight(&spec);
}

void TSynEdit::Notification(TComponent* component, TOperation operation) {
  TWinControl::Notification(component, operation);
  if (operation != opRemove) return;
  // A freed highlighter is unhooked and its highlighting cleared; a freed proposal is removed from
  // the list.
  if (component == highlighter_) {
    highlighter_->RemoveClient(this);
    highlighter_ = nullptr;
    ApplyHighlight();
  }
  if (auto* p = As<TSynCompletionProposal>(component)) std::erase(proposals_, p);
}

void TSynEdit::AttachProposal(TSynCompletionProposal* p) {
  // Duplicates are ignored; the free notification makes Notification remove the proposal when it
  // is freed.
  if (std::find(proposals_.begin(), proposals_.end(), p) != proposals_.end()) return;
  proposals_.push_back(p);
  p->FreeNotification(this);
}

void TSynEdit::DetachProposal(TSynCompletionProposal* p) {
  std::erase(proposals_, p);
  p->RemoveFreeNotification(this);
}

// The completion lists see keys first: their shortcut opens them, and while one is open it
// takes the movement, choice and cancel keys.
bool TSynEdit::PeerKeyDown(uint16_t& key, TShiftState shift) {
  auto alive = AliveToken();
  // The base control handles the key first; proposals then get it in attach order, and the first
  // that takes it ends the search.
  if (TWinControl::PeerKeyDown(key, shift)) return true;
  if (!*alive) return true;
  for (TSynCompletionProposal* p : std::vector<TSynCompletionProposal*>(proposals_)) {
    if (p->HandleKey(key, shift)) return true;
    if (!*alive) return true;
  }
  return false;
}

bool TSynEdit::WantsKey(uint16_t key) const {
  // Tab and Return follow the WantTabs and WantReturns properties; arrows and Escape are always
  // taken.
  if (key == VK_TAB) return wantTabs_;
  if (key == VK_RETURN) return wantReturns_;
  return key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN || key == VK_ESCAPE;
}

}  // namespace qv

/*
 * Drives a completion list for a TSynEdit. The visible window is drawn by the editor's buffer
 * peer, while this component holds the items, the filtering and the keys. HandleKey opens the list
 * on the shortcut. Activate then records where the typed word starts and on which line.
 * EditorChanged refilters as the caret moves, and ChooseEntry replaces the typed word with the
 * picked value. The shared alive_ flag lets these methods see whether an event handler freed the
 * component before they touch it again.
 */
#include "components/codeeditor/tsyncompletionproposal.h"

#include <algorithm>
#include "components/codeeditor/tsynedit.h"
#include "toolkit/kernel/publish.h"
#include "toolkit/kernel/shortcut.h"
#include "toolkit/kernel/tstringlist.h"
#include "toolkit/kernel/virtualkeys.h"

namespace qv {

// Publishes the properties and the three events under these names, so scripts and saved forms can
// set them.
QV_DEFINE_CLASS(
    TSynCompletionProposal, TComponent,
    {Prop<&TSynCompletionProposal::CaseSensitive, &TSynCompletionProposal::SetCaseSensitive>("CaseSensitive",
                                                                                             tiBoolean(), 0),
     Prop<&TSynCompletionProposal::ColumnSeparator, &TSynCompletionProposal::SetColumnSeparator>("ColumnSeparator",
                                                                                                 tiString()),
     Prop<&TSynCompletionProposal::Editor, &TSynCompletionProposal::SetEditor>("Editor",
                                                                               ClassType<TSynEdit>("TSynEdit")),
     Prop<&TSynCompletionProposal::InsertList, &TSynCompletionProposal::SetInsertList>("InsertList",
                                                                                       ClassType<TStrings>("TStrings")),
     Prop<&TSynCompletionProposal::ItemList, &TSynCompletionProposal::SetItemList>("ItemList",
                                                                                   ClassType<TStrings>("TStrings")),
     Prop<&TSynCompletionProposal::NbLinesInWindow, &TSynCompletionProposal::SetNbLinesInWindow>("NbLinesInWindow",
                                                                                                 tiInteger(), 8),
     Prop<&TSynCompletionProposal::ShortCut, &TSynCompletionProposal::SetShortCut>("ShortCut", tiShortCut(), 0x4020),
     Prop<&TSynCompletionProposal::Width, &TSynCompletionProposal::SetWidth>("Width", tiInteger(), 260),
     Event<&TSynCompletionProposal::FOnClose>("OnClose", "TNotifyEvent"),
     Event<&TSynCompletionProposal::FOnCodeCompletion>("OnCodeCompletion", "TCodeCompletionEvent"),
     Event<&TSynCompletionProposal::FOnExecute>("OnExecute", "TNotifyEvent")})

TSynCompletionProposal::TSynCompletionProposal(TComponent* owner)
    : TComponent(owner), items_(new TStringList), inserts_(new TStringList) {}

TSynCompletionProposal::~TSynCompletionProposal() {
  *alive_ = false;
  if (editor_) {
    if (visible_ && editor_->Buffer()) editor_->Buffer()->HideCompletion();
    editor_->DetachProposal(this);
  }
  delete items_;
  delete inserts_;
}

TStrings* TSynCompletionProposal::ItemList() const { return items_; }
// The lists are copied in, never taken over. This object keeps owning items_ and inserts_.
void TSynCompletionProposal::SetItemList(TStrings* v) { items_->Assign(v); }
TStrings* TSynCompletionProposal::InsertList() const { return inserts_; }
void TSynCompletionProposal::SetInsertList(TStrings* v) { inserts_->Assign(v); }

void TSynCompletionProposal::SetEditor(TSynEdit* v) {
  if (editor_ == v) return;
  // The list is hidden on the old editor before it is detached.
  if (visible_) Hide();
  if (editor_) {
    editor_->DetachProposal(this);
    editor_->RemoveFreeNotification(this);
  }
  editor_ = v;
  if (v) {
    v->AttachProposal(this);
    // Registering for free notification lets Notification clear editor_ when the editor is
    // destroyed.
    v->FreeNotification(this);
  }
}

void TSynCompletionProposal::EditorGone(TSynEdit* editor) {
  if (editor != editor_) return;
  visible_ = false;
  editor_ = nullptr;
}

void TSynCompletionProposal::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  if (operation == opRemove && component == editor_) EditorGone(editor_);
}

namespace {
// Bytes of 0x80 and above count as word characters, so multibyte UTF-8 letters stay in a word.
bool wordChar(unsigned char c) { return c >= 0x80 || std::isalnum(c) || c == '_'; }

std::string lower(std::string s) {
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}
}  // namespace

std::string TSynCompletionProposal::CurrentString() const {
  if (!editor_) return {};
  TSynEditPeer* b = editor_->Buffer();
  if (!visible_) {
    // What would filter if the list opened now: the word before the caret.
    int caret = b->Caret(), start = caret, lineStart = b->LineStart(b->LineOf(caret));
    std::string line = b->Range(lineStart, caret);
    while (start > lineStart && wordChar(static_cast<unsigned char>(line[size_t(start - lineStart - 1)]))) --start;
    return b->Range(start, caret);
  }
  // Once the list is open, the word is what lies between the recorded start and the caret. It is
  // empty if the caret is before the start.
  return b->Range(start_, std::max(start_, b->Caret()));
}

std::vector<int> TSynCompletionProposal::MatchesFor(std::string typed) const {
  if (!caseSensitive_) typed = lower(typed);
  std::vector<int> out;
  for (int i = 0; i < items_->Count(); ++i) {
    std::string key = items_->Get(i);
    // Only the first column is matched. For example, with separator "|" the item "Print|proc" has
    // the key "Print".
    if (!separator_.empty()) key = key.substr(0, key.find(separator_));
    if (!caseSensitive_) key = lower(key);
    // A prefix test. An empty typed string matches every item.
    if (key.compare(0, typed.size(), typed) == 0) out.push_back(i);
  }
  return out;
}

bool TSynCompletionProposal::Empty() const { return visible_ ? matches_.empty() : MatchesFor(CurrentString()).empty(); }

void TSynCompletionProposal::Refilter() {
  matches_ = MatchesFor(CurrentString());
  // The highlighted row stays in range, and is -1 when nothing matches.
  position_ = matches_.empty() ? -1 : std::clamp(position_, 0, int(matches_.size()) - 1);
}

void TSynCompletionProposal::Show() {
  if (!editor_) return;
  std::vector<std::string> shown;
  for (int i : matches_) {
    // Columns are shown separated by tabs.
    std::string item = items_->Get(i), out;
    size_t from = 0, at;
    // Each separator is replaced by a tab. For example, "a|b|c" becomes "a\tb\tc".
    while (!separator_.empty() && (at = item.find(separator_, from)) != std::string::npos) {
      out.append(item, from, at - from).push_back('\t');
      from = at + separator_.size();
    }
    shown.push_back(out.append(item, from, std::string::npos));
  }
  editor_->Buffer()->ShowCompletion(shown, position_, width_, lines_);
}

void TSynCompletionProposal::Hide() {
  visible_ = false;
  if (editor_) editor_->Buffer()->HideCompletion();
}

void TSynCompletionProposal::Activate() {
  if (!editor_) return;
  auto alive = alive_;
  // The OnExecute handler may free this component or change its editor, so both are checked again.
  CallEvent<TNotifyEvent>(FOnExecute, this);
  if (!*alive || !editor_) return;
  TSynEditPeer* b = editor_->Buffer();
  std::string word = CurrentString();
  // start_ is a byte position, because the word's length in bytes is subtracted from the caret.
  start_ = b->Caret() - int(word.size());
  line_ = b->LineOf(b->Caret());
  visible_ = true;
  position_ = 0;
  Refilter();
  Show();
}

void TSynCompletionProposal::Cancel() {
  bool was = visible_;
  Hide();
  if (was) CallEvent<TNotifyEvent>(FOnClose, this);
}

void TSynCompletionProposal::ChooseEntry(int index, TShiftState shift) {
  if (!visible_ || !editor_ || index < 0 || index >= int(matches_.size())) return;
  int item = matches_[size_t(index)];
  // An insert-list entry at the same index wins. Otherwise the item's first column is inserted.
  std::string value = item < inserts_->Count() ? inserts_->Get(item) : items_->Get(item);
  if (item >= inserts_->Count() && !separator_.empty()) value = value.substr(0, value.find(separator_));
  // The list closes before the event, so a handler sees it already hidden.
  Hide();
  auto alive = alive_;
  // The handler may rewrite value, and the rewritten value is what gets inserted.
  CallEvent<TCodeCompletionEvent>(FOnCodeCompletion, this, &value, shift, item, char16_t(0));
  if (!*alive || !editor_) return;
  TSynEditPeer* b = editor_->Buffer();
  // Selects from the word's start to the caret, so the typed word is replaced.
  b->SetSelection(start_, std::max(start_, b->Caret()));
  editor_->SetSelText(value);
}

bool TSynCompletionProposal::HandleKey(uint16_t key, TShiftState shift) {
  if (!editor_) return false;
  if (!visible_) {
    // Only Shift, Ctrl and Alt take part in the comparison with the shortcut.
    if (shortCut_ && ::qv::ShortCut(key, shift & (ssShift | ssCtrl | ssAlt)) == shortCut_) {
      Activate();
      return true;
    }
    return false;
  }
  int count = int(matches_.size());
  switch (key) {
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT: {
      if (count == 0) return true;
      // Page keys move by the window's line count and clamp at either end.
      int step = key == VK_UP ? -1 : key == VK_DOWN ? 1 : key == VK_PRIOR ? -lines_ : lines_;
      position_ = std::clamp(position_ + step, 0, count - 1);
      Show();
      return true;
    }
    case VK_RETURN:
    case VK_TAB:
      // Enter or Tab with nothing to choose just closes the list.
      if (count == 0) {
        Cancel();
        return true;
      }
      ChooseEntry(position_, shift);
      return true;
    case VK_ESCAPE: Cancel(); return true;
  }
  // Other keys return false and go on to the editor.
  return false;
}

// The text or caret moved: refilter, or close when the caret left the word.
void TSynCompletionProposal::EditorChanged() {
  if (!visible_ || !editor_) return;
  TSynEditPeer* b = editor_->Buffer();
  int caret = b->Caret();
  // Moving left of the word's start or onto another line closes the list.
  if (caret < start_ || b->LineOf(caret) != line_) {
    Cancel();
    return;
  }
  std::string typed = b->Range(start_, caret);
  for (char c : typed)
    if (!wordChar(static_cast<unsigned char>(c))) {
      Cancel();
      return;
    }
  Refilter();
  Show();
}

}  // namespace qv

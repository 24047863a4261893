/*
 * Presents a memo's text as editable lines: the text is split into a cached vector on first
 * access, and every line edit writes the whole text back. Inside an update, or with no memo, the
 * write is deferred by a pending flag and made when the update ends. SetText bypasses the cache
 * and just drops it.
 */
#include "toolkit/stdctrls/tmemostrings.h"

#include "toolkit/kernel/publish.h"
#include "toolkit/stdctrls/tcustommemo.h"

namespace qv {

QV_DEFINE_CLASS(TMemoStrings, TStrings, {})

std::vector<std::string>& TMemoStrings::Lines() const {
  if (!valid_) {
    // With no memo the cache starts empty.
    lines_ = memo_ ? SplitLines(memo_->GetText()) : std::vector<std::string>{};
    valid_ = true;
  }
  return lines_;
}

std::string TMemoStrings::Get(int index) const {
  auto& l = Lines();
  if (index < 0 || index >= int(l.size())) IndexError(index);
  return l[size_t(index)];
}

void TMemoStrings::Put(int index, const std::string& s) {
  auto& l = Lines();
  if (index < 0 || index >= int(l.size())) IndexError(index);
  l[size_t(index)] = s;
  Flush();
}

void TMemoStrings::Insert(int index, const std::string& s) {
  auto& l = Lines();
  if (index < 0 || index > int(l.size())) IndexError(index);
  l.insert(l.begin() + index, s);
  Flush();
}

void TMemoStrings::Delete(int index) {
  auto& l = Lines();
  if (index < 0 || index >= int(l.size())) IndexError(index);
  l.erase(l.begin() + index);
  Flush();
}

void TMemoStrings::Clear() {
  Lines().clear();
  Flush();
}

// Without a memo the base class builds the text by joining the cached lines.
std::string TMemoStrings::Text() const { return memo_ ? memo_->GetText() : TStrings::Text(); }

void TMemoStrings::SetText(const std::string& text) {
  if (!memo_) return TStrings::SetText(text);
  memo_->SetText(text);
  // The cache is dropped so the next line access re-splits the new text.
  valid_ = false;
}

// Line edits write the memo's text once per update: every line followed by CR LF.
void TMemoStrings::Flush() {
  if (UpdateCount() > 0 || !memo_) {
    pending_ = true;
    return;
  }
  pending_ = false;
  // The lines are saved across memo_->SetText, which may change the memo and its view of the
  // lines; they are restored and marked valid afterwards so the next read need not re-split.
  std::vector<std::string> keep = lines_;
  memo_->SetText(TStrings::Text());
  lines_ = std::move(keep);
  valid_ = true;
}

void TMemoStrings::SetUpdateState(bool updating) {
  if (!updating && pending_) Flush();
}

}  // namespace qv

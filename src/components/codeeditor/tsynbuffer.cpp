/*
 * Holds the editor's text in a string when there is no window, with the same byte positions and
 * edit commands as the QScintilla peer. Every edit and every undo or redo goes through Edit, Undo
 * or Redo. These record a whole-text snapshot with its caret, and each one clears the cached line
 * starts. Starts() rebuilds that cache on demand for the line queries. The UTF-8 helpers count
 * characters by skipping continuation bytes.
 */
#include "components/codeeditor/tsynbuffer.h"

#include <algorithm>
#include "toolkit/backend/widgetbackend.h"

namespace qv {

// Counts every byte that is not a continuation byte (10xxxxxx). For example, "aé" is the bytes 61
// C3 A9, which count as 2 characters.
int Utf8Chars(const std::string& s, int from, int to) {
  from = std::clamp(from, 0, int(s.size()));
  to = std::clamp(to, 0, int(s.size()));
  if (to < from) std::swap(from, to);
  int n = 0;
  for (int i = from; i < to; ++i)
    if ((static_cast<unsigned char>(s[size_t(i)]) & 0xC0) != 0x80) ++n;
  return n;
}

int Utf8Advance(const std::string& s, int pos, int chars) {
  int size = int(s.size());
  pos = std::clamp(pos, 0, size);
  while (chars > 0 && pos < size) {
    // Steps over one lead byte and then over its continuation bytes.
    ++pos;
    while (pos < size && (static_cast<unsigned char>(s[size_t(pos)]) & 0xC0) == 0x80) ++pos;
    --chars;
  }
  return pos;
}

void TSynMemoryBuffer::SetText(const std::string& text) {
  text_ = text;
  lineStarts_.clear();
  caret_ = anchor_ = 0;
  undo_.clear();
  redo_.clear();
}

const std::vector<int>& TSynMemoryBuffer::Starts() const {
  // An empty cache means stale. Any built cache holds at least the 0 for the first line.
  if (lineStarts_.empty()) {
    auto& starts = const_cast<std::vector<int>&>(lineStarts_);
    starts.push_back(0);
    for (size_t i = 0; i < text_.size(); ++i) {
      // CR LF is one break. A lone CR or LF also ends a line. For example, "a\r\nb\nc" gives
      // starts 0, 3 and 5.
      if (text_[i] == '\r' && i + 1 < text_.size() && text_[i + 1] == '\n') ++i;
      if (text_[i] == '\n' || text_[i] == '\r') starts.push_back(int(i + 1));
    }
  }
  return lineStarts_;
}

int TSynMemoryBuffer::LineCount() const { return int(Starts().size()); }

int TSynMemoryBuffer::LineStart(int line) const {
  const auto& s = Starts();
  if (line < 0) return 0;
  return line < int(s.size()) ? s[size_t(line)] : int(text_.size());
}

int TSynMemoryBuffer::LineEnd(int line) const {
  const auto& s = Starts();
  if (line < 0) line = 0;
  // The last line runs to the end of the text.
  if (line + 1 >= int(s.size())) return int(text_.size());
  int end = s[size_t(line) + 1];
  if (end > 0 && text_[size_t(end) - 1] == '\n') --end;
  if (end > s[size_t(line)] && text_[size_t(end) - 1] == '\r') --end;
  return end;
}

int TSynMemoryBuffer::LineOf(int pos) const {
  const auto& s = Starts();
  return int(std::upper_bound(s.begin(), s.end(), Clamp(pos)) - s.begin()) - 1;
}

int TSynMemoryBuffer::Clamp(int pos) const { return std::clamp(pos, 0, int(text_.size())); }

std::string TSynMemoryBuffer::Range(int from, int to) const {
  from = Clamp(from);
  to = Clamp(to);
  if (to < from) std::swap(from, to);
  return text_.substr(size_t(from), size_t(to - from));
}

void TSynMemoryBuffer::SetSelection(int anchor, int caret) {
  anchor_ = Clamp(anchor);
  caret_ = Clamp(caret);
}

void TSynMemoryBuffer::Edit(int from, int to, const std::string& text) {
  from = Clamp(from);
  to = Clamp(to);
  if (to < from) std::swap(from, to);
  // A snapshot of the whole text before the edit. Any new edit drops what could be redone.
  undo_.push_back({text_, caret_});
  redo_.clear();
  text_.replace(size_t(from), size_t(to - from), text);
  lineStarts_.clear();
  // The selection collapses to just after the inserted bytes.
  caret_ = anchor_ = from + int(text.size());
  modified_ = true;
}

void TSynMemoryBuffer::ReplaceRange(int from, int to, const std::string& text) {
  if (!readOnly_) Edit(from, to, text);
}

void TSynMemoryBuffer::ReplaceSelection(const std::string& text) {
  if (!readOnly_) Edit(anchor_, caret_, text);
}

void TSynMemoryBuffer::Cut() {
  Copy();
  // In read-only mode the text is still copied but nothing is removed.
  ReplaceSelection(std::string());
}

void TSynMemoryBuffer::Copy() {
  // An empty selection leaves the clipboard alone.
  if (anchor_ != caret_) WidgetBackend::SetClipboardText(Range(anchor_, caret_));
}

void TSynMemoryBuffer::Paste() { ReplaceSelection(WidgetBackend::ClipboardText()); }

void TSynMemoryBuffer::Undo() {
  if (undo_.empty()) return;
  redo_.push_back({text_, caret_});
  text_ = undo_.back().text;
  // The stored caret is clamped again because it belonged to different text.
  caret_ = anchor_ = Clamp(undo_.back().caret);
  undo_.pop_back();
  lineStarts_.clear();
  modified_ = true;
}

void TSynMemoryBuffer::Redo() {
  if (redo_.empty()) return;
  undo_.push_back({text_, caret_});
  text_ = redo_.back().text;
  caret_ = anchor_ = Clamp(redo_.back().caret);
  redo_.pop_back();
  lineStarts_.clear();
  modified_ = true;
}

void TSynMemoryBuffer::ClearUndo() {
  // The text and the modified flag stay as they are.
  undo_.clear();
  redo_.clear();
}

}  // namespace qv

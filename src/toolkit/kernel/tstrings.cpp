/*
 * Builds general string-list behaviour on virtual primitives such as Count, Get, GetObject, Insert
 * and Delete, which TStringList overrides. Text, comma and delimited forms, name=value access, and
 * file, stream and filer persistence all read through Get and write through Add, Put or Delete.
 * Bulk operations bracket their edits with BeginUpdate and EndUpdate, and the nesting count calls
 * SetUpdateState only at the outermost level.
 */
#include "toolkit/kernel/tstrings.h"

#include <fstream>
#include <sstream>
#include "toolkit/kernel/etoolkiterror.h"
#include "toolkit/kernel/publish.h"
#include "toolkit/kernel/tfiler.h"
#include "toolkit/kernel/tstream.h"

namespace qv {

QV_DEFINE_CLASS(TStrings, TPersistent, {})

std::vector<std::string> SplitLines(const std::string& text) {
  // CR, LF and CRLF each end a line; a final unterminated line is kept, but a trailing terminator
  // adds no empty line, so "a\r\nb\n" gives a, b and "a\n\nb" gives a, empty, b.
  std::vector<std::string> out;
  size_t i = 0, n = text.size(), start = 0;
  while (i < n) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      out.push_back(text.substr(start, i - start));
      if (c == '\r' && i + 1 < n && text[i + 1] == '\n') ++i;
      start = ++i;
    } else {
      ++i;
    }
  }
  if (start < n) out.push_back(text.substr(start));
  return out;
}

void TStrings::IndexError(int index) {
  throw EToolkitError("EStringListError", FormatMessage("List index out of bounds (%d)", index));
}

bool TStrings::CompareStrings(const std::string& a, const std::string& b) const { return SameText(a, b); }

void TStrings::Put(int index, const std::string& s) {
  // The object is fetched first so it survives the delete and is re-attached with the new text.
  TObject* obj = GetObject(index);
  Delete(index);
  InsertObject(index, s, obj);
}

void TStrings::InsertObject(int index, const std::string& s, TObject* obj) {
  Insert(index, s);
  PutObject(index, obj);
}

int TStrings::Add(const std::string& s) {
  int n = Count();
  Insert(n, s);
  return n;
}

int TStrings::AddObject(const std::string& s, TObject* obj) {
  // Uses the index that Add returns, which in a sorted list need not be the end.
  int i = Add(s);
  PutObject(i, obj);
  return i;
}

void TStrings::AddStrings(const TStrings* other) {
  BeginUpdate();
  for (int i = 0; i < other->Count(); ++i) AddObject(other->Get(i), other->GetObject(i));
  EndUpdate();
}

void TStrings::Assign(TPersistent* source) {
  if (auto* s = As<TStrings>(source)) {
    // Assigning a list to itself would clear the source before copying, so it returns at once.
    if (s == this) return;
    BeginUpdate();
    Clear();
    Delimiter = s->Delimiter;
    QuoteChar = s->QuoteChar;
    NameValueSeparator = s->NameValueSeparator;
    StrictDelimiter = s->StrictDelimiter;
    AddStrings(s);
    EndUpdate();
    return;
  }
  // Sources that are not lists go through AssignTo, which raises EConvertError unless the source's
  // class handles the copy.
  TPersistent::Assign(source);
}

void TStrings::Exchange(int a, int b) {
  BeginUpdate();
  std::string sa = Strings(a), sb = Strings(b);
  TObject *oa = GetObject(a), *ob = GetObject(b);
  Put(a, sb);
  PutObject(a, ob);
  Put(b, sa);
  PutObject(b, oa);
  EndUpdate();
}

void TStrings::Move(int curIndex, int newIndex) {
  if (curIndex == newIndex) return;
  BeginUpdate();
  std::string s = Strings(curIndex);
  TObject* obj = GetObject(curIndex);
  // newIndex is read against the list as it is after the removal.
  Delete(curIndex);
  InsertObject(newIndex, s, obj);
  EndUpdate();
}

int TStrings::IndexOf(const std::string& s) const {
  for (int i = 0, n = Count(); i < n; ++i)
    if (CompareStrings(Get(i), s)) return i;
  return -1;
}

int TStrings::IndexOfName(const std::string& name) const {
  for (int i = 0, n = Count(); i < n; ++i) {
    std::string s = Get(i);
    size_t p = s.find(NameValueSeparator);
    // Only the first separator splits the name from the value.
    if (p != std::string::npos && CompareStrings(s.substr(0, p), name)) return i;
  }
  return -1;
}

int TStrings::IndexOfObject(const TObject* obj) const {
  for (int i = 0, n = Count(); i < n; ++i)
    if (GetObject(i) == obj) return i;
  return -1;
}

bool TStrings::Equals(const TStrings* other) const {
  // Compares text only and case-sensitively; attached objects are ignored.
  if (Count() != other->Count()) return false;
  for (int i = 0; i < Count(); ++i)
    if (Get(i) != other->Get(i)) return false;
  return true;
}

std::string TStrings::Strings(int index) const {
  if (index < 0 || index >= Count()) IndexError(index);
  return Get(index);
}

// Every line, the last one too, is followed by CRLF; an empty list gives an empty string.
std::string TStrings::Text() const {
  std::string out;
  for (int i = 0, n = Count(); i < n; ++i) {
    out += Get(i);
    out += "\r\n";
  }
  return out;
}

void TStrings::SetText(const std::string& text) {
  BeginUpdate();
  Clear();
  for (const std::string& line : SplitLines(text)) Add(line);
  EndUpdate();
}

std::string TStrings::DelimitedWith(char delim) const {
  int n = Count();
  // A lone empty item is written as two quote characters, because an empty result would read back
  // as no items at all.
  if (n == 1 && Get(0).empty()) return std::string(2, QuoteChar);
  std::string out;
  for (int i = 0; i < n; ++i) {
    std::string s = Get(i);
    bool quote = false;
    // An item needs quoting if it holds the quote character, the delimiter or, unless
    // StrictDelimiter is set, any character from 1 to space.
    for (unsigned char c : s)
      if (c == (unsigned char)QuoteChar || c == (unsigned char)delim || (!StrictDelimiter && c <= ' ' && c > 0)) {
        quote = true;
        break;
      }
    if (quote) {
      std::string q(1, QuoteChar);
      for (char c : s) {
        q += c;
        // Quote characters inside a quoted item are doubled.
        if (c == QuoteChar) q += c;
      }
      q += QuoteChar;
      s = q;
    }
    if (i) out += delim;
    out += s;
  }
  return out;
}

void TStrings::SetDelimitedWith(const std::string& text, char delim) {
  BeginUpdate();
  Clear();
  size_t i = 0, n = text.size();
  // Outside strict mode, spaces and control characters other than NUL are skipped between items.
  auto space = [&](size_t k) { return !StrictDelimiter && k < n && (unsigned char)text[k] <= ' ' && text[k] != 0; };
  while (space(i)) ++i;
  while (i < n) {
    std::string s;
    if (text[i] == QuoteChar) {
      ++i;
      while (i < n) {
        if (text[i] == QuoteChar) {
          // A doubled quote character inside quotes stands for one quote character.
          if (i + 1 < n && text[i + 1] == QuoteChar) {
            s += QuoteChar;
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        s += text[i++];
      }
    } else {
      // An unquoted item ends at the delimiter and, outside strict mode, at a space, so "a b"
      // reads as a and b.
      size_t start = i;
      while (i < n && text[i] != delim && (StrictDelimiter || (unsigned char)text[i] > ' ')) ++i;
      s = text.substr(start, i - start);
    }
    Add(s);
    while (space(i)) ++i;
    if (i < n && text[i] == delim) {
      // A delimiter at the very end adds an empty last item: "a,b," gives a, b and an empty
      // string.
      if (i + 1 == n) Add("");
      ++i;
      while (space(i)) ++i;
    }
  }
  EndUpdate();
}

std::string TStrings::CommaText() const { return DelimitedWith(','); }
void TStrings::SetCommaText(const std::string& text) { SetDelimitedWith(text, ','); }
std::string TStrings::DelimitedText() const { return DelimitedWith(Delimiter); }
void TStrings::SetDelimitedText(const std::string& text) { SetDelimitedWith(text, Delimiter); }

std::string TStrings::Names(int index) const {
  std::string s = Strings(index);
  size_t p = s.find(NameValueSeparator);
  return p == std::string::npos ? std::string() : s.substr(0, p);
}

std::string TStrings::Values(const std::string& name) const {
  int i = IndexOfName(name);
  return i < 0 ? std::string() : ValueFromIndex(i);
}

void TStrings::SetValues(const std::string& name, const std::string& value) {
  int i = IndexOfName(name);
  // An empty value removes the name's line instead of storing name=.
  if (value.empty()) {
    if (i >= 0) Delete(i);
    return;
  }
  std::string line = name + NameValueSeparator + value;
  if (i < 0)
    Add(line);
  else
    Put(i, line);
}

std::string TStrings::ValueFromIndex(int index) const {
  std::string s = Strings(index);
  size_t p = s.find(NameValueSeparator);
  return p == std::string::npos ? std::string() : s.substr(p + 1);
}

void TStrings::DefineProperties(TFiler& filer) {
  auto read = [this](TFilerReader& reader) {
    reader.ReadListBegin();
    BeginUpdate();
    try {
      Clear();
      while (!reader.EndOfList()) Add(reader.ReadString());
      reader.ReadListEnd();
    } catch (...) {
      EndUpdate();
      throw;
    }
    EndUpdate();
  };
  auto write = [this](TFilerWriter& writer) {
    writer.WriteListBegin();
    for (int i = 0; i < Count(); ++i) writer.WriteString(Get(i));
    writer.WriteListEnd();
  };
  filer.DefineProperty("Strings", read, write, Count() > 0);
}

void TStrings::BeginUpdate() {
  // Nested calls only count; SetUpdateState runs when the count leaves zero or returns to it.
  if (updateCount_++ == 0) SetUpdateState(true);
}

void TStrings::EndUpdate() {
  // An EndUpdate without a matching BeginUpdate leaves the count at zero and does nothing.
  if (updateCount_ > 0 && --updateCount_ == 0) SetUpdateState(false);
}

void TStrings::LoadFromFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw EToolkitError("EFOpenError", FormatMessage("Cannot open file \"%s\"", path));
  std::stringstream ss;
  ss << in.rdbuf();
  SetText(ss.str());
}

void TStrings::SaveToFile(const std::string& path) const {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw EToolkitError("EFCreateError", FormatMessage("Cannot create file \"%s\"", path));
  std::string t = Text();
  out.write(t.data(), std::streamsize(t.size()));
}

void TStrings::LoadFromStream(TStream* stream) {
  // Reads from the current position to the end, not from the start.
  int64_t n = stream->Size() - stream->Position();
  std::string buf(size_t(n > 0 ? n : 0), '\0');
  if (n > 0) stream->ReadBuffer(buf.data(), n);
  SetText(buf);
}

void TStrings::SaveToStream(TStream* stream) const {
  std::string t = Text();
  stream->WriteBuffer(t.data(), int64_t(t.size()));
}

}  // namespace qv

/*
 * Turns a mask string into a row of places, each a fixed literal or an input slot with a kind
 * letter and a case rule, along with the save flag, the blank character and the right-fill flag.
 * Format lays a run of input characters into those places. EditTextOf, TextOf and EmptyEditText
 * all use it to convert between the Text value and the field as shown. NextInput and PrevInput
 * walk the places and skip literals.
 */
#include "toolkit/comctrls/teditmask.h"

#include "toolkit/kernel/tutf16.h"

namespace qv {

namespace {
bool IsInputKind(char16_t c) {
  return c == u'L' || c == u'l' || c == u'A' || c == u'a' || c == u'C' || c == u'c' || c == u'0' || c == u'9' ||
         c == u'#';
}
// Any code unit from 0xC0 up counts as a letter, so accented and non-Latin letters pass without a
// table.
bool IsLetter(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c >= 0xC0; }
bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
// Only ASCII letters change case, by the fixed offset of 32; all other characters are returned
// unchanged.
char16_t Upper(char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c; }
char16_t Lower(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; }
}  // namespace

TEditMask::TEditMask(const std::string& text) {
  std::u16string m = TUtf16::FromUtf8(text);
  // The save and blank fields are the last two fields separated by ';' (not escaped).
  std::vector<size_t> seps;
  for (size_t i = 0; i < m.size(); ++i) {
    // The character after a backslash is skipped, so an escaped ';' stays part of the mask.
    if (m[i] == u'\\') {
      ++i;
      continue;
    }
    if (m[i] == u';') seps.push_back(i);
  }
  std::u16string mask = m;
  // Only the last two separators split the string, so earlier unescaped ';' stay in the mask as
  // literals. Example: "00;1;*" gives mask "00", save true and blank '*'. Save turns false only
  // when its field starts with '0'.
  if (seps.size() >= 2) {
    size_t a = seps[seps.size() - 2], b = seps.back();
    mask = m.substr(0, a);
    std::u16string save = m.substr(a + 1, b - a - 1);
    save_ = save.empty() || save[0] != u'0';
    // The blank is taken only when a character follows the last ';'; otherwise the default stays.
    if (b + 1 < m.size()) blank_ = m[b + 1];
  } else if (seps.size() == 1) {
    mask = m.substr(0, seps[0]);
    std::u16string save = m.substr(seps[0] + 1);
    save_ = save.empty() || save[0] != u'0';
  }
  int charCase = 0;
  for (size_t i = 0; i < mask.size(); ++i) {
    char16_t c = mask[i];
    // A backslash at the very end has nothing to escape and falls through to become a literal
    // backslash.
    if (c == u'\\' && i + 1 < mask.size()) {
      places_.push_back({true, mask[++i], 0});
    } else if (c == u'>') {
      // '>' directly followed by '<' resets the case rule and consumes both characters.
      if (i + 1 < mask.size() && mask[i + 1] == u'<') {
        charCase = 0;
        ++i;
      } else {
        charCase = 1;
      }
    } else if (c == u'<') {
      charCase = 2;
    } else if (c == u'!') {
      // '!' adds no place; it only switches Format to fill the last input places.
      reverse_ = true;
    } else if (IsInputKind(c)) {
      places_.push_back({false, c, charCase});
    } else if (c == u'_') {
      places_.push_back({true, u' ', 0});
    } else {
      places_.push_back({true, c, 0});
    }
  }
}

bool TEditMask::Accepts(int place, char16_t ch) const {
  const Place& p = places_[size_t(place)];
  // Literal places accept nothing, so callers must move to an input place first.
  if (p.literal) return false;
  switch (p.ch) {
    case u'L':
    case u'l': return IsLetter(ch);
    case u'A':
    case u'a': return IsLetter(ch) || IsDigit(ch);
    case u'0':
    case u'9': return IsDigit(ch);
    case u'#': return IsDigit(ch) || ch == u'+' || ch == u'-';
    // The remaining kinds, C and c, take any character from space upward.
    default: return ch >= 0x20;
  }
}

char16_t TEditMask::Convert(int place, char16_t ch) const {
  int c = places_[size_t(place)].charCase;
  return c == 1 ? Upper(ch) : c == 2 ? Lower(ch) : ch;
}

// The input characters laid into the places; empty places get blank. With !, the characters
// fill the last places.
std::u16string TEditMask::Format(const std::u16string& inputs, char16_t blank) const {
  std::u16string out(places_.size(), blank);
  int count = 0;
  for (const Place& p : places_) count += !p.literal;
  // With '!' and too few inputs, that many leading input places are left blank. Example: 5 input
  // places and inputs "12" give skip 3, so "12" fills the last two.
  size_t skip = reverse_ && int(inputs.size()) < count ? size_t(count) - inputs.size() : 0;
  size_t next = 0, seen = 0;
  for (size_t i = 0; i < places_.size(); ++i) {
    const Place& p = places_[i];
    if (p.literal) {
      out[i] = p.ch;
      continue;
    }
    if (seen++ < skip) continue;
    if (next < inputs.size()) {
      char16_t c = inputs[next++];
      // A space in the inputs means an empty place and shows as blank; inputs beyond the last
      // input place are dropped.
      out[i] = c == u' ' ? blank : Convert(int(i), c);
    }
  }
  return out;
}

std::u16string TEditMask::EditTextOf(const std::u16string& text) const {
  // Without saved literals the text holds only input characters, so it is laid in from the first
  // place, or from the right with '!'.
  if (!save_) return Format(text, blank_);
  // With literals saved the text stands place for place; literal places keep the mask's.
  std::u16string out(places_.size(), blank_);
  // Here text index i matches mask index i. A space or blank in the text leaves the place blank,
  // and text past the end also leaves it blank.
  for (size_t i = 0; i < places_.size(); ++i) {
    const Place& p = places_[i];
    if (p.literal)
      out[i] = p.ch;
    else if (i < text.size() && text[i] != u' ' && text[i] != blank_)
      out[i] = Convert(int(i), text[i]);
  }
  return out;
}

std::u16string TEditMask::TextOf(const std::u16string& editText) const {
  std::u16string inputs;
  // Input places beyond the end of editText count as blank.
  for (size_t i = 0; i < places_.size(); ++i)
    if (!places_[i].literal) inputs += i < editText.size() ? editText[i] : blank_;
  // Empty places are trimmed from the side the text does not cling to: leading ones with '!',
  // trailing ones otherwise. Inner blanks stay and become spaces below.
  if (reverse_) {
    size_t n = 0;
    while (n < inputs.size() && inputs[n] == blank_) ++n;
    inputs.erase(0, n);
  } else {
    while (!inputs.empty() && inputs.back() == blank_) inputs.pop_back();
  }
  for (char16_t& c : inputs)
    if (c == blank_) c = u' ';
  // With save, Format puts the literals back and uses spaces for empty places, so the result has
  // Length() characters.
  return save_ ? Format(inputs, u' ') : inputs;
}

std::u16string TEditMask::EmptyEditText() const { return Format(std::u16string(), blank_); }

// Returns Length() when no input place lies at or after place; PrevInput likewise returns -1.
int TEditMask::NextInput(int place) const {
  while (place < Length() && IsLiteral(place)) ++place;
  return place;
}

int TEditMask::PrevInput(int place) const {
  while (place >= 0 && IsLiteral(place)) --place;
  return place;
}

}  // namespace qv

// Edit masks as the toolkit writes them: "mask;save;blank". In the mask L l (letter), A a
// (letter or digit), C c (any character), 0 9 (digit), # (digit or sign) take one character
// each, the capital and 0 forms required; > and < switch to upper and lower case (<> back to
// none), ! keeps the text to the right, \ makes the next character a literal, _ stands for a
// blank; everything else is a literal. save '0' leaves the literals out of the text; blank is
// the character shown in empty places (default '_').
#pragma once
#include <string>
#include <vector>

namespace qv {

class TEditMask {
 public:
  TEditMask() = default;
  explicit TEditMask(const std::string& mask);
  bool Empty() const { return places_.empty(); }
  char16_t Blank() const { return blank_; }
  bool SaveLiterals() const { return save_; }
  int Length() const { return int(places_.size()); }
  bool IsLiteral(int place) const { return places_[size_t(place)].literal; }
  // Whether ch may stand at an input place, and how it is written there (case rule applied).
  bool Accepts(int place, char16_t ch) const;
  char16_t Convert(int place, char16_t ch) const;
  // The field for a text as the Text property gives it (with or without literals per save).
  std::u16string EditTextOf(const std::u16string& text) const;
  // The Text property of what the field shows: literals and trailing empty places dropped
  // (leading with !), blanks as spaces; with save, laid into the mask again with spaces.
  std::u16string TextOf(const std::u16string& editText) const;
  // The field with every input place empty.
  std::u16string EmptyEditText() const;
  // The next input place at or after place (Length() when none), and before it (-1 when none).
  int NextInput(int place) const;
  int PrevInput(int place) const;

 private:
  struct Place {
    bool literal = false;
    char16_t ch = 0;   // the literal, or the kind letter of an input place
    int charCase = 0;  // 1 upper, 2 lower
  };
  std::u16string Format(const std::u16string& inputs, char16_t blank) const;
  std::vector<Place> places_;
  char16_t blank_ = u'_';
  bool save_ = true;
  bool reverse_ = false;
};

}  // namespace qv

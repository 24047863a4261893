#include "toolkit/kernel/richtext.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include "toolkit/kernel/tutf16.h"

namespace qv {

namespace {

// Code pages for \'hh bytes: Western (1252) and Cyrillic (1251); others read as Western.
constexpr uint16_t kCp1252High[32] = {0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,
                                      0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
// Indexed by byte minus 0x80, for high bytes below 0xC0 only; fromCodePage computes the bytes from
// 0xC0 up.
constexpr uint16_t kCp1251High[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x98,   0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457};

// ASCII passes through. For 1251, bytes 0xC0..0xFF form one block starting at 0x0410 (0xC1 ->
// 0x0411), and the other high bytes use the table. Any other code page uses its table only for
// 0x80..0x9F and keeps 0xA0..0xFF as the same value.
uint32_t fromCodePage(int codePage, unsigned char b) {
  if (b < 0x80) return b;
  if (codePage == 1251) {
    if (b >= 0xC0) return 0x0410 + (b - 0xC0);
    return kCp1251High[b - 0x80];
  }
  if (b < 0xA0) return kCp1252High[b - 0x80];
  return b;
}

// Unlisted charsets keep the fallback, which callers pass as the document's \ansicpg value.
int codePageOfCharset(int charset, int fallback) {
  switch (charset) {
    case 0: return 1252;
    case 204: return 1251;
    case 238: return 1250;
    default: return fallback;
  }
}

struct FontEntry {
  std::string name;
  int charset = 1;
};

// Per-group state, copied on '{' and dropped on '}', so a formatting change ends with its group.
struct State {
  TRichCharFormat fmt;
  int codePage = 1252;
  int uc = 1;
  enum Dest { Text, Skip, FontTable, ColorTable } dest = Text;
};

class Reader {
 public:
  // Starts with one empty paragraph, so Text and Paragraph can always use Paragraphs.back().
  Reader(std::string_view in, const TRichCharFormat& defaults) : in_(in), defaults_(defaults) {
    doc_.Paragraphs.emplace_back();
  }

  // The bottom state holds the caller's defaults and is never popped, so S() has a state even
  // after unbalanced '}'.
  TRichDocument Run() {
    State st;
    st.fmt = defaults_;
    stack_.push_back(st);
    while (pos_ < in_.size()) {
      char c = in_[pos_++];
      if (c == '{') {
        if (stack_.size() >= 4096) return Finish();  // runaway nesting: stop reading
        stack_.push_back(stack_.back());
        groupStart_ = true;
        continue;
      }
      if (c == '}') {
        // Runs before the pop, so a font name still pending in a closing font-table group is
        // stored while the group's destination is visible.
        EndGroup();
        if (stack_.size() > 1) stack_.pop_back();
        groupStart_ = false;
        continue;
      }
      if (c == '\\') {
        Control();
        groupStart_ = false;
        continue;
      }
      groupStart_ = false;
      // Raw line breaks are not content; paragraphs come from \par or an escaped line break.
      if (c == '\r' || c == '\n') continue;
      if (skipChars_ > 0) {
        --skipChars_;
        continue;
      }
      Byte(static_cast<unsigned char>(c));
    }
    return Finish();
  }

 private:
  State& S() { return stack_.back(); }

  TRichDocument Finish() {
    // Saves a font name left unterminated when input ends inside the font table.
    FlushFontName();
    doc_.Paragraphs.back().Alignment = align_;
    // A final \par leaves an empty paragraph after it; the document ends at the last break.
    if (doc_.Paragraphs.size() > 1 && doc_.Paragraphs.back().Runs.empty() && endedWithPar_) doc_.Paragraphs.pop_back();
    return std::move(doc_);
  }

  void EndGroup() {
    if (S().dest == State::FontTable) FlushFontName();
  }

  void FlushFontName() {
    if (fontIndex_ < 0) return;
    std::string name = fontName_;
    while (!name.empty() && (name.back() == ';' || name.back() == ' ')) name.pop_back();
    // An empty name creates an entry for a new index but never replaces an existing one.
    if (!name.empty() || !fonts_.count(fontIndex_)) fonts_[fontIndex_] = {name, fontCharset_};
    fontIndex_ = -1;
    fontName_.clear();
  }

  // Font-table bytes build the name until ';'. Color-table bytes matter only as the ';' that ends
  // an entry. Text bytes are mapped through the group's code page.
  void Byte(unsigned char b) {
    switch (S().dest) {
      case State::Skip: return;
      case State::FontTable:
        if (b == ';') {
          FlushFontName();
          return;
        }
        fontName_ += char(b);
        return;
      case State::ColorTable:
        if (b == ';') {
          // Each ';' closes one entry, and an entry with no channel word becomes clNone; that is
          // how the leading empty entry of "\colortbl ;" takes index 0. Red is the low byte: red
          // 255 and blue 16 give 0x1000FF.
          colors_.push_back(colorSet_ ? TColor(red_ | (green_ << 8) | (blue_ << 16)) : clNone);
          red_ = green_ = blue_ = 0;
          colorSet_ = false;
        }
        return;
      case State::Text: Char(fromCodePage(S().codePage, b)); return;
    }
  }

  // Outside text, characters are dropped, except ASCII inside the font table, which joins the font
  // name.
  void Char(uint32_t cp) {
    if (S().dest != State::Text) {
      if (S().dest == State::FontTable && cp < 0x80) fontName_ += char(cp);
      return;
    }
    std::string u;
    TUtf16::AppendUtf8(u, cp);
    Text(u);
  }

  void Text(const std::string& u) {
    endedWithPar_ = false;
    auto& runs = doc_.Paragraphs.back().Runs;
    // Text extends the last run when its format equals the current one and opens a new run
    // otherwise, so equal formatting merges across groups.
    if (runs.empty() || !(runs.back().Format == S().fmt)) runs.push_back({std::string(), S().fmt});
    runs.back().Text += u;
  }

  void Paragraph() {
    // Closes the current paragraph with the alignment now in force. endedWithPar_ stays set until
    // more text arrives, which lets Finish drop a trailing empty paragraph.
    doc_.Paragraphs.back().Alignment = align_;
    doc_.Paragraphs.emplace_back();
    endedWithPar_ = true;
  }

  static bool IsAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

  // Called just after a backslash. A non-letter is a one-character control symbol. Letters form a
  // control word of at most 32 letters, followed by an optional signed number and one delimiting
  // space that is swallowed.
  void Control() {
    if (pos_ >= in_.size()) return;
    char c = in_[pos_];
    if (!IsAlpha(c)) {
      ++pos_;
      switch (c) {
        case '\\':
        case '{':
        case '}':
          if (skipChars_ > 0)
            --skipChars_;
          else
            Byte(static_cast<unsigned char>(c));
          return;
        case '\'': {
          // Reads up to two hex digits, e.g. \'e9 gives 0xE9, which Byte maps through the code
          // page.
          int v = 0, n = 0;
          while (n < 2 && pos_ < in_.size() && std::isxdigit(static_cast<unsigned char>(in_[pos_]))) {
            char h = in_[pos_++];
            v = v * 16 + (std::isdigit(static_cast<unsigned char>(h)) ? h - '0' : (std::tolower(h) - 'a' + 10));
            ++n;
          }
          if (skipChars_ > 0) {
            --skipChars_;
            return;
          }
          Byte(static_cast<unsigned char>(v));
          return;
        }
        case '~': Char(0xA0); return;
        case '_': Char(0x2011); return;
        case '-': return;
        // The rest of the group is skipped unless a later destination word in the same group sets
        // another destination.
        case '*': S().dest = State::Skip; return;
        case '\r':
        case '\n':
          // A backslash before a raw line break acts as \par.
          if (S().dest == State::Text) Paragraph();
          return;
        default: return;
      }
    }
    size_t start = pos_;
    while (pos_ < in_.size() && IsAlpha(in_[pos_]) && pos_ - start < 32) ++pos_;
    std::string word(in_.substr(start, pos_ - start));
    bool hasArg = false, neg = false;
    long long arg = 0;
    if (pos_ < in_.size() && in_[pos_] == '-') {
      neg = true;
      ++pos_;
    }
    while (pos_ < in_.size() && std::isdigit(static_cast<unsigned char>(in_[pos_]))) {
      // Extra digits are consumed but stop adding once arg reaches 100000000, so the value stays
      // below 1e9 and fits the int cast.
      if (arg < 100000000) arg = arg * 10 + (in_[pos_] - '0');
      ++pos_;
      hasArg = true;
    }
    if (neg) arg = -arg;
    if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;
    Word(word, hasArg, int(arg));
  }

  // Destination words come first and return. Inside the font or color table, only table words
  // count. Formatting and character words act only in the text destination.
  void Word(const std::string& w, bool hasArg, int arg) {
    State& s = S();
    auto flag = [&](TFontStyle st) {
      // A toggle such as \b turns on when bare or nonzero and turns off on \b0.
      if (!hasArg || arg != 0)
        s.fmt.Style |= 1u << st;
      else
        s.fmt.Style &= ~(1u << st);
    };
    // Destinations.
    if (w == "fonttbl") {
      s.dest = State::FontTable;
      return;
    }
    if (w == "colortbl") {
      s.dest = State::ColorTable;
      return;
    }
    static const char* const kSkipped[] = {"stylesheet",   "info",       "pict",
                                           "object",       "header",     "footer",
                                           "headerl",      "headerr",    "footerl",
                                           "footerr",      "listtable",  "listoverridetable",
                                           "rsidtbl",      "themedata",  "colorschememapping",
                                           "latentstyles", "datastore",  "xmlnstbl",
                                           "generator",    "fldinst",    "filetbl",
                                           "revtbl",       "footnote",   "bkmkstart",
                                           "bkmkend",      "nonshppict", "shppict",
                                           "mmathPr"};
    for (const char* k : kSkipped)
      if (w == k) {
        s.dest = State::Skip;
        return;
      }
    if (s.dest == State::FontTable) {
      // Inside the table, \fN starts a new entry after saving the pending one, and \fcharsetN sets
      // that entry's charset.
      if (w == "f" && hasArg) {
        FlushFontName();
        fontIndex_ = arg;
        fontCharset_ = 1;
      } else if (w == "fcharset" && hasArg)
        fontCharset_ = arg;
      return;
    }
    if (s.dest == State::ColorTable) {
      // Each channel is clamped to 0..255 and marks the pending entry as set.
      if (w == "red") red_ = std::clamp(arg, 0, 255), colorSet_ = true;
      if (w == "green") green_ = std::clamp(arg, 0, 255), colorSet_ = true;
      if (w == "blue") blue_ = std::clamp(arg, 0, 255), colorSet_ = true;
      return;
    }
    if (w == "ansicpg" && hasArg) {
      // Also becomes the fallback code page for fonts whose charset has no mapping.
      defaultCodePage_ = arg;
      s.codePage = arg;
      return;
    }
    if (w == "uc" && hasArg) {
      s.uc = std::clamp(arg, 0, 10);
      return;
    }
    if (w == "u" && hasArg) {
      uint32_t cp = uint32_t(arg < 0 ? arg + 65536 : arg) & 0xFFFF;
      if (cp >= 0xD800 && cp < 0xDC00) {
        highSurrogate_ = cp;
      } else if (cp >= 0xDC00 && cp < 0xE000 && highSurrogate_) {
        Char(0x10000 + ((highSurrogate_ - 0xD800) << 10) + (cp - 0xDC00));
        highSurrogate_ = 0;
      } else if (cp < 0xD800 || cp >= 0xE000) {
        Char(cp);
      }
      // Set even for a lone surrogate, so its fallback character is still dropped.
      skipChars_ = s.uc;
      return;
    }
    if (s.dest != State::Text) return;
    // Line, section and page breaks all start a new paragraph.
    if (w == "par" || w == "line" || w == "sect" || w == "page") {
      Paragraph();
    } else if (w == "pard") {
      align_ = taLeftJustify;
    } else if (w == "ql" || w == "qj") {
      align_ = taLeftJustify;
    } else if (w == "qc") {
      align_ = taCenter;
    } else if (w == "qr") {
      align_ = taRightJustify;
    } else if (w == "plain") {
      // Goes back to the caller's defaults, then applies the \deff font's name and charset when
      // the table has that font.
      s.fmt = defaults_;
      if (fonts_.count(defaultFont_)) {
        s.fmt.Name = fonts_[defaultFont_].name;
        s.fmt.Charset = fonts_[defaultFont_].charset;
      }
    } else if (w == "b") {
      flag(fsBold);
    } else if (w == "i") {
      flag(fsItalic);
    } else if (w == "ul") {
      flag(fsUnderline);
    } else if (w == "ulnone") {
      s.fmt.Style &= ~(1u << fsUnderline);
    } else if (w == "strike") {
      flag(fsStrikeOut);
    } else if (w == "fs" && hasArg) {
      // Sizes are in half-points: \fs21 gives 10 and \fs1 gives 1, while zero or negative is
      // ignored.
      if (arg > 0) s.fmt.Size = std::max(1, arg / 2);
    } else if (w == "f" && hasArg) {
      // Changing font also changes the code page for \'hh bytes to the one its charset maps to.
      FlushFontName();
      auto it = fonts_.find(arg);
      if (it != fonts_.end()) {
        if (!it->second.name.empty()) s.fmt.Name = it->second.name;
        s.fmt.Charset = it->second.charset;
        s.codePage = codePageOfCharset(it->second.charset, defaultCodePage_);
      }
    } else if (w == "deff" && hasArg) {
      defaultFont_ = arg;
    } else if (w == "cf" && hasArg) {
      // Index 0 and any missing or clNone entry fall back to the default color.
      if (arg > 0 && arg < int(colors_.size()) && colors_[size_t(arg)] != clNone)
        s.fmt.Color = colors_[size_t(arg)];
      else
        s.fmt.Color = defaults_.Color;
    } else if (w == "tab") {
      Char('\t');
    } else if (w == "emdash") {
      Char(0x2014);
    } else if (w == "endash") {
      Char(0x2013);
    } else if (w == "bullet") {
      Char(0x2022);
    } else if (w == "lquote") {
      Char(0x2018);
    } else if (w == "rquote") {
      Char(0x2019);
    } else if (w == "ldblquote") {
      Char(0x201C);
    } else if (w == "rdblquote") {
      Char(0x201D);
    }
  }

  std::string_view in_;
  size_t pos_ = 0;
  TRichCharFormat defaults_;
  TRichDocument doc_;
  std::vector<State> stack_;
  std::map<int, FontEntry> fonts_;
  std::vector<TColor> colors_;
  int fontIndex_ = -1, fontCharset_ = 1, defaultFont_ = 0, defaultCodePage_ = 1252;
  std::string fontName_;
  int red_ = 0, green_ = 0, blue_ = 0;
  bool colorSet_ = false;
  int skipChars_ = 0;
  uint32_t highSurrogate_ = 0;
  TAlignment align_ = taLeftJustify;
  bool groupStart_ = false, endedWithPar_ = false;
};

// Decodes one UTF-8 sequence at i (advancing it); malformed bytes read as U+FFFD.
uint32_t nextCodePoint(const std::string& s, size_t& i) {
  auto b = static_cast<unsigned char>(s[i++]);
  if (b < 0x80) return b;
  // The lead byte gives the number of continuation bytes: 110xxxxx has 1, 1110xxxx has 2 and
  // 11110xxx has 3. Anything else, including a stray continuation byte, reads as U+FFFD.
  int extra = (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
  if (extra < 0) return 0xFFFD;
  // 0x3F >> extra keeps the lead byte's payload bits: 5, 4 or 3 of them for 1, 2 or 3 extras.
  uint32_t cp = b & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    // A short or broken sequence gives U+FFFD, and the bytes read so far stay consumed.
    if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  }
  return cp;
}

void writeText(std::string& out, const std::string& text) {
  size_t i = 0;
  while (i < text.size()) {
    uint32_t cp = nextCodePoint(text, i);
    if (cp == '\\' || cp == '{' || cp == '}') {
      out += '\\';
      out += char(cp);
    } else if (cp == '\t') {
      out += "\\tab ";
    } else if (cp == '\r' || cp == '\n') {
      out += "\\line ";
    } else if (cp < 0x80) {
      out += char(cp);
    } else if (cp < 0x10000) {
      out += "\\u" + std::to_string(int16_t(uint16_t(cp))) + "?";
    } else {
      uint32_t v = cp - 0x10000;
      out += "\\u" + std::to_string(int16_t(uint16_t(0xD800 + (v >> 10)))) + "?";
      out += "\\u" + std::to_string(int16_t(uint16_t(0xDC00 + (v & 0x3FF)))) + "?";
    }
  }
}

// Only colors that are not clNone and have a zero top byte go into the color table; other runs get
// \cf0.
bool isRealColor(TColor c) { return c != clNone && (uint32_t(c) & 0xFF000000u) == 0; }

}  // namespace

// Leading whitespace is allowed; substr clamps, so input shorter than the header compares false.
bool LooksLikeRtf(std::string_view data) {
  size_t i = 0;
  while (i < data.size() && (data[i] == ' ' || data[i] == '\r' || data[i] == '\n' || data[i] == '\t')) ++i;
  return data.substr(i, 5) == "{\\rtf";
}

// Joins paragraphs with CRLF and drops all run formatting.
std::string TRichDocument::PlainText() const {
  std::string out;
  for (size_t p = 0; p < Paragraphs.size(); ++p) {
    if (p) out += "\r\n";
    for (const TRichRun& r : Paragraphs[p].Runs) out += r.Text;
  }
  return out;
}

// Splits on CR, LF or CRLF into one paragraph per line. Empty lines give paragraphs without runs,
// and each non-empty line becomes one run: "a\r\n\nb" gives 3 paragraphs.
TRichDocument TRichDocument::FromPlainText(std::string_view text, const TRichCharFormat& format) {
  TRichDocument doc;
  doc.Paragraphs.emplace_back();
  std::string line;
  auto flush = [&] {
    if (!line.empty()) doc.Paragraphs.back().Runs.push_back({line, format});
    line.clear();
  };
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      flush();
      doc.Paragraphs.emplace_back();
    } else {
      line += c;
    }
  }
  flush();
  return doc;
}

TRichDocument ReadRtf(std::string_view rtf, const TRichCharFormat& defaults) {
  if (!LooksLikeRtf(rtf)) return TRichDocument::FromPlainText(rtf, defaults);
  return Reader(rtf, defaults).Run();
}

// Each run is written as its own group carrying font, size, color and style, so formats never leak
// between runs. Fonts and colors are numbered as they are first used while the body is built,
// which is why the tables are written afterwards.
std::string WriteRtf(const TRichDocument& doc) {
  std::vector<std::pair<std::string, int>> fonts;
  std::vector<TColor> colors;
  // Fonts are shared by name and charset, and the index is the position in first-use order.
  auto fontIndex = [&](const TRichCharFormat& f) {
    for (size_t i = 0; i < fonts.size(); ++i)
      if (fonts[i].first == f.Name && fonts[i].second == f.Charset) return int(i);
    fonts.emplace_back(f.Name, f.Charset);
    return int(fonts.size()) - 1;
  };
  // Entry 0 is the empty first table entry, so real colors are numbered from 1.
  auto colorIndex = [&](TColor c) {
    if (!isRealColor(c)) return 0;
    for (size_t i = 0; i < colors.size(); ++i)
      if (colors[i] == c) return int(i) + 1;
    colors.push_back(c);
    return int(colors.size());
  };
  std::string body;
  for (size_t p = 0; p < doc.Paragraphs.size(); ++p) {
    const TRichParagraph& para = doc.Paragraphs[p];
    // \par goes between paragraphs; the last paragraph gets its \par at the end of the document.
    if (p) body += "\\par\n";
    body += "\\pard";
    body += para.Alignment == taCenter ? "\\qc" : para.Alignment == taRightJustify ? "\\qr" : "\\ql";
    body += ' ';
    for (const TRichRun& r : para.Runs) {
      const TRichCharFormat& f = r.Format;
      // \fs is in half-points: Size 10 gives \fs20, and sizes below 1 are written as \fs2.
      body += "{\\f" + std::to_string(fontIndex(f)) + "\\fs" + std::to_string(std::max(1, f.Size) * 2) + "\\cf" +
              std::to_string(colorIndex(f.Color));
      if (InSet(f.Style, fsBold)) body += "\\b";
      if (InSet(f.Style, fsItalic)) body += "\\i";
      if (InSet(f.Style, fsUnderline)) body += "\\ul";
      if (InSet(f.Style, fsStrikeOut)) body += "\\strike";
      body += ' ';
      writeText(body, r.Text);
      body += '}';
    }
  }
  // A document without runs still gets font 0 for \deff0 to name.
  if (fonts.empty()) fonts.emplace_back("Tahoma", 1);
  std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl";
  for (size_t i = 0; i < fonts.size(); ++i) {
    out += "{\\f" + std::to_string(i) + "\\fnil\\fcharset" + std::to_string(fonts[i].second) + ' ';
    writeText(out, fonts[i].first);
    out += ";}";
  }
  // The leading ';' writes the empty entry 0 that \cf0 refers to.
  out += "}\n{\\colortbl ;";
  for (TColor c : colors) {
    char buf[64];
    // Red is the low byte: 0x0080FF gives \red255\green128\blue0.
    std::snprintf(buf, sizeof buf, "\\red%u\\green%u\\blue%u;", unsigned(c & 0xFF), unsigned((c >> 8) & 0xFF),
                  unsigned((c >> 16) & 0xFF));
    out += buf;
  }
  out += "}\n\\viewkind4\\uc1 ";
  out += body;
  out += "\\par\n}\n";
  return out;
}

}  // namespace qv

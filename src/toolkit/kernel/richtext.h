// Rich text as the rich text box keeps it (paragraphs of formatted runs, UTF-8 text) and the
// rich text format that word processors exchange: a reader and a writer.
#pragma once
#include <string>
#include <string_view>
#include <vector>
#include "toolkit/kernel/toolkittypes.h"

namespace qv {

struct TRichCharFormat {
  enum : unsigned { MaskName = 1, MaskSize = 2, MaskColor = 4, MaskCharset = 8, MaskStyle = 16, MaskAll = 31 };
  std::string Name = "Tahoma";
  int Size = 8;  // points
  TColor Color = clWindowText;
  int Charset = 1;  // DEFAULT_CHARSET
  TFontStyles Style = 0;
  bool operator==(const TRichCharFormat&) const = default;
};

struct TRichRun {
  std::string Text;
  TRichCharFormat Format;
};

struct TRichParagraph {
  TAlignment Alignment = taLeftJustify;
  std::vector<TRichRun> Runs;
};

struct TRichDocument {
  std::vector<TRichParagraph> Paragraphs;
  // The text with CR LF between paragraphs.
  std::string PlainText() const;
  // Plain text (CR, LF or CR LF line breaks) in one format.
  static TRichDocument FromPlainText(std::string_view text, const TRichCharFormat& format);
};

// Whether data starts as rich text ("{\rtf").
bool LooksLikeRtf(std::string_view data);
// Reads rich text; text outside the format (or data that is not rich text) is taken as is.
// Never fails: malformed input yields what could be read.
TRichDocument ReadRtf(std::string_view rtf, const TRichCharFormat& defaults);
std::string WriteRtf(const TRichDocument& doc);

}  // namespace qv

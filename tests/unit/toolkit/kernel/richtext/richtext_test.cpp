// The rich text format reader and writer: what other writers produce is read with its
// formats, what the writer produces reads back the same, and broken input never fails.
#include <gtest/gtest.h>

#include "toolkit/kernel/richtext.h"

namespace qv {
namespace {

// The starting format for every read: text that comes before any font, size or colour control word
// keeps these values, and the round trip below compares against them too.
TRichCharFormat defaults() {
  TRichCharFormat f;
  f.Name = "Tahoma";
  f.Size = 8;
  f.Color = clWindowText;
  return f;
}

TEST(RichText, ReadsFontsColoursStylesAndParagraphs) {
  const char* rtf =
      "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\fmodern\\fcharset204 Courier New;}}"
      "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
      "\\pard\\qc\\f0\\fs24 Plain {\\b bold}{\\i\\cf1 red italic}\\par"
      "\\pard\\qr\\f1\\ul under\\ulnone\\strike struck\\strike0\\cf2  blue\\par}";
  // \fs counts half-points, so \fs24 gives Size 12; \cf picks an entry of the colour table, whose
  // empty first entry is index 0, so \cf1 is red 255 and reads as 0x0000FF with red in the low
  // byte, while \cf2 reads as 0xFF0000.
  TRichDocument doc = ReadRtf(rtf, defaults());
  ASSERT_EQ(doc.Paragraphs.size(), 2u);
  // PlainText joins paragraphs with CRLF and adds none after the last; closing a group ends a run
  // without adding text, so "bold" and "red italic" touch.
  EXPECT_EQ(doc.PlainText(), "Plain boldred italic\r\nunderstruck blue");
  const auto& p0 = doc.Paragraphs[0];
  EXPECT_EQ(p0.Alignment, taCenter);
  ASSERT_EQ(p0.Runs.size(), 3u);
  EXPECT_EQ(p0.Runs[0].Format.Name, "Arial");
  EXPECT_EQ(p0.Runs[0].Format.Size, 12);
  EXPECT_EQ(p0.Runs[0].Format.Style, 0u);
  EXPECT_EQ(p0.Runs[1].Format.Style, 1u << fsBold);
  EXPECT_EQ(p0.Runs[2].Format.Style, 1u << fsItalic);
  EXPECT_EQ(p0.Runs[2].Format.Color, 0x0000FF);
  const auto& p1 = doc.Paragraphs[1];
  EXPECT_EQ(p1.Alignment, taRightJustify);
  // The three runs are "under", "struck" and " blue": the first space after \cf2 only ends the
  // control word, so the run keeps the second one.
  ASSERT_EQ(p1.Runs.size(), 3u);
  EXPECT_EQ(p1.Runs[0].Format.Name, "Courier New");
  EXPECT_EQ(p1.Runs[0].Format.Charset, 204);
  EXPECT_EQ(p1.Runs[0].Format.Style, 1u << fsUnderline);
  EXPECT_EQ(p1.Runs[1].Format.Style, 1u << fsStrikeOut);
  EXPECT_EQ(p1.Runs[2].Format.Color, 0xFF0000);
}

TEST(RichText, DecodesEscapes) {
  struct Case {
    const char* rtf;
    const char* text;
  };
  const Case cases[] = {
      {"{\\rtf1\\ansi caf\\'e9}", "caf\xC3\xA9"},                                              // code page 1252
      {"{\\rtf1\\ansi \\'80}", "\xE2\x82\xAC"},                                                // 1252's euro sign
      {"{\\rtf1\\ansi{\\fonttbl{\\f1\\fcharset204 X;}}\\f1 \\'c6\\'e8}", "\xD0\x96\xD0\xB8"},  // Cyrillic
      {"{\\rtf1\\ansicpg1251 \\'c6}", "\xD0\x96"},
      {"{\\rtf1 \\u8364?}", "\xE2\x82\xAC"},                 // \u skips one fallback
      {"{\\rtf1\\uc2 \\u-3913 xyz}", "\xEF\x82\xB7z"},       // negative, two skipped
      {"{\\rtf1 \\u-10179?\\u-8704?}", "\xF0\x9F\x98\x80"},  // surrogate pair
      {"{\\rtf1 a\\tab b\\~c\\{\\}\\\\}",
       "a\tb\xC2\xA0"
       "c{}\\"},
      {"{\\rtf1 {\\*\\unknown skipped}{\\info{\\title t}}shown}", "shown"},
      {"{\\rtf1 {\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt link}}}", "link"},
      {"plain\r\ntext", "plain\r\ntext"},
  };
  // Every case reads with the same defaults; input without the RTF header is kept as plain text,
  // line breaks included.
  for (const Case& c : cases) EXPECT_EQ(ReadRtf(c.rtf, defaults()).PlainText(), c.text) << c.rtf;
}

TEST(RichText, WriterRoundTrips) {
  TRichDocument doc;
  TRichCharFormat bold = defaults();
  bold.Style = 1u << fsBold;
  bold.Color = 0x00FF00;
  // An odd point size checks that the half-point units of the format carry it back unchanged.
  bold.Size = 15;
  TRichCharFormat cyr = defaults();
  cyr.Name = "Courier New";
  cyr.Charset = 204;
  cyr.Style = (1u << fsItalic) | (1u << fsUnderline) | (1u << fsStrikeOut);
  // Braces and the backslash must be escaped by the writer, or the reader would take them for
  // groups and control words.
  doc.Paragraphs.push_back({taLeftJustify, {{"plain {braces} \\ ", defaults()}, {"bold", bold}}});
  doc.Paragraphs.push_back({taCenter, {{"\xD0\x96\xD0\xB8 \xE2\x82\xAC \xF0\x9F\x98\x80\t", cyr}}});
  // An empty paragraph must still come back as a paragraph, with its alignment and no runs.
  doc.Paragraphs.push_back({taRightJustify, {}});
  doc.Paragraphs.push_back({taRightJustify, {{"end", defaults()}}});
  std::string rtf = WriteRtf(doc);
  EXPECT_TRUE(LooksLikeRtf(rtf));
  TRichDocument back = ReadRtf(rtf, defaults());
  // The written text is printed on failure so the place where it stopped matching can be seen.
  ASSERT_EQ(back.Paragraphs.size(), doc.Paragraphs.size()) << rtf;
  for (size_t p = 0; p < doc.Paragraphs.size(); ++p) {
    EXPECT_EQ(back.Paragraphs[p].Alignment, doc.Paragraphs[p].Alignment) << p;
    ASSERT_EQ(back.Paragraphs[p].Runs.size(), doc.Paragraphs[p].Runs.size()) << p << rtf;
    for (size_t r = 0; r < doc.Paragraphs[p].Runs.size(); ++r) {
      const TRichRun& a = doc.Paragraphs[p].Runs[r];
      const TRichRun& b = back.Paragraphs[p].Runs[r];
      EXPECT_EQ(b.Text, a.Text);
      EXPECT_EQ(b.Format.Name, a.Format.Name);
      EXPECT_EQ(b.Format.Size, a.Format.Size);
      EXPECT_EQ(b.Format.Charset, a.Format.Charset);
      EXPECT_EQ(b.Format.Style, a.Format.Style);
      EXPECT_EQ(b.Format.Color, a.Format.Color);
    }
  }
}

TEST(RichText, BrokenInputReadsWhatItCan) {
  const char* inputs[] = {"{\\rtf1",
                          "{\\rtf1 abc",
                          "{\\rtf1 }}}}} x",
                          "{\\rtf1 \\'",
                          "{\\rtf1 \\'zz",
                          "{\\rtf1 \\u",
                          "{\\rtf1 \\u99999999999999 y",
                          "{\\rtf1{\\colortbl\\red999;}\\cf1 z}",
                          "{\\rtf1 \\fs-4 q}",
                          "{\\rtf1 \\"};
  for (const char* in : inputs) EXPECT_NO_THROW(ReadRtf(in, defaults())) << in;
  EXPECT_EQ(ReadRtf("{\\rtf1 abc", defaults()).PlainText(), "abc");
  // 100000 nested open groups, never closed, must still be read without throwing.
  std::string deep = "{\\rtf1 ";
  for (int i = 0; i < 100000; ++i) deep += '{';
  deep += "deep";
  EXPECT_NO_THROW(ReadRtf(deep, defaults()));
}

}  // namespace
}  // namespace qv

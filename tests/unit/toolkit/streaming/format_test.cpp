// The binary component format and the text form, without components: value encoding,
// conversions both ways, the 10-byte extended float, and the errors of malformed input.
#include <gtest/gtest.h>

#include "streamingtest.h"

#include <bit>
#include <cmath>
#include <limits>
#include "toolkit/kernel/etoolkiterror.h"
#include "toolkit/streaming/tbinarytotext.h"
#include "toolkit/streaming/textended.h"
#include "toolkit/streaming/ttexttobinary.h"

using namespace qv;
using qv::test::ErrorOf;
using qv::test::Str;

namespace {

// Builds a byte string from integer values, each cut to a char, so tables of expected bytes can be
// written as plain numbers.
std::string Bytes(std::initializer_list<int> b) {
  std::string s;
  for (int c : b) s += char(c);
  return s;
}

// Encodes v with TExtended::FromDouble and returns the ten bytes as a string, ready to compare
// with a Bytes table.
std::string Ext(double v) {
  uint8_t b[10];
  TExtended::FromDouble(v, b);
  return std::string(reinterpret_cast<char*>(b), 10);
}

}  // namespace

// The ten bytes follow the 80-bit extended layout, low byte first: eight mantissa bytes with the
// leading 1 explicit, then the biased exponent with the sign in its top bit. For 1.0 the mantissa
// is just its top bit (0x80 in byte 7) and the exponent is the bias 0x3FFF. For 1.5 the next
// mantissa bit is added (0xC0). For -2.0 the exponent goes up by one and the sign bit is set,
// giving 0x4000 | 0x8000 = 0xC000.
TEST(Extended, KnownEncodings) {
  EXPECT_EQ(Ext(1.0), Bytes({0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F}));
  EXPECT_EQ(Ext(1.5), Bytes({0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0x3F}));
  EXPECT_EQ(Ext(-2.0), Bytes({0, 0, 0, 0, 0, 0, 0, 0x80, 0x00, 0xC0}));
  EXPECT_EQ(Ext(0.0), std::string(10, '\0'));
}

// Bit patterns are compared, not values, so -0.0 must keep its sign; 0.0 == -0.0 cannot hide a
// lost sign. The list also covers subnormal values, the largest double and both infinities.
TEST(Extended, EveryDoubleComesBackExactly) {
  const double values[] = {0.0,
                           -0.0,
                           1.0,
                           0.1,
                           -123.456,
                           1e308,
                           -1e-308,
                           4.9406564584124654e-324,
                           2.2250738585072009e-308,
                           std::numeric_limits<double>::max(),
                           std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity()};
  for (double v : values) {
    uint8_t b[10];
    TExtended::FromDouble(v, b);
    EXPECT_EQ(std::bit_cast<uint64_t>(TExtended::ToDouble(b)), std::bit_cast<uint64_t>(v)) << v;
  }
  // NaN is checked only for being NaN, not for its bit pattern.
  uint8_t b[10];
  TExtended::FromDouble(std::nan(""), b);
  EXPECT_TRUE(std::isnan(TExtended::ToDouble(b)));
}

TEST(Extended, ExtraPrecisionRoundsToNearestEven) {
  // 1 + 2^-53 exactly halfway between 1 and the next double: ties to even gives 1.
  uint8_t half[10] = {0x00, 0x04, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F};
  // Byte 1's 0x04 is mantissa bit 10, 53 places below the leading bit 63, so half encodes 1 +
  // 2^-53. On the tie, the even mantissa of 1.0 is kept.
  EXPECT_EQ(TExtended::ToDouble(half), 1.0);
  // Just above halfway rounds up.
  uint8_t above[10] = {0x01, 0x04, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F};
  // Byte 0's extra 0x01 adds 2^-63, just enough to break the tie upward.
  EXPECT_EQ(TExtended::ToDouble(above), std::nextafter(1.0, 2.0));
  // Beyond the double range: infinity; far below: zero.
  uint8_t huge[10] = {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x7F - 0x10};
  // 0x7F - 0x10 in the top byte gives exponent 0x6FFF, far above the largest double exponent
  // 0x3FFF + 1023.
  EXPECT_TRUE(std::isinf(TExtended::ToDouble(huge)));
  uint8_t tiny[10] = {0, 0, 0, 0, 0, 0, 0, 0x80, 0x01, 0x00};
  // Exponent 1 means about 2^-16382, below even the smallest subnormal double, so the value
  // becomes zero.
  EXPECT_EQ(TExtended::ToDouble(tiny), 0.0);
}

// One property of every value type, written from the text form, byte for byte.
TEST(TextToBinary, EveryValueTypeByteForByte) {
  // The first line ends in CRLF and the rest in LF, so both line endings must be read. The
  // properties cover each value type once, including an empty set and a collection item with an
  // order.
  std::string text =
      "inherited A: TX [2]\r\n"
      "  I8 = -5\n  I16 = 300\n  I32 = 70000\n  I64 = 5000000000\n  H = $FF\n"
      "  F = 1.5\n  S = 2.5s\n  C = 15000c\n  D = 1.25d\n"
      "  Str = 'a''b'#13\n  W = #1055\n  Id = alClient\n  Dot = Form2.Button1\n"
      "  T = True\n  F2 = false\n  N = nil\n"
      "  Set = [akLeft, akTop]\n  Empty = []\n  L = ('x' 1)\n  Bin = {0A0b}\n"
      "  Col = <item Name = 'n' end item [3] end>\n"
      "  object B: TY\n  end\n"
      "end\n";
  // Integers take the smallest signed width that holds them: -5 takes one byte (0xFB), 300 two,
  // 70000 four and 5000000000 eight. $FF is 255, too large for a signed byte, so it takes two.
  // 'a''b'#13 keeps a single quote, and #1055 becomes a one-character wide string 0x041F. Sets end
  // with a zero byte, and the collection's [3] is written as a one-byte integer before its item.
  std::string expected =
      "TPF0" + Bytes({0xF3, 2, 2}) + Str("TX") + Str("A") + Str("I8") + Bytes({2, 0xFB}) + Str("I16") +
      Bytes({3, 0x2C, 0x01}) + Str("I32") + Bytes({4, 0x70, 0x11, 0x01, 0x00}) + Str("I64") +
      Bytes({19, 0x00, 0xF2, 0x05, 0x2A, 0x01, 0, 0, 0}) + Str("H") + Bytes({3, 0xFF, 0x00}) + Str("F") +
      Bytes({5, 0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0x3F}) + Str("S") + Bytes({15, 0x00, 0x00, 0x20, 0x40}) + Str("C") +
      Bytes({16, 0x98, 0x3A, 0, 0, 0, 0, 0, 0}) + Str("D") + Bytes({17, 0, 0, 0, 0, 0, 0, 0xF4, 0x3F}) + Str("Str") +
      Bytes({6, 4, 'a', '\'', 'b', 13}) + Str("W") + Bytes({18, 1, 0, 0, 0, 0x1F, 0x04}) + Str("Id") + Bytes({7}) +
      Str("alClient") + Str("Dot") + Bytes({7}) + Str("Form2.Button1") + Str("T") + Bytes({9}) + Str("F2") +
      Bytes({8}) + Str("N") + Bytes({13}) + Str("Set") + Bytes({11}) + Str("akLeft") + Str("akTop") + Bytes({0}) +
      Str("Empty") + Bytes({11, 0}) + Str("L") + Bytes({1, 6, 1, 'x', 2, 1, 0}) + Str("Bin") +
      Bytes({10, 2, 0, 0, 0, 0x0A, 0x0B}) + Str("Col") + Bytes({14, 1}) + Str("Name") + Bytes({6, 1, 'n', 0}) +
      Bytes({2, 3, 1, 0, 0}) + Bytes({0}) +   // end of A's properties
      Str("TY") + Str("B") + Bytes({0, 0}) +  // B: no properties, no children
      Bytes({0});                             // end of A's children
  // Convert returns the binary form as a std::string, so the comparison is byte for byte.
  EXPECT_EQ(TTextToBinary::Convert(text), expected);
}

TEST(BinaryToText, CanonicalTextAndStableRoundTrip) {
  // The input uses one-space indents, LF endings and a set without spaces; canonical shows what
  // the writer makes of it.
  std::string text =
      "inline A: TX [2]\n I = -70000\n F = 0.1\n G = 1E-7\n S = 2.5s\n C = 15000c\n D = 1.25d\n"
      " Str = 'it''s'#13#10'ok'\n W = 'Zo'#235'!'\n Set = [akLeft,akTop]\n L = ('x' (1 2))\n"
      " Bin = {00FF}\n Col = <item X = 1 end item [3] Y = 'a' end>\n E = ''\n"
      " object B: TY Z = nil end end";
  // The writer indents two spaces per level and ends lines in CRLF. It puts a space after set
  // commas, gives each list element its own line and writes a quote inside a string as #39.
  // 'Zo'#235'!' keeps its form.
  std::string canonical =
      "inline A: TX [2]\r\n"
      "  I = -70000\r\n  F = 0.1\r\n  G = 1E-7\r\n  S = 2.5s\r\n  C = 15000c\r\n  D = 1.25d\r\n"
      "  Str = 'it'#39's'#13#10'ok'\r\n  W = 'Zo'#235'!'\r\n  Set = [akLeft, akTop]\r\n"
      "  L = (\r\n    'x'\r\n    (\r\n      1\r\n      2))\r\n"
      "  Bin = {00FF}\r\n"
      "  Col = <\r\n    item\r\n      X = 1\r\n    end\r\n    item [3]\r\n      Y = 'a'\r\n    end>\r\n"
      "  E = ''\r\n"
      "  object B: TY\r\n    Z = nil\r\n  end\r\nend\r\n";
  // Converting the canonical text back must give the same bytes, so only layout is lost, never a
  // value.
  std::string bin = TTextToBinary::Convert(text);
  EXPECT_EQ(TBinaryToText::Convert(bin), canonical);
  EXPECT_EQ(TTextToBinary::Convert(canonical), bin);
}

TEST(BinaryToText, LongStringsAndBinaryBreakIntoLines) {
  // 70 characters split as 64 plus 6 joined by +, and 80 hex digits as 64 plus 16, each piece on
  // its own deeper line.
  std::string longText = std::string(70, 'a');
  std::string bin =
      TTextToBinary::Convert("object A: TX\n P = '" + longText + "'\n B = {" + std::string(80, 'E') + "}\nend");
  std::string text = TBinaryToText::Convert(bin);
  EXPECT_EQ(text, "object A: TX\r\n  P = \r\n    '" + std::string(64, 'a') + "' +\r\n    '" + std::string(6, 'a') +
                      "'\r\n  B = {\r\n    " + std::string(64, 'E') + "\r\n    " + std::string(16, 'E') +
                      "}\r\nend\r\n");
  EXPECT_EQ(TTextToBinary::Convert(text), bin);
  // A break never splits a UTF-8 sequence.
  std::string utf = std::string(63, 'x') + "\xC3\xA9" + "yz";
  bin = TTextToBinary::Convert("object A: TX\n P = '" + utf + "'\nend");
  text = TBinaryToText::Convert(bin);
  EXPECT_NE(text.find("'" + std::string(63, 'x') + "' +"), std::string::npos) << text;
  EXPECT_EQ(TTextToBinary::Convert(text), bin);
}

TEST(TextToBinary, MalformedTextNamesTheFaultAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "OBJECT expected on line 1"},
      {"thing A: TX end", "OBJECT expected on line 1"},
      {"object : TX end", "Identifier expected on line 1"},
      {"object A: TX\n  P 1\nend", "'=' expected on line 2"},
      {"object A: TX\n  P = 'abc\nend", "Invalid string constant on line 2"},
      {"object A: TX\n  P = {0G}\nend", "Invalid binary value on line 2"},
      {"object A: TX\n  P = )\nend", "Invalid property on line 2"},
      {"object A: TX\n  P = 1\n", "Identifier expected on line 3"},
      {"object A: TX\n  P = (1 2\n", "')' expected on line 3"},
      {"object A: TX\n  P = <thing end>\nend", "item expected on line 2"},
      {"object A: TX\n  P = 'a' + 1\nend", "String expected on line 2"},
  };
  for (auto& [text, message] : cases) EXPECT_EQ(ErrorOf([&] { TTextToBinary::Convert(text); }), message) << text;
  // An integer beyond the 64-bit range is refused with a message that carries no line number.
  EXPECT_EQ(ErrorOf([&] { TTextToBinary::Convert("object A: TX\n P = 99999999999999999999\nend"); }),
            "'99999999999999999999' is not a valid integer value");
}

TEST(BinaryToText, MalformedDataGivesTheStreamErrors) {
  // good is a valid binary form; each check below breaks it in one way.
  std::string good = TTextToBinary::Convert("object A: TX\n P = 'abc'\nend");
  // A changed fourth signature character, or only two bytes, fails before any component is read.
  EXPECT_EQ(ErrorOf([&] { TBinaryToText::Convert("TPF1" + good.substr(4)); }), "Invalid stream format");
  EXPECT_EQ(ErrorOf([&] { TBinaryToText::Convert("TP"); }), "Invalid stream format");
  // Each cut, from just after the signature to one byte short of the end, stops the data mid-value
  // and must give the read error.
  for (size_t cut = 4; cut < good.size(); ++cut)
    EXPECT_EQ(ErrorOf([&] { TBinaryToText::Convert(good.substr(0, cut)); }), "Stream read error") << cut;
  // A value type byte of 99 is unknown. The error names the object and property being read, A.P,
  // and the byte.
  std::string badType = "TPF0" + Str("TX") + Str("A") + Str("P") + Bytes({99, 0, 0});
  EXPECT_EQ(ErrorOf([&] { TBinaryToText::Convert(badType); }), "Error reading A.P: 99");
  // A length of 0x7FFFFFFF goes far past the bytes left and is refused as a read error.
  std::string hugeLength = "TPF0" + Str("TX") + Str("A") + Str("P") + Bytes({12, 0xFF, 0xFF, 0xFF, 0x7F});
  EXPECT_EQ(ErrorOf([&] { TBinaryToText::Convert(hugeLength); }), "Stream read error");
  // Nesting deeper than any form is refused instead of exhausting the stack.
  std::string deep = "TPF0" + Str("TX") + Str("A") + Str("P");
  // Each byte 1 opens a nested list, giving 100000 levels.
  for (int i = 0; i < 100000; ++i) deep += char(1);
  EXPECT_EQ(ErrorOf([&] { TBinaryToText::Convert(deep); }), "Invalid stream format");
}

// Text -> binary -> text -> binary: every value type keeps its type and value on the second
// round, floats with whole values included.
TEST(BinaryToText, SecondRoundTripKeepsEveryValueType) {
  // Whole floats such as 2.0, -0.0, 1E20 and 1234567.0, and whole scaled values such as 2s, -3.0s
  // and 4d, are the cases whose text could read back as an integer.
  const char* const values[] = {"-5",
                                "300",
                                "70000",
                                "5000000000",
                                "$FF",
                                "2.0",
                                "-0.0",
                                "1E20",
                                "1.5",
                                "1234567.0",
                                "2s",
                                "-3.0s",
                                "1.5s",
                                "15000c",
                                "0c",
                                "4d",
                                "1.25d",
                                "'a''b'#13",
                                "#1055",
                                "'Zo'#235",
                                "''",
                                "alClient",
                                "Form2.Button1",
                                "True",
                                "false",
                                "nil",
                                "[akLeft, akTop]",
                                "[]",
                                "[1, $2, -3]",
                                "('x' 1 2.0 (3.0s nil))",
                                "{0A0B}",
                                "<item X = 2.0 end item [3] Y = 1 end>"};
  for (const char* value : values) {
    std::string text = std::string("object A: TX\n  P = ") + value + "\nend\n";
    // The first pass may change the text's layout. So the checks are that text2 gives back the
    // same bin bytes, and that a further round leaves text2 unchanged.
    std::string bin = TTextToBinary::Convert(text);
    std::string text2 = TBinaryToText::Convert(bin);
    EXPECT_EQ(TTextToBinary::Convert(text2), bin) << value << " -> " << text2;
    EXPECT_EQ(TBinaryToText::Convert(TTextToBinary::Convert(text2)), text2) << value;
  }
  // Whole floats keep a decimal point in the text.
  std::string text = TBinaryToText::Convert(TTextToBinary::Convert("object A: TX\n F = 2.0\n G = -0.0\nend"));
  EXPECT_NE(text.find("F = 2.0\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("G = -0.0\r\n"), std::string::npos) << text;
}

// A binary form whose names are not identifiers would give text that reads back as other
// objects: it is refused. Names the text form reads back are taken.
TEST(BinaryToText, NamesMustReadBackAsThemselves) {
  // form wraps one property list in a header and ends it with two zero bytes: no more properties,
  // no children. prop is a name followed by its encoded value, and one is the integer 1.
  auto form = [](const std::string& cls, const std::string& name, const std::string& props) {
    return "TPF0" + Str(cls) + Str(name) + props + Bytes({0, 0});
  };
  auto prop = [](const std::string& name, const std::string& value) { return Str(name) + value; };
  const std::string one = Bytes({2, 1});
  // Each refused name, written as text, would do one of these: smuggle in lines of another object,
  // be empty, start with a digit, have an empty dotted part, or be a keyword in any letter case,
  // even as the first part of a dotted name. Identifier values, set elements and property names
  // inside collection items are checked the same way.
  const std::string refused[] = {
      form("TX\r\n  object B: TY", "A", ""),
      form("TX", "A: TY\r\nend\r\nobject B", ""),
      form("", "A", ""),
      form("1X", "A", ""),
      form("TX", "A", prop("P = 1\r\n  object B: TY\r\n  end\r\n  Q", one)),
      form("TX", "A", prop("", one)),
      form("TX", "A", prop("P.", one)),
      form("TX", "A", prop("P..Q", one)),
      form("TX", "A", prop("end", one)),
      form("TX", "A", prop("Object.Left", one)),
      form("TX", "A", prop("inherited", one)),
      form("TX", "A", prop("INLINE", one)),
      form("TX", "A", prop("P", Bytes({7}) + Str("x\r\n  object B: TY"))),
      form("TX", "A", prop("P", Bytes({7}) + Str("1abc"))),
      form("TX", "A", prop("P", Bytes({11}) + Str("a, b") + Bytes({0}))),
      form("TX", "A", prop("P", Bytes({11}) + Str("-") + Bytes({0}))),
      form("TX", "A", prop("P", Bytes({11}) + Str("$") + Bytes({0}))),
      form("TX", "A", prop("P", Bytes({14, 1}) + prop("end", one) + Bytes({0, 0}))),
      form("TX", "A", prop("P", Bytes({1}) + Bytes({7}) + Str("a b") + Bytes({0}))),
  };
  for (const std::string& bin : refused)
    EXPECT_EQ(ErrorOf([&] { TBinaryToText::Convert(bin); }), "Invalid stream format") << bin;

  // These are taken: an empty object name, and set elements that look like numbers (12, -3, $fF).
  // So are underscores and digits after the first character, a dotted identifier value, and names
  // that only start with a keyword. Inside collection items, object and Inline are taken while end
  // is refused above.
  const std::string taken[] = {
      form("TX", "", prop("Font.Style", Bytes({11}) + Str("fsBold") + Str("12") + Str("-3") + Str("$fF") + Bytes({0}))),
      form("_T9", "a_1", prop("P", Bytes({7}) + Str("Form2.Button1"))),
      form("TX", "A", prop("Items", Bytes({14, 1}) + prop("object", one) + prop("Inline", one) + Bytes({0, 0}))),
      form("TX", "A", prop("Endless", one) + prop("ObjectName", one)),
  };
  for (const std::string& bin : taken) {
    std::string text = TBinaryToText::Convert(bin);
    EXPECT_EQ(TTextToBinary::Convert(text), bin) << text;
  }
}

// One conversion gives at most a fixed multiple of its input; more is the stream's error.
TEST(BinaryToText, OutputIsCappedByTheInputSize) {
  // The limit is 64 bytes of text per input byte plus 65536. At SIZE_MAX it stays at SIZE_MAX
  // instead of wrapping.
  EXPECT_EQ(TBinaryToText::OutputLimit(1000), 1000 * 64 + 65536u);
  EXPECT_EQ(TBinaryToText::OutputLimit(SIZE_MAX), SIZE_MAX);
  // Deep lists of one-byte values: each becomes a line indented by the depth.
  auto deepList = [](int depth, int items) {
    // The value is depth nested lists around items nil values, and each nil is written on its own
    // line, indented by the depth.
    std::string bin = "TPF0" + Str("TX") + Str("A") + Str("P") + std::string(size_t(depth), char(1));
    bin += std::string(size_t(items), char(13));                           // nil
    bin += std::string(size_t(depth), char(0)) + std::string(2, char(0));  // ends of lists, object
    return bin;
  };
  // big is 10313 bytes, so its limit is 10313 * 64 + 65536 = 725568. Its 10000 nil lines, each
  // indented about 300 spaces, need over 3000000.
  std::string big = deepList(150, 10000);
  EXPECT_EQ(ErrorOf([&] { TBinaryToText::Convert(big); }), "Text form too large");
  // With 100 items the text stays well under the 413 * 64 + 65536 = 91968 limit, and it must still
  // read back to the same bytes.
  std::string small = deepList(150, 100);
  std::string text = TBinaryToText::Convert(small);
  EXPECT_LE(text.size(), TBinaryToText::OutputLimit(small.size()));
  EXPECT_EQ(TTextToBinary::Convert(text), small);
}

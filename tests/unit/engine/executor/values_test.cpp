// Conversions between script values and native values, through the real engine.
#include "enginefixture.h"

using qv::Variant;
using qv::VarType;
using qvtest::Engine;
using qvtest::seen;

namespace {

// Expected results of each Variant conversion, written as text; "fail" means the conversion throws
// ConvertError.
struct HandlerCase {
  Variant v;
  const char* asInt;     // expected toInt, or "fail"
  const char* asBool;    // "true"/"false"/"fail"
  const char* asString;  // or "fail"
};

TEST(Variant, HandlerConversionTable) {
  // An empty Variant gives 0, false and "", while null fails every conversion. Floats round halves
  // to even: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2, and 5e9 is outside toInt's range. true
  // converts to -1 and "True". "$1F" and " -0x10" read as hex in toInt, but toBool refuses them.
  const HandlerCase cases[] = {
      {Variant(), "0", "false", ""},
      {Variant::null(), "fail", "fail", "fail"},
      {Variant::int32(-7), "-7", "true", "-7"},
      {Variant::real(2.5), "2", "true", "2.5"},
      {Variant::real(3.5), "4", "true", "3.5"},
      {Variant::real(-2.5), "-2", "true", "-2.5"},
      {Variant::real(5e9), "fail", "true", "5000000000"},
      {Variant::boolean(true), "-1", "true", "True"},
      {Variant::boolean(false), "0", "false", "False"},
      {Variant::bytes("12"), "12", "true", "12"},
      {Variant::bytes("2.5"), "2", "true", "2.5"},
      {Variant::bytes("$1F"), "31", "fail", "$1F"},
      {Variant::bytes(" -0x10"), "-16", "fail", " -0x10"},
      {Variant::bytes("tRuE"), "1", "true", "tRuE"},
      {Variant::bytes("False"), "0", "false", "False"},
      {Variant::bytes("0"), "0", "false", "0"},
      {Variant::bytes("abc"), "fail", "fail", "abc"},
      {Variant::int64(5), "5", "true", "5"},
  };
  for (const HandlerCase& c : cases) {
    SCOPED_TRACE(c.asString);
    // Integers are compared as text through std::to_string, so negative and zero results use the
    // same table form.
    if (std::string(c.asInt) == "fail")
      EXPECT_THROW(c.v.toInt(), qv::ConvertError);
    else
      EXPECT_EQ(std::to_string(c.v.toInt()), c.asInt);
    if (std::string(c.asBool) == "fail")
      EXPECT_THROW(c.v.toBool(), qv::ConvertError);
    else
      EXPECT_EQ(c.v.toBool(), std::string(c.asBool) == "true");
    if (std::string(c.asString) == "fail")
      EXPECT_THROW(c.v.toString(), qv::ConvertError);
    else
      EXPECT_EQ(c.v.toString(), c.asString);
  }
  EXPECT_DOUBLE_EQ(Variant::bytes("1.25").toFloat(), 1.25);
  EXPECT_THROW(Variant::bytes("1,25").toFloat(), qv::ConvertError);
  // Up to 15 significant digits are kept, so 1/3 gives fifteen 3s; large values use the E+
  // exponent form.
  EXPECT_EQ(qv::values::formatFloat(0.1), "0.1");
  EXPECT_EQ(qv::values::formatFloat(1.0 / 3), "0.333333333333333");
  EXPECT_EQ(qv::values::formatFloat(1.5e20), "1.5E+20");
}

TEST(Variant, UserDecimalSeparator) {
  // The separator is global, so it is reset to '.' at the end. While it is ',', a dot is refused.
  qv::values::setDecimalSeparator(',');
  EXPECT_DOUBLE_EQ(Variant::bytes("1,25").toFloat(), 1.25);
  EXPECT_EQ(Variant::real(1.25).toString(), "1,25");
  EXPECT_THROW(Variant::bytes("1.25").toFloat(), qv::ConvertError);
  qv::values::setDecimalSeparator('.');
}

// What one script value becomes in each reading.
struct ReadCase {
  // One script value as a declared parameter sees it (type and typed readings) and as the direct
  // readers see it.
  const char* script;
  VarType valueType;
  const char* typedString;
  int64_t typedInt;
  bool typedBool;
  int64_t readerInt;
  const char* readerString;
  bool readerBool;
};

TEST(ScriptValues, EveryReadingOfEveryKind) {
  Engine& e = Engine::get();
  // Typed integers round halves to even (3.5 gives 4), while the reader gives 3. A typed boolean
  // is true only for 1, true and 'tRUE'. The reader's boolean is true for any non-empty string,
  // '0' included. Arrays and objects read as Null.
  const ReadCase cases[] = {
      {"null", VarType::Null, "", 0, false, 0, "", false},
      {"5", VarType::Int32, "5", 5, false, 5, "5", true},
      {"1", VarType::Int32, "1", 1, true, 1, "1", true},
      {"2.5", VarType::Double, "2.5", 2, false, 2, "2.5", true},
      {"3.5", VarType::Double, "3.5", 4, false, 3, "3.5", true},
      {"-2.5", VarType::Double, "-2.5", -2, false, -2, "-2.5", true},
      {"true", VarType::Bool, "True", 1, true, 1, "1", true},
      {"false", VarType::Bool, "False", 0, false, 0, "", false},
      {"'0'", VarType::Bytes, "0", 0, false, 0, "0", true},
      {"'tRUE'", VarType::Bytes, "tRUE", 0, true, 0, "tRUE", true},
      {"'0x1f'", VarType::Bytes, "0x1f", 31, false, 31, "0x1f", true},
      {"''", VarType::Bytes, "", 0, false, 0, "", false},
      {"[1,2]", VarType::Null, "", 0, false, 0, "", false},
      {"new stdClass", VarType::Null, "", 0, false, 0, "", false},
      {"5000000000", VarType::Int64, "5000000000", 5000000000, false, 5000000000, "5000000000", true},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.script);
    // Each call resets seen, so calls is checked after each one. The extra 0 passed to t_direct
    // meets its two-argument minimum.
    e.run(std::string("t_record1(") + c.script + ");");
    ASSERT_EQ(seen().calls, 1);
    EXPECT_EQ(seen().values[0].type(), c.valueType);
    EXPECT_EQ(seen().typedStrings[0], c.typedString);
    EXPECT_EQ(seen().typedInts[0], c.typedInt);
    EXPECT_EQ(seen().typedBools[0], c.typedBool);
    e.run(std::string("t_direct(") + c.script + ", 0);");
    ASSERT_EQ(seen().calls, 1);
    EXPECT_EQ(seen().readerInts[0], c.readerInt);
    EXPECT_EQ(seen().readerStrings[0], c.readerString);
    EXPECT_EQ(seen().readerBools[0], c.readerBool);
  }
  EXPECT_TRUE(e.takeErrors().empty());
}

TEST(ScriptValues, TextAndBytesReadings) {
  Engine& e = Engine::get();
  e.run("t_record1(\"a\\0b\");");
  // The Variant's bytes stop at the zero byte, while the typed string keeps all three bytes.
  EXPECT_EQ(seen().values[0].rawBytes(), "a");
  EXPECT_EQ(seen().typedStrings[0], std::string("a\0b", 3));
  // Declared result strings are text; the result writer and direct results keep bytes.
  qvtest::nextResult() = Variant::bytes(std::string("p\0q", 3));
  // A declared result of "p\0q" is cut to 1 byte as text, while t_bytes' writer and t_direct's
  // return keep all 3.
  EXPECT_EQ(e.run("echo strlen(t_record1(1)), '|', strlen(t_bytes()), '|', strlen(t_direct(1,2));"), "1|3|3");
}

TEST(ScriptValues, ResultTable) {
  Engine& e = Engine::get();
  // int64, UInt32 and array results give NULL while UInt8 works, a date comes back as the float
  // 2.0, and a wide character arrives as its UTF-8 bytes.
  const std::pair<Variant, const char*> cases[] = {
      {Variant(), "NULL"},
      {Variant::null(), "NULL"},
      {Variant::int32(5), "5"},
      {Variant::int64(5), "NULL"},
      {Variant::ofInt(VarType::UInt8, 200), "200"},
      {Variant::ofInt(VarType::UInt32, 7), "NULL"},
      {Variant::real(1.5), "1.5"},
      {Variant::date(2.0), "2.0"},
      {Variant::boolean(true), "true"},
      {Variant::wide(u"\u0416"), "'\xD0\x96'"},
      {Variant::array({Variant::int32(1)}), "NULL"},
  };
  for (const auto& [v, expected] : cases) {
    SCOPED_TRACE(expected);
    qvtest::nextResult() = v;
    EXPECT_EQ(e.run("echo var_export(t_record1(0), true);"), expected);
  }
  // Resetting the next result keeps later tests on the empty default.
  qvtest::nextResult() = Variant();
}

TEST(ScriptValues, ListReadingAndBuilding) {
  Engine& e = Engine::get();
  e.run("t_record1([10, 'x', true, null]);");
  const auto& l = seen().list;
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(l[0].rawInt(), 10);
  EXPECT_EQ(l[1].rawBytes(), "x");
  EXPECT_EQ(l[2].type(), VarType::Bool);
  EXPECT_EQ(l[3].type(), VarType::Null);
  // Keys are read 0..n-1, not in insertion order; a missing key reads as null.
  e.run("t_record1([1 => 'b', 0 => 'a']);");
  EXPECT_EQ(seen().list[0].rawBytes(), "a");
  e.run("t_record1([5 => 'only']);");
  ASSERT_EQ(seen().list.size(), 1u);
  EXPECT_EQ(seen().list[0].type(), VarType::Null);
  e.run("t_record1([[1], 2.5]);");
  // A nested array element reads as Empty, not Null.
  EXPECT_EQ(seen().list[0].type(), VarType::Empty);
  EXPECT_EQ(seen().list[1].type(), VarType::Double);
  // Building: kinds without a mapping are skipped and leave their key unused.
  EXPECT_EQ(e.run("echo implode(',', array_keys(t_list())), '|', json_encode(t_map());"), "0,2|{\"x\":1,\"z\":\"w\"}");
  qvtest::nextResult() = Variant();
}

}  // namespace

// The calling convention: counts, kinds, names, the catch-all and the library index.
#include "enginefixture.h"

using qvtest::Engine;
using qvtest::seen;

namespace {

// Looks for a type-2 error, the warning code named inline, whose message contains the text. Errors
// of other types are ignored.
bool warned(const std::vector<qvtest::ErrorRecord>& errors, const std::string& text) {
  for (const auto& e : errors)
    if (e.type == 2 /* E_WARNING */ && e.message.find(text) != std::string::npos) return true;
  return false;
}

TEST(Dispatcher, ArgumentCountsAreExact) {
  Engine& e = Engine::get();
  e.takeErrors();
  // t_record4 declares four parameters, so three and five arguments are both refused. The call
  // gives NULL, the handler is never reached and a warning names the function.
  for (const char* call : {"t_record4(1,2,3)", "t_record4(1,2,3,4,5)"}) {
    SCOPED_TRACE(call);
    // Resetting seen makes calls == 0 prove that the handler did not run.
    seen() = {};
    EXPECT_EQ(e.run(std::string("var_export(") + call + ");"), "NULL");
    EXPECT_EQ(seen().calls, 0);
    EXPECT_TRUE(warned(e.takeErrors(), "Wrong parameter count for t_record4()"));
  }
  e.run("t_record4(1,2,3,4);");
  EXPECT_EQ(seen().calls, 1);
  EXPECT_TRUE(e.takeErrors().empty());
}

TEST(Dispatcher, DeclaredKindsAreChecked) {
  Engine& e = Engine::get();
  e.takeErrors();
  struct Case {
    const char* args;
    bool accepted;
  };
  // t_kinds wants a string, integer, float, boolean and array. Null passes for every kind, and so
  // do a boolean for an integer and an integer for a float. The reverse directions are refused.
  const Case cases[] = {
      {"'s', 1, 1.5, true, []", true},    {"null, null, null, null, null", true},
      {"'s', true, 1, false, [1]", true}, {"5, 1, 1.5, true, []", false},  // integer for a string
      {"'s', 1.5, 1.5, true, []", false},                                  // float for an integer
      {"'s', 1, '1', true, []", false},                                    // string for a float
      {"'s', 1, 1, 1, []", false},                                         // integer for a boolean
      {"'s', 1, 1, true, 'a'", false},                                     // string for an array
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    seen() = {};
    e.run(std::string("t_kinds(") + c.args + ");");
    EXPECT_EQ(seen().calls, c.accepted ? 1 : 0);
    auto errors = e.takeErrors();
    EXPECT_EQ(warned(errors, "Wrong parameter type for t_kinds()"), !c.accepted);
  }
}

TEST(Dispatcher, NamesIgnoreCase) {
  Engine& e = Engine::get();
  seen() = {};
  // Each recording call resets seen and sets calls to 1. Two reader values therefore show that
  // t_direct, reached through mixed case, ran last with both arguments.
  e.run("T_RECORD1(1); T_Direct(1, 2);");
  EXPECT_EQ(seen().calls, 1);
  EXPECT_EQ(seen().readerInts.size(), 2u);
}

TEST(Dispatcher, HandlerFailureGivesNullAndScriptGoesOn) {
  Engine& e = Engine::get();
  e.takeErrors();
  // A handler that throws and a failing conversion in t_int each give NULL without recording an
  // error, and the echoes after them still run.
  EXPECT_EQ(e.run("var_export(t_throw(1, 2)); echo '|'; var_export(t_int('abc')); echo '|', t_int('7');"),
            "NULL|NULL|7");
  EXPECT_TRUE(e.takeErrors().empty());
}

TEST(Dispatcher, DeclarationWithoutHandlerAcceptsAnything) {
  Engine& e = Engine::get();
  e.takeErrors();
  // A declaration with no handler gives NULL for zero or three arguments alike, with no count
  // warning.
  EXPECT_EQ(e.run("var_export(t_nohandler()); var_export(t_nohandler(1,2,3));"), "NULLNULL");
  EXPECT_TRUE(e.takeErrors().empty());
}

TEST(Dispatcher, LibraryWithDuplicateNameIsSkippedWhole) {
  Engine& e = Engine::get();
  // The dup library reuses t_record1's name in upper case, so even its unique function is missing.
  // The later library b still registers, giving "01".
  EXPECT_EQ(e.run("echo (int)function_exists('t_unique_in_dup'), (int)function_exists('t_in_b');"), "01");
}

TEST(Dispatcher, DirectFunctionMinimumCount) {
  Engine& e = Engine::get();
  e.takeErrors();
  seen() = {};
  // t_direct was added with a minimum of two arguments, so one argument is refused. Four arguments
  // are all read.
  EXPECT_EQ(e.run("var_export(t_direct(1));"), "NULL");
  EXPECT_EQ(seen().calls, 0);
  EXPECT_TRUE(warned(e.takeErrors(), "Wrong parameter count"));
  e.run("t_direct(1, 2, 3, 4);");
  EXPECT_EQ(seen().readerInts.size(), 4u);
}

}  // namespace

// The worker-context call: the main script's declarations as the import flags say, the
// thread's handle, TThread::__init(), callables of every supported kind, errors.
#include "threadfixture.h"

using qvtest::functionNamed;
using qvtest::ThreadEngine;

namespace {

// Declarations of every kind the main script can make: top-level and conditional functions,
// a function declared by another function's run, classes bound early and at run time
// (interfaces keep a class from early binding), constants from define() and const.
void declareMainScript(ThreadEngine& e) {
  // ThreadEngine::get() is shared by every test, so the declarations run only once; a second run
  // would redeclare the functions and classes.
  static bool done = false;
  if (done) return;
  done = true;
  e.run(R"(
        function top_fn() { return 'top'; }
        if (true) { function cond_fn() { return 'cond'; } } else { function cond_fn() { return 'other'; } }
        function make_inner() { function inner_fn() { return 'inner'; } }
        make_inner();
        class Base { public static function who() { return 'base'; } }
        class Kid extends Base { public static function who() { return 'kid'; } }
        class Counted implements Countable { public function count(): int { return 3; } }
        if (true) { class CondClass { const V = 'cc'; } }
        define('MAIN_CONST', 42);
        const MAIN_LIST = ['a' => 1, 'b' => [2, 3]];
        $mainGlobal = 'main only';
        function body($t) {
            t_report(implode('|', [
                top_fn(), cond_fn(), inner_fn(),
                class_exists('Kid', false) ? Kid::who() . count(new Counted) . CondClass::V : 'noclasses',
                defined('MAIN_CONST') ? MAIN_CONST . json_encode(MAIN_LIST) : 'noconst',
                $GLOBALS['THREAD_SELF'] === $t ? 'self' : 'other',
                isset($GLOBALS['mainGlobal']) ? 'shared' : 'fresh',
            ]));
        }
    )");
}

// body reports one field per declaration kind. "noclasses" appears when classes are not imported
// and "noconst" when constants are not. Functions are always present. THREAD_SELF equals the
// thread argument, and "fresh" shows that the main script's globals are not copied.
TEST(ThreadReplay, MainDeclarationsAsTheImportFlagsSay) {
  ThreadEngine& e = ThreadEngine::get();
  declareMainScript(e);
  ASSERT_TRUE(e.takeErrors().empty());
  struct Case {
    bool classes, constants;
    const char* expected;
  };
  const Case cases[] = {
      {true, true, "top|cond|inner|kid3cc|42{\"a\":1,\"b\":[2,3]}|self|fresh"},
      {false, true, "top|cond|inner|noclasses|42{\"a\":1,\"b\":[2,3]}|self|fresh"},
      {true, false, "top|cond|inner|kid3cc|noconst|self|fresh"},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(e.runInThread(functionNamed("body"), 7001, c.classes, c.constants));
    // Reports are taken after each case so each one is compared alone, and any thread error fails
    // the test with its message.
    EXPECT_EQ(e.takeReports(), std::vector<std::string>{c.expected}) << c.classes << c.constants;
    for (const auto& err : e.takeErrors()) ADD_FAILURE() << err.message;
  }
  EXPECT_TRUE(e.takeErrors().empty());
  // The main context is untouched.
  EXPECT_EQ(e.run("echo cond_fn(), Kid::who(), MAIN_CONST, $mainGlobal;"), "condkid42main only");
}

TEST(ThreadReplay, ThreadInitRunsWhenTheClassExists) {
  ThreadEngine& e = ThreadEngine::get();
  declareMainScript(e);
  e.run("function init_probe($t) { t_report(isset($GLOBALS['inited']) ? 'init ' . $GLOBALS['inited'] : 'no init'); }");
  EXPECT_TRUE(e.runInThread(functionNamed("init_probe"), 1, true, true));
  // TThread is declared only after the first run, so that run reports "no init". Afterwards __init
  // stores the thread's handle, giving "init 77".
  e.run("class TThread { public static function __init() { $GLOBALS['inited'] = $GLOBALS['THREAD_SELF']; } }");
  EXPECT_TRUE(e.runInThread(functionNamed("init_probe"), 77, true, true));
  // Without class import TThread does not exist in the thread, so __init is not called.
  EXPECT_TRUE(e.runInThread(functionNamed("init_probe"), 78, false, true));  // no classes: no TThread
  EXPECT_EQ(e.takeReports(), (std::vector<std::string>{"no init", "init 77", "no init"}));
}

TEST(ThreadReplay, CallableKinds) {
  ThreadEngine& e = ThreadEngine::get();
  auto* b = e.engine.binding();
  e.run(R"(
        class Job { public static function go($t, $x = '') { t_report("static $t"); }
                    public function inst($t) { t_report('instance'); }
                    public function closureIn() { return function($t) { t_report('bound'); }; } }
        $factor = 6; $list = ['x' => [1, 2]];
        t_keep(function ($t) use ($factor, $list) { static $n = 0; $n++;
            t_report('closure ' . ($factor * 7) . ' ' . json_encode($list) . " $n " . top_fn()); });
    )");
  qv::ThreadCallable closure;
  std::string why;
  // exportCallable turns the kept PHP value into a portable callable; on failure, why holds the
  // reason.
  ASSERT_TRUE(b->exportCallable(e.kept, closure, why)) << why;
  EXPECT_EQ(closure.kind, qv::ThreadCallable::Closure);
  EXPECT_TRUE(e.runInThread(closure, 3));
  // Both runs report "1" from the static counter, because each thread context starts its statics
  // fresh.
  EXPECT_TRUE(e.runInThread(closure, 3));  // statics start fresh in each context

  // String, array and fromCallable forms all export. The three Job::go forms each report "static
  // 5", while the top_fn form runs but reports nothing, which is why five reports are expected in
  // all.
  const char* byName[] = {"'Job::go'", "['Job', 'go']", "Closure::fromCallable('Job::go')",
                          "Closure::fromCallable('top_fn')"};
  for (const char* code : byName) {
    e.run(std::string("t_keep(") + code + ");");
    qv::ThreadCallable c;
    ASSERT_TRUE(b->exportCallable(e.kept, c, why)) << code << why;
    e.runInThread(c, 5);
  }
  EXPECT_EQ(e.takeReports(),
            (std::vector<std::string>{"closure 42 {\"x\":[1,2]} 1 top", "closure 42 {\"x\":[1,2]} 1 top", "static 5",
                                      "static 5", "static 5"}));
  EXPECT_TRUE(e.takeErrors().empty());

  // What cannot leave its context is refused with a reason.
  const char* refused[] = {"[new Job, 'inst']", "(new Job)->closureIn()", "function() use ($obj) {}"};
  e.run("$obj = new Job;");
  for (const char* code : refused) {
    e.run(std::string("t_keep(") + code + ");");
    qv::ThreadCallable c;
    // why is cleared so a non-empty value must come from this refusal.
    why.clear();
    EXPECT_FALSE(b->exportCallable(e.kept, c, why)) << code;
    EXPECT_FALSE(why.empty()) << code;
  }
}

// The same closure-making code run again and again is one unit for the threads: its closure
// and the functions of other units still reach them.
TEST(ThreadReplay, CodeRunAgainStillGivesItsClosures) {
  ThreadEngine& e = ThreadEngine::get();
  auto* b = e.engine.binding();
  declareMainScript(e);
  const std::string code = "t_keep(function ($t) { t_report('again ' . top_fn()); });";
  // The same closure code runs three times. kept holds the closure from the last run, and
  // after_repeats, declared later, must still reach threads.
  for (int i = 0; i < 3; ++i) e.run(code);
  e.run("function after_repeats($t) { t_report('after'); }");
  qv::ThreadCallable closure;
  std::string why;
  ASSERT_TRUE(b->exportCallable(e.kept, closure, why)) << why;
  EXPECT_TRUE(e.runInThread(closure, 11));
  EXPECT_TRUE(e.runInThread(functionNamed("after_repeats"), 12));
  EXPECT_EQ(e.takeReports(), (std::vector<std::string>{"again top", "after"}));
  EXPECT_TRUE(e.takeErrors().empty());
}

TEST(ThreadReplay, ErrorsInTheThreadReachTheHostAsThreadErrors) {
  ThreadEngine& e = ThreadEngine::get();
  e.takeErrors();
  e.run("function failing($t) { $x = $undefined_here; nope_missing(); t_report('not reached'); }");
  // failing returns false after a warning and a call to an undefined function, and a missing body
  // also returns false.
  EXPECT_FALSE(e.runInThread(functionNamed("failing"), 9));
  EXPECT_FALSE(e.runInThread(functionNamed("no_such_body"), 9));
  auto errors = e.takeErrors();
  // At least three thread errors are expected: the undefined-variable warning (type 2), the
  // undefined-function error, and the missing body.
  ASSERT_GE(errors.size(), 3u);
  EXPECT_EQ(errors[0].type, 2);  // the warning, and the code went on
  EXPECT_NE(errors[1].message.find("nope_missing"), std::string::npos);
  for (const auto& err : errors) EXPECT_TRUE(err.inThread) << err.message;
  EXPECT_TRUE(e.takeReports().empty());
  EXPECT_EQ(e.run("echo 'main fine';"), "main fine");
}

TEST(ThreadReplay, ThreadsStartedFromThreadsSeeTheMainDeclarations) {
  ThreadEngine& e = ThreadEngine::get();
  declareMainScript(e);
  // t_nested starts body from inside a thread; body's report arrives before outer's, and it sees
  // the same main declarations.
  e.run("function outer($t) { t_report('outer ' . (t_nested('body', $t + 1) ? 'ok' : 'failed')); }");
  EXPECT_TRUE(e.runInThread(functionNamed("outer"), 500));
  EXPECT_EQ(e.takeReports(),
            (std::vector<std::string>{"top|cond|inner|kid3cc|42{\"a\":1,\"b\":[2,3]}|self|fresh", "outer ok"}));
}

TEST(ThreadReplay, ValuesCrossAsCopies) {
  ThreadEngine& e = ThreadEngine::get();
  auto* b = e.engine.binding();
  // The value has nested arrays, a float, true, null and an embedded NUL byte, all of which must
  // survive export and import.
  e.run("t_keep(['k' => 'v', 5 => [1.5, true, null, \"a\\0b\"]]);");
  qv::PortableValue p;
  ASSERT_TRUE(b->exportValue(e.kept, p));
  qv::StoredValue back = b->importValue(p);
  e.run("function same($a) { t_report(var_export($a === ['k' => 'v', 5 => [1.5, true, null, \"a\\0b\"]], true)); }");
  std::vector<qv::StoredValue> args = {back};
  // same() compares with ===, so "true" means the imported copy is identical in keys, types and
  // bytes.
  EXPECT_TRUE(e.main->Call(b->makeValue(qv::Variant::bytes("same")), args));
  EXPECT_EQ(e.takeReports(), std::vector<std::string>{"true"});
  e.run("t_keep(new ArrayObject());");
  // An object such as ArrayObject cannot be exported, so exportValue returns false.
  EXPECT_FALSE(b->exportValue(e.kept, p));
}

}  // namespace

// Running code: delimiters, requests, constants, errors, restart.
#include "enginefixture.h"

#include <thread>

using qvtest::Engine;

namespace {

TEST(Executor, DelimiterWrapping) {
  Engine& e = Engine::get();
  // Code without a tag runs as code. With a tag, the text around it is echoed and only the tagged
  // part runs, and __FILE__ reads "-".
  EXPECT_EQ(e.run("echo 'plain';"), "plain");
  EXPECT_EQ(e.run("before<? echo 'in'; ?>after"), "beforeinafter");
  EXPECT_EQ(e.run("<?php echo __FILE__;"), "-");
  // The flag is set back afterwards because every later test uses the same executor.
  e.executor->UseDelimiters = false;
  EXPECT_EQ(e.run("<? echo 'off';"), "off");
  e.executor->UseDelimiters = true;
}

TEST(Executor, RequestPersistsAcrossRuns) {
  Engine& e = Engine::get();
  // All runs share one request, so the variable, function and class defined here are still there
  // in the next run.
  e.run("$persist = 41; function persisted() { return 1; } class Persisted {}");
  EXPECT_EQ(e.run("echo $persist + persisted(), class_exists('Persisted') ? 'y' : 'n';"), "42y");
  EXPECT_EQ(e.run("echo $_SERVER['PHP_SELF'], '|', isset($_SERVER['IP_ADDRESS']) ? 'ip' : '';"), "_|ip");
}

TEST(Executor, ConstantsAndSettings) {
  Engine& e = Engine::get();
  // clTest comes from the fixture's setConstants; the two ini values are the settings the engine
  // applies.
  EXPECT_EQ(e.run("echo clTest, '|', ini_get('register_argc_argv'), '|', ini_get('implicit_flush');"), "-5|0|1");
}

TEST(Executor, ErrorsReachTheHandlerAndTheHostSurvives) {
  Engine& e = Engine::get();
  e.takeErrors();
  // An undefined function is fatal, so the run does not complete.
  e.run("nope_undefined();");
  EXPECT_FALSE(e.executor->lastRunCompleted());
  e.run("function (");
  e.run("throw new RuntimeException('boom');");
  e.run("$x = [] + 1;");              // TypeError: fatal
  e.run("echo $undefinedVariable;");  // a warning: reported, code goes on
  auto errors = e.takeErrors();
  // Five runs each report one error, in order: fatal type 1, parse error type 4, the uncaught
  // exception, the TypeError and the warning of type 2.
  ASSERT_EQ(errors.size(), 5u);
  EXPECT_EQ(errors[0].type, 1);
  EXPECT_NE(errors[0].message.find("Call to undefined function nope_undefined()"), std::string::npos);
  EXPECT_EQ(errors[0].file, "-");
  EXPECT_EQ(errors[1].type, 4);  // parse error
  EXPECT_NE(errors[2].message.find("boom"), std::string::npos);
  EXPECT_EQ(errors[4].type, 2);
  // The engine still runs code normally afterwards.
  EXPECT_EQ(e.run("echo 1 + 1;"), "2");
  EXPECT_TRUE(e.executor->lastRunCompleted());
  // Notices and deprecations are not reported.
  e.run("$a = []; $s = \"$a\"; class Dyn {} $d = new Dyn; $d->p = 1;");
  for (const auto& err : e.takeErrors()) EXPECT_EQ(err.type, 2) << err.message;
}

TEST(Executor, FatalErrorInNestedRunLeavesOuterCodeRunning) {
  Engine& e = Engine::get();
  e.takeErrors();
  // A callback runs code that dies; the outer code keeps going.
  e.run("function t_outer_cb() { return 'cb'; }");
  // A function name wrapped as a stored value is called directly. The call dies, so Call returns
  // false, yet the next run still prints.
  qv::StoredValue fn = e.engine.binding()->makeValue(qv::Variant::bytes("nope_in_callback"));
  std::vector<qv::StoredValue> none;
  EXPECT_FALSE(e.executor->Call(fn, none));
  EXPECT_EQ(e.run("echo 'still';"), "still");
  e.takeErrors();
}

// Errors raised by built-in functions name the function: the request has started.
TEST(Executor, BuiltinErrorsNameTheirFunction) {
  Engine& e = Engine::get();
  e.takeErrors();
  e.run("hex2bin('abc');");
  auto errors = e.takeErrors();
  ASSERT_EQ(errors.size(), 1u);
  // The message starts with the function's name, which needs the request to have started.
  EXPECT_EQ(errors[0].message, "hex2bin(): Hexadecimal input string must have an even length");
  EXPECT_EQ(e.run("try { new DateTimeZone('Nowhere/Land'); } catch (Exception $x) { echo $x->getMessage(); }"),
            "DateTimeZone::__construct(): Unknown or bad timezone (Nowhere/Land)");
  // The constructor's warning became the caught exception's message, so no error is recorded.
  EXPECT_TRUE(e.takeErrors().empty());  // the warning became the exception: no error to report
  std::string inWorker;
  // A worker thread must attach to the binding before building its own executor. It ends the
  // request and releases the engine state before that executor goes out of scope, and detaches
  // only afterwards.
  std::thread worker([&e, &inWorker] {
    e.engine.binding()->attachThread();
    {
      qv::TpsvPHP w(&e.engine);
      // The @ hides the warning, but error_get_last still holds it, named by its function, in the
      // worker too.
      inWorker = w.RunCode("echo @hex2bin('abc') === false ? error_get_last()['message'] : '';");
      w.EndRequest();
      w.releaseEngineState();
    }
    e.engine.binding()->detachThread();
  });
  worker.join();
  EXPECT_EQ(inWorker, "hex2bin(): Hexadecimal input string must have an even length");
}

TEST(Executor, StandardStreamsAndArguments) {
  Engine& e = Engine::get();
  EXPECT_EQ(e.run("echo get_resource_type(STDIN), get_resource_type(STDOUT), get_resource_type(STDERR);"),
            "streamstreamstream");
  // $argv is not defined until SetArguments is called.
  EXPECT_EQ(e.run("echo isset($argv) ? 'set' : 'none';"), "none");
  e.executor->SetArguments({"app.php", "a", "b c"});
  EXPECT_EQ(e.run("echo json_encode([$argv, $argc, $_SERVER['argv'], $_SERVER['argc']]);"),
            R"([["app.php","a","b c"],3,["app.php","a","b c"],3])");
  // Clearing the arguments keeps them out of later tests.
  e.executor->SetArguments({});
}

// Uncaught exceptions go to the script's exception handler, from run code and from calls made
// from outside any script code; one that the handler throws is reported in its place.
TEST(Executor, UncaughtExceptionsReachTheExceptionHandler) {
  Engine& e = Engine::get();
  e.takeErrors();
  // The handler appends each message to the global $caught, so a later run can list what reached
  // it.
  e.run(
      "$caught = []; set_exception_handler(function ($x) { $GLOBALS['caught'][] = $x->getMessage(); });"
      "function t_throws() { throw new RuntimeException('in call'); }");
  e.run("throw new Exception('in run');");
  EXPECT_FALSE(e.executor->lastRunCompleted());
  qv::StoredValue fn = e.engine.binding()->makeValue(qv::Variant::bytes("t_throws"));
  std::vector<qv::StoredValue> none;
  // The handler caught the exception, but Call still reports failure.
  EXPECT_FALSE(e.executor->Call(fn, none));
  EXPECT_EQ(e.run("echo implode(',', $caught);"), "in run,in call");
  EXPECT_TRUE(e.takeErrors().empty());

  // If the handler throws, the new exception is reported as uncaught in place of the one handled.
  // The Call comes first here, so its error is first.
  e.run("set_exception_handler(function ($x) { throw new LogicException('again: ' . $x->getMessage()); });");
  EXPECT_FALSE(e.executor->Call(fn, none));
  e.run("throw new Exception('in run');");
  auto errors = e.takeErrors();
  ASSERT_EQ(errors.size(), 2u);
  // rfind from position 0 returning 0 checks the message prefix; text after it is allowed.
  EXPECT_EQ(errors[0].message.rfind("Uncaught LogicException: again: in call", 0), 0u) << errors[0].message;
  EXPECT_EQ(errors[1].message.rfind("Uncaught LogicException: again: in run", 0), 0u) << errors[1].message;

  // exit() in the handler ends the code quietly.
  e.run("set_exception_handler(function ($x) { exit(); });");
  e.run("throw new Exception('quiet');");
  EXPECT_TRUE(e.takeErrors().empty());
  // Removing the handler leaves the shared engine as later tests expect it.
  e.run("set_exception_handler(null);");
  EXPECT_EQ(e.run("echo 'after';"), "after");
}

TEST(Executor, CallWritesBackReferenceArguments) {
  Engine& e = Engine::get();
  e.run("function t_byref(&$a, $b) { $a = $a . $b; return 'r'; }");
  auto* b = e.engine.binding();
  std::vector<qv::StoredValue> args = {b->makeValue(qv::Variant::bytes("x")), b->makeValue(qv::Variant::int32(5))};
  qv::StoredValue result;
  // The first parameter is taken by reference, so Call writes "x" . 5, that is "x5", back into
  // args[0] and returns "r" through result.
  ASSERT_TRUE(e.executor->Call(b->makeValue(qv::Variant::bytes("t_byref")), args, &result));
  EXPECT_EQ(qv::gValueOps->readString(args[0].get()), "x5");
  EXPECT_EQ(qv::gValueOps->readString(result.get()), "r");
}

TEST(Executor, RestartGivesAFreshEngine) {
  Engine& e = Engine::get();
  e.run("function before_restart() {}");
  // Starting an active engine throws, and so does stopping a stopped one; a run on a stopped
  // engine prints nothing.
  EXPECT_THROW(e.engine.StartupEngine(), qv::EngineError);
  e.stop();
  EXPECT_THROW(e.engine.ShutdownEngine(), qv::EngineError);
  EXPECT_EQ(e.run("echo 'down';"), "");
  e.start();
  // After a restart, the function from before is gone, but t_int works again: the test functions
  // come back with each start.
  EXPECT_EQ(e.run("echo function_exists('before_restart') ? 'old' : 'fresh', '|', t_int('12');"), "fresh|12");
  e.stop();
  // A second stop and start must work as well as the first.
  e.start();
  EXPECT_EQ(e.run("echo strtoupper('again');"), "AGAIN");
}

}  // namespace

namespace {

// Executors belong to the thread that uses them: each worker runs code in its own engine
// context while the main executor keeps its own state.
TEST(Executor, WorkerThreadsRunInTheirOwnContexts) {
  Engine& e = Engine::get();
  e.run("$mainOnly = 'main';");
  std::vector<std::string> outputs(3);
  std::vector<std::thread> workers;
  // Each worker attaches, runs in its own executor, ends its request and detaches. The sum of
  // 0..19999 is 19999 × 20000 / 2 = 199990000; $mainOnly is not visible there, and t_int echoes
  // the worker's index.
  for (int i = 0; i < 3; ++i) {
    workers.emplace_back([&e, &outputs, i] {
      e.engine.binding()->attachThread();
      {
        qv::TpsvPHP worker(&e.engine);
        outputs[i] = worker.RunCode(
            "$s = 0; for ($k = 0; $k < 20000; $k++) { $s += $k; } echo $s, '|', "
            "isset($mainOnly) ? 'shared' : 'own', '|', t_int('" +
            std::to_string(i) + "');");
        worker.EndRequest();
        worker.releaseEngineState();
      }
      e.engine.binding()->detachThread();
    });
  }
  for (auto& w : workers) w.join();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(outputs[i], "199990000|own|" + std::to_string(i));
  // The main executor's variable survives the workers.
  EXPECT_EQ(e.run("echo $mainOnly;"), "main");
}

}  // namespace

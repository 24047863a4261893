/*
 * Exercises Processes against the real system: shell-style splitting of a command line without
 * running a shell, spawning with the exit code reported back through wait, termination, failing
 * spawns with an error text, and matching snapshot entries by path or file name.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "os/processes.h"

using qv::os::Processes;

// Words as a shell splits them, without running one.
TEST(Processes, SplitsCommandLinesAsAShell) {
  // Double quotes keep a backslash before characters other than quote, backslash and dollar;
  // single quotes keep everything; an unclosed quote or a trailing backslash is taken as it
  // stands.
  struct Case {
    const char* line;
    std::vector<std::string> words;
  } cases[] = {
      {"", {}},
      {"   \t ", {}},
      {"a  b\tc", {"a", "b", "c"}},
      {R"("two words" 'it''s' x"y"z)", {"two words", "its", "xyz"}},
      {R"("" '' end)", {"", "", "end"}},
      {R"("a \"q\" \\ \$ \x")", {R"(a "q" \ $ \x)"}},
      {R"('a \" b')", {R"(a \" b)"}},
      {R"(a\ b \'c)", {"a b", "'c"}},
      {"\"unterminated word", {"unterminated word"}},
      {"trailing\\", {"trailing\\"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Processes::splitCommandLine(c.line), c.words) << c.line;
}

TEST(Processes, SpawnedProgramsAreWaitedForWithTheirExitCode) {
  int code = -1;
  pid_t pid = Processes::spawn({"sh", "-c", "exit 7"});
  ASSERT_GT(pid, 0);
  EXPECT_TRUE(Processes::wait(pid, -1, &code));
  EXPECT_EQ(code, 7);

  pid = Processes::spawn({"sleep", "30"});
  ASSERT_GT(pid, 0);
  // A 50 ms wait on a running sleep times out and returns false.
  EXPECT_FALSE(Processes::wait(pid, 50));
  EXPECT_TRUE(Processes::terminate(pid));
  EXPECT_TRUE(Processes::wait(pid, 5000, &code));
  // After terminate the code is 128 + 9, so wait reports a death by signal as 128 plus the signal
  // number.
  EXPECT_EQ(code, 128 + 9);

  std::string error;
  EXPECT_EQ(Processes::spawn({"/no/such/program"}, {}, &error), -1);
  EXPECT_FALSE(error.empty());
  // A missing working folder also makes spawn return -1.
  EXPECT_EQ(Processes::spawn({"pwd"}, "/no/such/folder", &error), -1);
}

TEST(Processes, NamesMatchAsPathOrFileNameWithoutCase) {
  Processes::Entry e{1, 0, "/usr/bin/Sleep"};
  for (const char* yes : {"sleep", "SLEEP", "/usr/bin/sleep", "/USR/BIN/SLEEP"})
    EXPECT_TRUE(Processes::matches(e, yes));
  // A bare name is compared with the file name only and a path with the whole path, so partial
  // names and relative paths fail.
  for (const char* no : {"", "sle", "bin/sleep", "/usr/bin/sleep2", "usr/bin/sleep"})
    EXPECT_FALSE(Processes::matches(e, no));
  bool self = false;
  for (const Processes::Entry& p : Processes::snapshot())
    if (p.pid == ::getpid()) self = p.exe == Processes::ownExecutable() && p.uid == ::getuid();
  EXPECT_TRUE(self) << "the snapshot lists this process by its executable";
}

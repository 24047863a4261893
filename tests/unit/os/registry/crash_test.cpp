// A process killed while it writes leaves the registry and its hive files as they were
// before some complete change: every value read afterwards is one that was written whole.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "os/registry.h"

namespace {

using qv::os::Registry;
using qv::os::RegKind;
using qv::os::RegValue;

// Builds a 4096-byte string value of one repeated character, so any mix of two writes shows up as
// two different bytes.
RegValue text(char c) {
  RegValue v;
  v.kind = RegKind::String;
  v.bytes.assign(4096, c);
  return v;
}

TEST(RegistryCrash, KilledWriterLeavesWholeValuesAndHives) {
  std::filesystem::path home = std::filesystem::temp_directory_path() / ("qvregcrash" + std::to_string(getpid()));
  std::filesystem::create_directories(home);
  // Each run gets its own config folder named after the pid, removed at the end.
  setenv("XDG_CONFIG_HOME", home.c_str(), 1);
  std::string hive = (home / "saved.hive").string();
  {
    Registry r;
    ASSERT_TRUE(r.openKey("Crash", true));
    // The key and a first whole value exist before any child starts, so every reader finds
    // something to check.
    r.writeValue("v", text('a'));
  }
  for (int round = 0; round < 3; ++round) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child loops until killed, rewriting v, cycling through 50 other names and saving the key
    // to the hive every tenth round.
    if (child == 0) {
      Registry r;
      r.openKey("Crash", false);
      for (int i = 0;; ++i) {
        r.writeValue("v", text(char('a' + i % 26)));
        r.writeValue("n" + std::to_string(i % 50), text('z'));
        if (i % 10 == 0) r.saveKey("\\Crash", hive);
      }
    }
    // Each round waits longer, 150, 200 then 250 ms, so the kill lands at a different point of the
    // cycle.
    usleep(150000 + 50000 * round);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    Registry r;
    ASSERT_TRUE(r.openKey("Crash", false));
    std::optional<RegValue> v = r.readValue("v");
    ASSERT_TRUE(v.has_value());
    ASSERT_EQ(v->bytes.size(), 4096u);
    EXPECT_EQ(v->bytes.find_first_not_of(v->bytes[0]), std::string::npos) << "a value written in part";
    // The hive may be absent if no save finished before the kill; when present it must restore.
    if (std::filesystem::exists(hive)) {
      ASSERT_TRUE(r.createKey("\\Restored"));
      EXPECT_TRUE(r.restoreKey("\\Restored", hive)) << "a hive file written in part";
    }
  }
  std::filesystem::remove_all(home);
}

}  // namespace

/*
 * Tests LaunchState::create and activate() against executables built as host bytes with an
 * optional payload appended. Payload::bytes() builds the payload from named entries, each with a
 * digest that is computed unless a test sets it. create() takes the executable path, the arguments
 * and a temporary folder. From them it derives the program, module, engine and configuration
 * folders, checks the digests, and writes php.ini into a folder named after the md5 of the whole
 * executable. The fixture makes a fresh scratch folder for each test and moves the current folder
 * to "elsewhere", so relative paths and the restored current folder can both be checked.
 * activate() hands out one action, then Kind::None on every later call.
 */
#include "startup/launchstate.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "buildsettings.h"
#include "engine/codec.h"
#include "support/scratchdir.h"

using qv::LaunchAction;
using qv::LaunchState;
using namespace qv::test;
using Kind = LaunchAction::Kind;

namespace {

// Wraps the data in start and end markers that both carry the entry name; Payload::bytes() builds
// every entry through this helper.
std::string entry(const std::string& upperName, const std::string& data) {
  return "SO!#" + upperName + "\xB6" + data + "EO!#" + upperName;
}

// The payload a packer writes, in the order the format requires.
struct Payload {
  // Defaults that pass every check, so each test changes only the one field it is about.
  std::string script = "<? echo 'hello'; ?>";
  std::string modules = "php_gd2.dll,php_curl.dll";
  std::string ini = "memory_limit=64M\n";
  std::string size = "4096";
  // An empty field makes bytes() compute md5Hex of the build prefix plus the data. A non-empty
  // field is written as it is, which is how tests plant wrong digests.
  std::string launcherHash, modulesHash, iniHash;  // computed when left empty

  std::string bytes() const {
    using qv::codec::md5Hex;
    namespace b = qv::build;
    // The LAUNCHER digest covers the scrambled text, not the plain script, so a test that supplies
    // its own launcher digest must scramble first, as RefusedDigests does.
    std::string scrambled = qv::codec::scramble(script, b::kLauncherKey);
    std::string out = entry("LAUNCHER", scrambled);
    out += entry("LAUNCHER.HASH", launcherHash.empty() ? md5Hex(b::kLauncherPrefix, scrambled) : launcherHash);
    out += entry("MODULES", modules);
    out += entry("MODULES.HASH", modulesHash.empty() ? md5Hex(b::kModulesPrefix, modules) : modulesHash);
    out += entry("MODULES_M", "php_mbstring.dll");
    out += entry("PHPTS.SIZE", size);
    // With ini empty, both PHPINI entries are left out of the payload; EngineSizeParsing relies on
    // this.
    if (!ini.empty()) {
      out += entry("PHPINI", ini);
      out += entry("PHPINI.HASH", iniHash.empty() ? md5Hex(b::kConfigPrefix, ini) : iniHash);
    }
    return out;
  }
};

class LaunchStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::mkdir((dir / "temp").c_str(), 0700);
    ::mkdir((dir / "elsewhere").c_str(), 0700);
    // Relative arguments are then resolved against "elsewhere", not the executable's folder, and
    // tests can check that start-up leaves this current folder unchanged.
    ASSERT_EQ(::chdir((dir / "elsewhere").c_str()), 0);
  }
  // Writes an executable (host bytes + payload) and computes its launch state.
  LaunchState start(const std::string& payload, std::vector<std::string> args = {},
                    const std::string& exe = "bin/app") {
    // The host bytes come first, so configFolderOf(host + payload) names the same folder create()
    // chooses.
    writeBytes(dir / exe, host + payload);
    // An explicit temporary folder keeps the test inside the scratch folder; only
    // DefaultTemporaryFolderIsThePrivateOne leaves it out.
    return LaunchState::create(dir / exe, std::move(args), temp());
  }
  std::string temp() const { return dir / "temp/"; }
  std::string configFolderOf(const std::string& exeBytes) const {
    // For example, temp() + "QRV30/" + the 32 hex digits of md5 over the whole executable + "/".
    return temp() + "QRV30/" + qv::codec::md5Hex(exeBytes) + "/";
  }

  ScratchDir dir;
  // The literal is split because a hex escape runs on over hex digits: written as one literal, the
  // "E" would become part of "\x7F".
  const std::string host =
      "\x7F"
      "ELF host program";
};

TEST_F(LaunchStateTest, WithoutPayloadOpensConsoleOnce) {
  LaunchState state = start("");
  EXPECT_EQ(state.outcome, LaunchState::Outcome::Ready);
  EXPECT_FALSE(state.packed);
  EXPECT_EQ(state.progDir, dir / "bin/");
  EXPECT_EQ(state.moduleDir, dir / "bin/ext/");
  EXPECT_EQ(state.engineDir, dir / "bin/engine/");
  EXPECT_EQ(state.configDir, "");
  EXPECT_EQ(state.activate().kind, Kind::Console);
  EXPECT_EQ(state.activate().kind, Kind::None);
}

TEST_F(LaunchStateTest, CoreFolderBesideExecutableWinsOverEngine) {
  struct Case {
    std::vector<std::string> folders;
    std::string engineDir;
  };
  // With no extra folders, or only "engine", the engine folder is engine/. Whenever "core" exists,
  // it wins, even beside "engine".
  const Case cases[] = {{{}, "engine/"}, {{"engine"}, "engine/"}, {{"core"}, "core/"}, {{"engine", "core"}, "core/"}};
  int n = 0;
  for (const auto& c : cases) {
    // Each case gets its own executable folder, so folders made for one case cannot affect the
    // next; n - 1 recovers this case's index after the post-increment.
    std::string exe = "case" + std::to_string(n++) + "/app";
    for (const auto& f : c.folders)
      std::filesystem::create_directories(dir / ("case" + std::to_string(n - 1) + "/" + f));
    LaunchState state = start("", {}, exe);
    EXPECT_EQ(state.engineDir, dir / ("case" + std::to_string(n - 1) + "/" + c.engineDir));
  }
}

TEST_F(LaunchStateTest, FirstArgumentSetsProgDirAndAction) {
  writeBytes(dir / "elsewhere/sub/app.dqz", "<? project ?>");
  writeBytes(dir / "proj/main.dqz", "<? absolute ?>");
  struct Case {
    std::vector<std::string> args;
    std::string progDir;
    Kind kind;
    std::string path;
    std::string code;
  };
  // A .dqz argument moves progDir to the project's folder, and with no argument progDir is the
  // executable's folder. "-run" and a bare "plain" leave progDir empty. An upper-case ".DQZ" or a
  // ".php" path still sets progDir but gives Console, so only a lower-case ".dqz" counts as a
  // project.
  const Case cases[] = {
      // Relative project: exe folder + its folder, while the file is read from the current one.
      {{"sub/app.dqz"}, dir / "bin/sub/", Kind::RunProject, "sub/app.dqz", "<? project ?>"},
      {{dir / "proj/main.dqz"}, dir / "proj/", Kind::RunProject, dir / "proj/main.dqz", "<? absolute ?>"},
      {{"-run", "/abs/script.php"}, "", Kind::RunFile, "/abs/script.php", ""},
      {{"-run"}, "", Kind::RunFile, "", ""},
      {{dir / "proj/main.DQZ"}, dir / "proj/", Kind::Console, "", ""},
      {{"/some/where/file.php"}, "/some/where/", Kind::Console, "", ""},
      {{"plain"}, "", Kind::Console, "", ""},
      {{}, dir / "bin/", Kind::Console, "", ""},
  };
  for (const auto& c : cases) {
    std::string label = c.args.empty() ? "(none)" : c.args[0];
    LaunchState state = start("", c.args);
    EXPECT_EQ(state.progDir, c.progDir) << label;
    // The module and engine folders stay beside the executable whatever the argument is.
    EXPECT_EQ(state.moduleDir, dir / "bin/ext/") << label;
    EXPECT_EQ(state.engineDir, dir / "bin/engine/") << label;
    LaunchAction action = state.activate();
    EXPECT_EQ(action.kind, c.kind) << label;
    EXPECT_EQ(action.path, c.path) << label;
    EXPECT_EQ(action.code, c.code) << label;
  }
}

TEST_F(LaunchStateTest, UnreadableProjectIsReported) {
  // "gone.dqz" is looked up from the current folder, where it does not exist; the error names the
  // path.
  LaunchAction action = start("", {"gone.dqz"}).activate();
  EXPECT_EQ(action.kind, Kind::ProjectUnreadable);
  EXPECT_EQ(action.path, "gone.dqz");
  EXPECT_NE(action.error.find("gone.dqz"), std::string::npos);
}

TEST_F(LaunchStateTest, PackedRunsDescrambledLauncherAndExtractsConfiguration) {
  Payload payload;
  LaunchState state = start(payload.bytes(), {dir / "proj/x.dqz"});
  ASSERT_EQ(state.outcome, LaunchState::Outcome::Ready) << state.error;
  EXPECT_TRUE(state.packed);
  // In a packed program the argument is not a project, so progDir stays the executable's folder.
  EXPECT_EQ(state.progDir, dir / "bin/");  // the argument does not move it
  EXPECT_EQ(state.modules, payload.modules);
  EXPECT_EQ(state.modulesM, "php_mbstring.dll");
  EXPECT_EQ(state.integrity, 4096);

  std::string folder = configFolderOf(host + payload.bytes());
  EXPECT_EQ(state.configDir, folder);
  EXPECT_EQ(readBytes(folder + "php.ini"), payload.ini);
  // Start-up leaves the current folder as the program was started with, whether the
  // configuration was written (first start) or found (later starts).
  EXPECT_EQ(cwd() + "/", dir / "elsewhere/");
  // The second start finds the configuration written by the first and reports the same folder.
  EXPECT_EQ(start(payload.bytes(), {dir / "proj/x.dqz"}).configDir, folder);
  EXPECT_EQ(cwd() + "/", dir / "elsewhere/");

  LaunchAction action = state.activate();
  EXPECT_EQ(action.kind, Kind::RunLauncher);
  EXPECT_EQ(action.code, payload.script);
  // activate() is one-shot: after the launcher action it gives None.
  EXPECT_EQ(state.activate().kind, Kind::None);
}

TEST_F(LaunchStateTest, RefusedDigests) {
  using qv::codec::md5Hex;
  Payload badLauncher;
  // A digest that matches nothing.
  badLauncher.launcherHash = std::string(32, '0');
  Payload upperLauncher;
  upperLauncher.launcherHash =
      md5Hex(qv::build::kLauncherPrefix, qv::codec::scramble(upperLauncher.script, qv::build::kLauncherKey));
  // Upper-casing the correct lower-case hex digest is enough for it to be refused, so the
  // comparison is case-sensitive.
  for (char& c : upperLauncher.launcherHash) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const Payload& p : {badLauncher, upperLauncher}) {
    LaunchState state = start(p.bytes());
    EXPECT_TRUE(state.packed);
    // A refused launcher still lets configuration be extracted; only the action is withheld.
    EXPECT_FALSE(state.configDir.empty());
    EXPECT_EQ(state.activate().kind, Kind::None);
  }

  // A wrong module list drops the launcher before anything else is read or written.
  Payload badModules;
  // The digest uses a different prefix, so the module list does not verify.
  badModules.modulesHash = md5Hex("wrong!", badModules.modules);
  LaunchState state = start(badModules.bytes(), {"/x/y.php"});
  EXPECT_TRUE(state.packed);
  EXPECT_EQ(state.launcherText, "");
  EXPECT_EQ(state.integrity, std::nullopt);
  EXPECT_EQ(state.configDir, "");
  EXPECT_EQ(state.progDir, dir / "bin/");
  EXPECT_EQ(state.activate().kind, Kind::None);
  // Nothing was written: the configuration folder for these bytes was never created.
  EXPECT_FALSE(exists(configFolderOf(host + badModules.bytes())));
}

TEST_F(LaunchStateTest, WrongConfigurationDigestEndsProcessWithoutWriting) {
  Payload payload;
  // Without the prefix the configuration digest fails. The state asks for the process to end, and
  // not even the QRV30 folder is created.
  payload.iniHash = qv::codec::md5Hex(payload.ini);  // digest without the prefix
  LaunchState state = start(payload.bytes());
  EXPECT_EQ(state.outcome, LaunchState::Outcome::EndProcess);
  EXPECT_FALSE(exists(temp() + "QRV30"));
}

TEST_F(LaunchStateTest, ConfigurationFolderFollowsExecutableBytes) {
  Payload payload;
  LaunchState first = start(payload.bytes(), {}, "one/app");
  // Different host bytes give a different md5, so each executable gets its own configuration
  // folder.
  writeBytes(dir / "two/app", "other host" + payload.bytes());
  LaunchState second = LaunchState::create(dir / "two/app", {}, temp());
  ASSERT_NE(first.configDir, second.configDir);
  EXPECT_EQ(readBytes(first.configDir + "php.ini"), payload.ini);
  EXPECT_EQ(readBytes(second.configDir + "php.ini"), payload.ini);

  // Starting the same executable again leaves the file alone; changed bytes are rewritten.
  struct stat before {
  }, after{};
  ASSERT_EQ(::stat((first.configDir + "php.ini").c_str(), &before), 0);
  LaunchState again = LaunchState::create(dir / "one/app", {}, temp());
  ASSERT_EQ(::stat((first.configDir + "php.ini").c_str(), &after), 0);
  EXPECT_EQ(again.configDir, first.configDir);
  // The same inode shows the existing file was kept rather than replaced when its content already
  // matched.
  EXPECT_EQ(before.st_ino, after.st_ino);

  // Changed content is detected on the next start and the file is written again.
  writeBytes(first.configDir + "php.ini", "tampered");
  LaunchState::create(dir / "one/app", {}, temp());
  EXPECT_EQ(readBytes(first.configDir + "php.ini"), payload.ini);
}

TEST_F(LaunchStateTest, ConfigurationNeverFollowsPlantedLinks) {
  Payload payload;
  ::mkdir((dir / "trap").c_str(), 0700);
  // With QRV30 a symlink into "trap", start-up fails with an error and leaves "trap" empty.
  ASSERT_EQ(::symlink((dir / "trap").c_str(), (temp() + "QRV30").c_str()), 0);
  LaunchState state = start(payload.bytes());
  EXPECT_EQ(state.outcome, LaunchState::Outcome::Failed);
  EXPECT_FALSE(state.error.empty());
  EXPECT_EQ(std::filesystem::directory_iterator(dir / "trap"), std::filesystem::directory_iterator());

  // A link in place of php.ini is replaced, never written through.
  ::unlink((temp() + "QRV30").c_str());
  std::string folder = configFolderOf(host + payload.bytes());
  std::filesystem::create_directories(folder);
  writeBytes(dir / "trap/victim", "keep");
  // The victim keeps its content and php.ini ends up as a regular file with the payload's
  // configuration, so the link was replaced.
  ASSERT_EQ(::symlink((dir / "trap/victim").c_str(), (folder + "php.ini").c_str()), 0);
  EXPECT_EQ(start(payload.bytes()).outcome, LaunchState::Outcome::Ready);
  EXPECT_EQ(readBytes(dir / "trap/victim"), "keep");
  EXPECT_EQ(readBytes(folder + "php.ini"), payload.ini);
}

TEST_F(LaunchStateTest, DefaultTemporaryFolderIsThePrivateOne) {
  ::mkdir((dir / "runtime").c_str(), 0700);
  ::setenv("XDG_RUNTIME_DIR", (dir / "runtime").c_str(), 1);
  Payload payload;
  writeBytes(dir / "bin/app", host + payload.bytes());
  LaunchState state = LaunchState::create(dir / "bin/app", {});
  ::unsetenv("XDG_RUNTIME_DIR");
  EXPECT_EQ(state.configDir, dir / ("runtime/QRV30/" + qv::codec::md5Hex(host + payload.bytes()) + "/"));
  EXPECT_TRUE(exists(state.configDir + "php.ini"));
}

TEST_F(LaunchStateTest, EngineSizeParsing) {
  // Surrounding spaces and CR/LF and a leading sign are accepted. Empty text, trailing letters,
  // hex notation, or a value too large for int64 give nullopt.
  const std::pair<std::string, std::optional<std::int64_t>> cases[] = {
      {"4096", 4096},
      {" 77\r\n", 77},
      {"+5", 5},
      {"-3", -3},
      {"", std::nullopt},
      {"12ab", std::nullopt},
      {"0x10", std::nullopt},
      {"99999999999999999999", std::nullopt},
  };
  for (const auto& [text, value] : cases) {
    Payload payload;
    payload.size = text;
    payload.ini.clear();
    EXPECT_EQ(start(payload.bytes()).integrity, value) << text;
  }
}

TEST_F(LaunchStateTest, MissingExecutableFails) {
  // Even when the executable cannot be opened, progDir is still derived from its path, and packed
  // stays false.
  LaunchState state = LaunchState::create(dir / "nothing/app", {}, temp());
  EXPECT_EQ(state.outcome, LaunchState::Outcome::Failed);
  EXPECT_NE(state.error.find("Cannot open file"), std::string::npos);
  EXPECT_EQ(state.progDir, dir / "nothing/");
  EXPECT_FALSE(state.packed);
}

}  // namespace

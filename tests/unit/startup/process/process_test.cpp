// The executable as a whole: where it finds its engine, and how it hands folders to scripts.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

struct Outcome {
  int exitCode;
  std::string stderrText;
};

// Runs a command with the host's test environment; returns its exit code and stderr.
Outcome runProcess(const std::string& command) {
  fs::path err = fs::temp_directory_path() / ("qv_proc_" + std::to_string(::getpid()) + ".err");
  std::string full =
      "QUORVALE_UNATTENDED=1 QT_QPA_PLATFORM=offscreen timeout " + command + " >/dev/null 2>" + err.string();
  int rc = std::system(full.c_str());
  std::ifstream in(err);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  fs::remove(err);
  return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, text};
}

// A copy of the executable and its binding in a fresh folder, with or without the engine.
fs::path installCopy(const std::string& folderName, bool withEngine) {
  fs::path dir = fs::temp_directory_path() / folderName;
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::path build = QV_BUILD_DIR;
  fs::copy_file(build / "quorvale", dir / "quorvale");
  fs::copy_file(build / "libquorvale_engine.so", dir / "libquorvale_engine.so");
  if (withEngine) fs::copy_file(build / "libphp.so", dir / "libphp.so");
  return dir;
}

std::string shellQuote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

TEST(Process, MissingEngineLibraryIsReportedAndEndsTheProgram) {
  fs::path dir = installCopy("qv no engine", false);
  Outcome o = runProcess("30 " + shellQuote((dir / "quorvale").string()) + " -run nothing.php");
  EXPECT_EQ(o.exitCode, 0);
  EXPECT_NE(o.stderrText.find("PHP engine is not loaded"), std::string::npos) << o.stderrText;

  // A file that is not a library is no better.
  std::ofstream(dir / "libphp.so") << "not a library";
  o = runProcess("30 " + shellQuote((dir / "quorvale").string()) + " -run nothing.php");
  EXPECT_NE(o.stderrText.find("PHP engine is not loaded"), std::string::npos) << o.stderrText;
  fs::remove_all(dir);
}

TEST(Process, FolderGlobalsSurviveQuotesBackslashesAndOpenTags) {
  const std::string name = "qv it's a \\ odd <? folder";
  fs::path dir = installCopy(name, true);
  fs::path script = dir / "show.php";
  std::ofstream(script) << "<?php fwrite(fopen('php://stderr','w'), 'MODULEDIR=' . $moduleDir . \"\\n\");"
                           " application_terminate();";
  Outcome o = runProcess("30 " + shellQuote((dir / "quorvale").string()) + " -run " + shellQuote(script.string()));
  EXPECT_EQ(o.exitCode, 0);
  // The script sees the folder as it is: each backslash once.
  std::string expected = dir.string() + "/ext/";
  EXPECT_NE(o.stderrText.find("MODULEDIR=" + expected + "\n"), std::string::npos) << o.stderrText;
  fs::remove_all(dir);
}

// php.ini beside the engine folder wins over one in the application folder.
TEST(Process, ConfigurationFileSearch) {
  fs::path dir = installCopy("qv ini search", true);
  fs::create_directories(dir / "engine");
  std::ofstream(dir / "engine" / "php.ini") << "memory_limit=77M\n";
  fs::create_directories(dir / "app");
  std::ofstream(dir / "app" / "php.ini") << "memory_limit=55M\n";
  std::ofstream(dir / "app" / "x.dqz") << "";
  fs::path script = dir / "show.php";
  std::ofstream(script) << "<?php fwrite(fopen('php://stderr','w'), 'LIMIT=' . ini_get('memory_limit') . ' INI=' "
                           ". php_ini_loaded_file() . \"\\n\"); application_terminate();";
  std::string exe = shellQuote((dir / "quorvale").string());
  Outcome o = runProcess("30 " + exe + " -run " + shellQuote(script.string()));
  EXPECT_NE(o.stderrText.find("LIMIT=77M INI=" + (dir / "engine" / "php.ini").string()), std::string::npos)
      << o.stderrText;
  fs::remove(dir / "engine" / "php.ini");
  o = runProcess("30 " + exe + " -run " + shellQuote(script.string()));
  EXPECT_NE(o.stderrText.find("LIMIT=128M INI="), std::string::npos) << o.stderrText;
  fs::remove_all(dir);
}

TEST(Process, RunWithMissingFileRunsNothing) {
  fs::path dir = installCopy("qv missing script", true);
  // Nothing runs and nothing ends the program: the message loop keeps waiting.
  Outcome o = runProcess("--signal=TERM 3 " + shellQuote((dir / "quorvale").string()) + " -run /nonexistent/x.php");
  EXPECT_EQ(o.exitCode, 124);  // still waiting when the timeout ended it
  EXPECT_EQ(o.stderrText.find("[message]"), std::string::npos) << o.stderrText;
  fs::remove_all(dir);
}

}  // namespace

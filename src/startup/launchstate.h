// Launch state of the process: what the payload of the running executable holds, the
// application's folders, and the extracted engine configuration. Computed once when the
// launcher form is created; its activation then decides what runs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "startup/launchaction.h"

namespace qv {

struct LaunchState {
  enum class Outcome {
    Ready,       // go on starting
    EndProcess,  // the configuration failed its digest: end now, silently, before any window
    Failed,      // the executable or the configuration file could not be read or written: `error`
  };

  // Opens the executable as the container image and computes the state. `args` are the
  // command-line arguments after the program name. `tempFolder` is the user's temporary
  // folder; empty means the private per-user folder.
  static LaunchState create(const std::string& exePath, std::vector<std::string> args,
                            const std::string& tempFolder = {});
  // The same over the image already loaded into the container.
  static LaunchState fromImage(const std::string& exePath, std::vector<std::string> args,
                               const std::string& tempFolder = {});

  // Decides what to run; only the first call does, later calls give Kind::None.
  LaunchAction activate();

  // The process's launch state, filled by the startup code.
  static LaunchState& current();

  Outcome outcome = Outcome::Ready;
  std::string error;

  bool packed = false;
  std::string launcherText;    // scrambled
  std::string launcherDigest;  // "Launcher.hash"
  std::string modules;         // "Modules", used only through its digest
  std::string modulesM;        // "Modules_M", read and not used
  // "phpts.size" as a decimal integer; empty when missing or not a number, which the
  // engine's integrity test must treat as a failure.
  std::optional<std::int64_t> integrity;

  std::string exeDir;     // folder of the executable, with "/"
  std::string progDir;    // the application's folder ("" after -run with a path without folder)
  std::string moduleDir;  // exe folder + "ext/"
  std::string engineDir;  // exe folder + "core/" when that exists, else + "engine/"
  std::string configDir;  // <temp>/QRV30/<digest of the executable>/, "" without configuration

  std::vector<std::string> args;
  bool activated = false;

 private:
  void setFolders(const std::string& exePath);
  void readPayload(const std::string& tempFolder);
  void extractConfiguration(const std::string& tempFolder);
  void adjustProgDir();
};

}  // namespace qv

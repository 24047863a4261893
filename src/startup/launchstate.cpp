/*
 * Reads the running executable's payload entries into a LaunchState and decides from them, or from
 * the command line, what runs. create opens the executable image, and fromImage then sets the
 * folders, reads the launcher and module list with their digests, extracts the engine
 * configuration to a per-image temp folder and sets progDir. activate then does its work only
 * once. A packed image whose launcher matches its digest yields the launcher text passed through
 * codec::scramble. Otherwise the first argument picks a project file, a -run script or the
 * console. current holds the one shared state of the process.
 */
#include "startup/launchstate.h"

#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <vector>

#include "buildsettings.h"
#include "engine/codec.h"
#include "os/atomicfile.h"
#include "os/filesys.h"
#include "os/privatetemp.h"
#include "payload/exestream.h"

namespace qv {
namespace {

// Entry names are built from lower-case texts: the container upper-cases them.
constexpr char kLauncher[] = "launcher";
constexpr char kLauncherHash[] = "launcher.hash";
constexpr char kModules[] = "modules";
constexpr char kModulesHash[] = "modules.hash";
constexpr char kModulesM[] = "modules_m";
constexpr char kEngineSize[] = "phpts.size";
constexpr char kConfig[] = "phpini";
constexpr char kConfigHash[] = "phpini.hash";
constexpr char kProjectExt[] = ".dqz";

// The extension: from the last "." that comes after the last "/".
std::string extension(const std::string& path) {
  std::size_t dot = path.rfind('.');
  std::size_t slash = path.rfind('/');
  // A dot before the last slash is part of a folder name: "/p/app.dqz" gives ".dqz", "/p.v/app"
  // gives "".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  return path.substr(dot);
}

// Surrounding whitespace and one leading '+' are allowed: " +42\n" gives 42, while "", "4x2" or a
// number past the int64 range give nullopt.
std::optional<std::int64_t> parseDecimal(std::string_view text) {
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  std::int64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

LaunchState LaunchState::create(const std::string& exePath, std::vector<std::string> args,
                                const std::string& tempFolder) {
  TExeStream exe;
  std::string error;
  // On success the state comes from the opened image and the stream's pages are released
  // afterwards; on failure only args and folders are set and the open error is kept.
  if (exe.open(exePath, &error)) {
    LaunchState state = fromImage(exePath, std::move(args), tempFolder);
    TExeStream::releasePages();
    return state;
  }
  LaunchState state;
  state.args = std::move(args);
  state.setFolders(exePath);
  state.outcome = Outcome::Failed;
  state.error = error;
  return state;
}

LaunchState LaunchState::fromImage(const std::string& exePath, std::vector<std::string> args,
                                   const std::string& tempFolder) {
  LaunchState state;
  state.args = std::move(args);
  state.setFolders(exePath);
  state.readPayload(tempFolder);
  return state;
}

void LaunchState::setFolders(const std::string& exePath) {
  exeDir = FileSys::absoluteFolder(exePath);
  progDir = exeDir;
  moduleDir = exeDir + "ext/";
  // "core/" wins whenever that folder exists beside the executable.
  engineDir = exeDir + (FileSys::isDirectory(exeDir + "core") ? "core/" : "engine/");
}

void LaunchState::readPayload(const std::string& tempFolder) {
  TExeStream exe;
  launcherText = exe.read(kLauncher);
  launcherDigest = exe.read(kLauncherHash);
  // Without a launcher entry the image stays unpacked and no configuration is extracted.
  if (!launcherText.empty()) {
    // A module list that fails its digest drops the launcher: packed, but nothing runs.
    std::string list = exe.read(kModules);
    // The module list is accepted only when its prefixed MD5 matches the stored digest.
    if (codec::md5Hex(build::kModulesPrefix, list) != exe.read(kModulesHash)) {
      launcherText.clear();
      launcherDigest.clear();
      packed = true;
      return;
    }
    modules = std::move(list);
    modulesM = exe.read(kModulesM);
    integrity = parseDecimal(exe.read(kEngineSize));
    packed = true;
    extractConfiguration(tempFolder);
    // A refused or failed configuration returns here, and progDir keeps exeDir from setFolders.
    if (outcome != Outcome::Ready) return;
  }
  adjustProgDir();
}

void LaunchState::extractConfiguration(const std::string& tempFolder) {
  TExeStream exe;
  std::string ini = exe.read(kConfig);
  // No configuration entry leaves configDir empty and outcome Ready.
  if (ini.empty()) return;
  if (codec::md5Hex(build::kConfigPrefix, ini) != exe.read(kConfigHash)) {
    outcome = Outcome::EndProcess;
    return;
  }
  std::string imageDigest;
  // The digest of the whole image names the subfolder, so each distinct executable gets a
  // configuration folder of its own.
  TExeStream::withImage([&](std::string_view bytes) { imageDigest = codec::md5Hex(bytes); });

  // When no base folder is found, the subfolder step is skipped and the error filled by
  // PrivateTemp::folder is kept.
  std::string base = tempFolder.empty() ? PrivateTemp::folder(&error) : tempFolder;
  std::string folder = base.empty() ? std::string() : PrivateTemp::makeSubfolders(base, "QRV30/" + imageDigest, &error);
  if (folder.empty()) {
    outcome = Outcome::Failed;
    return;
  }
  configDir = folder;
  std::string current;
  // An existing php.ini with the same contents is left as it is, so it is not rewritten on every
  // start.
  if (FileSys::read(folder + "php.ini", current, nullptr, /*noFollow=*/true) && current == ini) return;
  // Written straight to its absolute path: start-up leaves the current folder as it was.
  if (!AtomicFile::write(folder + "php.ini", ini, &error)) outcome = Outcome::Failed;
}

void LaunchState::adjustProgDir() {
  const std::string first = args.empty() ? std::string() : args[0];
  if (packed) {
    progDir = exeDir;
  } else if (extension(first) == kProjectExt) {
    // first cannot be empty here because its extension matched; a relative path such as "p/a.dqz"
    // gives exeDir plus the folder part of "p/a.dqz".
    progDir = first[0] == '/' ? FileSys::folderPart(first) : exeDir + FileSys::folderPart(first);
  } else if (!first.empty()) {
    // Any other non-empty first argument takes its own folder part.
    progDir = FileSys::folderPart(first);
  }
}

LaunchAction LaunchState::activate() {
  LaunchAction action;
  if (activated) return action;
  activated = true;
  if (packed) {
    // A launcher that fails its digest gives Kind::None, so nothing runs.
    if (codec::md5Hex(build::kLauncherPrefix, launcherText) != launcherDigest) return action;
    action.kind = LaunchAction::Kind::RunLauncher;
    action.code = codec::scramble(launcherText, build::kLauncherKey);
    return action;
  }
  const std::string first = args.empty() ? std::string() : args[0];
  if (extension(first) == kProjectExt) {
    action.path = first;
    // A failed read puts its message in action.error and keeps the path for display.
    if (FileSys::read(first, action.code, &action.error))
      action.kind = LaunchAction::Kind::RunProject;
    else
      action.kind = LaunchAction::Kind::ProjectUnreadable;
  } else if (first == "-run") {
    action.kind = LaunchAction::Kind::RunFile;
    // "-run" with no argument after it gives an empty path.
    action.path = args.size() > 1 ? args[1] : std::string();
  } else {
    action.kind = LaunchAction::Kind::Console;
  }
  return action;
}

LaunchState& LaunchState::current() {
  static LaunchState state;
  return state;
}

}  // namespace qv

// The one thing the launcher form's activation starts; the startup code carries it out.
#pragma once

#include <string>

namespace qv {

struct LaunchAction {
  enum class Kind {
    None,               // nothing runs (already activated, or the launcher was refused)
    RunLauncher,        // strip the console, run `code` with delimiter mode on
    RunProject,         // run `code`, the text of the project file `path`
    ProjectUnreadable,  // the project file `path` could not be read: show `error`, end
    RunFile,            // run the script file `path` (nothing when it is missing)
    Console,            // make the console the main form and show it
  };
  Kind kind = Kind::None;
  std::string code;
  std::string path;
  std::string error;
};

}  // namespace qv

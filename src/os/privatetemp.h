// The user's private temporary folder: $XDG_RUNTIME_DIR when it is a private folder of this
// user, else a per-user folder "quorvale-<uid>" under $TMPDIR or /tmp, mode 0700.
#pragma once

#include <string>
#include <string_view>

namespace qv {

class PrivateTemp {
 public:
  // The folder, ending with "/", created when missing. A per-user folder that is a symbolic
  // link or belongs to someone else is never used; a fresh folder of this process replaces
  // it. Empty, with the reason in `error`, when no private folder can be made.
  static std::string folder(std::string* error = nullptr);
  // Removes, with its content, the fresh folder `folder` made for this process (if any); the
  // host calls it when it ends (also registered with atexit). Later calls of `folder` make a new one.
  static void removeCreated();

  // Creates the folders of `relative` ("a/b") below `base` one level at a time, each 0700
  // and owned by this user, without following symbolic links. Returns base + relative + "/",
  // or empty with the reason in `error`.
  static std::string makeSubfolders(const std::string& base, std::string_view relative, std::string* error = nullptr);
};

}  // namespace qv

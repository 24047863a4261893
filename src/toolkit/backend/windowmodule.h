#pragma once
// Window parts of large components ship as modules beside the executable and are opened the
// first time such a window is made, so programs that never make one never load their libraries.
#include <string>

namespace qv {

// The executable's folder, with a trailing slash ("./" when it cannot be read).
std::string ExecutableFolder();

// Opens the module `file` from the executable's folder. On failure prints "<what>: <reason>"
// and returns null.
void* OpenWindowModule(const char* file, const char* what);

}  // namespace qv

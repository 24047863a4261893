/*
 * Finds the executable's folder through the /proc/self/exe link and opens a shared module from
 * there with dlopen, printing the loader's error to stderr when that fails.
 */
#include "toolkit/backend/windowmodule.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>

namespace qv {

std::string ExecutableFolder() {
  char buf[4096];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return "./";
  std::string p(buf, size_t(n));
  return p.substr(0, p.rfind('/') + 1);
}

void* OpenWindowModule(const char* file, const char* what) {
  std::string path = ExecutableFolder() + file;
  // RTLD_NOW resolves every symbol at load, so a missing dependency fails here.
  void* h = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!h) {
    const char* why = dlerror();
    std::fprintf(stderr, "%s: %s\n", what, why ? why : path.c_str());
  }
  return h;
}

}  // namespace qv

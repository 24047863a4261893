// Crash-safe file writing: the bytes go to a temporary file in the target's folder, which
// is flushed and then renamed over the target, so readers see the old or the new file.
#pragma once

#include <string>
#include <string_view>

namespace qv {

class AtomicFile {
 public:
  // An existing regular file keeps its permission bits; a new one gets 0666 less the umask.
  static bool write(const std::string& path, std::string_view bytes, std::string* error = nullptr);
  // The result gets exactly the permission bits `mode` (0..0777), whatever the umask.
  static bool write(const std::string& path, std::string_view bytes, unsigned mode, std::string* error = nullptr);

 private:
  static bool writeImpl(const std::string& path, std::string_view bytes, int mode, std::string* error);
};

}  // namespace qv

// A fresh folder for one test, removed with its content afterwards, plus small file helpers.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace qv::test {

// Owns one unique folder for a test; copying is deleted so only one destructor removes it.
class ScratchDir {
 public:
  ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "qvtest-XXXXXX").string();
    // mkdtemp fills in the XXXXXX in place; if it fails, path_ stays empty.
    path_ = ::mkdtemp(pattern.data()) ? pattern + "/" : std::string();
  }
  ~ScratchDir() {
    std::error_code ec;
    // Owner permissions are restored first so remove_all can enter folders a test made unreadable.
    // Errors are collected in ec and ignored.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(path_, ec);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  // The folder, ending with "/".
  const std::string& path() const { return path_; }
  // Plain concatenation, relying on path_ ending with "/".
  std::string operator/(const std::string& rel) const { return path_ + rel; }

 private:
  std::string path_;
};

inline void writeBytes(const std::string& path, const std::string& bytes) {
  // Creates any missing parent folders first, so tests can name nested paths directly.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

inline bool exists(const std::string& path) { return std::filesystem::exists(path); }

inline unsigned modeOf(const std::string& path) {
  struct stat st {};
  // lstat reports a symlink's own mode rather than its target's; a missing path gives 0.
  return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

inline std::string cwd() { return std::filesystem::current_path().string(); }

}  // namespace qv::test

// Small file-system helpers: whole-file reading, folder tests and creation.
#pragma once

#include <string>

namespace qv {

class FileSys {
 public:
  // Reads the whole file (any size that fits in memory). With noFollow a symbolic link in
  // the last path component is refused. On failure `out` is left unchanged.
  static bool read(const std::string& path, std::string& out, std::string* error = nullptr, bool noFollow = false);
  static bool isDirectory(const std::string& path);
  static bool isRegularFile(const std::string& path);
  // Permission bits of an existing file, or -1.
  static int permissions(const std::string& path);
  // Creates the folder and its missing parents (following links as any user path does).
  static bool makeFolders(const std::string& path, std::string* error = nullptr);
  // The folder part of a path, with its "/" ("" when the path has none).
  static std::string folderPart(const std::string& path);
  // The folder of a path made absolute against the current directory, with its "/".
  static std::string absoluteFolder(const std::string& path);
};

}  // namespace qv

// The payload container: named entries appended to a file, each written as
//   "SO!#" NAME 0xB6  data  "EO!#" NAME
// with NAME upper-cased by a fixed byte table. There is no index and no length field; an
// entry is its name's first start marker, closed by the first end marker after its data
// start that ends the file or is followed by the next entry's start tag.
//
// One in-memory image per process is shared by every TExeStream: opening a file replaces
// it, edits stay in memory until saved. All entry operations act on that image and are
// safe to call from several threads.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace qv {

class ByteStream;

class TExeStream {
 public:
  // Reads the whole file into the shared image and remembers the path (the running
  // program's own file is mapped instead of copied). On failure the image is left as it was.
  bool open(const std::string& path, std::string* error = nullptr);
  // The path this object was opened with (empty before open).
  const std::string& path() const { return path_; }

  // Places bytes in the shared image as if read from `originPath` (no file is read).
  static void loadImage(std::string bytes, const std::string& originPath);
  // Calls `visit` with the image's bytes under the image lock; `visit` must not call back
  // into the container.
  static void withImage(const std::function<void(std::string_view bytes)>& visit);
  // The path the image was last opened from.
  static std::string imagePath();
  // Gives back the resident pages of an image mapped from the running program; they are
  // read again from the file when next needed.
  static void releasePages();

  // Number of "SO!#" occurrences that start no later than the eleventh-last byte.
  int count() const;
  // Name of entry `index` (1-based, in order of its start tag): the bytes up to the next 0xB6.
  std::string name(int index) const;
  bool exists(std::string_view name) const;
  // The first entry of this name; empty when missing or malformed.
  std::string read(std::string_view name) const;
  // Writes the entry at position 0 of the stream (no truncation), then rewinds it.
  bool readInto(std::string_view name, ByteStream& stream) const;
  // Creates the path's folder when needed, then writes the entry with the write-file rule.
  bool extract(std::string_view name, const std::string& path, std::string* error = nullptr) const;

  // Appends an entry; an existing entry of this name stays first.
  bool add(std::string_view name, std::string_view bytes);
  bool addFromStream(std::string_view name, ByteStream& stream);
  bool addFromFile(std::string_view name, const std::string& path, std::string* error = nullptr);
  // Removes the first entry of this name; a missing or malformed one is left alone.
  void erase(std::string_view name);
  // Writes the whole image with the write-file rule; the result keeps the permission bits
  // of the file the image was opened from, so a saved executable stays executable.
  bool save(const std::string& path, std::string* error = nullptr) const;

  // Write-file rule: empty bytes write nothing; otherwise the current directory becomes the
  // folder of the image's file, a relative path is taken from there, and the file is
  // replaced atomically.
  static bool writeFile(const std::string& path, std::string_view bytes, std::string* error = nullptr);

  // Name upper-casing of the entry markers (Windows-1251 upper case, fixed on every system).
  static unsigned char upperByte(unsigned char byte);
  static std::string upperName(std::string_view name);
  // Scripts may write either separator; paths handed to the container use "/".
  static std::string scriptPath(std::string_view path);

  // First occurrence of `needle` at or after `from`; linear in the haystack's length.
  static std::size_t find(std::string_view haystack, std::string_view needle, std::size_t from = 0);

 private:
  std::string path_;
};

}  // namespace qv

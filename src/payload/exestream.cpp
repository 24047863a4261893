#include "payload/exestream.h"

#include <string.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <vector>

#include "os/atomicfile.h"
#include "os/filesys.h"
#include "payload/bytestream.h"

namespace qv {
namespace {

constexpr std::size_t npos = std::string_view::npos;
constexpr char kNameEnd = '\xB6';

// The process's image of one file. The running program's own file is mapped rather than
// copied (the system refuses writes to a running executable, so the mapping stays valid):
// only the pages a search touches are read, and they can be given back. The first edit
// turns the mapping into an owned copy.
struct Image {
  std::mutex lock;
  std::string bytes;
  const char* mapped = nullptr;
  std::size_t mappedSize = 0;
  int mappedFd = -1;  // the mapped file, open for the tag scan
  // Offsets of every start tag, found by one scan and kept until the image changes.
  std::optional<std::vector<std::size_t>> tags;
  std::string path;    // as opened
  std::string folder;  // absolute folder of `path` with "/", empty when not from a file
  int mode = -1;       // permission bits of the opened file

  std::string_view view() const { return mapped ? std::string_view(mapped, mappedSize) : std::string_view(bytes); }
  void unmap() {
    if (mapped) ::munmap(const_cast<char*>(mapped), mappedSize);
    if (mappedFd >= 0) ::close(mappedFd);
    mapped = nullptr;
    mappedSize = 0;
    mappedFd = -1;
  }
  // The bytes to edit: a mapped image is copied first.
  std::string& owned() {
    if (mapped) {
      bytes.assign(mapped, mappedSize);
      unmap();
    }
    tags.reset();
    return bytes;
  }
  void replace(std::string newBytes, const char* map, std::size_t mapSize, int mapFd) {
    unmap();
    bytes.swap(newBytes);
    mapped = map;
    mappedSize = mapSize;
    mappedFd = mapFd;
    tags.reset();
  }
};

Image& image() {
  static Image shared;
  return shared;
}

constexpr std::array<unsigned char, 256> kUpper = [] {
  std::array<unsigned char, 256> t{};
  for (int i = 0; i < 256; ++i) t[i] = static_cast<unsigned char>(i);
  for (int i = 0x61; i <= 0x7A; ++i) t[i] = static_cast<unsigned char>(i - 0x20);
  for (int i = 0xE0; i <= 0xFF; ++i) t[i] = static_cast<unsigned char>(i - 0x20);
  const int pairs[][2] = {{0x83, 0x81}, {0x90, 0x80}, {0x9A, 0x8A}, {0x9C, 0x8C}, {0x9D, 0x8D},
                          {0x9E, 0x8E}, {0x9F, 0x8F}, {0xA2, 0xA1}, {0xB3, 0xB2}, {0xB4, 0xA5},
                          {0xB8, 0xA8}, {0xBA, 0xAA}, {0xBC, 0xA3}, {0xBE, 0xBD}, {0xBF, 0xAF}};
  for (auto& p : pairs) t[p[0]] = static_cast<unsigned char>(p[1]);
  return t;
}();

// The program holds its tags only in lower case and upper-cases them at run time, so the
// executable's own bytes never contain a marker that a search over the file would find.
volatile const char kStartTagLower[4] = {'s', 'o', '!', '#'};
volatile const char kEndTagLower[4] = {'e', 'o', '!', '#'};

std::string tag(volatile const char* lower) {
  std::string out(4, '\0');
  for (int i = 0; i < 4; ++i) out[i] = static_cast<char>(kUpper[static_cast<unsigned char>(lower[i])]);
  return out;
}

std::string startMarker(std::string_view name) { return tag(kStartTagLower) + TExeStream::upperName(name) + kNameEnd; }

std::string endMarker(std::string_view name) { return tag(kEndTagLower) + TExeStream::upperName(name); }

// Offsets of `tag` in a mapped file, read through a small buffer: faulting in each page of
// the mapping costs several times more than copying it, and the scan runs at every start.
// None when a read fails, so that the caller searches the mapping instead.
std::optional<std::vector<std::size_t>> scanFile(int fd, std::size_t size, const std::string& tag) {
  constexpr std::size_t kChunk = 64 * 1024;
  std::unique_ptr<char[]> buf(new (std::nothrow) char[kChunk]);
  if (!buf) return std::nullopt;
  std::vector<std::size_t> found;
  // Each read keeps the last tag.size() - 1 bytes of the one before, so a tag across two
  // reads is seen whole.
  const std::size_t keep = tag.size() - 1;
  std::size_t base = 0, have = 0;  // file offset of buf[0], bytes in buf
  while (base + have < size) {
    ssize_t n = ::pread(fd, buf.get() + have, std::min(kChunk - have, size - base - have), off_t(base + have));
    if (n <= 0) return std::nullopt;
    have += std::size_t(n);
    std::string_view view(buf.get(), have);
    for (std::size_t p = TExeStream::find(view, tag); p != npos; p = TExeStream::find(view, tag, p + 1))
      found.push_back(base + p);
    std::size_t carry = std::min(keep, have);
    std::memmove(buf.get(), buf.get() + have - carry, carry);
    base += have - carry;
    have = carry;
  }
  return found;
}

// The start tags of the image in order. A tag cannot overlap itself, so these are all of them.
const std::vector<std::size_t>& startTags(Image& img) {
  if (!img.tags) {
    const std::string startTag = tag(kStartTagLower);
    if (img.mapped && img.mappedFd >= 0) img.tags = scanFile(img.mappedFd, img.mappedSize, startTag);
    if (!img.tags) {
      std::vector<std::size_t> found;
      std::string_view bytes = img.view();
      for (std::size_t p = TExeStream::find(bytes, startTag); p != npos; p = TExeStream::find(bytes, startTag, p + 1))
        found.push_back(p);
      img.tags = std::move(found);
    }
  }
  return *img.tags;
}

// The first occurrence of a start marker: every one begins with a start tag.
std::size_t findStart(Image& img, std::string_view marker) {
  std::string_view bytes = img.view();
  for (std::size_t p : startTags(img))
    if (bytes.substr(p, marker.size()) == marker) return p;
  return npos;
}

// The running program's file is mapped when `path` names it; null otherwise or on failure.
// `mapFd` then stays open on the file.
const char* mapIfRunningProgram(const std::string& path, std::size_t& size, int& mapFd) {
  char self_path[4096];
  ssize_t n = ::readlink("/proc/self/exe", self_path, sizeof self_path - 1);
  if (n <= 0) return nullptr;
  self_path[n] = '\0';
  struct stat self, st;
  if (::stat(self_path, &self) != 0) return nullptr;
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  void* map = MAP_FAILED;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_dev == self.st_dev && st.st_ino == self.st_ino &&
      st.st_size > 0) {
    size = std::size_t(st.st_size);
    map = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
  }
  if (map == MAP_FAILED) {
    ::close(fd);
    return nullptr;
  }
  mapFd = fd;
  return static_cast<const char*>(map);
}

struct Span {
  std::size_t begin, dataBegin, dataEnd, end;
};

// The first start marker of the name, and the end marker that closes its data: searched
// after the data start, the first one that ends the image or is followed by a start tag
// (the next entry). Data holding its own end marker, and a longer name's end marker
// ("EO!#AB" for "A"), are thus passed over. When no end marker stands at such a boundary
// (bytes appended after the payload), the first one after the data start is taken.
// None when the start or every end marker is missing.
std::optional<Span> locate(Image& img, std::string_view name) {
  std::string_view bytes = img.view();
  std::string start = startMarker(name);
  std::size_t s = findStart(img, start);
  if (s == npos) return std::nullopt;
  std::string end = endMarker(name);
  std::string startTag = tag(kStartTagLower);
  std::size_t dataBegin = s + start.size();
  std::size_t first = TExeStream::find(bytes, end, dataBegin);
  if (first == npos) return std::nullopt;
  for (std::size_t e = first; e != npos; e = TExeStream::find(bytes, end, e + 1)) {
    std::size_t after = e + end.size();
    if (after == bytes.size() || bytes.substr(after, startTag.size()) == startTag) return Span{s, dataBegin, e, after};
  }
  return Span{s, dataBegin, first, first + end.size()};
}

// Calls visit(name) for each counted start tag in order until it returns false. Each
// name runs to the first 0xB6 after its tag; the scan for 0xB6 never moves backwards.
template <class Visit>
void forEachEntry(Image& img, Visit visit) {
  std::string_view bytes = img.view();
  if (bytes.size() < 11) return;
  const std::size_t last = bytes.size() - 11;
  const std::size_t tagSize = 4;
  std::size_t nameEnd = 0;
  bool noMoreEnds = false;
  for (std::size_t p : startTags(img)) {
    if (p > last) return;
    std::size_t from = p + tagSize;
    if (!noMoreEnds && nameEnd < from) {
      const void* q = std::memchr(bytes.data() + from, kNameEnd, bytes.size() - from);
      if (q)
        nameEnd = static_cast<std::size_t>(static_cast<const char*>(q) - bytes.data());
      else
        noMoreEnds = true;
    }
    std::string_view name = noMoreEnds ? std::string_view() : bytes.substr(from, nameEnd - from);
    if (!visit(name)) return;
  }
}

std::string resolved(const Image& img, const std::string& path) {
  if (img.folder.empty() || (!path.empty() && path[0] == '/')) return path;
  return img.folder + path;
}

bool writeFileLocked(const Image& img, const std::string& path, std::string_view bytes, int mode, std::string* error) {
  if (bytes.empty()) return true;
  // Relative paths land in the image's folder, which also becomes the current directory.
  if (!img.folder.empty() && ::chdir(img.folder.c_str()) != 0) {
    // The write below still goes to the resolved path.
  }
  std::string target = resolved(img, path);
  return mode >= 0 ? AtomicFile::write(target, bytes, static_cast<unsigned>(mode), error)
                   : AtomicFile::write(target, bytes, error);
}

bool outOfMemory(std::string* error) {
  if (error) *error = "Out of memory";
  return false;
}

}  // namespace

bool TExeStream::open(const std::string& path, std::string* error) {
  std::string bytes;
  std::size_t mapSize = 0;
  int mapFd = -1;
  const char* map = mapIfRunningProgram(path, mapSize, mapFd);
  if (!map && !FileSys::read(path, bytes, error)) return false;
  std::string folder = FileSys::absoluteFolder(path);
  int mode = FileSys::permissions(path);
  Image& img = image();
  {
    std::lock_guard<std::mutex> guard(img.lock);
    img.replace(std::move(bytes), map, mapSize, mapFd);
    img.path = path;
    img.folder = folder;
    img.mode = mode;
  }
  path_ = path;
  return true;
}

void TExeStream::loadImage(std::string bytes, const std::string& originPath) {
  std::string folder = originPath.empty() ? std::string() : FileSys::absoluteFolder(originPath);
  Image& img = image();
  std::lock_guard<std::mutex> guard(img.lock);
  img.replace(std::move(bytes), nullptr, 0, -1);
  img.path = originPath;
  img.folder = folder;
  img.mode = -1;
}

void TExeStream::withImage(const std::function<void(std::string_view)>& visit) {
  Image& img = image();
  std::lock_guard<std::mutex> guard(img.lock);
  visit(img.view());
}

void TExeStream::releasePages() {
  Image& img = image();
  std::lock_guard<std::mutex> guard(img.lock);
  if (img.mapped) ::madvise(const_cast<char*>(img.mapped), img.mappedSize, MADV_DONTNEED);
}

std::string TExeStream::imagePath() {
  Image& img = image();
  std::lock_guard<std::mutex> guard(img.lock);
  return img.path;
}

int TExeStream::count() const {
  Image& img = image();
  std::lock_guard<std::mutex> guard(img.lock);
  int n = 0;
  forEachEntry(img, [&](std::string_view) {
    ++n;
    return true;
  });
  return n;
}

std::string TExeStream::name(int index) const {
  Image& img = image();
  std::lock_guard<std::mutex> guard(img.lock);
  std::string result;
  int n = 0;
  forEachEntry(img, [&](std::string_view name) {
    if (++n < index) return true;
    if (n == index) result = name;
    return false;
  });
  return result;
}

bool TExeStream::exists(std::string_view name) const {
  std::string wanted = upperName(name);
  Image& img = image();
  std::lock_guard<std::mutex> guard(img.lock);
  bool found = false;
  forEachEntry(img, [&](std::string_view candidate) {
    if (candidate.size() != wanted.size()) return true;
    for (std::size_t i = 0; i < candidate.size(); ++i)
      if (kUpper[static_cast<unsigned char>(candidate[i])] != static_cast<unsigned char>(wanted[i])) return true;
    found = true;
    return false;
  });
  return found;
}

std::string TExeStream::read(std::string_view name) const {
  Image& img = image();
  std::lock_guard<std::mutex> guard(img.lock);
  auto span = locate(img, name);
  if (!span) return {};
  try {
    return std::string(img.view().substr(span->dataBegin, span->dataEnd - span->dataBegin));
  } catch (const std::bad_alloc&) {
    return {};
  }
}

bool TExeStream::readInto(std::string_view name, ByteStream& stream) const {
  std::string bytes = read(name);
  bool ok = stream.setPosition(0) && stream.write(bytes);
  return stream.setPosition(0) && ok;
}

bool TExeStream::extract(std::string_view name, const std::string& path, std::string* error) const {
  Image& img = image();
  std::lock_guard<std::mutex> guard(img.lock);
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) {
    if (error) *error = "Unable to create directory \"\". Input/output error";
    return false;
  }
  // The folder is made where the write-file rule puts the file: relative to the image's folder.
  std::string folder = resolved(img, path.substr(0, slash + 1));
  if (!FileSys::makeFolders(folder, error)) return false;
  auto span = locate(img, name);
  if (!span) return true;
  std::string_view data = img.view().substr(span->dataBegin, span->dataEnd - span->dataBegin);
  return writeFileLocked(img, path, data, -1, error);
}

bool TExeStream::add(std::string_view name, std::string_view bytes) {
  std::string start = startMarker(name);
  std::string end = endMarker(name);
  Image& img = image();
  std::lock_guard<std::mutex> guard(img.lock);
  try {
    // Reserve first so a failed allocation leaves the image untouched.
    std::string& owned = img.owned();
    std::size_t need = owned.size() + start.size() + bytes.size() + end.size();
    if (need > owned.capacity()) owned.reserve(std::max(need, owned.capacity() * 2));
    owned.append(start).append(bytes).append(end);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

bool TExeStream::addFromStream(std::string_view name, ByteStream& stream) {
  std::string bytes;
  bool ok = false;
  try {
    ok = stream.readAll(bytes);
  } catch (const std::bad_alloc&) {
    ok = false;
  }
  stream.setPosition(0);
  return ok && add(name, bytes);
}

bool TExeStream::addFromFile(std::string_view name, const std::string& path, std::string* error) {
  std::string bytes;
  if (!FileSys::read(path, bytes, error)) return false;
  return add(name, bytes) || outOfMemory(error);
}

void TExeStream::erase(std::string_view name) {
  Image& img = image();
  std::lock_guard<std::mutex> guard(img.lock);
  if (auto span = locate(img, name)) img.owned().erase(span->begin, span->end - span->begin);
}

bool TExeStream::save(const std::string& path, std::string* error) const {
  Image& img = image();
  std::lock_guard<std::mutex> guard(img.lock);
  return writeFileLocked(img, path, img.view(), img.mode, error);
}

bool TExeStream::writeFile(const std::string& path, std::string_view bytes, std::string* error) {
  Image& img = image();
  std::lock_guard<std::mutex> guard(img.lock);
  return writeFileLocked(img, path, bytes, -1, error);
}

unsigned char TExeStream::upperByte(unsigned char byte) { return kUpper[byte]; }

std::string TExeStream::upperName(std::string_view name) {
  std::string out(name);
  for (char& c : out) c = static_cast<char>(kUpper[static_cast<unsigned char>(c)]);
  return out;
}

std::string TExeStream::scriptPath(std::string_view path) {
  std::string out(path);
  for (char& c : out)
    if (c == '\\') c = '/';
  return out;
}

std::size_t TExeStream::find(std::string_view haystack, std::string_view needle, std::size_t from) {
  const std::size_t n = haystack.size(), m = needle.size();
  if (from > n) return npos;
  if (m == 0) return from;
  if (m > n - from) return npos;
  const char* h = haystack.data();
  std::size_t i = from;
  // A punctuation byte of the needle (tags have two) is rare in code and text: the C library's
  // memchr skips to each one many bytes at a time, and only there is the needle compared. When
  // such stops come too often, the search goes on below from where it stopped.
  auto punct = [](unsigned char c) {
    return (c >= 0x21 && c <= 0x2F) || (c >= 0x3A && c <= 0x40) || (c >= 0x5B && c <= 0x60) || (c >= 0x7B && c <= 0x7E);
  };
  std::size_t a = 0;
  while (a < m && !punct(static_cast<unsigned char>(needle[a]))) ++a;
  if (a < m && m >= 2) {
    const char* p = h + i + a;
    const char* const stop = h + (n - m + 1) + a;  // the anchor of the last place
    std::size_t stops = 0;
    while (p < stop) {
      const void* q = std::memchr(p, needle[a], std::size_t(stop - p));
      if (!q) return npos;
      const char* at = static_cast<const char*>(q) - a;
      if (std::memcmp(at, needle.data(), m) == 0) return std::size_t(at - h);
      p = static_cast<const char*>(q) + 1;
      if (++stops > 64 && stops * 32 > std::size_t(p - (h + from))) break;
    }
    if (p >= stop) return npos;
    i = std::size_t(p - h) - a;  // every place before this one was looked at
  }
#if defined(__SSE2__)
  // Sixty-four places at a time: a place is looked at only when the needle's first and last
  // bytes both match there. Many such near misses hand over to the search below.
  if (m >= 2) {
    const __m128i first = _mm_set1_epi8(needle[0]), last = _mm_set1_epi8(needle[m - 1]);
    auto hits = [&](std::size_t at) {
      __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(h + at));
      __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(h + at + m - 1));
      return _mm_and_si128(_mm_cmpeq_epi8(a, first), _mm_cmpeq_epi8(b, last));
    };
    const std::size_t end = n - m + 1;  // one past the last place the needle can start
    std::size_t compared = 0;
    for (; i + 64 <= end; i += 64) {
      __m128i h0 = hits(i), h1 = hits(i + 16), h2 = hits(i + 32), h3 = hits(i + 48);
      if (!_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(h0, h1), _mm_or_si128(h2, h3)))) continue;
      std::uint64_t mask =
          std::uint64_t(unsigned(_mm_movemask_epi8(h0))) | std::uint64_t(unsigned(_mm_movemask_epi8(h1))) << 16 |
          std::uint64_t(unsigned(_mm_movemask_epi8(h2))) << 32 | std::uint64_t(unsigned(_mm_movemask_epi8(h3))) << 48;
      for (; mask; mask &= mask - 1) {
        std::size_t at = i + unsigned(__builtin_ctzll(mask));
        if (std::memcmp(h + at + 1, needle.data() + 1, m - 2) == 0) return at;
        compared += m;
      }
      if (compared > 4 * (i - from) + 4096) break;
    }
  }
#endif
  // glibc's memmem is the two-way algorithm: linear in the worst case.
  const void* hit = memmem(h + i, n - i, needle.data(), m);
  return hit ? std::size_t(static_cast<const char*>(hit) - h) : npos;
}

}  // namespace qv

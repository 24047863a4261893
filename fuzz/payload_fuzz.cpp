// libFuzzer target: the payload container over arbitrary images (in memory and through real
// files: open, save, extract, private folders), and the launch state over arbitrary and over
// well-formed payloads. Checks invariants as well as memory safety.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "buildsettings.h"
#include "engine/codec.h"
#include "os/atomicfile.h"
#include "os/filesys.h"
#include "os/privatetemp.h"
#include "payload/exestream.h"
#include "startup/launchstate.h"

namespace {

#define CHECK(cond)                \
  do {                             \
    if (!(cond)) __builtin_trap(); \
  } while (0)

const std::string& scratch() {
  static const std::string root = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "qvfuzz-XXXXXX").string();
    CHECK(::mkdtemp(pattern.data()) != nullptr);
    static std::string made = pattern;
    std::atexit([] { std::filesystem::remove_all(made); });
    return pattern + "/";
  }();
  return root;
}

std::string entry(const std::string& upperName, const std::string& data) {
  return "SO!#" + upperName + "\xB6" + data + "EO!#" + upperName;
}

size_t occurrences(std::string_view hay, std::string_view needle) {
  size_t n = 0;
  for (size_t p = hay.find(needle); p != std::string_view::npos; p = hay.find(needle, p + 1)) ++n;
  return n;
}

void fuzzContainer(std::string_view data) {
  qv::TExeStream exe;
  qv::TExeStream::loadImage(std::string(data), scratch() + "image.bin");
  int count = exe.count();
  CHECK(count >= 0 && static_cast<size_t>(count) <= data.size());
  for (int i = 1; i <= count && i <= 32; ++i) {
    std::string name = exe.name(i);
    CHECK(exe.exists(name));
    CHECK(exe.read(name).size() <= data.size());
  }
  for (const char* name : {"Launcher", "Modules", "PHPINI", "phpts.size"}) exe.read(name);

  // The linear search agrees with the library's.
  if (data.size() > 2) {
    size_t len = 1 + static_cast<unsigned char>(data[0]) % 8;
    std::string_view needle = data.substr(1, std::min(len, data.size() - 1));
    size_t from = static_cast<unsigned char>(data[data.size() - 1]) % (data.size() + 1);
    CHECK(qv::TExeStream::find(data, needle, from) == data.find(needle, from));
  }

  // A fresh entry reads back whole and erases without a trace unless the image already holds
  // its start marker or its data holds its end marker followed by a start tag. Its data may
  // hold its own end marker, and an entry of a longer name may come first.
  std::string payload(data.substr(0, data.size() / 2));
  std::string longer(data.substr(data.size() / 2));
  bool clean = occurrences(data, "SO!#FUZZ") == 0 && occurrences(payload, "EO!#FUZZSO!#") == 0 &&
               occurrences(longer, "EO!#FUZZXSO!#") == 0 && occurrences(longer, "EO!#FUZZSO!#") == 0;
  CHECK(exe.add("FuzzX", longer));
  CHECK(exe.add("Fuzz", payload));
  if (clean) {
    CHECK(exe.read("FUZZ") == payload);
    CHECK(exe.read("FUZZx") == longer);
    CHECK(exe.exists("fUzZ"));
    exe.erase("fuzz");
    exe.erase("fuzzx");
    std::string after;
    qv::TExeStream::withImage([&](std::string_view bytes) { after = bytes; });
    CHECK(after == data);
  }
  exe.erase(std::string(data.substr(0, std::min<size_t>(data.size(), 12))));

  CHECK(qv::codec::base64Decode(qv::codec::base64Encode(data)) == data);
  qv::codec::base64Decode(data);
  std::string key(qv::build::kLauncherKey);
  CHECK(qv::codec::scramble(qv::codec::scramble(data, key), key) == data);
  size_t split = data.size() / 3;
  CHECK(qv::codec::md5Hex(data.substr(0, split), data.substr(split)) == qv::codec::md5Hex(data));
}

std::vector<std::string> argsFor(unsigned selector) {
  switch (selector % 5) {
    case 0: return {};
    case 1: return {"-run", "/abs/x.php"};
    case 2: return {"sub/app.dqz"};
    case 3: return {"/p/app.dqz"};
    default: return {"/p/app.DQZ"};
  }
}

std::string currentFolder() {
  char buf[4096];
  return ::getcwd(buf, sizeof buf) ? std::string(buf) : std::string();
}

// The container through real files: open, add, save, reopen, extract (relative and absolute
// paths, folders made on the way), and the private subfolders made from arbitrary names.
void fuzzFiles(std::string_view data, unsigned selector) {
  const std::string root = scratch() + "files/";
  std::filesystem::create_directories(root);
  std::string in = root + "in.bin";
  CHECK(qv::AtomicFile::write(in, data));
  qv::TExeStream exe;
  CHECK(exe.open(in));
  std::string payload(data.substr(0, data.size() / 3));
  bool clean = occurrences(data, "SO!#F") == 0 && occurrences(payload, "EO!#F") == 0;
  CHECK(exe.add("F", payload));
  std::string error;
  CHECK(exe.save(root + "out.bin", &error));
  CHECK(exe.open(root + "out.bin"));
  std::string saved;
  CHECK(qv::FileSys::read(root + "out.bin", saved));
  CHECK(saved == std::string(data) + "SO!#F\xB6" + payload + "EO!#F");
  if (clean) CHECK(exe.read("f") == payload);

  // Extraction: a relative path lands beside the opened file; an empty entry writes no file.
  std::string sub = selector & 1 ? "x/y/" : "x/";
  bool wrote = exe.extract("F", sub + "e.dat", &error);
  CHECK(wrote);
  std::string extracted;
  bool there = qv::FileSys::read(root + sub + "e.dat", extracted);
  CHECK(there == !exe.read("F").empty());
  if (there) CHECK(extracted == exe.read("F"));
  CHECK(!exe.extract("F", "bare.dat", &error));  // no folder part: refused, nothing written
  CHECK(!std::filesystem::exists(root + "bare.dat"));

  // Private subfolders: never outside the base, never through "." or "..".
  std::filesystem::create_directories(root + "p");
  std::string relative(data.substr(0, std::min<size_t>(data.size(), 64)));
  std::string made = qv::PrivateTemp::makeSubfolders(root + "p", relative, &error);
  if (!made.empty()) {
    CHECK(made.rfind(root + "p/", 0) == 0);
    CHECK(relative.find('\0') != std::string::npos || std::filesystem::is_directory(made));
  }
  std::filesystem::remove_all(root);
}

void fuzzLaunchRaw(std::string_view data, unsigned selector) {
  qv::TExeStream::loadImage(std::string(data), scratch() + "bin/app");
  qv::LaunchState state = qv::LaunchState::fromImage(scratch() + "bin/app", argsFor(selector), scratch());
  state.activate();
  CHECK(state.activate().kind == qv::LaunchAction::Kind::None);
  std::filesystem::remove_all(scratch() + "QRV30");
}

// Fields separated by zero bytes: script, modules, configuration, engine size; the first
// byte of the input chooses which digests are spoiled.
void fuzzLaunchWellFormed(std::string_view data, unsigned selector) {
  std::vector<std::string> field(4);
  size_t f = 0;
  for (char c : data) {
    if (c == '\0' && f < 3)
      ++f;
    else
      field[f] += c;
  }
  using qv::codec::md5Hex;
  namespace b = qv::build;
  const std::string& script = field[0];
  std::string scrambled = qv::codec::scramble(script, b::kLauncherKey);
  bool badLauncher = selector & 8, badModules = selector & 16, badIni = selector & 32;
  std::string image = "host bytes";
  image += entry("LAUNCHER", scrambled);
  image += entry("LAUNCHER.HASH", md5Hex(badLauncher ? "x" : b::kLauncherPrefix, scrambled));
  image += entry("MODULES", field[1]);
  image += entry("MODULES.HASH", md5Hex(badModules ? "x" : b::kModulesPrefix, field[1]));
  image += entry("PHPTS.SIZE", field[3]);
  image += entry("PHPINI", field[2]);
  image += entry("PHPINI.HASH", md5Hex(badIni ? "x" : b::kConfigPrefix, field[2]));

  qv::TExeStream::loadImage(image, scratch() + "bin/app");
  std::string folderBefore = currentFolder();
  qv::LaunchState state = qv::LaunchState::fromImage(scratch() + "bin/app", argsFor(selector), scratch());
  qv::LaunchAction action = state.activate();
  CHECK(currentFolder() == folderBefore);  // start-up leaves the current folder alone

  // Only markers may hold marker bytes; otherwise the payload reads back as it was written.
  if (occurrences(image, "O!#") == 14) {
    using Outcome = qv::LaunchState::Outcome;
    CHECK(state.packed == !script.empty());
    if (script.empty()) {
      CHECK(state.outcome == Outcome::Ready && state.configDir.empty());
    } else if (badModules) {
      CHECK(state.outcome == Outcome::Ready && action.kind == qv::LaunchAction::Kind::None);
      CHECK(state.configDir.empty());
    } else {
      CHECK(state.modules == field[1]);
      if (!field[2].empty() && badIni) {
        CHECK(state.outcome == Outcome::EndProcess);
      } else {
        CHECK(state.outcome == Outcome::Ready);
        CHECK(state.configDir.empty() == field[2].empty());
        if (!field[2].empty()) {
          std::string written;
          CHECK(qv::FileSys::read(state.configDir + "php.ini", written));
          CHECK(written == field[2]);
        }
        CHECK(action.kind == (badLauncher ? qv::LaunchAction::Kind::None : qv::LaunchAction::Kind::RunLauncher));
        if (!badLauncher) CHECK(action.code == script);
      }
    }
  }
  std::filesystem::remove_all(scratch() + "QRV30");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  if (size == 0) return 0;
  unsigned selector = bytes[0];
  std::string_view data(reinterpret_cast<const char*>(bytes) + 1, size - 1);
  switch (selector % 4) {
    case 0: fuzzContainer(data); break;
    case 1: fuzzLaunchRaw(data, selector / 4); break;
    case 2: fuzzLaunchWellFormed(data, selector); break;
    default: fuzzFiles(data, selector / 4); break;
  }
  return 0;
}

// Payload functions: read and rewrite the named entries appended to an executable. They
// all act on the process's shared payload image; `exemod_start` replaces it.
#include <memory>
#include <mutex>
#include <stdexcept>

#include "bridge/objecthandles.h"
#include "library/libraries.h"
#include "library/streamadapter.h"
#include "payload/exestream.h"
#include "toolkit/kernel/tstream.h"

namespace qv::lib {
namespace {

// The container object made current by exemod_start, released by exemod_finish.
std::mutex currentLock;
std::unique_ptr<TExeStream> current;

// Entry names and data are byte strings.
std::string bytesArg(DeclaredCall& c, int i) { return c[i].asString(); }

// A path argument; a zero byte would cut the path short in the file system, so it fails.
std::string pathArg(DeclaredCall& c, int i) {
  std::string path = c[i].asString();
  if (path.find('\0') != std::string::npos) throw std::runtime_error("path holds a zero byte");
  return path;
}

void check(bool ok, const std::string& error) {
  if (!ok) throw std::runtime_error(error);
}

// A stream handle that names no stream ends the call.
StreamAdapter streamArg(DeclaredCall& c, int i) {
  if (c[i].value.isNull()) throw std::runtime_error("no stream");
  TStream* stream = bridge::objectAs<TStream>(c[i].value.toInt());
  if (!stream) throw std::runtime_error("no stream");
  return StreamAdapter(*stream);
}

void start(DeclaredCall& c) {
  auto exe = std::make_unique<TExeStream>();
  std::string error;
  check(exe->open(TExeStream::scriptPath(pathArg(c, 0)), &error), error);
  std::lock_guard<std::mutex> guard(currentLock);
  current = std::move(exe);
}

void finish(DeclaredCall&) {
  std::lock_guard<std::mutex> guard(currentLock);
  current.reset();
}

void addStr(DeclaredCall& c) { check(TExeStream().add(bytesArg(c, 0), bytesArg(c, 1)), "Out of memory"); }

void addFile(DeclaredCall& c) {
  std::string error;
  check(TExeStream().addFromFile(bytesArg(c, 0), TExeStream::scriptPath(pathArg(c, 1)), &error), error);
}

void addStream(DeclaredCall& c) {
  StreamAdapter stream = streamArg(c, 1);
  check(TExeStream().addFromStream(bytesArg(c, 0), stream), "Stream read error");
}

void extractStr(DeclaredCall& c) { c.writer.setString(TExeStream().read(bytesArg(c, 0))); }

void extractFile(DeclaredCall& c) {
  std::string error;
  check(TExeStream().extract(bytesArg(c, 0), TExeStream::scriptPath(pathArg(c, 1)), &error), error);
}

void extractStream(DeclaredCall& c) {
  StreamAdapter stream = streamArg(c, 1);
  check(TExeStream().readInto(bytesArg(c, 0), stream), "Stream write error");
}

void erase(DeclaredCall& c) { TExeStream().erase(bytesArg(c, 0)); }

void exists(DeclaredCall& c) { c.writer.setBoolean(TExeStream().exists(bytesArg(c, 0))); }

// The path is taken as given: a relative one lands in the folder of the file opened last.
void saveExe(DeclaredCall& c) {
  std::string error;
  check(TExeStream().save(pathArg(c, 0), &error), error);
}

constexpr Declared kDeclared[] = {
    {Lib::ExeMod, "exemod_start", "u", start},
    {Lib::ExeMod, "exemod_addstr", "uu", addStr},
    {Lib::ExeMod, "exemod_extractstr", "u", extractStr},
    {Lib::ExeMod, "exemod_erase", "u", erase},
    {Lib::ExeMod, "exemod_saveexe", "u", saveExe},
    {Lib::ExeMod, "exemod_finish", "", finish},
    {Lib::ExeMod, "exemod_addfile", "uu", addFile},
    {Lib::ExeMod, "exemod_extractfile", "uu", extractFile},
    {Lib::ExeMod, "exemod_extractstream", "uu", extractStream},
    {Lib::ExeMod, "exemod_addstream", "uu", addStream},
    {Lib::ExeMod, "exemod_exists", "u", exists},
};

}  // namespace

extern const Family exeModFamily{kDeclared};

}  // namespace qv::lib

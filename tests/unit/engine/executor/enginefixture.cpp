/*
 * Builds the one engine that every executor test shares, reached through Engine::get. Static test
 * libraries are made first; their handlers copy each argument into the global Seen record in every
 * reading and return the global next result. get then registers a direct function and a constant,
 * wires the error callback to append to the engine's error list, and starts the engine. start and
 * stop check active() first; tests drain errors with takeErrors and reset seen or nextResult
 * themselves, since both persist between runs.
 */
#include "enginefixture.h"

#include <memory>

namespace qvtest {
namespace {
using qv::ParamType;

// These globals live for the whole program and are reached through seen() and nextResult(), so one
// test's values stay until it or a later test overwrites them.
Seen gSeen;
qv::Variant gNext;

// The whole record is replaced on each call, so a test sees only the latest call, with calls equal
// to 1.
void recordDeclared(qv::DeclaredCall& c) {
  gSeen = Seen();
  gSeen.calls = 1;
  for (int i = 0; i < c.count; ++i) {
    gSeen.values.push_back(c[i].value);
    gSeen.typedStrings.push_back(c[i].asString());
    gSeen.typedInts.push_back(c[i].asInteger());
    gSeen.typedFloats.push_back(c[i].asFloat());
    gSeen.typedBools.push_back(c[i].asBoolean());
  }
  // The list reading is taken only from a first argument, when there is one.
  if (c.count > 0) gSeen.list = qv::gValueOps->readList(c[0].script());
  // The declared result is whatever a test last stored in nextResult, by default an empty Variant.
  c.result = gNext;
}

void convertInt(qv::DeclaredCall& c) { c.result = qv::Variant::int32(c[0].value.toInt()); }
void throwing(qv::DeclaredCall&) { throw std::runtime_error("handler failure"); }
// The length-taking constructor keeps the zero byte in the middle, so the result is 3 bytes long.
void writesBytes(qv::DeclaredCall& c) { c.writer.setString(std::string("a\0b", 3)); }

void buildList(qv::DeclaredCall& c) {
  c.writer.setList({qv::Variant::int32(1), qv::Variant::int64(2), qv::Variant::bytes("z")});
}
void buildMap(qv::DeclaredCall& c) {
  // Keys pair with values by position, so "y" goes with the int64.
  c.writer.setMap({"x", "y", "z"}, {qv::Variant::int32(1), qv::Variant::int64(2), qv::Variant::bytes("w")});
}

void recordDirect(qv::DirectCall& c) {
  gSeen = Seen();
  gSeen.calls = 1;
  for (int i = 0; i < c.argc(); ++i) {
    gSeen.readerInts.push_back(c.intArg(i));
    gSeen.readerStrings.push_back(c.strArg(i));
    gSeen.readerBools.push_back(c.boolArg(i));
  }
  // The returned string also holds a zero byte; values_test checks that its length stays 3.
  c.returnString(std::string("x\0y", 3));
}

// The members are constructed in the order a, dup, b, and so are added to that order; the
// duplicate name in dup is meant to be met after a.
struct Libraries {
  qv::TPHPLibrary a{"TestLibA"};
  qv::TPHPLibrary dup{"TestLibDup"};
  qv::TPHPLibrary b{"TestLibB"};
  Libraries() {
    const std::vector<ParamType> two = {ParamType::tpUnknown, ParamType::tpUnknown};
    a.add({"t_record1", {ParamType::tpUnknown}, recordDeclared});
    a.add({"t_record4",
           {ParamType::tpUnknown, ParamType::tpUnknown, ParamType::tpUnknown, ParamType::tpUnknown},
           recordDeclared});
    a.add({"t_kinds",
           {ParamType::tpString, ParamType::tpInteger, ParamType::tpFloat, ParamType::tpBoolean, ParamType::tpArray},
           recordDeclared});
    a.add({"t_int", {ParamType::tpUnknown}, convertInt});
    a.add({"t_throw", two, throwing});
    a.add({"t_bytes", {}, writesBytes});
    a.add({"t_list", {}, buildList});
    a.add({"t_map", {}, buildMap});
    // A null handler declares the name with no code behind it.
    a.add({"t_nohandler", {ParamType::tpUnknown}, nullptr});
    // A second library reusing a name (in another case): skipped whole.
    dup.add({"t_unique_in_dup", {}, recordDeclared});
    dup.add({"T_RECORD1", {}, recordDeclared});
    b.add({"t_in_b", {}, recordDeclared});
  }
};
}  // namespace

Seen& seen() { return gSeen; }
qv::Variant& nextResult() { return gNext; }

Engine& Engine::get() {
  // Both statics are made once, on first use, with libs first, so the libraries exist before the
  // engine starts; they are destroyed in reverse order, the engine first.
  static Libraries libs;
  static std::unique_ptr<Engine> e = [] {
    auto eng = std::make_unique<Engine>();
    eng->engine.DLLFolder = QV_BUILD_DIR;
    eng->engine.setBindingPath(std::string(QV_BUILD_DIR) + "/libquorvale_engine.so");
    // The callback holds a raw pointer to the Engine, which stays valid because the unique_ptr
    // owns it for the life of the program.
    eng->engine.OnScriptError = [raw = eng.get()](qv::TpsvPHP*, const std::string& m, int t, const std::string& f,
                                                  int l) {
      raw->errors.push_back({m, t, f, l});
    };
    // The 2 is t_direct's minimum argument count; dispatcher_test expects one argument to be
    // refused.
    eng->engine.addFunction("t_direct", recordDirect, 2);
    eng->engine.setConstants({{"clTest", -5}});
    eng->executor = new qv::TpsvPHP(&eng->engine);
    eng->start();
    return eng;
  }();
  return *e;
}

// Checking active() lets tests call start and stop freely, while calling StartupEngine or
// ShutdownEngine directly in the wrong state throws EngineError.
void Engine::start() {
  if (!engine.active()) engine.StartupEngine();
}

void Engine::stop() {
  if (engine.active()) engine.ShutdownEngine();
}

std::string Engine::run(const std::string& code) { return executor->RunCode(code); }

std::vector<ErrorRecord> Engine::takeErrors() {
  // Moving out and then clearing leaves the list empty and returns every error since the last
  // take.
  auto e = std::move(errors);
  errors.clear();
  return e;
}

}  // namespace qvtest

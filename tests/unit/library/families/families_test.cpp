#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/tphplibrary.h"
#include "library/libraries.h"

using namespace qv;
using namespace qv::lib;

namespace {

std::string lower(std::string s) {
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

size_t declaredCount() {
  size_t n = 0;
  for (const Family* f : families()) n += f->declared.size();
  return n;
}

}  // namespace

// The engine refuses a whole library when one of its names is already taken, and the
// function table takes each name once: every name of the tables must be unique, ignoring case.
TEST(Families, NamesAreUniqueIgnoringCase) {
  std::set<std::string> seen;
  for (const Family* f : families()) {
    for (const Declared& d : f->declared) EXPECT_TRUE(seen.insert(lower(d.name)).second) << d.name;
    for (const Direct& d : f->direct) EXPECT_TRUE(seen.insert(lower(d.name)).second) << d.name;
  }
  EXPECT_EQ(
      seen.size(), declaredCount() + [] {
        size_t n = 0;
        for (const Family* f : families()) n += f->direct.size();
        return n;
      }());
}

TEST(Families, ParameterKindsAreLetters) {
  EXPECT_EQ(paramKinds("sifbau"),
            (std::vector<ParamType>{ParamType::tpString, ParamType::tpInteger, ParamType::tpFloat, ParamType::tpBoolean,
                                    ParamType::tpArray, ParamType::tpUnknown}));
  EXPECT_THROW(paramKinds("ux"), std::invalid_argument);
  for (const Family* f : families()) {
    for (const Declared& d : f->declared) {
      EXPECT_NO_THROW(paramKinds(d.kinds)) << d.name;
      if (!d.handler) EXPECT_STREQ(d.kinds, "") << d.name;
    }
    for (const Direct& d : f->direct) EXPECT_GE(d.minArgs, 0) << d.name;
  }
}

// The libraries are registered in their order, each holding its declarations in family
// order, and the engine's index takes every one of them.
TEST(Families, LibrariesAreFilledFromTheTables) {
  createLibraries();
  const auto& all = TPHPLibrary::all();
  ASSERT_EQ(all.size(), size_t(Lib::Count));
  for (size_t i = 0; i < all.size(); ++i) {
    EXPECT_EQ(all[i]->name(), libraryDef(Lib(i)).component);
    EXPECT_EQ(all[i]->libraryName(), libraryDef(Lib(i)).label);
    EXPECT_EQ(&library(Lib(i)), all[i]);
    std::vector<std::string> want, got;
    for (const Family* f : families())
      for (const Declared& d : f->declared)
        if (d.lib == Lib(i)) want.push_back(d.name);
    for (const TPHPFunction& fn : all[i]->functions()) got.push_back(fn.name);
    EXPECT_EQ(got, want) << all[i]->name();
  }
  EXPECT_EQ(buildDeclaredIndex(all).size(), declaredCount());
  createLibraries();  // a second call changes nothing
  EXPECT_EQ(TPHPLibrary::all().size(), size_t(Lib::Count));
  EXPECT_EQ(buildDeclaredIndex(TPHPLibrary::all()).size(), declaredCount());
}

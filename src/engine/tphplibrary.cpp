#include "engine/tphplibrary.h"

#include <algorithm>
#include <cctype>
#include <unordered_set>

namespace qv {
namespace {
// Never destroyed: libraries held in other static containers unregister during exit, after
// a function-local static made later than their container would already be gone.
std::vector<TPHPLibrary*>& registry() {
  static auto* libs = new std::vector<TPHPLibrary*>;
  return *libs;
}

std::string lower(const char* s) {
  std::string out(s);
  for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
  return out;
}
}  // namespace

TPHPLibrary::TPHPLibrary(std::string componentName, std::string libraryName)
    : name_(std::move(componentName)), libraryName_(std::move(libraryName)) {
  registry().push_back(this);
}

TPHPLibrary::~TPHPLibrary() {
  auto& r = registry();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

const std::vector<TPHPLibrary*>& TPHPLibrary::all() { return registry(); }

std::vector<const TPHPFunction*> buildDeclaredIndex(const std::vector<TPHPLibrary*>& libraries) {
  std::vector<const TPHPFunction*> index;
  std::unordered_set<std::string> names;
  for (const TPHPLibrary* lib : libraries) {
    std::vector<std::string> lc;
    bool clash = false;
    for (const TPHPFunction& f : lib->functions()) {
      lc.push_back(lower(f.name));
      if (names.count(lc.back())) clash = true;
    }
    // Duplicates inside the library itself also refuse it.
    std::unordered_set<std::string> own(lc.begin(), lc.end());
    if (clash || own.size() != lc.size()) continue;
    for (size_t i = 0; i < lc.size(); ++i) {
      names.insert(lc[i]);
      index.push_back(&lib->functions()[i]);
    }
  }
  return index;
}

}  // namespace qv

/*
 * Assembles a class's published property list from a space-separated order string. Each name is
 * taken from the class's own declarations first and otherwise from an ancestor catalogue, and own
 * properties the order leaves out are appended at the end. TPropCatalogue indexes declarations by
 * lower-cased name and passes misses to its parent lookup, so catalogues chain up the class tree.
 */
#include <cstdio>
#include <cstdlib>
#include "toolkit/kernel/publish.h"

namespace qv {

std::vector<TPropInfo> PublishList(std::vector<TPropInfo> own, std::string_view order, PropCatalogue catalogue) {
  std::vector<TPropInfo> out;
  // Every class keeps its list for the life of the program: sized once, without spare room.
  size_t names = 0;
  // Counts words as non-spaces that start the string or follow a space, e.g. " A  B" gives 2.
  for (size_t k = 0; k < order.size(); ++k)
    if (order[k] != ' ' && (k == 0 || order[k - 1] == ' ')) ++names;
  out.reserve(names + own.size());
  std::vector<bool> used(own.size(), false);
  size_t i = 0;
  while (i < order.size()) {
    while (i < order.size() && order[i] == ' ') ++i;
    size_t start = i;
    while (i < order.size() && order[i] != ' ') ++i;
    if (start == i) break;
    std::string_view name = order.substr(start, i - start);
    bool found = false;
    for (size_t k = 0; k < own.size(); ++k)
      if (!used[k] && SameText(own[k].Name, name)) {
        out.push_back(own[k]);
        used[k] = true;
        found = true;
        break;
      }
    if (found) continue;
    const TPropInfo* p = catalogue ? catalogue(name) : nullptr;
    if (!p) {
      std::fprintf(stderr, "published property %.*s has no declaration\n", int(name.size()), name.data());
      std::abort();
    }
    out.push_back(*p);
  }
  // Own properties missing from the order go last, in declaration order.
  for (size_t k = 0; k < own.size(); ++k)
    if (!used[k]) out.push_back(own[k]);
  return out;
}

TPropCatalogue::TPropCatalogue(std::vector<TPropInfo> props, PropCatalogue parent)
    : props_(std::move(props)), parent_(parent) {
  // emplace keeps the first pointer for a repeated name; the pointers into props_ stay valid
  // because props_ is never resized after construction.
  for (const TPropInfo& p : props_) byName_.emplace(LowerAscii(p.Name), &p);
}

const TPropInfo* TPropCatalogue::Find(std::string_view name) const {
  auto it = byName_.find(LowerAscii(name));
  if (it != byName_.end()) return it->second;
  return parent_ ? parent_(name) : nullptr;
}

}  // namespace qv

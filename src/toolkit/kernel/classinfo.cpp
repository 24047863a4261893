/*
 * Holds every class record in one process-wide table, filled as each record is constructed,
 * guarded by a mutex and indexed by lowercased name. Property lists are built lazily, once per
 * class and the parent's first, under a shared recursive lock; an atomic flag lets later readers
 * skip the lock.
 */
#include "toolkit/kernel/classinfo.h"

#include <mutex>
#include "toolkit/kernel/etoolkiterror.h"

namespace qv {

std::string LowerAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = char(c + 32);
  return out;
}

bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = char(x + 32);
    if (y >= 'A' && y <= 'Z') y = char(y + 32);
    if (x != y) return false;
  }
  return true;
}

namespace {
struct ClassTable {
  std::mutex lock;
  std::vector<const TClassInfo*> list;
  std::unordered_map<std::string, const TClassInfo*> byName;
};
ClassTable& Table() {
  // Made on first use, so records constructed during static initialization find the table ready.
  static ClassTable t;
  return t;
}
}  // namespace

TClassInfo::TClassInfo(std::string name, const TClassInfo* parent, ComponentCtor componentCtor, ObjectCtor objectCtor,
                       std::vector<TPropInfo> ownProps)
    : name_(std::move(name)),
      parent_(parent),
      componentCtor_(componentCtor),
      objectCtor_(objectCtor),
      ownProps_(std::move(ownProps)) {
  Register();
}

TClassInfo::TClassInfo(std::string name, const TClassInfo* parent, ComponentCtor componentCtor, ObjectCtor objectCtor,
                       PropsMaker makeProps)
    : name_(std::move(name)),
      parent_(parent),
      componentCtor_(componentCtor),
      objectCtor_(objectCtor),
      makeProps_(makeProps) {
  Register();
}

void TClassInfo::Register() {
  isComponent_ = name_ == "TComponent" || (parent_ && parent_->IsComponentClass());
  ClassTable& t = Table();
  std::lock_guard<std::mutex> g(t.lock);
  t.list.push_back(this);
  // emplace keeps the first record under a name; a later record with the same name is in list
  // only, so Find returns the first.
  t.byName.emplace(LowerAscii(name_), this);
}

void TClassInfo::BuildNow() const {
  // One lock for every class: a class's build makes its parent's first, under the same lock.
  static std::recursive_mutex lock;
  std::lock_guard<std::recursive_mutex> g(lock);
  // Checked again under the lock, so a thread that lost the race returns without rebuilding.
  if (built_.load(std::memory_order_relaxed)) return;
  if (makeProps_) ownProps_ = makeProps_();
  if (parent_) {
    // Props() builds the parent first, re-entering the same recursive lock.
    allProps_ = parent_->Props();
    byName_ = parent_->byName_;
  }
  for (TPropInfo& p : ownProps_) {
    p.DeclaringClass = this;
    std::string key = LowerAscii(p.Name);
    auto it = byName_.find(key);
    if (it != byName_.end()) {
      // Example: a parent has Color at 0 and Width at 1; a child that redeclares Width and adds
      // Tag gets Width at 1, now its own, and Tag at 2.
      p.Index = it->second->Index;  // redeclaration keeps the ancestor's slot
      allProps_[p.Index] = &p;
    } else {
      p.Index = int(allProps_.size());
      allProps_.push_back(&p);
    }
    byName_[key] = &p;
  }
  // Pairs with the acquire load in Build, so readers that see true also see the finished lists.
  built_.store(true, std::memory_order_release);
}

bool TClassInfo::InheritsFrom(const TClassInfo* other) const {
  // A class counts as inheriting from itself.
  for (const TClassInfo* c = this; c; c = c->parent_)
    if (c == other) return true;
  return false;
}

TComponent* TClassInfo::CreateComponent(TComponent* owner) const {
  return componentCtor_ ? componentCtor_(owner) : nullptr;
}

TObject* TClassInfo::CreateObject() const { return objectCtor_ ? objectCtor_() : nullptr; }

const TPropInfo* TClassInfo::FindProp(std::string_view name) const {
  Build();
  auto it = byName_.find(LowerAscii(name));
  return it == byName_.end() ? nullptr : it->second;
}

const TClassInfo* TClassInfo::Find(std::string_view name) {
  ClassTable& t = Table();
  std::lock_guard<std::mutex> g(t.lock);
  auto it = t.byName.find(LowerAscii(name));
  return it == t.byName.end() ? nullptr : it->second;
}

std::vector<const TClassInfo*> TClassInfo::All() {
  ClassTable& t = Table();
  std::lock_guard<std::mutex> g(t.lock);
  return t.list;
}

}  // namespace qv

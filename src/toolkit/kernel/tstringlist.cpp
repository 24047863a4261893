/*
 * Keeps items as text/object pairs in a vector. When the list is sorted, Add places each string
 * using the binary search in Find, and positional writes are refused. Edits are wrapped in
 * Changing and Changed, which raise OnChanging and OnChange only while UpdateCount() is zero.
 * OwnsObjects makes Delete, Clear and the destructor delete the attached objects.
 */
#include "toolkit/kernel/tstringlist.h"

#include <algorithm>
#include "toolkit/kernel/etoolkiterror.h"
#include "toolkit/kernel/publish.h"

namespace qv {

QV_DEFINE_CLASS(TStringList, TStrings, {})

TStringList::~TStringList() {
  // The handlers are dropped before the owned objects are deleted.
  OnChange = {};
  OnChanging = {};
  if (OwnsObjects)
    for (Item& it : items_) delete it.object;
}

std::string TStringList::Get(int index) const {
  if (index < 0 || index >= Count()) IndexError(index);
  return items_[size_t(index)].text;
}

TObject* TStringList::GetObject(int index) const {
  if (index < 0 || index >= Count()) IndexError(index);
  return items_[size_t(index)].object;
}

void TStringList::Put(int index, const std::string& s) {
  // Replacing text by position could break the sorted order, so a sorted list refuses it.
  if (sorted_) throw EToolkitError("EStringListError", "Operation not allowed on sorted list");
  if (index < 0 || index >= Count()) IndexError(index);
  Changing();
  items_[size_t(index)].text = s;
  Changed();
}

void TStringList::PutObject(int index, TObject* obj) {
  if (index < 0 || index >= Count()) IndexError(index);
  Changing();
  items_[size_t(index)].object = obj;
  Changed();
}

void TStringList::Insert(int index, const std::string& s) { InsertObject(index, s, nullptr); }

void TStringList::InsertObject(int index, const std::string& s, TObject* obj) {
  if (sorted_) throw EToolkitError("EStringListError", "Operation not allowed on sorted list");
  if (index < 0 || index > Count()) IndexError(index);
  InsertItem(index, s, obj);
}

void TStringList::InsertItem(int index, const std::string& s, TObject* obj) {
  Changing();
  items_.insert(items_.begin() + index, Item{s, obj});
  Changed();
}

int TStringList::Add(const std::string& s) {
  if (!sorted_) {
    InsertItem(Count(), s, nullptr);
    return Count() - 1;
  }
  int index;
  // Find gives the insertion point; with dupAccept, a match falls through and the new string goes
  // before the existing equal strings.
  if (Find(s, index)) {
    if (Duplicates == dupIgnore) return index;
    if (Duplicates == dupError) throw EToolkitError("EStringListError", "String list does not allow duplicates");
  }
  InsertItem(index, s, nullptr);
  return index;
}

void TStringList::Delete(int index) {
  if (index < 0 || index >= Count()) IndexError(index);
  Changing();
  // The object is taken before the erase and deleted only after the item is gone.
  TObject* obj = items_[size_t(index)].object;
  items_.erase(items_.begin() + index);
  if (OwnsObjects) delete obj;
  Changed();
}

void TStringList::Clear() {
  // An empty list raises no change events.
  if (items_.empty()) return;
  Changing();
  if (OwnsObjects)
    for (Item& it : items_) delete it.object;
  items_.clear();
  Changed();
}

void TStringList::Exchange(int a, int b) {
  if (a < 0 || a >= Count()) IndexError(a);
  if (b < 0 || b >= Count()) IndexError(b);
  Changing();
  std::swap(items_[size_t(a)], items_[size_t(b)]);
  Changed();
}

int TStringList::Compare(const std::string& a, const std::string& b) const {
  if (caseSensitive_) return a.compare(b);
  return LowerAscii(a).compare(LowerAscii(b));
}

bool TStringList::CompareStrings(const std::string& a, const std::string& b) const { return Compare(a, b) == 0; }

int TStringList::IndexOf(const std::string& s) const {
  if (!sorted_) return TStrings::IndexOf(s);
  int index;
  return Find(s, index) ? index : -1;
}

// Unless duplicates are accepted, the search stops at the first match it hits; with dupAccept it
// keeps narrowing left to the first equal item. Example: in a, b, b, c, searching for b matches at
// mid 1; dupAccept then tries mid 0, and both cases end at index 1.
bool TStringList::Find(const std::string& s, int& index) const {
  int lo = 0, hi = Count() - 1;
  bool found = false;
  while (lo <= hi) {
    int mid = (lo + hi) / 2;
    int c = Compare(items_[size_t(mid)].text, s);
    if (c < 0) {
      lo = mid + 1;
    } else {
      hi = mid - 1;
      if (c == 0) {
        found = true;
        if (Duplicates != dupAccept) lo = mid;
      }
    }
  }
  index = lo;
  return found;
}

void TStringList::Sort() {
  if (items_.size() < 2) return;
  Changing();
  std::stable_sort(items_.begin(), items_.end(),
                   [this](const Item& a, const Item& b) { return Compare(a.text, b.text) < 0; });
  Changed();
}

void TStringList::CustomSort(TCompare compare) {
  if (items_.size() < 2) return;
  Changing();
  // The comparer receives indices into the unchanged list, so a permutation of indices is sorted
  // and the items are rearranged afterwards.
  std::vector<int> order(items_.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = int(i);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return compare(this, a, b) < 0; });
  std::vector<Item> sorted;
  sorted.reserve(items_.size());
  for (int i : order) sorted.push_back(items_[size_t(i)]);
  items_.swap(sorted);
  Changed();
}

void TStringList::SetSorted(bool v) {
  if (sorted_ == v) return;
  // The items are sorted first; turning sorting off leaves the current order as it is.
  if (v) Sort();
  sorted_ = v;
}

void TStringList::SetCaseSensitive(bool v) {
  if (caseSensitive_ == v) return;
  caseSensitive_ = v;
  // The order depends on the comparison, so a sorted list is re-sorted when case sensitivity
  // changes.
  if (sorted_) Sort();
}

void TStringList::SetUpdateState(bool updating) {
  if (updating)
    Changing();
  else
    Changed();
}

void TStringList::Changing() {
  if (UpdateCount() == 0) CallEvent<TNotifyEvent>(OnChanging, this);
}

void TStringList::Changed() {
  if (UpdateCount() == 0) CallEvent<TNotifyEvent>(OnChange, this);
}

}  // namespace qv

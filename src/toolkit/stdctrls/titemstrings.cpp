/*
 * Holds the items of a list as text plus an object pointer in a vector, and reports each edit to
 * an observer so the owning control's window can follow. Put, Insert and Delete send a matching
 * per-item notice, while Clear, Exchange, Move and sorting send a single ItemsReset. During a
 * counted update, or when no observer is set, notices are replaced by a dirty flag. Leaving the
 * update then sends one ItemsReset. Sorted mode orders items case-insensitively through
 * LowerAscii.
 */
#include "toolkit/stdctrls/titemstrings.h"

#include <algorithm>
#include "toolkit/kernel/etoolkiterror.h"
#include "toolkit/kernel/publish.h"

namespace qv {

QV_DEFINE_CLASS(TItemStrings, TStrings, {})

void TItemStrings::Mirror(TItemsPeer& peer, bool reset) const {
  if (reset) peer.ItemsClear();
  for (int i = 0; i < Count(); ++i) peer.ItemInsert(i, items_[size_t(i)].text);
}

std::string TItemStrings::Get(int index) const {
  if (index < 0 || index >= Count()) IndexError(index);
  return items_[size_t(index)].text;
}

TObject* TItemStrings::GetObject(int index) const {
  if (index < 0 || index >= Count()) IndexError(index);
  return items_[size_t(index)].object;
}

void TItemStrings::PutObject(int index, TObject* obj) {
  if (index < 0 || index >= Count()) IndexError(index);
  items_[size_t(index)].object = obj;
}

void TItemStrings::Put(int index, const std::string& s) {
  if (index < 0 || index >= Count()) IndexError(index);
  items_[size_t(index)].text = s;
  if (Quiet())
    dirty_ = true;
  else
    observer_->ItemChanged(index, s);
}

void TItemStrings::Insert(int index, const std::string& s) {
  if (index < 0 || index > Count()) IndexError(index);
  // Index may equal Count(), which appends; the attached object starts null.
  items_.insert(items_.begin() + index, Item{s, nullptr});
  if (Quiet())
    dirty_ = true;
  else
    observer_->ItemInserted(index, s);
}

int TItemStrings::Add(const std::string& s) {
  int index = Count();
  if (sorted_) {
    std::string key = LowerAscii(s);
    // upper_bound returns the first item whose lowercased text sorts after the key, so equal keys
    // keep their arrival order: adding "b" to {"A","B","c"} gives index 2.
    auto it = std::upper_bound(items_.begin(), items_.end(), key,
                               [](const std::string& k, const Item& i) { return k < LowerAscii(i.text); });
    index = int(it - items_.begin());
  }
  // Add always goes through Insert, so sorted and unsorted adds both send ItemInserted or set the
  // dirty flag.
  Insert(index, s);
  return index;
}

void TItemStrings::Delete(int index) {
  if (index < 0 || index >= Count()) IndexError(index);
  items_.erase(items_.begin() + index);
  if (Quiet())
    dirty_ = true;
  else
    observer_->ItemDeleted(index);
}

void TItemStrings::Clear() {
  // Clearing an empty list sends no reset.
  if (items_.empty()) return;
  items_.clear();
  Reset();
}

void TItemStrings::Exchange(int a, int b) {
  if (a < 0 || a >= Count()) IndexError(a);
  if (b < 0 || b >= Count()) IndexError(b);
  std::swap(items_[size_t(a)], items_[size_t(b)]);
  Reset();
}

void TItemStrings::Move(int curIndex, int newIndex) {
  if (curIndex < 0 || curIndex >= Count()) IndexError(curIndex);
  if (newIndex < 0 || newIndex >= Count()) IndexError(newIndex);
  // The item is copied before erase, and newIndex counts positions after the removal: Move(0, 2)
  // on {a,b,c} yields {b,c,a}.
  Item it = items_[size_t(curIndex)];
  items_.erase(items_.begin() + curIndex);
  items_.insert(items_.begin() + newIndex, it);
  Reset();
}

void TItemStrings::SetSorted(bool v) {
  sorted_ = v;
  // Turning sorting off keeps the current order and sends nothing; turning it on reorders once,
  // and stable_sort keeps case-insensitive equals in their old relative order.
  if (!v) return;
  std::stable_sort(items_.begin(), items_.end(),
                   [](const Item& a, const Item& b) { return LowerAscii(a.text) < LowerAscii(b.text); });
  Reset();
}

void TItemStrings::Reset() {
  if (Quiet())
    dirty_ = true;
  else
    observer_->ItemsReset();
}

void TItemStrings::SetUpdateState(bool updating) {
  // Only on leaving the update with suppressed edits is one ItemsReset sent; the observer check is
  // needed because dirty_ is also set when there is no observer.
  if (!updating && dirty_) {
    dirty_ = false;
    if (observer_) observer_->ItemsReset();
  }
}

}  // namespace qv

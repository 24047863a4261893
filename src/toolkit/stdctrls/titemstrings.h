// The items of a list or combo box: kept here and mirrored into the control's window.
#pragma once
#include <vector>
#include "toolkit/backend/tstdpeers.h"
#include "toolkit/kernel/tstrings.h"

namespace qv {

class TItemStrings;

// What the owning control hears of item changes.
class TItemsObserver {
 public:
  virtual ~TItemsObserver() = default;
  virtual void ItemInserted(int index, const std::string& text) = 0;
  virtual void ItemDeleted(int index) = 0;
  virtual void ItemChanged(int index, const std::string& text) = 0;
  virtual void ItemsReset() = 0;  // anything else: re-read all items
};

class TItemStrings : public TStrings {
  QV_CLASS(TItemStrings)
 public:
  explicit TItemStrings(TItemsObserver* observer = nullptr) : observer_(observer) {}
  int Count() const override { return int(items_.size()); }
  std::string Get(int index) const override;
  void Put(int index, const std::string& s) override;
  TObject* GetObject(int index) const override;
  void PutObject(int index, TObject* obj) override;
  void Insert(int index, const std::string& s) override;
  void Delete(int index) override;
  void Clear() override;
  int Add(const std::string& s) override;
  void Exchange(int a, int b) override;
  void Move(int curIndex, int newIndex) override;
  // Sorted lists insert new strings in order (case-insensitive) and keep sorted.
  bool Sorted() const { return sorted_; }
  void SetSorted(bool v);
  // Puts all items into a window's item list; with reset, clears it first.
  void Mirror(TItemsPeer& peer, bool reset) const;

 protected:
  void SetUpdateState(bool updating) override;

 private:
  struct Item {
    std::string text;
    TObject* object = nullptr;
  };
  bool Quiet() const { return UpdateCount() > 0 || !observer_; }
  void Reset();
  TItemsObserver* observer_;
  std::vector<Item> items_;
  bool sorted_ = false;
  bool dirty_ = false;
};

}  // namespace qv

// The toolkit's concrete string list: optional sorting, duplicate control, change events.
#pragma once
#include "toolkit/kernel/events.h"
#include "toolkit/kernel/tstrings.h"

namespace qv {

enum TDuplicates { dupIgnore, dupAccept, dupError };

class TStringList : public TStrings {
  QV_CLASS(TStringList)
 public:
  TStringList() = default;
  ~TStringList() override;

  int Count() const override { return int(items_.size()); }
  std::string Get(int index) const override;
  void Put(int index, const std::string& s) override;
  TObject* GetObject(int index) const override;
  void PutObject(int index, TObject* obj) override;
  void Insert(int index, const std::string& s) override;
  void InsertObject(int index, const std::string& s, TObject* obj) override;
  void Delete(int index) override;
  void Clear() override;
  int Add(const std::string& s) override;
  void Exchange(int a, int b) override;
  int IndexOf(const std::string& s) const override;

  // Binary search in a sorted list: true when found; index is the match or the insertion point.
  bool Find(const std::string& s, int& index) const;
  virtual void Sort();
  using TCompare = int (*)(TStringList* list, int a, int b);
  void CustomSort(TCompare compare);

  bool Sorted() const { return sorted_; }
  void SetSorted(bool v);
  bool CaseSensitive() const { return caseSensitive_; }
  void SetCaseSensitive(bool v);
  TDuplicates Duplicates = dupIgnore;
  // Frees the attached objects when items are deleted or the list is freed.
  bool OwnsObjects = false;

  TMethod OnChange;    // TNotifyEvent, after a change
  TMethod OnChanging;  // TNotifyEvent, before a change

 protected:
  void SetUpdateState(bool updating) override;
  bool CompareStrings(const std::string& a, const std::string& b) const override;
  int Compare(const std::string& a, const std::string& b) const;
  void Changing();
  void Changed();

 private:
  struct Item {
    std::string text;
    TObject* object = nullptr;
  };
  void InsertItem(int index, const std::string& s, TObject* obj);
  std::vector<Item> items_;
  bool sorted_ = false;
  bool caseSensitive_ = false;
};

}  // namespace qv

// The lines of a memo: read from and written back to the memo's text.
#pragma once
#include <vector>
#include "toolkit/kernel/tstrings.h"

namespace qv {

class TCustomMemo;

class TMemoStrings : public TStrings {
  QV_CLASS(TMemoStrings)
 public:
  explicit TMemoStrings(TCustomMemo* memo = nullptr) : memo_(memo) {}
  int Count() const override { return int(Lines().size()); }
  std::string Get(int index) const override;
  void Put(int index, const std::string& s) override;
  void Insert(int index, const std::string& s) override;
  void Delete(int index) override;
  void Clear() override;
  std::string Text() const override;
  void SetText(const std::string& text) override;
  // The memo's text changed by other means.
  void Invalidate() { valid_ = false; }

 protected:
  void SetUpdateState(bool updating) override;

 private:
  std::vector<std::string>& Lines() const;
  void Flush();
  TCustomMemo* memo_;
  mutable std::vector<std::string> lines_;
  mutable bool valid_ = false;
  bool pending_ = false;
};

}  // namespace qv

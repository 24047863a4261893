// A stream over a growable block of memory. Positions and sizes the block cannot reach raise
// EStreamError; nothing is written outside the block.
#pragma once
#include <string>
#include <vector>
#include "toolkit/kernel/tstream.h"

namespace qv {

class TMemoryStream : public TStream {
  QV_CLASS(TMemoryStream)
 public:
  int64_t Read(void* buffer, int64_t count) override;
  int64_t Write(const void* buffer, int64_t count) override;
  int64_t Seek(int64_t offset, int origin) override;
  int64_t Size() override { return int64_t(data_.size()); }
  void SetSize(int64_t size) override;
  void Clear();
  const char* Memory() const { return data_.data(); }
  std::string DataString() const { return std::string(data_.begin(), data_.end()); }
  void LoadFromStream(TStream* stream);
  void SaveToStream(TStream* stream);
  // Throw EFOpenError / EFCreateError.
  void LoadFromFile(const std::string& path);
  void SaveToFile(const std::string& path);

 private:
  void Reserve(int64_t size);
  std::vector<char> data_;
  int64_t pos_ = 0;
};

}  // namespace qv

// A toolkit stream seen as the payload container's byte stream.
#pragma once

#include "payload/bytestream.h"

namespace qv {

class TStream;

class StreamAdapter : public ByteStream {
 public:
  explicit StreamAdapter(TStream& stream) : stream_(stream) {}
  bool readAll(std::string& out) override;
  bool setPosition(std::uint64_t position) override;
  bool write(std::string_view bytes) override;

 private:
  TStream& stream_;
};

}  // namespace qv

// What the payload container needs of a stream: whole-content read and positioned write.
// The toolkit's streams are adapted to it where scripts pass a stream handle.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

class ByteStream {
 public:
  virtual ~ByteStream() = default;
  // The whole content from position 0, whatever the current position.
  virtual bool readAll(std::string& out) = 0;
  virtual bool setPosition(std::uint64_t position) = 0;
  // Writes at the current position and moves past the written bytes; never truncates.
  virtual bool write(std::string_view bytes) = 0;
};

}  // namespace qv

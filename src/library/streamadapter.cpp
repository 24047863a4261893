#include "library/streamadapter.h"

#include <cstdint>
#include <exception>

#include "toolkit/kernel/tstream.h"

namespace qv {

// Toolkit errors stop here: the container only learns that the transfer failed.
bool StreamAdapter::readAll(std::string& out) {
  try {
    int64_t size = stream_.Size();
    if (size < 0) return false;
    stream_.SetPosition(0);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    stream_.ReadBuffer(bytes.data(), size);
    out.swap(bytes);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool StreamAdapter::setPosition(std::uint64_t position) {
  if (position > std::uint64_t(INT64_MAX)) return false;
  try {
    return stream_.Seek(static_cast<int64_t>(position), soFromBeginning) == static_cast<int64_t>(position);
  } catch (const std::exception&) {
    return false;
  }
}

bool StreamAdapter::write(std::string_view bytes) {
  try {
    stream_.WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace qv

// Properties streamed beside the published ones, as the object names them in its
// DefineProperties: a string list's "Strings", and the design-time values classic designers
// write (Left/Top of non-visual components, Explicit sizes, DesignSize, TextHeight), which
// are read and dropped.
#pragma once
#include <string_view>

namespace qv {

class TPersistent;
class TReader;
class TWriter;

class TDefinedProperties {
 public:
  // Writes the instance's defined properties that have data (after its published ones).
  static void Write(TWriter& writer, TPersistent* instance);
  // Reads the value of a defined property; false when the instance defines no such name.
  static bool Read(TReader& reader, TPersistent* instance, std::string_view name);
};

}  // namespace qv

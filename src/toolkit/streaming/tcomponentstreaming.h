// Component streaming over toolkit streams: binary and text forms, their conversions and the
// resource header (0xFF, type 10, upper-case name, 0, flags 0x1030, size) around a binary form.
// Every function reads and writes at the streams' current positions and throws EToolkitError.
#pragma once
#include <string>
#include <string_view>

namespace qv {

class TStream;
class TComponent;

class TComponentStreaming {
 public:
  static void WriteComponent(TStream* stream, TComponent* instance);
  // A null instance creates the component of the class the stream names.
  static TComponent* ReadComponent(TStream* stream, TComponent* instance);
  static void WriteComponentRes(TStream* stream, const std::string& resName, TComponent* instance);
  static TComponent* ReadComponentRes(TStream* stream, TComponent* instance);
  // Skips a resource header; "Invalid stream format" when none is there.
  static void ReadResHeader(TStream* stream);
  static std::string ResHeader(const std::string& name, size_t dataSize);

  static void ObjectBinaryToText(TStream* input, TStream* output);
  static void ObjectTextToBinary(TStream* input, TStream* output);
  static void ObjectResourceToText(TStream* input, TStream* output);
  // The binary form of the text, headed by a resource header named after its class (upper
  // case; a class name of 70 characters or more is refused).
  static void ObjectTextToResource(TStream* input, TStream* output);

  // The same on byte strings.
  static std::string TextToResource(std::string_view text, size_t* used = nullptr);
  static std::string ComponentToText(TComponent* instance);

 private:
  static std::string ReadRest(TStream* stream, int64_t& start);
  static void Write(TStream* stream, const std::string& bytes);
};

}  // namespace qv

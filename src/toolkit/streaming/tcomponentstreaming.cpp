/*
 * Connects toolkit streams to the byte-string converters. Each reading function pulls everything
 * from the stream's current position to its end with ReadRest and hands it to TReader,
 * TBinaryToText or TTextToBinary. It then sets the input position just past the bytes those
 * consumed, leaving the rest for later reads. Writing functions build the whole output in memory
 * and write it with one WriteBuffer call. The resource variants wrap the binary form in the header
 * that ResHeader builds and ReadResHeader skips.
 */
#include "toolkit/streaming/tcomponentstreaming.h"

#include "toolkit/kernel/etoolkiterror.h"
#include "toolkit/kernel/tcomponent.h"
#include "toolkit/kernel/tstream.h"
#include "toolkit/streaming/tbinaryreader.h"
#include "toolkit/streaming/tbinarytotext.h"
#include "toolkit/streaming/treader.h"
#include "toolkit/streaming/ttexttobinary.h"
#include "toolkit/streaming/twriter.h"

namespace qv {

namespace {
[[noreturn]] void InvalidImage() { throw EToolkitError("EReadError", "Invalid stream format"); }

std::string UpperAscii(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = char(c - 32);
  return s;
}
}  // namespace

// start receives the position reading began at, so callers can move to start plus what was
// consumed. The buffer shrinks to what Read actually returned and is empty when nothing is left.
std::string TComponentStreaming::ReadRest(TStream* stream, int64_t& start) {
  if (!stream) throw EToolkitError("EReadError", "Stream read error");
  start = stream->Position();
  int64_t size = stream->Size();
  std::string data;
  if (size > start) {
    data.resize(size_t(size - start));
    data.resize(size_t(stream->Read(data.data(), int64_t(data.size()))));
  }
  return data;
}

void TComponentStreaming::Write(TStream* stream, const std::string& bytes) {
  if (!stream) throw EToolkitError("EWriteError", "Stream write error");
  stream->WriteBuffer(bytes.data(), int64_t(bytes.size()));
}

void TComponentStreaming::WriteComponent(TStream* stream, TComponent* instance) {
  if (!instance) throw EToolkitError("EWriteError", "Stream write error");
  Write(stream, TWriter::WriteToString(instance));
}

TComponent* TComponentStreaming::ReadComponent(TStream* stream, TComponent* instance) {
  int64_t start = 0;
  std::string data = ReadRest(stream, start);
  TReader reader(data);
  try {
    TComponent* result = reader.ReadRootComponent(instance);
    stream->SetPosition(start + int64_t(reader.Position()));
    return result;
  } catch (...) {
    // On failure too, the stream moves to where the reader stopped before the exception is
    // rethrown.
    stream->SetPosition(start + int64_t(reader.Position()));
    throw;
  }
}

// Layout: 0xFF, type 10 as two bytes, the name upper-cased in ASCII and zero-terminated, flag
// bytes 0x30 0x10, then the data size as four little-endian bytes. "Form1" becomes "FORM1".
std::string TComponentStreaming::ResHeader(const std::string& name, size_t dataSize) {
  std::string h;
  h += char(0xFF);
  h += char(10);
  h += char(0);
  h += UpperAscii(name);
  h += char(0);
  h += char(0x30);
  h += char(0x10);
  for (int i = 0; i < 4; ++i) h += char((uint32_t(dataSize) >> (8 * i)) & 0xFF);
  return h;
}

void TComponentStreaming::WriteComponentRes(TStream* stream, const std::string& resName, TComponent* instance) {
  if (!instance) throw EToolkitError("EWriteError", "Stream write error");
  std::string data = TWriter::WriteToString(instance);
  Write(stream, ResHeader(resName, data.size()) + data);
}

void TComponentStreaming::ReadResHeader(TStream* stream) {
  // Only the first three bytes are checked. The name may take at most 0x10000 bytes, and the six
  // bytes of flags and size are read without checking their values.
  if (!stream) InvalidImage();
  uint8_t head[3];
  if (stream->Read(head, 3) != 3 || head[0] != 0xFF || head[1] != 10 || head[2] != 0) InvalidImage();
  // The name ends at a zero byte; then two bytes of flags and four of size.
  char c = 1;
  for (int n = 0; c != 0; ++n) {
    if (n > 0xFFFF || stream->Read(&c, 1) != 1) InvalidImage();
  }
  uint8_t rest[6];
  if (stream->Read(rest, 6) != 6) InvalidImage();
}

TComponent* TComponentStreaming::ReadComponentRes(TStream* stream, TComponent* instance) {
  ReadResHeader(stream);
  return ReadComponent(stream, instance);
}

void TComponentStreaming::ObjectBinaryToText(TStream* input, TStream* output) {
  int64_t start = 0;
  std::string data = ReadRest(input, start);
  size_t used = 0;
  std::string text = TBinaryToText::Convert(data, &used);
  // Moves the input only past the bytes the conversion used, not to the end of what was read.
  input->SetPosition(start + int64_t(used));
  Write(output, text);
}

void TComponentStreaming::ObjectTextToBinary(TStream* input, TStream* output) {
  int64_t start = 0;
  std::string text = ReadRest(input, start);
  size_t used = 0;
  std::string data = TTextToBinary::Convert(text, &used);
  input->SetPosition(start + int64_t(used));
  Write(output, data);
}

void TComponentStreaming::ObjectResourceToText(TStream* input, TStream* output) {
  ReadResHeader(input);
  ObjectBinaryToText(input, output);
}

std::string TComponentStreaming::TextToResource(std::string_view text, size_t* used) {
  // Converts first, then reads the class name back out of the binary result rather than the text.
  std::string data = TTextToBinary::Convert(text, used);
  // The class name follows the signature and an optional prefix (flags and child position).
  TBinaryReader reader(data);
  reader.ReadSignature();
  uint8_t flags = 0;
  int64_t position = 0;
  reader.ReadPrefix(flags, position);
  std::string className = reader.ReadStr();
  if (className.size() >= 70) InvalidImage();
  // The size in the header counts the binary form only, not the header.
  return ResHeader(className, data.size()) + data;
}

void TComponentStreaming::ObjectTextToResource(TStream* input, TStream* output) {
  int64_t start = 0;
  std::string text = ReadRest(input, start);
  size_t used = 0;
  std::string res = TextToResource(text, &used);
  input->SetPosition(start + int64_t(used));
  Write(output, res);
}

std::string TComponentStreaming::ComponentToText(TComponent* instance) {
  if (!instance) throw EToolkitError("EWriteError", "Stream write error");
  // Goes through the binary form, so the text is what TBinaryToText makes of WriteToString's
  // output.
  return TBinaryToText::Convert(TWriter::WriteToString(instance));
}

}  // namespace qv

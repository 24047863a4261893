// Streams (_TStreamLib): memory and file streams, byte reads and writes, and components
// written to and read from streams in the binary and text forms; gui_writeStr/gui_readStr.
#include <stdexcept>

#include "bridge/bridgehooks.h"
#include "bridge/classregistry.h"
#include "engine/tphpmod.h"
#include "library/calls.h"
#include "library/libraries.h"
#include "os/atomicfile.h"
#include "os/messagebox.h"
#include "toolkit/kernel/classinfo.h"
#include "toolkit/kernel/tcomponent.h"
#include "toolkit/kernel/tfilestream.h"
#include "toolkit/kernel/tmemorystream.h"
#include "toolkit/streaming/tcomponentstreaming.h"
#include "toolkit/streaming/treader.h"

namespace qv::lib {
namespace {
using S = TComponentStreaming;

// These three helpers resolve the handle at a given argument position to the stream, memory stream
// or component type that a handler needs.
TStream* streamArg(DeclaredCall& c, int i) { return requiredArg<TStream>(c[i]); }
TMemoryStream* memoryArg(DeclaredCall& c, int i) { return requiredArg<TMemoryStream>(c[i]); }
TComponent* componentArg(DeclaredCall& c, int i) { return requiredArg<TComponent>(c[i]); }

// Null means no instance; anything else must name a component.
TComponent* optionalComponentArg(DeclaredCall& c, int i) { return objectArg(c[i]) ? componentArg(c, i) : nullptr; }

// A count or size read as an integer; never negative.
int64_t countArg(DeclaredCall& c, int i) {
  int64_t n = c[i].asInteger();
  // For example, -5 becomes 0, so reads, writes, copies and SetSize treat a negative count as
  // zero.
  return n < 0 ? 0 : n;
}

// The request is clamped to the bytes between Position and Size. For example, Size 10, Position 7
// and count 5 give a 3-byte buffer. The buffer is then cut to what Read actually returned, so a
// short read leaves no trailing zero bytes.
std::string readUpTo(TStream* s, int64_t count) {
  int64_t avail = s->Size() - s->Position();
  // A position past the end gives a negative avail, which is clamped to 0 so the buffer is never
  // sized from a negative number.
  if (count > avail) count = avail < 0 ? 0 : avail;
  std::string buf(size_t(count), '\0');
  buf.resize(size_t(s->Read(buf.data(), count)));
  return buf;
}

// ---- streams -----------------------------------------------------------------------

void streamCreate(DeclaredCall& c) { c.result = handleValue(new TMemoryStream); }

void fileStreamCreate(DeclaredCall& c) {
  try {
    std::string path = c[0].value.toString();
    int64_t mode = c[1].value.toInt();
    // 0xFFFF is create, whatever share mode was added to it.
    uint32_t m = mode >= 0xFF00 ? uint32_t(fmCreate) : uint32_t(mode & 0xFF);
    c.result = handleValue(new TFileStream(path, m));
  } catch (...) {
    // A file that cannot be opened, or any other exception in this handler, gives a null result
    // instead of an error.
    c.result = Variant::null();
  }
}

void streamRead(DeclaredCall& c) {
  TStream* s = streamArg(c, 0);
  std::string bytes = readUpTo(s, countArg(c, 1));
  int64_t n = int64_t(bytes.size());
  // The result is a map: b holds the bytes read and r their count, which can be below the request
  // near the end of the stream.
  c.writer.setMap({"b", "r"}, {Variant::bytes(std::move(bytes)), Variant::int32(int32_t(n))});
}

// This returns the bytes alone as a string, clamped in the same way as streamRead.
void streamReadBuffer(DeclaredCall& c) { c.writer.setString(readUpTo(streamArg(c, 0), countArg(c, 1))); }

// The first count bytes of the buffer; a count beyond the buffer writes the whole buffer.
std::string writeSlice(DeclaredCall& c) {
  std::string buffer = c[1].value.toString();
  int64_t count = countArg(c, 2);
  // For example, buffer "abcdef" with count 3 writes "abc", and a negative count, already turned
  // into 0, writes nothing.
  if (count < int64_t(buffer.size())) buffer.resize(size_t(count));
  return buffer;
}

void streamWrite(DeclaredCall& c) {
  TStream* s = streamArg(c, 0);
  std::string data = writeSlice(c);
  // The count that Write reports is returned to the script, whereas streamWriteBuffer returns
  // nothing.
  c.writer.setInteger(s->Write(data.data(), int64_t(data.size())));
}

void streamWriteBuffer(DeclaredCall& c) {
  TStream* s = streamArg(c, 0);
  std::string data = writeSlice(c);
  s->WriteBuffer(data.data(), int64_t(data.size()));
}

void streamSeek(DeclaredCall& c) {
  TStream* s = streamArg(c, 0);
  int64_t origin = c[2].asInteger();
  // Only origins 0, 1 and 2 reach Seek; any other value raises an error before the stream is
  // touched.
  if (origin < 0 || origin > 2) throw std::runtime_error("bad origin");
  c.writer.setInteger(s->Seek(c[1].asInteger(), int(origin)));
}

void streamGetPosition(DeclaredCall& c) { c.writer.setInteger(streamArg(c, 0)->Position()); }
void streamSetPosition(DeclaredCall& c) { streamArg(c, 0)->SetPosition(c[1].asInteger()); }
void streamGetSize(DeclaredCall& c) { c.writer.setInteger(streamArg(c, 0)->Size()); }
void streamSetSize(DeclaredCall& c) { streamArg(c, 0)->SetSize(countArg(c, 1)); }

void streamCopyFrom(DeclaredCall& c) {
  TStream* target = streamArg(c, 0);
  TStream* source = streamArg(c, 1);
  target->CopyFrom(source, countArg(c, 2));
}

void streamWriteStr(DeclaredCall& c) {
  TStream* s = streamArg(c, 0);
  std::string data = c[1].asString();
  // Writing starts at position 0 whatever the current position is. The stream is rewound
  // afterwards so a following read sees the text. Nothing here truncates the stream, so older
  // content longer than the text keeps its tail.
  s->SetPosition(0);
  s->WriteBuffer(data.data(), int64_t(data.size()));
  s->SetPosition(0);
}

void streamReadStr(DeclaredCall& c) {
  TStream* s = streamArg(c, 0);
  // The whole stream is read from position 0 regardless of the current position, and the stream is
  // left rewound.
  s->SetPosition(0);
  std::string data = readUpTo(s, s->Size());
  s->SetPosition(0);
  c.writer.setString(data);
}

void memLoadFile(DeclaredCall& c) { memoryArg(c, 0)->LoadFromFile(c[1].value.toString()); }

void memSaveFile(DeclaredCall& c) {
  TMemoryStream* s = memoryArg(c, 0);
  std::string error;
  // The memory block is written through AtomicFile, and on failure its error text becomes the
  // exception message.
  if (!AtomicFile::write(c[1].value.toString(), std::string_view(s->Memory(), size_t(s->Size())), &error))
    throw std::runtime_error(error);
}

void memLoadStream(DeclaredCall& c) { memoryArg(c, 0)->LoadFromStream(streamArg(c, 1)); }
void memSaveStream(DeclaredCall& c) { memoryArg(c, 0)->SaveToStream(streamArg(c, 1)); }

// ---- components --------------------------------------------------------------------

void readComponent(DeclaredCall& c) {
  // A null second argument lets ReadComponent run without an instance, and the handle of the
  // component it returns becomes the result.
  c.result = handleValue(S::ReadComponent(streamArg(c, 0), optionalComponentArg(c, 1)));
}

void writeComponent(DeclaredCall& c) { S::WriteComponent(streamArg(c, 0), componentArg(c, 1)); }

void readComponentRes(DeclaredCall& c) {
  c.result = handleValue(S::ReadComponentRes(streamArg(c, 0), optionalComponentArg(c, 1)));
}

void writeComponentRes(DeclaredCall& c) {
  // The arguments come in the order stream, name, component, unlike writeComponent's order of
  // stream, component.
  S::WriteComponentRes(streamArg(c, 0), c[1].value.toString(), componentArg(c, 2));
}

void textToResource(DeclaredCall& c) {
  bool ok = false;
  try {
    // Any exception from the conversion or from resolving the two handles only turns the result to
    // false.
    S::ObjectTextToResource(streamArg(c, 0), memoryArg(c, 1));
    ok = true;
  } catch (...) {
  }
  c.result = Variant::boolean(ok);
}

void resourceToText(DeclaredCall& c) { S::ObjectResourceToText(streamArg(c, 0), streamArg(c, 1)); }

// ---- direct functions --------------------------------------------------------------

void guiWriteStr(DirectCall& c) {
  std::string text;
  try {
    // A handle that is not a component, or a conversion that throws, returns an empty string.
    if (auto* comp = objectArgAs<TComponent>(c, 0)) text = S::ComponentToText(comp);
  } catch (...) {
    text.clear();
  }
  c.returnString(text);
}

void guiReadStr(DirectCall& c) {
  // 0 asks for a new component; any other handle must name a live component.
  TComponent* comp = nullptr;
  // With a handle of 0, comp stays null and ReadComponentRes receives no instance. A nonzero
  // handle that names no component makes the call return silently.
  if (c.intArg(0) != 0) {
    comp = objectArgAs<TComponent>(c, 0);
    if (!comp) return;
  }
  std::string text = c.strArg(1);
  try {
    TMemoryStream res;
    std::string data = S::TextToResource(text);
    res.WriteBuffer(data.data(), int64_t(data.size()));
    // The converted bytes are copied into a temporary memory stream and rewound, so reading starts
    // at their first byte.
    res.SetPosition(0);
    S::ReadComponentRes(&res, comp);
  } catch (const std::exception& e) {
    TphpMOD* m = TphpMOD::instance();
    // Errors are shown in a message box rather than returned. The caption comes from TphpMOD when
    // an instance exists.
    os::messageBox(e.what(), m ? m->messageCaption : "Quorvale", os::MB_ICONHAND);
  }
}

// Components read from streams find their classes in the class registry and global
// components among the forms.
void setupReader() {
  // Both lookups are set through static TReader members, so they apply to every component read in
  // the process, not only to reads from this file.
  TReader::SetFindClass([](std::string_view name) { return bridge::findClass(name); });
  TReader::SetFindGlobalComponent([](std::string_view name) -> TComponent* {
    // When no forms hook is installed, no global component is found.
    if (!bridge::hooks().forms) return nullptr;
    for (TComponent* form : bridge::hooks().forms())
      if (SameText(form->Name(), name)) return form;
    return nullptr;
  });
}

// tstream_create and tmstream_create both map to streamCreate, so each one makes a TMemoryStream.
constexpr Declared kDeclared[] = {
    {Lib::StreamLib, "tstream_create", "", streamCreate},
    {Lib::StreamLib, "tstream_read", "uu", streamRead},
    {Lib::StreamLib, "tstream_write", "uuu", streamWrite},
    {Lib::StreamLib, "tstream_seek", "uuu", streamSeek},
    {Lib::StreamLib, "tstream_read_buffer", "uu", streamReadBuffer},
    {Lib::StreamLib, "tstream_write_buffer", "uuu", streamWriteBuffer},
    {Lib::StreamLib, "tstream_copy_from", "uuu", streamCopyFrom},
    {Lib::StreamLib, "tstream_read_component", "uu", readComponent},
    {Lib::StreamLib, "tstream_write_component", "uu", writeComponent},
    {Lib::StreamLib, "tstream_get_position", "u", streamGetPosition},
    {Lib::StreamLib, "tstream_set_position", "uu", streamSetPosition},
    {Lib::StreamLib, "tstream_get_size", "u", streamGetSize},
    {Lib::StreamLib, "tstream_set_size", "uu", streamSetSize},
    {Lib::StreamLib, "tmstream_create", "", streamCreate},
    {Lib::StreamLib, "tfilestream_create", "uu", fileStreamCreate},
    {Lib::StreamLib, "object_text2resource", "uu", textToResource},
    {Lib::StreamLib, "tstream_read_component_res", "uu", readComponentRes},
    {Lib::StreamLib, "tstream_write_component_res", "uuu", writeComponentRes},
    {Lib::StreamLib, "object_resource2text", "uu", resourceToText},
    {Lib::StreamLib, "tstream_writestr", "uu", streamWriteStr},
    {Lib::StreamLib, "tstream_readstr", "u", streamReadStr},
    {Lib::StreamLib, "tmstream_loadfile", "uu", memLoadFile},
    {Lib::StreamLib, "tmstream_savefile", "uu", memSaveFile},
    {Lib::StreamLib, "tmstream_loadstream", "uu", memLoadStream},
    {Lib::StreamLib, "tstream_savestream", "uu", memSaveStream},
};

// The trailing number matches the arguments each direct function reads: one for gui_writeStr and
// two for gui_readStr.
constexpr Direct kDirect[] = {
    {DirectGroup::Objects, "gui_writeStr", guiWriteStr, 1},
    {DirectGroup::Objects, "gui_readStr", guiReadStr, 2},
};

}  // namespace

extern const Family streamFamily{kDeclared, kDirect, setupReader};

}  // namespace qv::lib

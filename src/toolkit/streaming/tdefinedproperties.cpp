/*
 * Bridges an object's DefineProperties to the binary form through two private TFiler
 * implementations. On writing, PropertyWriter is offered every defined property and writes each
 * one that has data as a name followed by whatever its write proc emits. On reading,
 * PropertyReader waits for the one property whose name matches and lets its read proc consume the
 * value at the reader's current position. Both forward each filer call straight to the
 * TBinaryReader or TBinaryWriter taken from the TReader or TWriter.
 */
#include "toolkit/streaming/tdefinedproperties.h"

#include <string>
#include "toolkit/kernel/classinfo.h"
#include "toolkit/kernel/tfiler.h"
#include "toolkit/kernel/tpersistent.h"
#include "toolkit/streaming/tbinaryreader.h"
#include "toolkit/streaming/tbinarywriter.h"
#include "toolkit/streaming/treader.h"
#include "toolkit/streaming/twriter.h"

namespace qv {

namespace {

// Reads the one defined property of the given name, if the object defines it.
class PropertyReader final : public TFiler, private TFilerReader {
 public:
  PropertyReader(TBinaryReader& in, std::string_view name) : in_(in), name_(name) {}
  bool Found() const { return found_; }

  void DefineProperty(std::string_view name, const TReaderProc& read, const TWriterProc&, bool) override {
    // Names match case-insensitively. Only the first matching definition with a read proc runs,
    // and later ones are ignored even when they share the name.
    if (found_ || !read || !SameText(name, name_)) return;
    found_ = true;
    // The read proc receives this object, and its reads advance the shared reader past the value.
    read(*this);
  }

 private:
  int64_t ReadInteger() override { return in_.ReadInteger(); }
  std::string ReadString() override { return in_.ReadString(); }
  std::string ReadBinary() override { return in_.ReadBinary(); }
  void ReadListBegin() override { in_.ReadListBegin(); }
  bool EndOfList() override { return in_.EndOfList(); }
  void ReadListEnd() override { in_.ReadListEnd(); }

  TBinaryReader& in_;
  // A view of the caller's string, which must outlive the DefineProperties call.
  std::string_view name_;
  bool found_ = false;
};

// Writes every defined property that has data, named with the writer's property path.
class PropertyWriter final : public TFiler, private TFilerWriter {
 public:
  PropertyWriter(TBinaryWriter& out, const std::string& path) : out_(out), path_(path) {}

  void DefineProperty(std::string_view name, const TReaderProc&, const TWriterProc& write, bool hasData) override {
    if (!hasData || !write) return;
    // The name is path_ joined directly to the defined name, and WriteStr cuts the result to 255
    // bytes.
    out_.WriteStr(path_ + std::string(name));
    write(*this);
  }

 private:
  void WriteInteger(int64_t value) override { out_.WriteInteger(value); }
  void WriteString(std::string_view value) override { out_.WriteString(value); }
  void WriteBinary(std::string_view value) override { out_.WriteBinary(value); }
  void WriteListBegin() override { out_.WriteListBegin(); }
  void WriteListEnd() override { out_.WriteListEnd(); }

  TBinaryWriter& out_;
  const std::string& path_;
};

}  // namespace

void TDefinedProperties::Write(TWriter& writer, TPersistent* instance) {
  PropertyWriter filer(writer.Out(), writer.PropPath());
  instance->DefineProperties(filer);
}

bool TDefinedProperties::Read(TReader& reader, TPersistent* instance, std::string_view name) {
  PropertyReader filer(reader.In(), name);
  instance->DefineProperties(filer);
  // False when the object defines no property of that name with a read proc; in that case nothing
  // was read.
  return filer.Found();
}

}  // namespace qv

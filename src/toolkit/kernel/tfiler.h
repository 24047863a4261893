// Defined properties: values an object streams beside its published properties (a string
// list's lines, design-time values that are read and dropped). An object names them in
// TPersistent::DefineProperties; the component reader and writer implement the filer.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace qv {

// The values a defined property reads from the stream.
class TFilerReader {
 public:
  virtual ~TFilerReader() = default;
  virtual int64_t ReadInteger() = 0;
  // Any string value; wide strings come back as UTF-8.
  virtual std::string ReadString() = 0;
  virtual std::string ReadBinary() = 0;
  virtual void ReadListBegin() = 0;
  virtual bool EndOfList() = 0;
  virtual void ReadListEnd() = 0;
};

// The values a defined property writes to the stream.
class TFilerWriter {
 public:
  virtual ~TFilerWriter() = default;
  virtual void WriteInteger(int64_t value) = 0;
  virtual void WriteString(std::string_view value) = 0;
  virtual void WriteBinary(std::string_view value) = 0;
  virtual void WriteListBegin() = 0;
  virtual void WriteListEnd() = 0;
};

using TReaderProc = std::function<void(TFilerReader&)>;
using TWriterProc = std::function<void(TFilerWriter&)>;

class TFiler {
 public:
  virtual ~TFiler() = default;
  // Names one defined property: read reads its value (null: the property is never read),
  // write writes it (null: never written); hasData says whether there is a value to write.
  virtual void DefineProperty(std::string_view name, const TReaderProc& read, const TWriterProc& write,
                              bool hasData) = 0;
  // A property whose value is one block of bytes (a picture's or an image list's data).
  void DefineBinaryProperty(std::string_view name, const std::function<void(const std::string&)>& read,
                            const std::function<std::string()>& write, bool hasData) {
    DefineProperty(
        name, [&read](TFilerReader& r) { read(r.ReadBinary()); }, [&write](TFilerWriter& w) { w.WriteBinary(write()); },
        hasData);
  }
};

}  // namespace qv

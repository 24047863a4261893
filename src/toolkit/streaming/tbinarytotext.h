// Converts one component in the binary form to the text form: "object Name: TClass",
// properties "Name = value" indented two blanks a level, children, "end"; lines end in CR LF.
#pragma once
#include <string>
#include <string_view>

namespace qv {

class TBinaryReader;

class TBinaryToText {
 public:
  // Reads the signature and one component from data; consumed (if given) receives the
  // number of bytes used. Throws EReadError on bad data: names that are not identifiers, and
  // text longer than OutputLimit of the data's size ("Text form too large").
  static std::string Convert(std::string_view data, size_t* consumed = nullptr);
  // The most text one conversion of inputSize bytes may give: a fixed multiple of the input.
  static size_t OutputLimit(size_t inputSize);
  // A double as the text form writes it: shortest form that reads back exactly.
  static std::string FloatText(double v);
  static std::string SingleText(float v);

 private:
  TBinaryToText(TBinaryReader& reader, size_t limit) : reader_(reader), limit_(limit) {}
  void CheckOutput() const;
  void WriteIndent();
  void NewLine();
  void ConvertHeader();
  void ConvertBinary();
  void ConvertBytes(std::string_view s);
  void ConvertWide(std::u16string_view s);
  void ConvertValue(int depth);
  void ConvertProperty(int depth, bool inItem = false);
  void ConvertObject(int depth);

  TBinaryReader& reader_;
  size_t limit_;
  std::string out_;
  int nesting_ = 0;
  std::string objectName_, propName_;
};

}  // namespace qv

// Converts one component in the text form ("object Name: TClass … end") to the binary form.
#pragma once
#include <string>
#include <string_view>

namespace qv {

class TParser;
class TBinaryWriter;

class TTextToBinary {
 public:
  // The binary form with its signature; throws EParserError (with the line) on bad text.
  // consumed (if given) receives the offset of the first token after the object's "end".
  static std::string Convert(std::string_view text, size_t* consumed = nullptr);

 private:
  TTextToBinary(TParser& parser, TBinaryWriter& writer) : parser_(parser), writer_(writer) {}
  int ConvertOrderModifier();
  void ConvertHeader(bool isInherited, bool isInline);
  void ConvertValue(int depth, bool inList = false);
  void ConvertProperty(int depth);
  void ConvertObject(int depth);
  void CheckDepth(int depth) const;

  TParser& parser_;
  TBinaryWriter& writer_;
};

}  // namespace qv

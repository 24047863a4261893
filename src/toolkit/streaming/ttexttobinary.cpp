/*
 * Translates the text component form into the binary form in one pass. TParser supplies tokens,
 * and ConvertObject, ConvertProperty and ConvertValue recurse over the grammar, writing through
 * TBinaryWriter as each piece is recognized. Each object writes a prefix, its class and name, its
 * properties, a list end, its nested objects and a second list end, the layout TReader::ReadData
 * consumes. Objects and nested values raise depth, which is capped at MaxFilerDepth.
 */
#include "toolkit/streaming/ttexttobinary.h"

#include <cmath>

#include "toolkit/kernel/classinfo.h"
#include "toolkit/streaming/tbinarywriter.h"
#include "toolkit/streaming/tparser.h"
#include "toolkit/streaming/tvaluetype.h"

namespace qv {

std::string TTextToBinary::Convert(std::string_view text, size_t* consumed) {
  TParser parser(text);
  TBinaryWriter writer;
  writer.WriteSignature();
  TTextToBinary(parser, writer).ConvertObject(0);
  // After the final END, TokenStart marks the next token or the end of text, telling the caller
  // how much was converted.
  if (consumed) *consumed = parser.TokenStart();
  return writer.Take();
}

void TTextToBinary::CheckDepth(int depth) const {
  if (depth > MaxFilerDepth) parser_.Error("Nesting too deep");
}

int TTextToBinary::ConvertOrderModifier() {
  // Reads an optional "[n]" after a header or item, bounded to 0..INT32_MAX; it returns -1 when
  // there is none.
  if (parser_.Token() != '[') return -1;
  parser_.NextToken();
  parser_.CheckToken(TParser::toInteger);
  int64_t v = parser_.TokenInt();
  if (v < 0 || v > INT32_MAX) parser_.Error("Invalid property value");
  parser_.NextToken();
  parser_.CheckToken(']');
  parser_.NextToken();
  return int(v);
}

void TTextToBinary::ConvertHeader(bool isInherited, bool isInline) {
  parser_.CheckToken(TParser::toSymbol);
  std::string className = parser_.TokenString(), objectName;
  // In "Button1: TButton" the first symbol is the object name; without a colon there is only a
  // class name and the object name stays empty.
  if (parser_.NextToken() == ':') {
    parser_.NextToken();
    parser_.CheckToken(TParser::toSymbol);
    objectName = className;
    className = parser_.TokenString();
    parser_.NextToken();
  }
  // A class name's length byte must not read as a header prefix (0xF0 and above).
  if (className.size() >= 0xF0) parser_.Error("Invalid stream format");
  uint8_t flags = 0;
  // ffChildPos is set only when a position modifier was present.
  int position = ConvertOrderModifier();
  if (isInherited) flags |= ffInherited;
  if (isInline) flags |= ffInline;
  if (position >= 0) flags |= ffChildPos;
  writer_.WritePrefix(flags, position);
  writer_.WriteStr(className);
  writer_.WriteStr(objectName);
}

void TTextToBinary::ConvertValue(int depth, bool inList) {
  CheckDepth(depth);
  int token = parser_.Token();
  if (token == TParser::toString || token == TParser::toWString) {
    bool wide = token == TParser::toWString;
    std::string bytes = parser_.TokenBytes();
    std::u16string units = parser_.TokenWide();
    // String tokens joined by '+' form one value, and any wide part makes the whole value wide,
    // for example 'a' + #1234.
    while (parser_.NextToken() == '+') {
      parser_.NextToken();
      if (parser_.Token() != TParser::toWString) parser_.CheckToken(TParser::toString);
      wide = wide || parser_.Token() == TParser::toWString;
      bytes += parser_.TokenBytes();
      units += parser_.TokenWide();
    }
    if (wide)
      writer_.WriteWideString(units);
    else
      writer_.WriteString(bytes);
    return;
  }
  switch (token) {
    case TParser::toSymbol: {
      // Dotted identifiers, such as component references, are read as one symbol.
      std::string ident = parser_.TokenComponentIdent();
      // Inside a list a Null value would read as the list's end: it stays an identifier there.
      if (inList && SameText(ident, "Null")) {
        writer_.WriteValue(vaIdent);
        writer_.WriteStr(ident);
      } else {
        writer_.WriteIdent(ident);
      }
      break;
    }
    case TParser::toInteger: writer_.WriteInteger(parser_.TokenInt()); break;
    case TParser::toFloat: {
      double v = parser_.TokenFloat();
      switch (parser_.FloatType()) {
        case 's': writer_.WriteSingle(float(v)); break;
        case 'c': {
          // The bounds ±2^63 keep llround within int64_t; NaN fails the comparison and is rejected
          // too.
          if (!(v >= -9.2233720368547758e18 && v < 9.2233720368547758e18)) parser_.Error("Invalid property value");
          writer_.WriteCurrency(std::llround(v));
          break;
        }
        case 'd': writer_.WriteDate(v); break;
        default: writer_.WriteFloat(v);
      }
      break;
    }
    case '[':
      parser_.NextToken();
      writer_.WriteValue(vaSet);
      // The set ends with an empty name, so each element must be non-empty, which IsSetElement
      // ensures; "[]" writes only the terminator.
      if (parser_.Token() != ']')
        for (;;) {
          if (parser_.Token() != TParser::toInteger) parser_.CheckToken(TParser::toSymbol);
          std::string name = parser_.TokenString();
          if (name.size() > 255 || !TParser::IsSetElement(name)) parser_.Error("Invalid property value");
          writer_.WriteStr(name);
          if (parser_.NextToken() == ']') break;
          parser_.CheckToken(',');
          parser_.NextToken();
        }
      writer_.WriteStr("");
      break;
    case '(':
      parser_.NextToken();
      writer_.WriteListBegin();
      while (parser_.Token() != ')') {
        // End of text inside a list reports "')' expected".
        if (parser_.Token() == TParser::toEOF) parser_.CheckToken(')');
        ConvertValue(depth + 1, true);
      }
      writer_.WriteListEnd();
      break;
    // HexToBinary leaves '}' as the token, and the NextToken at the end steps past it.
    case '{': writer_.WriteBinary(parser_.HexToBinary()); break;
    case '<':
      parser_.NextToken();
      writer_.WriteValue(vaCollection);
      while (parser_.Token() != '>') {
        // Each item is "item", an optional order, then properties up to "end", which NextToken
        // then skips.
        parser_.CheckTokenSymbol("item");
        parser_.NextToken();
        int order = ConvertOrderModifier();
        if (order != -1) writer_.WriteInteger(order);
        writer_.WriteListBegin();
        while (!parser_.TokenSymbolIs("end")) ConvertProperty(depth + 1);
        writer_.WriteListEnd();
        parser_.NextToken();
      }
      writer_.WriteListEnd();
      break;
    default: parser_.Error("Invalid property");
  }
  // Every case leaves the last token of its value current, so this one call moves past it; strings
  // returned early because their loop already had.
  parser_.NextToken();
}

void TTextToBinary::ConvertProperty(int depth) {
  parser_.CheckToken(TParser::toSymbol);
  std::string name = parser_.TokenString();
  parser_.NextToken();
  while (parser_.Token() == '.') {
    parser_.NextToken();
    parser_.CheckToken(TParser::toSymbol);
    name += '.' + parser_.TokenString();
    parser_.NextToken();
  }
  // The full dotted name is written as one string.
  if (name.size() > 255) parser_.Error("Invalid property");
  writer_.WriteStr(name);
  parser_.CheckToken('=');
  parser_.NextToken();
  ConvertValue(depth);
}

void TTextToBinary::ConvertObject(int depth) {
  CheckDepth(depth);
  bool isInherited = false, isInline = false;
  // TokenSymbolIs uses SameText, so the keywords match in any case.
  if (parser_.TokenSymbolIs("INHERITED"))
    isInherited = true;
  else if (parser_.TokenSymbolIs("INLINE"))
    isInline = true;
  else
    parser_.CheckTokenSymbol("OBJECT");
  parser_.NextToken();
  ConvertHeader(isInherited, isInline);
  // Properties run until END or a nested object's keyword; nested objects come only after all
  // properties.
  while (!parser_.TokenSymbolIs("END") && !parser_.TokenSymbolIs("OBJECT") && !parser_.TokenSymbolIs("INHERITED") &&
         !parser_.TokenSymbolIs("INLINE"))
    ConvertProperty(depth);
  // The first list end closes the properties and the second closes the children.
  writer_.WriteListEnd();
  while (!parser_.TokenSymbolIs("END")) ConvertObject(depth + 1);
  writer_.WriteListEnd();
  // Steps past END.
  parser_.NextToken();
}

}  // namespace qv

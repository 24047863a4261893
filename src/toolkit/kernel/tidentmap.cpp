/*
 * Maps between integer values and identifier names for three integer property types: colors,
 * cursors and font charsets. ListFor chooses the table from the type's name. Each table is a
 * function-local static, built on first use and kept for the life of the process. IntToIdent and
 * IdentToInt scan the chosen table linearly, in table order, in opposite directions. A value or
 * name with no entry, or a type with no table, returns false and leaves the output argument
 * untouched.
 */
#include "toolkit/kernel/tidentmap.h"

#include <vector>
#include "toolkit/kernel/classinfo.h"
#include "toolkit/kernel/toolkittypes.h"
#include "toolkit/kernel/typeinfo.h"

namespace qv {

namespace {
using IdentList = std::vector<TIdentMap::Entry>;

// IntToIdent returns the first entry with a matching value, so the order of this table decides
// which name a value gets. Four entries use literal numbers and have no named constant; their
// names exist only here.
const IdentList& Colors() {
  static const IdentList list = {{clBlack, "clBlack"},
                                 {clMaroon, "clMaroon"},
                                 {clGreen, "clGreen"},
                                 {clOlive, "clOlive"},
                                 {clNavy, "clNavy"},
                                 {clPurple, "clPurple"},
                                 {clTeal, "clTeal"},
                                 {clGray, "clGray"},
                                 {clSilver, "clSilver"},
                                 {clRed, "clRed"},
                                 {clLime, "clLime"},
                                 {clYellow, "clYellow"},
                                 {clBlue, "clBlue"},
                                 {clFuchsia, "clFuchsia"},
                                 {clAqua, "clAqua"},
                                 {clWhite, "clWhite"},
                                 {0xC0DCC0, "clMoneyGreen"},
                                 {0xF0CAA6, "clSkyBlue"},
                                 {0xF0FBFF, "clCream"},
                                 {0xA4A0A0, "clMedGray"},
                                 {clActiveBorder, "clActiveBorder"},
                                 {clActiveCaption, "clActiveCaption"},
                                 {clAppWorkSpace, "clAppWorkSpace"},
                                 {clBackground, "clBackground"},
                                 {clBtnFace, "clBtnFace"},
                                 {clBtnHighlight, "clBtnHighlight"},
                                 {clBtnShadow, "clBtnShadow"},
                                 {clBtnText, "clBtnText"},
                                 {clCaptionText, "clCaptionText"},
                                 {clDefault, "clDefault"},
                                 {clGradientActiveCaption, "clGradientActiveCaption"},
                                 {clGradientInactiveCaption, "clGradientInactiveCaption"},
                                 {clGrayText, "clGrayText"},
                                 {clHighlight, "clHighlight"},
                                 {clHighlightText, "clHighlightText"},
                                 {clHotLight, "clHotLight"},
                                 {clInactiveBorder, "clInactiveBorder"},
                                 {clInactiveCaption, "clInactiveCaption"},
                                 {clInactiveCaptionText, "clInactiveCaptionText"},
                                 {clInfoBk, "clInfoBk"},
                                 {clInfoText, "clInfoText"},
                                 {clMenu, "clMenu"},
                                 {clMenuBar, "clMenuBar"},
                                 {clMenuHighlight, "clMenuHighlight"},
                                 {clMenuText, "clMenuText"},
                                 {clNone, "clNone"},
                                 {clScrollBar, "clScrollBar"},
                                 {cl3DDkShadow, "cl3DDkShadow"},
                                 {cl3DLight, "cl3DLight"},
                                 {clWindow, "clWindow"},
                                 {clWindowFrame, "clWindowFrame"},
                                 {clWindowText, "clWindowText"}};
  return list;
}

// Cursor names, scanned in this order by both lookups.
const IdentList& Cursors() {
  static const IdentList list = {{crDefault, "crDefault"},
                                 {crArrow, "crArrow"},
                                 {crCross, "crCross"},
                                 {crIBeam, "crIBeam"},
                                 {crSizeNESW, "crSizeNESW"},
                                 {crSizeNS, "crSizeNS"},
                                 {crSizeNWSE, "crSizeNWSE"},
                                 {crSizeWE, "crSizeWE"},
                                 {crUpArrow, "crUpArrow"},
                                 {crHourGlass, "crHourGlass"},
                                 {crDrag, "crDrag"},
                                 {crNoDrop, "crNoDrop"},
                                 {crHSplit, "crHSplit"},
                                 {crVSplit, "crVSplit"},
                                 {crMultiDrag, "crMultiDrag"},
                                 {crSQLWait, "crSQLWait"},
                                 {crNo, "crNo"},
                                 {crAppStart, "crAppStart"},
                                 {crHelp, "crHelp"},
                                 {crHandPoint, "crHandPoint"},
                                 {crSizeAll, "crSizeAll"},
                                 {crNone, "crNone"},
                                 {crSize, "crSize"}};
  return list;
}

// Charset names keyed by literal numbers. A number absent from the table, such as 3, makes
// IntToIdent return false.
const IdentList& Charsets() {
  static const IdentList list = {
      {0, "ANSI_CHARSET"},          {1, "DEFAULT_CHARSET"},      {2, "SYMBOL_CHARSET"},    {77, "MAC_CHARSET"},
      {128, "SHIFTJIS_CHARSET"},    {129, "HANGEUL_CHARSET"},    {130, "JOHAB_CHARSET"},   {134, "GB2312_CHARSET"},
      {136, "CHINESEBIG5_CHARSET"}, {161, "GREEK_CHARSET"},      {162, "TURKISH_CHARSET"}, {163, "VIETNAMESE_CHARSET"},
      {177, "HEBREW_CHARSET"},      {178, "ARABIC_CHARSET"},     {186, "BALTIC_CHARSET"},  {204, "RUSSIAN_CHARSET"},
      {222, "THAI_CHARSET"},        {238, "EASTEUROPE_CHARSET"}, {255, "OEM_CHARSET"}};
  return list;
}

const IdentList* ListFor(const TTypeInfo* type) {
  // A null type, or a type whose kind is not integer, gets no table, and its name is never
  // compared.
  if (!type || type->Kind != tkInteger) return nullptr;
  // Names are matched with SameText, so a type named "tcolor" also selects the color table.
  if (SameText(type->Name, "TColor")) return &Colors();
  if (SameText(type->Name, "TCursor")) return &Cursors();
  if (SameText(type->Name, "TFontCharset")) return &Charsets();
  return nullptr;
}
}  // namespace

// A linear scan in which ident is assigned only on a match. For example, the value clRed yields
// "clRed".
bool TIdentMap::IntToIdent(const TTypeInfo* type, int64_t value, std::string& ident) {
  if (const IdentList* list = ListFor(type))
    for (const TIdentMap::Entry& e : *list)
      if (e.value == value) {
        ident = e.ident;
        return true;
      }
  return false;
}

// The match ignores case, so "CLRED" yields clRed's value. A numeric string such as "255" is not
// in any table, so it returns false.
bool TIdentMap::IdentToInt(const TTypeInfo* type, std::string_view ident, int64_t& value) {
  if (const IdentList* list = ListFor(type))
    for (const TIdentMap::Entry& e : *list)
      if (SameText(e.ident, ident)) {
        value = e.value;
        return true;
      }
  return false;
}

// Returns the same static color table in the same order. The reference stays valid for the life of
// the process.
const std::vector<TIdentMap::Entry>& TIdentMap::ColorIdents() { return Colors(); }

}  // namespace qv

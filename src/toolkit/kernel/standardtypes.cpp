/*
 * Defines one accessor function for each standard property type. Each accessor returns the address
 * of a function-local static TTypeInfo built on the first call, so every call returns the same
 * pointer and types can be compared by address; C++ initializes each such static once, even under
 * concurrent first calls. Integer types carry a value range and ordinal size, enumerations carry
 * their identifiers, and sets and subranges refer to the enumeration accessor they are built on.
 * MethodType instead keeps a registry that grows as new event type names are requested.
 */
#include "toolkit/kernel/standardtypes.h"

#include <deque>
#include <mutex>
#include <string>

namespace qv {

// Expands to a function holding a static TTypeInfo initialized from expr on first use; the
// returned pointer stays valid for the rest of the program.
#define QV_TYPE(fn, expr)            \
  const TTypeInfo* fn() {            \
    static const TTypeInfo t = expr; \
    return &t;                       \
  }
// Enumeration shorthand: the identifiers after the name become the member list in the order
// written, which is the order GetEnumName indexes by value.
#define QV_ENUM(fn, name, ...) QV_TYPE(fn, TTypeInfo::Enum(name, {__VA_ARGS__}))

// The 32-bit signed limits are held as int64_t so they share the range fields with Cardinal's
// 0..0xFFFFFFFF.
constexpr int64_t kMaxInt = 0x7FFFFFFF;
// Written as -kMaxInt - 1 to give -2147483648.
constexpr int64_t kMinInt = -kMaxInt - 1;

// Boolean lists False before True, so False is 0 and True is 1. The integer types that follow
// differ in name, range and ordinal size, and SetPropText enforces these ranges: TTabOrder allows
// -1..32767, THelpContext -2147483647..2147483647 (one short of Integer at the low end), and
// TNumGlyphs 1..4. TLeftRight and TBorderStyle cover values 0..1 of a larger enumeration, and
// TMenuItemAutoFlag covers values 0..2 of TMenuAutoFlag.
QV_ENUM(tiBoolean, "Boolean", "False", "True")
QV_TYPE(tiInteger, TTypeInfo::Integer("Integer", kMinInt, kMaxInt))
QV_TYPE(tiCardinal, TTypeInfo::Integer("Cardinal", 0, 0xFFFFFFFFLL, otULong))
QV_TYPE(tiWord, TTypeInfo::Integer("Word", 0, 65535, otUWord))
QV_TYPE(tiByte, TTypeInfo::Integer("Byte", 0, 255, otUByte))
QV_TYPE(tiSmallInt, TTypeInfo::Integer("Smallint", -32768, 32767, otSWord))
QV_TYPE(tiInt64, TTypeInfo::Int64("Int64"))
QV_TYPE(tiDouble, TTypeInfo::Float("Double"))
QV_TYPE(tiDateTime, TTypeInfo::Float("TDateTime"))
QV_TYPE(tiChar, TTypeInfo::Char("Char", false))
QV_TYPE(tiWideChar, TTypeInfo::Char("WideChar", true))
QV_TYPE(tiString, TTypeInfo::String("string"))
QV_TYPE(tiWideString, TTypeInfo::String("WideString", tkWString))
QV_TYPE(tiCaption, TTypeInfo::String("TCaption"))
QV_TYPE(tiComponentName, TTypeInfo::String("TComponentName"))
QV_TYPE(tiFileName, TTypeInfo::String("TFileName"))
QV_TYPE(tiFontName, TTypeInfo::String("TFontName"))
QV_TYPE(tiColor, TTypeInfo::Integer("TColor", kMinInt, kMaxInt))
QV_TYPE(tiCursor, TTypeInfo::Integer("TCursor", -32768, 32767, otSWord))
QV_TYPE(tiHelpContext, TTypeInfo::Integer("THelpContext", -kMaxInt, kMaxInt))
QV_TYPE(tiModalResult, TTypeInfo::Integer("TModalResult", kMinInt, kMaxInt))
QV_TYPE(tiShortCut, TTypeInfo::Integer("TShortCut", 0, 65535, otUWord))
QV_TYPE(tiFontCharset, TTypeInfo::Integer("TFontCharset", 0, 255, otUByte))
QV_TYPE(tiTabOrder, TTypeInfo::Integer("TTabOrder", -1, 32767, otSWord))
QV_TYPE(tiImageIndex, TTypeInfo::Integer("TImageIndex", kMinInt, kMaxInt))
QV_TYPE(tiBevelWidth, TTypeInfo::Integer("TBevelWidth", 1, kMaxInt))
QV_TYPE(tiBorderWidth, TTypeInfo::Integer("TBorderWidth", 0, kMaxInt))
QV_TYPE(tiConstraintSize, TTypeInfo::Integer("TConstraintSize", 0, kMaxInt))
QV_TYPE(tiMarginSize, TTypeInfo::Integer("TMarginSize", 0, kMaxInt))
QV_TYPE(tiScrollBarInc, TTypeInfo::Integer("TScrollBarInc", 1, 32767, otSWord))
QV_TYPE(tiNumGlyphs, TTypeInfo::Integer("TNumGlyphs", 1, 4, otUByte))

QV_ENUM(tiAlign, "TAlign", "alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient", "alCustom")
QV_ENUM(tiAnchorKind, "TAnchorKind", "akLeft", "akTop", "akRight", "akBottom")
QV_TYPE(tiAnchors, TTypeInfo::Set("TAnchors", tiAnchorKind()))
QV_ENUM(tiBiDiMode, "TBiDiMode", "bdLeftToRight", "bdRightToLeft", "bdRightToLeftNoAlign", "bdRightToLeftReadingOnly")
QV_ENUM(tiDragMode, "TDragMode", "dmManual", "dmAutomatic")
QV_ENUM(tiDragKind, "TDragKind", "dkDrag", "dkDock")
QV_ENUM(tiHelpType, "THelpType", "htKeyword", "htContext")
QV_ENUM(tiAlignment, "TAlignment", "taLeftJustify", "taRightJustify", "taCenter")
QV_TYPE(tiLeftRight, TTypeInfo::Subrange("TLeftRight", tiAlignment(), 0, 1))
QV_ENUM(tiVerticalAlignment, "TVerticalAlignment", "taAlignTop", "taAlignBottom", "taVerticalCenter")
QV_ENUM(tiTextLayout, "TTextLayout", "tlTop", "tlCenter", "tlBottom")
QV_ENUM(tiFormBorderStyle, "TFormBorderStyle", "bsNone", "bsSingle", "bsSizeable", "bsDialog", "bsToolWindow",
        "bsSizeToolWin")
QV_TYPE(tiBorderStyle, TTypeInfo::Subrange("TBorderStyle", tiFormBorderStyle(), 0, 1))
QV_ENUM(tiBorderIcon, "TBorderIcon", "biSystemMenu", "biMinimize", "biMaximize", "biHelp")
QV_TYPE(tiBorderIcons, TTypeInfo::Set("TBorderIcons", tiBorderIcon()))
QV_ENUM(tiPosition, "TPosition", "poDesigned", "poDefault", "poDefaultPosOnly", "poDefaultSizeOnly", "poScreenCenter",
        "poDesktopCenter", "poMainFormCenter", "poOwnerFormCenter")
QV_ENUM(tiWindowState, "TWindowState", "wsNormal", "wsMinimized", "wsMaximized")
QV_ENUM(tiFormStyle, "TFormStyle", "fsNormal", "fsMDIChild", "fsMDIForm", "fsStayOnTop")
QV_ENUM(tiDefaultMonitor, "TDefaultMonitor", "dmDesktop", "dmPrimary", "dmMainForm", "dmActiveForm")
QV_ENUM(tiPrintScale, "TPrintScale", "poNone", "poProportional", "poPrintToFit")
QV_ENUM(tiPopupMode, "TPopupMode", "pmNone", "pmAuto", "pmExplicit")
QV_ENUM(tiScrollStyle, "TScrollStyle", "ssNone", "ssHorizontal", "ssVertical", "ssBoth")
QV_ENUM(tiScrollBarKind, "TScrollBarKind", "sbHorizontal", "sbVertical")
QV_ENUM(tiScrollBarStyle, "TScrollBarStyle", "ssRegular", "ssFlat", "ssHotTrack")
QV_ENUM(tiBevelCut, "TBevelCut", "bvNone", "bvLowered", "bvRaised", "bvSpace")
QV_ENUM(tiBevelKind, "TBevelKind", "bkNone", "bkTile", "bkSoft", "bkFlat")
QV_ENUM(tiFontStyle, "TFontStyle", "fsBold", "fsItalic", "fsUnderline", "fsStrikeOut")
QV_TYPE(tiFontStyles, TTypeInfo::Set("TFontStyles", tiFontStyle()))
QV_ENUM(tiFontPitch, "TFontPitch", "fpDefault", "fpVariable", "fpFixed")
QV_ENUM(tiEditCharCase, "TEditCharCase", "ecNormal", "ecUpperCase", "ecLowerCase")
QV_ENUM(tiCheckBoxState, "TCheckBoxState", "cbUnchecked", "cbChecked", "cbGrayed")
QV_ENUM(tiComboBoxStyle, "TComboBoxStyle", "csDropDown", "csSimple", "csDropDownList", "csOwnerDrawFixed",
        "csOwnerDrawVariable")
QV_ENUM(tiListBoxStyle, "TListBoxStyle", "lbStandard", "lbOwnerDrawFixed", "lbOwnerDrawVariable", "lbVirtual",
        "lbVirtualOwnerDraw")
QV_ENUM(tiButtonLayout, "TButtonLayout", "blGlyphLeft", "blGlyphRight", "blGlyphTop", "blGlyphBottom")
QV_ENUM(tiPopupAlignment, "TPopupAlignment", "paLeft", "paRight", "paCenter")
QV_ENUM(tiTrackButton, "TTrackButton", "tbRightButton", "tbLeftButton")
QV_ENUM(tiMenuAutoFlag, "TMenuAutoFlag", "maAutomatic", "maManual", "maParent")
QV_TYPE(tiMenuItemAutoFlag, TTypeInfo::Subrange("TMenuItemAutoFlag", tiMenuAutoFlag(), 0, 2))
QV_ENUM(tiMenuBreak, "TMenuBreak", "mbNone", "mbBreak", "mbBarBreak")
QV_ENUM(tiTabPosition, "TTabPosition", "tpTop", "tpBottom", "tpLeft", "tpRight")
QV_ENUM(tiTabStyle, "TTabStyle", "tsTabs", "tsButtons", "tsFlatButtons")
QV_ENUM(tiPenStyle, "TPenStyle", "psSolid", "psDash", "psDot", "psDashDot", "psDashDotDot", "psClear", "psInsideFrame",
        "psUserStyle", "psAlternate")
QV_ENUM(tiPenMode, "TPenMode", "pmBlack", "pmWhite", "pmNop", "pmNot", "pmCopy", "pmNotCopy", "pmMergePenNot",
        "pmMaskPenNot", "pmMergeNotPen", "pmMaskNotPen", "pmMerge", "pmNotMerge", "pmMask", "pmNotMask", "pmXor",
        "pmNotXor")
QV_ENUM(tiBrushStyle, "TBrushStyle", "bsSolid", "bsClear", "bsHorizontal", "bsVertical", "bsFDiagonal", "bsBDiagonal",
        "bsCross", "bsDiagCross")

const TTypeInfo* MethodType(std::string_view name) {
  // Unlike the fixed types above, method types are created on demand for any name.
  static std::mutex lock;
  // A deque, because push_back on a deque leaves existing elements in place, so pointers returned
  // earlier stay valid as the registry grows; a vector could move them.
  static std::deque<TTypeInfo> types;
  // The lock spans both the search and the append, so two threads asking for the same new name
  // cannot add it twice.
  std::lock_guard<std::mutex> g(lock);
  // A linear search with exact, case-sensitive name comparison; the first caller with a new name
  // creates its record.
  for (const TTypeInfo& t : types)
    if (t.Name == name) return &t;
  types.push_back(TTypeInfo::Method(std::string(name)));
  return &types.back();
}

}  // namespace qv

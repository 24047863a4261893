// Type information of the toolkit's common property types (ordinal ranges, enumerations, sets).
#pragma once
#include <string_view>
#include "toolkit/kernel/typeinfo.h"

namespace qv {

// Simple types.
const TTypeInfo* tiBoolean();
// Integer: -2147483648..2147483647; SetPropText rejects values outside the declared range of the
// property's type.
const TTypeInfo* tiInteger();
// Cardinal: 0..4294967295, held in int64_t range fields.
const TTypeInfo* tiCardinal();
const TTypeInfo* tiWord();
const TTypeInfo* tiByte();
const TTypeInfo* tiSmallInt();
const TTypeInfo* tiInt64();
const TTypeInfo* tiDouble();
// A float type like Double, differing only in its name.
const TTypeInfo* tiDateTime();
const TTypeInfo* tiChar();
const TTypeInfo* tiWideChar();
const TTypeInfo* tiString();
const TTypeInfo* tiWideString();
const TTypeInfo* tiCaption();
const TTypeInfo* tiComponentName();
const TTypeInfo* tiFileName();
const TTypeInfo* tiFontName();
// Same range as Integer, so negative color values pass the range check.
const TTypeInfo* tiColor();
const TTypeInfo* tiCursor();
const TTypeInfo* tiHelpContext();
const TTypeInfo* tiModalResult();
const TTypeInfo* tiShortCut();
const TTypeInfo* tiFontCharset();
// -1..32767.
const TTypeInfo* tiTabOrder();
const TTypeInfo* tiImageIndex();
// The lower bound of 1 makes SetPropText reject 0.
const TTypeInfo* tiBevelWidth();
const TTypeInfo* tiBorderWidth();
const TTypeInfo* tiConstraintSize();
const TTypeInfo* tiMarginSize();
const TTypeInfo* tiScrollBarInc();
// 1..4.
const TTypeInfo* tiNumGlyphs();

// Enumerations and sets.
const TTypeInfo* tiAlign();
const TTypeInfo* tiAnchorKind();
// A set over tiAnchorKind: bit n is member n, so [akLeft,akTop] is 3.
const TTypeInfo* tiAnchors();
const TTypeInfo* tiBiDiMode();
const TTypeInfo* tiDragMode();
const TTypeInfo* tiDragKind();
const TTypeInfo* tiHelpType();
const TTypeInfo* tiAlignment();
// A subrange covering values 0..1 of TAlignment: taLeftJustify and taRightJustify.
const TTypeInfo* tiLeftRight();
const TTypeInfo* tiVerticalAlignment();
const TTypeInfo* tiTextLayout();
const TTypeInfo* tiFormBorderStyle();
// Values 0..1 of TFormBorderStyle: bsNone and bsSingle.
const TTypeInfo* tiBorderStyle();
const TTypeInfo* tiBorderIcon();
const TTypeInfo* tiBorderIcons();
const TTypeInfo* tiPosition();
const TTypeInfo* tiWindowState();
const TTypeInfo* tiFormStyle();
const TTypeInfo* tiDefaultMonitor();
const TTypeInfo* tiPrintScale();
const TTypeInfo* tiPopupMode();
const TTypeInfo* tiScrollStyle();
const TTypeInfo* tiScrollBarKind();
const TTypeInfo* tiScrollBarStyle();
const TTypeInfo* tiBevelCut();
const TTypeInfo* tiBevelKind();
const TTypeInfo* tiFontStyle();
const TTypeInfo* tiFontStyles();
const TTypeInfo* tiFontPitch();
const TTypeInfo* tiEditCharCase();
const TTypeInfo* tiCheckBoxState();
const TTypeInfo* tiComboBoxStyle();
const TTypeInfo* tiListBoxStyle();
const TTypeInfo* tiButtonLayout();
const TTypeInfo* tiPopupAlignment();
const TTypeInfo* tiTrackButton();
const TTypeInfo* tiMenuAutoFlag();
// Values 0..2 of TMenuAutoFlag.
const TTypeInfo* tiMenuItemAutoFlag();
const TTypeInfo* tiMenuBreak();
const TTypeInfo* tiTabPosition();
const TTypeInfo* tiTabStyle();
const TTypeInfo* tiPenStyle();
const TTypeInfo* tiPenMode();
const TTypeInfo* tiBrushStyle();

// Event (method) types by name, e.g. "TNotifyEvent"; one record per name.
const TTypeInfo* MethodType(std::string_view name);

}  // namespace qv

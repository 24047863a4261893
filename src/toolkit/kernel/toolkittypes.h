// Plain value types of the component layer: geometry, colours, enumerations and set bits.
#pragma once
#include <cstdint>
#include <initializer_list>

namespace qv {

struct TPoint {
  int X = 0, Y = 0;
  bool operator==(const TPoint&) const = default;
};

struct TSize {
  int cx = 0, cy = 0;
  bool operator==(const TSize&) const = default;
};

struct TRect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  // Right and Bottom lie outside the rectangle, so width and height are plain differences.
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  TPoint TopLeft() const { return {Left, Top}; }
  TPoint BottomRight() const { return {Right, Bottom}; }
  // Bounds(10, 20, 30, 40) gives Left 10, Top 20, Right 40, Bottom 60.
  static TRect Bounds(int l, int t, int w, int h) { return {l, t, l + w, t + h}; }
  // Points on the Right or Bottom edge count as outside, which matches Width and Height.
  bool Contains(TPoint p) const { return p.X >= Left && p.X < Right && p.Y >= Top && p.Y < Bottom; }
  bool operator==(const TRect&) const = default;
};

// Sets are bit masks: bit n stands for the member with ordinal n.
using TSetBits = uint32_t;
// Each member must be an ordinal from 0 to 31 to fit the 32-bit mask; SetOf({akLeft, akTop}) is 3.
constexpr TSetBits SetOf(std::initializer_list<int> members) {
  TSetBits s = 0;
  for (int m : members) s |= TSetBits(1) << m;
  return s;
}
// InSet(3, akTop) shifts right by 1 and tests the low bit, giving true.
constexpr bool InSet(TSetBits s, int member) { return (s >> member) & 1u; }

// Colours: 0x00BBGGRR, system colours 0xFF0000nn.
using TColor = int32_t;
// SysColor(15), which is clBtnFace, is 0xFF00000F; as a signed TColor every system colour is
// negative.
constexpr TColor SysColor(int n) { return TColor(0xFF000000u | uint32_t(n)); }
// clNone and clDefault have a top byte of 0x1F and 0x20, which is outside both the RGB range and
// the system range.
constexpr TColor clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000, clOlive = 0x008080, clNavy = 0x800000,
                 clPurple = 0x800080, clTeal = 0x808000, clGray = 0x808080, clSilver = 0xC0C0C0, clRed = 0x0000FF,
                 clLime = 0x00FF00, clYellow = 0x00FFFF, clBlue = 0xFF0000, clFuchsia = 0xFF00FF, clAqua = 0xFFFF00,
                 clWhite = 0xFFFFFF, clNone = 0x1FFFFFFF, clDefault = 0x20000000;
constexpr TColor clScrollBar = SysColor(0), clBackground = SysColor(1), clActiveCaption = SysColor(2),
                 clInactiveCaption = SysColor(3), clMenu = SysColor(4), clWindow = SysColor(5),
                 clWindowFrame = SysColor(6), clMenuText = SysColor(7), clWindowText = SysColor(8),
                 clCaptionText = SysColor(9), clActiveBorder = SysColor(10), clInactiveBorder = SysColor(11),
                 clAppWorkSpace = SysColor(12), clHighlight = SysColor(13), clHighlightText = SysColor(14),
                 clBtnFace = SysColor(15), clBtnShadow = SysColor(16), clGrayText = SysColor(17),
                 clBtnText = SysColor(18), clInactiveCaptionText = SysColor(19), clBtnHighlight = SysColor(20),
                 cl3DDkShadow = SysColor(21), cl3DLight = SysColor(22), clInfoText = SysColor(23),
                 clInfoBk = SysColor(24), clHotLight = SysColor(26), clGradientActiveCaption = SysColor(27),
                 clGradientInactiveCaption = SysColor(28), clMenuHighlight = SysColor(29), clMenuBar = SysColor(30);

// Shift state bits, in the order scripts see them.
using TShiftState = TSetBits;
// Unlike the enumerations used as set ordinals, these constants are already bit values and combine
// with |; for example, ssShift | ssCtrl is 5.
enum : TShiftState { ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32, ssDouble = 64 };

enum TMouseButton { mbLeft, mbRight, mbMiddle };
enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };
// Anchor kinds are ordinals in a TAnchors mask, so alClient's full set in AnchorAlign is 15.
enum TAnchorKind { akLeft, akTop, akRight, akBottom };
using TAnchors = TSetBits;
constexpr TAnchors DefaultAnchors = SetOf({akLeft, akTop});
// The anchors each alignment implies, indexed by TAlign.
inline constexpr TAnchors AnchorAlign[] = {
    SetOf({akLeft, akTop}),                     // alNone
    SetOf({akLeft, akTop, akRight}),            // alTop
    SetOf({akLeft, akRight, akBottom}),         // alBottom
    SetOf({akLeft, akTop, akBottom}),           // alLeft
    SetOf({akRight, akTop, akBottom}),          // alRight
    SetOf({akLeft, akTop, akRight, akBottom}),  // alClient
    SetOf({akLeft, akTop}),                     // alCustom
};
enum TBiDiMode { bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly };
enum TDragMode { dmManual, dmAutomatic };
enum TDragKind { dkDrag, dkDock };
enum TDragState { dsDragEnter, dsDragLeave, dsDragMove };
enum THelpType { htKeyword, htContext };
enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TVerticalAlignment { taAlignTop, taAlignBottom, taVerticalCenter };
enum TTextLayout { tlTop, tlCenter, tlBottom };
// TBorderStyle reuses this enumeration, so control border styles and form border styles share
// ordinals.
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
using TBorderStyle = TFormBorderStyle;  // controls use bsNone..bsSingle
// Border icons and font styles are set ordinals, used through SetOf and InSet.
enum TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
// Form placement choices, with ordinals running from poDesigned 0 to poOwnerFormCenter 7.
enum TPosition {
  poDesigned,
  poDefault,
  poDefaultPosOnly,
  poDefaultSizeOnly,
  poScreenCenter,
  poDesktopCenter,
  poMainFormCenter,
  poOwnerFormCenter
};
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
enum TDefaultMonitor { dmDesktop, dmPrimary, dmMainForm, dmActiveForm };
enum TPrintScale { poNone, poProportional, poPrintToFit };
enum TPopupMode { pmNone, pmAuto, pmExplicit };
enum TCloseAction { caNone, caHide, caFree, caMinimize };
// These scroll style names are separate from the shift-state bits above, despite the shared ss
// prefix.
enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
enum TScrollBarKind { sbHorizontal, sbVertical };
// Scroll codes are ordinals from scLineUp 0 to scEndScroll 8.
enum TScrollCode { scLineUp, scLineDown, scPageUp, scPageDown, scPosition, scTrack, scTop, scBottom, scEndScroll };
enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
enum TMouseActivate { maDefault, maActivate, maActivateAndEat, maNoActivate, maNoActivateAndEat };
// TFontStyles holds these as bits: bold with underline is SetOf({fsBold, fsUnderline}), which is
// 5.
enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = TSetBits;
enum TFontPitch { fpDefault, fpVariable, fpFixed };

// Modal results.
enum : int {
  // Modal results are fixed numbers from mrNone 0 to mrYesToAll 10.
  mrNone = 0,
  mrOk = 1,
  mrCancel = 2,
  mrAbort = 3,
  mrRetry = 4,
  mrIgnore = 5,
  mrYes = 6,
  mrNo = 7,
  mrAll = 8,
  mrNoToAll = 9,
  mrYesToAll = 10
};

// Cursor identifiers.
enum : int {
  // Cursor identifiers are fixed numbers: crDefault is 0 and the named cursors are negative.
  crDefault = 0,
  crNone = -1,
  crArrow = -2,
  crCross = -3,
  crIBeam = -4,
  crSize = -22,
  crSizeNESW = -6,
  crSizeNS = -7,
  crSizeNWSE = -8,
  crSizeWE = -9,
  crUpArrow = -10,
  crHourGlass = -11,
  crDrag = -12,
  crNoDrop = -13,
  crHSplit = -14,
  crVSplit = -15,
  crMultiDrag = -16,
  crSQLWait = -17,
  crNo = -18,
  crAppStart = -19,
  crHelp = -20,
  crHandPoint = -21,
  crSizeAll = -22
};

// Character sets.
enum : int {
  // These values are fixed numbers, not a running ordinal.
  ANSI_CHARSET = 0,
  DEFAULT_CHARSET = 1,
  SYMBOL_CHARSET = 2,
  RUSSIAN_CHARSET = 204,
  EASTEUROPE_CHARSET = 238,
  OEM_CHARSET = 255
};

}  // namespace qv

namespace qv {
// a * b / c rounded to the nearest integer, halves away from zero.
constexpr int MulDiv(int a, int b, int c) {
  // A zero divisor returns -1 instead of dividing.
  if (c == 0) return -1;
  // The product is formed in long long, so a * b cannot overflow int before the division.
  long long p = (long long)a * b;
  long long q = p / c, r = p % c;
  // Rounds away from zero when twice the remainder reaches the divisor: MulDiv(5, 3, 2) is 15 / 2
  // = 7 remainder 1, giving 8, and MulDiv(-5, 3, 2) gives -8.
  if (2 * (r < 0 ? -r : r) >= (c < 0 ? -c : c)) q += ((p < 0) != (c < 0)) ? -1 : 1;
  return int(q);
}
}  // namespace qv

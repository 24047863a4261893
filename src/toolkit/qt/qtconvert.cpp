/*
 * Static conversions between the toolkit's values and Qt's. Colours pack red in the low byte; a
 * value whose top byte is all ones names a system colour, looked up in the application palette.
 * Fonts convert both ways through pixel or point sizes and style bits. Keys map by contiguous
 * ranges first and then through one shared table searched in either direction, so when several Qt
 * keys share a virtual key the earliest entry wins on the way back. Modifier state, cursor codes
 * and a clipboard check complete the set.
 */
#include "toolkit/qt/qtconvert.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPalette>
#include "toolkit/graphics/tfont.h"
#include "toolkit/kernel/virtualkeys.h"

namespace qv {

namespace {
// Averages each channel of the two colours; alpha is left opaque.
QColor Mix(const QColor& a, const QColor& b) {
  return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
}
}  // namespace

QColor QtConvert::Color(TColor c) {
  uint32_t u = uint32_t(c);
  // A top byte of all ones marks a system colour whose index is in the low byte.
  if ((u & 0xFF000000u) == 0xFF000000u) {
    // Without a GUI application, for instance before one exists, a default palette is used.
    QPalette pal =
        qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::palette() : QPalette();
    switch (u & 0xFF) {
      case 5: return pal.color(QPalette::Base);  // clWindow
      case 7:
      case 8: return pal.color(QPalette::Text);  // clMenuText, clWindowText
      case 9:
      case 14: return pal.color(QPalette::HighlightedText);  // clCaptionText, clHighlightText
      case 2:
      case 13:
      case 29:
        return pal.color(QPalette::Highlight);  // active caption, highlight
      // Caption gradients run from the caption colour to a paler one; inactive captions are grey.
      case 27: return Mix(pal.color(QPalette::Highlight), pal.color(QPalette::Base));  // clGradientActiveCaption
      case 3: return pal.color(QPalette::Mid);                                         // clInactiveCaption
      case 28: return Mix(pal.color(QPalette::Mid), pal.color(QPalette::Base));        // clGradientInactiveCaption
      case 19: return pal.color(QPalette::Base);                                       // clInactiveCaptionText
      case 16: return pal.color(QPalette::Mid);                                        // clBtnShadow
      case 17: return pal.color(QPalette::Disabled, QPalette::Text);                   // clGrayText
      case 18: return pal.color(QPalette::ButtonText);                                 // clBtnText
      case 20: return pal.color(QPalette::Light);                                      // clBtnHighlight
      case 21: return pal.color(QPalette::Shadow);                                     // cl3DDkShadow
      case 22: return pal.color(QPalette::Midlight);                                   // cl3DLight
      case 23: return pal.color(QPalette::ToolTipText);                                // clInfoText
      case 24: return pal.color(QPalette::ToolTipBase);                                // clInfoBk
      case 26: return pal.color(QPalette::Link);                                       // clHotLight
      case 0:
      case 4:
      case 15:
      case 30: return pal.color(QPalette::Button);  // scroll bar, menu, btnface, menubar
      // Any other system index falls back to the window colour.
      default: return pal.color(QPalette::Window);
    }
  }
  if (c == clNone) return QColor(Qt::transparent);
  // Low byte red, next green, next blue, and the top byte is ignored: 0x00FF8000 gives red 0,
  // green 0x80 and blue 0xFF.
  return QColor(int(u & 0xFF), int((u >> 8) & 0xFF), int((u >> 16) & 0xFF));
}

// Inverse of Color for plain colours; alpha is dropped.
TColor QtConvert::FromColor(const QColor& c) { return TColor(c.red() | (c.green() << 8) | (c.blue() << 16)); }

QFont QtConvert::Font(const TFont& f) {
  QFont q(Str(f.Name()));
  int h = f.Height();
  // Negative heights are character heights in pixels; positive ones include the leading.
  q.setPixelSize(std::max(1, h < 0 ? -h : h * 4 / 5));
  q.setBold(InSet(f.Style(), fsBold));
  q.setItalic(InSet(f.Style(), fsItalic));
  q.setUnderline(InSet(f.Style(), fsUnderline));
  q.setStrikeOut(InSet(f.Style(), fsStrikeOut));
  // Only a fixed pitch is forced; other pitches keep Qt's default.
  if (f.Pitch() == fpFixed) q.setFixedPitch(true);
  return q;
}

void QtConvert::ToFont(const QFont& q, QColor color, TFont& f) {
  f.SetName(Str(q.family()));
  // A pixel size becomes a negative height; otherwise the point size is rounded, so 10.5 becomes
  // 11.
  if (q.pixelSize() > 0)
    f.SetHeight(-q.pixelSize());
  else
    f.SetSize(int(q.pointSizeF() + 0.5));
  TFontStyles s = 0;
  // Each style value is used as a bit position in the style set.
  if (q.bold()) s |= 1u << fsBold;
  if (q.italic()) s |= 1u << fsItalic;
  if (q.underline()) s |= 1u << fsUnderline;
  if (q.strikeOut()) s |= 1u << fsStrikeOut;
  f.SetStyle(s);
  // An invalid colour leaves the font's colour unchanged.
  if (color.isValid()) f.SetColor(FromColor(color));
}

namespace {
// One pairing; several Qt keys may share a virtual key, as Key_Tab and Key_Backtab both give
// VK_TAB.
struct KeyPair {
  int qt;
  uint16_t vk;
};
// The one table between Qt keys and virtual-key numbers (letters, digits and F-keys by range).
constexpr KeyPair kKeys[] = {{Qt::Key_Backspace, VK_BACK},
                             {Qt::Key_Tab, VK_TAB},
                             {Qt::Key_Backtab, VK_TAB},
                             {Qt::Key_Clear, VK_CLEAR},
                             {Qt::Key_Return, VK_RETURN},
                             {Qt::Key_Enter, VK_RETURN},
                             {Qt::Key_Shift, VK_SHIFT},
                             {Qt::Key_Control, VK_CONTROL},
                             {Qt::Key_Alt, VK_MENU},
                             {Qt::Key_Pause, VK_PAUSE},
                             {Qt::Key_CapsLock, VK_CAPITAL},
                             {Qt::Key_Escape, VK_ESCAPE},
                             {Qt::Key_Space, VK_SPACE},
                             {Qt::Key_PageUp, VK_PRIOR},
                             {Qt::Key_PageDown, VK_NEXT},
                             {Qt::Key_End, VK_END},
                             {Qt::Key_Home, VK_HOME},
                             {Qt::Key_Left, VK_LEFT},
                             {Qt::Key_Up, VK_UP},
                             {Qt::Key_Right, VK_RIGHT},
                             {Qt::Key_Down, VK_DOWN},
                             {Qt::Key_Select, VK_SELECT},
                             {Qt::Key_Print, VK_SNAPSHOT},
                             {Qt::Key_Execute, VK_EXECUTE},
                             {Qt::Key_Insert, VK_INSERT},
                             {Qt::Key_Delete, VK_DELETE},
                             {Qt::Key_Help, VK_HELP},
                             {Qt::Key_Super_L, VK_LWIN},
                             {Qt::Key_Super_R, VK_RWIN},
                             {Qt::Key_Menu, VK_APPS},
                             {Qt::Key_NumLock, VK_NUMLOCK},
                             {Qt::Key_ScrollLock, VK_SCROLL},
                             {Qt::Key_Semicolon, VK_OEM_1},
                             {Qt::Key_Colon, VK_OEM_1},
                             {Qt::Key_Equal, VK_OEM_PLUS},
                             {Qt::Key_Plus, VK_OEM_PLUS},
                             {Qt::Key_Comma, VK_OEM_COMMA},
                             {Qt::Key_Less, VK_OEM_COMMA},
                             {Qt::Key_Minus, VK_OEM_MINUS},
                             {Qt::Key_Underscore, VK_OEM_MINUS},
                             {Qt::Key_Period, VK_OEM_PERIOD},
                             {Qt::Key_Greater, VK_OEM_PERIOD},
                             {Qt::Key_Slash, VK_OEM_2},
                             {Qt::Key_Question, VK_OEM_2},
                             {Qt::Key_QuoteLeft, VK_OEM_3},
                             {Qt::Key_AsciiTilde, VK_OEM_3},
                             {Qt::Key_BracketLeft, VK_OEM_4},
                             {Qt::Key_BraceLeft, VK_OEM_4},
                             {Qt::Key_Backslash, VK_OEM_5},
                             {Qt::Key_Bar, VK_OEM_5},
                             {Qt::Key_BracketRight, VK_OEM_6},
                             {Qt::Key_BraceRight, VK_OEM_6},
                             {Qt::Key_Apostrophe, VK_OEM_7},
                             {Qt::Key_QuoteDbl, VK_OEM_7},
                             {Qt::Key_Asterisk, VK_MULTIPLY}};
}  // namespace

uint16_t QtConvert::KeyToVK(int key, Qt::KeyboardModifiers mods) {
  // Keypad keys are checked first so they get numpad codes; the rest, such as keypad Enter, fall
  // through to the main mappings.
  if (mods & Qt::KeypadModifier) {
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return uint16_t(VK_NUMPAD0 + (key - Qt::Key_0));
    if (key == Qt::Key_Plus) return VK_ADD;
    if (key == Qt::Key_Minus) return VK_SUBTRACT;
    if (key == Qt::Key_Slash) return VK_DIVIDE;
    if (key == Qt::Key_Period || key == Qt::Key_Comma) return VK_DECIMAL;
  }
  // Letters, digits and F-keys run in the same order on both sides: Key_C gives VK_A + 2.
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return uint16_t(VK_A + (key - Qt::Key_A));
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return uint16_t(VK_0 + (key - Qt::Key_0));
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return uint16_t(VK_F1 + (key - Qt::Key_F1));
  // Linear search; the first entry with the key wins.
  for (const KeyPair& p : kKeys)
    if (p.qt == key) return p.vk;
  // Shifted digits on the main row report their symbols.
  static const char* shifted = ")!@#$%^&*(";
  // Qt key codes for printable symbols equal their character code, so '!' at index 1 gives VK_0 +
  // 1.
  for (int i = 0; i < 10; ++i)
    if (key == shifted[i]) return uint16_t(VK_0 + i);
  // 0 means the key has no virtual-key number.
  return 0;
}

int QtConvert::VKToKey(uint16_t vk) {
  if (vk >= VK_A && vk <= VK_Z) return Qt::Key_A + (vk - VK_A);
  if (vk >= VK_0 && vk <= VK_9) return Qt::Key_0 + (vk - VK_0);
  if (vk >= VK_F1 && vk <= VK_F24) return Qt::Key_F1 + (vk - VK_F1);
  // Numpad digits come back as main-row digits; the keypad modifier is not returned, so a round
  // trip loses it.
  if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) return Qt::Key_0 + (vk - VK_NUMPAD0);
  switch (vk) {
    case VK_ADD: return Qt::Key_Plus;
    case VK_SUBTRACT: return Qt::Key_Minus;
    case VK_DIVIDE: return Qt::Key_Slash;
    case VK_DECIMAL: return Qt::Key_Period;
    default: break;
  }
  // The first matching entry wins: VK_TAB gives Key_Tab and VK_RETURN gives Key_Return.
  for (const KeyPair& p : kKeys)
    if (p.vk == vk) return p.qt;
  return 0;
}

TShiftState QtConvert::Shift(Qt::KeyboardModifiers mods, Qt::MouseButtons buttons) {
  // Each modifier and held mouse button adds its own flag, so any combination is returned.
  TShiftState s = 0;
  if (mods & Qt::ShiftModifier) s |= ssShift;
  if (mods & Qt::AltModifier) s |= ssAlt;
  if (mods & Qt::ControlModifier) s |= ssCtrl;
  if (buttons & Qt::LeftButton) s |= ssLeft;
  if (buttons & Qt::RightButton) s |= ssRight;
  if (buttons & Qt::MiddleButton) s |= ssMiddle;
  return s;
}

Qt::CursorShape QtConvert::Cursor(int c) {
  switch (c) {
    // Several codes share a shape, and codes not listed, including 0 and positive ones, give the
    // plain arrow.
    case -1: return Qt::BlankCursor;
    case -3: return Qt::CrossCursor;
    case -4: return Qt::IBeamCursor;
    case -6: return Qt::SizeBDiagCursor;
    case -7: return Qt::SizeVerCursor;
    case -8: return Qt::SizeFDiagCursor;
    case -9: return Qt::SizeHorCursor;
    case -10: return Qt::UpArrowCursor;
    case -11:
    case -17: return Qt::WaitCursor;
    case -12:
    case -16: return Qt::DragMoveCursor;
    case -13:
    case -18: return Qt::ForbiddenCursor;
    case -14: return Qt::SplitHCursor;
    case -15: return Qt::SplitVCursor;
    case -19: return Qt::BusyCursor;
    case -20: return Qt::WhatsThisCursor;
    case -21: return Qt::PointingHandCursor;
    case -22: return Qt::SizeAllCursor;
    default: return Qt::ArrowCursor;
  }
}

bool QtConvert::ClipboardHasData() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  // Null mime data or data with no formats both count as empty.
  return data && !data->formats().isEmpty();
}

}  // namespace qv

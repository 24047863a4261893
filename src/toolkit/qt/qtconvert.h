// Conversions between the toolkit's values and Qt's (colours, fonts, text, keys, cursors).
#pragma once
#include <QColor>
#include <QFont>
#include <QString>
#include <Qt>
#include <string>
#include "toolkit/kernel/toolkittypes.h"

namespace qv {

class TFont;

class QtConvert {
 public:
  static QColor Color(TColor c);  // system colours through the application palette
  static TColor FromColor(const QColor& c);
  static QFont Font(const TFont& f);
  static void ToFont(const QFont& q, QColor color, TFont& f);
  // Whether the clipboard holds anything to paste: Qt's text boxes crash pasting from an empty
  // X11 clipboard.
  static bool ClipboardHasData();
  static QString Str(const std::string& s) { return QString::fromUtf8(s.data(), int(s.size())); }
  static std::string Str(const QString& s) { return s.toUtf8().toStdString(); }
  static uint16_t KeyToVK(int qtKey, Qt::KeyboardModifiers mods);
  static int VKToKey(uint16_t vk);
  static TShiftState Shift(Qt::KeyboardModifiers mods, Qt::MouseButtons buttons);
  static Qt::CursorShape Cursor(int cursor);
};

}  // namespace qv

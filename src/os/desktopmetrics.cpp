// The system metrics, from the screen and the widget style.
#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

#include "os/desktop.h"

namespace qv::os {
namespace {

int menuHeight(QStyle* style) {
  if (!style) return 0;
  return QFontMetrics(QApplication::font("QMenuBar")).height() + 2 * style->pixelMetric(QStyle::PM_MenuBarVMargin) +
         2 * style->pixelMetric(QStyle::PM_MenuBarPanelWidth) + 2 * style->pixelMetric(QStyle::PM_MenuBarItemSpacing);
}

}  // namespace

int Desktop::systemMetric(int index) {
  QScreen* screen =
      qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen() : nullptr;
  QStyle* style = qobject_cast<QApplication*>(QCoreApplication::instance()) ? QApplication::style() : nullptr;
  auto pm = [&](QStyle::PixelMetric m) { return style ? style->pixelMetric(m) : 0; };
  QRect full = screen ? screen->geometry() : QRect();
  QRect avail = screen ? screen->availableGeometry() : QRect();
  QRect virt = screen ? screen->virtualGeometry() : QRect();
  switch (index) {
    case 0: return full.width();                                          // SM_CXSCREEN
    case 1: return full.height();                                         // SM_CYSCREEN
    case 2:                                                               // SM_CXVSCROLL
    case 3:                                                               // SM_CYHSCROLL
    case 20:                                                              // SM_CYVSCROLL
    case 21: return pm(QStyle::PM_ScrollBarExtent);                       // SM_CXHSCROLL
    case 4: return pm(QStyle::PM_TitleBarHeight);                         // SM_CYCAPTION
    case 5:                                                               // SM_CXBORDER
    case 6: return 1;                                                     // SM_CYBORDER
    case 7:                                                               // SM_CXDLGFRAME
    case 8:                                                               // SM_CYDLGFRAME
    case 32:                                                              // SM_CXFRAME
    case 33: return pm(QStyle::PM_DefaultFrameWidth);                     // SM_CYFRAME
    case 9:                                                               // SM_CYVTHUMB
    case 10: return pm(QStyle::PM_ScrollBarSliderMin);                    // SM_CXHTHUMB
    case 11:                                                              // SM_CXICON
    case 12: return pm(QStyle::PM_LargeIconSize);                         // SM_CYICON
    case 13:                                                              // SM_CXCURSOR
    case 14: return 32;                                                   // SM_CYCURSOR
    case 15: return menuHeight(style);                                    // SM_CYMENU
    case 16: return avail.width();                                        // SM_CXFULLSCREEN
    case 17: return avail.height();                                       // SM_CYFULLSCREEN
    case 19: return available() ? 1 : 0;                                  // SM_MOUSEPRESENT
    case 23: return 0;                                                    // SM_SWAPBUTTON
    case 36:                                                              // SM_CXDOUBLECLK
    case 37: return QApplication::startDragDistance() * 2;                // SM_CYDOUBLECLK
    case 43: return 5;                                                    // SM_CMOUSEBUTTONS
    case 49:                                                              // SM_CXSMICON
    case 50: return pm(QStyle::PM_SmallIconSize);                         // SM_CYSMICON
    case 61: return avail.width();                                        // SM_CXMAXIMIZED
    case 62: return avail.height();                                       // SM_CYMAXIMIZED
    case 68: return QApplication::startDragDistance();                    // SM_CXDRAG
    case 69: return QApplication::startDragDistance();                    // SM_CYDRAG
    case 75: return 1;                                                    // SM_MOUSEWHEELPRESENT
    case 76: return virt.x();                                             // SM_XVIRTUALSCREEN
    case 77: return virt.y();                                             // SM_YVIRTUALSCREEN
    case 78: return virt.width();                                         // SM_CXVIRTUALSCREEN
    case 79: return virt.height();                                        // SM_CYVIRTUALSCREEN
    case 80: return screen ? int(QGuiApplication::screens().size()) : 0;  // SM_CMONITORS
  }
  return 0;
}

}  // namespace qv::os

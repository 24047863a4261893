// The styler's flat painting of menu items over the platform's style: only items whose action
// carries a style are painted this way, the others as the platform paints them.
#pragma once
#include <QProxyStyle>
#include <memory>
#include "toolkit/backend/tmenuitempeer.h"

class QAction;

namespace qv {

class QtMenuStyle : public QProxyStyle {
 public:
  // The one instance the styled menus share.
  static QtMenuStyle* Instance();
  static void SetActionStyle(QAction* action, std::shared_ptr<const TMenuStyle> style);
  static std::shared_ptr<const TMenuStyle> ActionStyle(const QAction* action);

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                         const QWidget* widget) const override;
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
};

}  // namespace qv

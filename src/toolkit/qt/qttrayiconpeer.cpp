// Tray icons on QSystemTrayIcon.
#include <QApplication>
#include <QCursor>
#include <QPixmap>
#include <QPointer>
#include <QSystemTrayIcon>
#include "toolkit/backend/ttrayiconpeer.h"
#include "toolkit/backend/widgetbackend.h"
#include "toolkit/qt/qtconvert.h"
#include "toolkit/qt/qtimagepeer.h"

namespace qv {

namespace {

// Tray icon peer over QSystemTrayIcon. Clicks and balloon clicks go to the sink. The icon is shown
// only while visible_ is set and an image is present.
class QtTrayIconPeer : public TTrayIconPeer {
 public:
  explicit QtTrayIconPeer(TTrayIconEvents* sink) : sink_(sink), icon_(new QSystemTrayIcon) {
    auto alive = alive_;
    // The lambdas capture this but check the shared alive flag first. The icon is only deleted
    // later and may still emit after the peer is gone.
    QObject::connect(icon_, &QSystemTrayIcon::activated, icon_, [this, alive](QSystemTrayIcon::ActivationReason r) {
      if (!*alive) return;
      TTrayClick click;
      switch (r) {
        case QSystemTrayIcon::Trigger: click = TTrayClick::Left; break;
        case QSystemTrayIcon::Context: click = TTrayClick::Right; break;
        case QSystemTrayIcon::MiddleClick: click = TTrayClick::Middle; break;
        case QSystemTrayIcon::DoubleClick: click = TTrayClick::Double; break;
        // Other activation reasons are not reported.
        default: return;
      }
      // The position is the global cursor position when the signal is handled.
      QPoint p = QCursor::pos();
      try {
        sink_->TrayClicked(click, p.x(), p.y());
      } catch (...) {
      }
    });
    QObject::connect(icon_, &QSystemTrayIcon::messageClicked, icon_, [this, alive] {
      if (!*alive) return;
      try {
        sink_->TrayBalloonClicked();
      } catch (...) {
      }
    });
  }
  ~QtTrayIconPeer() override {
    *alive_ = false;
    // icon_ is a QPointer, so it is null if the icon was already deleted.
    if (icon_) {
      icon_->hide();
      icon_->deleteLater();  // it may be inside its own signal
    }
  }
  void SetImage(const TImagePeer* image) override {
    image_ = image && !image->Empty() ? QIcon(QPixmap::fromImage(QtImagePeer::Of(*image))) : QIcon();
    icon_->setIcon(image_);
    // Changing the image keeps the rule that an icon without an image stays hidden.
    icon_->setVisible(visible_ && !image_.isNull());
  }
  void SetToolTip(const std::string& text) override { icon_->setToolTip(QtConvert::Str(text)); }
  // The tray shows no icon without an image: it appears once it has one.
  void SetVisible(bool visible) override {
    visible_ = visible;
    icon_->setVisible(visible && !image_.isNull());
  }
  bool ShowBalloon(const std::string& title, const std::string& text, TBalloonIcon kind, int timeoutMs) override {
    // A new message replaces the one shown.
    if (!QSystemTrayIcon::supportsMessages()) return false;
    QString t = QtConvert::Str(title), m = QtConvert::Str(text);
    if (kind == TBalloonIcon::Own) {
      // Own uses the tray's current image as the message icon.
      icon_->showMessage(t, m, image_, timeoutMs);
    } else {
      auto icon = kind == TBalloonIcon::Info      ? QSystemTrayIcon::Information
                  : kind == TBalloonIcon::Warning ? QSystemTrayIcon::Warning
                  : kind == TBalloonIcon::Error   ? QSystemTrayIcon::Critical
                                                  : QSystemTrayIcon::NoIcon;
      icon_->showMessage(t, m, icon, timeoutMs);
    }
    return true;
  }
  // Qt has no call to take a message back; an empty one that lasts no time replaces it.
  void HideBalloon() override {
    // The empty message is shown only while the icon is visible.
    if (QSystemTrayIcon::supportsMessages() && icon_->isVisible())
      icon_->showMessage(QString(), QString(), QSystemTrayIcon::NoIcon, 1);
  }

 private:
  TTrayIconEvents* sink_;
  QPointer<QSystemTrayIcon> icon_;
  QIcon image_;
  bool visible_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace

std::unique_ptr<TTrayIconPeer> CreateTrayIconPeer(TTrayIconEvents* sink) {
  // Without a usable widget backend there is no tray peer, and the caller gets null.
  if (!WidgetBackend::Available()) return nullptr;
  return std::make_unique<QtTrayIconPeer>(sink);
}

bool TrayAvailable() { return WidgetBackend::Available() && QSystemTrayIcon::isSystemTrayAvailable(); }

}  // namespace qv

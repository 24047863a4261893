/*
 * Runs onTimeout on each QTimer tick and swallows any exception it throws. The slot holds the
 * shared alive_ flag only through a weak pointer, so once the peer is destroyed the callback stops
 * running.
 */
#include "toolkit/qt/qttimerpeer.h"

namespace qv {

QtTimerPeer::QtTimerPeer(std::function<void()> onTimeout) : timer_(new QTimer), alive_(std::make_shared<bool>(true)) {
  std::weak_ptr<bool> alive = alive_;
  QObject::connect(timer_, &QTimer::timeout, timer_, [alive, onTimeout] {
    if (auto a = alive.lock(); a && *a) try {
        onTimeout();
      } catch (...) {
      }
  });
}

QtTimerPeer::~QtTimerPeer() {
  *alive_ = false;
  timer_->stop();
  timer_->deleteLater();  // the timer may be freed from its own timeout
}

void QtTimerPeer::Start(int intervalMs) { timer_->start(intervalMs); }
void QtTimerPeer::Stop() { timer_->stop(); }

}  // namespace qv

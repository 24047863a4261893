// A QTimer behind a toolkit timer.
#pragma once
#include <QTimer>
#include <functional>
#include "toolkit/backend/widgetbackend.h"

namespace qv {

class QtTimerPeer : public TTimerPeer {
 public:
  explicit QtTimerPeer(std::function<void()> onTimeout);
  ~QtTimerPeer() override;
  void Start(int intervalMs) override;
  void Stop() override;

 private:
  QTimer* timer_;
  std::shared_ptr<bool> alive_;
};

}  // namespace qv

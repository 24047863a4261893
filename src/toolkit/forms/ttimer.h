// Raises OnTimer every Interval milliseconds while enabled (and a handler is set).
#pragma once
#include <memory>
#include "toolkit/kernel/events.h"
#include "toolkit/kernel/tcomponent.h"

namespace qv {

class TTimerPeer;

class TTimer : public TComponent {
  QV_CLASS(TTimer)
 public:
  explicit TTimer(TComponent* owner);
  ~TTimer() override;
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v);
  uint32_t Interval() const { return interval_; }
  void SetInterval(uint32_t v);
  const TMethod& OnTimer() const { return FOnTimer; }
  void SetOnTimer(const TMethod& m);
  // True only between a successful start of the peer and the next stop; Enabled alone does not
  // mean the timer runs.
  bool Running() const { return running_; }
  // Called by the peer on each tick to raise OnTimer; an override changes what a tick does.
  virtual void Timer();

 private:
  void Update();
  TMethod FOnTimer;
  bool enabled_ = true;
  uint32_t interval_ = 1000;
  bool running_ = false;
  // Created on the first start and kept while stopped; the destructor frees it.
  std::unique_ptr<TTimerPeer> peer_;
};

}  // namespace qv

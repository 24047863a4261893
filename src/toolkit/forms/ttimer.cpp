/*
 * Wraps a backend timer: each change to Enabled, Interval or OnTimer re-runs Update, which starts
 * or stops the peer, and each tick raises OnTimer while the component is enabled and not being
 * destroyed.
 */
#include "toolkit/forms/ttimer.h"

#include "toolkit/backend/widgetbackend.h"
#include "toolkit/kernel/publish.h"

namespace qv {

QV_DEFINE_CLASS(TTimer, TComponent,
                {Prop<&TTimer::Enabled, &TTimer::SetEnabled>("Enabled", tiBoolean(), 1),
                 Prop<&TTimer::Interval, &TTimer::SetInterval>("Interval", tiCardinal(), 1000),
                 Prop<&TTimer::OnTimer, &TTimer::SetOnTimer>("OnTimer", MethodType("TNotifyEvent"))})

TTimer::TTimer(TComponent* owner) : TComponent(owner) {}

TTimer::~TTimer() {
  // Marking the timer as destroying first makes any Update or tick during the peer's teardown do
  // nothing.
  MarkDestroying();
  peer_.reset();
}

void TTimer::SetEnabled(bool v) {
  if (enabled_ == v) return;
  enabled_ = v;
  Update();
}

void TTimer::SetInterval(uint32_t v) {
  if (interval_ == v) return;
  interval_ = v;
  Update();
}

void TTimer::SetOnTimer(const TMethod& m) {
  FOnTimer = m;
  Update();
}

// Runs only with Enabled, a non-zero Interval and a handler, as the toolkit's timer does.
void TTimer::Update() {
  // A zero interval, a cleared handler or destruction stops the existing peer, which is kept for
  // reuse.
  bool run = enabled_ && interval_ > 0 && FOnTimer.Assigned() && !Destroying();
  if (!run) {
    if (peer_) peer_->Stop();
    running_ = false;
    return;
  }
  // The peer is made on the first start; if the backend gives none, Running stays false.
  if (!peer_) peer_ = WidgetBackend::CreateTimer([this] { Timer(); });
  if (!peer_) return;
  // Intervals above the int range are clamped, e.g. 4000000000 ms becomes 2147483647.
  peer_->Start(int(std::min<uint32_t>(interval_, 0x7FFFFFFF)));
  running_ = true;
}

void TTimer::Timer() {
  TEventScope busy(this);
  // The checks are repeated at each tick, so a tick arriving after Enabled is cleared or
  // destruction has begun raises nothing.
  if (enabled_ && !Destroying()) CallEvent<TNotifyEvent>(FOnTimer, this);
}

}  // namespace qv

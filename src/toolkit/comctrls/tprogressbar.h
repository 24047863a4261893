// Progress bar: a position in a range, shown as a filled bar; StepIt and StepBy move it.
#pragma once
#include "toolkit/backend/tcommonpeers.h"
#include "toolkit/controls/twincontrol.h"

namespace qv {

// The enum order must match the names given to tiOrientation in the .cpp, since the published type
// lists them by position.
enum TProgressBarOrientation { pbHorizontal, pbVertical };
enum TProgressBarStyle { pbstNormal, pbstMarquee };
enum TProgressBarState { pbsNormal, pbsError, pbsPaused };

// A windowed control whose fields hold the values. The range peer only receives copies through
// Push and the setters.
class TProgressBar : public TWinControl {
  QV_CLASS(TProgressBar)
 public:
  explicit TProgressBar(TComponent* owner);
  int Min() const { return min_; }
  void SetMin(int v);
  int Max() const { return max_; }
  void SetMax(int v);
  // Kept inside Min..Max.
  int Position() const { return position_; }
  void SetPosition(int v);
  int Step() const { return step_; }
  // Any int is accepted. StepIt passes it to StepBy, so a negative step moves back and stops at
  // Min.
  void SetStep(int v) { step_ = v; }
  TProgressBarOrientation Orientation() const { return orientation_; }
  // Also swaps Width and Height unless the component is loading.
  void SetOrientation(TProgressBarOrientation v);
  bool Smooth() const { return smooth_; }
  void SetSmooth(bool v) { smooth_ = v; }
  bool SmoothReverse() const { return smoothReverse_; }
  void SetSmoothReverse(bool v) { smoothReverse_ = v; }
  TProgressBarStyle Style() const { return style_; }
  // pbstMarquee tells the peer to animate instead of showing Position.
  void SetStyle(TProgressBarStyle v);
  int MarqueeInterval() const { return marqueeInterval_; }
  void SetMarqueeInterval(int v) { marqueeInterval_ = v; }
  TProgressBarState State() const { return state_; }
  void SetState(TProgressBarState v) { state_ = v; }
  TColor BarColor() const { return barColor_; }
  void SetBarColor(TColor v) { barColor_ = v; }
  TColor BackgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(TColor v) { backgroundColor_ = v; }
  // Advances by Step (by delta); past Max the position starts again at Min.
  void StepIt() { StepBy(step_); }
  void StepBy(int delta);

 protected:
  // This kind is what CreatePeer hands to the peer factory.
  TPeerKind PeerKind() const override { return TPeerKind::ProgressBar; }
  std::unique_ptr<TWidgetPeer> CreatePeer() override;
  void InitPeer() override;

 private:
  // Sends the range before the position, so the peer clamps the position against the new bounds.
  void Push();
  // These defaults equal the defaults published in QV_DEFINE_CLASS.
  int min_ = 0, max_ = 100, position_ = 0, step_ = 10, marqueeInterval_ = 10;
  TProgressBarOrientation orientation_ = pbHorizontal;
  TProgressBarStyle style_ = pbstNormal;
  TProgressBarState state_ = pbsNormal;
  bool smooth_ = false, smoothReverse_ = false;
  TColor barColor_ = clDefault, backgroundColor_ = clDefault;
  // A non-owning view. CreatePeer returns the owning unique_ptr to its caller, and this stays null
  // until then.
  TRangePeer* rangePeer_ = nullptr;
};

}  // namespace qv

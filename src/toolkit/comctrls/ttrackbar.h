// Track bar: a thumb the user slides over a range with tick marks; OnChange after each move.
#pragma once
#include "toolkit/backend/tcommonpeers.h"
#include "toolkit/controls/twincontrol.h"

namespace qv {

enum TTrackBarOrientation { trHorizontal, trVertical };
// Which sides carry ticks. PushTicks sends these as 2, 1 and 3.
enum TTickMark { tmBottomRight, tmTopLeft, tmBoth };
// tsNone hides ticks. tsAuto and tsManual both send the tick sides and Frequency to the peer.
enum TTickStyle { tsNone, tsAuto, tsManual };

// Keeps Min <= Position <= Max through SetMin, SetMax and SetPosition. Window state is pushed only
// while a peer exists.
class TTrackBar : public TWinControl {
  QV_CLASS(TTrackBar)
 public:
  explicit TTrackBar(TComponent* owner);
  int Min() const { return min_; }
  void SetMin(int v);
  int Max() const { return max_; }
  void SetMax(int v);
  // Kept inside Min..Max; a change raises OnChange.
  int Position() const { return position_; }
  void SetPosition(int v);
  int Frequency() const { return frequency_; }
  void SetFrequency(int v);
  int LineSize() const { return lineSize_; }
  void SetLineSize(int v);
  int PageSize() const { return pageSize_; }
  void SetPageSize(int v);
  TTrackBarOrientation Orientation() const { return orientation_; }
  void SetOrientation(TTrackBarOrientation v);
  TTickMark TickMarks() const { return tickMarks_; }
  void SetTickMarks(TTickMark v);
  TTickStyle TickStyle() const { return tickStyle_; }
  void SetTickStyle(TTickStyle v);
  int SelStart() const { return selStart_; }
  // The selection, thumb, slider-visibility and tooltip setters from here down only store their
  // values; none of them is sent to the peer.
  void SetSelStart(int v) { selStart_ = v; }
  int SelEnd() const { return selEnd_; }
  void SetSelEnd(int v) { selEnd_ = v; }
  bool ShowSelRange() const { return showSelRange_; }
  void SetShowSelRange(bool v) { showSelRange_ = v; }
  bool SliderVisible() const { return sliderVisible_; }
  void SetSliderVisible(bool v) { sliderVisible_ = v; }
  int ThumbLength() const { return thumbLength_; }
  void SetThumbLength(int v) { thumbLength_ = v; }
  int PositionToolTip() const { return positionToolTip_; }
  void SetPositionToolTip(int v) { positionToolTip_ = v; }

  // SetPosition calls this after a real change. An override that skips the base call suppresses
  // OnChange.
  virtual void Changed();
  QV_EVENT_ACCESSORS(OnChange)

 protected:
  TPeerKind PeerKind() const override { return TPeerKind::TrackBar; }
  std::unique_ptr<TWidgetPeer> CreatePeer() override;
  void InitPeer() override;
  void PeerScrolled(int code, int& pos) override;
  TMethod FOnChange;

 private:
  // Push covers range, steps and position, and PushTicks covers tick sides and frequency. Both do
  // nothing without a peer.
  void Push();
  void PushTicks();
  // These defaults match the defaults in the published property list, so unchanged values need not
  // be streamed.
  int min_ = 0, max_ = 10, position_ = 0, frequency_ = 1, lineSize_ = 1, pageSize_ = 2;
  int selStart_ = 0, selEnd_ = 0, thumbLength_ = 20, positionToolTip_ = 0;
  TTrackBarOrientation orientation_ = trHorizontal;
  TTickMark tickMarks_ = tmBottomRight;
  TTickStyle tickStyle_ = tsAuto;
  bool showSelRange_ = true, sliderVisible_ = true;
  // This stays null until CreatePeer runs.
  TRangePeer* rangePeer_ = nullptr;
};

}  // namespace qv

// Animation: plays the frames of a movie file (the formats the window system reads: GIF, MNG
// and the like) from StartFrame to StopFrame, Repetitions times (0: endlessly).
#pragma once
#include <memory>
#include "toolkit/backend/tcommonpeers.h"
#include "toolkit/backend/widgetbackend.h"
#include "toolkit/controls/twincontrol.h"

namespace qv {

enum TCommonAVI {
  aviNone,
  aviFindFolder,
  aviFindFile,
  aviFindComputer,
  aviCopyFiles,
  aviCopyFile,
  aviRecycleFile,
  aviEmptyRecycle,
  aviDeleteFile
};

class TAnimate : public TWinControl {
  QV_CLASS(TAnimate)
 public:
  explicit TAnimate(TComponent* owner);
  ~TAnimate() override;
  const std::string& FileName() const { return fileName_; }
  void SetFileName(const std::string& v);
  // The system's stock animations: none of them exists here, so only aviNone opens nothing.
  TCommonAVI CommonAVI() const { return commonAVI_; }
  void SetCommonAVI(TCommonAVI v);
  bool Open() const { return open_; }
  // Opening reads the file (EInvalidOperation "Cannot open AVI" when it cannot be played).
  void SetOpen(bool v);
  bool Active() const { return active_; }
  void SetActive(bool v);
  bool Center() const { return center_; }
  void SetCenter(bool v);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool v) { transparent_ = v; }
  bool Timers() const { return timers_; }
  void SetTimers(bool v) { timers_ = v; }
  int Repetitions() const { return repetitions_; }
  void SetRepetitions(int v) { repetitions_ = v; }
  int StartFrame() const { return startFrame_; }
  void SetStartFrame(int v) { startFrame_ = v; }
  int StopFrame() const { return stopFrame_; }
  void SetStopFrame(int v) { stopFrame_ = v; }
  int FrameCount() const { return frameCount_; }
  int FrameHeight() const { return frameSize_.cy; }
  int FrameWidth() const { return frameSize_.cx; }
  // Frames are counted from 1; toFrame 0 means the last one, count 0 endlessly.
  void Play(int fromFrame, int toFrame, int count);
  void Stop();
  void Seek(int frame);
  void Reset();
  int CurrentFrame() const { return frame_; }
  void AdjustSize() override;

  QV_EVENT_ACCESSORS(OnOpen)
  QV_EVENT_ACCESSORS(OnClose)
  QV_EVENT_ACCESSORS(OnStart)
  QV_EVENT_ACCESSORS(OnStop)

 protected:
  TPeerKind PeerKind() const override { return TPeerKind::Animate; }
  std::unique_ptr<TWidgetPeer> CreatePeer() override;
  void InitPeer() override;
  void DestroyPeer() override;
  void Loaded() override;
  TMethod FOnOpen, FOnClose, FOnStart, FOnStop;

 private:
  bool OpenFile();
  void CloseFile();
  void Tick();
  std::string fileName_;
  TCommonAVI commonAVI_ = aviNone;
  bool open_ = false, active_ = false, center_ = true, transparent_ = true, timers_ = false;
  int repetitions_ = 0, startFrame_ = 1, stopFrame_ = 0;
  int frameCount_ = 0, frame_ = 1, playTo_ = 0, playFrom_ = 1, playsLeft_ = 0;
  TSize frameSize_{0, 0};
  std::unique_ptr<TTimerPeer> timer_;
  TAnimatePeer* animatePeer_ = nullptr;
};

}  // namespace qv

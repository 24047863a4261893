/*
 * Implements the animation control as a small state machine over open_ and active_ that works in
 * three situations. While the form is loading, SetOpen and SetActive only record the flags, and
 * Loaded acts on them. Without a window peer, OpenFile and Play also only set the flags, and
 * InitPeer does the real open and play once the peer exists. With a peer, the peer reads the file
 * and shows frames, while a backend timer calls Tick to step frames and count repetitions.
 */
#include "toolkit/comctrls/tanimate.h"

#include <algorithm>
#include "toolkit/kernel/etoolkiterror.h"
#include "toolkit/kernel/publish.h"

namespace qv {

namespace {
const TTypeInfo* tiCommonAVI() {
  static const TTypeInfo t =
      TTypeInfo::Enum("TCommonAVI", {"aviNone", "aviFindFolder", "aviFindFile", "aviFindComputer", "aviCopyFiles",
                                     "aviCopyFile", "aviRecycleFile", "aviEmptyRecycle", "aviDeleteFile"});
  return &t;
}
}  // namespace

using S = TAnimate;
QV_DEFINE_CLASS(
    TAnimate, TWinControl,
    PublishList({Prop<&S::Active, &S::SetActive>("Active", tiBoolean(), 0),
                 Prop<&TControl::AutoSize, &TControl::SetAutoSize>("AutoSize", tiBoolean(), 1),
                 Prop<&S::Center, &S::SetCenter>("Center", tiBoolean(), 1),
                 Prop<&S::CommonAVI, &S::SetCommonAVI>("CommonAVI", tiCommonAVI(), aviNone),
                 Prop<&S::FileName, &S::SetFileName>("FileName", tiFileName()),
                 Prop<&S::Open, &S::SetOpen>("Open", tiBoolean(), 0),
                 Prop<&S::Repetitions, &S::SetRepetitions>("Repetitions", tiInteger(), 0),
                 Prop<&S::StartFrame, &S::SetStartFrame>("StartFrame", tiSmallInt(), 1),
                 Prop<&S::StopFrame, &S::SetStopFrame>("StopFrame", tiSmallInt(), 0),
                 Prop<&S::Timers, &S::SetTimers>("Timers", tiBoolean(), 0),
                 Prop<&S::Transparent, &S::SetTransparent>("Transparent", tiBoolean(), 1),
                 Event<&S::FOnOpen>("OnOpen", "TNotifyEvent"), Event<&S::FOnClose>("OnClose", "TNotifyEvent"),
                 Event<&S::FOnStart>("OnStart", "TNotifyEvent"), Event<&S::FOnStop>("OnStop", "TNotifyEvent")},
                "Active Align Anchors AutoSize BorderWidth Center Color CommonAVI Constraints DoubleBuffered "
                "DragCursor DragKind DragMode Enabled FileName Hint Open ParentColor ParentDoubleBuffered "
                "ParentShowHint PopupMenu Repetitions ShowHint StartFrame StopFrame Timers Transparent "
                "Visible OnClose OnOpen OnStart OnStop",
                &TWinControl::CatalogProp))

TAnimate::TAnimate(TComponent* owner) : TWinControl(owner) {
  InitGeometry(0, 0, 100, 80);
  SetAutoSize(true);
}

// The timer's callback captures this, so the timer is destroyed first in the destructor body.
TAnimate::~TAnimate() { timer_.reset(); }

void TAnimate::SetFileName(const std::string& v) {
  if (v == fileName_) return;
  bool wasOpen = open_;
  CloseFile();
  fileName_ = v;
  // OpenFile refuses to open while commonAVI_ is not aviNone, so a file name clears it.
  if (!v.empty()) commonAVI_ = aviNone;
  // A non-empty name opens the file at once and throws if it cannot be read. An empty name calls
  // SetOpen(false), which does nothing because CloseFile has already cleared open_. While loading,
  // Loaded does the opening instead.
  if ((wasOpen || !v.empty()) && !(ComponentState() & csLoading)) SetOpen(!v.empty());
}

void TAnimate::SetCommonAVI(TCommonAVI v) {
  if (v == commonAVI_) return;
  CloseFile();
  commonAVI_ = v;
  if (v != aviNone) {
    fileName_.clear();
    // OpenFile returns false for every stock animation, so outside loading this reaches the
    // "Cannot open AVI" throw.
    if (!(ComponentState() & csLoading)) SetOpen(true);
  }
}

void TAnimate::SetOpen(bool v) {
  if (v == open_) return;
  // Only the flag is kept here; Loaded performs the real open.
  if (ComponentState() & csLoading) {
    open_ = v;
    return;
  }
  if (!v) return CloseFile();
  if (!OpenFile()) throw EToolkitError("EInvalidOperation", "Cannot open AVI");
}

// Needs the window: the file is read by the window system when it exists.
bool TAnimate::OpenFile() {
  TAnimatePeer* p = PeerView(animatePeer_);
  if (commonAVI_ != aviNone || fileName_.empty()) return false;
  // With no peer, open_ is set but frameCount_ stays 0. InitPeer reads that pair as an open still
  // to be done.
  if (!p) {
    open_ = true;  // opened for real when the window is made
    return true;
  }
  int frames = 0;
  TSize size{0, 0};
  if (!p->Open(fileName_, frames, size)) {
    open_ = false;
    return false;
  }
  open_ = true;
  frameCount_ = frames;
  frameSize_ = size;
  // frame_ counts from 1, while the peer's ShowFrame takes a 0-based index.
  frame_ = 1;
  p->SetCenter(center_);
  p->ShowFrame(0);
  AdjustSize();
  TEventScope scope(this);
  CallEvent<TNotifyEvent>(FOnOpen, this);
  return true;
}

void TAnimate::CloseFile() {
  if (!open_) return;
  // Stopping first makes OnStop fire before OnClose.
  if (active_) Stop();
  open_ = false;
  frameCount_ = 0;
  frameSize_ = {0, 0};
  if (TAnimatePeer* p = PeerView(animatePeer_)) p->Close();
  CallEvent<TNotifyEvent>(FOnClose, this);
}

void TAnimate::SetActive(bool v) {
  if (ComponentState() & csLoading) {
    active_ = v;
    return;
  }
  if (v)
    Play(startFrame_, stopFrame_, repetitions_);
  else
    Stop();
}

void TAnimate::SetCenter(bool v) {
  center_ = v;
  if (TAnimatePeer* p = PeerView(animatePeer_)) p->SetCenter(v);
}

void TAnimate::Play(int fromFrame, int toFrame, int count) {
  if (!open_) SetOpen(true);
  // The recorded active_ makes InitPeer start the play once the peer exists.
  if (!PeerView(animatePeer_) || frameCount_ == 0) {
    active_ = true;  // starts when the window is made
    return;
  }
  // With frameCount_ 10, Play(0, 0, 2) plays frames 1 to 10. Play(8, 3, 1) clamps toFrame up to 8
  // and shows the single frame 8.
  if (toFrame <= 0) toFrame = frameCount_;
  fromFrame = std::clamp(fromFrame, 1, frameCount_);
  toFrame = std::clamp(toFrame, fromFrame, frameCount_);
  playFrom_ = fromFrame;
  playTo_ = toFrame;
  playsLeft_ = count;
  Seek(fromFrame);
  active_ = true;
  if (!timer_) timer_ = WidgetBackend::CreateTimer([this] { Tick(); });
  // Tick restarts the timer after every frame with the peer's current FrameDelay.
  if (timer_) timer_->Start(PeerView(animatePeer_)->FrameDelay());
  TEventScope scope(this);
  CallEvent<TNotifyEvent>(FOnStart, this);
}

// One frame on; at the last frame a repetition ends, and after the last one the play stops.
void TAnimate::Tick() {
  TEventScope scope(this);
  TAnimatePeer* p = PeerView(animatePeer_);
  if (!active_ || !p) return;
  // playsLeft_ 0 is never 1 and never decremented, so it loops endlessly. With count 2, the first
  // end lowers it to 1 and rewinds, and the second end stops.
  if (frame_ < playTo_) {
    Seek(frame_ + 1);
  } else if (playsLeft_ == 1) {
    Stop();
    return;
  } else {
    if (playsLeft_ > 1) --playsLeft_;
    Seek(playFrom_);
  }
  if (timer_ && active_) timer_->Start(p->FrameDelay());
}

void TAnimate::Stop() {
  // The timer is stopped even when inactive. OnStop fires only on a real change from active to
  // inactive.
  if (timer_) timer_->Stop();
  if (!active_) return;
  active_ = false;
  CallEvent<TNotifyEvent>(FOnStop, this);
}

void TAnimate::Seek(int frame) {
  // std::clamp needs lo <= hi, and std::max keeps the upper bound at 1 or more. With no frames,
  // frame_ becomes 1.
  frame_ = std::clamp(frame, 1, std::max(1, frameCount_));
  if (TAnimatePeer* p = PeerView(animatePeer_)) p->ShowFrame(frame_ - 1);
}

void TAnimate::Reset() {
  Stop();
  Seek(1);
}

void TAnimate::AdjustSize() {
  // Without a frame size, for example before the file is opened through a peer, the bounds are
  // left alone.
  if (!AutoSize() || frameSize_.cx <= 0 || (ComponentState() & csLoading)) return;
  SetBounds(Left(), Top(), frameSize_.cx, frameSize_.cy);
}

void TAnimate::Loaded() {
  TWinControl::Loaded();
  bool play = active_;
  // Clearing open_ first leaves it false when OpenFile fails. Unlike SetOpen, Loaded does not
  // throw.
  if (open_) {
    open_ = false;
    OpenFile();
  }
  active_ = false;
  if (play && open_) Play(startFrame_, stopFrame_, repetitions_);
}

std::unique_ptr<TWidgetPeer> TAnimate::CreatePeer() {
  return KeepPeer(TPeerFactory<TAnimatePeer>::Create(PeerKind(), this), animatePeer_);
}

void TAnimate::InitPeer() {
  TWinControl::InitPeer();
  animatePeer_->SetCenter(center_);
  // open_ with no frames marks a file opened before the peer existed. The flags are cleared so
  // that OpenFile and Play set them again from the real result.
  if (open_ && frameCount_ == 0 && !(ComponentState() & csLoading)) {
    bool play = active_;
    open_ = false;
    active_ = false;
    if (OpenFile() && play) Play(startFrame_, stopFrame_, repetitions_);
  }
}

void TAnimate::DestroyPeer() {
  if (timer_) timer_->Stop();
  TWinControl::DestroyPeer();
  // open_ stays true, so the next InitPeer opens the file again through the new peer.
  frameCount_ = 0;
}

}  // namespace qv

// Peer families of containers: scroll boxes and forms' top-level windows.
#pragma once
#include "toolkit/backend/twidgetpeer.h"

namespace qv {

class TMenuItemPeer;

// A clipped client area with scroll bars at the right and bottom edges. The control moves its
// children; the bars only report and show positions.
class TScrollBoxPeer {
 public:
  virtual ~TScrollBoxPeer() = default;
  // The extent of the contents; 0 hides the bar.
  virtual void SetScrollRange(TScrollBarKind bar, int range) = 0;
  virtual void SetScrollIncrement(TScrollBarKind bar, int increment) = 0;
  virtual void SetScrollPos(TScrollBarKind bar, int pos) = 0;
  virtual int ScrollPos(TScrollBarKind bar) const = 0;
  virtual void SetBorderStyle(TBorderStyle style) = 0;
};

// A form's window: decorations, state, menu bar, modality, opacity.
class TFormPeer {
 public:
  virtual ~TFormPeer() = default;
  virtual void SetBorderStyle(TFormBorderStyle style) = 0;
  virtual void SetBorderIcons(int icons) = 0;  // set of TBorderIcon
  virtual void SetFormStyle(TFormStyle style) = 0;
  virtual void SetWindowState(TWindowState state) = 0;
  virtual TWindowState WindowState() const = 0;
  virtual void SetModal(bool modal) = 0;
  virtual void SetAlphaBlend(int alpha) = 0;  // 0 transparent .. 255 opaque
  virtual bool Active() const = 0;
  virtual void Activate() = 0;
  // Kept above the windows of other programs (topmost) or not, besides the form style.
  virtual void SetTopmost(bool topmost) = 0;
  virtual bool Topmost() const = 0;
  // Asks the window system to stack the window directly below the focused window of another
  // program; nothing when none is known.
  virtual void SendBehindForeground() = 0;
  virtual void SetMenu(TMenuItemPeer* menuBar) = 0;  // null removes the bar
  virtual int MenuHeight() const = 0;
};

}  // namespace qv

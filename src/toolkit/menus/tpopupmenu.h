// A context menu shown at a screen point (on right click of controls that name it).
#pragma once
#include "toolkit/kernel/events.h"
#include "toolkit/menus/tmenu.h"

namespace qv {

enum TPopupAlignment { paLeft, paRight, paCenter };
enum TTrackButton { tbRightButton, tbLeftButton };

class TPopupMenu : public TMenu {
  QV_CLASS(TPopupMenu)
 public:
  explicit TPopupMenu(TComponent* owner) : TMenu(owner) {}
  // Raises OnPopup, then shows the menu and waits until it closes.
  virtual void Popup(int x, int y);
  // Where the menu was last popped up; (-1, -1) before the first time.
  TPoint PopupPoint() const { return popupPoint_; }
  TComponent* PopupComponent() const { return popupComponent_; }
  void SetPopupComponent(TComponent* c) { popupComponent_ = c; }
  bool AutoPopup() const { return autoPopup_; }
  void SetAutoPopup(bool v) { autoPopup_ = v; }
  TPopupAlignment Alignment() const { return alignment_; }
  void SetAlignment(TPopupAlignment v) { alignment_ = v; }
  TTrackButton TrackButton() const { return trackButton_; }
  void SetTrackButton(TTrackButton v) { trackButton_ = v; }
  int HelpContext() const { return helpContext_; }
  void SetHelpContext(int v) { helpContext_ = v; }
  TMethod FOnPopup;  // TNotifyEvent
  void Notification(TComponent* component, TOperation operation) override;

 private:
  TComponent* popupComponent_ = nullptr;
  TPoint popupPoint_{-1, -1};
  bool autoPopup_ = true;
  TPopupAlignment alignment_ = paLeft;
  TTrackButton trackButton_ = tbRightButton;
  int helpContext_ = 0;
};

}  // namespace qv

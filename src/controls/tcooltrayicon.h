// An icon in the system tray: its image (or one of an image list, cycled by a timer for an
// animation), a tool tip, a popup menu on right click (or left click with LeftPopup), click
// events and balloon messages.
#pragma once
#include <memory>
#include "toolkit/backend/ttrayiconpeer.h"
#include "toolkit/backend/widgetbackend.h"
#include "toolkit/graphics/timagelist.h"
#include "toolkit/kernel/events.h"
#include "toolkit/kernel/tcomponent.h"

namespace qv {
class TIcon;
class TPopupMenu;
}  // namespace qv

namespace qv::controls {

// The animation's step: the index of the image about to show.
using TCycleEvent = void (*)(void* data, TObject* sender, int nextIndex);

class TCoolTrayIcon : public TComponent, public TTrayIconEvents, private TImageListObserver {
  QV_CLASS(TCoolTrayIcon)
 public:
  explicit TCoolTrayIcon(TComponent* owner);
  ~TCoolTrayIcon() override;

  TIcon* Icon() const { return icon_; }
  void SetIcon(TIcon* v);
  bool IconVisible() const { return iconVisible_; }
  void SetIconVisible(bool v);
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& v);
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool v);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v) { enabled_ = v; }
  TPopupMenu* PopupMenu() const { return popupMenu_; }
  void SetPopupMenu(TPopupMenu* v);
  // The popup menu opens on a left click instead of a right one.
  bool LeftPopup() const { return leftPopup_; }
  void SetLeftPopup(bool v) { leftPopup_ = v; }
  // Animation: with CycleIcons the icon steps through IconList every CycleInterval ms.
  TCustomImageList* IconList() const { return iconList_; }
  void SetIconList(TCustomImageList* v);
  int IconIndex() const { return iconIndex_; }
  void SetIconIndex(int v);
  bool CycleIcons() const { return cycleIcons_; }
  void SetCycleIcons(bool v);
  int CycleInterval() const { return cycleInterval_; }
  void SetCycleInterval(int v);
  bool MinimizeToTray() const { return minimizeToTray_; }
  void SetMinimizeToTray(bool v) { minimizeToTray_ = v; }

  // One step of the animation: raises OnCycle with the next index, then shows that image.
  void CycleNext();
  // Shows a balloon message by the icon (timeout in seconds, taken modulo 256); false when
  // the desktop cannot show one.
  bool ShowBalloonHint(const std::string& title, const std::string& text, TBalloonIcon icon, int timeoutSeconds);
  void HideBalloonHint();
  // Whether the icon is in the tray now (visible and a tray exists).
  bool InTray() const;

  // Clicks on the icon, from the tray or a test.
  void TrayClicked(TTrayClick click, int x, int y) override;
  void TrayBalloonClicked() override;

  TMethod FOnClick, FOnDblClick, FOnMouseDown, FOnMouseUp, FOnCycle, FOnBalloonHintClick;

 protected:
  void Notification(TComponent* component, TOperation operation) override;
  void Loaded() override;

 private:
  void ImageListChanged(TCustomImageList* list) override;
  static void IconChanged(void* data, TObject* sender);
  void PushImage();
  void UpdateTimer();
  TTrayIconPeer* EnsurePeer();
  TIcon* icon_;
  std::string hint_;
  bool iconVisible_ = false, showHint_ = true, enabled_ = true, leftPopup_ = false, cycleIcons_ = false,
       minimizeToTray_ = false;
  int iconIndex_ = 0, cycleInterval_ = 0;
  TPopupMenu* popupMenu_ = nullptr;
  TCustomImageList* iconList_ = nullptr;
  std::unique_ptr<TTrayIconPeer> peer_;
  std::unique_ptr<TTimerPeer> timer_;
};

}  // namespace qv::controls

/*
 * Wraps a tray icon peer that EnsurePeer creates on demand. Setters store their values and pass
 * them to the peer only when one exists; a new peer receives the current image and tool tip. The
 * image is IconList's entry at IconIndex when that index is in range, otherwise Icon, and a timer
 * can step IconIndex through the list. Clicks come from the peer through TrayClicked and become
 * mouse, click and popup events. Free notifications on the popup menu and image list clear those
 * pointers when the components are removed.
 */
#include "controls/tcooltrayicon.h"

#include "toolkit/graphics/tbitmap.h"
#include "toolkit/graphics/ticon.h"
#include "toolkit/kernel/publish.h"
#include "toolkit/menus/tpopupmenu.h"

namespace qv::controls {

using C = TCoolTrayIcon;
QV_DEFINE_CLASS(TCoolTrayIcon, TComponent,
                {Prop<&C::CycleIcons, &C::SetCycleIcons>("CycleIcons", tiBoolean(), 0),
                 Prop<&C::CycleInterval, &C::SetCycleInterval>("CycleInterval", tiCardinal(), 0),
                 Prop<&C::Enabled, &C::SetEnabled>("Enabled", tiBoolean(), 1),
                 Prop<&C::Hint, &C::SetHint>("Hint", tiString()),
                 Prop<&C::ShowHint, &C::SetShowHint>("ShowHint", tiBoolean(), 1),
                 Prop<&C::Icon, &C::SetIcon>("Icon", ClassType<TIcon>("TIcon")),
                 Prop<&C::IconList, &C::SetIconList>("IconList", ClassType<TCustomImageList>("TCustomImageList")),
                 Prop<&C::IconVisible, &C::SetIconVisible>("IconVisible", tiBoolean(), 0),
                 Prop<&C::IconIndex, &C::SetIconIndex>("IconIndex", tiInteger(), 0),
                 Prop<&C::LeftPopup, &C::SetLeftPopup>("LeftPopup", tiBoolean(), 0),
                 Prop<&C::MinimizeToTray, &C::SetMinimizeToTray>("MinimizeToTray", tiBoolean(), 0),
                 Prop<&C::PopupMenu, &C::SetPopupMenu>("PopupMenu", ClassType<TPopupMenu>("TPopupMenu")),
                 Event<&C::FOnBalloonHintClick>("OnBalloonHintClick", "TNotifyEvent"),
                 Event<&C::FOnClick>("OnClick", "TNotifyEvent"), Event<&C::FOnCycle>("OnCycle", "TCycleEvent"),
                 Event<&C::FOnDblClick>("OnDblClick", "TNotifyEvent"),
                 Event<&C::FOnMouseDown>("OnMouseDown", "TMouseEvent"),
                 Event<&C::FOnMouseUp>("OnMouseUp", "TMouseEvent")})

TCoolTrayIcon::TCoolTrayIcon(TComponent* owner) : TComponent(owner), icon_(new TIcon) {
  // The owned icon reports its own changes, so an edited icon reaches the tray at once.
  icon_->OnChange = MakeMethod(&IconChanged, this);
}

TCoolTrayIcon::~TCoolTrayIcon() {
  MarkDestroying();
  // The timer is released before the peer, so no later cycle step can push an image into a
  // released peer.
  timer_.reset();
  peer_.reset();
  if (iconList_) iconList_->RemoveObserver(this);
  delete icon_;
}

TTrayIconPeer* TCoolTrayIcon::EnsurePeer() {
  if (!peer_) {
    // CreateTrayIconPeer can return null; then nothing is pushed and the caller gets null.
    peer_ = CreateTrayIconPeer(this);
    if (peer_) {
      PushImage();
      // With ShowHint off the tool tip is an empty string rather than the hint.
      peer_->SetToolTip(showHint_ ? hint_ : std::string());
    }
  }
  return peer_.get();
}

// Needs a created peer, IconVisible and an available tray; an icon marked visible whose peer was
// never created counts as not in the tray.
bool TCoolTrayIcon::InTray() const { return peer_ && iconVisible_ && TrayAvailable(); }

void TCoolTrayIcon::IconChanged(void* data, TObject*) { static_cast<TCoolTrayIcon*>(data)->PushImage(); }

// The list's image at IconIndex when there is one, else the icon.
void TCoolTrayIcon::PushImage() {
  if (!peer_) return;
  // An out-of-range index, e.g. 5 with a 3-image list, or a negative one falls back to Icon; an
  // empty Icon clears the image with null.
  if (iconList_ && iconIndex_ >= 0 && iconIndex_ < iconList_->Count())
    peer_->SetImage(iconList_->Image(iconIndex_));
  else
    peer_->SetImage(icon_->Empty() ? nullptr : icon_->Image());
}

void TCoolTrayIcon::SetIcon(TIcon* v) { icon_->Assign(v); }

void TCoolTrayIcon::SetIconVisible(bool v) {
  iconVisible_ = v;
  // While loading or designing only the flag is stored; Loaded applies it later.
  if (ComponentState() & (csLoading | csDesigning)) return;
  if (v) {
    // Showing the icon creates the peer on demand; hiding it never creates one.
    if (TTrayIconPeer* p = EnsurePeer()) p->SetVisible(true);
  } else if (peer_) {
    peer_->SetVisible(false);
  }
}

void TCoolTrayIcon::SetHint(const std::string& v) {
  hint_ = v;
  if (peer_) peer_->SetToolTip(showHint_ ? hint_ : std::string());
}

void TCoolTrayIcon::SetShowHint(bool v) {
  showHint_ = v;
  // Re-applies the stored hint so the tool tip switches between the hint and an empty string.
  SetHint(hint_);
}

void TCoolTrayIcon::SetPopupMenu(TPopupMenu* v) {
  // The free notification lets Notification clear popupMenu_ when the menu is removed.
  if (popupMenu_) popupMenu_->RemoveFreeNotification(this);
  popupMenu_ = v;
  if (v) v->FreeNotification(this);
}

void TCoolTrayIcon::SetIconList(TCustomImageList* v) {
  // Passing the same list again returns early, so its observer and notification registrations are
  // not added twice.
  if (v == iconList_) return;
  if (iconList_) {
    iconList_->RemoveObserver(this);
    iconList_->RemoveFreeNotification(this);
  }
  iconList_ = v;
  if (v) {
    v->AddObserver(this);
    v->FreeNotification(this);
  }
  PushImage();
}

void TCoolTrayIcon::ImageListChanged(TCustomImageList*) { PushImage(); }

void TCoolTrayIcon::SetIconIndex(int v) {
  iconIndex_ = v;
  PushImage();
}

void TCoolTrayIcon::SetCycleIcons(bool v) {
  cycleIcons_ = v;
  UpdateTimer();
}

void TCoolTrayIcon::SetCycleInterval(int v) {
  cycleInterval_ = v;
  UpdateTimer();
}

// The animation timer runs while cycling is on with a positive interval.
void TCoolTrayIcon::UpdateTimer() {
  // Skipped while loading or designing; Loaded calls it again.
  if (ComponentState() & (csLoading | csDesigning)) return;
  // A stopped timer is kept for later restarts rather than released.
  if (!cycleIcons_ || cycleInterval_ <= 0) {
    if (timer_) timer_->Stop();
    return;
  }
  if (!timer_)
    timer_ = WidgetBackend::CreateTimer([this] {
      // Exceptions from a cycle step are swallowed, so none escapes the timer callback.
      try {
        CycleNext();
      } catch (...) {
      }
    });
  // Start runs even when the timer already exists, so a changed interval takes effect.
  if (timer_) timer_->Start(cycleInterval_);
}

void TCoolTrayIcon::CycleNext() {
  int count = iconList_ ? iconList_->Count() : 0;
  if (count <= 0) return;
  // e.g. index 2 of 3 gives 0; an index that the modulo leaves negative, such as -2 of 3 giving
  // -1, resets to 0.
  int next = (iconIndex_ + 1) % count;
  if (next < 0) next = 0;
  TEventScope busy(this);
  // OnCycle sees the next index before it is shown; if a handler destroys the component, the step
  // stops before SetIconIndex runs.
  CallEvent<TCycleEvent>(FOnCycle, this, next);
  if (Destroying()) return;
  SetIconIndex(next);
}

bool TCoolTrayIcon::ShowBalloonHint(const std::string& title, const std::string& text, TBalloonIcon icon,
                                    int timeoutSeconds) {
  TTrayIconPeer* p = EnsurePeer();
  if (!p) return false;
  // The title is cut to 63 bytes and the text to 255; the timeout keeps only its low 8 bits, so
  // 300 seconds becomes 44, which is 44000 ms.
  return p->ShowBalloon(title.substr(0, 63), text.substr(0, 255), icon, (timeoutSeconds & 0xFF) * 1000);
}

void TCoolTrayIcon::HideBalloonHint() {
  if (peer_) peer_->HideBalloon();
}

// Left: down, up, click (or the popup menu with LeftPopup); right: down, up, then the popup
// menu at the click; a double click raises OnDblClick.
void TCoolTrayIcon::TrayClicked(TTrayClick click, int x, int y) {
  // A disabled icon ignores every click, double clicks included.
  if (!enabled_) return;
  TEventScope busy(this);
  if (click == TTrayClick::Double) {
    CallEvent<TNotifyEvent>(FOnDblClick, this);
    return;
  }
  // A click that is neither Left nor Right (Double returned above) maps to the middle button.
  TMouseButton button = click == TTrayClick::Left ? mbLeft : click == TTrayClick::Right ? mbRight : mbMiddle;
  CallEvent<TMouseEvent>(FOnMouseDown, this, button, TShiftState(0), x, y);
  CallEvent<TMouseEvent>(FOnMouseUp, this, button, TShiftState(0), x, y);
  if (Destroying()) return;
  // With LeftPopup a left click opens the menu instead of raising OnClick; a right click opens the
  // menu only when LeftPopup is off.
  bool popup = popupMenu_ && ((button == mbRight && !leftPopup_) || (button == mbLeft && leftPopup_));
  if (button == mbLeft && !leftPopup_) CallEvent<TNotifyEvent>(FOnClick, this);
  if (popup && popupMenu_) {
    popupMenu_->SetPopupComponent(this);
    popupMenu_->Popup(x, y);
  }
}

void TCoolTrayIcon::TrayBalloonClicked() {
  TEventScope busy(this);
  CallEvent<TNotifyEvent>(FOnBalloonHintClick, this);
}

void TCoolTrayIcon::Loaded() {
  // After streaming, this applies the visibility and timer that the setters deferred while
  // loading.
  TComponent::Loaded();
  SetIconVisible(iconVisible_);
  UpdateTimer();
}

void TCoolTrayIcon::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  // Only removals matter; when the image list goes, the peer falls back to Icon.
  if (operation != opRemove) return;
  if (component == popupMenu_) popupMenu_ = nullptr;
  if (component == iconList_) {
    iconList_ = nullptr;
    PushImage();
  }
}

}  // namespace qv::controls

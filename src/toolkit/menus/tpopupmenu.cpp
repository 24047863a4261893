/*
 * Registers the pop-up menu's published properties and OnPopup event for streaming, and shows the
 * menu at a screen point. Popup records the point and raises OnPopup inside an event scope. It
 * then builds the native pop-up peer from the root item and asks that peer to show itself.
 * Notification clears the remembered pop-up component when that component goes away.
 */
#include "toolkit/menus/tpopupmenu.h"

#include "toolkit/kernel/publish.h"
#include "toolkit/menus/tmenuitem.h"

namespace qv {

using P = TPopupMenu;
// The defaults listed here (paLeft, AutoPopup 1, HelpContext 0, tbRightButton) match the header's
// field initialisers.
QV_DEFINE_CLASS(TPopupMenu, TMenu,
                {Prop<&P::Alignment, &P::SetAlignment>("Alignment", tiPopupAlignment(), paLeft),
                 Prop<&P::AutoPopup, &P::SetAutoPopup>("AutoPopup", tiBoolean(), 1),
                 Prop<&P::HelpContext, &P::SetHelpContext>("HelpContext", tiHelpContext(), 0),
                 Prop<&P::TrackButton, &P::SetTrackButton>("TrackButton", tiTrackButton(), tbRightButton),
                 Event<&P::FOnPopup>("OnPopup", "TNotifyEvent")})

void TPopupMenu::Popup(int x, int y) {
  popupPoint_ = {x, y};
  TEventScope busy(this);
  // OnPopup runs before the peer is built, so items the handler adds, hides or changes are already
  // in place when the native menu is made.
  CallEvent<TNotifyEvent>(FOnPopup, this);
  Items()->CreatePeer(TMenuPeerKind::Popup);
  // CreatePeer can leave Peer null; nothing is shown then, yet OnPopup has already fired.
  if (Items()->Peer()) Items()->Peer()->Popup(x, y);
}

void TPopupMenu::Notification(TComponent* component, TOperation operation) {
  TMenu::Notification(component, operation);
  if (operation == opRemove && component == popupComponent_) popupComponent_ = nullptr;
}

}  // namespace qv

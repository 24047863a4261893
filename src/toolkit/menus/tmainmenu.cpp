/*
 * Publishes TMainMenu's AutoMerge property, default 0, and its OnChange event on top of TMenu's.
 */
#include "toolkit/menus/tmainmenu.h"

#include "toolkit/kernel/publish.h"

namespace qv {

QV_DEFINE_CLASS(TMainMenu, TMenu,
                {Prop<&TMainMenu::AutoMerge, &TMainMenu::SetAutoMerge>("AutoMerge", tiBoolean(), 0),
                 Event<&TMainMenu::FOnChange>("OnChange", "TMenuChangeEvent")})

}  // namespace qv

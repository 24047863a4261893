#include "controls/tmemo.h"

#include "controls/tabnavigator.h"
#include "toolkit/publish.h"
#include "toolkit/virtualkeys.h"

namespace qv::controls {

using C = TMemo;
QV_DEFINE_CLASS(TMemo, ::qv::TMemo,
                PublishList({Prop<&C::TabOnEnter, &C::SetTabOnEnter>("TabOnEnter", tiBoolean(), 0),
                             Event<&C::FOnFocus>("OnFocus", "TNotifyEvent"),
                             Event<&C::FOnBlur>("OnBlur", "TNotifyEvent")},
                            "TabOnEnter OnFocus OnBlur", &::qv::TMemo::CatalogProp))

void TMemo::DoEnter()
{
    CallEvent<TNotifyEvent>(FOnFocus, this);
    ::qv::TMemo::DoEnter();
}

void TMemo::DoExit()
{
    CallEvent<TNotifyEvent>(FOnBlur, this);
    ::qv::TMemo::DoExit();
}

void TMemo::KeyDown(uint16_t& key, TShiftState shift)
{
    ::qv::TMemo::KeyDown(key, shift);
    if (key == VK_RETURN && tabOnEnter_ && (shift & (ssCtrl | ssAlt)) == 0) {
        key = 0;
        TabNavigator::Move(this, (shift & ssShift) == 0);
    }
}

}  // namespace qv::controls

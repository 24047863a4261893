/*
 * Publishes TabOnEnter and the focus and blur events for the host memo. KeyDown lets the base memo
 * handle the key first, then hands it to TabNavigator::EnterAsTab while TabOnEnter is set.
 */
#include "controls/tmemo.h"

#include "controls/tabnavigator.h"
#include "toolkit/kernel/publish.h"

namespace qv::controls {

using C = TMemo;
QV_DEFINE_CLASS(TMemo, ::qv::TMemo,
                PublishList({Prop<&C::TabOnEnter, &C::SetTabOnEnter>("TabOnEnter", tiBoolean(), 0),
                             Event<&C::FOnFocus>("OnFocus", "TNotifyEvent"),
                             Event<&C::FOnBlur>("OnBlur", "TNotifyEvent")},
                            "TabOnEnter OnFocus OnBlur", &::qv::TMemo::CatalogProp))

void TMemo::KeyDown(uint16_t& key, TShiftState shift) {
  ::qv::TMemo::KeyDown(key, shift);
  if (tabOnEnter_) TabNavigator::EnterAsTab(this, key, shift);
}

}  // namespace qv::controls

/*
 * Registers the host check box for scripts, publishing OnFocus and OnBlur as TNotifyEvent events
 * alongside the toolkit check box's catalogue.
 */
#include "controls/tcheckbox.h"

#include "toolkit/kernel/publish.h"

namespace qv::controls {

using C = TCheckBox;
QV_DEFINE_CLASS(TCheckBox, ::qv::TCheckBox,
                PublishList({Event<&C::FOnFocus>("OnFocus", "TNotifyEvent"),
                             Event<&C::FOnBlur>("OnBlur", "TNotifyEvent")},
                            "OnFocus OnBlur", &::qv::TCheckBox::CatalogProp))

}  // namespace qv::controls

/*
 * Registers the host combo box for scripts, publishing OnFocus and OnBlur as TNotifyEvent events
 * alongside the toolkit combo box's catalogue.
 */
#include "controls/tcombobox.h"

#include "toolkit/kernel/publish.h"

namespace qv::controls {

using C = TComboBox;
QV_DEFINE_CLASS(TComboBox, ::qv::TComboBox,
                PublishList({Event<&C::FOnFocus>("OnFocus", "TNotifyEvent"),
                             Event<&C::FOnBlur>("OnBlur", "TNotifyEvent")},
                            "OnFocus OnBlur", &::qv::TComboBox::CatalogProp))

}  // namespace qv::controls

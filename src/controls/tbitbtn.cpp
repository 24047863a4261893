/*
 * Registers the host bitmap button for scripts, publishing OnFocus and OnBlur as TNotifyEvent
 * events alongside the toolkit button's catalogue.
 */
#include "controls/tbitbtn.h"

#include "toolkit/kernel/publish.h"

namespace qv::controls {

using C = TBitBtn;
QV_DEFINE_CLASS(TBitBtn, ::qv::TBitBtn,
                PublishList({Event<&C::FOnFocus>("OnFocus", "TNotifyEvent"),
                             Event<&C::FOnBlur>("OnBlur", "TNotifyEvent")},
                            "OnFocus OnBlur", &::qv::TBitBtn::CatalogProp))

}  // namespace qv::controls

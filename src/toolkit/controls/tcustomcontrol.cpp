/*
 * Registers TCustomControl under TWinControl, with no published properties.
 */
#include "toolkit/controls/tcustomcontrol.h"

#include "toolkit/kernel/publish.h"

namespace qv {

QV_DEFINE_CLASS(TCustomControl, TWinControl, {})

}  // namespace qv

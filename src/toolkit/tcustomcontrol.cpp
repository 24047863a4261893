/*
 * Defines TCustomControl's class record over TWinControl, adding no members.
 */
#include "toolkit/tcustomcontrol.h"

#include "toolkit/publish.h"

namespace qv {

QV_DEFINE_CLASS(TCustomControl, TWinControl, {})

}  // namespace qv

/*
 * Defines TGraphicControl's class record over TControl, adding no members.
 */
#include "toolkit/tgraphiccontrol.h"

#include "toolkit/publish.h"

namespace qv {

QV_DEFINE_CLASS(TGraphicControl, TControl, {})

}  // namespace qv

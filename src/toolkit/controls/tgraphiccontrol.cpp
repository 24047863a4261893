/*
 * Registers TGraphicControl under TControl in the class registry, with no properties of its own.
 */
#include "toolkit/controls/tgraphiccontrol.h"

#include "toolkit/kernel/publish.h"

namespace qv {

QV_DEFINE_CLASS(TGraphicControl, TControl, {})

}  // namespace qv

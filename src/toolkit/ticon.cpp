/*
 * Defines TIcon's class record over TGraphic, with no members added.
 */
#include "toolkit/ticon.h"

#include "toolkit/publish.h"

namespace qv {

QV_DEFINE_CLASS(TIcon, TGraphic, {})

}  // namespace qv

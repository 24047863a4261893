/*
 * Defines TPNGObject's class record over TGraphic, adding no members.
 */
#include "toolkit/tpngobject.h"

#include "toolkit/publish.h"

namespace qv {

QV_DEFINE_CLASS(TPNGObject, TGraphic, {})

}  // namespace qv

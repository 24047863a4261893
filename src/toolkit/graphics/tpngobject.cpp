/*
 * Registers the PNG graphic class with no published properties of its own.
 */
#include "toolkit/graphics/tpngobject.h"

#include "toolkit/kernel/publish.h"

namespace qv {

QV_DEFINE_CLASS(TPNGObject, TGraphic, {})

}  // namespace qv

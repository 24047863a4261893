#include "toolkit/graphics/ticon.h"

#include "toolkit/kernel/publish.h"

namespace qv {

QV_DEFINE_CLASS(TIcon, TGraphic, {})

}  // namespace qv

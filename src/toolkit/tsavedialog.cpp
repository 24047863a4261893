/*
 * Defines TSaveDialog's class record over TOpenDialog, adding no members.
 */
#include "toolkit/tsavedialog.h"

#include "toolkit/publish.h"

namespace qv {

QV_DEFINE_CLASS(TSaveDialog, TOpenDialog, {})

}  // namespace qv

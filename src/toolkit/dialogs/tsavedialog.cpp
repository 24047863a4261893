/*
 * Registers TSaveDialog as a TOpenDialog subclass that publishes nothing new.
 */
#include "toolkit/dialogs/tsavedialog.h"

#include "toolkit/kernel/publish.h"

namespace qv {

QV_DEFINE_CLASS(TSaveDialog, TOpenDialog, {})

}  // namespace qv

/*
 * Bumps the version before raising OnChange, so listeners already see the new count.
 */
#include "toolkit/graphics/tgraphicsobject.h"

#include "toolkit/kernel/publish.h"

namespace qv {

QV_DEFINE_CLASS(TGraphicsObject, TPersistent, {})

void TGraphicsObject::Changed() {
  ++version_;
  CallEvent<TNotifyEvent>(OnChange, this);
}

}  // namespace qv

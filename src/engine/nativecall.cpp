/*
 * Holds the installed value operations and StoredValue's null test.
 */
#include "engine/nativecall.h"

namespace qv {

const ValueOps* gValueOps = nullptr;

// Empty, or no operations installed yet, also counts as null.
bool StoredValue::isNull() const { return !v_ || !gValueOps || gValueOps->kind(v_.get()) == int(ScriptKind::Null); }

}  // namespace qv

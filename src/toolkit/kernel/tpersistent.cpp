/*
 * Implements Assign as a double dispatch: the target asks the source to AssignTo it, and the
 * default raises EConvertError naming both classes.
 */
#include "toolkit/kernel/tpersistent.h"

#include "toolkit/kernel/etoolkiterror.h"
#include "toolkit/kernel/publish.h"

namespace qv {

QV_DEFINE_CLASS(TPersistent, TObject, {})

void TPersistent::Assign(TPersistent* source) {
  if (source)
    source->AssignTo(this);
  else
    AssignError(nullptr);
}

void TPersistent::AssignTo(TPersistent* dest) { dest->AssignError(this); }

void TPersistent::AssignError(TPersistent* source) {
  // A null source is named nil, as in Cannot assign a nil to a TStringList.
  std::string from = source ? source->ClassName() : "nil";
  throw EToolkitError("EConvertError", "Cannot assign a " + from + " to a " + ClassName());
}

std::string TPersistent::GetNamePath() const { return ClassName(); }

}  // namespace qv

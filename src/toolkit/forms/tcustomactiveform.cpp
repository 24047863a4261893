/*
 * Registers TCustomActiveForm, whose constructor makes every instance borderless with bsNone.
 */
#include "toolkit/forms/tcustomactiveform.h"

#include "toolkit/kernel/publish.h"

namespace qv {

QV_DEFINE_CLASS(TCustomActiveForm, TCustomForm, {})

TCustomActiveForm::TCustomActiveForm(TComponent* owner) : TCustomForm(owner) { SetBorderStyle(bsNone); }

}  // namespace qv

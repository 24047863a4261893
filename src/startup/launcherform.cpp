/*
 * Registers the launcher form class and builds it borderless, 32 by 32, at left -999.
 */
#include "startup/launcherform.h"

#include "toolkit/kernel/publish.h"

namespace qv {

QV_DEFINE_CLASS(T__mainForm, TForm, {})

T__mainForm::T__mainForm(TComponent* owner) : TForm(owner) {
  SetName("__mainForm");
  SetBorderStyle(bsNone);
  SetLeft(-999);
  SetClientWidth(32);
  SetClientHeight(32);
}

}  // namespace qv

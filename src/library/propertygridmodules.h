// The data modules of the inspector and category-button libraries, created at start-up next
// to the engine host: phpVSEditor (_VSEditor, _VSItems) and PHPCatButtons (_ButtonCatigories).
#pragma once
#include "toolkit/forms/tdatamodule.h"

namespace qv::lib {

class TphpVSEditor : public TDataModule {
  QV_CLASS(TphpVSEditor)
 public:
  explicit TphpVSEditor(TComponent* owner);
};

class TPHPCatButtons : public TDataModule {
  QV_CLASS(TPHPCatButtons)
 public:
  explicit TPHPCatButtons(TComponent* owner);
};

// Creates both modules, owned by owner, in that order.
void createInspectorModules(TComponent* owner);

}  // namespace qv::lib

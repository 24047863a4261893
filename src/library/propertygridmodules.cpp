#include "library/propertygridmodules.h"

#include "toolkit/kernel/publish.h"

namespace qv::lib {

QV_DEFINE_CLASS(TphpVSEditor, TDataModule, {})
QV_DEFINE_CLASS(TPHPCatButtons, TDataModule, {})

TphpVSEditor::TphpVSEditor(TComponent* owner) : TDataModule(owner) { SetName("phpVSEditor"); }
TPHPCatButtons::TPHPCatButtons(TComponent* owner) : TDataModule(owner) { SetName("PHPCatButtons"); }

void createInspectorModules(TComponent* owner) {
  (new TphpVSEditor(owner))->DoCreate();
  (new TPHPCatButtons(owner))->DoCreate();
}

}  // namespace qv::lib

/*
 * Registers the data module's OldCreateOrder property and its OnCreate and OnDestroy events, and
 * raises those events; as a streaming root it yields only its owned components that have no
 * parent.
 */
#include "toolkit/forms/tdatamodule.h"

#include "toolkit/kernel/publish.h"

namespace qv {

QV_DEFINE_CLASS(TDataModule, TComponent,
                {Prop<&TDataModule::OldCreateOrder, &TDataModule::SetOldCreateOrder>("OldCreateOrder", tiBoolean()),
                 Event<&TDataModule::FOnCreate>("OnCreate", "TNotifyEvent"),
                 Event<&TDataModule::FOnDestroy>("OnDestroy", "TNotifyEvent")})

TDataModule::TDataModule(TComponent* owner) : TComponent(owner) {}

// OnDestroy is raised in the destructor body, so the handler runs before the TComponent base
// destructor.
TDataModule::~TDataModule() { DoDestroy(); }

void TDataModule::GetChildren(const TGetChildProc& proc, TComponent* root) {
  // Nothing is streamed when another component is the root.
  if (root == this) GetUnparentedComponents(proc);
}

void TDataModule::DoCreate() { CallEvent<TNotifyEvent>(FOnCreate, this); }
void TDataModule::DoDestroy() { CallEvent<TNotifyEvent>(FOnDestroy, this); }

}  // namespace qv

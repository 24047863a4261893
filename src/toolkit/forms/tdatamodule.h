// A container of non-visual components (engines, libraries, dialogs).
#pragma once
#include "toolkit/kernel/events.h"
#include "toolkit/kernel/tcomponent.h"

namespace qv {

class TDataModule : public TComponent {
  QV_CLASS(TDataModule)
 public:
  explicit TDataModule(TComponent* owner);
  ~TDataModule() override;
  bool OldCreateOrder() const { return oldCreateOrder_; }
  void SetOldCreateOrder(bool v) { oldCreateOrder_ = v; }
  // Raise OnCreate / OnDestroy (the creator calls DoCreate once the module is filled).
  virtual void DoCreate();
  virtual void DoDestroy();
  // Streaming: as the root, the owned components without parent.
  void GetChildren(const TGetChildProc& proc, TComponent* root) override;
  TMethod FOnCreate, FOnDestroy;  // TNotifyEvent

 private:
  bool oldCreateOrder_ = false;
};

}  // namespace qv

// Base of the common dialogs: Execute shows the dialog; OnShow/OnClose around it.
#pragma once
#include "toolkit/kernel/events.h"
#include "toolkit/kernel/tcomponent.h"

namespace qv {

class TCommonDialog : public TComponent {
  QV_CLASS(TCommonDialog)
 public:
  explicit TCommonDialog(TComponent* owner) : TComponent(owner) {}
  // True when the user confirmed (modeless dialogs: when shown).
  virtual bool Execute();
  bool Ctl3D() const { return ctl3D_; }
  void SetCtl3D(bool v) { ctl3D_ = v; }
  int HelpContext() const { return helpContext_; }
  void SetHelpContext(int v) { helpContext_ = v; }
  TMethod FOnClose, FOnShow;  // TNotifyEvent
  static const TPropInfo* CatalogProp(std::string_view name);

 protected:
  virtual bool Run() { return false; }
  void DoShow() { CallEvent<TNotifyEvent>(FOnShow, this); }
  void DoClose() { CallEvent<TNotifyEvent>(FOnClose, this); }

 private:
  bool ctl3D_ = true;
  int helpContext_ = 0;
};

}  // namespace qv

// Push button: clicking sets the form's modal result; Default/Cancel answer Return/Escape.
#pragma once
#include "toolkit/stdctrls/tbuttoncontrol.h"

namespace qv {

class TButton : public TButtonControl {
  QV_CLASS(TButton)
 public:
  explicit TButton(TComponent* owner);
  void Click() override;
  bool Cancel() const { return cancel_; }
  // Only stored; HandleDialogKey reads it, and no peer state is involved.
  void SetCancel(bool v) { cancel_ = v; }
  bool Default() const { return default_; }
  void SetDefault(bool v);
  int ModalResult() const { return modalResult_; }
  // A value of 0 means a click passes no result to the form.
  void SetModalResult(int v) { modalResult_ = v; }
  bool HandleDialogKey(uint16_t key, bool focused) override;

 protected:
  TPeerKind PeerKind() const override { return TPeerKind::Button; }
  void InitPeer() override;

 private:
  bool cancel_ = false, default_ = false;
  int modalResult_ = 0;
};

}  // namespace qv

// The floating dock form: the window a control floats in once undocked. It docks its one
// client over its whole client area and goes away when the client leaves.
#pragma once
#include "toolkit/forms/tcustomform.h"

namespace qv {

class TCustomDockForm : public TCustomForm {
  QV_CLASS(TCustomDockForm)
 public:
  explicit TCustomDockForm(TComponent* owner);
  bool IsFloatingDockForm() const override { return true; }
  void DoAddDockClient(TControl* client, const TRect& rect) override;
  void DoRemoveDockClient(TControl* client) override;
};

}  // namespace qv

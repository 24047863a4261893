// The standard tab control: a row of tabs the script fills through Tabs (published set).
#pragma once
#include "toolkit/comctrls/tcustomtabcontrol.h"

namespace qv {

class TTabControl : public TCustomTabControl {
  QV_CLASS(TTabControl)
 public:
  explicit TTabControl(TComponent* owner) : TCustomTabControl(owner) {}
};

}  // namespace qv

// The standard panel (published set).
#pragma once
#include "toolkit/stdctrls/tcustompanel.h"

namespace qv {

class TPanel : public TCustomPanel {
  QV_CLASS(TPanel)
 public:
  explicit TPanel(TComponent* owner) : TCustomPanel(owner) {}
};

}  // namespace qv

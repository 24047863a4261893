// The standard list box (published set).
#pragma once
#include "toolkit/stdctrls/tcustomlistbox.h"

namespace qv {

class TListBox : public TCustomListBox {
  QV_CLASS(TListBox)
 public:
  explicit TListBox(TComponent* owner) : TCustomListBox(owner) {}
};

}  // namespace qv

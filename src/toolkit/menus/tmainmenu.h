// The menu bar of a form.
#pragma once
#include "toolkit/kernel/events.h"
#include "toolkit/menus/tmenu.h"

namespace qv {

class TCustomForm;

class TMainMenu : public TMenu {
  QV_CLASS(TMainMenu)
 public:
  explicit TMainMenu(TComponent* owner) : TMenu(owner) {}
  bool AutoMerge() const { return autoMerge_; }
  void SetAutoMerge(bool v) { autoMerge_ = v; }
  TMethod FOnChange;  // TMenuChangeEvent

 private:
  bool autoMerge_ = false;
};

}  // namespace qv

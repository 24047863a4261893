// Space kept around a control when it is aligned with margins (default 3 on each side).
#pragma once
#include "toolkit/kernel/events.h"
#include "toolkit/kernel/tpersistent.h"

namespace qv {

class TControl;

class TMargins : public TPersistent {
  QV_CLASS(TMargins)
 public:
  // Delegates to the protected constructor with 3 on every side; TPadding uses that constructor
  // with 0.
  explicit TMargins(TControl* control = nullptr) : TMargins(control, 3) {}
  void Assign(TPersistent* source) override;
  TPersistent* GetOwner() const override;

  int Left() const { return v_[0]; }
  int Top() const { return v_[1]; }
  int Right() const { return v_[2]; }
  int Bottom() const { return v_[3]; }
  void SetLeft(int v) { Set(0, v); }
  void SetTop(int v) { Set(1, v); }
  void SetRight(int v) { Set(2, v); }
  void SetBottom(int v) { Set(3, v); }
  void SetBounds(int left, int top, int right, int bottom);
  TControl* Control() const { return control_; }

  // Raised with this object as sender after any value actually changes.
  TMethod OnChange;  // TNotifyEvent

 protected:
  TMargins(TControl* control, int initial) : control_(control), v_{initial, initial, initial, initial} {}

 private:
  void Set(int i, int v);
  TControl* control_;
  // Indexed 0 to 3 as left, top, right, bottom by Set and SetBounds, which keep every entry at 0
  // or more.
  int v_[4];
};

}  // namespace qv

// Minimum and maximum size of a control (0 = no limit).
#pragma once
#include "toolkit/kernel/events.h"
#include "toolkit/kernel/tpersistent.h"

namespace qv {

class TControl;

class TSizeConstraints : public TPersistent {
  QV_CLASS(TSizeConstraints)
 public:
  explicit TSizeConstraints(TControl* control = nullptr) : control_(control) {}
  void Assign(TPersistent* source) override;
  TPersistent* GetOwner() const override;

  int MaxHeight() const { return maxHeight_; }
  int MaxWidth() const { return maxWidth_; }
  int MinHeight() const { return minHeight_; }
  int MinWidth() const { return minWidth_; }
  void SetMaxHeight(int v);
  void SetMaxWidth(int v);
  void SetMinHeight(int v);
  void SetMinWidth(int v);
  // Clamps a proposed size to the limits.
  void Apply(int& width, int& height) const;

  TMethod OnChange;  // TNotifyEvent

 private:
  void Changed();
  TControl* control_;
  int maxHeight_ = 0, maxWidth_ = 0, minHeight_ = 0, minWidth_ = 0;
};

}  // namespace qv

// Edit with a label bound to it: the label stands above, below, left or right of the edit at
// LabelSpacing pixels and follows its moves, parent, visibility and enabled state.
#pragma once
#include "toolkit/stdctrls/tcustomedit.h"
#include "toolkit/stdctrls/tcustomlabel.h"

namespace qv {

enum TLabelPosition { lpAbove, lpBelow, lpLeft, lpRight };

// The label of a labelled edit: owned by the edit and streamed as its EditLabel property.
class TBoundLabel : public TCustomLabel {
  QV_CLASS(TBoundLabel)
 public:
  explicit TBoundLabel(TComponent* owner);
  void AdjustSize() override;
};

class TLabeledEdit : public TCustomEdit {
  QV_CLASS(TLabeledEdit)
 public:
  explicit TLabeledEdit(TComponent* owner);
  ~TLabeledEdit() override;
  TBoundLabel* EditLabel() const { return label_; }
  TLabelPosition LabelPosition() const { return labelPosition_; }
  void SetLabelPosition(TLabelPosition v);
  int LabelSpacing() const { return labelSpacing_; }
  void SetLabelSpacing(int v);
  void SetBounds(int left, int top, int width, int height) override;
  void SetParent(TWinControl* parent) override;
  void SetName(const std::string& name) override;
  void Notification(TComponent* component, TOperation operation) override;
  // Places the label by the edit.
  void PlaceLabel();

 protected:
  void VisibleChanged() override;
  void EnabledChanged() override;

 private:
  TBoundLabel* label_;
  TLabelPosition labelPosition_ = lpAbove;
  int labelSpacing_ = 3;
};

}  // namespace qv

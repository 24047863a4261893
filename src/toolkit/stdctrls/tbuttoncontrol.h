// Base of buttons, check boxes and radio buttons.
#pragma once
#include "toolkit/backend/tstdpeers.h"
#include "toolkit/controls/twincontrol.h"

namespace qv {

class TButtonControl : public TWinControl {
  QV_CLASS(TButtonControl)
 public:
  explicit TButtonControl(TComponent* owner);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool v);
  static const TPropInfo* CatalogProp(std::string_view name);

 protected:
  std::unique_ptr<TWidgetPeer> CreatePeer() override;
  TButtonPeer* ButtonPeer() const { return PeerView(buttonPeer_); }
  void InitPeer() override;
  // While set, state changes do not raise OnClick.
  bool clicksDisabled_ = false;

 private:
  bool wordWrap_ = false;
  TButtonPeer* buttonPeer_ = nullptr;
};

}  // namespace qv

// Single-line edit.
#pragma once
#include "toolkit/qt/qtwidgetpeer.h"

class QLineEdit;

namespace qv {

class QtEditPeer : public QtWidgetPeer {
 public:
  QtEditPeer(TPeerKind kind, TPeerEvents* sink);
  void SetText(const std::string& text) override;
  std::string Text() const override;
  int64_t GetInt(TPeerProp prop) const override;
  void SetInt(TPeerProp prop, int64_t value) override;

 protected:
  void ApplyColor(const QColor& color) override;

 private:
  QLineEdit* Edit() const;
  int charCase_ = 0;
};

}  // namespace qv

// Combo box (drop-down list with or without an edit field).
#pragma once
#include "toolkit/qt/qtwidgetpeer.h"

class QComboBox;

namespace qv {

class QtComboPeer : public QtWidgetPeer {
 public:
  QtComboPeer(TPeerKind kind, TPeerEvents* sink);
  void SetText(const std::string& text) override;
  std::string Text() const override;
  int64_t GetInt(TPeerProp prop) const override;
  void SetInt(TPeerProp prop, int64_t value) override;
  void ItemInsert(int index, const std::string& text) override;
  void ItemDelete(int index) override;
  void ItemSet(int index, const std::string& text) override;
  void ItemsClear() override;

 protected:
  void ApplyColor(const QColor& color) override;

 private:
  QComboBox* Combo() const;
  void ConnectEdit();
};

}  // namespace qv

// List box.
#pragma once
#include "toolkit/qt/qtwidgetpeer.h"

class QListWidget;

namespace qv {

class QtListBoxPeer : public QtWidgetPeer {
 public:
  QtListBoxPeer(TPeerKind kind, TPeerEvents* sink);
  QListWidget* List() const;
  int64_t GetInt(TPeerProp prop) const override;
  void SetInt(TPeerProp prop, int64_t value) override;
  void ItemInsert(int index, const std::string& text) override;
  void ItemDelete(int index) override;
  void ItemSet(int index, const std::string& text) override;
  void ItemsClear() override;
  void ItemsMove(int from, int to) override;
  bool ItemSelected(int index) const override;
  void SetItemSelected(int index, bool selected) override;

 protected:
  void ApplyColor(const QColor& color) override;
  bool ClicksOnRelease() const override { return false; }
};

}  // namespace qv

// Combo box (drop-down list with or without an edit field).
#pragma once
#include "toolkit/backend/tstdpeers.h"
#include "toolkit/qt/qtwidgetpeer.h"

// A forward declaration keeps the Qt widget header out of this header.
class QComboBox;

namespace qv {

// Implements TComboPeer over the QComboBox that the QtWidgetPeer base holds; Combo() casts that
// widget back, and ConnectEdit must run each time the box turns editable, since only then does a
// line edit exist.
class QtComboPeer : public QtWidgetPeer, public TComboPeer {
 public:
  QtComboPeer(TPeerKind kind, TPeerEvents* sink);
  void SetText(const std::string& text) override;
  std::string Text() const override;
  void SetItemIndex(int index) override;
  int ItemIndex() const override;
  void SetStyle(int style) override;
  void SetDropDownCount(int count) override;
  void SetDroppedDown(bool dropped) override;
  bool DroppedDown() const override;
  void SetMaxLength(int length) override;
  void ItemInsert(int index, const std::string& text) override;
  void ItemDelete(int index) override;
  void ItemSet(int index, const std::string& text) override;
  void ItemsClear() override;
  void SetItemImage(int index, const TImagePeer* image) override;

 protected:
  void ApplyColor(const QColor& color) override;

 private:
  QComboBox* Combo() const;
  void ConnectEdit();
};

}  // namespace qv

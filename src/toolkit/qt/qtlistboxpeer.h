// List box.
#pragma once
#include "toolkit/backend/tstdpeers.h"
#include "toolkit/qt/qtwidgetpeer.h"

class QListWidget;

namespace qv {

// Joins the Qt widget side with the toolkit's list interface; the widget is a QListWidget reached
// through List().
class QtListBoxPeer : public QtWidgetPeer, public TListPeer {
 public:
  QtListBoxPeer(TPeerKind kind, TPeerEvents* sink);
  void Invalidate() override;
  void ItemInsert(int index, const std::string& text) override;
  void ItemDelete(int index) override;
  void ItemSet(int index, const std::string& text) override;
  void ItemsClear() override;
  void SetItemIndex(int index) override;
  int ItemIndex() const override;
  void ItemsMove(int from, int to) override;
  bool ItemSelected(int index) const override;
  void SetItemSelected(int index, bool selected) override;
  void SetMultiSelect(bool multi) override;
  void SetTopIndex(int index) override;
  int TopIndex() const override;
  void SetBorderStyle(TBorderStyle style) override;
  int ScrollPos(TScrollBarKind bar) const override;
  void SetScrollPos(TScrollBarKind bar, int pos) override;
  void SetItemStyler(TListItemStyler* styler) override;
  // Read by the item delegate on every paint; null means default drawing.
  TListItemStyler* ItemStyler() const { return styler_; }
  void SetCheckSink(TListCheckSink* sink) override;
  void SetItemChecked(int index, bool checked) override;
  void SetItemEnabled(int index, bool enabled) override;

 protected:
  void ApplyColor(const QColor& color) override;
  bool ClicksOnRelease() const override { return false; }

 private:
  QListWidget* List() const;
  // Does nothing unless a check sink is set.
  void ApplyCheckable(int index);
  // The peer never deletes the styler or the check sink; both are set from outside and may be
  // null.
  TListItemStyler* styler_ = nullptr;
  TListCheckSink* checkSink_ = nullptr;
};

}  // namespace qv

// Header controls: a horizontal header view over a model of one row of sections.
#pragma once
#include "toolkit/backend/tcomctrlpeers.h"
#include "toolkit/qt/qtwidgetpeer.h"

class QHeaderView;
class QStandardItemModel;

namespace qv {

class QtHeaderPeer : public QtWidgetPeer, public THeaderPeer {
 public:
  QtHeaderPeer(TPeerKind kind, TPeerEvents* sink);
  void SetSource(THeaderSource* source) override { source_ = source; }
  void SetSections(const std::vector<THeaderSectionInfo>& sections) override;
  int SectionAt(TPoint p) const override;
  void SetBounds(const TRect& bounds) override;

 private:
  QHeaderView* Header() const;
  THeaderSource* source_ = nullptr;
  QStandardItemModel* model_;
};

}  // namespace qv

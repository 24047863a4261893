// Peer families of the common controls: tab and page controls.
#pragma once
#include "toolkit/backend/timagepeer.h"
#include "toolkit/backend/tstdpeers.h"

namespace qv {

// A tab bar along one edge and a framed display area; the items are the tabs, the item index
// the current tab.
class TTabPeer : public TItemsPeer {
 public:
  virtual void SetTabPosition(int position) = 0;  // tpTop, tpBottom, tpLeft, tpRight
  virtual void SetTabStripSize(int size) = 0;
  virtual void SetTabStyle(int style) = 0;  // tsTabs, tsButtons, tsFlatButtons
  // The tab at a client point; -1 when none.
  virtual int ItemAt(TPoint p) const = 0;
  // The image shown on a tab (null: none); the image is copied.
  virtual void SetItemImage(int index, const TImagePeer* image) {}
};

}  // namespace qv

// Peer families of the common controls: tab and page controls.
#pragma once
#include "toolkit/backend/timagepeer.h"
#include "toolkit/backend/tstdpeers.h"
#include "toolkit/kernel/richtext.h"

namespace qv {

// Rich text boxes: a memo whose text carries character and paragraph formats.
class TRichEditPeer : public TMemoPeer {
 public:
  virtual TRichDocument Document() const = 0;
  virtual void SetDocument(const TRichDocument& doc) = 0;
  // The format at the selection (the typing format when nothing is selected).
  virtual TRichCharFormat SelFormat() const = 0;
  // Applies the parts of format that mask names (TRichCharFormat::Mask...).
  virtual void SetSelFormat(const TRichCharFormat& format, unsigned mask) = 0;
};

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

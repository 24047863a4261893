// The toolkit's clipboard object: the system clipboard seen as a persistent object, so a
// picture or graphic assigns itself to it and a picture or graphic takes a picture from it.
#pragma once

#include "toolkit/kernel/tpersistent.h"

namespace qv {

class TClipboard : public TPersistent {
  QV_CLASS(TClipboard)
 public:
  // Puts a picture or graphic on the clipboard; other sources are refused as Assign refuses them.
  void Assign(TPersistent* source) override;
  bool HasPicture() const;

 protected:
  // A picture or graphic takes the clipboard's picture.
  void AssignTo(TPersistent* dest) override;
};

// The one clipboard object of the process.
TClipboard* Clipboard();

}  // namespace qv

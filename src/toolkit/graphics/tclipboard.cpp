/*
 * Moves pictures between graphics and the system clipboard as PNG bytes. Assign encodes a
 * graphic's drawn image. AssignTo decodes the clipboard through a temporary PNG object, assigns
 * that to the destination, and throws EInvalidGraphic when no image is held.
 */
#include "toolkit/graphics/tclipboard.h"

#include "toolkit/backend/clipboardbackend.h"
#include "toolkit/backend/timagepeer.h"
#include "toolkit/graphics/tpicture.h"
#include "toolkit/graphics/tpngobject.h"
#include "toolkit/kernel/etoolkiterror.h"
#include "toolkit/kernel/publish.h"

namespace qv {

QV_DEFINE_CLASS(TClipboard, TPersistent, {})

void TClipboard::Assign(TPersistent* source) {
  if (auto* p = As<TPicture>(source)) source = p->Graphic();
  if (auto* g = As<TGraphic>(source)) {
    g->CheckDrawable();
    const TImagePeer* image = g->DrawImage();
    // A missing or empty drawn image leaves the clipboard as it was.
    if (!image || image->Empty()) return;
    ClipboardBackend::SetClipboardImage(image->Save("PNG"));
    return;
  }
  TPersistent::Assign(source);
}

bool TClipboard::HasPicture() const { return !ClipboardBackend::ClipboardImage().empty(); }

void TClipboard::AssignTo(TPersistent* dest) {
  if (dest && (dest->Is<TPicture>() || dest->Is<TGraphic>())) {
    std::string png = ClipboardBackend::ClipboardImage();
    if (png.empty()) throw EToolkitError("EInvalidGraphic", "Clipboard does not hold a picture");
    TPNGObject image;
    image.LoadFromBytes(png);
    dest->Assign(&image);
    return;
  }
  TPersistent::AssignTo(dest);
}

TClipboard* Clipboard() {
  // Created on the first call and never freed, so it stays valid until the process exits.
  static TClipboard* clipboard = new TClipboard;
  return clipboard;
}

}  // namespace qv

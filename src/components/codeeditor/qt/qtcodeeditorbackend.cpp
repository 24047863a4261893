// Registers the code editor's window with the component layer's peer factory: at start where it
// is linked in, or when the executable opens it as a module (libquorvale_codeeditor.so).
#include "components/codeeditor/qt/qtsyneditpeer.h"
#include "toolkit/backend/widgetbackend.h"

namespace qv {
namespace {
const bool g_registered = [] {
  TPeerFactory<TSynEditPeer>::Register(TPeerKind::CodeEditor, [](TPeerKind k, TPeerEvents* sink) {
    auto peer = std::make_unique<QtSynEditPeer>(k, sink);
    TSynEditPeer* family = peer.get();
    return TNewPeer<TSynEditPeer>{std::move(peer), family};
  });
  return true;
}();
}  // namespace
}  // namespace qv

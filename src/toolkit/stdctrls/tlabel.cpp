/*
 * Registers TLabel with the names it publishes, leaving all behaviour to TCustomLabel.
 */
#include "toolkit/stdctrls/tlabel.h"

#include "toolkit/kernel/publish.h"

namespace qv {

// No new property entries are added; the named properties and events are resolved through
// TCustomLabel::CatalogProp.
QV_DEFINE_CLASS(TLabel, TCustomLabel,
                PublishList({},
                            "Align Alignment Anchors AutoSize BiDiMode Caption Color Constraints DragCursor DragKind "
                            "DragMode Enabled FocusControl Font Layout ParentBiDiMode ParentColor ParentFont "
                            "ParentShowHint PopupMenu ShowAccelChar ShowHint Transparent Visible WordWrap OnClick "
                            "OnContextPopup OnDblClick OnDragDrop OnDragOver OnEndDock OnEndDrag OnMouseActivate "
                            "OnMouseDown OnMouseMove OnMouseUp OnMouseEnter OnMouseLeave OnStartDock OnStartDrag",
                            &TCustomLabel::CatalogProp))

}  // namespace qv

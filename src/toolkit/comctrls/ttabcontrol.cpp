/*
 * Registers TTabControl with the class system, publishing the listed properties and events of
 * TCustomTabControl and resolving them through that class's catalogue. TTabControl adds no
 * behaviour of its own.
 */
#include "toolkit/comctrls/ttabcontrol.h"

#include "toolkit/kernel/publish.h"

namespace qv {

QV_DEFINE_CLASS(TTabControl, TCustomTabControl,
                PublishList({},
                            "Align Anchors BiDiMode Constraints DockSite DoubleBuffered DragCursor DragKind "
                            "DragMode Enabled Font HotTrack Images MultiLine ParentBiDiMode ParentDoubleBuffered "
                            "ParentFont ParentShowHint PopupMenu RaggedRight ScrollOpposite ShowHint Style "
                            "TabHeight TabOrder TabPosition Tabs TabIndex TabStop TabWidth Visible OnChange "
                            "OnChanging OnContextPopup OnDockDrop OnDockOver OnDragDrop OnDragOver OnEndDock "
                            "OnEndDrag OnEnter OnExit OnGetSiteInfo OnMouseActivate OnMouseDown OnMouseEnter "
                            "OnMouseLeave OnMouseMove OnMouseUp OnResize OnStartDock OnStartDrag OnUnDock",
                            &TCustomTabControl::CatalogProp))

}  // namespace qv

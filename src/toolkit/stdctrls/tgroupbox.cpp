#include "toolkit/stdctrls/tgroupbox.h"

#include "toolkit/kernel/publish.h"

namespace qv {

QV_DEFINE_CLASS(TGroupBox, TCustomGroupBox,
                PublishList({},
                            "Align Anchors BiDiMode Caption Color Constraints Ctl3D DockSite DoubleBuffered "
                            "DragCursor DragKind DragMode Enabled Font Padding ParentBackground ParentBiDiMode "
                            "ParentColor ParentCtl3D ParentDoubleBuffered ParentFont ParentShowHint PopupMenu "
                            "ShowHint TabOrder TabStop Visible OnClick OnContextPopup OnDblClick OnDockDrop "
                            "OnDockOver OnDragDrop OnDragOver OnEndDock OnEndDrag OnEnter OnExit OnGetSiteInfo "
                            "OnMouseActivate OnMouseDown OnMouseEnter OnMouseLeave OnMouseMove OnMouseUp "
                            "OnStartDock OnStartDrag OnUnDock",
                            &TWinControl::CatalogProp))

}  // namespace qv

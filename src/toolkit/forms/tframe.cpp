/*
 * Publishes TFrame's standard set of inherited properties and events by name, looked up through
 * TScrollingWinControl's catalog, as TCustomFrame declares no catalog of its own.
 */
#include "toolkit/forms/tframe.h"

#include "toolkit/kernel/publish.h"

namespace qv {

// Unlike TForm's list, this one includes TabOrder, TabStop, OnEnter and OnExit, as a frame sits
// inside a parent like other controls.
QV_DEFINE_CLASS(TFrame, TCustomFrame,
                PublishList({},
                            "Align Anchors AutoScroll AutoSize BiDiMode Constraints DockSite DragCursor DragKind "
                            "DragMode Enabled Color Ctl3D Font HorzScrollBar Padding ParentBackground ParentBiDiMode "
                            "ParentColor ParentCtl3D ParentDoubleBuffered ParentFont ParentShowHint PopupMenu "
                            "ShowHint TabOrder TabStop VertScrollBar Visible OnCanResize OnClick OnConstrainedResize "
                            "OnContextPopup OnDblClick OnDockDrop OnDockOver OnDragDrop OnDragOver OnEndDock "
                            "OnEndDrag OnEnter OnExit OnGetSiteInfo OnMouseActivate OnMouseDown OnMouseEnter "
                            "OnMouseLeave OnMouseMove OnMouseUp OnMouseWheel OnMouseWheelDown OnMouseWheelUp "
                            "OnResize OnStartDock OnStartDrag OnUnDock",
                            &TScrollingWinControl::CatalogProp))

}  // namespace qv

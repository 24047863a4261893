/*
 * Registers TPanel with its published names, including the bevel, docking and caption properties,
 * on top of TCustomPanel.
 */
#include "toolkit/stdctrls/tpanel.h"

#include "toolkit/kernel/publish.h"

namespace qv {

// Adds no new entries; each listed name, from Align to OnUnDock, is resolved through
// TCustomPanel::CatalogProp, which must know it for the name to be published.
QV_DEFINE_CLASS(TPanel, TCustomPanel,
                PublishList({},
                            "Align Alignment Anchors AutoSize BevelInner BevelOuter BevelWidth BiDiMode BorderWidth "
                            "BorderStyle Caption Color Constraints Ctl3D UseDockManager DockSite DoubleBuffered "
                            "DragCursor DragKind DragMode Enabled FullRepaint Font Locked Padding ParentBiDiMode "
                            "ParentBackground ParentColor ParentCtl3D ParentDoubleBuffered ParentFont ParentShowHint "
                            "PopupMenu ShowHint TabOrder TabStop Visible OnCanResize OnClick OnConstrainedResize "
                            "OnContextPopup OnDockDrop OnDockOver OnDblClick OnDragDrop OnDragOver OnEndDock "
                            "OnEndDrag OnEnter OnExit OnGetSiteInfo OnMouseActivate OnMouseDown OnMouseEnter "
                            "OnMouseLeave OnMouseMove OnMouseUp OnResize OnStartDock OnStartDrag OnUnDock",
                            &TCustomPanel::CatalogProp))

}  // namespace qv

/*
 * Registers TMemo with its published names, including Lines, WantReturns, WantTabs and ScrollBars,
 * on top of TCustomMemo.
 */
#include "toolkit/stdctrls/tmemo.h"

#include "toolkit/kernel/publish.h"

namespace qv {

// Nothing new is declared here; every listed name is resolved through TCustomMemo::CatalogProp, so
// publishing a name requires that catalog to know it.
QV_DEFINE_CLASS(TMemo, TCustomMemo,
                PublishList({},
                            "Align Alignment Anchors BiDiMode BorderStyle CharCase Color Constraints Ctl3D "
                            "DoubleBuffered DragCursor DragKind DragMode Enabled Font HideSelection Lines MaxLength "
                            "OEMConvert ParentBiDiMode ParentColor ParentCtl3D ParentDoubleBuffered ParentFont "
                            "ParentShowHint PopupMenu ReadOnly ScrollBars ShowHint TabOrder TabStop Visible "
                            "WantReturns WantTabs WordWrap OnChange OnClick OnContextPopup OnDblClick OnDragDrop "
                            "OnDragOver OnEndDock OnEndDrag OnEnter OnExit OnKeyDown OnKeyPress OnKeyUp "
                            "OnMouseActivate OnMouseDown OnMouseEnter OnMouseLeave OnMouseMove OnMouseUp "
                            "OnStartDock OnStartDrag",
                            &TCustomMemo::CatalogProp))

}  // namespace qv

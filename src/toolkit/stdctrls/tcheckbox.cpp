/*
 * Registers TCheckBox with TCustomCheckBox as its base and names the properties and events it
 * publishes. Those names are looked up through TCustomCheckBox::CatalogProp, so the published set
 * adds no entries of its own.
 */
#include "toolkit/stdctrls/tcheckbox.h"

#include "toolkit/kernel/publish.h"

namespace qv {

// Checked and State are both listed, but the base catalogue marks Checked as not stored. A saved
// form therefore carries the check state through State alone.
QV_DEFINE_CLASS(TCheckBox, TCustomCheckBox,
                PublishList({},
                            "Action Alignment AllowGrayed Anchors BiDiMode Caption Checked Color Constraints Ctl3D "
                            "DoubleBuffered DragCursor DragKind DragMode Enabled Font ParentBackground ParentBiDiMode "
                            "ParentColor ParentCtl3D ParentDoubleBuffered ParentFont ParentShowHint PopupMenu "
                            "ShowHint State TabOrder TabStop Visible WordWrap OnClick OnContextPopup OnDragDrop "
                            "OnDragOver OnEndDock OnEndDrag OnEnter OnExit OnKeyDown OnKeyPress OnKeyUp "
                            "OnMouseActivate OnMouseDown OnMouseEnter OnMouseLeave OnMouseMove OnMouseUp "
                            "OnStartDock OnStartDrag",
                            &TCustomCheckBox::CatalogProp))

}  // namespace qv

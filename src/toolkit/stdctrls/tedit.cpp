#include "toolkit/stdctrls/tedit.h"

#include "toolkit/kernel/publish.h"

namespace qv {

QV_DEFINE_CLASS(TEdit, TCustomEdit,
                PublishList({},
                            "Align Anchors AutoSelect AutoSize BiDiMode BorderStyle CharCase Color Constraints Ctl3D "
                            "DoubleBuffered DragCursor DragKind DragMode Enabled Font HideSelection MaxLength "
                            "OEMConvert ParentBiDiMode ParentColor ParentCtl3D ParentDoubleBuffered ParentFont "
                            "ParentShowHint PasswordChar PopupMenu ReadOnly ShowHint TabOrder TabStop Text Visible "
                            "OnChange OnClick OnContextPopup OnDblClick OnDragDrop OnDragOver OnEndDock OnEndDrag "
                            "OnEnter OnExit OnKeyDown OnKeyPress OnKeyUp OnMouseActivate OnMouseDown OnMouseEnter "
                            "OnMouseLeave OnMouseMove OnMouseUp OnStartDock OnStartDrag",
                            &TCustomEdit::CatalogProp))

}  // namespace qv

/*
 * Registers TListBox with its published names, including Items, Sorted, Style and the owner-draw
 * events, on top of TCustomListBox.
 */
#include "toolkit/stdctrls/tlistbox.h"

#include "toolkit/kernel/publish.h"

namespace qv {

// The empty list adds no new entries; each listed name is resolved by TCustomListBox::CatalogProp,
// so a name must exist there to be published.
QV_DEFINE_CLASS(TListBox, TCustomListBox,
                PublishList({},
                            "Style AutoComplete Align Anchors BiDiMode BorderStyle Color Columns Constraints Ctl3D "
                            "DoubleBuffered DragCursor DragKind DragMode Enabled ExtendedSelect Font IntegralHeight "
                            "ItemHeight ItemIndex Items MultiSelect ParentBiDiMode ParentColor ParentCtl3D "
                            "ParentDoubleBuffered ParentFont ParentShowHint PopupMenu ScrollWidth ShowHint Sorted "
                            "TabOrder TabStop TabWidth Visible OnClick OnContextPopup OnData OnDblClick OnDragDrop "
                            "OnDragOver OnDrawItem OnEndDock OnEndDrag OnEnter OnExit OnKeyDown OnKeyPress OnKeyUp "
                            "OnMeasureItem OnMouseActivate OnMouseDown OnMouseEnter OnMouseLeave OnMouseMove "
                            "OnMouseUp OnStartDock OnStartDrag",
                            &TCustomListBox::CatalogProp))

}  // namespace qv

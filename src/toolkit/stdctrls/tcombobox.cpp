/*
 * Registers TComboBox with TCustomComboBox as its base and lists the properties and events it
 * publishes. The names are resolved through TCustomComboBox::CatalogProp. Both ItemIndex and Text
 * are published, and for fixed-choice styles setting the text selects the matching item.
 */
#include "toolkit/stdctrls/tcombobox.h"

#include "toolkit/kernel/publish.h"

namespace qv {

QV_DEFINE_CLASS(TComboBox, TCustomComboBox,
                PublishList({},
                            "AutoComplete AutoDropDown AutoCloseUp Style Anchors BiDiMode CharCase Color Constraints "
                            "Ctl3D DoubleBuffered DragCursor DragKind DragMode DropDownCount Enabled Font ItemHeight "
                            "ItemIndex MaxLength ParentBiDiMode ParentColor ParentCtl3D ParentDoubleBuffered "
                            "ParentFont ParentShowHint PopupMenu ShowHint Sorted TabOrder TabStop Text Visible "
                            "OnChange OnClick OnCloseUp OnContextPopup OnDblClick OnDragDrop OnDragOver OnDrawItem "
                            "OnDropDown OnEndDock OnEndDrag OnEnter OnExit OnKeyDown OnKeyPress OnKeyUp "
                            "OnMeasureItem OnMouseEnter OnMouseLeave OnSelect OnStartDock OnStartDrag Items",
                            &TCustomComboBox::CatalogProp))

}  // namespace qv

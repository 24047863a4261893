/*
 * A graphic control that draws nothing itself: painting is handed to the OnPaint handler, which
 * draws through the canvas.
 */
#include "toolkit/stdctrls/tpaintbox.h"

#include "toolkit/kernel/publish.h"

namespace qv {

QV_DEFINE_CLASS(TPaintBox, TGraphicControl,
                PublishList({Event<&TPaintBox::FOnPaint>("OnPaint", "TNotifyEvent")},
                            "Align Anchors Color Constraints DragCursor DragKind DragMode Enabled Font ParentColor "
                            "ParentFont ParentShowHint PopupMenu ShowHint Visible OnClick OnContextPopup OnDblClick "
                            "OnDragDrop OnDragOver OnEndDock OnEndDrag OnMouseActivate OnMouseDown OnMouseEnter "
                            "OnMouseLeave OnMouseMove OnMouseUp OnPaint OnStartDock OnStartDrag",
                            &TControl::CatalogProp))

TPaintBox::TPaintBox(TComponent* owner) : TGraphicControl(owner) {
  // Marked csReplicatable, with a default size of 105 by 105.
  controlStyle_ |= csReplicatable;
  InitGeometry(0, 0, 105, 105);
}

// Paint only raises OnPaint with the box as sender; with no handler nothing is drawn.
void TPaintBox::Paint() { CallEvent<TNotifyEvent>(FOnPaint, this); }

}  // namespace qv

/*
 * Publishes TForm's properties and events. TForm adds no members of its own; PublishList takes the
 * named entries and is given TCustomForm::CatalogProp as the lookup for those names.
 */
#include "toolkit/forms/tform.h"

#include "toolkit/kernel/publish.h"

namespace qv {

// The empty braces add no extra entries, so the space-separated names alone set what TForm
// publishes. Unlike the frame and scroll box lists, this one has no TabOrder, TabStop, OnEnter or
// OnExit, but it has the form-level entries such as Menu, Position, WindowState and the OnClose
// and OnCloseQuery events.
QV_DEFINE_CLASS(TForm, TCustomForm,
                PublishList({},
                            "Action ActiveControl Align AlphaBlend AlphaBlendValue Anchors AutoScroll AutoSize "
                            "BiDiMode BorderIcons BorderStyle BorderWidth Caption ClientHeight ClientWidth Color "
                            "TransparentColor TransparentColorValue Constraints Ctl3D UseDockManager DefaultMonitor "
                            "DockSite DragKind DragMode Enabled ParentFont Font FormStyle HelpFile HorzScrollBar Icon "
                            "KeyPreview Padding Menu OldCreateOrder ParentBiDiMode PixelsPerInch PopupMenu PopupMode "
                            "Position PrintScale Scaled ScreenSnap ShowHint SnapBuffer VertScrollBar Visible "
                            "WindowState OnActivate OnCanResize OnClick OnClose OnCloseQuery OnConstrainedResize "
                            "OnContextPopup OnCreate OnDblClick OnDestroy OnDeactivate OnDockDrop OnDockOver "
                            "OnDragDrop OnDragOver OnEndDock OnGetSiteInfo OnHide OnHelp OnKeyDown OnKeyPress "
                            "OnKeyUp OnMouseActivate OnMouseDown OnMouseEnter OnMouseLeave OnMouseMove OnMouseUp "
                            "OnMouseWheel OnMouseWheelDown OnMouseWheelUp OnPaint OnResize OnShortCut OnShow "
                            "OnStartDock OnUnDock",
                            &TCustomForm::CatalogProp))

}  // namespace qv

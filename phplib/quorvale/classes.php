<?php
// Generated from the host's class registry and type information by writephpclasses;
// do not edit. Regenerate with: cmake --build build --target phpclasses
// Behaviour lives in methods.php, as traits named <Class>Methods.

/**
 * TObject.
 *
 */
class TObject extends QuorvaleObject
{
    const NATIVE = 'TObject';
    const REGISTERED = false;
    const PROPS = [
    ];
}

/**
 * TPersistent (creatable by name).
 *
 */
class TPersistent extends TObject
{
    const NATIVE = 'TPersistent';
    const REGISTERED = true;
    const PROPS = [
    ];
}

/**
 * TComponent (creatable by name).
 *
 * @property string $name TComponentName
 * @property int $tag Integer
 * @method int index() The position in the owner's component list; -1 without owner.
 * @method string toText() Writes the component, its properties and what it owns in the toolkit's text form.
 * @method $this loadText(string $text) Reads properties and owned components from the toolkit's text form.
 */
class TComponent extends TPersistent
{
    use TComponentMethods;

    const NATIVE = 'TComponent';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
    ];
}

/**
 * TControl (creatable by name).
 *
 * @property bool $alignWithMargins Boolean
 * @property int $left Integer
 * @property int $top Integer
 * @property int $width Integer
 * @property int $height Integer
 * @property int $cursor TCursor
 * @property string $hint string
 * @property string $helpType one of htKeyword, htContext
 * @property string $helpKeyword string
 * @property int $helpContext THelpContext
 * @property TMargins|null $margins TMargins
 * @method $this setBounds(int $left, int $top, int $width, int $height) Moves and sizes the control in one call.
 * @method $this show() Shows the control.
 * @method $this hide() Hides the control.
 * @method void repaint() Repaints the control at once.
 * @method void invalidate() Marks the control for repainting.
 * @method void toFront() Brings the control in front of its siblings.
 * @method void toBack() Sends the control behind its siblings.
 * @method int screenX() The control's left edge in screen coordinates (below a form's menu bar and frame).
 * @method int screenY() The control's top edge in screen coordinates (below a form's menu bar and frame).
 */
class TControl extends TComponent
{
    use TControlMethods;

    const NATIVE = 'TControl';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
    ];
}

/**
 * TWinControl (creatable by name).
 *
 * @method void setFocus() Gives the control the keyboard focus.
 * @method bool focused() True when the control has the keyboard focus.
 * @method int windowHandle() The window-system handle (the window is created when it has none).
 */
class TWinControl extends TControl
{
    use TWinControlMethods;

    const NATIVE = 'TWinControl';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
    ];
}

/**
 * TScrollingWinControl (creatable by name).
 *
 */
class TScrollingWinControl extends TWinControl
{
    const NATIVE = 'TScrollingWinControl';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
    ];
}

/**
 * TCustomForm (creatable by name).
 *
 * @method void close() Closes the form.
 * @method int showModal() Shows the form modally and returns its modal result.
 * @method $this setMain() Makes the form the application's main form.
 * @method void scrollBy(int $dx, int $dy) Scrolls the form's contents by dx, dy.
 * @method ?int modalResult(?int $value = null) The modal result (reads with null, sets otherwise).
 * @method static static fromText(string $text, ?QuorvaleObject $owner = null)
 * @method static static fromFile(string $path, ?QuorvaleObject $owner = null) As fromText, reading the text form from a file.
 */
class TCustomForm extends TScrollingWinControl
{
    use TCustomFormMethods;

    const NATIVE = 'TCustomForm';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
    ];
}

/**
 * TForm (creatable by name).
 *
 * @property TBasicAction|null $action TBasicAction
 * @property TWinControl|null $activeControl TWinControl
 * @property string $align one of alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom
 * @property bool $alphaBlend Boolean
 * @property int $alphaBlendValue Byte
 * @property string[] $anchors set of akLeft, akTop, akRight, akBottom
 * @property bool $autoScroll Boolean
 * @property bool $autoSize Boolean
 * @property string $biDiMode one of bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly
 * @property string[] $borderIcons set of biSystemMenu, biMinimize, biMaximize, biHelp
 * @property string $borderStyle one of bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin
 * @property int $borderWidth TBorderWidth
 * @property string $caption TCaption
 * @property int $clientHeight Integer
 * @property int $clientWidth Integer
 * @property int $color TColor
 * @property bool $transparentColor Boolean
 * @property int $transparentColorValue TColor
 * @property TSizeConstraints|null $constraints TSizeConstraints
 * @property bool $ctl3D Boolean
 * @property bool $useDockManager Boolean
 * @property string $defaultMonitor one of dmDesktop, dmPrimary, dmMainForm, dmActiveForm
 * @property bool $dockSite Boolean
 * @property string $dragKind one of dkDrag, dkDock
 * @property string $dragMode one of dmManual, dmAutomatic
 * @property bool $enabled Boolean
 * @property bool $parentFont Boolean
 * @property TFont|null $font TFont
 * @property string $formStyle one of fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop
 * @property string $helpFile string
 * @property TControlScrollBar|null $horzScrollBar TControlScrollBar
 * @property TIcon|null $icon TIcon
 * @property bool $keyPreview Boolean
 * @property TPadding|null $padding TPadding
 * @property TMainMenu|null $menu TMainMenu
 * @property bool $oldCreateOrder Boolean
 * @property bool $parentBiDiMode Boolean
 * @property int $pixelsPerInch Integer
 * @property TPopupMenu|null $popupMenu TPopupMenu
 * @property string $popupMode one of pmNone, pmAuto, pmExplicit
 * @property string $position one of poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter, poDesktopCenter, poMainFormCenter, poOwnerFormCenter
 * @property string $printScale one of poNone, poProportional, poPrintToFit
 * @property bool $scaled Boolean
 * @property bool $screenSnap Boolean
 * @property bool $showHint Boolean
 * @property int $snapBuffer Integer
 * @property TControlScrollBar|null $vertScrollBar TControlScrollBar
 * @property bool $visible Boolean
 * @property string $windowState one of wsNormal, wsMinimized, wsMaximized
 * @property callable|null $onActivate event TNotifyEvent
 * @property callable|null $onCanResize event TCanResizeEvent
 * @property callable|null $onClick event TNotifyEvent
 * @property callable|null $onClose event TCloseEvent
 * @property callable|null $onCloseQuery event TCloseQueryEvent
 * @property callable|null $onConstrainedResize event TConstrainedResizeEvent
 * @property callable|null $onContextPopup event TContextPopupEvent
 * @property callable|null $onCreate event TNotifyEvent
 * @property callable|null $onDblClick event TNotifyEvent
 * @property callable|null $onDestroy event TNotifyEvent
 * @property callable|null $onDeactivate event TNotifyEvent
 * @property callable|null $onDockDrop event TDockDropEvent
 * @property callable|null $onDockOver event TDockOverEvent
 * @property callable|null $onDragDrop event TDragDropEvent
 * @property callable|null $onDragOver event TDragOverEvent
 * @property callable|null $onEndDock event TEndDragEvent
 * @property callable|null $onGetSiteInfo event TGetSiteInfoEvent
 * @property callable|null $onHide event TNotifyEvent
 * @property callable|null $onHelp event THelpEvent
 * @property callable|null $onKeyDown event TKeyEvent
 * @property callable|null $onKeyPress event TKeyPressEvent
 * @property callable|null $onKeyUp event TKeyEvent
 * @property callable|null $onMouseActivate event TMouseActivateEvent
 * @property callable|null $onMouseDown event TMouseEvent
 * @property callable|null $onMouseEnter event TNotifyEvent
 * @property callable|null $onMouseLeave event TNotifyEvent
 * @property callable|null $onMouseMove event TMouseMoveEvent
 * @property callable|null $onMouseUp event TMouseEvent
 * @property callable|null $onMouseWheel event TMouseWheelEvent
 * @property callable|null $onMouseWheelDown event TMouseWheelUpDownEvent
 * @property callable|null $onMouseWheelUp event TMouseWheelUpDownEvent
 * @property callable|null $onPaint event TNotifyEvent
 * @property callable|null $onResize event TNotifyEvent
 * @property callable|null $onShortCut event TShortCutEvent
 * @property callable|null $onShow event TNotifyEvent
 * @property callable|null $onStartDock event TStartDockEvent
 * @property callable|null $onUnDock event TUnDockEvent
 */
class TForm extends TCustomForm
{
    const NATIVE = 'TForm';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
        'action' => ['Action', 'o', 'TBasicAction'],
        'activecontrol' => ['ActiveControl', 'o', 'TWinControl'],
        'activeControl' => ['ActiveControl', 'o', 'TWinControl'],
        'align' => ['Align', 'e'],
        'alphablend' => ['AlphaBlend', 'b'],
        'alphaBlend' => ['AlphaBlend', 'b'],
        'alphablendvalue' => ['AlphaBlendValue', 'i'],
        'alphaBlendValue' => ['AlphaBlendValue', 'i'],
        'anchors' => ['Anchors', 'S'],
        'autoscroll' => ['AutoScroll', 'b'],
        'autoScroll' => ['AutoScroll', 'b'],
        'autosize' => ['AutoSize', 'b'],
        'autoSize' => ['AutoSize', 'b'],
        'bidimode' => ['BiDiMode', 'e'],
        'biDiMode' => ['BiDiMode', 'e'],
        'bordericons' => ['BorderIcons', 'S'],
        'borderIcons' => ['BorderIcons', 'S'],
        'borderstyle' => ['BorderStyle', 'e'],
        'borderStyle' => ['BorderStyle', 'e'],
        'borderwidth' => ['BorderWidth', 'i'],
        'borderWidth' => ['BorderWidth', 'i'],
        'caption' => ['Caption', 's'],
        'clientheight' => ['ClientHeight', 'i'],
        'clientHeight' => ['ClientHeight', 'i'],
        'clientwidth' => ['ClientWidth', 'i'],
        'clientWidth' => ['ClientWidth', 'i'],
        'color' => ['Color', 'i'],
        'transparentcolor' => ['TransparentColor', 'b'],
        'transparentColor' => ['TransparentColor', 'b'],
        'transparentcolorvalue' => ['TransparentColorValue', 'i'],
        'transparentColorValue' => ['TransparentColorValue', 'i'],
        'constraints' => ['Constraints', 'o', 'TSizeConstraints'],
        'ctl3d' => ['Ctl3D', 'b'],
        'ctl3D' => ['Ctl3D', 'b'],
        'usedockmanager' => ['UseDockManager', 'b'],
        'useDockManager' => ['UseDockManager', 'b'],
        'defaultmonitor' => ['DefaultMonitor', 'e'],
        'defaultMonitor' => ['DefaultMonitor', 'e'],
        'docksite' => ['DockSite', 'b'],
        'dockSite' => ['DockSite', 'b'],
        'dragkind' => ['DragKind', 'e'],
        'dragKind' => ['DragKind', 'e'],
        'dragmode' => ['DragMode', 'e'],
        'dragMode' => ['DragMode', 'e'],
        'enabled' => ['Enabled', 'b'],
        'parentfont' => ['ParentFont', 'b'],
        'parentFont' => ['ParentFont', 'b'],
        'font' => ['Font', 'o', 'TFont'],
        'formstyle' => ['FormStyle', 'e'],
        'formStyle' => ['FormStyle', 'e'],
        'helpfile' => ['HelpFile', 's'],
        'helpFile' => ['HelpFile', 's'],
        'horzscrollbar' => ['HorzScrollBar', 'o', 'TControlScrollBar'],
        'horzScrollBar' => ['HorzScrollBar', 'o', 'TControlScrollBar'],
        'icon' => ['Icon', 'o', 'TIcon'],
        'keypreview' => ['KeyPreview', 'b'],
        'keyPreview' => ['KeyPreview', 'b'],
        'padding' => ['Padding', 'o', 'TPadding'],
        'menu' => ['Menu', 'o', 'TMainMenu'],
        'oldcreateorder' => ['OldCreateOrder', 'b'],
        'oldCreateOrder' => ['OldCreateOrder', 'b'],
        'parentbidimode' => ['ParentBiDiMode', 'b'],
        'parentBiDiMode' => ['ParentBiDiMode', 'b'],
        'pixelsperinch' => ['PixelsPerInch', 'i'],
        'pixelsPerInch' => ['PixelsPerInch', 'i'],
        'popupmenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'popupMenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'popupmode' => ['PopupMode', 'e'],
        'popupMode' => ['PopupMode', 'e'],
        'position' => ['Position', 'e'],
        'printscale' => ['PrintScale', 'e'],
        'printScale' => ['PrintScale', 'e'],
        'scaled' => ['Scaled', 'b'],
        'screensnap' => ['ScreenSnap', 'b'],
        'screenSnap' => ['ScreenSnap', 'b'],
        'showhint' => ['ShowHint', 'b'],
        'showHint' => ['ShowHint', 'b'],
        'snapbuffer' => ['SnapBuffer', 'i'],
        'snapBuffer' => ['SnapBuffer', 'i'],
        'vertscrollbar' => ['VertScrollBar', 'o', 'TControlScrollBar'],
        'vertScrollBar' => ['VertScrollBar', 'o', 'TControlScrollBar'],
        'visible' => ['Visible', 'b'],
        'windowstate' => ['WindowState', 'e'],
        'windowState' => ['WindowState', 'e'],
        'onactivate' => ['OnActivate', 'm', 'TNotifyEvent'],
        'onActivate' => ['OnActivate', 'm', 'TNotifyEvent'],
        'oncanresize' => ['OnCanResize', 'm'],
        'onCanResize' => ['OnCanResize', 'm'],
        'onclick' => ['OnClick', 'm', 'TNotifyEvent'],
        'onClick' => ['OnClick', 'm', 'TNotifyEvent'],
        'onclose' => ['OnClose', 'm'],
        'onClose' => ['OnClose', 'm'],
        'onclosequery' => ['OnCloseQuery', 'm'],
        'onCloseQuery' => ['OnCloseQuery', 'm'],
        'onconstrainedresize' => ['OnConstrainedResize', 'm'],
        'onConstrainedResize' => ['OnConstrainedResize', 'm'],
        'oncontextpopup' => ['OnContextPopup', 'm'],
        'onContextPopup' => ['OnContextPopup', 'm'],
        'oncreate' => ['OnCreate', 'm', 'TNotifyEvent'],
        'onCreate' => ['OnCreate', 'm', 'TNotifyEvent'],
        'ondblclick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'onDblClick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'ondestroy' => ['OnDestroy', 'm', 'TNotifyEvent'],
        'onDestroy' => ['OnDestroy', 'm', 'TNotifyEvent'],
        'ondeactivate' => ['OnDeactivate', 'm', 'TNotifyEvent'],
        'onDeactivate' => ['OnDeactivate', 'm', 'TNotifyEvent'],
        'ondockdrop' => ['OnDockDrop', 'm'],
        'onDockDrop' => ['OnDockDrop', 'm'],
        'ondockover' => ['OnDockOver', 'm'],
        'onDockOver' => ['OnDockOver', 'm'],
        'ondragdrop' => ['OnDragDrop', 'm'],
        'onDragDrop' => ['OnDragDrop', 'm'],
        'ondragover' => ['OnDragOver', 'm'],
        'onDragOver' => ['OnDragOver', 'm'],
        'onenddock' => ['OnEndDock', 'm'],
        'onEndDock' => ['OnEndDock', 'm'],
        'ongetsiteinfo' => ['OnGetSiteInfo', 'm'],
        'onGetSiteInfo' => ['OnGetSiteInfo', 'm'],
        'onhide' => ['OnHide', 'm', 'TNotifyEvent'],
        'onHide' => ['OnHide', 'm', 'TNotifyEvent'],
        'onhelp' => ['OnHelp', 'm'],
        'onHelp' => ['OnHelp', 'm'],
        'onkeydown' => ['OnKeyDown', 'm'],
        'onKeyDown' => ['OnKeyDown', 'm'],
        'onkeypress' => ['OnKeyPress', 'm'],
        'onKeyPress' => ['OnKeyPress', 'm'],
        'onkeyup' => ['OnKeyUp', 'm'],
        'onKeyUp' => ['OnKeyUp', 'm'],
        'onmouseactivate' => ['OnMouseActivate', 'm'],
        'onMouseActivate' => ['OnMouseActivate', 'm'],
        'onmousedown' => ['OnMouseDown', 'm'],
        'onMouseDown' => ['OnMouseDown', 'm'],
        'onmouseenter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onMouseEnter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onmouseleave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onMouseLeave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onmousemove' => ['OnMouseMove', 'm'],
        'onMouseMove' => ['OnMouseMove', 'm'],
        'onmouseup' => ['OnMouseUp', 'm'],
        'onMouseUp' => ['OnMouseUp', 'm'],
        'onmousewheel' => ['OnMouseWheel', 'm'],
        'onMouseWheel' => ['OnMouseWheel', 'm'],
        'onmousewheeldown' => ['OnMouseWheelDown', 'm'],
        'onMouseWheelDown' => ['OnMouseWheelDown', 'm'],
        'onmousewheelup' => ['OnMouseWheelUp', 'm'],
        'onMouseWheelUp' => ['OnMouseWheelUp', 'm'],
        'onpaint' => ['OnPaint', 'm', 'TNotifyEvent'],
        'onPaint' => ['OnPaint', 'm', 'TNotifyEvent'],
        'onresize' => ['OnResize', 'm', 'TNotifyEvent'],
        'onResize' => ['OnResize', 'm', 'TNotifyEvent'],
        'onshortcut' => ['OnShortCut', 'm'],
        'onShortCut' => ['OnShortCut', 'm'],
        'onshow' => ['OnShow', 'm', 'TNotifyEvent'],
        'onShow' => ['OnShow', 'm', 'TNotifyEvent'],
        'onstartdock' => ['OnStartDock', 'm'],
        'onStartDock' => ['OnStartDock', 'm'],
        'onundock' => ['OnUnDock', 'm'],
        'onUnDock' => ['OnUnDock', 'm'],
    ];
}

/**
 * TCustomFrame (creatable by name).
 *
 */
class TCustomFrame extends TScrollingWinControl
{
    const NATIVE = 'TCustomFrame';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
    ];
}

/**
 * TFrame (creatable by name).
 *
 * @property string $align one of alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom
 * @property string[] $anchors set of akLeft, akTop, akRight, akBottom
 * @property bool $autoScroll Boolean
 * @property bool $autoSize Boolean
 * @property string $biDiMode one of bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly
 * @property TSizeConstraints|null $constraints TSizeConstraints
 * @property bool $dockSite Boolean
 * @property int $dragCursor TCursor
 * @property string $dragKind one of dkDrag, dkDock
 * @property string $dragMode one of dmManual, dmAutomatic
 * @property bool $enabled Boolean
 * @property int $color TColor
 * @property bool $ctl3D Boolean
 * @property TFont|null $font TFont
 * @property TControlScrollBar|null $horzScrollBar TControlScrollBar
 * @property TPadding|null $padding TPadding
 * @property bool $parentBackground Boolean
 * @property bool $parentBiDiMode Boolean
 * @property bool $parentColor Boolean
 * @property bool $parentCtl3D Boolean
 * @property bool $parentDoubleBuffered Boolean
 * @property bool $parentFont Boolean
 * @property bool $parentShowHint Boolean
 * @property TPopupMenu|null $popupMenu TPopupMenu
 * @property bool $showHint Boolean
 * @property int $tabOrder TTabOrder
 * @property bool $tabStop Boolean
 * @property TControlScrollBar|null $vertScrollBar TControlScrollBar
 * @property bool $visible Boolean
 * @property callable|null $onCanResize event TCanResizeEvent
 * @property callable|null $onClick event TNotifyEvent
 * @property callable|null $onConstrainedResize event TConstrainedResizeEvent
 * @property callable|null $onContextPopup event TContextPopupEvent
 * @property callable|null $onDblClick event TNotifyEvent
 * @property callable|null $onDockDrop event TDockDropEvent
 * @property callable|null $onDockOver event TDockOverEvent
 * @property callable|null $onDragDrop event TDragDropEvent
 * @property callable|null $onDragOver event TDragOverEvent
 * @property callable|null $onEndDock event TEndDragEvent
 * @property callable|null $onEndDrag event TEndDragEvent
 * @property callable|null $onEnter event TNotifyEvent
 * @property callable|null $onExit event TNotifyEvent
 * @property callable|null $onGetSiteInfo event TGetSiteInfoEvent
 * @property callable|null $onMouseActivate event TMouseActivateEvent
 * @property callable|null $onMouseDown event TMouseEvent
 * @property callable|null $onMouseEnter event TNotifyEvent
 * @property callable|null $onMouseLeave event TNotifyEvent
 * @property callable|null $onMouseMove event TMouseMoveEvent
 * @property callable|null $onMouseUp event TMouseEvent
 * @property callable|null $onMouseWheel event TMouseWheelEvent
 * @property callable|null $onMouseWheelDown event TMouseWheelUpDownEvent
 * @property callable|null $onMouseWheelUp event TMouseWheelUpDownEvent
 * @property callable|null $onResize event TNotifyEvent
 * @property callable|null $onStartDock event TStartDockEvent
 * @property callable|null $onStartDrag event TStartDragEvent
 * @property callable|null $onUnDock event TUnDockEvent
 */
class TFrame extends TCustomFrame
{
    const NATIVE = 'TFrame';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
        'align' => ['Align', 'e'],
        'anchors' => ['Anchors', 'S'],
        'autoscroll' => ['AutoScroll', 'b'],
        'autoScroll' => ['AutoScroll', 'b'],
        'autosize' => ['AutoSize', 'b'],
        'autoSize' => ['AutoSize', 'b'],
        'bidimode' => ['BiDiMode', 'e'],
        'biDiMode' => ['BiDiMode', 'e'],
        'constraints' => ['Constraints', 'o', 'TSizeConstraints'],
        'docksite' => ['DockSite', 'b'],
        'dockSite' => ['DockSite', 'b'],
        'dragcursor' => ['DragCursor', 'i'],
        'dragCursor' => ['DragCursor', 'i'],
        'dragkind' => ['DragKind', 'e'],
        'dragKind' => ['DragKind', 'e'],
        'dragmode' => ['DragMode', 'e'],
        'dragMode' => ['DragMode', 'e'],
        'enabled' => ['Enabled', 'b'],
        'color' => ['Color', 'i'],
        'ctl3d' => ['Ctl3D', 'b'],
        'ctl3D' => ['Ctl3D', 'b'],
        'font' => ['Font', 'o', 'TFont'],
        'horzscrollbar' => ['HorzScrollBar', 'o', 'TControlScrollBar'],
        'horzScrollBar' => ['HorzScrollBar', 'o', 'TControlScrollBar'],
        'padding' => ['Padding', 'o', 'TPadding'],
        'parentbackground' => ['ParentBackground', 'b'],
        'parentBackground' => ['ParentBackground', 'b'],
        'parentbidimode' => ['ParentBiDiMode', 'b'],
        'parentBiDiMode' => ['ParentBiDiMode', 'b'],
        'parentcolor' => ['ParentColor', 'b'],
        'parentColor' => ['ParentColor', 'b'],
        'parentctl3d' => ['ParentCtl3D', 'b'],
        'parentCtl3D' => ['ParentCtl3D', 'b'],
        'parentdoublebuffered' => ['ParentDoubleBuffered', 'b'],
        'parentDoubleBuffered' => ['ParentDoubleBuffered', 'b'],
        'parentfont' => ['ParentFont', 'b'],
        'parentFont' => ['ParentFont', 'b'],
        'parentshowhint' => ['ParentShowHint', 'b'],
        'parentShowHint' => ['ParentShowHint', 'b'],
        'popupmenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'popupMenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'showhint' => ['ShowHint', 'b'],
        'showHint' => ['ShowHint', 'b'],
        'taborder' => ['TabOrder', 'i'],
        'tabOrder' => ['TabOrder', 'i'],
        'tabstop' => ['TabStop', 'b'],
        'tabStop' => ['TabStop', 'b'],
        'vertscrollbar' => ['VertScrollBar', 'o', 'TControlScrollBar'],
        'vertScrollBar' => ['VertScrollBar', 'o', 'TControlScrollBar'],
        'visible' => ['Visible', 'b'],
        'oncanresize' => ['OnCanResize', 'm'],
        'onCanResize' => ['OnCanResize', 'm'],
        'onclick' => ['OnClick', 'm', 'TNotifyEvent'],
        'onClick' => ['OnClick', 'm', 'TNotifyEvent'],
        'onconstrainedresize' => ['OnConstrainedResize', 'm'],
        'onConstrainedResize' => ['OnConstrainedResize', 'm'],
        'oncontextpopup' => ['OnContextPopup', 'm'],
        'onContextPopup' => ['OnContextPopup', 'm'],
        'ondblclick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'onDblClick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'ondockdrop' => ['OnDockDrop', 'm'],
        'onDockDrop' => ['OnDockDrop', 'm'],
        'ondockover' => ['OnDockOver', 'm'],
        'onDockOver' => ['OnDockOver', 'm'],
        'ondragdrop' => ['OnDragDrop', 'm'],
        'onDragDrop' => ['OnDragDrop', 'm'],
        'ondragover' => ['OnDragOver', 'm'],
        'onDragOver' => ['OnDragOver', 'm'],
        'onenddock' => ['OnEndDock', 'm'],
        'onEndDock' => ['OnEndDock', 'm'],
        'onenddrag' => ['OnEndDrag', 'm'],
        'onEndDrag' => ['OnEndDrag', 'm'],
        'onenter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onEnter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onexit' => ['OnExit', 'm', 'TNotifyEvent'],
        'onExit' => ['OnExit', 'm', 'TNotifyEvent'],
        'ongetsiteinfo' => ['OnGetSiteInfo', 'm'],
        'onGetSiteInfo' => ['OnGetSiteInfo', 'm'],
        'onmouseactivate' => ['OnMouseActivate', 'm'],
        'onMouseActivate' => ['OnMouseActivate', 'm'],
        'onmousedown' => ['OnMouseDown', 'm'],
        'onMouseDown' => ['OnMouseDown', 'm'],
        'onmouseenter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onMouseEnter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onmouseleave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onMouseLeave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onmousemove' => ['OnMouseMove', 'm'],
        'onMouseMove' => ['OnMouseMove', 'm'],
        'onmouseup' => ['OnMouseUp', 'm'],
        'onMouseUp' => ['OnMouseUp', 'm'],
        'onmousewheel' => ['OnMouseWheel', 'm'],
        'onMouseWheel' => ['OnMouseWheel', 'm'],
        'onmousewheeldown' => ['OnMouseWheelDown', 'm'],
        'onMouseWheelDown' => ['OnMouseWheelDown', 'm'],
        'onmousewheelup' => ['OnMouseWheelUp', 'm'],
        'onMouseWheelUp' => ['OnMouseWheelUp', 'm'],
        'onresize' => ['OnResize', 'm', 'TNotifyEvent'],
        'onResize' => ['OnResize', 'm', 'TNotifyEvent'],
        'onstartdock' => ['OnStartDock', 'm'],
        'onStartDock' => ['OnStartDock', 'm'],
        'onstartdrag' => ['OnStartDrag', 'm'],
        'onStartDrag' => ['OnStartDrag', 'm'],
        'onundock' => ['OnUnDock', 'm'],
        'onUnDock' => ['OnUnDock', 'm'],
    ];
}

/**
 * TCommonDialog (creatable by name).
 *
 * @property bool $ctl3D Boolean
 * @property int $helpContext THelpContext
 * @property callable|null $onClose event TNotifyEvent
 * @property callable|null $onShow event TNotifyEvent
 * @method bool execute() Shows the dialog; true when the user confirmed it.
 * @method void closeDialog() Closes a find or replace dialog.
 */
class TCommonDialog extends TComponent
{
    use TCommonDialogMethods;

    const NATIVE = 'TCommonDialog';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'ctl3d' => ['Ctl3D', 'b'],
        'ctl3D' => ['Ctl3D', 'b'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'onclose' => ['OnClose', 'm', 'TNotifyEvent'],
        'onClose' => ['OnClose', 'm', 'TNotifyEvent'],
        'onshow' => ['OnShow', 'm', 'TNotifyEvent'],
        'onShow' => ['OnShow', 'm', 'TNotifyEvent'],
    ];
}

/**
 * TColorDialog (creatable by name).
 *
 * @property bool $ctl3D Boolean
 * @property int $helpContext THelpContext
 * @property callable|null $onClose event TNotifyEvent
 * @property callable|null $onShow event TNotifyEvent
 * @property int $color TColor
 * @property TStrings|null $customColors TStrings
 * @property string[] $options set of cdFullOpen, cdPreventFullOpen, cdShowHelp, cdSolidColor, cdAnyColor
 */
class TColorDialog extends TCommonDialog
{
    const NATIVE = 'TColorDialog';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'ctl3d' => ['Ctl3D', 'b'],
        'ctl3D' => ['Ctl3D', 'b'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'onclose' => ['OnClose', 'm', 'TNotifyEvent'],
        'onClose' => ['OnClose', 'm', 'TNotifyEvent'],
        'onshow' => ['OnShow', 'm', 'TNotifyEvent'],
        'onShow' => ['OnShow', 'm', 'TNotifyEvent'],
        'color' => ['Color', 'i'],
        'customcolors' => ['CustomColors', 'o', 'TStrings'],
        'customColors' => ['CustomColors', 'o', 'TStrings'],
        'options' => ['Options', 'S'],
    ];
}

/**
 * TDataModule (creatable by name).
 *
 * @property bool $oldCreateOrder Boolean
 * @property callable|null $onCreate event TNotifyEvent
 * @property callable|null $onDestroy event TNotifyEvent
 */
class TDataModule extends TComponent
{
    const NATIVE = 'TDataModule';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'oldcreateorder' => ['OldCreateOrder', 'b'],
        'oldCreateOrder' => ['OldCreateOrder', 'b'],
        'oncreate' => ['OnCreate', 'm', 'TNotifyEvent'],
        'onCreate' => ['OnCreate', 'm', 'TNotifyEvent'],
        'ondestroy' => ['OnDestroy', 'm', 'TNotifyEvent'],
        'onDestroy' => ['OnDestroy', 'm', 'TNotifyEvent'],
    ];
}

/**
 * TFontDialog (creatable by name).
 *
 * @property bool $ctl3D Boolean
 * @property int $helpContext THelpContext
 * @property callable|null $onClose event TNotifyEvent
 * @property callable|null $onShow event TNotifyEvent
 * @property TFont|null $font TFont
 * @property string $device one of fdScreen, fdPrinter, fdBoth
 * @property int $minFontSize Integer
 * @property int $maxFontSize Integer
 * @property string[] $options set of fdAnsiOnly, fdTrueTypeOnly, fdEffects, fdFixedPitchOnly, fdForceFontExist, fdNoFaceSel, fdNoOEMFonts, fdNoSimulations, fdNoSizeSel, fdNoStyleSel, fdNoVectorFonts, fdShowHelp, fdWysiwyg, fdLimitSize, fdScalableOnly, fdApplyButton
 * @property callable|null $onApply event TFDApplyEvent
 */
class TFontDialog extends TCommonDialog
{
    const NATIVE = 'TFontDialog';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'ctl3d' => ['Ctl3D', 'b'],
        'ctl3D' => ['Ctl3D', 'b'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'onclose' => ['OnClose', 'm', 'TNotifyEvent'],
        'onClose' => ['OnClose', 'm', 'TNotifyEvent'],
        'onshow' => ['OnShow', 'm', 'TNotifyEvent'],
        'onShow' => ['OnShow', 'm', 'TNotifyEvent'],
        'font' => ['Font', 'o', 'TFont'],
        'device' => ['Device', 'e'],
        'minfontsize' => ['MinFontSize', 'i'],
        'minFontSize' => ['MinFontSize', 'i'],
        'maxfontsize' => ['MaxFontSize', 'i'],
        'maxFontSize' => ['MaxFontSize', 'i'],
        'options' => ['Options', 'S'],
        'onapply' => ['OnApply', 'm'],
        'onApply' => ['OnApply', 'm'],
    ];
}

/**
 * TControlScrollBar (creatable by name).
 *
 * @property int $buttonSize Integer
 * @property int $color TColor
 * @property int $increment TScrollBarInc
 * @property int $margin Word
 * @property bool $parentColor Boolean
 * @property int $position Integer
 * @property int $range Integer
 * @property bool $smooth Boolean
 * @property int $size Integer
 * @property string $style one of ssRegular, ssFlat, ssHotTrack
 * @property int $thumbSize Integer
 * @property bool $tracking Boolean
 * @property bool $visible Boolean
 */
class TControlScrollBar extends TPersistent
{
    const NATIVE = 'TControlScrollBar';
    const REGISTERED = true;
    const PROPS = [
        'buttonsize' => ['ButtonSize', 'i'],
        'buttonSize' => ['ButtonSize', 'i'],
        'color' => ['Color', 'i'],
        'increment' => ['Increment', 'i'],
        'margin' => ['Margin', 'i'],
        'parentcolor' => ['ParentColor', 'b'],
        'parentColor' => ['ParentColor', 'b'],
        'position' => ['Position', 'i'],
        'range' => ['Range', 'i'],
        'smooth' => ['Smooth', 'b'],
        'size' => ['Size', 'i'],
        'style' => ['Style', 'e'],
        'thumbsize' => ['ThumbSize', 'i'],
        'thumbSize' => ['ThumbSize', 'i'],
        'tracking' => ['Tracking', 'b'],
        'visible' => ['Visible', 'b'],
    ];
}

/**
 * TScrollBox (creatable by name).
 *
 * @property string $align one of alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom
 * @property string[] $anchors set of akLeft, akTop, akRight, akBottom
 * @property bool $autoScroll Boolean
 * @property bool $autoSize Boolean
 * @property string $biDiMode one of bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly
 * @property string $borderStyle one of bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin
 * @property TSizeConstraints|null $constraints TSizeConstraints
 * @property bool $dockSite Boolean
 * @property bool $doubleBuffered Boolean
 * @property int $dragCursor TCursor
 * @property string $dragKind one of dkDrag, dkDock
 * @property string $dragMode one of dmManual, dmAutomatic
 * @property bool $enabled Boolean
 * @property int $color TColor
 * @property bool $ctl3D Boolean
 * @property TFont|null $font TFont
 * @property TPadding|null $padding TPadding
 * @property bool $parentBiDiMode Boolean
 * @property bool $parentBackground Boolean
 * @property bool $parentColor Boolean
 * @property bool $parentCtl3D Boolean
 * @property bool $parentDoubleBuffered Boolean
 * @property bool $parentFont Boolean
 * @property bool $parentShowHint Boolean
 * @property TPopupMenu|null $popupMenu TPopupMenu
 * @property bool $showHint Boolean
 * @property int $tabOrder TTabOrder
 * @property bool $tabStop Boolean
 * @property bool $visible Boolean
 * @property TControlScrollBar|null $horzScrollBar TControlScrollBar
 * @property TControlScrollBar|null $vertScrollBar TControlScrollBar
 * @property callable|null $onCanResize event TCanResizeEvent
 * @property callable|null $onClick event TNotifyEvent
 * @property callable|null $onConstrainedResize event TConstrainedResizeEvent
 * @property callable|null $onContextPopup event TContextPopupEvent
 * @property callable|null $onDblClick event TNotifyEvent
 * @property callable|null $onDockDrop event TDockDropEvent
 * @property callable|null $onDockOver event TDockOverEvent
 * @property callable|null $onDragDrop event TDragDropEvent
 * @property callable|null $onDragOver event TDragOverEvent
 * @property callable|null $onEndDock event TEndDragEvent
 * @property callable|null $onEndDrag event TEndDragEvent
 * @property callable|null $onEnter event TNotifyEvent
 * @property callable|null $onExit event TNotifyEvent
 * @property callable|null $onGetSiteInfo event TGetSiteInfoEvent
 * @property callable|null $onMouseActivate event TMouseActivateEvent
 * @property callable|null $onMouseDown event TMouseEvent
 * @property callable|null $onMouseEnter event TNotifyEvent
 * @property callable|null $onMouseLeave event TNotifyEvent
 * @property callable|null $onMouseMove event TMouseMoveEvent
 * @property callable|null $onMouseUp event TMouseEvent
 * @property callable|null $onMouseWheel event TMouseWheelEvent
 * @property callable|null $onMouseWheelDown event TMouseWheelUpDownEvent
 * @property callable|null $onMouseWheelUp event TMouseWheelUpDownEvent
 * @property callable|null $onResize event TNotifyEvent
 * @property callable|null $onStartDock event TStartDockEvent
 * @property callable|null $onStartDrag event TStartDragEvent
 * @property callable|null $onUnDock event TUnDockEvent
 */
class TScrollBox extends TScrollingWinControl
{
    const NATIVE = 'TScrollBox';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
        'align' => ['Align', 'e'],
        'anchors' => ['Anchors', 'S'],
        'autoscroll' => ['AutoScroll', 'b'],
        'autoScroll' => ['AutoScroll', 'b'],
        'autosize' => ['AutoSize', 'b'],
        'autoSize' => ['AutoSize', 'b'],
        'bidimode' => ['BiDiMode', 'e'],
        'biDiMode' => ['BiDiMode', 'e'],
        'borderstyle' => ['BorderStyle', 'e'],
        'borderStyle' => ['BorderStyle', 'e'],
        'constraints' => ['Constraints', 'o', 'TSizeConstraints'],
        'docksite' => ['DockSite', 'b'],
        'dockSite' => ['DockSite', 'b'],
        'doublebuffered' => ['DoubleBuffered', 'b'],
        'doubleBuffered' => ['DoubleBuffered', 'b'],
        'dragcursor' => ['DragCursor', 'i'],
        'dragCursor' => ['DragCursor', 'i'],
        'dragkind' => ['DragKind', 'e'],
        'dragKind' => ['DragKind', 'e'],
        'dragmode' => ['DragMode', 'e'],
        'dragMode' => ['DragMode', 'e'],
        'enabled' => ['Enabled', 'b'],
        'color' => ['Color', 'i'],
        'ctl3d' => ['Ctl3D', 'b'],
        'ctl3D' => ['Ctl3D', 'b'],
        'font' => ['Font', 'o', 'TFont'],
        'padding' => ['Padding', 'o', 'TPadding'],
        'parentbidimode' => ['ParentBiDiMode', 'b'],
        'parentBiDiMode' => ['ParentBiDiMode', 'b'],
        'parentbackground' => ['ParentBackground', 'b'],
        'parentBackground' => ['ParentBackground', 'b'],
        'parentcolor' => ['ParentColor', 'b'],
        'parentColor' => ['ParentColor', 'b'],
        'parentctl3d' => ['ParentCtl3D', 'b'],
        'parentCtl3D' => ['ParentCtl3D', 'b'],
        'parentdoublebuffered' => ['ParentDoubleBuffered', 'b'],
        'parentDoubleBuffered' => ['ParentDoubleBuffered', 'b'],
        'parentfont' => ['ParentFont', 'b'],
        'parentFont' => ['ParentFont', 'b'],
        'parentshowhint' => ['ParentShowHint', 'b'],
        'parentShowHint' => ['ParentShowHint', 'b'],
        'popupmenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'popupMenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'showhint' => ['ShowHint', 'b'],
        'showHint' => ['ShowHint', 'b'],
        'taborder' => ['TabOrder', 'i'],
        'tabOrder' => ['TabOrder', 'i'],
        'tabstop' => ['TabStop', 'b'],
        'tabStop' => ['TabStop', 'b'],
        'visible' => ['Visible', 'b'],
        'horzscrollbar' => ['HorzScrollBar', 'o', 'TControlScrollBar'],
        'horzScrollBar' => ['HorzScrollBar', 'o', 'TControlScrollBar'],
        'vertscrollbar' => ['VertScrollBar', 'o', 'TControlScrollBar'],
        'vertScrollBar' => ['VertScrollBar', 'o', 'TControlScrollBar'],
        'oncanresize' => ['OnCanResize', 'm'],
        'onCanResize' => ['OnCanResize', 'm'],
        'onclick' => ['OnClick', 'm', 'TNotifyEvent'],
        'onClick' => ['OnClick', 'm', 'TNotifyEvent'],
        'onconstrainedresize' => ['OnConstrainedResize', 'm'],
        'onConstrainedResize' => ['OnConstrainedResize', 'm'],
        'oncontextpopup' => ['OnContextPopup', 'm'],
        'onContextPopup' => ['OnContextPopup', 'm'],
        'ondblclick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'onDblClick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'ondockdrop' => ['OnDockDrop', 'm'],
        'onDockDrop' => ['OnDockDrop', 'm'],
        'ondockover' => ['OnDockOver', 'm'],
        'onDockOver' => ['OnDockOver', 'm'],
        'ondragdrop' => ['OnDragDrop', 'm'],
        'onDragDrop' => ['OnDragDrop', 'm'],
        'ondragover' => ['OnDragOver', 'm'],
        'onDragOver' => ['OnDragOver', 'm'],
        'onenddock' => ['OnEndDock', 'm'],
        'onEndDock' => ['OnEndDock', 'm'],
        'onenddrag' => ['OnEndDrag', 'm'],
        'onEndDrag' => ['OnEndDrag', 'm'],
        'onenter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onEnter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onexit' => ['OnExit', 'm', 'TNotifyEvent'],
        'onExit' => ['OnExit', 'm', 'TNotifyEvent'],
        'ongetsiteinfo' => ['OnGetSiteInfo', 'm'],
        'onGetSiteInfo' => ['OnGetSiteInfo', 'm'],
        'onmouseactivate' => ['OnMouseActivate', 'm'],
        'onMouseActivate' => ['OnMouseActivate', 'm'],
        'onmousedown' => ['OnMouseDown', 'm'],
        'onMouseDown' => ['OnMouseDown', 'm'],
        'onmouseenter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onMouseEnter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onmouseleave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onMouseLeave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onmousemove' => ['OnMouseMove', 'm'],
        'onMouseMove' => ['OnMouseMove', 'm'],
        'onmouseup' => ['OnMouseUp', 'm'],
        'onMouseUp' => ['OnMouseUp', 'm'],
        'onmousewheel' => ['OnMouseWheel', 'm'],
        'onMouseWheel' => ['OnMouseWheel', 'm'],
        'onmousewheeldown' => ['OnMouseWheelDown', 'm'],
        'onMouseWheelDown' => ['OnMouseWheelDown', 'm'],
        'onmousewheelup' => ['OnMouseWheelUp', 'm'],
        'onMouseWheelUp' => ['OnMouseWheelUp', 'm'],
        'onresize' => ['OnResize', 'm', 'TNotifyEvent'],
        'onResize' => ['OnResize', 'm', 'TNotifyEvent'],
        'onstartdock' => ['OnStartDock', 'm'],
        'onStartDock' => ['OnStartDock', 'm'],
        'onstartdrag' => ['OnStartDrag', 'm'],
        'onStartDrag' => ['OnStartDrag', 'm'],
        'onundock' => ['OnUnDock', 'm'],
        'onUnDock' => ['OnUnDock', 'm'],
    ];
}

/**
 * TCustomActiveForm (creatable by name).
 *
 */
class TCustomActiveForm extends TCustomForm
{
    const NATIVE = 'TCustomActiveForm';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
    ];
}

/**
 * TScreen (creatable by name).
 *
 */
class TScreen extends TComponent
{
    const NATIVE = 'TScreen';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
    ];
}

/**
 * TOpenDialog (creatable by name).
 *
 * @property string $defaultExt string
 * @property string $fileName TFileName
 * @property string $filter string
 * @property int $filterIndex Integer
 * @property string $initialDir string
 * @property string[] $options set of ofReadOnly, ofOverwritePrompt, ofHideReadOnly, ofNoChangeDir, ofShowHelp, ofNoValidate, ofAllowMultiSelect, ofExtensionDifferent, ofPathMustExist, ofFileMustExist, ofCreatePrompt, ofShareAware, ofNoReadOnlyReturn, ofNoTestFileCreate, ofNoNetworkButton, ofNoLongNames, ofOldStyleDialog, ofNoDereferenceLinks, ofEnableIncludeNotify, ofEnableSizing, ofDontAddToRecent, ofForceShowHidden
 * @property string[] $optionsEx set of ofExNoPlacesBar
 * @property string $title string
 * @property callable|null $onCanClose event TCloseQueryEvent
 * @property callable|null $onFolderChange event TNotifyEvent
 * @property callable|null $onSelectionChange event TNotifyEvent
 * @property callable|null $onTypeChange event TNotifyEvent
 * @property callable|null $onIncludeItem event TIncludeItemEvent
 * @method string[] files() The chosen files.
 */
class TOpenDialog extends TCommonDialog
{
    use TOpenDialogMethods;

    const NATIVE = 'TOpenDialog';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'ctl3d' => ['Ctl3D', 'b'],
        'ctl3D' => ['Ctl3D', 'b'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'onclose' => ['OnClose', 'm', 'TNotifyEvent'],
        'onClose' => ['OnClose', 'm', 'TNotifyEvent'],
        'onshow' => ['OnShow', 'm', 'TNotifyEvent'],
        'onShow' => ['OnShow', 'm', 'TNotifyEvent'],
        'defaultext' => ['DefaultExt', 's'],
        'defaultExt' => ['DefaultExt', 's'],
        'filename' => ['FileName', 's'],
        'fileName' => ['FileName', 's'],
        'filter' => ['Filter', 's'],
        'filterindex' => ['FilterIndex', 'i'],
        'filterIndex' => ['FilterIndex', 'i'],
        'initialdir' => ['InitialDir', 's'],
        'initialDir' => ['InitialDir', 's'],
        'options' => ['Options', 'S'],
        'optionsex' => ['OptionsEx', 'S'],
        'optionsEx' => ['OptionsEx', 'S'],
        'title' => ['Title', 's'],
        'oncanclose' => ['OnCanClose', 'm'],
        'onCanClose' => ['OnCanClose', 'm'],
        'onfolderchange' => ['OnFolderChange', 'm', 'TNotifyEvent'],
        'onFolderChange' => ['OnFolderChange', 'm', 'TNotifyEvent'],
        'onselectionchange' => ['OnSelectionChange', 'm', 'TNotifyEvent'],
        'onSelectionChange' => ['OnSelectionChange', 'm', 'TNotifyEvent'],
        'ontypechange' => ['OnTypeChange', 'm', 'TNotifyEvent'],
        'onTypeChange' => ['OnTypeChange', 'm', 'TNotifyEvent'],
        'onincludeitem' => ['OnIncludeItem', 'm'],
        'onIncludeItem' => ['OnIncludeItem', 'm'],
    ];
}

/**
 * TSaveDialog (creatable by name).
 *
 */
class TSaveDialog extends TOpenDialog
{
    const NATIVE = 'TSaveDialog';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'ctl3d' => ['Ctl3D', 'b'],
        'ctl3D' => ['Ctl3D', 'b'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'onclose' => ['OnClose', 'm', 'TNotifyEvent'],
        'onClose' => ['OnClose', 'm', 'TNotifyEvent'],
        'onshow' => ['OnShow', 'm', 'TNotifyEvent'],
        'onShow' => ['OnShow', 'm', 'TNotifyEvent'],
        'defaultext' => ['DefaultExt', 's'],
        'defaultExt' => ['DefaultExt', 's'],
        'filename' => ['FileName', 's'],
        'fileName' => ['FileName', 's'],
        'filter' => ['Filter', 's'],
        'filterindex' => ['FilterIndex', 'i'],
        'filterIndex' => ['FilterIndex', 'i'],
        'initialdir' => ['InitialDir', 's'],
        'initialDir' => ['InitialDir', 's'],
        'options' => ['Options', 'S'],
        'optionsex' => ['OptionsEx', 'S'],
        'optionsEx' => ['OptionsEx', 'S'],
        'title' => ['Title', 's'],
        'oncanclose' => ['OnCanClose', 'm'],
        'onCanClose' => ['OnCanClose', 'm'],
        'onfolderchange' => ['OnFolderChange', 'm', 'TNotifyEvent'],
        'onFolderChange' => ['OnFolderChange', 'm', 'TNotifyEvent'],
        'onselectionchange' => ['OnSelectionChange', 'm', 'TNotifyEvent'],
        'onSelectionChange' => ['OnSelectionChange', 'm', 'TNotifyEvent'],
        'ontypechange' => ['OnTypeChange', 'm', 'TNotifyEvent'],
        'onTypeChange' => ['OnTypeChange', 'm', 'TNotifyEvent'],
        'onincludeitem' => ['OnIncludeItem', 'm'],
        'onIncludeItem' => ['OnIncludeItem', 'm'],
    ];
}

/**
 * TPrinterSetupDialog (creatable by name).
 *
 * @property bool $ctl3D Boolean
 * @property int $helpContext THelpContext
 * @property callable|null $onClose event TNotifyEvent
 * @property callable|null $onShow event TNotifyEvent
 */
class TPrinterSetupDialog extends TCommonDialog
{
    const NATIVE = 'TPrinterSetupDialog';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'ctl3d' => ['Ctl3D', 'b'],
        'ctl3D' => ['Ctl3D', 'b'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'onclose' => ['OnClose', 'm', 'TNotifyEvent'],
        'onClose' => ['OnClose', 'm', 'TNotifyEvent'],
        'onshow' => ['OnShow', 'm', 'TNotifyEvent'],
        'onShow' => ['OnShow', 'm', 'TNotifyEvent'],
    ];
}

/**
 * TPrintDialog (creatable by name).
 *
 * @property bool $ctl3D Boolean
 * @property int $helpContext THelpContext
 * @property callable|null $onClose event TNotifyEvent
 * @property callable|null $onShow event TNotifyEvent
 * @property bool $collate Boolean
 * @property int $copies Integer
 * @property int $fromPage Integer
 * @property int $minPage Integer
 * @property int $maxPage Integer
 * @property string[] $options set of poPrintToFile, poPageNums, poSelection, poWarning, poHelp, poDisablePrintToFile
 * @property bool $printToFile Boolean
 * @property string $printRange one of prAllPages, prSelection, prPageNums
 * @property int $toPage Integer
 */
class TPrintDialog extends TCommonDialog
{
    const NATIVE = 'TPrintDialog';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'ctl3d' => ['Ctl3D', 'b'],
        'ctl3D' => ['Ctl3D', 'b'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'onclose' => ['OnClose', 'm', 'TNotifyEvent'],
        'onClose' => ['OnClose', 'm', 'TNotifyEvent'],
        'onshow' => ['OnShow', 'm', 'TNotifyEvent'],
        'onShow' => ['OnShow', 'm', 'TNotifyEvent'],
        'collate' => ['Collate', 'b'],
        'copies' => ['Copies', 'i'],
        'frompage' => ['FromPage', 'i'],
        'fromPage' => ['FromPage', 'i'],
        'minpage' => ['MinPage', 'i'],
        'minPage' => ['MinPage', 'i'],
        'maxpage' => ['MaxPage', 'i'],
        'maxPage' => ['MaxPage', 'i'],
        'options' => ['Options', 'S'],
        'printtofile' => ['PrintToFile', 'b'],
        'printToFile' => ['PrintToFile', 'b'],
        'printrange' => ['PrintRange', 'e'],
        'printRange' => ['PrintRange', 'e'],
        'topage' => ['ToPage', 'i'],
        'toPage' => ['ToPage', 'i'],
    ];
}

/**
 * TPageSetupDialog (creatable by name).
 *
 * @property callable|null $onClose event TNotifyEvent
 * @property callable|null $onShow event TNotifyEvent
 * @property int $minMarginLeft Integer
 * @property int $minMarginTop Integer
 * @property int $minMarginRight Integer
 * @property int $minMarginBottom Integer
 * @property int $marginLeft Integer
 * @property int $marginTop Integer
 * @property int $marginRight Integer
 * @property int $marginBottom Integer
 * @property string[] $options set of psoDefaultMinMargins, psoDisableMargins, psoDisableOrientation, psoDisablePagePainting, psoDisablePaper, psoDisablePrinter, psoMargins, psoMinMargins, psoShowHelp, psoWarning, psoNoNetworkButton
 * @property int $pageWidth Integer
 * @property int $pageHeight Integer
 * @property string $units one of pmDefault, pmMillimeters, pmInches
 */
class TPageSetupDialog extends TCommonDialog
{
    const NATIVE = 'TPageSetupDialog';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'ctl3d' => ['Ctl3D', 'b'],
        'ctl3D' => ['Ctl3D', 'b'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'onclose' => ['OnClose', 'm', 'TNotifyEvent'],
        'onClose' => ['OnClose', 'm', 'TNotifyEvent'],
        'onshow' => ['OnShow', 'm', 'TNotifyEvent'],
        'onShow' => ['OnShow', 'm', 'TNotifyEvent'],
        'minmarginleft' => ['MinMarginLeft', 'i'],
        'minMarginLeft' => ['MinMarginLeft', 'i'],
        'minmargintop' => ['MinMarginTop', 'i'],
        'minMarginTop' => ['MinMarginTop', 'i'],
        'minmarginright' => ['MinMarginRight', 'i'],
        'minMarginRight' => ['MinMarginRight', 'i'],
        'minmarginbottom' => ['MinMarginBottom', 'i'],
        'minMarginBottom' => ['MinMarginBottom', 'i'],
        'marginleft' => ['MarginLeft', 'i'],
        'marginLeft' => ['MarginLeft', 'i'],
        'margintop' => ['MarginTop', 'i'],
        'marginTop' => ['MarginTop', 'i'],
        'marginright' => ['MarginRight', 'i'],
        'marginRight' => ['MarginRight', 'i'],
        'marginbottom' => ['MarginBottom', 'i'],
        'marginBottom' => ['MarginBottom', 'i'],
        'options' => ['Options', 'S'],
        'pagewidth' => ['PageWidth', 'i'],
        'pageWidth' => ['PageWidth', 'i'],
        'pageheight' => ['PageHeight', 'i'],
        'pageHeight' => ['PageHeight', 'i'],
        'units' => ['Units', 'e'],
    ];
}

/**
 * TFindDialog (creatable by name).
 *
 * @property bool $ctl3D Boolean
 * @property int $helpContext THelpContext
 * @property callable|null $onClose event TNotifyEvent
 * @property callable|null $onShow event TNotifyEvent
 * @property string $findText string
 * @property string[] $options set of frDown, frFindNext, frHideMatchCase, frHideWholeWord, frHideUpDown, frMatchCase, frDisableMatchCase, frDisableUpDown, frDisableWholeWord, frReplace, frReplaceAll, frWholeWord, frShowHelp
 * @property callable|null $onFind event TNotifyEvent
 */
class TFindDialog extends TCommonDialog
{
    const NATIVE = 'TFindDialog';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'ctl3d' => ['Ctl3D', 'b'],
        'ctl3D' => ['Ctl3D', 'b'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'onclose' => ['OnClose', 'm', 'TNotifyEvent'],
        'onClose' => ['OnClose', 'm', 'TNotifyEvent'],
        'onshow' => ['OnShow', 'm', 'TNotifyEvent'],
        'onShow' => ['OnShow', 'm', 'TNotifyEvent'],
        'findtext' => ['FindText', 's'],
        'findText' => ['FindText', 's'],
        'options' => ['Options', 'S'],
        'onfind' => ['OnFind', 'm', 'TNotifyEvent'],
        'onFind' => ['OnFind', 'm', 'TNotifyEvent'],
    ];
}

/**
 * TReplaceDialog (creatable by name).
 *
 * @property bool $ctl3D Boolean
 * @property int $helpContext THelpContext
 * @property callable|null $onClose event TNotifyEvent
 * @property callable|null $onShow event TNotifyEvent
 * @property string $findText string
 * @property string[] $options set of frDown, frFindNext, frHideMatchCase, frHideWholeWord, frHideUpDown, frMatchCase, frDisableMatchCase, frDisableUpDown, frDisableWholeWord, frReplace, frReplaceAll, frWholeWord, frShowHelp
 * @property callable|null $onFind event TNotifyEvent
 * @property string $replaceText string
 * @property callable|null $onReplace event TNotifyEvent
 */
class TReplaceDialog extends TFindDialog
{
    const NATIVE = 'TReplaceDialog';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'ctl3d' => ['Ctl3D', 'b'],
        'ctl3D' => ['Ctl3D', 'b'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'onclose' => ['OnClose', 'm', 'TNotifyEvent'],
        'onClose' => ['OnClose', 'm', 'TNotifyEvent'],
        'onshow' => ['OnShow', 'm', 'TNotifyEvent'],
        'onShow' => ['OnShow', 'm', 'TNotifyEvent'],
        'findtext' => ['FindText', 's'],
        'findText' => ['FindText', 's'],
        'options' => ['Options', 'S'],
        'onfind' => ['OnFind', 'm', 'TNotifyEvent'],
        'onFind' => ['OnFind', 'm', 'TNotifyEvent'],
        'replacetext' => ['ReplaceText', 's'],
        'replaceText' => ['ReplaceText', 's'],
        'onreplace' => ['OnReplace', 'm', 'TNotifyEvent'],
        'onReplace' => ['OnReplace', 'm', 'TNotifyEvent'],
    ];
}

/**
 * TGraphicControl (creatable by name).
 *
 */
class TGraphicControl extends TControl
{
    const NATIVE = 'TGraphicControl';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
    ];
}

/**
 * TSpeedButton (creatable by name).
 *
 * @property TBasicAction|null $action TBasicAction
 * @property string $align one of alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom
 * @property bool $allowAllUp Boolean
 * @property string[] $anchors set of akLeft, akTop, akRight, akBottom
 * @property string $biDiMode one of bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly
 * @property TSizeConstraints|null $constraints TSizeConstraints
 * @property int $groupIndex Integer
 * @property bool $down Boolean
 * @property string $caption TCaption
 * @property bool $enabled Boolean
 * @property bool $flat Boolean
 * @property TFont|null $font TFont
 * @property TBitmap|null $glyph TBitmap
 * @property string $layout one of blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom
 * @property int $margin Integer
 * @property int $numGlyphs TNumGlyphs
 * @property bool $parentFont Boolean
 * @property bool $parentShowHint Boolean
 * @property bool $parentBiDiMode Boolean
 * @property TPopupMenu|null $popupMenu TPopupMenu
 * @property bool $showHint Boolean
 * @property int $spacing Integer
 * @property bool $transparent Boolean
 * @property bool $visible Boolean
 * @property callable|null $onClick event TNotifyEvent
 * @property callable|null $onDblClick event TNotifyEvent
 * @property callable|null $onMouseActivate event TMouseActivateEvent
 * @property callable|null $onMouseDown event TMouseEvent
 * @property callable|null $onMouseEnter event TNotifyEvent
 * @property callable|null $onMouseLeave event TNotifyEvent
 * @property callable|null $onMouseMove event TMouseMoveEvent
 * @property callable|null $onMouseUp event TMouseEvent
 */
class TSpeedButton extends TGraphicControl
{
    const NATIVE = 'TSpeedButton';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
        'action' => ['Action', 'o', 'TBasicAction'],
        'align' => ['Align', 'e'],
        'allowallup' => ['AllowAllUp', 'b'],
        'allowAllUp' => ['AllowAllUp', 'b'],
        'anchors' => ['Anchors', 'S'],
        'bidimode' => ['BiDiMode', 'e'],
        'biDiMode' => ['BiDiMode', 'e'],
        'constraints' => ['Constraints', 'o', 'TSizeConstraints'],
        'groupindex' => ['GroupIndex', 'i'],
        'groupIndex' => ['GroupIndex', 'i'],
        'down' => ['Down', 'b'],
        'caption' => ['Caption', 's'],
        'enabled' => ['Enabled', 'b'],
        'flat' => ['Flat', 'b'],
        'font' => ['Font', 'o', 'TFont'],
        'glyph' => ['Glyph', 'o', 'TBitmap'],
        'layout' => ['Layout', 'e'],
        'margin' => ['Margin', 'i'],
        'numglyphs' => ['NumGlyphs', 'i'],
        'numGlyphs' => ['NumGlyphs', 'i'],
        'parentfont' => ['ParentFont', 'b'],
        'parentFont' => ['ParentFont', 'b'],
        'parentshowhint' => ['ParentShowHint', 'b'],
        'parentShowHint' => ['ParentShowHint', 'b'],
        'parentbidimode' => ['ParentBiDiMode', 'b'],
        'parentBiDiMode' => ['ParentBiDiMode', 'b'],
        'popupmenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'popupMenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'showhint' => ['ShowHint', 'b'],
        'showHint' => ['ShowHint', 'b'],
        'spacing' => ['Spacing', 'i'],
        'transparent' => ['Transparent', 'b'],
        'visible' => ['Visible', 'b'],
        'onclick' => ['OnClick', 'm', 'TNotifyEvent'],
        'onClick' => ['OnClick', 'm', 'TNotifyEvent'],
        'ondblclick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'onDblClick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'onmouseactivate' => ['OnMouseActivate', 'm'],
        'onMouseActivate' => ['OnMouseActivate', 'm'],
        'onmousedown' => ['OnMouseDown', 'm'],
        'onMouseDown' => ['OnMouseDown', 'm'],
        'onmouseenter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onMouseEnter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onmouseleave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onMouseLeave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onmousemove' => ['OnMouseMove', 'm'],
        'onMouseMove' => ['OnMouseMove', 'm'],
        'onmouseup' => ['OnMouseUp', 'm'],
        'onMouseUp' => ['OnMouseUp', 'm'],
    ];
}

/**
 * TButtonControl (creatable by name).
 *
 */
class TButtonControl extends TWinControl
{
    const NATIVE = 'TButtonControl';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
    ];
}

/**
 * TButton (creatable by name).
 *
 * @property TBasicAction|null $action TBasicAction
 * @property string $align one of alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom
 * @property string[] $anchors set of akLeft, akTop, akRight, akBottom
 * @property string $biDiMode one of bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly
 * @property bool $cancel Boolean
 * @property string $caption TCaption
 * @property TSizeConstraints|null $constraints TSizeConstraints
 * @property bool $default Boolean
 * @property bool $doubleBuffered Boolean
 * @property int $dragCursor TCursor
 * @property string $dragKind one of dkDrag, dkDock
 * @property string $dragMode one of dmManual, dmAutomatic
 * @property bool $enabled Boolean
 * @property TFont|null $font TFont
 * @property int $modalResult TModalResult
 * @property bool $parentBiDiMode Boolean
 * @property bool $parentDoubleBuffered Boolean
 * @property bool $parentFont Boolean
 * @property bool $parentShowHint Boolean
 * @property TPopupMenu|null $popupMenu TPopupMenu
 * @property bool $showHint Boolean
 * @property int $tabOrder TTabOrder
 * @property bool $tabStop Boolean
 * @property bool $visible Boolean
 * @property bool $wordWrap Boolean
 * @property callable|null $onClick event TNotifyEvent
 * @property callable|null $onContextPopup event TContextPopupEvent
 * @property callable|null $onDragDrop event TDragDropEvent
 * @property callable|null $onDragOver event TDragOverEvent
 * @property callable|null $onEndDock event TEndDragEvent
 * @property callable|null $onEndDrag event TEndDragEvent
 * @property callable|null $onEnter event TNotifyEvent
 * @property callable|null $onExit event TNotifyEvent
 * @property callable|null $onKeyDown event TKeyEvent
 * @property callable|null $onKeyPress event TKeyPressEvent
 * @property callable|null $onKeyUp event TKeyEvent
 * @property callable|null $onMouseActivate event TMouseActivateEvent
 * @property callable|null $onMouseDown event TMouseEvent
 * @property callable|null $onMouseEnter event TNotifyEvent
 * @property callable|null $onMouseLeave event TNotifyEvent
 * @property callable|null $onMouseMove event TMouseMoveEvent
 * @property callable|null $onMouseUp event TMouseEvent
 * @property callable|null $onStartDock event TStartDockEvent
 * @property callable|null $onStartDrag event TStartDragEvent
 */
class TButton extends TButtonControl
{
    const NATIVE = 'TButton';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
        'action' => ['Action', 'o', 'TBasicAction'],
        'align' => ['Align', 'e'],
        'anchors' => ['Anchors', 'S'],
        'bidimode' => ['BiDiMode', 'e'],
        'biDiMode' => ['BiDiMode', 'e'],
        'cancel' => ['Cancel', 'b'],
        'caption' => ['Caption', 's'],
        'constraints' => ['Constraints', 'o', 'TSizeConstraints'],
        'default' => ['Default', 'b'],
        'doublebuffered' => ['DoubleBuffered', 'b'],
        'doubleBuffered' => ['DoubleBuffered', 'b'],
        'dragcursor' => ['DragCursor', 'i'],
        'dragCursor' => ['DragCursor', 'i'],
        'dragkind' => ['DragKind', 'e'],
        'dragKind' => ['DragKind', 'e'],
        'dragmode' => ['DragMode', 'e'],
        'dragMode' => ['DragMode', 'e'],
        'enabled' => ['Enabled', 'b'],
        'font' => ['Font', 'o', 'TFont'],
        'modalresult' => ['ModalResult', 'i'],
        'modalResult' => ['ModalResult', 'i'],
        'parentbidimode' => ['ParentBiDiMode', 'b'],
        'parentBiDiMode' => ['ParentBiDiMode', 'b'],
        'parentdoublebuffered' => ['ParentDoubleBuffered', 'b'],
        'parentDoubleBuffered' => ['ParentDoubleBuffered', 'b'],
        'parentfont' => ['ParentFont', 'b'],
        'parentFont' => ['ParentFont', 'b'],
        'parentshowhint' => ['ParentShowHint', 'b'],
        'parentShowHint' => ['ParentShowHint', 'b'],
        'popupmenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'popupMenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'showhint' => ['ShowHint', 'b'],
        'showHint' => ['ShowHint', 'b'],
        'taborder' => ['TabOrder', 'i'],
        'tabOrder' => ['TabOrder', 'i'],
        'tabstop' => ['TabStop', 'b'],
        'tabStop' => ['TabStop', 'b'],
        'visible' => ['Visible', 'b'],
        'wordwrap' => ['WordWrap', 'b'],
        'wordWrap' => ['WordWrap', 'b'],
        'onclick' => ['OnClick', 'm', 'TNotifyEvent'],
        'onClick' => ['OnClick', 'm', 'TNotifyEvent'],
        'oncontextpopup' => ['OnContextPopup', 'm'],
        'onContextPopup' => ['OnContextPopup', 'm'],
        'ondragdrop' => ['OnDragDrop', 'm'],
        'onDragDrop' => ['OnDragDrop', 'm'],
        'ondragover' => ['OnDragOver', 'm'],
        'onDragOver' => ['OnDragOver', 'm'],
        'onenddock' => ['OnEndDock', 'm'],
        'onEndDock' => ['OnEndDock', 'm'],
        'onenddrag' => ['OnEndDrag', 'm'],
        'onEndDrag' => ['OnEndDrag', 'm'],
        'onenter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onEnter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onexit' => ['OnExit', 'm', 'TNotifyEvent'],
        'onExit' => ['OnExit', 'm', 'TNotifyEvent'],
        'onkeydown' => ['OnKeyDown', 'm'],
        'onKeyDown' => ['OnKeyDown', 'm'],
        'onkeypress' => ['OnKeyPress', 'm'],
        'onKeyPress' => ['OnKeyPress', 'm'],
        'onkeyup' => ['OnKeyUp', 'm'],
        'onKeyUp' => ['OnKeyUp', 'm'],
        'onmouseactivate' => ['OnMouseActivate', 'm'],
        'onMouseActivate' => ['OnMouseActivate', 'm'],
        'onmousedown' => ['OnMouseDown', 'm'],
        'onMouseDown' => ['OnMouseDown', 'm'],
        'onmouseenter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onMouseEnter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onmouseleave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onMouseLeave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onmousemove' => ['OnMouseMove', 'm'],
        'onMouseMove' => ['OnMouseMove', 'm'],
        'onmouseup' => ['OnMouseUp', 'm'],
        'onMouseUp' => ['OnMouseUp', 'm'],
        'onstartdock' => ['OnStartDock', 'm'],
        'onStartDock' => ['OnStartDock', 'm'],
        'onstartdrag' => ['OnStartDrag', 'm'],
        'onStartDrag' => ['OnStartDrag', 'm'],
    ];
}

/**
 * TBitBtn (creatable by name).
 *
 * @property TBasicAction|null $action TBasicAction
 * @property string $align one of alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom
 * @property string[] $anchors set of akLeft, akTop, akRight, akBottom
 * @property string $biDiMode one of bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly
 * @property string $caption TCaption
 * @property TSizeConstraints|null $constraints TSizeConstraints
 * @property bool $doubleBuffered Boolean
 * @property bool $enabled Boolean
 * @property TFont|null $font TFont
 * @property bool $parentBiDiMode Boolean
 * @property bool $parentDoubleBuffered Boolean
 * @property bool $parentFont Boolean
 * @property bool $parentShowHint Boolean
 * @property TPopupMenu|null $popupMenu TPopupMenu
 * @property bool $showHint Boolean
 * @property int $tabOrder TTabOrder
 * @property bool $tabStop Boolean
 * @property bool $visible Boolean
 * @property bool $wordWrap Boolean
 * @property callable|null $onClick event TNotifyEvent
 * @property callable|null $onContextPopup event TContextPopupEvent
 * @property callable|null $onEnter event TNotifyEvent
 * @property callable|null $onExit event TNotifyEvent
 * @property callable|null $onKeyDown event TKeyEvent
 * @property callable|null $onKeyPress event TKeyPressEvent
 * @property callable|null $onKeyUp event TKeyEvent
 * @property callable|null $onMouseActivate event TMouseActivateEvent
 * @property callable|null $onMouseDown event TMouseEvent
 * @property callable|null $onMouseEnter event TNotifyEvent
 * @property callable|null $onMouseLeave event TNotifyEvent
 * @property callable|null $onMouseMove event TMouseMoveEvent
 * @property callable|null $onMouseUp event TMouseEvent
 * @property TBitmap|null $glyph TBitmap
 * @property string $kind one of bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll
 * @property string $layout one of blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom
 * @property int $margin Integer
 * @property int $numGlyphs TNumGlyphs
 * @property int $spacing Integer
 * @property string $style one of bsAutoDetect, bsWin31, bsNew
 * @property callable|null $onFocus event TNotifyEvent
 * @property callable|null $onBlur event TNotifyEvent
 */
class TBitBtn extends TButton
{
    const NATIVE = 'TBitBtn';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
        'action' => ['Action', 'o', 'TBasicAction'],
        'align' => ['Align', 'e'],
        'anchors' => ['Anchors', 'S'],
        'bidimode' => ['BiDiMode', 'e'],
        'biDiMode' => ['BiDiMode', 'e'],
        'cancel' => ['Cancel', 'b'],
        'caption' => ['Caption', 's'],
        'constraints' => ['Constraints', 'o', 'TSizeConstraints'],
        'default' => ['Default', 'b'],
        'doublebuffered' => ['DoubleBuffered', 'b'],
        'doubleBuffered' => ['DoubleBuffered', 'b'],
        'dragcursor' => ['DragCursor', 'i'],
        'dragCursor' => ['DragCursor', 'i'],
        'dragkind' => ['DragKind', 'e'],
        'dragKind' => ['DragKind', 'e'],
        'dragmode' => ['DragMode', 'e'],
        'dragMode' => ['DragMode', 'e'],
        'enabled' => ['Enabled', 'b'],
        'font' => ['Font', 'o', 'TFont'],
        'modalresult' => ['ModalResult', 'i'],
        'modalResult' => ['ModalResult', 'i'],
        'parentbidimode' => ['ParentBiDiMode', 'b'],
        'parentBiDiMode' => ['ParentBiDiMode', 'b'],
        'parentdoublebuffered' => ['ParentDoubleBuffered', 'b'],
        'parentDoubleBuffered' => ['ParentDoubleBuffered', 'b'],
        'parentfont' => ['ParentFont', 'b'],
        'parentFont' => ['ParentFont', 'b'],
        'parentshowhint' => ['ParentShowHint', 'b'],
        'parentShowHint' => ['ParentShowHint', 'b'],
        'popupmenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'popupMenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'showhint' => ['ShowHint', 'b'],
        'showHint' => ['ShowHint', 'b'],
        'taborder' => ['TabOrder', 'i'],
        'tabOrder' => ['TabOrder', 'i'],
        'tabstop' => ['TabStop', 'b'],
        'tabStop' => ['TabStop', 'b'],
        'visible' => ['Visible', 'b'],
        'wordwrap' => ['WordWrap', 'b'],
        'wordWrap' => ['WordWrap', 'b'],
        'onclick' => ['OnClick', 'm', 'TNotifyEvent'],
        'onClick' => ['OnClick', 'm', 'TNotifyEvent'],
        'oncontextpopup' => ['OnContextPopup', 'm'],
        'onContextPopup' => ['OnContextPopup', 'm'],
        'ondragdrop' => ['OnDragDrop', 'm'],
        'onDragDrop' => ['OnDragDrop', 'm'],
        'ondragover' => ['OnDragOver', 'm'],
        'onDragOver' => ['OnDragOver', 'm'],
        'onenddock' => ['OnEndDock', 'm'],
        'onEndDock' => ['OnEndDock', 'm'],
        'onenddrag' => ['OnEndDrag', 'm'],
        'onEndDrag' => ['OnEndDrag', 'm'],
        'onenter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onEnter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onexit' => ['OnExit', 'm', 'TNotifyEvent'],
        'onExit' => ['OnExit', 'm', 'TNotifyEvent'],
        'onkeydown' => ['OnKeyDown', 'm'],
        'onKeyDown' => ['OnKeyDown', 'm'],
        'onkeypress' => ['OnKeyPress', 'm'],
        'onKeyPress' => ['OnKeyPress', 'm'],
        'onkeyup' => ['OnKeyUp', 'm'],
        'onKeyUp' => ['OnKeyUp', 'm'],
        'onmouseactivate' => ['OnMouseActivate', 'm'],
        'onMouseActivate' => ['OnMouseActivate', 'm'],
        'onmousedown' => ['OnMouseDown', 'm'],
        'onMouseDown' => ['OnMouseDown', 'm'],
        'onmouseenter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onMouseEnter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onmouseleave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onMouseLeave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onmousemove' => ['OnMouseMove', 'm'],
        'onMouseMove' => ['OnMouseMove', 'm'],
        'onmouseup' => ['OnMouseUp', 'm'],
        'onMouseUp' => ['OnMouseUp', 'm'],
        'onstartdock' => ['OnStartDock', 'm'],
        'onStartDock' => ['OnStartDock', 'm'],
        'onstartdrag' => ['OnStartDrag', 'm'],
        'onStartDrag' => ['OnStartDrag', 'm'],
        'glyph' => ['Glyph', 'o', 'TBitmap'],
        'kind' => ['Kind', 'e'],
        'layout' => ['Layout', 'e'],
        'margin' => ['Margin', 'i'],
        'numglyphs' => ['NumGlyphs', 'i'],
        'numGlyphs' => ['NumGlyphs', 'i'],
        'spacing' => ['Spacing', 'i'],
        'style' => ['Style', 'e'],
        'onfocus' => ['OnFocus', 'm', 'TNotifyEvent'],
        'onFocus' => ['OnFocus', 'm', 'TNotifyEvent'],
        'onblur' => ['OnBlur', 'm', 'TNotifyEvent'],
        'onBlur' => ['OnBlur', 'm', 'TNotifyEvent'],
    ];
}

/**
 * TMenu (creatable by name).
 *
 * @property string $autoHotkeys one of maAutomatic, maManual, maParent
 * @property string $autoLineReduction one of maAutomatic, maManual, maParent
 * @property string $biDiMode one of bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly
 * @property-read TMenuItem|null $items TMenuItem
 * @property bool $ownerDraw Boolean
 * @property TCustomImageList|null $images TCustomImageList
 * @property bool $parentBiDiMode Boolean
 */
class TMenu extends TComponent
{
    const NATIVE = 'TMenu';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'autohotkeys' => ['AutoHotkeys', 'e'],
        'autoHotkeys' => ['AutoHotkeys', 'e'],
        'autolinereduction' => ['AutoLineReduction', 'e'],
        'autoLineReduction' => ['AutoLineReduction', 'e'],
        'bidimode' => ['BiDiMode', 'e'],
        'biDiMode' => ['BiDiMode', 'e'],
        'items' => ['Items', 'o', 'TMenuItem'],
        'ownerdraw' => ['OwnerDraw', 'b'],
        'ownerDraw' => ['OwnerDraw', 'b'],
        'images' => ['Images', 'o', 'TCustomImageList'],
        'parentbidimode' => ['ParentBiDiMode', 'b'],
        'parentBiDiMode' => ['ParentBiDiMode', 'b'],
    ];
}

/**
 * TMainMenu (creatable by name).
 *
 * @property bool $autoMerge Boolean
 * @property callable|null $onChange event TMenuChangeEvent
 * @method TMenuItem add(TMenuItem|string $item, ?callable $onClick = null, string $shortCut = '') Appends a top-level item (or a new one with a caption and click handler) to the menu bar.
 */
class TMainMenu extends TMenu
{
    use TMainMenuMethods;

    const NATIVE = 'TMainMenu';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'autohotkeys' => ['AutoHotkeys', 'e'],
        'autoHotkeys' => ['AutoHotkeys', 'e'],
        'autolinereduction' => ['AutoLineReduction', 'e'],
        'autoLineReduction' => ['AutoLineReduction', 'e'],
        'bidimode' => ['BiDiMode', 'e'],
        'biDiMode' => ['BiDiMode', 'e'],
        'items' => ['Items', 'o', 'TMenuItem'],
        'ownerdraw' => ['OwnerDraw', 'b'],
        'ownerDraw' => ['OwnerDraw', 'b'],
        'images' => ['Images', 'o', 'TCustomImageList'],
        'parentbidimode' => ['ParentBiDiMode', 'b'],
        'parentBiDiMode' => ['ParentBiDiMode', 'b'],
        'automerge' => ['AutoMerge', 'b'],
        'autoMerge' => ['AutoMerge', 'b'],
        'onchange' => ['OnChange', 'm'],
        'onChange' => ['OnChange', 'm'],
    ];
}

/**
 * TMenuItem (creatable by name).
 *
 * @property TBasicAction|null $action TBasicAction
 * @property bool $autoCheck Boolean
 * @property string $autoHotkeys one of maAutomatic, maManual, maParent
 * @property string $autoLineReduction one of maAutomatic, maManual, maParent
 * @property TBitmap|null $bitmap TBitmap
 * @property string $break one of mbNone, mbBreak, mbBarBreak
 * @property string $caption TCaption
 * @property bool $checked Boolean
 * @property bool $default Boolean
 * @property bool $enabled Boolean
 * @property int $groupIndex Byte
 * @property int $helpContext THelpContext
 * @property string $hint string
 * @property int $imageIndex TImageIndex
 * @property bool $radioItem Boolean
 * @property int $shortCut TShortCut
 * @property bool $visible Boolean
 * @property callable|null $onAdvancedDrawItem event TAdvancedMenuDrawItemEvent
 * @property callable|null $onClick event TNotifyEvent
 * @property callable|null $onDrawItem event TMenuDrawItemEvent
 * @property callable|null $onMeasureItem event TMenuMeasureItemEvent
 * @method TMenuItem add(TMenuItem|string $item, ?callable $onClick = null, string $shortCut = '') Appends an item (or a new one with a caption, a click handler and a short cut such as "Ctrl+S") below this one.
 */
class TMenuItem extends TComponent
{
    use TMenuItemMethods;

    const NATIVE = 'TMenuItem';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'action' => ['Action', 'o', 'TBasicAction'],
        'autocheck' => ['AutoCheck', 'b'],
        'autoCheck' => ['AutoCheck', 'b'],
        'autohotkeys' => ['AutoHotkeys', 'e'],
        'autoHotkeys' => ['AutoHotkeys', 'e'],
        'autolinereduction' => ['AutoLineReduction', 'e'],
        'autoLineReduction' => ['AutoLineReduction', 'e'],
        'bitmap' => ['Bitmap', 'o', 'TBitmap'],
        'break' => ['Break', 'e'],
        'caption' => ['Caption', 's'],
        'checked' => ['Checked', 'b'],
        'default' => ['Default', 'b'],
        'enabled' => ['Enabled', 'b'],
        'groupindex' => ['GroupIndex', 'i'],
        'groupIndex' => ['GroupIndex', 'i'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'hint' => ['Hint', 's'],
        'imageindex' => ['ImageIndex', 'i'],
        'imageIndex' => ['ImageIndex', 'i'],
        'radioitem' => ['RadioItem', 'b'],
        'radioItem' => ['RadioItem', 'b'],
        'shortcut' => ['ShortCut', 'i'],
        'shortCut' => ['ShortCut', 'i'],
        'visible' => ['Visible', 'b'],
        'onadvanceddrawitem' => ['OnAdvancedDrawItem', 'm'],
        'onAdvancedDrawItem' => ['OnAdvancedDrawItem', 'm'],
        'onclick' => ['OnClick', 'm', 'TNotifyEvent'],
        'onClick' => ['OnClick', 'm', 'TNotifyEvent'],
        'ondrawitem' => ['OnDrawItem', 'm'],
        'onDrawItem' => ['OnDrawItem', 'm'],
        'onmeasureitem' => ['OnMeasureItem', 'm'],
        'onMeasureItem' => ['OnMeasureItem', 'm'],
    ];
}

/**
 * TPopupMenu (creatable by name).
 *
 * @property string $alignment one of paLeft, paRight, paCenter
 * @property bool $autoPopup Boolean
 * @property int $helpContext THelpContext
 * @property string $trackButton one of tbRightButton, tbLeftButton
 * @property callable|null $onPopup event TNotifyEvent
 * @method TMenuItem add(TMenuItem|string $item, ?callable $onClick = null, string $shortCut = '') Appends an item (or a new one with a caption, a click handler and a short cut) to the popup menu.
 * @method void popup(int $x, int $y) Opens the menu at a screen point.
 */
class TPopupMenu extends TMenu
{
    use TPopupMenuMethods;

    const NATIVE = 'TPopupMenu';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'autohotkeys' => ['AutoHotkeys', 'e'],
        'autoHotkeys' => ['AutoHotkeys', 'e'],
        'autolinereduction' => ['AutoLineReduction', 'e'],
        'autoLineReduction' => ['AutoLineReduction', 'e'],
        'bidimode' => ['BiDiMode', 'e'],
        'biDiMode' => ['BiDiMode', 'e'],
        'items' => ['Items', 'o', 'TMenuItem'],
        'ownerdraw' => ['OwnerDraw', 'b'],
        'ownerDraw' => ['OwnerDraw', 'b'],
        'images' => ['Images', 'o', 'TCustomImageList'],
        'parentbidimode' => ['ParentBiDiMode', 'b'],
        'parentBiDiMode' => ['ParentBiDiMode', 'b'],
        'alignment' => ['Alignment', 'e'],
        'autopopup' => ['AutoPopup', 'b'],
        'autoPopup' => ['AutoPopup', 'b'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'trackbutton' => ['TrackButton', 'e'],
        'trackButton' => ['TrackButton', 'e'],
        'onpopup' => ['OnPopup', 'm', 'TNotifyEvent'],
        'onPopup' => ['OnPopup', 'm', 'TNotifyEvent'],
    ];
}

/**
 * TRadioButton (creatable by name).
 *
 * @property TBasicAction|null $action TBasicAction
 * @property string $alignment one of taLeftJustify, taRightJustify, taCenter
 * @property string[] $anchors set of akLeft, akTop, akRight, akBottom
 * @property string $biDiMode one of bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly
 * @property string $caption TCaption
 * @property bool $checked Boolean
 * @property int $color TColor
 * @property TSizeConstraints|null $constraints TSizeConstraints
 * @property bool $ctl3D Boolean
 * @property bool $doubleBuffered Boolean
 * @property int $dragCursor TCursor
 * @property string $dragKind one of dkDrag, dkDock
 * @property string $dragMode one of dmManual, dmAutomatic
 * @property bool $enabled Boolean
 * @property TFont|null $font TFont
 * @property bool $parentBackground Boolean
 * @property bool $parentBiDiMode Boolean
 * @property bool $parentColor Boolean
 * @property bool $parentCtl3D Boolean
 * @property bool $parentDoubleBuffered Boolean
 * @property bool $parentFont Boolean
 * @property bool $parentShowHint Boolean
 * @property TPopupMenu|null $popupMenu TPopupMenu
 * @property bool $showHint Boolean
 * @property int $tabOrder TTabOrder
 * @property bool $tabStop Boolean
 * @property bool $visible Boolean
 * @property bool $wordWrap Boolean
 * @property callable|null $onClick event TNotifyEvent
 * @property callable|null $onContextPopup event TContextPopupEvent
 * @property callable|null $onDblClick event TNotifyEvent
 * @property callable|null $onDragDrop event TDragDropEvent
 * @property callable|null $onDragOver event TDragOverEvent
 * @property callable|null $onEndDock event TEndDragEvent
 * @property callable|null $onEndDrag event TEndDragEvent
 * @property callable|null $onEnter event TNotifyEvent
 * @property callable|null $onExit event TNotifyEvent
 * @property callable|null $onKeyDown event TKeyEvent
 * @property callable|null $onKeyPress event TKeyPressEvent
 * @property callable|null $onKeyUp event TKeyEvent
 * @property callable|null $onMouseActivate event TMouseActivateEvent
 * @property callable|null $onMouseDown event TMouseEvent
 * @property callable|null $onMouseEnter event TNotifyEvent
 * @property callable|null $onMouseLeave event TNotifyEvent
 * @property callable|null $onMouseMove event TMouseMoveEvent
 * @property callable|null $onMouseUp event TMouseEvent
 * @property callable|null $onStartDock event TStartDockEvent
 * @property callable|null $onStartDrag event TStartDragEvent
 */
class TRadioButton extends TButtonControl
{
    const NATIVE = 'TRadioButton';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
        'action' => ['Action', 'o', 'TBasicAction'],
        'alignment' => ['Alignment', 'e'],
        'anchors' => ['Anchors', 'S'],
        'bidimode' => ['BiDiMode', 'e'],
        'biDiMode' => ['BiDiMode', 'e'],
        'caption' => ['Caption', 's'],
        'checked' => ['Checked', 'b'],
        'color' => ['Color', 'i'],
        'constraints' => ['Constraints', 'o', 'TSizeConstraints'],
        'ctl3d' => ['Ctl3D', 'b'],
        'ctl3D' => ['Ctl3D', 'b'],
        'doublebuffered' => ['DoubleBuffered', 'b'],
        'doubleBuffered' => ['DoubleBuffered', 'b'],
        'dragcursor' => ['DragCursor', 'i'],
        'dragCursor' => ['DragCursor', 'i'],
        'dragkind' => ['DragKind', 'e'],
        'dragKind' => ['DragKind', 'e'],
        'dragmode' => ['DragMode', 'e'],
        'dragMode' => ['DragMode', 'e'],
        'enabled' => ['Enabled', 'b'],
        'font' => ['Font', 'o', 'TFont'],
        'parentbackground' => ['ParentBackground', 'b'],
        'parentBackground' => ['ParentBackground', 'b'],
        'parentbidimode' => ['ParentBiDiMode', 'b'],
        'parentBiDiMode' => ['ParentBiDiMode', 'b'],
        'parentcolor' => ['ParentColor', 'b'],
        'parentColor' => ['ParentColor', 'b'],
        'parentctl3d' => ['ParentCtl3D', 'b'],
        'parentCtl3D' => ['ParentCtl3D', 'b'],
        'parentdoublebuffered' => ['ParentDoubleBuffered', 'b'],
        'parentDoubleBuffered' => ['ParentDoubleBuffered', 'b'],
        'parentfont' => ['ParentFont', 'b'],
        'parentFont' => ['ParentFont', 'b'],
        'parentshowhint' => ['ParentShowHint', 'b'],
        'parentShowHint' => ['ParentShowHint', 'b'],
        'popupmenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'popupMenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'showhint' => ['ShowHint', 'b'],
        'showHint' => ['ShowHint', 'b'],
        'taborder' => ['TabOrder', 'i'],
        'tabOrder' => ['TabOrder', 'i'],
        'tabstop' => ['TabStop', 'b'],
        'tabStop' => ['TabStop', 'b'],
        'visible' => ['Visible', 'b'],
        'wordwrap' => ['WordWrap', 'b'],
        'wordWrap' => ['WordWrap', 'b'],
        'onclick' => ['OnClick', 'm', 'TNotifyEvent'],
        'onClick' => ['OnClick', 'm', 'TNotifyEvent'],
        'oncontextpopup' => ['OnContextPopup', 'm'],
        'onContextPopup' => ['OnContextPopup', 'm'],
        'ondblclick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'onDblClick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'ondragdrop' => ['OnDragDrop', 'm'],
        'onDragDrop' => ['OnDragDrop', 'm'],
        'ondragover' => ['OnDragOver', 'm'],
        'onDragOver' => ['OnDragOver', 'm'],
        'onenddock' => ['OnEndDock', 'm'],
        'onEndDock' => ['OnEndDock', 'm'],
        'onenddrag' => ['OnEndDrag', 'm'],
        'onEndDrag' => ['OnEndDrag', 'm'],
        'onenter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onEnter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onexit' => ['OnExit', 'm', 'TNotifyEvent'],
        'onExit' => ['OnExit', 'm', 'TNotifyEvent'],
        'onkeydown' => ['OnKeyDown', 'm'],
        'onKeyDown' => ['OnKeyDown', 'm'],
        'onkeypress' => ['OnKeyPress', 'm'],
        'onKeyPress' => ['OnKeyPress', 'm'],
        'onkeyup' => ['OnKeyUp', 'm'],
        'onKeyUp' => ['OnKeyUp', 'm'],
        'onmouseactivate' => ['OnMouseActivate', 'm'],
        'onMouseActivate' => ['OnMouseActivate', 'm'],
        'onmousedown' => ['OnMouseDown', 'm'],
        'onMouseDown' => ['OnMouseDown', 'm'],
        'onmouseenter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onMouseEnter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onmouseleave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onMouseLeave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onmousemove' => ['OnMouseMove', 'm'],
        'onMouseMove' => ['OnMouseMove', 'm'],
        'onmouseup' => ['OnMouseUp', 'm'],
        'onMouseUp' => ['OnMouseUp', 'm'],
        'onstartdock' => ['OnStartDock', 'm'],
        'onStartDock' => ['OnStartDock', 'm'],
        'onstartdrag' => ['OnStartDrag', 'm'],
        'onStartDrag' => ['OnStartDrag', 'm'],
    ];
}

/**
 * TCustomLabel (creatable by name).
 *
 */
class TCustomLabel extends TGraphicControl
{
    const NATIVE = 'TCustomLabel';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
    ];
}

/**
 * TLabel (creatable by name).
 *
 * @property string $align one of alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom
 * @property string $alignment one of taLeftJustify, taRightJustify, taCenter
 * @property string[] $anchors set of akLeft, akTop, akRight, akBottom
 * @property bool $autoSize Boolean
 * @property string $biDiMode one of bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly
 * @property string $caption TCaption
 * @property int $color TColor
 * @property TSizeConstraints|null $constraints TSizeConstraints
 * @property int $dragCursor TCursor
 * @property string $dragKind one of dkDrag, dkDock
 * @property string $dragMode one of dmManual, dmAutomatic
 * @property bool $enabled Boolean
 * @property TWinControl|null $focusControl TWinControl
 * @property TFont|null $font TFont
 * @property string $layout one of tlTop, tlCenter, tlBottom
 * @property bool $parentBiDiMode Boolean
 * @property bool $parentColor Boolean
 * @property bool $parentFont Boolean
 * @property bool $parentShowHint Boolean
 * @property TPopupMenu|null $popupMenu TPopupMenu
 * @property bool $showAccelChar Boolean
 * @property bool $showHint Boolean
 * @property bool $transparent Boolean
 * @property bool $visible Boolean
 * @property bool $wordWrap Boolean
 * @property callable|null $onClick event TNotifyEvent
 * @property callable|null $onContextPopup event TContextPopupEvent
 * @property callable|null $onDblClick event TNotifyEvent
 * @property callable|null $onDragDrop event TDragDropEvent
 * @property callable|null $onDragOver event TDragOverEvent
 * @property callable|null $onEndDock event TEndDragEvent
 * @property callable|null $onEndDrag event TEndDragEvent
 * @property callable|null $onMouseActivate event TMouseActivateEvent
 * @property callable|null $onMouseDown event TMouseEvent
 * @property callable|null $onMouseMove event TMouseMoveEvent
 * @property callable|null $onMouseUp event TMouseEvent
 * @property callable|null $onMouseEnter event TNotifyEvent
 * @property callable|null $onMouseLeave event TNotifyEvent
 * @property callable|null $onStartDock event TStartDockEvent
 * @property callable|null $onStartDrag event TStartDragEvent
 */
class TLabel extends TCustomLabel
{
    const NATIVE = 'TLabel';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
        'align' => ['Align', 'e'],
        'alignment' => ['Alignment', 'e'],
        'anchors' => ['Anchors', 'S'],
        'autosize' => ['AutoSize', 'b'],
        'autoSize' => ['AutoSize', 'b'],
        'bidimode' => ['BiDiMode', 'e'],
        'biDiMode' => ['BiDiMode', 'e'],
        'caption' => ['Caption', 's'],
        'color' => ['Color', 'i'],
        'constraints' => ['Constraints', 'o', 'TSizeConstraints'],
        'dragcursor' => ['DragCursor', 'i'],
        'dragCursor' => ['DragCursor', 'i'],
        'dragkind' => ['DragKind', 'e'],
        'dragKind' => ['DragKind', 'e'],
        'dragmode' => ['DragMode', 'e'],
        'dragMode' => ['DragMode', 'e'],
        'enabled' => ['Enabled', 'b'],
        'focuscontrol' => ['FocusControl', 'o', 'TWinControl'],
        'focusControl' => ['FocusControl', 'o', 'TWinControl'],
        'font' => ['Font', 'o', 'TFont'],
        'layout' => ['Layout', 'e'],
        'parentbidimode' => ['ParentBiDiMode', 'b'],
        'parentBiDiMode' => ['ParentBiDiMode', 'b'],
        'parentcolor' => ['ParentColor', 'b'],
        'parentColor' => ['ParentColor', 'b'],
        'parentfont' => ['ParentFont', 'b'],
        'parentFont' => ['ParentFont', 'b'],
        'parentshowhint' => ['ParentShowHint', 'b'],
        'parentShowHint' => ['ParentShowHint', 'b'],
        'popupmenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'popupMenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'showaccelchar' => ['ShowAccelChar', 'b'],
        'showAccelChar' => ['ShowAccelChar', 'b'],
        'showhint' => ['ShowHint', 'b'],
        'showHint' => ['ShowHint', 'b'],
        'transparent' => ['Transparent', 'b'],
        'visible' => ['Visible', 'b'],
        'wordwrap' => ['WordWrap', 'b'],
        'wordWrap' => ['WordWrap', 'b'],
        'onclick' => ['OnClick', 'm', 'TNotifyEvent'],
        'onClick' => ['OnClick', 'm', 'TNotifyEvent'],
        'oncontextpopup' => ['OnContextPopup', 'm'],
        'onContextPopup' => ['OnContextPopup', 'm'],
        'ondblclick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'onDblClick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'ondragdrop' => ['OnDragDrop', 'm'],
        'onDragDrop' => ['OnDragDrop', 'm'],
        'ondragover' => ['OnDragOver', 'm'],
        'onDragOver' => ['OnDragOver', 'm'],
        'onenddock' => ['OnEndDock', 'm'],
        'onEndDock' => ['OnEndDock', 'm'],
        'onenddrag' => ['OnEndDrag', 'm'],
        'onEndDrag' => ['OnEndDrag', 'm'],
        'onmouseactivate' => ['OnMouseActivate', 'm'],
        'onMouseActivate' => ['OnMouseActivate', 'm'],
        'onmousedown' => ['OnMouseDown', 'm'],
        'onMouseDown' => ['OnMouseDown', 'm'],
        'onmousemove' => ['OnMouseMove', 'm'],
        'onMouseMove' => ['OnMouseMove', 'm'],
        'onmouseup' => ['OnMouseUp', 'm'],
        'onMouseUp' => ['OnMouseUp', 'm'],
        'onmouseenter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onMouseEnter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onmouseleave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onMouseLeave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onstartdock' => ['OnStartDock', 'm'],
        'onStartDock' => ['OnStartDock', 'm'],
        'onstartdrag' => ['OnStartDrag', 'm'],
        'onStartDrag' => ['OnStartDrag', 'm'],
    ];
}

/**
 * TCustomControl (creatable by name).
 *
 */
class TCustomControl extends TWinControl
{
    const NATIVE = 'TCustomControl';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
    ];
}

/**
 * TCustomGroupBox (creatable by name).
 *
 */
class TCustomGroupBox extends TCustomControl
{
    const NATIVE = 'TCustomGroupBox';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
    ];
}

/**
 * TGroupBox (creatable by name).
 *
 * @property string $align one of alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom
 * @property string[] $anchors set of akLeft, akTop, akRight, akBottom
 * @property string $biDiMode one of bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly
 * @property string $caption TCaption
 * @property int $color TColor
 * @property TSizeConstraints|null $constraints TSizeConstraints
 * @property bool $ctl3D Boolean
 * @property bool $dockSite Boolean
 * @property bool $doubleBuffered Boolean
 * @property int $dragCursor TCursor
 * @property string $dragKind one of dkDrag, dkDock
 * @property string $dragMode one of dmManual, dmAutomatic
 * @property bool $enabled Boolean
 * @property TFont|null $font TFont
 * @property TPadding|null $padding TPadding
 * @property bool $parentBackground Boolean
 * @property bool $parentBiDiMode Boolean
 * @property bool $parentColor Boolean
 * @property bool $parentCtl3D Boolean
 * @property bool $parentDoubleBuffered Boolean
 * @property bool $parentFont Boolean
 * @property bool $parentShowHint Boolean
 * @property TPopupMenu|null $popupMenu TPopupMenu
 * @property bool $showHint Boolean
 * @property int $tabOrder TTabOrder
 * @property bool $tabStop Boolean
 * @property bool $visible Boolean
 * @property callable|null $onClick event TNotifyEvent
 * @property callable|null $onContextPopup event TContextPopupEvent
 * @property callable|null $onDblClick event TNotifyEvent
 * @property callable|null $onDockDrop event TDockDropEvent
 * @property callable|null $onDockOver event TDockOverEvent
 * @property callable|null $onDragDrop event TDragDropEvent
 * @property callable|null $onDragOver event TDragOverEvent
 * @property callable|null $onEndDock event TEndDragEvent
 * @property callable|null $onEndDrag event TEndDragEvent
 * @property callable|null $onEnter event TNotifyEvent
 * @property callable|null $onExit event TNotifyEvent
 * @property callable|null $onGetSiteInfo event TGetSiteInfoEvent
 * @property callable|null $onMouseActivate event TMouseActivateEvent
 * @property callable|null $onMouseDown event TMouseEvent
 * @property callable|null $onMouseEnter event TNotifyEvent
 * @property callable|null $onMouseLeave event TNotifyEvent
 * @property callable|null $onMouseMove event TMouseMoveEvent
 * @property callable|null $onMouseUp event TMouseEvent
 * @property callable|null $onStartDock event TStartDockEvent
 * @property callable|null $onStartDrag event TStartDragEvent
 * @property callable|null $onUnDock event TUnDockEvent
 */
class TGroupBox extends TCustomGroupBox
{
    const NATIVE = 'TGroupBox';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
        'align' => ['Align', 'e'],
        'anchors' => ['Anchors', 'S'],
        'bidimode' => ['BiDiMode', 'e'],
        'biDiMode' => ['BiDiMode', 'e'],
        'caption' => ['Caption', 's'],
        'color' => ['Color', 'i'],
        'constraints' => ['Constraints', 'o', 'TSizeConstraints'],
        'ctl3d' => ['Ctl3D', 'b'],
        'ctl3D' => ['Ctl3D', 'b'],
        'docksite' => ['DockSite', 'b'],
        'dockSite' => ['DockSite', 'b'],
        'doublebuffered' => ['DoubleBuffered', 'b'],
        'doubleBuffered' => ['DoubleBuffered', 'b'],
        'dragcursor' => ['DragCursor', 'i'],
        'dragCursor' => ['DragCursor', 'i'],
        'dragkind' => ['DragKind', 'e'],
        'dragKind' => ['DragKind', 'e'],
        'dragmode' => ['DragMode', 'e'],
        'dragMode' => ['DragMode', 'e'],
        'enabled' => ['Enabled', 'b'],
        'font' => ['Font', 'o', 'TFont'],
        'padding' => ['Padding', 'o', 'TPadding'],
        'parentbackground' => ['ParentBackground', 'b'],
        'parentBackground' => ['ParentBackground', 'b'],
        'parentbidimode' => ['ParentBiDiMode', 'b'],
        'parentBiDiMode' => ['ParentBiDiMode', 'b'],
        'parentcolor' => ['ParentColor', 'b'],
        'parentColor' => ['ParentColor', 'b'],
        'parentctl3d' => ['ParentCtl3D', 'b'],
        'parentCtl3D' => ['ParentCtl3D', 'b'],
        'parentdoublebuffered' => ['ParentDoubleBuffered', 'b'],
        'parentDoubleBuffered' => ['ParentDoubleBuffered', 'b'],
        'parentfont' => ['ParentFont', 'b'],
        'parentFont' => ['ParentFont', 'b'],
        'parentshowhint' => ['ParentShowHint', 'b'],
        'parentShowHint' => ['ParentShowHint', 'b'],
        'popupmenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'popupMenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'showhint' => ['ShowHint', 'b'],
        'showHint' => ['ShowHint', 'b'],
        'taborder' => ['TabOrder', 'i'],
        'tabOrder' => ['TabOrder', 'i'],
        'tabstop' => ['TabStop', 'b'],
        'tabStop' => ['TabStop', 'b'],
        'visible' => ['Visible', 'b'],
        'onclick' => ['OnClick', 'm', 'TNotifyEvent'],
        'onClick' => ['OnClick', 'm', 'TNotifyEvent'],
        'oncontextpopup' => ['OnContextPopup', 'm'],
        'onContextPopup' => ['OnContextPopup', 'm'],
        'ondblclick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'onDblClick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'ondockdrop' => ['OnDockDrop', 'm'],
        'onDockDrop' => ['OnDockDrop', 'm'],
        'ondockover' => ['OnDockOver', 'm'],
        'onDockOver' => ['OnDockOver', 'm'],
        'ondragdrop' => ['OnDragDrop', 'm'],
        'onDragDrop' => ['OnDragDrop', 'm'],
        'ondragover' => ['OnDragOver', 'm'],
        'onDragOver' => ['OnDragOver', 'm'],
        'onenddock' => ['OnEndDock', 'm'],
        'onEndDock' => ['OnEndDock', 'm'],
        'onenddrag' => ['OnEndDrag', 'm'],
        'onEndDrag' => ['OnEndDrag', 'm'],
        'onenter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onEnter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onexit' => ['OnExit', 'm', 'TNotifyEvent'],
        'onExit' => ['OnExit', 'm', 'TNotifyEvent'],
        'ongetsiteinfo' => ['OnGetSiteInfo', 'm'],
        'onGetSiteInfo' => ['OnGetSiteInfo', 'm'],
        'onmouseactivate' => ['OnMouseActivate', 'm'],
        'onMouseActivate' => ['OnMouseActivate', 'm'],
        'onmousedown' => ['OnMouseDown', 'm'],
        'onMouseDown' => ['OnMouseDown', 'm'],
        'onmouseenter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onMouseEnter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onmouseleave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onMouseLeave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onmousemove' => ['OnMouseMove', 'm'],
        'onMouseMove' => ['OnMouseMove', 'm'],
        'onmouseup' => ['OnMouseUp', 'm'],
        'onMouseUp' => ['OnMouseUp', 'm'],
        'onstartdock' => ['OnStartDock', 'm'],
        'onStartDock' => ['OnStartDock', 'm'],
        'onstartdrag' => ['OnStartDrag', 'm'],
        'onStartDrag' => ['OnStartDrag', 'm'],
        'onundock' => ['OnUnDock', 'm'],
        'onUnDock' => ['OnUnDock', 'm'],
    ];
}

/**
 * TMargins (creatable by name).
 *
 * @property int $left TMarginSize
 * @property int $top TMarginSize
 * @property int $right TMarginSize
 * @property int $bottom TMarginSize
 */
class TMargins extends TPersistent
{
    const NATIVE = 'TMargins';
    const REGISTERED = true;
    const PROPS = [
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'right' => ['Right', 'i'],
        'bottom' => ['Bottom', 'i'],
    ];
}

/**
 * TPadding (creatable by name).
 *
 * @property int $left TMarginSize
 * @property int $top TMarginSize
 * @property int $right TMarginSize
 * @property int $bottom TMarginSize
 */
class TPadding extends TMargins
{
    const NATIVE = 'TPadding';
    const REGISTERED = true;
    const PROPS = [
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'right' => ['Right', 'i'],
        'bottom' => ['Bottom', 'i'],
    ];
}

/**
 * TScrollBar (creatable by name).
 *
 * @property string $align one of alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom
 * @property string[] $anchors set of akLeft, akTop, akRight, akBottom
 * @property string $biDiMode one of bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly
 * @property TSizeConstraints|null $constraints TSizeConstraints
 * @property bool $ctl3D Boolean
 * @property bool $doubleBuffered Boolean
 * @property int $dragCursor TCursor
 * @property string $dragKind one of dkDrag, dkDock
 * @property string $dragMode one of dmManual, dmAutomatic
 * @property bool $enabled Boolean
 * @property string $kind one of sbHorizontal, sbVertical
 * @property int $largeChange TScrollBarInc
 * @property int $max Integer
 * @property int $min Integer
 * @property int $pageSize Integer
 * @property bool $parentBiDiMode Boolean
 * @property bool $parentCtl3D Boolean
 * @property bool $parentDoubleBuffered Boolean
 * @property bool $parentShowHint Boolean
 * @property TPopupMenu|null $popupMenu TPopupMenu
 * @property int $position Integer
 * @property bool $showHint Boolean
 * @property int $smallChange TScrollBarInc
 * @property int $tabOrder TTabOrder
 * @property bool $tabStop Boolean
 * @property bool $visible Boolean
 * @property callable|null $onChange event TNotifyEvent
 * @property callable|null $onContextPopup event TContextPopupEvent
 * @property callable|null $onDragDrop event TDragDropEvent
 * @property callable|null $onDragOver event TDragOverEvent
 * @property callable|null $onEndDock event TEndDragEvent
 * @property callable|null $onEndDrag event TEndDragEvent
 * @property callable|null $onEnter event TNotifyEvent
 * @property callable|null $onExit event TNotifyEvent
 * @property callable|null $onKeyDown event TKeyEvent
 * @property callable|null $onKeyPress event TKeyPressEvent
 * @property callable|null $onKeyUp event TKeyEvent
 * @property callable|null $onScroll event TScrollEvent
 * @property callable|null $onStartDock event TStartDockEvent
 * @property callable|null $onStartDrag event TStartDragEvent
 */
class TScrollBar extends TWinControl
{
    const NATIVE = 'TScrollBar';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
        'align' => ['Align', 'e'],
        'anchors' => ['Anchors', 'S'],
        'bidimode' => ['BiDiMode', 'e'],
        'biDiMode' => ['BiDiMode', 'e'],
        'constraints' => ['Constraints', 'o', 'TSizeConstraints'],
        'ctl3d' => ['Ctl3D', 'b'],
        'ctl3D' => ['Ctl3D', 'b'],
        'doublebuffered' => ['DoubleBuffered', 'b'],
        'doubleBuffered' => ['DoubleBuffered', 'b'],
        'dragcursor' => ['DragCursor', 'i'],
        'dragCursor' => ['DragCursor', 'i'],
        'dragkind' => ['DragKind', 'e'],
        'dragKind' => ['DragKind', 'e'],
        'dragmode' => ['DragMode', 'e'],
        'dragMode' => ['DragMode', 'e'],
        'enabled' => ['Enabled', 'b'],
        'kind' => ['Kind', 'e'],
        'largechange' => ['LargeChange', 'i'],
        'largeChange' => ['LargeChange', 'i'],
        'max' => ['Max', 'i'],
        'min' => ['Min', 'i'],
        'pagesize' => ['PageSize', 'i'],
        'pageSize' => ['PageSize', 'i'],
        'parentbidimode' => ['ParentBiDiMode', 'b'],
        'parentBiDiMode' => ['ParentBiDiMode', 'b'],
        'parentctl3d' => ['ParentCtl3D', 'b'],
        'parentCtl3D' => ['ParentCtl3D', 'b'],
        'parentdoublebuffered' => ['ParentDoubleBuffered', 'b'],
        'parentDoubleBuffered' => ['ParentDoubleBuffered', 'b'],
        'parentshowhint' => ['ParentShowHint', 'b'],
        'parentShowHint' => ['ParentShowHint', 'b'],
        'popupmenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'popupMenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'position' => ['Position', 'i'],
        'showhint' => ['ShowHint', 'b'],
        'showHint' => ['ShowHint', 'b'],
        'smallchange' => ['SmallChange', 'i'],
        'smallChange' => ['SmallChange', 'i'],
        'taborder' => ['TabOrder', 'i'],
        'tabOrder' => ['TabOrder', 'i'],
        'tabstop' => ['TabStop', 'b'],
        'tabStop' => ['TabStop', 'b'],
        'visible' => ['Visible', 'b'],
        'onchange' => ['OnChange', 'm', 'TNotifyEvent'],
        'onChange' => ['OnChange', 'm', 'TNotifyEvent'],
        'oncontextpopup' => ['OnContextPopup', 'm'],
        'onContextPopup' => ['OnContextPopup', 'm'],
        'ondragdrop' => ['OnDragDrop', 'm'],
        'onDragDrop' => ['OnDragDrop', 'm'],
        'ondragover' => ['OnDragOver', 'm'],
        'onDragOver' => ['OnDragOver', 'm'],
        'onenddock' => ['OnEndDock', 'm'],
        'onEndDock' => ['OnEndDock', 'm'],
        'onenddrag' => ['OnEndDrag', 'm'],
        'onEndDrag' => ['OnEndDrag', 'm'],
        'onenter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onEnter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onexit' => ['OnExit', 'm', 'TNotifyEvent'],
        'onExit' => ['OnExit', 'm', 'TNotifyEvent'],
        'onkeydown' => ['OnKeyDown', 'm'],
        'onKeyDown' => ['OnKeyDown', 'm'],
        'onkeypress' => ['OnKeyPress', 'm'],
        'onKeyPress' => ['OnKeyPress', 'm'],
        'onkeyup' => ['OnKeyUp', 'm'],
        'onKeyUp' => ['OnKeyUp', 'm'],
        'onscroll' => ['OnScroll', 'm'],
        'onScroll' => ['OnScroll', 'm'],
        'onstartdock' => ['OnStartDock', 'm'],
        'onStartDock' => ['OnStartDock', 'm'],
        'onstartdrag' => ['OnStartDrag', 'm'],
        'onStartDrag' => ['OnStartDrag', 'm'],
    ];
}

/**
 * TGraphic (creatable by name).
 *
 */
class TGraphic extends TPersistent
{
    const NATIVE = 'TGraphic';
    const REGISTERED = true;
    const PROPS = [
    ];
}

/**
 * TPNGObject (creatable by name).
 *
 */
class TPNGObject extends TGraphic
{
    const NATIVE = 'TPNGObject';
    const REGISTERED = true;
    const PROPS = [
    ];
}

/**
 * TCustomEdit (creatable by name).
 *
 */
class TCustomEdit extends TWinControl
{
    const NATIVE = 'TCustomEdit';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
    ];
}

/**
 * TEdit (creatable by name).
 *
 * @property string $align one of alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom
 * @property string[] $anchors set of akLeft, akTop, akRight, akBottom
 * @property bool $autoSelect Boolean
 * @property bool $autoSize Boolean
 * @property string $biDiMode one of bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly
 * @property string $borderStyle one of bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin
 * @property string $charCase one of ecNormal, ecUpperCase, ecLowerCase
 * @property int $color TColor
 * @property TSizeConstraints|null $constraints TSizeConstraints
 * @property bool $ctl3D Boolean
 * @property bool $doubleBuffered Boolean
 * @property int $dragCursor TCursor
 * @property string $dragKind one of dkDrag, dkDock
 * @property string $dragMode one of dmManual, dmAutomatic
 * @property bool $enabled Boolean
 * @property TFont|null $font TFont
 * @property bool $hideSelection Boolean
 * @property int $maxLength Integer
 * @property bool $oemConvert Boolean
 * @property bool $parentBiDiMode Boolean
 * @property bool $parentColor Boolean
 * @property bool $parentCtl3D Boolean
 * @property bool $parentDoubleBuffered Boolean
 * @property bool $parentFont Boolean
 * @property bool $parentShowHint Boolean
 * @property int $passwordChar Char
 * @property TPopupMenu|null $popupMenu TPopupMenu
 * @property bool $readOnly Boolean
 * @property bool $showHint Boolean
 * @property int $tabOrder TTabOrder
 * @property bool $tabStop Boolean
 * @property string $text TCaption
 * @property bool $visible Boolean
 * @property callable|null $onChange event TNotifyEvent
 * @property callable|null $onClick event TNotifyEvent
 * @property callable|null $onContextPopup event TContextPopupEvent
 * @property callable|null $onDblClick event TNotifyEvent
 * @property callable|null $onDragDrop event TDragDropEvent
 * @property callable|null $onDragOver event TDragOverEvent
 * @property callable|null $onEndDock event TEndDragEvent
 * @property callable|null $onEndDrag event TEndDragEvent
 * @property callable|null $onEnter event TNotifyEvent
 * @property callable|null $onExit event TNotifyEvent
 * @property callable|null $onKeyDown event TKeyEvent
 * @property callable|null $onKeyPress event TKeyPressEvent
 * @property callable|null $onKeyUp event TKeyEvent
 * @property callable|null $onMouseActivate event TMouseActivateEvent
 * @property callable|null $onMouseDown event TMouseEvent
 * @property callable|null $onMouseEnter event TNotifyEvent
 * @property callable|null $onMouseLeave event TNotifyEvent
 * @property callable|null $onMouseMove event TMouseMoveEvent
 * @property callable|null $onMouseUp event TMouseEvent
 * @property callable|null $onStartDock event TStartDockEvent
 * @property callable|null $onStartDrag event TStartDragEvent
 * @property string $textHint string
 * @property string $alignment one of taLeftJustify, taRightJustify, taCenter
 * @property int $colorOnEnter TColor
 * @property int $fontColorOnEnter TColor
 * @property bool $tabOnEnter Boolean
 * @property int $marginLeft Integer
 * @property int $marginRight Integer
 * @property callable|null $onFocus event TNotifyEvent
 * @property callable|null $onBlur event TNotifyEvent
 */
class TEdit extends TCustomEdit
{
    const NATIVE = 'TEdit';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
        'align' => ['Align', 'e'],
        'anchors' => ['Anchors', 'S'],
        'autoselect' => ['AutoSelect', 'b'],
        'autoSelect' => ['AutoSelect', 'b'],
        'autosize' => ['AutoSize', 'b'],
        'autoSize' => ['AutoSize', 'b'],
        'bidimode' => ['BiDiMode', 'e'],
        'biDiMode' => ['BiDiMode', 'e'],
        'borderstyle' => ['BorderStyle', 'e'],
        'borderStyle' => ['BorderStyle', 'e'],
        'charcase' => ['CharCase', 'e'],
        'charCase' => ['CharCase', 'e'],
        'color' => ['Color', 'i'],
        'constraints' => ['Constraints', 'o', 'TSizeConstraints'],
        'ctl3d' => ['Ctl3D', 'b'],
        'ctl3D' => ['Ctl3D', 'b'],
        'doublebuffered' => ['DoubleBuffered', 'b'],
        'doubleBuffered' => ['DoubleBuffered', 'b'],
        'dragcursor' => ['DragCursor', 'i'],
        'dragCursor' => ['DragCursor', 'i'],
        'dragkind' => ['DragKind', 'e'],
        'dragKind' => ['DragKind', 'e'],
        'dragmode' => ['DragMode', 'e'],
        'dragMode' => ['DragMode', 'e'],
        'enabled' => ['Enabled', 'b'],
        'font' => ['Font', 'o', 'TFont'],
        'hideselection' => ['HideSelection', 'b'],
        'hideSelection' => ['HideSelection', 'b'],
        'maxlength' => ['MaxLength', 'i'],
        'maxLength' => ['MaxLength', 'i'],
        'oemconvert' => ['OEMConvert', 'b'],
        'oemConvert' => ['OEMConvert', 'b'],
        'parentbidimode' => ['ParentBiDiMode', 'b'],
        'parentBiDiMode' => ['ParentBiDiMode', 'b'],
        'parentcolor' => ['ParentColor', 'b'],
        'parentColor' => ['ParentColor', 'b'],
        'parentctl3d' => ['ParentCtl3D', 'b'],
        'parentCtl3D' => ['ParentCtl3D', 'b'],
        'parentdoublebuffered' => ['ParentDoubleBuffered', 'b'],
        'parentDoubleBuffered' => ['ParentDoubleBuffered', 'b'],
        'parentfont' => ['ParentFont', 'b'],
        'parentFont' => ['ParentFont', 'b'],
        'parentshowhint' => ['ParentShowHint', 'b'],
        'parentShowHint' => ['ParentShowHint', 'b'],
        'passwordchar' => ['PasswordChar', 'i'],
        'passwordChar' => ['PasswordChar', 'i'],
        'popupmenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'popupMenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'readonly' => ['ReadOnly', 'b'],
        'readOnly' => ['ReadOnly', 'b'],
        'showhint' => ['ShowHint', 'b'],
        'showHint' => ['ShowHint', 'b'],
        'taborder' => ['TabOrder', 'i'],
        'tabOrder' => ['TabOrder', 'i'],
        'tabstop' => ['TabStop', 'b'],
        'tabStop' => ['TabStop', 'b'],
        'text' => ['Text', 's'],
        'visible' => ['Visible', 'b'],
        'onchange' => ['OnChange', 'm', 'TNotifyEvent'],
        'onChange' => ['OnChange', 'm', 'TNotifyEvent'],
        'onclick' => ['OnClick', 'm', 'TNotifyEvent'],
        'onClick' => ['OnClick', 'm', 'TNotifyEvent'],
        'oncontextpopup' => ['OnContextPopup', 'm'],
        'onContextPopup' => ['OnContextPopup', 'm'],
        'ondblclick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'onDblClick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'ondragdrop' => ['OnDragDrop', 'm'],
        'onDragDrop' => ['OnDragDrop', 'm'],
        'ondragover' => ['OnDragOver', 'm'],
        'onDragOver' => ['OnDragOver', 'm'],
        'onenddock' => ['OnEndDock', 'm'],
        'onEndDock' => ['OnEndDock', 'm'],
        'onenddrag' => ['OnEndDrag', 'm'],
        'onEndDrag' => ['OnEndDrag', 'm'],
        'onenter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onEnter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onexit' => ['OnExit', 'm', 'TNotifyEvent'],
        'onExit' => ['OnExit', 'm', 'TNotifyEvent'],
        'onkeydown' => ['OnKeyDown', 'm'],
        'onKeyDown' => ['OnKeyDown', 'm'],
        'onkeypress' => ['OnKeyPress', 'm'],
        'onKeyPress' => ['OnKeyPress', 'm'],
        'onkeyup' => ['OnKeyUp', 'm'],
        'onKeyUp' => ['OnKeyUp', 'm'],
        'onmouseactivate' => ['OnMouseActivate', 'm'],
        'onMouseActivate' => ['OnMouseActivate', 'm'],
        'onmousedown' => ['OnMouseDown', 'm'],
        'onMouseDown' => ['OnMouseDown', 'm'],
        'onmouseenter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onMouseEnter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onmouseleave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onMouseLeave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onmousemove' => ['OnMouseMove', 'm'],
        'onMouseMove' => ['OnMouseMove', 'm'],
        'onmouseup' => ['OnMouseUp', 'm'],
        'onMouseUp' => ['OnMouseUp', 'm'],
        'onstartdock' => ['OnStartDock', 'm'],
        'onStartDock' => ['OnStartDock', 'm'],
        'onstartdrag' => ['OnStartDrag', 'm'],
        'onStartDrag' => ['OnStartDrag', 'm'],
        'texthint' => ['TextHint', 's'],
        'textHint' => ['TextHint', 's'],
        'alignment' => ['Alignment', 'e'],
        'coloronenter' => ['ColorOnEnter', 'i'],
        'colorOnEnter' => ['ColorOnEnter', 'i'],
        'fontcoloronenter' => ['FontColorOnEnter', 'i'],
        'fontColorOnEnter' => ['FontColorOnEnter', 'i'],
        'tabonenter' => ['TabOnEnter', 'b'],
        'tabOnEnter' => ['TabOnEnter', 'b'],
        'marginleft' => ['MarginLeft', 'i'],
        'marginLeft' => ['MarginLeft', 'i'],
        'marginright' => ['MarginRight', 'i'],
        'marginRight' => ['MarginRight', 'i'],
        'onfocus' => ['OnFocus', 'm', 'TNotifyEvent'],
        'onFocus' => ['OnFocus', 'm', 'TNotifyEvent'],
        'onblur' => ['OnBlur', 'm', 'TNotifyEvent'],
        'onBlur' => ['OnBlur', 'm', 'TNotifyEvent'],
    ];
}

/**
 * TCustomMemo (creatable by name).
 *
 */
class TCustomMemo extends TCustomEdit
{
    const NATIVE = 'TCustomMemo';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
    ];
}

/**
 * TMemo (creatable by name).
 *
 * @property string $align one of alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom
 * @property string $alignment one of taLeftJustify, taRightJustify, taCenter
 * @property string[] $anchors set of akLeft, akTop, akRight, akBottom
 * @property string $biDiMode one of bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly
 * @property string $borderStyle one of bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin
 * @property string $charCase one of ecNormal, ecUpperCase, ecLowerCase
 * @property int $color TColor
 * @property TSizeConstraints|null $constraints TSizeConstraints
 * @property bool $ctl3D Boolean
 * @property bool $doubleBuffered Boolean
 * @property int $dragCursor TCursor
 * @property string $dragKind one of dkDrag, dkDock
 * @property string $dragMode one of dmManual, dmAutomatic
 * @property bool $enabled Boolean
 * @property TFont|null $font TFont
 * @property bool $hideSelection Boolean
 * @property TStrings|null $lines TStrings
 * @property int $maxLength Integer
 * @property bool $oemConvert Boolean
 * @property bool $parentBiDiMode Boolean
 * @property bool $parentColor Boolean
 * @property bool $parentCtl3D Boolean
 * @property bool $parentDoubleBuffered Boolean
 * @property bool $parentFont Boolean
 * @property bool $parentShowHint Boolean
 * @property TPopupMenu|null $popupMenu TPopupMenu
 * @property bool $readOnly Boolean
 * @property string $scrollBars one of ssNone, ssHorizontal, ssVertical, ssBoth
 * @property bool $showHint Boolean
 * @property int $tabOrder TTabOrder
 * @property bool $tabStop Boolean
 * @property bool $visible Boolean
 * @property bool $wantReturns Boolean
 * @property bool $wantTabs Boolean
 * @property bool $wordWrap Boolean
 * @property callable|null $onChange event TNotifyEvent
 * @property callable|null $onClick event TNotifyEvent
 * @property callable|null $onContextPopup event TContextPopupEvent
 * @property callable|null $onDblClick event TNotifyEvent
 * @property callable|null $onDragDrop event TDragDropEvent
 * @property callable|null $onDragOver event TDragOverEvent
 * @property callable|null $onEndDock event TEndDragEvent
 * @property callable|null $onEndDrag event TEndDragEvent
 * @property callable|null $onEnter event TNotifyEvent
 * @property callable|null $onExit event TNotifyEvent
 * @property callable|null $onKeyDown event TKeyEvent
 * @property callable|null $onKeyPress event TKeyPressEvent
 * @property callable|null $onKeyUp event TKeyEvent
 * @property callable|null $onMouseActivate event TMouseActivateEvent
 * @property callable|null $onMouseDown event TMouseEvent
 * @property callable|null $onMouseEnter event TNotifyEvent
 * @property callable|null $onMouseLeave event TNotifyEvent
 * @property callable|null $onMouseMove event TMouseMoveEvent
 * @property callable|null $onMouseUp event TMouseEvent
 * @property callable|null $onStartDock event TStartDockEvent
 * @property callable|null $onStartDrag event TStartDragEvent
 * @property bool $tabOnEnter Boolean
 * @property callable|null $onFocus event TNotifyEvent
 * @property callable|null $onBlur event TNotifyEvent
 */
class TMemo extends TCustomMemo
{
    const NATIVE = 'TMemo';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
        'align' => ['Align', 'e'],
        'alignment' => ['Alignment', 'e'],
        'anchors' => ['Anchors', 'S'],
        'bidimode' => ['BiDiMode', 'e'],
        'biDiMode' => ['BiDiMode', 'e'],
        'borderstyle' => ['BorderStyle', 'e'],
        'borderStyle' => ['BorderStyle', 'e'],
        'charcase' => ['CharCase', 'e'],
        'charCase' => ['CharCase', 'e'],
        'color' => ['Color', 'i'],
        'constraints' => ['Constraints', 'o', 'TSizeConstraints'],
        'ctl3d' => ['Ctl3D', 'b'],
        'ctl3D' => ['Ctl3D', 'b'],
        'doublebuffered' => ['DoubleBuffered', 'b'],
        'doubleBuffered' => ['DoubleBuffered', 'b'],
        'dragcursor' => ['DragCursor', 'i'],
        'dragCursor' => ['DragCursor', 'i'],
        'dragkind' => ['DragKind', 'e'],
        'dragKind' => ['DragKind', 'e'],
        'dragmode' => ['DragMode', 'e'],
        'dragMode' => ['DragMode', 'e'],
        'enabled' => ['Enabled', 'b'],
        'font' => ['Font', 'o', 'TFont'],
        'hideselection' => ['HideSelection', 'b'],
        'hideSelection' => ['HideSelection', 'b'],
        'lines' => ['Lines', 'o', 'TStrings'],
        'maxlength' => ['MaxLength', 'i'],
        'maxLength' => ['MaxLength', 'i'],
        'oemconvert' => ['OEMConvert', 'b'],
        'oemConvert' => ['OEMConvert', 'b'],
        'parentbidimode' => ['ParentBiDiMode', 'b'],
        'parentBiDiMode' => ['ParentBiDiMode', 'b'],
        'parentcolor' => ['ParentColor', 'b'],
        'parentColor' => ['ParentColor', 'b'],
        'parentctl3d' => ['ParentCtl3D', 'b'],
        'parentCtl3D' => ['ParentCtl3D', 'b'],
        'parentdoublebuffered' => ['ParentDoubleBuffered', 'b'],
        'parentDoubleBuffered' => ['ParentDoubleBuffered', 'b'],
        'parentfont' => ['ParentFont', 'b'],
        'parentFont' => ['ParentFont', 'b'],
        'parentshowhint' => ['ParentShowHint', 'b'],
        'parentShowHint' => ['ParentShowHint', 'b'],
        'popupmenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'popupMenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'readonly' => ['ReadOnly', 'b'],
        'readOnly' => ['ReadOnly', 'b'],
        'scrollbars' => ['ScrollBars', 'e'],
        'scrollBars' => ['ScrollBars', 'e'],
        'showhint' => ['ShowHint', 'b'],
        'showHint' => ['ShowHint', 'b'],
        'taborder' => ['TabOrder', 'i'],
        'tabOrder' => ['TabOrder', 'i'],
        'tabstop' => ['TabStop', 'b'],
        'tabStop' => ['TabStop', 'b'],
        'visible' => ['Visible', 'b'],
        'wantreturns' => ['WantReturns', 'b'],
        'wantReturns' => ['WantReturns', 'b'],
        'wanttabs' => ['WantTabs', 'b'],
        'wantTabs' => ['WantTabs', 'b'],
        'wordwrap' => ['WordWrap', 'b'],
        'wordWrap' => ['WordWrap', 'b'],
        'onchange' => ['OnChange', 'm', 'TNotifyEvent'],
        'onChange' => ['OnChange', 'm', 'TNotifyEvent'],
        'onclick' => ['OnClick', 'm', 'TNotifyEvent'],
        'onClick' => ['OnClick', 'm', 'TNotifyEvent'],
        'oncontextpopup' => ['OnContextPopup', 'm'],
        'onContextPopup' => ['OnContextPopup', 'm'],
        'ondblclick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'onDblClick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'ondragdrop' => ['OnDragDrop', 'm'],
        'onDragDrop' => ['OnDragDrop', 'm'],
        'ondragover' => ['OnDragOver', 'm'],
        'onDragOver' => ['OnDragOver', 'm'],
        'onenddock' => ['OnEndDock', 'm'],
        'onEndDock' => ['OnEndDock', 'm'],
        'onenddrag' => ['OnEndDrag', 'm'],
        'onEndDrag' => ['OnEndDrag', 'm'],
        'onenter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onEnter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onexit' => ['OnExit', 'm', 'TNotifyEvent'],
        'onExit' => ['OnExit', 'm', 'TNotifyEvent'],
        'onkeydown' => ['OnKeyDown', 'm'],
        'onKeyDown' => ['OnKeyDown', 'm'],
        'onkeypress' => ['OnKeyPress', 'm'],
        'onKeyPress' => ['OnKeyPress', 'm'],
        'onkeyup' => ['OnKeyUp', 'm'],
        'onKeyUp' => ['OnKeyUp', 'm'],
        'onmouseactivate' => ['OnMouseActivate', 'm'],
        'onMouseActivate' => ['OnMouseActivate', 'm'],
        'onmousedown' => ['OnMouseDown', 'm'],
        'onMouseDown' => ['OnMouseDown', 'm'],
        'onmouseenter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onMouseEnter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onmouseleave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onMouseLeave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onmousemove' => ['OnMouseMove', 'm'],
        'onMouseMove' => ['OnMouseMove', 'm'],
        'onmouseup' => ['OnMouseUp', 'm'],
        'onMouseUp' => ['OnMouseUp', 'm'],
        'onstartdock' => ['OnStartDock', 'm'],
        'onStartDock' => ['OnStartDock', 'm'],
        'onstartdrag' => ['OnStartDrag', 'm'],
        'onStartDrag' => ['OnStartDrag', 'm'],
        'tabonenter' => ['TabOnEnter', 'b'],
        'tabOnEnter' => ['TabOnEnter', 'b'],
        'onfocus' => ['OnFocus', 'm', 'TNotifyEvent'],
        'onFocus' => ['OnFocus', 'm', 'TNotifyEvent'],
        'onblur' => ['OnBlur', 'm', 'TNotifyEvent'],
        'onBlur' => ['OnBlur', 'm', 'TNotifyEvent'],
    ];
}

/**
 * TCustomListBox (creatable by name).
 *
 * @method int selected(?int $index = null) The selected line's index (-1 for none); sets it when given.
 */
class TCustomListBox extends TWinControl
{
    use TCustomListBoxMethods;

    const NATIVE = 'TCustomListBox';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
    ];
}

/**
 * TListBox (creatable by name).
 *
 * @property string $style one of lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable, lbVirtual, lbVirtualOwnerDraw
 * @property bool $autoComplete Boolean
 * @property string $align one of alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom
 * @property string[] $anchors set of akLeft, akTop, akRight, akBottom
 * @property string $biDiMode one of bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly
 * @property string $borderStyle one of bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin
 * @property int $color TColor
 * @property int $columns Integer
 * @property TSizeConstraints|null $constraints TSizeConstraints
 * @property bool $ctl3D Boolean
 * @property bool $doubleBuffered Boolean
 * @property int $dragCursor TCursor
 * @property string $dragKind one of dkDrag, dkDock
 * @property string $dragMode one of dmManual, dmAutomatic
 * @property bool $enabled Boolean
 * @property bool $extendedSelect Boolean
 * @property TFont|null $font TFont
 * @property bool $integralHeight Boolean
 * @property int $itemHeight Integer
 * @property int $itemIndex Integer
 * @property TStrings|null $items TStrings
 * @property bool $multiSelect Boolean
 * @property bool $parentBiDiMode Boolean
 * @property bool $parentColor Boolean
 * @property bool $parentCtl3D Boolean
 * @property bool $parentDoubleBuffered Boolean
 * @property bool $parentFont Boolean
 * @property bool $parentShowHint Boolean
 * @property TPopupMenu|null $popupMenu TPopupMenu
 * @property int $scrollWidth Integer
 * @property bool $showHint Boolean
 * @property bool $sorted Boolean
 * @property int $tabOrder TTabOrder
 * @property bool $tabStop Boolean
 * @property int $tabWidth Integer
 * @property bool $visible Boolean
 * @property callable|null $onClick event TNotifyEvent
 * @property callable|null $onContextPopup event TContextPopupEvent
 * @property callable|null $onData event TLBGetDataEvent
 * @property callable|null $onDblClick event TNotifyEvent
 * @property callable|null $onDragDrop event TDragDropEvent
 * @property callable|null $onDragOver event TDragOverEvent
 * @property callable|null $onDrawItem event TDrawItemEvent
 * @property callable|null $onEndDock event TEndDragEvent
 * @property callable|null $onEndDrag event TEndDragEvent
 * @property callable|null $onEnter event TNotifyEvent
 * @property callable|null $onExit event TNotifyEvent
 * @property callable|null $onKeyDown event TKeyEvent
 * @property callable|null $onKeyPress event TKeyPressEvent
 * @property callable|null $onKeyUp event TKeyEvent
 * @property callable|null $onMeasureItem event TMeasureItemEvent
 * @property callable|null $onMouseActivate event TMouseActivateEvent
 * @property callable|null $onMouseDown event TMouseEvent
 * @property callable|null $onMouseEnter event TNotifyEvent
 * @property callable|null $onMouseLeave event TNotifyEvent
 * @property callable|null $onMouseMove event TMouseMoveEvent
 * @property callable|null $onMouseUp event TMouseEvent
 * @property callable|null $onStartDock event TStartDockEvent
 * @property callable|null $onStartDrag event TStartDragEvent
 * @property string $alignment one of taLeftJustify, taRightJustify, taCenter
 * @property bool $borderSelected Boolean
 * @property int $twoColor TColor
 * @property int $twoFontColor TColor
 * @property int $marginLeft Integer
 * @property bool $readOnly Boolean
 * @property callable|null $onFocus event TNotifyEvent
 * @property callable|null $onBlur event TNotifyEvent
 */
class TListBox extends TCustomListBox
{
    const NATIVE = 'TListBox';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
        'style' => ['Style', 'e'],
        'autocomplete' => ['AutoComplete', 'b'],
        'autoComplete' => ['AutoComplete', 'b'],
        'align' => ['Align', 'e'],
        'anchors' => ['Anchors', 'S'],
        'bidimode' => ['BiDiMode', 'e'],
        'biDiMode' => ['BiDiMode', 'e'],
        'borderstyle' => ['BorderStyle', 'e'],
        'borderStyle' => ['BorderStyle', 'e'],
        'color' => ['Color', 'i'],
        'columns' => ['Columns', 'i'],
        'constraints' => ['Constraints', 'o', 'TSizeConstraints'],
        'ctl3d' => ['Ctl3D', 'b'],
        'ctl3D' => ['Ctl3D', 'b'],
        'doublebuffered' => ['DoubleBuffered', 'b'],
        'doubleBuffered' => ['DoubleBuffered', 'b'],
        'dragcursor' => ['DragCursor', 'i'],
        'dragCursor' => ['DragCursor', 'i'],
        'dragkind' => ['DragKind', 'e'],
        'dragKind' => ['DragKind', 'e'],
        'dragmode' => ['DragMode', 'e'],
        'dragMode' => ['DragMode', 'e'],
        'enabled' => ['Enabled', 'b'],
        'extendedselect' => ['ExtendedSelect', 'b'],
        'extendedSelect' => ['ExtendedSelect', 'b'],
        'font' => ['Font', 'o', 'TFont'],
        'integralheight' => ['IntegralHeight', 'b'],
        'integralHeight' => ['IntegralHeight', 'b'],
        'itemheight' => ['ItemHeight', 'i'],
        'itemHeight' => ['ItemHeight', 'i'],
        'itemindex' => ['ItemIndex', 'i'],
        'itemIndex' => ['ItemIndex', 'i'],
        'items' => ['Items', 'o', 'TStrings'],
        'multiselect' => ['MultiSelect', 'b'],
        'multiSelect' => ['MultiSelect', 'b'],
        'parentbidimode' => ['ParentBiDiMode', 'b'],
        'parentBiDiMode' => ['ParentBiDiMode', 'b'],
        'parentcolor' => ['ParentColor', 'b'],
        'parentColor' => ['ParentColor', 'b'],
        'parentctl3d' => ['ParentCtl3D', 'b'],
        'parentCtl3D' => ['ParentCtl3D', 'b'],
        'parentdoublebuffered' => ['ParentDoubleBuffered', 'b'],
        'parentDoubleBuffered' => ['ParentDoubleBuffered', 'b'],
        'parentfont' => ['ParentFont', 'b'],
        'parentFont' => ['ParentFont', 'b'],
        'parentshowhint' => ['ParentShowHint', 'b'],
        'parentShowHint' => ['ParentShowHint', 'b'],
        'popupmenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'popupMenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'scrollwidth' => ['ScrollWidth', 'i'],
        'scrollWidth' => ['ScrollWidth', 'i'],
        'showhint' => ['ShowHint', 'b'],
        'showHint' => ['ShowHint', 'b'],
        'sorted' => ['Sorted', 'b'],
        'taborder' => ['TabOrder', 'i'],
        'tabOrder' => ['TabOrder', 'i'],
        'tabstop' => ['TabStop', 'b'],
        'tabStop' => ['TabStop', 'b'],
        'tabwidth' => ['TabWidth', 'i'],
        'tabWidth' => ['TabWidth', 'i'],
        'visible' => ['Visible', 'b'],
        'onclick' => ['OnClick', 'm', 'TNotifyEvent'],
        'onClick' => ['OnClick', 'm', 'TNotifyEvent'],
        'oncontextpopup' => ['OnContextPopup', 'm'],
        'onContextPopup' => ['OnContextPopup', 'm'],
        'ondata' => ['OnData', 'm'],
        'onData' => ['OnData', 'm'],
        'ondblclick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'onDblClick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'ondragdrop' => ['OnDragDrop', 'm'],
        'onDragDrop' => ['OnDragDrop', 'm'],
        'ondragover' => ['OnDragOver', 'm'],
        'onDragOver' => ['OnDragOver', 'm'],
        'ondrawitem' => ['OnDrawItem', 'm'],
        'onDrawItem' => ['OnDrawItem', 'm'],
        'onenddock' => ['OnEndDock', 'm'],
        'onEndDock' => ['OnEndDock', 'm'],
        'onenddrag' => ['OnEndDrag', 'm'],
        'onEndDrag' => ['OnEndDrag', 'm'],
        'onenter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onEnter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onexit' => ['OnExit', 'm', 'TNotifyEvent'],
        'onExit' => ['OnExit', 'm', 'TNotifyEvent'],
        'onkeydown' => ['OnKeyDown', 'm'],
        'onKeyDown' => ['OnKeyDown', 'm'],
        'onkeypress' => ['OnKeyPress', 'm'],
        'onKeyPress' => ['OnKeyPress', 'm'],
        'onkeyup' => ['OnKeyUp', 'm'],
        'onKeyUp' => ['OnKeyUp', 'm'],
        'onmeasureitem' => ['OnMeasureItem', 'm'],
        'onMeasureItem' => ['OnMeasureItem', 'm'],
        'onmouseactivate' => ['OnMouseActivate', 'm'],
        'onMouseActivate' => ['OnMouseActivate', 'm'],
        'onmousedown' => ['OnMouseDown', 'm'],
        'onMouseDown' => ['OnMouseDown', 'm'],
        'onmouseenter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onMouseEnter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onmouseleave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onMouseLeave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onmousemove' => ['OnMouseMove', 'm'],
        'onMouseMove' => ['OnMouseMove', 'm'],
        'onmouseup' => ['OnMouseUp', 'm'],
        'onMouseUp' => ['OnMouseUp', 'm'],
        'onstartdock' => ['OnStartDock', 'm'],
        'onStartDock' => ['OnStartDock', 'm'],
        'onstartdrag' => ['OnStartDrag', 'm'],
        'onStartDrag' => ['OnStartDrag', 'm'],
        'alignment' => ['Alignment', 'e'],
        'borderselected' => ['BorderSelected', 'b'],
        'borderSelected' => ['BorderSelected', 'b'],
        'twocolor' => ['TwoColor', 'i'],
        'twoColor' => ['TwoColor', 'i'],
        'twofontcolor' => ['TwoFontColor', 'i'],
        'twoFontColor' => ['TwoFontColor', 'i'],
        'marginleft' => ['MarginLeft', 'i'],
        'marginLeft' => ['MarginLeft', 'i'],
        'readonly' => ['ReadOnly', 'b'],
        'readOnly' => ['ReadOnly', 'b'],
        'onfocus' => ['OnFocus', 'm', 'TNotifyEvent'],
        'onFocus' => ['OnFocus', 'm', 'TNotifyEvent'],
        'onblur' => ['OnBlur', 'm', 'TNotifyEvent'],
        'onBlur' => ['OnBlur', 'm', 'TNotifyEvent'],
    ];
}

/**
 * TCustomCheckBox (creatable by name).
 *
 */
class TCustomCheckBox extends TButtonControl
{
    const NATIVE = 'TCustomCheckBox';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
    ];
}

/**
 * TCheckBox (creatable by name).
 *
 * @property TBasicAction|null $action TBasicAction
 * @property string $alignment one of taLeftJustify, taRightJustify, taCenter
 * @property bool $allowGrayed Boolean
 * @property string[] $anchors set of akLeft, akTop, akRight, akBottom
 * @property string $biDiMode one of bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly
 * @property string $caption TCaption
 * @property bool $checked Boolean
 * @property int $color TColor
 * @property TSizeConstraints|null $constraints TSizeConstraints
 * @property bool $ctl3D Boolean
 * @property bool $doubleBuffered Boolean
 * @property int $dragCursor TCursor
 * @property string $dragKind one of dkDrag, dkDock
 * @property string $dragMode one of dmManual, dmAutomatic
 * @property bool $enabled Boolean
 * @property TFont|null $font TFont
 * @property bool $parentBackground Boolean
 * @property bool $parentBiDiMode Boolean
 * @property bool $parentColor Boolean
 * @property bool $parentCtl3D Boolean
 * @property bool $parentDoubleBuffered Boolean
 * @property bool $parentFont Boolean
 * @property bool $parentShowHint Boolean
 * @property TPopupMenu|null $popupMenu TPopupMenu
 * @property bool $showHint Boolean
 * @property string $state one of cbUnchecked, cbChecked, cbGrayed
 * @property int $tabOrder TTabOrder
 * @property bool $tabStop Boolean
 * @property bool $visible Boolean
 * @property bool $wordWrap Boolean
 * @property callable|null $onClick event TNotifyEvent
 * @property callable|null $onContextPopup event TContextPopupEvent
 * @property callable|null $onDragDrop event TDragDropEvent
 * @property callable|null $onDragOver event TDragOverEvent
 * @property callable|null $onEndDock event TEndDragEvent
 * @property callable|null $onEndDrag event TEndDragEvent
 * @property callable|null $onEnter event TNotifyEvent
 * @property callable|null $onExit event TNotifyEvent
 * @property callable|null $onKeyDown event TKeyEvent
 * @property callable|null $onKeyPress event TKeyPressEvent
 * @property callable|null $onKeyUp event TKeyEvent
 * @property callable|null $onMouseActivate event TMouseActivateEvent
 * @property callable|null $onMouseDown event TMouseEvent
 * @property callable|null $onMouseEnter event TNotifyEvent
 * @property callable|null $onMouseLeave event TNotifyEvent
 * @property callable|null $onMouseMove event TMouseMoveEvent
 * @property callable|null $onMouseUp event TMouseEvent
 * @property callable|null $onStartDock event TStartDockEvent
 * @property callable|null $onStartDrag event TStartDragEvent
 * @property callable|null $onFocus event TNotifyEvent
 * @property callable|null $onBlur event TNotifyEvent
 */
class TCheckBox extends TCustomCheckBox
{
    const NATIVE = 'TCheckBox';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
        'action' => ['Action', 'o', 'TBasicAction'],
        'alignment' => ['Alignment', 'e'],
        'allowgrayed' => ['AllowGrayed', 'b'],
        'allowGrayed' => ['AllowGrayed', 'b'],
        'anchors' => ['Anchors', 'S'],
        'bidimode' => ['BiDiMode', 'e'],
        'biDiMode' => ['BiDiMode', 'e'],
        'caption' => ['Caption', 's'],
        'checked' => ['Checked', 'b'],
        'color' => ['Color', 'i'],
        'constraints' => ['Constraints', 'o', 'TSizeConstraints'],
        'ctl3d' => ['Ctl3D', 'b'],
        'ctl3D' => ['Ctl3D', 'b'],
        'doublebuffered' => ['DoubleBuffered', 'b'],
        'doubleBuffered' => ['DoubleBuffered', 'b'],
        'dragcursor' => ['DragCursor', 'i'],
        'dragCursor' => ['DragCursor', 'i'],
        'dragkind' => ['DragKind', 'e'],
        'dragKind' => ['DragKind', 'e'],
        'dragmode' => ['DragMode', 'e'],
        'dragMode' => ['DragMode', 'e'],
        'enabled' => ['Enabled', 'b'],
        'font' => ['Font', 'o', 'TFont'],
        'parentbackground' => ['ParentBackground', 'b'],
        'parentBackground' => ['ParentBackground', 'b'],
        'parentbidimode' => ['ParentBiDiMode', 'b'],
        'parentBiDiMode' => ['ParentBiDiMode', 'b'],
        'parentcolor' => ['ParentColor', 'b'],
        'parentColor' => ['ParentColor', 'b'],
        'parentctl3d' => ['ParentCtl3D', 'b'],
        'parentCtl3D' => ['ParentCtl3D', 'b'],
        'parentdoublebuffered' => ['ParentDoubleBuffered', 'b'],
        'parentDoubleBuffered' => ['ParentDoubleBuffered', 'b'],
        'parentfont' => ['ParentFont', 'b'],
        'parentFont' => ['ParentFont', 'b'],
        'parentshowhint' => ['ParentShowHint', 'b'],
        'parentShowHint' => ['ParentShowHint', 'b'],
        'popupmenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'popupMenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'showhint' => ['ShowHint', 'b'],
        'showHint' => ['ShowHint', 'b'],
        'state' => ['State', 'e'],
        'taborder' => ['TabOrder', 'i'],
        'tabOrder' => ['TabOrder', 'i'],
        'tabstop' => ['TabStop', 'b'],
        'tabStop' => ['TabStop', 'b'],
        'visible' => ['Visible', 'b'],
        'wordwrap' => ['WordWrap', 'b'],
        'wordWrap' => ['WordWrap', 'b'],
        'onclick' => ['OnClick', 'm', 'TNotifyEvent'],
        'onClick' => ['OnClick', 'm', 'TNotifyEvent'],
        'oncontextpopup' => ['OnContextPopup', 'm'],
        'onContextPopup' => ['OnContextPopup', 'm'],
        'ondragdrop' => ['OnDragDrop', 'm'],
        'onDragDrop' => ['OnDragDrop', 'm'],
        'ondragover' => ['OnDragOver', 'm'],
        'onDragOver' => ['OnDragOver', 'm'],
        'onenddock' => ['OnEndDock', 'm'],
        'onEndDock' => ['OnEndDock', 'm'],
        'onenddrag' => ['OnEndDrag', 'm'],
        'onEndDrag' => ['OnEndDrag', 'm'],
        'onenter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onEnter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onexit' => ['OnExit', 'm', 'TNotifyEvent'],
        'onExit' => ['OnExit', 'm', 'TNotifyEvent'],
        'onkeydown' => ['OnKeyDown', 'm'],
        'onKeyDown' => ['OnKeyDown', 'm'],
        'onkeypress' => ['OnKeyPress', 'm'],
        'onKeyPress' => ['OnKeyPress', 'm'],
        'onkeyup' => ['OnKeyUp', 'm'],
        'onKeyUp' => ['OnKeyUp', 'm'],
        'onmouseactivate' => ['OnMouseActivate', 'm'],
        'onMouseActivate' => ['OnMouseActivate', 'm'],
        'onmousedown' => ['OnMouseDown', 'm'],
        'onMouseDown' => ['OnMouseDown', 'm'],
        'onmouseenter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onMouseEnter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onmouseleave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onMouseLeave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onmousemove' => ['OnMouseMove', 'm'],
        'onMouseMove' => ['OnMouseMove', 'm'],
        'onmouseup' => ['OnMouseUp', 'm'],
        'onMouseUp' => ['OnMouseUp', 'm'],
        'onstartdock' => ['OnStartDock', 'm'],
        'onStartDock' => ['OnStartDock', 'm'],
        'onstartdrag' => ['OnStartDrag', 'm'],
        'onStartDrag' => ['OnStartDrag', 'm'],
        'onfocus' => ['OnFocus', 'm', 'TNotifyEvent'],
        'onFocus' => ['OnFocus', 'm', 'TNotifyEvent'],
        'onblur' => ['OnBlur', 'm', 'TNotifyEvent'],
        'onBlur' => ['OnBlur', 'm', 'TNotifyEvent'],
    ];
}

/**
 * TCustomComboBox (creatable by name).
 *
 * @method int selected(?int $index = null) The selected line's index (-1 for none); sets it when given.
 */
class TCustomComboBox extends TWinControl
{
    use TCustomComboBoxMethods;

    const NATIVE = 'TCustomComboBox';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
    ];
}

/**
 * TComboBox (creatable by name).
 *
 * @property bool $autoComplete Boolean
 * @property bool $autoDropDown Boolean
 * @property bool $autoCloseUp Boolean
 * @property string $style one of csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable
 * @property string[] $anchors set of akLeft, akTop, akRight, akBottom
 * @property string $biDiMode one of bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly
 * @property string $charCase one of ecNormal, ecUpperCase, ecLowerCase
 * @property int $color TColor
 * @property TSizeConstraints|null $constraints TSizeConstraints
 * @property bool $ctl3D Boolean
 * @property bool $doubleBuffered Boolean
 * @property int $dragCursor TCursor
 * @property string $dragKind one of dkDrag, dkDock
 * @property string $dragMode one of dmManual, dmAutomatic
 * @property int $dropDownCount Integer
 * @property bool $enabled Boolean
 * @property TFont|null $font TFont
 * @property int $itemHeight Integer
 * @property int $itemIndex Integer
 * @property int $maxLength Integer
 * @property bool $parentBiDiMode Boolean
 * @property bool $parentColor Boolean
 * @property bool $parentCtl3D Boolean
 * @property bool $parentDoubleBuffered Boolean
 * @property bool $parentFont Boolean
 * @property bool $parentShowHint Boolean
 * @property TPopupMenu|null $popupMenu TPopupMenu
 * @property bool $showHint Boolean
 * @property bool $sorted Boolean
 * @property int $tabOrder TTabOrder
 * @property bool $tabStop Boolean
 * @property string $text TCaption
 * @property bool $visible Boolean
 * @property callable|null $onChange event TNotifyEvent
 * @property callable|null $onClick event TNotifyEvent
 * @property callable|null $onCloseUp event TNotifyEvent
 * @property callable|null $onContextPopup event TContextPopupEvent
 * @property callable|null $onDblClick event TNotifyEvent
 * @property callable|null $onDragDrop event TDragDropEvent
 * @property callable|null $onDragOver event TDragOverEvent
 * @property callable|null $onDrawItem event TDrawItemEvent
 * @property callable|null $onDropDown event TNotifyEvent
 * @property callable|null $onEndDock event TEndDragEvent
 * @property callable|null $onEndDrag event TEndDragEvent
 * @property callable|null $onEnter event TNotifyEvent
 * @property callable|null $onExit event TNotifyEvent
 * @property callable|null $onKeyDown event TKeyEvent
 * @property callable|null $onKeyPress event TKeyPressEvent
 * @property callable|null $onKeyUp event TKeyEvent
 * @property callable|null $onMeasureItem event TMeasureItemEvent
 * @property callable|null $onMouseEnter event TNotifyEvent
 * @property callable|null $onMouseLeave event TNotifyEvent
 * @property callable|null $onSelect event TNotifyEvent
 * @property callable|null $onStartDock event TStartDockEvent
 * @property callable|null $onStartDrag event TStartDragEvent
 * @property TStrings|null $items TStrings
 * @property callable|null $onFocus event TNotifyEvent
 * @property callable|null $onBlur event TNotifyEvent
 */
class TComboBox extends TCustomComboBox
{
    const NATIVE = 'TComboBox';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
        'autocomplete' => ['AutoComplete', 'b'],
        'autoComplete' => ['AutoComplete', 'b'],
        'autodropdown' => ['AutoDropDown', 'b'],
        'autoDropDown' => ['AutoDropDown', 'b'],
        'autocloseup' => ['AutoCloseUp', 'b'],
        'autoCloseUp' => ['AutoCloseUp', 'b'],
        'style' => ['Style', 'e'],
        'anchors' => ['Anchors', 'S'],
        'bidimode' => ['BiDiMode', 'e'],
        'biDiMode' => ['BiDiMode', 'e'],
        'charcase' => ['CharCase', 'e'],
        'charCase' => ['CharCase', 'e'],
        'color' => ['Color', 'i'],
        'constraints' => ['Constraints', 'o', 'TSizeConstraints'],
        'ctl3d' => ['Ctl3D', 'b'],
        'ctl3D' => ['Ctl3D', 'b'],
        'doublebuffered' => ['DoubleBuffered', 'b'],
        'doubleBuffered' => ['DoubleBuffered', 'b'],
        'dragcursor' => ['DragCursor', 'i'],
        'dragCursor' => ['DragCursor', 'i'],
        'dragkind' => ['DragKind', 'e'],
        'dragKind' => ['DragKind', 'e'],
        'dragmode' => ['DragMode', 'e'],
        'dragMode' => ['DragMode', 'e'],
        'dropdowncount' => ['DropDownCount', 'i'],
        'dropDownCount' => ['DropDownCount', 'i'],
        'enabled' => ['Enabled', 'b'],
        'font' => ['Font', 'o', 'TFont'],
        'itemheight' => ['ItemHeight', 'i'],
        'itemHeight' => ['ItemHeight', 'i'],
        'itemindex' => ['ItemIndex', 'i'],
        'itemIndex' => ['ItemIndex', 'i'],
        'maxlength' => ['MaxLength', 'i'],
        'maxLength' => ['MaxLength', 'i'],
        'parentbidimode' => ['ParentBiDiMode', 'b'],
        'parentBiDiMode' => ['ParentBiDiMode', 'b'],
        'parentcolor' => ['ParentColor', 'b'],
        'parentColor' => ['ParentColor', 'b'],
        'parentctl3d' => ['ParentCtl3D', 'b'],
        'parentCtl3D' => ['ParentCtl3D', 'b'],
        'parentdoublebuffered' => ['ParentDoubleBuffered', 'b'],
        'parentDoubleBuffered' => ['ParentDoubleBuffered', 'b'],
        'parentfont' => ['ParentFont', 'b'],
        'parentFont' => ['ParentFont', 'b'],
        'parentshowhint' => ['ParentShowHint', 'b'],
        'parentShowHint' => ['ParentShowHint', 'b'],
        'popupmenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'popupMenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'showhint' => ['ShowHint', 'b'],
        'showHint' => ['ShowHint', 'b'],
        'sorted' => ['Sorted', 'b'],
        'taborder' => ['TabOrder', 'i'],
        'tabOrder' => ['TabOrder', 'i'],
        'tabstop' => ['TabStop', 'b'],
        'tabStop' => ['TabStop', 'b'],
        'text' => ['Text', 's'],
        'visible' => ['Visible', 'b'],
        'onchange' => ['OnChange', 'm', 'TNotifyEvent'],
        'onChange' => ['OnChange', 'm', 'TNotifyEvent'],
        'onclick' => ['OnClick', 'm', 'TNotifyEvent'],
        'onClick' => ['OnClick', 'm', 'TNotifyEvent'],
        'oncloseup' => ['OnCloseUp', 'm', 'TNotifyEvent'],
        'onCloseUp' => ['OnCloseUp', 'm', 'TNotifyEvent'],
        'oncontextpopup' => ['OnContextPopup', 'm'],
        'onContextPopup' => ['OnContextPopup', 'm'],
        'ondblclick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'onDblClick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'ondragdrop' => ['OnDragDrop', 'm'],
        'onDragDrop' => ['OnDragDrop', 'm'],
        'ondragover' => ['OnDragOver', 'm'],
        'onDragOver' => ['OnDragOver', 'm'],
        'ondrawitem' => ['OnDrawItem', 'm'],
        'onDrawItem' => ['OnDrawItem', 'm'],
        'ondropdown' => ['OnDropDown', 'm', 'TNotifyEvent'],
        'onDropDown' => ['OnDropDown', 'm', 'TNotifyEvent'],
        'onenddock' => ['OnEndDock', 'm'],
        'onEndDock' => ['OnEndDock', 'm'],
        'onenddrag' => ['OnEndDrag', 'm'],
        'onEndDrag' => ['OnEndDrag', 'm'],
        'onenter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onEnter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onexit' => ['OnExit', 'm', 'TNotifyEvent'],
        'onExit' => ['OnExit', 'm', 'TNotifyEvent'],
        'onkeydown' => ['OnKeyDown', 'm'],
        'onKeyDown' => ['OnKeyDown', 'm'],
        'onkeypress' => ['OnKeyPress', 'm'],
        'onKeyPress' => ['OnKeyPress', 'm'],
        'onkeyup' => ['OnKeyUp', 'm'],
        'onKeyUp' => ['OnKeyUp', 'm'],
        'onmeasureitem' => ['OnMeasureItem', 'm'],
        'onMeasureItem' => ['OnMeasureItem', 'm'],
        'onmouseenter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onMouseEnter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onmouseleave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onMouseLeave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onselect' => ['OnSelect', 'm', 'TNotifyEvent'],
        'onSelect' => ['OnSelect', 'm', 'TNotifyEvent'],
        'onstartdock' => ['OnStartDock', 'm'],
        'onStartDock' => ['OnStartDock', 'm'],
        'onstartdrag' => ['OnStartDrag', 'm'],
        'onStartDrag' => ['OnStartDrag', 'm'],
        'items' => ['Items', 'o', 'TStrings'],
        'onfocus' => ['OnFocus', 'm', 'TNotifyEvent'],
        'onFocus' => ['OnFocus', 'm', 'TNotifyEvent'],
        'onblur' => ['OnBlur', 'm', 'TNotifyEvent'],
        'onBlur' => ['OnBlur', 'm', 'TNotifyEvent'],
    ];
}

/**
 * TCustomPanel (creatable by name).
 *
 */
class TCustomPanel extends TCustomControl
{
    const NATIVE = 'TCustomPanel';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
    ];
}

/**
 * TPanel (creatable by name).
 *
 * @property string $align one of alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom
 * @property string $alignment one of taLeftJustify, taRightJustify, taCenter
 * @property string[] $anchors set of akLeft, akTop, akRight, akBottom
 * @property bool $autoSize Boolean
 * @property string $bevelInner one of bvNone, bvLowered, bvRaised, bvSpace
 * @property string $bevelOuter one of bvNone, bvLowered, bvRaised, bvSpace
 * @property int $bevelWidth TBevelWidth
 * @property string $biDiMode one of bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly
 * @property int $borderWidth TBorderWidth
 * @property string $borderStyle one of bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin
 * @property string $caption TCaption
 * @property int $color TColor
 * @property TSizeConstraints|null $constraints TSizeConstraints
 * @property bool $ctl3D Boolean
 * @property bool $useDockManager Boolean
 * @property bool $dockSite Boolean
 * @property bool $doubleBuffered Boolean
 * @property int $dragCursor TCursor
 * @property string $dragKind one of dkDrag, dkDock
 * @property string $dragMode one of dmManual, dmAutomatic
 * @property bool $enabled Boolean
 * @property bool $fullRepaint Boolean
 * @property TFont|null $font TFont
 * @property bool $locked Boolean
 * @property TPadding|null $padding TPadding
 * @property bool $parentBiDiMode Boolean
 * @property bool $parentBackground Boolean
 * @property bool $parentColor Boolean
 * @property bool $parentCtl3D Boolean
 * @property bool $parentDoubleBuffered Boolean
 * @property bool $parentFont Boolean
 * @property bool $parentShowHint Boolean
 * @property TPopupMenu|null $popupMenu TPopupMenu
 * @property bool $showHint Boolean
 * @property int $tabOrder TTabOrder
 * @property bool $tabStop Boolean
 * @property bool $visible Boolean
 * @property callable|null $onCanResize event TCanResizeEvent
 * @property callable|null $onClick event TNotifyEvent
 * @property callable|null $onConstrainedResize event TConstrainedResizeEvent
 * @property callable|null $onContextPopup event TContextPopupEvent
 * @property callable|null $onDockDrop event TDockDropEvent
 * @property callable|null $onDockOver event TDockOverEvent
 * @property callable|null $onDblClick event TNotifyEvent
 * @property callable|null $onDragDrop event TDragDropEvent
 * @property callable|null $onDragOver event TDragOverEvent
 * @property callable|null $onEndDock event TEndDragEvent
 * @property callable|null $onEndDrag event TEndDragEvent
 * @property callable|null $onEnter event TNotifyEvent
 * @property callable|null $onExit event TNotifyEvent
 * @property callable|null $onGetSiteInfo event TGetSiteInfoEvent
 * @property callable|null $onMouseActivate event TMouseActivateEvent
 * @property callable|null $onMouseDown event TMouseEvent
 * @property callable|null $onMouseEnter event TNotifyEvent
 * @property callable|null $onMouseLeave event TNotifyEvent
 * @property callable|null $onMouseMove event TMouseMoveEvent
 * @property callable|null $onMouseUp event TMouseEvent
 * @property callable|null $onResize event TNotifyEvent
 * @property callable|null $onStartDock event TStartDockEvent
 * @property callable|null $onStartDrag event TStartDragEvent
 * @property callable|null $onUnDock event TUnDockEvent
 */
class TPanel extends TCustomPanel
{
    const NATIVE = 'TPanel';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
        'align' => ['Align', 'e'],
        'alignment' => ['Alignment', 'e'],
        'anchors' => ['Anchors', 'S'],
        'autosize' => ['AutoSize', 'b'],
        'autoSize' => ['AutoSize', 'b'],
        'bevelinner' => ['BevelInner', 'e'],
        'bevelInner' => ['BevelInner', 'e'],
        'bevelouter' => ['BevelOuter', 'e'],
        'bevelOuter' => ['BevelOuter', 'e'],
        'bevelwidth' => ['BevelWidth', 'i'],
        'bevelWidth' => ['BevelWidth', 'i'],
        'bidimode' => ['BiDiMode', 'e'],
        'biDiMode' => ['BiDiMode', 'e'],
        'borderwidth' => ['BorderWidth', 'i'],
        'borderWidth' => ['BorderWidth', 'i'],
        'borderstyle' => ['BorderStyle', 'e'],
        'borderStyle' => ['BorderStyle', 'e'],
        'caption' => ['Caption', 's'],
        'color' => ['Color', 'i'],
        'constraints' => ['Constraints', 'o', 'TSizeConstraints'],
        'ctl3d' => ['Ctl3D', 'b'],
        'ctl3D' => ['Ctl3D', 'b'],
        'usedockmanager' => ['UseDockManager', 'b'],
        'useDockManager' => ['UseDockManager', 'b'],
        'docksite' => ['DockSite', 'b'],
        'dockSite' => ['DockSite', 'b'],
        'doublebuffered' => ['DoubleBuffered', 'b'],
        'doubleBuffered' => ['DoubleBuffered', 'b'],
        'dragcursor' => ['DragCursor', 'i'],
        'dragCursor' => ['DragCursor', 'i'],
        'dragkind' => ['DragKind', 'e'],
        'dragKind' => ['DragKind', 'e'],
        'dragmode' => ['DragMode', 'e'],
        'dragMode' => ['DragMode', 'e'],
        'enabled' => ['Enabled', 'b'],
        'fullrepaint' => ['FullRepaint', 'b'],
        'fullRepaint' => ['FullRepaint', 'b'],
        'font' => ['Font', 'o', 'TFont'],
        'locked' => ['Locked', 'b'],
        'padding' => ['Padding', 'o', 'TPadding'],
        'parentbidimode' => ['ParentBiDiMode', 'b'],
        'parentBiDiMode' => ['ParentBiDiMode', 'b'],
        'parentbackground' => ['ParentBackground', 'b'],
        'parentBackground' => ['ParentBackground', 'b'],
        'parentcolor' => ['ParentColor', 'b'],
        'parentColor' => ['ParentColor', 'b'],
        'parentctl3d' => ['ParentCtl3D', 'b'],
        'parentCtl3D' => ['ParentCtl3D', 'b'],
        'parentdoublebuffered' => ['ParentDoubleBuffered', 'b'],
        'parentDoubleBuffered' => ['ParentDoubleBuffered', 'b'],
        'parentfont' => ['ParentFont', 'b'],
        'parentFont' => ['ParentFont', 'b'],
        'parentshowhint' => ['ParentShowHint', 'b'],
        'parentShowHint' => ['ParentShowHint', 'b'],
        'popupmenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'popupMenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'showhint' => ['ShowHint', 'b'],
        'showHint' => ['ShowHint', 'b'],
        'taborder' => ['TabOrder', 'i'],
        'tabOrder' => ['TabOrder', 'i'],
        'tabstop' => ['TabStop', 'b'],
        'tabStop' => ['TabStop', 'b'],
        'visible' => ['Visible', 'b'],
        'oncanresize' => ['OnCanResize', 'm'],
        'onCanResize' => ['OnCanResize', 'm'],
        'onclick' => ['OnClick', 'm', 'TNotifyEvent'],
        'onClick' => ['OnClick', 'm', 'TNotifyEvent'],
        'onconstrainedresize' => ['OnConstrainedResize', 'm'],
        'onConstrainedResize' => ['OnConstrainedResize', 'm'],
        'oncontextpopup' => ['OnContextPopup', 'm'],
        'onContextPopup' => ['OnContextPopup', 'm'],
        'ondockdrop' => ['OnDockDrop', 'm'],
        'onDockDrop' => ['OnDockDrop', 'm'],
        'ondockover' => ['OnDockOver', 'm'],
        'onDockOver' => ['OnDockOver', 'm'],
        'ondblclick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'onDblClick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'ondragdrop' => ['OnDragDrop', 'm'],
        'onDragDrop' => ['OnDragDrop', 'm'],
        'ondragover' => ['OnDragOver', 'm'],
        'onDragOver' => ['OnDragOver', 'm'],
        'onenddock' => ['OnEndDock', 'm'],
        'onEndDock' => ['OnEndDock', 'm'],
        'onenddrag' => ['OnEndDrag', 'm'],
        'onEndDrag' => ['OnEndDrag', 'm'],
        'onenter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onEnter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onexit' => ['OnExit', 'm', 'TNotifyEvent'],
        'onExit' => ['OnExit', 'm', 'TNotifyEvent'],
        'ongetsiteinfo' => ['OnGetSiteInfo', 'm'],
        'onGetSiteInfo' => ['OnGetSiteInfo', 'm'],
        'onmouseactivate' => ['OnMouseActivate', 'm'],
        'onMouseActivate' => ['OnMouseActivate', 'm'],
        'onmousedown' => ['OnMouseDown', 'm'],
        'onMouseDown' => ['OnMouseDown', 'm'],
        'onmouseenter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onMouseEnter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onmouseleave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onMouseLeave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onmousemove' => ['OnMouseMove', 'm'],
        'onMouseMove' => ['OnMouseMove', 'm'],
        'onmouseup' => ['OnMouseUp', 'm'],
        'onMouseUp' => ['OnMouseUp', 'm'],
        'onresize' => ['OnResize', 'm', 'TNotifyEvent'],
        'onResize' => ['OnResize', 'm', 'TNotifyEvent'],
        'onstartdock' => ['OnStartDock', 'm'],
        'onStartDock' => ['OnStartDock', 'm'],
        'onstartdrag' => ['OnStartDrag', 'm'],
        'onStartDrag' => ['OnStartDrag', 'm'],
        'onundock' => ['OnUnDock', 'm'],
        'onUnDock' => ['OnUnDock', 'm'],
    ];
}

/**
 * TImage (creatable by name).
 *
 * @property string $align one of alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom
 * @property string[] $anchors set of akLeft, akTop, akRight, akBottom
 * @property bool $autoSize Boolean
 * @property bool $center Boolean
 * @property TSizeConstraints|null $constraints TSizeConstraints
 * @property int $dragCursor TCursor
 * @property string $dragKind one of dkDrag, dkDock
 * @property string $dragMode one of dmManual, dmAutomatic
 * @property bool $enabled Boolean
 * @property bool $incrementalDisplay Boolean
 * @property bool $parentShowHint Boolean
 * @property TPicture|null $picture TPicture
 * @property TPopupMenu|null $popupMenu TPopupMenu
 * @property bool $proportional Boolean
 * @property bool $showHint Boolean
 * @property bool $stretch Boolean
 * @property bool $transparent Boolean
 * @property bool $visible Boolean
 * @property callable|null $onClick event TNotifyEvent
 * @property callable|null $onContextPopup event TContextPopupEvent
 * @property callable|null $onDblClick event TNotifyEvent
 * @property callable|null $onDragDrop event TDragDropEvent
 * @property callable|null $onDragOver event TDragOverEvent
 * @property callable|null $onEndDock event TEndDragEvent
 * @property callable|null $onEndDrag event TEndDragEvent
 * @property callable|null $onMouseActivate event TMouseActivateEvent
 * @property callable|null $onMouseDown event TMouseEvent
 * @property callable|null $onMouseEnter event TNotifyEvent
 * @property callable|null $onMouseLeave event TNotifyEvent
 * @property callable|null $onMouseMove event TMouseMoveEvent
 * @property callable|null $onMouseUp event TMouseEvent
 * @property callable|null $onProgress event TProgressEvent
 * @property callable|null $onStartDock event TStartDockEvent
 * @property callable|null $onStartDrag event TStartDragEvent
 */
class TImage extends TGraphicControl
{
    const NATIVE = 'TImage';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
        'align' => ['Align', 'e'],
        'anchors' => ['Anchors', 'S'],
        'autosize' => ['AutoSize', 'b'],
        'autoSize' => ['AutoSize', 'b'],
        'center' => ['Center', 'b'],
        'constraints' => ['Constraints', 'o', 'TSizeConstraints'],
        'dragcursor' => ['DragCursor', 'i'],
        'dragCursor' => ['DragCursor', 'i'],
        'dragkind' => ['DragKind', 'e'],
        'dragKind' => ['DragKind', 'e'],
        'dragmode' => ['DragMode', 'e'],
        'dragMode' => ['DragMode', 'e'],
        'enabled' => ['Enabled', 'b'],
        'incrementaldisplay' => ['IncrementalDisplay', 'b'],
        'incrementalDisplay' => ['IncrementalDisplay', 'b'],
        'parentshowhint' => ['ParentShowHint', 'b'],
        'parentShowHint' => ['ParentShowHint', 'b'],
        'picture' => ['Picture', 'o', 'TPicture'],
        'popupmenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'popupMenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'proportional' => ['Proportional', 'b'],
        'showhint' => ['ShowHint', 'b'],
        'showHint' => ['ShowHint', 'b'],
        'stretch' => ['Stretch', 'b'],
        'transparent' => ['Transparent', 'b'],
        'visible' => ['Visible', 'b'],
        'onclick' => ['OnClick', 'm', 'TNotifyEvent'],
        'onClick' => ['OnClick', 'm', 'TNotifyEvent'],
        'oncontextpopup' => ['OnContextPopup', 'm'],
        'onContextPopup' => ['OnContextPopup', 'm'],
        'ondblclick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'onDblClick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'ondragdrop' => ['OnDragDrop', 'm'],
        'onDragDrop' => ['OnDragDrop', 'm'],
        'ondragover' => ['OnDragOver', 'm'],
        'onDragOver' => ['OnDragOver', 'm'],
        'onenddock' => ['OnEndDock', 'm'],
        'onEndDock' => ['OnEndDock', 'm'],
        'onenddrag' => ['OnEndDrag', 'm'],
        'onEndDrag' => ['OnEndDrag', 'm'],
        'onmouseactivate' => ['OnMouseActivate', 'm'],
        'onMouseActivate' => ['OnMouseActivate', 'm'],
        'onmousedown' => ['OnMouseDown', 'm'],
        'onMouseDown' => ['OnMouseDown', 'm'],
        'onmouseenter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onMouseEnter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onmouseleave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onMouseLeave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onmousemove' => ['OnMouseMove', 'm'],
        'onMouseMove' => ['OnMouseMove', 'm'],
        'onmouseup' => ['OnMouseUp', 'm'],
        'onMouseUp' => ['OnMouseUp', 'm'],
        'onprogress' => ['OnProgress', 'm'],
        'onProgress' => ['OnProgress', 'm'],
        'onstartdock' => ['OnStartDock', 'm'],
        'onStartDock' => ['OnStartDock', 'm'],
        'onstartdrag' => ['OnStartDrag', 'm'],
        'onStartDrag' => ['OnStartDrag', 'm'],
    ];
}

/**
 * TShape (creatable by name).
 *
 * @property string $align one of alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom
 * @property string[] $anchors set of akLeft, akTop, akRight, akBottom
 * @property TBrush|null $brush TBrush
 * @property int $dragCursor TCursor
 * @property string $dragKind one of dkDrag, dkDock
 * @property string $dragMode one of dmManual, dmAutomatic
 * @property bool $enabled Boolean
 * @property TSizeConstraints|null $constraints TSizeConstraints
 * @property bool $parentShowHint Boolean
 * @property TPen|null $pen TPen
 * @property string $shape one of stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle
 * @property bool $showHint Boolean
 * @property bool $visible Boolean
 * @property callable|null $onContextPopup event TContextPopupEvent
 * @property callable|null $onDragDrop event TDragDropEvent
 * @property callable|null $onDragOver event TDragOverEvent
 * @property callable|null $onEndDock event TEndDragEvent
 * @property callable|null $onEndDrag event TEndDragEvent
 * @property callable|null $onMouseActivate event TMouseActivateEvent
 * @property callable|null $onMouseDown event TMouseEvent
 * @property callable|null $onMouseEnter event TNotifyEvent
 * @property callable|null $onMouseLeave event TNotifyEvent
 * @property callable|null $onMouseMove event TMouseMoveEvent
 * @property callable|null $onMouseUp event TMouseEvent
 * @property callable|null $onStartDock event TStartDockEvent
 * @property callable|null $onStartDrag event TStartDragEvent
 */
class TShape extends TGraphicControl
{
    const NATIVE = 'TShape';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
        'align' => ['Align', 'e'],
        'anchors' => ['Anchors', 'S'],
        'brush' => ['Brush', 'o', 'TBrush'],
        'dragcursor' => ['DragCursor', 'i'],
        'dragCursor' => ['DragCursor', 'i'],
        'dragkind' => ['DragKind', 'e'],
        'dragKind' => ['DragKind', 'e'],
        'dragmode' => ['DragMode', 'e'],
        'dragMode' => ['DragMode', 'e'],
        'enabled' => ['Enabled', 'b'],
        'constraints' => ['Constraints', 'o', 'TSizeConstraints'],
        'parentshowhint' => ['ParentShowHint', 'b'],
        'parentShowHint' => ['ParentShowHint', 'b'],
        'pen' => ['Pen', 'o', 'TPen'],
        'shape' => ['Shape', 'e'],
        'showhint' => ['ShowHint', 'b'],
        'showHint' => ['ShowHint', 'b'],
        'visible' => ['Visible', 'b'],
        'oncontextpopup' => ['OnContextPopup', 'm'],
        'onContextPopup' => ['OnContextPopup', 'm'],
        'ondragdrop' => ['OnDragDrop', 'm'],
        'onDragDrop' => ['OnDragDrop', 'm'],
        'ondragover' => ['OnDragOver', 'm'],
        'onDragOver' => ['OnDragOver', 'm'],
        'onenddock' => ['OnEndDock', 'm'],
        'onEndDock' => ['OnEndDock', 'm'],
        'onenddrag' => ['OnEndDrag', 'm'],
        'onEndDrag' => ['OnEndDrag', 'm'],
        'onmouseactivate' => ['OnMouseActivate', 'm'],
        'onMouseActivate' => ['OnMouseActivate', 'm'],
        'onmousedown' => ['OnMouseDown', 'm'],
        'onMouseDown' => ['OnMouseDown', 'm'],
        'onmouseenter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onMouseEnter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onmouseleave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onMouseLeave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onmousemove' => ['OnMouseMove', 'm'],
        'onMouseMove' => ['OnMouseMove', 'm'],
        'onmouseup' => ['OnMouseUp', 'm'],
        'onMouseUp' => ['OnMouseUp', 'm'],
        'onstartdock' => ['OnStartDock', 'm'],
        'onStartDock' => ['OnStartDock', 'm'],
        'onstartdrag' => ['OnStartDrag', 'm'],
        'onStartDrag' => ['OnStartDrag', 'm'],
    ];
}

/**
 * TBevel (creatable by name).
 *
 * @property string $align one of alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom
 * @property string[] $anchors set of akLeft, akTop, akRight, akBottom
 * @property TSizeConstraints|null $constraints TSizeConstraints
 * @property bool $parentShowHint Boolean
 * @property string $shape one of bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer
 * @property bool $showHint Boolean
 * @property string $style one of bsLowered, bsRaised
 * @property bool $visible Boolean
 */
class TBevel extends TGraphicControl
{
    const NATIVE = 'TBevel';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
        'align' => ['Align', 'e'],
        'anchors' => ['Anchors', 'S'],
        'constraints' => ['Constraints', 'o', 'TSizeConstraints'],
        'parentshowhint' => ['ParentShowHint', 'b'],
        'parentShowHint' => ['ParentShowHint', 'b'],
        'shape' => ['Shape', 'e'],
        'showhint' => ['ShowHint', 'b'],
        'showHint' => ['ShowHint', 'b'],
        'style' => ['Style', 'e'],
        'visible' => ['Visible', 'b'],
    ];
}

/**
 * __TNoVisual (creatable by name).
 *
 * @property int $cursor TCursor
 * @property string $__iconName string
 * @property int $realWidth Integer
 * @property int $realHeight Integer
 * @property string $caption string
 * @property TFont|null $font TFont
 * @property bool $visible Boolean
 * @property callable|null $onDblClick event TNotifyEvent
 */
class __TNoVisual extends TCustomControl
{
    const NATIVE = '__TNoVisual';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
        '__iconname' => ['__iconName', 's'],
        '__iconName' => ['__iconName', 's'],
        'realwidth' => ['realWidth', 'i'],
        'realWidth' => ['realWidth', 'i'],
        'realheight' => ['realHeight', 'i'],
        'realHeight' => ['realHeight', 'i'],
        'caption' => ['Caption', 's'],
        'font' => ['Font', 'o', 'TFont'],
        'visible' => ['Visible', 'b'],
        'ondblclick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'onDblClick' => ['OnDblClick', 'm', 'TNotifyEvent'],
    ];
}

/**
 * TSizeCtrl (creatable by name).
 *
 * @property int $btnColor TColor
 * @property int $btnColorDisabled TColor
 * @property int $gridSize Integer
 * @property bool $moveOnly Boolean
 * @property bool $multiTargetResize Boolean
 * @property TPopupMenu|null $popupMenu TPopupMenu
 * @property bool $showGrid Boolean
 * @property callable|null $onContextPopup event TContextPopupEvent
 * @property callable|null $onDuringSizeMove event TDuringEvent
 * @property callable|null $onEndSizeMove event TStartEndEvent
 * @property callable|null $onKeyDown event TKeyEvent
 * @property callable|null $onMouseDown event TMouseDownEvent
 * @property callable|null $onMouseEnter event TMouseDownEvent
 * @property callable|null $onSetCursor event TSetCursorEvent
 * @property callable|null $onStartSizeMove event TStartEndEvent
 * @property callable|null $onTargetChange event TNotifyEvent
 * @method ?bool enabled(?bool $on = null) Whether the handles are on (reads with no argument; enabling clears the targets).
 * @method $this register(TControl $control) Lets the user pick the control with the mouse and the keyboard.
 * @method $this unregister(TControl $control) The control can no longer be picked and stops being a target.
 * @method void unregisterAll() No control can be picked any more; the targets go.
 * @method int add(TControl $control) Surrounds the control with handles: its position among the targets, -1 when refused.
 * @method void remove(TControl $control) The control stops being a target (it stays registered).
 * @method void clear() No control is a target any more.
 * @method TControl[] selected() The targets, in the order they were picked.
 * @method void update() Moves the handles to where their targets are now (after moving them by code).
 */
class TSizeCtrl extends TComponent
{
    use TSizeCtrlMethods;

    const NATIVE = 'TSizeCtrl';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'btncolor' => ['BtnColor', 'i'],
        'btnColor' => ['BtnColor', 'i'],
        'btncolordisabled' => ['BtnColorDisabled', 'i'],
        'btnColorDisabled' => ['BtnColorDisabled', 'i'],
        'gridsize' => ['GridSize', 'i'],
        'gridSize' => ['GridSize', 'i'],
        'moveonly' => ['MoveOnly', 'b'],
        'moveOnly' => ['MoveOnly', 'b'],
        'multitargetresize' => ['MultiTargetResize', 'b'],
        'multiTargetResize' => ['MultiTargetResize', 'b'],
        'popupmenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'popupMenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'showgrid' => ['ShowGrid', 'b'],
        'showGrid' => ['ShowGrid', 'b'],
        'oncontextpopup' => ['OnContextPopup', 'm'],
        'onContextPopup' => ['OnContextPopup', 'm'],
        'onduringsizemove' => ['OnDuringSizeMove', 'm'],
        'onDuringSizeMove' => ['OnDuringSizeMove', 'm'],
        'onendsizemove' => ['OnEndSizeMove', 'm'],
        'onEndSizeMove' => ['OnEndSizeMove', 'm'],
        'onkeydown' => ['OnKeyDown', 'm'],
        'onKeyDown' => ['OnKeyDown', 'm'],
        'onmousedown' => ['OnMouseDown', 'm'],
        'onMouseDown' => ['OnMouseDown', 'm'],
        'onmouseenter' => ['OnMouseEnter', 'm'],
        'onMouseEnter' => ['OnMouseEnter', 'm'],
        'onsetcursor' => ['OnSetCursor', 'm'],
        'onSetCursor' => ['OnSetCursor', 'm'],
        'onstartsizemove' => ['OnStartSizeMove', 'm'],
        'onStartSizeMove' => ['OnStartSizeMove', 'm'],
        'ontargetchange' => ['OnTargetChange', 'm', 'TNotifyEvent'],
        'onTargetChange' => ['OnTargetChange', 'm', 'TNotifyEvent'],
    ];
}

/**
 * TColorBox (creatable by name).
 *
 * @property string $align one of alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom
 * @property bool $autoComplete Boolean
 * @property bool $autoDropDown Boolean
 * @property int $defaultColorColor TColor
 * @property int $noneColorColor TColor
 * @property int $selected TColor
 * @property string[] $style set of cbStandardColors, cbExtendedColors, cbSystemColors, cbIncludeNone, cbIncludeDefault, cbCustomColor, cbPrettyNames, cbCustomColors
 * @property string[] $anchors set of akLeft, akTop, akRight, akBottom
 * @property string $biDiMode one of bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly
 * @property int $color TColor
 * @property TSizeConstraints|null $constraints TSizeConstraints
 * @property bool $ctl3D Boolean
 * @property int $dropDownCount Integer
 * @property bool $enabled Boolean
 * @property TFont|null $font TFont
 * @property int $itemHeight Integer
 * @property bool $parentBiDiMode Boolean
 * @property bool $parentColor Boolean
 * @property bool $parentCtl3D Boolean
 * @property bool $parentFont Boolean
 * @property bool $parentShowHint Boolean
 * @property TPopupMenu|null $popupMenu TPopupMenu
 * @property bool $showHint Boolean
 * @property int $tabOrder TTabOrder
 * @property bool $tabStop Boolean
 * @property bool $visible Boolean
 * @property callable|null $onChange event TNotifyEvent
 * @property callable|null $onCloseUp event TNotifyEvent
 * @property callable|null $onClick event TNotifyEvent
 * @property callable|null $onContextPopup event TContextPopupEvent
 * @property callable|null $onDblClick event TNotifyEvent
 * @property callable|null $onDragDrop event TDragDropEvent
 * @property callable|null $onDragOver event TDragOverEvent
 * @property callable|null $onDropDown event TNotifyEvent
 * @property callable|null $onEndDock event TEndDragEvent
 * @property callable|null $onEndDrag event TEndDragEvent
 * @property callable|null $onEnter event TNotifyEvent
 * @property callable|null $onExit event TNotifyEvent
 * @property callable|null $onGetColors event TGetColorsEvent
 * @property callable|null $onKeyDown event TKeyEvent
 * @property callable|null $onKeyPress event TKeyPressEvent
 * @property callable|null $onKeyUp event TKeyEvent
 * @property callable|null $onMouseEnter event TNotifyEvent
 * @property callable|null $onMouseLeave event TNotifyEvent
 * @property callable|null $onSelect event TNotifyEvent
 * @property callable|null $onStartDock event TStartDockEvent
 * @property callable|null $onStartDrag event TStartDragEvent
 */
class TColorBox extends TCustomComboBox
{
    const NATIVE = 'TColorBox';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
        'align' => ['Align', 'e'],
        'autocomplete' => ['AutoComplete', 'b'],
        'autoComplete' => ['AutoComplete', 'b'],
        'autodropdown' => ['AutoDropDown', 'b'],
        'autoDropDown' => ['AutoDropDown', 'b'],
        'defaultcolorcolor' => ['DefaultColorColor', 'i'],
        'defaultColorColor' => ['DefaultColorColor', 'i'],
        'nonecolorcolor' => ['NoneColorColor', 'i'],
        'noneColorColor' => ['NoneColorColor', 'i'],
        'selected' => ['Selected', 'i'],
        'style' => ['Style', 'S'],
        'anchors' => ['Anchors', 'S'],
        'bidimode' => ['BiDiMode', 'e'],
        'biDiMode' => ['BiDiMode', 'e'],
        'color' => ['Color', 'i'],
        'constraints' => ['Constraints', 'o', 'TSizeConstraints'],
        'ctl3d' => ['Ctl3D', 'b'],
        'ctl3D' => ['Ctl3D', 'b'],
        'dropdowncount' => ['DropDownCount', 'i'],
        'dropDownCount' => ['DropDownCount', 'i'],
        'enabled' => ['Enabled', 'b'],
        'font' => ['Font', 'o', 'TFont'],
        'itemheight' => ['ItemHeight', 'i'],
        'itemHeight' => ['ItemHeight', 'i'],
        'parentbidimode' => ['ParentBiDiMode', 'b'],
        'parentBiDiMode' => ['ParentBiDiMode', 'b'],
        'parentcolor' => ['ParentColor', 'b'],
        'parentColor' => ['ParentColor', 'b'],
        'parentctl3d' => ['ParentCtl3D', 'b'],
        'parentCtl3D' => ['ParentCtl3D', 'b'],
        'parentfont' => ['ParentFont', 'b'],
        'parentFont' => ['ParentFont', 'b'],
        'parentshowhint' => ['ParentShowHint', 'b'],
        'parentShowHint' => ['ParentShowHint', 'b'],
        'popupmenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'popupMenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'showhint' => ['ShowHint', 'b'],
        'showHint' => ['ShowHint', 'b'],
        'taborder' => ['TabOrder', 'i'],
        'tabOrder' => ['TabOrder', 'i'],
        'tabstop' => ['TabStop', 'b'],
        'tabStop' => ['TabStop', 'b'],
        'visible' => ['Visible', 'b'],
        'onchange' => ['OnChange', 'm', 'TNotifyEvent'],
        'onChange' => ['OnChange', 'm', 'TNotifyEvent'],
        'oncloseup' => ['OnCloseUp', 'm', 'TNotifyEvent'],
        'onCloseUp' => ['OnCloseUp', 'm', 'TNotifyEvent'],
        'onclick' => ['OnClick', 'm', 'TNotifyEvent'],
        'onClick' => ['OnClick', 'm', 'TNotifyEvent'],
        'oncontextpopup' => ['OnContextPopup', 'm'],
        'onContextPopup' => ['OnContextPopup', 'm'],
        'ondblclick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'onDblClick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'ondragdrop' => ['OnDragDrop', 'm'],
        'onDragDrop' => ['OnDragDrop', 'm'],
        'ondragover' => ['OnDragOver', 'm'],
        'onDragOver' => ['OnDragOver', 'm'],
        'ondropdown' => ['OnDropDown', 'm', 'TNotifyEvent'],
        'onDropDown' => ['OnDropDown', 'm', 'TNotifyEvent'],
        'onenddock' => ['OnEndDock', 'm'],
        'onEndDock' => ['OnEndDock', 'm'],
        'onenddrag' => ['OnEndDrag', 'm'],
        'onEndDrag' => ['OnEndDrag', 'm'],
        'onenter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onEnter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onexit' => ['OnExit', 'm', 'TNotifyEvent'],
        'onExit' => ['OnExit', 'm', 'TNotifyEvent'],
        'ongetcolors' => ['OnGetColors', 'm'],
        'onGetColors' => ['OnGetColors', 'm'],
        'onkeydown' => ['OnKeyDown', 'm'],
        'onKeyDown' => ['OnKeyDown', 'm'],
        'onkeypress' => ['OnKeyPress', 'm'],
        'onKeyPress' => ['OnKeyPress', 'm'],
        'onkeyup' => ['OnKeyUp', 'm'],
        'onKeyUp' => ['OnKeyUp', 'm'],
        'onmouseenter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onMouseEnter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onmouseleave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onMouseLeave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onselect' => ['OnSelect', 'm', 'TNotifyEvent'],
        'onSelect' => ['OnSelect', 'm', 'TNotifyEvent'],
        'onstartdock' => ['OnStartDock', 'm'],
        'onStartDock' => ['OnStartDock', 'm'],
        'onstartdrag' => ['OnStartDrag', 'm'],
        'onStartDrag' => ['OnStartDrag', 'm'],
    ];
}

/**
 * TLabeledEdit (creatable by name).
 *
 * @property string $align one of alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom
 * @property string[] $anchors set of akLeft, akTop, akRight, akBottom
 * @property bool $autoSelect Boolean
 * @property bool $autoSize Boolean
 * @property string $biDiMode one of bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly
 * @property string $borderStyle one of bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin
 * @property string $charCase one of ecNormal, ecUpperCase, ecLowerCase
 * @property int $color TColor
 * @property TSizeConstraints|null $constraints TSizeConstraints
 * @property bool $ctl3D Boolean
 * @property bool $doubleBuffered Boolean
 * @property int $dragCursor TCursor
 * @property string $dragKind one of dkDrag, dkDock
 * @property string $dragMode one of dmManual, dmAutomatic
 * @property-read TBoundLabel|null $editLabel TBoundLabel
 * @property bool $enabled Boolean
 * @property TFont|null $font TFont
 * @property bool $hideSelection Boolean
 * @property string $labelPosition one of lpAbove, lpBelow, lpLeft, lpRight
 * @property int $labelSpacing Integer
 * @property int $maxLength Integer
 * @property bool $oemConvert Boolean
 * @property bool $parentBiDiMode Boolean
 * @property bool $parentColor Boolean
 * @property bool $parentCtl3D Boolean
 * @property bool $parentDoubleBuffered Boolean
 * @property bool $parentFont Boolean
 * @property bool $parentShowHint Boolean
 * @property int $passwordChar Char
 * @property TPopupMenu|null $popupMenu TPopupMenu
 * @property bool $readOnly Boolean
 * @property bool $showHint Boolean
 * @property int $tabOrder TTabOrder
 * @property bool $tabStop Boolean
 * @property string $text TCaption
 * @property bool $visible Boolean
 * @property callable|null $onChange event TNotifyEvent
 * @property callable|null $onClick event TNotifyEvent
 * @property callable|null $onContextPopup event TContextPopupEvent
 * @property callable|null $onDblClick event TNotifyEvent
 * @property callable|null $onDragDrop event TDragDropEvent
 * @property callable|null $onDragOver event TDragOverEvent
 * @property callable|null $onEndDock event TEndDragEvent
 * @property callable|null $onEndDrag event TEndDragEvent
 * @property callable|null $onEnter event TNotifyEvent
 * @property callable|null $onExit event TNotifyEvent
 * @property callable|null $onKeyDown event TKeyEvent
 * @property callable|null $onKeyPress event TKeyPressEvent
 * @property callable|null $onKeyUp event TKeyEvent
 * @property callable|null $onMouseActivate event TMouseActivateEvent
 * @property callable|null $onMouseDown event TMouseEvent
 * @property callable|null $onMouseEnter event TNotifyEvent
 * @property callable|null $onMouseLeave event TNotifyEvent
 * @property callable|null $onMouseMove event TMouseMoveEvent
 * @property callable|null $onMouseUp event TMouseEvent
 * @property callable|null $onStartDock event TStartDockEvent
 * @property callable|null $onStartDrag event TStartDragEvent
 */
class TLabeledEdit extends TCustomEdit
{
    const NATIVE = 'TLabeledEdit';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
        'align' => ['Align', 'e'],
        'anchors' => ['Anchors', 'S'],
        'autoselect' => ['AutoSelect', 'b'],
        'autoSelect' => ['AutoSelect', 'b'],
        'autosize' => ['AutoSize', 'b'],
        'autoSize' => ['AutoSize', 'b'],
        'bidimode' => ['BiDiMode', 'e'],
        'biDiMode' => ['BiDiMode', 'e'],
        'borderstyle' => ['BorderStyle', 'e'],
        'borderStyle' => ['BorderStyle', 'e'],
        'charcase' => ['CharCase', 'e'],
        'charCase' => ['CharCase', 'e'],
        'color' => ['Color', 'i'],
        'constraints' => ['Constraints', 'o', 'TSizeConstraints'],
        'ctl3d' => ['Ctl3D', 'b'],
        'ctl3D' => ['Ctl3D', 'b'],
        'doublebuffered' => ['DoubleBuffered', 'b'],
        'doubleBuffered' => ['DoubleBuffered', 'b'],
        'dragcursor' => ['DragCursor', 'i'],
        'dragCursor' => ['DragCursor', 'i'],
        'dragkind' => ['DragKind', 'e'],
        'dragKind' => ['DragKind', 'e'],
        'dragmode' => ['DragMode', 'e'],
        'dragMode' => ['DragMode', 'e'],
        'editlabel' => ['EditLabel', 'o', 'TBoundLabel'],
        'editLabel' => ['EditLabel', 'o', 'TBoundLabel'],
        'enabled' => ['Enabled', 'b'],
        'font' => ['Font', 'o', 'TFont'],
        'hideselection' => ['HideSelection', 'b'],
        'hideSelection' => ['HideSelection', 'b'],
        'labelposition' => ['LabelPosition', 'e'],
        'labelPosition' => ['LabelPosition', 'e'],
        'labelspacing' => ['LabelSpacing', 'i'],
        'labelSpacing' => ['LabelSpacing', 'i'],
        'maxlength' => ['MaxLength', 'i'],
        'maxLength' => ['MaxLength', 'i'],
        'oemconvert' => ['OEMConvert', 'b'],
        'oemConvert' => ['OEMConvert', 'b'],
        'parentbidimode' => ['ParentBiDiMode', 'b'],
        'parentBiDiMode' => ['ParentBiDiMode', 'b'],
        'parentcolor' => ['ParentColor', 'b'],
        'parentColor' => ['ParentColor', 'b'],
        'parentctl3d' => ['ParentCtl3D', 'b'],
        'parentCtl3D' => ['ParentCtl3D', 'b'],
        'parentdoublebuffered' => ['ParentDoubleBuffered', 'b'],
        'parentDoubleBuffered' => ['ParentDoubleBuffered', 'b'],
        'parentfont' => ['ParentFont', 'b'],
        'parentFont' => ['ParentFont', 'b'],
        'parentshowhint' => ['ParentShowHint', 'b'],
        'parentShowHint' => ['ParentShowHint', 'b'],
        'passwordchar' => ['PasswordChar', 'i'],
        'passwordChar' => ['PasswordChar', 'i'],
        'popupmenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'popupMenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'readonly' => ['ReadOnly', 'b'],
        'readOnly' => ['ReadOnly', 'b'],
        'showhint' => ['ShowHint', 'b'],
        'showHint' => ['ShowHint', 'b'],
        'taborder' => ['TabOrder', 'i'],
        'tabOrder' => ['TabOrder', 'i'],
        'tabstop' => ['TabStop', 'b'],
        'tabStop' => ['TabStop', 'b'],
        'text' => ['Text', 's'],
        'visible' => ['Visible', 'b'],
        'onchange' => ['OnChange', 'm', 'TNotifyEvent'],
        'onChange' => ['OnChange', 'm', 'TNotifyEvent'],
        'onclick' => ['OnClick', 'm', 'TNotifyEvent'],
        'onClick' => ['OnClick', 'm', 'TNotifyEvent'],
        'oncontextpopup' => ['OnContextPopup', 'm'],
        'onContextPopup' => ['OnContextPopup', 'm'],
        'ondblclick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'onDblClick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'ondragdrop' => ['OnDragDrop', 'm'],
        'onDragDrop' => ['OnDragDrop', 'm'],
        'ondragover' => ['OnDragOver', 'm'],
        'onDragOver' => ['OnDragOver', 'm'],
        'onenddock' => ['OnEndDock', 'm'],
        'onEndDock' => ['OnEndDock', 'm'],
        'onenddrag' => ['OnEndDrag', 'm'],
        'onEndDrag' => ['OnEndDrag', 'm'],
        'onenter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onEnter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onexit' => ['OnExit', 'm', 'TNotifyEvent'],
        'onExit' => ['OnExit', 'm', 'TNotifyEvent'],
        'onkeydown' => ['OnKeyDown', 'm'],
        'onKeyDown' => ['OnKeyDown', 'm'],
        'onkeypress' => ['OnKeyPress', 'm'],
        'onKeyPress' => ['OnKeyPress', 'm'],
        'onkeyup' => ['OnKeyUp', 'm'],
        'onKeyUp' => ['OnKeyUp', 'm'],
        'onmouseactivate' => ['OnMouseActivate', 'm'],
        'onMouseActivate' => ['OnMouseActivate', 'm'],
        'onmousedown' => ['OnMouseDown', 'm'],
        'onMouseDown' => ['OnMouseDown', 'm'],
        'onmouseenter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onMouseEnter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onmouseleave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onMouseLeave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onmousemove' => ['OnMouseMove', 'm'],
        'onMouseMove' => ['OnMouseMove', 'm'],
        'onmouseup' => ['OnMouseUp', 'm'],
        'onMouseUp' => ['OnMouseUp', 'm'],
        'onstartdock' => ['OnStartDock', 'm'],
        'onStartDock' => ['OnStartDock', 'm'],
        'onstartdrag' => ['OnStartDrag', 'm'],
        'onStartDrag' => ['OnStartDrag', 'm'],
    ];
}

/**
 * TCheckListBox (creatable by name).
 *
 * @property callable|null $onClickCheck event TNotifyEvent
 * @property string $align one of alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom
 * @property bool $allowGrayed Boolean
 * @property string[] $anchors set of akLeft, akTop, akRight, akBottom
 * @property bool $autoComplete Boolean
 * @property string $biDiMode one of bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly
 * @property string $borderStyle one of bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin
 * @property int $color TColor
 * @property int $columns Integer
 * @property TSizeConstraints|null $constraints TSizeConstraints
 * @property bool $ctl3D Boolean
 * @property bool $doubleBuffered Boolean
 * @property int $dragCursor TCursor
 * @property string $dragKind one of dkDrag, dkDock
 * @property string $dragMode one of dmManual, dmAutomatic
 * @property bool $enabled Boolean
 * @property bool $flat Boolean
 * @property TFont|null $font TFont
 * @property bool $integralHeight Boolean
 * @property int $itemHeight Integer
 * @property TStrings|null $items TStrings
 * @property bool $parentBiDiMode Boolean
 * @property bool $parentColor Boolean
 * @property bool $parentCtl3D Boolean
 * @property bool $parentDoubleBuffered Boolean
 * @property bool $parentFont Boolean
 * @property bool $parentShowHint Boolean
 * @property TPopupMenu|null $popupMenu TPopupMenu
 * @property bool $showHint Boolean
 * @property bool $sorted Boolean
 * @property string $style one of lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable, lbVirtual, lbVirtualOwnerDraw
 * @property int $tabOrder TTabOrder
 * @property bool $tabStop Boolean
 * @property int $tabWidth Integer
 * @property bool $visible Boolean
 * @property callable|null $onClick event TNotifyEvent
 * @property callable|null $onContextPopup event TContextPopupEvent
 * @property callable|null $onData event TLBGetDataEvent
 * @property callable|null $onDblClick event TNotifyEvent
 * @property callable|null $onDragDrop event TDragDropEvent
 * @property callable|null $onDragOver event TDragOverEvent
 * @property callable|null $onDrawItem event TDrawItemEvent
 * @property callable|null $onEndDock event TEndDragEvent
 * @property callable|null $onEndDrag event TEndDragEvent
 * @property callable|null $onEnter event TNotifyEvent
 * @property callable|null $onExit event TNotifyEvent
 * @property callable|null $onKeyDown event TKeyEvent
 * @property callable|null $onKeyPress event TKeyPressEvent
 * @property callable|null $onKeyUp event TKeyEvent
 * @property callable|null $onMeasureItem event TMeasureItemEvent
 * @property callable|null $onMouseActivate event TMouseActivateEvent
 * @property callable|null $onMouseDown event TMouseEvent
 * @property callable|null $onMouseEnter event TNotifyEvent
 * @property callable|null $onMouseLeave event TNotifyEvent
 * @property callable|null $onMouseMove event TMouseMoveEvent
 * @property callable|null $onMouseUp event TMouseEvent
 * @property callable|null $onStartDock event TStartDockEvent
 * @property callable|null $onStartDrag event TStartDragEvent
 */
class TCheckListBox extends TCustomListBox
{
    const NATIVE = 'TCheckListBox';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
        'onclickcheck' => ['OnClickCheck', 'm', 'TNotifyEvent'],
        'onClickCheck' => ['OnClickCheck', 'm', 'TNotifyEvent'],
        'align' => ['Align', 'e'],
        'allowgrayed' => ['AllowGrayed', 'b'],
        'allowGrayed' => ['AllowGrayed', 'b'],
        'anchors' => ['Anchors', 'S'],
        'autocomplete' => ['AutoComplete', 'b'],
        'autoComplete' => ['AutoComplete', 'b'],
        'bidimode' => ['BiDiMode', 'e'],
        'biDiMode' => ['BiDiMode', 'e'],
        'borderstyle' => ['BorderStyle', 'e'],
        'borderStyle' => ['BorderStyle', 'e'],
        'color' => ['Color', 'i'],
        'columns' => ['Columns', 'i'],
        'constraints' => ['Constraints', 'o', 'TSizeConstraints'],
        'ctl3d' => ['Ctl3D', 'b'],
        'ctl3D' => ['Ctl3D', 'b'],
        'doublebuffered' => ['DoubleBuffered', 'b'],
        'doubleBuffered' => ['DoubleBuffered', 'b'],
        'dragcursor' => ['DragCursor', 'i'],
        'dragCursor' => ['DragCursor', 'i'],
        'dragkind' => ['DragKind', 'e'],
        'dragKind' => ['DragKind', 'e'],
        'dragmode' => ['DragMode', 'e'],
        'dragMode' => ['DragMode', 'e'],
        'enabled' => ['Enabled', 'b'],
        'flat' => ['Flat', 'b'],
        'font' => ['Font', 'o', 'TFont'],
        'integralheight' => ['IntegralHeight', 'b'],
        'integralHeight' => ['IntegralHeight', 'b'],
        'itemheight' => ['ItemHeight', 'i'],
        'itemHeight' => ['ItemHeight', 'i'],
        'items' => ['Items', 'o', 'TStrings'],
        'parentbidimode' => ['ParentBiDiMode', 'b'],
        'parentBiDiMode' => ['ParentBiDiMode', 'b'],
        'parentcolor' => ['ParentColor', 'b'],
        'parentColor' => ['ParentColor', 'b'],
        'parentctl3d' => ['ParentCtl3D', 'b'],
        'parentCtl3D' => ['ParentCtl3D', 'b'],
        'parentdoublebuffered' => ['ParentDoubleBuffered', 'b'],
        'parentDoubleBuffered' => ['ParentDoubleBuffered', 'b'],
        'parentfont' => ['ParentFont', 'b'],
        'parentFont' => ['ParentFont', 'b'],
        'parentshowhint' => ['ParentShowHint', 'b'],
        'parentShowHint' => ['ParentShowHint', 'b'],
        'popupmenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'popupMenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'showhint' => ['ShowHint', 'b'],
        'showHint' => ['ShowHint', 'b'],
        'sorted' => ['Sorted', 'b'],
        'style' => ['Style', 'e'],
        'taborder' => ['TabOrder', 'i'],
        'tabOrder' => ['TabOrder', 'i'],
        'tabstop' => ['TabStop', 'b'],
        'tabStop' => ['TabStop', 'b'],
        'tabwidth' => ['TabWidth', 'i'],
        'tabWidth' => ['TabWidth', 'i'],
        'visible' => ['Visible', 'b'],
        'onclick' => ['OnClick', 'm', 'TNotifyEvent'],
        'onClick' => ['OnClick', 'm', 'TNotifyEvent'],
        'oncontextpopup' => ['OnContextPopup', 'm'],
        'onContextPopup' => ['OnContextPopup', 'm'],
        'ondata' => ['OnData', 'm'],
        'onData' => ['OnData', 'm'],
        'ondblclick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'onDblClick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'ondragdrop' => ['OnDragDrop', 'm'],
        'onDragDrop' => ['OnDragDrop', 'm'],
        'ondragover' => ['OnDragOver', 'm'],
        'onDragOver' => ['OnDragOver', 'm'],
        'ondrawitem' => ['OnDrawItem', 'm'],
        'onDrawItem' => ['OnDrawItem', 'm'],
        'onenddock' => ['OnEndDock', 'm'],
        'onEndDock' => ['OnEndDock', 'm'],
        'onenddrag' => ['OnEndDrag', 'm'],
        'onEndDrag' => ['OnEndDrag', 'm'],
        'onenter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onEnter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onexit' => ['OnExit', 'm', 'TNotifyEvent'],
        'onExit' => ['OnExit', 'm', 'TNotifyEvent'],
        'onkeydown' => ['OnKeyDown', 'm'],
        'onKeyDown' => ['OnKeyDown', 'm'],
        'onkeypress' => ['OnKeyPress', 'm'],
        'onKeyPress' => ['OnKeyPress', 'm'],
        'onkeyup' => ['OnKeyUp', 'm'],
        'onKeyUp' => ['OnKeyUp', 'm'],
        'onmeasureitem' => ['OnMeasureItem', 'm'],
        'onMeasureItem' => ['OnMeasureItem', 'm'],
        'onmouseactivate' => ['OnMouseActivate', 'm'],
        'onMouseActivate' => ['OnMouseActivate', 'm'],
        'onmousedown' => ['OnMouseDown', 'm'],
        'onMouseDown' => ['OnMouseDown', 'm'],
        'onmouseenter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onMouseEnter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onmouseleave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onMouseLeave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onmousemove' => ['OnMouseMove', 'm'],
        'onMouseMove' => ['OnMouseMove', 'm'],
        'onmouseup' => ['OnMouseUp', 'm'],
        'onMouseUp' => ['OnMouseUp', 'm'],
        'onstartdock' => ['OnStartDock', 'm'],
        'onStartDock' => ['OnStartDock', 'm'],
        'onstartdrag' => ['OnStartDrag', 'm'],
        'onStartDrag' => ['OnStartDrag', 'm'],
    ];
}

/**
 * TCommonCalendar (creatable by name).
 *
 */
class TCommonCalendar extends TWinControl
{
    const NATIVE = 'TCommonCalendar';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
    ];
}

/**
 * TDateTimePicker (creatable by name).
 *
 * @property string $align one of alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom
 * @property string[] $anchors set of akLeft, akTop, akRight, akBottom
 * @property string $biDiMode one of bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly
 * @property string $calAlignment one of dtaLeft, dtaRight
 * @property TSizeConstraints|null $constraints TSizeConstraints
 * @property float $date TDateTime
 * @property string $format string
 * @property float $time TDateTime
 * @property bool $showCheckbox Boolean
 * @property bool $checked Boolean
 * @property int $color TColor
 * @property string $dateFormat one of dfShort, dfLong
 * @property string $dateMode one of dmComboBox, dmUpDown
 * @property bool $doubleBuffered Boolean
 * @property int $dragCursor TCursor
 * @property string $dragKind one of dkDrag, dkDock
 * @property string $dragMode one of dmManual, dmAutomatic
 * @property bool $enabled Boolean
 * @property TFont|null $font TFont
 * @property string $kind one of dtkDate, dtkTime
 * @property float $maxDate TDateTime
 * @property float $minDate TDateTime
 * @property bool $parseInput Boolean
 * @property bool $parentBiDiMode Boolean
 * @property bool $parentColor Boolean
 * @property bool $parentDoubleBuffered Boolean
 * @property bool $parentFont Boolean
 * @property bool $parentShowHint Boolean
 * @property TPopupMenu|null $popupMenu TPopupMenu
 * @property bool $showHint Boolean
 * @property int $tabOrder TTabOrder
 * @property bool $tabStop Boolean
 * @property bool $visible Boolean
 * @property callable|null $onClick event TNotifyEvent
 * @property callable|null $onCloseUp event TNotifyEvent
 * @property callable|null $onChange event TNotifyEvent
 * @property callable|null $onContextPopup event TContextPopupEvent
 * @property callable|null $onDropDown event TNotifyEvent
 * @property callable|null $onDblClick event TNotifyEvent
 * @property callable|null $onDragDrop event TDragDropEvent
 * @property callable|null $onDragOver event TDragOverEvent
 * @property callable|null $onEndDock event TEndDragEvent
 * @property callable|null $onEndDrag event TEndDragEvent
 * @property callable|null $onEnter event TNotifyEvent
 * @property callable|null $onExit event TNotifyEvent
 * @property callable|null $onKeyDown event TKeyEvent
 * @property callable|null $onKeyPress event TKeyPressEvent
 * @property callable|null $onKeyUp event TKeyEvent
 * @property callable|null $onMouseDown event TMouseEvent
 * @property callable|null $onMouseEnter event TNotifyEvent
 * @property callable|null $onMouseLeave event TNotifyEvent
 * @property callable|null $onMouseMove event TMouseMoveEvent
 * @property callable|null $onMouseUp event TMouseEvent
 * @property callable|null $onStartDock event TStartDockEvent
 * @property callable|null $onStartDrag event TStartDragEvent
 * @property callable|null $onUserInput event TDTParseInputEvent
 */
class TDateTimePicker extends TCommonCalendar
{
    const NATIVE = 'TDateTimePicker';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
        'align' => ['Align', 'e'],
        'anchors' => ['Anchors', 'S'],
        'bidimode' => ['BiDiMode', 'e'],
        'biDiMode' => ['BiDiMode', 'e'],
        'calalignment' => ['CalAlignment', 'e'],
        'calAlignment' => ['CalAlignment', 'e'],
        'constraints' => ['Constraints', 'o', 'TSizeConstraints'],
        'date' => ['Date', 'f'],
        'format' => ['Format', 's'],
        'time' => ['Time', 'f'],
        'showcheckbox' => ['ShowCheckbox', 'b'],
        'showCheckbox' => ['ShowCheckbox', 'b'],
        'checked' => ['Checked', 'b'],
        'color' => ['Color', 'i'],
        'dateformat' => ['DateFormat', 'e'],
        'dateFormat' => ['DateFormat', 'e'],
        'datemode' => ['DateMode', 'e'],
        'dateMode' => ['DateMode', 'e'],
        'doublebuffered' => ['DoubleBuffered', 'b'],
        'doubleBuffered' => ['DoubleBuffered', 'b'],
        'dragcursor' => ['DragCursor', 'i'],
        'dragCursor' => ['DragCursor', 'i'],
        'dragkind' => ['DragKind', 'e'],
        'dragKind' => ['DragKind', 'e'],
        'dragmode' => ['DragMode', 'e'],
        'dragMode' => ['DragMode', 'e'],
        'enabled' => ['Enabled', 'b'],
        'font' => ['Font', 'o', 'TFont'],
        'kind' => ['Kind', 'e'],
        'maxdate' => ['MaxDate', 'f'],
        'maxDate' => ['MaxDate', 'f'],
        'mindate' => ['MinDate', 'f'],
        'minDate' => ['MinDate', 'f'],
        'parseinput' => ['ParseInput', 'b'],
        'parseInput' => ['ParseInput', 'b'],
        'parentbidimode' => ['ParentBiDiMode', 'b'],
        'parentBiDiMode' => ['ParentBiDiMode', 'b'],
        'parentcolor' => ['ParentColor', 'b'],
        'parentColor' => ['ParentColor', 'b'],
        'parentdoublebuffered' => ['ParentDoubleBuffered', 'b'],
        'parentDoubleBuffered' => ['ParentDoubleBuffered', 'b'],
        'parentfont' => ['ParentFont', 'b'],
        'parentFont' => ['ParentFont', 'b'],
        'parentshowhint' => ['ParentShowHint', 'b'],
        'parentShowHint' => ['ParentShowHint', 'b'],
        'popupmenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'popupMenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'showhint' => ['ShowHint', 'b'],
        'showHint' => ['ShowHint', 'b'],
        'taborder' => ['TabOrder', 'i'],
        'tabOrder' => ['TabOrder', 'i'],
        'tabstop' => ['TabStop', 'b'],
        'tabStop' => ['TabStop', 'b'],
        'visible' => ['Visible', 'b'],
        'onclick' => ['OnClick', 'm', 'TNotifyEvent'],
        'onClick' => ['OnClick', 'm', 'TNotifyEvent'],
        'oncloseup' => ['OnCloseUp', 'm', 'TNotifyEvent'],
        'onCloseUp' => ['OnCloseUp', 'm', 'TNotifyEvent'],
        'onchange' => ['OnChange', 'm', 'TNotifyEvent'],
        'onChange' => ['OnChange', 'm', 'TNotifyEvent'],
        'oncontextpopup' => ['OnContextPopup', 'm'],
        'onContextPopup' => ['OnContextPopup', 'm'],
        'ondropdown' => ['OnDropDown', 'm', 'TNotifyEvent'],
        'onDropDown' => ['OnDropDown', 'm', 'TNotifyEvent'],
        'ondblclick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'onDblClick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'ondragdrop' => ['OnDragDrop', 'm'],
        'onDragDrop' => ['OnDragDrop', 'm'],
        'ondragover' => ['OnDragOver', 'm'],
        'onDragOver' => ['OnDragOver', 'm'],
        'onenddock' => ['OnEndDock', 'm'],
        'onEndDock' => ['OnEndDock', 'm'],
        'onenddrag' => ['OnEndDrag', 'm'],
        'onEndDrag' => ['OnEndDrag', 'm'],
        'onenter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onEnter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onexit' => ['OnExit', 'm', 'TNotifyEvent'],
        'onExit' => ['OnExit', 'm', 'TNotifyEvent'],
        'onkeydown' => ['OnKeyDown', 'm'],
        'onKeyDown' => ['OnKeyDown', 'm'],
        'onkeypress' => ['OnKeyPress', 'm'],
        'onKeyPress' => ['OnKeyPress', 'm'],
        'onkeyup' => ['OnKeyUp', 'm'],
        'onKeyUp' => ['OnKeyUp', 'm'],
        'onmousedown' => ['OnMouseDown', 'm'],
        'onMouseDown' => ['OnMouseDown', 'm'],
        'onmouseenter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onMouseEnter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onmouseleave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onMouseLeave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onmousemove' => ['OnMouseMove', 'm'],
        'onMouseMove' => ['OnMouseMove', 'm'],
        'onmouseup' => ['OnMouseUp', 'm'],
        'onMouseUp' => ['OnMouseUp', 'm'],
        'onstartdock' => ['OnStartDock', 'm'],
        'onStartDock' => ['OnStartDock', 'm'],
        'onstartdrag' => ['OnStartDrag', 'm'],
        'onStartDrag' => ['OnStartDrag', 'm'],
        'onuserinput' => ['OnUserInput', 'm'],
        'onUserInput' => ['OnUserInput', 'm'],
    ];
}

/**
 * TStaticText (creatable by name).
 *
 * @property string $align one of alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom
 * @property string $alignment one of taLeftJustify, taRightJustify, taCenter
 * @property string[] $anchors set of akLeft, akTop, akRight, akBottom
 * @property bool $autoSize Boolean
 * @property string $biDiMode one of bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly
 * @property string $borderStyle one of sbsNone, sbsSingle, sbsSunken
 * @property string $caption TCaption
 * @property int $color TColor
 * @property TSizeConstraints|null $constraints TSizeConstraints
 * @property int $dragCursor TCursor
 * @property string $dragKind one of dkDrag, dkDock
 * @property string $dragMode one of dmManual, dmAutomatic
 * @property bool $enabled Boolean
 * @property TWinControl|null $focusControl TWinControl
 * @property TFont|null $font TFont
 * @property bool $parentBiDiMode Boolean
 * @property bool $parentColor Boolean
 * @property bool $parentFont Boolean
 * @property bool $parentShowHint Boolean
 * @property TPopupMenu|null $popupMenu TPopupMenu
 * @property bool $showAccelChar Boolean
 * @property bool $showHint Boolean
 * @property int $tabOrder TTabOrder
 * @property bool $tabStop Boolean
 * @property bool $transparent Boolean
 * @property bool $visible Boolean
 * @property callable|null $onClick event TNotifyEvent
 * @property callable|null $onContextPopup event TContextPopupEvent
 * @property callable|null $onDblClick event TNotifyEvent
 * @property callable|null $onDragDrop event TDragDropEvent
 * @property callable|null $onDragOver event TDragOverEvent
 * @property callable|null $onEndDock event TEndDragEvent
 * @property callable|null $onEndDrag event TEndDragEvent
 * @property callable|null $onMouseActivate event TMouseActivateEvent
 * @property callable|null $onMouseDown event TMouseEvent
 * @property callable|null $onMouseEnter event TNotifyEvent
 * @property callable|null $onMouseLeave event TNotifyEvent
 * @property callable|null $onMouseMove event TMouseMoveEvent
 * @property callable|null $onMouseUp event TMouseEvent
 * @property callable|null $onStartDock event TStartDockEvent
 * @property callable|null $onStartDrag event TStartDragEvent
 */
class TStaticText extends TWinControl
{
    const NATIVE = 'TStaticText';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
        'align' => ['Align', 'e'],
        'alignment' => ['Alignment', 'e'],
        'anchors' => ['Anchors', 'S'],
        'autosize' => ['AutoSize', 'b'],
        'autoSize' => ['AutoSize', 'b'],
        'bidimode' => ['BiDiMode', 'e'],
        'biDiMode' => ['BiDiMode', 'e'],
        'borderstyle' => ['BorderStyle', 'e'],
        'borderStyle' => ['BorderStyle', 'e'],
        'caption' => ['Caption', 's'],
        'color' => ['Color', 'i'],
        'constraints' => ['Constraints', 'o', 'TSizeConstraints'],
        'dragcursor' => ['DragCursor', 'i'],
        'dragCursor' => ['DragCursor', 'i'],
        'dragkind' => ['DragKind', 'e'],
        'dragKind' => ['DragKind', 'e'],
        'dragmode' => ['DragMode', 'e'],
        'dragMode' => ['DragMode', 'e'],
        'enabled' => ['Enabled', 'b'],
        'focuscontrol' => ['FocusControl', 'o', 'TWinControl'],
        'focusControl' => ['FocusControl', 'o', 'TWinControl'],
        'font' => ['Font', 'o', 'TFont'],
        'parentbidimode' => ['ParentBiDiMode', 'b'],
        'parentBiDiMode' => ['ParentBiDiMode', 'b'],
        'parentcolor' => ['ParentColor', 'b'],
        'parentColor' => ['ParentColor', 'b'],
        'parentfont' => ['ParentFont', 'b'],
        'parentFont' => ['ParentFont', 'b'],
        'parentshowhint' => ['ParentShowHint', 'b'],
        'parentShowHint' => ['ParentShowHint', 'b'],
        'popupmenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'popupMenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'showaccelchar' => ['ShowAccelChar', 'b'],
        'showAccelChar' => ['ShowAccelChar', 'b'],
        'showhint' => ['ShowHint', 'b'],
        'showHint' => ['ShowHint', 'b'],
        'taborder' => ['TabOrder', 'i'],
        'tabOrder' => ['TabOrder', 'i'],
        'tabstop' => ['TabStop', 'b'],
        'tabStop' => ['TabStop', 'b'],
        'transparent' => ['Transparent', 'b'],
        'visible' => ['Visible', 'b'],
        'onclick' => ['OnClick', 'm', 'TNotifyEvent'],
        'onClick' => ['OnClick', 'm', 'TNotifyEvent'],
        'oncontextpopup' => ['OnContextPopup', 'm'],
        'onContextPopup' => ['OnContextPopup', 'm'],
        'ondblclick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'onDblClick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'ondragdrop' => ['OnDragDrop', 'm'],
        'onDragDrop' => ['OnDragDrop', 'm'],
        'ondragover' => ['OnDragOver', 'm'],
        'onDragOver' => ['OnDragOver', 'm'],
        'onenddock' => ['OnEndDock', 'm'],
        'onEndDock' => ['OnEndDock', 'm'],
        'onenddrag' => ['OnEndDrag', 'm'],
        'onEndDrag' => ['OnEndDrag', 'm'],
        'onmouseactivate' => ['OnMouseActivate', 'm'],
        'onMouseActivate' => ['OnMouseActivate', 'm'],
        'onmousedown' => ['OnMouseDown', 'm'],
        'onMouseDown' => ['OnMouseDown', 'm'],
        'onmouseenter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onMouseEnter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onmouseleave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onMouseLeave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onmousemove' => ['OnMouseMove', 'm'],
        'onMouseMove' => ['OnMouseMove', 'm'],
        'onmouseup' => ['OnMouseUp', 'm'],
        'onMouseUp' => ['OnMouseUp', 'm'],
        'onstartdock' => ['OnStartDock', 'm'],
        'onStartDock' => ['OnStartDock', 'm'],
        'onstartdrag' => ['OnStartDrag', 'm'],
        'onStartDrag' => ['OnStartDrag', 'm'],
    ];
}

/**
 * TSplitter (creatable by name).
 *
 * @property int $width Integer
 * @property int $height Integer
 * @property int $cursor TCursor
 * @property string $align one of alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom
 * @property bool $autoSnap Boolean
 * @property bool $beveled Boolean
 * @property int $color TColor
 * @property TSizeConstraints|null $constraints TSizeConstraints
 * @property int $minSize Integer
 * @property bool $parentColor Boolean
 * @property string $resizeStyle one of rsNone, rsLine, rsUpdate, rsPattern
 * @property bool $visible Boolean
 * @property callable|null $onCanResize event TCanResizeEvent
 * @property callable|null $onMoved event TNotifyEvent
 * @property callable|null $onPaint event TNotifyEvent
 */
class TSplitter extends TGraphicControl
{
    const NATIVE = 'TSplitter';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
        'align' => ['Align', 'e'],
        'autosnap' => ['AutoSnap', 'b'],
        'autoSnap' => ['AutoSnap', 'b'],
        'beveled' => ['Beveled', 'b'],
        'color' => ['Color', 'i'],
        'constraints' => ['Constraints', 'o', 'TSizeConstraints'],
        'minsize' => ['MinSize', 'i'],
        'minSize' => ['MinSize', 'i'],
        'parentcolor' => ['ParentColor', 'b'],
        'parentColor' => ['ParentColor', 'b'],
        'resizestyle' => ['ResizeStyle', 'e'],
        'resizeStyle' => ['ResizeStyle', 'e'],
        'visible' => ['Visible', 'b'],
        'oncanresize' => ['OnCanResize', 'm'],
        'onCanResize' => ['OnCanResize', 'm'],
        'onmoved' => ['OnMoved', 'm', 'TNotifyEvent'],
        'onMoved' => ['OnMoved', 'm', 'TNotifyEvent'],
        'onpaint' => ['OnPaint', 'm', 'TNotifyEvent'],
        'onPaint' => ['OnPaint', 'm', 'TNotifyEvent'],
    ];
}

/**
 * TCustomGrid (creatable by name).
 *
 */
class TCustomGrid extends TWinControl
{
    const NATIVE = 'TCustomGrid';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
    ];
}

/**
 * TCustomDrawGrid (creatable by name).
 *
 */
class TCustomDrawGrid extends TCustomGrid
{
    const NATIVE = 'TCustomDrawGrid';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
    ];
}

/**
 * TValueListEditor (creatable by name).
 *
 * @property string $align one of alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom
 * @property string[] $anchors set of akLeft, akTop, akRight, akBottom
 * @property string $biDiMode one of bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly
 * @property string $borderStyle one of bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin
 * @property int $color TColor
 * @property TSizeConstraints|null $constraints TSizeConstraints
 * @property bool $ctl3D Boolean
 * @property int $defaultColWidth Integer
 * @property bool $defaultDrawing Boolean
 * @property int $defaultRowHeight Integer
 * @property string[] $displayOptions set of doColumnTitles, doAutoColResize, doKeyColFixed
 * @property int $dragCursor TCursor
 * @property string $dragKind one of dkDrag, dkDock
 * @property string $dragMode one of dmManual, dmAutomatic
 * @property bool $enabled Boolean
 * @property int $fixedColor TColor
 * @property int $fixedCols Integer
 * @property TFont|null $font TFont
 * @property int $gridLineWidth Integer
 * @property string[] $keyOptions set of keyEdit, keyAdd, keyDelete, keyUnique
 * @property string[] $options set of goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect, goDrawFocusSelected, goRowSizing, goColSizing, goRowMoving, goColMoving, goEditing, goTabs, goRowSelect, goAlwaysShowEditor, goThumbTracking
 * @property bool $parentBiDiMode Boolean
 * @property bool $parentColor Boolean
 * @property bool $parentCtl3D Boolean
 * @property bool $parentFont Boolean
 * @property bool $parentShowHint Boolean
 * @property TPopupMenu|null $popupMenu TPopupMenu
 * @property string $scrollBars one of ssNone, ssHorizontal, ssVertical, ssBoth
 * @property bool $showHint Boolean
 * @property TStrings|null $strings TStrings
 * @property int $tabOrder TTabOrder
 * @property TStrings|null $titleCaptions TStrings
 * @property bool $visible Boolean
 * @property callable|null $onClick event TNotifyEvent
 * @property callable|null $onContextPopup event TContextPopupEvent
 * @property callable|null $onDblClick event TNotifyEvent
 * @property callable|null $onDragDrop event TDragDropEvent
 * @property callable|null $onDragOver event TDragOverEvent
 * @property callable|null $onDrawCell event TDrawCellEvent
 * @property callable|null $onEndDock event TEndDragEvent
 * @property callable|null $onEndDrag event TEndDragEvent
 * @property callable|null $onEnter event TNotifyEvent
 * @property callable|null $onExit event TNotifyEvent
 * @property callable|null $onGetEditText event TGetEditEvent
 * @property callable|null $onKeyDown event TKeyEvent
 * @property callable|null $onKeyPress event TKeyPressEvent
 * @property callable|null $onKeyUp event TKeyEvent
 * @property callable|null $onMouseDown event TMouseEvent
 * @property callable|null $onMouseMove event TMouseMoveEvent
 * @property callable|null $onMouseUp event TMouseEvent
 * @property callable|null $onSelectCell event TSelectCellEvent
 * @property callable|null $onSetEditText event TSetEditEvent
 * @property callable|null $onStartDock event TStartDockEvent
 * @property callable|null $onStartDrag event TStartDragEvent
 * @property callable|null $onStringsChange event TNotifyEvent
 * @property callable|null $onTopLeftChanged event TNotifyEvent
 */
class TValueListEditor extends TCustomDrawGrid
{
    const NATIVE = 'TValueListEditor';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
        'align' => ['Align', 'e'],
        'anchors' => ['Anchors', 'S'],
        'bidimode' => ['BiDiMode', 'e'],
        'biDiMode' => ['BiDiMode', 'e'],
        'borderstyle' => ['BorderStyle', 'e'],
        'borderStyle' => ['BorderStyle', 'e'],
        'color' => ['Color', 'i'],
        'constraints' => ['Constraints', 'o', 'TSizeConstraints'],
        'ctl3d' => ['Ctl3D', 'b'],
        'ctl3D' => ['Ctl3D', 'b'],
        'defaultcolwidth' => ['DefaultColWidth', 'i'],
        'defaultColWidth' => ['DefaultColWidth', 'i'],
        'defaultdrawing' => ['DefaultDrawing', 'b'],
        'defaultDrawing' => ['DefaultDrawing', 'b'],
        'defaultrowheight' => ['DefaultRowHeight', 'i'],
        'defaultRowHeight' => ['DefaultRowHeight', 'i'],
        'displayoptions' => ['DisplayOptions', 'S'],
        'displayOptions' => ['DisplayOptions', 'S'],
        'dragcursor' => ['DragCursor', 'i'],
        'dragCursor' => ['DragCursor', 'i'],
        'dragkind' => ['DragKind', 'e'],
        'dragKind' => ['DragKind', 'e'],
        'dragmode' => ['DragMode', 'e'],
        'dragMode' => ['DragMode', 'e'],
        'enabled' => ['Enabled', 'b'],
        'fixedcolor' => ['FixedColor', 'i'],
        'fixedColor' => ['FixedColor', 'i'],
        'fixedcols' => ['FixedCols', 'i'],
        'fixedCols' => ['FixedCols', 'i'],
        'font' => ['Font', 'o', 'TFont'],
        'gridlinewidth' => ['GridLineWidth', 'i'],
        'gridLineWidth' => ['GridLineWidth', 'i'],
        'keyoptions' => ['KeyOptions', 'S'],
        'keyOptions' => ['KeyOptions', 'S'],
        'options' => ['Options', 'S'],
        'parentbidimode' => ['ParentBiDiMode', 'b'],
        'parentBiDiMode' => ['ParentBiDiMode', 'b'],
        'parentcolor' => ['ParentColor', 'b'],
        'parentColor' => ['ParentColor', 'b'],
        'parentctl3d' => ['ParentCtl3D', 'b'],
        'parentCtl3D' => ['ParentCtl3D', 'b'],
        'parentfont' => ['ParentFont', 'b'],
        'parentFont' => ['ParentFont', 'b'],
        'parentshowhint' => ['ParentShowHint', 'b'],
        'parentShowHint' => ['ParentShowHint', 'b'],
        'popupmenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'popupMenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'scrollbars' => ['ScrollBars', 'e'],
        'scrollBars' => ['ScrollBars', 'e'],
        'showhint' => ['ShowHint', 'b'],
        'showHint' => ['ShowHint', 'b'],
        'strings' => ['Strings', 'o', 'TStrings'],
        'taborder' => ['TabOrder', 'i'],
        'tabOrder' => ['TabOrder', 'i'],
        'titlecaptions' => ['TitleCaptions', 'o', 'TStrings'],
        'titleCaptions' => ['TitleCaptions', 'o', 'TStrings'],
        'visible' => ['Visible', 'b'],
        'onclick' => ['OnClick', 'm', 'TNotifyEvent'],
        'onClick' => ['OnClick', 'm', 'TNotifyEvent'],
        'oncontextpopup' => ['OnContextPopup', 'm'],
        'onContextPopup' => ['OnContextPopup', 'm'],
        'ondblclick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'onDblClick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'ondragdrop' => ['OnDragDrop', 'm'],
        'onDragDrop' => ['OnDragDrop', 'm'],
        'ondragover' => ['OnDragOver', 'm'],
        'onDragOver' => ['OnDragOver', 'm'],
        'ondrawcell' => ['OnDrawCell', 'm'],
        'onDrawCell' => ['OnDrawCell', 'm'],
        'onenddock' => ['OnEndDock', 'm'],
        'onEndDock' => ['OnEndDock', 'm'],
        'onenddrag' => ['OnEndDrag', 'm'],
        'onEndDrag' => ['OnEndDrag', 'm'],
        'onenter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onEnter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onexit' => ['OnExit', 'm', 'TNotifyEvent'],
        'onExit' => ['OnExit', 'm', 'TNotifyEvent'],
        'ongetedittext' => ['OnGetEditText', 'm'],
        'onGetEditText' => ['OnGetEditText', 'm'],
        'onkeydown' => ['OnKeyDown', 'm'],
        'onKeyDown' => ['OnKeyDown', 'm'],
        'onkeypress' => ['OnKeyPress', 'm'],
        'onKeyPress' => ['OnKeyPress', 'm'],
        'onkeyup' => ['OnKeyUp', 'm'],
        'onKeyUp' => ['OnKeyUp', 'm'],
        'onmousedown' => ['OnMouseDown', 'm'],
        'onMouseDown' => ['OnMouseDown', 'm'],
        'onmousemove' => ['OnMouseMove', 'm'],
        'onMouseMove' => ['OnMouseMove', 'm'],
        'onmouseup' => ['OnMouseUp', 'm'],
        'onMouseUp' => ['OnMouseUp', 'm'],
        'onselectcell' => ['OnSelectCell', 'm'],
        'onSelectCell' => ['OnSelectCell', 'm'],
        'onsetedittext' => ['OnSetEditText', 'm'],
        'onSetEditText' => ['OnSetEditText', 'm'],
        'onstartdock' => ['OnStartDock', 'm'],
        'onStartDock' => ['OnStartDock', 'm'],
        'onstartdrag' => ['OnStartDrag', 'm'],
        'onStartDrag' => ['OnStartDrag', 'm'],
        'onstringschange' => ['OnStringsChange', 'm', 'TNotifyEvent'],
        'onStringsChange' => ['OnStringsChange', 'm', 'TNotifyEvent'],
        'ontopleftchanged' => ['OnTopLeftChanged', 'm', 'TNotifyEvent'],
        'onTopLeftChanged' => ['OnTopLeftChanged', 'm', 'TNotifyEvent'],
    ];
}

/**
 * TStrings (creatable by name).
 *
 * @method string[] toArray() The lines.
 * @method $this setLines(array $lines) Replaces every line.
 * @method string text() The lines joined by line breaks.
 * @method $this setText(string $text) Replaces the lines with those of a text.
 * @method $this add(string $line) Appends a line.
 * @method void clear() Removes every line.
 * @method $this loadFromFile(string $path) Reads the lines from a file.
 * @method int indexOf(string $line) Position of the first line equal to the text, or -1.
 * @method int count()
 */
class TStrings extends TPersistent implements ArrayAccess, Countable, IteratorAggregate
{
    use TStringsMethods;

    const NATIVE = 'TStrings';
    const REGISTERED = true;
    const PROPS = [
    ];
}

/**
 * TStringList (creatable by name).
 *
 */
class TStringList extends TStrings
{
    const NATIVE = 'TStringList';
    const REGISTERED = true;
    const PROPS = [
    ];
}

/**
 * TValueListStrings (creatable by name).
 *
 */
class TValueListStrings extends TStringList
{
    const NATIVE = 'TValueListStrings';
    const REGISTERED = true;
    const PROPS = [
    ];
}

/**
 * TDrawGrid (creatable by name).
 *
 * @property string $align one of alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom
 * @property string[] $anchors set of akLeft, akTop, akRight, akBottom
 * @property string $biDiMode one of bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly
 * @property string $borderStyle one of bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin
 * @property int $color TColor
 * @property int $colCount Integer
 * @property TSizeConstraints|null $constraints TSizeConstraints
 * @property bool $ctl3D Boolean
 * @property int $defaultColWidth Integer
 * @property int $defaultRowHeight Integer
 * @property bool $defaultDrawing Boolean
 * @property int $dragCursor TCursor
 * @property string $dragKind one of dkDrag, dkDock
 * @property string $dragMode one of dmManual, dmAutomatic
 * @property bool $enabled Boolean
 * @property int $fixedColor TColor
 * @property int $fixedCols Integer
 * @property int $rowCount Integer
 * @property int $fixedRows Integer
 * @property TFont|null $font TFont
 * @property int $gridLineWidth Integer
 * @property string[] $options set of goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect, goDrawFocusSelected, goRowSizing, goColSizing, goRowMoving, goColMoving, goEditing, goTabs, goRowSelect, goAlwaysShowEditor, goThumbTracking
 * @property bool $parentBiDiMode Boolean
 * @property bool $parentColor Boolean
 * @property bool $parentCtl3D Boolean
 * @property bool $parentFont Boolean
 * @property bool $parentShowHint Boolean
 * @property TPopupMenu|null $popupMenu TPopupMenu
 * @property string $scrollBars one of ssNone, ssHorizontal, ssVertical, ssBoth
 * @property bool $showHint Boolean
 * @property int $tabOrder TTabOrder
 * @property bool $tabStop Boolean
 * @property bool $visible Boolean
 * @property callable|null $onClick event TNotifyEvent
 * @property callable|null $onColumnMoved event TMovedEvent
 * @property callable|null $onContextPopup event TContextPopupEvent
 * @property callable|null $onDblClick event TNotifyEvent
 * @property callable|null $onDragDrop event TDragDropEvent
 * @property callable|null $onDragOver event TDragOverEvent
 * @property callable|null $onDrawCell event TDrawCellEvent
 * @property callable|null $onEndDock event TEndDragEvent
 * @property callable|null $onEndDrag event TEndDragEvent
 * @property callable|null $onEnter event TNotifyEvent
 * @property callable|null $onExit event TNotifyEvent
 * @property callable|null $onGetEditText event TGetEditEvent
 * @property callable|null $onKeyDown event TKeyEvent
 * @property callable|null $onKeyPress event TKeyPressEvent
 * @property callable|null $onKeyUp event TKeyEvent
 * @property callable|null $onMouseActivate event TMouseActivateEvent
 * @property callable|null $onMouseDown event TMouseEvent
 * @property callable|null $onMouseEnter event TNotifyEvent
 * @property callable|null $onMouseLeave event TNotifyEvent
 * @property callable|null $onMouseMove event TMouseMoveEvent
 * @property callable|null $onMouseUp event TMouseEvent
 * @property callable|null $onMouseWheel event TMouseWheelEvent
 * @property callable|null $onRowMoved event TMovedEvent
 * @property callable|null $onSelectCell event TSelectCellEvent
 * @property callable|null $onSetEditText event TSetEditEvent
 * @property callable|null $onStartDock event TStartDockEvent
 * @property callable|null $onStartDrag event TStartDragEvent
 * @property callable|null $onTopLeftChanged event TNotifyEvent
 */
class TDrawGrid extends TCustomDrawGrid
{
    const NATIVE = 'TDrawGrid';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
        'align' => ['Align', 'e'],
        'anchors' => ['Anchors', 'S'],
        'bidimode' => ['BiDiMode', 'e'],
        'biDiMode' => ['BiDiMode', 'e'],
        'borderstyle' => ['BorderStyle', 'e'],
        'borderStyle' => ['BorderStyle', 'e'],
        'color' => ['Color', 'i'],
        'colcount' => ['ColCount', 'i'],
        'colCount' => ['ColCount', 'i'],
        'constraints' => ['Constraints', 'o', 'TSizeConstraints'],
        'ctl3d' => ['Ctl3D', 'b'],
        'ctl3D' => ['Ctl3D', 'b'],
        'defaultcolwidth' => ['DefaultColWidth', 'i'],
        'defaultColWidth' => ['DefaultColWidth', 'i'],
        'defaultrowheight' => ['DefaultRowHeight', 'i'],
        'defaultRowHeight' => ['DefaultRowHeight', 'i'],
        'defaultdrawing' => ['DefaultDrawing', 'b'],
        'defaultDrawing' => ['DefaultDrawing', 'b'],
        'dragcursor' => ['DragCursor', 'i'],
        'dragCursor' => ['DragCursor', 'i'],
        'dragkind' => ['DragKind', 'e'],
        'dragKind' => ['DragKind', 'e'],
        'dragmode' => ['DragMode', 'e'],
        'dragMode' => ['DragMode', 'e'],
        'enabled' => ['Enabled', 'b'],
        'fixedcolor' => ['FixedColor', 'i'],
        'fixedColor' => ['FixedColor', 'i'],
        'fixedcols' => ['FixedCols', 'i'],
        'fixedCols' => ['FixedCols', 'i'],
        'rowcount' => ['RowCount', 'i'],
        'rowCount' => ['RowCount', 'i'],
        'fixedrows' => ['FixedRows', 'i'],
        'fixedRows' => ['FixedRows', 'i'],
        'font' => ['Font', 'o', 'TFont'],
        'gridlinewidth' => ['GridLineWidth', 'i'],
        'gridLineWidth' => ['GridLineWidth', 'i'],
        'options' => ['Options', 'S'],
        'parentbidimode' => ['ParentBiDiMode', 'b'],
        'parentBiDiMode' => ['ParentBiDiMode', 'b'],
        'parentcolor' => ['ParentColor', 'b'],
        'parentColor' => ['ParentColor', 'b'],
        'parentctl3d' => ['ParentCtl3D', 'b'],
        'parentCtl3D' => ['ParentCtl3D', 'b'],
        'parentfont' => ['ParentFont', 'b'],
        'parentFont' => ['ParentFont', 'b'],
        'parentshowhint' => ['ParentShowHint', 'b'],
        'parentShowHint' => ['ParentShowHint', 'b'],
        'popupmenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'popupMenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'scrollbars' => ['ScrollBars', 'e'],
        'scrollBars' => ['ScrollBars', 'e'],
        'showhint' => ['ShowHint', 'b'],
        'showHint' => ['ShowHint', 'b'],
        'taborder' => ['TabOrder', 'i'],
        'tabOrder' => ['TabOrder', 'i'],
        'tabstop' => ['TabStop', 'b'],
        'tabStop' => ['TabStop', 'b'],
        'visible' => ['Visible', 'b'],
        'onclick' => ['OnClick', 'm', 'TNotifyEvent'],
        'onClick' => ['OnClick', 'm', 'TNotifyEvent'],
        'oncolumnmoved' => ['OnColumnMoved', 'm'],
        'onColumnMoved' => ['OnColumnMoved', 'm'],
        'oncontextpopup' => ['OnContextPopup', 'm'],
        'onContextPopup' => ['OnContextPopup', 'm'],
        'ondblclick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'onDblClick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'ondragdrop' => ['OnDragDrop', 'm'],
        'onDragDrop' => ['OnDragDrop', 'm'],
        'ondragover' => ['OnDragOver', 'm'],
        'onDragOver' => ['OnDragOver', 'm'],
        'ondrawcell' => ['OnDrawCell', 'm'],
        'onDrawCell' => ['OnDrawCell', 'm'],
        'onenddock' => ['OnEndDock', 'm'],
        'onEndDock' => ['OnEndDock', 'm'],
        'onenddrag' => ['OnEndDrag', 'm'],
        'onEndDrag' => ['OnEndDrag', 'm'],
        'onenter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onEnter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onexit' => ['OnExit', 'm', 'TNotifyEvent'],
        'onExit' => ['OnExit', 'm', 'TNotifyEvent'],
        'ongetedittext' => ['OnGetEditText', 'm'],
        'onGetEditText' => ['OnGetEditText', 'm'],
        'onkeydown' => ['OnKeyDown', 'm'],
        'onKeyDown' => ['OnKeyDown', 'm'],
        'onkeypress' => ['OnKeyPress', 'm'],
        'onKeyPress' => ['OnKeyPress', 'm'],
        'onkeyup' => ['OnKeyUp', 'm'],
        'onKeyUp' => ['OnKeyUp', 'm'],
        'onmouseactivate' => ['OnMouseActivate', 'm'],
        'onMouseActivate' => ['OnMouseActivate', 'm'],
        'onmousedown' => ['OnMouseDown', 'm'],
        'onMouseDown' => ['OnMouseDown', 'm'],
        'onmouseenter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onMouseEnter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onmouseleave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onMouseLeave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onmousemove' => ['OnMouseMove', 'm'],
        'onMouseMove' => ['OnMouseMove', 'm'],
        'onmouseup' => ['OnMouseUp', 'm'],
        'onMouseUp' => ['OnMouseUp', 'm'],
        'onmousewheel' => ['OnMouseWheel', 'm'],
        'onMouseWheel' => ['OnMouseWheel', 'm'],
        'onrowmoved' => ['OnRowMoved', 'm'],
        'onRowMoved' => ['OnRowMoved', 'm'],
        'onselectcell' => ['OnSelectCell', 'm'],
        'onSelectCell' => ['OnSelectCell', 'm'],
        'onsetedittext' => ['OnSetEditText', 'm'],
        'onSetEditText' => ['OnSetEditText', 'm'],
        'onstartdock' => ['OnStartDock', 'm'],
        'onStartDock' => ['OnStartDock', 'm'],
        'onstartdrag' => ['OnStartDrag', 'm'],
        'onStartDrag' => ['OnStartDrag', 'm'],
        'ontopleftchanged' => ['OnTopLeftChanged', 'm', 'TNotifyEvent'],
        'onTopLeftChanged' => ['OnTopLeftChanged', 'm', 'TNotifyEvent'],
    ];
}

/**
 * TControlBar (creatable by name).
 *
 * @property string $align one of alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom
 * @property string[] $anchors set of akLeft, akTop, akRight, akBottom
 * @property bool $autoDock Boolean
 * @property bool $autoDrag Boolean
 * @property bool $autoSize Boolean
 * @property string $bevelInner one of bvNone, bvLowered, bvRaised, bvSpace
 * @property string $bevelOuter one of bvNone, bvLowered, bvRaised, bvSpace
 * @property int $bevelWidth TBevelWidth
 * @property string $biDiMode one of bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly
 * @property int $borderWidth TBorderWidth
 * @property int $color TColor
 * @property TSizeConstraints|null $constraints TSizeConstraints
 * @property bool $dockSite Boolean
 * @property int $dragCursor TCursor
 * @property string $dragKind one of dkDrag, dkDock
 * @property string $dragMode one of dmManual, dmAutomatic
 * @property bool $enabled Boolean
 * @property bool $parentBackground Boolean
 * @property bool $parentColor Boolean
 * @property bool $parentFont Boolean
 * @property bool $parentShowHint Boolean
 * @property TPopupMenu|null $popupMenu TPopupMenu
 * @property int $rowSize Integer
 * @property bool $rowSnap Boolean
 * @property bool $showHint Boolean
 * @property int $tabOrder TTabOrder
 * @property bool $tabStop Boolean
 * @property bool $visible Boolean
 * @property callable|null $onBandDrag event TBandDragEvent
 * @property callable|null $onBandInfo event TBandInfoEvent
 * @property callable|null $onBandMove event TBandMoveEvent
 * @property callable|null $onBandPaint event TBandPaintEvent
 * @property callable|null $onCanResize event TCanResizeEvent
 * @property callable|null $onClick event TNotifyEvent
 * @property callable|null $onConstrainedResize event TConstrainedResizeEvent
 * @property callable|null $onContextPopup event TContextPopupEvent
 * @property callable|null $onDockDrop event TDockDropEvent
 * @property callable|null $onDockOver event TDockOverEvent
 * @property callable|null $onDblClick event TNotifyEvent
 * @property callable|null $onDragDrop event TDragDropEvent
 * @property callable|null $onDragOver event TDragOverEvent
 * @property callable|null $onEndDock event TEndDragEvent
 * @property callable|null $onEndDrag event TEndDragEvent
 * @property callable|null $onEnter event TNotifyEvent
 * @property callable|null $onExit event TNotifyEvent
 * @property callable|null $onGetSiteInfo event TGetSiteInfoEvent
 * @property callable|null $onMouseActivate event TMouseActivateEvent
 * @property callable|null $onMouseDown event TMouseEvent
 * @property callable|null $onMouseEnter event TNotifyEvent
 * @property callable|null $onMouseLeave event TNotifyEvent
 * @property callable|null $onMouseMove event TMouseMoveEvent
 * @property callable|null $onMouseUp event TMouseEvent
 * @property callable|null $onPaint event TNotifyEvent
 * @property callable|null $onResize event TNotifyEvent
 * @property callable|null $onStartDock event TStartDockEvent
 * @property callable|null $onStartDrag event TStartDragEvent
 * @property callable|null $onUnDock event TUnDockEvent
 */
class TControlBar extends TCustomControl
{
    const NATIVE = 'TControlBar';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
        'align' => ['Align', 'e'],
        'anchors' => ['Anchors', 'S'],
        'autodock' => ['AutoDock', 'b'],
        'autoDock' => ['AutoDock', 'b'],
        'autodrag' => ['AutoDrag', 'b'],
        'autoDrag' => ['AutoDrag', 'b'],
        'autosize' => ['AutoSize', 'b'],
        'autoSize' => ['AutoSize', 'b'],
        'bevelinner' => ['BevelInner', 'e'],
        'bevelInner' => ['BevelInner', 'e'],
        'bevelouter' => ['BevelOuter', 'e'],
        'bevelOuter' => ['BevelOuter', 'e'],
        'bevelwidth' => ['BevelWidth', 'i'],
        'bevelWidth' => ['BevelWidth', 'i'],
        'bidimode' => ['BiDiMode', 'e'],
        'biDiMode' => ['BiDiMode', 'e'],
        'borderwidth' => ['BorderWidth', 'i'],
        'borderWidth' => ['BorderWidth', 'i'],
        'color' => ['Color', 'i'],
        'constraints' => ['Constraints', 'o', 'TSizeConstraints'],
        'docksite' => ['DockSite', 'b'],
        'dockSite' => ['DockSite', 'b'],
        'dragcursor' => ['DragCursor', 'i'],
        'dragCursor' => ['DragCursor', 'i'],
        'dragkind' => ['DragKind', 'e'],
        'dragKind' => ['DragKind', 'e'],
        'dragmode' => ['DragMode', 'e'],
        'dragMode' => ['DragMode', 'e'],
        'enabled' => ['Enabled', 'b'],
        'parentbackground' => ['ParentBackground', 'b'],
        'parentBackground' => ['ParentBackground', 'b'],
        'parentcolor' => ['ParentColor', 'b'],
        'parentColor' => ['ParentColor', 'b'],
        'parentfont' => ['ParentFont', 'b'],
        'parentFont' => ['ParentFont', 'b'],
        'parentshowhint' => ['ParentShowHint', 'b'],
        'parentShowHint' => ['ParentShowHint', 'b'],
        'popupmenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'popupMenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'rowsize' => ['RowSize', 'i'],
        'rowSize' => ['RowSize', 'i'],
        'rowsnap' => ['RowSnap', 'b'],
        'rowSnap' => ['RowSnap', 'b'],
        'showhint' => ['ShowHint', 'b'],
        'showHint' => ['ShowHint', 'b'],
        'taborder' => ['TabOrder', 'i'],
        'tabOrder' => ['TabOrder', 'i'],
        'tabstop' => ['TabStop', 'b'],
        'tabStop' => ['TabStop', 'b'],
        'visible' => ['Visible', 'b'],
        'onbanddrag' => ['OnBandDrag', 'm'],
        'onBandDrag' => ['OnBandDrag', 'm'],
        'onbandinfo' => ['OnBandInfo', 'm'],
        'onBandInfo' => ['OnBandInfo', 'm'],
        'onbandmove' => ['OnBandMove', 'm'],
        'onBandMove' => ['OnBandMove', 'm'],
        'onbandpaint' => ['OnBandPaint', 'm'],
        'onBandPaint' => ['OnBandPaint', 'm'],
        'oncanresize' => ['OnCanResize', 'm'],
        'onCanResize' => ['OnCanResize', 'm'],
        'onclick' => ['OnClick', 'm', 'TNotifyEvent'],
        'onClick' => ['OnClick', 'm', 'TNotifyEvent'],
        'onconstrainedresize' => ['OnConstrainedResize', 'm'],
        'onConstrainedResize' => ['OnConstrainedResize', 'm'],
        'oncontextpopup' => ['OnContextPopup', 'm'],
        'onContextPopup' => ['OnContextPopup', 'm'],
        'ondockdrop' => ['OnDockDrop', 'm'],
        'onDockDrop' => ['OnDockDrop', 'm'],
        'ondockover' => ['OnDockOver', 'm'],
        'onDockOver' => ['OnDockOver', 'm'],
        'ondblclick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'onDblClick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'ondragdrop' => ['OnDragDrop', 'm'],
        'onDragDrop' => ['OnDragDrop', 'm'],
        'ondragover' => ['OnDragOver', 'm'],
        'onDragOver' => ['OnDragOver', 'm'],
        'onenddock' => ['OnEndDock', 'm'],
        'onEndDock' => ['OnEndDock', 'm'],
        'onenddrag' => ['OnEndDrag', 'm'],
        'onEndDrag' => ['OnEndDrag', 'm'],
        'onenter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onEnter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onexit' => ['OnExit', 'm', 'TNotifyEvent'],
        'onExit' => ['OnExit', 'm', 'TNotifyEvent'],
        'ongetsiteinfo' => ['OnGetSiteInfo', 'm'],
        'onGetSiteInfo' => ['OnGetSiteInfo', 'm'],
        'onmouseactivate' => ['OnMouseActivate', 'm'],
        'onMouseActivate' => ['OnMouseActivate', 'm'],
        'onmousedown' => ['OnMouseDown', 'm'],
        'onMouseDown' => ['OnMouseDown', 'm'],
        'onmouseenter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onMouseEnter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onmouseleave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onMouseLeave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onmousemove' => ['OnMouseMove', 'm'],
        'onMouseMove' => ['OnMouseMove', 'm'],
        'onmouseup' => ['OnMouseUp', 'm'],
        'onMouseUp' => ['OnMouseUp', 'm'],
        'onpaint' => ['OnPaint', 'm', 'TNotifyEvent'],
        'onPaint' => ['OnPaint', 'm', 'TNotifyEvent'],
        'onresize' => ['OnResize', 'm', 'TNotifyEvent'],
        'onResize' => ['OnResize', 'm', 'TNotifyEvent'],
        'onstartdock' => ['OnStartDock', 'm'],
        'onStartDock' => ['OnStartDock', 'm'],
        'onstartdrag' => ['OnStartDrag', 'm'],
        'onStartDrag' => ['OnStartDrag', 'm'],
        'onundock' => ['OnUnDock', 'm'],
        'onUnDock' => ['OnUnDock', 'm'],
    ];
}

/**
 * TMaskEdit (creatable by name).
 *
 * @property string $align one of alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom
 * @property string[] $anchors set of akLeft, akTop, akRight, akBottom
 * @property bool $autoSelect Boolean
 * @property bool $autoSize Boolean
 * @property string $biDiMode one of bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly
 * @property string $borderStyle one of bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin
 * @property string $charCase one of ecNormal, ecUpperCase, ecLowerCase
 * @property int $color TColor
 * @property TSizeConstraints|null $constraints TSizeConstraints
 * @property bool $ctl3D Boolean
 * @property bool $doubleBuffered Boolean
 * @property int $dragCursor TCursor
 * @property string $dragKind one of dkDrag, dkDock
 * @property string $dragMode one of dmManual, dmAutomatic
 * @property bool $enabled Boolean
 * @property string $editMask string
 * @property TFont|null $font TFont
 * @property int $maxLength Integer
 * @property bool $parentBiDiMode Boolean
 * @property bool $parentColor Boolean
 * @property bool $parentCtl3D Boolean
 * @property bool $parentDoubleBuffered Boolean
 * @property bool $parentFont Boolean
 * @property bool $parentShowHint Boolean
 * @property int $passwordChar Char
 * @property TPopupMenu|null $popupMenu TPopupMenu
 * @property bool $readOnly Boolean
 * @property bool $showHint Boolean
 * @property int $tabOrder TTabOrder
 * @property bool $tabStop Boolean
 * @property string $text TCaption
 * @property bool $visible Boolean
 * @property callable|null $onChange event TNotifyEvent
 * @property callable|null $onClick event TNotifyEvent
 * @property callable|null $onContextPopup event TContextPopupEvent
 * @property callable|null $onDblClick event TNotifyEvent
 * @property callable|null $onDragDrop event TDragDropEvent
 * @property callable|null $onDragOver event TDragOverEvent
 * @property callable|null $onEndDock event TEndDragEvent
 * @property callable|null $onEndDrag event TEndDragEvent
 * @property callable|null $onEnter event TNotifyEvent
 * @property callable|null $onExit event TNotifyEvent
 * @property callable|null $onKeyDown event TKeyEvent
 * @property callable|null $onKeyPress event TKeyPressEvent
 * @property callable|null $onKeyUp event TKeyEvent
 * @property callable|null $onMouseActivate event TMouseActivateEvent
 * @property callable|null $onMouseDown event TMouseEvent
 * @property callable|null $onMouseEnter event TNotifyEvent
 * @property callable|null $onMouseLeave event TNotifyEvent
 * @property callable|null $onMouseMove event TMouseMoveEvent
 * @property callable|null $onMouseUp event TMouseEvent
 * @property callable|null $onStartDock event TStartDockEvent
 * @property callable|null $onStartDrag event TStartDragEvent
 */
class TMaskEdit extends TCustomEdit
{
    const NATIVE = 'TMaskEdit';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
        'align' => ['Align', 'e'],
        'anchors' => ['Anchors', 'S'],
        'autoselect' => ['AutoSelect', 'b'],
        'autoSelect' => ['AutoSelect', 'b'],
        'autosize' => ['AutoSize', 'b'],
        'autoSize' => ['AutoSize', 'b'],
        'bidimode' => ['BiDiMode', 'e'],
        'biDiMode' => ['BiDiMode', 'e'],
        'borderstyle' => ['BorderStyle', 'e'],
        'borderStyle' => ['BorderStyle', 'e'],
        'charcase' => ['CharCase', 'e'],
        'charCase' => ['CharCase', 'e'],
        'color' => ['Color', 'i'],
        'constraints' => ['Constraints', 'o', 'TSizeConstraints'],
        'ctl3d' => ['Ctl3D', 'b'],
        'ctl3D' => ['Ctl3D', 'b'],
        'doublebuffered' => ['DoubleBuffered', 'b'],
        'doubleBuffered' => ['DoubleBuffered', 'b'],
        'dragcursor' => ['DragCursor', 'i'],
        'dragCursor' => ['DragCursor', 'i'],
        'dragkind' => ['DragKind', 'e'],
        'dragKind' => ['DragKind', 'e'],
        'dragmode' => ['DragMode', 'e'],
        'dragMode' => ['DragMode', 'e'],
        'enabled' => ['Enabled', 'b'],
        'editmask' => ['EditMask', 's'],
        'editMask' => ['EditMask', 's'],
        'font' => ['Font', 'o', 'TFont'],
        'maxlength' => ['MaxLength', 'i'],
        'maxLength' => ['MaxLength', 'i'],
        'parentbidimode' => ['ParentBiDiMode', 'b'],
        'parentBiDiMode' => ['ParentBiDiMode', 'b'],
        'parentcolor' => ['ParentColor', 'b'],
        'parentColor' => ['ParentColor', 'b'],
        'parentctl3d' => ['ParentCtl3D', 'b'],
        'parentCtl3D' => ['ParentCtl3D', 'b'],
        'parentdoublebuffered' => ['ParentDoubleBuffered', 'b'],
        'parentDoubleBuffered' => ['ParentDoubleBuffered', 'b'],
        'parentfont' => ['ParentFont', 'b'],
        'parentFont' => ['ParentFont', 'b'],
        'parentshowhint' => ['ParentShowHint', 'b'],
        'parentShowHint' => ['ParentShowHint', 'b'],
        'passwordchar' => ['PasswordChar', 'i'],
        'passwordChar' => ['PasswordChar', 'i'],
        'popupmenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'popupMenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'readonly' => ['ReadOnly', 'b'],
        'readOnly' => ['ReadOnly', 'b'],
        'showhint' => ['ShowHint', 'b'],
        'showHint' => ['ShowHint', 'b'],
        'taborder' => ['TabOrder', 'i'],
        'tabOrder' => ['TabOrder', 'i'],
        'tabstop' => ['TabStop', 'b'],
        'tabStop' => ['TabStop', 'b'],
        'text' => ['Text', 's'],
        'visible' => ['Visible', 'b'],
        'onchange' => ['OnChange', 'm', 'TNotifyEvent'],
        'onChange' => ['OnChange', 'm', 'TNotifyEvent'],
        'onclick' => ['OnClick', 'm', 'TNotifyEvent'],
        'onClick' => ['OnClick', 'm', 'TNotifyEvent'],
        'oncontextpopup' => ['OnContextPopup', 'm'],
        'onContextPopup' => ['OnContextPopup', 'm'],
        'ondblclick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'onDblClick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'ondragdrop' => ['OnDragDrop', 'm'],
        'onDragDrop' => ['OnDragDrop', 'm'],
        'ondragover' => ['OnDragOver', 'm'],
        'onDragOver' => ['OnDragOver', 'm'],
        'onenddock' => ['OnEndDock', 'm'],
        'onEndDock' => ['OnEndDock', 'm'],
        'onenddrag' => ['OnEndDrag', 'm'],
        'onEndDrag' => ['OnEndDrag', 'm'],
        'onenter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onEnter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onexit' => ['OnExit', 'm', 'TNotifyEvent'],
        'onExit' => ['OnExit', 'm', 'TNotifyEvent'],
        'onkeydown' => ['OnKeyDown', 'm'],
        'onKeyDown' => ['OnKeyDown', 'm'],
        'onkeypress' => ['OnKeyPress', 'm'],
        'onKeyPress' => ['OnKeyPress', 'm'],
        'onkeyup' => ['OnKeyUp', 'm'],
        'onKeyUp' => ['OnKeyUp', 'm'],
        'onmouseactivate' => ['OnMouseActivate', 'm'],
        'onMouseActivate' => ['OnMouseActivate', 'm'],
        'onmousedown' => ['OnMouseDown', 'm'],
        'onMouseDown' => ['OnMouseDown', 'm'],
        'onmouseenter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onMouseEnter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onmouseleave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onMouseLeave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onmousemove' => ['OnMouseMove', 'm'],
        'onMouseMove' => ['OnMouseMove', 'm'],
        'onmouseup' => ['OnMouseUp', 'm'],
        'onMouseUp' => ['OnMouseUp', 'm'],
        'onstartdock' => ['OnStartDock', 'm'],
        'onStartDock' => ['OnStartDock', 'm'],
        'onstartdrag' => ['OnStartDrag', 'm'],
        'onStartDrag' => ['OnStartDrag', 'm'],
    ];
}

/**
 * TStringGrid (creatable by name).
 *
 * @property string $align one of alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom
 * @property string[] $anchors set of akLeft, akTop, akRight, akBottom
 * @property string $biDiMode one of bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly
 * @property string $borderStyle one of bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin
 * @property int $color TColor
 * @property int $colCount Integer
 * @property TSizeConstraints|null $constraints TSizeConstraints
 * @property bool $ctl3D Boolean
 * @property int $defaultColWidth Integer
 * @property int $defaultRowHeight Integer
 * @property bool $defaultDrawing Boolean
 * @property int $dragCursor TCursor
 * @property string $dragKind one of dkDrag, dkDock
 * @property string $dragMode one of dmManual, dmAutomatic
 * @property bool $enabled Boolean
 * @property int $fixedColor TColor
 * @property int $fixedCols Integer
 * @property int $rowCount Integer
 * @property int $fixedRows Integer
 * @property TFont|null $font TFont
 * @property int $gridLineWidth Integer
 * @property string[] $options set of goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect, goDrawFocusSelected, goRowSizing, goColSizing, goRowMoving, goColMoving, goEditing, goTabs, goRowSelect, goAlwaysShowEditor, goThumbTracking
 * @property bool $parentBiDiMode Boolean
 * @property bool $parentColor Boolean
 * @property bool $parentCtl3D Boolean
 * @property bool $parentFont Boolean
 * @property bool $parentShowHint Boolean
 * @property TPopupMenu|null $popupMenu TPopupMenu
 * @property string $scrollBars one of ssNone, ssHorizontal, ssVertical, ssBoth
 * @property bool $showHint Boolean
 * @property int $tabOrder TTabOrder
 * @property bool $tabStop Boolean
 * @property bool $visible Boolean
 * @property callable|null $onClick event TNotifyEvent
 * @property callable|null $onColumnMoved event TMovedEvent
 * @property callable|null $onContextPopup event TContextPopupEvent
 * @property callable|null $onDblClick event TNotifyEvent
 * @property callable|null $onDragDrop event TDragDropEvent
 * @property callable|null $onDragOver event TDragOverEvent
 * @property callable|null $onDrawCell event TDrawCellEvent
 * @property callable|null $onEndDock event TEndDragEvent
 * @property callable|null $onEndDrag event TEndDragEvent
 * @property callable|null $onEnter event TNotifyEvent
 * @property callable|null $onExit event TNotifyEvent
 * @property callable|null $onGetEditText event TGetEditEvent
 * @property callable|null $onKeyDown event TKeyEvent
 * @property callable|null $onKeyPress event TKeyPressEvent
 * @property callable|null $onKeyUp event TKeyEvent
 * @property callable|null $onMouseActivate event TMouseActivateEvent
 * @property callable|null $onMouseDown event TMouseEvent
 * @property callable|null $onMouseEnter event TNotifyEvent
 * @property callable|null $onMouseLeave event TNotifyEvent
 * @property callable|null $onMouseMove event TMouseMoveEvent
 * @property callable|null $onMouseUp event TMouseEvent
 * @property callable|null $onMouseWheel event TMouseWheelEvent
 * @property callable|null $onRowMoved event TMovedEvent
 * @property callable|null $onSelectCell event TSelectCellEvent
 * @property callable|null $onSetEditText event TSetEditEvent
 * @property callable|null $onStartDock event TStartDockEvent
 * @property callable|null $onStartDrag event TStartDragEvent
 * @property callable|null $onTopLeftChanged event TNotifyEvent
 */
class TStringGrid extends TDrawGrid
{
    const NATIVE = 'TStringGrid';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
        'align' => ['Align', 'e'],
        'anchors' => ['Anchors', 'S'],
        'bidimode' => ['BiDiMode', 'e'],
        'biDiMode' => ['BiDiMode', 'e'],
        'borderstyle' => ['BorderStyle', 'e'],
        'borderStyle' => ['BorderStyle', 'e'],
        'color' => ['Color', 'i'],
        'colcount' => ['ColCount', 'i'],
        'colCount' => ['ColCount', 'i'],
        'constraints' => ['Constraints', 'o', 'TSizeConstraints'],
        'ctl3d' => ['Ctl3D', 'b'],
        'ctl3D' => ['Ctl3D', 'b'],
        'defaultcolwidth' => ['DefaultColWidth', 'i'],
        'defaultColWidth' => ['DefaultColWidth', 'i'],
        'defaultrowheight' => ['DefaultRowHeight', 'i'],
        'defaultRowHeight' => ['DefaultRowHeight', 'i'],
        'defaultdrawing' => ['DefaultDrawing', 'b'],
        'defaultDrawing' => ['DefaultDrawing', 'b'],
        'dragcursor' => ['DragCursor', 'i'],
        'dragCursor' => ['DragCursor', 'i'],
        'dragkind' => ['DragKind', 'e'],
        'dragKind' => ['DragKind', 'e'],
        'dragmode' => ['DragMode', 'e'],
        'dragMode' => ['DragMode', 'e'],
        'enabled' => ['Enabled', 'b'],
        'fixedcolor' => ['FixedColor', 'i'],
        'fixedColor' => ['FixedColor', 'i'],
        'fixedcols' => ['FixedCols', 'i'],
        'fixedCols' => ['FixedCols', 'i'],
        'rowcount' => ['RowCount', 'i'],
        'rowCount' => ['RowCount', 'i'],
        'fixedrows' => ['FixedRows', 'i'],
        'fixedRows' => ['FixedRows', 'i'],
        'font' => ['Font', 'o', 'TFont'],
        'gridlinewidth' => ['GridLineWidth', 'i'],
        'gridLineWidth' => ['GridLineWidth', 'i'],
        'options' => ['Options', 'S'],
        'parentbidimode' => ['ParentBiDiMode', 'b'],
        'parentBiDiMode' => ['ParentBiDiMode', 'b'],
        'parentcolor' => ['ParentColor', 'b'],
        'parentColor' => ['ParentColor', 'b'],
        'parentctl3d' => ['ParentCtl3D', 'b'],
        'parentCtl3D' => ['ParentCtl3D', 'b'],
        'parentfont' => ['ParentFont', 'b'],
        'parentFont' => ['ParentFont', 'b'],
        'parentshowhint' => ['ParentShowHint', 'b'],
        'parentShowHint' => ['ParentShowHint', 'b'],
        'popupmenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'popupMenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'scrollbars' => ['ScrollBars', 'e'],
        'scrollBars' => ['ScrollBars', 'e'],
        'showhint' => ['ShowHint', 'b'],
        'showHint' => ['ShowHint', 'b'],
        'taborder' => ['TabOrder', 'i'],
        'tabOrder' => ['TabOrder', 'i'],
        'tabstop' => ['TabStop', 'b'],
        'tabStop' => ['TabStop', 'b'],
        'visible' => ['Visible', 'b'],
        'onclick' => ['OnClick', 'm', 'TNotifyEvent'],
        'onClick' => ['OnClick', 'm', 'TNotifyEvent'],
        'oncolumnmoved' => ['OnColumnMoved', 'm'],
        'onColumnMoved' => ['OnColumnMoved', 'm'],
        'oncontextpopup' => ['OnContextPopup', 'm'],
        'onContextPopup' => ['OnContextPopup', 'm'],
        'ondblclick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'onDblClick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'ondragdrop' => ['OnDragDrop', 'm'],
        'onDragDrop' => ['OnDragDrop', 'm'],
        'ondragover' => ['OnDragOver', 'm'],
        'onDragOver' => ['OnDragOver', 'm'],
        'ondrawcell' => ['OnDrawCell', 'm'],
        'onDrawCell' => ['OnDrawCell', 'm'],
        'onenddock' => ['OnEndDock', 'm'],
        'onEndDock' => ['OnEndDock', 'm'],
        'onenddrag' => ['OnEndDrag', 'm'],
        'onEndDrag' => ['OnEndDrag', 'm'],
        'onenter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onEnter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onexit' => ['OnExit', 'm', 'TNotifyEvent'],
        'onExit' => ['OnExit', 'm', 'TNotifyEvent'],
        'ongetedittext' => ['OnGetEditText', 'm'],
        'onGetEditText' => ['OnGetEditText', 'm'],
        'onkeydown' => ['OnKeyDown', 'm'],
        'onKeyDown' => ['OnKeyDown', 'm'],
        'onkeypress' => ['OnKeyPress', 'm'],
        'onKeyPress' => ['OnKeyPress', 'm'],
        'onkeyup' => ['OnKeyUp', 'm'],
        'onKeyUp' => ['OnKeyUp', 'm'],
        'onmouseactivate' => ['OnMouseActivate', 'm'],
        'onMouseActivate' => ['OnMouseActivate', 'm'],
        'onmousedown' => ['OnMouseDown', 'm'],
        'onMouseDown' => ['OnMouseDown', 'm'],
        'onmouseenter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onMouseEnter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onmouseleave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onMouseLeave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onmousemove' => ['OnMouseMove', 'm'],
        'onMouseMove' => ['OnMouseMove', 'm'],
        'onmouseup' => ['OnMouseUp', 'm'],
        'onMouseUp' => ['OnMouseUp', 'm'],
        'onmousewheel' => ['OnMouseWheel', 'm'],
        'onMouseWheel' => ['OnMouseWheel', 'm'],
        'onrowmoved' => ['OnRowMoved', 'm'],
        'onRowMoved' => ['OnRowMoved', 'm'],
        'onselectcell' => ['OnSelectCell', 'm'],
        'onSelectCell' => ['OnSelectCell', 'm'],
        'onsetedittext' => ['OnSetEditText', 'm'],
        'onSetEditText' => ['OnSetEditText', 'm'],
        'onstartdock' => ['OnStartDock', 'm'],
        'onStartDock' => ['OnStartDock', 'm'],
        'onstartdrag' => ['OnStartDrag', 'm'],
        'onStartDrag' => ['OnStartDrag', 'm'],
        'ontopleftchanged' => ['OnTopLeftChanged', 'm', 'TNotifyEvent'],
        'onTopLeftChanged' => ['OnTopLeftChanged', 'm', 'TNotifyEvent'],
    ];
}

/**
 * TStringGridStrings (creatable by name).
 *
 */
class TStringGridStrings extends TStrings
{
    const NATIVE = 'TStringGridStrings';
    const REGISTERED = true;
    const PROPS = [
    ];
}

/**
 * TMonthCalendar (creatable by name).
 *
 * @property string $align one of alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom
 * @property string[] $anchors set of akLeft, akTop, akRight, akBottom
 * @property bool $autoSize Boolean
 * @property string $biDiMode one of bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly
 * @property int $borderWidth TBorderWidth
 * @property TSizeConstraints|null $constraints TSizeConstraints
 * @property bool $multiSelect Boolean
 * @property float $date TDateTime
 * @property bool $doubleBuffered Boolean
 * @property int $dragCursor TCursor
 * @property string $dragKind one of dkDrag, dkDock
 * @property string $dragMode one of dmManual, dmAutomatic
 * @property bool $enabled Boolean
 * @property float $endDate TDateTime
 * @property string $firstDayOfWeek one of dowMonday, dowTuesday, dowWednesday, dowThursday, dowFriday, dowSaturday, dowSunday, dowLocaleDefault
 * @property TFont|null $font TFont
 * @property float $maxDate TDateTime
 * @property int $maxSelectRange Integer
 * @property float $minDate TDateTime
 * @property bool $parentBiDiMode Boolean
 * @property bool $parentDoubleBuffered Boolean
 * @property bool $parentFont Boolean
 * @property bool $parentShowHint Boolean
 * @property TPopupMenu|null $popupMenu TPopupMenu
 * @property bool $showHint Boolean
 * @property bool $showToday Boolean
 * @property bool $showTodayCircle Boolean
 * @property int $tabOrder TTabOrder
 * @property bool $tabStop Boolean
 * @property bool $visible Boolean
 * @property bool $weekNumbers Boolean
 * @property callable|null $onClick event TNotifyEvent
 * @property callable|null $onContextPopup event TContextPopupEvent
 * @property callable|null $onDblClick event TNotifyEvent
 * @property callable|null $onDragDrop event TDragDropEvent
 * @property callable|null $onDragOver event TDragOverEvent
 * @property callable|null $onEndDock event TEndDragEvent
 * @property callable|null $onEndDrag event TEndDragEvent
 * @property callable|null $onEnter event TNotifyEvent
 * @property callable|null $onExit event TNotifyEvent
 * @property callable|null $onGetMonthInfo event TOnGetMonthInfoEvent
 * @property callable|null $onKeyDown event TKeyEvent
 * @property callable|null $onKeyPress event TKeyPressEvent
 * @property callable|null $onKeyUp event TKeyEvent
 * @property callable|null $onMouseActivate event TMouseActivateEvent
 * @property callable|null $onMouseDown event TMouseEvent
 * @property callable|null $onMouseEnter event TNotifyEvent
 * @property callable|null $onMouseLeave event TNotifyEvent
 * @property callable|null $onMouseMove event TMouseMoveEvent
 * @property callable|null $onMouseUp event TMouseEvent
 * @property callable|null $onStartDock event TStartDockEvent
 * @property callable|null $onStartDrag event TStartDragEvent
 */
class TMonthCalendar extends TCommonCalendar
{
    const NATIVE = 'TMonthCalendar';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
        'align' => ['Align', 'e'],
        'anchors' => ['Anchors', 'S'],
        'autosize' => ['AutoSize', 'b'],
        'autoSize' => ['AutoSize', 'b'],
        'bidimode' => ['BiDiMode', 'e'],
        'biDiMode' => ['BiDiMode', 'e'],
        'borderwidth' => ['BorderWidth', 'i'],
        'borderWidth' => ['BorderWidth', 'i'],
        'constraints' => ['Constraints', 'o', 'TSizeConstraints'],
        'multiselect' => ['MultiSelect', 'b'],
        'multiSelect' => ['MultiSelect', 'b'],
        'date' => ['Date', 'f'],
        'doublebuffered' => ['DoubleBuffered', 'b'],
        'doubleBuffered' => ['DoubleBuffered', 'b'],
        'dragcursor' => ['DragCursor', 'i'],
        'dragCursor' => ['DragCursor', 'i'],
        'dragkind' => ['DragKind', 'e'],
        'dragKind' => ['DragKind', 'e'],
        'dragmode' => ['DragMode', 'e'],
        'dragMode' => ['DragMode', 'e'],
        'enabled' => ['Enabled', 'b'],
        'enddate' => ['EndDate', 'f'],
        'endDate' => ['EndDate', 'f'],
        'firstdayofweek' => ['FirstDayOfWeek', 'e'],
        'firstDayOfWeek' => ['FirstDayOfWeek', 'e'],
        'font' => ['Font', 'o', 'TFont'],
        'maxdate' => ['MaxDate', 'f'],
        'maxDate' => ['MaxDate', 'f'],
        'maxselectrange' => ['MaxSelectRange', 'i'],
        'maxSelectRange' => ['MaxSelectRange', 'i'],
        'mindate' => ['MinDate', 'f'],
        'minDate' => ['MinDate', 'f'],
        'parentbidimode' => ['ParentBiDiMode', 'b'],
        'parentBiDiMode' => ['ParentBiDiMode', 'b'],
        'parentdoublebuffered' => ['ParentDoubleBuffered', 'b'],
        'parentDoubleBuffered' => ['ParentDoubleBuffered', 'b'],
        'parentfont' => ['ParentFont', 'b'],
        'parentFont' => ['ParentFont', 'b'],
        'parentshowhint' => ['ParentShowHint', 'b'],
        'parentShowHint' => ['ParentShowHint', 'b'],
        'popupmenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'popupMenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'showhint' => ['ShowHint', 'b'],
        'showHint' => ['ShowHint', 'b'],
        'showtoday' => ['ShowToday', 'b'],
        'showToday' => ['ShowToday', 'b'],
        'showtodaycircle' => ['ShowTodayCircle', 'b'],
        'showTodayCircle' => ['ShowTodayCircle', 'b'],
        'taborder' => ['TabOrder', 'i'],
        'tabOrder' => ['TabOrder', 'i'],
        'tabstop' => ['TabStop', 'b'],
        'tabStop' => ['TabStop', 'b'],
        'visible' => ['Visible', 'b'],
        'weeknumbers' => ['WeekNumbers', 'b'],
        'weekNumbers' => ['WeekNumbers', 'b'],
        'onclick' => ['OnClick', 'm', 'TNotifyEvent'],
        'onClick' => ['OnClick', 'm', 'TNotifyEvent'],
        'oncontextpopup' => ['OnContextPopup', 'm'],
        'onContextPopup' => ['OnContextPopup', 'm'],
        'ondblclick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'onDblClick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'ondragdrop' => ['OnDragDrop', 'm'],
        'onDragDrop' => ['OnDragDrop', 'm'],
        'ondragover' => ['OnDragOver', 'm'],
        'onDragOver' => ['OnDragOver', 'm'],
        'onenddock' => ['OnEndDock', 'm'],
        'onEndDock' => ['OnEndDock', 'm'],
        'onenddrag' => ['OnEndDrag', 'm'],
        'onEndDrag' => ['OnEndDrag', 'm'],
        'onenter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onEnter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onexit' => ['OnExit', 'm', 'TNotifyEvent'],
        'onExit' => ['OnExit', 'm', 'TNotifyEvent'],
        'ongetmonthinfo' => ['OnGetMonthInfo', 'm'],
        'onGetMonthInfo' => ['OnGetMonthInfo', 'm'],
        'onkeydown' => ['OnKeyDown', 'm'],
        'onKeyDown' => ['OnKeyDown', 'm'],
        'onkeypress' => ['OnKeyPress', 'm'],
        'onKeyPress' => ['OnKeyPress', 'm'],
        'onkeyup' => ['OnKeyUp', 'm'],
        'onKeyUp' => ['OnKeyUp', 'm'],
        'onmouseactivate' => ['OnMouseActivate', 'm'],
        'onMouseActivate' => ['OnMouseActivate', 'm'],
        'onmousedown' => ['OnMouseDown', 'm'],
        'onMouseDown' => ['OnMouseDown', 'm'],
        'onmouseenter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onMouseEnter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onmouseleave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onMouseLeave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onmousemove' => ['OnMouseMove', 'm'],
        'onMouseMove' => ['OnMouseMove', 'm'],
        'onmouseup' => ['OnMouseUp', 'm'],
        'onMouseUp' => ['OnMouseUp', 'm'],
        'onstartdock' => ['OnStartDock', 'm'],
        'onStartDock' => ['OnStartDock', 'm'],
        'onstartdrag' => ['OnStartDrag', 'm'],
        'onStartDrag' => ['OnStartDrag', 'm'],
    ];
}

/**
 * TCoolTrayIcon (creatable by name).
 *
 * @property bool $cycleIcons Boolean
 * @property int $cycleInterval Cardinal
 * @property bool $enabled Boolean
 * @property string $hint string
 * @property bool $showHint Boolean
 * @property TIcon|null $icon TIcon
 * @property TCustomImageList|null $iconList TCustomImageList
 * @property bool $iconVisible Boolean
 * @property int $iconIndex Integer
 * @property bool $leftPopup Boolean
 * @property bool $minimizeToTray Boolean
 * @property TPopupMenu|null $popupMenu TPopupMenu
 * @property callable|null $onBalloonHintClick event TNotifyEvent
 * @property callable|null $onClick event TNotifyEvent
 * @property callable|null $onCycle event TCycleEvent
 * @property callable|null $onDblClick event TNotifyEvent
 * @property callable|null $onMouseDown event TMouseEvent
 * @property callable|null $onMouseUp event TMouseEvent
 */
class TCoolTrayIcon extends TComponent
{
    const NATIVE = 'TCoolTrayIcon';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'cycleicons' => ['CycleIcons', 'b'],
        'cycleIcons' => ['CycleIcons', 'b'],
        'cycleinterval' => ['CycleInterval', 'i'],
        'cycleInterval' => ['CycleInterval', 'i'],
        'enabled' => ['Enabled', 'b'],
        'hint' => ['Hint', 's'],
        'showhint' => ['ShowHint', 'b'],
        'showHint' => ['ShowHint', 'b'],
        'icon' => ['Icon', 'o', 'TIcon'],
        'iconlist' => ['IconList', 'o', 'TCustomImageList'],
        'iconList' => ['IconList', 'o', 'TCustomImageList'],
        'iconvisible' => ['IconVisible', 'b'],
        'iconVisible' => ['IconVisible', 'b'],
        'iconindex' => ['IconIndex', 'i'],
        'iconIndex' => ['IconIndex', 'i'],
        'leftpopup' => ['LeftPopup', 'b'],
        'leftPopup' => ['LeftPopup', 'b'],
        'minimizetotray' => ['MinimizeToTray', 'b'],
        'minimizeToTray' => ['MinimizeToTray', 'b'],
        'popupmenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'popupMenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'onballoonhintclick' => ['OnBalloonHintClick', 'm', 'TNotifyEvent'],
        'onBalloonHintClick' => ['OnBalloonHintClick', 'm', 'TNotifyEvent'],
        'onclick' => ['OnClick', 'm', 'TNotifyEvent'],
        'onClick' => ['OnClick', 'm', 'TNotifyEvent'],
        'oncycle' => ['OnCycle', 'm'],
        'onCycle' => ['OnCycle', 'm'],
        'ondblclick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'onDblClick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'onmousedown' => ['OnMouseDown', 'm'],
        'onMouseDown' => ['OnMouseDown', 'm'],
        'onmouseup' => ['OnMouseUp', 'm'],
        'onMouseUp' => ['OnMouseUp', 'm'],
    ];
}

/**
 * TDropFilesTarget (creatable by name).
 *
 * @property bool $enabled Boolean
 * @property TWinControl|null $targetControl TWinControl
 * @property callable|null $onDropFiles event TDropFilesEvent
 */
class TDropFilesTarget extends TComponent
{
    const NATIVE = 'TDropFilesTarget';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'enabled' => ['Enabled', 'b'],
        'targetcontrol' => ['TargetControl', 'o', 'TWinControl'],
        'targetControl' => ['TargetControl', 'o', 'TWinControl'],
        'ondropfiles' => ['OnDropFiles', 'm'],
        'onDropFiles' => ['OnDropFiles', 'm'],
    ];
}

/**
 * TTabSet (creatable by name).
 *
 * @property string $align one of alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom
 * @property string[] $anchors set of akLeft, akTop, akRight, akBottom
 * @property bool $autoScroll Boolean
 * @property int $backgroundColor TColor
 * @property TSizeConstraints|null $constraints TSizeConstraints
 * @property bool $ditherBackground Boolean
 * @property int $dragCursor TCursor
 * @property string $dragKind one of dkDrag, dkDock
 * @property string $dragMode one of dmManual, dmAutomatic
 * @property bool $enabled Boolean
 * @property int $endMargin Integer
 * @property TFont|null $font TFont
 * @property TCustomImageList|null $images TCustomImageList
 * @property bool $parentShowHint Boolean
 * @property TPopupMenu|null $popupMenu TPopupMenu
 * @property bool $showHint Boolean
 * @property int $startMargin Integer
 * @property int $selectedColor TColor
 * @property bool $softTop Boolean
 * @property string $style one of tsStandard, tsOwnerDraw
 * @property int $tabHeight Integer
 * @property TStrings|null $tabs TStrings
 * @property int $tabIndex Integer
 * @property string $tabPosition one of tpTop, tpBottom, tpLeft, tpRight
 * @property int $unselectedColor TColor
 * @property bool $visible Boolean
 * @property int $tabWidth Integer
 * @property callable|null $onClick event TNotifyEvent
 * @property callable|null $onChange event TTabChangeEvent
 * @property callable|null $onDragDrop event TDragDropEvent
 * @property callable|null $onDragOver event TDragOverEvent
 * @property callable|null $onDrawTab event TDrawTabEvent
 * @property callable|null $onEndDock event TEndDragEvent
 * @property callable|null $onEndDrag event TEndDragEvent
 * @property callable|null $onEnter event TNotifyEvent
 * @property callable|null $onExit event TNotifyEvent
 * @property callable|null $onGetImageIndex event TTabGetImageEvent
 * @property callable|null $onMeasureTab event TMeasureTabEvent
 * @property callable|null $onMouseActivate event TMouseActivateEvent
 * @property callable|null $onMouseDown event TMouseEvent
 * @property callable|null $onMouseEnter event TNotifyEvent
 * @property callable|null $onMouseLeave event TNotifyEvent
 * @property callable|null $onMouseMove event TMouseMoveEvent
 * @property callable|null $onMouseUp event TMouseEvent
 * @property callable|null $onStartDock event TStartDockEvent
 * @property callable|null $onStartDrag event TStartDragEvent
 */
class TTabSet extends TWinControl
{
    const NATIVE = 'TTabSet';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
        'align' => ['Align', 'e'],
        'anchors' => ['Anchors', 'S'],
        'autoscroll' => ['AutoScroll', 'b'],
        'autoScroll' => ['AutoScroll', 'b'],
        'backgroundcolor' => ['BackgroundColor', 'i'],
        'backgroundColor' => ['BackgroundColor', 'i'],
        'constraints' => ['Constraints', 'o', 'TSizeConstraints'],
        'ditherbackground' => ['DitherBackground', 'b'],
        'ditherBackground' => ['DitherBackground', 'b'],
        'dragcursor' => ['DragCursor', 'i'],
        'dragCursor' => ['DragCursor', 'i'],
        'dragkind' => ['DragKind', 'e'],
        'dragKind' => ['DragKind', 'e'],
        'dragmode' => ['DragMode', 'e'],
        'dragMode' => ['DragMode', 'e'],
        'enabled' => ['Enabled', 'b'],
        'endmargin' => ['EndMargin', 'i'],
        'endMargin' => ['EndMargin', 'i'],
        'font' => ['Font', 'o', 'TFont'],
        'images' => ['Images', 'o', 'TCustomImageList'],
        'parentshowhint' => ['ParentShowHint', 'b'],
        'parentShowHint' => ['ParentShowHint', 'b'],
        'popupmenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'popupMenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'showhint' => ['ShowHint', 'b'],
        'showHint' => ['ShowHint', 'b'],
        'startmargin' => ['StartMargin', 'i'],
        'startMargin' => ['StartMargin', 'i'],
        'selectedcolor' => ['SelectedColor', 'i'],
        'selectedColor' => ['SelectedColor', 'i'],
        'softtop' => ['SoftTop', 'b'],
        'softTop' => ['SoftTop', 'b'],
        'style' => ['Style', 'e'],
        'tabheight' => ['TabHeight', 'i'],
        'tabHeight' => ['TabHeight', 'i'],
        'tabs' => ['Tabs', 'o', 'TStrings'],
        'tabindex' => ['TabIndex', 'i'],
        'tabIndex' => ['TabIndex', 'i'],
        'tabposition' => ['TabPosition', 'e'],
        'tabPosition' => ['TabPosition', 'e'],
        'unselectedcolor' => ['UnselectedColor', 'i'],
        'unselectedColor' => ['UnselectedColor', 'i'],
        'visible' => ['Visible', 'b'],
        'tabwidth' => ['TabWidth', 'i'],
        'tabWidth' => ['TabWidth', 'i'],
        'onclick' => ['OnClick', 'm', 'TNotifyEvent'],
        'onClick' => ['OnClick', 'm', 'TNotifyEvent'],
        'onchange' => ['OnChange', 'm'],
        'onChange' => ['OnChange', 'm'],
        'ondragdrop' => ['OnDragDrop', 'm'],
        'onDragDrop' => ['OnDragDrop', 'm'],
        'ondragover' => ['OnDragOver', 'm'],
        'onDragOver' => ['OnDragOver', 'm'],
        'ondrawtab' => ['OnDrawTab', 'm'],
        'onDrawTab' => ['OnDrawTab', 'm'],
        'onenddock' => ['OnEndDock', 'm'],
        'onEndDock' => ['OnEndDock', 'm'],
        'onenddrag' => ['OnEndDrag', 'm'],
        'onEndDrag' => ['OnEndDrag', 'm'],
        'onenter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onEnter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onexit' => ['OnExit', 'm', 'TNotifyEvent'],
        'onExit' => ['OnExit', 'm', 'TNotifyEvent'],
        'ongetimageindex' => ['OnGetImageIndex', 'm'],
        'onGetImageIndex' => ['OnGetImageIndex', 'm'],
        'onmeasuretab' => ['OnMeasureTab', 'm'],
        'onMeasureTab' => ['OnMeasureTab', 'm'],
        'onmouseactivate' => ['OnMouseActivate', 'm'],
        'onMouseActivate' => ['OnMouseActivate', 'm'],
        'onmousedown' => ['OnMouseDown', 'm'],
        'onMouseDown' => ['OnMouseDown', 'm'],
        'onmouseenter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onMouseEnter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onmouseleave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onMouseLeave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onmousemove' => ['OnMouseMove', 'm'],
        'onMouseMove' => ['OnMouseMove', 'm'],
        'onmouseup' => ['OnMouseUp', 'm'],
        'onMouseUp' => ['OnMouseUp', 'm'],
        'onstartdock' => ['OnStartDock', 'm'],
        'onStartDock' => ['OnStartDock', 'm'],
        'onstartdrag' => ['OnStartDrag', 'm'],
        'onStartDrag' => ['OnStartDrag', 'm'],
    ];
}

/**
 * TCustomImageList (creatable by name).
 *
 * @property int $allocBy Integer
 * @property int $blendColor TColor
 * @property int $bkColor TColor
 * @property int $height Integer
 * @property bool $masked Boolean
 * @property bool $shareImages Boolean
 * @property int $width Integer
 * @property callable|null $onChange event TNotifyEvent
 */
class TCustomImageList extends TComponent
{
    const NATIVE = 'TCustomImageList';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'allocby' => ['AllocBy', 'i'],
        'allocBy' => ['AllocBy', 'i'],
        'blendcolor' => ['BlendColor', 'i'],
        'blendColor' => ['BlendColor', 'i'],
        'bkcolor' => ['BkColor', 'i'],
        'bkColor' => ['BkColor', 'i'],
        'height' => ['Height', 'i'],
        'masked' => ['Masked', 'b'],
        'shareimages' => ['ShareImages', 'b'],
        'shareImages' => ['ShareImages', 'b'],
        'width' => ['Width', 'i'],
        'onchange' => ['OnChange', 'm', 'TNotifyEvent'],
        'onChange' => ['OnChange', 'm', 'TNotifyEvent'],
    ];
}

/**
 * TImageList (creatable by name).
 *
 */
class TImageList extends TCustomImageList
{
    const NATIVE = 'TImageList';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'allocby' => ['AllocBy', 'i'],
        'allocBy' => ['AllocBy', 'i'],
        'blendcolor' => ['BlendColor', 'i'],
        'blendColor' => ['BlendColor', 'i'],
        'bkcolor' => ['BkColor', 'i'],
        'bkColor' => ['BkColor', 'i'],
        'height' => ['Height', 'i'],
        'masked' => ['Masked', 'b'],
        'shareimages' => ['ShareImages', 'b'],
        'shareImages' => ['ShareImages', 'b'],
        'width' => ['Width', 'i'],
        'onchange' => ['OnChange', 'm', 'TNotifyEvent'],
        'onChange' => ['OnChange', 'm', 'TNotifyEvent'],
    ];
}

/**
 * TCustomTabControl (creatable by name).
 *
 */
class TCustomTabControl extends TWinControl
{
    const NATIVE = 'TCustomTabControl';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
    ];
}

/**
 * TTabControl (creatable by name).
 *
 * @property string $align one of alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom
 * @property string[] $anchors set of akLeft, akTop, akRight, akBottom
 * @property string $biDiMode one of bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly
 * @property TSizeConstraints|null $constraints TSizeConstraints
 * @property bool $dockSite Boolean
 * @property bool $doubleBuffered Boolean
 * @property int $dragCursor TCursor
 * @property string $dragKind one of dkDrag, dkDock
 * @property string $dragMode one of dmManual, dmAutomatic
 * @property bool $enabled Boolean
 * @property TFont|null $font TFont
 * @property bool $hotTrack Boolean
 * @property TCustomImageList|null $images TCustomImageList
 * @property bool $multiLine Boolean
 * @property bool $parentBiDiMode Boolean
 * @property bool $parentDoubleBuffered Boolean
 * @property bool $parentFont Boolean
 * @property bool $parentShowHint Boolean
 * @property TPopupMenu|null $popupMenu TPopupMenu
 * @property bool $raggedRight Boolean
 * @property bool $scrollOpposite Boolean
 * @property bool $showHint Boolean
 * @property string $style one of tsTabs, tsButtons, tsFlatButtons
 * @property int $tabHeight Smallint
 * @property int $tabOrder TTabOrder
 * @property string $tabPosition one of tpTop, tpBottom, tpLeft, tpRight
 * @property TStrings|null $tabs TStrings
 * @property int $tabIndex Integer
 * @property bool $tabStop Boolean
 * @property int $tabWidth Smallint
 * @property bool $visible Boolean
 * @property callable|null $onChange event TNotifyEvent
 * @property callable|null $onChanging event TTabChangingEvent
 * @property callable|null $onContextPopup event TContextPopupEvent
 * @property callable|null $onDockDrop event TDockDropEvent
 * @property callable|null $onDockOver event TDockOverEvent
 * @property callable|null $onDragDrop event TDragDropEvent
 * @property callable|null $onDragOver event TDragOverEvent
 * @property callable|null $onEndDock event TEndDragEvent
 * @property callable|null $onEndDrag event TEndDragEvent
 * @property callable|null $onEnter event TNotifyEvent
 * @property callable|null $onExit event TNotifyEvent
 * @property callable|null $onGetSiteInfo event TGetSiteInfoEvent
 * @property callable|null $onMouseActivate event TMouseActivateEvent
 * @property callable|null $onMouseDown event TMouseEvent
 * @property callable|null $onMouseEnter event TNotifyEvent
 * @property callable|null $onMouseLeave event TNotifyEvent
 * @property callable|null $onMouseMove event TMouseMoveEvent
 * @property callable|null $onMouseUp event TMouseEvent
 * @property callable|null $onResize event TNotifyEvent
 * @property callable|null $onStartDock event TStartDockEvent
 * @property callable|null $onStartDrag event TStartDragEvent
 * @property callable|null $onUnDock event TUnDockEvent
 */
class TTabControl extends TCustomTabControl
{
    const NATIVE = 'TTabControl';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
        'align' => ['Align', 'e'],
        'anchors' => ['Anchors', 'S'],
        'bidimode' => ['BiDiMode', 'e'],
        'biDiMode' => ['BiDiMode', 'e'],
        'constraints' => ['Constraints', 'o', 'TSizeConstraints'],
        'docksite' => ['DockSite', 'b'],
        'dockSite' => ['DockSite', 'b'],
        'doublebuffered' => ['DoubleBuffered', 'b'],
        'doubleBuffered' => ['DoubleBuffered', 'b'],
        'dragcursor' => ['DragCursor', 'i'],
        'dragCursor' => ['DragCursor', 'i'],
        'dragkind' => ['DragKind', 'e'],
        'dragKind' => ['DragKind', 'e'],
        'dragmode' => ['DragMode', 'e'],
        'dragMode' => ['DragMode', 'e'],
        'enabled' => ['Enabled', 'b'],
        'font' => ['Font', 'o', 'TFont'],
        'hottrack' => ['HotTrack', 'b'],
        'hotTrack' => ['HotTrack', 'b'],
        'images' => ['Images', 'o', 'TCustomImageList'],
        'multiline' => ['MultiLine', 'b'],
        'multiLine' => ['MultiLine', 'b'],
        'parentbidimode' => ['ParentBiDiMode', 'b'],
        'parentBiDiMode' => ['ParentBiDiMode', 'b'],
        'parentdoublebuffered' => ['ParentDoubleBuffered', 'b'],
        'parentDoubleBuffered' => ['ParentDoubleBuffered', 'b'],
        'parentfont' => ['ParentFont', 'b'],
        'parentFont' => ['ParentFont', 'b'],
        'parentshowhint' => ['ParentShowHint', 'b'],
        'parentShowHint' => ['ParentShowHint', 'b'],
        'popupmenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'popupMenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'raggedright' => ['RaggedRight', 'b'],
        'raggedRight' => ['RaggedRight', 'b'],
        'scrollopposite' => ['ScrollOpposite', 'b'],
        'scrollOpposite' => ['ScrollOpposite', 'b'],
        'showhint' => ['ShowHint', 'b'],
        'showHint' => ['ShowHint', 'b'],
        'style' => ['Style', 'e'],
        'tabheight' => ['TabHeight', 'i'],
        'tabHeight' => ['TabHeight', 'i'],
        'taborder' => ['TabOrder', 'i'],
        'tabOrder' => ['TabOrder', 'i'],
        'tabposition' => ['TabPosition', 'e'],
        'tabPosition' => ['TabPosition', 'e'],
        'tabs' => ['Tabs', 'o', 'TStrings'],
        'tabindex' => ['TabIndex', 'i'],
        'tabIndex' => ['TabIndex', 'i'],
        'tabstop' => ['TabStop', 'b'],
        'tabStop' => ['TabStop', 'b'],
        'tabwidth' => ['TabWidth', 'i'],
        'tabWidth' => ['TabWidth', 'i'],
        'visible' => ['Visible', 'b'],
        'onchange' => ['OnChange', 'm', 'TNotifyEvent'],
        'onChange' => ['OnChange', 'm', 'TNotifyEvent'],
        'onchanging' => ['OnChanging', 'm'],
        'onChanging' => ['OnChanging', 'm'],
        'oncontextpopup' => ['OnContextPopup', 'm'],
        'onContextPopup' => ['OnContextPopup', 'm'],
        'ondockdrop' => ['OnDockDrop', 'm'],
        'onDockDrop' => ['OnDockDrop', 'm'],
        'ondockover' => ['OnDockOver', 'm'],
        'onDockOver' => ['OnDockOver', 'm'],
        'ondragdrop' => ['OnDragDrop', 'm'],
        'onDragDrop' => ['OnDragDrop', 'm'],
        'ondragover' => ['OnDragOver', 'm'],
        'onDragOver' => ['OnDragOver', 'm'],
        'onenddock' => ['OnEndDock', 'm'],
        'onEndDock' => ['OnEndDock', 'm'],
        'onenddrag' => ['OnEndDrag', 'm'],
        'onEndDrag' => ['OnEndDrag', 'm'],
        'onenter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onEnter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onexit' => ['OnExit', 'm', 'TNotifyEvent'],
        'onExit' => ['OnExit', 'm', 'TNotifyEvent'],
        'ongetsiteinfo' => ['OnGetSiteInfo', 'm'],
        'onGetSiteInfo' => ['OnGetSiteInfo', 'm'],
        'onmouseactivate' => ['OnMouseActivate', 'm'],
        'onMouseActivate' => ['OnMouseActivate', 'm'],
        'onmousedown' => ['OnMouseDown', 'm'],
        'onMouseDown' => ['OnMouseDown', 'm'],
        'onmouseenter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onMouseEnter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onmouseleave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onMouseLeave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onmousemove' => ['OnMouseMove', 'm'],
        'onMouseMove' => ['OnMouseMove', 'm'],
        'onmouseup' => ['OnMouseUp', 'm'],
        'onMouseUp' => ['OnMouseUp', 'm'],
        'onresize' => ['OnResize', 'm', 'TNotifyEvent'],
        'onResize' => ['OnResize', 'm', 'TNotifyEvent'],
        'onstartdock' => ['OnStartDock', 'm'],
        'onStartDock' => ['OnStartDock', 'm'],
        'onstartdrag' => ['OnStartDrag', 'm'],
        'onStartDrag' => ['OnStartDrag', 'm'],
        'onundock' => ['OnUnDock', 'm'],
        'onUnDock' => ['OnUnDock', 'm'],
    ];
}

/**
 * TPageControl (creatable by name).
 *
 * @property TTabSheet|null $activePage TTabSheet
 * @property string $align one of alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom
 * @property string[] $anchors set of akLeft, akTop, akRight, akBottom
 * @property string $biDiMode one of bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly
 * @property TSizeConstraints|null $constraints TSizeConstraints
 * @property bool $dockSite Boolean
 * @property bool $doubleBuffered Boolean
 * @property int $dragCursor TCursor
 * @property string $dragKind one of dkDrag, dkDock
 * @property string $dragMode one of dmManual, dmAutomatic
 * @property bool $enabled Boolean
 * @property TFont|null $font TFont
 * @property bool $hotTrack Boolean
 * @property TCustomImageList|null $images TCustomImageList
 * @property bool $multiLine Boolean
 * @property bool $parentBiDiMode Boolean
 * @property bool $parentDoubleBuffered Boolean
 * @property bool $parentFont Boolean
 * @property bool $parentShowHint Boolean
 * @property TPopupMenu|null $popupMenu TPopupMenu
 * @property bool $raggedRight Boolean
 * @property bool $scrollOpposite Boolean
 * @property bool $showHint Boolean
 * @property string $style one of tsTabs, tsButtons, tsFlatButtons
 * @property int $tabHeight Smallint
 * @property int $tabOrder TTabOrder
 * @property string $tabPosition one of tpTop, tpBottom, tpLeft, tpRight
 * @property bool $tabStop Boolean
 * @property int $tabWidth Smallint
 * @property bool $visible Boolean
 * @property callable|null $onChange event TNotifyEvent
 * @property callable|null $onChanging event TTabChangingEvent
 * @property callable|null $onContextPopup event TContextPopupEvent
 * @property callable|null $onDockDrop event TDockDropEvent
 * @property callable|null $onDockOver event TDockOverEvent
 * @property callable|null $onDragDrop event TDragDropEvent
 * @property callable|null $onDragOver event TDragOverEvent
 * @property callable|null $onEndDock event TEndDragEvent
 * @property callable|null $onEndDrag event TEndDragEvent
 * @property callable|null $onEnter event TNotifyEvent
 * @property callable|null $onExit event TNotifyEvent
 * @property callable|null $onGetSiteInfo event TGetSiteInfoEvent
 * @property callable|null $onMouseActivate event TMouseActivateEvent
 * @property callable|null $onMouseDown event TMouseEvent
 * @property callable|null $onMouseEnter event TNotifyEvent
 * @property callable|null $onMouseLeave event TNotifyEvent
 * @property callable|null $onMouseMove event TMouseMoveEvent
 * @property callable|null $onMouseUp event TMouseEvent
 * @property callable|null $onResize event TNotifyEvent
 * @property callable|null $onStartDock event TStartDockEvent
 * @property callable|null $onStartDrag event TStartDragEvent
 * @property callable|null $onUnDock event TUnDockEvent
 * @method ?TTabSheet activePage(?TTabSheet $page = null) The shown page (reads with no argument, sets with a page).
 * @method TTabSheet[] pages() The pages, in order.
 */
class TPageControl extends TCustomTabControl
{
    use TPageControlMethods;

    const NATIVE = 'TPageControl';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
        'activepage' => ['ActivePage', 'o', 'TTabSheet'],
        'activePage' => ['ActivePage', 'o', 'TTabSheet'],
        'align' => ['Align', 'e'],
        'anchors' => ['Anchors', 'S'],
        'bidimode' => ['BiDiMode', 'e'],
        'biDiMode' => ['BiDiMode', 'e'],
        'constraints' => ['Constraints', 'o', 'TSizeConstraints'],
        'docksite' => ['DockSite', 'b'],
        'dockSite' => ['DockSite', 'b'],
        'doublebuffered' => ['DoubleBuffered', 'b'],
        'doubleBuffered' => ['DoubleBuffered', 'b'],
        'dragcursor' => ['DragCursor', 'i'],
        'dragCursor' => ['DragCursor', 'i'],
        'dragkind' => ['DragKind', 'e'],
        'dragKind' => ['DragKind', 'e'],
        'dragmode' => ['DragMode', 'e'],
        'dragMode' => ['DragMode', 'e'],
        'enabled' => ['Enabled', 'b'],
        'font' => ['Font', 'o', 'TFont'],
        'hottrack' => ['HotTrack', 'b'],
        'hotTrack' => ['HotTrack', 'b'],
        'images' => ['Images', 'o', 'TCustomImageList'],
        'multiline' => ['MultiLine', 'b'],
        'multiLine' => ['MultiLine', 'b'],
        'parentbidimode' => ['ParentBiDiMode', 'b'],
        'parentBiDiMode' => ['ParentBiDiMode', 'b'],
        'parentdoublebuffered' => ['ParentDoubleBuffered', 'b'],
        'parentDoubleBuffered' => ['ParentDoubleBuffered', 'b'],
        'parentfont' => ['ParentFont', 'b'],
        'parentFont' => ['ParentFont', 'b'],
        'parentshowhint' => ['ParentShowHint', 'b'],
        'parentShowHint' => ['ParentShowHint', 'b'],
        'popupmenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'popupMenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'raggedright' => ['RaggedRight', 'b'],
        'raggedRight' => ['RaggedRight', 'b'],
        'scrollopposite' => ['ScrollOpposite', 'b'],
        'scrollOpposite' => ['ScrollOpposite', 'b'],
        'showhint' => ['ShowHint', 'b'],
        'showHint' => ['ShowHint', 'b'],
        'style' => ['Style', 'e'],
        'tabheight' => ['TabHeight', 'i'],
        'tabHeight' => ['TabHeight', 'i'],
        'taborder' => ['TabOrder', 'i'],
        'tabOrder' => ['TabOrder', 'i'],
        'tabposition' => ['TabPosition', 'e'],
        'tabPosition' => ['TabPosition', 'e'],
        'tabstop' => ['TabStop', 'b'],
        'tabStop' => ['TabStop', 'b'],
        'tabwidth' => ['TabWidth', 'i'],
        'tabWidth' => ['TabWidth', 'i'],
        'visible' => ['Visible', 'b'],
        'onchange' => ['OnChange', 'm', 'TNotifyEvent'],
        'onChange' => ['OnChange', 'm', 'TNotifyEvent'],
        'onchanging' => ['OnChanging', 'm'],
        'onChanging' => ['OnChanging', 'm'],
        'oncontextpopup' => ['OnContextPopup', 'm'],
        'onContextPopup' => ['OnContextPopup', 'm'],
        'ondockdrop' => ['OnDockDrop', 'm'],
        'onDockDrop' => ['OnDockDrop', 'm'],
        'ondockover' => ['OnDockOver', 'm'],
        'onDockOver' => ['OnDockOver', 'm'],
        'ondragdrop' => ['OnDragDrop', 'm'],
        'onDragDrop' => ['OnDragDrop', 'm'],
        'ondragover' => ['OnDragOver', 'm'],
        'onDragOver' => ['OnDragOver', 'm'],
        'onenddock' => ['OnEndDock', 'm'],
        'onEndDock' => ['OnEndDock', 'm'],
        'onenddrag' => ['OnEndDrag', 'm'],
        'onEndDrag' => ['OnEndDrag', 'm'],
        'onenter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onEnter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onexit' => ['OnExit', 'm', 'TNotifyEvent'],
        'onExit' => ['OnExit', 'm', 'TNotifyEvent'],
        'ongetsiteinfo' => ['OnGetSiteInfo', 'm'],
        'onGetSiteInfo' => ['OnGetSiteInfo', 'm'],
        'onmouseactivate' => ['OnMouseActivate', 'm'],
        'onMouseActivate' => ['OnMouseActivate', 'm'],
        'onmousedown' => ['OnMouseDown', 'm'],
        'onMouseDown' => ['OnMouseDown', 'm'],
        'onmouseenter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onMouseEnter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onmouseleave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onMouseLeave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onmousemove' => ['OnMouseMove', 'm'],
        'onMouseMove' => ['OnMouseMove', 'm'],
        'onmouseup' => ['OnMouseUp', 'm'],
        'onMouseUp' => ['OnMouseUp', 'm'],
        'onresize' => ['OnResize', 'm', 'TNotifyEvent'],
        'onResize' => ['OnResize', 'm', 'TNotifyEvent'],
        'onstartdock' => ['OnStartDock', 'm'],
        'onStartDock' => ['OnStartDock', 'm'],
        'onstartdrag' => ['OnStartDrag', 'm'],
        'onStartDrag' => ['OnStartDrag', 'm'],
        'onundock' => ['OnUnDock', 'm'],
        'onUnDock' => ['OnUnDock', 'm'],
    ];
}

/**
 * TTrackBar (creatable by name).
 *
 * @property string $hint string
 * @property string $align one of alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom
 * @property string[] $anchors set of akLeft, akTop, akRight, akBottom
 * @property int $borderWidth TBorderWidth
 * @property TSizeConstraints|null $constraints TSizeConstraints
 * @property bool $ctl3D Boolean
 * @property bool $doubleBuffered Boolean
 * @property int $dragCursor TCursor
 * @property string $dragKind one of dkDrag, dkDock
 * @property string $dragMode one of dmManual, dmAutomatic
 * @property bool $enabled Boolean
 * @property int $frequency Integer
 * @property int $lineSize Integer
 * @property int $max Integer
 * @property int $min Integer
 * @property string $orientation one of trHorizontal, trVertical
 * @property bool $parentCtl3D Boolean
 * @property bool $parentDoubleBuffered Boolean
 * @property bool $parentShowHint Boolean
 * @property int $pageSize Integer
 * @property TPopupMenu|null $popupMenu TPopupMenu
 * @property int $position Integer
 * @property string $positionToolTip one of ptNone, ptTop, ptLeft, ptBottom, ptRight
 * @property int $selEnd Integer
 * @property int $selStart Integer
 * @property bool $showHint Boolean
 * @property bool $showSelRange Boolean
 * @property bool $sliderVisible Boolean
 * @property int $tabOrder TTabOrder
 * @property bool $tabStop Boolean
 * @property int $thumbLength Integer
 * @property string $tickMarks one of tmBottomRight, tmTopLeft, tmBoth
 * @property string $tickStyle one of tsNone, tsAuto, tsManual
 * @property bool $visible Boolean
 * @property callable|null $onChange event TNotifyEvent
 * @property callable|null $onContextPopup event TContextPopupEvent
 * @property callable|null $onDragDrop event TDragDropEvent
 * @property callable|null $onDragOver event TDragOverEvent
 * @property callable|null $onEndDock event TEndDragEvent
 * @property callable|null $onEndDrag event TEndDragEvent
 * @property callable|null $onEnter event TNotifyEvent
 * @property callable|null $onExit event TNotifyEvent
 * @property callable|null $onKeyDown event TKeyEvent
 * @property callable|null $onKeyPress event TKeyPressEvent
 * @property callable|null $onKeyUp event TKeyEvent
 * @property callable|null $onStartDock event TStartDockEvent
 * @property callable|null $onStartDrag event TStartDragEvent
 */
class TTrackBar extends TWinControl
{
    const NATIVE = 'TTrackBar';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
        'align' => ['Align', 'e'],
        'anchors' => ['Anchors', 'S'],
        'borderwidth' => ['BorderWidth', 'i'],
        'borderWidth' => ['BorderWidth', 'i'],
        'constraints' => ['Constraints', 'o', 'TSizeConstraints'],
        'ctl3d' => ['Ctl3D', 'b'],
        'ctl3D' => ['Ctl3D', 'b'],
        'doublebuffered' => ['DoubleBuffered', 'b'],
        'doubleBuffered' => ['DoubleBuffered', 'b'],
        'dragcursor' => ['DragCursor', 'i'],
        'dragCursor' => ['DragCursor', 'i'],
        'dragkind' => ['DragKind', 'e'],
        'dragKind' => ['DragKind', 'e'],
        'dragmode' => ['DragMode', 'e'],
        'dragMode' => ['DragMode', 'e'],
        'enabled' => ['Enabled', 'b'],
        'frequency' => ['Frequency', 'i'],
        'linesize' => ['LineSize', 'i'],
        'lineSize' => ['LineSize', 'i'],
        'max' => ['Max', 'i'],
        'min' => ['Min', 'i'],
        'orientation' => ['Orientation', 'e'],
        'parentctl3d' => ['ParentCtl3D', 'b'],
        'parentCtl3D' => ['ParentCtl3D', 'b'],
        'parentdoublebuffered' => ['ParentDoubleBuffered', 'b'],
        'parentDoubleBuffered' => ['ParentDoubleBuffered', 'b'],
        'parentshowhint' => ['ParentShowHint', 'b'],
        'parentShowHint' => ['ParentShowHint', 'b'],
        'pagesize' => ['PageSize', 'i'],
        'pageSize' => ['PageSize', 'i'],
        'popupmenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'popupMenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'position' => ['Position', 'i'],
        'positiontooltip' => ['PositionToolTip', 'e'],
        'positionToolTip' => ['PositionToolTip', 'e'],
        'selend' => ['SelEnd', 'i'],
        'selEnd' => ['SelEnd', 'i'],
        'selstart' => ['SelStart', 'i'],
        'selStart' => ['SelStart', 'i'],
        'showhint' => ['ShowHint', 'b'],
        'showHint' => ['ShowHint', 'b'],
        'showselrange' => ['ShowSelRange', 'b'],
        'showSelRange' => ['ShowSelRange', 'b'],
        'slidervisible' => ['SliderVisible', 'b'],
        'sliderVisible' => ['SliderVisible', 'b'],
        'taborder' => ['TabOrder', 'i'],
        'tabOrder' => ['TabOrder', 'i'],
        'tabstop' => ['TabStop', 'b'],
        'tabStop' => ['TabStop', 'b'],
        'thumblength' => ['ThumbLength', 'i'],
        'thumbLength' => ['ThumbLength', 'i'],
        'tickmarks' => ['TickMarks', 'e'],
        'tickMarks' => ['TickMarks', 'e'],
        'tickstyle' => ['TickStyle', 'e'],
        'tickStyle' => ['TickStyle', 'e'],
        'visible' => ['Visible', 'b'],
        'onchange' => ['OnChange', 'm', 'TNotifyEvent'],
        'onChange' => ['OnChange', 'm', 'TNotifyEvent'],
        'oncontextpopup' => ['OnContextPopup', 'm'],
        'onContextPopup' => ['OnContextPopup', 'm'],
        'ondragdrop' => ['OnDragDrop', 'm'],
        'onDragDrop' => ['OnDragDrop', 'm'],
        'ondragover' => ['OnDragOver', 'm'],
        'onDragOver' => ['OnDragOver', 'm'],
        'onenddock' => ['OnEndDock', 'm'],
        'onEndDock' => ['OnEndDock', 'm'],
        'onenddrag' => ['OnEndDrag', 'm'],
        'onEndDrag' => ['OnEndDrag', 'm'],
        'onenter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onEnter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onexit' => ['OnExit', 'm', 'TNotifyEvent'],
        'onExit' => ['OnExit', 'm', 'TNotifyEvent'],
        'onkeydown' => ['OnKeyDown', 'm'],
        'onKeyDown' => ['OnKeyDown', 'm'],
        'onkeypress' => ['OnKeyPress', 'm'],
        'onKeyPress' => ['OnKeyPress', 'm'],
        'onkeyup' => ['OnKeyUp', 'm'],
        'onKeyUp' => ['OnKeyUp', 'm'],
        'onstartdock' => ['OnStartDock', 'm'],
        'onStartDock' => ['OnStartDock', 'm'],
        'onstartdrag' => ['OnStartDrag', 'm'],
        'onStartDrag' => ['OnStartDrag', 'm'],
    ];
}

/**
 * TCustomRichEdit (creatable by name).
 *
 */
class TCustomRichEdit extends TCustomMemo
{
    const NATIVE = 'TCustomRichEdit';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
    ];
}

/**
 * TRichEdit (creatable by name).
 *
 * @property string $align one of alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom
 * @property string $alignment one of taLeftJustify, taRightJustify, taCenter
 * @property string[] $anchors set of akLeft, akTop, akRight, akBottom
 * @property string $biDiMode one of bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly
 * @property string $borderStyle one of bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin
 * @property int $color TColor
 * @property TSizeConstraints|null $constraints TSizeConstraints
 * @property bool $ctl3D Boolean
 * @property int $dragCursor TCursor
 * @property string $dragKind one of dkDrag, dkDock
 * @property string $dragMode one of dmManual, dmAutomatic
 * @property bool $enabled Boolean
 * @property TFont|null $font TFont
 * @property bool $hideSelection Boolean
 * @property TStrings|null $lines TStrings
 * @property int $maxLength Integer
 * @property bool $parentBiDiMode Boolean
 * @property bool $parentColor Boolean
 * @property bool $parentCtl3D Boolean
 * @property bool $parentFont Boolean
 * @property bool $parentShowHint Boolean
 * @property bool $plainText Boolean
 * @property TPopupMenu|null $popupMenu TPopupMenu
 * @property bool $readOnly Boolean
 * @property string $scrollBars one of ssNone, ssHorizontal, ssVertical, ssBoth
 * @property bool $showHint Boolean
 * @property int $tabOrder TTabOrder
 * @property bool $tabStop Boolean
 * @property bool $visible Boolean
 * @property bool $wantReturns Boolean
 * @property bool $wantTabs Boolean
 * @property bool $wordWrap Boolean
 * @property callable|null $onChange event TNotifyEvent
 * @property callable|null $onClick event TNotifyEvent
 * @property callable|null $onContextPopup event TContextPopupEvent
 * @property callable|null $onDblClick event TNotifyEvent
 * @property callable|null $onDragDrop event TDragDropEvent
 * @property callable|null $onDragOver event TDragOverEvent
 * @property callable|null $onEndDock event TEndDragEvent
 * @property callable|null $onEndDrag event TEndDragEvent
 * @property callable|null $onEnter event TNotifyEvent
 * @property callable|null $onExit event TNotifyEvent
 * @property callable|null $onKeyDown event TKeyEvent
 * @property callable|null $onKeyPress event TKeyPressEvent
 * @property callable|null $onKeyUp event TKeyEvent
 * @property callable|null $onMouseActivate event TMouseActivateEvent
 * @property callable|null $onMouseDown event TMouseEvent
 * @property callable|null $onMouseEnter event TNotifyEvent
 * @property callable|null $onMouseLeave event TNotifyEvent
 * @property callable|null $onMouseMove event TMouseMoveEvent
 * @property callable|null $onMouseUp event TMouseEvent
 * @property callable|null $onStartDock event TStartDockEvent
 * @property callable|null $onStartDrag event TStartDragEvent
 */
class TRichEdit extends TCustomRichEdit
{
    const NATIVE = 'TRichEdit';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
        'align' => ['Align', 'e'],
        'alignment' => ['Alignment', 'e'],
        'anchors' => ['Anchors', 'S'],
        'bidimode' => ['BiDiMode', 'e'],
        'biDiMode' => ['BiDiMode', 'e'],
        'borderstyle' => ['BorderStyle', 'e'],
        'borderStyle' => ['BorderStyle', 'e'],
        'color' => ['Color', 'i'],
        'constraints' => ['Constraints', 'o', 'TSizeConstraints'],
        'ctl3d' => ['Ctl3D', 'b'],
        'ctl3D' => ['Ctl3D', 'b'],
        'dragcursor' => ['DragCursor', 'i'],
        'dragCursor' => ['DragCursor', 'i'],
        'dragkind' => ['DragKind', 'e'],
        'dragKind' => ['DragKind', 'e'],
        'dragmode' => ['DragMode', 'e'],
        'dragMode' => ['DragMode', 'e'],
        'enabled' => ['Enabled', 'b'],
        'font' => ['Font', 'o', 'TFont'],
        'hideselection' => ['HideSelection', 'b'],
        'hideSelection' => ['HideSelection', 'b'],
        'lines' => ['Lines', 'o', 'TStrings'],
        'maxlength' => ['MaxLength', 'i'],
        'maxLength' => ['MaxLength', 'i'],
        'parentbidimode' => ['ParentBiDiMode', 'b'],
        'parentBiDiMode' => ['ParentBiDiMode', 'b'],
        'parentcolor' => ['ParentColor', 'b'],
        'parentColor' => ['ParentColor', 'b'],
        'parentctl3d' => ['ParentCtl3D', 'b'],
        'parentCtl3D' => ['ParentCtl3D', 'b'],
        'parentfont' => ['ParentFont', 'b'],
        'parentFont' => ['ParentFont', 'b'],
        'parentshowhint' => ['ParentShowHint', 'b'],
        'parentShowHint' => ['ParentShowHint', 'b'],
        'plaintext' => ['PlainText', 'b'],
        'plainText' => ['PlainText', 'b'],
        'popupmenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'popupMenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'readonly' => ['ReadOnly', 'b'],
        'readOnly' => ['ReadOnly', 'b'],
        'scrollbars' => ['ScrollBars', 'e'],
        'scrollBars' => ['ScrollBars', 'e'],
        'showhint' => ['ShowHint', 'b'],
        'showHint' => ['ShowHint', 'b'],
        'taborder' => ['TabOrder', 'i'],
        'tabOrder' => ['TabOrder', 'i'],
        'tabstop' => ['TabStop', 'b'],
        'tabStop' => ['TabStop', 'b'],
        'visible' => ['Visible', 'b'],
        'wantreturns' => ['WantReturns', 'b'],
        'wantReturns' => ['WantReturns', 'b'],
        'wanttabs' => ['WantTabs', 'b'],
        'wantTabs' => ['WantTabs', 'b'],
        'wordwrap' => ['WordWrap', 'b'],
        'wordWrap' => ['WordWrap', 'b'],
        'onchange' => ['OnChange', 'm', 'TNotifyEvent'],
        'onChange' => ['OnChange', 'm', 'TNotifyEvent'],
        'onclick' => ['OnClick', 'm', 'TNotifyEvent'],
        'onClick' => ['OnClick', 'm', 'TNotifyEvent'],
        'oncontextpopup' => ['OnContextPopup', 'm'],
        'onContextPopup' => ['OnContextPopup', 'm'],
        'ondblclick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'onDblClick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'ondragdrop' => ['OnDragDrop', 'm'],
        'onDragDrop' => ['OnDragDrop', 'm'],
        'ondragover' => ['OnDragOver', 'm'],
        'onDragOver' => ['OnDragOver', 'm'],
        'onenddock' => ['OnEndDock', 'm'],
        'onEndDock' => ['OnEndDock', 'm'],
        'onenddrag' => ['OnEndDrag', 'm'],
        'onEndDrag' => ['OnEndDrag', 'm'],
        'onenter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onEnter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onexit' => ['OnExit', 'm', 'TNotifyEvent'],
        'onExit' => ['OnExit', 'm', 'TNotifyEvent'],
        'onkeydown' => ['OnKeyDown', 'm'],
        'onKeyDown' => ['OnKeyDown', 'm'],
        'onkeypress' => ['OnKeyPress', 'm'],
        'onKeyPress' => ['OnKeyPress', 'm'],
        'onkeyup' => ['OnKeyUp', 'm'],
        'onKeyUp' => ['OnKeyUp', 'm'],
        'onmouseactivate' => ['OnMouseActivate', 'm'],
        'onMouseActivate' => ['OnMouseActivate', 'm'],
        'onmousedown' => ['OnMouseDown', 'm'],
        'onMouseDown' => ['OnMouseDown', 'm'],
        'onmouseenter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onMouseEnter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onmouseleave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onMouseLeave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onmousemove' => ['OnMouseMove', 'm'],
        'onMouseMove' => ['OnMouseMove', 'm'],
        'onmouseup' => ['OnMouseUp', 'm'],
        'onMouseUp' => ['OnMouseUp', 'm'],
        'onstartdock' => ['OnStartDock', 'm'],
        'onStartDock' => ['OnStartDock', 'm'],
        'onstartdrag' => ['OnStartDrag', 'm'],
        'onStartDrag' => ['OnStartDrag', 'm'],
    ];
}

/**
 * TTabSheet (creatable by name).
 *
 * @property int $left Integer
 * @property int $top Integer
 * @property int $width Integer
 * @property int $height Integer
 * @property int $borderWidth TBorderWidth
 * @property string $caption TCaption
 * @property bool $doubleBuffered Boolean
 * @property string $dragMode one of dmManual, dmAutomatic
 * @property bool $enabled Boolean
 * @property TFont|null $font TFont
 * @property bool $highlighted Boolean
 * @property int $imageIndex TImageIndex
 * @property TSizeConstraints|null $constraints TSizeConstraints
 * @property int $pageIndex Integer
 * @property bool $parentDoubleBuffered Boolean
 * @property bool $parentFont Boolean
 * @property bool $parentShowHint Boolean
 * @property TPopupMenu|null $popupMenu TPopupMenu
 * @property bool $showHint Boolean
 * @property bool $tabVisible Boolean
 * @property callable|null $onContextPopup event TContextPopupEvent
 * @property callable|null $onDragDrop event TDragDropEvent
 * @property callable|null $onDragOver event TDragOverEvent
 * @property callable|null $onEndDrag event TEndDragEvent
 * @property callable|null $onEnter event TNotifyEvent
 * @property callable|null $onExit event TNotifyEvent
 * @property callable|null $onHide event TNotifyEvent
 * @property callable|null $onMouseDown event TMouseEvent
 * @property callable|null $onMouseEnter event TNotifyEvent
 * @property callable|null $onMouseLeave event TNotifyEvent
 * @property callable|null $onMouseMove event TMouseMoveEvent
 * @property callable|null $onMouseUp event TMouseEvent
 * @property callable|null $onResize event TNotifyEvent
 * @property callable|null $onShow event TNotifyEvent
 * @property callable|null $onStartDrag event TStartDragEvent
 */
class TTabSheet extends TWinControl
{
    const NATIVE = 'TTabSheet';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
        'borderwidth' => ['BorderWidth', 'i'],
        'borderWidth' => ['BorderWidth', 'i'],
        'caption' => ['Caption', 's'],
        'doublebuffered' => ['DoubleBuffered', 'b'],
        'doubleBuffered' => ['DoubleBuffered', 'b'],
        'dragmode' => ['DragMode', 'e'],
        'dragMode' => ['DragMode', 'e'],
        'enabled' => ['Enabled', 'b'],
        'font' => ['Font', 'o', 'TFont'],
        'highlighted' => ['Highlighted', 'b'],
        'imageindex' => ['ImageIndex', 'i'],
        'imageIndex' => ['ImageIndex', 'i'],
        'constraints' => ['Constraints', 'o', 'TSizeConstraints'],
        'pageindex' => ['PageIndex', 'i'],
        'pageIndex' => ['PageIndex', 'i'],
        'parentdoublebuffered' => ['ParentDoubleBuffered', 'b'],
        'parentDoubleBuffered' => ['ParentDoubleBuffered', 'b'],
        'parentfont' => ['ParentFont', 'b'],
        'parentFont' => ['ParentFont', 'b'],
        'parentshowhint' => ['ParentShowHint', 'b'],
        'parentShowHint' => ['ParentShowHint', 'b'],
        'popupmenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'popupMenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'showhint' => ['ShowHint', 'b'],
        'showHint' => ['ShowHint', 'b'],
        'tabvisible' => ['TabVisible', 'b'],
        'tabVisible' => ['TabVisible', 'b'],
        'oncontextpopup' => ['OnContextPopup', 'm'],
        'onContextPopup' => ['OnContextPopup', 'm'],
        'ondragdrop' => ['OnDragDrop', 'm'],
        'onDragDrop' => ['OnDragDrop', 'm'],
        'ondragover' => ['OnDragOver', 'm'],
        'onDragOver' => ['OnDragOver', 'm'],
        'onenddrag' => ['OnEndDrag', 'm'],
        'onEndDrag' => ['OnEndDrag', 'm'],
        'onenter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onEnter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onexit' => ['OnExit', 'm', 'TNotifyEvent'],
        'onExit' => ['OnExit', 'm', 'TNotifyEvent'],
        'onhide' => ['OnHide', 'm', 'TNotifyEvent'],
        'onHide' => ['OnHide', 'm', 'TNotifyEvent'],
        'onmousedown' => ['OnMouseDown', 'm'],
        'onMouseDown' => ['OnMouseDown', 'm'],
        'onmouseenter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onMouseEnter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onmouseleave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onMouseLeave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onmousemove' => ['OnMouseMove', 'm'],
        'onMouseMove' => ['OnMouseMove', 'm'],
        'onmouseup' => ['OnMouseUp', 'm'],
        'onMouseUp' => ['OnMouseUp', 'm'],
        'onresize' => ['OnResize', 'm', 'TNotifyEvent'],
        'onResize' => ['OnResize', 'm', 'TNotifyEvent'],
        'onshow' => ['OnShow', 'm', 'TNotifyEvent'],
        'onShow' => ['OnShow', 'm', 'TNotifyEvent'],
        'onstartdrag' => ['OnStartDrag', 'm'],
        'onStartDrag' => ['OnStartDrag', 'm'],
    ];
}

/**
 * TUpDown (creatable by name).
 *
 * @property string $hint string
 * @property string $alignButton one of udLeft, udRight
 * @property string[] $anchors set of akLeft, akTop, akRight, akBottom
 * @property TWinControl|null $associate TWinControl
 * @property bool $arrowKeys Boolean
 * @property bool $doubleBuffered Boolean
 * @property bool $enabled Boolean
 * @property int $min Integer
 * @property int $max Integer
 * @property int $increment Integer
 * @property TSizeConstraints|null $constraints TSizeConstraints
 * @property string $orientation one of udHorizontal, udVertical
 * @property bool $parentDoubleBuffered Boolean
 * @property bool $parentShowHint Boolean
 * @property TPopupMenu|null $popupMenu TPopupMenu
 * @property int $position Integer
 * @property bool $showHint Boolean
 * @property int $tabOrder TTabOrder
 * @property bool $tabStop Boolean
 * @property bool $thousands Boolean
 * @property bool $visible Boolean
 * @property bool $wrap Boolean
 * @property callable|null $onChanging event TUDChangingEvent
 * @property callable|null $onChangingEx event TUDChangingEventEx
 * @property callable|null $onContextPopup event TContextPopupEvent
 * @property callable|null $onClick event TUDClickEvent
 * @property callable|null $onEnter event TNotifyEvent
 * @property callable|null $onExit event TNotifyEvent
 * @property callable|null $onMouseActivate event TMouseActivateEvent
 * @property callable|null $onMouseDown event TMouseEvent
 * @property callable|null $onMouseEnter event TNotifyEvent
 * @property callable|null $onMouseLeave event TNotifyEvent
 * @property callable|null $onMouseMove event TMouseMoveEvent
 * @property callable|null $onMouseUp event TMouseEvent
 */
class TUpDown extends TWinControl
{
    const NATIVE = 'TUpDown';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
        'alignbutton' => ['AlignButton', 'e'],
        'alignButton' => ['AlignButton', 'e'],
        'anchors' => ['Anchors', 'S'],
        'associate' => ['Associate', 'o', 'TWinControl'],
        'arrowkeys' => ['ArrowKeys', 'b'],
        'arrowKeys' => ['ArrowKeys', 'b'],
        'doublebuffered' => ['DoubleBuffered', 'b'],
        'doubleBuffered' => ['DoubleBuffered', 'b'],
        'enabled' => ['Enabled', 'b'],
        'min' => ['Min', 'i'],
        'max' => ['Max', 'i'],
        'increment' => ['Increment', 'i'],
        'constraints' => ['Constraints', 'o', 'TSizeConstraints'],
        'orientation' => ['Orientation', 'e'],
        'parentdoublebuffered' => ['ParentDoubleBuffered', 'b'],
        'parentDoubleBuffered' => ['ParentDoubleBuffered', 'b'],
        'parentshowhint' => ['ParentShowHint', 'b'],
        'parentShowHint' => ['ParentShowHint', 'b'],
        'popupmenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'popupMenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'position' => ['Position', 'i'],
        'showhint' => ['ShowHint', 'b'],
        'showHint' => ['ShowHint', 'b'],
        'taborder' => ['TabOrder', 'i'],
        'tabOrder' => ['TabOrder', 'i'],
        'tabstop' => ['TabStop', 'b'],
        'tabStop' => ['TabStop', 'b'],
        'thousands' => ['Thousands', 'b'],
        'visible' => ['Visible', 'b'],
        'wrap' => ['Wrap', 'b'],
        'onchanging' => ['OnChanging', 'm'],
        'onChanging' => ['OnChanging', 'm'],
        'onchangingex' => ['OnChangingEx', 'm'],
        'onChangingEx' => ['OnChangingEx', 'm'],
        'oncontextpopup' => ['OnContextPopup', 'm'],
        'onContextPopup' => ['OnContextPopup', 'm'],
        'onclick' => ['OnClick', 'm'],
        'onClick' => ['OnClick', 'm'],
        'onenter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onEnter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onexit' => ['OnExit', 'm', 'TNotifyEvent'],
        'onExit' => ['OnExit', 'm', 'TNotifyEvent'],
        'onmouseactivate' => ['OnMouseActivate', 'm'],
        'onMouseActivate' => ['OnMouseActivate', 'm'],
        'onmousedown' => ['OnMouseDown', 'm'],
        'onMouseDown' => ['OnMouseDown', 'm'],
        'onmouseenter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onMouseEnter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onmouseleave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onMouseLeave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onmousemove' => ['OnMouseMove', 'm'],
        'onMouseMove' => ['OnMouseMove', 'm'],
        'onmouseup' => ['OnMouseUp', 'm'],
        'onMouseUp' => ['OnMouseUp', 'm'],
    ];
}

/**
 * THotKey (creatable by name).
 *
 * @property string $hint string
 * @property string $align one of alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom
 * @property string[] $anchors set of akLeft, akTop, akRight, akBottom
 * @property string $biDiMode one of bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly
 * @property TSizeConstraints|null $constraints TSizeConstraints
 * @property bool $enabled Boolean
 * @property int $hotKey TShortCut
 * @property string[] $invalidKeys set of hcNone, hcShift, hcCtrl, hcAlt, hcShiftCtrl, hcShiftAlt, hcCtrlAlt, hcShiftCtrlAlt
 * @property string[] $modifiers set of hkShift, hkCtrl, hkAlt, hkExt
 * @property bool $parentBiDiMode Boolean
 * @property bool $parentShowHint Boolean
 * @property TPopupMenu|null $popupMenu TPopupMenu
 * @property bool $showHint Boolean
 * @property int $tabOrder TTabOrder
 * @property bool $tabStop Boolean
 * @property bool $visible Boolean
 * @property callable|null $onChange event TNotifyEvent
 * @property callable|null $onContextPopup event TContextPopupEvent
 * @property callable|null $onEnter event TNotifyEvent
 * @property callable|null $onExit event TNotifyEvent
 * @property callable|null $onMouseActivate event TMouseActivateEvent
 * @property callable|null $onMouseDown event TMouseEvent
 * @property callable|null $onMouseEnter event TNotifyEvent
 * @property callable|null $onMouseLeave event TNotifyEvent
 * @property callable|null $onMouseMove event TMouseMoveEvent
 * @property callable|null $onMouseUp event TMouseEvent
 */
class THotKey extends TWinControl
{
    const NATIVE = 'THotKey';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
        'align' => ['Align', 'e'],
        'anchors' => ['Anchors', 'S'],
        'bidimode' => ['BiDiMode', 'e'],
        'biDiMode' => ['BiDiMode', 'e'],
        'constraints' => ['Constraints', 'o', 'TSizeConstraints'],
        'enabled' => ['Enabled', 'b'],
        'hotkey' => ['HotKey', 'i'],
        'hotKey' => ['HotKey', 'i'],
        'invalidkeys' => ['InvalidKeys', 'S'],
        'invalidKeys' => ['InvalidKeys', 'S'],
        'modifiers' => ['Modifiers', 'S'],
        'parentbidimode' => ['ParentBiDiMode', 'b'],
        'parentBiDiMode' => ['ParentBiDiMode', 'b'],
        'parentshowhint' => ['ParentShowHint', 'b'],
        'parentShowHint' => ['ParentShowHint', 'b'],
        'popupmenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'popupMenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'showhint' => ['ShowHint', 'b'],
        'showHint' => ['ShowHint', 'b'],
        'taborder' => ['TabOrder', 'i'],
        'tabOrder' => ['TabOrder', 'i'],
        'tabstop' => ['TabStop', 'b'],
        'tabStop' => ['TabStop', 'b'],
        'visible' => ['Visible', 'b'],
        'onchange' => ['OnChange', 'm', 'TNotifyEvent'],
        'onChange' => ['OnChange', 'm', 'TNotifyEvent'],
        'oncontextpopup' => ['OnContextPopup', 'm'],
        'onContextPopup' => ['OnContextPopup', 'm'],
        'onenter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onEnter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onexit' => ['OnExit', 'm', 'TNotifyEvent'],
        'onExit' => ['OnExit', 'm', 'TNotifyEvent'],
        'onmouseactivate' => ['OnMouseActivate', 'm'],
        'onMouseActivate' => ['OnMouseActivate', 'm'],
        'onmousedown' => ['OnMouseDown', 'm'],
        'onMouseDown' => ['OnMouseDown', 'm'],
        'onmouseenter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onMouseEnter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onmouseleave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onMouseLeave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onmousemove' => ['OnMouseMove', 'm'],
        'onMouseMove' => ['OnMouseMove', 'm'],
        'onmouseup' => ['OnMouseUp', 'm'],
        'onMouseUp' => ['OnMouseUp', 'm'],
    ];
}

/**
 * TAnimate (creatable by name).
 *
 * @property string $hint string
 * @property bool $active Boolean
 * @property string $align one of alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom
 * @property string[] $anchors set of akLeft, akTop, akRight, akBottom
 * @property bool $autoSize Boolean
 * @property int $borderWidth TBorderWidth
 * @property bool $center Boolean
 * @property int $color TColor
 * @property string $commonAVI one of aviNone, aviFindFolder, aviFindFile, aviFindComputer, aviCopyFiles, aviCopyFile, aviRecycleFile, aviEmptyRecycle, aviDeleteFile
 * @property TSizeConstraints|null $constraints TSizeConstraints
 * @property bool $doubleBuffered Boolean
 * @property int $dragCursor TCursor
 * @property string $dragKind one of dkDrag, dkDock
 * @property string $dragMode one of dmManual, dmAutomatic
 * @property bool $enabled Boolean
 * @property string $fileName TFileName
 * @property bool $open Boolean
 * @property bool $parentColor Boolean
 * @property bool $parentDoubleBuffered Boolean
 * @property bool $parentShowHint Boolean
 * @property TPopupMenu|null $popupMenu TPopupMenu
 * @property int $repetitions Integer
 * @property bool $showHint Boolean
 * @property int $startFrame Smallint
 * @property int $stopFrame Smallint
 * @property bool $timers Boolean
 * @property bool $transparent Boolean
 * @property bool $visible Boolean
 * @property callable|null $onClose event TNotifyEvent
 * @property callable|null $onOpen event TNotifyEvent
 * @property callable|null $onStart event TNotifyEvent
 * @property callable|null $onStop event TNotifyEvent
 */
class TAnimate extends TWinControl
{
    const NATIVE = 'TAnimate';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
        'active' => ['Active', 'b'],
        'align' => ['Align', 'e'],
        'anchors' => ['Anchors', 'S'],
        'autosize' => ['AutoSize', 'b'],
        'autoSize' => ['AutoSize', 'b'],
        'borderwidth' => ['BorderWidth', 'i'],
        'borderWidth' => ['BorderWidth', 'i'],
        'center' => ['Center', 'b'],
        'color' => ['Color', 'i'],
        'commonavi' => ['CommonAVI', 'e'],
        'commonAVI' => ['CommonAVI', 'e'],
        'constraints' => ['Constraints', 'o', 'TSizeConstraints'],
        'doublebuffered' => ['DoubleBuffered', 'b'],
        'doubleBuffered' => ['DoubleBuffered', 'b'],
        'dragcursor' => ['DragCursor', 'i'],
        'dragCursor' => ['DragCursor', 'i'],
        'dragkind' => ['DragKind', 'e'],
        'dragKind' => ['DragKind', 'e'],
        'dragmode' => ['DragMode', 'e'],
        'dragMode' => ['DragMode', 'e'],
        'enabled' => ['Enabled', 'b'],
        'filename' => ['FileName', 's'],
        'fileName' => ['FileName', 's'],
        'open' => ['Open', 'b'],
        'parentcolor' => ['ParentColor', 'b'],
        'parentColor' => ['ParentColor', 'b'],
        'parentdoublebuffered' => ['ParentDoubleBuffered', 'b'],
        'parentDoubleBuffered' => ['ParentDoubleBuffered', 'b'],
        'parentshowhint' => ['ParentShowHint', 'b'],
        'parentShowHint' => ['ParentShowHint', 'b'],
        'popupmenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'popupMenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'repetitions' => ['Repetitions', 'i'],
        'showhint' => ['ShowHint', 'b'],
        'showHint' => ['ShowHint', 'b'],
        'startframe' => ['StartFrame', 'i'],
        'startFrame' => ['StartFrame', 'i'],
        'stopframe' => ['StopFrame', 'i'],
        'stopFrame' => ['StopFrame', 'i'],
        'timers' => ['Timers', 'b'],
        'transparent' => ['Transparent', 'b'],
        'visible' => ['Visible', 'b'],
        'onclose' => ['OnClose', 'm', 'TNotifyEvent'],
        'onClose' => ['OnClose', 'm', 'TNotifyEvent'],
        'onopen' => ['OnOpen', 'm', 'TNotifyEvent'],
        'onOpen' => ['OnOpen', 'm', 'TNotifyEvent'],
        'onstart' => ['OnStart', 'm', 'TNotifyEvent'],
        'onStart' => ['OnStart', 'm', 'TNotifyEvent'],
        'onstop' => ['OnStop', 'm', 'TNotifyEvent'],
        'onStop' => ['OnStop', 'm', 'TNotifyEvent'],
    ];
}

/**
 * TCustomTreeView (creatable by name).
 *
 * @method ?TTreeNode selected() The selected node, or null.
 * @method $this select(?TTreeNode $node) Makes the node the only selected one (null: none).
 * @method ?TTreeNode nodeAt(int $x, int $y) The node at a point of the control, or null.
 * @method string treeText(?string $text = null) The tree as lines indented by TABs; replaces the nodes by such lines when given.
 * @method void fullExpand() Expands every node.
 * @method void fullCollapse() Collapses every node.
 */
class TCustomTreeView extends TWinControl
{
    use TCustomTreeViewMethods;

    const NATIVE = 'TCustomTreeView';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
    ];
}

/**
 * TTreeView (creatable by name).
 *
 * @property string $align one of alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom
 * @property string[] $anchors set of akLeft, akTop, akRight, akBottom
 * @property bool $autoExpand Boolean
 * @property string $biDiMode one of bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly
 * @property string $borderStyle one of bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin
 * @property int $color TColor
 * @property TSizeConstraints|null $constraints TSizeConstraints
 * @property bool $ctl3D Boolean
 * @property int $dragCursor TCursor
 * @property string $dragKind one of dkDrag, dkDock
 * @property string $dragMode one of dmManual, dmAutomatic
 * @property bool $enabled Boolean
 * @property TFont|null $font TFont
 * @property bool $hideSelection Boolean
 * @property bool $hotTrack Boolean
 * @property TCustomImageList|null $images TCustomImageList
 * @property int $indent Integer
 * @property bool $multiSelect Boolean
 * @property string[] $multiSelectStyle set of msControlSelect, msShiftSelect, msVisibleOnly, msSiblingOnly
 * @property bool $parentBiDiMode Boolean
 * @property bool $parentColor Boolean
 * @property bool $parentCtl3D Boolean
 * @property bool $parentFont Boolean
 * @property bool $parentShowHint Boolean
 * @property TPopupMenu|null $popupMenu TPopupMenu
 * @property bool $readOnly Boolean
 * @property bool $rightClickSelect Boolean
 * @property bool $rowSelect Boolean
 * @property bool $showButtons Boolean
 * @property bool $showHint Boolean
 * @property bool $showLines Boolean
 * @property bool $showRoot Boolean
 * @property TCustomImageList|null $stateImages TCustomImageList
 * @property int $tabOrder TTabOrder
 * @property bool $tabStop Boolean
 * @property bool $toolTips Boolean
 * @property bool $visible Boolean
 * @property callable|null $onAddition event TTVExpandedEvent
 * @property callable|null $onChange event TTVChangedEvent
 * @property callable|null $onChanging event TTVChangingEvent
 * @property callable|null $onClick event TNotifyEvent
 * @property callable|null $onCollapsed event TTVExpandedEvent
 * @property callable|null $onCollapsing event TTVCollapsingEvent
 * @property callable|null $onContextPopup event TContextPopupEvent
 * @property callable|null $onDblClick event TNotifyEvent
 * @property callable|null $onDeletion event TTVExpandedEvent
 * @property callable|null $onDragDrop event TDragDropEvent
 * @property callable|null $onDragOver event TDragOverEvent
 * @property callable|null $onEdited event TTVEditedEvent
 * @property callable|null $onEditing event TTVEditingEvent
 * @property callable|null $onEndDock event TEndDragEvent
 * @property callable|null $onEndDrag event TEndDragEvent
 * @property callable|null $onEnter event TNotifyEvent
 * @property callable|null $onExit event TNotifyEvent
 * @property callable|null $onExpanded event TTVExpandedEvent
 * @property callable|null $onExpanding event TTVExpandingEvent
 * @property callable|null $onKeyDown event TKeyEvent
 * @property callable|null $onKeyPress event TKeyPressEvent
 * @property callable|null $onKeyUp event TKeyEvent
 * @property callable|null $onMouseActivate event TMouseActivateEvent
 * @property callable|null $onMouseDown event TMouseEvent
 * @property callable|null $onMouseEnter event TNotifyEvent
 * @property callable|null $onMouseLeave event TNotifyEvent
 * @property callable|null $onMouseMove event TMouseMoveEvent
 * @property callable|null $onMouseUp event TMouseEvent
 * @property callable|null $onStartDock event TStartDockEvent
 * @property callable|null $onStartDrag event TStartDragEvent
 * @property TTreeNodes|null $items TTreeNodes
 */
class TTreeView extends TCustomTreeView
{
    const NATIVE = 'TTreeView';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
        'align' => ['Align', 'e'],
        'anchors' => ['Anchors', 'S'],
        'autoexpand' => ['AutoExpand', 'b'],
        'autoExpand' => ['AutoExpand', 'b'],
        'bidimode' => ['BiDiMode', 'e'],
        'biDiMode' => ['BiDiMode', 'e'],
        'borderstyle' => ['BorderStyle', 'e'],
        'borderStyle' => ['BorderStyle', 'e'],
        'color' => ['Color', 'i'],
        'constraints' => ['Constraints', 'o', 'TSizeConstraints'],
        'ctl3d' => ['Ctl3D', 'b'],
        'ctl3D' => ['Ctl3D', 'b'],
        'dragcursor' => ['DragCursor', 'i'],
        'dragCursor' => ['DragCursor', 'i'],
        'dragkind' => ['DragKind', 'e'],
        'dragKind' => ['DragKind', 'e'],
        'dragmode' => ['DragMode', 'e'],
        'dragMode' => ['DragMode', 'e'],
        'enabled' => ['Enabled', 'b'],
        'font' => ['Font', 'o', 'TFont'],
        'hideselection' => ['HideSelection', 'b'],
        'hideSelection' => ['HideSelection', 'b'],
        'hottrack' => ['HotTrack', 'b'],
        'hotTrack' => ['HotTrack', 'b'],
        'images' => ['Images', 'o', 'TCustomImageList'],
        'indent' => ['Indent', 'i'],
        'multiselect' => ['MultiSelect', 'b'],
        'multiSelect' => ['MultiSelect', 'b'],
        'multiselectstyle' => ['MultiSelectStyle', 'S'],
        'multiSelectStyle' => ['MultiSelectStyle', 'S'],
        'parentbidimode' => ['ParentBiDiMode', 'b'],
        'parentBiDiMode' => ['ParentBiDiMode', 'b'],
        'parentcolor' => ['ParentColor', 'b'],
        'parentColor' => ['ParentColor', 'b'],
        'parentctl3d' => ['ParentCtl3D', 'b'],
        'parentCtl3D' => ['ParentCtl3D', 'b'],
        'parentfont' => ['ParentFont', 'b'],
        'parentFont' => ['ParentFont', 'b'],
        'parentshowhint' => ['ParentShowHint', 'b'],
        'parentShowHint' => ['ParentShowHint', 'b'],
        'popupmenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'popupMenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'readonly' => ['ReadOnly', 'b'],
        'readOnly' => ['ReadOnly', 'b'],
        'rightclickselect' => ['RightClickSelect', 'b'],
        'rightClickSelect' => ['RightClickSelect', 'b'],
        'rowselect' => ['RowSelect', 'b'],
        'rowSelect' => ['RowSelect', 'b'],
        'showbuttons' => ['ShowButtons', 'b'],
        'showButtons' => ['ShowButtons', 'b'],
        'showhint' => ['ShowHint', 'b'],
        'showHint' => ['ShowHint', 'b'],
        'showlines' => ['ShowLines', 'b'],
        'showLines' => ['ShowLines', 'b'],
        'showroot' => ['ShowRoot', 'b'],
        'showRoot' => ['ShowRoot', 'b'],
        'stateimages' => ['StateImages', 'o', 'TCustomImageList'],
        'stateImages' => ['StateImages', 'o', 'TCustomImageList'],
        'taborder' => ['TabOrder', 'i'],
        'tabOrder' => ['TabOrder', 'i'],
        'tabstop' => ['TabStop', 'b'],
        'tabStop' => ['TabStop', 'b'],
        'tooltips' => ['ToolTips', 'b'],
        'toolTips' => ['ToolTips', 'b'],
        'visible' => ['Visible', 'b'],
        'onaddition' => ['OnAddition', 'm'],
        'onAddition' => ['OnAddition', 'm'],
        'onchange' => ['OnChange', 'm'],
        'onChange' => ['OnChange', 'm'],
        'onchanging' => ['OnChanging', 'm'],
        'onChanging' => ['OnChanging', 'm'],
        'onclick' => ['OnClick', 'm', 'TNotifyEvent'],
        'onClick' => ['OnClick', 'm', 'TNotifyEvent'],
        'oncollapsed' => ['OnCollapsed', 'm'],
        'onCollapsed' => ['OnCollapsed', 'm'],
        'oncollapsing' => ['OnCollapsing', 'm'],
        'onCollapsing' => ['OnCollapsing', 'm'],
        'oncontextpopup' => ['OnContextPopup', 'm'],
        'onContextPopup' => ['OnContextPopup', 'm'],
        'ondblclick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'onDblClick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'ondeletion' => ['OnDeletion', 'm'],
        'onDeletion' => ['OnDeletion', 'm'],
        'ondragdrop' => ['OnDragDrop', 'm'],
        'onDragDrop' => ['OnDragDrop', 'm'],
        'ondragover' => ['OnDragOver', 'm'],
        'onDragOver' => ['OnDragOver', 'm'],
        'onedited' => ['OnEdited', 'm'],
        'onEdited' => ['OnEdited', 'm'],
        'onediting' => ['OnEditing', 'm'],
        'onEditing' => ['OnEditing', 'm'],
        'onenddock' => ['OnEndDock', 'm'],
        'onEndDock' => ['OnEndDock', 'm'],
        'onenddrag' => ['OnEndDrag', 'm'],
        'onEndDrag' => ['OnEndDrag', 'm'],
        'onenter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onEnter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onexit' => ['OnExit', 'm', 'TNotifyEvent'],
        'onExit' => ['OnExit', 'm', 'TNotifyEvent'],
        'onexpanded' => ['OnExpanded', 'm'],
        'onExpanded' => ['OnExpanded', 'm'],
        'onexpanding' => ['OnExpanding', 'm'],
        'onExpanding' => ['OnExpanding', 'm'],
        'onkeydown' => ['OnKeyDown', 'm'],
        'onKeyDown' => ['OnKeyDown', 'm'],
        'onkeypress' => ['OnKeyPress', 'm'],
        'onKeyPress' => ['OnKeyPress', 'm'],
        'onkeyup' => ['OnKeyUp', 'm'],
        'onKeyUp' => ['OnKeyUp', 'm'],
        'onmouseactivate' => ['OnMouseActivate', 'm'],
        'onMouseActivate' => ['OnMouseActivate', 'm'],
        'onmousedown' => ['OnMouseDown', 'm'],
        'onMouseDown' => ['OnMouseDown', 'm'],
        'onmouseenter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onMouseEnter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onmouseleave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onMouseLeave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onmousemove' => ['OnMouseMove', 'm'],
        'onMouseMove' => ['OnMouseMove', 'm'],
        'onmouseup' => ['OnMouseUp', 'm'],
        'onMouseUp' => ['OnMouseUp', 'm'],
        'onstartdock' => ['OnStartDock', 'm'],
        'onStartDock' => ['OnStartDock', 'm'],
        'onstartdrag' => ['OnStartDrag', 'm'],
        'onStartDrag' => ['OnStartDrag', 'm'],
        'items' => ['Items', 'o', 'TTreeNodes'],
    ];
}

/**
 * TTreeNode (creatable by name).
 *
 * @property string $text string
 * @property int $imageIndex TImageIndex
 * @property int $selectedIndex Integer
 * @property int $stateIndex Integer
 * @property int $overlayIndex Integer
 * @property bool $expanded Boolean
 * @property bool $selected Boolean
 * @property bool $focused Boolean
 * @property-read TTreeNode|null $parent TTreeNode
 * @property-read int $count Integer
 * @property-read int $index Integer
 * @property-read int $level Integer
 * @property-read int $absoluteIndex Integer
 * @method TTreeNode addChild(string $text) Adds a child node with a text after the others and gives it.
 * @method ?TTreeNode child(int $index) The child at a position, or null.
 * @method TTreeNode[] children() The child nodes in order.
 * @method void delete() Deletes the node with its children.
 * @method void deleteChildren() Deletes the node's children.
 * @method $this moveTo(?TTreeNode $parent) Moves the node with its children below another node (null: to the top level).
 * @method bool editText() Starts editing the text in place; false when it did not start.
 * @method void endEdit(bool $cancel = false) Ends an edit of the text in place, keeping the edited text unless cancelled.
 * @method array path() The texts from the top-level node down to this one.
 * @method int count() The number of child nodes.
 */
class TTreeNode extends TPersistent implements Countable, IteratorAggregate
{
    use TTreeNodeMethods;

    const NATIVE = 'TTreeNode';
    const REGISTERED = true;
    const PROPS = [
        'text' => ['Text', 's'],
        'imageindex' => ['ImageIndex', 'i'],
        'imageIndex' => ['ImageIndex', 'i'],
        'selectedindex' => ['SelectedIndex', 'i'],
        'selectedIndex' => ['SelectedIndex', 'i'],
        'stateindex' => ['StateIndex', 'i'],
        'stateIndex' => ['StateIndex', 'i'],
        'overlayindex' => ['OverlayIndex', 'i'],
        'overlayIndex' => ['OverlayIndex', 'i'],
        'expanded' => ['Expanded', 'b'],
        'selected' => ['Selected', 'b'],
        'focused' => ['Focused', 'b'],
        'parent' => ['Parent', 'o', 'TTreeNode'],
        'count' => ['Count', 'i'],
        'index' => ['Index', 'i'],
        'level' => ['Level', 'i'],
        'absoluteindex' => ['AbsoluteIndex', 'i'],
        'absoluteIndex' => ['AbsoluteIndex', 'i'],
    ];
}

/**
 * TTreeNodes (creatable by name).
 *
 * @method TTreeNode addChild(?TTreeNode $parent, string $text) Adds a node with a text below a parent node (null: at the top level) and gives it.
 * @method TTreeNode addChildFirst(?TTreeNode $parent, string $text) Adds a node with a text first below a parent node (null: at the top level).
 * @method TTreeNode add(?TTreeNode $sibling, string $text) Adds a node with a text after the last sibling of a node (null: at the top level).
 * @method TTreeNode insert(?TTreeNode $sibling, string $text) Inserts a node with a text before a sibling node (null: at the end of the top level).
 * @method void delete(TTreeNode $node) Deletes a node with its children.
 * @method void clear() Deletes every node.
 * @method void beginUpdate() Holds back the view's updates until the matching endUpdate().
 * @method void endUpdate() Ends a beginUpdate().
 * @method TTreeNode[] toArray() The top-level nodes in order.
 * @method int count() The number of top-level nodes.
 */
class TTreeNodes extends TPersistent implements Countable, IteratorAggregate
{
    use TTreeNodesMethods;

    const NATIVE = 'TTreeNodes';
    const REGISTERED = true;
    const PROPS = [
    ];
}

/**
 * TCustomHeaderControl (creatable by name).
 *
 */
class TCustomHeaderControl extends TWinControl
{
    const NATIVE = 'TCustomHeaderControl';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
    ];
}

/**
 * THeaderControl (creatable by name).
 *
 * @property string $align one of alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom
 * @property string[] $anchors set of akLeft, akTop, akRight, akBottom
 * @property string $biDiMode one of bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly
 * @property int $borderWidth TBorderWidth
 * @property int $dragCursor TCursor
 * @property string $dragKind one of dkDrag, dkDock
 * @property string $dragMode one of dmManual, dmAutomatic
 * @property bool $dragReorder Boolean
 * @property bool $enabled Boolean
 * @property TFont|null $font TFont
 * @property bool $fullDrag Boolean
 * @property bool $hotTrack Boolean
 * @property TCustomImageList|null $images TCustomImageList
 * @property TSizeConstraints|null $constraints TSizeConstraints
 * @property THeaderSections|null $sections THeaderSections
 * @property bool $showHint Boolean
 * @property string $style one of hsButtons, hsFlat
 * @property bool $parentBiDiMode Boolean
 * @property bool $parentFont Boolean
 * @property bool $parentShowHint Boolean
 * @property TPopupMenu|null $popupMenu TPopupMenu
 * @property bool $visible Boolean
 * @property callable|null $onContextPopup event TContextPopupEvent
 * @property callable|null $onDragDrop event TDragDropEvent
 * @property callable|null $onDragOver event TDragOverEvent
 * @property callable|null $onEndDock event TEndDragEvent
 * @property callable|null $onEndDrag event TEndDragEvent
 * @property callable|null $onMouseActivate event TMouseActivateEvent
 * @property callable|null $onMouseDown event TMouseEvent
 * @property callable|null $onMouseEnter event TNotifyEvent
 * @property callable|null $onMouseLeave event TNotifyEvent
 * @property callable|null $onMouseMove event TMouseMoveEvent
 * @property callable|null $onMouseUp event TMouseEvent
 * @property callable|null $onDrawSection event TDrawSectionEvent
 * @property callable|null $onResize event TNotifyEvent
 * @property callable|null $onSectionClick event TSectionNotifyEvent
 * @property callable|null $onSectionResize event TSectionNotifyEvent
 * @property callable|null $onSectionTrack event TSectionTrackEvent
 * @property callable|null $onSectionDrag event TSectionDragEvent
 * @property callable|null $onSectionEndDrag event TNotifyEvent
 * @property callable|null $onStartDock event TStartDockEvent
 * @property callable|null $onStartDrag event TStartDragEvent
 */
class THeaderControl extends TCustomHeaderControl
{
    const NATIVE = 'THeaderControl';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
        'align' => ['Align', 'e'],
        'anchors' => ['Anchors', 'S'],
        'bidimode' => ['BiDiMode', 'e'],
        'biDiMode' => ['BiDiMode', 'e'],
        'borderwidth' => ['BorderWidth', 'i'],
        'borderWidth' => ['BorderWidth', 'i'],
        'dragcursor' => ['DragCursor', 'i'],
        'dragCursor' => ['DragCursor', 'i'],
        'dragkind' => ['DragKind', 'e'],
        'dragKind' => ['DragKind', 'e'],
        'dragmode' => ['DragMode', 'e'],
        'dragMode' => ['DragMode', 'e'],
        'dragreorder' => ['DragReorder', 'b'],
        'dragReorder' => ['DragReorder', 'b'],
        'enabled' => ['Enabled', 'b'],
        'font' => ['Font', 'o', 'TFont'],
        'fulldrag' => ['FullDrag', 'b'],
        'fullDrag' => ['FullDrag', 'b'],
        'hottrack' => ['HotTrack', 'b'],
        'hotTrack' => ['HotTrack', 'b'],
        'images' => ['Images', 'o', 'TCustomImageList'],
        'constraints' => ['Constraints', 'o', 'TSizeConstraints'],
        'sections' => ['Sections', 'o', 'THeaderSections'],
        'showhint' => ['ShowHint', 'b'],
        'showHint' => ['ShowHint', 'b'],
        'style' => ['Style', 'e'],
        'parentbidimode' => ['ParentBiDiMode', 'b'],
        'parentBiDiMode' => ['ParentBiDiMode', 'b'],
        'parentfont' => ['ParentFont', 'b'],
        'parentFont' => ['ParentFont', 'b'],
        'parentshowhint' => ['ParentShowHint', 'b'],
        'parentShowHint' => ['ParentShowHint', 'b'],
        'popupmenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'popupMenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'visible' => ['Visible', 'b'],
        'oncontextpopup' => ['OnContextPopup', 'm'],
        'onContextPopup' => ['OnContextPopup', 'm'],
        'ondragdrop' => ['OnDragDrop', 'm'],
        'onDragDrop' => ['OnDragDrop', 'm'],
        'ondragover' => ['OnDragOver', 'm'],
        'onDragOver' => ['OnDragOver', 'm'],
        'onenddock' => ['OnEndDock', 'm'],
        'onEndDock' => ['OnEndDock', 'm'],
        'onenddrag' => ['OnEndDrag', 'm'],
        'onEndDrag' => ['OnEndDrag', 'm'],
        'onmouseactivate' => ['OnMouseActivate', 'm'],
        'onMouseActivate' => ['OnMouseActivate', 'm'],
        'onmousedown' => ['OnMouseDown', 'm'],
        'onMouseDown' => ['OnMouseDown', 'm'],
        'onmouseenter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onMouseEnter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onmouseleave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onMouseLeave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onmousemove' => ['OnMouseMove', 'm'],
        'onMouseMove' => ['OnMouseMove', 'm'],
        'onmouseup' => ['OnMouseUp', 'm'],
        'onMouseUp' => ['OnMouseUp', 'm'],
        'ondrawsection' => ['OnDrawSection', 'm'],
        'onDrawSection' => ['OnDrawSection', 'm'],
        'onresize' => ['OnResize', 'm', 'TNotifyEvent'],
        'onResize' => ['OnResize', 'm', 'TNotifyEvent'],
        'onsectionclick' => ['OnSectionClick', 'm'],
        'onSectionClick' => ['OnSectionClick', 'm'],
        'onsectionresize' => ['OnSectionResize', 'm'],
        'onSectionResize' => ['OnSectionResize', 'm'],
        'onsectiontrack' => ['OnSectionTrack', 'm'],
        'onSectionTrack' => ['OnSectionTrack', 'm'],
        'onsectiondrag' => ['OnSectionDrag', 'm'],
        'onSectionDrag' => ['OnSectionDrag', 'm'],
        'onsectionenddrag' => ['OnSectionEndDrag', 'm', 'TNotifyEvent'],
        'onSectionEndDrag' => ['OnSectionEndDrag', 'm', 'TNotifyEvent'],
        'onstartdock' => ['OnStartDock', 'm'],
        'onStartDock' => ['OnStartDock', 'm'],
        'onstartdrag' => ['OnStartDrag', 'm'],
        'onStartDrag' => ['OnStartDrag', 'm'],
    ];
}

/**
 * THeader (creatable by name).
 *
 * @property string $align one of alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom
 * @property string[] $anchors set of akLeft, akTop, akRight, akBottom
 * @property bool $allowResize Boolean
 * @property string $borderStyle one of bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin
 * @property TSizeConstraints|null $constraints TSizeConstraints
 * @property int $dragCursor TCursor
 * @property string $dragKind one of dkDrag, dkDock
 * @property string $dragMode one of dmManual, dmAutomatic
 * @property bool $enabled Boolean
 * @property TFont|null $font TFont
 * @property bool $parentFont Boolean
 * @property bool $parentShowHint Boolean
 * @property TPopupMenu|null $popupMenu TPopupMenu
 * @property TStrings|null $sections TStrings
 * @property bool $showHint Boolean
 * @property int $tabOrder TTabOrder
 * @property bool $tabStop Boolean
 * @property bool $visible Boolean
 * @property callable|null $onContextPopup event TContextPopupEvent
 * @property callable|null $onDragDrop event TDragDropEvent
 * @property callable|null $onDragOver event TDragOverEvent
 * @property callable|null $onEndDock event TEndDragEvent
 * @property callable|null $onEndDrag event TEndDragEvent
 * @property callable|null $onMouseDown event TMouseEvent
 * @property callable|null $onMouseMove event TMouseMoveEvent
 * @property callable|null $onMouseUp event TMouseEvent
 * @property callable|null $onSized event TSectionEvent
 * @property callable|null $onSizing event TSectionEvent
 * @property callable|null $onStartDock event TStartDockEvent
 * @property callable|null $onStartDrag event TStartDragEvent
 */
class THeader extends TWinControl
{
    const NATIVE = 'THeader';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
        'align' => ['Align', 'e'],
        'anchors' => ['Anchors', 'S'],
        'allowresize' => ['AllowResize', 'b'],
        'allowResize' => ['AllowResize', 'b'],
        'borderstyle' => ['BorderStyle', 'e'],
        'borderStyle' => ['BorderStyle', 'e'],
        'constraints' => ['Constraints', 'o', 'TSizeConstraints'],
        'dragcursor' => ['DragCursor', 'i'],
        'dragCursor' => ['DragCursor', 'i'],
        'dragkind' => ['DragKind', 'e'],
        'dragKind' => ['DragKind', 'e'],
        'dragmode' => ['DragMode', 'e'],
        'dragMode' => ['DragMode', 'e'],
        'enabled' => ['Enabled', 'b'],
        'font' => ['Font', 'o', 'TFont'],
        'parentfont' => ['ParentFont', 'b'],
        'parentFont' => ['ParentFont', 'b'],
        'parentshowhint' => ['ParentShowHint', 'b'],
        'parentShowHint' => ['ParentShowHint', 'b'],
        'popupmenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'popupMenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'sections' => ['Sections', 'o', 'TStrings'],
        'showhint' => ['ShowHint', 'b'],
        'showHint' => ['ShowHint', 'b'],
        'taborder' => ['TabOrder', 'i'],
        'tabOrder' => ['TabOrder', 'i'],
        'tabstop' => ['TabStop', 'b'],
        'tabStop' => ['TabStop', 'b'],
        'visible' => ['Visible', 'b'],
        'oncontextpopup' => ['OnContextPopup', 'm'],
        'onContextPopup' => ['OnContextPopup', 'm'],
        'ondragdrop' => ['OnDragDrop', 'm'],
        'onDragDrop' => ['OnDragDrop', 'm'],
        'ondragover' => ['OnDragOver', 'm'],
        'onDragOver' => ['OnDragOver', 'm'],
        'onenddock' => ['OnEndDock', 'm'],
        'onEndDock' => ['OnEndDock', 'm'],
        'onenddrag' => ['OnEndDrag', 'm'],
        'onEndDrag' => ['OnEndDrag', 'm'],
        'onmousedown' => ['OnMouseDown', 'm'],
        'onMouseDown' => ['OnMouseDown', 'm'],
        'onmousemove' => ['OnMouseMove', 'm'],
        'onMouseMove' => ['OnMouseMove', 'm'],
        'onmouseup' => ['OnMouseUp', 'm'],
        'onMouseUp' => ['OnMouseUp', 'm'],
        'onsized' => ['OnSized', 'm'],
        'onSized' => ['OnSized', 'm'],
        'onsizing' => ['OnSizing', 'm'],
        'onSizing' => ['OnSizing', 'm'],
        'onstartdock' => ['OnStartDock', 'm'],
        'onStartDock' => ['OnStartDock', 'm'],
        'onstartdrag' => ['OnStartDrag', 'm'],
        'onStartDrag' => ['OnStartDrag', 'm'],
    ];
}

/**
 * TToolBar (creatable by name).
 *
 * @property string $align one of alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom
 * @property string[] $anchors set of akLeft, akTop, akRight, akBottom
 * @property bool $autoSize Boolean
 * @property int $borderWidth TBorderWidth
 * @property int $buttonHeight Integer
 * @property int $buttonWidth Integer
 * @property string $caption TCaption
 * @property int $color TColor
 * @property TSizeConstraints|null $constraints TSizeConstraints
 * @property bool $dockSite Boolean
 * @property int $dragCursor TCursor
 * @property string $dragKind one of dkDrag, dkDock
 * @property string $dragMode one of dmManual, dmAutomatic
 * @property bool $enabled Boolean
 * @property bool $flat Boolean
 * @property TFont|null $font TFont
 * @property TCustomImageList|null $images TCustomImageList
 * @property int $indent Integer
 * @property bool $list Boolean
 * @property bool $parentColor Boolean
 * @property bool $parentFont Boolean
 * @property bool $parentShowHint Boolean
 * @property TPopupMenu|null $popupMenu TPopupMenu
 * @property bool $showCaptions Boolean
 * @property bool $showHint Boolean
 * @property int $tabOrder TTabOrder
 * @property bool $tabStop Boolean
 * @property bool $transparent Boolean
 * @property bool $visible Boolean
 * @property bool $wrapable Boolean
 * @property callable|null $onClick event TNotifyEvent
 * @property callable|null $onContextPopup event TContextPopupEvent
 * @property callable|null $onDblClick event TNotifyEvent
 * @property callable|null $onDockDrop event TDockDropEvent
 * @property callable|null $onDockOver event TDockOverEvent
 * @property callable|null $onEndDock event TEndDragEvent
 * @property callable|null $onEndDrag event TEndDragEvent
 * @property callable|null $onEnter event TNotifyEvent
 * @property callable|null $onExit event TNotifyEvent
 * @property callable|null $onGetSiteInfo event TGetSiteInfoEvent
 * @property callable|null $onMouseDown event TMouseEvent
 * @property callable|null $onMouseMove event TMouseMoveEvent
 * @property callable|null $onMouseUp event TMouseEvent
 * @property callable|null $onResize event TNotifyEvent
 * @property callable|null $onStartDock event TStartDockEvent
 * @property callable|null $onStartDrag event TStartDragEvent
 * @property callable|null $onUnDock event TUnDockEvent
 */
class TToolBar extends TCustomPanel
{
    const NATIVE = 'TToolBar';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
        'align' => ['Align', 'e'],
        'anchors' => ['Anchors', 'S'],
        'autosize' => ['AutoSize', 'b'],
        'autoSize' => ['AutoSize', 'b'],
        'borderwidth' => ['BorderWidth', 'i'],
        'borderWidth' => ['BorderWidth', 'i'],
        'buttonheight' => ['ButtonHeight', 'i'],
        'buttonHeight' => ['ButtonHeight', 'i'],
        'buttonwidth' => ['ButtonWidth', 'i'],
        'buttonWidth' => ['ButtonWidth', 'i'],
        'caption' => ['Caption', 's'],
        'color' => ['Color', 'i'],
        'constraints' => ['Constraints', 'o', 'TSizeConstraints'],
        'docksite' => ['DockSite', 'b'],
        'dockSite' => ['DockSite', 'b'],
        'dragcursor' => ['DragCursor', 'i'],
        'dragCursor' => ['DragCursor', 'i'],
        'dragkind' => ['DragKind', 'e'],
        'dragKind' => ['DragKind', 'e'],
        'dragmode' => ['DragMode', 'e'],
        'dragMode' => ['DragMode', 'e'],
        'enabled' => ['Enabled', 'b'],
        'flat' => ['Flat', 'b'],
        'font' => ['Font', 'o', 'TFont'],
        'images' => ['Images', 'o', 'TCustomImageList'],
        'indent' => ['Indent', 'i'],
        'list' => ['List', 'b'],
        'parentcolor' => ['ParentColor', 'b'],
        'parentColor' => ['ParentColor', 'b'],
        'parentfont' => ['ParentFont', 'b'],
        'parentFont' => ['ParentFont', 'b'],
        'parentshowhint' => ['ParentShowHint', 'b'],
        'parentShowHint' => ['ParentShowHint', 'b'],
        'popupmenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'popupMenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'showcaptions' => ['ShowCaptions', 'b'],
        'showCaptions' => ['ShowCaptions', 'b'],
        'showhint' => ['ShowHint', 'b'],
        'showHint' => ['ShowHint', 'b'],
        'taborder' => ['TabOrder', 'i'],
        'tabOrder' => ['TabOrder', 'i'],
        'tabstop' => ['TabStop', 'b'],
        'tabStop' => ['TabStop', 'b'],
        'transparent' => ['Transparent', 'b'],
        'visible' => ['Visible', 'b'],
        'wrapable' => ['Wrapable', 'b'],
        'onclick' => ['OnClick', 'm', 'TNotifyEvent'],
        'onClick' => ['OnClick', 'm', 'TNotifyEvent'],
        'oncontextpopup' => ['OnContextPopup', 'm'],
        'onContextPopup' => ['OnContextPopup', 'm'],
        'ondblclick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'onDblClick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'ondockdrop' => ['OnDockDrop', 'm'],
        'onDockDrop' => ['OnDockDrop', 'm'],
        'ondockover' => ['OnDockOver', 'm'],
        'onDockOver' => ['OnDockOver', 'm'],
        'onenddock' => ['OnEndDock', 'm'],
        'onEndDock' => ['OnEndDock', 'm'],
        'onenddrag' => ['OnEndDrag', 'm'],
        'onEndDrag' => ['OnEndDrag', 'm'],
        'onenter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onEnter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onexit' => ['OnExit', 'm', 'TNotifyEvent'],
        'onExit' => ['OnExit', 'm', 'TNotifyEvent'],
        'ongetsiteinfo' => ['OnGetSiteInfo', 'm'],
        'onGetSiteInfo' => ['OnGetSiteInfo', 'm'],
        'onmousedown' => ['OnMouseDown', 'm'],
        'onMouseDown' => ['OnMouseDown', 'm'],
        'onmousemove' => ['OnMouseMove', 'm'],
        'onMouseMove' => ['OnMouseMove', 'm'],
        'onmouseup' => ['OnMouseUp', 'm'],
        'onMouseUp' => ['OnMouseUp', 'm'],
        'onresize' => ['OnResize', 'm', 'TNotifyEvent'],
        'onResize' => ['OnResize', 'm', 'TNotifyEvent'],
        'onstartdock' => ['OnStartDock', 'm'],
        'onStartDock' => ['OnStartDock', 'm'],
        'onstartdrag' => ['OnStartDrag', 'm'],
        'onStartDrag' => ['OnStartDrag', 'm'],
        'onundock' => ['OnUnDock', 'm'],
        'onUnDock' => ['OnUnDock', 'm'],
    ];
}

/**
 * TCoolBar (creatable by name).
 *
 * @property string $align one of alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom
 * @property string[] $anchors set of akLeft, akTop, akRight, akBottom
 * @property bool $autoSize Boolean
 * @property string $bandBorderStyle one of bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin
 * @property string $bandMaximize one of bmNone, bmClick, bmDblClick
 * @property TCoolBands|null $bands TCoolBands
 * @property string $biDiMode one of bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly
 * @property int $borderWidth TBorderWidth
 * @property int $color TColor
 * @property TSizeConstraints|null $constraints TSizeConstraints
 * @property bool $ctl3D Boolean
 * @property bool $dockSite Boolean
 * @property bool $doubleBuffered Boolean
 * @property int $dragCursor TCursor
 * @property string $dragKind one of dkDrag, dkDock
 * @property string $dragMode one of dmManual, dmAutomatic
 * @property string[] $edgeBorders set of ebLeft, ebTop, ebRight, ebBottom
 * @property string $edgeInner one of esNone, esRaised, esLowered
 * @property string $edgeOuter one of esNone, esRaised, esLowered
 * @property bool $enabled Boolean
 * @property bool $fixedSize Boolean
 * @property bool $fixedOrder Boolean
 * @property TFont|null $font TFont
 * @property TCustomImageList|null $images TCustomImageList
 * @property bool $parentBackground Boolean
 * @property bool $parentColor Boolean
 * @property bool $parentCtl3D Boolean
 * @property bool $parentDoubleBuffered Boolean
 * @property bool $parentFont Boolean
 * @property bool $parentShowHint Boolean
 * @property TPopupMenu|null $popupMenu TPopupMenu
 * @property bool $showHint Boolean
 * @property bool $showText Boolean
 * @property bool $vertical Boolean
 * @property bool $visible Boolean
 * @property callable|null $onChange event TNotifyEvent
 * @property callable|null $onClick event TNotifyEvent
 * @property callable|null $onContextPopup event TContextPopupEvent
 * @property callable|null $onDockDrop event TDockDropEvent
 * @property callable|null $onDockOver event TDockOverEvent
 * @property callable|null $onDblClick event TNotifyEvent
 * @property callable|null $onDragDrop event TDragDropEvent
 * @property callable|null $onDragOver event TDragOverEvent
 * @property callable|null $onEndDock event TEndDragEvent
 * @property callable|null $onEndDrag event TEndDragEvent
 * @property callable|null $onGetSiteInfo event TGetSiteInfoEvent
 * @property callable|null $onMouseActivate event TMouseActivateEvent
 * @property callable|null $onMouseDown event TMouseEvent
 * @property callable|null $onMouseEnter event TNotifyEvent
 * @property callable|null $onMouseLeave event TNotifyEvent
 * @property callable|null $onMouseMove event TMouseMoveEvent
 * @property callable|null $onMouseUp event TMouseEvent
 * @property callable|null $onResize event TNotifyEvent
 * @property callable|null $onStartDock event TStartDockEvent
 * @property callable|null $onStartDrag event TStartDragEvent
 * @property callable|null $onUnDock event TUnDockEvent
 */
class TCoolBar extends TCustomControl
{
    const NATIVE = 'TCoolBar';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
        'align' => ['Align', 'e'],
        'anchors' => ['Anchors', 'S'],
        'autosize' => ['AutoSize', 'b'],
        'autoSize' => ['AutoSize', 'b'],
        'bandborderstyle' => ['BandBorderStyle', 'e'],
        'bandBorderStyle' => ['BandBorderStyle', 'e'],
        'bandmaximize' => ['BandMaximize', 'e'],
        'bandMaximize' => ['BandMaximize', 'e'],
        'bands' => ['Bands', 'o', 'TCoolBands'],
        'bidimode' => ['BiDiMode', 'e'],
        'biDiMode' => ['BiDiMode', 'e'],
        'borderwidth' => ['BorderWidth', 'i'],
        'borderWidth' => ['BorderWidth', 'i'],
        'color' => ['Color', 'i'],
        'constraints' => ['Constraints', 'o', 'TSizeConstraints'],
        'ctl3d' => ['Ctl3D', 'b'],
        'ctl3D' => ['Ctl3D', 'b'],
        'docksite' => ['DockSite', 'b'],
        'dockSite' => ['DockSite', 'b'],
        'doublebuffered' => ['DoubleBuffered', 'b'],
        'doubleBuffered' => ['DoubleBuffered', 'b'],
        'dragcursor' => ['DragCursor', 'i'],
        'dragCursor' => ['DragCursor', 'i'],
        'dragkind' => ['DragKind', 'e'],
        'dragKind' => ['DragKind', 'e'],
        'dragmode' => ['DragMode', 'e'],
        'dragMode' => ['DragMode', 'e'],
        'edgeborders' => ['EdgeBorders', 'S'],
        'edgeBorders' => ['EdgeBorders', 'S'],
        'edgeinner' => ['EdgeInner', 'e'],
        'edgeInner' => ['EdgeInner', 'e'],
        'edgeouter' => ['EdgeOuter', 'e'],
        'edgeOuter' => ['EdgeOuter', 'e'],
        'enabled' => ['Enabled', 'b'],
        'fixedsize' => ['FixedSize', 'b'],
        'fixedSize' => ['FixedSize', 'b'],
        'fixedorder' => ['FixedOrder', 'b'],
        'fixedOrder' => ['FixedOrder', 'b'],
        'font' => ['Font', 'o', 'TFont'],
        'images' => ['Images', 'o', 'TCustomImageList'],
        'parentbackground' => ['ParentBackground', 'b'],
        'parentBackground' => ['ParentBackground', 'b'],
        'parentcolor' => ['ParentColor', 'b'],
        'parentColor' => ['ParentColor', 'b'],
        'parentctl3d' => ['ParentCtl3D', 'b'],
        'parentCtl3D' => ['ParentCtl3D', 'b'],
        'parentdoublebuffered' => ['ParentDoubleBuffered', 'b'],
        'parentDoubleBuffered' => ['ParentDoubleBuffered', 'b'],
        'parentfont' => ['ParentFont', 'b'],
        'parentFont' => ['ParentFont', 'b'],
        'parentshowhint' => ['ParentShowHint', 'b'],
        'parentShowHint' => ['ParentShowHint', 'b'],
        'popupmenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'popupMenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'showhint' => ['ShowHint', 'b'],
        'showHint' => ['ShowHint', 'b'],
        'showtext' => ['ShowText', 'b'],
        'showText' => ['ShowText', 'b'],
        'vertical' => ['Vertical', 'b'],
        'visible' => ['Visible', 'b'],
        'onchange' => ['OnChange', 'm', 'TNotifyEvent'],
        'onChange' => ['OnChange', 'm', 'TNotifyEvent'],
        'onclick' => ['OnClick', 'm', 'TNotifyEvent'],
        'onClick' => ['OnClick', 'm', 'TNotifyEvent'],
        'oncontextpopup' => ['OnContextPopup', 'm'],
        'onContextPopup' => ['OnContextPopup', 'm'],
        'ondockdrop' => ['OnDockDrop', 'm'],
        'onDockDrop' => ['OnDockDrop', 'm'],
        'ondockover' => ['OnDockOver', 'm'],
        'onDockOver' => ['OnDockOver', 'm'],
        'ondblclick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'onDblClick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'ondragdrop' => ['OnDragDrop', 'm'],
        'onDragDrop' => ['OnDragDrop', 'm'],
        'ondragover' => ['OnDragOver', 'm'],
        'onDragOver' => ['OnDragOver', 'm'],
        'onenddock' => ['OnEndDock', 'm'],
        'onEndDock' => ['OnEndDock', 'm'],
        'onenddrag' => ['OnEndDrag', 'm'],
        'onEndDrag' => ['OnEndDrag', 'm'],
        'ongetsiteinfo' => ['OnGetSiteInfo', 'm'],
        'onGetSiteInfo' => ['OnGetSiteInfo', 'm'],
        'onmouseactivate' => ['OnMouseActivate', 'm'],
        'onMouseActivate' => ['OnMouseActivate', 'm'],
        'onmousedown' => ['OnMouseDown', 'm'],
        'onMouseDown' => ['OnMouseDown', 'm'],
        'onmouseenter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onMouseEnter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onmouseleave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onMouseLeave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onmousemove' => ['OnMouseMove', 'm'],
        'onMouseMove' => ['OnMouseMove', 'm'],
        'onmouseup' => ['OnMouseUp', 'm'],
        'onMouseUp' => ['OnMouseUp', 'm'],
        'onresize' => ['OnResize', 'm', 'TNotifyEvent'],
        'onResize' => ['OnResize', 'm', 'TNotifyEvent'],
        'onstartdock' => ['OnStartDock', 'm'],
        'onStartDock' => ['OnStartDock', 'm'],
        'onstartdrag' => ['OnStartDrag', 'm'],
        'onStartDrag' => ['OnStartDrag', 'm'],
        'onundock' => ['OnUnDock', 'm'],
        'onUnDock' => ['OnUnDock', 'm'],
    ];
}

/**
 * TPageScroller (creatable by name).
 *
 * @property string $align one of alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom
 * @property string[] $anchors set of akLeft, akTop, akRight, akBottom
 * @property bool $autoScroll Boolean
 * @property int $borderWidth TBorderWidth
 * @property int $buttonSize Integer
 * @property int $color TColor
 * @property TSizeConstraints|null $constraints TSizeConstraints
 * @property TWinControl|null $control TWinControl
 * @property bool $doubleBuffered Boolean
 * @property bool $dragScroll Boolean
 * @property int $dragCursor TCursor
 * @property string $dragKind one of dkDrag, dkDock
 * @property string $dragMode one of dmManual, dmAutomatic
 * @property bool $enabled Boolean
 * @property TFont|null $font TFont
 * @property int $margin Integer
 * @property string $orientation one of soHorizontal, soVertical
 * @property bool $parentColor Boolean
 * @property bool $parentDoubleBuffered Boolean
 * @property bool $parentFont Boolean
 * @property bool $parentShowHint Boolean
 * @property TPopupMenu|null $popupMenu TPopupMenu
 * @property int $position Integer
 * @property bool $showHint Boolean
 * @property int $tabOrder TTabOrder
 * @property bool $tabStop Boolean
 * @property bool $visible Boolean
 * @property callable|null $onClick event TNotifyEvent
 * @property callable|null $onContextPopup event TContextPopupEvent
 * @property callable|null $onDragDrop event TDragDropEvent
 * @property callable|null $onDragOver event TDragOverEvent
 * @property callable|null $onEndDrag event TEndDragEvent
 * @property callable|null $onEnter event TNotifyEvent
 * @property callable|null $onExit event TNotifyEvent
 * @property callable|null $onMouseActivate event TMouseActivateEvent
 * @property callable|null $onMouseDown event TMouseEvent
 * @property callable|null $onMouseEnter event TNotifyEvent
 * @property callable|null $onMouseLeave event TNotifyEvent
 * @property callable|null $onMouseMove event TMouseMoveEvent
 * @property callable|null $onMouseUp event TMouseEvent
 * @property callable|null $onResize event TNotifyEvent
 * @property callable|null $onScroll event TPageScrollEvent
 * @property callable|null $onStartDrag event TStartDragEvent
 */
class TPageScroller extends TCustomControl
{
    const NATIVE = 'TPageScroller';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
        'align' => ['Align', 'e'],
        'anchors' => ['Anchors', 'S'],
        'autoscroll' => ['AutoScroll', 'b'],
        'autoScroll' => ['AutoScroll', 'b'],
        'borderwidth' => ['BorderWidth', 'i'],
        'borderWidth' => ['BorderWidth', 'i'],
        'buttonsize' => ['ButtonSize', 'i'],
        'buttonSize' => ['ButtonSize', 'i'],
        'color' => ['Color', 'i'],
        'constraints' => ['Constraints', 'o', 'TSizeConstraints'],
        'control' => ['Control', 'o', 'TWinControl'],
        'doublebuffered' => ['DoubleBuffered', 'b'],
        'doubleBuffered' => ['DoubleBuffered', 'b'],
        'dragscroll' => ['DragScroll', 'b'],
        'dragScroll' => ['DragScroll', 'b'],
        'dragcursor' => ['DragCursor', 'i'],
        'dragCursor' => ['DragCursor', 'i'],
        'dragkind' => ['DragKind', 'e'],
        'dragKind' => ['DragKind', 'e'],
        'dragmode' => ['DragMode', 'e'],
        'dragMode' => ['DragMode', 'e'],
        'enabled' => ['Enabled', 'b'],
        'font' => ['Font', 'o', 'TFont'],
        'margin' => ['Margin', 'i'],
        'orientation' => ['Orientation', 'e'],
        'parentcolor' => ['ParentColor', 'b'],
        'parentColor' => ['ParentColor', 'b'],
        'parentdoublebuffered' => ['ParentDoubleBuffered', 'b'],
        'parentDoubleBuffered' => ['ParentDoubleBuffered', 'b'],
        'parentfont' => ['ParentFont', 'b'],
        'parentFont' => ['ParentFont', 'b'],
        'parentshowhint' => ['ParentShowHint', 'b'],
        'parentShowHint' => ['ParentShowHint', 'b'],
        'popupmenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'popupMenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'position' => ['Position', 'i'],
        'showhint' => ['ShowHint', 'b'],
        'showHint' => ['ShowHint', 'b'],
        'taborder' => ['TabOrder', 'i'],
        'tabOrder' => ['TabOrder', 'i'],
        'tabstop' => ['TabStop', 'b'],
        'tabStop' => ['TabStop', 'b'],
        'visible' => ['Visible', 'b'],
        'onclick' => ['OnClick', 'm', 'TNotifyEvent'],
        'onClick' => ['OnClick', 'm', 'TNotifyEvent'],
        'oncontextpopup' => ['OnContextPopup', 'm'],
        'onContextPopup' => ['OnContextPopup', 'm'],
        'ondragdrop' => ['OnDragDrop', 'm'],
        'onDragDrop' => ['OnDragDrop', 'm'],
        'ondragover' => ['OnDragOver', 'm'],
        'onDragOver' => ['OnDragOver', 'm'],
        'onenddrag' => ['OnEndDrag', 'm'],
        'onEndDrag' => ['OnEndDrag', 'm'],
        'onenter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onEnter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onexit' => ['OnExit', 'm', 'TNotifyEvent'],
        'onExit' => ['OnExit', 'm', 'TNotifyEvent'],
        'onmouseactivate' => ['OnMouseActivate', 'm'],
        'onMouseActivate' => ['OnMouseActivate', 'm'],
        'onmousedown' => ['OnMouseDown', 'm'],
        'onMouseDown' => ['OnMouseDown', 'm'],
        'onmouseenter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onMouseEnter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onmouseleave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onMouseLeave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onmousemove' => ['OnMouseMove', 'm'],
        'onMouseMove' => ['OnMouseMove', 'm'],
        'onmouseup' => ['OnMouseUp', 'm'],
        'onMouseUp' => ['OnMouseUp', 'm'],
        'onresize' => ['OnResize', 'm', 'TNotifyEvent'],
        'onResize' => ['OnResize', 'm', 'TNotifyEvent'],
        'onscroll' => ['OnScroll', 'm'],
        'onScroll' => ['OnScroll', 'm'],
        'onstartdrag' => ['OnStartDrag', 'm'],
        'onStartDrag' => ['OnStartDrag', 'm'],
    ];
}

/**
 * TComboBoxEx (creatable by name).
 *
 * @property string $align one of alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom
 * @property string[] $autoCompleteOptions set of acoAutoComplete, acoAutoSuggest, acoAutoAppend, acoSearch, acoFilterPrefixes, acoUseTab, acoUpDownKeyDropsList, acoRtlReading
 * @property TComboExItems|null $itemsEx TComboExItems
 * @property string $style one of csExDropDown, csExSimple, csExDropDownList
 * @property string[] $styleEx set of csExCaseSensitive, csExNoEditImage, csExNoEditImageIndent, csExNoSizeLimit, csExPathWordBreak
 * @property TBasicAction|null $action TBasicAction
 * @property string[] $anchors set of akLeft, akTop, akRight, akBottom
 * @property string $biDiMode one of bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly
 * @property int $color TColor
 * @property TSizeConstraints|null $constraints TSizeConstraints
 * @property bool $ctl3D Boolean
 * @property int $dragCursor TCursor
 * @property string $dragKind one of dkDrag, dkDock
 * @property string $dragMode one of dmManual, dmAutomatic
 * @property int $dropDownCount Integer
 * @property bool $enabled Boolean
 * @property TFont|null $font TFont
 * @property int $itemIndex Integer
 * @property bool $parentBiDiMode Boolean
 * @property bool $parentColor Boolean
 * @property bool $parentCtl3D Boolean
 * @property bool $parentFont Boolean
 * @property bool $parentShowHint Boolean
 * @property TPopupMenu|null $popupMenu TPopupMenu
 * @property bool $showHint Boolean
 * @property int $tabOrder TTabOrder
 * @property bool $tabStop Boolean
 * @property string $text TCaption
 * @property bool $visible Boolean
 * @property callable|null $onBeginEdit event TNotifyEvent
 * @property callable|null $onChange event TNotifyEvent
 * @property callable|null $onClick event TNotifyEvent
 * @property callable|null $onContextPopup event TContextPopupEvent
 * @property callable|null $onDblClick event TNotifyEvent
 * @property callable|null $onDragDrop event TDragDropEvent
 * @property callable|null $onDragOver event TDragOverEvent
 * @property callable|null $onDropDown event TNotifyEvent
 * @property callable|null $onEndDock event TEndDragEvent
 * @property callable|null $onEndDrag event TEndDragEvent
 * @property callable|null $onEndEdit event TNotifyEvent
 * @property callable|null $onEnter event TNotifyEvent
 * @property callable|null $onExit event TNotifyEvent
 * @property callable|null $onKeyDown event TKeyEvent
 * @property callable|null $onKeyPress event TKeyPressEvent
 * @property callable|null $onKeyUp event TKeyEvent
 * @property callable|null $onMouseDown event TMouseEvent
 * @property callable|null $onMouseMove event TMouseMoveEvent
 * @property callable|null $onMouseUp event TMouseEvent
 * @property callable|null $onSelect event TNotifyEvent
 * @property callable|null $onStartDock event TStartDockEvent
 * @property callable|null $onStartDrag event TStartDragEvent
 * @property TCustomImageList|null $images TCustomImageList
 */
class TComboBoxEx extends TCustomComboBox
{
    const NATIVE = 'TComboBoxEx';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
        'align' => ['Align', 'e'],
        'autocompleteoptions' => ['AutoCompleteOptions', 'S'],
        'autoCompleteOptions' => ['AutoCompleteOptions', 'S'],
        'itemsex' => ['ItemsEx', 'o', 'TComboExItems'],
        'itemsEx' => ['ItemsEx', 'o', 'TComboExItems'],
        'style' => ['Style', 'e'],
        'styleex' => ['StyleEx', 'S'],
        'styleEx' => ['StyleEx', 'S'],
        'action' => ['Action', 'o', 'TBasicAction'],
        'anchors' => ['Anchors', 'S'],
        'bidimode' => ['BiDiMode', 'e'],
        'biDiMode' => ['BiDiMode', 'e'],
        'color' => ['Color', 'i'],
        'constraints' => ['Constraints', 'o', 'TSizeConstraints'],
        'ctl3d' => ['Ctl3D', 'b'],
        'ctl3D' => ['Ctl3D', 'b'],
        'dragcursor' => ['DragCursor', 'i'],
        'dragCursor' => ['DragCursor', 'i'],
        'dragkind' => ['DragKind', 'e'],
        'dragKind' => ['DragKind', 'e'],
        'dragmode' => ['DragMode', 'e'],
        'dragMode' => ['DragMode', 'e'],
        'dropdowncount' => ['DropDownCount', 'i'],
        'dropDownCount' => ['DropDownCount', 'i'],
        'enabled' => ['Enabled', 'b'],
        'font' => ['Font', 'o', 'TFont'],
        'itemindex' => ['ItemIndex', 'i'],
        'itemIndex' => ['ItemIndex', 'i'],
        'parentbidimode' => ['ParentBiDiMode', 'b'],
        'parentBiDiMode' => ['ParentBiDiMode', 'b'],
        'parentcolor' => ['ParentColor', 'b'],
        'parentColor' => ['ParentColor', 'b'],
        'parentctl3d' => ['ParentCtl3D', 'b'],
        'parentCtl3D' => ['ParentCtl3D', 'b'],
        'parentfont' => ['ParentFont', 'b'],
        'parentFont' => ['ParentFont', 'b'],
        'parentshowhint' => ['ParentShowHint', 'b'],
        'parentShowHint' => ['ParentShowHint', 'b'],
        'popupmenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'popupMenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'showhint' => ['ShowHint', 'b'],
        'showHint' => ['ShowHint', 'b'],
        'taborder' => ['TabOrder', 'i'],
        'tabOrder' => ['TabOrder', 'i'],
        'tabstop' => ['TabStop', 'b'],
        'tabStop' => ['TabStop', 'b'],
        'text' => ['Text', 's'],
        'visible' => ['Visible', 'b'],
        'onbeginedit' => ['OnBeginEdit', 'm', 'TNotifyEvent'],
        'onBeginEdit' => ['OnBeginEdit', 'm', 'TNotifyEvent'],
        'onchange' => ['OnChange', 'm', 'TNotifyEvent'],
        'onChange' => ['OnChange', 'm', 'TNotifyEvent'],
        'onclick' => ['OnClick', 'm', 'TNotifyEvent'],
        'onClick' => ['OnClick', 'm', 'TNotifyEvent'],
        'oncontextpopup' => ['OnContextPopup', 'm'],
        'onContextPopup' => ['OnContextPopup', 'm'],
        'ondblclick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'onDblClick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'ondragdrop' => ['OnDragDrop', 'm'],
        'onDragDrop' => ['OnDragDrop', 'm'],
        'ondragover' => ['OnDragOver', 'm'],
        'onDragOver' => ['OnDragOver', 'm'],
        'ondropdown' => ['OnDropDown', 'm', 'TNotifyEvent'],
        'onDropDown' => ['OnDropDown', 'm', 'TNotifyEvent'],
        'onenddock' => ['OnEndDock', 'm'],
        'onEndDock' => ['OnEndDock', 'm'],
        'onenddrag' => ['OnEndDrag', 'm'],
        'onEndDrag' => ['OnEndDrag', 'm'],
        'onendedit' => ['OnEndEdit', 'm', 'TNotifyEvent'],
        'onEndEdit' => ['OnEndEdit', 'm', 'TNotifyEvent'],
        'onenter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onEnter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onexit' => ['OnExit', 'm', 'TNotifyEvent'],
        'onExit' => ['OnExit', 'm', 'TNotifyEvent'],
        'onkeydown' => ['OnKeyDown', 'm'],
        'onKeyDown' => ['OnKeyDown', 'm'],
        'onkeypress' => ['OnKeyPress', 'm'],
        'onKeyPress' => ['OnKeyPress', 'm'],
        'onkeyup' => ['OnKeyUp', 'm'],
        'onKeyUp' => ['OnKeyUp', 'm'],
        'onmousedown' => ['OnMouseDown', 'm'],
        'onMouseDown' => ['OnMouseDown', 'm'],
        'onmousemove' => ['OnMouseMove', 'm'],
        'onMouseMove' => ['OnMouseMove', 'm'],
        'onmouseup' => ['OnMouseUp', 'm'],
        'onMouseUp' => ['OnMouseUp', 'm'],
        'onselect' => ['OnSelect', 'm', 'TNotifyEvent'],
        'onSelect' => ['OnSelect', 'm', 'TNotifyEvent'],
        'onstartdock' => ['OnStartDock', 'm'],
        'onStartDock' => ['OnStartDock', 'm'],
        'onstartdrag' => ['OnStartDrag', 'm'],
        'onStartDrag' => ['OnStartDrag', 'm'],
        'images' => ['Images', 'o', 'TCustomImageList'],
    ];
}

/**
 * TCustomListView (creatable by name).
 *
 * @method ?TListItem selected() The first selected item, or null.
 * @method ?TListItem itemAt(int $x, int $y) The item at a point of the control, or null.
 * @method TListItem[] selectedItems() The selected items in order.
 */
class TCustomListView extends TWinControl
{
    use TCustomListViewMethods;

    const NATIVE = 'TCustomListView';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
    ];
}

/**
 * TListView (creatable by name).
 *
 * @property string $align one of alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom
 * @property int $allocBy Integer
 * @property string[] $anchors set of akLeft, akTop, akRight, akBottom
 * @property string $biDiMode one of bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly
 * @property string $borderStyle one of bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin
 * @property int $borderWidth TBorderWidth
 * @property bool $checkboxes Boolean
 * @property int $color TColor
 * @property TListColumns|null $columns TListColumns
 * @property bool $columnClick Boolean
 * @property TSizeConstraints|null $constraints TSizeConstraints
 * @property bool $ctl3D Boolean
 * @property bool $doubleBuffered Boolean
 * @property int $dragCursor TCursor
 * @property string $dragKind one of dkDrag, dkDock
 * @property string $dragMode one of dmManual, dmAutomatic
 * @property bool $enabled Boolean
 * @property TFont|null $font TFont
 * @property bool $gridLines Boolean
 * @property bool $hideSelection Boolean
 * @property bool $hotTrack Boolean
 * @property TListItems|null $items TListItems
 * @property TCustomImageList|null $largeImages TCustomImageList
 * @property bool $multiSelect Boolean
 * @property bool $ownerData Boolean
 * @property bool $ownerDraw Boolean
 * @property bool $readOnly Boolean
 * @property bool $rowSelect Boolean
 * @property bool $parentBiDiMode Boolean
 * @property bool $parentColor Boolean
 * @property bool $parentDoubleBuffered Boolean
 * @property bool $parentFont Boolean
 * @property bool $parentShowHint Boolean
 * @property TPopupMenu|null $popupMenu TPopupMenu
 * @property bool $showColumnHeaders Boolean
 * @property bool $showHint Boolean
 * @property TCustomImageList|null $smallImages TCustomImageList
 * @property string $sortType one of stNone, stData, stText, stBoth
 * @property TCustomImageList|null $stateImages TCustomImageList
 * @property int $tabOrder TTabOrder
 * @property bool $tabStop Boolean
 * @property string $viewStyle one of vsIcon, vsSmallIcon, vsList, vsReport
 * @property bool $visible Boolean
 * @property callable|null $onChange event TLVChangeEvent
 * @property callable|null $onChanging event TLVChangingEvent
 * @property callable|null $onClick event TNotifyEvent
 * @property callable|null $onColumnClick event TLVColumnClickEvent
 * @property callable|null $onColumnDragged event TNotifyEvent
 * @property callable|null $onColumnRightClick event TLVColumnRClickEvent
 * @property callable|null $onCompare event TLVCompareEvent
 * @property callable|null $onContextPopup event TContextPopupEvent
 * @property callable|null $onCustomDraw event TLVCustomDrawEvent
 * @property callable|null $onCustomDrawItem event TLVCustomDrawItemEvent
 * @property callable|null $onCustomDrawSubItem event TLVCustomDrawSubItemEvent
 * @property callable|null $onData event TLVOwnerDataEvent
 * @property callable|null $onDblClick event TNotifyEvent
 * @property callable|null $onDeletion event TLVDeletedEvent
 * @property callable|null $onEdited event TLVEditedEvent
 * @property callable|null $onEditing event TLVEditingEvent
 * @property callable|null $onEndDock event TEndDragEvent
 * @property callable|null $onEndDrag event TEndDragEvent
 * @property callable|null $onEnter event TNotifyEvent
 * @property callable|null $onExit event TNotifyEvent
 * @property callable|null $onGetImageIndex event TLVNotifyEvent
 * @property callable|null $onDragDrop event TDragDropEvent
 * @property callable|null $onDragOver event TDragOverEvent
 * @property callable|null $onInfoTip event TLVInfoTipEvent
 * @property callable|null $onInsert event TLVDeletedEvent
 * @property callable|null $onItemChecked event TLVCheckedItemEvent
 * @property callable|null $onKeyDown event TKeyEvent
 * @property callable|null $onKeyPress event TKeyPressEvent
 * @property callable|null $onKeyUp event TKeyEvent
 * @property callable|null $onMouseActivate event TMouseActivateEvent
 * @property callable|null $onMouseDown event TMouseEvent
 * @property callable|null $onMouseEnter event TNotifyEvent
 * @property callable|null $onMouseLeave event TNotifyEvent
 * @property callable|null $onMouseMove event TMouseMoveEvent
 * @property callable|null $onMouseUp event TMouseEvent
 * @property callable|null $onResize event TNotifyEvent
 * @property callable|null $onSelectItem event TLVSelectItemEvent
 * @property callable|null $onStartDock event TStartDockEvent
 * @property callable|null $onStartDrag event TStartDragEvent
 */
class TListView extends TCustomListView
{
    const NATIVE = 'TListView';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
        'align' => ['Align', 'e'],
        'allocby' => ['AllocBy', 'i'],
        'allocBy' => ['AllocBy', 'i'],
        'anchors' => ['Anchors', 'S'],
        'bidimode' => ['BiDiMode', 'e'],
        'biDiMode' => ['BiDiMode', 'e'],
        'borderstyle' => ['BorderStyle', 'e'],
        'borderStyle' => ['BorderStyle', 'e'],
        'borderwidth' => ['BorderWidth', 'i'],
        'borderWidth' => ['BorderWidth', 'i'],
        'checkboxes' => ['Checkboxes', 'b'],
        'color' => ['Color', 'i'],
        'columns' => ['Columns', 'o', 'TListColumns'],
        'columnclick' => ['ColumnClick', 'b'],
        'columnClick' => ['ColumnClick', 'b'],
        'constraints' => ['Constraints', 'o', 'TSizeConstraints'],
        'ctl3d' => ['Ctl3D', 'b'],
        'ctl3D' => ['Ctl3D', 'b'],
        'doublebuffered' => ['DoubleBuffered', 'b'],
        'doubleBuffered' => ['DoubleBuffered', 'b'],
        'dragcursor' => ['DragCursor', 'i'],
        'dragCursor' => ['DragCursor', 'i'],
        'dragkind' => ['DragKind', 'e'],
        'dragKind' => ['DragKind', 'e'],
        'dragmode' => ['DragMode', 'e'],
        'dragMode' => ['DragMode', 'e'],
        'enabled' => ['Enabled', 'b'],
        'font' => ['Font', 'o', 'TFont'],
        'gridlines' => ['GridLines', 'b'],
        'gridLines' => ['GridLines', 'b'],
        'hideselection' => ['HideSelection', 'b'],
        'hideSelection' => ['HideSelection', 'b'],
        'hottrack' => ['HotTrack', 'b'],
        'hotTrack' => ['HotTrack', 'b'],
        'items' => ['Items', 'o', 'TListItems'],
        'largeimages' => ['LargeImages', 'o', 'TCustomImageList'],
        'largeImages' => ['LargeImages', 'o', 'TCustomImageList'],
        'multiselect' => ['MultiSelect', 'b'],
        'multiSelect' => ['MultiSelect', 'b'],
        'ownerdata' => ['OwnerData', 'b'],
        'ownerData' => ['OwnerData', 'b'],
        'ownerdraw' => ['OwnerDraw', 'b'],
        'ownerDraw' => ['OwnerDraw', 'b'],
        'readonly' => ['ReadOnly', 'b'],
        'readOnly' => ['ReadOnly', 'b'],
        'rowselect' => ['RowSelect', 'b'],
        'rowSelect' => ['RowSelect', 'b'],
        'parentbidimode' => ['ParentBiDiMode', 'b'],
        'parentBiDiMode' => ['ParentBiDiMode', 'b'],
        'parentcolor' => ['ParentColor', 'b'],
        'parentColor' => ['ParentColor', 'b'],
        'parentdoublebuffered' => ['ParentDoubleBuffered', 'b'],
        'parentDoubleBuffered' => ['ParentDoubleBuffered', 'b'],
        'parentfont' => ['ParentFont', 'b'],
        'parentFont' => ['ParentFont', 'b'],
        'parentshowhint' => ['ParentShowHint', 'b'],
        'parentShowHint' => ['ParentShowHint', 'b'],
        'popupmenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'popupMenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'showcolumnheaders' => ['ShowColumnHeaders', 'b'],
        'showColumnHeaders' => ['ShowColumnHeaders', 'b'],
        'showhint' => ['ShowHint', 'b'],
        'showHint' => ['ShowHint', 'b'],
        'smallimages' => ['SmallImages', 'o', 'TCustomImageList'],
        'smallImages' => ['SmallImages', 'o', 'TCustomImageList'],
        'sorttype' => ['SortType', 'e'],
        'sortType' => ['SortType', 'e'],
        'stateimages' => ['StateImages', 'o', 'TCustomImageList'],
        'stateImages' => ['StateImages', 'o', 'TCustomImageList'],
        'taborder' => ['TabOrder', 'i'],
        'tabOrder' => ['TabOrder', 'i'],
        'tabstop' => ['TabStop', 'b'],
        'tabStop' => ['TabStop', 'b'],
        'viewstyle' => ['ViewStyle', 'e'],
        'viewStyle' => ['ViewStyle', 'e'],
        'visible' => ['Visible', 'b'],
        'onchange' => ['OnChange', 'm'],
        'onChange' => ['OnChange', 'm'],
        'onchanging' => ['OnChanging', 'm'],
        'onChanging' => ['OnChanging', 'm'],
        'onclick' => ['OnClick', 'm', 'TNotifyEvent'],
        'onClick' => ['OnClick', 'm', 'TNotifyEvent'],
        'oncolumnclick' => ['OnColumnClick', 'm'],
        'onColumnClick' => ['OnColumnClick', 'm'],
        'oncolumndragged' => ['OnColumnDragged', 'm', 'TNotifyEvent'],
        'onColumnDragged' => ['OnColumnDragged', 'm', 'TNotifyEvent'],
        'oncolumnrightclick' => ['OnColumnRightClick', 'm'],
        'onColumnRightClick' => ['OnColumnRightClick', 'm'],
        'oncompare' => ['OnCompare', 'm'],
        'onCompare' => ['OnCompare', 'm'],
        'oncontextpopup' => ['OnContextPopup', 'm'],
        'onContextPopup' => ['OnContextPopup', 'm'],
        'oncustomdraw' => ['OnCustomDraw', 'm'],
        'onCustomDraw' => ['OnCustomDraw', 'm'],
        'oncustomdrawitem' => ['OnCustomDrawItem', 'm'],
        'onCustomDrawItem' => ['OnCustomDrawItem', 'm'],
        'oncustomdrawsubitem' => ['OnCustomDrawSubItem', 'm'],
        'onCustomDrawSubItem' => ['OnCustomDrawSubItem', 'm'],
        'ondata' => ['OnData', 'm'],
        'onData' => ['OnData', 'm'],
        'ondblclick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'onDblClick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'ondeletion' => ['OnDeletion', 'm'],
        'onDeletion' => ['OnDeletion', 'm'],
        'onedited' => ['OnEdited', 'm'],
        'onEdited' => ['OnEdited', 'm'],
        'onediting' => ['OnEditing', 'm'],
        'onEditing' => ['OnEditing', 'm'],
        'onenddock' => ['OnEndDock', 'm'],
        'onEndDock' => ['OnEndDock', 'm'],
        'onenddrag' => ['OnEndDrag', 'm'],
        'onEndDrag' => ['OnEndDrag', 'm'],
        'onenter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onEnter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onexit' => ['OnExit', 'm', 'TNotifyEvent'],
        'onExit' => ['OnExit', 'm', 'TNotifyEvent'],
        'ongetimageindex' => ['OnGetImageIndex', 'm'],
        'onGetImageIndex' => ['OnGetImageIndex', 'm'],
        'ondragdrop' => ['OnDragDrop', 'm'],
        'onDragDrop' => ['OnDragDrop', 'm'],
        'ondragover' => ['OnDragOver', 'm'],
        'onDragOver' => ['OnDragOver', 'm'],
        'oninfotip' => ['OnInfoTip', 'm'],
        'onInfoTip' => ['OnInfoTip', 'm'],
        'oninsert' => ['OnInsert', 'm'],
        'onInsert' => ['OnInsert', 'm'],
        'onitemchecked' => ['OnItemChecked', 'm'],
        'onItemChecked' => ['OnItemChecked', 'm'],
        'onkeydown' => ['OnKeyDown', 'm'],
        'onKeyDown' => ['OnKeyDown', 'm'],
        'onkeypress' => ['OnKeyPress', 'm'],
        'onKeyPress' => ['OnKeyPress', 'm'],
        'onkeyup' => ['OnKeyUp', 'm'],
        'onKeyUp' => ['OnKeyUp', 'm'],
        'onmouseactivate' => ['OnMouseActivate', 'm'],
        'onMouseActivate' => ['OnMouseActivate', 'm'],
        'onmousedown' => ['OnMouseDown', 'm'],
        'onMouseDown' => ['OnMouseDown', 'm'],
        'onmouseenter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onMouseEnter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onmouseleave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onMouseLeave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onmousemove' => ['OnMouseMove', 'm'],
        'onMouseMove' => ['OnMouseMove', 'm'],
        'onmouseup' => ['OnMouseUp', 'm'],
        'onMouseUp' => ['OnMouseUp', 'm'],
        'onresize' => ['OnResize', 'm', 'TNotifyEvent'],
        'onResize' => ['OnResize', 'm', 'TNotifyEvent'],
        'onselectitem' => ['OnSelectItem', 'm'],
        'onSelectItem' => ['OnSelectItem', 'm'],
        'onstartdock' => ['OnStartDock', 'm'],
        'onStartDock' => ['OnStartDock', 'm'],
        'onstartdrag' => ['OnStartDrag', 'm'],
        'onStartDrag' => ['OnStartDrag', 'm'],
    ];
}

/**
 * TListItems (creatable by name).
 *
 * @method TListItem add(string $caption = '', array $subItems = [], int $imageIndex = -1) Appends an item with a caption, the texts of the further columns and an image; gives it.
 * @method TListItem insert(int $index) Inserts a new item at a position and gives it.
 * @method void delete(int $index) Removes the item at a position.
 * @method void clear() Removes every item.
 * @method void beginUpdate() Holds back the view's updates until the matching endUpdate().
 * @method void endUpdate() Ends a beginUpdate().
 * @method int indexOf(TListItem $item) The position of an item, -1 when it is not one of these.
 * @method TListItem[] toArray() The items in order.
 * @method int count()
 */
class TListItems extends TPersistent implements ArrayAccess, Countable, IteratorAggregate
{
    use TListItemsMethods;

    const NATIVE = 'TListItems';
    const REGISTERED = true;
    const PROPS = [
    ];
}

/**
 * TListItem (creatable by name).
 *
 * @method bool editCaption() Starts editing the caption in place; false when it did not start.
 * @method void cancelEdit() Ends an edit of the caption without keeping it.
 * @method void delete() Removes the item from its list.
 */
class TListItem extends TPersistent
{
    use TListItemMethods;

    const NATIVE = 'TListItem';
    const REGISTERED = true;
    const PROPS = [
    ];
}

/**
 * TCollectionItem (creatable by name).
 *
 * @method int index() The item's position in its collection.
 * @method $this moveTo(int $index) Moves the item to a position in its collection (clamped to the ends).
 * @method ?TCollection collection() The collection holding the item, or null.
 */
class TCollectionItem extends TPersistent
{
    use TCollectionItemMethods;

    const NATIVE = 'TCollectionItem';
    const REGISTERED = true;
    const PROPS = [
    ];
}

/**
 * TListColumn (creatable by name).
 *
 * @property string $alignment one of taLeftJustify, taRightJustify, taCenter
 * @property bool $autoSize Boolean
 * @property string $caption TCaption
 * @property int $imageIndex TImageIndex
 * @property int $maxWidth TWidth
 * @property int $minWidth TWidth
 * @property int $tag Integer
 * @property int $width TWidth
 */
class TListColumn extends TCollectionItem
{
    const NATIVE = 'TListColumn';
    const REGISTERED = true;
    const PROPS = [
        'alignment' => ['Alignment', 'e'],
        'autosize' => ['AutoSize', 'b'],
        'autoSize' => ['AutoSize', 'b'],
        'caption' => ['Caption', 's'],
        'imageindex' => ['ImageIndex', 'i'],
        'imageIndex' => ['ImageIndex', 'i'],
        'maxwidth' => ['MaxWidth', 'i'],
        'maxWidth' => ['MaxWidth', 'i'],
        'minwidth' => ['MinWidth', 'i'],
        'minWidth' => ['MinWidth', 'i'],
        'tag' => ['Tag', 'i'],
        'width' => ['Width', 'i'],
    ];
}

/**
 * TCollection (creatable by name).
 *
 * @method TCollectionItem add() Appends a new item and gives it.
 * @method TCollectionItem insert(int $index) Inserts a new item at a position (0 to count) and gives it.
 * @method void clear() Removes every item.
 * @method bool delete(int $index) Removes the item at a position; false when there is none.
 * @method TCollectionItem[] toArray() The items in order.
 * @method int count()
 */
class TCollection extends TPersistent implements ArrayAccess, Countable, IteratorAggregate
{
    use TCollectionMethods;

    const NATIVE = 'TCollection';
    const REGISTERED = true;
    const PROPS = [
    ];
}

/**
 * TListColumns (creatable by name).
 *
 */
class TListColumns extends TCollection
{
    const NATIVE = 'TListColumns';
    const REGISTERED = true;
    const PROPS = [
    ];
}

/**
 * TProgressBar (creatable by name).
 *
 * @property string $hint string
 * @property string $align one of alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom
 * @property string[] $anchors set of akLeft, akTop, akRight, akBottom
 * @property int $borderWidth TBorderWidth
 * @property TSizeConstraints|null $constraints TSizeConstraints
 * @property bool $doubleBuffered Boolean
 * @property int $dragCursor TCursor
 * @property string $dragKind one of dkDrag, dkDock
 * @property string $dragMode one of dmManual, dmAutomatic
 * @property bool $enabled Boolean
 * @property int $max Integer
 * @property int $min Integer
 * @property string $orientation one of pbHorizontal, pbVertical
 * @property bool $parentDoubleBuffered Boolean
 * @property bool $parentShowHint Boolean
 * @property TPopupMenu|null $popupMenu TPopupMenu
 * @property int $position Integer
 * @property bool $smooth Boolean
 * @property string $style one of pbstNormal, pbstMarquee
 * @property int $marqueeInterval Integer
 * @property int $barColor TColor
 * @property int $backgroundColor TColor
 * @property bool $smoothReverse Boolean
 * @property int $step Integer
 * @property string $state one of pbsNormal, pbsError, pbsPaused
 * @property bool $showHint Boolean
 * @property int $tabOrder TTabOrder
 * @property bool $tabStop Boolean
 * @property bool $visible Boolean
 * @property callable|null $onContextPopup event TContextPopupEvent
 * @property callable|null $onDragDrop event TDragDropEvent
 * @property callable|null $onDragOver event TDragOverEvent
 * @property callable|null $onEndDock event TEndDragEvent
 * @property callable|null $onEndDrag event TEndDragEvent
 * @property callable|null $onEnter event TNotifyEvent
 * @property callable|null $onExit event TNotifyEvent
 * @property callable|null $onMouseDown event TMouseEvent
 * @property callable|null $onMouseEnter event TNotifyEvent
 * @property callable|null $onMouseLeave event TNotifyEvent
 * @property callable|null $onMouseMove event TMouseMoveEvent
 * @property callable|null $onMouseUp event TMouseEvent
 * @property callable|null $onStartDock event TStartDockEvent
 * @property callable|null $onStartDrag event TStartDragEvent
 */
class TProgressBar extends TWinControl
{
    const NATIVE = 'TProgressBar';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
        'align' => ['Align', 'e'],
        'anchors' => ['Anchors', 'S'],
        'borderwidth' => ['BorderWidth', 'i'],
        'borderWidth' => ['BorderWidth', 'i'],
        'constraints' => ['Constraints', 'o', 'TSizeConstraints'],
        'doublebuffered' => ['DoubleBuffered', 'b'],
        'doubleBuffered' => ['DoubleBuffered', 'b'],
        'dragcursor' => ['DragCursor', 'i'],
        'dragCursor' => ['DragCursor', 'i'],
        'dragkind' => ['DragKind', 'e'],
        'dragKind' => ['DragKind', 'e'],
        'dragmode' => ['DragMode', 'e'],
        'dragMode' => ['DragMode', 'e'],
        'enabled' => ['Enabled', 'b'],
        'max' => ['Max', 'i'],
        'min' => ['Min', 'i'],
        'orientation' => ['Orientation', 'e'],
        'parentdoublebuffered' => ['ParentDoubleBuffered', 'b'],
        'parentDoubleBuffered' => ['ParentDoubleBuffered', 'b'],
        'parentshowhint' => ['ParentShowHint', 'b'],
        'parentShowHint' => ['ParentShowHint', 'b'],
        'popupmenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'popupMenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'position' => ['Position', 'i'],
        'smooth' => ['Smooth', 'b'],
        'style' => ['Style', 'e'],
        'marqueeinterval' => ['MarqueeInterval', 'i'],
        'marqueeInterval' => ['MarqueeInterval', 'i'],
        'barcolor' => ['BarColor', 'i'],
        'barColor' => ['BarColor', 'i'],
        'backgroundcolor' => ['BackgroundColor', 'i'],
        'backgroundColor' => ['BackgroundColor', 'i'],
        'smoothreverse' => ['SmoothReverse', 'b'],
        'smoothReverse' => ['SmoothReverse', 'b'],
        'step' => ['Step', 'i'],
        'state' => ['State', 'e'],
        'showhint' => ['ShowHint', 'b'],
        'showHint' => ['ShowHint', 'b'],
        'taborder' => ['TabOrder', 'i'],
        'tabOrder' => ['TabOrder', 'i'],
        'tabstop' => ['TabStop', 'b'],
        'tabStop' => ['TabStop', 'b'],
        'visible' => ['Visible', 'b'],
        'oncontextpopup' => ['OnContextPopup', 'm'],
        'onContextPopup' => ['OnContextPopup', 'm'],
        'ondragdrop' => ['OnDragDrop', 'm'],
        'onDragDrop' => ['OnDragDrop', 'm'],
        'ondragover' => ['OnDragOver', 'm'],
        'onDragOver' => ['OnDragOver', 'm'],
        'onenddock' => ['OnEndDock', 'm'],
        'onEndDock' => ['OnEndDock', 'm'],
        'onenddrag' => ['OnEndDrag', 'm'],
        'onEndDrag' => ['OnEndDrag', 'm'],
        'onenter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onEnter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onexit' => ['OnExit', 'm', 'TNotifyEvent'],
        'onExit' => ['OnExit', 'm', 'TNotifyEvent'],
        'onmousedown' => ['OnMouseDown', 'm'],
        'onMouseDown' => ['OnMouseDown', 'm'],
        'onmouseenter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onMouseEnter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onmouseleave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onMouseLeave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onmousemove' => ['OnMouseMove', 'm'],
        'onMouseMove' => ['OnMouseMove', 'm'],
        'onmouseup' => ['OnMouseUp', 'm'],
        'onMouseUp' => ['OnMouseUp', 'm'],
        'onstartdock' => ['OnStartDock', 'm'],
        'onStartDock' => ['OnStartDock', 'm'],
        'onstartdrag' => ['OnStartDrag', 'm'],
        'onStartDrag' => ['OnStartDrag', 'm'],
    ];
}

/**
 * TStatusBar (creatable by name).
 *
 * @property TBasicAction|null $action TBasicAction
 * @property bool $autoHint Boolean
 * @property string $align one of alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom
 * @property string[] $anchors set of akLeft, akTop, akRight, akBottom
 * @property string $biDiMode one of bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly
 * @property int $borderWidth TBorderWidth
 * @property int $color TColor
 * @property int $dragCursor TCursor
 * @property string $dragKind one of dkDrag, dkDock
 * @property string $dragMode one of dmManual, dmAutomatic
 * @property bool $enabled Boolean
 * @property TFont|null $font TFont
 * @property TSizeConstraints|null $constraints TSizeConstraints
 * @property TStatusPanels|null $panels TStatusPanels
 * @property bool $parentColor Boolean
 * @property bool $parentFont Boolean
 * @property bool $parentShowHint Boolean
 * @property TPopupMenu|null $popupMenu TPopupMenu
 * @property bool $showHint Boolean
 * @property bool $simplePanel Boolean
 * @property string $simpleText string
 * @property bool $sizeGrip Boolean
 * @property bool $useSystemFont Boolean
 * @property bool $visible Boolean
 * @property callable|null $onClick event TNotifyEvent
 * @property callable|null $onContextPopup event TContextPopupEvent
 * @property callable|null $onDblClick event TNotifyEvent
 * @property callable|null $onDragDrop event TDragDropEvent
 * @property callable|null $onDragOver event TDragOverEvent
 * @property callable|null $onDrawPanel event TDrawPanelEvent
 * @property callable|null $onEndDock event TEndDragEvent
 * @property callable|null $onEndDrag event TEndDragEvent
 * @property callable|null $onMouseDown event TMouseEvent
 * @property callable|null $onMouseMove event TMouseMoveEvent
 * @property callable|null $onMouseUp event TMouseEvent
 * @property callable|null $onResize event TNotifyEvent
 * @property callable|null $onStartDock event TStartDockEvent
 * @property callable|null $onStartDrag event TStartDragEvent
 */
class TStatusBar extends TCustomControl
{
    const NATIVE = 'TStatusBar';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
        'action' => ['Action', 'o', 'TBasicAction'],
        'autohint' => ['AutoHint', 'b'],
        'autoHint' => ['AutoHint', 'b'],
        'align' => ['Align', 'e'],
        'anchors' => ['Anchors', 'S'],
        'bidimode' => ['BiDiMode', 'e'],
        'biDiMode' => ['BiDiMode', 'e'],
        'borderwidth' => ['BorderWidth', 'i'],
        'borderWidth' => ['BorderWidth', 'i'],
        'color' => ['Color', 'i'],
        'dragcursor' => ['DragCursor', 'i'],
        'dragCursor' => ['DragCursor', 'i'],
        'dragkind' => ['DragKind', 'e'],
        'dragKind' => ['DragKind', 'e'],
        'dragmode' => ['DragMode', 'e'],
        'dragMode' => ['DragMode', 'e'],
        'enabled' => ['Enabled', 'b'],
        'font' => ['Font', 'o', 'TFont'],
        'constraints' => ['Constraints', 'o', 'TSizeConstraints'],
        'panels' => ['Panels', 'o', 'TStatusPanels'],
        'parentcolor' => ['ParentColor', 'b'],
        'parentColor' => ['ParentColor', 'b'],
        'parentfont' => ['ParentFont', 'b'],
        'parentFont' => ['ParentFont', 'b'],
        'parentshowhint' => ['ParentShowHint', 'b'],
        'parentShowHint' => ['ParentShowHint', 'b'],
        'popupmenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'popupMenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'showhint' => ['ShowHint', 'b'],
        'showHint' => ['ShowHint', 'b'],
        'simplepanel' => ['SimplePanel', 'b'],
        'simplePanel' => ['SimplePanel', 'b'],
        'simpletext' => ['SimpleText', 's'],
        'simpleText' => ['SimpleText', 's'],
        'sizegrip' => ['SizeGrip', 'b'],
        'sizeGrip' => ['SizeGrip', 'b'],
        'usesystemfont' => ['UseSystemFont', 'b'],
        'useSystemFont' => ['UseSystemFont', 'b'],
        'visible' => ['Visible', 'b'],
        'onclick' => ['OnClick', 'm', 'TNotifyEvent'],
        'onClick' => ['OnClick', 'm', 'TNotifyEvent'],
        'oncontextpopup' => ['OnContextPopup', 'm'],
        'onContextPopup' => ['OnContextPopup', 'm'],
        'ondblclick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'onDblClick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'ondragdrop' => ['OnDragDrop', 'm'],
        'onDragDrop' => ['OnDragDrop', 'm'],
        'ondragover' => ['OnDragOver', 'm'],
        'onDragOver' => ['OnDragOver', 'm'],
        'ondrawpanel' => ['OnDrawPanel', 'm'],
        'onDrawPanel' => ['OnDrawPanel', 'm'],
        'onenddock' => ['OnEndDock', 'm'],
        'onEndDock' => ['OnEndDock', 'm'],
        'onenddrag' => ['OnEndDrag', 'm'],
        'onEndDrag' => ['OnEndDrag', 'm'],
        'onmousedown' => ['OnMouseDown', 'm'],
        'onMouseDown' => ['OnMouseDown', 'm'],
        'onmousemove' => ['OnMouseMove', 'm'],
        'onMouseMove' => ['OnMouseMove', 'm'],
        'onmouseup' => ['OnMouseUp', 'm'],
        'onMouseUp' => ['OnMouseUp', 'm'],
        'onresize' => ['OnResize', 'm', 'TNotifyEvent'],
        'onResize' => ['OnResize', 'm', 'TNotifyEvent'],
        'onstartdock' => ['OnStartDock', 'm'],
        'onStartDock' => ['OnStartDock', 'm'],
        'onstartdrag' => ['OnStartDrag', 'm'],
        'onStartDrag' => ['OnStartDrag', 'm'],
    ];
}

/**
 * TTimer (creatable by name).
 *
 * @property bool $enabled Boolean
 * @property int $interval Cardinal
 * @property callable|null $onTimer event TNotifyEvent
 */
class TTimer extends TComponent
{
    const NATIVE = 'TTimer';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'enabled' => ['Enabled', 'b'],
        'interval' => ['Interval', 'i'],
        'ontimer' => ['OnTimer', 'm', 'TNotifyEvent'],
        'onTimer' => ['OnTimer', 'm', 'TNotifyEvent'],
    ];
}

/**
 * TPaintBox (creatable by name).
 *
 * @property string $align one of alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom
 * @property string[] $anchors set of akLeft, akTop, akRight, akBottom
 * @property int $color TColor
 * @property TSizeConstraints|null $constraints TSizeConstraints
 * @property int $dragCursor TCursor
 * @property string $dragKind one of dkDrag, dkDock
 * @property string $dragMode one of dmManual, dmAutomatic
 * @property bool $enabled Boolean
 * @property TFont|null $font TFont
 * @property bool $parentColor Boolean
 * @property bool $parentFont Boolean
 * @property bool $parentShowHint Boolean
 * @property TPopupMenu|null $popupMenu TPopupMenu
 * @property bool $showHint Boolean
 * @property bool $visible Boolean
 * @property callable|null $onClick event TNotifyEvent
 * @property callable|null $onContextPopup event TContextPopupEvent
 * @property callable|null $onDblClick event TNotifyEvent
 * @property callable|null $onDragDrop event TDragDropEvent
 * @property callable|null $onDragOver event TDragOverEvent
 * @property callable|null $onEndDock event TEndDragEvent
 * @property callable|null $onEndDrag event TEndDragEvent
 * @property callable|null $onMouseActivate event TMouseActivateEvent
 * @property callable|null $onMouseDown event TMouseEvent
 * @property callable|null $onMouseEnter event TNotifyEvent
 * @property callable|null $onMouseLeave event TNotifyEvent
 * @property callable|null $onMouseMove event TMouseMoveEvent
 * @property callable|null $onMouseUp event TMouseEvent
 * @property callable|null $onPaint event TNotifyEvent
 * @property callable|null $onStartDock event TStartDockEvent
 * @property callable|null $onStartDrag event TStartDragEvent
 */
class TPaintBox extends TGraphicControl
{
    const NATIVE = 'TPaintBox';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
        'align' => ['Align', 'e'],
        'anchors' => ['Anchors', 'S'],
        'color' => ['Color', 'i'],
        'constraints' => ['Constraints', 'o', 'TSizeConstraints'],
        'dragcursor' => ['DragCursor', 'i'],
        'dragCursor' => ['DragCursor', 'i'],
        'dragkind' => ['DragKind', 'e'],
        'dragKind' => ['DragKind', 'e'],
        'dragmode' => ['DragMode', 'e'],
        'dragMode' => ['DragMode', 'e'],
        'enabled' => ['Enabled', 'b'],
        'font' => ['Font', 'o', 'TFont'],
        'parentcolor' => ['ParentColor', 'b'],
        'parentColor' => ['ParentColor', 'b'],
        'parentfont' => ['ParentFont', 'b'],
        'parentFont' => ['ParentFont', 'b'],
        'parentshowhint' => ['ParentShowHint', 'b'],
        'parentShowHint' => ['ParentShowHint', 'b'],
        'popupmenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'popupMenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'showhint' => ['ShowHint', 'b'],
        'showHint' => ['ShowHint', 'b'],
        'visible' => ['Visible', 'b'],
        'onclick' => ['OnClick', 'm', 'TNotifyEvent'],
        'onClick' => ['OnClick', 'm', 'TNotifyEvent'],
        'oncontextpopup' => ['OnContextPopup', 'm'],
        'onContextPopup' => ['OnContextPopup', 'm'],
        'ondblclick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'onDblClick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'ondragdrop' => ['OnDragDrop', 'm'],
        'onDragDrop' => ['OnDragDrop', 'm'],
        'ondragover' => ['OnDragOver', 'm'],
        'onDragOver' => ['OnDragOver', 'm'],
        'onenddock' => ['OnEndDock', 'm'],
        'onEndDock' => ['OnEndDock', 'm'],
        'onenddrag' => ['OnEndDrag', 'm'],
        'onEndDrag' => ['OnEndDrag', 'm'],
        'onmouseactivate' => ['OnMouseActivate', 'm'],
        'onMouseActivate' => ['OnMouseActivate', 'm'],
        'onmousedown' => ['OnMouseDown', 'm'],
        'onMouseDown' => ['OnMouseDown', 'm'],
        'onmouseenter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onMouseEnter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onmouseleave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onMouseLeave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onmousemove' => ['OnMouseMove', 'm'],
        'onMouseMove' => ['OnMouseMove', 'm'],
        'onmouseup' => ['OnMouseUp', 'm'],
        'onMouseUp' => ['OnMouseUp', 'm'],
        'onpaint' => ['OnPaint', 'm', 'TNotifyEvent'],
        'onPaint' => ['OnPaint', 'm', 'TNotifyEvent'],
        'onstartdock' => ['OnStartDock', 'm'],
        'onStartDock' => ['OnStartDock', 'm'],
        'onstartdrag' => ['OnStartDrag', 'm'],
        'onStartDrag' => ['OnStartDrag', 'm'],
    ];
}

/**
 * TSizeConstraints (creatable by name).
 *
 * @property int $maxHeight TConstraintSize
 * @property int $maxWidth TConstraintSize
 * @property int $minHeight TConstraintSize
 * @property int $minWidth TConstraintSize
 */
class TSizeConstraints extends TPersistent
{
    const NATIVE = 'TSizeConstraints';
    const REGISTERED = true;
    const PROPS = [
        'maxheight' => ['MaxHeight', 'i'],
        'maxHeight' => ['MaxHeight', 'i'],
        'maxwidth' => ['MaxWidth', 'i'],
        'maxWidth' => ['MaxWidth', 'i'],
        'minheight' => ['MinHeight', 'i'],
        'minHeight' => ['MinHeight', 'i'],
        'minwidth' => ['MinWidth', 'i'],
        'minWidth' => ['MinWidth', 'i'],
    ];
}

/**
 * THintWindow (creatable by name).
 *
 * @property string $caption TCaption
 * @property int $color TColor
 * @property TFont|null $font TFont
 */
class THintWindow extends TCustomControl
{
    const NATIVE = 'THintWindow';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
        'caption' => ['Caption', 's'],
        'color' => ['Color', 'i'],
        'font' => ['Font', 'o', 'TFont'],
    ];
}

/**
 * TGraphicsObject (creatable by name).
 *
 */
class TGraphicsObject extends TPersistent
{
    const NATIVE = 'TGraphicsObject';
    const REGISTERED = true;
    const PROPS = [
    ];
}

/**
 * TFont (creatable by name).
 *
 * @property int $charset TFontCharset
 * @property int $color TColor
 * @property int $height Integer
 * @property string $name TFontName
 * @property string $pitch one of fpDefault, fpVariable, fpFixed
 * @property int $size Integer
 * @property string[] $style set of fsBold, fsItalic, fsUnderline, fsStrikeOut
 */
class TFont extends TGraphicsObject
{
    const NATIVE = 'TFont';
    const REGISTERED = true;
    const PROPS = [
        'charset' => ['Charset', 'i'],
        'color' => ['Color', 'i'],
        'height' => ['Height', 'i'],
        'name' => ['Name', 's'],
        'pitch' => ['Pitch', 'e'],
        'size' => ['Size', 'i'],
        'style' => ['Style', 'S'],
    ];
}

/**
 * TMImage (creatable by name).
 *
 * @property TPicture|null $picture TPicture
 * @property bool $autoSize Boolean
 * @property bool $center Boolean
 * @property bool $stretch Boolean
 * @property bool $proportional Boolean
 * @property bool $transparent Boolean
 * @property bool $incrementalDisplay Boolean
 * @property bool $mosaic Boolean
 * @property string $align one of alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom
 * @property string[] $anchors set of akLeft, akTop, akRight, akBottom
 * @property TSizeConstraints|null $constraints TSizeConstraints
 * @property int $dragCursor TCursor
 * @property string $dragKind one of dkDrag, dkDock
 * @property string $dragMode one of dmManual, dmAutomatic
 * @property bool $enabled Boolean
 * @property bool $parentShowHint Boolean
 * @property TPopupMenu|null $popupMenu TPopupMenu
 * @property bool $showHint Boolean
 * @property bool $visible Boolean
 * @property callable|null $onClick event TNotifyEvent
 * @property callable|null $onContextPopup event TContextPopupEvent
 * @property callable|null $onDblClick event TNotifyEvent
 * @property callable|null $onDragDrop event TDragDropEvent
 * @property callable|null $onDragOver event TDragOverEvent
 * @property callable|null $onEndDock event TEndDragEvent
 * @property callable|null $onEndDrag event TEndDragEvent
 * @property callable|null $onMouseEnter event TNotifyEvent
 * @property callable|null $onMouseLeave event TNotifyEvent
 * @property callable|null $onMouseDown event TMouseEvent
 * @property callable|null $onMouseMove event TMouseMoveEvent
 * @property callable|null $onMouseUp event TMouseEvent
 * @property callable|null $onProgress event TProgressEvent
 * @property callable|null $onStartDock event TStartDockEvent
 * @property callable|null $onStartDrag event TStartDragEvent
 */
class TMImage extends TGraphicControl
{
    const NATIVE = 'TMImage';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
        'picture' => ['Picture', 'o', 'TPicture'],
        'autosize' => ['AutoSize', 'b'],
        'autoSize' => ['AutoSize', 'b'],
        'center' => ['Center', 'b'],
        'stretch' => ['Stretch', 'b'],
        'proportional' => ['Proportional', 'b'],
        'transparent' => ['Transparent', 'b'],
        'incrementaldisplay' => ['IncrementalDisplay', 'b'],
        'incrementalDisplay' => ['IncrementalDisplay', 'b'],
        'mosaic' => ['Mosaic', 'b'],
        'align' => ['Align', 'e'],
        'anchors' => ['Anchors', 'S'],
        'constraints' => ['Constraints', 'o', 'TSizeConstraints'],
        'dragcursor' => ['DragCursor', 'i'],
        'dragCursor' => ['DragCursor', 'i'],
        'dragkind' => ['DragKind', 'e'],
        'dragKind' => ['DragKind', 'e'],
        'dragmode' => ['DragMode', 'e'],
        'dragMode' => ['DragMode', 'e'],
        'enabled' => ['Enabled', 'b'],
        'parentshowhint' => ['ParentShowHint', 'b'],
        'parentShowHint' => ['ParentShowHint', 'b'],
        'popupmenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'popupMenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'showhint' => ['ShowHint', 'b'],
        'showHint' => ['ShowHint', 'b'],
        'visible' => ['Visible', 'b'],
        'onclick' => ['OnClick', 'm', 'TNotifyEvent'],
        'onClick' => ['OnClick', 'm', 'TNotifyEvent'],
        'oncontextpopup' => ['OnContextPopup', 'm'],
        'onContextPopup' => ['OnContextPopup', 'm'],
        'ondblclick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'onDblClick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'ondragdrop' => ['OnDragDrop', 'm'],
        'onDragDrop' => ['OnDragDrop', 'm'],
        'ondragover' => ['OnDragOver', 'm'],
        'onDragOver' => ['OnDragOver', 'm'],
        'onenddock' => ['OnEndDock', 'm'],
        'onEndDock' => ['OnEndDock', 'm'],
        'onenddrag' => ['OnEndDrag', 'm'],
        'onEndDrag' => ['OnEndDrag', 'm'],
        'onmouseenter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onMouseEnter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onmouseleave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onMouseLeave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onmousedown' => ['OnMouseDown', 'm'],
        'onMouseDown' => ['OnMouseDown', 'm'],
        'onmousemove' => ['OnMouseMove', 'm'],
        'onMouseMove' => ['OnMouseMove', 'm'],
        'onmouseup' => ['OnMouseUp', 'm'],
        'onMouseUp' => ['OnMouseUp', 'm'],
        'onprogress' => ['OnProgress', 'm'],
        'onProgress' => ['OnProgress', 'm'],
        'onstartdock' => ['OnStartDock', 'm'],
        'onStartDock' => ['OnStartDock', 'm'],
        'onstartdrag' => ['OnStartDrag', 'm'],
        'onStartDrag' => ['OnStartDrag', 'm'],
    ];
}

/**
 * TPen (creatable by name).
 *
 * @property int $color TColor
 * @property string $mode one of pmBlack, pmWhite, pmNop, pmNot, pmCopy, pmNotCopy, pmMergePenNot, pmMaskPenNot, pmMergeNotPen, pmMaskNotPen, pmMerge, pmNotMerge, pmMask, pmNotMask, pmXor, pmNotXor
 * @property string $style one of psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame, psUserStyle, psAlternate
 * @property int $width Integer
 */
class TPen extends TGraphicsObject
{
    const NATIVE = 'TPen';
    const REGISTERED = true;
    const PROPS = [
        'color' => ['Color', 'i'],
        'mode' => ['Mode', 'e'],
        'style' => ['Style', 'e'],
        'width' => ['Width', 'i'],
    ];
}

/**
 * TBrush (creatable by name).
 *
 * @property int $color TColor
 * @property string $style one of bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross
 */
class TBrush extends TGraphicsObject
{
    const NATIVE = 'TBrush';
    const REGISTERED = true;
    const PROPS = [
        'color' => ['Color', 'i'],
        'style' => ['Style', 'e'],
    ];
}

/**
 * TPicture (creatable by name).
 *
 * @method $this loadFromFile(string $file) Loads a picture file; the file's extension picks the format.
 * @method $this saveToFile(string $file) Saves the picture's graphic in its own format.
 * @method $this clear() Removes the picture's graphic.
 * @method TBitmap toBitmap() A new bitmap of the picture's image; the script frees it.
 * @method array size() Width and height of the picture in pixels; [0, 0] when it is empty.
 */
class TPicture extends TPersistent
{
    use TPictureMethods;

    const NATIVE = 'TPicture';
    const REGISTERED = true;
    const PROPS = [
    ];
}

/**
 * TBitmap (creatable by name).
 *
 */
class TBitmap extends TGraphic
{
    const NATIVE = 'TBitmap';
    const REGISTERED = true;
    const PROPS = [
    ];
}

/**
 * TMetafile (creatable by name).
 *
 */
class TMetafile extends TGraphic
{
    const NATIVE = 'TMetafile';
    const REGISTERED = true;
    const PROPS = [
    ];
}

/**
 * TIcon (creatable by name).
 *
 */
class TIcon extends TGraphic
{
    const NATIVE = 'TIcon';
    const REGISTERED = true;
    const PROPS = [
    ];
}

/**
 * TChromium (creatable by name).
 *
 * @property string $align one of alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom
 * @property string[] $anchors set of akLeft, akTop, akRight, akBottom
 * @property TSizeConstraints|null $constraints TSizeConstraints
 * @property string $defaultEncoding string
 * @property string $defaultUrl string
 * @property bool $enabled Boolean
 * @property TChromiumOptions|null $options TChromiumOptions
 * @property bool $parentShowHint Boolean
 * @property TPopupMenu|null $popupMenu TPopupMenu
 * @property bool $showHint Boolean
 * @property int $tabOrder TTabOrder
 * @property bool $tabStop Boolean
 * @property string $userStyleSheetLocation string
 * @property bool $visible Boolean
 * @property callable|null $onAddressChange event TOnAddressChange
 * @property callable|null $onAuthCredentials event TOnAuthCredentials
 * @property callable|null $onBeforeBrowse event TOnBeforeBrowse
 * @property callable|null $onBeforeMenu event TOnBeforeMenu
 * @property callable|null $onBeforePopup event TOnBeforePopup
 * @property callable|null $onChromiumLibLoad event TNotifyEvent
 * @property callable|null $onConsoleMessage event TOnConsoleMessage
 * @property callable|null $onContentsSizeChange event TOnContentsSizeChange
 * @property callable|null $onEnter event TNotifyEvent
 * @property callable|null $onExit event TNotifyEvent
 * @property callable|null $onGetDownloadHandler event TOnGetDownloadHandler
 * @property callable|null $onLoadEnd event TOnLoadEnd
 * @property callable|null $onLoadError event TOnLoadError
 * @property callable|null $onLoadStart event TOnLoadStart
 * @property callable|null $onStatusMessage event TOnStatusMessage
 * @property callable|null $onTitleChange event TOnTitleChange
 * @property callable|null $onTooltip event TOnTooltip
 */
class TChromium extends TWinControl
{
    const NATIVE = 'TChromium';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
        'align' => ['Align', 'e'],
        'anchors' => ['Anchors', 'S'],
        'constraints' => ['Constraints', 'o', 'TSizeConstraints'],
        'defaultencoding' => ['DefaultEncoding', 's'],
        'defaultEncoding' => ['DefaultEncoding', 's'],
        'defaulturl' => ['DefaultUrl', 's'],
        'defaultUrl' => ['DefaultUrl', 's'],
        'enabled' => ['Enabled', 'b'],
        'options' => ['Options', 'o', 'TChromiumOptions'],
        'parentshowhint' => ['ParentShowHint', 'b'],
        'parentShowHint' => ['ParentShowHint', 'b'],
        'popupmenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'popupMenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'showhint' => ['ShowHint', 'b'],
        'showHint' => ['ShowHint', 'b'],
        'taborder' => ['TabOrder', 'i'],
        'tabOrder' => ['TabOrder', 'i'],
        'tabstop' => ['TabStop', 'b'],
        'tabStop' => ['TabStop', 'b'],
        'userstylesheetlocation' => ['UserStyleSheetLocation', 's'],
        'userStyleSheetLocation' => ['UserStyleSheetLocation', 's'],
        'visible' => ['Visible', 'b'],
        'onaddresschange' => ['OnAddressChange', 'm'],
        'onAddressChange' => ['OnAddressChange', 'm'],
        'onauthcredentials' => ['OnAuthCredentials', 'm'],
        'onAuthCredentials' => ['OnAuthCredentials', 'm'],
        'onbeforebrowse' => ['OnBeforeBrowse', 'm'],
        'onBeforeBrowse' => ['OnBeforeBrowse', 'm'],
        'onbeforemenu' => ['OnBeforeMenu', 'm'],
        'onBeforeMenu' => ['OnBeforeMenu', 'm'],
        'onbeforepopup' => ['OnBeforePopup', 'm'],
        'onBeforePopup' => ['OnBeforePopup', 'm'],
        'onchromiumlibload' => ['OnChromiumLibLoad', 'm', 'TNotifyEvent'],
        'onChromiumLibLoad' => ['OnChromiumLibLoad', 'm', 'TNotifyEvent'],
        'onconsolemessage' => ['OnConsoleMessage', 'm'],
        'onConsoleMessage' => ['OnConsoleMessage', 'm'],
        'oncontentssizechange' => ['OnContentsSizeChange', 'm'],
        'onContentsSizeChange' => ['OnContentsSizeChange', 'm'],
        'onenter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onEnter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onexit' => ['OnExit', 'm', 'TNotifyEvent'],
        'onExit' => ['OnExit', 'm', 'TNotifyEvent'],
        'ongetdownloadhandler' => ['OnGetDownloadHandler', 'm'],
        'onGetDownloadHandler' => ['OnGetDownloadHandler', 'm'],
        'onloadend' => ['OnLoadEnd', 'm'],
        'onLoadEnd' => ['OnLoadEnd', 'm'],
        'onloaderror' => ['OnLoadError', 'm'],
        'onLoadError' => ['OnLoadError', 'm'],
        'onloadstart' => ['OnLoadStart', 'm'],
        'onLoadStart' => ['OnLoadStart', 'm'],
        'onstatusmessage' => ['OnStatusMessage', 'm'],
        'onStatusMessage' => ['OnStatusMessage', 'm'],
        'ontitlechange' => ['OnTitleChange', 'm'],
        'onTitleChange' => ['OnTitleChange', 'm'],
        'ontooltip' => ['OnTooltip', 'm'],
        'onTooltip' => ['OnTooltip', 'm'],
    ];
}

/**
 * TChromiumOptions (creatable by name).
 *
 * @property bool $fileAccessFromFileUrlsAllowed Boolean
 * @property bool $imageLoadingDisabled Boolean
 * @property bool $javascriptAccessClipboardDisallowed Boolean
 * @property bool $javascriptDisabled Boolean
 * @property bool $javascriptOpenWindowsDisallowed Boolean
 * @property bool $localStorageDisabled Boolean
 * @property bool $pluginsDisabled Boolean
 * @property bool $universalAccessFromFileUrlsAllowed Boolean
 * @property bool $webGlDisabled Boolean
 */
class TChromiumOptions extends TPersistent
{
    const NATIVE = 'TChromiumOptions';
    const REGISTERED = true;
    const PROPS = [
        'fileaccessfromfileurlsallowed' => ['FileAccessFromFileUrlsAllowed', 'b'],
        'fileAccessFromFileUrlsAllowed' => ['FileAccessFromFileUrlsAllowed', 'b'],
        'imageloadingdisabled' => ['ImageLoadingDisabled', 'b'],
        'imageLoadingDisabled' => ['ImageLoadingDisabled', 'b'],
        'javascriptaccessclipboarddisallowed' => ['JavascriptAccessClipboardDisallowed', 'b'],
        'javascriptAccessClipboardDisallowed' => ['JavascriptAccessClipboardDisallowed', 'b'],
        'javascriptdisabled' => ['JavascriptDisabled', 'b'],
        'javascriptDisabled' => ['JavascriptDisabled', 'b'],
        'javascriptopenwindowsdisallowed' => ['JavascriptOpenWindowsDisallowed', 'b'],
        'javascriptOpenWindowsDisallowed' => ['JavascriptOpenWindowsDisallowed', 'b'],
        'localstoragedisabled' => ['LocalStorageDisabled', 'b'],
        'localStorageDisabled' => ['LocalStorageDisabled', 'b'],
        'pluginsdisabled' => ['PluginsDisabled', 'b'],
        'pluginsDisabled' => ['PluginsDisabled', 'b'],
        'universalaccessfromfileurlsallowed' => ['UniversalAccessFromFileUrlsAllowed', 'b'],
        'universalAccessFromFileUrlsAllowed' => ['UniversalAccessFromFileUrlsAllowed', 'b'],
        'webgldisabled' => ['WebGlDisabled', 'b'],
        'webGlDisabled' => ['WebGlDisabled', 'b'],
    ];
}

/**
 * TNxControl (creatable by name).
 *
 */
class TNxControl extends TCustomControl
{
    const NATIVE = 'TNxControl';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
    ];
}

/**
 * TNxCustomInspector (creatable by name).
 *
 * @property string $align one of alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom
 * @property string[] $anchors set of akLeft, akTop, akRight, akBottom
 * @property int $categoriesColor TColor
 * @property int $color TColor
 * @property TSizeConstraints|null $constraints TSizeConstraints
 * @property bool $enabled Boolean
 * @property TFont|null $font TFont
 * @property int $gridColor TColor
 * @property int $highlightColor TColor
 * @property int $highlightTextColor TColor
 * @property int $indent Integer
 * @property-read TNxPropertyItems|null $items TNxPropertyItems
 * @property bool $parentColor Boolean
 * @property bool $parentFont Boolean
 * @property bool $parentShowHint Boolean
 * @property TPopupMenu|null $popupMenu TPopupMenu
 * @property bool $readOnly Boolean
 * @property int $rowHeight Integer
 * @property TNxPropertyItem|null $selected TNxPropertyItem
 * @property int $selectedIndex Integer
 * @property bool $showHint Boolean
 * @property int $splitterPosition Integer
 * @property int $tabOrder TTabOrder
 * @property bool $tabStop Boolean
 * @property int $topRow Integer
 * @property bool $visible Boolean
 * @property callable|null $onChange event TNxChangeEvent
 * @property callable|null $onClick event TNotifyEvent
 * @property callable|null $onDblClick event TNotifyEvent
 * @property callable|null $onEdit event TNxEditEvent
 * @property callable|null $onEnter event TNotifyEvent
 * @property callable|null $onExit event TNotifyEvent
 * @property callable|null $onKeyDown event TKeyEvent
 * @property callable|null $onKeyPress event TKeyPressEvent
 * @property callable|null $onKeyUp event TKeyEvent
 * @property callable|null $onMouseDown event TMouseEvent
 * @property callable|null $onMouseMove event TMouseMoveEvent
 * @property callable|null $onMouseUp event TMouseEvent
 * @property callable|null $onSelect event TNotifyEvent
 * @property callable|null $onToolbarClick event TNxToolbarClickEvent
 * @method TNxPropertyItem add(?TNxPropertyItem $parent, string $class, string $caption, bool $first = false) Adds a row of an item class (TNxTextItem, TNxCheckBoxItem …) under a parent row (null: a read-only top-level row), last or first, and gives it.
 * @method $this place(TNxPropertyItem $item, ?TNxPropertyItem $parent = null, bool $last = true) Puts an existing row under a parent row (null: the top level), last or first.
 * @method int selectedIndex(?int $index = null) The selected row's index in top-down order (-1 for none); selects that row when given (negative: none).
 * @method void unfocus() Selects the first row.
 * @method ObjectInspector inspect(QuorvaleObject|int|null $object, ?callable $onChange = null) Shows an object's published properties as rows; edits are written back to the object (see ObjectInspector).
 */
class TNxCustomInspector extends TNxControl
{
    use TNxCustomInspectorMethods;

    const NATIVE = 'TNxCustomInspector';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
        'align' => ['Align', 'e'],
        'anchors' => ['Anchors', 'S'],
        'categoriescolor' => ['CategoriesColor', 'i'],
        'categoriesColor' => ['CategoriesColor', 'i'],
        'color' => ['Color', 'i'],
        'constraints' => ['Constraints', 'o', 'TSizeConstraints'],
        'enabled' => ['Enabled', 'b'],
        'font' => ['Font', 'o', 'TFont'],
        'gridcolor' => ['GridColor', 'i'],
        'gridColor' => ['GridColor', 'i'],
        'highlightcolor' => ['HighlightColor', 'i'],
        'highlightColor' => ['HighlightColor', 'i'],
        'highlighttextcolor' => ['HighlightTextColor', 'i'],
        'highlightTextColor' => ['HighlightTextColor', 'i'],
        'indent' => ['Indent', 'i'],
        'items' => ['Items', 'o', 'TNxPropertyItems'],
        'parentcolor' => ['ParentColor', 'b'],
        'parentColor' => ['ParentColor', 'b'],
        'parentfont' => ['ParentFont', 'b'],
        'parentFont' => ['ParentFont', 'b'],
        'parentshowhint' => ['ParentShowHint', 'b'],
        'parentShowHint' => ['ParentShowHint', 'b'],
        'popupmenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'popupMenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'readonly' => ['ReadOnly', 'b'],
        'readOnly' => ['ReadOnly', 'b'],
        'rowheight' => ['RowHeight', 'i'],
        'rowHeight' => ['RowHeight', 'i'],
        'selected' => ['Selected', 'o', 'TNxPropertyItem'],
        'selectedindex' => ['SelectedIndex', 'i'],
        'selectedIndex' => ['SelectedIndex', 'i'],
        'showhint' => ['ShowHint', 'b'],
        'showHint' => ['ShowHint', 'b'],
        'splitterposition' => ['SplitterPosition', 'i'],
        'splitterPosition' => ['SplitterPosition', 'i'],
        'taborder' => ['TabOrder', 'i'],
        'tabOrder' => ['TabOrder', 'i'],
        'tabstop' => ['TabStop', 'b'],
        'tabStop' => ['TabStop', 'b'],
        'toprow' => ['TopRow', 'i'],
        'topRow' => ['TopRow', 'i'],
        'visible' => ['Visible', 'b'],
        'onchange' => ['OnChange', 'm'],
        'onChange' => ['OnChange', 'm'],
        'onclick' => ['OnClick', 'm', 'TNotifyEvent'],
        'onClick' => ['OnClick', 'm', 'TNotifyEvent'],
        'ondblclick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'onDblClick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'onedit' => ['OnEdit', 'm'],
        'onEdit' => ['OnEdit', 'm'],
        'onenter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onEnter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onexit' => ['OnExit', 'm', 'TNotifyEvent'],
        'onExit' => ['OnExit', 'm', 'TNotifyEvent'],
        'onkeydown' => ['OnKeyDown', 'm'],
        'onKeyDown' => ['OnKeyDown', 'm'],
        'onkeypress' => ['OnKeyPress', 'm'],
        'onKeyPress' => ['OnKeyPress', 'm'],
        'onkeyup' => ['OnKeyUp', 'm'],
        'onKeyUp' => ['OnKeyUp', 'm'],
        'onmousedown' => ['OnMouseDown', 'm'],
        'onMouseDown' => ['OnMouseDown', 'm'],
        'onmousemove' => ['OnMouseMove', 'm'],
        'onMouseMove' => ['OnMouseMove', 'm'],
        'onmouseup' => ['OnMouseUp', 'm'],
        'onMouseUp' => ['OnMouseUp', 'm'],
        'onselect' => ['OnSelect', 'm', 'TNotifyEvent'],
        'onSelect' => ['OnSelect', 'm', 'TNotifyEvent'],
        'ontoolbarclick' => ['OnToolbarClick', 'm'],
        'onToolbarClick' => ['OnToolbarClick', 'm'],
    ];
}

/**
 * TNxScrollBar (creatable by name).
 *
 */
class TNxScrollBar extends TScrollBar
{
    const NATIVE = 'TNxScrollBar';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
        'align' => ['Align', 'e'],
        'anchors' => ['Anchors', 'S'],
        'bidimode' => ['BiDiMode', 'e'],
        'biDiMode' => ['BiDiMode', 'e'],
        'constraints' => ['Constraints', 'o', 'TSizeConstraints'],
        'ctl3d' => ['Ctl3D', 'b'],
        'ctl3D' => ['Ctl3D', 'b'],
        'doublebuffered' => ['DoubleBuffered', 'b'],
        'doubleBuffered' => ['DoubleBuffered', 'b'],
        'dragcursor' => ['DragCursor', 'i'],
        'dragCursor' => ['DragCursor', 'i'],
        'dragkind' => ['DragKind', 'e'],
        'dragKind' => ['DragKind', 'e'],
        'dragmode' => ['DragMode', 'e'],
        'dragMode' => ['DragMode', 'e'],
        'enabled' => ['Enabled', 'b'],
        'kind' => ['Kind', 'e'],
        'largechange' => ['LargeChange', 'i'],
        'largeChange' => ['LargeChange', 'i'],
        'max' => ['Max', 'i'],
        'min' => ['Min', 'i'],
        'pagesize' => ['PageSize', 'i'],
        'pageSize' => ['PageSize', 'i'],
        'parentbidimode' => ['ParentBiDiMode', 'b'],
        'parentBiDiMode' => ['ParentBiDiMode', 'b'],
        'parentctl3d' => ['ParentCtl3D', 'b'],
        'parentCtl3D' => ['ParentCtl3D', 'b'],
        'parentdoublebuffered' => ['ParentDoubleBuffered', 'b'],
        'parentDoubleBuffered' => ['ParentDoubleBuffered', 'b'],
        'parentshowhint' => ['ParentShowHint', 'b'],
        'parentShowHint' => ['ParentShowHint', 'b'],
        'popupmenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'popupMenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'position' => ['Position', 'i'],
        'showhint' => ['ShowHint', 'b'],
        'showHint' => ['ShowHint', 'b'],
        'smallchange' => ['SmallChange', 'i'],
        'smallChange' => ['SmallChange', 'i'],
        'taborder' => ['TabOrder', 'i'],
        'tabOrder' => ['TabOrder', 'i'],
        'tabstop' => ['TabStop', 'b'],
        'tabStop' => ['TabStop', 'b'],
        'visible' => ['Visible', 'b'],
        'onchange' => ['OnChange', 'm', 'TNotifyEvent'],
        'onChange' => ['OnChange', 'm', 'TNotifyEvent'],
        'oncontextpopup' => ['OnContextPopup', 'm'],
        'onContextPopup' => ['OnContextPopup', 'm'],
        'ondragdrop' => ['OnDragDrop', 'm'],
        'onDragDrop' => ['OnDragDrop', 'm'],
        'ondragover' => ['OnDragOver', 'm'],
        'onDragOver' => ['OnDragOver', 'm'],
        'onenddock' => ['OnEndDock', 'm'],
        'onEndDock' => ['OnEndDock', 'm'],
        'onenddrag' => ['OnEndDrag', 'm'],
        'onEndDrag' => ['OnEndDrag', 'm'],
        'onenter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onEnter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onexit' => ['OnExit', 'm', 'TNotifyEvent'],
        'onExit' => ['OnExit', 'm', 'TNotifyEvent'],
        'onkeydown' => ['OnKeyDown', 'm'],
        'onKeyDown' => ['OnKeyDown', 'm'],
        'onkeypress' => ['OnKeyPress', 'm'],
        'onKeyPress' => ['OnKeyPress', 'm'],
        'onkeyup' => ['OnKeyUp', 'm'],
        'onKeyUp' => ['OnKeyUp', 'm'],
        'onscroll' => ['OnScroll', 'm'],
        'onScroll' => ['OnScroll', 'm'],
        'onstartdock' => ['OnStartDock', 'm'],
        'onStartDock' => ['OnStartDock', 'm'],
        'onstartdrag' => ['OnStartDrag', 'm'],
        'onStartDrag' => ['OnStartDrag', 'm'],
    ];
}

/**
 * TNxPropertyItem (creatable by name).
 *
 * @property string $caption string
 * @property bool $enabled Boolean
 * @property bool $expanded Boolean
 * @property TFont|null $font TFont
 * @property string $hint string
 * @property TStrings|null $lines TStrings
 * @property bool $readOnly Boolean
 * @property string $value string
 * @property TFont|null $valueFont TFont
 * @property bool $visible Boolean
 * @property-read int $level Integer
 * @property-read int $absoluteIndex Integer
 * @property-read int $index Integer
 * @property-read int $count Integer
 * @property-read TNxPropertyItem|null $parentItem TNxPropertyItem
 * @property-read TNxCustomInspector|null $inspector TNxCustomInspector
 * @method TNxPropertyItem add(string $class, string $caption) Adds a child row of an item class and gives it.
 * @method string[] lines(?array $lines = null) The row's lines (a list row's choices); replaces them when given.
 * @method mixed font(string $attribute, mixed $value = null, bool $valueFont = false) Reads (null value) or sets one attribute of the caption font or the value font: color, name, size, charset, style.
 */
class TNxPropertyItem extends TComponent
{
    use TNxPropertyItemMethods;

    const NATIVE = 'TNxPropertyItem';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'caption' => ['Caption', 's'],
        'enabled' => ['Enabled', 'b'],
        'expanded' => ['Expanded', 'b'],
        'font' => ['Font', 'o', 'TFont'],
        'hint' => ['Hint', 's'],
        'lines' => ['Lines', 'o', 'TStrings'],
        'readonly' => ['ReadOnly', 'b'],
        'readOnly' => ['ReadOnly', 'b'],
        'value' => ['Value', 's'],
        'valuefont' => ['ValueFont', 'o', 'TFont'],
        'valueFont' => ['ValueFont', 'o', 'TFont'],
        'visible' => ['Visible', 'b'],
        'level' => ['Level', 'i'],
        'absoluteindex' => ['AbsoluteIndex', 'i'],
        'absoluteIndex' => ['AbsoluteIndex', 'i'],
        'index' => ['Index', 'i'],
        'count' => ['Count', 'i'],
        'parentitem' => ['ParentItem', 'o', 'TNxPropertyItem'],
        'parentItem' => ['ParentItem', 'o', 'TNxPropertyItem'],
        'inspector' => ['Inspector', 'o', 'TNxCustomInspector'],
    ];
}

/**
 * TNxTextItem (creatable by name).
 *
 * @property int $maxLength Integer
 */
class TNxTextItem extends TNxPropertyItem
{
    const NATIVE = 'TNxTextItem';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'caption' => ['Caption', 's'],
        'enabled' => ['Enabled', 'b'],
        'expanded' => ['Expanded', 'b'],
        'font' => ['Font', 'o', 'TFont'],
        'hint' => ['Hint', 's'],
        'lines' => ['Lines', 'o', 'TStrings'],
        'readonly' => ['ReadOnly', 'b'],
        'readOnly' => ['ReadOnly', 'b'],
        'value' => ['Value', 's'],
        'valuefont' => ['ValueFont', 'o', 'TFont'],
        'valueFont' => ['ValueFont', 'o', 'TFont'],
        'visible' => ['Visible', 'b'],
        'level' => ['Level', 'i'],
        'absoluteindex' => ['AbsoluteIndex', 'i'],
        'absoluteIndex' => ['AbsoluteIndex', 'i'],
        'index' => ['Index', 'i'],
        'count' => ['Count', 'i'],
        'parentitem' => ['ParentItem', 'o', 'TNxPropertyItem'],
        'parentItem' => ['ParentItem', 'o', 'TNxPropertyItem'],
        'inspector' => ['Inspector', 'o', 'TNxCustomInspector'],
        'maxlength' => ['MaxLength', 'i'],
        'maxLength' => ['MaxLength', 'i'],
    ];
}

/**
 * TNxTimeItem (creatable by name).
 *
 */
class TNxTimeItem extends TNxPropertyItem
{
    const NATIVE = 'TNxTimeItem';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'caption' => ['Caption', 's'],
        'enabled' => ['Enabled', 'b'],
        'expanded' => ['Expanded', 'b'],
        'font' => ['Font', 'o', 'TFont'],
        'hint' => ['Hint', 's'],
        'lines' => ['Lines', 'o', 'TStrings'],
        'readonly' => ['ReadOnly', 'b'],
        'readOnly' => ['ReadOnly', 'b'],
        'value' => ['Value', 's'],
        'valuefont' => ['ValueFont', 'o', 'TFont'],
        'valueFont' => ['ValueFont', 'o', 'TFont'],
        'visible' => ['Visible', 'b'],
        'level' => ['Level', 'i'],
        'absoluteindex' => ['AbsoluteIndex', 'i'],
        'absoluteIndex' => ['AbsoluteIndex', 'i'],
        'index' => ['Index', 'i'],
        'count' => ['Count', 'i'],
        'parentitem' => ['ParentItem', 'o', 'TNxPropertyItem'],
        'parentItem' => ['ParentItem', 'o', 'TNxPropertyItem'],
        'inspector' => ['Inspector', 'o', 'TNxCustomInspector'],
    ];
}

/**
 * TNxComboBoxItem (creatable by name).
 *
 * @property int $itemIndex Integer
 */
class TNxComboBoxItem extends TNxPropertyItem
{
    const NATIVE = 'TNxComboBoxItem';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'caption' => ['Caption', 's'],
        'enabled' => ['Enabled', 'b'],
        'expanded' => ['Expanded', 'b'],
        'font' => ['Font', 'o', 'TFont'],
        'hint' => ['Hint', 's'],
        'lines' => ['Lines', 'o', 'TStrings'],
        'readonly' => ['ReadOnly', 'b'],
        'readOnly' => ['ReadOnly', 'b'],
        'value' => ['Value', 's'],
        'valuefont' => ['ValueFont', 'o', 'TFont'],
        'valueFont' => ['ValueFont', 'o', 'TFont'],
        'visible' => ['Visible', 'b'],
        'level' => ['Level', 'i'],
        'absoluteindex' => ['AbsoluteIndex', 'i'],
        'absoluteIndex' => ['AbsoluteIndex', 'i'],
        'index' => ['Index', 'i'],
        'count' => ['Count', 'i'],
        'parentitem' => ['ParentItem', 'o', 'TNxPropertyItem'],
        'parentItem' => ['ParentItem', 'o', 'TNxPropertyItem'],
        'inspector' => ['Inspector', 'o', 'TNxCustomInspector'],
        'itemindex' => ['ItemIndex', 'i'],
        'itemIndex' => ['ItemIndex', 'i'],
    ];
}

/**
 * TNxPopupItem (creatable by name).
 *
 */
class TNxPopupItem extends TNxComboBoxItem
{
    const NATIVE = 'TNxPopupItem';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'caption' => ['Caption', 's'],
        'enabled' => ['Enabled', 'b'],
        'expanded' => ['Expanded', 'b'],
        'font' => ['Font', 'o', 'TFont'],
        'hint' => ['Hint', 's'],
        'lines' => ['Lines', 'o', 'TStrings'],
        'readonly' => ['ReadOnly', 'b'],
        'readOnly' => ['ReadOnly', 'b'],
        'value' => ['Value', 's'],
        'valuefont' => ['ValueFont', 'o', 'TFont'],
        'valueFont' => ['ValueFont', 'o', 'TFont'],
        'visible' => ['Visible', 'b'],
        'level' => ['Level', 'i'],
        'absoluteindex' => ['AbsoluteIndex', 'i'],
        'absoluteIndex' => ['AbsoluteIndex', 'i'],
        'index' => ['Index', 'i'],
        'count' => ['Count', 'i'],
        'parentitem' => ['ParentItem', 'o', 'TNxPropertyItem'],
        'parentItem' => ['ParentItem', 'o', 'TNxPropertyItem'],
        'inspector' => ['Inspector', 'o', 'TNxCustomInspector'],
        'itemindex' => ['ItemIndex', 'i'],
        'itemIndex' => ['ItemIndex', 'i'],
    ];
}

/**
 * TNxToolbarItemButton (creatable by name).
 *
 * @property string $caption string
 * @property string $hint string
 * @property int $imageIndex Integer
 * @property int $width Integer
 */
class TNxToolbarItemButton extends TCollectionItem
{
    const NATIVE = 'TNxToolbarItemButton';
    const REGISTERED = true;
    const PROPS = [
        'caption' => ['Caption', 's'],
        'hint' => ['Hint', 's'],
        'imageindex' => ['ImageIndex', 'i'],
        'imageIndex' => ['ImageIndex', 'i'],
        'width' => ['Width', 'i'],
    ];
}

/**
 * TNxToolbarItem (creatable by name).
 *
 * @property TCollection|null $buttons TCollection
 */
class TNxToolbarItem extends TNxPropertyItem
{
    const NATIVE = 'TNxToolbarItem';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'caption' => ['Caption', 's'],
        'enabled' => ['Enabled', 'b'],
        'expanded' => ['Expanded', 'b'],
        'font' => ['Font', 'o', 'TFont'],
        'hint' => ['Hint', 's'],
        'lines' => ['Lines', 'o', 'TStrings'],
        'readonly' => ['ReadOnly', 'b'],
        'readOnly' => ['ReadOnly', 'b'],
        'value' => ['Value', 's'],
        'valuefont' => ['ValueFont', 'o', 'TFont'],
        'valueFont' => ['ValueFont', 'o', 'TFont'],
        'visible' => ['Visible', 'b'],
        'level' => ['Level', 'i'],
        'absoluteindex' => ['AbsoluteIndex', 'i'],
        'absoluteIndex' => ['AbsoluteIndex', 'i'],
        'index' => ['Index', 'i'],
        'count' => ['Count', 'i'],
        'parentitem' => ['ParentItem', 'o', 'TNxPropertyItem'],
        'parentItem' => ['ParentItem', 'o', 'TNxPropertyItem'],
        'inspector' => ['Inspector', 'o', 'TNxCustomInspector'],
        'buttons' => ['Buttons', 'o', 'TCollection'],
    ];
}

/**
 * TNxCheckBoxItem (creatable by name).
 *
 * @property bool $checked Boolean
 */
class TNxCheckBoxItem extends TNxPropertyItem
{
    const NATIVE = 'TNxCheckBoxItem';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'caption' => ['Caption', 's'],
        'enabled' => ['Enabled', 'b'],
        'expanded' => ['Expanded', 'b'],
        'font' => ['Font', 'o', 'TFont'],
        'hint' => ['Hint', 's'],
        'lines' => ['Lines', 'o', 'TStrings'],
        'readonly' => ['ReadOnly', 'b'],
        'readOnly' => ['ReadOnly', 'b'],
        'value' => ['Value', 's'],
        'valuefont' => ['ValueFont', 'o', 'TFont'],
        'valueFont' => ['ValueFont', 'o', 'TFont'],
        'visible' => ['Visible', 'b'],
        'level' => ['Level', 'i'],
        'absoluteindex' => ['AbsoluteIndex', 'i'],
        'absoluteIndex' => ['AbsoluteIndex', 'i'],
        'index' => ['Index', 'i'],
        'count' => ['Count', 'i'],
        'parentitem' => ['ParentItem', 'o', 'TNxPropertyItem'],
        'parentItem' => ['ParentItem', 'o', 'TNxPropertyItem'],
        'inspector' => ['Inspector', 'o', 'TNxCustomInspector'],
        'checked' => ['Checked', 'b'],
    ];
}

/**
 * TNxButtonItem (creatable by name).
 *
 * @property string $buttonCaption string
 * @property int $buttonWidth Integer
 * @property callable|null $onButtonClick event TNotifyEvent
 */
class TNxButtonItem extends TNxPropertyItem
{
    const NATIVE = 'TNxButtonItem';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'caption' => ['Caption', 's'],
        'enabled' => ['Enabled', 'b'],
        'expanded' => ['Expanded', 'b'],
        'font' => ['Font', 'o', 'TFont'],
        'hint' => ['Hint', 's'],
        'lines' => ['Lines', 'o', 'TStrings'],
        'readonly' => ['ReadOnly', 'b'],
        'readOnly' => ['ReadOnly', 'b'],
        'value' => ['Value', 's'],
        'valuefont' => ['ValueFont', 'o', 'TFont'],
        'valueFont' => ['ValueFont', 'o', 'TFont'],
        'visible' => ['Visible', 'b'],
        'level' => ['Level', 'i'],
        'absoluteindex' => ['AbsoluteIndex', 'i'],
        'absoluteIndex' => ['AbsoluteIndex', 'i'],
        'index' => ['Index', 'i'],
        'count' => ['Count', 'i'],
        'parentitem' => ['ParentItem', 'o', 'TNxPropertyItem'],
        'parentItem' => ['ParentItem', 'o', 'TNxPropertyItem'],
        'inspector' => ['Inspector', 'o', 'TNxCustomInspector'],
        'buttoncaption' => ['ButtonCaption', 's'],
        'buttonCaption' => ['ButtonCaption', 's'],
        'buttonwidth' => ['ButtonWidth', 'i'],
        'buttonWidth' => ['ButtonWidth', 'i'],
        'onbuttonclick' => ['OnButtonClick', 'm', 'TNotifyEvent'],
        'onButtonClick' => ['OnButtonClick', 'm', 'TNotifyEvent'],
    ];
}

/**
 * TNxMemoItem (creatable by name).
 *
 */
class TNxMemoItem extends TNxPropertyItem
{
    const NATIVE = 'TNxMemoItem';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'caption' => ['Caption', 's'],
        'enabled' => ['Enabled', 'b'],
        'expanded' => ['Expanded', 'b'],
        'font' => ['Font', 'o', 'TFont'],
        'hint' => ['Hint', 's'],
        'lines' => ['Lines', 'o', 'TStrings'],
        'readonly' => ['ReadOnly', 'b'],
        'readOnly' => ['ReadOnly', 'b'],
        'value' => ['Value', 's'],
        'valuefont' => ['ValueFont', 'o', 'TFont'],
        'valueFont' => ['ValueFont', 'o', 'TFont'],
        'visible' => ['Visible', 'b'],
        'level' => ['Level', 'i'],
        'absoluteindex' => ['AbsoluteIndex', 'i'],
        'absoluteIndex' => ['AbsoluteIndex', 'i'],
        'index' => ['Index', 'i'],
        'count' => ['Count', 'i'],
        'parentitem' => ['ParentItem', 'o', 'TNxPropertyItem'],
        'parentItem' => ['ParentItem', 'o', 'TNxPropertyItem'],
        'inspector' => ['Inspector', 'o', 'TNxCustomInspector'],
    ];
}

/**
 * TNxAlignmentItem (creatable by name).
 *
 */
class TNxAlignmentItem extends TNxComboBoxItem
{
    const NATIVE = 'TNxAlignmentItem';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'caption' => ['Caption', 's'],
        'enabled' => ['Enabled', 'b'],
        'expanded' => ['Expanded', 'b'],
        'font' => ['Font', 'o', 'TFont'],
        'hint' => ['Hint', 's'],
        'lines' => ['Lines', 'o', 'TStrings'],
        'readonly' => ['ReadOnly', 'b'],
        'readOnly' => ['ReadOnly', 'b'],
        'value' => ['Value', 's'],
        'valuefont' => ['ValueFont', 'o', 'TFont'],
        'valueFont' => ['ValueFont', 'o', 'TFont'],
        'visible' => ['Visible', 'b'],
        'level' => ['Level', 'i'],
        'absoluteindex' => ['AbsoluteIndex', 'i'],
        'absoluteIndex' => ['AbsoluteIndex', 'i'],
        'index' => ['Index', 'i'],
        'count' => ['Count', 'i'],
        'parentitem' => ['ParentItem', 'o', 'TNxPropertyItem'],
        'parentItem' => ['ParentItem', 'o', 'TNxPropertyItem'],
        'inspector' => ['Inspector', 'o', 'TNxCustomInspector'],
        'itemindex' => ['ItemIndex', 'i'],
        'itemIndex' => ['ItemIndex', 'i'],
    ];
}

/**
 * TNxVertAlignmentItem (creatable by name).
 *
 */
class TNxVertAlignmentItem extends TNxComboBoxItem
{
    const NATIVE = 'TNxVertAlignmentItem';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'caption' => ['Caption', 's'],
        'enabled' => ['Enabled', 'b'],
        'expanded' => ['Expanded', 'b'],
        'font' => ['Font', 'o', 'TFont'],
        'hint' => ['Hint', 's'],
        'lines' => ['Lines', 'o', 'TStrings'],
        'readonly' => ['ReadOnly', 'b'],
        'readOnly' => ['ReadOnly', 'b'],
        'value' => ['Value', 's'],
        'valuefont' => ['ValueFont', 'o', 'TFont'],
        'valueFont' => ['ValueFont', 'o', 'TFont'],
        'visible' => ['Visible', 'b'],
        'level' => ['Level', 'i'],
        'absoluteindex' => ['AbsoluteIndex', 'i'],
        'absoluteIndex' => ['AbsoluteIndex', 'i'],
        'index' => ['Index', 'i'],
        'count' => ['Count', 'i'],
        'parentitem' => ['ParentItem', 'o', 'TNxPropertyItem'],
        'parentItem' => ['ParentItem', 'o', 'TNxPropertyItem'],
        'inspector' => ['Inspector', 'o', 'TNxCustomInspector'],
        'itemindex' => ['ItemIndex', 'i'],
        'itemIndex' => ['ItemIndex', 'i'],
    ];
}

/**
 * TNxColorItem (creatable by name).
 *
 * @property int $color TColor
 */
class TNxColorItem extends TNxPropertyItem
{
    const NATIVE = 'TNxColorItem';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'caption' => ['Caption', 's'],
        'enabled' => ['Enabled', 'b'],
        'expanded' => ['Expanded', 'b'],
        'font' => ['Font', 'o', 'TFont'],
        'hint' => ['Hint', 's'],
        'lines' => ['Lines', 'o', 'TStrings'],
        'readonly' => ['ReadOnly', 'b'],
        'readOnly' => ['ReadOnly', 'b'],
        'value' => ['Value', 's'],
        'valuefont' => ['ValueFont', 'o', 'TFont'],
        'valueFont' => ['ValueFont', 'o', 'TFont'],
        'visible' => ['Visible', 'b'],
        'level' => ['Level', 'i'],
        'absoluteindex' => ['AbsoluteIndex', 'i'],
        'absoluteIndex' => ['AbsoluteIndex', 'i'],
        'index' => ['Index', 'i'],
        'count' => ['Count', 'i'],
        'parentitem' => ['ParentItem', 'o', 'TNxPropertyItem'],
        'parentItem' => ['ParentItem', 'o', 'TNxPropertyItem'],
        'inspector' => ['Inspector', 'o', 'TNxCustomInspector'],
        'color' => ['Color', 'i'],
    ];
}

/**
 * TNxCustomNumberItem (creatable by name).
 *
 * @property float $increment Double
 * @property float $max Double
 * @property float $min Double
 * @property int $precision Integer
 * @property float $asFloat Double
 * @property int $asInteger Integer
 */
class TNxCustomNumberItem extends TNxPropertyItem
{
    const NATIVE = 'TNxCustomNumberItem';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'caption' => ['Caption', 's'],
        'enabled' => ['Enabled', 'b'],
        'expanded' => ['Expanded', 'b'],
        'font' => ['Font', 'o', 'TFont'],
        'hint' => ['Hint', 's'],
        'lines' => ['Lines', 'o', 'TStrings'],
        'readonly' => ['ReadOnly', 'b'],
        'readOnly' => ['ReadOnly', 'b'],
        'value' => ['Value', 's'],
        'valuefont' => ['ValueFont', 'o', 'TFont'],
        'valueFont' => ['ValueFont', 'o', 'TFont'],
        'visible' => ['Visible', 'b'],
        'level' => ['Level', 'i'],
        'absoluteindex' => ['AbsoluteIndex', 'i'],
        'absoluteIndex' => ['AbsoluteIndex', 'i'],
        'index' => ['Index', 'i'],
        'count' => ['Count', 'i'],
        'parentitem' => ['ParentItem', 'o', 'TNxPropertyItem'],
        'parentItem' => ['ParentItem', 'o', 'TNxPropertyItem'],
        'inspector' => ['Inspector', 'o', 'TNxCustomInspector'],
        'increment' => ['Increment', 'f'],
        'max' => ['Max', 'f'],
        'min' => ['Min', 'f'],
        'precision' => ['Precision', 'i'],
        'asfloat' => ['AsFloat', 'f'],
        'asFloat' => ['AsFloat', 'f'],
        'asinteger' => ['AsInteger', 'i'],
        'asInteger' => ['AsInteger', 'i'],
    ];
}

/**
 * TNxSpinItem (creatable by name).
 *
 */
class TNxSpinItem extends TNxCustomNumberItem
{
    const NATIVE = 'TNxSpinItem';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'caption' => ['Caption', 's'],
        'enabled' => ['Enabled', 'b'],
        'expanded' => ['Expanded', 'b'],
        'font' => ['Font', 'o', 'TFont'],
        'hint' => ['Hint', 's'],
        'lines' => ['Lines', 'o', 'TStrings'],
        'readonly' => ['ReadOnly', 'b'],
        'readOnly' => ['ReadOnly', 'b'],
        'value' => ['Value', 's'],
        'valuefont' => ['ValueFont', 'o', 'TFont'],
        'valueFont' => ['ValueFont', 'o', 'TFont'],
        'visible' => ['Visible', 'b'],
        'level' => ['Level', 'i'],
        'absoluteindex' => ['AbsoluteIndex', 'i'],
        'absoluteIndex' => ['AbsoluteIndex', 'i'],
        'index' => ['Index', 'i'],
        'count' => ['Count', 'i'],
        'parentitem' => ['ParentItem', 'o', 'TNxPropertyItem'],
        'parentItem' => ['ParentItem', 'o', 'TNxPropertyItem'],
        'inspector' => ['Inspector', 'o', 'TNxCustomInspector'],
        'increment' => ['Increment', 'f'],
        'max' => ['Max', 'f'],
        'min' => ['Min', 'f'],
        'precision' => ['Precision', 'i'],
        'asfloat' => ['AsFloat', 'f'],
        'asFloat' => ['AsFloat', 'f'],
        'asinteger' => ['AsInteger', 'i'],
        'asInteger' => ['AsInteger', 'i'],
    ];
}

/**
 * TNxTrackBarItem (creatable by name).
 *
 */
class TNxTrackBarItem extends TNxCustomNumberItem
{
    const NATIVE = 'TNxTrackBarItem';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'caption' => ['Caption', 's'],
        'enabled' => ['Enabled', 'b'],
        'expanded' => ['Expanded', 'b'],
        'font' => ['Font', 'o', 'TFont'],
        'hint' => ['Hint', 's'],
        'lines' => ['Lines', 'o', 'TStrings'],
        'readonly' => ['ReadOnly', 'b'],
        'readOnly' => ['ReadOnly', 'b'],
        'value' => ['Value', 's'],
        'valuefont' => ['ValueFont', 'o', 'TFont'],
        'valueFont' => ['ValueFont', 'o', 'TFont'],
        'visible' => ['Visible', 'b'],
        'level' => ['Level', 'i'],
        'absoluteindex' => ['AbsoluteIndex', 'i'],
        'absoluteIndex' => ['AbsoluteIndex', 'i'],
        'index' => ['Index', 'i'],
        'count' => ['Count', 'i'],
        'parentitem' => ['ParentItem', 'o', 'TNxPropertyItem'],
        'parentItem' => ['ParentItem', 'o', 'TNxPropertyItem'],
        'inspector' => ['Inspector', 'o', 'TNxCustomInspector'],
        'increment' => ['Increment', 'f'],
        'max' => ['Max', 'f'],
        'min' => ['Min', 'f'],
        'precision' => ['Precision', 'i'],
        'asfloat' => ['AsFloat', 'f'],
        'asFloat' => ['AsFloat', 'f'],
        'asinteger' => ['AsInteger', 'i'],
        'asInteger' => ['AsInteger', 'i'],
    ];
}

/**
 * TNxRadioItem (creatable by name).
 *
 */
class TNxRadioItem extends TNxComboBoxItem
{
    const NATIVE = 'TNxRadioItem';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'caption' => ['Caption', 's'],
        'enabled' => ['Enabled', 'b'],
        'expanded' => ['Expanded', 'b'],
        'font' => ['Font', 'o', 'TFont'],
        'hint' => ['Hint', 's'],
        'lines' => ['Lines', 'o', 'TStrings'],
        'readonly' => ['ReadOnly', 'b'],
        'readOnly' => ['ReadOnly', 'b'],
        'value' => ['Value', 's'],
        'valuefont' => ['ValueFont', 'o', 'TFont'],
        'valueFont' => ['ValueFont', 'o', 'TFont'],
        'visible' => ['Visible', 'b'],
        'level' => ['Level', 'i'],
        'absoluteindex' => ['AbsoluteIndex', 'i'],
        'absoluteIndex' => ['AbsoluteIndex', 'i'],
        'index' => ['Index', 'i'],
        'count' => ['Count', 'i'],
        'parentitem' => ['ParentItem', 'o', 'TNxPropertyItem'],
        'parentItem' => ['ParentItem', 'o', 'TNxPropertyItem'],
        'inspector' => ['Inspector', 'o', 'TNxCustomInspector'],
        'itemindex' => ['ItemIndex', 'i'],
        'itemIndex' => ['ItemIndex', 'i'],
    ];
}

/**
 * TNxPropertyItems (creatable by name).
 *
 * @property-read int $count Integer
 */
class TNxPropertyItems extends TPersistent
{
    const NATIVE = 'TNxPropertyItems';
    const REGISTERED = true;
    const PROPS = [
        'count' => ['Count', 'i'],
    ];
}

/**
 * TNxProgressItem (creatable by name).
 *
 * @property int $barColor TColor
 */
class TNxProgressItem extends TNxCustomNumberItem
{
    const NATIVE = 'TNxProgressItem';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'caption' => ['Caption', 's'],
        'enabled' => ['Enabled', 'b'],
        'expanded' => ['Expanded', 'b'],
        'font' => ['Font', 'o', 'TFont'],
        'hint' => ['Hint', 's'],
        'lines' => ['Lines', 'o', 'TStrings'],
        'readonly' => ['ReadOnly', 'b'],
        'readOnly' => ['ReadOnly', 'b'],
        'value' => ['Value', 's'],
        'valuefont' => ['ValueFont', 'o', 'TFont'],
        'valueFont' => ['ValueFont', 'o', 'TFont'],
        'visible' => ['Visible', 'b'],
        'level' => ['Level', 'i'],
        'absoluteindex' => ['AbsoluteIndex', 'i'],
        'absoluteIndex' => ['AbsoluteIndex', 'i'],
        'index' => ['Index', 'i'],
        'count' => ['Count', 'i'],
        'parentitem' => ['ParentItem', 'o', 'TNxPropertyItem'],
        'parentItem' => ['ParentItem', 'o', 'TNxPropertyItem'],
        'inspector' => ['Inspector', 'o', 'TNxCustomInspector'],
        'increment' => ['Increment', 'f'],
        'max' => ['Max', 'f'],
        'min' => ['Min', 'f'],
        'precision' => ['Precision', 'i'],
        'asfloat' => ['AsFloat', 'f'],
        'asFloat' => ['AsFloat', 'f'],
        'asinteger' => ['AsInteger', 'i'],
        'asInteger' => ['AsInteger', 'i'],
        'barcolor' => ['BarColor', 'i'],
        'barColor' => ['BarColor', 'i'],
    ];
}

/**
 * TNextInspector (creatable by name).
 *
 */
class TNextInspector extends TNxCustomInspector
{
    const NATIVE = 'TNextInspector';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
        'align' => ['Align', 'e'],
        'anchors' => ['Anchors', 'S'],
        'categoriescolor' => ['CategoriesColor', 'i'],
        'categoriesColor' => ['CategoriesColor', 'i'],
        'color' => ['Color', 'i'],
        'constraints' => ['Constraints', 'o', 'TSizeConstraints'],
        'enabled' => ['Enabled', 'b'],
        'font' => ['Font', 'o', 'TFont'],
        'gridcolor' => ['GridColor', 'i'],
        'gridColor' => ['GridColor', 'i'],
        'highlightcolor' => ['HighlightColor', 'i'],
        'highlightColor' => ['HighlightColor', 'i'],
        'highlighttextcolor' => ['HighlightTextColor', 'i'],
        'highlightTextColor' => ['HighlightTextColor', 'i'],
        'indent' => ['Indent', 'i'],
        'items' => ['Items', 'o', 'TNxPropertyItems'],
        'parentcolor' => ['ParentColor', 'b'],
        'parentColor' => ['ParentColor', 'b'],
        'parentfont' => ['ParentFont', 'b'],
        'parentFont' => ['ParentFont', 'b'],
        'parentshowhint' => ['ParentShowHint', 'b'],
        'parentShowHint' => ['ParentShowHint', 'b'],
        'popupmenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'popupMenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'readonly' => ['ReadOnly', 'b'],
        'readOnly' => ['ReadOnly', 'b'],
        'rowheight' => ['RowHeight', 'i'],
        'rowHeight' => ['RowHeight', 'i'],
        'selected' => ['Selected', 'o', 'TNxPropertyItem'],
        'selectedindex' => ['SelectedIndex', 'i'],
        'selectedIndex' => ['SelectedIndex', 'i'],
        'showhint' => ['ShowHint', 'b'],
        'showHint' => ['ShowHint', 'b'],
        'splitterposition' => ['SplitterPosition', 'i'],
        'splitterPosition' => ['SplitterPosition', 'i'],
        'taborder' => ['TabOrder', 'i'],
        'tabOrder' => ['TabOrder', 'i'],
        'tabstop' => ['TabStop', 'b'],
        'tabStop' => ['TabStop', 'b'],
        'toprow' => ['TopRow', 'i'],
        'topRow' => ['TopRow', 'i'],
        'visible' => ['Visible', 'b'],
        'onchange' => ['OnChange', 'm'],
        'onChange' => ['OnChange', 'm'],
        'onclick' => ['OnClick', 'm', 'TNotifyEvent'],
        'onClick' => ['OnClick', 'm', 'TNotifyEvent'],
        'ondblclick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'onDblClick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'onedit' => ['OnEdit', 'm'],
        'onEdit' => ['OnEdit', 'm'],
        'onenter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onEnter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onexit' => ['OnExit', 'm', 'TNotifyEvent'],
        'onExit' => ['OnExit', 'm', 'TNotifyEvent'],
        'onkeydown' => ['OnKeyDown', 'm'],
        'onKeyDown' => ['OnKeyDown', 'm'],
        'onkeypress' => ['OnKeyPress', 'm'],
        'onKeyPress' => ['OnKeyPress', 'm'],
        'onkeyup' => ['OnKeyUp', 'm'],
        'onKeyUp' => ['OnKeyUp', 'm'],
        'onmousedown' => ['OnMouseDown', 'm'],
        'onMouseDown' => ['OnMouseDown', 'm'],
        'onmousemove' => ['OnMouseMove', 'm'],
        'onMouseMove' => ['OnMouseMove', 'm'],
        'onmouseup' => ['OnMouseUp', 'm'],
        'onMouseUp' => ['OnMouseUp', 'm'],
        'onselect' => ['OnSelect', 'm', 'TNotifyEvent'],
        'onSelect' => ['OnSelect', 'm', 'TNotifyEvent'],
        'ontoolbarclick' => ['OnToolbarClick', 'm'],
        'onToolbarClick' => ['OnToolbarClick', 'm'],
    ];
}

/**
 * TSynEdit (creatable by name).
 *
 * @property int $height Integer
 * @property int $activeLineColor TColor
 * @property string $align one of alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom
 * @property string[] $anchors set of akLeft, akTop, akRight, akBottom
 * @property string $borderStyle one of bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin
 * @property int $color TColor
 * @property TSizeConstraints|null $constraints TSizeConstraints
 * @property bool $ctl3D Boolean
 * @property bool $enabled Boolean
 * @property TFont|null $font TFont
 * @property TSynGutter|null $gutter TSynGutter
 * @property TSynCustomHighlighter|null $highlighter TSynCustomHighlighter
 * @property bool $insertMode Boolean
 * @property TStrings|null $lines TStrings
 * @property int $maxUndo Integer
 * @property string[] $options set of eoAltSetsColumnMode, eoAutoIndent, eoDragDropEditing, eoDropFiles, eoGroupUndo, eoHideShowScrollbars, eoKeepCaretX, eoNoCaret, eoNoSelection, eoScrollPastEof, eoScrollPastEol, eoShowScrollHint, eoSmartTabs, eoTabsToSpaces, eoTrimTrailingSpaces
 * @property bool $parentColor Boolean
 * @property bool $parentCtl3D Boolean
 * @property bool $parentFont Boolean
 * @property bool $parentShowHint Boolean
 * @property TPopupMenu|null $popupMenu TPopupMenu
 * @property bool $readOnly Boolean
 * @property int $rightEdge Integer
 * @property int $rightEdgeColor TColor
 * @property string $scrollBars one of ssNone, ssHorizontal, ssVertical, ssBoth
 * @property TSynSelectedColor|null $selectedColor TSynSelectedColor
 * @property string $selectionMode one of smNormal, smLine, smColumn
 * @property bool $showHint Boolean
 * @property int $tabOrder TTabOrder
 * @property bool $tabStop Boolean
 * @property int $tabWidth Integer
 * @property bool $visible Boolean
 * @property bool $wantReturns Boolean
 * @property bool $wantTabs Boolean
 * @property bool $wordWrap Boolean
 * @property callable|null $onChange event TNotifyEvent
 * @property callable|null $onClick event TNotifyEvent
 * @property callable|null $onDblClick event TNotifyEvent
 * @property callable|null $onDragDrop event TDragDropEvent
 * @property callable|null $onDragOver event TDragOverEvent
 * @property callable|null $onEndDrag event TEndDragEvent
 * @property callable|null $onEnter event TNotifyEvent
 * @property callable|null $onExit event TNotifyEvent
 * @property callable|null $onKeyDown event TKeyEvent
 * @property callable|null $onKeyPress event TKeyPressEvent
 * @property callable|null $onKeyUp event TKeyEvent
 * @property callable|null $onMouseCursor event TMouseCursorEvent
 * @property callable|null $onMouseDown event TMouseEvent
 * @property callable|null $onMouseMove event TMouseMoveEvent
 * @property callable|null $onMouseUp event TMouseEvent
 * @property callable|null $onMouseWheel event TMouseWheelEvent
 * @property callable|null $onStartDrag event TStartDragEvent
 * @property callable|null $onStatusChange event TStatusChangeEvent
 */
class TSynEdit extends TWinControl
{
    const NATIVE = 'TSynEdit';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
        'activelinecolor' => ['ActiveLineColor', 'i'],
        'activeLineColor' => ['ActiveLineColor', 'i'],
        'align' => ['Align', 'e'],
        'anchors' => ['Anchors', 'S'],
        'borderstyle' => ['BorderStyle', 'e'],
        'borderStyle' => ['BorderStyle', 'e'],
        'color' => ['Color', 'i'],
        'constraints' => ['Constraints', 'o', 'TSizeConstraints'],
        'ctl3d' => ['Ctl3D', 'b'],
        'ctl3D' => ['Ctl3D', 'b'],
        'enabled' => ['Enabled', 'b'],
        'font' => ['Font', 'o', 'TFont'],
        'gutter' => ['Gutter', 'o', 'TSynGutter'],
        'highlighter' => ['Highlighter', 'o', 'TSynCustomHighlighter'],
        'insertmode' => ['InsertMode', 'b'],
        'insertMode' => ['InsertMode', 'b'],
        'lines' => ['Lines', 'o', 'TStrings'],
        'maxundo' => ['MaxUndo', 'i'],
        'maxUndo' => ['MaxUndo', 'i'],
        'options' => ['Options', 'S'],
        'parentcolor' => ['ParentColor', 'b'],
        'parentColor' => ['ParentColor', 'b'],
        'parentctl3d' => ['ParentCtl3D', 'b'],
        'parentCtl3D' => ['ParentCtl3D', 'b'],
        'parentfont' => ['ParentFont', 'b'],
        'parentFont' => ['ParentFont', 'b'],
        'parentshowhint' => ['ParentShowHint', 'b'],
        'parentShowHint' => ['ParentShowHint', 'b'],
        'popupmenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'popupMenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'readonly' => ['ReadOnly', 'b'],
        'readOnly' => ['ReadOnly', 'b'],
        'rightedge' => ['RightEdge', 'i'],
        'rightEdge' => ['RightEdge', 'i'],
        'rightedgecolor' => ['RightEdgeColor', 'i'],
        'rightEdgeColor' => ['RightEdgeColor', 'i'],
        'scrollbars' => ['ScrollBars', 'e'],
        'scrollBars' => ['ScrollBars', 'e'],
        'selectedcolor' => ['SelectedColor', 'o', 'TSynSelectedColor'],
        'selectedColor' => ['SelectedColor', 'o', 'TSynSelectedColor'],
        'selectionmode' => ['SelectionMode', 'e'],
        'selectionMode' => ['SelectionMode', 'e'],
        'showhint' => ['ShowHint', 'b'],
        'showHint' => ['ShowHint', 'b'],
        'taborder' => ['TabOrder', 'i'],
        'tabOrder' => ['TabOrder', 'i'],
        'tabstop' => ['TabStop', 'b'],
        'tabStop' => ['TabStop', 'b'],
        'tabwidth' => ['TabWidth', 'i'],
        'tabWidth' => ['TabWidth', 'i'],
        'visible' => ['Visible', 'b'],
        'wantreturns' => ['WantReturns', 'b'],
        'wantReturns' => ['WantReturns', 'b'],
        'wanttabs' => ['WantTabs', 'b'],
        'wantTabs' => ['WantTabs', 'b'],
        'wordwrap' => ['WordWrap', 'b'],
        'wordWrap' => ['WordWrap', 'b'],
        'onchange' => ['OnChange', 'm', 'TNotifyEvent'],
        'onChange' => ['OnChange', 'm', 'TNotifyEvent'],
        'onclick' => ['OnClick', 'm', 'TNotifyEvent'],
        'onClick' => ['OnClick', 'm', 'TNotifyEvent'],
        'ondblclick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'onDblClick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'ondragdrop' => ['OnDragDrop', 'm'],
        'onDragDrop' => ['OnDragDrop', 'm'],
        'ondragover' => ['OnDragOver', 'm'],
        'onDragOver' => ['OnDragOver', 'm'],
        'onenddrag' => ['OnEndDrag', 'm'],
        'onEndDrag' => ['OnEndDrag', 'm'],
        'onenter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onEnter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onexit' => ['OnExit', 'm', 'TNotifyEvent'],
        'onExit' => ['OnExit', 'm', 'TNotifyEvent'],
        'onkeydown' => ['OnKeyDown', 'm'],
        'onKeyDown' => ['OnKeyDown', 'm'],
        'onkeypress' => ['OnKeyPress', 'm'],
        'onKeyPress' => ['OnKeyPress', 'm'],
        'onkeyup' => ['OnKeyUp', 'm'],
        'onKeyUp' => ['OnKeyUp', 'm'],
        'onmousecursor' => ['OnMouseCursor', 'm'],
        'onMouseCursor' => ['OnMouseCursor', 'm'],
        'onmousedown' => ['OnMouseDown', 'm'],
        'onMouseDown' => ['OnMouseDown', 'm'],
        'onmousemove' => ['OnMouseMove', 'm'],
        'onMouseMove' => ['OnMouseMove', 'm'],
        'onmouseup' => ['OnMouseUp', 'm'],
        'onMouseUp' => ['OnMouseUp', 'm'],
        'onmousewheel' => ['OnMouseWheel', 'm'],
        'onMouseWheel' => ['OnMouseWheel', 'm'],
        'onstartdrag' => ['OnStartDrag', 'm'],
        'onStartDrag' => ['OnStartDrag', 'm'],
        'onstatuschange' => ['OnStatusChange', 'm'],
        'onStatusChange' => ['OnStatusChange', 'm'],
    ];
}

/**
 * TSynCustomHighlighter (creatable by name).
 *
 */
class TSynCustomHighlighter extends TComponent
{
    const NATIVE = 'TSynCustomHighlighter';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
    ];
}

/**
 * TSynPHPSyn (creatable by name).
 *
 * @property TSynHighlighterAttributes|null $commentAttri TSynHighlighterAttributes
 * @property TSynHighlighterAttributes|null $identifierAttri TSynHighlighterAttributes
 * @property TSynHighlighterAttributes|null $keyAttri TSynHighlighterAttributes
 * @property TSynHighlighterAttributes|null $numberAttri TSynHighlighterAttributes
 * @property TSynHighlighterAttributes|null $spaceAttri TSynHighlighterAttributes
 * @property TSynHighlighterAttributes|null $stringAttri TSynHighlighterAttributes
 * @property TSynHighlighterAttributes|null $symbolAttri TSynHighlighterAttributes
 * @property TSynHighlighterAttributes|null $variableAttri TSynHighlighterAttributes
 * @property bool $enabled Boolean
 */
class TSynPHPSyn extends TSynCustomHighlighter
{
    const NATIVE = 'TSynPHPSyn';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'commentattri' => ['CommentAttri', 'o', 'TSynHighlighterAttributes'],
        'commentAttri' => ['CommentAttri', 'o', 'TSynHighlighterAttributes'],
        'identifierattri' => ['IdentifierAttri', 'o', 'TSynHighlighterAttributes'],
        'identifierAttri' => ['IdentifierAttri', 'o', 'TSynHighlighterAttributes'],
        'keyattri' => ['KeyAttri', 'o', 'TSynHighlighterAttributes'],
        'keyAttri' => ['KeyAttri', 'o', 'TSynHighlighterAttributes'],
        'numberattri' => ['NumberAttri', 'o', 'TSynHighlighterAttributes'],
        'numberAttri' => ['NumberAttri', 'o', 'TSynHighlighterAttributes'],
        'spaceattri' => ['SpaceAttri', 'o', 'TSynHighlighterAttributes'],
        'spaceAttri' => ['SpaceAttri', 'o', 'TSynHighlighterAttributes'],
        'stringattri' => ['StringAttri', 'o', 'TSynHighlighterAttributes'],
        'stringAttri' => ['StringAttri', 'o', 'TSynHighlighterAttributes'],
        'symbolattri' => ['SymbolAttri', 'o', 'TSynHighlighterAttributes'],
        'symbolAttri' => ['SymbolAttri', 'o', 'TSynHighlighterAttributes'],
        'variableattri' => ['VariableAttri', 'o', 'TSynHighlighterAttributes'],
        'variableAttri' => ['VariableAttri', 'o', 'TSynHighlighterAttributes'],
        'enabled' => ['Enabled', 'b'],
    ];
}

/**
 * TSynGeneralSyn (creatable by name).
 *
 * @property TSynHighlighterAttributes|null $commentAttri TSynHighlighterAttributes
 * @property TSynHighlighterAttributes|null $identifierAttri TSynHighlighterAttributes
 * @property TSynHighlighterAttributes|null $keyAttri TSynHighlighterAttributes
 * @property TSynHighlighterAttributes|null $numberAttri TSynHighlighterAttributes
 * @property TSynHighlighterAttributes|null $preprocessorAttri TSynHighlighterAttributes
 * @property TSynHighlighterAttributes|null $spaceAttri TSynHighlighterAttributes
 * @property TSynHighlighterAttributes|null $stringAttri TSynHighlighterAttributes
 * @property TSynHighlighterAttributes|null $symbolAttri TSynHighlighterAttributes
 * @property bool $caseSensitive Boolean
 * @property bool $enabled Boolean
 * @property TStrings|null $keyWords TStrings
 */
class TSynGeneralSyn extends TSynCustomHighlighter
{
    const NATIVE = 'TSynGeneralSyn';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'commentattri' => ['CommentAttri', 'o', 'TSynHighlighterAttributes'],
        'commentAttri' => ['CommentAttri', 'o', 'TSynHighlighterAttributes'],
        'identifierattri' => ['IdentifierAttri', 'o', 'TSynHighlighterAttributes'],
        'identifierAttri' => ['IdentifierAttri', 'o', 'TSynHighlighterAttributes'],
        'keyattri' => ['KeyAttri', 'o', 'TSynHighlighterAttributes'],
        'keyAttri' => ['KeyAttri', 'o', 'TSynHighlighterAttributes'],
        'numberattri' => ['NumberAttri', 'o', 'TSynHighlighterAttributes'],
        'numberAttri' => ['NumberAttri', 'o', 'TSynHighlighterAttributes'],
        'preprocessorattri' => ['PreprocessorAttri', 'o', 'TSynHighlighterAttributes'],
        'preprocessorAttri' => ['PreprocessorAttri', 'o', 'TSynHighlighterAttributes'],
        'spaceattri' => ['SpaceAttri', 'o', 'TSynHighlighterAttributes'],
        'spaceAttri' => ['SpaceAttri', 'o', 'TSynHighlighterAttributes'],
        'stringattri' => ['StringAttri', 'o', 'TSynHighlighterAttributes'],
        'stringAttri' => ['StringAttri', 'o', 'TSynHighlighterAttributes'],
        'symbolattri' => ['SymbolAttri', 'o', 'TSynHighlighterAttributes'],
        'symbolAttri' => ['SymbolAttri', 'o', 'TSynHighlighterAttributes'],
        'casesensitive' => ['CaseSensitive', 'b'],
        'caseSensitive' => ['CaseSensitive', 'b'],
        'enabled' => ['Enabled', 'b'],
        'keywords' => ['KeyWords', 'o', 'TStrings'],
        'keyWords' => ['KeyWords', 'o', 'TStrings'],
    ];
}

/**
 * TSynCppSyn (creatable by name).
 *
 * @property TSynHighlighterAttributes|null $charAttri TSynHighlighterAttributes
 * @property TSynHighlighterAttributes|null $commentAttri TSynHighlighterAttributes
 * @property TSynHighlighterAttributes|null $identifierAttri TSynHighlighterAttributes
 * @property TSynHighlighterAttributes|null $keyAttri TSynHighlighterAttributes
 * @property TSynHighlighterAttributes|null $numberAttri TSynHighlighterAttributes
 * @property TSynHighlighterAttributes|null $preprocessorAttri TSynHighlighterAttributes
 * @property TSynHighlighterAttributes|null $spaceAttri TSynHighlighterAttributes
 * @property TSynHighlighterAttributes|null $stringAttri TSynHighlighterAttributes
 * @property TSynHighlighterAttributes|null $symbolAttri TSynHighlighterAttributes
 * @property bool $enabled Boolean
 */
class TSynCppSyn extends TSynCustomHighlighter
{
    const NATIVE = 'TSynCppSyn';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'charattri' => ['CharAttri', 'o', 'TSynHighlighterAttributes'],
        'charAttri' => ['CharAttri', 'o', 'TSynHighlighterAttributes'],
        'commentattri' => ['CommentAttri', 'o', 'TSynHighlighterAttributes'],
        'commentAttri' => ['CommentAttri', 'o', 'TSynHighlighterAttributes'],
        'identifierattri' => ['IdentifierAttri', 'o', 'TSynHighlighterAttributes'],
        'identifierAttri' => ['IdentifierAttri', 'o', 'TSynHighlighterAttributes'],
        'keyattri' => ['KeyAttri', 'o', 'TSynHighlighterAttributes'],
        'keyAttri' => ['KeyAttri', 'o', 'TSynHighlighterAttributes'],
        'numberattri' => ['NumberAttri', 'o', 'TSynHighlighterAttributes'],
        'numberAttri' => ['NumberAttri', 'o', 'TSynHighlighterAttributes'],
        'preprocessorattri' => ['PreprocessorAttri', 'o', 'TSynHighlighterAttributes'],
        'preprocessorAttri' => ['PreprocessorAttri', 'o', 'TSynHighlighterAttributes'],
        'spaceattri' => ['SpaceAttri', 'o', 'TSynHighlighterAttributes'],
        'spaceAttri' => ['SpaceAttri', 'o', 'TSynHighlighterAttributes'],
        'stringattri' => ['StringAttri', 'o', 'TSynHighlighterAttributes'],
        'stringAttri' => ['StringAttri', 'o', 'TSynHighlighterAttributes'],
        'symbolattri' => ['SymbolAttri', 'o', 'TSynHighlighterAttributes'],
        'symbolAttri' => ['SymbolAttri', 'o', 'TSynHighlighterAttributes'],
        'enabled' => ['Enabled', 'b'],
    ];
}

/**
 * TSynCssSyn (creatable by name).
 *
 * @property TSynHighlighterAttributes|null $commentAttri TSynHighlighterAttributes
 * @property TSynHighlighterAttributes|null $identifierAttri TSynHighlighterAttributes
 * @property TSynHighlighterAttributes|null $keyAttri TSynHighlighterAttributes
 * @property TSynHighlighterAttributes|null $numberAttri TSynHighlighterAttributes
 * @property TSynHighlighterAttributes|null $selectorAttri TSynHighlighterAttributes
 * @property TSynHighlighterAttributes|null $spaceAttri TSynHighlighterAttributes
 * @property TSynHighlighterAttributes|null $stringAttri TSynHighlighterAttributes
 * @property TSynHighlighterAttributes|null $symbolAttri TSynHighlighterAttributes
 * @property bool $enabled Boolean
 */
class TSynCssSyn extends TSynCustomHighlighter
{
    const NATIVE = 'TSynCssSyn';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'commentattri' => ['CommentAttri', 'o', 'TSynHighlighterAttributes'],
        'commentAttri' => ['CommentAttri', 'o', 'TSynHighlighterAttributes'],
        'identifierattri' => ['IdentifierAttri', 'o', 'TSynHighlighterAttributes'],
        'identifierAttri' => ['IdentifierAttri', 'o', 'TSynHighlighterAttributes'],
        'keyattri' => ['KeyAttri', 'o', 'TSynHighlighterAttributes'],
        'keyAttri' => ['KeyAttri', 'o', 'TSynHighlighterAttributes'],
        'numberattri' => ['NumberAttri', 'o', 'TSynHighlighterAttributes'],
        'numberAttri' => ['NumberAttri', 'o', 'TSynHighlighterAttributes'],
        'selectorattri' => ['SelectorAttri', 'o', 'TSynHighlighterAttributes'],
        'selectorAttri' => ['SelectorAttri', 'o', 'TSynHighlighterAttributes'],
        'spaceattri' => ['SpaceAttri', 'o', 'TSynHighlighterAttributes'],
        'spaceAttri' => ['SpaceAttri', 'o', 'TSynHighlighterAttributes'],
        'stringattri' => ['StringAttri', 'o', 'TSynHighlighterAttributes'],
        'stringAttri' => ['StringAttri', 'o', 'TSynHighlighterAttributes'],
        'symbolattri' => ['SymbolAttri', 'o', 'TSynHighlighterAttributes'],
        'symbolAttri' => ['SymbolAttri', 'o', 'TSynHighlighterAttributes'],
        'enabled' => ['Enabled', 'b'],
    ];
}

/**
 * TSynHTMLSyn (creatable by name).
 *
 * @property TSynHighlighterAttributes|null $commentAttri TSynHighlighterAttributes
 * @property TSynHighlighterAttributes|null $identifierAttri TSynHighlighterAttributes
 * @property TSynHighlighterAttributes|null $keyAttri TSynHighlighterAttributes
 * @property TSynHighlighterAttributes|null $spaceAttri TSynHighlighterAttributes
 * @property TSynHighlighterAttributes|null $symbolAttri TSynHighlighterAttributes
 * @property TSynHighlighterAttributes|null $textAttri TSynHighlighterAttributes
 * @property TSynHighlighterAttributes|null $valueAttri TSynHighlighterAttributes
 * @property bool $enabled Boolean
 */
class TSynHTMLSyn extends TSynCustomHighlighter
{
    const NATIVE = 'TSynHTMLSyn';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'commentattri' => ['CommentAttri', 'o', 'TSynHighlighterAttributes'],
        'commentAttri' => ['CommentAttri', 'o', 'TSynHighlighterAttributes'],
        'identifierattri' => ['IdentifierAttri', 'o', 'TSynHighlighterAttributes'],
        'identifierAttri' => ['IdentifierAttri', 'o', 'TSynHighlighterAttributes'],
        'keyattri' => ['KeyAttri', 'o', 'TSynHighlighterAttributes'],
        'keyAttri' => ['KeyAttri', 'o', 'TSynHighlighterAttributes'],
        'spaceattri' => ['SpaceAttri', 'o', 'TSynHighlighterAttributes'],
        'spaceAttri' => ['SpaceAttri', 'o', 'TSynHighlighterAttributes'],
        'symbolattri' => ['SymbolAttri', 'o', 'TSynHighlighterAttributes'],
        'symbolAttri' => ['SymbolAttri', 'o', 'TSynHighlighterAttributes'],
        'textattri' => ['TextAttri', 'o', 'TSynHighlighterAttributes'],
        'textAttri' => ['TextAttri', 'o', 'TSynHighlighterAttributes'],
        'valueattri' => ['ValueAttri', 'o', 'TSynHighlighterAttributes'],
        'valueAttri' => ['ValueAttri', 'o', 'TSynHighlighterAttributes'],
        'enabled' => ['Enabled', 'b'],
    ];
}

/**
 * TSynSQLSyn (creatable by name).
 *
 * @property TSynHighlighterAttributes|null $commentAttri TSynHighlighterAttributes
 * @property TSynHighlighterAttributes|null $identifierAttri TSynHighlighterAttributes
 * @property TSynHighlighterAttributes|null $keyAttri TSynHighlighterAttributes
 * @property TSynHighlighterAttributes|null $numberAttri TSynHighlighterAttributes
 * @property TSynHighlighterAttributes|null $spaceAttri TSynHighlighterAttributes
 * @property TSynHighlighterAttributes|null $stringAttri TSynHighlighterAttributes
 * @property TSynHighlighterAttributes|null $symbolAttri TSynHighlighterAttributes
 * @property bool $enabled Boolean
 */
class TSynSQLSyn extends TSynCustomHighlighter
{
    const NATIVE = 'TSynSQLSyn';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'commentattri' => ['CommentAttri', 'o', 'TSynHighlighterAttributes'],
        'commentAttri' => ['CommentAttri', 'o', 'TSynHighlighterAttributes'],
        'identifierattri' => ['IdentifierAttri', 'o', 'TSynHighlighterAttributes'],
        'identifierAttri' => ['IdentifierAttri', 'o', 'TSynHighlighterAttributes'],
        'keyattri' => ['KeyAttri', 'o', 'TSynHighlighterAttributes'],
        'keyAttri' => ['KeyAttri', 'o', 'TSynHighlighterAttributes'],
        'numberattri' => ['NumberAttri', 'o', 'TSynHighlighterAttributes'],
        'numberAttri' => ['NumberAttri', 'o', 'TSynHighlighterAttributes'],
        'spaceattri' => ['SpaceAttri', 'o', 'TSynHighlighterAttributes'],
        'spaceAttri' => ['SpaceAttri', 'o', 'TSynHighlighterAttributes'],
        'stringattri' => ['StringAttri', 'o', 'TSynHighlighterAttributes'],
        'stringAttri' => ['StringAttri', 'o', 'TSynHighlighterAttributes'],
        'symbolattri' => ['SymbolAttri', 'o', 'TSynHighlighterAttributes'],
        'symbolAttri' => ['SymbolAttri', 'o', 'TSynHighlighterAttributes'],
        'enabled' => ['Enabled', 'b'],
    ];
}

/**
 * TSynJScriptSyn (creatable by name).
 *
 * @property TSynHighlighterAttributes|null $commentAttri TSynHighlighterAttributes
 * @property TSynHighlighterAttributes|null $identifierAttri TSynHighlighterAttributes
 * @property TSynHighlighterAttributes|null $keyAttri TSynHighlighterAttributes
 * @property TSynHighlighterAttributes|null $numberAttri TSynHighlighterAttributes
 * @property TSynHighlighterAttributes|null $spaceAttri TSynHighlighterAttributes
 * @property TSynHighlighterAttributes|null $stringAttri TSynHighlighterAttributes
 * @property TSynHighlighterAttributes|null $symbolAttri TSynHighlighterAttributes
 * @property bool $enabled Boolean
 */
class TSynJScriptSyn extends TSynCustomHighlighter
{
    const NATIVE = 'TSynJScriptSyn';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'commentattri' => ['CommentAttri', 'o', 'TSynHighlighterAttributes'],
        'commentAttri' => ['CommentAttri', 'o', 'TSynHighlighterAttributes'],
        'identifierattri' => ['IdentifierAttri', 'o', 'TSynHighlighterAttributes'],
        'identifierAttri' => ['IdentifierAttri', 'o', 'TSynHighlighterAttributes'],
        'keyattri' => ['KeyAttri', 'o', 'TSynHighlighterAttributes'],
        'keyAttri' => ['KeyAttri', 'o', 'TSynHighlighterAttributes'],
        'numberattri' => ['NumberAttri', 'o', 'TSynHighlighterAttributes'],
        'numberAttri' => ['NumberAttri', 'o', 'TSynHighlighterAttributes'],
        'spaceattri' => ['SpaceAttri', 'o', 'TSynHighlighterAttributes'],
        'spaceAttri' => ['SpaceAttri', 'o', 'TSynHighlighterAttributes'],
        'stringattri' => ['StringAttri', 'o', 'TSynHighlighterAttributes'],
        'stringAttri' => ['StringAttri', 'o', 'TSynHighlighterAttributes'],
        'symbolattri' => ['SymbolAttri', 'o', 'TSynHighlighterAttributes'],
        'symbolAttri' => ['SymbolAttri', 'o', 'TSynHighlighterAttributes'],
        'enabled' => ['Enabled', 'b'],
    ];
}

/**
 * TSynXMLSyn (creatable by name).
 *
 * @property TSynHighlighterAttributes|null $attributeAttri TSynHighlighterAttributes
 * @property TSynHighlighterAttributes|null $attributeValueAttri TSynHighlighterAttributes
 * @property TSynHighlighterAttributes|null $cdataAttri TSynHighlighterAttributes
 * @property TSynHighlighterAttributes|null $commentAttri TSynHighlighterAttributes
 * @property TSynHighlighterAttributes|null $elementAttri TSynHighlighterAttributes
 * @property TSynHighlighterAttributes|null $spaceAttri TSynHighlighterAttributes
 * @property TSynHighlighterAttributes|null $symbolAttri TSynHighlighterAttributes
 * @property TSynHighlighterAttributes|null $textAttri TSynHighlighterAttributes
 * @property bool $enabled Boolean
 */
class TSynXMLSyn extends TSynCustomHighlighter
{
    const NATIVE = 'TSynXMLSyn';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'attributeattri' => ['AttributeAttri', 'o', 'TSynHighlighterAttributes'],
        'attributeAttri' => ['AttributeAttri', 'o', 'TSynHighlighterAttributes'],
        'attributevalueattri' => ['AttributeValueAttri', 'o', 'TSynHighlighterAttributes'],
        'attributeValueAttri' => ['AttributeValueAttri', 'o', 'TSynHighlighterAttributes'],
        'cdataattri' => ['CDATAAttri', 'o', 'TSynHighlighterAttributes'],
        'cdataAttri' => ['CDATAAttri', 'o', 'TSynHighlighterAttributes'],
        'commentattri' => ['CommentAttri', 'o', 'TSynHighlighterAttributes'],
        'commentAttri' => ['CommentAttri', 'o', 'TSynHighlighterAttributes'],
        'elementattri' => ['ElementAttri', 'o', 'TSynHighlighterAttributes'],
        'elementAttri' => ['ElementAttri', 'o', 'TSynHighlighterAttributes'],
        'spaceattri' => ['SpaceAttri', 'o', 'TSynHighlighterAttributes'],
        'spaceAttri' => ['SpaceAttri', 'o', 'TSynHighlighterAttributes'],
        'symbolattri' => ['SymbolAttri', 'o', 'TSynHighlighterAttributes'],
        'symbolAttri' => ['SymbolAttri', 'o', 'TSynHighlighterAttributes'],
        'textattri' => ['TextAttri', 'o', 'TSynHighlighterAttributes'],
        'textAttri' => ['TextAttri', 'o', 'TSynHighlighterAttributes'],
        'enabled' => ['Enabled', 'b'],
    ];
}

/**
 * TSynCompletionProposal (creatable by name).
 *
 * @property bool $caseSensitive Boolean
 * @property string $columnSeparator string
 * @property TSynEdit|null $editor TSynEdit
 * @property TStrings|null $insertList TStrings
 * @property TStrings|null $itemList TStrings
 * @property int $nbLinesInWindow Integer
 * @property int $shortCut TShortCut
 * @property int $width Integer
 * @property callable|null $onClose event TNotifyEvent
 * @property callable|null $onCodeCompletion event TCodeCompletionEvent
 * @property callable|null $onExecute event TNotifyEvent
 */
class TSynCompletionProposal extends TComponent
{
    const NATIVE = 'TSynCompletionProposal';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'casesensitive' => ['CaseSensitive', 'b'],
        'caseSensitive' => ['CaseSensitive', 'b'],
        'columnseparator' => ['ColumnSeparator', 's'],
        'columnSeparator' => ['ColumnSeparator', 's'],
        'editor' => ['Editor', 'o', 'TSynEdit'],
        'insertlist' => ['InsertList', 'o', 'TStrings'],
        'insertList' => ['InsertList', 'o', 'TStrings'],
        'itemlist' => ['ItemList', 'o', 'TStrings'],
        'itemList' => ['ItemList', 'o', 'TStrings'],
        'nblinesinwindow' => ['NbLinesInWindow', 'i'],
        'nbLinesInWindow' => ['NbLinesInWindow', 'i'],
        'shortcut' => ['ShortCut', 'i'],
        'shortCut' => ['ShortCut', 'i'],
        'width' => ['Width', 'i'],
        'onclose' => ['OnClose', 'm', 'TNotifyEvent'],
        'onClose' => ['OnClose', 'm', 'TNotifyEvent'],
        'oncodecompletion' => ['OnCodeCompletion', 'm'],
        'onCodeCompletion' => ['OnCodeCompletion', 'm'],
        'onexecute' => ['OnExecute', 'm', 'TNotifyEvent'],
        'onExecute' => ['OnExecute', 'm', 'TNotifyEvent'],
    ];
}

/**
 * TSynHighlighterAttributes (creatable by name).
 *
 * @property int $background TColor
 * @property int $foreground TColor
 * @property string[] $style set of fsBold, fsItalic, fsUnderline, fsStrikeOut
 */
class TSynHighlighterAttributes extends TPersistent
{
    const NATIVE = 'TSynHighlighterAttributes';
    const REGISTERED = true;
    const PROPS = [
        'background' => ['Background', 'i'],
        'foreground' => ['Foreground', 'i'],
        'style' => ['Style', 'S'],
    ];
}

/**
 * TButtonCategory (creatable by name).
 *
 * @property string $caption string
 * @property bool $collapsed Boolean
 * @property int $color TColor
 * @property TButtonCollection|null $items TButtonCollection
 * @property int $textColor TColor
 * @method TButtonItem addButton(string $caption, ?callable $onClick = null, int $imageIndex = -1) Appends a button with a caption, a click handler and an image index, and gives it.
 */
class TButtonCategory extends TCollectionItem
{
    use TButtonCategoryMethods;

    const NATIVE = 'TButtonCategory';
    const REGISTERED = true;
    const PROPS = [
        'caption' => ['Caption', 's'],
        'collapsed' => ['Collapsed', 'b'],
        'color' => ['Color', 'i'],
        'items' => ['Items', 'o', 'TButtonCollection'],
        'textcolor' => ['TextColor', 'i'],
        'textColor' => ['TextColor', 'i'],
    ];
}

/**
 * TButtonCategories (creatable by name).
 *
 */
class TButtonCategories extends TCollection
{
    const NATIVE = 'TButtonCategories';
    const REGISTERED = true;
    const PROPS = [
    ];
}

/**
 * TButtonItem (creatable by name).
 *
 * @property string $caption string
 * @property string $hint string
 * @property int $imageIndex Integer
 * @property callable|null $onClick event TNotifyEvent
 */
class TButtonItem extends TCollectionItem
{
    const NATIVE = 'TButtonItem';
    const REGISTERED = true;
    const PROPS = [
        'caption' => ['Caption', 's'],
        'hint' => ['Hint', 's'],
        'imageindex' => ['ImageIndex', 'i'],
        'imageIndex' => ['ImageIndex', 'i'],
        'onclick' => ['OnClick', 'm', 'TNotifyEvent'],
        'onClick' => ['OnClick', 'm', 'TNotifyEvent'],
    ];
}

/**
 * TCategoryButtons (creatable by name).
 *
 * @property string $align one of alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom
 * @property string[] $anchors set of akLeft, akTop, akRight, akBottom
 * @property int $buttonHeight Integer
 * @property TButtonCategories|null $categories TButtonCategories
 * @property int $categoryHeight Integer
 * @property int $color TColor
 * @property TSizeConstraints|null $constraints TSizeConstraints
 * @property bool $enabled Boolean
 * @property TFont|null $font TFont
 * @property TCustomImageList|null $images TCustomImageList
 * @property bool $parentColor Boolean
 * @property bool $parentFont Boolean
 * @property bool $parentShowHint Boolean
 * @property TPopupMenu|null $popupMenu TPopupMenu
 * @property int $regularButtonColor TColor
 * @property int $selectedButtonColor TColor
 * @property TButtonItem|null $selectedItem TButtonItem
 * @property bool $showHint Boolean
 * @property int $tabOrder TTabOrder
 * @property bool $tabStop Boolean
 * @property int $topOffset Integer
 * @property bool $visible Boolean
 * @property callable|null $onButtonClicked event TCatButtonEvent
 * @property callable|null $onClick event TNotifyEvent
 * @property callable|null $onDblClick event TNotifyEvent
 * @property callable|null $onEnter event TNotifyEvent
 * @property callable|null $onExit event TNotifyEvent
 * @property callable|null $onKeyDown event TKeyEvent
 * @property callable|null $onKeyPress event TKeyPressEvent
 * @property callable|null $onKeyUp event TKeyEvent
 * @property callable|null $onMouseDown event TMouseEvent
 * @property callable|null $onMouseMove event TMouseMoveEvent
 * @property callable|null $onMouseUp event TMouseEvent
 * @property callable|null $onSelectedItemChange event TCatButtonEvent
 * @method TButtonCategory addCategory(string $caption, ?int $index = null) Adds a category with a caption (at a position when given) and gives it.
 * @method ?TButtonItem selected() The selected button, or null.
 * @method void unselect() Clears the selection.
 * @method $this useImages(?TCustomImageList $images) Sets the image list the buttons take their images from (null: none).
 */
class TCategoryButtons extends TCustomControl
{
    use TCategoryButtonsMethods;

    const NATIVE = 'TCategoryButtons';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
        'align' => ['Align', 'e'],
        'anchors' => ['Anchors', 'S'],
        'buttonheight' => ['ButtonHeight', 'i'],
        'buttonHeight' => ['ButtonHeight', 'i'],
        'categories' => ['Categories', 'o', 'TButtonCategories'],
        'categoryheight' => ['CategoryHeight', 'i'],
        'categoryHeight' => ['CategoryHeight', 'i'],
        'color' => ['Color', 'i'],
        'constraints' => ['Constraints', 'o', 'TSizeConstraints'],
        'enabled' => ['Enabled', 'b'],
        'font' => ['Font', 'o', 'TFont'],
        'images' => ['Images', 'o', 'TCustomImageList'],
        'parentcolor' => ['ParentColor', 'b'],
        'parentColor' => ['ParentColor', 'b'],
        'parentfont' => ['ParentFont', 'b'],
        'parentFont' => ['ParentFont', 'b'],
        'parentshowhint' => ['ParentShowHint', 'b'],
        'parentShowHint' => ['ParentShowHint', 'b'],
        'popupmenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'popupMenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'regularbuttoncolor' => ['RegularButtonColor', 'i'],
        'regularButtonColor' => ['RegularButtonColor', 'i'],
        'selectedbuttoncolor' => ['SelectedButtonColor', 'i'],
        'selectedButtonColor' => ['SelectedButtonColor', 'i'],
        'selecteditem' => ['SelectedItem', 'o', 'TButtonItem'],
        'selectedItem' => ['SelectedItem', 'o', 'TButtonItem'],
        'showhint' => ['ShowHint', 'b'],
        'showHint' => ['ShowHint', 'b'],
        'taborder' => ['TabOrder', 'i'],
        'tabOrder' => ['TabOrder', 'i'],
        'tabstop' => ['TabStop', 'b'],
        'tabStop' => ['TabStop', 'b'],
        'topoffset' => ['TopOffset', 'i'],
        'topOffset' => ['TopOffset', 'i'],
        'visible' => ['Visible', 'b'],
        'onbuttonclicked' => ['OnButtonClicked', 'm'],
        'onButtonClicked' => ['OnButtonClicked', 'm'],
        'onclick' => ['OnClick', 'm', 'TNotifyEvent'],
        'onClick' => ['OnClick', 'm', 'TNotifyEvent'],
        'ondblclick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'onDblClick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'onenter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onEnter' => ['OnEnter', 'm', 'TNotifyEvent'],
        'onexit' => ['OnExit', 'm', 'TNotifyEvent'],
        'onExit' => ['OnExit', 'm', 'TNotifyEvent'],
        'onkeydown' => ['OnKeyDown', 'm'],
        'onKeyDown' => ['OnKeyDown', 'm'],
        'onkeypress' => ['OnKeyPress', 'm'],
        'onKeyPress' => ['OnKeyPress', 'm'],
        'onkeyup' => ['OnKeyUp', 'm'],
        'onKeyUp' => ['OnKeyUp', 'm'],
        'onmousedown' => ['OnMouseDown', 'm'],
        'onMouseDown' => ['OnMouseDown', 'm'],
        'onmousemove' => ['OnMouseMove', 'm'],
        'onMouseMove' => ['OnMouseMove', 'm'],
        'onmouseup' => ['OnMouseUp', 'm'],
        'onMouseUp' => ['OnMouseUp', 'm'],
        'onselecteditemchange' => ['OnSelectedItemChange', 'm'],
        'onSelectedItemChange' => ['OnSelectedItemChange', 'm'],
    ];
}

/**
 * TToolButton (creatable by name).
 *
 * @property TBasicAction|null $action TBasicAction
 * @property bool $allowAllUp Boolean
 * @property bool $autoSize Boolean
 * @property string $caption TCaption
 * @property bool $down Boolean
 * @property int $dragCursor TCursor
 * @property string $dragKind one of dkDrag, dkDock
 * @property string $dragMode one of dmManual, dmAutomatic
 * @property TPopupMenu|null $dropdownMenu TPopupMenu
 * @property bool $enabled Boolean
 * @property bool $grouped Boolean
 * @property int $imageIndex TImageIndex
 * @property bool $indeterminate Boolean
 * @property bool $marked Boolean
 * @property TMenuItem|null $menuItem TMenuItem
 * @property bool $parentShowHint Boolean
 * @property TPopupMenu|null $popupMenu TPopupMenu
 * @property bool $wrap Boolean
 * @property bool $showHint Boolean
 * @property string $style one of tbsButton, tbsCheck, tbsDropDown, tbsSeparator, tbsDivider
 * @property bool $visible Boolean
 * @property callable|null $onClick event TNotifyEvent
 * @property callable|null $onContextPopup event TContextPopupEvent
 * @property callable|null $onDragDrop event TDragDropEvent
 * @property callable|null $onDragOver event TDragOverEvent
 * @property callable|null $onEndDock event TEndDragEvent
 * @property callable|null $onEndDrag event TEndDragEvent
 * @property callable|null $onMouseDown event TMouseEvent
 * @property callable|null $onMouseMove event TMouseMoveEvent
 * @property callable|null $onMouseUp event TMouseEvent
 * @property callable|null $onStartDock event TStartDockEvent
 * @property callable|null $onStartDrag event TStartDragEvent
 */
class TToolButton extends TGraphicControl
{
    const NATIVE = 'TToolButton';
    const REGISTERED = true;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
        'action' => ['Action', 'o', 'TBasicAction'],
        'allowallup' => ['AllowAllUp', 'b'],
        'allowAllUp' => ['AllowAllUp', 'b'],
        'autosize' => ['AutoSize', 'b'],
        'autoSize' => ['AutoSize', 'b'],
        'caption' => ['Caption', 's'],
        'down' => ['Down', 'b'],
        'dragcursor' => ['DragCursor', 'i'],
        'dragCursor' => ['DragCursor', 'i'],
        'dragkind' => ['DragKind', 'e'],
        'dragKind' => ['DragKind', 'e'],
        'dragmode' => ['DragMode', 'e'],
        'dragMode' => ['DragMode', 'e'],
        'dropdownmenu' => ['DropdownMenu', 'o', 'TPopupMenu'],
        'dropdownMenu' => ['DropdownMenu', 'o', 'TPopupMenu'],
        'enabled' => ['Enabled', 'b'],
        'grouped' => ['Grouped', 'b'],
        'imageindex' => ['ImageIndex', 'i'],
        'imageIndex' => ['ImageIndex', 'i'],
        'indeterminate' => ['Indeterminate', 'b'],
        'marked' => ['Marked', 'b'],
        'menuitem' => ['MenuItem', 'o', 'TMenuItem'],
        'menuItem' => ['MenuItem', 'o', 'TMenuItem'],
        'parentshowhint' => ['ParentShowHint', 'b'],
        'parentShowHint' => ['ParentShowHint', 'b'],
        'popupmenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'popupMenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'wrap' => ['Wrap', 'b'],
        'showhint' => ['ShowHint', 'b'],
        'showHint' => ['ShowHint', 'b'],
        'style' => ['Style', 'e'],
        'visible' => ['Visible', 'b'],
        'onclick' => ['OnClick', 'm', 'TNotifyEvent'],
        'onClick' => ['OnClick', 'm', 'TNotifyEvent'],
        'oncontextpopup' => ['OnContextPopup', 'm'],
        'onContextPopup' => ['OnContextPopup', 'm'],
        'ondragdrop' => ['OnDragDrop', 'm'],
        'onDragDrop' => ['OnDragDrop', 'm'],
        'ondragover' => ['OnDragOver', 'm'],
        'onDragOver' => ['OnDragOver', 'm'],
        'onenddock' => ['OnEndDock', 'm'],
        'onEndDock' => ['OnEndDock', 'm'],
        'onenddrag' => ['OnEndDrag', 'm'],
        'onEndDrag' => ['OnEndDrag', 'm'],
        'onmousedown' => ['OnMouseDown', 'm'],
        'onMouseDown' => ['OnMouseDown', 'm'],
        'onmousemove' => ['OnMouseMove', 'm'],
        'onMouseMove' => ['OnMouseMove', 'm'],
        'onmouseup' => ['OnMouseUp', 'm'],
        'onMouseUp' => ['OnMouseUp', 'm'],
        'onstartdock' => ['OnStartDock', 'm'],
        'onStartDock' => ['OnStartDock', 'm'],
        'onstartdrag' => ['OnStartDrag', 'm'],
        'onStartDrag' => ['OnStartDrag', 'm'],
    ];
}

/**
 * TApplication.
 *
 * @method static static instance() The application object.
 * @method static void onTerminate(callable $handler) Adds a handler that runs when the program ends (in the order added).
 * @method static void doTerminate()
 * @method static void terminate() Ends the message loop; the program then ends.
 * @method static void processMessages() Handles the pending window messages.
 * @method static string title(?string $title = null) The application's title (reads with null, sets otherwise).
 * @method static int messageBox(string $text, string $caption = '', int $flags = 0) A message box; returns the button pressed.
 */
class TApplication extends TComponent
{
    use TApplicationMethods;

    const NATIVE = 'TApplication';
    const REGISTERED = false;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
    ];
}

/**
 * TBasicAction.
 *
 * @property callable|null $onExecute event TNotifyEvent
 */
class TBasicAction extends TComponent
{
    const NATIVE = 'TBasicAction';
    const REGISTERED = false;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'onexecute' => ['OnExecute', 'm', 'TNotifyEvent'],
        'onExecute' => ['OnExecute', 'm', 'TNotifyEvent'],
    ];
}

/**
 * TBoundLabel.
 *
 * @property int $left Integer
 * @property int $top Integer
 * @property int $width Integer
 * @property int $height Integer
 * @property string $biDiMode one of bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly
 * @property string $caption TCaption
 * @property int $color TColor
 * @property int $dragCursor TCursor
 * @property string $dragKind one of dkDrag, dkDock
 * @property string $dragMode one of dmManual, dmAutomatic
 * @property TFont|null $font TFont
 * @property string $layout one of tlTop, tlCenter, tlBottom
 * @property bool $parentBiDiMode Boolean
 * @property bool $parentColor Boolean
 * @property bool $parentFont Boolean
 * @property bool $parentShowHint Boolean
 * @property TPopupMenu|null $popupMenu TPopupMenu
 * @property bool $showAccelChar Boolean
 * @property bool $showHint Boolean
 * @property bool $transparent Boolean
 * @property bool $wordWrap Boolean
 * @property callable|null $onClick event TNotifyEvent
 * @property callable|null $onContextPopup event TContextPopupEvent
 * @property callable|null $onDblClick event TNotifyEvent
 * @property callable|null $onDragDrop event TDragDropEvent
 * @property callable|null $onDragOver event TDragOverEvent
 * @property callable|null $onEndDock event TEndDragEvent
 * @property callable|null $onEndDrag event TEndDragEvent
 * @property callable|null $onMouseDown event TMouseEvent
 * @property callable|null $onMouseMove event TMouseMoveEvent
 * @property callable|null $onMouseUp event TMouseEvent
 * @property callable|null $onMouseEnter event TNotifyEvent
 * @property callable|null $onMouseLeave event TNotifyEvent
 * @property callable|null $onStartDock event TStartDockEvent
 * @property callable|null $onStartDrag event TStartDragEvent
 */
class TBoundLabel extends TCustomLabel
{
    const NATIVE = 'TBoundLabel';
    const REGISTERED = false;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
        'bidimode' => ['BiDiMode', 'e'],
        'biDiMode' => ['BiDiMode', 'e'],
        'caption' => ['Caption', 's'],
        'color' => ['Color', 'i'],
        'dragcursor' => ['DragCursor', 'i'],
        'dragCursor' => ['DragCursor', 'i'],
        'dragkind' => ['DragKind', 'e'],
        'dragKind' => ['DragKind', 'e'],
        'dragmode' => ['DragMode', 'e'],
        'dragMode' => ['DragMode', 'e'],
        'font' => ['Font', 'o', 'TFont'],
        'layout' => ['Layout', 'e'],
        'parentbidimode' => ['ParentBiDiMode', 'b'],
        'parentBiDiMode' => ['ParentBiDiMode', 'b'],
        'parentcolor' => ['ParentColor', 'b'],
        'parentColor' => ['ParentColor', 'b'],
        'parentfont' => ['ParentFont', 'b'],
        'parentFont' => ['ParentFont', 'b'],
        'parentshowhint' => ['ParentShowHint', 'b'],
        'parentShowHint' => ['ParentShowHint', 'b'],
        'popupmenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'popupMenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'showaccelchar' => ['ShowAccelChar', 'b'],
        'showAccelChar' => ['ShowAccelChar', 'b'],
        'showhint' => ['ShowHint', 'b'],
        'showHint' => ['ShowHint', 'b'],
        'transparent' => ['Transparent', 'b'],
        'wordwrap' => ['WordWrap', 'b'],
        'wordWrap' => ['WordWrap', 'b'],
        'onclick' => ['OnClick', 'm', 'TNotifyEvent'],
        'onClick' => ['OnClick', 'm', 'TNotifyEvent'],
        'oncontextpopup' => ['OnContextPopup', 'm'],
        'onContextPopup' => ['OnContextPopup', 'm'],
        'ondblclick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'onDblClick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'ondragdrop' => ['OnDragDrop', 'm'],
        'onDragDrop' => ['OnDragDrop', 'm'],
        'ondragover' => ['OnDragOver', 'm'],
        'onDragOver' => ['OnDragOver', 'm'],
        'onenddock' => ['OnEndDock', 'm'],
        'onEndDock' => ['OnEndDock', 'm'],
        'onenddrag' => ['OnEndDrag', 'm'],
        'onEndDrag' => ['OnEndDrag', 'm'],
        'onmousedown' => ['OnMouseDown', 'm'],
        'onMouseDown' => ['OnMouseDown', 'm'],
        'onmousemove' => ['OnMouseMove', 'm'],
        'onMouseMove' => ['OnMouseMove', 'm'],
        'onmouseup' => ['OnMouseUp', 'm'],
        'onMouseUp' => ['OnMouseUp', 'm'],
        'onmouseenter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onMouseEnter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onmouseleave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onMouseLeave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onstartdock' => ['OnStartDock', 'm'],
        'onStartDock' => ['OnStartDock', 'm'],
        'onstartdrag' => ['OnStartDrag', 'm'],
        'onStartDrag' => ['OnStartDrag', 'm'],
    ];
}

/**
 * TButtonCollection.
 *
 */
class TButtonCollection extends TCollection
{
    const NATIVE = 'TButtonCollection';
    const REGISTERED = false;
    const PROPS = [
    ];
}

/**
 * TCanvas.
 *
 */
class TCanvas extends TPersistent
{
    const NATIVE = 'TCanvas';
    const REGISTERED = false;
    const PROPS = [
    ];
}

/**
 * TClipboard.
 *
 */
class TClipboard extends TPersistent
{
    const NATIVE = 'TClipboard';
    const REGISTERED = false;
    const PROPS = [
    ];
}

/**
 * TComboExItem.
 *
 * @property string $caption TCaption
 * @property int $imageIndex TImageIndex
 * @property int $indent Integer
 * @property int $overlayImageIndex TImageIndex
 * @property int $selectedImageIndex TImageIndex
 */
class TComboExItem extends TCollectionItem
{
    const NATIVE = 'TComboExItem';
    const REGISTERED = false;
    const PROPS = [
        'caption' => ['Caption', 's'],
        'imageindex' => ['ImageIndex', 'i'],
        'imageIndex' => ['ImageIndex', 'i'],
        'indent' => ['Indent', 'i'],
        'overlayimageindex' => ['OverlayImageIndex', 'i'],
        'overlayImageIndex' => ['OverlayImageIndex', 'i'],
        'selectedimageindex' => ['SelectedImageIndex', 'i'],
        'selectedImageIndex' => ['SelectedImageIndex', 'i'],
    ];
}

/**
 * TComboExItems.
 *
 */
class TComboExItems extends TCollection
{
    const NATIVE = 'TComboExItems';
    const REGISTERED = false;
    const PROPS = [
    ];
}

/**
 * TComponentLabel.
 *
 * @property string $caption string
 */
class TComponentLabel extends TCustomControl
{
    const NATIVE = 'TComponentLabel';
    const REGISTERED = false;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
        'caption' => ['Caption', 's'],
    ];
}

/**
 * TControlCanvas.
 *
 */
class TControlCanvas extends TCanvas
{
    const NATIVE = 'TControlCanvas';
    const REGISTERED = false;
    const PROPS = [
    ];
}

/**
 * TCoolBand.
 *
 * @property bool $break Boolean
 * @property int $color TColor
 * @property TWinControl|null $control TWinControl
 * @property bool $fixedBackground Boolean
 * @property bool $fixedSize Boolean
 * @property bool $horizontalOnly Boolean
 * @property int $imageIndex TImageIndex
 * @property int $minHeight Integer
 * @property int $minWidth Integer
 * @property bool $parentColor Boolean
 * @property bool $parentBitmap Boolean
 * @property string $text TCaption
 * @property bool $visible Boolean
 * @property int $width Integer
 */
class TCoolBand extends TCollectionItem
{
    const NATIVE = 'TCoolBand';
    const REGISTERED = false;
    const PROPS = [
        'break' => ['Break', 'b'],
        'color' => ['Color', 'i'],
        'control' => ['Control', 'o', 'TWinControl'],
        'fixedbackground' => ['FixedBackground', 'b'],
        'fixedBackground' => ['FixedBackground', 'b'],
        'fixedsize' => ['FixedSize', 'b'],
        'fixedSize' => ['FixedSize', 'b'],
        'horizontalonly' => ['HorizontalOnly', 'b'],
        'horizontalOnly' => ['HorizontalOnly', 'b'],
        'imageindex' => ['ImageIndex', 'i'],
        'imageIndex' => ['ImageIndex', 'i'],
        'minheight' => ['MinHeight', 'i'],
        'minHeight' => ['MinHeight', 'i'],
        'minwidth' => ['MinWidth', 'i'],
        'minWidth' => ['MinWidth', 'i'],
        'parentcolor' => ['ParentColor', 'b'],
        'parentColor' => ['ParentColor', 'b'],
        'parentbitmap' => ['ParentBitmap', 'b'],
        'parentBitmap' => ['ParentBitmap', 'b'],
        'text' => ['Text', 's'],
        'visible' => ['Visible', 'b'],
        'width' => ['Width', 'i'],
    ];
}

/**
 * TCoolBands.
 *
 */
class TCoolBands extends TCollection
{
    const NATIVE = 'TCoolBands';
    const REGISTERED = false;
    const PROPS = [
    ];
}

/**
 * TCriticalSection.
 *
 */
class TCriticalSection extends TObject
{
    const NATIVE = 'TCriticalSection';
    const REGISTERED = false;
    const PROPS = [
    ];
}

/**
 * TCustomDockForm.
 *
 * @property int $left Integer
 * @property int $top Integer
 * @property int $width Integer
 * @property int $height Integer
 * @property string $borderStyle one of bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin
 * @property string $caption TCaption
 * @property int $color TColor
 * @property bool $dockSite Boolean
 * @property string $dragKind one of dkDrag, dkDock
 * @property string $dragMode one of dmManual, dmAutomatic
 * @property TFont|null $font TFont
 * @property bool $useDockManager Boolean
 * @property bool $visible Boolean
 * @property callable|null $onClose event TCloseEvent
 * @property callable|null $onDockDrop event TDockDropEvent
 * @property callable|null $onDockOver event TDockOverEvent
 * @property callable|null $onUnDock event TUnDockEvent
 */
class TCustomDockForm extends TCustomForm
{
    const NATIVE = 'TCustomDockForm';
    const REGISTERED = false;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
        'borderstyle' => ['BorderStyle', 'e'],
        'borderStyle' => ['BorderStyle', 'e'],
        'caption' => ['Caption', 's'],
        'color' => ['Color', 'i'],
        'docksite' => ['DockSite', 'b'],
        'dockSite' => ['DockSite', 'b'],
        'dragkind' => ['DragKind', 'e'],
        'dragKind' => ['DragKind', 'e'],
        'dragmode' => ['DragMode', 'e'],
        'dragMode' => ['DragMode', 'e'],
        'font' => ['Font', 'o', 'TFont'],
        'usedockmanager' => ['UseDockManager', 'b'],
        'useDockManager' => ['UseDockManager', 'b'],
        'visible' => ['Visible', 'b'],
        'onclose' => ['OnClose', 'm'],
        'onClose' => ['OnClose', 'm'],
        'ondockdrop' => ['OnDockDrop', 'm'],
        'onDockDrop' => ['OnDockDrop', 'm'],
        'ondockover' => ['OnDockOver', 'm'],
        'onDockOver' => ['OnDockOver', 'm'],
        'onundock' => ['OnUnDock', 'm'],
        'onUnDock' => ['OnUnDock', 'm'],
    ];
}

/**
 * TCustomDockFormEx.
 *
 */
class TCustomDockFormEx extends TCustomDockForm
{
    const NATIVE = 'TCustomDockFormEx';
    const REGISTERED = false;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
        'borderstyle' => ['BorderStyle', 'e'],
        'borderStyle' => ['BorderStyle', 'e'],
        'caption' => ['Caption', 's'],
        'color' => ['Color', 'i'],
        'docksite' => ['DockSite', 'b'],
        'dockSite' => ['DockSite', 'b'],
        'dragkind' => ['DragKind', 'e'],
        'dragKind' => ['DragKind', 'e'],
        'dragmode' => ['DragMode', 'e'],
        'dragMode' => ['DragMode', 'e'],
        'font' => ['Font', 'o', 'TFont'],
        'usedockmanager' => ['UseDockManager', 'b'],
        'useDockManager' => ['UseDockManager', 'b'],
        'visible' => ['Visible', 'b'],
        'onclose' => ['OnClose', 'm'],
        'onClose' => ['OnClose', 'm'],
        'ondockdrop' => ['OnDockDrop', 'm'],
        'onDockDrop' => ['OnDockDrop', 'm'],
        'ondockover' => ['OnDockOver', 'm'],
        'onDockOver' => ['OnDockOver', 'm'],
        'onundock' => ['OnUnDock', 'm'],
        'onUnDock' => ['OnUnDock', 'm'],
    ];
}

/**
 * TCustomDockFormCep.
 *
 */
class TCustomDockFormCep extends TCustomDockFormEx
{
    const NATIVE = 'TCustomDockFormCep';
    const REGISTERED = false;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
        'borderstyle' => ['BorderStyle', 'e'],
        'borderStyle' => ['BorderStyle', 'e'],
        'caption' => ['Caption', 's'],
        'color' => ['Color', 'i'],
        'docksite' => ['DockSite', 'b'],
        'dockSite' => ['DockSite', 'b'],
        'dragkind' => ['DragKind', 'e'],
        'dragKind' => ['DragKind', 'e'],
        'dragmode' => ['DragMode', 'e'],
        'dragMode' => ['DragMode', 'e'],
        'font' => ['Font', 'o', 'TFont'],
        'usedockmanager' => ['UseDockManager', 'b'],
        'useDockManager' => ['UseDockManager', 'b'],
        'visible' => ['Visible', 'b'],
        'onclose' => ['OnClose', 'm'],
        'onClose' => ['OnClose', 'm'],
        'ondockdrop' => ['OnDockDrop', 'm'],
        'onDockDrop' => ['OnDockDrop', 'm'],
        'ondockover' => ['OnDockOver', 'm'],
        'onDockOver' => ['OnDockOver', 'm'],
        'onundock' => ['OnUnDock', 'm'],
        'onUnDock' => ['OnUnDock', 'm'],
    ];
}

/**
 * TDragDockObject.
 *
 */
class TDragDockObject extends TObject
{
    const NATIVE = 'TDragDockObject';
    const REGISTERED = false;
    const PROPS = [
    ];
}

/**
 * TDragDockObjectEx.
 *
 */
class TDragDockObjectEx extends TDragDockObject
{
    const NATIVE = 'TDragDockObjectEx';
    const REGISTERED = false;
    const PROPS = [
    ];
}

/**
 * TDragDockObjectCep.
 *
 */
class TDragDockObjectCep extends TDragDockObjectEx
{
    const NATIVE = 'TDragDockObjectCep';
    const REGISTERED = false;
    const PROPS = [
    ];
}

/**
 * TStream.
 *
 * @method string read(int $count) Reads up to $count bytes.
 * @method int write(string $bytes) Writes bytes; returns how many were written.
 * @method int seek(int $offset, int $origin = 0) Moves the position: origin 0 from the start, 1 from here, 2 from the end.
 * @method int position() The position.
 * @method int size() The size in bytes.
 * @method string contents() Everything from the start, leaving the position at the end.
 * @method static TMemoryStream memory() A new stream in memory.
 */
class TStream extends TObject
{
    use TStreamMethods;

    const NATIVE = 'TStream';
    const REGISTERED = false;
    const PROPS = [
    ];
}

/**
 * TFileStream.
 *
 */
class TFileStream extends TStream
{
    const NATIVE = 'TFileStream';
    const REGISTERED = false;
    const PROPS = [
    ];
}

/**
 * TGIFImage.
 *
 */
class TGIFImage extends TGraphic
{
    const NATIVE = 'TGIFImage';
    const REGISTERED = false;
    const PROPS = [
    ];
}

/**
 * THeaderSection.
 *
 * @property string $alignment one of taLeftJustify, taRightJustify, taCenter
 * @property bool $allowClick Boolean
 * @property bool $autoSize Boolean
 * @property int $imageIndex TImageIndex
 * @property int $maxWidth Integer
 * @property int $minWidth Integer
 * @property string $text string
 * @property int $width Integer
 */
class THeaderSection extends TCollectionItem
{
    const NATIVE = 'THeaderSection';
    const REGISTERED = false;
    const PROPS = [
        'alignment' => ['Alignment', 'e'],
        'allowclick' => ['AllowClick', 'b'],
        'allowClick' => ['AllowClick', 'b'],
        'autosize' => ['AutoSize', 'b'],
        'autoSize' => ['AutoSize', 'b'],
        'imageindex' => ['ImageIndex', 'i'],
        'imageIndex' => ['ImageIndex', 'i'],
        'maxwidth' => ['MaxWidth', 'i'],
        'maxWidth' => ['MaxWidth', 'i'],
        'minwidth' => ['MinWidth', 'i'],
        'minWidth' => ['MinWidth', 'i'],
        'text' => ['Text', 's'],
        'width' => ['Width', 'i'],
    ];
}

/**
 * THeaderSections.
 *
 */
class THeaderSections extends TCollection
{
    const NATIVE = 'THeaderSections';
    const REGISTERED = false;
    const PROPS = [
    ];
}

/**
 * TItemStrings.
 *
 */
class TItemStrings extends TStrings
{
    const NATIVE = 'TItemStrings';
    const REGISTERED = false;
    const PROPS = [
    ];
}

/**
 * TJPEGImage.
 *
 */
class TJPEGImage extends TGraphic
{
    const NATIVE = 'TJPEGImage';
    const REGISTERED = false;
    const PROPS = [
    ];
}

/**
 * TMemoStrings.
 *
 */
class TMemoStrings extends TStrings
{
    const NATIVE = 'TMemoStrings';
    const REGISTERED = false;
    const PROPS = [
    ];
}

/**
 * TMemoryStream.
 *
 */
class TMemoryStream extends TStream
{
    const NATIVE = 'TMemoryStream';
    const REGISTERED = false;
    const PROPS = [
    ];
}

/**
 * TMovePanel.
 *
 */
class TMovePanel extends TCustomControl
{
    const NATIVE = 'TMovePanel';
    const REGISTERED = false;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
    ];
}

/**
 * TPHPCatButtons.
 *
 */
class TPHPCatButtons extends TDataModule
{
    const NATIVE = 'TPHPCatButtons';
    const REGISTERED = false;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'oldcreateorder' => ['OldCreateOrder', 'b'],
        'oldCreateOrder' => ['OldCreateOrder', 'b'],
        'oncreate' => ['OnCreate', 'm', 'TNotifyEvent'],
        'onCreate' => ['OnCreate', 'm', 'TNotifyEvent'],
        'ondestroy' => ['OnDestroy', 'm', 'TNotifyEvent'],
        'onDestroy' => ['OnDestroy', 'm', 'TNotifyEvent'],
    ];
}

/**
 * TRegistry.
 *
 */
class TRegistry extends TObject
{
    const NATIVE = 'TRegistry';
    const REGISTERED = false;
    const PROPS = [
    ];
}

/**
 * TRyMenu.
 *
 */
class TRyMenu extends TComponent
{
    const NATIVE = 'TRyMenu';
    const REGISTERED = false;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
    ];
}

/**
 * TScriptThread.
 *
 * @property callable|null $onExecute event TNotifyEvent
 * @property bool $importFunctions Boolean
 * @property bool $importConstants Boolean
 * @property bool $importClasses Boolean
 * @property bool $importGlobals Boolean
 */
class TScriptThread extends TComponent
{
    const NATIVE = 'TScriptThread';
    const REGISTERED = false;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'onexecute' => ['OnExecute', 'm', 'TNotifyEvent'],
        'onExecute' => ['OnExecute', 'm', 'TNotifyEvent'],
        'importfunctions' => ['ImportFunctions', 'b'],
        'importFunctions' => ['ImportFunctions', 'b'],
        'importconstants' => ['ImportConstants', 'b'],
        'importConstants' => ['ImportConstants', 'b'],
        'importclasses' => ['ImportClasses', 'b'],
        'importClasses' => ['ImportClasses', 'b'],
        'importglobals' => ['ImportGlobals', 'b'],
        'importGlobals' => ['ImportGlobals', 'b'],
    ];
}

/**
 * TSizeBtn.
 *
 */
class TSizeBtn extends TCustomControl
{
    const NATIVE = 'TSizeBtn';
    const REGISTERED = false;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
    ];
}

/**
 * TStatusPanel.
 *
 * @property string $alignment one of taLeftJustify, taRightJustify, taCenter
 * @property string $bevel one of pbNone, pbLowered, pbRaised
 * @property string $style one of psText, psOwnerDraw
 * @property string $text string
 * @property int $width Integer
 */
class TStatusPanel extends TCollectionItem
{
    const NATIVE = 'TStatusPanel';
    const REGISTERED = false;
    const PROPS = [
        'alignment' => ['Alignment', 'e'],
        'bevel' => ['Bevel', 'e'],
        'style' => ['Style', 'e'],
        'text' => ['Text', 's'],
        'width' => ['Width', 'i'],
    ];
}

/**
 * TStatusPanels.
 *
 */
class TStatusPanels extends TCollection
{
    const NATIVE = 'TStatusPanels';
    const REGISTERED = false;
    const PROPS = [
    ];
}

/**
 * TSynEditLines.
 *
 */
class TSynEditLines extends TStrings
{
    const NATIVE = 'TSynEditLines';
    const REGISTERED = false;
    const PROPS = [
    ];
}

/**
 * TSynGutter.
 *
 * @property int $color TColor
 * @property bool $showLineNumbers Boolean
 * @property bool $visible Boolean
 * @property int $width Integer
 */
class TSynGutter extends TPersistent
{
    const NATIVE = 'TSynGutter';
    const REGISTERED = false;
    const PROPS = [
        'color' => ['Color', 'i'],
        'showlinenumbers' => ['ShowLineNumbers', 'b'],
        'showLineNumbers' => ['ShowLineNumbers', 'b'],
        'visible' => ['Visible', 'b'],
        'width' => ['Width', 'i'],
    ];
}

/**
 * TSynSelectedColor.
 *
 * @property int $background TColor
 * @property int $foreground TColor
 */
class TSynSelectedColor extends TPersistent
{
    const NATIVE = 'TSynSelectedColor';
    const REGISTERED = false;
    const PROPS = [
        'background' => ['Background', 'i'],
        'foreground' => ['Foreground', 'i'],
    ];
}

/**
 * T__fMain.
 *
 */
class T__fMain extends TForm
{
    const NATIVE = 'T__fMain';
    const REGISTERED = false;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
        'action' => ['Action', 'o', 'TBasicAction'],
        'activecontrol' => ['ActiveControl', 'o', 'TWinControl'],
        'activeControl' => ['ActiveControl', 'o', 'TWinControl'],
        'align' => ['Align', 'e'],
        'alphablend' => ['AlphaBlend', 'b'],
        'alphaBlend' => ['AlphaBlend', 'b'],
        'alphablendvalue' => ['AlphaBlendValue', 'i'],
        'alphaBlendValue' => ['AlphaBlendValue', 'i'],
        'anchors' => ['Anchors', 'S'],
        'autoscroll' => ['AutoScroll', 'b'],
        'autoScroll' => ['AutoScroll', 'b'],
        'autosize' => ['AutoSize', 'b'],
        'autoSize' => ['AutoSize', 'b'],
        'bidimode' => ['BiDiMode', 'e'],
        'biDiMode' => ['BiDiMode', 'e'],
        'bordericons' => ['BorderIcons', 'S'],
        'borderIcons' => ['BorderIcons', 'S'],
        'borderstyle' => ['BorderStyle', 'e'],
        'borderStyle' => ['BorderStyle', 'e'],
        'borderwidth' => ['BorderWidth', 'i'],
        'borderWidth' => ['BorderWidth', 'i'],
        'caption' => ['Caption', 's'],
        'clientheight' => ['ClientHeight', 'i'],
        'clientHeight' => ['ClientHeight', 'i'],
        'clientwidth' => ['ClientWidth', 'i'],
        'clientWidth' => ['ClientWidth', 'i'],
        'color' => ['Color', 'i'],
        'transparentcolor' => ['TransparentColor', 'b'],
        'transparentColor' => ['TransparentColor', 'b'],
        'transparentcolorvalue' => ['TransparentColorValue', 'i'],
        'transparentColorValue' => ['TransparentColorValue', 'i'],
        'constraints' => ['Constraints', 'o', 'TSizeConstraints'],
        'ctl3d' => ['Ctl3D', 'b'],
        'ctl3D' => ['Ctl3D', 'b'],
        'usedockmanager' => ['UseDockManager', 'b'],
        'useDockManager' => ['UseDockManager', 'b'],
        'defaultmonitor' => ['DefaultMonitor', 'e'],
        'defaultMonitor' => ['DefaultMonitor', 'e'],
        'docksite' => ['DockSite', 'b'],
        'dockSite' => ['DockSite', 'b'],
        'dragkind' => ['DragKind', 'e'],
        'dragKind' => ['DragKind', 'e'],
        'dragmode' => ['DragMode', 'e'],
        'dragMode' => ['DragMode', 'e'],
        'enabled' => ['Enabled', 'b'],
        'parentfont' => ['ParentFont', 'b'],
        'parentFont' => ['ParentFont', 'b'],
        'font' => ['Font', 'o', 'TFont'],
        'formstyle' => ['FormStyle', 'e'],
        'formStyle' => ['FormStyle', 'e'],
        'helpfile' => ['HelpFile', 's'],
        'helpFile' => ['HelpFile', 's'],
        'horzscrollbar' => ['HorzScrollBar', 'o', 'TControlScrollBar'],
        'horzScrollBar' => ['HorzScrollBar', 'o', 'TControlScrollBar'],
        'icon' => ['Icon', 'o', 'TIcon'],
        'keypreview' => ['KeyPreview', 'b'],
        'keyPreview' => ['KeyPreview', 'b'],
        'padding' => ['Padding', 'o', 'TPadding'],
        'menu' => ['Menu', 'o', 'TMainMenu'],
        'oldcreateorder' => ['OldCreateOrder', 'b'],
        'oldCreateOrder' => ['OldCreateOrder', 'b'],
        'parentbidimode' => ['ParentBiDiMode', 'b'],
        'parentBiDiMode' => ['ParentBiDiMode', 'b'],
        'pixelsperinch' => ['PixelsPerInch', 'i'],
        'pixelsPerInch' => ['PixelsPerInch', 'i'],
        'popupmenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'popupMenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'popupmode' => ['PopupMode', 'e'],
        'popupMode' => ['PopupMode', 'e'],
        'position' => ['Position', 'e'],
        'printscale' => ['PrintScale', 'e'],
        'printScale' => ['PrintScale', 'e'],
        'scaled' => ['Scaled', 'b'],
        'screensnap' => ['ScreenSnap', 'b'],
        'screenSnap' => ['ScreenSnap', 'b'],
        'showhint' => ['ShowHint', 'b'],
        'showHint' => ['ShowHint', 'b'],
        'snapbuffer' => ['SnapBuffer', 'i'],
        'snapBuffer' => ['SnapBuffer', 'i'],
        'vertscrollbar' => ['VertScrollBar', 'o', 'TControlScrollBar'],
        'vertScrollBar' => ['VertScrollBar', 'o', 'TControlScrollBar'],
        'visible' => ['Visible', 'b'],
        'windowstate' => ['WindowState', 'e'],
        'windowState' => ['WindowState', 'e'],
        'onactivate' => ['OnActivate', 'm', 'TNotifyEvent'],
        'onActivate' => ['OnActivate', 'm', 'TNotifyEvent'],
        'oncanresize' => ['OnCanResize', 'm'],
        'onCanResize' => ['OnCanResize', 'm'],
        'onclick' => ['OnClick', 'm', 'TNotifyEvent'],
        'onClick' => ['OnClick', 'm', 'TNotifyEvent'],
        'onclose' => ['OnClose', 'm'],
        'onClose' => ['OnClose', 'm'],
        'onclosequery' => ['OnCloseQuery', 'm'],
        'onCloseQuery' => ['OnCloseQuery', 'm'],
        'onconstrainedresize' => ['OnConstrainedResize', 'm'],
        'onConstrainedResize' => ['OnConstrainedResize', 'm'],
        'oncontextpopup' => ['OnContextPopup', 'm'],
        'onContextPopup' => ['OnContextPopup', 'm'],
        'oncreate' => ['OnCreate', 'm', 'TNotifyEvent'],
        'onCreate' => ['OnCreate', 'm', 'TNotifyEvent'],
        'ondblclick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'onDblClick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'ondestroy' => ['OnDestroy', 'm', 'TNotifyEvent'],
        'onDestroy' => ['OnDestroy', 'm', 'TNotifyEvent'],
        'ondeactivate' => ['OnDeactivate', 'm', 'TNotifyEvent'],
        'onDeactivate' => ['OnDeactivate', 'm', 'TNotifyEvent'],
        'ondockdrop' => ['OnDockDrop', 'm'],
        'onDockDrop' => ['OnDockDrop', 'm'],
        'ondockover' => ['OnDockOver', 'm'],
        'onDockOver' => ['OnDockOver', 'm'],
        'ondragdrop' => ['OnDragDrop', 'm'],
        'onDragDrop' => ['OnDragDrop', 'm'],
        'ondragover' => ['OnDragOver', 'm'],
        'onDragOver' => ['OnDragOver', 'm'],
        'onenddock' => ['OnEndDock', 'm'],
        'onEndDock' => ['OnEndDock', 'm'],
        'ongetsiteinfo' => ['OnGetSiteInfo', 'm'],
        'onGetSiteInfo' => ['OnGetSiteInfo', 'm'],
        'onhide' => ['OnHide', 'm', 'TNotifyEvent'],
        'onHide' => ['OnHide', 'm', 'TNotifyEvent'],
        'onhelp' => ['OnHelp', 'm'],
        'onHelp' => ['OnHelp', 'm'],
        'onkeydown' => ['OnKeyDown', 'm'],
        'onKeyDown' => ['OnKeyDown', 'm'],
        'onkeypress' => ['OnKeyPress', 'm'],
        'onKeyPress' => ['OnKeyPress', 'm'],
        'onkeyup' => ['OnKeyUp', 'm'],
        'onKeyUp' => ['OnKeyUp', 'm'],
        'onmouseactivate' => ['OnMouseActivate', 'm'],
        'onMouseActivate' => ['OnMouseActivate', 'm'],
        'onmousedown' => ['OnMouseDown', 'm'],
        'onMouseDown' => ['OnMouseDown', 'm'],
        'onmouseenter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onMouseEnter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onmouseleave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onMouseLeave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onmousemove' => ['OnMouseMove', 'm'],
        'onMouseMove' => ['OnMouseMove', 'm'],
        'onmouseup' => ['OnMouseUp', 'm'],
        'onMouseUp' => ['OnMouseUp', 'm'],
        'onmousewheel' => ['OnMouseWheel', 'm'],
        'onMouseWheel' => ['OnMouseWheel', 'm'],
        'onmousewheeldown' => ['OnMouseWheelDown', 'm'],
        'onMouseWheelDown' => ['OnMouseWheelDown', 'm'],
        'onmousewheelup' => ['OnMouseWheelUp', 'm'],
        'onMouseWheelUp' => ['OnMouseWheelUp', 'm'],
        'onpaint' => ['OnPaint', 'm', 'TNotifyEvent'],
        'onPaint' => ['OnPaint', 'm', 'TNotifyEvent'],
        'onresize' => ['OnResize', 'm', 'TNotifyEvent'],
        'onResize' => ['OnResize', 'm', 'TNotifyEvent'],
        'onshortcut' => ['OnShortCut', 'm'],
        'onShortCut' => ['OnShortCut', 'm'],
        'onshow' => ['OnShow', 'm', 'TNotifyEvent'],
        'onShow' => ['OnShow', 'm', 'TNotifyEvent'],
        'onstartdock' => ['OnStartDock', 'm'],
        'onStartDock' => ['OnStartDock', 'm'],
        'onundock' => ['OnUnDock', 'm'],
        'onUnDock' => ['OnUnDock', 'm'],
    ];
}

/**
 * T__mainForm.
 *
 */
class T__mainForm extends TForm
{
    const NATIVE = 'T__mainForm';
    const REGISTERED = false;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'alignwithmargins' => ['AlignWithMargins', 'b'],
        'alignWithMargins' => ['AlignWithMargins', 'b'],
        'left' => ['Left', 'i'],
        'top' => ['Top', 'i'],
        'width' => ['Width', 'i'],
        'height' => ['Height', 'i'],
        'cursor' => ['Cursor', 'i'],
        'hint' => ['Hint', 's'],
        'helptype' => ['HelpType', 'e'],
        'helpType' => ['HelpType', 'e'],
        'helpkeyword' => ['HelpKeyword', 's'],
        'helpKeyword' => ['HelpKeyword', 's'],
        'helpcontext' => ['HelpContext', 'i'],
        'helpContext' => ['HelpContext', 'i'],
        'margins' => ['Margins', 'o', 'TMargins'],
        'action' => ['Action', 'o', 'TBasicAction'],
        'activecontrol' => ['ActiveControl', 'o', 'TWinControl'],
        'activeControl' => ['ActiveControl', 'o', 'TWinControl'],
        'align' => ['Align', 'e'],
        'alphablend' => ['AlphaBlend', 'b'],
        'alphaBlend' => ['AlphaBlend', 'b'],
        'alphablendvalue' => ['AlphaBlendValue', 'i'],
        'alphaBlendValue' => ['AlphaBlendValue', 'i'],
        'anchors' => ['Anchors', 'S'],
        'autoscroll' => ['AutoScroll', 'b'],
        'autoScroll' => ['AutoScroll', 'b'],
        'autosize' => ['AutoSize', 'b'],
        'autoSize' => ['AutoSize', 'b'],
        'bidimode' => ['BiDiMode', 'e'],
        'biDiMode' => ['BiDiMode', 'e'],
        'bordericons' => ['BorderIcons', 'S'],
        'borderIcons' => ['BorderIcons', 'S'],
        'borderstyle' => ['BorderStyle', 'e'],
        'borderStyle' => ['BorderStyle', 'e'],
        'borderwidth' => ['BorderWidth', 'i'],
        'borderWidth' => ['BorderWidth', 'i'],
        'caption' => ['Caption', 's'],
        'clientheight' => ['ClientHeight', 'i'],
        'clientHeight' => ['ClientHeight', 'i'],
        'clientwidth' => ['ClientWidth', 'i'],
        'clientWidth' => ['ClientWidth', 'i'],
        'color' => ['Color', 'i'],
        'transparentcolor' => ['TransparentColor', 'b'],
        'transparentColor' => ['TransparentColor', 'b'],
        'transparentcolorvalue' => ['TransparentColorValue', 'i'],
        'transparentColorValue' => ['TransparentColorValue', 'i'],
        'constraints' => ['Constraints', 'o', 'TSizeConstraints'],
        'ctl3d' => ['Ctl3D', 'b'],
        'ctl3D' => ['Ctl3D', 'b'],
        'usedockmanager' => ['UseDockManager', 'b'],
        'useDockManager' => ['UseDockManager', 'b'],
        'defaultmonitor' => ['DefaultMonitor', 'e'],
        'defaultMonitor' => ['DefaultMonitor', 'e'],
        'docksite' => ['DockSite', 'b'],
        'dockSite' => ['DockSite', 'b'],
        'dragkind' => ['DragKind', 'e'],
        'dragKind' => ['DragKind', 'e'],
        'dragmode' => ['DragMode', 'e'],
        'dragMode' => ['DragMode', 'e'],
        'enabled' => ['Enabled', 'b'],
        'parentfont' => ['ParentFont', 'b'],
        'parentFont' => ['ParentFont', 'b'],
        'font' => ['Font', 'o', 'TFont'],
        'formstyle' => ['FormStyle', 'e'],
        'formStyle' => ['FormStyle', 'e'],
        'helpfile' => ['HelpFile', 's'],
        'helpFile' => ['HelpFile', 's'],
        'horzscrollbar' => ['HorzScrollBar', 'o', 'TControlScrollBar'],
        'horzScrollBar' => ['HorzScrollBar', 'o', 'TControlScrollBar'],
        'icon' => ['Icon', 'o', 'TIcon'],
        'keypreview' => ['KeyPreview', 'b'],
        'keyPreview' => ['KeyPreview', 'b'],
        'padding' => ['Padding', 'o', 'TPadding'],
        'menu' => ['Menu', 'o', 'TMainMenu'],
        'oldcreateorder' => ['OldCreateOrder', 'b'],
        'oldCreateOrder' => ['OldCreateOrder', 'b'],
        'parentbidimode' => ['ParentBiDiMode', 'b'],
        'parentBiDiMode' => ['ParentBiDiMode', 'b'],
        'pixelsperinch' => ['PixelsPerInch', 'i'],
        'pixelsPerInch' => ['PixelsPerInch', 'i'],
        'popupmenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'popupMenu' => ['PopupMenu', 'o', 'TPopupMenu'],
        'popupmode' => ['PopupMode', 'e'],
        'popupMode' => ['PopupMode', 'e'],
        'position' => ['Position', 'e'],
        'printscale' => ['PrintScale', 'e'],
        'printScale' => ['PrintScale', 'e'],
        'scaled' => ['Scaled', 'b'],
        'screensnap' => ['ScreenSnap', 'b'],
        'screenSnap' => ['ScreenSnap', 'b'],
        'showhint' => ['ShowHint', 'b'],
        'showHint' => ['ShowHint', 'b'],
        'snapbuffer' => ['SnapBuffer', 'i'],
        'snapBuffer' => ['SnapBuffer', 'i'],
        'vertscrollbar' => ['VertScrollBar', 'o', 'TControlScrollBar'],
        'vertScrollBar' => ['VertScrollBar', 'o', 'TControlScrollBar'],
        'visible' => ['Visible', 'b'],
        'windowstate' => ['WindowState', 'e'],
        'windowState' => ['WindowState', 'e'],
        'onactivate' => ['OnActivate', 'm', 'TNotifyEvent'],
        'onActivate' => ['OnActivate', 'm', 'TNotifyEvent'],
        'oncanresize' => ['OnCanResize', 'm'],
        'onCanResize' => ['OnCanResize', 'm'],
        'onclick' => ['OnClick', 'm', 'TNotifyEvent'],
        'onClick' => ['OnClick', 'm', 'TNotifyEvent'],
        'onclose' => ['OnClose', 'm'],
        'onClose' => ['OnClose', 'm'],
        'onclosequery' => ['OnCloseQuery', 'm'],
        'onCloseQuery' => ['OnCloseQuery', 'm'],
        'onconstrainedresize' => ['OnConstrainedResize', 'm'],
        'onConstrainedResize' => ['OnConstrainedResize', 'm'],
        'oncontextpopup' => ['OnContextPopup', 'm'],
        'onContextPopup' => ['OnContextPopup', 'm'],
        'oncreate' => ['OnCreate', 'm', 'TNotifyEvent'],
        'onCreate' => ['OnCreate', 'm', 'TNotifyEvent'],
        'ondblclick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'onDblClick' => ['OnDblClick', 'm', 'TNotifyEvent'],
        'ondestroy' => ['OnDestroy', 'm', 'TNotifyEvent'],
        'onDestroy' => ['OnDestroy', 'm', 'TNotifyEvent'],
        'ondeactivate' => ['OnDeactivate', 'm', 'TNotifyEvent'],
        'onDeactivate' => ['OnDeactivate', 'm', 'TNotifyEvent'],
        'ondockdrop' => ['OnDockDrop', 'm'],
        'onDockDrop' => ['OnDockDrop', 'm'],
        'ondockover' => ['OnDockOver', 'm'],
        'onDockOver' => ['OnDockOver', 'm'],
        'ondragdrop' => ['OnDragDrop', 'm'],
        'onDragDrop' => ['OnDragDrop', 'm'],
        'ondragover' => ['OnDragOver', 'm'],
        'onDragOver' => ['OnDragOver', 'm'],
        'onenddock' => ['OnEndDock', 'm'],
        'onEndDock' => ['OnEndDock', 'm'],
        'ongetsiteinfo' => ['OnGetSiteInfo', 'm'],
        'onGetSiteInfo' => ['OnGetSiteInfo', 'm'],
        'onhide' => ['OnHide', 'm', 'TNotifyEvent'],
        'onHide' => ['OnHide', 'm', 'TNotifyEvent'],
        'onhelp' => ['OnHelp', 'm'],
        'onHelp' => ['OnHelp', 'm'],
        'onkeydown' => ['OnKeyDown', 'm'],
        'onKeyDown' => ['OnKeyDown', 'm'],
        'onkeypress' => ['OnKeyPress', 'm'],
        'onKeyPress' => ['OnKeyPress', 'm'],
        'onkeyup' => ['OnKeyUp', 'm'],
        'onKeyUp' => ['OnKeyUp', 'm'],
        'onmouseactivate' => ['OnMouseActivate', 'm'],
        'onMouseActivate' => ['OnMouseActivate', 'm'],
        'onmousedown' => ['OnMouseDown', 'm'],
        'onMouseDown' => ['OnMouseDown', 'm'],
        'onmouseenter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onMouseEnter' => ['OnMouseEnter', 'm', 'TNotifyEvent'],
        'onmouseleave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onMouseLeave' => ['OnMouseLeave', 'm', 'TNotifyEvent'],
        'onmousemove' => ['OnMouseMove', 'm'],
        'onMouseMove' => ['OnMouseMove', 'm'],
        'onmouseup' => ['OnMouseUp', 'm'],
        'onMouseUp' => ['OnMouseUp', 'm'],
        'onmousewheel' => ['OnMouseWheel', 'm'],
        'onMouseWheel' => ['OnMouseWheel', 'm'],
        'onmousewheeldown' => ['OnMouseWheelDown', 'm'],
        'onMouseWheelDown' => ['OnMouseWheelDown', 'm'],
        'onmousewheelup' => ['OnMouseWheelUp', 'm'],
        'onMouseWheelUp' => ['OnMouseWheelUp', 'm'],
        'onpaint' => ['OnPaint', 'm', 'TNotifyEvent'],
        'onPaint' => ['OnPaint', 'm', 'TNotifyEvent'],
        'onresize' => ['OnResize', 'm', 'TNotifyEvent'],
        'onResize' => ['OnResize', 'm', 'TNotifyEvent'],
        'onshortcut' => ['OnShortCut', 'm'],
        'onShortCut' => ['OnShortCut', 'm'],
        'onshow' => ['OnShow', 'm', 'TNotifyEvent'],
        'onShow' => ['OnShow', 'm', 'TNotifyEvent'],
        'onstartdock' => ['OnStartDock', 'm'],
        'onStartDock' => ['OnStartDock', 'm'],
        'onundock' => ['OnUnDock', 'm'],
        'onUnDock' => ['OnUnDock', 'm'],
    ];
}

/**
 * TphpVSEditor.
 *
 */
class TphpVSEditor extends TDataModule
{
    const NATIVE = 'TphpVSEditor';
    const REGISTERED = false;
    const PROPS = [
        'name' => ['Name', 's'],
        'tag' => ['Tag', 'i'],
        'oldcreateorder' => ['OldCreateOrder', 'b'],
        'oldCreateOrder' => ['OldCreateOrder', 'b'],
        'oncreate' => ['OnCreate', 'm', 'TNotifyEvent'],
        'onCreate' => ['OnCreate', 'm', 'TNotifyEvent'],
        'ondestroy' => ['OnDestroy', 'm', 'TNotifyEvent'],
        'onDestroy' => ['OnDestroy', 'm', 'TNotifyEvent'],
    ];
}


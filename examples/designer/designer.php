<?php
// Form designer: a component palette, a design surface holding the form being designed, move
// and size handles over its controls, a property inspector, and the design saved and opened as
// a text form file. main.php starts it; tests drive the same class.
require_once 'quorvale.php';

class FormDesigner
{
    /** Palette categories: class => [caption, width, height] of a new control. */
    const PALETTE = [
        'Standard' => [
            'TButton' => ['Button', 75, 25],
            'TLabel' => ['Label', 40, 15],
            'TEdit' => ['Edit', 120, 21],
            'TMemo' => ['Memo', 185, 89],
            'TCheckBox' => ['CheckBox', 97, 19],
            'TRadioButton' => ['RadioButton', 113, 19],
            'TListBox' => ['ListBox', 121, 97],
            'TComboBox' => ['ComboBox', 145, 23],
            'TPanel' => ['Panel', 185, 41],
            'TGroupBox' => ['GroupBox', 185, 105],
        ],
        'Additional' => [
            'TShape' => ['Shape', 65, 65],
            'TBevel' => ['Bevel', 50, 50],
            'TProgressBar' => ['ProgressBar', 150, 17],
            'TTrackBar' => ['TrackBar', 150, 45],
        ],
    ];
    /** Classes a control can be dropped into. */
    const CONTAINERS = ['TPanel', 'TGroupBox'];
    const GRID = 8;
    const EXT = 'qform';
    const VK_DELETE = 46;

    public TForm $form;
    public TMainMenu $menu;
    public TPopupMenu $popup;
    public TCategoryButtons $palette;
    public TNextInspector $inspector;
    public TPanel $surface;
    public TPanel $status;
    public TForm $design;
    public TSizeCtrl $sizer;
    public TOpenDialog $openDialog;
    public TSaveDialog $saveDialog;
    public TTimer $deleteTimer;
    /** The class picked on the palette and not dropped yet. */
    public ?string $pending = null;
    public ?string $path = null;
    public bool $modified = false;
    /** The control the inspector shows; null when none or several are selected. */
    public ?TControl $inspected = null;
    /** The inspector's rows for the inspected object, written back on edits. */
    public ObjectInspector $properties;
    /** @var array<string, TButtonItem> the palette's button of each class */
    private array $paletteButtons = [];
    /** @var int[] the selection the inspector and status line show */
    private array $shownSelection = [];

    public function __construct()
    {
        $this->form = new TForm();
        $this->form->name = 'Designer';
        $this->form->setBounds(40, 40, 1040, 640);
        $this->form->position = 'poDesigned';
        $this->form->onCloseQuery = fn (TForm $f, &$canClose) => $canClose = $this->confirmDiscard();

        $this->menu = new TMainMenu($this->form);
        $file = $this->menu->add('&File');
        $file->add('&New', fn () => $this->newDesign(), 'Ctrl+N')->name = 'MenuNew';
        $file->add('&Open…', fn () => $this->open(), 'Ctrl+O')->name = 'MenuOpen';
        $file->add('&Save', fn () => $this->save(), 'Ctrl+S')->name = 'MenuSave';
        $file->add('Save &as…', fn () => $this->saveAs())->name = 'MenuSaveAs';
        $file->add('-');
        $file->add('E&xit', fn () => $this->form->close())->name = 'MenuExit';
        $edit = $this->menu->add('&Edit');
        $edit->add('&Delete', fn () => $this->deleteSelected())->name = 'MenuDelete';
        $edit->add('Bring to &front', fn () => $this->bringToFront())->name = 'MenuToFront';
        $edit->add('Send to &back', fn () => $this->sendToBack())->name = 'MenuToBack';
        $this->form->menu = $this->menu;
        // The same commands on a right click over the selection.
        $this->popup = new TPopupMenu($this->form);
        $this->popup->add('&Delete', fn () => $this->deleteSelected());
        $this->popup->add('Bring to &front', fn () => $this->bringToFront());
        $this->popup->add('Send to &back', fn () => $this->sendToBack());

        $this->status = new TPanel($this->form);
        $this->status->align = 'alBottom';
        $this->status->height = 22;
        $this->status->alignment = 'taLeftJustify';

        $this->palette = new TCategoryButtons($this->form);
        $this->palette->name = 'Palette';
        $this->palette->align = 'alLeft';
        $this->palette->width = 140;
        $this->fillPalette();

        $this->inspector = new TNextInspector($this->form);
        $this->inspector->name = 'Inspector';
        $this->inspector->align = 'alRight';
        $this->inspector->width = 280;
        $this->inspector->splitterPosition = 130;
        $this->properties = new ObjectInspector($this->inspector, fn () => $this->changed(false));

        $this->surface = new TPanel($this->form);
        $this->surface->name = 'Surface';
        $this->surface->align = 'alClient';
        $this->surface->caption = '';
        $this->surface->bevelOuter = 'bvLowered';
        $this->surface->parentBackground = false;
        $this->surface->color = 0x808080;

        $this->openDialog = new TOpenDialog($this->form);
        $this->openDialog->filter = 'Forms (*.' . self::EXT . ')|*.' . self::EXT . '|All files (*)|*';
        $this->saveDialog = new TSaveDialog($this->form);
        $this->saveDialog->filter = $this->openDialog->filter;
        $this->saveDialog->defaultExt = self::EXT;

        $this->deleteTimer = new TTimer($this->form);
        $this->deleteTimer->enabled = false;
        $this->deleteTimer->interval = 1;
        $this->deleteTimer->onTimer = function (TTimer $t) {
            $t->enabled = false;
            $this->deleteSelected();
        };

        $this->setDesign($this->blankDesign());
    }

    public function show(): void
    {
        $this->form->visible = true;
    }

    // ---- the palette ---------------------------------------------------------------------

    private function fillPalette(): void
    {
        foreach (self::PALETTE as $caption => $classes) {
            $category = $this->palette->addCategory($caption);
            foreach ($classes as $class => [$name]) {
                $this->paletteButtons[$class] = $button = $category->addButton($name, fn () => $this->pick($class));
                $button->hint = $class;
            }
        }
    }

    /** The palette's button of a class. */
    public function paletteButton(string $class): ?TButtonItem
    {
        return $this->paletteButtons[$class] ?? null;
    }

    /** Picks a class to drop at the next click on the design (null: none). */
    public function pick(?string $class): void
    {
        $this->pending = $class;
        $this->status->caption = $class === null ? '' : 'Click the form to place a ' . self::paletteNames()[$class];
    }

    private static function paletteNames(): array
    {
        $names = [];
        foreach (self::PALETTE as $classes) {
            foreach ($classes as $class => [$name]) $names[$class] = $name;
        }
        return $names;
    }

    // ---- the design ----------------------------------------------------------------------

    private function blankDesign(): TForm
    {
        $design = new TForm();
        $design->name = 'Form1';
        $design->caption = 'Form1';
        $design->clientWidth = 480;
        $design->clientHeight = 360;
        return $design;
    }

    /** Puts a form on the design surface, with handles over its controls. */
    private function setDesign(TForm $design): void
    {
        if (isset($this->design) && $this->design->alive()) $this->design->free();
        $this->design = $design;
        $this->inspected = null;
        // The designed form sits on the surface as a child window at a fixed place.
        $design->parent = $this->surface;
        $design->left = 8;
        $design->top = 8;
        $design->onMouseDown = fn (TForm $f, $button, $shift, $x, $y) => $this->clickDesign($f, $button, $x, $y);
        $this->sizer = new TSizeCtrl($design);
        $this->sizer->gridSize = self::GRID;
        $this->sizer->showGrid = true;
        $this->sizer->popupMenu = $this->popup;
        $this->sizer->onEndSizeMove = function () {
            $this->changed(true);
            $this->keysToSelection();
        };
        $this->sizer->onTargetChange = fn () => $this->selectionChanged();
        $this->sizer->onMouseDown = fn ($sizer, $target, $x, $y) => $this->clickContainer((int)$target, (int)$x, (int)$y);
        // The Delete key on a selected control deletes the selection once the key is handled.
        $this->sizer->onKeyDown = function ($sizer, &$key, $shift) {
            if ((int)$key !== self::VK_DELETE) return;
            $key = 0;
            $this->deleteTimer->enabled = true;
        };
        foreach ($this->designControls($design) as $control) $this->sizer->register($control);
        $this->sizer->enabled(true);
        $design->visible = true;
        $this->showSelection();
        $this->updateCaption();
    }

    /** @return TControl[] every control on the design, containers before their contents */
    public function designControls(?TWinControl $parent = null): array
    {
        $out = [];
        foreach (($parent ?? $this->design)->controls() as $control) {
            if ($control->owner() !== $this->design) continue;
            $out[] = $control;
            if ($control instanceof TWinControl) array_push($out, ...$this->designControls($control));
        }
        return $out;
    }

    // A click on the form itself: drops the picked class there, else clears the selection.
    private function clickDesign(TForm $form, $button, int $x, int $y): void
    {
        if ((int)$button !== 0) return;
        if ($this->pending !== null) {
            $this->drop($this->pending, $x, $y);
        } else {
            $this->sizer->clear();
            $this->selectionChanged();
        }
    }

    // A click on a control of the design: with a class picked and a container clicked, the
    // new control goes into the container.
    private function clickContainer(int $target, int $x, int $y): void
    {
        if ($this->pending === null) return;
        $container = QuorvaleObject::wrap($target);
        if (!$container instanceof TWinControl || !in_array($container->className(), self::CONTAINERS, true)) return;
        $this->drop($this->pending, $x, $y, $container);
    }

    /** Places a new control of the class at x, y (snapped to the grid) in the form or a container. */
    public function drop(string $class, int $x, int $y, ?TWinControl $into = null): TControl
    {
        [$base, $width, $height] = self::paletteItem($class);
        $control = new $class($this->design);
        $control->parent = $into ?? $this->design;
        $control->name = $this->freeName($base);
        $snap = fn (int $v) => max(0, $v - $v % self::GRID);
        $control->setBounds($snap($x), $snap($y), $width, $height);
        if (isset($control::PROPS['caption'])) {
            $control->caption = $control->name;
        } elseif (in_array($class, ['TEdit', 'TComboBox'], true)) {
            $control->text = $control->name;
        }
        $this->pending = null;
        $this->palette->unselect();
        $this->sizer->register($control);
        $this->sizer->clear();
        $this->sizer->add($control);
        $this->selectionChanged();
        $this->changed(false);
        return $control;
    }

    private static function paletteItem(string $class): array
    {
        foreach (self::PALETTE as $classes) {
            if (isset($classes[$class])) return $classes[$class];
        }
        throw new QuorvaleError("$class is not on the palette");
    }

    // The first of Base1, Base2 … that no component of the design uses.
    private function freeName(string $base): string
    {
        for ($i = 1; $this->design->find("$base$i") !== null; $i++);
        return "$base$i";
    }

    /** @return TControl[] the selected controls, in order of selection */
    public function selected(): array
    {
        return $this->sizer->selected();
    }

    /** Selects one control (null: none). */
    public function select(?TControl $control): void
    {
        $this->sizer->clear();
        if ($control !== null) $this->sizer->add($control);
        $this->selectionChanged();
    }

    // The arrow keys move the selection when a selected control has the keyboard focus; a drag
    // on a handle leaves the focus on the handle, so it goes back to the selection.
    private function keysToSelection(): void
    {
        $first = $this->selected()[0] ?? null;
        if ($first instanceof TWinControl && !$first->focused()) $first->setFocus();
    }

    public function deleteSelected(): void
    {
        $selected = $this->selected();
        if (!$selected) return;
        $this->sizer->clear();
        foreach ($selected as $control) {
            if (!$control->alive()) continue;
            foreach ($control instanceof TWinControl ? $this->designControls($control) : [] as $inner) {
                $this->sizer->unregister($inner);
            }
            $this->sizer->unregister($control);
            $control->free();
        }
        $this->selectionChanged();
        $this->changed(false);
    }

    public function bringToFront(): void
    {
        foreach ($this->selected() as $control) $control->toFront();
        $this->sizer->update();
        if ($this->selected()) $this->changed(false);
    }

    public function sendToBack(): void
    {
        foreach ($this->selected() as $control) $control->toBack();
        $this->sizer->update();
        if ($this->selected()) $this->changed(false);
    }

    // ---- the inspector -------------------------------------------------------------------

    /** Shows the selected control's properties, or the form's when nothing is selected. */
    public function showSelection(): void
    {
        $selected = $this->selected();
        $this->shownSelection = array_map(fn ($c) => $c->handle(), $selected);
        $this->inspected = count($selected) === 1 ? $selected[0] : null;
        $this->properties->show($this->inspected ?? $this->design);
        $this->updateStatus();
    }

    // Shows the selection again when it is not the one shown.
    private function selectionChanged(): void
    {
        if (!$this->design->alive()) return;
        $now = array_map(fn ($c) => $c->handle(), $this->selected());
        if ($now !== $this->shownSelection) $this->showSelection();
    }

    private function updateStatus(): void
    {
        $n = count($this->selected());
        $shown = $this->inspected ?? $this->design;
        $this->status->caption = $n > 1 ? "$n controls selected" : $shown->name . ': ' . $shown->className();
    }

    /** The inspector row of a property of the inspected object (0 when not shown). */
    public function inspectorItem(string $prop): int
    {
        return $this->properties->rowOf($prop);
    }

    /** The text form of the design, as Save writes it. */
    public function designText(): string
    {
        return self::withoutHandles($this->design->toText());
    }

    // The handle component lives on the design form while it is edited; it is no part of it.
    private static function withoutHandles(string $text): string
    {
        return preg_replace('/^( +)object (?:\w+: )?TSizeCtrl\R(?:\1 .*\R)*\1end\R/m', '', $text);
    }

    // ---- files ---------------------------------------------------------------------------

    public function newDesign(): void
    {
        if (!$this->confirmDiscard()) return;
        $this->path = null;
        $this->modified = false;
        $this->setDesign($this->blankDesign());
    }

    public function open(?string $path = null): bool
    {
        if ($path === null) {
            if (!$this->confirmDiscard() || !$this->openDialog->execute()) return false;
            $path = $this->openDialog->fileName;
        }
        $text = @file_get_contents($path);
        if ($text === false || !preg_match('/^object \w+: TForm\b/i', ltrim($text))) {
            gui_message("Cannot open $path: not a form file");
            return false;
        }
        // Form names are unique among the forms: the design in hand goes before the file loads.
        $this->design->free();
        $design = new TForm();
        $design->loadText($text);
        $this->path = $path;
        $this->modified = false;
        $this->setDesign($design);
        return true;
    }

    public function save(): bool
    {
        return $this->path === null ? $this->saveAs() : $this->writeTo($this->path);
    }

    public function saveAs(?string $path = null): bool
    {
        if ($path === null) {
            if (!$this->saveDialog->execute()) return false;
            $path = $this->saveDialog->fileName;
        }
        return $this->writeTo($path);
    }

    private function writeTo(string $path): bool
    {
        if (file_put_contents($path, $this->designText()) === false) {
            gui_message("Cannot save $path");
            return false;
        }
        $this->path = $path;
        $this->modified = false;
        $this->updateCaption();
        return true;
    }

    // True when there is nothing unsaved, or the user agrees to lose it.
    private function confirmDiscard(): bool
    {
        return !$this->modified || gui_confirm('Discard the changes to the form?');
    }

    // The design changed: by the mouse or keys (the handles are in place already) or by a
    // command or an edit. The inspector's rows stay; only their values follow.
    private function changed(bool $byHandles): void
    {
        $this->modified = true;
        if (!$byHandles) $this->sizer->update();
        if ($this->inspected !== null && !$this->inspected->alive()) $this->inspected = null;
        $this->properties->refresh();
        $this->updateStatus();
        $this->updateCaption();
    }

    public function updateCaption(): void
    {
        $name = $this->path === null ? 'Untitled' : basename($this->path);
        $this->form->caption = ($this->modified ? '*' : '') . $name . ' - Form designer';
    }
}

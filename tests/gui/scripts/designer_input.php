<?php
// The form designer under real input. The driver clicks the palette's Button item and the
// form, drags the new button, drags its right handle, moves it with the Left key (one grid
// step), types a caption into the inspector,
// saves (Ctrl+S), starts a new form (Ctrl+N) and opens the saved file (Ctrl+O and the file
// dialog). The form file is the first argument; each step is reported on stderr.
require 'lib.php';
require '../../../examples/designer/designer.php';

$path = $argv[1];
$d = new FormDesigner();
$d->form->setBounds(0, 0, 1040, 640);
$d->saveAs($path);
$d->show();
$d->form->onClose = fn () => application_terminate();

// The centre of a palette button item on the screen: categories and buttons are rows of
// CategoryHeight and ButtonHeight from the top.
function palette_point(FormDesigner $d, string $class): array
{
    $categories = categorybtns_categories($d->palette->handle());
    $y = 0;
    for ($i = 0; $i < collection_count($categories); $i++) {
        $category = collection_item($categories, $i);
        $y += (int)$d->palette->categoryHeight;
        $buttons = gui_propGet($category, 'Items');
        for ($j = 0; $j < collection_count($buttons); $j++) {
            if ((int)collection_item($buttons, $j) === $d->paletteButton($class)->handle()) {
                return [$d->palette->screenX() + 40, $d->palette->screenY() + $y + intdiv((int)$d->palette->buttonHeight, 2)];
            }
            $y += (int)$d->palette->buttonHeight;
        }
    }
    return [0, 0];
}

// The screen point of a row's value in the inspector: rows are RowHeight high, top down,
// counting only rows whose parents are open.
function inspector_point(FormDesigner $d, int $item): array
{
    $shown = function (int $h): bool {
        for ($p = (int)gui_propGet($h, 'ParentItem'); $p; $p = (int)gui_propGet($p, 'ParentItem')) {
            if (gui_propGet($p, 'Expanded') !== 'True') return false;
        }
        return gui_propGet($h, 'Visible') === 'True';
    };
    $items = [];
    $collect = function (QuorvaleObject $owner) use (&$collect, &$items, $d) {
        foreach ($owner->components() as $c) {
            if (!$c instanceof TNxPropertyItem) continue;
            if ((int)gui_propGet($c->handle(), 'Inspector') === $d->inspector->handle()) $items[] = $c->handle();
            $collect($c);
        }
    };
    $collect($d->form);
    $at = (int)gui_propGet($item, 'AbsoluteIndex');
    $row = -(int)$d->inspector->topRow;
    foreach ($items as $h) {
        if ((int)gui_propGet($h, 'AbsoluteIndex') < $at && $shown($h)) $row++;
    }
    $i = $d->inspector;
    return [$i->screenX() + $i->splitterPosition + 30, $i->screenY() + $row * $i->rowHeight + intdiv($i->rowHeight, 2)];
}

$timer = new TTimer($d->form);
$timer->interval = 100;
$step = 'start';
$timer->onTimer = function () use ($d, $path, &$step) {
    $b = $d->design->alive() ? $d->design->find('Button1') : null;
    switch ($step) {
        case 'start':
            say('PALETTE AT ' . implode(' ', palette_point($d, 'TButton')));
            say('FORM AT ' . ($d->design->screenX() + 101) . ' ' . ($d->design->screenY() + 61));
            say('SHOWN');
            $step = 'drop';
            break;
        case 'drop':
            if (!$b) break;
            say("DROPPED $b->left $b->top $b->width $b->height");
            say('BUTTON AT ' . ($b->screenX() + 30) . ' ' . ($b->screenY() + 12));
            $step = 'move';
            break;
        case 'move':
            if ($b->left === 96 && $b->top === 56) break;
            say("MOVED $b->left $b->top");
            say('HANDLE AT ' . ($b->screenX() + $b->width - 1) . ' ' . ($b->screenY() + intdiv($b->height, 2)));
            $step = 'size';
            break;
        case 'size':
            if ($b->width === 75) break;
            say("SIZED $b->width INSPECTOR " . gui_propGet($d->inspectorItem('Width'), 'Value'));
            $step = 'key';
            break;
        case 'key':
            if ($b->left === 128) break;
            say("KEYED $b->left INSPECTOR " . gui_propGet($d->inspectorItem('Left'), 'Value'));
            say('CAPTION AT ' . implode(' ', inspector_point($d, $d->inspectorItem('Caption'))));
            $step = 'caption';
            break;
        case 'caption':
            if ($b->caption === 'Button1') break;
            say("CAPTIONED $b->caption");
            $step = 'save';
            break;
        case 'save':
            if ($d->modified) break;
            say('SAVED ' . (str_contains(file_get_contents($path), "Caption = 'Go'") ? 'with the caption' : 'without the caption'));
            $step = 'new';
            break;
        case 'new':
            if ($d->path !== null) break;
            say('NEW ' . count($d->designControls()) . ' controls');
            $step = 'open';
            break;
        case 'open':
            if ($d->path !== $path) break;
            $b = $d->design->find('Button1');
            say('OPENED ' . ($d->designText() === file_get_contents($path) ? 'equal' : 'different')
                . " $b->caption $b->left $b->top $b->width $b->height");
            application_terminate();
    }
};

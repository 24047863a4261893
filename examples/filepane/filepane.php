<?php
// File manager pane: a folder tree on the left (subfolders read when a folder is expanded), the
// shown folder's entries on the right in columns (name, size, type, modified) with an icon for
// each kind, sorted by a click on a column. Double-click opens a folder or shows a file's
// details; New folder, Rename (in place) and Delete from the menus or with Ins, F2 and Del;
// entries dragged from the list onto a folder of the tree (or of the list) are moved there, and
// files dropped from other programs are copied into the shown folder.
require_once 'quorvale.php';

class FilePane
{
    // Kinds of entries: image index, type name, icon colour (as the toolkit's $BBGGRR).
    const FOLDER = 0;
    const KINDS = [
        self::FOLDER => ['Folder', 0x0000C8FF],
        1 => ['Text', 0x00DC5A28],
        2 => ['Image', 0x003CAA28],
        3 => ['Archive', 0x00283CBE],
        4 => ['File', 0x00969696],
    ];
    const EXTENSIONS = [
        'txt' => 1, 'md' => 1, 'csv' => 1, 'log' => 1, 'php' => 1, 'json' => 1, 'xml' => 1, 'html' => 1,
        'png' => 2, 'jpg' => 2, 'jpeg' => 2, 'gif' => 2, 'bmp' => 2, 'svg' => 2,
        'zip' => 3, 'gz' => 3, 'tgz' => 3, 'xz' => 3, 'bz2' => 3, 'tar' => 3, '7z' => 3,
    ];
    // The child a folder node holds until it is expanded the first time.
    const PENDING = '…';

    public TForm $form;
    public TMainMenu $menu;
    public TPopupMenu $popup;
    public TEdit $path;
    public TButton $up;
    public TTreeView $tree;
    public TListView $list;
    public TStatusBar $status;
    public TDropFilesTarget $drop;
    public TImageList $icons;
    /** The folder at the top of the tree, and the folder shown in the list. */
    public string $root = '/';
    public string $folder = '/';
    /** Sort column of the list (0 name, 1 size, 2 type, 3 modified) and direction. */
    public int $sortColumn = 0;
    public bool $descending = false;

    /** @var array<string, array{dir: bool, size: int, kind: int, mtime: int}> the shown entries by name */
    private array $info = [];
    private bool $quiet = false;    // the tree changes by the program, not by the user
    private bool $renaming = false; // the next in-place edit of the list is a rename
    private ?array $press = null;   // a left button press on the list: x, y, the entries under it
    private ?array $dragged = null; // the entries being dragged

    public function __construct(string $folder)
    {
        $this->form = new TForm();
        $this->form->setBounds(100, 100, 760, 480);
        $this->form->position = 'poDesigned';
        $this->icons = $this->makeIcons();

        $this->menu = new TMainMenu($this->form);
        $file = $this->menu->add('&File');
        $file->add('&Open', fn () => $this->openSelected());
        $file->add('&New folder', fn () => $this->newFolder());
        $file->add('&Rename', fn () => $this->rename());
        $file->add('&Delete', fn () => $this->deleteSelected());
        $file->add('-');
        $file->add('&Close', fn () => $this->form->close());
        $this->form->menu = $this->menu;
        $this->popup = new TPopupMenu($this->form);
        $this->popup->add('Open', fn () => $this->openSelected());
        $this->popup->add('New folder', fn () => $this->newFolder());
        $this->popup->add('Rename', fn () => $this->rename());
        $this->popup->add('Delete', fn () => $this->deleteSelected());

        $top = new TPanel($this->form);
        $top->align = 'alTop';
        $top->height = 32;
        $top->caption = '';
        $this->up = new TButton($this->form);
        $this->up->parent = $top;
        $this->up->setBounds(4, 4, 50, 24);
        $this->up->caption = 'Up';
        $this->up->onClick = fn () => $this->open(dirname($this->folder));
        $this->path = new TEdit($this->form);
        $this->path->parent = $top;
        $this->path->setBounds(58, 4, 690, 24);
        $this->path->anchors = ['akLeft', 'akTop', 'akRight'];
        $this->path->onKeyPress = function (TEdit $e, &$key) {
            if ($key === "\r") {
                $key = "\0";
                $this->open($e->text);
            }
        };

        $this->status = new TStatusBar($this->form);
        $this->status->align = 'alBottom';
        $this->status->simplePanel = true;

        $this->tree = new TTreeView($this->form);
        $this->tree->parent = $this->form;
        $this->tree->align = 'alLeft';
        $this->tree->width = 220;
        $this->tree->readOnly = true;
        $this->tree->hideSelection = false;
        $this->tree->images = $this->icons;
        // Events give their items as handles: QuorvaleObject::wrap() makes them objects.
        $this->tree->onExpanding = function (TTreeView $t, int $node, &$allow) {
            $this->loadChildren(QuorvaleObject::wrap($node));
        };
        $this->tree->onChange = function (TTreeView $t, int $node) {
            if (!$this->quiet && $node) $this->open($this->pathOf(QuorvaleObject::wrap($node)));
        };
        $split = new TSplitter($this->form);
        $split->parent = $this->form;
        $split->align = 'alLeft';
        $split->left = 230;

        // The drop target serves the panel that holds the list.
        $body = new TPanel($this->form);
        $body->align = 'alClient';
        $body->caption = '';
        $this->list = new TListView($this->form);
        $this->list->parent = $body;
        $this->list->align = 'alClient';
        $this->list->viewStyle = 'vsReport';
        $this->list->multiSelect = true;
        $this->list->rowSelect = true;
        $this->list->hideSelection = false;
        $this->list->smallImages = $this->icons;
        $this->list->popupMenu = $this->popup;
        foreach (['Name' => 200, 'Size' => 90, 'Type' => 80, 'Modified' => 130] as $caption => $width) {
            $column = $this->list->columns->add();
            $column->caption = $caption;
            $column->width = $width;
            if ($caption === 'Size') $column->alignment = 'taRightJustify';
        }
        $this->list->sortType = 'stText';
        $this->list->onColumnClick = function (TListView $l, int $column) {
            $index = QuorvaleObject::wrap($column)->index();
            if ($index === $this->sortColumn) {
                $this->descending = !$this->descending;
            } else {
                $this->sortColumn = $index;
                $this->descending = false;
            }
        };
        $this->list->onCompare = function (TListView $l, int $a, int $b, $data, &$compare) {
            $compare = $this->compare(QuorvaleObject::wrap($a)->caption, QuorvaleObject::wrap($b)->caption);
        };
        $this->list->onDblClick = fn () => $this->openSelected();
        $this->list->onKeyDown = function (TListView $l, &$key, $shift) {
            $actions = [13 => 'openSelected', 45 => 'newFolder', 113 => 'rename', 46 => 'deleteSelected'];
            if (isset($actions[$key])) {
                $method = $actions[$key];
                $key = 0;
                $this->$method();
            }
        };
        $this->list->onEditing = function (TListView $l, int $item, &$allow) {
            $allow = $this->renaming;
            $this->renaming = false;
        };
        $this->list->onEdited = function (TListView $l, int $item, &$text) {
            $text = $this->renameEntry(QuorvaleObject::wrap($item), $text);
        };
        $this->list->onMouseDown = fn (TListView $l, $button, $shift, $x, $y) => $this->pressed($button, $x, $y);
        $this->list->onMouseMove = fn (TListView $l, $shift, $x, $y) => $this->moved($shift, $x, $y);
        $this->list->onMouseUp = fn (TListView $l, $button, $shift, $x, $y) => $this->released($x, $y);
        $this->drop = new TDropFilesTarget($body);
        $this->drop->onDropFiles = fn ($target, string $files) => $this->copyIn(array_filter(explode("\r\n", $files), 'strlen'));

        $this->open($folder);
    }

    // ---- folders -------------------------------------------------------------------------

    /** Shows a folder; false when it cannot be read. A folder outside the tree becomes its top. */
    public function open(string $folder): bool
    {
        $real = realpath($folder);
        $names = $real !== false && is_dir($real) ? @scandir($real) : false;
        if ($names === false) {
            $this->status->simpleText = "Cannot open $folder";
            return false;
        }
        $this->folder = $real;
        if ($this->nodeFor($real) === null) {
            $this->root = $real;
            $this->fillTree([]);
        }
        $this->info = [];
        foreach ($names as $name) {
            if ($name === '.' || $name === '..') continue;
            $path = "$real/$name";
            $dir = is_dir($path);
            $this->info[$name] = [
                'dir' => $dir,
                'size' => $dir ? 0 : (int)@filesize($path),
                'kind' => $dir ? self::FOLDER : self::kindOf($name),
                'mtime' => (int)@filemtime($path),
            ];
        }
        $order = array_keys($this->info);
        usort($order, fn ($a, $b) => $this->compare((string)$a, (string)$b));
        $items = $this->list->items;
        $items->beginUpdate();
        $items->clear();
        foreach ($order as $name) $items->add((string)$name, $this->columnsOf((string)$name), $this->info[$name]['kind']);
        $items->endUpdate();
        $this->path->text = $real;
        $this->form->caption = basename($real) === '' ? '/' : basename($real);
        $this->showTreeFolder();
        $this->updateStatus();
        return true;
    }

    /** Opens the selected folder, or shows the details of the selected file. */
    public function openSelected(): void
    {
        $item = $this->list->selected();
        if ($item === null) return;
        $name = $item->caption;
        if ($this->info[$name]['dir'] ?? false) {
            $this->open("$this->folder/$name");
        } else {
            gui_message($this->details($name));
        }
    }

    /** A file's details as lines: name, folder, type, size and time of the last change. */
    public function details(string $name): string
    {
        $e = $this->info[$name];
        return "$name\nFolder: $this->folder\nType: " . self::KINDS[$e['kind']][0] . "\nSize: " . self::sizeText($e['size']) .
            ' (' . number_format($e['size']) . " bytes)\nModified: " . date('Y-m-d H:i:s', $e['mtime']);
    }

    /** The names in the list, in its order. */
    public function entries(): array
    {
        return array_map(fn (TListItem $i) => $i->caption, $this->list->items->toArray());
    }

    /** The status line: item count and total size, then what the last action did. */
    public function statusText(): string
    {
        return $this->status->simpleText;
    }

    private function updateStatus(string $note = ''): void
    {
        $total = array_sum(array_column($this->info, 'size'));
        $n = count($this->info);
        $this->status->simpleText = $n . ($n === 1 ? ' item, ' : ' items, ') . self::sizeText($total) . ($note === '' ? '' : " - $note");
    }

    // ---- the tree ------------------------------------------------------------------------

    /** The folder a node of the tree stands for. */
    public function pathOf(TTreeNode $node): string
    {
        $parts = $node->path();
        array_shift($parts);
        return rtrim($this->root, '/') . ($parts ? '/' . implode('/', $parts) : '') ?: '/';
    }

    /** The node of a folder under the tree's top (its subfolders read on the way), or null. */
    public function nodeFor(string $folder): ?TTreeNode
    {
        $top = $this->tree->items->toArray()[0] ?? null;
        if ($top === null) return null;
        if ($folder === $this->root) return $top;
        $prefix = rtrim($this->root, '/') . '/';
        if (!str_starts_with($folder, $prefix)) return null;
        $node = $top;
        foreach (explode('/', substr($folder, strlen($prefix))) as $part) {
            $this->loadChildren($node);
            $found = null;
            foreach ($node->children() as $child) {
                if ($child->text === $part) $found = $child;
            }
            if ($found === null) return null;
            $node = $found;
        }
        return $node;
    }

    // Reads a folder node's subfolders when it still holds the pending child.
    private function loadChildren(TTreeNode $node): void
    {
        $first = $node->child(0);
        if ($first === null || $first->text !== self::PENDING || $node->count() !== 1) return;
        $path = $this->pathOf($node);
        $quiet = $this->quiet;
        $this->quiet = true;
        $node->deleteChildren();
        foreach (self::subfolders($path) as $name) $this->addFolderNode($node, $name, "$path/$name");
        $this->quiet = $quiet;
    }

    private function addFolderNode(?TTreeNode $parent, string $text, string $path): TTreeNode
    {
        $node = $this->tree->items->addChild($parent, $text);
        $node->imageIndex = self::FOLDER;
        $node->selectedIndex = self::FOLDER;
        if (self::subfolders($path)) $node->addChild(self::PENDING);
        return $node;
    }

    // Builds the tree from its top again, expanding the given folders that still exist.
    private function fillTree(array $expanded): void
    {
        $this->quiet = true;
        $items = $this->tree->items;
        $items->clear();
        $this->addFolderNode(null, basename($this->root) === '' ? '/' : basename($this->root), $this->root);
        foreach ($expanded as $folder) {
            $node = $this->nodeFor($folder);
            if ($node !== null && $node->count() > 0) $node->expanded = true;
        }
        $this->quiet = false;
    }

    // Reads the tree again after folders were made, renamed, moved or deleted.
    private function refreshTree(): void
    {
        $expanded = [];
        $walk = function (TTreeNode $node) use (&$walk, &$expanded) {
            if (!$node->expanded) return;
            $expanded[] = $this->pathOf($node);
            foreach ($node->children() as $child) $walk($child);
        };
        foreach ($this->tree->items as $node) $walk($node);
        $this->fillTree($expanded);
        $this->showTreeFolder();
    }

    // Selects the shown folder's node, expanding the folders above it.
    private function showTreeFolder(): void
    {
        $node = $this->nodeFor($this->folder);
        if ($node === null) return;
        $this->quiet = true;
        for ($p = $node->parent; $p !== null; $p = $p->parent) $p->expanded = true;
        if ($this->tree->selected() !== $node) $this->tree->select($node);
        $this->quiet = false;
    }

    // ---- actions -------------------------------------------------------------------------

    /** Makes a new folder in the shown folder and starts renaming it; gives its name. */
    public function newFolder(): ?string
    {
        for ($i = 1; file_exists($this->folder . '/' . ($name = $i === 1 ? 'New folder' : "New folder $i")); $i++);
        if (!@mkdir("$this->folder/$name")) {
            gui_message("Cannot make a folder in $this->folder");
            return null;
        }
        $this->open($this->folder);
        $this->refreshTree();
        foreach ($this->list->items as $item) {
            if ($item->caption === $name) {
                $item->selected = true;
                $item->focused = true;
                $this->renaming = true;
                $item->editCaption();
                $this->renaming = false;
            }
        }
        return $name;
    }

    /** Starts renaming the selected entry in place. */
    public function rename(): bool
    {
        $item = $this->list->selected();
        if ($item === null) return false;
        $this->renaming = true;
        $started = $item->editCaption();
        $this->renaming = false;
        return $started;
    }

    // The text an in-place edit of an entry ends with: the new name once the entry is renamed,
    // else the old one.
    private function renameEntry(TListItem $item, string $text): string
    {
        $old = $item->caption;
        if ($text === $old || $text === '') return $old;
        if ($text === '.' || $text === '..' || str_contains($text, '/') || file_exists("$this->folder/$text")) {
            gui_message("Cannot rename $old to $text");
            return $old;
        }
        if (!@rename("$this->folder/$old", "$this->folder/$text")) {
            gui_message("Cannot rename $old");
            return $old;
        }
        $entry = $this->info[$old];
        unset($this->info[$old]);
        if (!$entry['dir']) $entry['kind'] = self::kindOf($text);
        $this->info[$text] = $entry;
        $item->subItems = $this->columnsOf($text);
        $item->imageIndex = $entry['kind'];
        if ($entry['dir']) $this->refreshTree();
        $this->updateStatus("renamed $old to $text");
        return $text;
    }

    /** Deletes the selected entries (folders with what they hold) after asking; gives how many. */
    public function deleteSelected(): int
    {
        $names = array_map(fn (TListItem $i) => $i->caption, $this->list->selectedItems());
        if (!$names) return 0;
        $what = count($names) === 1 ? $names[0] : count($names) . ' items';
        if (!gui_confirm("Delete $what?")) return 0;
        $deleted = 0;
        $folders = false;
        foreach ($names as $name) {
            $folders = $folders || $this->info[$name]['dir'];
            if (self::remove("$this->folder/$name")) $deleted++;
        }
        $this->open($this->folder);
        if ($folders) $this->refreshTree();
        $this->updateStatus("deleted $deleted");
        return $deleted;
    }

    /** Moves entries of the shown folder into another folder; gives how many moved. */
    public function moveInto(array $names, string $target): int
    {
        $moved = 0;
        $folders = false;
        $refused = [];
        foreach ($names as $name) {
            $from = "$this->folder/$name";
            if (!file_exists($from) || $target === $this->folder) continue;
            if ($target === $from || str_starts_with($target, "$from/") || file_exists("$target/$name")) {
                $refused[] = $name;
                continue;
            }
            if (@rename($from, "$target/$name")) {
                $moved++;
                $folders = $folders || is_dir("$target/$name");
            } else {
                $refused[] = $name;
            }
        }
        $this->open($this->folder);
        if ($folders) $this->refreshTree();
        $this->updateStatus("moved $moved" . ($refused ? ', cannot move ' . implode(', ', $refused) : ''));
        return $moved;
    }

    /** Copies the files into the shown folder (folders are skipped); returns how many. */
    public function copyIn(array $files): int
    {
        $copied = 0;
        foreach ($files as $file) {
            if (is_file($file) && @copy($file, $this->folder . '/' . basename($file))) $copied++;
        }
        $this->open($this->folder);
        $this->updateStatus("copied $copied");
        return $copied;
    }

    // ---- dragging from the list ------------------------------------------------------------

    private function pressed(int $button, int $x, int $y): void
    {
        $this->press = $this->dragged = null;
        if ($button !== 0) return;
        $item = $this->list->itemAt($x, $y);
        if ($item === null) return;
        // A press on a selected entry drags the whole selection.
        $items = $item->selected ? $this->list->selectedItems() : [$item];
        $this->press = [$x, $y, array_map(fn (TListItem $i) => $i->caption, $items)];
    }

    private function moved(string $shift, int $x, int $y): void
    {
        if ($this->press === null || $this->dragged !== null || !str_contains($shift, 'ssLeft')) return;
        if (abs($x - $this->press[0]) + abs($y - $this->press[1]) < 8) return;
        $this->dragged = $this->press[2];
        $this->list->cursor = -12; // the drag cursor
        $this->status->simpleText = 'Moving ' . implode(', ', $this->dragged) . ': drop on a folder';
    }

    private function released(int $x, int $y): void
    {
        $names = $this->dragged;
        $this->press = $this->dragged = null;
        if ($names === null) return;
        $this->list->cursor = 0;
        // The drop point seen from the tree, or a folder row of the list.
        $tx = $this->list->screenX() + $x - $this->tree->screenX();
        $ty = $this->list->screenY() + $y - $this->tree->screenY();
        $target = null;
        if ($tx >= 0 && $ty >= 0 && $tx < $this->tree->width && $ty < $this->tree->height) {
            $node = $this->tree->nodeAt($tx, $ty);
            if ($node !== null) $target = $this->pathOf($node);
        } elseif (($item = $this->list->itemAt($x, $y)) !== null && ($this->info[$item->caption]['dir'] ?? false)) {
            $target = "$this->folder/$item->caption";
        }
        if ($target === null) {
            $this->updateStatus();
            return;
        }
        $this->moveInto($names, $target);
    }

    // ---- helpers -------------------------------------------------------------------------

    // Orders two entries: folders first, then by the sort column, ties by name.
    private function compare(string $a, string $b): int
    {
        $ea = $this->info[$a] ?? null;
        $eb = $this->info[$b] ?? null;
        if ($ea === null || $eb === null) return strnatcasecmp($a, $b);
        if ($ea['dir'] !== $eb['dir']) return $ea['dir'] ? -1 : 1;
        $c = match ($this->sortColumn) {
            1 => $ea['size'] <=> $eb['size'],
            2 => strcmp(self::KINDS[$ea['kind']][0], self::KINDS[$eb['kind']][0]),
            3 => $ea['mtime'] <=> $eb['mtime'],
            default => 0,
        };
        if ($c === 0) $c = strnatcasecmp($a, $b);
        return $this->descending ? -$c : $c;
    }

    private function columnsOf(string $name): array
    {
        $e = $this->info[$name];
        return [$e['dir'] ? '' : self::sizeText($e['size']), self::KINDS[$e['kind']][0], date('Y-m-d H:i', $e['mtime'])];
    }

    /** A size for people: bytes, KB, MB or GB. */
    public static function sizeText(int $bytes): string
    {
        if ($bytes < 1024) return $bytes === 1 ? '1 byte' : "$bytes bytes";
        foreach (['KB', 'MB', 'GB'] as $i => $unit) {
            $v = $bytes / 1024 ** ($i + 1);
            if ($v < 1024 || $unit === 'GB') return sprintf('%.1f %s', $v, $unit);
        }
        return "$bytes bytes";
    }

    /** The kind of a file by its extension (an index of KINDS). */
    public static function kindOf(string $name): int
    {
        return self::EXTENSIONS[strtolower(pathinfo($name, PATHINFO_EXTENSION))] ?? 4;
    }

    /** @return string[] the names of a folder's subfolders in natural order */
    public static function subfolders(string $path): array
    {
        $names = @scandir($path) ?: [];
        $dirs = array_values(array_filter($names, fn ($n) => $n !== '.' && $n !== '..' && is_dir("$path/$n")));
        natcasesort($dirs);
        return array_values($dirs);
    }

    // Deletes a file, or a folder with everything in it.
    private static function remove(string $path): bool
    {
        if (is_dir($path) && !is_link($path)) {
            foreach (array_diff(scandir($path) ?: [], ['.', '..']) as $name) self::remove("$path/$name");
            return @rmdir($path);
        }
        return @unlink($path);
    }

    // One 16 x 16 icon per kind: a square of the kind's colour.
    private function makeIcons(): TImageList
    {
        $icons = new TImageList($this->form);
        $icons->width = 16;
        $icons->height = 16;
        foreach (self::KINDS as $kind => [$name, $colour]) {
            $bitmap = tbitmap_create();
            bitmap_size($bitmap, 16, 16);
            $canvas = bitmap_canvas($bitmap);
            gui_propSet(canvas_brush($canvas), 'Color', $colour);
            gui_propSet(canvas_pen($canvas), 'Color', $colour);
            canvas_clear($canvas);
            imagelist_add($icons->handle(), $bitmap, null);
            obj_free($bitmap);
        }
        return $icons;
    }
}

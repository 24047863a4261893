<?php
// Behaviour of the toolkit classes: the function families as methods of the classes they act
// on. Each trait <Class>Methods is used by the generated class of that name (classes.php);
// "// implements: ..." after a trait's name gives the class those interfaces. A one-line
// /** ... */ above a method becomes its @method line and its entry in docs/classes.md.

trait TComponentMethods
{
    /** The position in the owner's component list; -1 without owner. */
    public function index(): int
    {
        return (int)component_index($this->handle());
    }

    /** Writes the component, its properties and what it owns in the toolkit's text form. */
    public function toText(): string
    {
        return gui_writeStr($this->handle());
    }

    /** Reads properties and owned components from the toolkit's text form. */
    public function loadText(string $text): static
    {
        gui_readStr($this->handle(), $text);
        return $this;
    }
}

trait TControlMethods
{
    /** Moves and sizes the control in one call. */
    public function setBounds(int $left, int $top, int $width, int $height): static
    {
        $h = $this->handle();
        control_x($h, $left);
        control_y($h, $top);
        control_w($h, $width);
        control_h($h, $height);
        return $this;
    }

    /** Shows the control. */
    public function show(): static
    {
        control_visible($this->handle(), true);
        return $this;
    }

    /** Hides the control. */
    public function hide(): static
    {
        control_visible($this->handle(), false);
        return $this;
    }

    /** Repaints the control at once. */
    public function repaint(): void
    {
        control_repaint($this->handle());
    }

    /** Marks the control for repainting. */
    public function invalidate(): void
    {
        control_invalidate($this->handle());
    }

    /** Brings the control in front of its siblings. */
    public function toFront(): void
    {
        control_to_front($this->handle());
    }

    /** Sends the control behind its siblings. */
    public function toBack(): void
    {
        control_to_back($this->handle());
    }

    /** The control's left edge in screen coordinates (below a form's menu bar and frame). */
    public function screenX(): int
    {
        $parent = (int)gui_parent($this->handle(), -1);
        return (int)gui_propGet($this->handle(), 'Left') + ($parent ? (int)clienttoscreenx(__get_handle($parent)) : 0);
    }

    /** The control's top edge in screen coordinates (below a form's menu bar and frame). */
    public function screenY(): int
    {
        $parent = (int)gui_parent($this->handle(), -1);
        return (int)gui_propGet($this->handle(), 'Top') + ($parent ? (int)clienttoscreeny(__get_handle($parent)) : 0);
    }
}

trait TWinControlMethods
{
    /** Gives the control the keyboard focus. */
    public function setFocus(): void
    {
        gui_setFocus($this->handle());
    }

    /** True when the control has the keyboard focus. */
    public function focused(): bool
    {
        return (bool)gui_isFocused($this->handle());
    }

    /** The window-system handle (the window is created when it has none). */
    public function windowHandle(): int
    {
        return (int)gui_getHandle($this->handle());
    }
}

trait TCustomFormMethods
{
    /** Closes the form. */
    public function close(): void
    {
        form_close($this->handle());
    }

    /** Shows the form modally and returns its modal result. */
    public function showModal(): int
    {
        return (int)form_show_modal($this->handle());
    }

    /** Makes the form the application's main form. */
    public function setMain(): static
    {
        set_main_form($this->handle());
        return $this;
    }

    /** Scrolls the form's contents by dx, dy. */
    public function scrollBy(int $dx, int $dy): void
    {
        form_scrollby($this->handle(), $dx, $dy);
    }

    /** The modal result (reads with null, sets otherwise). */
    public function modalResult(?int $value = null): ?int
    {
        return form_modalresult($this->handle(), $value);
    }

    /**
     * Creates a form of this class from a designer text form ("object Main: TForm ... end"),
     * with the components it declares; each is reachable as a property by its name.
     */
    public static function fromText(string $text, ?QuorvaleObject $owner = null): static
    {
        $form = new static($owner);
        gui_readStr($form->handle(), $text);
        return $form;
    }

    /** As fromText, reading the text form from a file. */
    public static function fromFile(string $path, ?QuorvaleObject $owner = null): static
    {
        $text = file_get_contents($path);
        if ($text === false) throw new QuorvaleError("cannot read the form file $path");
        return static::fromText($text, $owner);
    }
}

trait TCommonDialogMethods
{
    /** Shows the dialog; true when the user confirmed it. */
    public function execute(): bool
    {
        return (bool)dialog_execute($this->handle());
    }

    /** Closes a find or replace dialog. */
    public function closeDialog(): void
    {
        dialog_close($this->handle());
    }
}

trait TOpenDialogMethods
{
    /** @return string[] the chosen files */
    public function files(): array
    {
        return array_values(array_filter(explode("\r\n", (string)dialog_items($this->handle())), 'strlen'));
    }
}

trait TPageControlMethods
{
    /** The shown page (reads with no argument, sets with a page). */
    public function activePage(?TTabSheet $page = null): ?TTabSheet
    {
        $h = $this->handle();
        if ($page !== null) {
            pagecontrol_activepage($h, $page->handle());
            return $page;
        }
        return QuorvaleObject::wrap(pagecontrol_activepage($h, null));
    }

    /** @return TTabSheet[] the pages, in order */
    public function pages(): array
    {
        $h = $this->handle();
        $out = [];
        $n = (int)pagecontrol_pagecount($h);
        for ($i = 0; $i < $n; $i++) $out[] = QuorvaleObject::wrap(pagecontrol_pages($h, $i));
        return $out;
    }
}

trait TSizeCtrlMethods
{
    /** Whether the handles are on (reads with no argument; enabling clears the targets). */
    public function enabled(?bool $on = null): ?bool
    {
        $r = sizectrl_enable($this->handle(), $on);
        return $on === null ? (bool)$r : $on;
    }

    /** Lets the user pick the control with the mouse and the keyboard. */
    public function register(TControl $control): static
    {
        sizectrl_register($this->handle(), $control->handle());
        return $this;
    }

    /** The control can no longer be picked and stops being a target. */
    public function unregister(TControl $control): static
    {
        sizectrl_unregister($this->handle(), $control->handle());
        return $this;
    }

    /** No control can be picked any more; the targets go. */
    public function unregisterAll(): void
    {
        sizectrl_unregister_all($this->handle());
    }

    /** Surrounds the control with handles: its position among the targets, -1 when refused. */
    public function add(TControl $control): int
    {
        return (int)sizectrl_add_target($this->handle(), $control->handle());
    }

    /** The control stops being a target (it stays registered). */
    public function remove(TControl $control): void
    {
        sizectrl_delete_target($this->handle(), $control->handle());
    }

    /** No control is a target any more. */
    public function clear(): void
    {
        sizectrl_clear_targets($this->handle());
    }

    /** @return TControl[] the targets, in the order they were picked */
    public function selected(): array
    {
        return array_map(fn ($h) => QuorvaleObject::wrap($h), sizectrl_selected($this->handle()));
    }

    /** Moves the handles to where their targets are now (after moving them by code). */
    public function update(): void
    {
        sizectrl_update($this->handle());
    }
}

trait TStringsMethods // implements: ArrayAccess, Countable, IteratorAggregate
{
    /** @return string[] the lines */
    public function toArray(): array
    {
        $text = (string)tstrings_get_text($this->handle());
        if ($text === '') return [];
        return explode("\r\n", substr($text, 0, -2));
    }

    /** Replaces every line. */
    public function setLines(array $lines): static
    {
        tstrings_set_text($this->handle(), implode("\r\n", $lines));
        return $this;
    }

    /** The lines joined by line breaks. */
    public function text(): string
    {
        return implode("\n", $this->toArray());
    }

    /** Replaces the lines with those of a text. */
    public function setText(string $text): static
    {
        tstrings_set_text($this->handle(), $text);
        return $this;
    }

    /** Appends a line. */
    public function add(string $line): static
    {
        $lines = $this->toArray();
        $lines[] = $line;
        return $this->setLines($lines);
    }

    /** Removes every line. */
    public function clear(): void
    {
        tstrings_clear($this->handle());
    }

    /** Reads the lines from a file. */
    public function loadFromFile(string $path): static
    {
        tstrings_loadfile($this->handle(), $path);
        return $this;
    }

    /** Position of the first line equal to the text, or -1. */
    public function indexOf(string $line): int
    {
        $i = array_search($line, $this->toArray(), true);
        return $i === false ? -1 : $i;
    }

    public function count(): int
    {
        return count($this->toArray());
    }

    public function getIterator(): Iterator
    {
        return new ArrayIterator($this->toArray());
    }

    public function offsetExists(mixed $offset): bool
    {
        return is_int($offset) && $offset >= 0 && $offset < $this->count();
    }

    public function offsetGet(mixed $offset): mixed
    {
        $lines = $this->toArray();
        if (!is_int($offset) || !array_key_exists($offset, $lines)) {
            throw new OutOfRangeException(static::NATIVE . ": no line $offset");
        }
        return $lines[$offset];
    }

    public function offsetSet(mixed $offset, mixed $value): void
    {
        if ($offset === null) {
            $this->add((string)$value);
            return;
        }
        if (!$this->offsetExists($offset)) throw new OutOfRangeException(static::NATIVE . ": no line $offset");
        tstrings_setline($this->handle(), $offset, (string)$value);
    }

    public function offsetUnset(mixed $offset): void
    {
        $lines = $this->toArray();
        if (!is_int($offset) || !array_key_exists($offset, $lines)) return;
        array_splice($lines, $offset, 1);
        $this->setLines($lines);
    }
}

trait TCollectionMethods // implements: ArrayAccess, Countable, IteratorAggregate
{
    /** Appends a new item and gives it. */
    public function add(): TCollectionItem
    {
        return QuorvaleObject::wrap(collection_add($this->handle()));
    }

    /** Inserts a new item at a position (0 to count) and gives it. */
    public function insert(int $index): TCollectionItem
    {
        $h = collection_insert($this->handle(), $index);
        if (!$h) throw new OutOfRangeException(static::NATIVE . ": cannot insert at $index");
        return QuorvaleObject::wrap($h);
    }

    /** Removes every item. */
    public function clear(): void
    {
        collection_clear($this->handle());
    }

    /** Removes the item at a position; false when there is none. */
    public function delete(int $index): bool
    {
        return collection_delete($this->handle(), $index);
    }

    /** @return TCollectionItem[] the items in order */
    public function toArray(): array
    {
        $items = [];
        $h = $this->handle();
        for ($i = 0, $n = collection_count($h); $i < $n; $i++) $items[] = QuorvaleObject::wrap(collection_item($h, $i));
        return $items;
    }

    public function count(): int
    {
        return (int)collection_count($this->handle());
    }

    public function getIterator(): Iterator
    {
        return new ArrayIterator($this->toArray());
    }

    public function offsetExists(mixed $offset): bool
    {
        return is_int($offset) && collection_item($this->handle(), $offset) !== null;
    }

    public function offsetGet(mixed $offset): mixed
    {
        $h = is_int($offset) ? collection_item($this->handle(), $offset) : null;
        if ($h === null) throw new OutOfRangeException(static::NATIVE . ": no item $offset");
        return QuorvaleObject::wrap($h);
    }

    public function offsetSet(mixed $offset, mixed $value): void
    {
        throw new LogicException(static::NATIVE . ': items are made by add() or insert()');
    }

    public function offsetUnset(mixed $offset): void
    {
        if (is_int($offset)) collection_delete($this->handle(), $offset);
    }
}

trait TCollectionItemMethods
{
    /** The item's position in its collection. */
    public function index(): int
    {
        return (int)collection_index($this->handle());
    }

    /** Moves the item to a position in its collection (clamped to the ends). */
    public function moveTo(int $index): static
    {
        collection_index($this->handle(), $index);
        return $this;
    }

    /** The collection holding the item, or null. */
    public function collection(): ?TCollection
    {
        return QuorvaleObject::wrap(collection_of($this->handle()));
    }
}

trait TMenuItemMethods
{
    /** Appends an item (or a new one with a caption, a click handler and a short cut such as "Ctrl+S") below this one. */
    public function add(TMenuItem|string $item, ?callable $onClick = null, string $shortCut = ''): TMenuItem
    {
        $item = MenuBuilder::item($this, $item, $onClick, $shortCut);
        popup_additemex($this->handle(), $item->handle());
        return $item;
    }
}

trait TMainMenuMethods
{
    /** Appends a top-level item (or a new one with a caption and click handler) to the menu bar. */
    public function add(TMenuItem|string $item, ?callable $onClick = null, string $shortCut = ''): TMenuItem
    {
        $item = MenuBuilder::item($this, $item, $onClick, $shortCut);
        mainmenu_additem($this->handle(), $item->handle());
        return $item;
    }
}

trait TPopupMenuMethods
{
    /** Appends an item (or a new one with a caption, a click handler and a short cut) to the popup menu. */
    public function add(TMenuItem|string $item, ?callable $onClick = null, string $shortCut = ''): TMenuItem
    {
        $item = MenuBuilder::item($this, $item, $onClick, $shortCut);
        popup_additem($this->handle(), $item->handle());
        return $item;
    }

    /** Opens the menu at a screen point. */
    public function popup(int $x, int $y): void
    {
        popup_popup($this->handle(), $x, $y);
    }
}

trait TCustomListBoxMethods
{
    /** The selected line's index (-1 for none); sets it when given. */
    public function selected(?int $index = null): int
    {
        $h = $this->handle();
        if ($index !== null) tstrings_item_index($h, $index);
        return (int)tstrings_item_index($h, null);
    }
}

trait TCustomComboBoxMethods
{
    /** The selected line's index (-1 for none); sets it when given. */
    public function selected(?int $index = null): int
    {
        $h = $this->handle();
        if ($index !== null) tstrings_item_index($h, $index);
        return (int)tstrings_item_index($h, null);
    }
}

trait TPictureMethods
{
    /** Loads a picture file; the file's extension picks the format. */
    public function loadFromFile(string $file): static
    {
        picture_loadfile($this->handle(), $file);
        return $this;
    }

    /** Saves the picture's graphic in its own format. */
    public function saveToFile(string $file): static
    {
        picture_savefile($this->handle(), $file);
        return $this;
    }

    /** Removes the picture's graphic. */
    public function clear(): static
    {
        picture_clear($this->handle());
        return $this;
    }

    /** A new bitmap of the picture's image; the script frees it. */
    public function toBitmap(): TBitmap
    {
        return self::wrap(picture_bitmap($this->handle()), TBitmap::class);
    }

    /** Width and height of the picture in pixels; [0, 0] when it is empty. */
    public function size(): array
    {
        $bmp = picture_bitmap($this->handle());
        $data = bitmap_savestr($bmp);
        gui_destroy($bmp);
        if (strlen($data) < 26) return [0, 0];
        $d = unpack('Vw/Vh', $data, 18);
        return [$d['w'], abs($d['h'] << 32 >> 32)];
    }
}

trait TStreamMethods
{
    /** Reads up to $count bytes. */
    public function read(int $count): string
    {
        return (string)tstream_read($this->handle(), $count);
    }

    /** Writes bytes; returns how many were written. */
    public function write(string $bytes): int
    {
        return (int)tstream_write($this->handle(), $bytes, strlen($bytes));
    }

    /** Moves the position: origin 0 from the start, 1 from here, 2 from the end. */
    public function seek(int $offset, int $origin = 0): int
    {
        return (int)tstream_seek($this->handle(), $offset, $origin);
    }

    /** The position. */
    public function position(): int
    {
        return (int)tstream_get_position($this->handle());
    }

    /** The size in bytes. */
    public function size(): int
    {
        return (int)tstream_get_size($this->handle());
    }

    /** Everything from the start, leaving the position at the end. */
    public function contents(): string
    {
        $this->seek(0);
        return $this->read($this->size());
    }

    /** A new stream in memory. */
    public static function memory(): TMemoryStream
    {
        return QuorvaleObject::wrap(tmstream_create(), TMemoryStream::class);
    }
}

trait TApplicationMethods
{
    /** @var callable[] */
    private static array $terminateHandlers = [];

    /** The application object. */
    public static function instance(): static
    {
        return QuorvaleObject::wrap(get_application());
    }

    /** Adds a handler that runs when the program ends (in the order added). */
    public static function onTerminate(callable $handler): void
    {
        self::$terminateHandlers[] = $handler;
    }

    /**
     * Called by the host when the message loop has ended: runs the application's own
     * terminate handlers; one that throws does not stop the others.
     */
    public static function doTerminate(): void
    {
        $handlers = self::$terminateHandlers;
        self::$terminateHandlers = [];
        foreach ($handlers as $handler) {
            try {
                $handler();
            } catch (Throwable $e) {
                fwrite(STDERR, 'terminate handler: ' . $e->getMessage() . "\n");
            }
        }
    }

    /** Ends the message loop; the program then ends. */
    public static function terminate(): void
    {
        application_terminate();
    }

    /** Handles the pending window messages. */
    public static function processMessages(): void
    {
        application_processmessages();
    }

    /** The application's title (reads with null, sets otherwise). */
    public static function title(?string $title = null): string
    {
        if ($title !== null) application_set_title($title);
        return (string)application_get_title();
    }

    /** A message box; returns the button pressed. */
    public static function messageBox(string $text, string $caption = '', int $flags = 0): int
    {
        return (int)application_messagebox($text, $caption, $flags);
    }
}

trait TCustomTreeViewMethods
{
    /** The selected node, or null. */
    public function selected(): ?TTreeNode
    {
        return QuorvaleObject::wrap(tree_selected($this->handle()));
    }

    /** Makes the node the only selected one (null: none). */
    public function select(?TTreeNode $node): static
    {
        tree_select($this->handle(), $node?->handle());
        return $this;
    }

    /** The node at a point of the control, or null. */
    public function nodeAt(int $x, int $y): ?TTreeNode
    {
        return QuorvaleObject::wrap(tree_nodeat($this->handle(), $x, $y));
    }

    /** The tree as lines indented by TABs; replaces the nodes by such lines when given. */
    public function treeText(?string $text = null): string
    {
        $h = $this->handle();
        if ($text !== null) tree_loadstr($h, $text);
        return (string)tree_gettext($h);
    }

    /** Expands every node. */
    public function fullExpand(): void
    {
        tree_fullexpand($this->handle());
    }

    /** Collapses every node. */
    public function fullCollapse(): void
    {
        tree_fullcollapse($this->handle());
    }
}

trait TTreeNodesMethods // implements: Countable, IteratorAggregate
{
    /** Adds a node with a text below a parent node (null: at the top level) and gives it. */
    public function addChild(?TTreeNode $parent, string $text): TTreeNode
    {
        return QuorvaleObject::wrap(treenodes_command($this->handle(), 'addchild', $parent?->handle(), $text));
    }

    /** Adds a node with a text first below a parent node (null: at the top level). */
    public function addChildFirst(?TTreeNode $parent, string $text): TTreeNode
    {
        return QuorvaleObject::wrap(treenodes_command($this->handle(), 'addchildfirst', $parent?->handle(), $text));
    }

    /** Adds a node with a text after the last sibling of a node (null: at the top level). */
    public function add(?TTreeNode $sibling, string $text): TTreeNode
    {
        return QuorvaleObject::wrap(treenodes_command($this->handle(), 'add', $sibling?->handle(), $text));
    }

    /** Inserts a node with a text before a sibling node (null: at the end of the top level). */
    public function insert(?TTreeNode $sibling, string $text): TTreeNode
    {
        return QuorvaleObject::wrap(treenodes_command($this->handle(), 'insert', $sibling?->handle(), $text));
    }

    /** Deletes a node with its children. */
    public function delete(TTreeNode $node): void
    {
        treenodes_command($this->handle(), 'delete', $node->handle(), null);
    }

    /** Deletes every node. */
    public function clear(): void
    {
        treenodes_command($this->handle(), 'clear', null, null);
    }

    /** Holds back the view's updates until the matching endUpdate(). */
    public function beginUpdate(): void
    {
        treenodes_command($this->handle(), 'beginupdate', null, null);
    }

    /** Ends a beginUpdate(). */
    public function endUpdate(): void
    {
        treenodes_command($this->handle(), 'endupdate', null, null);
    }

    /** @return TTreeNode[] the top-level nodes in order */
    public function toArray(): array
    {
        return TreeNodeList::children($this->handle(), null);
    }

    /** The number of top-level nodes. */
    public function count(): int
    {
        return (int)treenodes_command($this->handle(), 'count', null, null);
    }

    public function getIterator(): Iterator
    {
        return new ArrayIterator($this->toArray());
    }
}

trait TTreeNodeMethods // implements: Countable, IteratorAggregate
{
    /** Adds a child node with a text after the others and gives it. */
    public function addChild(string $text): TTreeNode
    {
        return QuorvaleObject::wrap(treenodes_command($this->handle(), 'addchild', $this->handle(), $text));
    }

    /** The child at a position, or null. */
    public function child(int $index): ?TTreeNode
    {
        $h = $this->handle();
        return QuorvaleObject::wrap(treenodes_command($h, 'child', $h, $index));
    }

    /** @return TTreeNode[] the child nodes in order */
    public function children(): array
    {
        return TreeNodeList::children($this->handle(), $this->handle());
    }

    /** Deletes the node with its children. */
    public function delete(): void
    {
        $h = $this->handle();
        treenodes_command($h, 'delete', $h, null);
    }

    /** Deletes the node's children. */
    public function deleteChildren(): void
    {
        $h = $this->handle();
        treenodes_command($h, 'deletechildren', $h, null);
    }

    /** Moves the node with its children below another node (null: to the top level). */
    public function moveTo(?TTreeNode $parent): static
    {
        $h = $this->handle();
        treenodes_command($h, 'moveto', $parent?->handle(), $h);
        return $this;
    }

    /** Starts editing the text in place; false when it did not start. */
    public function editText(): bool
    {
        $h = $this->handle();
        return (bool)treenodes_command($h, 'edit', $h, null);
    }

    /** Ends an edit of the text in place, keeping the edited text unless cancelled. */
    public function endEdit(bool $cancel = false): void
    {
        $h = $this->handle();
        treenodes_command($h, 'endedit', $h, $cancel);
    }

    /** The texts from the top-level node down to this one. */
    public function path(): array
    {
        $texts = [];
        for ($n = $this; $n !== null; $n = $n->parent) array_unshift($texts, $n->text);
        return $texts;
    }

    /** The number of child nodes. */
    public function count(): int
    {
        $h = $this->handle();
        return (int)treenodes_command($h, 'count', $h, null);
    }

    public function getIterator(): Iterator
    {
        return new ArrayIterator($this->children());
    }
}

trait TCustomListViewMethods
{
    /** The first selected item, or null. */
    public function selected(): ?TListItem
    {
        return $this->selectedItems()[0] ?? null;
    }

    /** The item at a point of the control, or null. */
    public function itemAt(int $x, int $y): ?TListItem
    {
        return QuorvaleObject::wrap(listitems_command($this->handle(), 'itemat', $x, $y));
    }

    /** @return TListItem[] the selected items in order */
    public function selectedItems(): array
    {
        $h = $this->handle();
        $items = [];
        foreach (explode(',', (string)listitems_command($h, 'selected', null, null)) as $i) {
            if ($i !== '') $items[] = QuorvaleObject::wrap(listitems_command($h, 'get', (int)$i, null));
        }
        return $items;
    }
}

trait TListItemsMethods // implements: ArrayAccess, Countable, IteratorAggregate
{
    /** Appends an item with a caption, the texts of the further columns and an image; gives it. */
    public function add(string $caption = '', array $subItems = [], int $imageIndex = -1): TListItem
    {
        $item = QuorvaleObject::wrap(listitems_command($this->handle(), 'add', null, null));
        $item->caption = $caption;
        if ($subItems) $item->subItems = $subItems;
        if ($imageIndex >= 0) $item->imageIndex = $imageIndex;
        return $item;
    }

    /** Inserts a new item at a position and gives it. */
    public function insert(int $index): TListItem
    {
        return QuorvaleObject::wrap(listitems_command($this->handle(), 'insert', $index, null));
    }

    /** Removes the item at a position. */
    public function delete(int $index): void
    {
        listitems_command($this->handle(), 'delete', $index, null);
    }

    /** Removes every item. */
    public function clear(): void
    {
        listitems_command($this->handle(), 'clear', null, null);
    }

    /** Holds back the view's updates until the matching endUpdate(). */
    public function beginUpdate(): void
    {
        listitems_command($this->handle(), 'beginupdate', null, null);
    }

    /** Ends a beginUpdate(). */
    public function endUpdate(): void
    {
        listitems_command($this->handle(), 'endupdate', null, null);
    }

    /** The position of an item, -1 when it is not one of these. */
    public function indexOf(TListItem $item): int
    {
        return (int)listitems_command($this->handle(), 'indexof', $item->handle(), null);
    }

    /** @return TListItem[] the items in order */
    public function toArray(): array
    {
        $h = $this->handle();
        $items = [];
        for ($i = 0, $n = $this->count(); $i < $n; $i++) $items[] = QuorvaleObject::wrap(listitems_command($h, 'get', $i, null));
        return $items;
    }

    public function count(): int
    {
        return (int)listitems_command($this->handle(), 'count', null, null);
    }

    public function getIterator(): Iterator
    {
        return new ArrayIterator($this->toArray());
    }

    public function offsetExists(mixed $offset): bool
    {
        return is_int($offset) && $offset >= 0 && $offset < $this->count();
    }

    public function offsetGet(mixed $offset): mixed
    {
        if (!$this->offsetExists($offset)) throw new OutOfRangeException(static::NATIVE . ": no item $offset");
        return QuorvaleObject::wrap(listitems_command($this->handle(), 'get', $offset, null));
    }

    public function offsetSet(mixed $offset, mixed $value): void
    {
        throw new LogicException(static::NATIVE . ': items are made by add() or insert()');
    }

    public function offsetUnset(mixed $offset): void
    {
        if ($this->offsetExists($offset)) $this->delete($offset);
    }
}

trait TListItemMethods
{
    // The item's fields as properties: caption, subItems (an array of the further columns'
    // texts), imageIndex, stateIndex, indent, checked, focused, selected, index (read only).
    public function __get($name)
    {
        $key = strtolower($name);
        if (!in_array($key, ['caption', 'subitems', 'imageindex', 'stateindex', 'indent', 'checked', 'focused', 'selected', 'index'], true)) {
            return parent::__get($name);
        }
        $v = listitem_prop($this->handle(), $key, null);
        if ($key === 'subitems') return $v === '' ? [] : explode("\r\n", substr($v, 0, -2));
        return $v;
    }

    public function __set(string $name, mixed $value): void
    {
        $key = strtolower($name);
        $h = $this->handle();
        if ($key === 'selected') {
            listitems_selected($h, (int)listitem_prop($h, 'index', null), (bool)$value);
        } elseif (in_array($key, ['caption', 'subitems', 'imageindex', 'stateindex', 'indent', 'checked', 'focused'], true)) {
            if ($key === 'subitems') $value = implode("\r\n", (array)$value);
            listitem_prop($h, $key, $key === 'caption' || $key === 'subitems' ? (string)$value : $value);
        } else {
            parent::__set($name, $value);
        }
    }

    /** Starts editing the caption in place; false when it did not start. */
    public function editCaption(): bool
    {
        return (bool)listitem_command($this->handle(), 'editcaption');
    }

    /** Ends an edit of the caption without keeping it. */
    public function cancelEdit(): void
    {
        listitem_command($this->handle(), 'canceledit');
    }

    /** Removes the item from its list. */
    public function delete(): void
    {
        listitem_command($this->handle(), 'delete');
    }
}

trait TNxCustomInspectorMethods
{
    /** Adds a row of an item class (TNxTextItem, TNxCheckBoxItem …) under a parent row (null: a read-only top-level row), last or first, and gives it. */
    public function add(?TNxPropertyItem $parent, string $class, string $caption, bool $first = false): TNxPropertyItem
    {
        $h = $first
            ? vs_inspector_addfirst($this->handle(), $parent?->handle(), $class, $caption)
            : vs_inspector_add($this->handle(), $parent?->handle(), $class, $caption);
        if (!$h) throw new QuorvaleError("$class is no inspector item class");
        return QuorvaleObject::wrap($h);
    }

    /** Puts an existing row under a parent row (null: the top level), last or first. */
    public function place(TNxPropertyItem $item, ?TNxPropertyItem $parent = null, bool $last = true): static
    {
        vs_inspector_additem($this->handle(), $parent?->handle(), $item->handle(), $last ? 1 : 0);
        return $this;
    }

    /** The selected row's index in top-down order (-1 for none); selects that row when given (negative: none). */
    public function selectedIndex(?int $index = null): int
    {
        $h = $this->handle();
        if ($index !== null && vs_inspector_selectedindex($h, $index) === null && $index >= 0
            && vs_inspector_selectedindex($h, null) !== $index) {
            throw new OutOfRangeException("TNextInspector: no row $index");
        }
        return (int)vs_inspector_selectedindex($h, null);
    }

    /** Selects the first row. */
    public function unfocus(): void
    {
        vs_inspector_unfocus($this->handle());
    }

    /** Shows an object's published properties as rows; edits are written back to the object (see ObjectInspector). */
    public function inspect(QuorvaleObject|int|null $object, ?callable $onChange = null): ObjectInspector
    {
        $view = new ObjectInspector($this, $onChange);
        $view->show($object);
        return $view;
    }
}

trait TNxPropertyItemMethods
{
    /** Adds a child row of an item class and gives it. */
    public function add(string $class, string $caption): TNxPropertyItem
    {
        $h = vs_item_add($this->handle(), $class, $caption);
        if (!$h) throw new QuorvaleError("$class is no inspector item class");
        return QuorvaleObject::wrap($h);
    }

    /** @return string[] the row's lines (a list row's choices); replaces them when given */
    public function lines(?array $lines = null): array
    {
        $h = $this->handle();
        if ($lines !== null) vs_item_lines($h, implode("\n", $lines));
        $text = (string)vs_item_lines($h, null);
        return $text === '' ? [] : explode("\r\n", substr($text, 0, -2));
    }

    /** Reads (null value) or sets one attribute of the caption font or the value font: color, name, size, charset, style. */
    public function font(string $attribute, mixed $value = null, bool $valueFont = false): mixed
    {
        return vs_item_font($this->handle(), $attribute, $value, $valueFont);
    }
}

trait TCategoryButtonsMethods
{
    /** Adds a category with a caption (at a position when given) and gives it. */
    public function addCategory(string $caption, ?int $index = null): TButtonCategory
    {
        $cats = categorybtns_categories($this->handle());
        $h = $index === null ? btncatigories_add($cats) : btncatigories_insert($cats, $index);
        if (!$h) throw new OutOfRangeException("TCategoryButtons: cannot insert at $index");
        $category = QuorvaleObject::wrap($h);
        $category->caption = $caption;
        return $category;
    }

    /** The selected button, or null. */
    public function selected(): ?TButtonItem
    {
        return QuorvaleObject::wrap(categorybtns_selected($this->handle()));
    }

    /** Clears the selection. */
    public function unselect(): void
    {
        categorybtns_unselect($this->handle());
    }

    /** Sets the image list the buttons take their images from (null: none). */
    public function useImages(?TCustomImageList $images): static
    {
        categorybtns_images($this->handle(), $images?->handle());
        return $this;
    }
}

trait TButtonCategoryMethods
{
    /** Appends a button with a caption, a click handler and an image index, and gives it. */
    public function addButton(string $caption, ?callable $onClick = null, int $imageIndex = -1): TButtonItem
    {
        $button = QuorvaleObject::wrap(btncatigories_addbutton($this->handle()));
        $button->caption = $caption;
        $button->imageIndex = $imageIndex;
        if ($onClick !== null) $button->onClick = $onClick;
        return $button;
    }
}

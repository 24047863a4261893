<?php
// The base of every toolkit class: the object handle, identity, properties through the
// property engine, events as properties, ownership and freeing.

/** A toolkit operation failed (a value the property refuses, an event that cannot be bound …). */
class QuorvaleError extends RuntimeException
{
}

/** The native object behind a PHP object is gone: freed by the script, its owner or the host. */
class QuorvaleFreedError extends QuorvaleError
{
}

abstract class QuorvaleObject extends QuorvaleNative
{
    const NATIVE = 'TObject';
    const REGISTERED = false;
    /**
     * Published properties: lower-case name => [name, kind letter, class of an object property
     * or 'TNotifyEvent' for an event that passes only the sender].
     */
    const PROPS = [];

    /** The native object's handle; 0 once this object knows it was freed. */
    protected int $h = 0;

    /** @var array<int, QuorvaleObject> the PHP object of each live handle */
    private static array $live = [];
    /** @var array<int, array<string, callable>> callables bound through event properties */
    private static array $events = [];
    /** @var array<string, ReflectionClass> */
    private static array $reflection = [];

    /**
     * Creates the native object of this class (or of the nearest toolkit class a script class
     * extends) with the given owner. A control created with a windowed owner is placed on it.
     */
    public function __construct(?QuorvaleObject $owner = null)
    {
        $native = static::NATIVE;
        $h = gui_create($native, $owner ? $owner->handle() : 0);
        if (!$h) throw new QuorvaleError("$native cannot be created by scripts");
        $this->h = $h;
        self::$live[$h] = $this;
        if ($owner instanceof TWinControl && $this instanceof TControl) gui_parent($h, $owner->h);
    }

    /** Makes this the PHP object of a handle created by a subclass's own constructor. */
    protected function adopt(int $h): void
    {
        if (!$h) throw new QuorvaleError(static::NATIVE . ' could not be created');
        $this->h = $h;
        self::$live[$h] = $this;
    }

    /**
     * The PHP object of a handle: the same object for the same handle while the native object
     * lives; null for 0 and for a freed handle. $class names the PHP class to use when the
     * handle has no PHP object yet (by default the one named like its native class).
     */
    public static function wrap(int|string|null $h, ?string $class = null): ?QuorvaleObject
    {
        $h = (int)$h;
        if ($h === 0) return null;
        $native = gui_class($h);
        if ($native === '') {
            self::forget($h);
            return null;
        }
        if (isset(self::$live[$h])) return self::$live[$h];
        $class ??= self::classFor($native, $h);
        $obj = (self::$reflection[$class] ??= new ReflectionClass($class))->newInstanceWithoutConstructor();
        $obj->h = $h;
        return self::$live[$h] = $obj;
    }

    // The library class of a native class name: itself, or the nearest known ancestor.
    private static function classFor(string $native, int $h): string
    {
        if (class_exists($native) && is_subclass_of($native, self::class)) return $native;
        foreach (['TForm', 'TWinControl', 'TControl', 'TComponent', 'TPersistent'] as $base) {
            if (class_exists($base) && gui_is($h, $base)) return $base;
        }
        return QuorvaleAnyObject::class;
    }

    /** The native handle; throws QuorvaleFreedError when the object is gone. */
    public function handle(): int
    {
        if ($this->h === 0 || gui_class($this->h) === '') $this->gone();
        return $this->h;
    }

    /** True while the native object lives. */
    public function alive(): bool
    {
        return $this->h !== 0 && gui_class($this->h) !== '';
    }

    /** The native class name. */
    public function className(): string
    {
        return gui_class($this->handle());
    }

    /** True when the object is of the named toolkit class or derives from it. */
    public function is(string $class): bool
    {
        return gui_is($this->handle(), $class);
    }

    /** Frees the native object and everything it owns, with its event bindings. */
    public function free(): void
    {
        if ($this->h === 0) return;
        $h = $this->handle();
        gui_destroy($h);
        self::forget($h);
        self::sweep();
    }

    // Drops the records of a handle whose object is gone.
    private static function forget(int $h): void
    {
        if (isset(self::$live[$h])) self::$live[$h]->h = 0;
        unset(self::$live[$h], self::$events[$h]);
    }

    /** Drops the PHP side of objects that were freed natively (by an owner, or by the host). */
    public static function sweep(): void
    {
        foreach (self::$live as $h => $obj) {
            if (gui_class($h) === '') self::forget($h);
        }
        foreach (self::$events as $h => $unused) {
            if (!isset(self::$live[$h]) && gui_class($h) === '') unset(self::$events[$h]);
        }
    }

    /** @return never */
    protected function gone(): void
    {
        throw new QuorvaleFreedError(static::NATIVE . ' object was freed; it can no longer be used');
    }

    // ---- properties ----------------------------------------------------------------------

    // The common read is one lookup of the property's kind and one native call; names in
    // other spellings, events, objects and freed handles take readProperty().
    public function __get($name)
    {
        $p = static::PROPS[$name] ?? null;
        if ($p !== null) {
            $k = $p[1];
            if ($k === 'i' || $k === 's' || $k === 'e') {
                return gui_propGet($this->h, $p[0]) ?? $this->readProperty($name);
            }
            if ($k === 'b') {
                $v = gui_propGet($this->h, $p[0]);
                if ($v !== null) return $v === 'True';
            }
        }
        return $this->readProperty($name);
    }

    // Every read but a plain value of a property named as published.
    private function readProperty(string $name): mixed
    {
        $p = static::PROPS[$name] ?? static::PROPS[strtolower($name)] ?? null;
        if ($p === null) return $this->otherProperty($name);
        switch ($p[1]) {
            case 'b':
                $v = gui_propGet($this->h, $p[0]);
                if ($v === null) break;
                return $v === 'True';
            case 'S':
                $v = gui_propGet($this->h, $p[0]);
                if ($v === null) break;
                return $v === '' ? [] : explode(',', $v);
            case 'o':
                $v = gui_propGet($this->h, $p[0]);
                if ($v === null) break;
                return $v ? self::wrap($v) : null;
            case 'm':
                if ($this->h === 0) break;
                return self::$events[$this->h][strtolower($name)] ?? null;
            case 'x':
                $this->handle();
                throw new QuorvaleError(static::NATIVE . '.' . $p[0] . ' cannot be read from scripts');
            default:
                $v = gui_propGet($this->h, $p[0]);
                if ($v === null) break;
                return $v;
        }
        $this->handle();
        return null;
    }

    public function __set(string $name, mixed $value): void
    {
        $p = static::PROPS[$name] ?? static::PROPS[strtolower($name)] ?? null;
        if ($p === null) {
            if (strcasecmp($name, 'parent') === 0) {
                $this->setParent($value);
                return;
            }
            if ($this->h !== 0 && gui_propExists($this->h, $name)) {
                $p = [$name, 'v'];
            } else {
                $this->handle();
                throw new QuorvaleError('Undefined property ' . static::NATIVE . '::$' . $name);
            }
        }
        switch ($p[1]) {
            case 'm':
                $this->setEvent($p[0], strtolower($name), $value, isset($p[2]));
                return;
            case 'o':
                $this->setObject($p, $value);
                return;
            case 'S':
                if (is_array($value)) $value = implode(',', $value);
                break;
            case 'b':
                $value ??= false;
                break;
            case 's':
                $value ??= '';
                break;
        }
        if ($value !== null && !is_scalar($value)) {
            $this->handle();
            throw new QuorvaleError('Cannot set ' . static::NATIVE . '.' . $p[0] . ' to a value of type ' . get_debug_type($value));
        }
        if (gui_propSet($this->h, $p[0], $value) !== true) {
            $this->handle();
            throw new QuorvaleError('Cannot set ' . static::NATIVE . '.' . $p[0] . ' to ' . var_export($value, true));
        }
    }

    public function __isset(string $name): bool
    {
        $p = static::PROPS[strtolower($name)] ?? null;
        if ($p !== null) return $this->readProperty($name) !== null;
        return $this->h !== 0 && (gui_propExists($this->h, $name) || find_component($this->h, $name));
    }

    // A name that is not a published property of the class: a property the class gained
    // after the library was generated, else a component the object owns with that name.
    private function otherProperty(string $name): mixed
    {
        $h = $this->handle();
        $lower = strtolower($name);
        if ($lower === 'parent') return self::wrap(gui_parent($h, -1));
        if ($lower === 'owner') return self::wrap(gui_owner($h));
        if (gui_propExists($h, $name)) {
            $type = gui_propType($h, $name);
            $v = gui_propGet($h, $name);
            return $type === 7 ? self::wrap($v) : $v;
        }
        $owned = find_component($h, $name);
        if ($owned) return self::wrap($owned);
        throw new QuorvaleError('Undefined property ' . static::NATIVE . '::$' . $name);
    }

    // Object properties: the parent through the parent functions; any other object property
    // takes the published values of an object of its class.
    private function setObject(array $p, mixed $value): void
    {
        $h = $this->handle();
        if ($value !== null && !$value instanceof QuorvaleObject) {
            throw new QuorvaleError('Cannot set ' . static::NATIVE . '.' . $p[0] . ' to a value of type ' . get_debug_type($value));
        }
        if (strcasecmp($p[0], 'Parent') === 0) {
            $this->setParent($value);
            return;
        }
        $target = self::wrap(gui_propGet($h, $p[0]));
        // A property that refers to a component (a form's menu, a control's popup menu) is
        // set to the object itself; one holding a font, margins … takes a copy of the value.
        $reference = $target instanceof TComponent || $value instanceof TComponent;
        if ($reference || $value === null) {
            if (gui_propSetObject($h, $p[0], $value?->handle()) === true) return;
            if ($reference) {
                throw new QuorvaleError('Cannot set ' . static::NATIVE . '.' . $p[0] . ' to ' . ($value ? $value::NATIVE : 'null'));
            }
        }
        if ($value === null || $target === null || !$value->is($target->className())) {
            throw new QuorvaleError('Cannot set ' . static::NATIVE . '.' . $p[0] . ': give an object of its class');
        }
        $target->assign($value);
    }

    // The parent of a control: a windowed control, or null to take it off its parent.
    private function setParent(mixed $parent): void
    {
        $h = $this->handle();
        if ($parent !== null && !$parent instanceof TWinControl) {
            throw new QuorvaleError('The parent of ' . static::NATIVE . ' must be a windowed control, not ' . get_debug_type($parent));
        }
        if (!$this instanceof TControl) throw new QuorvaleError(static::NATIVE . ' is not a control and has no parent');
        gui_parent($h, $parent ? $parent->handle() : 0);
    }

    /** The parent control (null when none). */
    public function parent(): ?TWinControl
    {
        return self::wrap(gui_parent($this->handle(), -1));
    }

    /** Copies the published values (not objects or events) of another object of the same class. */
    public function assign(QuorvaleObject $source): void
    {
        $h = $this->handle();
        $from = $source->handle();
        foreach (static::PROPS as $p) {
            if (strpbrk($p[1], 'omx') !== false) continue;
            if ($this instanceof TComponent && strcasecmp($p[0], 'Name') === 0) continue;
            $v = gui_propGet($from, $p[0]);
            if ($v !== null) gui_propSet($h, $p[0], $v);
        }
    }

    // ---- events --------------------------------------------------------------------------

    private function setEvent(string $name, string $key, mixed $fn, bool $senderOnly = false): void
    {
        $h = $this->handle();
        if ($fn === null) {
            event_set($h, $name, null);
            unset(self::$events[$h][$key]);
            return;
        }
        if (!is_callable($fn)) {
            throw new QuorvaleError(static::NATIVE . '.' . $name . ' takes a callable or null, not ' . get_debug_type($fn));
        }
        $class = static::class;
        $call = $senderOnly
            ? static fn ($sender) => $fn(self::$live[$sender] ?? self::wrap($sender, $class))
            : static function ($sender, &...$args) use ($fn, $class) {
                return $fn(self::$live[$sender] ?? self::wrap($sender, $class), ...$args);
            };
        if (event_set($h, $name, $call) !== true) {
            throw new QuorvaleError(static::NATIVE . '.' . $name . ' is not an event scripts can bind');
        }
        self::$events[$h][$key] = $fn;
    }

    /** Fires an event of this object from the script, as the toolkit would. */
    public function fire(string $event, array $args = []): void
    {
        event_run($this->handle(), $event, array_values($args));
    }

    // ---- ownership -----------------------------------------------------------------------

    /** The owner (null when none). */
    public function owner(): ?QuorvaleObject
    {
        return self::wrap(gui_owner($this->handle()));
    }

    /** The component this one owns with that name (case-insensitive), or null. */
    public function find(string $name): ?QuorvaleObject
    {
        $found = find_component($this->handle(), $name);
        return $found ? self::wrap($found) : null;
    }

    /** @return QuorvaleObject[] the components this one owns, in order */
    public function components(): array
    {
        $h = $this->handle();
        $out = [];
        $n = (int)component_count($h);
        for ($i = 0; $i < $n; $i++) $out[] = self::wrap(component_by_id($h, $i));
        return $out;
    }

    /** @return TControl[] the child controls of a windowed control, in order */
    public function controls(): array
    {
        $h = $this->handle();
        $out = [];
        $n = (int)control_count($h);
        for ($i = 0; $i < $n; $i++) $out[] = self::wrap(control_by_id($h, $i));
        return $out;
    }

    /** @return string[] the names of the published properties */
    public function propertyNames(): array
    {
        return array_values(array_filter(explode("\r\n", gui_propList($this->handle(), 0)), 'strlen'));
    }

    public function __debugInfo(): array
    {
        return ['class' => static::NATIVE, 'handle' => $this->h, 'alive' => $this->alive()];
    }
}

/** An object of a native class the library has no class for. */
final class QuorvaleAnyObject extends QuorvaleObject
{
}

/** Menu items made from a caption: owned by the menu's owner, like the designer's. */
final class MenuBuilder
{
    public static function item(QuorvaleObject $menu, TMenuItem|string $item, ?callable $onClick, string $shortCut): TMenuItem
    {
        if (is_string($item)) {
            $caption = $item;
            $item = new TMenuItem($menu->owner() ?? $menu);
            $item->caption = $caption;
        }
        if ($onClick !== null) $item->onClick = $onClick;
        if ($shortCut !== '') {
            $code = (int)text_to_shortcut($shortCut);
            if ($code === 0) throw new QuorvaleError("Unknown short cut \"$shortCut\"");
            $item->shortCut = $code;
        }
        return $item;
    }
}

/**
 * An inspector showing one object's published properties: a row per property by its kind (a
 * check box for booleans, a colour for colours, a number for integers, text for the rest,
 * the properties of a sub-object such as Font below its row), read with gui_propGet. An edit
 * is written back with gui_propSet; a value the object refuses is refused in the inspector
 * too. $onChange is called as fn(int $object, string $property, mixed $value) after a write.
 */
final class ObjectInspector
{
    /** @var array<int, array{0: int, 1: string, 2: int}> item handle => [object, property, kind] */
    private array $rows = [];
    private int $inspector;
    private int $scratch = 0;
    private ?int $object = null;
    /** @var callable|null */
    private $onChange;

    public function __construct(TNextInspector|int $inspector, ?callable $onChange = null)
    {
        $this->inspector = $inspector instanceof QuorvaleObject ? $inspector->handle() : $inspector;
        $this->onChange = $onChange;
        $self = $this;
        event_set($this->inspector, 'OnEdit', static function ($sender, $item, $value, &$accept) use ($self) {
            $accept = $self->write((int)$item, (string)$value);
        });
        event_set($this->inspector, 'OnChange', static function ($sender, $item) use ($self) {
            $self->changed((int)$item);
        });
    }

    /** The object shown, or null. */
    public function object(): ?int
    {
        return $this->object;
    }

    /** Shows another object's properties (null: none), replacing the rows shown before. */
    public function show(QuorvaleObject|int|null $object): void
    {
        $this->clear();
        $h = $object instanceof QuorvaleObject ? $object->handle() : (int)$object;
        if ($h === 0 || gui_class($h) === '') return;
        $this->object = $h;
        $top = vs_inspector_add($this->inspector, null, 'TNxTextItem', gui_class($h));
        $this->rows[$top] = [$h, '', -1];
        $this->addRows($top, $h, true);
    }

    /** Reads every shown value from the object again. */
    public function refresh(): void
    {
        foreach ($this->rows as $item => [$obj, $prop, $kind]) {
            if ($prop === '' || gui_class($item) === '' || gui_class($obj) === '') continue;
            $text = $this->text($obj, $prop, $kind);
            if ($text !== null && gui_propGet($item, 'Value') !== $text) gui_propSet($item, 'Value', $text);
        }
    }

    /** The row showing a property of the object (a sub-object's as "Font.Size"), or 0. */
    public function rowOf(string $path): int
    {
        foreach ($this->rows as $item => $row) {
            if (strcasecmp($this->pathOf($item), $path) === 0) return $item;
        }
        return 0;
    }

    /** Takes the rows away. */
    public function clear(): void
    {
        foreach (array_keys($this->rows) as $item) {
            if (gui_class($item) !== '') gui_destroy($item);
        }
        $this->rows = [];
        $this->object = null;
    }

    /** @internal OnEdit: writes the value; false when the object refuses it. */
    public function write(int $item, string $value): bool
    {
        if (!isset($this->rows[$item])) return true;
        [$obj, $prop, $kind] = $this->rows[$item];
        if ($prop === '' || gui_class($obj) === '') return false;
        $native = match ($kind) {
            3 => gui_propGet($obj, $prop) === 'True' || gui_propGet($obj, $prop) === 'False' ? strcasecmp($value, 'True') === 0 : $value,
            1, 16 => $this->isColor($prop) ? $this->color($value) : (is_numeric($value) ? (int)$value : null),
            4 => is_numeric($value) ? (float)$value : null,
            default => $value,
        };
        if ($native === null) return false;
        $ok = gui_propSet($obj, $prop, $native) === true;
        if ($ok && $this->onChange) ($this->onChange)($obj, $prop, gui_propGet($obj, $prop));
        return $ok;
    }

    /** @internal OnChange: shows the value as the object now has it. */
    public function changed(int $item): void
    {
        if (!isset($this->rows[$item]) || gui_class($item) === '') return;
        [$obj, $prop, $kind] = $this->rows[$item];
        if ($prop === '' || gui_class($obj) === '') return;
        $text = $this->text($obj, $prop, $kind);
        if ($text !== null && gui_propGet($item, 'Value') !== $text) gui_propSet($item, 'Value', $text);
    }

    private function addRows(int $parent, int $obj, bool $deep): void
    {
        foreach (array_filter(explode("\r\n", gui_propList($obj, 0)), 'strlen') as $prop) {
            $kind = gui_propType($obj, $prop);
            if ($kind === 8 || $kind <= 0) continue;
            if ($kind === 7) {
                $sub = (int)gui_propGet($obj, $prop);
                // Sub-objects (a font, size limits) open below their row; components show their name.
                if ($sub !== 0 && $deep && !gui_is($sub, 'TComponent')) {
                    $item = vs_item_add($parent, 'TNxTextItem', $prop);
                    gui_propSet($item, 'ReadOnly', true);
                    gui_propSet($item, 'Expanded', false);
                    gui_propSet($item, 'Value', '(' . gui_class($sub) . ')');
                    $this->rows[$item] = [$sub, '', -1];
                    $this->addRows($item, $sub, false);
                } elseif ($sub === 0 || gui_is($sub, 'TComponent')) {
                    $item = vs_item_add($parent, 'TNxTextItem', $prop);
                    gui_propSet($item, 'ReadOnly', true);
                    gui_propSet($item, 'Value', $sub ? (string)gui_propGet($sub, 'Name') : '');
                    $this->rows[$item] = [$obj, '', -1];
                }
                continue;
            }
            $value = gui_propGet($obj, $prop);
            $class = match (true) {
                $kind === 3 && ($value === 'True' || $value === 'False') => 'TNxCheckBoxItem',
                ($kind === 1 || $kind === 16) && $this->isColor($prop) => 'TNxColorItem',
                $kind === 1 || $kind === 16 => 'TNxSpinItem',
                default => 'TNxTextItem',
            };
            $item = vs_item_add($parent, $class, $prop);
            if ($item === 0) continue;
            if ($class === 'TNxColorItem') gui_propSet($item, 'Color', (int)$value);
            elseif ($class === 'TNxSpinItem') {
                gui_propSet($item, 'Min', -2147483648.0);
                gui_propSet($item, 'Max', 2147483647.0);
                gui_propSet($item, 'Value', (string)$value);
            } else gui_propSet($item, 'Value', (string)$this->text($obj, $prop, $kind));
            $this->rows[$item] = [$obj, $prop, $kind];
        }
    }

    private function text(int $obj, string $prop, int $kind): ?string
    {
        $v = gui_propGet($obj, $prop);
        if ($v === null) return null;
        if (($kind === 1 || $kind === 16) && $this->isColor($prop)) {
            $s = $this->scratch();
            gui_propSet($s, 'Color', (int)$v);
            return gui_propGet($s, 'Value');
        }
        return is_bool($v) ? ($v ? 'True' : 'False') : (string)$v;
    }

    private function isColor(string $prop): bool
    {
        return (bool)preg_match('/colou?r$/i', $prop);
    }

    // A colour's number from its text (clRed, $000000FF, a number), read by a colour row.
    private function color(string $text): ?int
    {
        $s = $this->scratch();
        gui_propSet($s, 'Color', 0x7FFFFFFF);
        gui_propSet($s, 'Value', $text);
        $c = (int)gui_propGet($s, 'Color');
        if ($c === 0x7FFFFFFF && strcasecmp(trim($text), '$7FFFFFFF') !== 0) return null;
        return $c;
    }

    private function scratch(): int
    {
        if ($this->scratch === 0 || gui_class($this->scratch) === '') {
            $this->scratch = gui_create('TNxColorItem', gui_owner($this->inspector));
        }
        return $this->scratch;
    }

    private function pathOf(int $item): string
    {
        $path = (string)gui_propGet($item, 'Caption');
        for ($p = (int)gui_propGet($item, 'ParentItem'); $p !== 0 && (int)gui_propGet($p, 'Level') > 0; $p = (int)gui_propGet($p, 'ParentItem')) {
            $path = gui_propGet($p, 'Caption') . '.' . $path;
        }
        return $path;
    }
}

<?php
// Generated from docs/functions/*.txt and the function tables by tests/tools/writefunctions.cpp;
// do not edit: cmake --build build --target functionref
//
// Declarations of the host's native functions and constants for editors and language
// servers (add phplib/stubs to their include paths). Never include this file: the host
// defines all of it natively.

// Colours: 0xBBGGRR; the system colours are 0xFF000000 + their index; clNone is no colour.
const clBlack = 0x000000;
const clMaroon = 0x000080;
const clGreen = 0x008000;
const clOlive = 0x008080;
const clNavy = 0x800000;
const clPurple = 0x800080;
const clTeal = 0x808000;
const clGray = 0x808080;
const clSilver = 0xC0C0C0;
const clRed = 0x0000FF;
const clLime = 0x00FF00;
const clYellow = 0x00FFFF;
const clBlue = 0xFF0000;
const clFuchsia = 0xFF00FF;
const clAqua = 0xFFFF00;
const clWhite = 0xFFFFFF;
const clScrollBar = -16777216;  // 0xFF000000
const clBackground = -16777215;  // 0xFF000001
const clActiveCaption = -16777214;  // 0xFF000002
const clInactiveCaption = -16777213;  // 0xFF000003
const clMenu = -16777212;  // 0xFF000004
const clWindow = -16777211;  // 0xFF000005
const clWindowFrame = -16777210;  // 0xFF000006
const clMenuText = -16777209;  // 0xFF000007
const clWindowText = -16777208;  // 0xFF000008
const clCaptionText = -16777207;  // 0xFF000009
const clActiveBorder = -16777206;  // 0xFF00000A
const clInactiveBorder = -16777205;  // 0xFF00000B
const clAppWorkSpace = -16777204;  // 0xFF00000C
const clHighlight = -16777203;  // 0xFF00000D
const clHighlightText = -16777202;  // 0xFF00000E
const clBtnFace = -16777201;  // 0xFF00000F
const clBtnShadow = -16777200;  // 0xFF000010
const clGrayText = -16777199;  // 0xFF000011
const clBtnText = -16777198;  // 0xFF000012
const clInactiveCaptionText = -16777197;  // 0xFF000013
const clBtnHighlight = -16777196;  // 0xFF000014
const cl3DDkShadow = -16777195;  // 0xFF000015
const cl3DLight = -16777194;  // 0xFF000016
const clInfoText = -16777193;  // 0xFF000017
const clInfoBk = -16777192;  // 0xFF000018
const clNone = 0x1FFFFFFF;

// ---- Engine host

/**
 * Runs PHP code on the main engine, as if it were a file of its own; what it prints goes nowhere.
 *
 * Code without an opening tag runs as plain PHP. The call returns when the code has finished.
 * Errors: Errors in the code are reported through the host's error path (the fatal handler or the error box).
 *
 * @param string $code
 * @return null
 */
function runcode($code) {}

/**
 * Names the function that receives engine errors instead of the host's error box; an empty name removes it.
 *
 * The handler is called as handler(int $type, string $message, string $file, int $line), on the thread whose code raised the error.
 *
 * @param string $function
 * @return null
 */
function set_fatal_handler($function) {}

/**
 * Shows the text in a modal message box and returns when it is closed.
 *
 * In unattended mode the box is written to standard error as a "[message]" line instead.
 *
 * @param string $text
 * @return null
 */
function __message($text) {}

/**
 * Shows the product's about text in a modal box when name is "Quorvale" or "Tarnwick"; any other name does nothing.
 *
 * Errors: The argument must be a string or null; another kind is refused with "Wrong parameter type".
 *
 * @param string $name
 * @return null
 */
function __copyright($name) {}

/**
 * The time the executable was built, as a date value (days since 30 December 1899, the fraction the time of day, local time).
 *
 * @return float
 */
function getbuildtime() {}

/**
 * Resources are not kept in the executable: always returns false.
 *
 * @param mixed $name
 * @return bool
 */
function getresource($name) {}

// ---- Encoded code and Base64

/**
 * Reads the whole file and runs its text on the main engine (as runcode() does); "\" in the path is taken as "/".
 *
 * Errors: A file that cannot be read ends the call with null.
 *
 * @param string $path
 * @return null
 */
function include_enc($path) {}

/**
 * Reads the whole file, decodes it from Base64 and runs the result on the main engine.
 *
 * Errors: A file that cannot be read ends the call with null.
 *
 * @param string $path
 * @return null
 */
function include_enc2($path) {}

/**
 * Reads the whole file and drops its contents; kept for old scripts.
 *
 * @param string $path
 * @return null
 */
function include_encode($path) {}

/**
 * Returns the text Base64-encoded, or unchanged when mode is the host's gate number.
 *
 * @param string $text
 * @param int $mode
 * @return string
 */
function include_get($text, $mode) {}

/**
 * Base64-encodes data when gate is the host's encode gate string; otherwise returns data unchanged.
 *
 * @param string $data
 * @param string $gate
 * @return string
 */
function b64_encode($data, $gate) {}

/**
 * Base64-decodes data when gate is the host's decode gate string; otherwise returns data unchanged.
 *
 * @param string $data
 * @param string $gate
 * @return string
 */
function b64_decode($data, $gate) {}

/**
 * For the name "__incCode": the code line that declares the host's usual globals ($APPLICATION, $SCREEN, $_c, $progDir, $_PARAMS, $argv) global.
 *
 * Any other name gives null.
 *
 * @param string $name
 * @return string|null
 */
function enc_getvalue($name) {}

// ---- Characters

/**
 * Encodes one UTF-16 code unit (the low 16 bits of code) in UTF-8.
 *
 * Returns one to three bytes; u8chr(0x20AC) is the euro sign.
 *
 * @param int $code
 * @return string
 */
function u8chr($code) {}

// ---- Events

/**
 * Adds a callback to the object's event; earlier callbacks stay bound and all run in order.
 *
 * Returns true when bound, false when the object has no such event, null for the handle 0.
 *
 * @param int $object
 * @param string $event
 * @param callable $callback
 * @return bool|null
 */
function event_add($object, $event, $callback) {}

/**
 * Makes the callback the event's only callback; null unbinds every callback of the event.
 *
 * A thread's OnExecute callback runs in the thread itself.
 * Returns true when done, false when the object has no such event, null for the handle 0.
 *
 * @param int $object
 * @param string $event
 * @param callable|null $callback
 * @return bool|null
 */
function event_set($object, $event, $callback) {}

/**
 * The first callback bound to the object's event, or null when none is bound or the handle is 0.
 *
 * @param int $object
 * @param string $event
 * @return mixed
 */
function event_get($object, $event) {}

/**
 * Fires the event from the script as the object would, with the array's values (keys 0 to n-1) as the event arguments.
 *
 * Integers, floats, booleans and strings keep their kind; any other value is passed as 0. A value that is not an array fires it without arguments.
 *
 * @param int $object
 * @param string $event
 * @param array $args
 * @return null
 */
function event_run($object, $event, $args) {}

/**
 * Sets extra values passed to every callback of the event after its own arguments; a value that is not an array leaves them unchanged.
 *
 * @param int $object
 * @param string $event
 * @param array $args
 * @return null
 */
function event_args($object, $event, $args) {}

// ---- Objects and components

/**
 * Creates a component of the registered class (such as "TButton") owned by owner: -1 the application, null no owner, else the owner's handle.
 *
 * A new control has no parent and stays hidden on screen until it gets one (cntr_parent()).
 * Returns the new handle; 0 when the class is not registered, is not a component class, or creation fails.
 * Errors: The class must be a string or null; another kind is refused with "Wrong parameter type".
 *
 * @param string $class
 * @param int|null $owner
 * @return int
 */
function component_create($class, $owner) {}

/**
 * As component_create(), with owner 0 meaning no owner.
 *
 * Returns the new handle, or 0.
 *
 * @param string $class
 * @param int $owner
 * @return int
 */
function gui_create($class, $owner) {}

/**
 * Frees the object and, for a component, everything it owns; its script handle becomes invalid. Failures are ignored.
 *
 * Its event bindings stay registered; gui_destroy() removes them too.
 *
 * @param int $object
 * @return null
 */
function obj_free($object) {}

/**
 * Removes the object's event bindings and frees it (with everything it owns).
 *
 * Returns true, or false for the handle 0.
 *
 * @param int $object
 * @return bool
 */
function gui_destroy($object) {}

/**
 * Queues the object's destruction for the main thread, which unbinds its events and frees it at its next command tick; for script threads.
 *
 * Returns true, or false for the handle 0.
 *
 * @param int $object
 * @return bool
 */
function gui_safeDestroy($object) {}

/**
 * With parent null: reads the control's parent. Otherwise makes parent (a windowed control) the control's parent; 0 takes it off its parent.
 *
 * Returns the parent's handle (0 when none) when reading; null when setting.
 * Errors: A control argument that is not a control, or a parent that is not a windowed control, gives null.
 *
 * @param int $control
 * @param int|null $parent
 * @return int|null
 */
function cntr_parent($control, $parent) {}

/**
 * With parent -1: reads the control's parent. Otherwise makes parent (a windowed control, 0 for none) its parent.
 *
 * Returns the parent's handle when reading; 0 otherwise, and 0 for an object that is not a control.
 *
 * @param int $control
 * @param int $parent
 * @return int
 */
function gui_parent($control, $parent) {}

/**
 * The handle of the component's owner; 0 when it has none.
 *
 * @param int $component
 * @return int
 */
function cntr_owner5($component) {}

/**
 * The handle of the component's owner; 0 for no owner or an object that is not a component.
 *
 * @param int $component
 * @return int
 */
function gui_owner($component) {}

/**
 * The component's name.
 *
 * @param int $component
 * @return string
 */
function component_name($component) {}

/**
 * The component's position in its owner's component list; -1 when it has no owner.
 *
 * @param int $component
 * @return int
 */
function component_index($component) {}

/**
 * True when the component has no owner; false when it has one or the handle cannot be read.
 *
 * @param int $component
 * @return bool
 */
function link_null($component) {}

/**
 * True when the value means no object (null or 0), false otherwise.
 *
 * @param mixed $value
 * @return bool
 */
function object_is_nil($value) {}

/**
 * The object's class name; any form class reports "TForm". Null for no object.
 *
 * @param int $object
 * @return string|null
 */
function __rtii_class($object) {}

/**
 * The object's class name; "" for 0.
 *
 * @param int $object
 * @return string
 */
function gui_class($object) {}

/**
 * True when the object is an instance of the registered class of that name or of a class derived from it.
 *
 * False when the name is not registered or there is no object.
 *
 * @param int $object
 * @param string $class
 * @return bool
 */
function __rtii_is_class($object, $class) {}

/**
 * True when the object is not 0, the class name is registered and the object is an instance of it or of a class derived from it.
 *
 * @param int $object
 * @param string $class
 * @return bool
 */
function gui_is($object, $class) {}

/**
 * The window handle (X11 window id) of a windowed control, creating its window first if needed; 0 for anything else.
 *
 * @param int $object
 * @return int
 */
function gui_getHandle($object) {}

/**
 * Makes the global variable name visible in every function scope of the calling thread's engine, like $_SERVER.
 *
 * Returns 0 on success, -1 on failure.
 *
 * @param string $name
 * @return int
 */
function gui_registerSuperGlobal($name) {}

/**
 * Finds the first open form named form (ignoring case) and, in it, the component it owns named name.
 *
 * Returns its handle; 0 when the form owns no such component; null when no open form has that name.
 *
 * @param string $form
 * @param string $name
 * @return int|null
 */
function reg_component($form, $name) {}

/**
 * The handle of the component named name (ignoring case) that owner owns directly; 0 when none.
 *
 * @param int $owner
 * @param string $name
 * @return int
 */
function find_component($owner, $name) {}

/**
 * Makes the form the application's main form: closing it ends the application.
 *
 * @param int $form
 * @return null
 */
function set_main_form($form) {}

/**
 * The handle of the application object.
 *
 * @return int
 */
function get_application() {}

/**
 * The number of components the component owns; false when the handle cannot be read.
 *
 * @param int $component
 * @return int|false
 */
function component_count($component) {}

/**
 * The handle of the owned component at index (from 0); false when the index is out of range.
 *
 * @param int $component
 * @param int $index
 * @return int|false
 */
function component_by_id($component, $index) {}

/**
 * The number of child controls of a windowed control; 0 for anything else.
 *
 * @param int $control
 * @return int
 */
function control_count($control) {}

/**
 * The handle of the child control at index of a windowed control; null for anything else or an index out of range.
 *
 * @param int $control
 * @param int $index
 * @return int|null
 */
function control_by_id($control, $index) {}

// ---- Properties

/**
 * Reads a published property.
 *
 * Returns the value, or null when the property does not exist, the object is 0 or the value cannot be read.
 *
 * @param int $object
 * @param string $property
 * @return mixed
 */
function gui_propGet($object, $property) {}

/**
 * Writes a published property from an integer, float, boolean or string value (strings end at their first zero byte).
 *
 * Returns true when set; false when the property does not exist, the object is 0 or the value is refused (an unknown identifier, a value out of range); null for a value of another kind.
 *
 * @param int $object
 * @param string $property
 * @param int|float|bool|string $value
 * @return bool|null
 */
function gui_propSet($object, $property, $value) {}

/**
 * Sets a property that refers to a component (a form's Menu, a control's PopupMenu, an up-down's Associate) to the object value, or clears it with null.
 *
 * Returns true when set; false when the property does not hold a component or the value's class does not fit it.
 *
 * @param int $object
 * @param string $property
 * @param int|null $value
 * @return bool
 */
function gui_propSetObject($object, $property, $value) {}

/**
 * The property's kind: 1 integer, 2 character, 3 enumeration (booleans too), 4 float, 5 and 10 string, 6 set, 7 object, 8 event, 11 wide string, 12 variant, 16 64-bit integer, 17 dynamic array.
 *
 * Returns -1 when the property does not exist or the object is 0.
 *
 * @param int $object
 * @param string $property
 * @return int
 */
function gui_propType($object, $property) {}

/**
 * True when the object's class publishes the property (of any kind, object properties included).
 *
 * @param int $object
 * @param string $property
 * @return bool
 */
function gui_propExists($object, $property) {}

/**
 * The names of all published properties of the object's class, base classes' first, each followed by "\r\n".
 *
 * The second argument is required but not read. Returns "" for 0 or a class without published properties.
 *
 * @param int $object
 * @param mixed $unused
 * @return string
 */
function gui_propList($object, $unused) {}

/**
 * Reads a published property, as gui_propGet() does.
 *
 * Returns null when there is no object, the property does not exist or reading fails.
 *
 * @param int $object
 * @param string $property
 * @return mixed
 */
function __rtii_get($object, $property) {}

/**
 * Writes a published property; every failure is ignored.
 *
 * Object properties cannot be written this way: use gui_propSetObject(), cntr_parent() or font_assign().
 *
 * @param int $object
 * @param string $property
 * @param mixed $value
 * @return null
 */
function __rtii_set($object, $property, $value) {}

/**
 * The same operation as __rtii_set(); an object property refuses the value.
 *
 * @param int $object
 * @param string $property
 * @param mixed $value
 * @return null
 */
function __rtii_set_object($object, $property, $value) {}

/**
 * True when the object publishes the property and it does not hold an object; false otherwise.
 *
 * @param int $object
 * @param string $property
 * @return bool
 */
function __rtii_exists($object, $property) {}

/**
 * Reads a property as a handle: for an object property the held object's handle (0 when none), for other kinds the value as an integer.
 *
 * Returns null when the property does not exist or the value is not a number.
 *
 * @param int $object
 * @param string $property
 * @return int|null
 */
function __rtii_link($object, $property) {}

/**
 * Reads a property of the object's Font (such as "Name", "Size", "Color", "Style").
 *
 * Returns the value, or null on any failure.
 *
 * @param int $object
 * @param string $property
 * @return mixed
 */
function font_get($object, $property) {}

/**
 * Sets one property of the object's Font; "Color" in any letter case takes an integer literal (decimal, or hexadecimal after "$").
 *
 * The font changes as a whole; every failure is ignored and leaves the font unchanged.
 *
 * @param int $object
 * @param string $property
 * @param mixed $value
 * @return null
 */
function font_prop($object, $property, $value) {}

/**
 * Gives the target's Font all attributes of the source's Font.
 *
 * @param int $target
 * @param int $source
 * @return null
 */
function font_assign($target, $source) {}

// ---- Forms

/**
 * Creates a new empty form (TForm) owned by owner (0: no owner).
 *
 * Returns the form's handle.
 *
 * @param int $owner
 * @return int
 */
function gui_formCreate($owner) {}

/**
 * Shows the form modally and returns when it closes.
 *
 * Returns the form's modal result (1 OK, 2 Cancel ... 7 No, or the number set); false when the form could not be shown.
 *
 * @param int $form
 * @return int|false
 */
function form_show_modal($form) {}

/**
 * Shows the form modally and returns when it closes.
 *
 * Returns the modal result.
 *
 * @param int $form
 * @return int
 */
function gui_formShowModal($form) {}

/**
 * Asks the form to close; its OnCloseQuery and OnClose events run and may keep it open.
 *
 * @param int $form
 * @return null
 */
function form_close($form) {}

/**
 * Asks a form to close, as form_close() does; other objects are ignored.
 *
 * @param int $form
 * @return null
 */
function gui_formClose($form) {}

/**
 * With value null: reads the form's modal result. Otherwise stores it; a modal form with a result other than 0 closes at its next message check.
 *
 * Returns the modal result when reading; null when setting.
 *
 * @param int $form
 * @param int|null $value
 * @return int|null
 */
function form_modalresult($form, $value) {}

/**
 * Makes a TForm the application's main form.
 *
 * Returns null; false when the object is not a TForm.
 *
 * @param int $form
 * @return null|false
 */
function gui_formSetMain($form) {}

/**
 * Moves all children of the windowed control by (dx, dy) and scrolls its contents.
 *
 * @param int $control
 * @param int $dx
 * @param int $dy
 * @return null
 */
function form_scrollby($control, $dx, $dy) {}

/**
 * Makes parent (a windowed control, or null for none) the form's parent; a form with a parent is shown inside it.
 *
 * @param int $form
 * @param int|null $parent
 * @return null
 */
function form_parent($form, $parent) {}

// ---- Application and message boxes

/**
 * Asks the application to end after the current message; TApplication::onTerminate handlers then run.
 *
 * @return null
 */
function application_terminate() {}

/**
 * Minimises the application's windows.
 *
 * @return null
 */
function application_minimize() {}

/**
 * Restores the application from minimised.
 *
 * @return null
 */
function application_restore() {}

/**
 * Brings the application to the front.
 *
 * @return null
 */
function application_tofront() {}

/**
 * Processes all pending window messages, then returns; events bound by scripts may run inside the call.
 *
 * @return null
 */
function application_processmessages() {}

/**
 * Sets the application's title (the task-bar text).
 *
 * @param string $title
 * @return null
 */
function application_set_title($title) {}

/**
 * The application's title.
 *
 * @return string
 */
function application_get_title() {}

/**
 * Finds a component owned by the application (such as a form created with the application as owner) by name, ignoring case.
 *
 * Returns its handle, or 0.
 *
 * @param string $name
 * @return int
 */
function application_find_component($name) {}

/**
 * Reads (value null) or sets one application setting; the key ignores case.
 *
 * Set: "title", "hint.pause", "hint.hidepause", "hint.shortpause" (milliseconds), "hint.color", "mainformontaskbar", "showmainform".
 * Read: those, and "active" (bool), "handle" (the hidden application window), "modallevel" (open modal forms).
 * Returns the setting when reading; null when setting or for an unknown key.
 *
 * @param string $key
 * @param mixed $value
 * @return mixed
 */
function application_prop($key, $value) {}

/**
 * Shows a message box; flags are the message-box style bits: buttons (0 OK, 1 OK/Cancel, 2 Abort/Retry/Ignore, 3 Yes/No/Cancel, 4 Yes/No, 5 Retry/Cancel), icon (0x10 error, 0x20 question, 0x30 warning, 0x40 information), default button (0x100 second, 0x200 third).
 *
 * Returns the button chosen (1-7).
 *
 * @param string $text
 * @param string $caption
 * @param int $flags
 * @return int
 */
function application_messagebox($text, $caption, $flags) {}

/**
 * Shows the message dialog centred on the screen. Type: 0 warning, 1 error, 2 information, 3 confirmation, 4 none.
 *
 * Buttons: 0 OK, 1 OK/Cancel, 2 Abort/Retry/Ignore, 3 Yes/No/Cancel, 4 Yes/No, 5 Retry/Cancel; any other code shows no button.
 * Returns the button chosen (1-7), 0 when closed without a button.
 *
 * @param string $text
 * @param int $type
 * @param int $buttons
 * @return int
 */
function message_dlg($text, $type, $buttons) {}

/**
 * Sounds the desktop's beep; every type (0, 0x10, 0x20, 0x30, 0x40, 0xFFFFFFFF) gives the same sound.
 *
 * @param int $type
 * @return null
 */
function message_beep($type) {}

/**
 * Shows a message box with the text and an OK button; returns when it is closed.
 *
 * @param string $text
 * @return null
 */
function gui_message($text) {}

/**
 * Shows a confirmation box with Yes and No buttons.
 *
 * Returns true when Yes was chosen.
 *
 * @param string $text
 * @return bool
 */
function gui_confirm($text) {}

/**
 * Queues a message box for the main thread, which shows it at its next command tick; for script threads.
 *
 * @param string $text
 * @return null
 */
function gui_safeMessage($text) {}

// ---- Streams

/**
 * Creates an empty memory stream.
 *
 * Returns its handle.
 *
 * @return int
 */
function tstream_create() {}

/**
 * Creates an empty memory stream, as tstream_create() does.
 *
 * Returns its handle.
 *
 * @return int
 */
function tmstream_create() {}

/**
 * Opens or creates a file stream. Mode: 0xFFFF create (or replace), 0 read, 1 write, 2 read and write; a share mode (0x10, 0x20, 0x30, 0x40) may be added.
 *
 * Returns the stream's handle; null when the file could not be opened or created.
 *
 * @param string $file
 * @param int $mode
 * @return int|null
 */
function tfilestream_create($file, $mode) {}

/**
 * Reads up to count bytes from the current position.
 *
 * Returns ["b" => the bytes read, "r" => their number].
 *
 * @param int $stream
 * @param int $count
 * @return array
 */
function tstream_read($stream, $count) {}

/**
 * Reads up to count bytes from the current position.
 *
 * Returns the bytes read.
 *
 * @param int $stream
 * @param int $count
 * @return string
 */
function tstream_read_buffer($stream, $count) {}

/**
 * Writes the first count bytes of buffer at the current position.
 *
 * Returns the number of bytes written.
 *
 * @param int $stream
 * @param string $buffer
 * @param int $count
 * @return int
 */
function tstream_write($stream, $buffer, $count) {}

/**
 * Writes the first count bytes of buffer at the current position.
 *
 * Errors: A short write fails the call (null).
 *
 * @param int $stream
 * @param string $buffer
 * @param int $count
 * @return null
 */
function tstream_write_buffer($stream, $buffer, $count) {}

/**
 * Moves the position: origin 0 from the beginning, 1 from the current position, 2 from the end.
 *
 * Returns the new position.
 *
 * @param int $stream
 * @param int $offset
 * @param int $origin
 * @return int
 */
function tstream_seek($stream, $offset, $origin) {}

/**
 * The current position.
 *
 * @param int $stream
 * @return int
 */
function tstream_get_position($stream) {}

/**
 * Sets the position.
 *
 * @param int $stream
 * @param int $position
 * @return null
 */
function tstream_set_position($stream, $position) {}

/**
 * The size in bytes.
 *
 * @param int $stream
 * @return int
 */
function tstream_get_size($stream) {}

/**
 * Sets the size: the stream grows or is cut.
 *
 * @param int $stream
 * @param int $size
 * @return null
 */
function tstream_set_size($stream, $size) {}

/**
 * Copies count bytes from the source's current position into the stream; count 0 copies the whole source from its beginning.
 *
 * @param int $stream
 * @param int $source
 * @param int $count
 * @return null
 */
function tstream_copy_from($stream, $source, $count) {}

/**
 * Writes all bytes of data at position 0 and moves back to 0; a longer stream keeps its tail.
 *
 * @param int $stream
 * @param string $data
 * @return null
 */
function tstream_writestr($stream, $data) {}

/**
 * The whole contents (zero bytes included); the position is left at 0.
 *
 * @param int $stream
 * @return string
 */
function tstream_readstr($stream) {}

/**
 * Replaces the memory stream's contents with the file's.
 *
 * Errors: A file that cannot be read fails the call (null).
 *
 * @param int $stream
 * @param string $file
 * @return null
 */
function tmstream_loadfile($stream, $file) {}

/**
 * Writes the memory stream's whole contents to the file (created or replaced).
 *
 * @param int $stream
 * @param string $file
 * @return null
 */
function tmstream_savefile($stream, $file) {}

/**
 * Replaces the memory stream's contents with the whole source stream.
 *
 * @param int $stream
 * @param int $source
 * @return null
 */
function tmstream_loadstream($stream, $source) {}

/**
 * Writes the memory stream's whole contents into the target stream at its position.
 *
 * @param int $stream
 * @param int $target
 * @return null
 */
function tstream_savestream($stream, $target) {}

/**
 * Writes the component, its published properties and the components it owns in the binary component form.
 *
 * @param int $stream
 * @param int $component
 * @return null
 */
function tstream_write_component($stream, $component) {}

/**
 * Reads a component in the binary form into the component; with null a component of the class the stream names is created.
 *
 * Returns the handle of the component read.
 *
 * @param int $stream
 * @param int|null $component
 * @return int
 */
function tstream_read_component($stream, $component) {}

/**
 * Writes the component in the binary form behind a resource header of that name.
 *
 * @param int $stream
 * @param string $name
 * @param int $component
 * @return null
 */
function tstream_write_component_res($stream, $name, $component) {}

/**
 * Skips the resource header and reads the component as tstream_read_component() does.
 *
 * Returns the handle of the component read.
 *
 * @param int $stream
 * @param int|null $component
 * @return int
 */
function tstream_read_component_res($stream, $component) {}

/**
 * Converts a component's text form (as a designer saves it) from the input stream into the binary form with a resource header, appended to the output memory stream.
 *
 * Returns true; false when the text could not be converted.
 *
 * @param int $input
 * @param int $output
 * @return bool
 */
function object_text2resource($input, $output) {}

/**
 * Reads a component's binary form with its resource header from the input stream and writes its text form to the output stream.
 *
 * @param int $input
 * @param int $output
 * @return null
 */
function object_resource2text($input, $output) {}

/**
 * The component with its published properties and owned components in the text component form.
 *
 * Returns "" when writing fails.
 *
 * @param int $component
 * @return string
 */
function gui_writeStr($component) {}

/**
 * Reads a text component form into the component: its properties are set and the components the text declares are created. With 0 a new component of the class the text names is created, without owner.
 *
 * Errors: A text that cannot be read shows a message box with the error.
 *
 * @param int $component
 * @param string $text
 * @return null
 */
function gui_readStr($component, $text) {}

// ---- String lists

/**
 * Replaces all lines by the text split at line breaks (zero bytes included).
 *
 * @param int $list
 * @param string $text
 * @return null
 */
function tstrings_set_text($list, $text) {}

/**
 * All lines, each followed by "\r\n".
 *
 * @param int $list
 * @return string
 */
function tstrings_get_text($list) {}

/**
 * Removes all lines.
 *
 * @param int $list
 * @return null
 */
function tstrings_clear($list) {}

/**
 * Replaces the lines by the file's lines.
 *
 * Errors: A file that cannot be read ends the call with null, the lines unchanged.
 *
 * @param int $list
 * @param string $file
 * @return null
 */
function tstrings_loadfile($list, $file) {}

/**
 * Replaces the line at index (from 0).
 *
 * Errors: An index out of range ends the call with null.
 *
 * @param int $list
 * @param int $index
 * @param string $text
 * @return null
 */
function tstrings_setline($list, $index, $text) {}

/**
 * With index null: reads the selected index of a list box or combo box. Otherwise selects that index; other controls are left alone.
 *
 * Returns the selected index when reading (-1 when nothing is selected); null for other objects or when setting.
 *
 * @param int $control
 * @param int|null $index
 * @return int|null
 */
function tstrings_item_index($control, $index) {}

// ---- Controls

/**
 * Reads or sets the left edge, relative to the parent's client area.
 *
 * @param int $control
 * @param int|null $value
 * @return int|null
 */
function control_x($control, $value) {}

/**
 * Reads or sets the top edge, relative to the parent's client area.
 *
 * @param int $control
 * @param int|null $value
 * @return int|null
 */
function control_y($control, $value) {}

/**
 * Reads or sets the width.
 *
 * @param int $control
 * @param int|null $value
 * @return int|null
 */
function control_w($control, $value) {}

/**
 * Reads or sets the height.
 *
 * @param int $control
 * @param int|null $value
 * @return int|null
 */
function control_h($control, $value) {}

/**
 * Reads or sets the visibility; the value is read as a boolean ("True" shows).
 *
 * @param int $control
 * @param mixed $value
 * @return bool|null
 */
function control_visible($control, $value) {}

/**
 * Reads or sets the hint text; setting only stores it.
 *
 * @param int $control
 * @param string|null $value
 * @return string|null
 */
function control_hint($control, $value) {}

/**
 * Reads or sets the help keyword. Errors are ignored.
 *
 * @param int $control
 * @param string|null $value
 * @return string|null
 */
function control_helpkeyword($control, $value) {}

/**
 * Reads or sets the control's text: an edit's text; a list or combo box's items, each line followed by "\r\n"; else the caption (buttons, labels, panels, menu items, list items, any object with a Caption).
 *
 * Returns null for an object without text.
 *
 * @param int $control
 * @param string|null $value
 * @return string|null
 */
function control_text($control, $value) {}

/**
 * Reads or sets whether the windowed control paints through an off-screen buffer.
 *
 * @param int $control
 * @param mixed $value
 * @return bool|null
 */
function control_doublebuffer($control, $value) {}

/**
 * With the control alone: reads its double-buffered flag. With a value: sets it and returns null.
 *
 * @param int $control
 * @param bool|null $value
 * @return bool|null
 */
function gui_doubleBuffer($control, $value = null) {}

/**
 * Repaints the control at once.
 *
 * @param int $control
 * @return null
 */
function control_repaint($control) {}

/**
 * Repaints the control at once.
 *
 * @param int $control
 * @return null
 */
function gui_repaint($control) {}

/**
 * Marks the control for repainting at the next paint.
 *
 * @param int $control
 * @return null
 */
function control_invalidate($control) {}

/**
 * Brings the control in front of its siblings.
 *
 * @param int $control
 * @return null
 */
function control_to_front($control) {}

/**
 * Brings the control in front of its siblings.
 *
 * @param int $control
 * @return null
 */
function gui_toFront($control) {}

/**
 * Sends the control behind its siblings.
 *
 * @param int $control
 * @return null
 */
function control_to_back($control) {}

/**
 * Sends the control behind its siblings.
 *
 * @param int $control
 * @return null
 */
function gui_toBack($control) {}

/**
 * True when the windowed control has the keyboard focus.
 *
 * @param int $control
 * @return bool
 */
function control_focused($control) {}

/**
 * True when the windowed control (not a form) has the keyboard focus.
 *
 * Returns null for a form, an object without a window or 0.
 *
 * @param int $control
 * @return bool|null
 */
function gui_isFocused($control) {}

/**
 * Gives the windowed control the keyboard focus; anything else, or a control that cannot take the focus, is ignored.
 *
 * @param int $control
 * @return null
 */
function control_focus($control) {}

/**
 * Gives the focus to a windowed control when it, and its parent, are visible and enabled; otherwise nothing.
 *
 * @param int $control
 * @return null
 */
function gui_setFocus($control) {}

/**
 * Sums the left edges of the control and its parents up to (not including) relative; with relative null, up to and including the top-level window (a screen position).
 *
 * Returns null when relative is neither null nor one of the control's parents.
 *
 * @param int $control
 * @param int|null $relative
 * @return int|null
 */
function getabsolutex($control, $relative) {}

/**
 * As getabsolutex(), with top edges.
 *
 * @param int $control
 * @param int|null $relative
 * @return int|null
 */
function getabsolutey($control, $relative) {}

/**
 * True when the scrolling control shows its vertical scroll bar.
 *
 * @param int $control
 * @return bool
 */
function scrollbox_vsshowing($control) {}

/**
 * True when the scrolling control shows its horizontal scroll bar.
 *
 * @param int $control
 * @return bool
 */
function scrollbox_hsshowing($control) {}

/**
 * The thickness in pixels of the scrolling control's vertical scroll bar (0: the system default).
 *
 * @param int $control
 * @return int
 */
function scrollbox_sbsize($control) {}

/**
 * The scroll position of the windowed control: bar 0 horizontal, 1 vertical, 2 the control itself when it is a scroll bar.
 *
 * @param int $control
 * @param int $bar
 * @return int
 */
function gui_getscrollpos($control, $bar) {}

/**
 * Sets the scroll position of that bar (0 horizontal, 1 vertical, 2 the scroll bar itself); redraw asks for the bar to be redrawn.
 *
 * @param int $control
 * @param int $bar
 * @param int $position
 * @param bool $redraw
 * @return null
 */
function gui_setscrollpos($control, $bar, $position, $redraw) {}

/**
 * For the extended list box: the font of the item at index, created on first request as a copy of the list's font; change it to style that item.
 *
 * Returns the font's handle; 0 when index is negative or not below the item count, and null for other objects.
 *
 * @param int $list
 * @param int $index
 * @return int|null
 */
function gui_listGetFont($list, $index) {}

/**
 * Frees the item's own font (it uses the list's font again) and repaints the list. Out-of-range indexes are ignored.
 *
 * @param int $list
 * @param int $index
 * @return null
 */
function gui_listClearFont($list, $index) {}

/**
 * Sets the background colour of the item at index and repaints the list. Out-of-range indexes are ignored.
 *
 * @param int $list
 * @param int $index
 * @param int $color
 * @return null
 */
function gui_listSetColor($list, $index, $color) {}

/**
 * The background colour of the item at index; clNone (0x1FFFFFFF) when none is set or the index is out of range.
 *
 * Returns null for an object that is not an extended list box.
 *
 * @param int $list
 * @param int $index
 * @return int|null
 */
function gui_listGetColor($list, $index) {}

// ---- Page and tab controls

/**
 * With page null: reads the active page. Otherwise makes that sheet the active page. Errors are ignored.
 *
 * Returns the active page's handle (0 when none) when reading.
 *
 * @param int $pageControl
 * @param int|null $page
 * @return int|null
 */
function pagecontrol_activepage($pageControl, $page) {}

/**
 * The number of pages.
 *
 * @param int $pageControl
 * @return int
 */
function pagecontrol_pagecount($pageControl) {}

/**
 * The handle of the page at index (from 0); null when out of range.
 *
 * @param int $pageControl
 * @param int $index
 * @return int|null
 */
function pagecontrol_pages($pageControl, $index) {}

/**
 * With page control 0: reads the sheet's page control. Otherwise makes it the sheet's page control; null takes the sheet out of its page control.
 *
 * Returns the page control's handle (0 when none) when reading.
 *
 * @param int $sheet
 * @param int|null $pageControl
 * @return int|null
 */
function tabsheet_parent($sheet, $pageControl) {}

/**
 * The index of the tab at the client point (x, y); -1 when none.
 *
 * @param int $tabControl
 * @param int $x
 * @param int $y
 * @return int
 */
function tabcontrol_indexofxy($tabControl, $x, $y) {}

// ---- Screen and mouse cursor

/**
 * The number of forms the screen knows (every created form).
 *
 * @return int
 */
function screen_form_count() {}

/**
 * The handle of the form at index in the screen's form list; null when out of range.
 *
 * @param int $index
 * @return int|null
 */
function screen_form_by_id($index) {}

/**
 * The handle of the active form; 0 when none.
 *
 * @return int
 */
function screen_form_active() {}

/**
 * The mouse pointer's x position on the screen.
 *
 * @return int
 */
function cursor_pos_x() {}

/**
 * The mouse pointer's y position on the screen.
 *
 * @return int
 */
function cursor_pos_y() {}

// ---- Common dialogs

/**
 * Shows the dialog and, where it is modal, waits for it.
 *
 * Returns true when the user confirmed.
 *
 * @param int $dialog
 * @return bool
 */
function dialog_execute($dialog) {}

/**
 * For an open or save dialog: the chosen file names, each followed by "\r\n".
 *
 * Returns null for other objects.
 *
 * @param int $dialog
 * @return string|null
 */
function dialog_items($dialog) {}

/**
 * Closes a find or replace dialog; other objects are ignored.
 *
 * @param int $dialog
 * @return null
 */
function dialog_close($dialog) {}

// ---- Utilities

/**
 * Blocks the calling thread for that time without processing messages (on the main thread the windows freeze meanwhile).
 *
 * A string that is not a number waits 0 ms.
 *
 * @param int $milliseconds
 * @return null
 */
function delay($milliseconds) {}

/**
 * True when the file exists.
 *
 * @param string $path
 * @return bool
 */
function fileexists($path) {}

/**
 * The date formatted with the user's short date format.
 *
 * @param float $date
 * @return string
 */
function datetime_str($date) {}

/**
 * The time of day formatted with the user's long time format.
 *
 * @param float $date
 * @return string
 */
function wtime_str($date) {}

/**
 * Parses a date, a time, or a date followed by a time, in the user's formats.
 *
 * Returns the date value; null when the text is not a date or time.
 *
 * @param string $text
 * @return float|null
 */
function str_datetime($text) {}

/**
 * The same parsing as str_datetime().
 *
 * Returns the date value; null when the text is not a date or time.
 *
 * @param string $text
 * @return float|null
 */
function str_wtime($text) {}

/**
 * Shows a hint window with the text at the screen point (x, y), replacing any hint shown, and switches hints on for the application.
 *
 * @param string $text
 * @param int $x
 * @param int $y
 * @return null
 */
function show_hint($text, $x, $y) {}

/**
 * Stores the flag; nothing else reads it.
 *
 * @param mixed $flag
 * @return null
 */
function idle_enable($flag) {}

/**
 * Writes the text's bytes at position 0 of the stream and moves back to 0; the stream is not shortened.
 *
 * @param int $stream
 * @param string $text
 * @return null
 */
function string2stream($stream, $text) {}

/**
 * True when the graphic holds an image (despite the name), false when it is empty.
 *
 * @param int $graphic
 * @return bool
 */
function bitmap_empty($graphic) {}

/**
 * Loads a picture file (any format known by its extension), sizes the bitmap to it and draws it in, marking the bitmap transparent.
 *
 * Errors: Load errors are ignored: the bitmap then stays as it was, but transparent.
 *
 * @param string $file
 * @param int $bitmap
 * @return null
 */
function convert_file_to_bmp($file, $bitmap) {}

/**
 * Loads the picture file into the icon of a __TNoVisual placeholder (the box a form designer shows for a non-visual component).
 *
 * @param int $placeholder
 * @param string $file
 * @return null
 */
function novisual_loadfile($placeholder, $file) {}

/**
 * Empties the icon of a __TNoVisual placeholder.
 *
 * @param int $placeholder
 * @return null
 */
function novisual_clear($placeholder) {}

// ---- Payload entries

/**
 * Opens the executable at path as the current payload; later entry functions act on it until exemod_finish().
 *
 * Errors: A file that cannot be opened fails the call (null).
 *
 * @param string $path
 * @return null
 */
function exemod_start($path) {}

/**
 * Releases the executable opened by exemod_start().
 *
 * @return null
 */
function exemod_finish() {}

/**
 * Adds (or replaces) the entry name with the data.
 *
 * @param string $name
 * @param string $data
 * @return null
 */
function exemod_addstr($name, $data) {}

/**
 * Adds the entry name with the contents of the file.
 *
 * Errors: A file that cannot be read fails the call (null).
 *
 * @param string $name
 * @param string $path
 * @return null
 */
function exemod_addfile($name, $path) {}

/**
 * Adds the entry name with the stream's contents.
 *
 * @param string $name
 * @param int $stream
 * @return null
 */
function exemod_addstream($name, $stream) {}

/**
 * The entry's bytes; an empty string when there is no such entry.
 *
 * @param string $name
 * @return string
 */
function exemod_extractstr($name) {}

/**
 * Writes the entry's bytes to the file.
 *
 * @param string $name
 * @param string $path
 * @return null
 */
function exemod_extractfile($name, $path) {}

/**
 * Writes the entry's bytes into the stream.
 *
 * @param string $name
 * @param int $stream
 * @return null
 */
function exemod_extractstream($name, $stream) {}

/**
 * Removes the entry.
 *
 * @param string $name
 * @return null
 */
function exemod_erase($name) {}

/**
 * True when the payload has an entry of that name.
 *
 * @param string $name
 * @return bool
 */
function exemod_exists($name) {}

/**
 * Writes the executable with its changed payload to path.
 *
 * @param string $path
 * @return null
 */
function exemod_saveexe($path) {}

// ---- Script threads and critical sections

/**
 * Creates a suspended script thread with the calling thread's functions, classes and constants; waits first while as many threads run as thread_max() allows.
 *
 * Bind its OnExecute event (event_set()), then start it with gui_threadResume(). Returns its handle.
 *
 * @return int
 */
function gui_threadCreate() {}

/**
 * Resumes the thread; the first resume starts its run.
 *
 * @param int $thread
 * @return null
 */
function gui_threadResume($thread) {}

/**
 * Suspends the thread.
 *
 * @param int $thread
 * @return null
 */
function gui_threadSuspend($thread) {}

/**
 * Sets the thread's terminate request; the running code is not interrupted.
 *
 * @param int $thread
 * @return null
 */
function gui_threadTerminate($thread) {}

/**
 * With the thread alone: reads its priority. With a priority: sets it (0 idle, 1 lowest, 2 lower, 3 normal, 4 higher, 5 highest, 6 time-critical).
 *
 * Returns the priority when reading; null when setting.
 *
 * @param int $thread
 * @param int|null $priority
 * @return int|null
 */
function gui_threadPriority($thread, $priority = null) {}

/**
 * Queues the thread's destruction for the main thread.
 *
 * @param int $thread
 * @return null
 */
function gui_threadFree($thread) {}

/**
 * Calls function($thread, $data) on the main thread while the calling thread waits; on the main thread it runs at once.
 *
 * Errors: Errors in the function are swallowed.
 *
 * @param int $thread
 * @param string $function
 * @param string $data
 * @return null
 */
function gui_threadSynchronize($thread, $function, $data) {}

/**
 * The same as gui_threadSynchronize().
 *
 * @param int $thread
 * @param string $function
 * @param string $data
 * @return null
 */
function gui_threadSync($thread, $function, $data) {}

/**
 * With two arguments: reads the thread's data value name ("" when missing). With three: stores the value's string form.
 *
 * Returns the value when reading; null when storing.
 *
 * @param int $thread
 * @param string $name
 * @param string|null $value
 * @return string|null
 */
function gui_threadData($thread, $name, $value = null) {}

/**
 * True when the thread's data has the name.
 *
 * @param int $thread
 * @param string $name
 * @return bool
 */
function gui_threadIsset($thread, $name) {}

/**
 * Removes the name from the thread's data.
 *
 * Returns true for a thread (also when the name was absent), false otherwise.
 *
 * @param int $thread
 * @param string $name
 * @return bool
 */
function gui_threadUnset($thread, $name) {}

/**
 * Stores a text; nothing reads it.
 *
 * @param string $text
 * @return null
 */
function gui_threadBeforeCode($text) {}

/**
 * The number of script threads running.
 *
 * @return int
 */
function gui_threadGetCount() {}

/**
 * The number of script threads running.
 *
 * @return int
 */
function thread_count() {}

/**
 * The most script threads that may run at once.
 *
 * @return int
 */
function gui_threadGetMax() {}

/**
 * The most script threads that may run at once.
 *
 * @return int
 */
function thread_max() {}

/**
 * Sets the most script threads that may run at once, limited to 1 ... 500.
 *
 * @param int $max
 * @return null
 */
function thread_setMax($max) {}

/**
 * Creates a critical section.
 *
 * Returns its handle.
 *
 * @return int
 */
function gui_criticalCreate() {}

/**
 * Enters the critical section, waiting while another thread holds it; the holding thread may enter again.
 *
 * @param int $section
 * @return null
 */
function gui_criticalEnter($section) {}

/**
 * Leaves the critical section once.
 *
 * @param int $section
 * @return null
 */
function gui_criticalLeave($section) {}

/**
 * Frees the critical section.
 *
 * @param int $section
 * @return null
 */
function gui_criticalDestroy($section) {}

// ---- Background workers and shared code

/**
 * With a value: stores its string form as the text shared by all threads. With null: reads it.
 *
 * Returns the shared text when reading; null when storing.
 *
 * @param mixed $value
 * @return string|null
 */
function threads_vars($value) {}

/**
 * With code: stores the code text under the name for every thread (replacing an earlier one). With null: reads it.
 *
 * Returns the stored text when reading (null for a name not stored); null when storing.
 *
 * @param string $name
 * @param string|null $code
 * @return string|null
 */
function thread_var($name, $code) {}

/**
 * Evaluates the code stored by thread_var() under the name in the calling thread's engine (a leading `<?` is dropped); a name not stored does nothing.
 *
 * Errors: The name must be a string or null; another kind is refused with "Wrong parameter type".
 *
 * @param string $name
 * @return null
 */
function thread_eval($name) {}

/**
 * Stores the path; nothing reads it.
 *
 * @param string $path
 * @return null
 */
function thread_enginefile($path) {}

/**
 * True once the host has begun shutting down, false before; long-running threads poll it to stop in time.
 *
 * @return bool
 */
function is_termited() {}

/**
 * A pseudo-random integer from 0 to n - 1 (0 when n is not positive).
 *
 * @param int $n
 * @return int
 */
function random($n) {}

/**
 * Does nothing; returns true.
 *
 * @param mixed $thread
 * @return bool
 */
function thread_start($thread) {}

/**
 * Does nothing; returns null.
 *
 * @param mixed $thread
 * @return null
 */
function backworker_execute($thread) {}

/**
 * Does nothing; returns null.
 *
 * @param mixed $thread
 * @return null
 */
function backworker_stop($thread) {}

/**
 * Does nothing; returns null.
 *
 * @param mixed $thread
 * @return null
 */
function backworker_create($thread) {}

/**
 * Does nothing; returns null.
 *
 * @param mixed $thread
 * @return null
 */
function thread_init($thread) {}

/**
 * Does nothing; returns null.
 *
 * @param mixed $thread
 * @return null
 */
function thread_stop($thread) {}

/**
 * Does nothing; returns null.
 *
 * @param mixed $thread
 * @return null
 */
function thread_terminate($thread) {}

/**
 * Does nothing; returns null.
 *
 * @param mixed $thread
 * @return null
 */
function thread_run($thread) {}

/**
 * Does nothing; returns null.
 *
 * @param mixed $thread
 * @return null
 */
function thread_working($thread) {}

/**
 * Does nothing; returns null.
 *
 * @param mixed $thread
 * @return null
 */
function thread_suspend($thread) {}

/**
 * Does nothing; returns null.
 *
 * @param mixed $thread
 * @return null
 */
function thread_resume($thread) {}

/**
 * Does nothing; returns null.
 *
 * @param mixed $thread
 * @return null
 */
function thread_terminateandwaitfor($thread) {}

/**
 * Does nothing; returns null.
 *
 * @param mixed $thread
 * @return null
 */
function thread_free($thread) {}

/**
 * Does nothing; returns null.
 *
 * @param mixed $thread
 * @return null
 */
function thread_create($thread) {}

/**
 * Does nothing; returns null.
 *
 * @param mixed $thread
 * @param mixed $code
 * @return null
 */
function thread_code($thread, $code) {}

/**
 * Does nothing; returns null.
 *
 * @param mixed $thread
 * @param mixed $priority
 * @return null
 */
function thread_priority($thread, $priority) {}

// ---- Pictures, bitmaps and icons

/**
 * Creates an empty bitmap.
 *
 * Returns its handle as a decimal string.
 *
 * @return string
 */
function tbitmap_create() {}

/**
 * Creates an empty icon.
 *
 * Returns its handle.
 *
 * @return int
 */
function ticon_create() {}

/**
 * Loads the file into the picture; the extension picks the kind of graphic.
 *
 * Errors: A missing or unreadable file fails the call (null).
 *
 * @param int $picture
 * @param string $file
 * @return null
 */
function picture_loadfile($picture, $file) {}

/**
 * Saves the picture's graphic to the file in its own format.
 *
 * @param int $picture
 * @param string $file
 * @return null
 */
function picture_savefile($picture, $file) {}

/**
 * A bitmap or icon reads itself from the stream; a picture's current graphic does (the picture must already hold one). Other objects: nothing.
 *
 * @param int $graphic
 * @param int $stream
 * @return null
 */
function picture_loadstream($graphic, $stream) {}

/**
 * A bitmap, icon or picture's graphic writes itself to the stream.
 *
 * @param int $graphic
 * @param int $stream
 * @return null
 */
function picture_savestream($graphic, $stream) {}

/**
 * Decodes data as an image of the type "png", "jpeg", "jpg", "gif", "ico" or "bmp" (any letter case) and puts it into the picture.
 *
 * An unknown type changes nothing.
 *
 * @param int $picture
 * @param string $data
 * @param string $type
 * @return null
 */
function picture_loadstr($picture, $data, $type) {}

/**
 * The target (a picture or graphic, or the clipboard object of clipboard_get()) takes a copy of the source picture's graphic.
 *
 * Errors: A source that is not a picture fails the call (null); bitmap_assign() takes the clipboard's picture.
 *
 * @param int $target
 * @param int $source
 * @return null
 */
function picture_assign($target, $source) {}

/**
 * Makes the picture hold a bitmap and copies the source graphic into it.
 *
 * @param int $picture
 * @param int $source
 * @return null
 */
function picture_bitmap_assign($picture, $source) {}

/**
 * Removes the picture's graphic.
 *
 * @param int $picture
 * @return null
 */
function picture_clear($picture) {}

/**
 * Creates a bitmap of the picture's size with the picture drawn in.
 *
 * Returns the new bitmap's handle.
 *
 * @param int $picture
 * @return int
 */
function picture_bitmap($picture) {}

/**
 * Does nothing.
 *
 * @return null
 */
function picture_convert() {}

/**
 * Loads the graphic from the file; a missing file changes nothing.
 *
 * @param int $graphic
 * @param string $file
 * @return null
 */
function bitmap_loadfile($graphic, $file) {}

/**
 * Saves the graphic to the file in its own format.
 *
 * @param int $graphic
 * @param string $file
 * @return null
 */
function bitmap_savefile($graphic, $file) {}

/**
 * The graphic reads itself from the bytes of data (a BMP file image for a bitmap).
 *
 * @param int $graphic
 * @param string $data
 * @return null
 */
function bitmap_loadstr($graphic, $data) {}

/**
 * The graphic in its own file format (a BMP file image for a bitmap), as bytes.
 *
 * @param int $graphic
 * @return string
 */
function bitmap_savestr($graphic) {}

/**
 * Copies source into target; a null source empties the target. With the clipboard object as target or source the picture goes to or comes from the clipboard.
 *
 * @param int $target
 * @param int $source
 * @return null
 */
function bitmap_assign($target, $source) {}

/**
 * The handle of the bitmap's canvas, for the canvas functions.
 *
 * @param int $bitmap
 * @return int
 */
function bitmap_canvas($bitmap) {}

/**
 * Sets width and height in one step.
 *
 * @param int $graphic
 * @param int $width
 * @param int $height
 * @return null
 */
function bitmap_size($graphic, $width, $height) {}

/**
 * Loads an .ico file into the icon; any other picture file becomes the icon's image.
 *
 * @param int $icon
 * @param string $file
 * @return null
 */
function icon_loadfile($icon, $file) {}

/**
 * Saves the icon to the file.
 *
 * @param int $icon
 * @param string $file
 * @return null
 */
function icon_savefile($icon, $file) {}

/**
 * Makes the bitmap the icon's image; pixels of the bitmap's bottom-left colour become transparent.
 *
 * Errors: An empty bitmap fails the call (null).
 *
 * @param int $icon
 * @param int $bitmap
 * @return null
 */
function icon_assign($icon, $bitmap) {}

/**
 * Copies the source graphic into the target (an icon into an icon, or any graphic the target accepts).
 *
 * @param int $target
 * @param int $source
 * @return null
 */
function icon_assign_ico($target, $source) {}

/**
 * True when the graphic holds an image (despite the name), false when it is empty.
 *
 * @param int $graphic
 * @return bool
 */
function icon_empty($graphic) {}

/**
 * Loads a picture file and draws it into the bitmap with a margin of border pixels on each side; the bitmap is sized to fit and marked transparent.
 *
 * Errors: Errors are swallowed: a missing file leaves the bitmap unchanged except for its transparent flag.
 *
 * @param string $file
 * @param int $bitmap
 * @param int $border
 * @return null
 */
function convert_file_to_bmp_border($file, $bitmap, $border) {}

/**
 * Captures the block of the screen at (x, y) of that size.
 *
 * Returns the capture as BMP data.
 *
 * @param int $x
 * @param int $y
 * @param int $width
 * @param int $height
 * @return string
 */
function ds_imagegrabscreen($x, $y, $width, $height) {}

/**
 * Converts BMP data to JPEG: format 0 8-bit, 1 (and others) 24-bit; quality 1 to 100.
 *
 * Returns the JPEG data.
 *
 * @param string $data
 * @param int $format
 * @param int $quality
 * @return string
 */
function ds_bmp2jpeg($data, $format, $quality) {}

// ---- Image lists

/**
 * Adds the bitmap, with an optional mask bitmap (null: no mask).
 *
 * @param int $list
 * @param int $image
 * @param int|null $mask
 * @return null
 */
function imagelist_add($list, $image, $mask) {}

/**
 * Adds the bitmap with the colour as its transparent colour. Errors are swallowed.
 *
 * @param int $list
 * @param int $image
 * @param int $color
 * @return null
 */
function imagelist_add_masked($list, $image, $color) {}

/**
 * Adds a bitmap of any size: one of another size is centred (cut evenly when larger) on a background of the colour, its white pixels letting the background through.
 *
 * Returns true; false when adding failed.
 *
 * @param int $list
 * @param int $image
 * @param int $color
 * @return bool
 */
function imagelist_altadd($list, $image, $color) {}

/**
 * Inserts the bitmap, with an optional mask, before index.
 *
 * @param int $list
 * @param int $index
 * @param int $image
 * @param int|null $mask
 * @return null
 */
function imagelist_insert($list, $index, $image, $mask) {}

/**
 * Inserts the bitmap with the colour as its transparent colour before index.
 *
 * Errors: All four arguments must be strings (numbers written as strings) or null; integers are refused with "Wrong parameter type".
 *
 * @param string $list
 * @param string $index
 * @param string $image
 * @param string $color
 * @return null
 */
function imagelist_insertmask($list, $index, $image, $color) {}

/**
 * Moves the image at index to newIndex.
 *
 * @param int $list
 * @param int $index
 * @param int $newIndex
 * @return null
 */
function imagelist_move($list, $index, $newIndex) {}

/**
 * Deletes the image at index.
 *
 * @param int $list
 * @param int $index
 * @return null
 */
function imagelist_delete($list, $index) {}

/**
 * Deletes all images.
 *
 * @param int $list
 * @return null
 */
function imagelist_clear($list) {}

/**
 * The number of images.
 *
 * @param int $list
 * @return int
 */
function imagelist_count($list) {}

/**
 * Draws the image at index into the bitmap.
 *
 * Returns true on success, false otherwise.
 *
 * @param int $list
 * @param int $index
 * @param int $bitmap
 * @return bool
 */
function imagelist_get_bitmap($list, $index, $bitmap) {}

/**
 * Makes the control show the list's images: menus, tab and page controls, tree views (node images), list views (small, large and state images), header controls, tool bars. Null unbinds; other controls are left alone.
 *
 * @param int $control
 * @param int|null $list
 * @return null
 */
function imagelist_set_images($control, $list) {}

// ---- Canvas drawing

/**
 * The canvas of a form, a paint box or an image control (an empty image gets a bitmap of its size).
 *
 * Returns false for any other object.
 *
 * @param int $object
 * @return int|false
 */
function component_canvas($object) {}

/**
 * Creates a control canvas, which draws on the control given by canvas_control().
 *
 * Returns its handle.
 *
 * @return int
 */
function control_canvas() {}

/**
 * With a control: the control canvas draws on it from now on. With null: reads it.
 *
 * Returns the control's handle when reading (0 when none); null when setting.
 *
 * @param int $canvas
 * @param int|null $control
 * @return int|null
 */
function canvas_control($canvas, $control) {}

/**
 * The handle of the canvas's font.
 *
 * @param int $canvas
 * @return int
 */
function canvas_font($canvas) {}

/**
 * The handle of the canvas's brush (Color, Style).
 *
 * @param int $canvas
 * @return int
 */
function canvas_brush($canvas) {}

/**
 * The handle of the canvas's pen (Color, Width, Style).
 *
 * @param int $canvas
 * @return int
 */
function canvas_pen($canvas) {}

/**
 * Moves the pen position.
 *
 * @param int $canvas
 * @param int $x
 * @param int $y
 * @return null
 */
function canvas_moveto($canvas, $x, $y) {}

/**
 * Draws a line with the pen from the pen position to (x, y), which becomes the pen position.
 *
 * @param int $canvas
 * @param int $x
 * @param int $y
 * @return null
 */
function canvas_lineto($canvas, $x, $y) {}

/**
 * Draws a rectangle outlined with the pen and filled with the brush.
 *
 * @param int $canvas
 * @param int $x1
 * @param int $y1
 * @param int $x2
 * @param int $y2
 * @return null
 */
function canvas_rectangle($canvas, $x1, $y1, $x2, $y2) {}

/**
 * Draws the ellipse inscribed in that rectangle, outlined with the pen and filled with the brush.
 *
 * @param int $canvas
 * @param int $x1
 * @param int $y1
 * @param int $x2
 * @param int $y2
 * @return null
 */
function canvas_ellipse($canvas, $x1, $y1, $x2, $y2) {}

/**
 * Writes the text in the canvas font with its top-left corner at (x, y).
 *
 * @param int $canvas
 * @param int $x
 * @param int $y
 * @param string $text
 * @return null
 */
function canvas_textout($canvas, $x, $y, $text) {}

/**
 * The width of the text in pixels in the canvas font.
 *
 * @param int $canvas
 * @param string $text
 * @return int
 */
function canvas_textwidth($canvas, $text) {}

/**
 * The height of the text in pixels in the canvas font.
 *
 * @param int $canvas
 * @param string $text
 * @return int
 */
function canvas_textheight($canvas, $text) {}

/**
 * With a colour: sets the pixel. With null: reads it.
 *
 * Returns the pixel's colour when reading; null when setting.
 *
 * @param int $canvas
 * @param int $x
 * @param int $y
 * @param int|null $color
 * @return int|null
 */
function canvas_pixel($canvas, $x, $y, $color) {}

/**
 * Draws the graphic with its top-left corner at (x, y).
 *
 * @param int $canvas
 * @param int $graphic
 * @param int $x
 * @param int $y
 * @return null
 */
function canvas_drawbitmap($canvas, $graphic, $x, $y) {}

/**
 * Fills the canvas's clip rectangle with the brush.
 *
 * @param int $canvas
 * @return null
 */
function canvas_clear($canvas) {}

/**
 * Sizes the bitmap to the canvas's clip rectangle and copies that area of the canvas into it.
 *
 * @param int $canvas
 * @param int $bitmap
 * @return null
 */
function canvas_writebitmap($canvas, $bitmap) {}

/**
 * Rotates the canvas font counter-clockwise by the angle; text drawn afterwards follows it (90 runs upwards).
 *
 * @param int $canvas
 * @param float $degrees
 * @return null
 */
function canvas_angle($canvas, $degrees) {}

/**
 * Makes a changed font, pen and brush take effect for the next drawing.
 *
 * @param int $canvas
 * @return null
 */
function canvas_refresh($canvas) {}

/**
 * Takes the canvas's lock, waiting while another thread holds it; locks nest.
 *
 * @param int $canvas
 * @return null
 */
function canvas_lock($canvas) {}

/**
 * Releases the canvas's lock once.
 *
 * @param int $canvas
 * @return null
 */
function canvas_unlock($canvas) {}

// ---- Text and code editors

/**
 * Reads (null) or moves the start of the selection of a text box or code editor.
 *
 * Returns the offset when reading.
 *
 * @param int $editor
 * @param int|null $value
 * @return int|null
 */
function edit_selstart($editor, $value) {}

/**
 * Reads (null) or sets the length of the selection in characters.
 *
 * Returns the length when reading.
 *
 * @param int $editor
 * @param int|null $value
 * @return int|null
 */
function edit_sellength($editor, $value) {}

/**
 * Reads (null) or replaces the selected text; with nothing selected the value is inserted at the caret.
 *
 * Returns the selected text when reading.
 *
 * @param int $editor
 * @param string|null $value
 * @return string|null
 */
function edit_seltext($editor, $value) {}

/**
 * Selects all text.
 *
 * @param int $editor
 * @return null
 */
function edit_selectall($editor) {}

/**
 * Cuts the selection to the clipboard.
 *
 * @param int $editor
 * @return null
 */
function edit_cuttoclipboard($editor) {}

/**
 * Copies the selection to the clipboard.
 *
 * @param int $editor
 * @return null
 */
function edit_copytoclipboard($editor) {}

/**
 * Pastes the clipboard's text over the selection.
 *
 * @param int $editor
 * @return null
 */
function edit_pastefromclipboard($editor) {}

/**
 * Deletes the selected text.
 *
 * @param int $editor
 * @return null
 */
function edit_clearselection($editor) {}

/**
 * Undoes the last change.
 *
 * @param int $editor
 * @return null
 */
function edit_undo($editor) {}

/**
 * Redoes the last undone change of a code editor; other objects are left alone.
 *
 * @param int $editor
 * @return null
 */
function edit_redo($editor) {}

/**
 * Reads (null) or moves the code editor's caret column (from 1).
 *
 * Returns the column when reading.
 *
 * @param int $editor
 * @param int|null $value
 * @return int|null
 */
function synedit_caret_x($editor, $value) {}

/**
 * Reads (null) or moves the code editor's caret line (from 1).
 *
 * Returns the line when reading.
 *
 * @param int $editor
 * @param int|null $value
 * @return int|null
 */
function synedit_caret_y($editor, $value) {}

/**
 * Reads (null) or sets the code editor's selection start as an offset in the whole text.
 *
 * Returns the offset when reading.
 *
 * @param int $editor
 * @param int|null $value
 * @return int|null
 */
function synedit_selstart($editor, $value) {}

/**
 * Reads (null) or sets the code editor's selection end as an offset in the whole text.
 *
 * Returns the offset when reading.
 *
 * @param int $editor
 * @param int|null $value
 * @return int|null
 */
function synedit_selend($editor, $value) {}

/**
 * Reads (null) or replaces the text of the caret's line.
 *
 * Returns the line's text when reading.
 *
 * @param int $editor
 * @param string|null $value
 * @return string|null
 */
function synedit_linetext($editor, $value) {}

/**
 * Makes the highlighter component (such as TSynPHPSyn) colour the editor's text; null removes highlighting.
 *
 * @param int $editor
 * @param int|null $highlighter
 * @return null
 */
function synedit_highlight($editor, $highlighter) {}

/**
 * With an editor: attaches the completion list to that code editor. With null: reads it.
 *
 * Returns the attached editor's handle when reading.
 *
 * @param int $completion
 * @param int|null $editor
 * @return int|null
 */
function syncomplete_editor($completion, $editor) {}

/**
 * Attaches the completion list to the code editor.
 *
 * @param int $completion
 * @param int $editor
 * @return null
 */
function syncomplete_edit($completion, $editor) {}

/**
 * With true: opens the completion list at its editor's caret. Otherwise: closes it without inserting and fires its cancel event.
 *
 * @param int $completion
 * @param bool $active
 * @return null
 */
function syncomplete_activate($completion, $active) {}

/**
 * True while the completion list is shown.
 *
 * @param int $completion
 * @return bool
 */
function syncomplete_visible($completion) {}

/**
 * The text typed so far that the list filters by.
 *
 * @param int $completion
 * @return string
 */
function syncomplete_currentstring($completion) {}

/**
 * True when no entry matches the typed text.
 *
 * @param int $completion
 * @return bool
 */
function syncomplete_empty($completion) {}

/**
 * Loads the file into the rich text box (rich text unless the box is set to plain text). Other objects are left alone.
 *
 * @param int $rich
 * @param string $file
 * @return null
 */
function rich_loadfile($rich, $file) {}

/**
 * Saves the contents to the file (rich text unless plain text). Other objects are left alone.
 *
 * @param int $rich
 * @param string $file
 * @return null
 */
function rich_savetofile($rich, $file) {}

/**
 * Reads (null) or replaces the contents as rich text (or plain text).
 *
 * Returns the contents when reading.
 *
 * @param int $rich
 * @param string|null $value
 * @return string|null
 */
function rich_text($rich, $value) {}

/**
 * Reads (null) or sets one attribute of the selection's character format (the typing format when nothing is selected): "name", "size", "color", "charset", "bold", "italic", "underline", "strikeout" (any letter case).
 *
 * The style attributes are set by true and cleared by any other value. Returns the attribute when reading; null for an unknown attribute.
 *
 * @param int $rich
 * @param string $attribute
 * @param mixed $value
 * @return mixed
 */
function rich_command($rich, $attribute, $value) {}

// ---- Collections

/**
 * The number of items; 0 for an object that is not a collection.
 *
 * @param int $collection
 * @return int
 */
function collection_count($collection) {}

/**
 * The handle of the item at index (from 0).
 *
 * @param int $collection
 * @param int $index
 * @return int|null
 */
function collection_item($collection, $index) {}

/**
 * Appends a new item.
 *
 * Returns its handle.
 *
 * @param int $collection
 * @return int|null
 */
function collection_add($collection) {}

/**
 * Inserts a new item at index (0 to the count).
 *
 * Returns its handle.
 *
 * @param int $collection
 * @param int $index
 * @return int|null
 */
function collection_insert($collection, $index) {}

/**
 * Removes and frees the item at index.
 *
 * Returns true when deleted; false for an index outside the collection or an object that is not a collection.
 *
 * @param int $collection
 * @param int $index
 * @return bool
 */
function collection_delete($collection, $index) {}

/**
 * Removes and frees all items.
 *
 * Returns true; false for an object that is not a collection.
 *
 * @param int $collection
 * @return bool
 */
function collection_clear($collection) {}

/**
 * The item's position in its collection; with an index, moves it there first.
 *
 * Returns -1 for an object that is not a collection item.
 *
 * @param int $item
 * @param int|null $index
 * @return int
 */
function collection_index($item, $index = null) {}

/**
 * The handle of the collection that holds the item.
 *
 * @param int $item
 * @return int|null
 */
function collection_of($item) {}

// ---- Registry

/**
 * Creates a registry object on the current user's root.
 *
 * Returns its handle.
 *
 * @return int
 */
function registry_create() {}

/**
 * Performs one command on the registry object. Keys are paths relative to the open key (from the root when they begin with "\"); names are values of the open key ("" the default value); key and value names ignore case.
 *
 * Keys: "createkey" key, "openkey" key, canCreate, "openkeyreadonly" key, "deletekey" key (true on success); "keyexists" key, "hassubkeys" (bool); "closekey"; "currentkey" (the open key's handle, 0 when none), "currentpath" (its path).
 * Values: "deletevalue", "valueexists", "getdatasize" (-1 when missing), "readstring" ("" when missing), "readinteger", "readbool", "readfloat", "readdate", "readcurrency" name; "writestring", "writeinteger", "writebool", "writefloat", "writedate", "writecurrency" name, value.
 * Hives: "loadkey", "savekey", "restorekey" key, file; "unloadkey" key. Settings: "rootkey" root (0x80000000 classes root, 0x80000001 current user, 0x80000002 local machine, 0x80000003 users), "access" mask, "lazywrite" flag.
 * operand3 is read by no command. An unknown command does nothing and returns null.
 * Errors: Reading a missing value, or one of another type, with "readinteger", "readbool", "readfloat", "readdate" or "readcurrency" fails the call (null).
 *
 * @param int $registry
 * @param string $command
 * @param mixed $operand1
 * @param mixed $operand2
 * @param mixed $operand3
 * @return mixed
 */
function registry_command($registry, $command, $operand1, $operand2, $operand3) {}

// ---- Clipboard

/**
 * Puts the text (up to its first zero byte) on the clipboard.
 *
 * @param string $text
 * @return null
 */
function clipboard_settext($text) {}

/**
 * The text on the clipboard; "" when there is none.
 *
 * @return string
 */
function clipboard_gettext() {}

/**
 * Puts a file list on the clipboard, as a file manager's copy does: an array of names (empty ones skipped) or one name.
 *
 * @param array|string $files
 * @return null
 */
function clipboard_setFiles($files) {}

/**
 * The file names on the clipboard, indexed from 0; empty when it holds no file list. Arguments are ignored.
 *
 * @return array
 */
function clipboard_getFiles() {}

/**
 * With a type ("png", "jpeg", "jpg", "gif", "ico", "bmp"): decodes data as an image of that type and puts the picture on the clipboard.
 *
 * With one argument or a null type: data is the handle of a picture or graphic, which is put on the clipboard.
 *
 * @param mixed $data
 * @param string|null $type
 * @return null
 */
function clipboard_assign($data, $type = null) {}

/**
 * The handle of the clipboard object: bitmap_assign($bitmap, clipboard_get()) takes its picture, bitmap_assign(clipboard_get(), $bitmap) puts one on it. Arguments are ignored.
 *
 * @return int
 */
function clipboard_get() {}

// ---- Texts between programs and hot keys

/**
 * The window (X11 window id) that receives texts for this program; hand it to the sending program.
 *
 * @return int
 */
function receiver_handle() {}

/**
 * Sends the text (up to its first zero byte) to the receiving window of another program and waits until its Receiver::event() has run (or the window is gone).
 *
 * A number that is not a receiving window gets nothing; no error is reported.
 *
 * @param int $window
 * @param string $text
 * @return null
 */
function receiver_send($window, $text) {}

/**
 * Registers a system-wide hot key: modifiers 1 Alt, 2 Ctrl, 4 Shift, 8 Super (added); key a virtual-key number (letters, digits, F1-F24, keypad, editing and arrow keys ...).
 *
 * A press calls HotKey::event($modifiers, $key). A combination another program holds is not registered and nothing is reported.
 *
 * @param int $id
 * @param int $modifiers
 * @param int $key
 * @return null
 */
function reg_hot_key($id, $modifiers, $key) {}

// ---- Tray balloon tips

/**
 * Shows a notification with the title (up to 63 characters) and text (up to 255); icon type 0 none, 1 information, 2 warning, 3 error, 4 the tray icon's own; timeout in seconds.
 *
 * A new tip of the same tray icon closes the one shown before.
 * Returns true when shown; false when no notification service runs.
 *
 * @param int $trayIcon
 * @param string $title
 * @param string $text
 * @param int $iconType
 * @param int $timeout
 * @return bool
 */
function trayicon_balloontip($trayIcon, $title, $text, $iconType, $timeout) {}

/**
 * Closes the tray icon's notification.
 *
 * Returns true when the service accepted the request.
 *
 * @param int $trayIcon
 * @return bool
 */
function trayicon_hideballoontip($trayIcon) {}

// ---- Tree views

/**
 * Replaces all nodes by the tree the text describes (leading TABs or blanks give each line's level).
 *
 * Errors: A line two or more levels deeper than the line before stops the load with "Invalid level"; nodes loaded before it stay.
 *
 * @param int $tree
 * @param string $text
 * @return null
 */
function tree_loadstr($tree, $text) {}

/**
 * All nodes in the same text form, each line ended by "\r\n"; "" for an empty tree.
 *
 * @param int $tree
 * @return string
 */
function tree_gettext($tree) {}

/**
 * The handle of the selected node; null when none.
 *
 * @param int $tree
 * @return int|null
 */
function tree_selected($tree) {}

/**
 * Selects the node as the only selected node.
 *
 * @param int $tree
 * @param int $node
 * @return null
 */
function tree_select($tree, $node) {}

/**
 * The node's position in the whole tree, top-down (a node, then its children), from 0.
 *
 * @param int $node
 * @return int
 */
function tree_absindex($node) {}

/**
 * Selects the node at that position in the whole tree.
 *
 * Returns true when there is such a node, false otherwise (the selection unchanged).
 *
 * @param int $tree
 * @param int $index
 * @return bool
 */
function tree_setabsindex($tree, $index) {}

/**
 * Expands all nodes.
 *
 * @param int $tree
 * @return null
 */
function tree_fullexpand($tree) {}

/**
 * Collapses all nodes.
 *
 * @param int $tree
 * @return null
 */
function tree_fullcollapse($tree) {}

/**
 * The handle of the node at the client point (x, y); null when none.
 *
 * @param int $tree
 * @param int $x
 * @param int $y
 * @return int|null
 */
function tree_nodeat($tree, $x, $y) {}

/**
 * A command on the tree's nodes (the tree, its Items or any of its nodes stand for them); node null is the top level.
 *
 * "add", "addfirst": a new node with the text argument as the last or first sibling of node; "addchild", "addchildfirst": as node's last or first child; "insert": before node. Each returns the new node's handle.
 * "delete" node, "deletechildren" of node, "clear", "beginupdate", "endupdate"; "count": node's (or the top level's) number of children; "child": the handle of the child at index argument (null outside).
 * "edit": starts editing node's text in place (true when started); "endedit": ends it, cancelling when argument is true; "moveto": moves the node given as argument below node (null: to the top level).
 * Errors: A node of another tree, or an object that is not a tree, fails the call (null).
 *
 * @param int $tree
 * @param string $command
 * @param int|null $node
 * @param mixed $argument
 * @return mixed
 */
function treenodes_command($tree, $command, $node, $argument) {}

// ---- String grids

/**
 * Reads or sets the text of a cell ("" sets it empty; only null reads).
 *
 * @param int $grid
 * @param int $column
 * @param int $row
 * @param string|null $value
 * @return string|null
 */
function grid_cells($grid, $column, $row, $value) {}

/**
 * Reads or moves the current cell's column.
 *
 * @param int $grid
 * @param int|null $value
 * @return int|null
 */
function grid_col($grid, $value) {}

/**
 * Reads or moves the current cell's row.
 *
 * @param int $grid
 * @param int|null $value
 * @return int|null
 */
function grid_row($grid, $value) {}

/**
 * Reads or sets the cells of a row, one line a cell from the first column.
 *
 * Returns the row's texts, each line ended by "\r\n", when reading.
 *
 * @param int $grid
 * @param int $index
 * @param string|null $text
 * @return string|null
 */
function grid_rows($grid, $index, $text) {}

/**
 * Reads or sets the cells of a column, one line a cell from the first row.
 *
 * Returns the column's texts, each line ended by "\r\n", when reading.
 *
 * @param int $grid
 * @param int $index
 * @param string|null $text
 * @return string|null
 */
function grid_cols($grid, $index, $text) {}

/**
 * Reads or sets the width in pixels of the column at index.
 *
 * @param int $grid
 * @param int $index
 * @param int|null $width
 * @return int|null
 */
function grid_colwidth($grid, $index, $width) {}

/**
 * Reads or sets the height in pixels of the row at index.
 *
 * @param int $grid
 * @param int $index
 * @param int|null $height
 * @return int|null
 */
function grid_rowheight($grid, $index, $height) {}

/**
 * The cell under the client point (x, y).
 *
 * Returns ["x" => column, "y" => row]; -1 for each when the point is outside the cells.
 *
 * @param int $grid
 * @param int $x
 * @param int $y
 * @return array
 */
function grid_mousecoord($grid, $x, $y) {}

/**
 * The cell under the client point (x, y).
 *
 * Returns ["col" => column, "row" => row].
 *
 * @param int $grid
 * @param int $x
 * @param int $y
 * @return array
 */
function grid_mousetocell($grid, $x, $y) {}

// ---- List views, check lists and list boxes

/**
 * A command on a list view's Items: "add" (a new item), "additem" (the item operand1, or a new one for null, at index operand2; -1 appends), "insert" (a new item at index operand1), each returning the item's handle.
 *
 * "delete" index, "clear", "beginupdate", "endupdate" (they nest); "indexof" item (-1 when not there); "count"; "get" index (the item's handle); "itemat" x, y (the handle of the item at that client point, null when none).
 * "selected": the indexes of the selected items, each followed by a comma ("0,2,5,"), or null when none is selected.
 * A null Items does nothing; an unknown command returns null.
 *
 * @param int $items
 * @param string $command
 * @param mixed $operand1
 * @param mixed $operand2
 * @return mixed
 */
function listitems_command($items, $command, $operand1, $operand2) {}

/**
 * "delete" removes and frees the item; "update" redraws it; "editcaption" starts editing its caption in place (returns true when started); "canceledit" ends that edit without saving.
 *
 * @param int $item
 * @param string $command
 * @return bool|null
 */
function listitem_command($item, $command) {}

/**
 * Reads (null) or sets one property of the list item: "caption", "checked", "focused", "selected" (read only), "index" (read only), "imageindex", "stateindex", "indent", "subitems" (the further columns' texts, one a line).
 *
 * The name ignores case; "get_" and "set_" prefixes are allowed. Returns the property when reading.
 *
 * @param int $item
 * @param string $property
 * @param mixed $value
 * @return mixed
 */
function listitem_prop($item, $property, $value) {}

/**
 * Selects or deselects the list view item at index.
 *
 * @param int $items
 * @param int $index
 * @param bool $selected
 * @return null
 */
function listitems_selected($items, $index, $selected) {}

/**
 * Reads (null) or sets whether the line at index of a multi-select list box is selected.
 *
 * Returns the state when reading.
 *
 * @param int $listBox
 * @param int $index
 * @param bool|null $value
 * @return bool|null
 */
function listbox_selected($listBox, $index, $value) {}

/**
 * True when the line at index of the check list box is checked.
 *
 * @param int $checkList
 * @param int $index
 * @return bool
 */
function checklist_checked($checkList, $index) {}

/**
 * Checks or unchecks the line at index.
 *
 * @param int $checkList
 * @param int $index
 * @param bool $checked
 * @return null
 */
function checklist_setchecked($checkList, $index, $checked) {}

// ---- Menus

/**
 * Gives the control (a form, most standard controls, a tray icon or a move/size handle component) the popup menu; null removes it. Other objects are left alone.
 *
 * @param int $popup
 * @param int $control
 * @return null
 */
function popup_set($popup, $control) {}

/**
 * Shows the popup menu at the screen position and returns when it closes.
 *
 * @param int $popup
 * @param int $x
 * @param int $y
 * @return null
 */
function popup_popup($popup, $x, $y) {}

/**
 * True once the menu has been shown by popup_popup() (at an x of 0 or more).
 *
 * @param int $popup
 * @return bool
 */
function popup_isshow($popup) {}

/**
 * Appends the item to the menu's top items.
 *
 * @param int $popup
 * @param int $item
 * @return null
 */
function popup_additem($popup, $item) {}

/**
 * Appends the item to the main menu's top items.
 *
 * @param int $menu
 * @param int $item
 * @return null
 */
function mainmenu_additem($menu, $item) {}

/**
 * Appends the sub-item to the item.
 *
 * @param int $item
 * @param int $subItem
 * @return null
 */
function popup_additemex($item, $subItem) {}

/**
 * The handle of the top item at index.
 *
 * @param int $menu
 * @param int $index
 * @return int
 */
function popup_item_id($menu, $index) {}

/**
 * The number of top items.
 *
 * @param int $menu
 * @return int
 */
function popup_item_count($menu) {}

/**
 * The first direct item of the menu (or item) whose caption equals caption, ignoring case and the "&" marks.
 *
 * Returns its handle; 0 when none; null for another object.
 *
 * @param int $menu
 * @param string $caption
 * @return int|null
 */
function menu_find($menu, $caption) {}

/**
 * Inserts the item at index among the menu's top items (or the item's sub-items).
 *
 * @param int $menu
 * @param int $index
 * @param int $item
 * @return null
 */
function menu_insert($menu, $index, $item) {}

/**
 * The item's position among its siblings; null for another object.
 *
 * @param int $item
 * @return int|null
 */
function menu_index($item) {}

/**
 * The item's position among the menu's top items (or the item's sub-items); -1 when not there; null for another object.
 *
 * @param int $menu
 * @param int $item
 * @return int|null
 */
function menu_indexof($menu, $item) {}

/**
 * The handle of the parent item (a menu's root item for its top items); null for another object.
 *
 * @param int $item
 * @return int|null
 */
function menu_parent($item) {}

/**
 * Removes and frees all sub-items.
 *
 * @param int $item
 * @return null
 */
function menuitem_clear($item) {}

/**
 * Removes the sub-item at index without freeing it.
 *
 * @param int $item
 * @param int $index
 * @return null
 */
function menuitem_delete($item, $index) {}

/**
 * The shortcut's text, such as "Ctrl+S"; "" for 0.
 *
 * @param int $shortcut
 * @return string
 */
function shortcut_to_text($shortcut) {}

/**
 * The shortcut number of a text such as "Ctrl+S" (16467); 0 when the text is not a shortcut.
 *
 * @param string $text
 * @return int
 */
function text_to_shortcut($text) {}

/**
 * Drives the application's menu styler: "add" styles the whole menu and its items, "additem" the item and its sub-items (value not read, but must not be null).
 *
 * "menucolor", "guttercolor", "selectedcolor", "minheight" (20 at least), "minwidth": set with a value, read with null.
 * Returns the setting when reading; null otherwise.
 *
 * @param int $menu
 * @param string $command
 * @param mixed $value
 * @return mixed
 */
function stylemenu_command($menu, $command, $value) {}

// ---- Windows, messages and input

/**
 * Finds a top-level window whose class (part of WM_CLASS; the host's windows are "quorvale") and title (the caption alone matches "Caption — Application") are equal to those given; an empty class or title matches nothing.
 *
 * Returns the window id; 0 when none.
 *
 * @param string $class
 * @param string $title
 * @return int
 */
function find_window($class, $title) {}

/**
 * Shows, hides, minimises (2, 6, 7, 11), maximises (3) or restores (1, 9) a window; 0 hides, other commands show. Other programs' windows get the window manager's requests.
 *
 * Returns true when the window was visible before.
 *
 * @param int $window
 * @param int $command
 * @return bool
 */
function show_window($window, $command) {}

/**
 * Suspends drawing of one of the host's windows; 0 resumes it.
 *
 * @param int $window
 * @return null
 */
function lockwindowupdate($window) {}

/**
 * Sends a message to a host window and waits for it: WM_ENABLE, WM_SETREDRAW, WM_SETTEXT, WM_GETTEXTLENGTH, WM_CLOSE, WM_SHOWWINDOW, BM_GETCHECK, BM_SETCHECK, BM_CLICK, WM_KEYDOWN, WM_KEYUP, WM_CHAR.
 *
 * WM_CLOSE to another program's window asks it to close. Returns the message result; 0 for other messages.
 *
 * @param int $window
 * @param int $message
 * @param int $wparam
 * @param mixed $lparam
 * @return int
 */
function sendmessage($window, $message, $wparam, $lparam) {}

/**
 * Delivers one of the messages sendmessage() handles straight to the control, without a window.
 *
 * Returns the message result.
 *
 * @param int $control
 * @param int $message
 * @param int $wparam
 * @param mixed $lparam
 * @return int
 */
function control_perform($control, $message, $wparam, $lparam) {}

/**
 * The window id of a windowed control, creating its window first if needed.
 *
 * @param int $control
 * @return int
 */
function __get_handle($control) {}

/**
 * The screen position of the window's client origin.
 *
 * Returns ["x" => x, "y" => y].
 *
 * @param int $window
 * @return array
 */
function clienttoscreen($window) {}

/**
 * The same as clienttoscreen(): the screen position of the window's client origin.
 *
 * Returns ["x" => x, "y" => y].
 *
 * @param int $window
 * @return array
 */
function screentoclient($window) {}

/**
 * The screen x of the window's client origin.
 *
 * @param int $window
 * @return int
 */
function clienttoscreenx($window) {}

/**
 * The screen y of the window's client origin.
 *
 * @param int $window
 * @return int
 */
function clienttoscreeny($window) {}

/**
 * The key's state: negative while it is down (the mouse buttons 1, 2, 4 too), bit 0 set while Caps Lock, Num Lock or Scroll Lock is on.
 *
 * @param int $key
 * @return int
 */
function get_key_state($key) {}

/**
 * Synthesises one key press, or key release with flag 2.
 *
 * @param int $key
 * @param int $scan
 * @param int $flags
 * @param int $extra
 * @return null
 */
function keybd_event($key, $scan, $flags, $extra) {}

/**
 * Types the text with synthesised key presses (Shift added where needed; line breaks type Return); characters without a key of their own are skipped. Caps Lock is turned off while typing and back on after.
 *
 * @param string $text
 * @return null
 */
function sendkeys($text) {}

/**
 * Synthesises one mouse event: 0x1 move, 0x8000 absolute (0..65535 over the screen), 0x2/0x4 left down/up, 0x8/0x10 right, 0x20/0x40 middle, 0x800 wheel (data in steps of 120).
 *
 * @param int $flags
 * @param int $dx
 * @param int $dy
 * @param int $data
 * @param int $extra
 * @return null
 */
function mouse_event($flags, $dx, $dy, $data, $extra) {}

/**
 * Moves the mouse pointer to the screen position.
 *
 * Returns true on success.
 *
 * @param int $x
 * @param int $y
 * @return bool
 */
function setcursorpos($x, $y) {}

/**
 * Sets the mouse pointer shape now by the toolkit's cursor number (0 default, -11 hourglass, -21 pointing hand ...).
 *
 * Returns the previous cursor number.
 *
 * @param int $cursor
 * @return int
 */
function setcursor($cursor) {}

/**
 * Moves the text cursor of the focused edit, memo or rich edit to the character at that client point.
 *
 * Returns false for other windows.
 *
 * @param int $x
 * @param int $y
 * @return bool
 */
function setcaretpos($x, $y) {}

/**
 * A system metric: 0/1 screen size, 2/3 scroll bar size, 4 title bar height, 15 menu bar height, 16/17 available area, 80 number of screens, and others; unknown indexes give 0.
 *
 * @param int $index
 * @return int
 */
function getsystemmetrics($index) {}

// ---- Shell, processes and folders

/**
 * Runs an executable file (or a program on PATH) with the parameters in the folder, without waiting; anything else is opened with the desktop's handler ("", "open", "edit", "explore") or printed ("print").
 *
 * Failures are not reported; window and show are not used.
 *
 * @param int $window
 * @param string $operation
 * @param string $file
 * @param string $parameters
 * @param string $directory
 * @param int $show
 * @return null
 */
function shell_execute($window, $operation, $file, $parameters, $directory, $show) {}

/**
 * Starts the command line and waits until it ends. With hide false the host serves its messages every 100 ms meanwhile (events run) and kills the process when the application is told to end; with hide true no message is served.
 *
 * @param string $commandLine
 * @param bool $hide
 * @param int $show
 * @return null
 */
function shell_execute_wait($commandLine, $hide, $show) {}

/**
 * Starts the program with the parameters and waits until it ends, serving no messages.
 *
 * @param string $program
 * @param string $parameters
 * @return null
 */
function shell_execute_wait2($program, $parameters) {}

/**
 * Kills every process of the same user whose executable (its whole path or file name alone, in any letter case) is name.
 *
 * @param string $name
 * @return null
 */
function kill_task($name) {}

/**
 * True when a process whose executable (whole path or file name, any letter case) is name runs.
 *
 * @param string $name
 * @return bool
 */
function exists_task($name) {}

/**
 * Shows a folder dialog with the caption, starting at root.
 *
 * Returns the chosen folder; null when cancelled.
 *
 * @param string $caption
 * @param string $root
 * @return string|null
 */
function select_directory($caption, $root) {}

/**
 * Makes the folder the current folder of the process and the calling script.
 *
 * Returns true on success.
 *
 * @param string $directory
 * @return bool
 */
function setcurrentdir($directory) {}

/**
 * The private temporary folder, ending with "/".
 *
 * @return string
 */
function win_tempdir() {}

/**
 * A special folder by number, ending with "/": 0 desktop, 5 documents, 26 application data (~/.config), 28 local application data (~/.local/share), 35 common application data, 40 home ...
 *
 * Returns "" for unknown numbers.
 *
 * @param int $folder
 * @return string
 */
function __winlocalpath($folder) {}

/**
 * The process's command-line argument at index; 0 is the executable's path. An index beyond the last gives "".
 *
 * @param int $index
 * @return string
 */
function param_str($index) {}

/**
 * Adds the fonts of the file to this program's fonts.
 *
 * Returns the number of font families added (0 on failure).
 *
 * @param string $file
 * @return int
 */
function win_addfont($file) {}

/**
 * Removes fonts added from the file.
 *
 * Returns true on success.
 *
 * @param string $file
 * @return bool
 */
function win_delfont($file) {}

/**
 * Takes or drops a privilege; "SeShutdownPrivilege" is held when the login manager allows powering off, restarting or suspending. Other names are never held.
 *
 * @param string $privilege
 * @param bool $enable
 * @return null
 */
function win_set_privilege($privilege, $enable) {}

/**
 * Through the login manager: 0 ends the login session, 1 and 8 power off, 2 restarts (4 and 0x10 change nothing); needs the shutdown privilege (win_set_privilege()).
 *
 * Returns true when the request was accepted.
 *
 * @param int $flags
 * @param int $reason
 * @return bool
 */
function win_exit_windows($flags, $reason) {}

/**
 * Takes the shutdown privilege and suspends the computer.
 *
 * @return null
 */
function win_sleep() {}

// ---- Property inspector and category buttons

/**
 * Creates a row of the named class with the caption as the last child of the parent row; with no parent it is a read-only category row at the end.
 *
 * Returns the row's handle; 0 when it could not be created (such as an unknown class name).
 * Errors: The caption must be a string or null; another kind is refused with "Wrong parameter type".
 *
 * @param int $inspector
 * @param int|null $parent
 * @param string $class
 * @param string $caption
 * @return int
 */
function vs_inspector_add($inspector, $parent, $class, $caption) {}

/**
 * As vs_inspector_add(), but the row becomes the first child of the parent (and is owned by it).
 *
 * Returns the row's handle; 0 on failure.
 *
 * @param int $inspector
 * @param int|null $parent
 * @param string $class
 * @param string $caption
 * @return int
 */
function vs_inspector_addfirst($inspector, $parent, $class, $caption) {}

/**
 * Inserts an existing row under the parent (null: the top level), as its last child when asLast is not 0, else as its first.
 *
 * @param int $inspector
 * @param int|null $parent
 * @param int $item
 * @param int $asLast
 * @return null
 */
function vs_inspector_additem($inspector, $parent, $item, $asLast) {}

/**
 * With an index: selects the row at that absolute index (negative selects none). With null: reads it.
 *
 * Returns the selected row's absolute index when reading.
 * Errors: An index past the last row fails the call (null).
 *
 * @param int $inspector
 * @param int|null $index
 * @return int|null
 */
function vs_inspector_selectedindex($inspector, $index) {}

/**
 * Selects the first row.
 *
 * @param int $inspector
 * @return null
 */
function vs_inspector_unfocus($inspector) {}

/**
 * Creates a row of the named class with the caption as the last child of the given row.
 *
 * Returns the row's handle; 0 on failure.
 *
 * @param int $item
 * @param string $class
 * @param string $caption
 * @return int
 */
function vs_item_add($item, $class, $caption) {}

/**
 * Reads (null) or replaces the row's lines (the choices of a list row) by the lines of text.
 *
 * Returns the lines, each ended by "\r\n", when reading.
 *
 * @param int $item
 * @param string|null $text
 * @return string|null
 */
function vs_item_lines($item, $text) {}

/**
 * Reads (null) or sets one attribute of the row's caption font, or of its value font when valueFont is true (true, 1 or "True"): "color", "name", "size", "charset", "style" (a set such as "[fsBold]").
 *
 * Returns the attribute when reading; null for an unknown attribute.
 *
 * @param int $item
 * @param string $attribute
 * @param mixed $value
 * @param mixed $valueFont
 * @return mixed
 */
function vs_item_font($item, $attribute, $value, $valueFont) {}

/**
 * The handle of the panel's category collection.
 *
 * @param int $panel
 * @return int
 */
function categorybtns_categories($panel) {}

/**
 * Appends a new category.
 *
 * Returns its handle.
 *
 * @param int $categories
 * @return int
 */
function btncatigories_add($categories) {}

/**
 * Inserts a new category at index.
 *
 * Returns its handle.
 *
 * @param int $categories
 * @param int $index
 * @return int
 */
function btncatigories_insert($categories, $index) {}

/**
 * Appends a new button to the category.
 *
 * Returns the button's handle.
 *
 * @param int $category
 * @return int
 */
function btncatigories_addbutton($category) {}

/**
 * Sets the image list whose images the buttons show (null: none).
 *
 * @param int $panel
 * @param int|null $images
 * @return null
 */
function categorybtns_images($panel, $images) {}

/**
 * The handle of the selected button; 0 when none.
 *
 * @param int $panel
 * @return int
 */
function categorybtns_selected($panel) {}

/**
 * Clears the selection; when a button was selected, the panel redraws it and fires its selected-item-change event.
 *
 * @param int $panel
 * @return null
 */
function categorybtns_unselect($panel) {}

// ---- Move and size handles

/**
 * With a value: enables or disables the component (enabling clears the targets and starts watching the registered controls; its owner must be on a form). With null: reads it.
 *
 * Returns true when enabled, when reading.
 *
 * @param int $sizeCtrl
 * @param bool|null $value
 * @return bool|null
 */
function sizectrl_enable($sizeCtrl, $value) {}

/**
 * Registers the control as selectable (nothing when it already is).
 *
 * @param int $sizeCtrl
 * @param int $control
 * @return null
 */
function sizectrl_register($sizeCtrl, $control) {}

/**
 * Removes the control from the targets and the registered controls.
 *
 * @param int $sizeCtrl
 * @param int $control
 * @return null
 */
function sizectrl_unregister($sizeCtrl, $control) {}

/**
 * Removes all targets and registered controls.
 *
 * @param int $sizeCtrl
 * @return null
 */
function sizectrl_unregister_all($sizeCtrl) {}

/**
 * Makes the control a target (it shows handles and is registered) and fires the target-change event; a hidden control, a form or null is not added.
 *
 * Returns the target's position (the existing one for a target already there); -1 when not added; null after an error.
 *
 * @param int $sizeCtrl
 * @param int $control
 * @return int|null
 */
function sizectrl_add_target($sizeCtrl, $control) {}

/**
 * Removes the control from the targets (it stays registered), firing the target-change event if it was one.
 *
 * @param int $sizeCtrl
 * @param int $control
 * @return null
 */
function sizectrl_delete_target($sizeCtrl, $control) {}

/**
 * Removes all targets, firing the target-change event if there were any.
 *
 * @param int $sizeCtrl
 * @return null
 */
function sizectrl_clear_targets($sizeCtrl) {}

/**
 * The number of targets.
 *
 * @param int $sizeCtrl
 * @return int
 */
function sizectrl_targets_count($sizeCtrl) {}

/**
 * The handle of the target at index; 0 outside the list.
 *
 * @param int $sizeCtrl
 * @param int $index
 * @return int
 */
function sizectrl_targets_id($sizeCtrl, $index) {}

/**
 * The handles of all targets, in target order.
 *
 * @param int $sizeCtrl
 * @return array
 */
function sizectrl_selected($sizeCtrl) {}

/**
 * Moves every target's handles to the target's current position and size.
 *
 * @param int $sizeCtrl
 * @return null
 */
function sizectrl_update($sizeCtrl) {}

/**
 * Repaints the handles of every target.
 *
 * @param int $sizeCtrl
 * @return null
 */
function sizectrl_updatebtns($sizeCtrl) {}

/**
 * Brings the control in front of its siblings and moves the handles along.
 *
 * @param int $sizeCtrl
 * @param int $control
 * @return null
 */
function sizectrl_tofront($sizeCtrl, $control) {}

/**
 * Sends the control behind its siblings and moves the handles along.
 *
 * @param int $sizeCtrl
 * @param int $control
 * @return null
 */
function sizectrl_toback($sizeCtrl, $control) {}

// ---- Docking

/**
 * Docks the control into the dock site at the side, as a drop onto the site would; the site's dock manager places it.
 *
 * Returns true when the control was docked.
 *
 * @param int $control
 * @param int $site
 * @param int $side
 * @return bool
 */
function control_manualdock($control, $site, $side) {}

/**
 * Undocks the control into a floating window with that screen rectangle.
 *
 * Returns true on success.
 *
 * @param int $control
 * @param int $left
 * @param int $top
 * @param int $right
 * @param int $bottom
 * @return bool
 */
function control_manualfloat($control, $left, $top, $right, $bottom) {}

/**
 * The basic dock step: the control leaves its previous site and becomes a docked client of the site with the given rectangle.
 *
 * @param int $control
 * @param int $site
 * @param int $left
 * @param int $top
 * @param int $right
 * @param int $bottom
 * @return null
 */
function control_dock($control, $site, $left, $top, $right, $bottom) {}

/**
 * The number of controls docked in the site.
 *
 * @param int $site
 * @return int
 */
function control_dockclientcount($site) {}

/**
 * The handle of the docked control at index.
 *
 * Errors: An index outside the docked clients fails the call (null).
 *
 * @param int $site
 * @param int $index
 * @return int
 */
function control_dockclient($site, $index) {}

/**
 * The orientation in which the control is docked (0, 1, 2).
 *
 * @param int $control
 * @return int
 */
function control_dockorientation($control) {}

/**
 * Makes the control float, when undocked, in a dock form with a caption frame instead of the plain floating window.
 *
 * @param int $control
 * @return null
 */
function control_floatstyle($control) {}

/**
 * Creates a drag-dock object for the control, to hand back as the drag object of its OnStartDock event.
 *
 * Returns the new object's handle.
 *
 * @param int $control
 * @return int
 */
function control_dragobject($control) {}

/**
 * Saves the site's docking layout to the file ("\" in the name taken as "/").
 *
 * Errors: A site without a dock manager, or a file that cannot be written, fails the call (null).
 *
 * @param int $site
 * @param string $file
 * @return null
 */
function control_docksave($site, $file) {}

/**
 * Rebuilds the site's docking layout from a file written by control_docksave(); the controls are found by name among the components of the site's owner.
 *
 * Errors: A missing file, a layout of an unknown version or a site without a dock manager fails the call (null).
 *
 * @param int $site
 * @param string $file
 * @return null
 */
function control_dockload($site, $file) {}

/**
 * The left edge of the control's window on the screen (the window is created if needed).
 *
 * @param int $control
 * @return int
 */
function control_dockleft($control) {}

/**
 * The top edge of the control's window on the screen.
 *
 * @param int $control
 * @return int
 */
function control_docktop($control) {}

/**
 * The width of the control's window.
 *
 * @param int $control
 * @return int
 */
function control_dockwidth($control) {}

/**
 * The height of the control's window.
 *
 * @param int $control
 * @return int
 */
function control_dockheight($control) {}

// ---- Browser control

/**
 * Performs a command with the values of args (anything but an array is an empty list; flags are true or a number other than 0). A command given fewer values than it needs, or an unknown number, does nothing.
 *
 * 1 reload, 2 back, 3 can go back (bool), 4 forward, 5 can go forward (bool), 6 show the developer tools, 7 close them, 8 hide the pop-up widget, 9 focus (args[0], default true), 10 reload ignoring the cache, 11 stop loading, 12 focus event (args[0] gained), 17 clear the history.
 * 13 key event (type 0 up / 1 down / 2 character, key code, modifiers, system flag, input-method flag); 14 mouse click (x, y, button 0 left / 1 middle / 2 right, button-up flag, click count); 16 scroll by (dx, dy).
 * 22 undo, 23 redo, 24 cut, 25 copy, 26 paste, 27 delete, 28 select all, 29 print, 30 show the page source.
 * 15 and 31 load the address args[0] (15 creates the window first); 32 load the string args[0] as the page at address args[1]; 33 load the file args[0] as the page at address args[1]; 34 run the script code args[0] as if from address args[1] at line args[2]; 35 make a request for address args[0] with method args[1].
 * 36 the user style sheet location, 37 the default text encoding: read with no value, set with args[0]. 38 the page source, 39 the page address (null while there is no page).
 * Returns the command's value where one is listed; null otherwise.
 *
 * @param int $browser
 * @param int $command
 * @param array $args
 * @return mixed
 */
function chromium_exec($browser, $command, $args) {}

/**
 * 1: with value null reads the zoom level (0 is normal size), otherwise sets it. 2: with a non-null value, the page address. 3: with null, the page source. 4: with null, the page as plain text.
 *
 * Other numbers, and the other value cases, do nothing and return null.
 *
 * @param int $browser
 * @param int $command
 * @param mixed $value
 * @return mixed
 */
function chromium_free($browser, $command, $value) {}

/**
 * Without effect; returns null.
 *
 * @param mixed $browser
 * @param mixed $name
 * @param mixed $value
 * @return null
 */
function chromium_prop($browser, $name, $value) {}

// ---- Declarations without effect

/**
 * Without effect; returns null.
 *
 * @return null
 */
function __setvarex_old() {}

/**
 * Without effect; returns null.
 *
 * @return null
 */
function copyer_add() {}

/**
 * Without effect; returns null.
 *
 * @return null
 */
function copyer_insert() {}

/**
 * Without effect; returns null.
 *
 * @return null
 */
function control_maxmin() {}

/**
 * Without effect; returns null.
 *
 * @return null
 */
function component_copy() {}

/**
 * Without effect; returns null.
 *
 * @return null
 */
function xxxx() {}

/**
 * Without effect; returns null.
 *
 * @return null
 */
function tevent_text() {}

/**
 * Without effect; returns null.
 *
 * @return null
 */
function thread_include_enc2() {}

/**
 * Without effect; use event_set() to bind events.
 *
 * @return null
 */
function set_event_old() {}

/**
 * Without effect; returns null.
 *
 * @return null
 */
function s_gl() {}

/**
 * Without effect; returns null.
 *
 * @return null
 */
function gl() {}

/**
 * Without effect; returns null.
 *
 * @return null
 */
function ______phpfunction1() {}

/**
 * Without effect; use event_get() to read a binding.
 *
 * @return null
 */
function get_event() {}

/**
 * Without effect; gui_writeStr() gives a component's text form.
 *
 * @return null
 */
function gui_componenttostring() {}

/**
 * Without effect; gui_readStr() reads a component's text form.
 *
 * @return null
 */
function gui_stringtocomponent() {}

/**
 * Without effect; returns null.
 *
 * @return null
 */
function __tcursor() {}

/**
 * Without effect; icon_empty() and bitmap_empty() tell whether a graphic holds an image.
 *
 * @return null
 */
function picture_empty() {}

/**
 * Without effect; returns null.
 *
 * @param mixed $command
 * @param mixed $argument
 * @return null
 */
function mci_command($command, $argument) {}

/**
 * Without effect; returns null.
 *
 * @param mixed $trayIcon
 * @param mixed $value
 * @return null
 */
function trayicon_assign($trayIcon, $value) {}

/**
 * Without effect; thread_count() gives the number of running script threads.
 *
 * @return null
 */
function __thread_count() {}

/**
 * Without effect; returns null.
 *
 * @return null
 */
function bw1_start() {}

/**
 * Without effect; returns null.
 *
 * @return null
 */
function thread_loaded() {}

/**
 * Without effect: the host has no skins.
 *
 * @return null
 */
function skins_updateskin() {}

/**
 * Without effect: the host has no skins.
 *
 * @return null
 */
function skins_thirdparty() {}

/**
 * Without effect; returns null.
 *
 * @return null
 */
function enc_setvalue() {}

// The adapters: one native method per supported event, turning the toolkit's parameters
// into script arguments and writing back what the callbacks changed.
#include <cstring>

#include "events/eventtable.h"
#include "events/tphpscriptevents.h"
#include "toolkit/kernel/events.h"
#include "toolkit/kernel/tobject.h"
#include "toolkit/kernel/tstrings.h"

namespace qv::events {
namespace {

using A = EventArg;

// Encodes one UTF-16 unit as UTF-8 in one, two or three bytes, the length chosen by the unit's
// value; units below 0x80 pass through as one byte.
std::string utf8Of(char16_t c) {
  std::string s;
  unsigned u = c;
  if (u < 0x80)
    s += char(u);
  else if (u < 0x800) {
    // Two-byte form for 0x80 to 0x7FF: the top five bits go after the 110 marker and the low six
    // after 10. For u'é' (0xE9), 0xE9 >> 6 is 3, giving 0xC3, and 0xE9 & 0x3F is 0x29, giving
    // 0xA9.
    s += char(0xC0 | (u >> 6));
    s += char(0x80 | (u & 0x3F));
  } else {
    // Three-byte form for the rest: four bits after 1110, then two six-bit groups. The euro sign
    // 0x20AC gives 0xE2, 0x82, 0xAC.
    s += char(0xE0 | (u >> 12));
    s += char(0x80 | ((u >> 6) & 0x3F));
    s += char(0x80 | (u & 0x3F));
  }
  return s;
}

// Reverses utf8Of for the first character of a script's reply. It decodes a one-, two- or
// three-byte sequence into one UTF-16 unit and ignores anything after it, so "abc" yields u'a'.
char16_t firstUnit(const std::string& s) {
  // An empty reply yields unit 0, and that 0 then replaces the key.
  if (s.empty()) return 0;
  auto c = static_cast<unsigned char>(s[0]);
  if (c < 0x80) return c;
  // A 110xxxxx lead with at least one byte after it: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9. Only
  // the low six bits of the following byte are used; its marker bits are not checked.
  if ((c >> 5) == 6 && s.size() >= 2) return char16_t(((c & 0x1F) << 6) | (s[1] & 0x3F));
  // A 1110xxxx lead with two bytes after it, combining 4 + 6 + 6 bits into one unit.
  if ((c >> 4) == 14 && s.size() >= 3) return char16_t(((c & 0x0F) << 12) | ((s[1] & 0x3F) << 6) | (s[2] & 0x3F));
  // Reached for a lead byte of a four-byte sequence, for a stray continuation byte, or for a
  // sequence cut short such as "\xC3" alone.
  return u'?';
}

// Notification adapters, one per name, so each finds its own record.
template <const char* Name>
void notify(void*, TObject* sender) {
  // The leading untyped pointer is ignored. Only the sender and the name fixed at compile time
  // reach FireNotify.
  FireNotify(sender, Name);
}

// Each name becomes a constexpr char array with its own address so it can serve as a template
// argument, which a string literal cannot. The text must equal the name in the row that registers
// the adapter, including the lower-case first letter of onChange, onSelect, onFocus and onBlur.
#define QV_NAME(id, text) constexpr char id[] = text;
QV_NAME(kOnClick, "OnClick")
QV_NAME(kOnDblClick, "OnDblClick")
QV_NAME(kOnMouseEnter, "OnMouseEnter")
QV_NAME(kOnMouseLeave, "OnMouseLeave")
QV_NAME(kOnExecute, "OnExecute")
QV_NAME(kOnClose, "OnClose")
QV_NAME(kOnResize, "OnResize")
QV_NAME(kOnShow, "OnShow")
QV_NAME(kOnHide, "OnHide")
QV_NAME(kOnPaint, "OnPaint")
QV_NAME(kOnActivate, "OnActivate")
QV_NAME(kOnDeactivate, "OnDeactivate")
QV_NAME(kOnPopup, "OnPopup")
QV_NAME(kOnMoved, "OnMoved")
QV_NAME(kOnChange, "onChange")
QV_NAME(kOnSelect, "onSelect")
QV_NAME(kOnFocus, "onFocus")
QV_NAME(kOnBlur, "onBlur")
QV_NAME(kOnButtonClick, "OnButtonClick")
QV_NAME(kOnTimer, "OnTimer")
QV_NAME(kOnTopLeftChanged, "OnTopLeftChanged")
QV_NAME(kOnStringsChange, "OnStringsChange")
QV_NAME(kOnClickCheck, "OnClickCheck")
QV_NAME(kOnTargetChange, "OnTargetChange")
QV_NAME(kOnLoadStart, "OnLoadStart")
QV_NAME(kOnChromiumLibLoad, "OnChromiumLibLoad")
#undef QV_NAME

void keyEvent(TObject* sender, const char* name, uint16_t* key, TShiftState shift) {
  // The key code goes in as an integer and the shift state as text from ShiftText. The result is
  // tested before any read, so without one the key is left as the toolkit passed it. Read
  // positions count from 1, as in every adapter here.
  auto f = FireEvent(sender, name, {A::integer(*key), A::string(ShiftText(shift))});
  // Only the key is written back, cut to 16 bits: a script value of 65 gives key 65, and 65601
  // gives 65 too.
  if (f) *key = uint16_t(f->readInt(1));
}
// Thin wrappers that fix the event name and match the toolkit's key-event signature; both share
// keyEvent's body.
void onKeyDown(void*, TObject* s, uint16_t* key, TShiftState shift) { keyEvent(s, "OnKeyDown", key, shift); }
void onKeyUp(void*, TObject* s, uint16_t* key, TShiftState shift) { keyEvent(s, "OnKeyUp", key, shift); }

// The character is passed as UTF-8 text, and whatever the callbacks leave there comes back through
// firstUnit. A reply of "" therefore sets the key to 0, and "xy" sets it to 'x'.
void onKeyPress(void*, TObject* s, char16_t* key) {
  auto f = FireEvent(s, "OnKeyPress", {A::character(utf8Of(*key))});
  if (f) *key = firstUnit(f->readChar(1));
}

// Passes the button ordinal, the shift text and the client coordinates. Nothing is written back,
// so FireEvent's result is dropped.
void mouseEvent(TObject* s, const char* name, TMouseButton b, TShiftState shift, int x, int y) {
  FireEvent(s, name, {A::integer(b), A::string(ShiftText(shift)), A::integer(x), A::integer(y)});
}
void onMouseDown(void*, TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
  mouseEvent(s, "OnMouseDown", b, sh, x, y);
}
void onMouseUp(void*, TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
  mouseEvent(s, "OnMouseUp", b, sh, x, y);
}

// Move events carry no button, so the shift text is the first argument here.
void onMouseMove(void*, TObject* s, TShiftState sh, int x, int y) {
  FireEvent(s, "OnMouseMove", {A::string(ShiftText(sh)), A::integer(x), A::integer(y)});
}

// Handled travels as the fifth argument and is the only value read back. Shift, delta and position
// are for reading only.
void onMouseWheel(void*, TObject* s, TShiftState sh, int delta, TPoint pos, bool* handled) {
  auto f = FireEvent(
      s, "OnMouseWheel",
      {A::string(ShiftText(sh)), A::integer(delta), A::integer(pos.X), A::integer(pos.Y), A::boolean(*handled)});
  if (f) *handled = f->readBool(5);
}

void onMouseActivate(void*, TObject* s, TMouseButton b, TShiftState sh, int x, int y, int hit, TMouseActivate* ma) {
  auto f = FireEvent(
      s, "OnMouseActivate",
      {A::integer(b), A::string(ShiftText(sh)), A::integer(x), A::integer(y), A::integer(hit), A::integer(*ma)});
  // The sixth argument holds the activation choice. The integer is cut to its low byte before
  // becoming TMouseActivate, so 258 arrives as 2.
  if (f) *ma = TMouseActivate(uint8_t(f->readInt(6)));
}

// Can-close is passed with the toolkit's current value, and only position 1 is read back into it.
void onCloseQuery(void*, TObject* s, bool* canClose) {
  auto f = FireEvent(s, "OnCloseQuery", {A::boolean(*canClose)});
  if (f) *canClose = f->readBool(1);
}

// The close action is neither passed nor written back, so scripts get only a notification. This
// adapter is registered for TForm; the completion popup's OnClose uses the plain notify adapter.
void onClose(void*, TObject* s, TCloseAction*) { FireNotify(s, "OnClose"); }

// Width, height and the resize flag go out in that order and come back from positions 1, 2 and 3.
void onCanResize(void*, TObject* s, int* w, int* h, bool* resize) {
  auto f = FireEvent(s, "OnCanResize", {A::integer(*w), A::integer(*h), A::boolean(*resize)});
  // Without a result none of the three is touched, so the toolkit's proposed size stands.
  if (!f) return;
  *w = int(int32_t(f->readInt(1)));
  *h = int(int32_t(f->readInt(2)));
  *resize = f->readBool(3);
}

// The scroll code is read-only. The position at argument 2 is written back, cut to 32 bits.
void onScroll(void*, TObject* s, TScrollCode code, int* pos) {
  auto f = FireEvent(s, "OnScroll", {A::integer(code), A::integer(*pos)});
  if (f) *pos = int(int32_t(f->readInt(2)));
}

// Registered under the lower-case name onChanging; tree views use their own adapter under that
// name.
void onChanging(void*, TObject* s, bool* allow) {
  auto f = FireEvent(s, "onChanging", {A::boolean(*allow)});
  if (f) *allow = f->readBool(1);
}

// The drag object may be replaced: whatever object sits at argument 1 after the callbacks becomes
// the one handed back to the toolkit.
void onStartDock(void*, TObject* s, TObject** dragObject) {
  auto f = FireEvent(s, "OnStartDock", {A::object(*dragObject)});
  if (f) *dragObject = f->readObject(1);
}

void onEndDock(void*, TObject* s, TObject* target, int x, int y) {
  FireEvent(s, "OnEndDock", {A::object(target), A::integer(x), A::integer(y)});
}

// Client and new target are for reading only; the allow flag, the third argument, is the only
// value that comes back.
void onUnDock(void*, TObject* s, TObject* client, TObject* newTarget, bool* allow) {
  auto f = FireEvent(s, "OnUnDock", {A::object(client), A::object(newTarget), A::boolean(*allow)});
  if (f) *allow = f->readBool(3);
}

// Shared body for dock and drag drops, which differ only in the event name.
void dropEvent(TObject* s, const char* name, TObject* source, int x, int y) {
  FireEvent(s, name, {A::object(source), A::integer(x), A::integer(y)});
}
void onDockDrop(void*, TObject* s, TObject* src, int x, int y) { dropEvent(s, "OnDockDrop", src, x, y); }
void onDragDrop(void*, TObject* s, TObject* src, int x, int y) { dropEvent(s, "OnDragDrop", src, x, y); }

// Shared body for dock-over and drag-over. The drag state goes as its ordinal, and accept, the
// fifth argument, is read back.
void overEvent(TObject* s, const char* name, TObject* source, int x, int y, TDragState st, bool* accept) {
  auto f = FireEvent(s, name, {A::object(source), A::integer(x), A::integer(y), A::integer(st), A::boolean(*accept)});
  if (f) *accept = f->readBool(5);
}
void onDockOver(void*, TObject* s, TObject* src, int x, int y, TDragState st, bool* a) {
  overEvent(s, "OnDockOver", src, x, y, st, a);
}
void onDragOver(void*, TObject* s, TObject* src, int x, int y, TDragState st, bool* a) {
  overEvent(s, "OnDragOver", src, x, y, st, a);
}

// The dropped names as one string, a line break between two names.
void onDropFiles(void*, TObject* s, TStrings* files, int x, int y) {
  // Joins the names with CR LF and adds none after the last, so "a.txt" and "b.txt" give
  // "a.txt\r\nb.txt". A null list gives an empty string, because the loop tests files before
  // calling Count.
  std::string names;
  for (int i = 0; files && i < files->Count(); ++i) names += (i ? "\r\n" : "") + files->Strings(i);
  FireEvent(s, "OnDropFiles", {A::string(names), A::integer(x), A::integer(y)});
}

// A notification for a native event that carries more parameters: they are not passed.
template <const char* Name, class... Extra>
void notifyWith(void*, TObject* sender, Extra...) {
  // The Extra types only widen the signature to match the native event's, e.g. TTabSet's onChange
  // with an int and a bool*. Those values are dropped and never written.
  FireNotify(sender, Name);
}

// Page scroller arrows: the step may be changed.
void onPageScroll(void*, TObject* s, TShiftState shift, int x, int y, int orientation, int* delta) {
  // Uses the same event name as the generic OnScroll but passes shift, point, orientation and
  // delta; it is registered for TPageScroller. The delta at position 5 is written back.
  auto f = FireEvent(
      s, "OnScroll",
      {A::string(ShiftText(shift)), A::integer(x), A::integer(y), A::integer(orientation), A::integer(*delta)});
  if (f) *delta = int(int32_t(f->readInt(5)));
}
// Tree views: the node the event is about, and what the callbacks may refuse or change.
void nodeEvent(TObject* s, const char* name, TObject* node) { FireEvent(s, name, {A::object(node)}); }
// Shared by tree events that can be refused: the node comes first and allow second, and only allow
// is read back.
void nodeAllowEvent(TObject* s, const char* name, TObject* node, bool* allow) {
  auto f = FireEvent(s, name, {A::object(node), A::boolean(*allow)});
  if (f) *allow = f->readBool(2);
}
// Each tree wrapper fixes the name its row registers, keeping the lower-case forms of onChange,
// onChanging, onEditing and onEdited.
void onTreeChange(void*, TObject* s, TObject* node) { nodeEvent(s, "onChange", node); }
void onTreeExpanded(void*, TObject* s, TObject* node) { nodeEvent(s, "OnExpanded", node); }
void onTreeCollapsed(void*, TObject* s, TObject* node) { nodeEvent(s, "OnCollapsed", node); }
void onTreeDeletion(void*, TObject* s, TObject* node) { nodeEvent(s, "OnDeletion", node); }
void onTreeAddition(void*, TObject* s, TObject* node) { nodeEvent(s, "OnAddition", node); }
void onTreeChanging(void*, TObject* s, TObject* node, bool* a) { nodeAllowEvent(s, "onChanging", node, a); }
void onTreeExpanding(void*, TObject* s, TObject* node, bool* a) { nodeAllowEvent(s, "OnExpanding", node, a); }
void onTreeCollapsing(void*, TObject* s, TObject* node, bool* a) { nodeAllowEvent(s, "OnCollapsing", node, a); }
void onTreeEditing(void*, TObject* s, TObject* node, bool* a) { nodeAllowEvent(s, "onEditing", node, a); }
// After an in-place edit, the text at position 2 replaces the text the toolkit passed.
void onTreeEdited(void*, TObject* s, TObject* node, std::string* text) {
  auto f = FireEvent(s, "onEdited", {A::object(node), A::string(*text)});
  if (f) *text = f->readString(2);
}

// Grids: cells by column and row; a drawn cell's rectangle as left, top, right, bottom and its
// state as the names of the set's members, each followed by a comma.
void onDrawCell(void*, TObject* s, int col, int row, TRect r, uint32_t state) {
  std::string text;
  // Bit 0 is gdSelected, bit 1 gdFocused and bit 2 gdFixed. State 5 gives "gdSelected,gdFixed,",
  // an empty state gives "", and higher bits are ignored.
  static const char* const kNames[] = {"gdSelected", "gdFocused", "gdFixed"};
  for (int i = 0; i < 3; ++i)
    if (state & (1u << i)) text += std::string(kNames[i]) + ",";
  FireEvent(s, "OnDrawCell",
            {A::integer(col), A::integer(row), A::integer(r.Left), A::integer(r.Top), A::integer(r.Right),
             A::integer(r.Bottom), A::string(text)});
}
// canSelect at position 3 is the only value read back.
void onSelectCell(void*, TObject* s, int col, int row, bool* canSelect) {
  auto f = FireEvent(s, "OnSelectCell", {A::integer(col), A::integer(row), A::boolean(*canSelect)});
  if (f) *canSelect = f->readBool(3);
}
// The cell's edit text may be replaced. Position 3 is written back whenever there is a result,
// even if the callbacks left it unchanged.
void onGetEditText(void*, TObject* s, int col, int row, std::string* value) {
  auto f = FireEvent(s, "OnGetEditText", {A::integer(col), A::integer(row), A::string(*value)});
  if (f) *value = f->readString(3);
}
// The setter side is read-only: the value is passed and nothing is read back.
void onSetEditText(void*, TObject* s, int col, int row, const std::string* value) {
  FireEvent(s, "OnSetEditText", {A::integer(col), A::integer(row), A::string(*value)});
}
// Only the from and to indexes are passed; there is no write-back.
void onColumnMoved(void*, TObject* s, int from, int to) {
  FireEvent(s, "OnColumnMoved", {A::integer(from), A::integer(to)});
}
void onRowMoved(void*, TObject* s, int from, int to) { FireEvent(s, "OnRowMoved", {A::integer(from), A::integer(to)}); }
// List views: the item (or column) as a handle; var parameters written back.
void onEdited(void*, TObject* s, TObject* item, std::string* text) {
  auto f = FireEvent(s, "onEdited", {A::object(item), A::string(*text)});
  if (f) *text = f->readString(2);
}

// The allow flag at position 2 lets the callbacks refuse the edit.
void onEditing(void*, TObject* s, TObject* item, bool* allow) {
  auto f = FireEvent(s, "onEditing", {A::object(item), A::boolean(*allow)});
  if (f) *allow = f->readBool(2);
}

// Sort comparison: the two items and the user data are read-only. The value at position 4 becomes
// the comparison result, cut to 32 bits.
void onCompare(void*, TObject* s, TObject* a, TObject* b, int data, int* compare) {
  auto f = FireEvent(s, "OnCompare", {A::object(a), A::object(b), A::integer(data), A::integer(*compare)});
  if (f) *compare = int(int32_t(f->readInt(4)));
}

void onColumnClick(void*, TObject* s, TObject* column) { FireEvent(s, "OnColumnClick", {A::object(column)}); }

// Selected arrives by value, so it is passed but cannot be written back.
void onSelectItem(void*, TObject* s, TObject* item, bool selected) {
  FireEvent(s, "OnSelectItem", {A::object(item), A::boolean(selected)});
}

// Registered under OnChange for TListView; the change kind goes as an integer.
void onListChange(void*, TObject* s, TObject* item, int change) {
  FireEvent(s, "OnChange", {A::object(item), A::integer(change)});
}

// One instantiation per name, as with notify, so item events of the same shape share one body.
template <const char* Name>
void itemEvent(void*, TObject* s, TObject* item) {
  FireEvent(s, Name, {A::object(item)});
}
// Names for itemEvent and sectionSized; each must match the name in its row.
constexpr char kOnItemChecked[] = "OnItemChecked";
constexpr char kOnDeletion[] = "OnDeletion";
constexpr char kOnInsert[] = "OnInsert";
constexpr char kOnSized[] = "OnSized";
constexpr char kOnSizing[] = "OnSizing";

// Header controls: the section as a handle; the older header passes index and width.
void onSection(TObject* s, const char* name, TObject* section) { FireEvent(s, name, {A::object(section)}); }
// Sections of the newer header control arrive as objects.
void onSectionClick(void*, TObject* s, TObject* section) { onSection(s, "OnSectionClick", section); }
void onSectionResize(void*, TObject* s, TObject* section) { onSection(s, "OnSectionResize", section); }

// The older THeader passes the section index and width as integers; nothing comes back.
template <const char* Name>
void sectionSized(void*, TObject* s, int section, int width) {
  FireEvent(s, Name, {A::integer(section), A::integer(width)});
}

// Browser controls: Result starts true and the last argument, proceed, starts true; after the
// callbacks Result is its negation. Without a record Result stays true.
void browserEvent(TObject* s, const char* name, EventArgs args, bool* result) {
  *result = true;
  // args is a copy, so appending proceed leaves the caller's list untouched.
  args.push_back(A::boolean(true));
  // proceed is the position of the appended flag, counting from 1. onBeforePopup sends one string,
  // so proceed is 2 there.
  size_t proceed = args.size();
  auto f = FireEvent(s, name, args);
  // If the callbacks leave proceed true, Result becomes false; clearing proceed sets Result true.
  if (f) *result = !f->readBool(proceed);
}
void onBeforePopup(void*, TObject* s, const std::string* url, bool* result) {
  browserEvent(s, "OnBeforePopup", {A::string(*url)}, result);
}
void onBeforeBrowse(void*, TObject* s, const std::string* url, const std::string* method, int navType, bool isRedirect,
                    bool* result) {
  browserEvent(s, "OnBeforeBrowse", {A::string(*url), A::string(*method), A::integer(navType), A::boolean(isRedirect)},
               result);
}
// The menu's point and five URL and text fields go as separate arguments, which puts proceed at
// position 8.
void onBeforeMenu(void*, TObject* s, const TChromiumMenuInfo* m, bool* result) {
  browserEvent(s, "OnBeforeMenu",
               {A::integer(m->X), A::integer(m->Y), A::string(m->LinkUrl), A::string(m->ImageUrl),
                A::string(m->PageUrl), A::string(m->FrameUrl), A::string(m->SelectionText)},
               result);
}
// Seven arguments precede proceed, so it is read from position 8; Result is the only value set
// from the callbacks.
void onAuthCredentials(void*, TObject* s, bool isProxy, int port, const std::string* host, const std::string* realm,
                       const std::string* scheme, std::string* user, std::string* password, bool* result) {
  browserEvent(s, "OnAuthCredentials",
               {A::boolean(isProxy), A::integer(port), A::string(*host), A::string(*realm), A::string(*scheme),
                A::string(*user), A::string(*password)},
               result);
}
// The length goes as a real, and proceed follows it at position 5.
void onGetDownloadHandler(void*, TObject* s, const std::string* frameUrl, const std::string* mimeType,
                          const std::string* fileName, double length, bool* result) {
  browserEvent(s, "OnGetDownloadHandler",
               {A::string(*frameUrl), A::string(*mimeType), A::string(*fileName), A::real(length)}, result);
}
void onConsoleMessage(void*, TObject* s, const std::string* message, const std::string* source, int line,
                      bool* result) {
  browserEvent(s, "OnConsoleMessage", {A::string(*message), A::string(*source), A::integer(line)}, result);
}
void onLoadEnd(void*, TObject* s, int httpStatus, bool* result) {
  browserEvent(s, "OnLoadEnd", {A::integer(httpStatus)}, result);
}
// Written out by hand because it also writes the error text back: position 3 replaces that text,
// and proceed at position 4 sets Result as browserEvent would.
void onLoadError(void*, TObject* s, int errorCode, const std::string* failedUrl, std::string* errorText, bool* result) {
  *result = true;
  auto f = FireEvent(s, "OnLoadError",
                     {A::integer(errorCode), A::string(*failedUrl), A::string(*errorText), A::boolean(true)});
  // Without a result the error text stays as passed and Result stays true.
  if (!f) return;
  *errorText = f->readString(3);
  *result = !f->readBool(4);
}
void onStatusMessage(void*, TObject* s, const std::string* value, int type, bool* result) {
  browserEvent(s, "OnStatusMessage", {A::string(*value), A::integer(type)}, result);
}
// Address changes have no Result, so FireEvent is called directly.
void onAddressChange(void*, TObject* s, const std::string* url) { FireEvent(s, "OnAddressChange", {A::string(*url)}); }
void onTitleChange(void*, TObject* s, const std::string* title, bool* result) {
  browserEvent(s, "OnTitleChange", {A::string(*title)}, result);
}
// The tooltip text goes out as a value; only Result comes from the callbacks.
void onTooltip(void*, TObject* s, std::string* text, bool* result) {
  browserEvent(s, "OnTooltip", {A::string(*text)}, result);
}
void onContentsSizeChange(void*, TObject* s, int width, int height) {
  FireEvent(s, "OnContentsSizeChange", {A::integer(width), A::integer(height)});
}

// Erases each adapter's type so the table can hold functions of different signatures in one
// column. Matching an adapter to its event's parameters rests on the row itself.
template <class F>
void* code(F f) {
  return reinterpret_cast<void*>(f);
}

}  // namespace

// Code editor: the text position under the mouse; the cursor to show is written back.
void onMouseCursor(void*, TObject* s, const TBufferCoord* pos, int* cursor) {
  // The character column and line of the text position go first. The cursor at position 3 comes
  // back cut to 16 bits and sign-extended, so 40000 becomes -25536.
  auto f = FireEvent(s, "OnMouseCursor", {A::integer(pos->Char), A::integer(pos->Line), A::integer(*cursor)});
  if (f) *cursor = int16_t(f->readInt(3));
}

// Code editor status: the changes as the names of the set's members, each followed by a comma.
void onStatusChange(void*, TObject* s, uint32_t changes) {
  // Bits 0 to 8 follow this order. Changes 0x42 sets bits 1 and 6 and gives
  // "scCaretX,scModified,"; bits from 9 up are ignored.
  static const char* const kNames[] = {"scAll",        "scCaretX",   "scCaretY",    "scLeftChar", "scTopLine",
                                       "scInsertMode", "scModified", "scSelection", "scReadOnly"};
  std::string text;
  for (size_t i = 0; i < std::size(kNames); ++i)
    if (changes & (1u << i)) text += std::string(kNames[i]) + ",";
  FireEvent(s, "OnStatusChange", {A::string(text)});
}

// Completion list: the chosen value may be replaced before it is inserted.
void onCodeCompletion(void*, TObject* s, std::string* value, TShiftState shift, int index, char16_t endToken) {
  // The end token goes as a one-character UTF-8 string. Only the value at position 1 is written
  // back; shift and index are read-only.
  auto f =
      FireEvent(s, "OnCodeCompletion",
                {A::string(*value), A::string(ShiftText(shift)), A::integer(index), A::character(utf8Of(endToken))});
  if (f) *value = f->readString(1);
}

// Move and size handles: the drag state arrives as its ordinal, the control under the cursor
// as an object with the point in its client area.
void onDuringSizeMove(void*, TObject* s, int dx, int dy, int state) {
  // No write-back for the size-move events; the state goes as its ordinal.
  FireEvent(s, "onDuringSizeMove", {A::integer(dx), A::integer(dy), A::integer(state)});
}
void onStartSizeMove(void*, TObject* s, int state) { FireEvent(s, "onStartSizeMove", {A::integer(state)}); }
void onEndSizeMove(void*, TObject* s, int state) { FireEvent(s, "onEndSizeMove", {A::integer(state)}); }

// The target control goes as an object with the point; handled at position 4 comes back.
void onSetCursor(void*, TObject* s, TObject* target, TPoint pt, bool* handled) {
  auto f = FireEvent(s, "onSetCursor", {A::object(target), A::integer(pt.X), A::integer(pt.Y), A::boolean(*handled)});
  if (f) *handled = f->readBool(4);
}

// Registered as OnContextPopup for TSizeCtrl; handled at position 3 comes back.
void onSizeCtrlContextPopup(void*, TObject* s, TPoint pos, bool* handled) {
  auto f = FireEvent(s, "OnContextPopup", {A::integer(pos.X), A::integer(pos.Y), A::boolean(*handled)});
  if (f) *handled = f->readBool(3);
}

// The handled flag is neither passed nor set. The event name starts lower-case, unlike the generic
// OnMouseDown row.
void onSizeCtrlMouseDown(void*, TObject* s, TObject* target, TPoint pt, bool*) {
  FireEvent(s, "onMouseDown", {A::object(target), A::integer(pt.X), A::integer(pt.Y)});
}

namespace {

// Property inspectors: the item as a handle and its value; an edit may be refused.
void onInspectorChange(void*, TObject* s, TObject* item, const std::string* value) {
  // An inspector change is read-only: the item handle and its new value.
  FireEvent(s, "OnChange", {A::object(item), A::string(*value)});
}
void onInspectorEdit(void*, TObject* s, TObject* item, const std::string* value, bool* accept) {
  // Accept at position 3 lets the callbacks refuse the edit.
  auto f = FireEvent(s, "OnEdit", {A::object(item), A::string(*value), A::boolean(*accept)});
  if (f) *accept = f->readBool(3);
}
// The toolbar button goes as its index beside the item.
void onToolbarClick(void*, TObject* s, TObject* item, int buttonIndex) {
  FireEvent(s, "OnToolbarClick", {A::object(item), A::integer(buttonIndex)});
}

// Category-button panels: the button item as a handle.
template <const char* Name>
void catButtonEvent(void*, TObject* s, TObject* button) {
  // As with itemEvent, one body per name for the category panel's events.
  FireEvent(s, Name, {A::object(button)});
}
constexpr char kOnButtonClicked[] = "OnButtonClicked";
constexpr char kOnSelectedItemChange[] = "OnSelectedItemChange";

}  // namespace

// Adapters that come with components of their own register through this table too.
void RegisterHostEvents() {
  // Any call after the first returns at once, so no row is registered twice.
  static bool done = false;
  if (done) return;
  done = true;
  // RegisterEvent receives the event name, the untyped adapter address and the class text as they
  // stand; the class text is empty in most rows.
  struct Row {
    const char* name;
    void* adapter;
    const char* cls;
  };
  // Several names appear more than once with different classes: OnClose for TForm and
  // TSynCompletionProposal, OnScroll generic and for TPageScroller, and onChange generic, for
  // TTabSet and for TCustomTreeView. Rows reach RegisterEvent in array order, so moving a row can
  // change which adapter a control gets.
  const Row rows[] = {
      {"OnClick", code(notify<kOnClick>), ""},
      {"OnDblClick", code(notify<kOnDblClick>), ""},
      {"OnKeyDown", code(onKeyDown), ""},
      {"OnKeyUp", code(onKeyUp), ""},
      {"OnKeyPress", code(onKeyPress), ""},
      {"OnMouseDown", code(onMouseDown), ""},
      {"OnMouseUp", code(onMouseUp), ""},
      {"OnMouseMove", code(onMouseMove), ""},
      {"OnMouseEnter", code(notify<kOnMouseEnter>), ""},
      {"OnMouseLeave", code(notify<kOnMouseLeave>), ""},
      {"OnMouseWheel", code(onMouseWheel), ""},
      {"OnMouseActivate", code(onMouseActivate), ""},
      {"OnExecute", code(notify<kOnExecute>), "TScriptThread"},
      {"OnCloseQuery", code(onCloseQuery), "TForm"},
      {"OnClose", code(onClose), "TForm"},
      {"OnResize", code(notify<kOnResize>), "TForm"},
      {"OnCanResize", code(onCanResize), "TForm"},
      {"OnShow", code(notify<kOnShow>), "TForm"},
      {"OnHide", code(notify<kOnHide>), "TForm"},
      {"OnPaint", code(notify<kOnPaint>), ""},
      {"OnActivate", code(notify<kOnActivate>), "TForm"},
      {"OnDeactivate", code(notify<kOnDeactivate>), "TForm"},
      {"OnScroll", code(onScroll), ""},
      {"OnPopup", code(notify<kOnPopup>), ""},
      {"OnMoved", code(notify<kOnMoved>), ""},
      {"onChange", code(notify<kOnChange>), ""},
      {"onSelect", code(notify<kOnSelect>), ""},
      {"onChanging", code(onChanging), ""},
      {"onFocus", code(notify<kOnFocus>), ""},
      {"onBlur", code(notify<kOnBlur>), ""},
      {"onEdited", code(onEdited), "TListView"},
      {"onEditing", code(onEditing), "TListView"},
      {"OnStartDock", code(onStartDock), ""},
      {"OnEndDock", code(onEndDock), ""},
      {"OnUnDock", code(onUnDock), ""},
      {"OnDockDrop", code(onDockDrop), ""},
      {"OnDockOver", code(onDockOver), ""},
      {"OnDragDrop", code(onDragDrop), ""},
      {"OnDragOver", code(onDragOver), ""},
      {"OnDropFiles", code(onDropFiles), ""},
      {"onDuringSizeMove", code(onDuringSizeMove), "TSizeCtrl"},
      {"onStartSizeMove", code(onStartSizeMove), "TSizeCtrl"},
      {"onEndSizeMove", code(onEndSizeMove), "TSizeCtrl"},
      {"onSetCursor", code(onSetCursor), "TSizeCtrl"},
      {"onMouseDown", code(onSizeCtrlMouseDown), "TSizeCtrl"},
      {"OnClose", code(notify<kOnClose>), "TSynCompletionProposal"},
      {"OnMouseCursor", code(onMouseCursor), ""},
      {"OnChange", code(onInspectorChange), "TNxCustomInspector"},
      {"OnEdit", code(onInspectorEdit), "TNxCustomInspector"},
      {"OnToolbarClick", code(onToolbarClick), "TNxCustomInspector"},
      {"OnButtonClick", code(notify<kOnButtonClick>), "TNxButtonItem"},
      {"OnButtonClicked", code(catButtonEvent<kOnButtonClicked>), "TCategoryButtons"},
      {"OnBeforePopup", code(onBeforePopup), "TChromium"},
      {"OnBeforeBrowse", code(onBeforeBrowse), "TChromium"},
      {"OnBeforeMenu", code(onBeforeMenu), "TChromium"},
      {"OnAuthCredentials", code(onAuthCredentials), "TChromium"},
      {"OnGetDownloadHandler", code(onGetDownloadHandler), "TChromium"},
      {"OnConsoleMessage", code(onConsoleMessage), "TChromium"},
      {"OnLoadStart", code(notify<kOnLoadStart>), "TChromium"},
      {"OnLoadEnd", code(onLoadEnd), "TChromium"},
      {"OnLoadError", code(onLoadError), "TChromium"},
      {"OnStatusMessage", code(onStatusMessage), "TChromium"},
      {"OnAddressChange", code(onAddressChange), "TChromium"},
      {"OnTitleChange", code(onTitleChange), "TChromium"},
      {"OnTooltip", code(onTooltip), "TChromium"},
      {"OnContentsSizeChange", code(onContentsSizeChange), "TChromium"},
      {"OnChromiumLibLoad", code(notify<kOnChromiumLibLoad>), "TChromium"},
      {"OnTimer", code(notify<kOnTimer>), ""},
      // The category-button panel's selection.
      {"OnSelectedItemChange", code(catButtonEvent<kOnSelectedItemChange>), "TCategoryButtons"},
      // The code editor's own events, after the table so they win for their classes.
      {"OnStatusChange", code(onStatusChange), "TSynEdit"},
      {"OnExecute", code(notify<kOnExecute>), "TSynCompletionProposal"},
      {"OnCodeCompletion", code(onCodeCompletion), "TSynCompletionProposal"},
      // The move and size handles' target list and their popup menu.
      {"OnTargetChange", code(notify<kOnTargetChange>), "TSizeCtrl"},
      {"OnContextPopup", code(onSizeCtrlContextPopup), "TSizeCtrl"},
      // Common controls whose events of these names carry more than the sender.
      {"onChange", code(notifyWith<kOnChange, int, bool*>), "TTabSet"},
      {"OnClick", code(notifyWith<kOnClick, int>), "TUpDown"},
      {"OnScroll", code(onPageScroll), "TPageScroller"},
      // Tree views pass the node; their changing, expanding and editing events may refuse.
      {"onChange", code(onTreeChange), "TCustomTreeView"},
      {"onChanging", code(onTreeChanging), "TCustomTreeView"},
      {"OnExpanding", code(onTreeExpanding), "TCustomTreeView"},
      {"OnExpanded", code(onTreeExpanded), "TCustomTreeView"},
      {"OnCollapsing", code(onTreeCollapsing), "TCustomTreeView"},
      {"OnCollapsed", code(onTreeCollapsed), "TCustomTreeView"},
      {"onEditing", code(onTreeEditing), "TCustomTreeView"},
      {"onEdited", code(onTreeEdited), "TCustomTreeView"},
      {"OnDeletion", code(onTreeDeletion), "TCustomTreeView"},
      {"OnAddition", code(onTreeAddition), "TCustomTreeView"},
      // Grids.
      {"OnDrawCell", code(onDrawCell), "TCustomGrid"},
      {"OnSelectCell", code(onSelectCell), "TCustomGrid"},
      {"OnGetEditText", code(onGetEditText), "TCustomGrid"},
      {"OnSetEditText", code(onSetEditText), "TCustomGrid"},
      {"OnColumnMoved", code(onColumnMoved), "TCustomGrid"},
      {"OnRowMoved", code(onRowMoved), "TCustomGrid"},
      {"OnTopLeftChanged", code(notify<kOnTopLeftChanged>), "TCustomGrid"},
      {"OnStringsChange", code(notify<kOnStringsChange>), "TValueListEditor"},
      // List views, check list boxes and headers.
      {"OnChange", code(onListChange), "TListView"},
      {"OnColumnClick", code(onColumnClick), "TListView"},
      {"OnCompare", code(onCompare), "TListView"},
      {"OnSelectItem", code(onSelectItem), "TListView"},
      {"OnItemChecked", code(itemEvent<kOnItemChecked>), "TListView"},
      {"OnDeletion", code(itemEvent<kOnDeletion>), "TListView"},
      {"OnInsert", code(itemEvent<kOnInsert>), "TListView"},
      {"OnClickCheck", code(notify<kOnClickCheck>), "TCheckListBox"},
      {"OnSectionClick", code(onSectionClick), "THeaderControl"},
      {"OnSectionResize", code(onSectionResize), "THeaderControl"},
      {"OnSized", code(sectionSized<kOnSized>), "THeader"},
      {"OnSizing", code(sectionSized<kOnSizing>), "THeader"},
  };
  // Each row is registered once, in array order.
  for (const Row& r : rows) RegisterEvent(r.name, r.adapter, r.cls);
}

}  // namespace qv::events

// Screen functions: the forms the screen knows, the active form, the mouse cursor.
#include "library/calls.h"
#include "library/libraries.h"
#include "toolkit/forms/tcustomform.h"
#include "toolkit/forms/tscreen.h"

namespace qv::lib {
namespace {

// Returns how many forms the screen currently holds.
void screenFormCount(DeclaredCall& c) { c.result = Variant::int32(TScreen::Instance()->FormCount()); }

void screenFormById(DeclaredCall& c) {
  int64_t i = c[0].value.toInt();
  TScreen* s = TScreen::Instance();
  // An index below 0 or at or past the form count leaves the result unset instead of raising.
  if (i < 0 || i >= s->FormCount()) return;
  c.result = handleValue(s->Forms(int(i)));
}

void screenFormActive(DeclaredCall& c) { c.result = handleValue(TScreen::Instance()->ActiveForm()); }
// Each call reads the cursor position anew, so X and Y come from two separate reads.
void cursorPosX(DeclaredCall& c) { c.result = Variant::int32(TScreen::CursorPos().X); }
void cursorPosY(DeclaredCall& c) { c.result = Variant::int32(TScreen::CursorPos().Y); }

constexpr Declared kDeclared[] = {
    {Lib::LibScreen, "screen_form_count", "", screenFormCount},
    {Lib::LibScreen, "screen_form_by_id", "u", screenFormById},
    {Lib::LibScreen, "screen_form_active", "", screenFormActive},
    {Lib::LibScreen, "cursor_pos_x", "", cursorPosX},
    {Lib::LibScreen, "cursor_pos_y", "", cursorPosY},
};

}  // namespace

extern const Family screenFamily{kDeclared};

}  // namespace qv::lib

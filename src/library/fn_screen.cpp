// Screen functions: the forms the screen knows, the active form, the mouse cursor.
#include "library/libraries.h"
#include "library/objectargs.h"
#include "toolkit/forms/tcustomform.h"
#include "toolkit/forms/tscreen.h"

namespace qv::lib {
namespace {
using P = ParamType;

void screenFormCount(DeclaredCall& c) { c.result = Variant::int32(TScreen::Instance()->FormCount()); }

void screenFormById(DeclaredCall& c) {
  int64_t i = c[0].value.toInt();
  TScreen* s = TScreen::Instance();
  if (i < 0 || i >= s->FormCount()) return;
  c.result = handleValue(s->Forms(int(i)));
}

void screenFormActive(DeclaredCall& c) { c.result = handleValue(TScreen::Instance()->ActiveForm()); }
void cursorPosX(DeclaredCall& c) { c.result = Variant::int32(TScreen::CursorPos().X); }
void cursorPosY(DeclaredCall& c) { c.result = Variant::int32(TScreen::CursorPos().Y); }

}  // namespace

void declareScreenFunctions() {
  TPHPLibrary& lib = library("libScreen");
  lib.add({"screen_form_count", {}, screenFormCount});
  lib.add({"screen_form_by_id", {P::tpUnknown}, screenFormById});
  lib.add({"screen_form_active", {}, screenFormActive});
  lib.add({"cursor_pos_x", {}, cursorPosX});
  lib.add({"cursor_pos_y", {}, cursorPosY});
}

}  // namespace qv::lib

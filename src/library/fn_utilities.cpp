// Small helpers of the control library: dates as text, delays, file tests, hints, graphics.
#include <chrono>
#include <filesystem>
#include <thread>

#include "controls/tnovisual.h"
#include "engine/tphpmod.h"
#include "library/libraries.h"
#include "library/objectargs.h"
#include "os/datetimetext.h"
#include "toolkit/controls/thintwindow.h"
#include "toolkit/forms/tapplication.h"
#include "toolkit/graphics/tbitmap.h"
#include "toolkit/graphics/tcanvas.h"
#include "toolkit/graphics/tgraphic.h"
#include "toolkit/graphics/tpicture.h"
#include "toolkit/kernel/tstream.h"

namespace qv::lib {
namespace {
using P = ParamType;

void delay(DeclaredCall& c) {
  int64_t ms = c[0].asInteger();
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void fileExists(DeclaredCall& c) {
  std::error_code ec;
  std::filesystem::path p(c[0].value.toString());
  c.result = Variant::boolean(std::filesystem::exists(p, ec) && !std::filesystem::is_directory(p, ec));
}

void datetimeStr(DeclaredCall& c) { c.result = Variant::bytes(os::DateTimeText::shortDate(c[0].value.toFloat())); }
void wtimeStr(DeclaredCall& c) { c.result = Variant::bytes(os::DateTimeText::longTime(c[0].value.toFloat())); }

void strDatetime(DeclaredCall& c) {
  if (auto v = os::DateTimeText::parse(c[0].value.toString())) c.result = Variant::real(*v);
}

void idleEnable(DeclaredCall& c) {
  if (TphpMOD* m = TphpMOD::instance()) m->idleEnabled = c[0].value.toBool();
}

void string2stream(DeclaredCall& c) {
  auto* s = objectArgAs<TStream>(c[0]);
  if (!s) throw std::runtime_error("no stream");
  std::string text = c[1].value.toString();
  s->SetPosition(0);
  s->Write(text.data(), int64_t(text.size()));
  s->SetPosition(0);
}

void bitmapEmpty(DeclaredCall& c) {
  auto* g = objectArgAs<TGraphic>(c[0]);
  if (!g) throw std::runtime_error("no graphic");
  c.result = Variant::boolean(!g->Empty());
}

void showHint(DeclaredCall& c) {
  static THintWindow* window = nullptr;
  TApplication* app = TApplication::Instance();
  std::string text = c[0].value.toString();
  int x = int(c[1].value.toInt()), y = int(c[2].value.toInt());
  if (!window) window = new THintWindow(app);
  window->ReleaseHandle();
  app->SetHint(text);
  TRect r = window->CalcHintRect(400, text);
  window->ActivateHint(TRect::Bounds(x, y, r.Width(), r.Height()), text);
  app->SetShowHint(true);
}

void novisualLoadFile(DeclaredCall& c) {
  controls::TNoVisual* n = requiredArg<controls::TNoVisual>(c[0]);
  n->LoadIcon(c[1].value.toString());
}

void novisualClear(DeclaredCall& c) { requiredArg<controls::TNoVisual>(c[0])->ClearIcon(); }

void convertFileToBmp(DeclaredCall& c) {
  auto* bmp = objectArgAs<TBitmap>(c[1]);
  if (!bmp) return;
  bmp->SetTransparent(true);
  try {
    TPicture pic;
    pic.LoadFromFile(c[0].value.toString());
    bmp->SetSize(pic.Width(), pic.Height());
    bmp->Canvas()->Draw(0, 0, pic.Graphic());
  } catch (...) {
  }
}

}  // namespace

void declareUtilityFunctions() {
  TPHPLibrary& lib = library("PHPLibrary");
  lib.add({"novisual_loadfile", {P::tpUnknown, P::tpUnknown}, novisualLoadFile});
  lib.add({"novisual_clear", {P::tpUnknown}, novisualClear});
  lib.add({"convert_file_to_bmp", {P::tpUnknown, P::tpUnknown}, convertFileToBmp});
  lib.add({"bitmap_empty", {P::tpUnknown}, bitmapEmpty});
  lib.add({"string2stream", {P::tpUnknown, P::tpUnknown}, string2stream});
  lib.add({"show_hint", {P::tpUnknown, P::tpUnknown, P::tpUnknown}, showHint});
  lib.add({"delay", {P::tpUnknown}, delay});
  lib.add({"fileexists", {P::tpUnknown}, fileExists});
  lib.add({"datetime_str", {P::tpUnknown}, datetimeStr});
  lib.add({"str_datetime", {P::tpUnknown}, strDatetime});
  lib.add({"wtime_str", {P::tpUnknown}, wtimeStr});
  lib.add({"str_wtime", {P::tpUnknown}, strDatetime});
  lib.add({"idle_enable", {P::tpUnknown}, idleEnable});
}

}  // namespace qv::lib

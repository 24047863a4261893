// Small helpers of the control library: dates as text, delays, file tests, hints, graphics.
#include <chrono>
#include <filesystem>
#include <thread>

#include "controls/tnovisual.h"
#include "engine/tphpmod.h"
#include "library/calls.h"
#include "library/libraries.h"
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
  auto* s = requiredArg<TStream>(c[0]);
  std::string text = c[1].value.toString();
  s->SetPosition(0);
  s->Write(text.data(), int64_t(text.size()));
  s->SetPosition(0);
}

void bitmapEmpty(DeclaredCall& c) { c.result = Variant::boolean(!requiredArg<TGraphic>(c[0])->Empty()); }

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

constexpr Declared kDeclared[] = {
    {Lib::PHPLibrary, "novisual_loadfile", "uu", novisualLoadFile},
    {Lib::PHPLibrary, "novisual_clear", "u", member<controls::TNoVisual, &controls::TNoVisual::ClearIcon>},
    {Lib::PHPLibrary, "convert_file_to_bmp", "uu", convertFileToBmp},
    {Lib::PHPLibrary, "bitmap_empty", "u", bitmapEmpty},
    {Lib::PHPLibrary, "string2stream", "uu", string2stream},
    {Lib::PHPLibrary, "show_hint", "uuu", showHint},
    {Lib::PHPLibrary, "delay", "u", delay},
    {Lib::PHPLibrary, "fileexists", "u", fileExists},
    {Lib::PHPLibrary, "datetime_str", "u", datetimeStr},
    {Lib::PHPLibrary, "str_datetime", "u", strDatetime},
    {Lib::PHPLibrary, "wtime_str", "u", wtimeStr},
    {Lib::PHPLibrary, "str_wtime", "u", strDatetime},
    {Lib::PHPLibrary, "idle_enable", "u", idleEnable},
};

}  // namespace

extern const Family utilityFamily{kDeclared};

}  // namespace qv::lib

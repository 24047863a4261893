// Engine host functions: run code, the fatal handler, message and about boxes, build time.
#include <ctime>

#include "engine/tphpmod.h"
#include "library/libraries.h"
#include "os/messagebox.h"

extern const long long qv_build_time_unix;

namespace qv::lib {
namespace {

TphpMOD& host() {
  TphpMOD* m = TphpMOD::instance();
  if (!m) throw std::runtime_error("no engine host");
  return *m;
}

void runcode(DeclaredCall& c) { host().runCode(c[0].value.toString()); }

void setFatalHandler(DeclaredCall& c) { host().setFatalHandler(c[0].value.toString()); }

void message(DeclaredCall& c) { os::messageBox(c[0].value.toString(), host().messageCaption); }

void copyright(DeclaredCall& c) {
  std::string name = c[0].value.toString();
  if (name == "Tarnwick")
    os::messageBox("Tarnwick script host.\nRuns desktop applications written in PHP.", "Tarnwick");
  else if (name == "Quorvale")
    os::messageBox(
        "Quorvale - a desktop runtime for PHP applications.\n"
        "Forms, controls, events and threads for PHP scripts.",
        "Quorvale");
}

void getresource(DeclaredCall& c) { c.result = Variant::boolean(false); }

// The build time as a date value: days since 30 Dec 1899 in local time, to two seconds.
void getbuildtime(DeclaredCall& c) {
  time_t t = time_t(qv_build_time_unix);
  tm local{};
  localtime_r(&t, &local);
  long long secs = (local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec) / 2 * 2;
  // Days from 1899-12-30 to the local date.
  tm day = local;
  day.tm_hour = 12;
  day.tm_min = day.tm_sec = 0;
  long long days = (long long)(timegm(&day) / 86400) + 25569;
  c.result = Variant::date(double(days) + double(secs) / 86400.0);
}

constexpr Declared kDeclared[] = {
    {Lib::PHPLibrary, "__message", "u", message},        {Lib::PHPLibrary, "runcode", "u", runcode},
    {Lib::PHPLibrary, "__copyright", "s", copyright},    {Lib::PHPLibrary, "set_fatal_handler", "u", setFatalHandler},
    {Lib::PHPLibrary1, "getresource", "u", getresource}, {Lib::PHPLibrary1, "getbuildtime", "", getbuildtime},
};

}  // namespace

extern const Family hostFamily{kDeclared};

}  // namespace qv::lib

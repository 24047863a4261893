// Texts between programs and system-wide hot keys: receiver_handle, receiver_send (OSApi)
// and reg_hot_key (winApi). A text that arrives calls Receiver::event(sender, text) and a hot
// key HotKey::event(modifiers, key); the text reaches the script as a value, never as code.
#include <string>
#include <vector>

#include "engine/tphpmod.h"
#include "library/calls.h"
#include "library/libraries.h"
#include "os/x11messages.h"
#include "toolkit/backend/widgetbackend.h"
#include "toolkit/controls/twincontrol.h"
#include "toolkit/forms/tapplication.h"

namespace qv::lib {
namespace {

// Calls a static method of a script class on the main executor.
void callScript(const char* method, std::vector<Variant> values) {
  TphpMOD* mod = TphpMOD::instance();
  if (!mod || !mod->PHPEngine.active()) return;
  Binding* b = mod->PHPEngine.binding();
  std::vector<StoredValue> args;
  for (const Variant& v : values) args.push_back(b->makeValue(v));
  mod->psvPHP.Call(b->makeValue(Variant::bytes(method)), args);
}

// The receiving window: the launcher form's, else a hidden window of its own.
uint32_t receiver() {
  if (uint32_t w = os::X11Messages::receiverWindow()) return w;
  if (!os::X11Messages::available()) return 0;
  uintptr_t window = 0;
  TApplication* app = TApplication::Instance();
  if (auto* launcher = As<TWinControl>(app ? app->FindComponent("__mainForm") : nullptr)) window = launcher->Handle();
  if (!window) window = WidgetBackend::CreateHiddenWindow();
  os::X11Messages::serve(uint32_t(window), [](int64_t sender, const std::string& text) {
    callScript("Receiver::event", {Variant::int64(sender), Variant::bytes(text)});
  });
  os::X11Messages::setHotKeyHandler([](int mods, int vk) {
    callScript("HotKey::event", {Variant::int32(mods), Variant::int32(vk)});
  });
  return os::X11Messages::receiverWindow();
}

void receiverHandle(DeclaredCall& c) { c.writer.setInteger(receiver()); }

void receiverSend(DeclaredCall& c) {
  receiver();
  os::X11Messages::send(uint32_t(c[0].asInteger()), c[1].asString());
}

void regHotKey(DeclaredCall& c) {
  receiver();
  os::X11Messages::grabHotKey(int(c[1].asInteger()), int(c[2].asInteger()));
}

void setup() {
  // Texts may arrive before the script asks for its handle: serve once the loop runs.
  WidgetBackend::PostCall([] { receiver(); });
}

constexpr Declared kDeclared[] = {
    {Lib::WinApi, "reg_hot_key", "uuu", regHotKey},
    {Lib::OSApi, "receiver_send", "uu", receiverSend},
    {Lib::OSApi, "receiver_handle", "", receiverHandle},
};

}  // namespace

extern const Family messageFamily{kDeclared, {}, setup};

}  // namespace qv::lib

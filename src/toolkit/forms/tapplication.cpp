/*
 * Implements the process-wide application object. A single global pointer holds the first
 * TApplication built: Instance creates one on demand, and the destructor clears it. The
 * constructor derives the title from the executable path and hooks the hint-window colour and the
 * backend's activation callback to that instance. Run shows the main form and loops on
 * HandleMessage until Terminate sets the flag and wakes the backend. HandleMessage blocks for
 * events and then raises OnIdle. Minimize, Restore and ActivationChanged walk TScreen's form list,
 * and ActivationChanged guards each form with its alive flag.
 */
#include "toolkit/forms/tapplication.h"

#include <unistd.h>
#include <climits>
#include <memory>
#include <vector>
#include "toolkit/backend/widgetbackend.h"
#include "toolkit/controls/thintwindow.h"
#include "toolkit/forms/tcustomform.h"
#include "toolkit/forms/tscreen.h"
#include "toolkit/kernel/publish.h"

namespace qv {

QV_DEFINE_CLASS(TApplication, TComponent, {})

namespace {
// Set by the first constructor only, so a later TApplication never replaces it.
TApplication* g_app = nullptr;

// Falls back to clInfoBk when no application exists.
TColor HintColorOfApplication() { return g_app ? g_app->HintColor() : clInfoBk; }

void ApplicationActivationChanged(bool active) {
  // Exceptions are swallowed so that none escapes into the backend's callback.
  try {
    if (g_app) g_app->ActivationChanged(active);
  } catch (...) {
  }
}
}  // namespace

TApplication::TApplication(TComponent* owner) : TComponent(owner) {
  char buf[PATH_MAX];
  // readlink does not add a terminator, so one byte is held back and exactly n bytes are copied.
  // On failure exeName_ stays empty.
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n > 0) exeName_.assign(buf, size_t(n));
  // Example: "/opt/app/viewer.bin" gives base "viewer.bin" and title "viewer". Without a '/', npos
  // + 1 wraps to 0 and the whole name is kept.
  std::string base = exeName_.substr(exeName_.find_last_of('/') + 1);
  title_ = base.substr(0, base.find('.'));
  if (!g_app) g_app = this;
  THintWindow::SetColorSource(&HintColorOfApplication);
  if (g_app == this) WidgetBackend::SetApplicationActivationHandler(&ApplicationActivationChanged);
}

TApplication::~TApplication() {
  MarkDestroying();
  DestroyComponents();
  if (g_app == this) g_app = nullptr;
}

TApplication* TApplication::Instance() {
  // The constructor stores itself in g_app, so the result is not kept here.
  if (!g_app) new TApplication(nullptr);
  return g_app;
}

TApplication* TApplication::Existing() { return g_app; }

// The destructor resets g_app, so a later Instance call builds a new object.
void TApplication::DestroyInstance() { delete g_app; }

TCustomForm* TApplication::CreateForm(const TClassInfo* formClass) {
  // Returns null for a null class or one that does not derive from TCustomForm.
  if (!formClass || !formClass->InheritsFrom(&TCustomForm::StaticClassInfo())) return nullptr;
  auto* form = static_cast<TCustomForm*>(formClass->CreateComponent(this));
  if (!mainForm_) mainForm_ = form;
  return form;
}

void TApplication::SetMainForm(TCustomForm* form) { mainForm_ = form; }

void TApplication::Run() {
  running_ = true;
  if (mainForm_ && showMainForm_) {
    if (mainForm_->WindowState() == wsMinimized) Minimize();
    mainForm_->Show();
  }
  // Exceptions from handlers are dropped so that the loop keeps running until terminated_ is set.
  while (!terminated_) {
    try {
      HandleMessage();
    } catch (...) {
    }
  }
  running_ = false;
}

void TApplication::Terminate() {
  terminated_ = true;
  // WakeUp makes a blocked ProcessEvents(true) return, so Run's loop sees the flag.
  WidgetBackend::WakeUp();
}

void TApplication::ProcessMessages() { WidgetBackend::ProcessEvents(false); }

void TApplication::HandleMessage() {
  WidgetBackend::ProcessEvents(true);
  CallEvent<TNotifyEvent>(FOnIdle, this);
}

void TApplication::Minimize() {
  for (int i = 0; i < TScreen::Instance()->FormCount(); ++i) {
    TCustomForm* f = TScreen::Instance()->Forms(i);
    // Only visible top-level forms are minimized. Embedded forms are skipped.
    if (f->Visible() && !f->Parent()) f->SetWindowState(wsMinimized);
  }
  CallEvent<TNotifyEvent>(FOnMinimize, this);
}

void TApplication::Restore() {
  for (int i = 0; i < TScreen::Instance()->FormCount(); ++i) {
    TCustomForm* f = TScreen::Instance()->Forms(i);
    if (f->WindowState() == wsMinimized) f->SetWindowState(wsNormal);
  }
  CallEvent<TNotifyEvent>(FOnRestore, this);
}

void TApplication::BringToFront() {
  TCustomForm* f = TScreen::Instance()->ActiveForm();
  // With no active form, the main form is brought forward instead.
  if (!f) f = mainForm_;
  if (f && f->Visible()) f->BringToFront();
}

bool TApplication::Active() const { return WidgetBackend::ApplicationActive(); }

// A form may be freed by another form's handler, so each is looked up by its alive flag.
void TApplication::ActivationChanged(bool active) {
  TEventScope scope(this);
  TScreen* screen = TScreen::Instance();
  // All alive flags are collected before any handler runs, because a handler may free other forms.
  std::vector<std::weak_ptr<bool>> forms;
  std::vector<TCustomForm*> raw;
  for (int i = 0; i < screen->FormCount(); ++i) {
    raw.push_back(screen->Forms(i));
    forms.push_back(raw.back()->AliveFlag());
  }
  for (size_t i = 0; i < raw.size(); ++i)
    if (auto a = forms[i].lock(); a && *a) raw[i]->ApplicationActivated(active);
  CallEvent<TNotifyEvent>(active ? FOnActivate : FOnDeactivate, this);
}

uintptr_t TApplication::Handle() {
  // The hidden window is created on the first call only.
  if (!handle_) handle_ = WidgetBackend::CreateHiddenWindow();
  return handle_;
}

void TApplication::SetTitle(const std::string& v) {
  title_ = v;
  WidgetBackend::SetApplicationTitle(v);
}

void TApplication::SetHint(const std::string& v) {
  // Setting the same hint again raises no OnHint.
  if (hint_ == v) return;
  hint_ = v;
  CallEvent<TNotifyEvent>(FOnHint, this);
}

}  // namespace qv

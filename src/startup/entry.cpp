#include "startup/entry.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLocale>
#include <QTimer>

#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/tphpmod.h"
#include "library/libraries.h"
#include "library/propertygridmodules.h"
#include "os/messagebox.h"
#include "os/privatetemp.h"
#include "startup/consoleform.h"
#include "startup/hostwiring.h"
#include "startup/launcherform.h"
#include "startup/launchstate.h"
#include "toolkit/forms/tapplication.h"

namespace qv::startup {
namespace {

std::string executablePath() {
  char buf[4096];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  return n > 0 ? std::string(buf, size_t(n)) : std::string();
}

HostPaths pathsOf(const LaunchState& l) {
  HostPaths p;
  p.progDir = l.progDir;
  p.moduleDir = l.moduleDir;
  p.engineDir = l.engineDir;
  p.extractedConfigDir = l.configDir;
  p.packed = l.packed;
  p.integrity = l.integrity ? *l.integrity : -1;
  return p;
}

// A -run script's $argv: its path and the arguments after it, as given on the command line.
std::vector<std::string> scriptArguments(const std::vector<std::string>& commandLine) {
  auto run = std::find(commandLine.begin(), commandLine.end(), std::string("-run"));
  if (run == commandLine.end() || run + 1 == commandLine.end()) return {};
  return {run + 1, commandLine.end()};
}

// Carries out the launch decision on the main executor.
void launch(TphpMOD& mod, const LaunchAction& action, const std::vector<std::string>& commandLine) {
  switch (action.kind) {
    case LaunchAction::Kind::RunLauncher: {
      // A packed program's $argv: the program's own path, then every argument given to it.
      std::vector<std::string> args{executablePath()};
      args.insert(args.end(), commandLine.begin(), commandLine.end());
      mod.psvPHP.SetArguments(std::move(args));
      if (mod.stripConsole) mod.stripConsole();
      mod.psvPHP.UseDelimiters = true;
      mod.runScript(action.code);
      break;
    }
    case LaunchAction::Kind::RunProject: mod.runCode(action.code); break;
    case LaunchAction::Kind::ProjectUnreadable:
      os::messageBox(action.error, mod.messageCaption, os::MB_ICONHAND);
      mod.shutdown();
    case LaunchAction::Kind::RunFile: mod.runFile(action.path, scriptArguments(commandLine)); break;
    case LaunchAction::Kind::Console:
      if (mod.showConsole) mod.showConsole();
      break;
    case LaunchAction::Kind::None: break;
  }
}

}  // namespace

int run(QApplication& app, int argc, char** argv, const std::vector<std::string>& commandLine) {
  app.setApplicationName("Quorvale");
  app.setQuitOnLastWindowClosed(false);
  values::setDecimalSeparator(QLocale::system().decimalPoint().at(0).toLatin1());
  // The engine library loads while the launcher and the forms are made; the same helper then
  // reads the font database (thread-safe), which the first paint would otherwise wait for.
  TPHPEngine::preload([] { QFontDatabase::families(); });

  // The launcher's creation: payload, folders, configuration.
  LaunchState& state = LaunchState::current();
  state = LaunchState::create(executablePath(), std::vector<std::string>(argv + 1, argv + argc));
  if (state.outcome == LaunchState::Outcome::EndProcess) _exit(0);
  if (state.outcome == LaunchState::Outcome::Failed) {
    os::messageBox(state.error, "Quorvale", os::MB_ICONHAND);
    PrivateTemp::removeCreated();
    _exit(0);
  }

  // The application object, then the launcher form (the first form, so the main form
  // until the launch decides otherwise), the console and the engine host.
  TApplication* application = TApplication::Instance();
  application->SetShowMainForm(false);
  application->SetMainFormOnTaskBar(false);
  application->SetTitle("Quorvale");
  auto* launcher = new T__mainForm(application);
  application->SetMainForm(launcher);
  auto* console = new T__fMain(application);
  console->packed = state.packed;

  auto* mod = new TphpMOD;
  mod->paths = pathsOf(state);
  wireHost(*mod);
  // The inspector's and the category buttons' modules come after the engine host's.
  lib::createInspectorModules(application);
  console->host = mod;
  mod->showConsole = [console] { console->BecomeMainForm(); };
  mod->stripConsole = [console] { console->Strip(); };
  mod->closeWindows = [console, launcher] {
    TApplication* app = TApplication::Instance();
    if (app->MainForm()) app->MainForm()->Hide();
    console->SetLeft(-9999);
    launcher->Hide();
    app->SetShowMainForm(false);
    app->SetMainFormOnTaskBar(false);
    TApplication::DestroyInstance();
  };
  lib::createLibraries();

  if (!mod->configure({})) mod->shutdown();
  launch(*mod, state.activate(), commandLine);
  TApplication::Instance()->Run();
  mod->shutdown();
}

}  // namespace qv::startup

// Docking (_Docking): docking controls into dock sites and floating them, a site's docked
// clients, its layout saved to and loaded from files, the floating style and drag objects,
// and the screen rectangle of a control's window. Every failure ends the call with null.
#include <algorithm>

#include "controls/tdockforms.h"
#include "library/calls.h"
#include "library/libraries.h"
#include "os/atomicfile.h"
#include "toolkit/controls/tdocktree.h"
#include "toolkit/controls/twincontrol.h"
#include "toolkit/kernel/etoolkiterror.h"
#include "toolkit/kernel/tmemorystream.h"

namespace qv::lib {
namespace {

// These helpers use requiredArg, so a wrong argument fails the call instead of being skipped.
TControl* control(DeclaredCall& c) { return requiredArg<TControl>(c[0]); }
TWinControl* site(DeclaredCall& c, int i) { return requiredArg<TWinControl>(c[i]); }
int intArg(DeclaredCall& c, int i) { return int(c[i].value.toInt()); }

// Layout files take the program's separator: the first "\" becomes "/".
std::string layoutPath(const FunctionParam& p) {
  // Only the first backslash is replaced: "a\b\c" becomes "a/b\c".
  std::string path = p.value.toString();
  if (size_t i = path.find('\\'); i != std::string::npos) path[i] = '/';
  return path;
}

TDockTree* manager(TWinControl* s) {
  // A site with no dock manager throws, so saving or loading a layout there ends the call.
  if (!s->DockManager()) throw EToolkitError("EInvalidOperation", "Dock site has no dock manager");
  return s->DockManager();
}

void manualDock(DeclaredCall& c) {
  TControl* ctl = control(c);
  TWinControl* s = site(c, 1);
  int side = intArg(c, 2);
  // A side outside alNone to alCustom becomes alNone; for example, -1 docks with no alignment.
  TAlign align = side >= alNone && side <= alCustom ? TAlign(side) : alNone;
  // Docks with no target control inside the site and returns ManualDock's result.
  setResult(c, ctl->ManualDock(s, nullptr, align));
}

void manualFloat(DeclaredCall& c) {
  TControl* ctl = control(c);
  // Arguments 1 to 4 build the float rectangle in the order they are passed.
  setResult(c, ctl->ManualFloat({intArg(c, 1), intArg(c, 2), intArg(c, 3), intArg(c, 4)}));
}

void dock(DeclaredCall& c) {
  TControl* ctl = control(c);
  // Docks into the site with the rectangle from arguments 2 to 5 and returns no result.
  ctl->Dock(site(c, 1), {intArg(c, 2), intArg(c, 3), intArg(c, 4), intArg(c, 5)});
}

void clientCount(DeclaredCall& c) { setResult(c, site(c, 0)->DockClientCount()); }

void client(DeclaredCall& c) {
  TWinControl* s = site(c, 0);
  int i = intArg(c, 1);
  // Indexes run from 0 to the count minus one; for example, a count of 3 rejects 3 and -1.
  if (i < 0 || i >= s->DockClientCount()) throw EToolkitError("EListError", "List index out of bounds");
  setResult(c, static_cast<const TObject*>(s->DockClients(i)));
}

void orientation(DeclaredCall& c) { setResult(c, int(control(c)->DockOrientation())); }

void floatStyle(DeclaredCall& c) {
  control(c)->SetFloatingDockSiteClass(&controls::TCustomDockFormCep::StaticClassInfo());
}

void dragObject(DeclaredCall& c) {
  TControl* ctl = control(c);
  setResult(c, static_cast<const TObject*>(new controls::TDragDockObjectCep(ctl)));
}

void save(DeclaredCall& c) {
  TWinControl* s = site(c, 0);
  TMemoryStream stream;
  // The layout is written to memory first so the file is written in one call. The write's own
  // error text is dropped, and the thrown message names the path.
  manager(s)->SaveToStream(&stream);
  std::string path = layoutPath(c[1]), error;
  if (!AtomicFile::write(path, stream.DataString(), &error))
    throw EToolkitError("EFCreateError", "Cannot create file \"" + path + "\"");
}

void load(DeclaredCall& c) {
  TWinControl* s = site(c, 0);
  // The manager is looked up before the file is read, so a site without one fails before any file
  // access.
  TDockTree* tree = manager(s);
  TMemoryStream stream;
  stream.LoadFromFile(layoutPath(c[1]));
  // Rewinds after loading, since LoadFromStream reads from the current position.
  stream.SetPosition(0);
  tree->LoadFromStream(&stream);
}

// The screen rectangle of the control's window.
TRect windowRect(DeclaredCall& c) {
  auto* w = requiredArg<TWinControl>(c[0]);
  // Forces the window to exist before its position is measured.
  w->HandleNeeded();
  // The parent turns client coordinates into screen ones; a control with no parent keeps its Left
  // and Top as they are.
  TPoint p = w->Parent() ? w->Parent()->ClientToScreen({w->Left(), w->Top()}) : TPoint{w->Left(), w->Top()};
  return TRect::Bounds(p.X, p.Y, w->Width(), w->Height());
}

void dockLeft(DeclaredCall& c) { setResult(c, windowRect(c).Left); }
void dockTop(DeclaredCall& c) { setResult(c, windowRect(c).Top); }
void dockWidth(DeclaredCall& c) { setResult(c, windowRect(c).Width()); }
void dockHeight(DeclaredCall& c) { setResult(c, windowRect(c).Height()); }

constexpr Declared kDeclared[] = {
    {Lib::Docking, "control_manualdock", "uuu", manualDock},
    {Lib::Docking, "control_manualfloat", "uuuuu", manualFloat},
    {Lib::Docking, "control_dockclientcount", "u", clientCount},
    {Lib::Docking, "control_dockclient", "uu", client},
    {Lib::Docking, "control_dockorientation", "u", orientation},
    {Lib::Docking, "control_docksave", "uu", save},
    {Lib::Docking, "control_dockload", "uu", load},
    {Lib::Docking, "control_floatstyle", "u", floatStyle},
    {Lib::Docking, "control_dock", "uuuuuu", dock},
    {Lib::Docking, "control_dockleft", "u", dockLeft},
    {Lib::Docking, "control_docktop", "u", dockTop},
    {Lib::Docking, "control_dockwidth", "u", dockWidth},
    {Lib::Docking, "control_dockheight", "u", dockHeight},
    {Lib::Docking, "control_dragobject", "u", dragObject},
};

// At start-up every dock site's manager becomes a captioned dock tree.
void setup() {
  // Installs a factory building a captioned dock tree for each site, so later dock managers are of
  // that kind.
  TDockTree::SetDefaultClass(
      [](TWinControl* s) -> std::unique_ptr<TDockTree> { return std::make_unique<TCaptionedDockTree>(s); });
}

}  // namespace

extern const Family dockingFamily{kDeclared, {}, &setup};

}  // namespace qv::lib

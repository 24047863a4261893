// The browser control (_Chromium): one command function driving the control's browser and
// its main frame by number, and one for the zoom level and the page's address, source and
// text. Commands that need the browser object fail (null) until the control's page exists.
#include <stdexcept>

#include "components/browser/tchromium.h"
#include "library/calls.h"
#include "library/libraries.h"

namespace qv::lib {
namespace {

// The values of the argument list; anything but an array is an empty list.
std::vector<Variant> argList(const FunctionParam& p) {
  const ScriptValue* v = p.script();
  // A missing value or a non-array gives an empty list, so each command's count checks then skip
  // the action.
  if (!v || ScriptKind(gValueOps->kind(v)) != ScriptKind::Array) return {};
  return gValueOps->readList(v);
}

// A flag of the list: true, or a number other than 0.
bool flag(const Variant& v) {
  if (v.type() == VarType::Bool) return v.toBool();
  // Values that cannot convert to a number throw, and such values count as false.
  try {
    return v.toFloat() != 0;
  } catch (...) {
    return false;
  }
}

TChromiumPeer& browserOf(TChromium* control) {
  TChromiumPeer* b = control->Browser();
  // Failing here ends the whole call with an error, so any command that asks for the browser fails
  // while no page exists.
  if (!b) throw std::runtime_error("the browser is not created yet");
  return *b;
}

void edit(TChromium* control, TChromiumEdit command) { browserOf(control).Edit(command); }

void chromiumExec(DeclaredCall& c) {
  auto* control = requiredArg<TChromium>(c[0]);
  int command = c[1].value.toInt();
  std::vector<Variant> a = argList(c[2]);
  size_t n = a.size();
  // Loading, printing and reading the page may run events that free the control.
  TEventScope scope(control);
  switch (command) {
    case 1: browserOf(control).Reload(false); break;
    case 2: browserOf(control).GoBack(); break;
    case 3: setResult(c, browserOf(control).CanGoBack()); break;
    case 4: browserOf(control).GoForward(); break;
    case 5: setResult(c, browserOf(control).CanGoForward()); break;
    case 6: browserOf(control).ShowDevTools(); break;
    case 7: browserOf(control).CloseDevTools(); break;
    case 8: browserOf(control).HidePopup(); break;
    // With no argument, focus is set to true.
    case 9: browserOf(control).SetBrowserFocus(n == 0 || flag(a[0])); break;
    case 10: browserOf(control).Reload(true); break;
    case 11: browserOf(control).StopLoad(); break;
    case 12: {
      TChromiumPeer& b = browserOf(control);
      // The browser must exist even when the argument is missing. A short list then does nothing
      // rather than failing.
      if (n >= 1) b.SendFocusEvent(flag(a[0]));
      break;
    }
    case 13: {
      TChromiumPeer& b = browserOf(control);
      // Needs at least five values: three integers followed by two flags.
      if (n >= 5) b.SendKeyEvent(a[0].toInt(), a[1].toInt(), a[2].toInt(), flag(a[3]), flag(a[4]));
      break;
    }
    case 14: {
      TChromiumPeer& b = browserOf(control);
      if (n >= 5) b.SendMouseClick(a[0].toInt(), a[1].toInt(), a[2].toInt(), flag(a[3]), a[4].toInt());
      break;
    }
    case 15:
      // The only load command that does not call browserOf. The URL is loaded only when
      // EnsureBrowser returns true, and a missing URL argument does nothing.
      if (n >= 1 && control->EnsureBrowser()) control->Browser()->LoadUrl(a[0].toString());
      break;
    case 16:
      // Scrolling without a browser is skipped quietly instead of failing.
      if (n >= 2 && control->Browser()) control->Browser()->ScrollBy(a[0].toInt(), a[1].toInt());
      break;
    case 17: browserOf(control).ClearHistory(); break;
    case 22: edit(control, TChromiumEdit::Undo); break;
    case 23: edit(control, TChromiumEdit::Redo); break;
    case 24: edit(control, TChromiumEdit::Cut); break;
    case 25: edit(control, TChromiumEdit::Copy); break;
    case 26: edit(control, TChromiumEdit::Paste); break;
    case 27: edit(control, TChromiumEdit::Delete); break;
    case 28: edit(control, TChromiumEdit::SelectAll); break;
    case 29:
      // browserOf is called only for its check. Printing goes through the control once the browser
      // is known to exist.
      browserOf(control);
      control->PrintPage();
      break;
    case 30: browserOf(control).ViewSource(); break;
    case 31: {
      TChromiumPeer& b = browserOf(control);
      if (n >= 1) b.LoadUrl(a[0].toString());
      break;
    }
    case 32: {
      TChromiumPeer& b = browserOf(control);
      if (n >= 2) b.LoadString(a[0].toString(), a[1].toString());
      break;
    }
    case 33:
      browserOf(control);
      // As with printing, the browser must exist, but the file is loaded through the control with
      // two string arguments.
      if (n >= 2) control->LoadFile(a[0].toString(), a[1].toString());
      break;
    case 34: {
      TChromiumPeer& b = browserOf(control);
      if (n >= 3) b.ExecuteScript(a[0].toString(), a[1].toString(), a[2].toInt());
      break;
    }
    case 35: {
      TChromiumPeer& b = browserOf(control);
      if (n >= 2) b.MakeRequest(a[0].toString(), a[1].toString());
      break;
    }
    case 36:
      // With no values the call reads the setting; otherwise it stores the first value. Neither
      // path needs the browser.
      if (n == 0)
        setResult(c, control->UserStyleSheetLocation());
      else
        control->SetUserStyleSheetLocation(a[0].toString());
      break;
    case 37:
      if (n == 0)
        setResult(c, control->DefaultEncoding());
      else
        control->SetDefaultEncoding(a[0].toString());
      break;
    case 38: setResult(c, browserOf(control).Source()); break;
    case 39: setResult(c, browserOf(control).Address()); break;
    default: break;  // 18 to 21 and numbers not in the table do nothing
  }
}

void chromiumFree(DeclaredCall& c) {
  auto* control = requiredArg<TChromium>(c[0]);
  int command = c[1].value.toInt();
  // The browser is required before the command is chosen, so every command, including zoom, fails
  // while no page exists.
  TChromiumPeer& b = browserOf(control);
  bool null = c[2].value.isNull();
  TEventScope scope(control);
  switch (command) {
    case 1:
      // Zoom reads as a real number when the third argument is null, and is set from it otherwise.
      if (null)
        c.result = Variant::real(control->ZoomLevel());
      else
        control->SetZoomLevel(c[2].value.toFloat());
      break;
    case 2:
      // The address is returned only when the third argument is not null. Source and text are
      // returned only when it is null.
      if (!null) setResult(c, b.Address());
      break;
    case 3:
      if (null) setResult(c, b.Source());
      break;
    case 4:
      if (null) setResult(c, b.Text());
      break;
    default: break;
  }
}

constexpr Declared kDeclared[] = {
    {Lib::Chromium, "chromium_exec", "uuu", chromiumExec},
    {Lib::Chromium, "chromium_free", "uuu", chromiumFree},
};

}  // namespace

extern const Family chromiumFamily{kDeclared};

}  // namespace qv::lib

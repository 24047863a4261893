// Everyday control functions: geometry, visibility, text, hint, focus, z-order, painting,
// scrolling and scroll boxes.
#include "bridge/propertyengine.h"
#include "controls/tlistbox.h"
#include "library/libraries.h"
#include "library/objectargs.h"
#include "toolkit/controls/tcontrolscrollbar.h"
#include "toolkit/controls/tscrollingwincontrol.h"
#include "toolkit/forms/tcustomform.h"
#include "toolkit/kernel/tstrings.h"
#include "toolkit/menus/tmenuitem.h"
#include "toolkit/stdctrls/tbuttoncontrol.h"
#include "toolkit/stdctrls/tcustomcombobox.h"
#include "toolkit/stdctrls/tcustomedit.h"
#include "toolkit/stdctrls/tcustomgroupbox.h"
#include "toolkit/stdctrls/tcustomlabel.h"
#include "toolkit/stdctrls/tcustomlistbox.h"
#include "toolkit/stdctrls/tcustompanel.h"
#include "toolkit/stdctrls/tscrollbar.h"
#include "toolkit/stdctrls/tspeedbutton.h"

namespace qv::lib {
namespace {
using P = ParamType;

// Get-or-set of one integer side of the bounds.
template <int (TControl::*Get)() const, void (TControl::*Set)(int)>
void geometry(DeclaredCall& c) {
  TControl* ctl = requiredArg<TControl>(c[0]);
  if (c[1].value.isNull())
    c.result = Variant::int32((ctl->*Get)());
  else
    (ctl->*Set)(int(c[1].value.toInt()));
}

void controlVisible(DeclaredCall& c) {
  TControl* ctl = requiredArg<TControl>(c[0]);
  if (c[1].value.isNull())
    c.result = Variant::boolean(ctl->Visible());
  else
    ctl->SetVisible(c[1].value.toBool());
}

void controlHint(DeclaredCall& c) {
  TControl* ctl = requiredArg<TControl>(c[0]);
  if (c[1].value.isNull())
    c.result = Variant::bytes(ctl->Hint());
  else
    ctl->SetHint(c[1].value.toString());
}

void controlHelpKeyword(DeclaredCall& c) {
  auto* ctl = objectArgAs<TControl>(c[0]);
  if (!ctl) return;
  if (c[1].value.isNull()) {
    c.writer.setString(ctl->HelpKeyword());
    return;
  }
  try {
    ctl->SetHelpKeyword(c[1].asString());
  } catch (...) {
  }
}

bool captionClass(const TObject* o) {
  return o->Is<TSpeedButton>() || o->Is<TButtonControl>() || o->Is<TCustomGroupBox>() || o->Is<TCustomPanel>() ||
         o->Is<TCustomLabel>();
}

// The strings a list-like control shows as its text; null for other objects.
TStrings* itemLinesOf(TObject* o) {
  if (auto* lb = As<TCustomListBox>(o)) return lb->Items();
  if (auto* cb = As<TCustomComboBox>(o)) return cb->Items();
  return nullptr;
}

void controlText(DeclaredCall& c) {
  TObject* o = objectArg(c[0]);
  if (!o) return;
  bool get = c[1].value.isNull();
  std::string v = get ? std::string() : c[1].value.toString();
  if (o->Is<TCustomEdit>() || captionClass(o)) {
    auto* ctl = static_cast<TControl*>(o);
    if (get)
      c.result = Variant::bytes(ctl->Text());
    else
      ctl->SetText(v);
  } else if (TStrings* lines = itemLinesOf(o)) {
    if (get)
      c.result = Variant::bytes(lines->Text());
    else
      lines->SetText(v);
  } else if (auto* mi = As<TMenuItem>(o)) {
    if (get)
      c.result = Variant::bytes(mi->Caption());
    else
      mi->SetCaption(v);
  } else if (bridge::findProperty(o, "Caption")) {
    if (get)
      c.result = bridge::propertyGet(o, "Caption");
    else
      bridge::propertySet(o, "Caption", Variant::bytes(v));
  }
}

void controlDoubleBuffer(DeclaredCall& c) {
  TWinControl* w = requiredArg<TWinControl>(c[0]);
  if (c[1].value.isNull())
    c.result = Variant::boolean(w->DoubleBuffered());
  else
    w->SetDoubleBuffered(c[1].value.toBool());
}

void controlRepaint(DeclaredCall& c) {
  TControl* ctl = requiredArg<TControl>(c[0]);
  ctl->Repaint();
  ctl->Refresh();
}

void controlInvalidate(DeclaredCall& c) { requiredArg<TControl>(c[0])->Invalidate(); }
void controlToFront(DeclaredCall& c) { requiredArg<TControl>(c[0])->BringToFront(); }
void controlToBack(DeclaredCall& c) { requiredArg<TControl>(c[0])->SendToBack(); }
void controlFocused(DeclaredCall& c) { c.result = Variant::boolean(requiredArg<TWinControl>(c[0])->Focused()); }

// Sum of one edge up the parent chain, stopping below relative (see getabsolutex).
template <int (TControl::*Edge)() const>
void absolute(DeclaredCall& c) {
  TControl* ctl = requiredArg<TControl>(c[0]);
  TObject* relative = objectArg(c[1]);
  int64_t sum = (ctl->*Edge)();
  for (TControl* p = ctl->Parent(); p != relative; p = p->Parent()) {
    if (!p) {
      if (relative) return;  // relative is none of the parents
      break;
    }
    sum += (p->*Edge)();
  }
  c.result = Variant::int32(int32_t(sum));
}

void scrollboxVsShowing(DeclaredCall& c) {
  c.result = Variant::boolean(requiredArg<TScrollingWinControl>(c[0])->VertScrollBar()->IsScrollBarVisible());
}
void scrollboxHsShowing(DeclaredCall& c) {
  c.result = Variant::boolean(requiredArg<TScrollingWinControl>(c[0])->HorzScrollBar()->IsScrollBarVisible());
}
void scrollboxSbSize(DeclaredCall& c) {
  c.result = Variant::int32(requiredArg<TScrollingWinControl>(c[0])->VertScrollBar()->Size());
}

// ---- gui library ----------------------------------------------------------------------

void controlFocus(DeclaredCall& c) {
  auto* w = objectArgAs<TWinControl>(c[0]);
  if (w && w->CanFocus()) w->SetFocus();
}

// Scroll position of bar 0 (horizontal), 1 (vertical) or 2 (the control as a scroll bar).
int scrollPos(TWinControl* w, int bar) {
  if (bar == 2) return As<TScrollBar>(w) ? As<TScrollBar>(w)->Position() : 0;
  return bar == 0 || bar == 1 ? w->ScrollPos(bar == 0 ? sbHorizontal : sbVertical) : 0;
}

void setScrollPos(TWinControl* w, int bar, int pos, bool redraw) {
  if (bar == 2) {
    if (auto* sb = As<TScrollBar>(w)) sb->SetPosition(pos);
  } else if (bar == 0 || bar == 1) {
    w->SetScrollPos(bar == 0 ? sbHorizontal : sbVertical, pos);
  }
  if (redraw) w->Invalidate();
}

void guiGetScrollPos(DeclaredCall& c) {
  TWinControl* w = requiredArg<TWinControl>(c[0]);
  c.result = Variant::int32(scrollPos(w, int(c[1].value.toInt())));
}

void guiSetScrollPos(DeclaredCall& c) {
  TWinControl* w = requiredArg<TWinControl>(c[0]);
  setScrollPos(w, int(c[1].value.toInt()), int(c[2].value.toInt()), c[3].value.toBool());
}

// ---- direct functions -----------------------------------------------------------------

void guiSetFocus(DirectCall& c) {
  auto* w = As<TWinControl>(objectArg(c, 0));
  if (!w || !w->Visible() || !w->Enabled()) return;
  TWinControl* p = w->Parent();
  if (!p || !p->Visible() || !p->Enabled()) return;
  if (w->CanFocus()) w->SetFocus();
}

void guiIsFocused(DirectCall& c) {
  auto* w = As<TWinControl>(objectArg(c, 0));
  if (w && !w->Is<TCustomForm>()) c.returnBool(w->Focused());
}

void guiRepaint(DirectCall& c) {
  if (auto* ctl = As<TControl>(objectArg(c, 0))) ctl->Repaint();
}

void guiToFront(DirectCall& c) {
  if (auto* ctl = As<TControl>(objectArg(c, 0))) ctl->BringToFront();
}

void guiToBack(DirectCall& c) {
  if (auto* ctl = As<TControl>(objectArg(c, 0))) ctl->SendToBack();
}

void guiDoubleBuffer(DirectCall& c) {
  auto* w = As<TWinControl>(objectArg(c, 0));
  if (!w) return;
  if (c.argc() < 2)
    c.returnBool(w->DoubleBuffered());
  else
    w->SetDoubleBuffered(c.boolArg(1));
}

// The list functions act on the host's list box only.
controls::TListBox* listOf(DirectCall& c) { return As<controls::TListBox>(objectArg(c, 0)); }

void guiListGetFont(DirectCall& c) {
  if (auto* l = listOf(c)) c.returnInt(bridge::handleOf(l->GetItemFont(int(c.intArg(1)))));
}

void guiListClearFont(DirectCall& c) {
  if (auto* l = listOf(c)) l->ClearItemFont(int(c.intArg(1)));
}

void guiListSetColor(DirectCall& c) {
  if (auto* l = listOf(c)) l->SetItemColor(int(c.intArg(1)), TColor(c.intArg(2)));
}

void guiListGetColor(DirectCall& c) {
  if (auto* l = listOf(c)) c.returnInt(uint32_t(l->GetItemColor(int(c.intArg(1)))));
}

}  // namespace

void declareControlFunctions() {
  TPHPLibrary& lib = library("PHPLibrary");
  const std::vector<P> two = {P::tpUnknown, P::tpUnknown};
  const std::vector<P> one = {P::tpUnknown};
  lib.add({"control_w", two, geometry<&TControl::Width, &TControl::SetWidth>});
  lib.add({"control_h", two, geometry<&TControl::Height, &TControl::SetHeight>});
  lib.add({"control_x", two, geometry<&TControl::Left, &TControl::SetLeft>});
  lib.add({"control_y", two, geometry<&TControl::Top, &TControl::SetTop>});
  lib.add({"control_visible", two, controlVisible});
  lib.add({"control_hint", two, controlHint});
  lib.add({"control_helpkeyword", two, controlHelpKeyword});
  lib.add({"control_text", two, controlText});
  lib.add({"control_doublebuffer", two, controlDoubleBuffer});
  lib.add({"control_repaint", one, controlRepaint});
  lib.add({"control_invalidate", one, controlInvalidate});
  lib.add({"control_to_front", one, controlToFront});
  lib.add({"control_to_back", one, controlToBack});
  lib.add({"control_focused", one, controlFocused});
  lib.add({"getabsolutex", two, absolute<&TControl::Left>});
  lib.add({"getabsolutey", two, absolute<&TControl::Top>});
  lib.add({"scrollbox_vsshowing", one, scrollboxVsShowing});
  lib.add({"scrollbox_hsshowing", one, scrollboxHsShowing});
  lib.add({"scrollbox_sbsize", one, scrollboxSbSize});

  TPHPLibrary& gui = library("gui");
  gui.add({"control_focus", one, controlFocus});
  gui.add({"gui_getscrollpos", two, guiGetScrollPos});
  gui.add({"gui_setscrollpos", {P::tpUnknown, P::tpUnknown, P::tpUnknown, P::tpUnknown}, guiSetScrollPos});
}

const std::vector<DirectEntry>& controlDirectFunctions() {
  static const std::vector<DirectEntry> entries = {
      {DirectGroup::Objects, "gui_setFocus", guiSetFocus, 1},
      {DirectGroup::Objects, "gui_isFocused", guiIsFocused, 1},
      {DirectGroup::Objects, "gui_repaint", guiRepaint, 1},
      {DirectGroup::Objects, "gui_toFront", guiToFront, 1},
      {DirectGroup::Objects, "gui_toBack", guiToBack, 1},
      {DirectGroup::Objects, "gui_doubleBuffer", guiDoubleBuffer, 1},
      {DirectGroup::Objects, "gui_listGetFont", guiListGetFont, 2},
      {DirectGroup::Objects, "gui_listClearFont", guiListClearFont, 2},
      {DirectGroup::Objects, "gui_listSetColor", guiListSetColor, 3},
      {DirectGroup::Objects, "gui_listGetColor", guiListGetColor, 2},
  };
  return entries;
}

}  // namespace qv::lib

// Everyday control functions: geometry, visibility, text, hint, focus, z-order, painting,
// scrolling and scroll boxes.
#include "bridge/propertyengine.h"
#include "controls/tlistbox.h"
#include "library/calls.h"
#include "library/libraries.h"
#include "toolkit/comctrls/tlistview.h"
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

// Null second argument reads the keyword into the call's writer; any other value is stored. An
// exception from SetHelpKeyword is swallowed, so a failed set ends with no result. A first
// argument that is not a control does nothing.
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

// Matches speed buttons, button controls, group boxes, panels and labels, whose visible text
// controlText reads and writes through Text like an edit's. The object must not be null, since it
// is dereferenced unchecked.
bool captionClass(const TObject* o) {
  return o->Is<TSpeedButton>() || o->Is<TButtonControl>() || o->Is<TCustomGroupBox>() || o->Is<TCustomPanel>() ||
         o->Is<TCustomLabel>();
}

// The strings a list-like control shows as its text; null for other objects.
TStrings* itemLinesOf(TObject* o) {
  // List boxes are tested before combo boxes; either way the whole item list stands for the
  // control's text.
  if (auto* lb = As<TCustomListBox>(o)) return lb->Items();
  if (auto* cb = As<TCustomComboBox>(o)) return cb->Items();
  return nullptr;
}

// Reads when the second argument is null and writes its string form otherwise. The first matching
// kind wins: edits and caption classes use Text, list and combo boxes their items joined as one
// text, then menu item and list item captions, then any object with a Caption property through the
// property bridge. An object matching none gives no result and is left unchanged.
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
  } else if (auto* li = As<TListItem>(o)) {
    if (get)
      c.result = Variant::bytes(li->Caption());
    else
      li->SetCaption(v);
  } else if (bridge::findProperty(o, "Caption")) {
    if (get)
      c.result = bridge::propertyGet(o, "Caption");
    else
      bridge::propertySet(o, "Caption", Variant::bytes(v));
  }
}

// Repaint and then Refresh are both called on the same control; a non-control argument is rejected
// by requiredArg.
void controlRepaint(DeclaredCall& c) {
  TControl* ctl = requiredArg<TControl>(c[0]);
  ctl->Repaint();
  ctl->Refresh();
}

// Sum of one edge up the parent chain, stopping below relative (see getabsolutex).
template <int (TControl::*Edge)() const>
void absolute(DeclaredCall& c) {
  // Starts from the control's own edge and adds the edge of each parent until relative is reached,
  // leaving relative's own edge out. For a control at Left 10 in a panel at Left 20 on a form at
  // Left 100 with relative the form, the result is 30. With relative null it is 130. The sum is
  // kept in 64 bits and cut to 32 at the end.
  TControl* ctl = requiredArg<TControl>(c[0]);
  TObject* relative = objectArg(c[1]);
  int64_t sum = (ctl->*Edge)();
  // Stops on relative itself, so a relative that is the control's direct parent leaves just the
  // control's own edge.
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
  // Reports only whether the vertical bar is visible, read through the scrolling control's bar
  // object.
  c.result = Variant::boolean(requiredArg<TScrollingWinControl>(c[0])->VertScrollBar()->IsScrollBarVisible());
}
void scrollboxHsShowing(DeclaredCall& c) {
  c.result = Variant::boolean(requiredArg<TScrollingWinControl>(c[0])->HorzScrollBar()->IsScrollBarVisible());
}
void scrollboxSbSize(DeclaredCall& c) {
  // The size is read from the vertical bar alone and serves as the one scroll bar size reported.
  c.result = Variant::int32(requiredArg<TScrollingWinControl>(c[0])->VertScrollBar()->Size());
}

// ---- gui library ----------------------------------------------------------------------

void controlFocus(DeclaredCall& c) {
  // Does nothing, with no result, when the argument is not a windowed control or cannot take
  // focus.
  auto* w = objectArgAs<TWinControl>(c[0]);
  if (w && w->CanFocus()) w->SetFocus();
}

// Scroll position of bar 0 (horizontal), 1 (vertical) or 2 (the control as a scroll bar).
int scrollPos(TWinControl* w, int bar) {
  // Bar 2 reads Position only when the control is itself a scroll bar and gives 0 otherwise. Bar
  // values other than 0, 1 and 2 also give 0.
  if (bar == 2) return As<TScrollBar>(w) ? As<TScrollBar>(w)->Position() : 0;
  return bar == 0 || bar == 1 ? w->ScrollPos(bar == 0 ? sbHorizontal : sbVertical) : 0;
}

// An unknown bar number changes no position, but a true redraw still invalidates the control.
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
  // The bar number is truncated to int, so an out-of-range bar value lands in scrollPos's zero
  // case.
  c.result = Variant::int32(scrollPos(w, int(c[1].value.toInt())));
}

void guiSetScrollPos(DeclaredCall& c) {
  TWinControl* w = requiredArg<TWinControl>(c[0]);
  setScrollPos(w, int(c[1].value.toInt()), int(c[2].value.toInt()), c[3].value.toBool());
}

// ---- direct functions -----------------------------------------------------------------

void guiSetFocus(DirectCall& c) {
  // Both the control and its direct parent must be visible and enabled before CanFocus is asked. A
  // control with no parent, such as a top-level form, is never focused this way.
  auto* w = objectArgAs<TWinControl>(c, 0);
  if (!w || !w->Visible() || !w->Enabled()) return;
  TWinControl* p = w->Parent();
  if (!p || !p->Visible() || !p->Enabled()) return;
  if (w->CanFocus()) w->SetFocus();
}

void guiIsFocused(DirectCall& c) {
  auto* w = objectArgAs<TWinControl>(c, 0);
  // Forms are left out: the call then returns nothing rather than false.
  if (w && !w->Is<TCustomForm>()) c.returnBool(w->Focused());
}

void guiRepaint(DirectCall& c) {
  if (auto* ctl = objectArgAs<TControl>(c, 0)) ctl->Repaint();
}

void guiToFront(DirectCall& c) {
  if (auto* ctl = objectArgAs<TControl>(c, 0)) ctl->BringToFront();
}

void guiToBack(DirectCall& c) {
  if (auto* ctl = objectArgAs<TControl>(c, 0)) ctl->SendToBack();
}

// The argument count chooses read or write here, while control_doublebuffer decides by a null
// second argument.
void guiDoubleBuffer(DirectCall& c) {
  auto* w = objectArgAs<TWinControl>(c, 0);
  if (!w) return;
  if (c.argc() < 2)
    c.returnBool(w->DoubleBuffered());
  else
    w->SetDoubleBuffered(c.boolArg(1));
}

// The list functions act on the host's list box only.
controls::TListBox* listOf(DirectCall& c) { return objectArgAs<controls::TListBox>(c, 0); }

// The item's font is returned as its bridge handle number, not as the object.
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
  // The color is widened through uint32_t so it comes back as a non-negative integer.
  if (auto* l = listOf(c)) c.returnInt(uint32_t(l->GetItemColor(int(c.intArg(1)))));
}

// Each signature string holds one letter per argument, and getOrSet rows pair a getter with its
// setter on the named class.
constexpr Declared kDeclared[] = {
    {Lib::PHPLibrary, "control_w", "uu", getOrSet<TControl, &TControl::Width, &TControl::SetWidth>},
    {Lib::PHPLibrary, "control_h", "uu", getOrSet<TControl, &TControl::Height, &TControl::SetHeight>},
    {Lib::PHPLibrary, "control_x", "uu", getOrSet<TControl, &TControl::Left, &TControl::SetLeft>},
    {Lib::PHPLibrary, "control_y", "uu", getOrSet<TControl, &TControl::Top, &TControl::SetTop>},
    {Lib::PHPLibrary, "control_visible", "uu", getOrSet<TControl, &TControl::Visible, &TControl::SetVisible>},
    {Lib::PHPLibrary, "control_hint", "uu", getOrSet<TControl, &TControl::Hint, &TControl::SetHint>},
    {Lib::PHPLibrary, "control_helpkeyword", "uu", controlHelpKeyword},
    {Lib::PHPLibrary, "control_text", "uu", controlText},
    {Lib::PHPLibrary, "control_doublebuffer", "uu",
     getOrSet<TWinControl, &TWinControl::DoubleBuffered, &TWinControl::SetDoubleBuffered>},
    {Lib::PHPLibrary, "control_repaint", "u", controlRepaint},
    {Lib::PHPLibrary, "control_invalidate", "u", member<TControl, &TControl::Invalidate>},
    {Lib::PHPLibrary, "control_to_front", "u", member<TControl, &TControl::BringToFront>},
    {Lib::PHPLibrary, "control_to_back", "u", member<TControl, &TControl::SendToBack>},
    {Lib::PHPLibrary, "control_focused", "u", member<TWinControl, &TWinControl::Focused>},
    {Lib::PHPLibrary, "getabsolutex", "uu", absolute<&TControl::Left>},
    {Lib::PHPLibrary, "getabsolutey", "uu", absolute<&TControl::Top>},
    {Lib::PHPLibrary, "scrollbox_vsshowing", "u", scrollboxVsShowing},
    {Lib::PHPLibrary, "scrollbox_hsshowing", "u", scrollboxHsShowing},
    {Lib::PHPLibrary, "scrollbox_sbsize", "u", scrollboxSbSize},
    {Lib::Gui, "control_focus", "u", controlFocus},
    {Lib::Gui, "gui_getscrollpos", "uu", guiGetScrollPos},
    {Lib::Gui, "gui_setscrollpos", "uuuu", guiSetScrollPos},
};

constexpr Direct kDirect[] = {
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

}  // namespace

// Joins the declared and direct tables into the one family these control functions are registered
// under.
extern const Family controlFamily{kDeclared, kDirect};

}  // namespace qv::lib

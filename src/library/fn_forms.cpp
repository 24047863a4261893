// Form functions: closing, modal showing and results, scrolling, parenting.
#include "library/calls.h"
#include "library/libraries.h"
#include "toolkit/controls/tscrollingwincontrol.h"
#include "toolkit/forms/tapplication.h"
#include "toolkit/forms/tcustomform.h"
#include "toolkit/forms/tform.h"

namespace qv::lib {
namespace {

// Returns false when the argument is not a form or ShowModal throws. Otherwise it returns the
// modal result as an int32, so a caller tells failure apart by the result's type.
void formShowModal(DeclaredCall& c) {
  auto* form = objectArgAs<TCustomForm>(c[0]);
  if (!form) {
    c.result = Variant::boolean(false);
    return;
  }
  try {
    c.result = Variant::int32(form->ShowModal());
  } catch (...) {
    c.result = Variant::boolean(false);
  }
}

// A control that scrolls itself uses its own ScrollBy. Any other windowed control has each direct
// child moved by the offset instead. For example, dx 10 and dy -5 move a child at (5, 20) to (15,
// 15) and keep its size.
void formScrollBy(DeclaredCall& c) {
  auto* w = requiredArg<TWinControl>(c[0]);
  int dx = int(c[1].value.toInt()), dy = int(c[2].value.toInt());
  if (auto* s = As<TScrollingWinControl>(w)) {
    s->ScrollBy(dx, dy);
    return;
  }
  // Alignment stays off while the children move and is turned back on afterwards, so it is not
  // recomputed after every single SetBounds. Invalidate then repaints the control once.
  w->DisableAlign();
  for (int i = 0; i < w->ControlCount(); ++i) {
    TControl* child = w->Controls(i);
    child->SetBounds(child->Left() + dx, child->Top() + dy, child->Width(), child->Height());
  }
  w->EnableAlign();
  w->Invalidate();
}

void formParent(DeclaredCall& c) {
  TCustomForm* form = requiredArg<TCustomForm>(c[0]);
  TObject* parent = objectArg(c[1]);
  // A null parent is passed through to SetParent as null. A non-windowed object throws before the
  // form is changed.
  if (parent && !parent->Is<TWinControl>()) throw std::runtime_error("not a windowed control");
  form->SetParent(static_cast<TWinControl*>(parent));
}

// ---- direct functions -----------------------------------------------------------------

void guiFormCreate(DirectCall& c) {
  // The owner argument may be absent, and the new form is then created with a null owner. The
  // script gets the form's handle, or 0 when construction throws.
  auto* owner = objectArgAs<TComponent>(c, 0);
  try {
    c.returnInt(bridge::handleOf(new TForm(owner)));
  } catch (...) {
    c.returnInt(0);
  }
}

void guiFormShowModal(DirectCall& c) {
  auto* form = objectArgAs<TCustomForm>(c, 0);
  // When there is no form, or ShowModal throws, nothing is returned at all, not even 0.
  if (!form) return;
  try {
    c.returnInt(form->ShowModal());
  } catch (...) {
  }
}

void guiFormClose(DirectCall& c) {
  if (auto* form = objectArgAs<TCustomForm>(c, 0)) form->Close();
}

void guiFormSetMain(DirectCall& c) {
  // Only a TForm can become the main form; any other argument leaves the main form as it was.
  auto* form = objectOr<TForm>(c, 0, Fallback::False);
  if (!form) return;
  TApplication::Instance()->SetMainForm(form);
}

// Each entry gives a script name, a signature string whose length matches the arguments its
// handler reads, and the handler. form_modalresult reads or sets the form's ModalResult through
// getOrSet.
constexpr Declared kDeclared[] = {
    {Lib::LibForms, "form_close", "u", member<TCustomForm, &TCustomForm::Close>},
    {Lib::LibForms, "form_show_modal", "u", formShowModal},
    {Lib::LibForms, "form_modalresult", "uu",
     getOrSet<TCustomForm, &TCustomForm::ModalResult, &TCustomForm::SetModalResult>},
    {Lib::LibForms, "form_scrollby", "uuu", formScrollBy},
    {Lib::LibForms, "form_parent", "uu", formParent},
};

// The trailing 1 matches the single argument each of these handlers reads.
constexpr Direct kDirect[] = {
    {DirectGroup::Forms, "gui_formCreate", guiFormCreate, 1},
    {DirectGroup::Forms, "gui_formShowModal", guiFormShowModal, 1},
    {DirectGroup::Forms, "gui_formClose", guiFormClose, 1},
    {DirectGroup::Forms, "gui_formSetMain", guiFormSetMain, 1},
};

}  // namespace

// Joins the declared table and the direct table under one family.
extern const Family formFamily{kDeclared, kDirect};

}  // namespace qv::lib

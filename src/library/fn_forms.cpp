// Form functions: closing, modal showing and results, scrolling, parenting.
#include "library/libraries.h"
#include "library/objectargs.h"
#include "toolkit/controls/tscrollingwincontrol.h"
#include "toolkit/forms/tapplication.h"
#include "toolkit/forms/tcustomform.h"
#include "toolkit/forms/tform.h"

namespace qv::lib {
namespace {
using P = ParamType;

void formClose(DeclaredCall& c) { requiredArg<TCustomForm>(c[0])->Close(); }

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

void formModalResult(DeclaredCall& c) {
  TCustomForm* form = requiredArg<TCustomForm>(c[0]);
  if (c[1].value.isNull())
    c.result = Variant::int32(form->ModalResult());
  else
    form->SetModalResult(int(c[1].value.toInt()));
}

void formScrollBy(DeclaredCall& c) {
  auto* w = objectArgAs<TWinControl>(c[0]);
  if (!w) throw std::runtime_error("no windowed control");
  int dx = int(c[1].value.toInt()), dy = int(c[2].value.toInt());
  if (auto* s = As<TScrollingWinControl>(w)) {
    s->ScrollBy(dx, dy);
    return;
  }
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
  if (parent && !parent->Is<TWinControl>()) throw std::runtime_error("not a windowed control");
  form->SetParent(static_cast<TWinControl*>(parent));
}

// ---- direct functions -----------------------------------------------------------------

void guiFormCreate(DirectCall& c) {
  auto* owner = As<TComponent>(objectArg(c, 0));
  try {
    c.returnInt(bridge::handleOf(new TForm(owner)));
  } catch (...) {
    c.returnInt(0);
  }
}

void guiFormShowModal(DirectCall& c) {
  auto* form = As<TCustomForm>(objectArg(c, 0));
  if (!form) return;
  try {
    c.returnInt(form->ShowModal());
  } catch (...) {
  }
}

void guiFormClose(DirectCall& c) {
  if (auto* form = As<TCustomForm>(objectArg(c, 0))) form->Close();
}

void guiFormSetMain(DirectCall& c) {
  auto* form = As<TForm>(objectArg(c, 0));
  if (!form) {
    c.returnBool(false);
    return;
  }
  TApplication::Instance()->SetMainForm(form);
}

}  // namespace

void declareFormFunctions() {
  TPHPLibrary& forms = library("libForms");
  forms.add({"form_close", {P::tpUnknown}, formClose});
  forms.add({"form_show_modal", {P::tpUnknown}, formShowModal});
  forms.add({"form_modalresult", {P::tpUnknown, P::tpUnknown}, formModalResult});
  forms.add({"form_scrollby", {P::tpUnknown, P::tpUnknown, P::tpUnknown}, formScrollBy});
  forms.add({"form_parent", {P::tpUnknown, P::tpUnknown}, formParent});
}

const std::vector<DirectEntry>& formDirectFunctions() {
  static const std::vector<DirectEntry> entries = {
      {DirectGroup::Forms, "gui_formCreate", guiFormCreate, 1},
      {DirectGroup::Forms, "gui_formShowModal", guiFormShowModal, 1},
      {DirectGroup::Forms, "gui_formClose", guiFormClose, 1},
      {DirectGroup::Forms, "gui_formSetMain", guiFormSetMain, 1},
  };
  return entries;
}

}  // namespace qv::lib

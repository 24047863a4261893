// Form functions.
#include "library/libraries.h"
#include "library/objectargs.h"
#include "toolkit/tcustomform.h"

namespace qv::lib {
namespace {
using P = ParamType;

void formClose(DeclaredCall& c)
{
    auto* form = objectArgAs<TCustomForm>(c[0]);
    if (!form) throw std::runtime_error("no form");
    form->Close();
}

}  // namespace

void declareFormFunctions()
{
    TPHPLibrary& forms = library("libForms");
    forms.add({"form_close", {P::tpUnknown}, formClose});
}

}  // namespace qv::lib

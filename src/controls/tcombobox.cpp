#include "controls/tcombobox.h"

#include "toolkit/publish.h"

namespace qv::controls {

using C = TComboBox;
QV_DEFINE_CLASS(TComboBox, ::qv::TComboBox,
                PublishList({Event<&C::FOnFocus>("OnFocus", "TNotifyEvent"),
                             Event<&C::FOnBlur>("OnBlur", "TNotifyEvent")},
                            "OnFocus OnBlur", &::qv::TComboBox::CatalogProp))

void TComboBox::DoEnter()
{
    CallEvent<TNotifyEvent>(FOnFocus, this);
    ::qv::TComboBox::DoEnter();
}

void TComboBox::DoExit()
{
    CallEvent<TNotifyEvent>(FOnBlur, this);
    ::qv::TComboBox::DoExit();
}

}  // namespace qv::controls

/*
 * Keeps the open forms ordered with the most recently activated first, tracks the active form and
 * raises OnActiveFormChange when it changes, and passes cursor, screen size, work area and font
 * family queries to the widget backend. Forms join with AddForm and leave with RemoveForm; the
 * list holds plain pointers. The font list is built once, on first use.
 */
#include "toolkit/forms/tscreen.h"

#include <algorithm>
#include "toolkit/backend/widgetbackend.h"
#include "toolkit/forms/tcustomform.h"
#include "toolkit/graphics/tfont.h"
#include "toolkit/kernel/publish.h"
#include "toolkit/kernel/tstringlist.h"

namespace qv {

QV_DEFINE_CLASS(TScreen, TComponent, {})

TScreen::TScreen(TComponent* owner)
    : TComponent(owner), hintFont_(new TFont), menuFont_(new TFont), iconFont_(new TFont) {}

TScreen::~TScreen() {
  delete hintFont_;
  delete menuFont_;
  delete iconFont_;
  delete fonts_;
}

TScreen* TScreen::Instance() {
  // One process-wide screen with no owner, created on the first call and never deleted.
  static TScreen* screen = new TScreen(nullptr);  // lives as long as the process
  return screen;
}

TCustomForm* TScreen::Forms(int index) const {
  // Index 0 is the most recently activated form; any index outside 0 to FormCount minus 1 gives
  // null.
  return index >= 0 && index < FormCount() ? forms_[size_t(index)] : nullptr;
}

// There is no duplicate check; a form added twice is listed twice until RemoveForm erases every
// copy.
void TScreen::AddForm(TCustomForm* form) { forms_.push_back(form); }

void TScreen::RemoveForm(TCustomForm* form) {
  forms_.erase(std::remove(forms_.begin(), forms_.end(), form), forms_.end());
  // The event fires only when the removed form was the active one; no active form remains, and the
  // next listed form is not activated.
  if (activeForm_ == form) {
    activeForm_ = nullptr;
    CallEvent<TNotifyEvent>(FOnActiveFormChange, this);
  }
}

void TScreen::FormActivated(TCustomForm* form) {
  // A form that was never added is not inserted here, yet it still becomes the active form below.
  auto it = std::find(forms_.begin(), forms_.end(), form);
  if (it != forms_.end()) {
    forms_.erase(it);
    forms_.insert(forms_.begin(), form);
  }
  // Activating the form that is already active raises no event.
  if (activeForm_ != form) {
    activeForm_ = form;
    CallEvent<TNotifyEvent>(FOnActiveFormChange, this);
  }
}

TPoint TScreen::CursorPos() { return WidgetBackend::CursorPos(); }
void TScreen::SetCursorPos(TPoint p) { WidgetBackend::SetCursorPos(p); }

void TScreen::SetCursor(int v) {
  cursor_ = v;
  WidgetBackend::SetOverrideCursor(v);
}

int TScreen::Width() const { return WidgetBackend::ScreenRect().Width(); }
int TScreen::Height() const { return WidgetBackend::ScreenRect().Height(); }
TRect TScreen::WorkAreaRect() const { return WidgetBackend::WorkArea(); }

TStrings* TScreen::Fonts() {
  if (!fonts_) {
    auto* list = new TStringList;
    for (const std::string& family : WidgetBackend::FontFamilies()) list->Add(family);
    // Sorting after the adds orders the families once; the list is then cached in fonts_, so
    // families installed later are not seen.
    list->SetSorted(true);
    fonts_ = list;
  }
  return fonts_;
}

}  // namespace qv

// The screen: open forms (most recently activated first), active form, cursor, metrics.
#pragma once
#include <vector>
#include "toolkit/kernel/events.h"
#include "toolkit/kernel/tcomponent.h"
#include "toolkit/kernel/toolkittypes.h"

namespace qv {

class TCustomForm;
class TFont;
class TStrings;

class TScreen : public TComponent {
  QV_CLASS(TScreen)
 public:
  explicit TScreen(TComponent* owner);
  ~TScreen() override;
  static TScreen* Instance();

  int FormCount() const { return int(forms_.size()); }
  TCustomForm* Forms(int index) const;  // null when out of range
  int CustomFormCount() const { return FormCount(); }
  TCustomForm* CustomForms(int index) const { return Forms(index); }
  TCustomForm* ActiveForm() const { return activeForm_; }
  TCustomForm* ActiveCustomForm() const { return activeForm_; }
  void AddForm(TCustomForm* form);
  void RemoveForm(TCustomForm* form);
  // The form became active: it moves to the front of the list.
  void FormActivated(TCustomForm* form);

  static TPoint CursorPos();
  static void SetCursorPos(TPoint p);
  int Cursor() const { return cursor_; }
  void SetCursor(int v);
  int Width() const;
  int Height() const;
  int DesktopWidth() const { return Width(); }
  int DesktopHeight() const { return Height(); }
  TRect WorkAreaRect() const;
  int PixelsPerInch() const { return 96; }
  TStrings* Fonts();
  TFont* HintFont() const { return hintFont_; }
  TFont* MenuFont() const { return menuFont_; }
  TFont* IconFont() const { return iconFont_; }

  TMethod FOnActiveFormChange, FOnActiveControlChange;  // TNotifyEvent

 private:
  std::vector<TCustomForm*> forms_;
  TCustomForm* activeForm_ = nullptr;
  int cursor_ = crDefault;
  TFont *hintFont_, *menuFont_, *iconFont_;
  TStrings* fonts_ = nullptr;
};

}  // namespace qv

// Modeless find dialog: OnFind each time the user asks for the next match.
#pragma once
#include <memory>
#include <string>
#include "toolkit/dialogs/tcommondialog.h"
#include "toolkit/kernel/toolkittypes.h"

namespace qv {

class TFindWindow;

// Option bits (TFindOption ordinals).
enum : uint32_t {
  frDown = 1u << 0,
  frFindNext = 1u << 1,
  frHideMatchCase = 1u << 2,
  frHideWholeWord = 1u << 3,
  frHideUpDown = 1u << 4,
  frMatchCase = 1u << 5,
  frDisableMatchCase = 1u << 6,
  frDisableUpDown = 1u << 7,
  frDisableWholeWord = 1u << 8,
  frReplace = 1u << 9,
  frReplaceAll = 1u << 10,
  frWholeWord = 1u << 11,
  frShowHelp = 1u << 12
};

class TFindDialog : public TCommonDialog {
  QV_CLASS(TFindDialog)
 public:
  explicit TFindDialog(TComponent* owner);
  ~TFindDialog() override;
  // Shows the dialog (or brings it forward) and returns true at once.
  bool Execute() override;
  void CloseDialog();
  const std::string& FindText() const;
  void SetFindText(const std::string& v);
  uint32_t Options() const { return options_; }
  void SetOptions(uint32_t v);
  int Left() const { return position_.X; }
  void SetLeft(int v) { position_.X = v; }
  int Top() const { return position_.Y; }
  void SetTop(int v) { position_.Y = v; }
  TMethod FOnFind;  // TNotifyEvent
  static const TPropInfo* CatalogProp(std::string_view name);

 protected:
  virtual bool IsReplace() const { return false; }
  virtual void Action(int action);
  void ReadWindow();
  std::unique_ptr<TFindWindow> window_;
  std::string findText_, replaceText_;
  uint32_t options_ = frDown;

 private:
  TPoint position_{-1, -1};
};

}  // namespace qv

// The application object: title, main form, hint settings and the message loop.
#pragma once
#include <string>
#include "toolkit/kernel/events.h"
#include "toolkit/kernel/tcomponent.h"
#include "toolkit/kernel/toolkittypes.h"

namespace qv {

class TCustomForm;

class TApplication : public TComponent {
  QV_CLASS(TApplication)
 public:
  explicit TApplication(TComponent* owner);
  ~TApplication() override;
  // The process's application object (created on first use) and a check without creating it.
  static TApplication* Instance();
  static TApplication* Existing();
  static void DestroyInstance();

  // Creates a form of the class owned by the application; the first one becomes the main form.
  TCustomForm* CreateForm(const TClassInfo* formClass);
  TCustomForm* MainForm() const { return mainForm_; }
  void SetMainForm(TCustomForm* form);
  void ClearMainForm() { mainForm_ = nullptr; }

  // Shows the main form (when ShowMainForm) and runs the loop until Terminate or the main form closes.
  void Run();
  void Terminate();
  bool Terminated() const { return terminated_; }
  void ResetTerminated() { terminated_ = false; }
  void ProcessMessages();
  // Waits for one event and handles it.
  void HandleMessage();
  void Minimize();
  void Restore();
  void BringToFront();
  bool Active() const;
  // The window system's news that the application became active or inactive: tells every
  // form, then raises OnActivate or OnDeactivate.
  void ActivationChanged(bool active);
  uintptr_t Handle();
  int ModalLevel() const { return modalLevel_; }
  void ChangeModalLevel(int delta) { modalLevel_ += delta; }
  bool Running() const { return running_; }

  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& v);
  bool ShowMainForm() const { return showMainForm_; }
  void SetShowMainForm(bool v) { showMainForm_ = v; }
  bool MainFormOnTaskBar() const { return mainFormOnTaskBar_; }
  void SetMainFormOnTaskBar(bool v) { mainFormOnTaskBar_ = v; }
  TColor HintColor() const { return hintColor_; }
  void SetHintColor(TColor v) { hintColor_ = v; }
  int HintPause() const { return hintPause_; }
  void SetHintPause(int v) { hintPause_ = v; }
  int HintHidePause() const { return hintHidePause_; }
  void SetHintHidePause(int v) { hintHidePause_ = v; }
  int HintShortPause() const { return hintShortPause_; }
  void SetHintShortPause(int v) { hintShortPause_ = v; }
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool v) { showHint_ = v; }
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& v);
  const std::string& ExeName() const { return exeName_; }

  TMethod FOnActivate, FOnDeactivate, FOnMinimize, FOnRestore, FOnHint, FOnIdle;  // TNotifyEvent

 private:
  TCustomForm* mainForm_ = nullptr;
  std::string title_, hint_, exeName_;
  bool terminated_ = false, running_ = false, showMainForm_ = true, mainFormOnTaskBar_ = false, showHint_ = true;
  TColor hintColor_ = clInfoBk;
  int hintPause_ = 500, hintHidePause_ = 2500, hintShortPause_ = 50;
  int modalLevel_ = 0;
  uintptr_t handle_ = 0;
};

}  // namespace qv

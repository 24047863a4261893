// A top-level window: caption, border, position, menu, active control, show/close/modal.
#pragma once
#include <memory>
#include "toolkit/backend/tformpeers.h"
#include "toolkit/controls/tformsite.h"
#include "toolkit/controls/tscrollingwincontrol.h"

namespace qv {

class TMainMenu;
class TIcon;

// Form state bits.
enum : uint32_t { fsCreating = 1, fsVisible = 2, fsShowing = 4, fsModal = 8, fsActivated = 32 };

class TCustomForm : public TScrollingWinControl, public TFormSite {
  QV_CLASS(TCustomForm)
 public:
  explicit TCustomForm(TComponent* owner);
  ~TCustomForm() override;

  TRect ClientRect() const override;
  TPoint ClientOrigin() const override;
  bool Showing() const override;
  void HandleNeeded() override;

  void Show();
  void Hide() { SetVisible(false); }
  // Asks to close: OnCloseQuery, then OnClose decides (hide, free, minimise, nothing).
  void Close() override;
  virtual bool CloseQuery();
  // Shows the form modally and runs a nested event loop until ModalResult is set.
  // Throws EInvalidOperation "Cannot make a visible window modal".
  virtual int ShowModal();
  // Frees the form from the event loop, after the current event.
  void Release();
  void SetFocus() override;
  void BringToFront();
  // False once the form is destroyed (for work posted to the event loop).
  std::weak_ptr<bool> AliveFlag() const { return alive_; }

  std::string Caption() const { return GetText(); }
  TFormBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TFormBorderStyle v);
  TSetBits BorderIcons() const { return borderIcons_; }
  void SetBorderIcons(TSetBits v);
  TPosition Position() const { return position_; }
  void SetPosition(TPosition v) { position_ = v; }
  TWindowState WindowState() const { return windowState_; }
  void SetWindowState(TWindowState v);
  TFormStyle FormStyle() const { return formStyle_; }
  void SetFormStyle(TFormStyle v);
  TMainMenu* Menu() const { return menu_; }
  void SetMenu(TMainMenu* v);
  bool KeyPreview() const override { return keyPreview_; }
  void SetKeyPreview(bool v) { keyPreview_ = v; }
  int ModalResult() const { return modalResult_; }
  void SetModalResult(int v) override;
  TWinControl* ActiveControl() const { return activeControl_; }
  // Throws EInvalidOperation when the control cannot take the focus.
  void SetActiveControl(TWinControl* v) override;
  bool Active() const { return active_; }
  uint32_t FormState() const { return formState_; }
  TIcon* Icon() const { return icon_; }
  void SetIcon(TIcon* v);
  TDefaultMonitor DefaultMonitor() const { return defaultMonitor_; }
  void SetDefaultMonitor(TDefaultMonitor v) { defaultMonitor_ = v; }
  int PixelsPerInch() const { return 96; }
  void SetPixelsPerInch(int) {}
  TPrintScale PrintScale() const { return printScale_; }
  void SetPrintScale(TPrintScale v) { printScale_ = v; }
  bool Scaled() const { return scaled_; }
  void SetScaled(bool v) { scaled_ = v; }
  bool AlphaBlend() const { return alphaBlend_; }
  void SetAlphaBlend(bool v);
  int AlphaBlendValue() const { return alphaBlendValue_; }
  void SetAlphaBlendValue(int v);
  bool TransparentColor() const { return transparentColor_; }
  void SetTransparentColor(bool v) { transparentColor_ = v; }
  TColor TransparentColorValue() const { return transparentColorValue_; }
  void SetTransparentColorValue(TColor v) { transparentColorValue_ = v; }
  bool OldCreateOrder() const { return oldCreateOrder_; }
  void SetOldCreateOrder(bool v) { oldCreateOrder_ = v; }
  TPopupMode PopupMode() const { return popupMode_; }
  void SetPopupMode(TPopupMode v) { popupMode_ = v; }
  bool ScreenSnap() const { return screenSnap_; }
  void SetScreenSnap(bool v) { screenSnap_ = v; }
  int SnapBuffer() const { return snapBuffer_; }
  void SetSnapBuffer(int v) { snapBuffer_ = v; }
  const std::string& HelpFile() const { return helpFile_; }
  void SetHelpFile(const std::string& v) { helpFile_ = v; }

  // Raising the form's events.
  virtual void DoCreate();
  virtual void DoDestroy();
  virtual void DoShow();
  virtual void DoHide();
  virtual void DoClose(TCloseAction& action);
  virtual void Activate();
  virtual void Deactivate();
  // The application became active or inactive; every form hears it before the application's
  // own events are raised.
  virtual void ApplicationActivated(bool active) {}
  // Whether the window is kept above the windows of other programs.
  bool Topmost() const;
  // Return clicks the default (or focused) button, Escape the cancel button.
  bool DialogKey(uint16_t key, TShiftState shift) override;
  // OnShortCut, asked before the focused control sees a key.
  bool IsShortCut(uint16_t key, TShiftState shift) override;

  // Bookkeeping for the focus and removed controls.
  void FocusMovedTo(TWinControl* control) override;
  void ControlRemoved(TWinControl* control) override;
  TFormSite* FormSite() override { return this; }
  void Notification(TComponent* component, TOperation operation) override;

  // Streaming: the controls, then (as the root) the owned components without parent. The
  // client size is set once the menu is known; the outer size is stored while the form
  // scrolls automatically or has a scroll range, the client size otherwise.
  void GetChildren(const TGetChildProc& proc, TComponent* root) override;
  bool DefersProperty(const TPropInfo* prop) const override;
  bool StoresProperty(const TPropInfo* prop) const override;
  // TextHeight of classic designers: read and dropped.
  void DefineProperties(TFiler& filer) override;

  QV_EVENT_ACCESSORS(OnActivate)
  QV_EVENT_ACCESSORS(OnClose)
  QV_EVENT_ACCESSORS(OnCloseQuery)
  QV_EVENT_ACCESSORS(OnCreate)
  QV_EVENT_ACCESSORS(OnDeactivate)
  QV_EVENT_ACCESSORS(OnDestroy)
  QV_EVENT_ACCESSORS(OnHide)
  QV_EVENT_ACCESSORS(OnPaint)
  QV_EVENT_ACCESSORS(OnShow)
  QV_EVENT_ACCESSORS(OnHelp)
  QV_EVENT_ACCESSORS(OnShortCut)

  static const TPropInfo* CatalogProp(std::string_view name);

 protected:
  TPeerKind PeerKind() const override { return TPeerKind::Form; }
  bool WantsPeer() const override;
  std::unique_ptr<TWidgetPeer> CreatePeer() override;
  TFormPeer* FormPeer() const { return PeerView(formPeer_); }
  void InitPeer() override;
  void VisibleChanged() override;
  void Paint() override;
  bool PeerPaints() const override { return FOnPaint.Assigned() || DockManager(); }
  void PeerResized(int width, int height) override;
  void PeerMoved(int left, int top) override;
  void PeerCloseRequested() override { Close(); }
  void PeerActivated(bool active) override;
  void PeerWindowStateChanged(int state) override;
  void CloseModal();
  void PlaceOnScreen();
  int MenuHeight() const { return menuHeight_; }
  int ComputeMenuHeight() const;
  // The real bar height replaces the estimate without changing the client height.
  void SyncMenuHeight(bool keepClient);

  TMethod FOnActivate, FOnClose, FOnCloseQuery, FOnCreate, FOnDeactivate, FOnDestroy, FOnHide, FOnPaint, FOnShow,
      FOnHelp, FOnShortCut;

 private:
  TFormBorderStyle borderStyle_ = bsSizeable;
  TSetBits borderIcons_ = SetOf({biSystemMenu, biMinimize, biMaximize});
  TPosition position_ = poDefaultPosOnly;
  TWindowState windowState_ = wsNormal;
  TFormStyle formStyle_ = fsNormal;
  TMainMenu* menu_ = nullptr;
  bool keyPreview_ = false;
  int modalResult_ = 0;
  TWinControl* activeControl_ = nullptr;
  bool active_ = false;
  uint32_t formState_ = 0;
  bool placed_ = false;
  TIcon* icon_;
  TDefaultMonitor defaultMonitor_ = dmActiveForm;
  TPrintScale printScale_ = poProportional;
  bool scaled_ = true, alphaBlend_ = false, transparentColor_ = false, oldCreateOrder_ = false;
  int alphaBlendValue_ = 255;
  TColor transparentColorValue_ = 0;
  TPopupMode popupMode_ = pmNone;
  bool screenSnap_ = false;
  int snapBuffer_ = 10;
  std::string helpFile_;
  std::shared_ptr<bool> alive_;
  int menuHeight_ = 0;
  TFormPeer* formPeer_ = nullptr;
};

// The form a control sits on (or the control itself when it is a form); null when none.
TCustomForm* GetParentForm(const TControl* control);

}  // namespace qv

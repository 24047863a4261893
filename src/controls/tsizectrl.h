// Move and size handles over the controls of a form, as a form designer shows them: the
// controls registered with the component stop behaving as controls while it is enabled;
// clicking one makes it a target with eight handles; dragging a target moves it, dragging a
// handle sizes it, both on a grid, with a dotted outline following the mouse; the keyboard
// moves, sizes and picks targets.
#pragma once
#include <memory>
#include <vector>
#include "toolkit/controls/tcustomcontrol.h"
#include "toolkit/kernel/events.h"
#include "toolkit/kernel/tcomponent.h"

namespace qv {
class TPopupMenu;
class TCustomForm;
}  // namespace qv

namespace qv::controls {

enum TSCState { scsReady, scsMoving, scsSizing };

using TStartEndEvent = void (*)(void* data, TObject* sender, TSCState state);
using TDuringEvent = void (*)(void* data, TObject* sender, int dx, int dy, TSCState state);
// OnMouseDown and OnSetCursor: the registered control under the cursor, the cursor in its
// client area; handled true stops the component's own handling.
using TTargetPointEvent = void (*)(void* data, TObject* sender, TControl* target, TPoint targetPt, bool* handled);

class TSizeCtrl;
class TTargetObj;
class THookSlot;

// One of the eight handles around a target: positions 0 left middle, 1 top left, 2 top
// middle, 3 top right, 4 right middle, 5 bottom right, 6 bottom middle, 7 bottom left.
class TSizeBtn : public TCustomControl {
  QV_CLASS(TSizeBtn)
 public:
  TSizeBtn(TTargetObj* target, int pos);
  ~TSizeBtn() override;
  int Pos() const { return pos_; }
  void Detach() { target_ = nullptr; }
  void SetLook(TColor color, int cursor);

 protected:
  void Paint() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

 private:
  TTargetObj* target_;
  int pos_;
  TColor face_ = 0x800000;
};

// The dotted outline that follows the mouse during a drag.
class TMovePanel : public TCustomControl {
  QV_CLASS(TMovePanel)
 public:
  explicit TMovePanel(TTargetObj* target);
  ~TMovePanel() override;
  void Detach() { target_ = nullptr; }

 protected:
  void Paint() override;

 private:
  TTargetObj* target_;
};

// A control that shows handles: its handles, bounds at the start of a drag and the outline.
class TTargetObj {
 public:
  TTargetObj(TSizeCtrl* owner, TControl* control);
  ~TTargetObj();
  TSizeCtrl* Owner() const { return owner_; }
  TControl* Control() const { return control_; }
  void PlaceHandles();
  void ShowHandles(bool show);
  void UpdateLooks();
  void StartDrag();
  void SizeOutline(int dx, int dy, int pos);
  void MoveOutline(int dx, int dy);
  void ShowOutline();
  void EndDrag(bool apply);
  void HandleGone(TSizeBtn* btn);
  void OutlineGone(TMovePanel* panel);

 private:
  TSizeCtrl* owner_;
  TControl* control_;
  TSizeBtn* btns_[8] = {};
  TMovePanel* outline_ = nullptr;
  TRect start_, rect_;
};

class TSizeCtrl : public TComponent {
  QV_CLASS(TSizeCtrl)
 public:
  // Throws unless owner is a windowed control.
  explicit TSizeCtrl(TComponent* owner);
  ~TSizeCtrl() override;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v);
  int RegisterControl(TControl* control);
  void UnregisterControl(TControl* control);
  void UnregisterAll();
  bool IsRegistered(TControl* control) const { return RegisteredIndex(control) >= 0; }
  int AddTarget(TControl* control);
  void DeleteTarget(TControl* control);
  void ClearTargets();
  int TargetCount() const { return int(targets_.size()); }
  TControl* Target(int index) const;
  int TargetIndex(TControl* control) const;
  void UpdateHandles();
  void RepaintHandles();

  bool MoveOnly() const { return moveOnly_; }
  void SetMoveOnly(bool v);
  TColor BtnColor() const { return btnColor_; }
  void SetBtnColor(TColor v);
  TColor BtnColorDisabled() const { return btnColorDisabled_; }
  void SetBtnColorDisabled(TColor v);
  bool ShowGrid() const { return showGrid_; }
  void SetShowGrid(bool v) { showGrid_ = v; }
  int GridSize() const { return gridSize_; }
  void SetGridSize(int v) { gridSize_ = v; }
  bool MultiTargetResize() const { return multiTargetResize_; }
  void SetMultiTargetResize(bool v);
  TPopupMenu* PopupMenu() const { return popupMenu_; }
  void SetPopupMenu(TPopupMenu* v);
  TSCState State() const { return state_; }

  TMethod FOnStartSizeMove, FOnEndSizeMove, FOnDuringSizeMove, FOnTargetChange, FOnKeyDown, FOnMouseDown, FOnMouseEnter,
      FOnSetCursor, FOnContextPopup;

  // Used by the handles, outlines and hooked windows.
  bool HandleActive(const TControl* control, int pos) const;
  bool IsLocked(const TControl* control) const;
  TWinControl* HandleParent() const;
  void StartFromHandle(TControl* control, int pos);
  void DragTo(TPoint screen, TShiftState shift);
  void EndDrag();
  bool HookInput(THookSlot* slot, TInputHookEvent& e);
  void RunDeferredStart();
  bool startPending_ = false;

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  friend class THookSlot;
  int RegisteredIndex(const TControl* control) const;
  TCustomForm* ParentFormOfOwner() const;
  void HookAll(bool on);
  void UpdateFormHook();
  void RecomputeAllowed();
  bool CanMove() const;
  int Step() const { return gridSize_ < 1 ? 1 : gridSize_; }
  TControl* ControlAt(TWinControl* parent, TPoint screen) const;
  TControl* TargetAt(TPoint screen) const;
  void DeferStart(TShiftState shift, TPoint screen);
  void StartFromClick(bool shift);
  void BeginDrag();
  void KeyDown(uint16_t key, TShiftState shift);
  void KeyMove(int dx, int dy);
  void KeySize(int dx, int dy);
  void Popup(TPoint screen);
  void TargetChanged();
  void FireStartEnd(const TMethod& m, TSCState state);
  bool Quiet() const;
  void RemoveTargetAt(size_t i);
  static void PaintGrid(void* data, TObject* sender);

  bool enabled_ = false;
  bool moveOnly_ = false;
  TColor btnColor_ = 0x800000;
  TColor btnColorDisabled_ = 0x808080;
  bool showGrid_ = false;
  int gridSize_ = 0;
  bool multiTargetResize_ = true;
  TPopupMenu* popupMenu_ = nullptr;
  TCustomForm* form_ = nullptr;         // the owner's form, taken when enabling
  TCustomForm* paintedForm_ = nullptr;  // the form whose paint handler draws the grid
  std::vector<std::unique_ptr<TTargetObj>> targets_;
  std::vector<std::unique_ptr<THookSlot>> registered_;
  std::unique_ptr<THookSlot> formSlot_;  // keys reaching the form itself
  uint8_t allowed_ = 0xFF;
  TSCState state_ = scsReady;
  TControl* dragControl_ = nullptr;
  int dragPos_ = 0;
  TPoint startPos_;
  bool cancelled_ = false;
  bool startShift_ = false;
};

}  // namespace qv::controls

// A control with its own window: it holds child controls, aligns them, takes the focus and
// receives keys.
#pragma once
#include <memory>
#include <vector>
#include "toolkit/controls/deferredwork.h"
#include "toolkit/controls/tcontrol.h"

namespace qv {

class TPadding;

class TWinControl : public TControl {
  QV_CLASS(TWinControl)
 public:
  explicit TWinControl(TComponent* owner);
  ~TWinControl() override;

  // Children: non-windowed controls first, then windowed ones, each in z-order.
  int ControlCount() const { return int(controls_.size() + winControls_.size()); }
  TControl* Controls(int index) const;  // null when out of range
  bool ContainsControl(const TControl* control) const;
  TControl* FindChildControl(std::string_view name) const;
  // Streaming: the controls owned by root, in the order of Controls.
  void GetChildren(const TGetChildProc& proc, TComponent* root) override;
  void GetFreedWith(const TGetChildProc& proc) override;
  void InsertControl(TControl* control);
  void RemoveControl(TControl* control);
  void SetChildZOrder(TControl* control, bool top);

  // Alignment of the children inside the client area.
  void DisableAlign() { ++alignLevel_; }
  void EnableAlign();
  void Realign() { AlignControl(nullptr); }
  void AlignControl(TControl* control);
  virtual void AlignControls(TControl* control, TRect& rect);
  // The part of the client area aligned children share (padding, borders, captions).
  virtual void AdjustClientRect(TRect& rect) const;
  TPadding* Padding() const { return padding_; }
  void SetPadding(TPadding* v);
  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int v);

  int TabOrder() const;
  void SetTabOrder(int v);
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool v);
  // Windowed children in tab order.
  const std::vector<TWinControl*>& TabList() const { return tabList_; }
  // The form side of a top-level form; null for other controls.
  virtual TFormSite* FormSite() { return nullptr; }
  bool CanFocus() const;
  // Throws EInvalidOperation "Cannot focus a disabled or invisible window".
  virtual void SetFocus();
  bool Focused() const;
  bool DoubleBuffered() const { return doubleBuffered_; }
  void SetDoubleBuffered(bool v) {
    doubleBuffered_ = v;
    parentDoubleBuffered_ = false;
  }
  bool ParentDoubleBuffered() const { return parentDoubleBuffered_; }
  void SetParentDoubleBuffered(bool v);
  bool Ctl3D() const { return ctl3D_; }
  void SetCtl3D(bool v) {
    ctl3D_ = v;
    parentCtl3D_ = false;
  }
  bool ParentCtl3D() const { return parentCtl3D_; }
  void SetParentCtl3D(bool v) { parentCtl3D_ = v; }
  bool ParentBackground() const { return (ControlStyle() & csParentBackground) != 0; }
  void SetParentBackground(bool v);
  bool DockSite() const { return dockSite_; }
  void SetDockSite(bool v);
  bool UseDockManager() const { return useDockManager_; }
  void SetUseDockManager(bool v);
  // The controls docked here, in docking order.
  int DockClientCount() const { return int(dockClients_.size()); }
  TControl* DockClients(int index) const;  // null when out of range
  // The dock tree laying the clients out; present while DockSite and UseDockManager are set.
  TDockTree* DockManager() const { return dockManager_.get(); }
  // A client arrives at rect (site coordinates) or leaves.
  virtual void DoAddDockClient(TControl* client, const TRect& rect);
  virtual void DoRemoveDockClient(TControl* client) {}
  // OnUnDock: whether client may leave for newTarget.
  virtual bool DoUnDock(TWinControl* newTarget, TControl* client);
  // OnDockOver: whether the site takes the drag object at (x, y) of its client area.
  virtual bool DoDockOver(TDragDockObject* source, int x, int y, TDragState state);
  // The drop: the client docks where the drag object says, then OnDockDrop.
  virtual void DockDrop(TDragDockObject* source, int x, int y);
  // Forms the control floats in: true for floating dock forms.
  virtual bool IsFloatingDockForm() const { return false; }

  // The native window id; creates the window first. Throws EInvalidOperation when the control
  // has no parent window.
  uintptr_t Handle();
  virtual void HandleNeeded();
  bool HandleAllocated() const { return PeerAllocated(); }

  // Position of the control's own horizontal or vertical scroll bar (0 for controls without).
  virtual int ScrollPos(TScrollBarKind bar) const { return 0; }
  virtual void SetScrollPos(TScrollBarKind bar, int pos) {}

  // Key and focus events.
  virtual bool DoKeyDown(uint16_t& key, TShiftState shift);
  virtual bool DoKeyPress(char16_t& key);
  virtual bool DoKeyUp(uint16_t& key, TShiftState shift);
  virtual void KeyDown(uint16_t& key, TShiftState shift);
  virtual void KeyPress(char16_t& key);
  virtual void KeyUp(uint16_t& key, TShiftState shift);
  virtual void DoEnter();
  virtual void DoExit();
  // Whether the control consumes Return/Escape/Tab itself instead of the form's dialog keys.
  virtual bool WantsKey(uint16_t key) const { return false; }
  // Ctrl+Tab (forward) or Ctrl+Shift+Tab inside this control; true when it took the key.
  virtual bool CtrlTab(bool forward) { return false; }

  QV_EVENT_ACCESSORS(OnEnter)
  QV_EVENT_ACCESSORS(OnExit)
  QV_EVENT_ACCESSORS(OnKeyDown)
  QV_EVENT_ACCESSORS(OnKeyPress)
  QV_EVENT_ACCESSORS(OnKeyUp)
  QV_EVENT_ACCESSORS(OnDockDrop)
  QV_EVENT_ACCESSORS(OnDockOver)
  QV_EVENT_ACCESSORS(OnUnDock)
  QV_EVENT_ACCESSORS(OnGetSiteInfo)

  static const TPropInfo* CatalogProp(std::string_view name);
  // TabStop as classes that take the focus by default publish it (default True).
  static const TPropInfo* TabStopTrue();

 protected:
  void InitPeer() override;
  void DestroyPeer() override;
  void PaintOverlay() override;
  void BoundsChanged(bool sized) override;
  void FontChanged() override;
  void ColorChanged() override;
  void ParentShowHintChanged() override;
  void ApplyTabChain();
  bool AlignWork() const;
  // A child joined or left; on removal the child may be half destroyed (compare pointers only).
  virtual void ChildAdded(TControl* control) {}
  virtual void ChildRemoved(TControl* control) {}

  bool PeerKeyDown(uint16_t& key, TShiftState shift) override;
  bool PeerKeyPress(char16_t& ch) override;
  bool PeerKeyUp(uint16_t& key, TShiftState shift) override;
  void PeerFocusIn() override;
  void PeerFocusOut() override;

  TMethod FOnEnter, FOnExit, FOnKeyDown, FOnKeyPress, FOnKeyUp, FOnDockDrop, FOnDockOver, FOnUnDock, FOnGetSiteInfo;

 private:
  friend class TControl;  // keeps alignedChildren_ as a child's alignment changes
  template <class T, bool T::*, void (T::*)()>
  friend class TDeferredWork;
  static void PaddingChangedThunk(void* data, TObject* sender);
  void DoAlign(TAlign align, TControl* control, TRect& rect);
  void DoPosition(TControl* control, TAlign align, TRect& rect);
  void SendTabChain();

  friend class TDockTree;
  void UpdateDockManager();
  void AddDockClient(TControl* client);
  void RemoveDockClient(TControl* client);

  std::vector<TControl*> dockClients_;
  std::unique_ptr<TDockTree> dockManager_;
  std::vector<TControl*> controls_;
  std::vector<TWinControl*> winControls_;
  std::vector<TWinControl*> tabList_;
  TPadding* padding_;
  int borderWidth_ = 0;
  int alignLevel_ = 0;
  int alignedChildren_ = 0;  // children with an alignment or anchors other than the default
  bool alignPending_ = false;
  bool tabChainPending_ = false;
  // A changed tab chain goes to the window system once per batch of changes, not once per child.
  using TabChainWork = TDeferredWork<TWinControl, &TWinControl::tabChainPending_, &TWinControl::SendTabChain>;
  bool tabStop_ = false;
  bool doubleBuffered_ = false;
  bool parentDoubleBuffered_ = true;
  bool ctl3D_ = true, parentCtl3D_ = true, dockSite_ = false, useDockManager_ = false;
};

}  // namespace qv

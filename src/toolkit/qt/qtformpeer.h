// A form's window: a top-level widget with an optional menu bar above its client widget.
#pragma once
#include "toolkit/backend/tformpeers.h"
#include "toolkit/qt/qtwidgetpeer.h"

class QMenuBar;

namespace qv {

// Forms are widget peers with TFormPeer's window operations; ClientWidget and FocusWidget both
// return client_, so child controls and focus go to the area under the menu bar.
class QtFormPeer : public QtWidgetPeer, public TFormPeer {
 public:
  QtFormPeer(TPeerKind kind, TPeerEvents* sink);
  QWidget* ClientWidget() const override { return client_; }
  void SetParent(TWidgetPeer* parent) override;
  void SetText(const std::string& text) override;
  std::string Text() const override;
  void SetColor(TColor color) override;
  void SetConstraints(int minW, int minH, int maxW, int maxH) override;
  void SetBorderStyle(TFormBorderStyle style) override;
  void SetBorderIcons(int icons) override;
  void SetFormStyle(TFormStyle style) override;
  void SetWindowState(TWindowState state) override;
  TWindowState WindowState() const override;
  void SetModal(bool modal) override;
  void SetAlphaBlend(int alpha) override;
  bool Active() const override;
  void SetTopmost(bool topmost) override;
  bool Topmost() const override;
  void SendBehindForeground() override;
  void SetMenu(TMenuItemPeer* menuBar) override;
  int MenuHeight() const override;
  void Activate() override;
  void SetVisible(bool visible) override;

 protected:
  bool OnEvent(QObject* obj, QEvent* event) override;
  QWidget* FocusWidget() const override { return client_; }

 private:
  void LayoutClient();
  void ApplyFlags();
  QtPaintWidget* client_;
  // QPointer turns null if the menu bar is deleted elsewhere, and MenuHeight and LayoutClient then
  // treat the form as having no menu.
  QPointer<QMenuBar> menuBar_;
  // The defaults are border style 2 with icon bits 1, 2 and 4 set, which are the values ApplyFlags
  // starts from.
  int borderStyle_ = 2, borderIcons_ = 7, formStyle_ = 0;
  // shownOnce_ marks the first show for position handling; topmost_ keeps the topmost request so
  // that ApplyFlags applies it again.
  bool shownOnce_ = false, topmost_ = false;
  int minW_ = 0, minH_ = 0, maxW_ = 0, maxH_ = 0;
};

}  // namespace qv

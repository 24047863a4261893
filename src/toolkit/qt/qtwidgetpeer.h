// Qt implementation of a control's window: mirrors the control's state into a QWidget and
// turns Qt input into TPeerEvents calls. Family peers derive from it and from their family's
// interface.
#pragma once
#include <QCursor>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>
#include "toolkit/backend/twidgetpeer.h"

class QEvent;

namespace qv {

class QtWidgetPeer;

// Lives as a child of the widget: filters its events and outlives the peer until the widget
// goes, so a control freed inside its own event never leaves Qt with a dangling pointer.
class QtEventLink : public QObject {
 public:
  explicit QtEventLink(QWidget* widget) : QObject(widget) {}
  bool eventFilter(QObject* obj, QEvent* event) override;
  QtWidgetPeer* peer = nullptr;
};

// A widget whose face the control (or the peer) paints.
class QtPaintWidget : public QWidget {
 public:
  explicit QtPaintWidget(QWidget* parent = nullptr) : QWidget(parent) {}
  std::function<void(QPainter&)> painter;

 protected:
  void paintEvent(QPaintEvent* e) override;
};

class QtWidgetPeer : public TWidgetPeer {
 public:
  QtWidgetPeer(TPeerKind kind, TPeerEvents* sink, QWidget* widget);
  ~QtWidgetPeer() override;

  // The peer owning a widget (its own or an inner one), or null.
  static QtWidgetPeer* Owner(const QWidget* widget);
  // Every peer is a Qt peer here.
  static QtWidgetPeer* Of(TWidgetPeer* peer) { return static_cast<QtWidgetPeer*>(peer); }
  QWidget* Widget() const { return widget_; }
  // Where child controls' widgets go.
  virtual QWidget* ClientWidget() const { return widget_; }
  TPeerEvents* Sink() const { return sink_; }

  TPeerKind Kind() const override { return kind_; }
  void SetParent(TWidgetPeer* parent) override;
  void SetBounds(const TRect& bounds) override;
  TRect Geometry() const override;
  TPoint ClientOrigin() const override;
  void SetVisible(bool visible) override;
  bool IsVisible() const override;
  void SetEnabled(bool enabled) override;
  void SetText(const std::string& text) override { text_ = text; }
  std::string Text() const override { return text_; }
  void SetFont(const TFont& font) override;
  void SetColor(TColor color) override;
  void SetCursor(int cursor) override;
  void SetHint(const std::string& hint) override;
  uintptr_t Handle() override;
  void SetFocus() override;
  bool Focused() const override;
  void BringToFront() override;
  void SendToBack() override;
  void StackUnder(TWidgetPeer* sibling) override;
  void Invalidate() override;
  void Repaint() override;
  void SetTabChain(const std::vector<TWidgetPeer*>& chain) override;
  void SetConstraints(int minW, int minH, int maxW, int maxH) override {}
  void SetBorderWidth(int width) override {}
  void SetFileDropSink(TFileDropSink* sink) override;
  void SetInputHook(TInputHook* hook) override;
  void ShowLayer(const TImagePeer* layer, std::mutex* lock) override;
  bool Grab(const TRect& r, TImagePeer& image) override;

  // Filter entry point (from QtEventLink).
  bool Filter(QObject* obj, QEvent* event);

 protected:
  // Routes the events of an inner widget (viewport, line edit) through this peer too.
  void AddInput(QWidget* inner);
  // The widget that takes the keyboard focus.
  virtual QWidget* FocusWidget() const { return widget_; }
  // Whether a left click ends in PeerClicked (controls without a click signal of their own).
  virtual bool ClicksOnRelease() const { return true; }
  virtual void ApplyColor(const QColor& color);
  virtual bool OnEvent(QObject* obj, QEvent* event) { return false; }
  // Runs a sink call; false when the peer was destroyed meanwhile (then touch nothing).
  bool Call(const std::function<void()>& fn);
  QtEventLink* Link() const { return link_; }
  bool updating_ = false;  // programmatic change in progress: no user notifications

 private:
  bool HandleKey(QObject* obj, QEvent* event);
  bool HandleMouse(QObject* obj, QEvent* event);
  bool HandleFocus(QObject* obj, QEvent* event);
  bool HandleHooked(QObject* obj, QEvent* event);
  bool HookCall(TInputHookEvent& e);
  void NotifyHookedParent(QEvent* event);
  void ShowHookCursor(QWidget* w, int cursor);
  void RestoreCursors();

  TPeerKind kind_;
  TPeerEvents* sink_;
  QPointer<QWidget> widget_;
  QtEventLink* link_;
  std::vector<QObject*> inputs_;
  QPointer<QObject> dropFilter_;
  QPointer<QWidget> layer_;  // shows the retained drawing layer
  std::string text_;
  bool hasFocus_ = false;
  bool resending_ = false;  // delivering a key a handler replaced
  bool pressed_ = false;
  TInputHook* hook_ = nullptr;
  // Widgets whose cursor the hook replaced, with the cursor each had (none: unset).
  struct SavedCursor {
    QPointer<QWidget> widget;
    bool had = false;
    QCursor cursor;
  };
  std::vector<SavedCursor> savedCursors_;
};

}  // namespace qv

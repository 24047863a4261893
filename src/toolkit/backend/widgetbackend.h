// Services of the window system the component layer needs besides peers: peer creation, text
// measurement, screen, cursor, colours, the event loop and timers. Implemented over Qt; when no
// GUI application exists, peers are not created and measurements are estimated, so geometry
// and layout stay pure computation.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "toolkit/backend/tmenuitempeer.h"
#include "toolkit/backend/twidgetpeer.h"
#include "toolkit/kernel/toolkittypes.h"

namespace qv {

class TFont;

class TTimerPeer {
 public:
  virtual ~TTimerPeer() = default;
  virtual void Start(int intervalMs) = 0;
  virtual void Stop() = 0;
};

class WidgetBackend {
 public:
  static bool Available();
  static std::unique_ptr<TMenuItemPeer> CreateMenuPeer(TMenuPeerKind kind, TMenuPeerEvents* sink);
  static TSize TextExtent(const TFont& font, const std::string& text);
  static int TextHeight(const TFont& font);
  // Width of text wrapped into maxWidth pixels: the wrapped block's size.
  static TSize WrappedTextExtent(const TFont& font, const std::string& text, int maxWidth);
  // Families of the installed fonts; none without a window system.
  static std::vector<std::string> FontFamilies();
  static TRect ScreenRect();
  // Bits per pixel of the primary screen.
  static int ScreenColorDepth();
  // The system's font for small (tool window) captions.
  static void SmallCaptionFont(TFont& font);
  static TRect WorkArea();
  static TPoint CursorPos();
  static void SetCursorPos(TPoint p);
  static uint32_t ColorToRGB(TColor color);  // resolves system colours to 0x00BBGGRR
  // One pass of the event loop; with wait, blocks until something arrives.
  static void ProcessEvents(bool wait);
  static void WakeUp();
  // Runs fn later on the main thread, from the event loop.
  static void PostCall(std::function<void()> fn);
  // The same from any thread; false (fn dropped) when there is no event loop to run it.
  static bool PostFromAnyThread(std::function<void()> fn);
  static std::unique_ptr<TTimerPeer> CreateTimer(std::function<void()> onTimeout);
  static void Beep();
  static void SetOverrideCursor(int cursor);  // crDefault restores
  static uintptr_t CreateHiddenWindow();      // a native window that is never shown
  static void SetApplicationTitle(const std::string& title);
  static bool ApplicationActive();
  // Called with true when the application becomes active (one of its windows takes the
  // focus) and with false when it becomes inactive; one handler for the process.
  static void SetApplicationActivationHandler(void (*handler)(bool active));
  // The component whose window is at a screen point, passing over the top-level window of
  // skip (a form being dragged); null over no window of this program.
  static TComponent* ComponentAt(TPoint screen, TWidgetPeer* skip);
  // The frame that shows where a dragged control would dock (screen coordinates).
  static void ShowDragFrame(const TRect& rect);
  static void HideDragFrame();
  // The system clipboard's text; without a window system a clipboard of this process.
  static std::string ClipboardText();
  static void SetClipboardText(const std::string& text);
};

// A new peer: the window (owned by the control) and its family interface, one object.
template <class P>
struct TNewPeer {
  std::unique_ptr<TWidgetPeer> Window;
  P* Family = nullptr;
};

// Makes the peers of one family (TWidgetPeer, TButtonPeer, TFormPeer ...) by kind. The window
// system's part registers a factory for each kind it implements; a control asks the family it
// needs and gets that interface. Empty without a GUI or for a kind the family lacks.
template <class P>
class TPeerFactory {
 public:
  using Make = TNewPeer<P> (*)(TPeerKind kind, TPeerEvents* sink);
  static void Register(TPeerKind kind, Make make) { table_[int(kind)] = make; }
  static TNewPeer<P> Create(TPeerKind kind, TPeerEvents* sink) {
    Make make = table_[int(kind)];
    return make && WidgetBackend::Available() ? make(kind, sink) : TNewPeer<P>{};
  }

 private:
  static inline Make table_[kPeerKindCount] = {};
};

}  // namespace qv

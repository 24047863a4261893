// Event (method) values and the native signatures of the toolkit's event types.
//
// A method property holds a TMethod: Code is a plain function of the matching signature below,
// Data its first argument. Controls raise an event by calling Code(Data, Sender, ...); event
// adapters of the script host install themselves the same way. Var parameters are pointers.
#pragma once
#include <cstdint>
#include <string>
#include "toolkit/kernel/toolkittypes.h"

namespace qv {

class TObject;
class TMenuItem;

struct TMethod {
  void* Code = nullptr;
  void* Data = nullptr;
  bool Assigned() const { return Code != nullptr; }
  bool operator==(const TMethod&) const = default;
};

template <class Fn>
TMethod MakeMethod(Fn code, void* data) {
  return TMethod{reinterpret_cast<void*>(code), data};
}

using TNotifyEvent = void (*)(void* data, TObject* sender);
using TKeyEvent = void (*)(void* data, TObject* sender, uint16_t* key, TShiftState shift);
using TKeyPressEvent = void (*)(void* data, TObject* sender, char16_t* key);
using TMouseEvent = void (*)(void* data, TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
using TMouseMoveEvent = void (*)(void* data, TObject* sender, TShiftState shift, int x, int y);
using TMouseWheelEvent = void (*)(void* data, TObject* sender, TShiftState shift, int wheelDelta, TPoint mousePos,
                                  bool* handled);
using TMouseWheelUpDownEvent = void (*)(void* data, TObject* sender, TShiftState shift, TPoint mousePos, bool* handled);
using TMouseActivateEvent = void (*)(void* data, TObject* sender, TMouseButton button, TShiftState shift, int x, int y,
                                     int hitTest, TMouseActivate* mouseActivate);
using TContextPopupEvent = void (*)(void* data, TObject* sender, TPoint mousePos, bool* handled);
using TCloseEvent = void (*)(void* data, TObject* sender, TCloseAction* action);
using TCloseQueryEvent = void (*)(void* data, TObject* sender, bool* canClose);
using TCanResizeEvent = void (*)(void* data, TObject* sender, int* newWidth, int* newHeight, bool* resize);
using TConstrainedResizeEvent = void (*)(void* data, TObject* sender, int* minWidth, int* minHeight, int* maxWidth,
                                         int* maxHeight);
using TScrollEvent = void (*)(void* data, TObject* sender, TScrollCode scrollCode, int* scrollPos);
using TDragDropEvent = void (*)(void* data, TObject* sender, TObject* source, int x, int y);
using TDragOverEvent = void (*)(void* data, TObject* sender, TObject* source, int x, int y, TDragState state,
                                bool* accept);
using TEndDragEvent = void (*)(void* data, TObject* sender, TObject* target, int x, int y);
using TStartDragEvent = void (*)(void* data, TObject* sender, TObject** dragObject);
using TStartDockEvent = void (*)(void* data, TObject* sender, TObject** dragObject);
using TUnDockEvent = void (*)(void* data, TObject* sender, TObject* client, TObject* newTarget, bool* allow);
using TDockDropEvent = void (*)(void* data, TObject* sender, TObject* source, int x, int y);
using TDockOverEvent = void (*)(void* data, TObject* sender, TObject* source, int x, int y, TDragState state,
                                bool* accept);
using TShortCutEvent = void (*)(void* data, TObject* sender, int shortCut, bool* handled);
using TDrawItemEvent = void (*)(void* data, TObject* sender, int index, TRect rect, uint32_t state);
// Code editor events: a text position (1-based character and line), the status change with
// its set of changes, and the completion list's chosen value before it is inserted.
struct TBufferCoord {
  int Char = 1;
  int Line = 1;
};
using TMouseCursorEvent = void (*)(void* data, TObject* sender, const TBufferCoord* lineCharPos, int* cursor);
using TStatusChangeEvent = void (*)(void* data, TObject* sender, uint32_t changes);
using TCodeCompletionEvent = void (*)(void* data, TObject* sender, std::string* value, TShiftState shift, int index,
                                      char16_t endToken);
// Browser control events: the last parameter is the event's result (true: the application
// took the matter over); strings are UTF-8.
struct TChromiumMenuInfo {
  int X = 0, Y = 0;
  std::string LinkUrl, ImageUrl, PageUrl, FrameUrl, SelectionText;
};
using TOnBeforePopup = void (*)(void* data, TObject* sender, const std::string* url, bool* result);
using TOnBeforeBrowse = void (*)(void* data, TObject* sender, const std::string* url, const std::string* method,
                                 int navType, bool isRedirect, bool* result);
using TOnBeforeMenu = void (*)(void* data, TObject* sender, const TChromiumMenuInfo* info, bool* result);
using TOnAuthCredentials = void (*)(void* data, TObject* sender, bool isProxy, int port, const std::string* host,
                                    const std::string* realm, const std::string* scheme, std::string* user,
                                    std::string* password, bool* result);
using TOnGetDownloadHandler = void (*)(void* data, TObject* sender, const std::string* frameUrl,
                                       const std::string* mimeType, const std::string* fileName, double length,
                                       bool* result);
using TOnConsoleMessage = void (*)(void* data, TObject* sender, const std::string* message, const std::string* source,
                                   int line, bool* result);
using TOnLoadEnd = void (*)(void* data, TObject* sender, int httpStatus, bool* result);
using TOnLoadError = void (*)(void* data, TObject* sender, int errorCode, const std::string* failedUrl,
                              std::string* errorText, bool* result);
using TOnStatusMessage = void (*)(void* data, TObject* sender, const std::string* value, int type, bool* result);
using TOnAddressChange = void (*)(void* data, TObject* sender, const std::string* url);
using TOnTitleChange = void (*)(void* data, TObject* sender, const std::string* title, bool* result);
using TOnTooltip = void (*)(void* data, TObject* sender, std::string* text, bool* result);
using TOnContentsSizeChange = void (*)(void* data, TObject* sender, int width, int height);
using TMeasureItemEvent = void (*)(void* data, TObject* sender, int index, int* height);

// Raises an event: calls the handler when one is assigned.
template <class Fn, class... A>
inline void CallEvent(const TMethod& m, TObject* sender, A... args) {
  if (m.Code) reinterpret_cast<Fn>(m.Code)(m.Data, sender, args...);
}

}  // namespace qv

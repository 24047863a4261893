// Work on a control put off until the event loop next runs, done once there however often it
// was asked for in between: a script's changes made in one go are laid out once. Objects on the
// list are main-thread toolkit objects; one that goes away first takes itself off (Cancel).
#pragma once
#include <algorithm>
#include <vector>
#include "toolkit/backend/widgetbackend.h"

namespace qv {

template <class T, bool T::*Pending, void (T::*Run)()>
class TDeferredWork {
 public:
  static void Request(T* obj) {
    if (obj->*Pending) return;
    obj->*Pending = true;
    List().push_back(obj);
    if (posted_) return;
    posted_ = true;
    WidgetBackend::PostCall(&Flush);
  }
  // Does the work for obj now when it is due (before something reads its result).
  static void RunNow(T* obj) {
    if (!(obj->*Pending)) return;
    Cancel(obj);
    (obj->*Run)();
  }
  static void Cancel(T* obj) {
    if (!(obj->*Pending)) return;
    obj->*Pending = false;
    auto& list = List();
    list.erase(std::find(list.begin(), list.end(), obj));
  }

 private:
  // One at a time off the list, so that an object the work of another frees is not run.
  static void Flush() {
    posted_ = false;
    auto& list = List();
    while (!list.empty()) {
      T* obj = list.back();
      list.pop_back();
      obj->*Pending = false;
      (obj->*Run)();
    }
  }
  static std::vector<T*>& List() {
    static std::vector<T*> list;
    return list;
  }
  static inline bool posted_ = false;
};

}  // namespace qv

// Hooks through which the object bridge reaches the application object, the screen and the
// event registry, which live in other layers.
#pragma once

#include <functional>
#include <vector>

namespace qv {
class TObject;
class TComponent;
}  // namespace qv

namespace qv::bridge {

struct Hooks {
  std::function<TComponent*()> application;         // the application object
  std::function<std::vector<TComponent*>()> forms;  // open forms in the screen's order
  std::function<void(TComponent*)> setMainForm;
  std::function<void(TObject*)> removeEventEntry;  // drop an object's event bindings
  std::function<void(TObject*)> queueDestroy;      // free on the main thread, later
};
Hooks& hooks();

}  // namespace qv::bridge

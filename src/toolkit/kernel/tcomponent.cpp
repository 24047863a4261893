/*
 * Implements the component tree and the deferred free that keeps components alive while their
 * events run. Each component's owner list holds the components it frees, and the name checks work
 * against that list. Free notifications are links kept on both sides and undone by either end.
 * Each TEventScope pushes itself onto a per-thread stack linked through outer_. TComponent::Free
 * looks at that stack and the owner and parent chains to decide whether to delete now or park the
 * component in g_waiting. Each scope's destructor then calls FreeWaiting, which deletes parked
 * components once nothing holds them.
 */
#include "toolkit/kernel/tcomponent.h"

#include <algorithm>
#include "toolkit/kernel/etoolkiterror.h"
#include "toolkit/kernel/publish.h"
#include "toolkit/kernel/tfiler.h"

namespace qv {

// Publishes Name and Tag through their getter and setter pairs, so streaming and the
// published-property copy reach them.
QV_DEFINE_CLASS(TComponent, TPersistent,
                {Prop<&TComponent::Name, &TComponent::SetName>("Name", tiComponentName()),
                 Prop<&TComponent::Tag, &TComponent::SetTag>("Tag", tiInteger(), 0)})

bool IsValidIdent(std::string_view s) {
  // Only ASCII letters and the underscore count as letters, so any byte above 127 is rejected.
  auto alpha = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
  // An empty name and one starting with a digit (such as "1abc") both fail.
  if (s.empty() || !alpha(s[0])) return false;
  return std::all_of(s.begin() + 1, s.end(), [&](char c) { return alpha(c) || (c >= '0' && c <= '9'); });
}

namespace {

// Both are trivially destructible: a thread-local with a destructor registers it on first use,
// which takes the loader's lock and would wait for a library being opened on another thread.
constinit thread_local TEventScope* g_innerScope = nullptr;  // innermost live scope of this thread
// Components whose free waits for events; made on the first such free, dropped when empty.
constinit thread_local std::vector<TComponent*>* g_waiting = nullptr;

// Keeping g_waiting null whenever nothing waits lets a scope's destructor skip FreeWaiting with a
// single pointer test.
void DropWaitingIfEmpty() {
  if (g_waiting && g_waiting->empty()) {
    delete g_waiting;
    g_waiting = nullptr;
  }
}
// Unlike the scope stack and the waiting list, the hook is process-wide rather than per thread.
TComponent::TFreePutOffHook g_putOffHook = nullptr;

// The component and every component above it by owner or parent, each once.
void Above(TComponent* c, std::vector<TComponent*>& out) {
  // Breadth-first walk in which out serves as both the queue and the visited set. Example: a
  // button owned by a form and parented by a panel that the form owns gives [button, form, panel],
  // and the form is not added a second time when the panel is reached.
  out.push_back(c);
  for (size_t i = 0; i < out.size(); ++i) {
    TComponent* x = out[i];
    for (TComponent* up : {x->Owner(), x->GetParentComponent()})
      if (up && std::find(out.begin(), out.end(), up) == out.end()) out.push_back(up);
  }
}

}  // namespace

TComponent::TComponent(TComponent* owner) {
  if (owner) owner->InsertComponent(this);
}

// The flag is set first so that a Free reaching this component during its own teardown returns at
// once.
TComponent::~TComponent() {
  state_ |= csDestroying;
  // Covers a parked component that is deleted by another route (an owner's DestroyComponents), so
  // FreeWaiting never meets a dangling pointer.
  if (freePending_ && g_waiting) {
    std::erase(*g_waiting, this);
    DropWaitingIfEmpty();
  }
  // Freed by a route that does not wait (process end): the scopes forget it.
  if (events_ > 0)
    for (TEventScope* s = g_innerScope; s; s = s->outer_)
      if (s->sender_ == this) s->sender_ = nullptr;
  // The order matters. Partners are told first. Owned components go next, while this object is
  // still whole. The component leaves its owner last.
  RemoveFreeNotifications();
  DestroyComponents();
  if (owner_) owner_->RemoveComponent(this);
}

TComponent* TComponent::Components(int index) const {
  if (index < 0 || index >= ComponentCount())
    throw EToolkitError("EListError", FormatMessage("List index out of bounds (%d)", index));
  return components_[size_t(index)];
}

int TComponent::ComponentIndex() const {
  if (!owner_) return -1;
  auto& list = owner_->components_;
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : int(it - list.begin());
}

void TComponent::SetComponentIndex(int index) {
  if (!owner_) return;
  auto& list = owner_->components_;
  int cur = ComponentIndex();
  if (cur < 0) return;
  // Positions after the erase are used. With 3 components, SetComponentIndex(10) clamps to 2 and
  // the component becomes the last one.
  index = std::clamp(index, 0, int(list.size()) - 1);
  if (index == cur) return;
  list.erase(list.begin() + cur);
  list.insert(list.begin() + index, this);
}

TComponent* TComponent::FindComponent(std::string_view name) const {
  // An empty name never matches, so unnamed components can't be found by name.
  if (name.empty()) return nullptr;
  for (TComponent* c : components_)
    if (SameText(c->name_, name)) return c;
  return nullptr;
}

void TComponent::SetName(const std::string& newName) {
  // An exact match returns early. A change of case only, such as "button1" to "Button1", passes
  // ValidateRename because SameText treats the two names as equal.
  if (name_ == newName) return;
  if (!newName.empty() && !IsValidIdent(newName))
    throw EToolkitError("EComponentError", FormatMessage("'%s' is not a valid component name", newName));
  if (owner_)
    owner_->ValidateRename(this, name_, newName);
  else
    ValidateRename(nullptr, name_, newName);
  ChangeName(newName);
}

void TComponent::ValidateRename(TComponent* component, const std::string& curName, const std::string& newName) {
  // Because the old and new names differ beyond case, any hit from FindComponent is another
  // component.
  if (component && !SameText(curName, newName) && component->owner_ == this && FindComponent(newName))
    throw EToolkitError("EComponentError", FormatMessage("A component named %s already exists", newName));
}

void TComponent::InsertComponent(TComponent* component) {
  // The component is detached from its previous owner before the duplicate-name check.
  if (component->owner_) component->owner_->RemoveComponent(component);
  if (!component->name_.empty() && FindComponent(component->name_))
    throw EToolkitError("EComponentError", FormatMessage("A component named %s already exists", component->name_));
  components_.push_back(component);
  component->owner_ = this;
  Notification(component, opInsert);
}

void TComponent::RemoveComponent(TComponent* component) {
  // Listeners are told before the unlink, so they still see the component in the list.
  Notification(component, opRemove);
  auto it = std::find(components_.begin(), components_.end(), component);
  if (it != components_.end()) components_.erase(it);
  component->owner_ = nullptr;
}

void TComponent::DestroyComponents() {
  while (!components_.empty()) {
    TComponent* c = components_.back();
    components_.pop_back();
    // Clearing owner_ before the delete stops the child's destructor from calling RemoveComponent
    // on a list that is being emptied.
    c->owner_ = nullptr;
    delete c;
  }
}

void TComponent::FreeNotification(TComponent* component) {
  // The link is symmetric, and null, self and repeated requests add nothing.
  if (!component || component == this) return;
  if (std::find(freeNotifies_.begin(), freeNotifies_.end(), component) == freeNotifies_.end())
    freeNotifies_.push_back(component);
  if (std::find(component->freeNotifies_.begin(), component->freeNotifies_.end(), this) ==
      component->freeNotifies_.end())
    component->freeNotifies_.push_back(this);
  state_ |= csFreeNotification;
}

void TComponent::RemoveFreeNotification(TComponent* component) {
  auto drop = [](std::vector<TComponent*>& v, TComponent* c) {
    auto it = std::find(v.begin(), v.end(), c);
    if (it != v.end()) v.erase(it);
  };
  drop(freeNotifies_, component);
  drop(component->freeNotifies_, this);
}

void TComponent::RemoveFreeNotifications() {
  // Each pass removes the back entry through RemoveFreeNotification, so the loop ends. The partner
  // is then told of the removal and repeats the unlink, which by then finds nothing.
  while (!freeNotifies_.empty()) {
    TComponent* other = freeNotifies_.back();
    RemoveFreeNotification(other);
    other->Notification(this, opRemove);
  }
}

void TComponent::Notification(TComponent* component, TOperation operation) {
  // Insertions are ignored, and a removal also drops any free link with the removed component.
  if (operation != opRemove) return;
  if (component) RemoveFreeNotification(component);
  // Owned components hear of every removal too (insertions concern no one but the owner, so
  // adding a component costs the same however many the owner has).
  for (size_t i = components_.size(); i-- > 0;) {
    // A handler may free owned components and shrink the list, so the walk goes from the end and
    // rechecks the index.
    if (i >= components_.size()) continue;
    components_[i]->Notification(component, operation);
  }
}

void TComponent::DefineProperties(TFiler& filer) {
  // The value is read and discarded. The null writer means it is never written back.
  static const TReaderProc drop = [](TFilerReader& reader) { reader.ReadInteger(); };
  filer.DefineProperty("Left", drop, nullptr, false);
  filer.DefineProperty("Top", drop, nullptr, false);
}

void TComponent::GetUnparentedComponents(const TGetChildProc& proc) {
  for (int i = 0; i < ComponentCount(); ++i)
    if (TComponent* owned = Components(i); !owned->HasParent()) proc(owned);
}

// ---- freeing while events run -----------------------------------------------------------

// Held when an event runs on it, on a component above it or on one below it.
bool TComponent::MustWait() const {
  // Without live scopes nothing can hold a component, so frees stay immediate.
  if (!g_innerScope) return false;
  if (events_ > 0) return true;
  std::vector<TComponent*> chain;
  Above(const_cast<TComponent*>(this), chain);
  // chain[0] is this component, whose own count was checked above.
  if (std::any_of(chain.begin() + 1, chain.end(), [](TComponent* c) { return c->events_ > 0; })) return true;
  // Holds when this component owns or parents a scope's sender. For example, freeing a form during
  // a button's click waits, because the button's chain contains the form.
  for (TEventScope* s = g_innerScope; s; s = s->outer_) {
    if (!s->sender_) continue;
    chain.clear();
    Above(s->sender_, chain);
    if (std::find(chain.begin(), chain.end(), this) != chain.end()) return true;
  }
  return false;
}

void TComponent::Free(TObject* obj) {
  auto* c = As<TComponent>(obj);
  // A component already being destroyed is ignored.
  if (c && c->Destroying()) return;  // already on its way
  if (!c || !c->MustWait()) {
    delete obj;
    return;
  }
  // A second Free while one is pending is ignored.
  if (c->freePending_) return;
  c->freePending_ = true;
  if (!g_waiting) g_waiting = new std::vector<TComponent*>;
  g_waiting->push_back(c);
  if (g_putOffHook) g_putOffHook(c);
}

void TComponent::SetFreePutOffHook(TFreePutOffHook hook) { g_putOffHook = hook; }

// One at a time: freeing one may free or release others.
void TComponent::FreeWaiting() {
  // The search restarts after each delete, because a destructor can remove other waiting
  // components or drop g_waiting.
  for (;;) {
    if (!g_waiting) return;
    auto it = std::find_if(g_waiting->begin(), g_waiting->end(), [](TComponent* c) { return !c->MustWait(); });
    if (it == g_waiting->end()) return;
    TComponent* c = *it;
    g_waiting->erase(it);
    DropWaitingIfEmpty();
    // Clearing the flag stops the destructor from searching g_waiting again.
    c->freePending_ = false;
    delete c;
  }
}

TEventScope::TEventScope(TObject* obj) : TEventScope(As<TComponent>(obj)) {}

TEventScope::TEventScope(TComponent* c) {
  // A null sender leaves held_ false, so the destructor undoes nothing.
  if (!c) return;
  sender_ = c;
  held_ = true;
  ++c->events_;
  outer_ = g_innerScope;
  g_innerScope = this;
}

TEventScope::~TEventScope() {
  if (!held_) return;
  // Scopes must end in reverse order of creation, which stack lifetimes give.
  g_innerScope = outer_;
  if (sender_) --sender_->events_;
  // This runs at every scope end, not only the outermost. MustWait keeps anything that outer
  // scopes still hold.
  if (g_waiting) TComponent::FreeWaiting();
}

void TComponent::Loaded() { state_ &= ~csLoading; }

void TComponent::SetDesigning(bool on) {
  if (on)
    state_ |= csDesigning;
  else
    state_ &= ~csDesigning;
  // Designing mode spreads to all owned components, recursively. SetLoading touches only this
  // component.
  for (TComponent* c : components_) c->SetDesigning(on);
}

void TComponent::SetLoading(bool on) {
  if (on)
    state_ |= csLoading;
  else
    state_ &= ~csLoading;
}

}  // namespace qv

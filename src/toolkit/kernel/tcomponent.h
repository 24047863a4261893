// Components: owned by an owner that frees them, named, found by name among the owner's.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>
#include "toolkit/kernel/tpersistent.h"

namespace qv {

enum TOperation { opInsert, opRemove };

// Component state bits.
enum : uint32_t {
  csLoading = 1,
  csReading = 2,
  csWriting = 4,
  csDestroying = 8,
  csDesigning = 16,
  csAncestor = 32,
  csUpdating = 64,
  csFixups = 128,
  csFreeNotification = 256,
  csInline = 512,
  csDesignInstance = 1024
};

class TComponent;
using TGetChildProc = std::function<void(TComponent* child)>;

class TComponent : public TPersistent {
  QV_CLASS(TComponent)
 public:
  explicit TComponent(TComponent* owner);
  ~TComponent() override;

  TComponent* Owner() const { return owner_; }
  int ComponentCount() const { return int(components_.size()); }
  TComponent* Components(int index) const;  // throws EListError when out of range
  // Position in the owner's component list; -1 without owner.
  int ComponentIndex() const;
  void SetComponentIndex(int index);
  // Case-insensitive search among directly owned components; null when none.
  TComponent* FindComponent(std::string_view name) const;

  const std::string& Name() const { return name_; }
  // Throws EComponentError for an invalid identifier or a name the owner already holds.
  virtual void SetName(const std::string& name);
  int Tag() const { return tag_; }
  void SetTag(int tag) { tag_ = tag; }
  uint32_t ComponentState() const { return state_; }
  bool Destroying() const { return (state_ & csDestroying) != 0; }

  void InsertComponent(TComponent* component);
  void RemoveComponent(TComponent* component);
  // Frees every owned component (last first).
  void DestroyComponents();

  // Asks for a Notification(component, opRemove) when component is freed (and vice versa).
  void FreeNotification(TComponent* component);
  void RemoveFreeNotification(TComponent* component);
  virtual void Notification(TComponent* component, TOperation operation);

  virtual void Loaded();
  TPersistent* GetOwner() const override { return owner_; }
  std::string GetNamePath() const override { return name_; }
  virtual TComponent* GetParentComponent() const { return nullptr; }
  // True for components that sit in a parent component (controls, menu items): the stream
  // writes them inside that parent rather than at their owner's level.
  virtual bool HasParent() const { return false; }

  // Streaming. GetChildren passes the components written inside this one, in stream order,
  // among those owned by root. The reader creates the children of a stream entry with
  // GetChildOwner (null: the root) as owner and puts them into GetChildParent by their
  // SetParentComponent; SetChildOrder moves a child to its stream position.
  virtual void GetChildren(const TGetChildProc& proc, TComponent* root) {}
  virtual TComponent* GetChildOwner() { return nullptr; }
  virtual TComponent* GetChildParent() { return this; }
  virtual void SetParentComponent(TComponent* parent) {}
  virtual void SetChildOrder(TComponent* child, int order) {}
  // Whether the reader sets prop only once the stream's references are resolved.
  virtual bool DefersProperty(const TPropInfo* prop) const { return false; }
  // Left and Top of a non-visual component are design-time values: read and dropped.
  void DefineProperties(TFiler& filer) override;

  void SetDesigning(bool on);
  void SetLoading(bool on);

  // Frees obj at once, or, for a component while an event runs on it, on a component it owns
  // or on one that owns it (directly or as parent), when the last such event has returned.
  // Until then the component stays intact for the toolkit code still working on it.
  static void Free(TObject* obj);
  // A free of this component waits for its events to end.
  bool FreePending() const { return freePending_; }
  // The components freed with this one besides those it owns (a windowed control's children).
  virtual void GetFreedWith(const TGetChildProc& proc) {}
  // Told when a free is put off: the component and everything freed with it are gone for
  // everyone but the toolkit code still running on them.
  using TFreePutOffHook = void (*)(TComponent* component);
  static void SetFreePutOffHook(TFreePutOffHook hook);

 protected:
  virtual void ValidateRename(TComponent* component, const std::string& curName, const std::string& newName);
  virtual void ChangeName(const std::string& newName) { name_ = newName; }
  void MarkDestroying() { state_ |= csDestroying; }
  // Passes the owned components that sit in no parent (a form's or module's own children).
  void GetUnparentedComponents(const TGetChildProc& proc);

 private:
  void RemoveFreeNotifications();
  friend class TEventScope;
  bool MustWait() const;
  static void FreeWaiting();

  TComponent* owner_ = nullptr;
  std::vector<TComponent*> components_;
  std::vector<TComponent*> freeNotifies_;
  std::string name_;
  int tag_ = 0;
  uint32_t state_ = 0;
  int events_ = 0;  // event scopes on this component
  bool freePending_ = false;
};

// Held by toolkit code that raises events of a component and works on it afterwards: while
// it lives, the component, the components that own or parent it and those it owns or
// parents are not freed; frees asked for meanwhile run when the outermost scope ends.
// Main thread only, like the components themselves; null or other objects hold nothing.
// A scope costs two counters: which components it holds is worked out only when a free is
// asked for while scopes are live.
class TEventScope {
 public:
  explicit TEventScope(TObject* obj);
  // The same for a sender already known to be a component (or null): no class test.
  explicit TEventScope(TComponent* c);
  ~TEventScope();
  TEventScope(const TEventScope&) = delete;
  TEventScope& operator=(const TEventScope&) = delete;

 private:
  friend class TComponent;
  TComponent* sender_ = nullptr;  // null once the sender is gone
  bool held_ = false;
  TEventScope* outer_ = nullptr;
};

bool IsValidIdent(std::string_view ident);

}  // namespace qv

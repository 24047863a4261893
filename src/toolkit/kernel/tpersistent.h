// Objects that can copy their state from another (Assign) and have a path of owners.
#pragma once
#include "toolkit/kernel/tobject.h"

namespace qv {

class TFiler;

class TPersistent : public TObject {
  QV_CLASS(TPersistent)
 public:
  // Copies source's state into this object; throws EConvertError when the classes do not fit.
  virtual void Assign(TPersistent* source);
  virtual TPersistent* GetOwner() const { return nullptr; }
  virtual std::string GetNamePath() const;
  // Names the properties streamed beside the published ones (see TFiler).
  virtual void DefineProperties(TFiler& filer) {}
  // Whether the component writer stores prop, by rules of the object's state that the
  // property's own stored test does not carry.
  virtual bool StoresProperty(const TPropInfo* prop) const { return true; }

 protected:
  virtual void AssignTo(TPersistent* dest);
  [[noreturn]] void AssignError(TPersistent* source);
};

}  // namespace qv

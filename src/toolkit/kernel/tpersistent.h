// Objects that can copy their state from another (Assign) and have a path of owners.
#pragma once
#include "toolkit/kernel/tobject.h"

namespace qv {

class TPersistent : public TObject {
  QV_CLASS(TPersistent)
 public:
  // Copies source's state into this object; throws EConvertError when the classes do not fit.
  virtual void Assign(TPersistent* source);
  virtual TPersistent* GetOwner() const { return nullptr; }
  virtual std::string GetNamePath() const;

 protected:
  virtual void AssignTo(TPersistent* dest);
  [[noreturn]] void AssignError(TPersistent* source);
};

}  // namespace qv

// Reads a component in the binary component format: creates the children by class name
// (through the class lookup the host installs), sets the published properties, resolves
// component references by name once everything is read, then calls Loaded.
// Errors are EToolkitError with the toolkit's messages.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>
#include "toolkit/streaming/tbinaryreader.h"

namespace qv {

class TClassInfo;
class TCollection;
class TComponent;
class TPersistent;
class TPropInfo;

class TReader {
 public:
  using FindClassFn = std::function<const TClassInfo*(std::string_view name)>;
  using FindGlobalFn = std::function<TComponent*(std::string_view name)>;
  // Class lookup by name for the components a stream creates (default: every toolkit class).
  static void SetFindClass(FindClassFn fn);
  // Top-level components (forms) by name, for references such as "Form2.Button1".
  static void SetFindGlobalComponent(FindGlobalFn fn);

  explicit TReader(std::string_view data) : in_(data) {}
  // Reads the signature and one component into root; a null root creates the component of
  // the class the stream names, without owner. On error a created root is freed.
  TComponent* ReadRootComponent(TComponent* root);
  // Bytes used so far.
  size_t Position() const { return in_.Position(); }
  TBinaryReader& In() { return in_; }

 private:
  struct Fixup {
    TPersistent* instance;
    const TPropInfo* prop;
    std::string name;
  };
  // A value set once the references are resolved (TComponent::DefersProperty).
  struct Deferred {
    TComponent* instance;
    const TPropInfo* prop;
    int64_t value;
  };

  void ReadData(TComponent* instance);
  TComponent* ReadComponent();
  void ReadProperty(TPersistent* instance);
  void ReadPropValue(TPersistent* instance, const TPropInfo* prop);
  // Replaces the items of a collection property with the stream's item list.
  void ReadCollection(TCollection* items);
  const TClassInfo* FindComponentClass(const std::string& name) const;
  std::string FindUniqueName(const std::string& base) const;
  TComponent* FindReference(const std::string& name) const;
  void FixupReferences();
  void CallLoaded(bool afterError);

  TBinaryReader in_;
  TComponent* root_ = nullptr;
  TComponent* owner_ = nullptr;
  TComponent* parent_ = nullptr;
  std::vector<TComponent*> loaded_;
  std::vector<Fixup> fixups_;
  std::vector<Deferred> deferred_;
  int depth_ = 0;
};

}  // namespace qv

// Writes a component in the binary component format, driven by its published properties:
// class and name, the stored properties that differ from their defaults (sub-objects such as
// Font as "Font.Color", component references by name), then the children it owns in the
// toolkit's order.
#pragma once
#include <string>

namespace qv {

class TBinaryWriter;
class TCollection;
class TComponent;
class TPersistent;
class TPropInfo;

class TWriter {
 public:
  explicit TWriter(TBinaryWriter& out) : out_(out) {}
  // Signature, then root and its children.
  void WriteDescendent(TComponent* root);
  TBinaryWriter& Out() { return out_; }
  // Prefix of nested property names ("Font." while writing a font's properties).
  const std::string& PropPath() const { return propPath_; }

  // The binary form of root (signature included).
  static std::string WriteToString(TComponent* root);

 private:
  void WriteComponent(TComponent* component);
  void WriteProperties(TPersistent* instance, int depth);
  void WriteProperty(TPersistent* instance, const TPropInfo* prop, int depth);
  void WriteCollection(TCollection* items, int depth);
  std::string ComponentValue(TComponent* component) const;

  TBinaryWriter& out_;
  TComponent* root_ = nullptr;
  std::string propPath_;
};

}  // namespace qv
